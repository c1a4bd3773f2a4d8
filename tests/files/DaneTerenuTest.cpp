// The three terrain readers on small files in the surveyors' real formats, and on the
// ways such files are damaged.

#include "files/BladPliku.h"
#include "files/DaneTerenu.h"
#include "fuzz/CeleTerenu.h"

#include "Pomocnicze.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <variant>

using namespace wg;
using namespace wg::test;

namespace {

// Runs f and returns the message of a BladPliku it throws, or an empty string when f returns
// normally; any other exception is not caught and fails the test, so an expected empty string
// means the call succeeded.
std::string Blad(const std::function<void()>& f) {
    try {
        f();
    } catch (const BladPliku& b) {
        return b.what();
    }
    return "";
}

// A data line's number and its fields as texts.
struct Wiersz {
    int linia;
    std::vector<std::string> pola;
    // The defaulted equality lets EXPECT_EQ compare whole vectors of rows, numbers and texts
    // together.
    bool operator==(const Wiersz&) const = default;
};

// Found by googletest through argument-dependent lookup, so a failed comparison prints each row as
// "4: [1] [100,5]" instead of raw bytes.
void PrintTo(const Wiersz& w, std::ostream* os) {
    *os << w.linia << ':';
    for (const std::string& p : w.pola) *os << " [" << p << ']';
}

// Every data line as the listing walks it.
std::vector<Wiersz> Wiersze(const TTekstTerenu& t) {
    std::vector<Wiersz> w;
    // The callback receives each kept data line in file order; skipped lines never reach it.
    t.ZaKazdymWierszem([&](const TWierszTekstu& x) {
        // Pola can hold more entries than the line filled, so only the first Liczba of them are
        // copied.
        w.push_back({x.Linia, {x.Pola.begin(), x.Pola.begin() + x.Liczba}});
    });
    return w;
}

} // namespace

// Accepts a decimal comma or point, blanks around the number, a leading plus and an exponent;
// refuses empty text, words, inf and nan, hex, a second comma, a blank inside, a lone sign and a
// value that overflows a double (1e999).
TEST(LiczbaZPliku, TakesDecimalCommaOrPointAndNothingElse) {
    const struct {
        const char* tekst;
        bool dobra;
        double wartosc;
    } przypadki[] = {
        {"12,5", true, 12.5},  {" -0.25 ", true, -0.25}, {"+3", true, 3.0},     {"1e3", true, 1000.0},
        {"", false, 0},        {"abc", false, 0},        {"inf", false, 0},     {"nan", false, 0},
        {"0x10", false, 0},    {"1,2,3", false, 0},      {"12 5", false, 0},    {"1e999", false, 0},
        {"-", false, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        // Set to -1 so a case reported as accepted cannot pass on a leftover value; on refusal v
        // is not checked.
        double v = -1;
        EXPECT_EQ(LiczbaZPliku(p.tekst, v), p.dobra);
        if (p.dobra) {
            EXPECT_DOUBLE_EQ(v, p.wartosc);
        }
    }
}

TEST(TekstTerenu, SurveyListingWithHeaderCommentsAndDecimalCommas) {
    // Bajty reads the fixture's bytes, so the text reader sees the file exactly as saved, tabs and
    // commas included.
    const TTekstTerenu t = CzytajTekstTerenu(Bajty(Dane("teren/pomiar.txt")));
    EXPECT_EQ(t.Separator, TSeparatorTekstu::Tabulator);
    // Three lines of the file hold no data and are counted as skipped rather than refused.
    EXPECT_EQ(t.PominieteLinie, 3); // the comment, the column header, the note
    ASSERT_EQ(t.LiczbaWierszy(), 7u);
    EXPECT_EQ(t.PierwszeWiersze(1).at(0).Linia, 3);
    EXPECT_EQ(Wiersze(t).back().linia, 11);
    EXPECT_EQ(WykryjFormeTekstu(t), TFormaTekstu::Pomiar);
    const TKolumnyTekstu k = DomyslneKolumny(t, TFormaTekstu::Pomiar);
    // Column 0 is not a coordinate: X, Y and Z are taken from columns 1, 2 and 3.
    EXPECT_EQ((std::array{k.X, k.Y, k.Z}), (std::array{1, 2, 3}));
    const auto p = PunktyPomiaru(t, k);
    ASSERT_EQ(p.size(), 7u);
    // Coordinates written with decimal commas, for example "5567101,5", come back as plain
    // doubles.
    EXPECT_EQ(p[0], (TPunktPlanu{5567101.5, 7412310.0, 101.23}));
    EXPECT_EQ(p[6], (TPunktPlanu{5567099.75, 7412380.75, 99.10}));
}

TEST(TekstTerenu, ProfileFormWithSemicolonsAndAHeader) {
    const TTekstTerenu t = CzytajTekstTerenu(Bajty(Dane("teren/profil.csv")));
    // Semicolons are found as the separator, and the one header line is skipped.
    EXPECT_EQ(t.Separator, TSeparatorTekstu::Srednik);
    EXPECT_EQ(t.PominieteLinie, 1);
    EXPECT_EQ(WykryjFormeTekstu(t), TFormaTekstu::Profil);
    const auto p = PunktyProfilu(t, DomyslneKolumny(t, TFormaTekstu::Profil));
    ASSERT_EQ(p.size(), 3u);
    // A profile point holds a distance and two levels; here the second level (100.90) differs from
    // the first.
    EXPECT_EQ(p[1], (TPunktTerenu{12.5, 100.85, 100.90}));
    EXPECT_EQ(p[2], (TPunktTerenu{40.25, 99.60, 99.60}));
}

// Each case gives the text, the separator expected and the numbers of its first row, so the split
// and the decimal mark are checked together.
TEST(TekstTerenu, SeparatorsFollowTheDecimalMark) {
    const struct {
        const char* tresc;
        TSeparatorTekstu separator;
        std::vector<double> pola; // of the first line
    } przypadki[] = {
        {"10.5,101.25\n20,100\n", TSeparatorTekstu::Przecinek, {10.5, 101.25}},
        {"10.5, 101.25, 101.5\n", TSeparatorTekstu::Przecinek, {10.5, 101.25, 101.5}},
        {"10,5 101,25\n20   100\n", TSeparatorTekstu::Odstepy, {10.5, 101.25}},
        {"10,5\t101,25\n", TSeparatorTekstu::Tabulator, {10.5, 101.25}},
        {"10,5;101,25;\n", TSeparatorTekstu::Srednik, {10.5, 101.25}},
        {"\xEF\xBB\xBF" "1 2\r\n", TSeparatorTekstu::Odstepy, {1, 2}},
        // Blanks with decimal points, the documented form: no comma to separate fields.
        {"0 100.5\n12.5 100.25 100.5\n", TSeparatorTekstu::Odstepy, {0, 100.5}},
        {"0\t100.5\n", TSeparatorTekstu::Tabulator, {0, 100.5}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tresc);
        const TTekstTerenu t = CzytajTekstTerenu(p.tresc);
        EXPECT_EQ(t.Separator, p.separator);
        const TWierszTekstu w = t.PierwszeWiersze(1).at(0);
        // ASSERT stops this test at the first row of the wrong size, so Pole is never called past
        // the filled fields.
        ASSERT_EQ(w.Liczba, p.pola.size());
        // Pole converts a field to a number; the values compared are exact because each is a short
        // decimal read back as written.
        for (size_t i = 0; i < p.pola.size(); ++i) EXPECT_EQ(w.Pole(int(i)), p.pola[i]);
    }
    // The blank-separated form with decimal points reads as a profile.
    const TTekstTerenu t = CzytajTekstTerenu("0 100.5\n12.5 100.25 100.5\n");
    // The second row has a third field, yet its second level stays empty (nullopt) in the default
    // profile columns.
    EXPECT_EQ(PunktyProfilu(t, DomyslneKolumny(t, TFormaTekstu::Profil)),
              (std::vector<TPunktTerenu>{{0, 100.5, std::nullopt}, {12.5, 100.25, std::nullopt}}));
}

// Each text is classified by WygladaNaPomiar, and WykryjFormeTekstu is checked to give the same
// answer for the same text.
TEST(TekstTerenu, SurveyPointsAreToldFromAProfile) {
    const struct {
        const char* tresc;
        bool pomiar;
    } przypadki[] = {
        {"5567101.5;7412310;101.23\n5567098;7412325.5;100.87\n", true}, // a national grid
        {"1;5567101,5;7412310;101,23\n", true},                            // numbered
        {"5000.5 6001.5 101.25\n5020 5997 100.5\n", true},                // a local grid
        {"0;101,20;101,20\n12,5;100,85;100,90\n", false},                 // distance, two levels
        {"0 101.2\n250 99.4\n", false},                                    // distance, one level
        {"5 101.2 99\n2500 101 99\n", false},                              // a long profile
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tresc);
        const TTekstTerenu t = CzytajTekstTerenu(p.tresc);
        EXPECT_EQ(WygladaNaPomiar(t), p.pomiar);
        EXPECT_EQ(WykryjFormeTekstu(t), p.pomiar ? TFormaTekstu::Pomiar : TFormaTekstu::Profil);
    }
}

