/*
 * Tests the readers that turn KORWIT and MOLDERAN project texts into a TProjekt. Fixture files go
 * through WczytajProjekt, and texts built here go through CzytajKorwit and CzytajMolderan. The
 * helpers in the anonymous namespace build each layout line by line with CRLF endings, so a test
 * can change one field, such as a code, a point count or the groundwater text, while the rest
 * stays readable. The cases cover pipe texts and diameter codes, point counts, rounding of the
 * nominal diameter, groundwater parsing, fault messages and their details, and how the file name
 * picks the reader.
 */
#include "files/BladPliku.h"
#include "files/Projekty.h"

#include "Pomocnicze.h"

#include <gtest/gtest.h>

using namespace wg;
using namespace wg::test;

namespace {

// Ends every line with CRLF, the last one too, so joined pieces stay aligned on line boundaries;
// an empty list gives an empty string.
std::string Wiersze(std::initializer_list<std::string> w) {
    std::string s;
    for (const auto& l : w) s += l + "\r\n";
    return s;
}

// Each record is four lines, so record i reads as the point {i + 0.5, 10, 0, 0}. Record 1 is the
// {1.5, 10, 0, 0} that PointCounts checks, and writing 10 as 1e1 makes the readers accept exponent
// notation.
std::string Rekordy(int ile) {
    std::string s;
    for (int i = 0; i < ile; ++i) s += Wiersze({std::to_string(i) + ".5", "1e1", "0", "0"});
    return s;
}

// Nine shared lines, placed right after the KORWIT header and at the very start of a MOLDERAN
// text.
const std::string Bloki = Wiersze({"1", "a", "0", "2", "b", "c", "0", "0", "0"});

// A KORWIT file with the given codes, point count and number of point records present.
std::string Korwit(int material, int scianka, int klasa, int srednica, int n, int rekordy,
                   const std::string& woda = "0,00") {
    // With its CRLF, the header line is 19 characters, which is exactly what the other-version
    // case cuts off with substr(19).
    std::string s = Wiersze({"KORWIT wersja 2.0"}) + Bloki;
    // Material, wall, class and diameter codes come first, and the groundwater text is the twelfth
    // line of this block.
    s += Wiersze({std::to_string(material), std::to_string(scianka), std::to_string(klasa), std::to_string(srednica),
                  "0", "", "", "", "", "", "", woda, "", "0", "0", "0", "0"});
    for (int i = 0; i < 13; ++i) s += "\r\n";
    // 120.5 is the T that PipeTextsAndDiameterCodes expects. The last line is the point count, and
    // the rekordy records that follow may differ from it.
    s += Wiersze({"120.5", "5", "6", "", "3", "0", "4", "0", "8", "0", "9", "0", "", std::to_string(n)});
    return s + Rekordy(rekordy);
}

// Outside diameter and wall go in as raw text, so decimal commas and non-numbers can be tested.
// Fixed fields ending with the point count come next, then the records, and the groundwater text
// is the fifth of five closing lines.
std::string Molderan(const std::string& zewnetrzna, const std::string& scianka, int n, int rekordy,
                     const std::string& woda) {
    std::string s = Bloki + Wiersze({zewnetrzna, scianka});
    for (int i = 0; i < 12; ++i) s += "\r\n";
    s += Wiersze({"0", "0", "0", "", "", "", "80", "1", "2", "", "4", "3", "0", "0", "6", "0", "5", "0",
                  std::to_string(n)});
    return s + Rekordy(rekordy) + Wiersze({"", "", "", "", woda});
}

} // namespace

