/*
 * Tests the DXF export. DopiszDoDXF writes each element of a GGrafika as alternating group-code
 * and value lines, adding an offset to every coordinate. ZapiszDokumentDXF wraps several lists in
 * HEADER, TABLES, BLOCKS and ENTITIES sections. KolorDXF, LiczbaNaukowa and TekstDXF map colours,
 * reals and texts. WierszeCrLf splits the output into lines, and because codes sit at even indices
 * and values at odd ones, every search steps by two.
 */
#include "graphics/EksportDxf.h"
#include "wsparcie/Elementy.h"

#include "WierszeCrLf.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>

using namespace wg;
using namespace wg::test;

namespace {

// The four points form a 100 by 36 box rising from p0. Rotation and slant both take kat, which the
// text test shows is in tenths of a degree.
GElement Napis(DPunkt p0, std::string tekst, uint16_t kat = 0) {
    GElement e = Element(TypElementu::Napis, {p0, {p0.x, p0.y + 36}, {p0.x + 100, p0.y + 36}, {p0.x + 100, p0.y}});
    e.Tekst = std::move(tekst);
    e.Wysokosc = 36;
    e.KatObrotu = e.KatNachylenia = kat;
    e.Widoczny = 1;
    return e;
}

// Exports the elements with offset (dx, dy) and returns the output as lines without their CR LF.
std::vector<std::string> Dxf(std::vector<GElement> elementy, double dx = 0, double dy = 0) {
    GGrafika g;
    g.Elementy = std::move(elementy);
    std::ostringstream wy;
    DopiszDoDXF(g, wy, dx, dy);
    return WierszeCrLf(wy.str());
}

// The value of the n-th pair with the given group code (n from 0), or "" when absent.
std::string Wartosc(const std::vector<std::string>& w, const std::string& kod, int n = 0) {
    for (size_t i = 0; i + 1 < w.size(); i += 2)
        if (w[i] == kod && n-- == 0) return w[i + 1];
    return "";
}

int Ile(const std::vector<std::string>& w, const std::string& kod, const std::string& wartosc) {
    int n = 0;
    // Each matching pair adds the bool as 1.
    for (size_t i = 0; i + 1 < w.size(); i += 2) n += w[i] == kod && w[i + 1] == wartosc;
    return n;
}

// std::stod reads the 24-character form, leading blank included.
double R(const std::string& s) { return std::stod(s); }

// The exporter writes zero in this form, with a blank for its sign.
const std::string ZERO = " 0.0000000000000000E+000";

} // namespace

TEST(EksportDxf, EmptyListWritesNothing) {
    GGrafika g;
    std::ostringstream wy;
    DopiszDoDXF(g, wy, 10, 20);
    EXPECT_EQ(wy.str(), "");
}

TEST(EksportDxf, BlackSolidLineLineByLine) {
    // A black solid line: layer "0", thickness 1 (group 39), colour number 0 (group 62), start at
    // groups 10/20 and end at 11/21, with no group 6 and no Z groups.
    const std::vector<std::string> oczekiwane = {"0",  "LINE", "8",  "0",  "39", "1",
                                                 "62", "0",    "10", ZERO, "20", ZERO,
                                                 "11", " 1.0000000000000000E+002", "21", ZERO};
    EXPECT_EQ(Dxf({Element(TypElementu::Linia, {{0, 0}, {100, 0}})}), oczekiwane);
}