TEST(TekstTerenu, BoundsNulBytesAndLevelsOffTheEarth) {
    // The length 16 keeps the four NUL bytes: "0;100\n10;101" is 12 characters plus 4 NULs; a
    // plain literal would stop at the first NUL.
    EXPECT_EQ(Blad([] { CzytajTekstTerenu(std::string("0;100\n10;101\0\0\0\0", 16)); }), KomunikatTerenuNul);
    // A level of 1e308 m, or in the mines' deep: refused naming the line.
    const TTekstTerenu t = CzytajTekstTerenu("0;100\n10;1e308\n");
    EXPECT_EQ(Blad([&] { PunktyProfilu(t, DomyslneKolumny(t, TFormaTekstu::Profil)); }),
              "Rzędna w wierszu 2 pliku terenu jest poza zakresem od −500 do 9000 m!");
    const TTekstTerenu g = CzytajTekstTerenu("1;2;3;-600\n");
    // Survey form with columns 1 to 3, so the level is the fourth field, -600, below the bound.
    EXPECT_EQ(Blad([&] { PunktyPomiaru(g, DomyslneKolumny(g, TFormaTekstu::Pomiar)); }),
              "Rzędna w wierszu 1 pliku terenu jest poza zakresem od −500 do 9000 m!");
    // The bounds -500 and 9000 themselves are accepted: both points are read.
    const TTekstTerenu brzeg = CzytajTekstTerenu("0;-500\n1;9000\n");
    EXPECT_EQ(PunktyProfilu(brzeg, DomyslneKolumny(brzeg, TFormaTekstu::Profil)).size(), 2u);

    // One line past the bound of points is refused; at the bound a listing is read.
    std::string duzo;
    // Exactly NajwiecejPunktowTerenu lines of "1 2" are read; the next line pushes the count over
    // and the whole read is refused.
    for (size_t i = 0; i < NajwiecejPunktowTerenu; ++i) duzo += "1 2\n";
    EXPECT_EQ(CzytajTekstTerenu(duzo).LiczbaWierszy(), NajwiecejPunktowTerenu);
    duzo += "1 2\n";
    EXPECT_EQ(Blad([&] { CzytajTekstTerenu(duzo); }), KomunikatTerenuZaDuzoPunktow);
    // The message states the bound in figures, and the next line pins the constant, so the text
    // and the number cannot drift apart.
    EXPECT_NE(std::string(KomunikatTerenuZaDuzoPunktow).find("2 000 000"), std::string::npos);
    EXPECT_EQ(NajwiecejPunktowTerenu, 2'000'000u);
    // A line of many fields keeps only the first ones.
    std::string szeroki = "1";
    for (int i = 0; i < 40; ++i) szeroki += " 2";
    EXPECT_EQ(CzytajTekstTerenu(szeroki).PierwszeWiersze(1).at(0).Liczba, NajwiecejPolWiersza);
}