TEST(Korwit, FixtureGivesTheProjectValues) {
    const TProjekt p = WczytajProjekt(Dane("korwit.krw"), ',');
    EXPECT_EQ(p.Rodzaj, RodzajProjektu::Korwit);
    EXPECT_EQ(p.TypRury, "PE100 RC SDR11 dwuwarstwowa");
    EXPECT_EQ(p.SrednicaZewnetrzna, 160.0); // code 10
    EXPECT_EQ(p.SrednicaNominalna, 160.0);
    EXPECT_EQ(p.TekstT, "100,0");
    EXPECT_EQ(p.T, 100.0);
    EXPECT_EQ(p.A, 5.0);
    EXPECT_EQ(p.B, 5.0);
    EXPECT_EQ(p.C, 3.0);
    EXPECT_EQ(p.D, 3.0);
    EXPECT_EQ(p.E, 10.0);
    EXPECT_EQ(p.F, 10.0);
    EXPECT_EQ(p.TekstWody, "1,2");
    EXPECT_EQ(p.Woda, 1.2);
    EXPECT_EQ(p.Punkty, (std::vector<TPunktProjektu>{{0, 0, 0, 0}, {4.5, 30, 0, 0}, {2, 40, 0, 1}, {4.5, 30, 7, 0}}));
}

TEST(Molderan, FixtureGivesTheProjectValues) {
    const TProjekt p = WczytajProjekt(Dane("molderan.mlx"), '.');
    EXPECT_EQ(p.Rodzaj, RodzajProjektu::Molderan);
    EXPECT_EQ(p.TypRury, "Rura stalowa");
    EXPECT_EQ(p.SrednicaZewnetrzna, 273.0);
    EXPECT_EQ(p.SrednicaNominalna, 260.0); // 273 - 2 x 7,1
    EXPECT_EQ(p.TekstT, "100");
    EXPECT_EQ(p.A, 0.0);
    EXPECT_EQ(p.B, 0.0);
    // The exit values come first in this file.
    EXPECT_EQ(p.D, 3.0);
    EXPECT_EQ(p.C, 2.5);
    EXPECT_EQ(p.F, 8.0);
    EXPECT_EQ(p.E, 12.0);
    EXPECT_EQ(p.Punkty, (std::vector<TPunktProjektu>{{4.5, 30, 0, 0}})); // count 0 is one record
    EXPECT_EQ(p.TekstWody, "0,0");
    EXPECT_EQ(p.Woda, 0.0);
}

TEST(Korwit, PipeTextsAndDiameterCodes) {
    struct Przypadek {
        int material, scianka, klasa, srednica;
        const char* typ;
        double d;
    };
    // Codes above 255 count only by their low 8 bits, and some code combinations give shorter
    // texts, down to a bare "PE100 " with a trailing space.
    const Przypadek przypadki[] = {
        {0, 0, 0, 0, "PE100 SDR7.4 jednowarstwowa", 25},
        {1, 1, 2, 10, "PE100 RC SDR11 dwuwarstwowa", 160},
        {7, 2, 3, 33, "PE100 RC SDR13.6 trójwarstwowa", 2500},
        {256, 3, 8, 266, "PE100 SDR33 z płaszczem ochronnym", 160}, // low 8 bits: 0 and 10
        {0, 4, 9, 1, "PE100 ", 32},
        {0, 255, 5, 2, "PE100 SDR17.6", 40},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.typ);
        TProjekt r = CzytajKorwit(Korwit(p.material, p.scianka, p.klasa, p.srednica, 0, 0), ',');
        EXPECT_EQ(r.TypRury, p.typ);
        EXPECT_EQ(r.SrednicaZewnetrzna, p.d);
        EXPECT_EQ(r.SrednicaNominalna, p.d);
        EXPECT_EQ(r.T, 120.5);
    }
    // Diameter codes 34 and 255 map to no size, so reading must fail with the format message, and
    // the details must name the code.
    for (int kod : {34, 255}) {
        try {
            CzytajKorwit(Korwit(0, 0, 0, kod, 0, 0), ',');
            ADD_FAILURE() << kod;
        } catch (const BladPliku& e) {
            EXPECT_STREQ(e.what(), "Nieprawidłowy format pliku!");
            EXPECT_NE(e.Szczegoly().find(std::to_string(kod)), std::string::npos);
        }
    }
}