TEST(EksportDxf, LineTypePairFollowsTheLayer) {
    struct Przypadek {
        int32_t styl;
        const char* typ; // nullptr: no group 6
    };
    // Only the dashed and dotted styles name a linetype, and the name comes right after the layer
    // pair. Solid, framed, pattern and none write no group 6.
    const Przypadek przypadki[] = {{StylPiora::Ciagly, nullptr},       {StylPiora::Kreskowy, "DASHEDX2"},
                                   {StylPiora::Kropkowy, "DASHED2"},   {StylPiora::KreskaKropka, "DASHDOT"},
                                   {StylPiora::KreskaKropkaKropka, "PHANTOM2"}, {StylPiora::WRamce, nullptr},
                                   {StylPiora::Wzor, nullptr},         {StylPiora::Brak, nullptr}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.styl);
        for (uint8_t typ : {TypElementu::Linia, TypElementu::Lamana}) {
            const auto w = Dxf({Element(typ, {{0, 0}, {5, 5}}, 0, 1, p.styl)});
            ASSERT_GE(w.size(), 6u);
            EXPECT_EQ(w[2], "8");
            EXPECT_EQ(w[3], "0");
            if (p.typ) {
                EXPECT_EQ(w[4], "6");
                EXPECT_EQ(w[5], p.typ);
            } else {
                EXPECT_EQ(Wartosc(w, "6"), "");
            }
        }
    }
}

TEST(EksportDxf, EllipseIsAClosedPolylineOf62Vertices) {
    // Bounds (0,0)-(20,10) give centre (10,5) and radii 10 and 5. The 62 vertices sit at 0, 0.1, …
    // 6.1 rad, so the first is (20,5). Group 10 number 17 is vertex 16, at 1.6 rad: x = 10 +
    // 10·cos 1.6 ≈ 9.708 and y = 5 + 5·sin 1.6 ≈ 9.998. Colour 255 becomes number 1.
    const auto w = Dxf({Element(TypElementu::Elipsa, {{0, 0}, {20, 10}}, 255, 2)});
    EXPECT_EQ(w[1], "POLYLINE");
    EXPECT_EQ(Wartosc(w, "66"), "1");
    EXPECT_EQ(Wartosc(w, "10"), "0"); // the header's dummy point is written as integers
    EXPECT_EQ(Wartosc(w, "20"), "0");
    EXPECT_EQ(Wartosc(w, "30"), "0");
    EXPECT_EQ(Wartosc(w, "39"), "2");
    EXPECT_EQ(Wartosc(w, "62"), "1");
    EXPECT_EQ(Wartosc(w, "70"), "1");
    EXPECT_EQ(Ile(w, "0", "VERTEX"), 62);
    EXPECT_EQ(w[w.size() - 2], "0");
    EXPECT_EQ(w.back(), "SEQEND");
    // Vertex i has its x as the (i+2)-th group 10 (the header's is the first).
    EXPECT_DOUBLE_EQ(R(Wartosc(w, "10", 1)), 20.0);
    EXPECT_DOUBLE_EQ(R(Wartosc(w, "20", 1)), 5.0);
    EXPECT_NEAR(R(Wartosc(w, "10", 17)), 9.708, 0.001);
    EXPECT_NEAR(R(Wartosc(w, "20", 17)), 10.0, 0.01);
    EXPECT_NEAR(R(Wartosc(w, "10", 62)), 10 + 10 * std::cos(6.1), 1e-9); // last vertex at 6.1 rad
}

TEST(EksportDxf, RectangleCornersComeFromRoundedBounds) {
    struct Przypadek {
        DPunkt p0, p1;
        double minX, minY, maxX, maxY;
    };
    // Bounds are rounded half to even: 0.4 → 0, 0.6 → 1, 10.5 → 10, 5.5 → 6, and -2.5 → -2, -3.5 →
    // -4, 2.5 → 2. Corners go min/min, min/max, max/max, max/min, and the order of p0 and p1 does
    // not matter.
    const Przypadek przypadki[] = {
        {{0.4, 0.6}, {10.5, 5.5}, 0, 1, 10, 6}, // halves to even
        {{10, 5}, {0, 0}, 0, 0, 10, 5},          // corners given the other way round
        {{-2.5, -3.5}, {1.5, 2.5}, -2, -4, 2, 2},
    };
    for (const auto& p : przypadki) {
        const auto w = Dxf({Element(TypElementu::Prostokat, {p.p0, p.p1})}, 1000, -50);
        EXPECT_EQ(Ile(w, "0", "VERTEX"), 4);
        EXPECT_EQ(Wartosc(w, "70"), "1");
        const double x[] = {p.minX, p.minX, p.maxX, p.maxX}, y[] = {p.minY, p.maxY, p.maxY, p.minY};
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(R(Wartosc(w, "10", i + 1)), x[i] + 1000) << i;
            EXPECT_EQ(R(Wartosc(w, "20", i + 1)), y[i] - 50) << i;
        }
    }
}