// The listing is built as the file is read, piece by piece: wherever the pieces end (in a
// line, in its CR LF, in the byte order mark), it is the listing of the whole content.
TEST(TekstTerenu, PiecesAndFilesGiveTheListingOfTheWholeContent) {
    // Each case lists the text, how many lines are skipped, and the rows with their line numbers
    // as the whole text gives them.
    const struct {
        const char* tresc;
        int pominiete;
        std::vector<Wiersz> wiersze;
    } przypadki[] = {
        {"\xEF\xBB\xBF" "Odl;Rz\r\n\r\n# uwaga\r\n  1;100,5 \r\n\n2;101;\r\n   \r\n3 ; 99", 2,
         {{4, {"1", "100,5"}}, {6, {"2", "101"}}, {8, {"3", "99"}}}},
        {"// x y\n*\n10 20\n\t30   40\nkoniec\n", 3, {{3, {"10", "20"}}, {4, {"30", "40"}}}},
        {"p1,1.5,2.5\np2,3.5,4.5", 0, {{1, {"p1", "1.5", "2.5"}}, {2, {"p2", "3.5", "4.5"}}}},
        {"\n\n\n7\t8\n", 0, {{4, {"7", "8"}}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tresc);
        const std::string_view tresc = p.tresc;
        const TTekstTerenu calosc = CzytajTekstTerenu(tresc);
        EXPECT_EQ(calosc.PominieteLinie, p.pominiete);
        EXPECT_EQ(Wiersze(calosc), p.wiersze);
        EXPECT_EQ(calosc.LiczbaWierszy(), p.wiersze.size());
        auto Zgodny = [&](const TTekstTerenu& t) {
            EXPECT_EQ(t.Separator, calosc.Separator);
            EXPECT_EQ(t.PominieteLinie, calosc.PominieteLinie);
            EXPECT_EQ(Wiersze(t), p.wiersze);
        };
        // Every split point from 0 to the full size, both ends included, so a piece can end inside
        // the byte order mark, between CR and LF, or mid-field.
        for (size_t podzial = 0; podzial <= tresc.size(); ++podzial) {
            SCOPED_TRACE(podzial);
            // Odd splits tell the reader the total size in advance and even ones give 0, so both
            // ways of growing the listing are exercised.
            TCzytnikTekstuTerenu c(podzial % 2 ? tresc.size() : 0); // with and without the size known
            c.Dopisz(tresc.substr(0, podzial));
            c.Dopisz(tresc.substr(podzial));
            Zgodny(c.Zakoncz());
        }
        TCzytnikTekstuTerenu bajtami;
        // One byte per call is the hardest split; the view points at the loop copy z, which lives
        // through the call.
        for (char z : tresc) bajtami.Dopisz(std::string_view(&z, 1));
        Zgodny(bajtami.Zakoncz());
    }

    // A file longer than the reader's buffer, lines across its pieces, and its last line
    // without a line end.
    KatalogRoboczy katalog;
    // The header is skipped; each row whose number is a multiple of 1000 is followed by a comment
    // line, 20 in all (0, 1000, …, 19000), so 21 lines are skipped.
    std::string duzy = "Nr;X;Y;Z\r\n";
    for (int i = 0; i < 20000; ++i)
        duzy += std::to_string(i) + ";" + std::to_string(5567000 + i) + ",25;7412000,5;" + std::to_string(i % 97) +
                (i % 1000 == 0 ? "\r\n# pikieta\r\n" : "\r\n");
    // Row 20000 has no line end, making 20001 rows and showing the last line is still read.
    duzy += "20000;1;2;3";
    Zapisz(katalog / "duzy.txt", duzy);
    const TDaneTerenu z = WczytajDaneTerenu(katalog / "duzy.txt");
    const TTekstTerenu& t = std::get<TTekstTerenu>(z);
    EXPECT_EQ(t.Separator, TSeparatorTekstu::Srednik);
    // 1 header plus 20 comment lines, as counted when the text was built.
    EXPECT_EQ(t.PominieteLinie, 21);
    ASSERT_EQ(t.LiczbaWierszy(), 20001u);
    const std::vector<Wiersz> w = Wiersze(t);
    EXPECT_EQ(w, Wiersze(CzytajTekstTerenu(duzy)));
    EXPECT_EQ(w[1000], (Wiersz{1003, {"1000", "5568000,25", "7412000,5", "30"}}));
    // 1 header, 20001 rows and 20 comments give 20022 lines, the last being row 20000.
    EXPECT_EQ(w.back(), (Wiersz{20022, {"20000", "1", "2", "3"}}));
    const auto punkty = PunktyPomiaru(t, DomyslneKolumny(t, TFormaTekstu::Pomiar));
    ASSERT_EQ(punkty.size(), 20001u);
    EXPECT_EQ(punkty[1000], (TPunktPlanu{5568000.25, 7412000.5, 30}));
    // A NUL byte anywhere, in whatever piece it comes, refuses the listing.
    Zapisz(katalog / "nul.txt", duzy.substr(0, 300000) + std::string(1, '\0') + duzy.substr(300000));
    EXPECT_EQ(Blad([&] { WczytajDaneTerenu(katalog / "nul.txt"); }), KomunikatTerenuNul);
}

TEST(TekstTerenu, BadLinesAreNamedAndEmptyFilesRefused) {
    const TTekstTerenu t = CzytajTekstTerenu("Odl;Rz\n1;100\n2;x\n3\n");
    // Default columns, used for both texts.
    const TKolumnyTekstu k;
    EXPECT_EQ(Blad([&] { PunktyProfilu(t, k); }), "Nieprawidłowe dane w wierszu 3 pliku terenu!");
    const TTekstTerenu krotki = CzytajTekstTerenu("1;100\n3\n");
    EXPECT_EQ(Blad([&] { PunktyProfilu(krotki, k); }), "Nieprawidłowe dane w wierszu 2 pliku terenu!");
    // The last literal passes through const char*, so it ends at its first byte, a NUL, and the
    // reader gets an empty text like the first case.
    for (const char* pusty : {"", "\n\n", "Nr;X;Y\n# nic\n", "\x00\x01"}) {
        SCOPED_TRACE(pusty);
        EXPECT_EQ(Blad([&] { CzytajTekstTerenu(pusty); }), KomunikatTerenuBrakDanych);
    }
}

TEST(LandXml, AlignmentsSurfacesAndStationsInMetres) {
    // Stations and levels are in metres, so the list values come back as written in the fixture.
    const TLandXml x = CzytajLandXml(Bajty(Dane("teren/teren.xml")));
    ASSERT_EQ(x.Trasy.size(), 2u);
    EXPECT_EQ(x.Trasy[0].Nazwa, "Oś przewiertu");
    ASSERT_EQ(x.Trasy[0].Powierzchnie.size(), 2u);
    EXPECT_EQ(x.Trasy[0].Powierzchnie[1].Nazwa, "Teren projektowany");
    EXPECT_EQ(x.Trasy[0].Powierzchnie[0].Punkty,
              (std::vector<TStacja>{{1000, 101.20}, {1010, 100.80}, {1035.5, 99.95}, {1120, 99.40}}));
    EXPECT_EQ(x.Trasy[1].Powierzchnie[0].Punkty, (std::vector<TStacja>{{0, 90}, {10, 91}}));
}

// 100 ft times 0.3048 gives 30.48 m of station and 250 ft gives 76.2 m of level.
TEST(LandXml, FeetAreConvertedAndOtherUnitsRefused) {
    const std::string stopy = R"(<LandXML><Units><Imperial linearUnit="foot"/></Units>
        <Alignments><Alignment name="A"><Profile><ProfSurf name="S"><PntList2D>100 250</PntList2D>
        </ProfSurf></Profile></Alignment></Alignments></LandXML>)";
    const TLandXml x = CzytajLandXml(stopy);
    EXPECT_DOUBLE_EQ(x.Jednostka, 0.3048);
    EXPECT_DOUBLE_EQ(x.Trasy[0].Powierzchnie[0].Punkty[0].Kilometraz, 30.48);
    EXPECT_DOUBLE_EQ(x.Trasy[0].Powierzchnie[0].Punkty[0].Rzedna, 76.2);

    std::string mile = stopy;
    // Changing only the unit name, with everything else the same, gives a refusal that names the
    // unit.
    mile.replace(mile.find("foot"), 4, "mile");
    EXPECT_EQ(Blad([&] { CzytajLandXml(mile); }), "Nieobsługiwana jednostka długości „mile” w pliku LandXML!");
}