TEST(Projekty, PointCounts) {
    struct Przypadek {
        const char* opis;
        std::string tresc;
        bool korwit;
        size_t punkty;
    };
    // For KORWIT, a count of 255 gives 256 points and 0 gives none. 511 is cut to 8 bits and also
    // gives 256, and a count beyond the records present stops at the last record without an error.
    // For MOLDERAN, 0 gives one point and 3 gives four.
    const Przypadek przypadki[] = {
        {"KORWIT 255", Korwit(0, 0, 0, 0, 255, 256), true, 256},
        {"KORWIT 0 reads none", Korwit(0, 0, 0, 0, 0, 3), true, 0},
        {"KORWIT 511 keeps 8 bits", Korwit(0, 0, 0, 0, 511, 300), true, 256},
        {"KORWIT past the end", Korwit(0, 0, 0, 0, 9, 2), true, 2},
        {"MOLDERAN 0 reads one", Molderan("100", "5", 0, 1, "0,0"), false, 1},
        {"MOLDERAN 3", Molderan("100", "5", 3, 4, "0,0"), false, 4},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TProjekt r = p.korwit ? CzytajKorwit(p.tresc, '.') : CzytajMolderan(p.tresc, '.');
        ASSERT_EQ(r.Punkty.size(), p.punkty);
        // Checked only when record 1 exists; it shows the records were read in file order.
        if (p.punkty > 1) {
            EXPECT_EQ(r.Punkty[1], (TPunktProjektu{1.5, 10, 0, 0}));
        }
    }
}

TEST(Molderan, NominalDiameterToTheNearestTenHalvesToEven) {
    struct Przypadek {
        const char *zewnetrzna, *scianka;
        double nominalna;
    };
    // Nominal is outside minus twice the wall, rounded to tens with ties to the even ten. 273 -
    // 14.2 = 258.8 gives 260; 255 and 245 are ties that go to 260 and 240; 219.1 - 14.1 = 205 goes
    // to 200; and 20 - 20 = 0 stays 0. Walls written with a comma or a dot both parse.
    const Przypadek przypadki[] = {{"273", "7,1", 260},  {"255", "0", 260},     {"245", "0", 240},
                                   {"219.1", "7.05", 200}, {"323,9", "8,8", 310}, {"20", "10", 0}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.zewnetrzna);
        TProjekt r = CzytajMolderan(Molderan(p.zewnetrzna, p.scianka, 0, 1, "0,0"), ',');
        EXPECT_EQ(r.SrednicaNominalna, p.nominalna);
    }
}

TEST(Projekty, GroundwaterNoneTextIsExact) {
    struct Przypadek {
        std::string tresc;
        bool korwit;
        double woda;
    };
    // Even with the comma separator, KORWIT accepts 1.5 and 0.00 written with a dot, and every
    // zero text gives exactly 0.
    const Przypadek przypadki[] = {
        {Korwit(0, 0, 0, 0, 0, 0, "0,00"), true, 0},   {Korwit(0, 0, 0, 0, 0, 0, "1.5"), true, 1.5},
        {Korwit(0, 0, 0, 0, 0, 0, "0.00"), true, 0},   {Molderan("100", "5", 0, 1, "0,0"), false, 0},
        {Molderan("100", "5", 0, 1, "2,25"), false, 2.25},
    };
    for (const auto& p : przypadki) {
        TProjekt r = p.korwit ? CzytajKorwit(p.tresc, ',') : CzytajMolderan(p.tresc, ',');
        EXPECT_EQ(r.Woda, p.woda) << r.TekstWody;
    }
}