TEST(EksportDxf, PolylinesOpenOrClosedWithEveryPoint) {
    struct Przypadek {
        uint8_t typ;
        size_t punkty;
        const char* zamknieta;
    };
    // A Lamana stays open (70 = 0) and a Wielobok is closed (70 = 1). Every point is written with
    // the offset added.
    const Przypadek przypadki[] = {{TypElementu::Lamana, 2, "0"}, {TypElementu::Lamana, 5, "0"},
                                   {TypElementu::Wielobok, 3, "1"}};
    for (const auto& p : przypadki) {
        std::vector<DPunkt> pk;
        for (size_t i = 0; i < p.punkty; ++i) pk.push_back({double(i) * 10.25, double(i * i)});
        const auto w = Dxf({Element(p.typ, pk)}, 0.5, 0.25);
        EXPECT_EQ(Wartosc(w, "70"), p.zamknieta);
        ASSERT_EQ(Ile(w, "0", "VERTEX"), int(p.punkty));
        for (size_t i = 0; i < p.punkty; ++i) {
            EXPECT_EQ(R(Wartosc(w, "10", int(i) + 1)), pk[i].x + 0.5);
            EXPECT_EQ(R(Wartosc(w, "20", int(i) + 1)), pk[i].y + 0.25);
        }
    }
}

TEST(EksportDxf, TextInsertionHeightAndRotation) {
    struct Przypadek {
        DPunkt p0;
        uint16_t kat;
        double dx, dy;
        double x, y;
        const char* obrot;
    };
    // The insertion point is p0 moved by (-5, +5) plus the offset: (100,50) → (95,55) and (7,-3) →
    // (2,2). The element's height of 36 is written as 22. The rotation kat/10 has 20 decimals and
    // a four-digit exponent, 29 characters in all.
    const Przypadek przypadki[] = {
        {{100, 50}, 900, 0, 0, 95, 55, " 9.00000000000000000000E+0001"},
        {{100, 50}, 0, 0, 0, 95, 55, " 0.00000000000000000000E+0000"},
        {{0, 0}, 450, 1000, 2000, 995, 2005, " 4.50000000000000000000E+0001"},
        {{7, -3}, 2700, 0, 0, 2, 2, " 2.70000000000000000000E+0002"},
    };
    for (const auto& p : przypadki) {
        GElement e = Napis(p.p0, "Punkt wejścia", p.kat);
        e.Kolor = 255;
        e.StylLinii = StylPiora::Kreskowy; // texts carry neither line type nor thickness
        const auto w = Dxf({e}, p.dx, p.dy);
        // Exactly these eight pairs appear, so the dashed style set above adds neither group 6 nor
        // group 39.
        const std::vector<std::string> kody = {"0", "8", "62", "10", "20", "40", "50", "1"};
        ASSERT_EQ(w.size(), 2 * kody.size());
        for (size_t i = 0; i < kody.size(); ++i) EXPECT_EQ(w[2 * i], kody[i]);
        EXPECT_EQ(w[1], "TEXT");
        EXPECT_EQ(w[5], "1");
        EXPECT_EQ(R(w[7]), p.x);
        EXPECT_EQ(R(w[9]), p.y);
        EXPECT_EQ(w[11], " 2.2000000000000000E+001");
        EXPECT_EQ(w[13], p.obrot);
        EXPECT_EQ(w[13].size(), 29u);
        EXPECT_EQ(w[15], "Punkt wej\x9C" "cia");
    }
}