TEST(LandXml, DamagedFilesNameTheLine) {
    const struct {
        const char* tresc;
        std::string komunikat;
    } przypadki[] = {
        {"<LandXML>\n<Alignment>\n<Profile>\n</LandXML>", "Nieprawidłowy plik LandXML w wierszu 4!"},
        {"<LandXML>\n<Alignment><ProfSurf>\n<PntList2D>1 2 3</PntList2D></ProfSurf></Alignment></LandXML>",
         "Lista punktów w wierszu 3 pliku LandXML ma nieparzystą liczbę wartości (3)!"},
        {"<LandXML><Surfaces><Surface name='S'><SourceData><Breaklines><Breakline>\n<PntList3D>1 2 3 4</PntList3D>"
         "</Breakline></Breaklines></SourceData></Surface></Surfaces></LandXML>",
         "Lista punktów w wierszu 2 pliku LandXML ma liczbę wartości niepodzielną przez 3 (4)!"},
        {"<LandXML><Surfaces><Surface name='S'><Definition><Pnts><P id='1'>1 2 3</P><P id='2'>2 2 3</P>"
         "<P id='3'>2 3 3</P></Pnts><Faces>\n\n<F>1 2 x7</F></Faces></Definition></Surface></Surfaces></LandXML>",
         "Trójkąt w wierszu 3 pliku LandXML odwołuje się do nieznanego punktu „x7”!"},
        {"<LandXML><Surfaces><Surface name='S'><Definition><Pnts>\n<P id='1'>1 2</P></Pnts></Definition></Surface>"
         "</Surfaces></LandXML>",
         "Punkt w wierszu 2 pliku LandXML nie ma trzech współrzędnych!"},
        {"<LandXML><CgPoints>\n\n\n<CgPoint>1 2 99999</CgPoint></CgPoints></LandXML>",
         "Rzędna w wierszu 4 pliku terenu jest poza zakresem od −500 do 9000 m!"},
        {"<LandXML><CgPoints><CgPoint>1 2</CgPoint></CgPoints></LandXML>", KomunikatTerenuBrakDanych},
        {"<LandXML>\n<Alignment><ProfSurf><PntList2D>\n1 2\n3,5 4</PntList2D></ProfSurf></Alignment></LandXML>",
         "Nieprawidłowy plik LandXML w wierszu 2!"},
        {"<LandXML><Alignment name='x'/></LandXML>", KomunikatTerenuBrakDanych},
        {"", "Nieprawidłowy plik LandXML w wierszu 1!"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tresc);
        EXPECT_EQ(Blad([&] { CzytajLandXml(p.tresc); }), p.komunikat);
    }
}

// Read from a file, a LandXML file is parsed in the buffer it is read into; the parser ends
// names and values over what stood there, yet a damaged file names the line as it was,
// and every file gives what its text gives.
TEST(LandXml, ReadFromAFileAsFromItsText) {
    // Renders everything read (units, alignments, surfaces, point groups) or the error as one
    // text, so reads by different paths compare whole at once.
    auto Opis = [](const std::function<TLandXml()>& czytaj) {
        std::string o;
        auto Punkt = [&](const TPunktPlanu& p) { o += " " + std::to_string(p.X) + "," + std::to_string(p.Y) + "," + std::to_string(p.Z); };
        try {
            const TLandXml x = czytaj();
            // std::to_string prints six decimals, so stations and coordinates compare to that
            // precision.
            o += std::to_string(x.Jednostka) + (x.BezJednostek ? " bez\n" : "\n");
            for (const TTrasaXml& t : x.Trasy) {
                o += "T " + t.Nazwa + "\n";
                for (const TPowierzchniaXml& p : t.Powierzchnie) {
                    o += " P " + p.Nazwa;
                    for (const TStacja& s : p.Punkty) o += " " + std::to_string(s.Kilometraz) + "," + std::to_string(s.Rzedna);
                    o += "\n";
                }
            }
            for (const TPowierzchniaTin& p : x.Powierzchnie) {
                o += "S " + p.Nazwa;
                for (const TPunktPlanu& q : p.Siatka.Wierzcholki) Punkt(q);
                for (const auto& t : p.Siatka.Trojkaty)
                    o += " [" + std::to_string(t[0]) + " " + std::to_string(t[1]) + " " + std::to_string(t[2]) + "]";
                for (const TLinia3D& l : p.Linie) {
                    o += " |";
                    for (const TPunktPlanu& q : l.Wierzcholki) Punkt(q);
                }
                o += "\n";
            }
            for (const TPunktyXml& g : x.GrupyPunktow) {
                o += "G " + g.Nazwa;
                for (const TPunktPlanu& q : g.Punkty) Punkt(q);
                o += "\n";
            }
        } catch (const BladPliku& b) {
            // A refusal replaces what was rendered so far with "! " and the message.
            o = std::string("! ") + b.what();
        }
        return o;
    };
    const struct {
        std::string tresc;
        // Empty means the text must be read; otherwise it is the refusal expected.
        std::string komunikat; // empty: read
    } przypadki[] = {
        {Bajty(Dane("teren/teren.xml")), ""},
        {Bajty(Dane("teren/powierzchnia.xml")), ""},
        {Bajty(Dane("teren/punkty.xml")), ""},
        {Bajty(Dane("teren/cp1250.xml")), ""},
        {"<LandXML>\r\n<Alignment\r\nname='a'\r\n>\r\n<Profile>\r\n</LandXML>", "Nieprawidłowy plik LandXML w wierszu 6!"},
        {"<LandXML\n>\n<Alignment\nname='a'><ProfSurf\n><PntList2D\n>1 2 x 4</PntList2D></ProfSurf></Alignment></LandXML>",
         "Nieprawidłowy plik LandXML w wierszu 5!"},
        {"<LandXML\n>\n<Alignment\nname='a'><ProfSurf\n><PntList2D\n>1 2 3</PntList2D></ProfSurf></Alignment></LandXML>",
         "Lista punktów w wierszu 5 pliku LandXML ma nieparzystą liczbę wartości (3)!"},
        {"<LandXML\n>\n<Alignment\nname='a'><ProfSurf\nname\n=\n'b'><PntList2D\n>1 2 3 99999 5 100</PntList2D></ProfSurf>"
         "</Alignment></LandXML>",
         "Rzędna w wierszu 7 pliku terenu jest poza zakresem od −500 do 9000 m!"},
        // Two lists of one surface make one list of stations.
        {"<LandXML><Alignment name='a'><ProfSurf name='b'><PntList2D>0 100\n10 101</PntList2D><PntList2D>20 102"
         "</PntList2D></ProfSurf></Alignment></LandXML>",
         ""},
        {"<LandXML><Surfaces><Surface name='S'><Definition><Pnts><P\nid='1'>1 2 3</P><P id='2'>2 2 3</P>"
         "<P id='3'>2 3 3</P></Pnts><Faces>\n\n<F\ni='0'>1 2 x7</F></Faces></Definition></Surface></Surfaces></LandXML>",
         "Trójkąt w wierszu 4 pliku LandXML odwołuje się do nieznanego punktu „x7”!"},
    };
    KatalogRoboczy katalog;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tresc.substr(0, 80));
        const std::string wzor = Opis([&] { return CzytajLandXml(p.tresc); });
        // For texts that read, only the absence of a refusal is checked here; the two reads below
        // must match this rendering exactly.
        if (p.komunikat.empty()) EXPECT_NE(wzor.substr(0, 1), "!");
        else EXPECT_EQ(wzor, "! " + p.komunikat);
        Zapisz(katalog / "teren.xml", p.tresc);
        // The same bytes through the file path, where the parser works in the buffer the file was
        // read into.
        EXPECT_EQ(Opis([&] { return std::get<TLandXml>(WczytajDaneTerenu(katalog / "teren.xml")); }), wzor);
        // A fresh std::string is built for the in-buffer reader so the test's own text is not the
        // one written over.
        EXPECT_EQ(Opis([&] { return CzytajLandXmlWBuforze(std::string(p.tresc)); }), wzor);
    }
    // Case 8 has two PntList2D lists in one surface; their stations join into one list 0, 10, 20.
    EXPECT_EQ(CzytajLandXml(przypadki[8].tresc).Trasy[0].Powierzchnie[0].Punkty,
              (std::vector<TStacja>{{0, 100}, {10, 101}, {20, 102}}));
}