TEST(Projekty, FaultsAndTheirMessages) {
    struct Przypadek {
        const char* opis;
        std::string tresc;
        bool korwit;
        const char* komunikat;
    };
    // One point with two records, then record 1's 1.5 is rewritten as 1,5, so a comma inside a
    // point fails even when the separator passed is a comma.
    std::string zlyPunkt = Korwit(0, 0, 0, 0, 1, 2);
    zlyPunkt.replace(zlyPunkt.rfind("1.5"), 3, "1,5");
    // Structural faults such as another version or an empty text give the format message. A field
    // that does not read as a number, or a text that ends early, gives the open message.
    const Przypadek przypadki[] = {
        {"other version", "KORWIT wersja 4.0\r\n" + Korwit(0, 0, 0, 0, 0, 0).substr(19), true, "Nieprawidłowy format pliku!"},
        {"empty KORWIT", "", true, "Nieprawidłowy format pliku!"},
        {"groundwater not a number", Korwit(0, 0, 0, 0, 0, 0, "brak"), true, "Błąd otwarcia pliku!"},
        {"decimal comma in a point", zlyPunkt, true, "Błąd otwarcia pliku!"},
        {"outside diameter not a number", Molderan("dn300", "5", 0, 1, "0,0"), false, "Błąd otwarcia pliku!"},
        {"MOLDERAN ending early", Molderan("100", "5", 0, 1, "0,0").substr(0, 60), false, "Błąd otwarcia pliku!"},
        {"control characters in a number",
         Molderan(std::string("\x01\x1b[2J\0", 6) + std::string(5000, '9') + "x", "5", 0, 1, "0,0"), false,
         "Błąd otwarcia pliku!"},
    };
    // The control-character case puts ESC and NUL bytes and 5000 digits into the diameter, so the
    // details must both shorten and filter the quoted line.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        try {
            p.korwit ? CzytajKorwit(p.tresc, ',') : CzytajMolderan(p.tresc, ',');
            ADD_FAILURE() << "read";
        } catch (const BladPliku& e) {
            EXPECT_STREQ(e.what(), p.komunikat);
            // The details quote the line short, with no control character from the file.
            EXPECT_LT(e.Szczegoly().size(), 200u);
            for (unsigned char c : e.Szczegoly()) EXPECT_TRUE(c >= 0x20 && c != 0x7F) << int(c);
        }
    }
}

TEST(Projekty, KindFollowsTheNameInSmallLetters) {
    KatalogRoboczy k;
    const std::string korwit = Bajty(Dane("korwit.krw"));
    struct Przypadek {
        const char* nazwa;
        const char* blad; // nullptr: read as KORWIT
    };
    // Only a lowercase .krw anywhere in the name, as in p.krw.kopia, picks KORWIT. An uppercase
    // extension or another name fails with the format message, while .mlx picks MOLDERAN, which
    // fails on this content with the open message.
    const Przypadek przypadki[] = {{"p.krw", nullptr},
                                   {"p.krw.kopia", nullptr},
                                   {"P.KRW", "Nieprawidłowy format pliku!"},
                                   {"p.txt", "Nieprawidłowy format pliku!"},
                                   {"p.mlx", "Błąd otwarcia pliku!"}}; // KORWIT content read as MOLDERAN
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // Each case writes the same KORWIT bytes under a new name in the working directory, so
        // only the name differs.
        Zapisz(k / p.nazwa, korwit);
        try {
            TProjekt r = WczytajProjekt(k / p.nazwa, ',');
            EXPECT_EQ(p.blad, nullptr);
            EXPECT_EQ(r.Rodzaj, RodzajProjektu::Korwit);
        } catch (const BladPliku& e) {
            ASSERT_NE(p.blad, nullptr) << e.PelnyOpis();
            EXPECT_STREQ(e.what(), p.blad);
        }
    }
    // A name that matches KORWIT but has no file behind it still throws BladPliku.
    EXPECT_THROW(WczytajProjekt(k / "nie_ma.krw", ','), BladPliku);
}