TEST(EksportDxf, ColourNumbers) {
    // The last few entries, BrakKoloru among them, all map to 7.
    const std::pair<int32_t, int> przypadki[] = {
        {0, 0},         {128, 14},      {255, 1},       {32768, 72},    {32896, 54},        {65280, 3},
        {65535, 2},     {8388608, 166}, {8388736, 224}, {8421376, 124}, {8421504, 8},       {10789024, 253},
        {12632256, 9},  {12639424, 71}, {15780518, 111}, {15793151, 51}, {16711680, 5},     {16711935, 6},
        {16776960, 4},  {-2147483640, 7}, {-16777208, 7}, {0xFFFFFF, 7}, {BrakKoloru, 7},  {1, 7}};
    for (const auto& [kolor, numer] : przypadki) EXPECT_EQ(KolorDXF(kolor), numer) << kolor;
}

TEST(EksportDxf, RealsInTheFixedScientificForm) {
    struct Przypadek {
        double x;
        int cyfry, wykladnik;
        const char* tekst;
    };
    // cyfry is the decimal count and wykladnik the exponent width. NaN and the infinities write as
    // zero here, unlike in FormatujRzeczywista.
    const Przypadek przypadki[] = {
        {1.5, 16, 3, " 1.5000000000000000E+000"},
        {-120.25, 16, 3, "-1.2025000000000000E+002"},
        {0.0, 16, 3, " 0.0000000000000000E+000"},
        {-0.0, 16, 3, " 0.0000000000000000E+000"},
        {1e-5, 16, 3, " 1.0000000000000001E-005"},
        {1.0 / 3, 16, 3, " 3.3333333333333331E-001"},
        {1e300, 16, 3, " 1.0000000000000001E+300"},
        {9.99999999999999999, 16, 3, " 1.0000000000000000E+001"},
        {90.0, 20, 4, " 9.00000000000000000000E+0001"},
        {std::nan(""), 16, 3, " 0.0000000000000000E+000"},
        {-INFINITY, 16, 3, " 0.0000000000000000E+000"},
    };
    for (const auto& p : przypadki) EXPECT_EQ(LiczbaNaukowa(p.x, p.cyfry, p.wykladnik), p.tekst) << p.x;
}

TEST(EksportDxf, TextsInWindows1250WithUnicodeEscapes) {
    // Letters with a Windows-1250 byte become that byte. Others become \U+ and four hex digits per
    // UTF-16 unit, so the emoji gives two. CR, LF and tab turn into blanks. A backslash already
    // followed by "U+" is escaped as \U+005C, while other backslashes stay. Invalid UTF-8 becomes
    // \U+FFFD.
    const std::pair<std::string, std::string> przypadki[] = {
        {"RZĘDNA OSI RUROCIĄGU", "RZ\xCA" "DNA OSI RUROCI\xA5" "GU"},
        {"zażółć gęślą jaźń", "za\xBF\xF3\xB3\xE6 g\xEA\x9Cl\xB9 ja\x9F\xF1"},
        {"ŁÓDŹ Ść", "\xA3\xD3" "D\x8F \x8C\xE6"},
        {"10°, 5‰ — 3 €", "10\xB0, 5\x89 \x97 3 \x80"},
        {"π ≈ 3", "\\U+03C0 \\U+2248 3"},
        {"ß ü ĳ", "\xDF \xFC \\U+0133"},
        {"😀", "\\U+D83D\\U+DE00"},
        {"a\r\nb\tc", "a  b c"},
        {"C:\\U+0041", "C:\\U+005CU+0041"},
        {"C:\\Users", "C:\\Users"},
        {"z\xFFz", "z\\U+FFFDz"},
        {"\xC2\x81", "\\U+0081"}, // a code point on one of the unassigned bytes
        {"", ""},
    };
    for (const auto& [we, wy] : przypadki) EXPECT_EQ(TekstDXF(we), wy) << we;
}