// A station list beyond the points' bound is refused for its size, unless a number of it is
// damaged: then for that, as the list is read whole before it is counted.
TEST(LandXml, StationsBeyondTheBound) {
    std::string lista;
    // NajwiecejPunktowTerenu + 1 pairs of "0 1", one station over the bound.
    for (size_t i = 0; i <= NajwiecejPunktowTerenu; ++i) lista += "0 1 ";
    const std::string poczatek = "<LandXML><Alignment><ProfSurf><PntList2D>";
    const std::string koniec = "</PntList2D></ProfSurf></Alignment></LandXML>";
    EXPECT_EQ(Blad([&] { CzytajLandXml(poczatek + lista + koniec); }), KomunikatTerenuZaDuzoPunktow);
    // A bad number at the end is reported instead of the size, because the list is parsed whole
    // before it is counted.
    EXPECT_EQ(Blad([&] { CzytajLandXml(poczatek + lista + "1 x" + koniec); }), "Nieprawidłowy plik LandXML w wierszu 1!");
    // One extra value makes 2 × (N + 1) + 1 = 2N + 3 values, an odd count, reported with that
    // number.
    EXPECT_EQ(Blad([&] { CzytajLandXml(poczatek + lista + "1" + koniec); }),
              "Lista punktów w wierszu 1 pliku LandXML ma nieparzystą liczbę wartości (" +
                  std::to_string(2 * NajwiecejPunktowTerenu + 3) + ")!");
}

TEST(DxfTerenu, PointsPolyline3DAndContoursFromARealWriter) {
    // A DXF from a real writer: points, one 3D polyline and contours read straight from the
    // fixture bytes.
    const TDxfTerenu d = CzytajDxfTerenu(Bajty(Dane("teren/teren.dxf")));
    EXPECT_EQ(d.Punkty, (std::vector<TPunktPlanu>{{1010, 2001.5, 101.25}, {1020, 1997, 100.5}, {1030, 2012, 99}}));
    ASSERT_EQ(d.Linie3D.size(), 1u);
    EXPECT_EQ(d.Linie3D[0].Wierzcholki,
              (std::vector<TPunktPlanu>{{1040, 2000.5, 100.25}, {1050, 1999.5, 100}, {1060, 2000, 99.75}}));
    EXPECT_EQ(d.Warstwy, (std::vector<TWarstwaDxf>{{"0", 3, 3, 0}}));
    // $INSUNITS in the header gives code 6 and marks the unit as declared.
    EXPECT_EQ(d.Jednostka.Kod, 6);
    EXPECT_FALSE(d.Jednostka.Nieustalona);
    ASSERT_EQ(d.Warstwice.size(), 2u);
    // Each contour's level comes from the entity, and its vertices carry Z 0.
    EXPECT_EQ(d.Warstwice[0].Rzedna, 99.5);
    EXPECT_EQ(d.Warstwice[0].Wierzcholki, (std::vector<TPunktPlanu>{{1070, 1990, 0}, {1070, 2010, 0}}));
    EXPECT_EQ(d.Warstwice[1].Rzedna, 99.25);
    EXPECT_EQ(d.Warstwice[1].Wierzcholki, (std::vector<TPunktPlanu>{{1080, 1990, 0}, {1090, 2010, 0}}));
}

// Read from a source piece by piece (as a file is), wherever the pieces end, a drawing gives
// what its whole text gives, and a damaged one the same refusal naming the same line: a NUL
// byte anywhere, past a damaged line or past EOF, is what the file is refused for.
TEST(DxfTerenu, ReadInPiecesAsFromTheWholeText) {
    // Header with a comment group and $INSUNITS 4, then 16 lines before the first entity; each
    // POINT takes 10 lines on one of three layers.
    std::string duzy = "999\r\nkomentarz\r\n0\r\nSECTION\r\n2\r\nHEADER\r\n9\r\n$INSUNITS\r\n70\r\n4\r\n0\r\nENDSEC\r\n"
                       "0\r\nSECTION\r\n2\r\nENTITIES\r\n";
    for (int i = 0; i < 3000; ++i)
        duzy += "0\r\nPOINT\r\n8\r\nTEREN " + std::to_string(i % 3) + "\r\n10\r\n" + std::to_string(5567000 + i) +
                ".25\r\n20\r\n7412000.5\r\n30\r\n" + std::to_string(100 + i % 7) + "\r\n";
    // One LWPOLYLINE with elevation 99.5 gives the single contour, on layer "0".
    duzy += "0\r\nLWPOLYLINE\r\n38\r\n99.5\r\n10\r\n1\r\n20\r\n2\r\n10\r\n3\r\n20\r\n4\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";
    std::string zly = duzy;
    zly.replace(zly.find("5569000.25"), 10, "5569000,25");
    // 70000 bytes, longer than any piece read, so one line must be joined across pieces.
    const std::string wpoprzek = std::string(70000, 'x'); // a line longer than a piece read
    const std::vector<std::string> tresci = {
        Bajty(Dane("teren/teren.dxf")), Bajty(Dane("teren/powierzchnia.dxf")), Bajty(Dane("teren/stopy.dxf")),
        Bajty(Dane("teren/bez_jednostki.dxf")), duzy, zly, duzy.substr(0, duzy.size() / 2),
        duzy.substr(0, duzy.size() - 7), duzy + std::string(3, '\0'), zly + std::string(1, '\0'),
        "0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1.5\n20\nabc\n0\nENDSEC\n",
        "0\nSECTION\n2\nENTITIES\nxx\nPOINT\n" + wpoprzek + "\n" + std::string(1, '\0'),
        "0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n", std::string("Program Binary DXF\r\n\x1a\0", 22),
        "0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1\n20\n2\n30\n3\n0\nENDSEC\n0\nEOF", // no line end at the end
        "0\nSECTION\n2\nENTITIES\n0\nPOINT\n8\n" + wpoprzek + "\n10\n1\n20\n2\n30\n3\n0\nENDSEC\n0\nEOF\n",
        "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\nmetry\n0\nENDSEC\n0\nEOF\n",
        "0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1\n20\n2\n30\n1e308\n0\nENDSEC\n0\nEOF\n",
        "0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1\n20\n2\n30\n3\n0\nENDSEC\n0\nEOF\n\n\nxx\n",
        "0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1\n20\n2\n30\n3\n0\nENDSEC\n0\nEOF\n1",
        "0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1\n20\n2\n30\n3\n0\nENDSEC\nxx",
        "", "\n", "0",
    };
    KatalogRoboczy katalog;
    for (const std::string& t : tresci) {
        SCOPED_TRACE(t.substr(0, 60));
        const std::string wzor = fuzz::OpisDxfTerenu([&] { return CzytajDxfTerenu(t); });
        // Piece sizes from one byte up to 1 MiB, each required to give the same rendering as the
        // whole text.
        for (size_t kawalek : {size_t(1), size_t(2), size_t(7), size_t(4096), size_t(1) << 20}) {
            SCOPED_TRACE(kawalek);
            ZrodloKawalkami z(t, kawalek);
            EXPECT_EQ(fuzz::OpisDxfTerenu([&] { return CzytajDxfTerenu(z); }), wzor);
        }
        // The same from a file.
        Zapisz(katalog / "teren.dxf", t);
        // The file path must agree with the text path too, refusals included.
        EXPECT_EQ(fuzz::OpisDxfTerenu([&] { return std::get<TDxfTerenu>(WczytajDaneTerenu(katalog / "teren.dxf")); }),
                  wzor);
    }
    // The whole texts themselves: the drawing read, the damage named where it is.
    const TDxfTerenu d = CzytajDxfTerenu(duzy);
    EXPECT_EQ(d.Punkty.size(), 3000u);
    // Point 2000 has Z 100 + 2000 % 7 = 105.
    EXPECT_EQ(d.Punkty[2000], (TPunktPlanu{5569000.25, 7412000.5, 105.0}));
    // Three layers of points plus "0" of the contour.
    EXPECT_EQ(d.Warstwy.size(), 4u); // three of the points, "0" of the contour
    EXPECT_EQ(d.Jednostka.Kod, 4);
    ASSERT_EQ(d.Warstwice.size(), 1u);
    EXPECT_EQ(Blad([&] { CzytajDxfTerenu(zly); }), "Nieprawidłowy plik DXF w wierszu 20022 (obiekt POINT)!");
    // A NUL anywhere wins over the damaged line: the file is refused for the NUL.
    EXPECT_EQ(Blad([&] { CzytajDxfTerenu(zly + std::string(1, '\0')); }), KomunikatTerenuNul);
    // Cut in half, the ENTITIES section never ends.
    EXPECT_EQ(Blad([&] { CzytajDxfTerenu(duzy.substr(0, duzy.size() / 2)); }), "Plik DXF jest urwany (brak „ENDSEC”)!");
}

TEST(DxfTerenu, DamagedFilesNameTheLineAndEntity) {
    const struct {
        std::string tresc;
        std::string komunikat;
    } przypadki[] = {
        {"0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1.5\n20\nabc\n0\nENDSEC\n0\nEOF\n",
         "Nieprawidłowy plik DXF w wierszu 10 (obiekt POINT)!"},
        {"0\nSECTION\n2\nENTITIES\nxx\nPOINT\n", "Nieprawidłowy plik DXF w wierszu 5 (obiekt –)!"},
        // A code without its value: the file was cut short.
        {"0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n", "Plik DXF jest urwany (brak „ENDSEC”)!"},
        {"0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1\n0\nENDSEC\n0\nEOF\n", KomunikatTerenuBrakDanych},
        {std::string("Program Binary DXF\r\n\x1a\0", 22), KomunikatTerenuDxfBinarny},
        {"0\nSECTION\n2\nENTITIES\n99999\nx\n", "Nieprawidłowy plik DXF w wierszu 5 (obiekt –)!"},
        // Flags beyond their 16 bits count as none: a 2D polyline of one vertex is no contour.
        {"0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n70\n1e300\n0\nVERTEX\n10\n1\n20\n1\n0\nSEQEND\n0\nENDSEC\n0\nEOF\n",
         KomunikatTerenuBrakDanych},
        // Cut short: the section or the file does not end.
        {"0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1\n20\n2\n30\n3\n0\nENDSEC\n", "Plik DXF jest urwany (brak „EOF”)!"},
        {"0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1\n20\n2\n30\n3\n", "Plik DXF jest urwany (brak „ENDSEC”)!"},
        {"0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1\n20\n2\n30\n3\n0\nEOF\n", "Plik DXF jest urwany (brak „ENDSEC”)!"},
        {std::string("0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n") + std::string(3, '\0'), KomunikatTerenuNul},
        {"0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1\n20\n2\n30\n1e308\n0\nENDSEC\n0\nEOF\n",
         "Rzędna w wierszu 12 pliku terenu jest poza zakresem od −500 do 9000 m!"},
        // Points outside ENTITIES (a block definition) are not terrain.
        {"0\nSECTION\n2\nBLOCKS\n0\nPOINT\n10\n1\n20\n2\n30\n3\n0\nENDSEC\n0\nEOF\n", KomunikatTerenuBrakDanych},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tresc);
        EXPECT_EQ(Blad([&] { CzytajDxfTerenu(p.tresc); }), p.komunikat);
    }
}

// Layer rows with their counts from a real writer; a layer name may hold a comma and a blank.
TEST(DxfTerenu, LayersFacesAndTheirCountsFromARealWriter) {
    const TDxfTerenu d = CzytajDxfTerenu(Bajty(Dane("teren/powierzchnia.dxf")));
    EXPECT_EQ(d.Warstwy, (std::vector<TWarstwaDxf>{
                             {"TEREN", 0, 0, 4}, {"RAMKA", 0, 1, 0}, {"WARSTWICE", 0, 1, 0}, {"PUNKTY", 1, 0, 0},
                             {"Opisy, punkty", 1, 0, 0}}));
    // The four-cornered face is two triangles; each keeps its own corners.
    ASSERT_EQ(d.Siatka.Trojkaty.size(), 4u);
    const auto& v = d.Siatka.Wierzcholki;
    const auto& t = d.Siatka.Trojkaty;
    // Triangles index into Wierzcholki, and each corner is looked up there.
    EXPECT_EQ(v[t[0][0]], (TPunktPlanu{1000, 1995, 100}));
    EXPECT_EQ(v[t[1][2]], (TPunktPlanu{1000, 2005, 101}));
    EXPECT_EQ(v[t[2][1]], (TPunktPlanu{1020, 1995, 103}));
    ASSERT_EQ(d.Warstwice.size(), 2u);
    // The first contour lies at level 0 and is closed.
    EXPECT_EQ(d.Warstwice[0].Rzedna, 0.0);
    EXPECT_TRUE(d.Warstwice[0].Zamknieta);
    EXPECT_EQ(d.Warstwice[1].Rzedna, 101.5);
    // Indexes into Warstwy: RAMKA and WARSTWICE hold the contours, PUNKTY and "Opisy, punkty" the
    // points.
    EXPECT_EQ(d.WarstwyWarstwic, (std::vector<int>{1, 2}));
    EXPECT_EQ(d.WarstwyPunktow, (std::vector<int>{3, 4}));
}