TEST(EksportDxf, OffsetsAndElementsWithoutTheirPoints) {
    // These elements lack the points their type needs, or have an unknown type 7; none of them
    // writes anything, and none throws.
    GElement krotka = Element(TypElementu::Linia, {{1, 1}});
    GElement pusty = Napis({0, 0}, "x");
    pusty.Punkty.clear();
    GElement nieznany = Element(7, {{0, 0}, {1, 1}});
    EXPECT_TRUE(Dxf({krotka, pusty, nieznany, Element(TypElementu::Elipsa, {{0, 0}}),
                     Element(TypElementu::Lamana, {})})
                    .empty());
    // Offset (-10.5, 100): start (1,2) → (-9.5,102) and end (3,4) → (-7.5,104).
    const auto w = Dxf({Element(TypElementu::Linia, {{1, 2}, {3, 4}})}, -10.5, 100);
    EXPECT_EQ(R(Wartosc(w, "10")), -9.5);
    EXPECT_EQ(R(Wartosc(w, "20")), 102);
    EXPECT_EQ(R(Wartosc(w, "11")), -7.5);
    EXPECT_EQ(R(Wartosc(w, "21")), 104);
}

TEST(EksportDxf, DocumentFramesTheEntities) {
    GGrafika profil, tabelka;
    // The line spans (-20,30)-(400,730) and the text box (500,-10)-(600,26). Their union is
    // (-20,-10)-(600,730), and with offset (5,-5) that becomes (-15,-15)-(605,725).
    profil.Elementy = {Element(TypElementu::Linia, {{-20, 30}, {400, 730}}, 0, 1, StylPiora::Kreskowy)};
    tabelka.Elementy = {Napis({500, -10}, "DATA:")};
    std::ostringstream wy;
    ZapiszDokumentDXF(wy, {&profil, &tabelka}, 5, -5);
    const auto w = WierszeCrLf(wy.str());
    ASSERT_EQ(w.size() % 2, 0u);
    const std::vector<std::string> poczatek = {"0", "SECTION", "2", "HEADER", "9", "$ACADVER", "1", "AC1009",
                                               "9", "$DWGCODEPAGE", "3", "ANSI_1250"};
    EXPECT_EQ(std::vector<std::string>(w.begin(), w.begin() + long(poczatek.size())), poczatek);
    EXPECT_EQ(std::vector<std::string>(w.end() - 2, w.end()), (std::vector<std::string>{"0", "EOF"}));
    // Extents over both lists (the text box included), offsets applied.
    const auto zmienna = [&](const std::string& nazwa, int kod) {
        // The value is searched among the pairs after the variable's name, up to the next variable
        // (9) or entity (0).
        for (size_t i = 0; i + 1 < w.size(); i += 2)
            if (w[i] == "9" && w[i + 1] == nazwa)
                for (size_t j = i + 2; j + 1 < w.size() && w[j] != "9" && w[j] != "0"; j += 2)
                    if (w[j] == std::to_string(kod)) return R(w[j + 1]);
        ADD_FAILURE() << nazwa << " " << kod;
        return 0.0;
    };
    EXPECT_EQ(zmienna("$EXTMIN", 10), -15);
    EXPECT_EQ(zmienna("$EXTMIN", 20), -15);
    EXPECT_EQ(zmienna("$EXTMAX", 10), 605);
    EXPECT_EQ(zmienna("$EXTMAX", 20), 725);
    EXPECT_EQ(zmienna("$LIMMAX", 10), 605);
    EXPECT_EQ(zmienna("$LTSCALE", 40), 1.0);
    // All five linetypes are defined once each, though only one is used.
    for (const char* typ : {"CONTINUOUS", "DASHEDX2", "DASHED2", "DASHDOT", "PHANTOM2"})
        EXPECT_EQ(Ile(w, "2", typ), 1) << typ;
    EXPECT_EQ(Ile(w, "2", "LAYER"), 1);
    EXPECT_EQ(Ile(w, "2", "STANDARD"), 1);
    // Sections in order, the entities of both lists inside ENTITIES.
    std::vector<std::string> sekcje;
    for (size_t i = 0; i + 3 < w.size(); i += 2)
        if (w[i] == "0" && w[i + 1] == "SECTION") sekcje.push_back(w[i + 3]);
    EXPECT_EQ(sekcje, (std::vector<std::string>{"HEADER", "TABLES", "BLOCKS", "ENTITIES"}));
    EXPECT_EQ(Ile(w, "0", "LINE"), 1);
    EXPECT_EQ(Ile(w, "0", "TEXT"), 1);
    EXPECT_EQ(Ile(w, "0", "ENDSEC"), 4);
}