TEST(DxfTerenu, UnitsTheDrawingDeclares) {
    const TDxfTerenu stopy = CzytajDxfTerenu(Bajty(Dane("teren/stopy.dxf")));
    // Code 2 maps to 0.3048 m per unit.
    EXPECT_EQ(stopy.Jednostka.Kod, 2);
    EXPECT_DOUBLE_EQ(stopy.Jednostka.Metry, 0.3048);
    EXPECT_FALSE(stopy.Jednostka.Nieustalona);
    // The points stay in the drawing's unit: the import converts them with the entry and exit.
    EXPECT_EQ(stopy.Punkty[1], (TPunktPlanu{50, 1, 330}));
    // Without $INSUNITS the code is 0 and the unit is left undetermined.
    const TDxfTerenu bez = CzytajDxfTerenu(Bajty(Dane("teren/bez_jednostki.dxf")));
    EXPECT_EQ(bez.Jednostka.Kod, 0);
    EXPECT_EQ(bez.Jednostka.Miary, 0);
    EXPECT_TRUE(bez.Jednostka.Nieustalona);
    const std::string us = "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n21\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
                           "0\nPOINT\n10\n1\n20\n2\n30\n3\n0\nENDSEC\n0\nEOF\n";
    // Code 21 maps to 1200/3937 m per unit.
    EXPECT_DOUBLE_EQ(CzytajDxfTerenu(us).Jednostka.Metry, 1200.0 / 3937.0);
    EXPECT_EQ(OpisJednostkiDxf(4), "milimetry ($INSUNITS 4)");
    // A truncated copy of a real drawing is refused.
    const std::string cala = Bajty(Dane("teren/powierzchnia.dxf"));
    // Cutting just before the last "EOF" keeps ENDSEC, so only EOF is missing.
    EXPECT_EQ(Blad([&] { CzytajDxfTerenu(cala.substr(0, cala.rfind("EOF"))); }), "Plik DXF jest urwany (brak „EOF”)!");
    EXPECT_EQ(Blad([&] { CzytajDxfTerenu(cala.substr(0, cala.size() / 2)); }), "Plik DXF jest urwany (brak „ENDSEC”)!");
}

TEST(LandXml, SurfaceWithFacesInvisibleFacesAndBreaklines) {
    const TLandXml x = CzytajLandXml(Bajty(Dane("teren/powierzchnia.xml")));
    EXPECT_FALSE(x.BezJednostek);
    ASSERT_EQ(x.Powierzchnie.size(), 2u);
    const TPowierzchniaTin& p = x.Powierzchnie[0];
    EXPECT_EQ(p.Nazwa, "Teren istniejący");
    // Seven vertices of the surface are read from its point definition.
    ASSERT_EQ(p.Siatka.Wierzcholki.size(), 7u);
    // P holds northing, easting, level.
    EXPECT_EQ(p.Siatka.Wierzcholki[1], (TPunktPlanu{5567110, 7412295, 102}));
    // The invisible face is left out; the breakline of a surface with faces is its edge.
    EXPECT_EQ(p.Siatka.Trojkaty, (std::vector<std::array<uint32_t, 3>>{{0, 1, 2}, {0, 2, 3}, {1, 4, 5}, {1, 5, 2}}));
    // The surface's faces take the place of its breakline, so it has no separate lines.
    EXPECT_TRUE(p.Linie.empty());
    // Without faces the breaklines are lines; the loose data points are none.
    EXPECT_EQ(x.Powierzchnie[1].Nazwa, "Skarpa");
    EXPECT_TRUE(x.Powierzchnie[1].Siatka.Trojkaty.empty());
    ASSERT_EQ(x.Powierzchnie[1].Linie.size(), 2u);
    EXPECT_EQ(x.Powierzchnie[1].Linie[1].Wierzcholki.size(), 3u);
}

TEST(LandXml, SurveyPointsWithoutUnitsAndEncodings) {
    const TLandXml x = CzytajLandXml(Bajty(Dane("teren/punkty.xml")));
    // The file declares no units, flagged but still read.
    EXPECT_TRUE(x.BezJednostek);
    ASSERT_EQ(x.GrupyPunktow.size(), 1u);
    EXPECT_EQ(x.GrupyPunktow[0].Nazwa, "Pomiar");
    // The point without a level is no terrain point.
    ASSERT_EQ(x.GrupyPunktow[0].Punkty.size(), 7u);
    EXPECT_EQ(x.GrupyPunktow[0].Punkty[0], (TPunktPlanu{5567101.5, 7412310, 101.23}));

    // windows-1250 and ISO-8859-2 declared: the Polish names are found.
    const TLandXml w = CzytajLandXml(Bajty(Dane("teren/cp1250.xml")));
    ASSERT_EQ(w.Trasy.size(), 1u);
    EXPECT_EQ(w.Trasy[0].Nazwa, "Oś przewiertu");
    EXPECT_EQ(w.Trasy[0].Powierzchnie[0].Nazwa, "Teren istniejący");
    // The name bytes are in the declared single-byte encoding; the names are expected back in
    // UTF-8.
    const std::string latin2 = "<?xml version='1.0' encoding='ISO-8859-2'?><LandXML><Units><Metric linearUnit='meter'/>"
                               "</Units><Alignment name='\xa3\xb1ka'><ProfSurf name='\xbf\xf3\xb3w'><PntList2D>0 1"
                               "</PntList2D></ProfSurf></Alignment></LandXML>";
    const TLandXml l = CzytajLandXml(latin2);
    EXPECT_EQ(l.Trasy[0].Nazwa, "Łąka");
    EXPECT_EQ(l.Trasy[0].Powierzchnie[0].Nazwa, "żółw");
}

TEST(LandXml, DeepNestingIsReadInOnePass) {
    // 1,6 MB of alignments each inside the one before: a walk per alignment over its
    // descendants would take minutes; one walk over the document takes a moment.
    const int glebokosc = 60'000;
    // Each opening tag is 20 bytes and each closing tag 12, so 60000 levels make about 1.92 MB.
    std::string t = "<LandXML>";
    for (int i = 0; i < glebokosc; ++i) t += "<Alignment name='a'>";
    t += "<ProfSurf name='S'><PntList2D>0 100 10 101</PntList2D></ProfSurf>";
    for (int i = 0; i < glebokosc; ++i) t += "</Alignment>";
    t += "</LandXML>";
    ASSERT_GT(t.size(), 1'600'000u);
    const TLandXml x = CzytajLandXml(t);
    ASSERT_EQ(x.Trasy.size(), size_t(glebokosc));
    // The profile surface belongs to the innermost alignment only.
    EXPECT_EQ(x.Trasy.back().Powierzchnie.size(), 1u);
    EXPECT_TRUE(x.Trasy.front().Powierzchnie.empty());
}