TEST(EksportDxf, DashedX2PatternIsTenTimesTheIsoMillimetres) {
    // An empty list still writes the tables.
    std::ostringstream wy;
    ZapiszDokumentDXF(wy, {});
    const auto w = WierszeCrLf(wy.str());
    std::vector<double> wzor;
    double suma = 0;
    for (size_t i = 0; i + 1 < w.size(); i += 2) {
        if (w[i] == "2" && w[i + 1] == "DASHEDX2") {
            // Pairs are scanned until the next "0" code, which starts the next table entry. A dash
            // is a positive group 49, a gap a negative one, and group 40 holds the total: 254 +
            // 127 = 381.
            for (size_t j = i + 2; w[j] != "0"; j += 2) {
                if (w[j] == "49") wzor.push_back(R(w[j + 1]));
                if (w[j] == "40") suma = R(w[j + 1]);
            }
        }
    }
    EXPECT_EQ(wzor, (std::vector<double>{254.0, -127.0}));
    EXPECT_EQ(suma, 381.0);
}

TEST(EksportDxf, TextsBeyondTheR12LimitAreCutBetweenCharactersWithAWarning) {
    // Ω escapes to "\U+03A9", 7 bytes, and the emoji to 14. With the 255-byte limit, "a" plus 36
    // omegas is 253 bytes and a 37th would make 260. Eighteen emoji are 252 bytes and 19 would be
    // 266. In 250 x plus Ω the escape would reach 257, so it is dropped whole. Exactly 255 bytes
    // gives no warning.
    std::string omegi = "a", usmiechy, dokladnie(255, 'x');
    for (int i = 0; i < 100; ++i) omegi += "Ω";       // \U+03A9, 7 bytes each
    for (int i = 0; i < 30; ++i) usmiechy += "😀";   // two escapes, 14 bytes each
    struct Przypadek {
        const char* opis;
        std::string tekst;
        size_t bajty;  // of the written value
        bool uwaga;
    };
    const Przypadek przypadki[] = {
        {"plain letters", std::string(100000, 'a'), 255, true},
        {"escapes", omegi, 1 + 36 * 7, true},
        {"escape pairs", usmiechy, 18 * 14, true},
        {"an escape that would cross the limit", std::string(250, 'x') + "Ω", 250, true},
        {"exactly at the limit", dokladnie, 255, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        GGrafika g;
        GElement e;
        e.Typ = TypElementu::Napis;
        e.Tekst = p.tekst;
        UstawPunkty(e, {{0, 0}});
        g.Elementy = {e};
        std::vector<std::string> uwagi;
        std::ostringstream wy;
        // Warnings reach the callback; a cut text gives exactly one.
        DopiszDoDXF(g, wy, 0, 0, [&](const std::string& u) { uwagi.push_back(u); });
        const auto w = WierszeCrLf(wy.str());
        const auto kod1 = std::find(w.begin(), w.end(), "1");
        ASSERT_NE(kod1, w.end());
        ASSERT_NE(kod1 + 1, w.end());
        const std::string& wartosc = *(kod1 + 1);
        EXPECT_EQ(wartosc.size(), p.bajty);
        // The value is a prefix of the whole text's, so no escape was broken.
        EXPECT_EQ(TekstDXF(p.tekst).compare(0, wartosc.size(), wartosc), 0);
        ASSERT_EQ(uwagi.size(), p.uwaga ? 1u : 0u);
        if (p.uwaga) {
            // rfind from position 0 checks that the warning begins with this text.
            EXPECT_EQ(uwagi[0].rfind("Tekst dłuższy niż 255 bajtów skrócono w pliku DXF: „", 0), 0u) << uwagi[0];
        }
    }
}