TEST(DaneTerenu, ALargeFileIsRefusedBeforeItIsRead) {
    const std::filesystem::path p = std::filesystem::path(::testing::TempDir()) / "wg_duzy_teren.csv";
    {
        // Writes "0 100\n", 6 bytes, one valid profile row.
        std::ofstream f(p, std::ios::binary);
        f << "0 100\n";
    }
    // A sparse file past the bound: refused by its size, no byte of it is held.
    std::filesystem::resize_file(p, NajwiekszyPlikTerenu + 1);
    EXPECT_EQ(Blad([&] { WczytajDaneTerenu(p); }), "Plik danych terenu jest za duży (256 MB); wczytywane są pliki do 256 MB!");
    // Back at 6 bytes the same file reads as text, so the refusal came from its size only.
    std::filesystem::resize_file(p, 6);
    EXPECT_TRUE(std::holds_alternative<TTekstTerenu>(WczytajDaneTerenu(p)));
    std::filesystem::remove(p);
}

TEST(DaneTerenu, TheExtensionChoosesTheReader) {
    EXPECT_TRUE(std::holds_alternative<TLandXml>(WczytajDaneTerenu(Dane("teren/teren.xml"))));
    EXPECT_TRUE(std::holds_alternative<TDxfTerenu>(WczytajDaneTerenu(Dane("teren/teren.dxf"))));
    EXPECT_TRUE(std::holds_alternative<TTekstTerenu>(WczytajDaneTerenu(Dane("teren/pomiar.txt"))));
    // A missing file is refused with the open error, whatever its extension.
    EXPECT_EQ(Blad([] { WczytajDaneTerenu(Dane("teren/brak.csv")); }), KomunikatBleduOtwarcia);
}

TEST(WstawDoKomunikatu, FillsEachEllipsisInTurn) {
    // Each "…" in the message takes the next value in order.
    EXPECT_EQ(TekstKomunikatu(KomunikatTerenuWczytano, {"12 rzędnych", "1", "2", "3"}),
              "Wczytano 12 rzędnych terenu (pominięto: poza przewiertem 1, za daleko od linii 2, połączone z "
              "sąsiednimi 3)");
    // With fewer values than ellipses the rest stay as they are.
    EXPECT_EQ(TekstKomunikatu("a … b …", {"1"}), "a 1 b …");
}

TEST(LiczbaZRzeczownikiem, PolishPluralForms) {
    // One takes the first form; 2 to 4 and any number ending in 2 to 4 take the second, except 12
    // to 14; every other number, 0 and 11 included, takes the third.
    const std::pair<long long, const char*> przypadki[] = {
        {0, "0 rzędnych"},  {1, "1 rzędną"},   {2, "2 rzędne"},   {4, "4 rzędne"},     {5, "5 rzędnych"},
        {11, "11 rzędnych"}, {12, "12 rzędnych"}, {14, "14 rzędnych"}, {21, "21 rzędnych"}, {22, "22 rzędne"},
        {104, "104 rzędne"}, {112, "112 rzędnych"}, {1000, "1000 rzędnych"},
    };
    for (const auto& [n, tekst] : przypadki) EXPECT_EQ(LiczbaZRzeczownikiem(n, "rzędną", "rzędne", "rzędnych"), tekst);
}

TEST(DaneTerenu, KeptFuzzInputsAndSeedsPassTheHarnessChecks) {
    // Inputs a terrain harness once broke on (kept by scripts/fuzz) and the seeds of every
    // form, each through all three readers.
    const std::filesystem::path fuzz = std::filesystem::path(WG_KATALOG_TESTOW) / ".." / ".." / "fuzz" / "korpus";
    int sprawdzone = 0;
    for (const std::filesystem::path& katalog :
         {Dane("fuzz/tekstterenu"), Dane("fuzz/landxml"), Dane("fuzz/dxfterenu"), fuzz / "tekstterenu",
          fuzz / "landxml", fuzz / "dxfterenu"}) {
        if (!std::filesystem::is_directory(katalog)) continue;
        for (const auto& plik : std::filesystem::directory_iterator(katalog)) {
            SCOPED_TRACE(plik.path().string());
            const std::string tresc = Bajty(plik.path());
            // Each harness returns an empty text when its checks hold, so every input is passed
            // through all three readers.
            EXPECT_EQ(fuzz::TekstTerenu(tresc), "");
            EXPECT_EQ(fuzz::LandXml(tresc), "");
            EXPECT_EQ(fuzz::DxfTerenu(tresc), "");
            ++sprawdzone;
        }
    }
    // At least seven files must have been checked across all directories, so the loop cannot pass
    // on empty ones.
    EXPECT_GE(sprawdzone, 7);
    // The seeds are read as their forms, not refused.
    EXPECT_EQ(CzytajLandXml(Bajty(fuzz / "landxml" / "powierzchnia.xml")).Powierzchnie[0].Siatka.Trojkaty.size(), 1u);
    EXPECT_EQ(CzytajLandXml(Bajty(fuzz / "landxml" / "cgpoints.xml")).GrupyPunktow.size(), 3u);
    const TDxfTerenu d = CzytajDxfTerenu(Bajty(fuzz / "dxfterenu" / "3dface.dxf"));
    EXPECT_EQ(d.Siatka.Trojkaty.size(), 2u);
    // The 3DFACE seed declares feet, code 2, and gives two triangles.
    EXPECT_TRUE(d.Jednostka.Kod == 2 && !d.Jednostka.Nieustalona);
    EXPECT_EQ(CzytajDxfTerenu(Bajty(fuzz / "dxfterenu" / "warstwy.dxf")).Warstwy.size(), 3u);
    EXPECT_EQ(CzytajTekstTerenu(Bajty(fuzz / "tekstterenu" / "odstepy_kropki.txt")).Separator, TSeparatorTekstu::Odstepy);
}

TEST(DaneTerenu, FixturesPassTheFuzzHarnessChecks) {
    for (const char* plik : {"pomiar.txt", "profil.csv", "teren.xml", "teren.dxf", "powierzchnia.xml", "punkty.xml",
                             "cp1250.xml", "powierzchnia.dxf", "stopy.dxf", "bez_jednostki.dxf"}) {
        SCOPED_TRACE(plik);
        const std::string tresc = Bajty(Dane(std::string("teren/") + plik));
        ASSERT_FALSE(tresc.empty());
        // Every reader on every fixture: a foreign format is refused, never a crash.
        EXPECT_EQ(fuzz::TekstTerenu(tresc), "");
        EXPECT_EQ(fuzz::LandXml(tresc), "");
        EXPECT_EQ(fuzz::DxfTerenu(tresc), "");
    }
}
