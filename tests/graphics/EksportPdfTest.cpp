/*
 * Tests the PDF export: how drawing elements become PDF content lines, how colours and pen styles
 * convert, how texts are escaped and rotated, how the embedded font assigns CIDs and writes its
 * CMaps, and how whole documents are laid out. Small helpers build text elements and turn the
 * written content into a list of lines, so each case is compared line by line. The font tests
 * share one MiernikTekstu through a fixture, which supplies the font file path. The document tests
 * check the cross-reference table, page sizes, stream lengths, the refusal of oversized pages, the
 * re-reading of a changed font file and identical output across threads.
 */
#include "graphics/CzcionkaPdf.h"
#include "graphics/EksportPdf.h"
#include "podstawa/Komunikaty.h"
#include "graphics/MiernikTekstu.h"
#include "wsparcie/Elementy.h"

#include <gtest/gtest.h>

#include "WierszeCrLf.h"
#include "tests/BezZawieszenia.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <fstream>
#include <locale>
#include <regex>
#include <sstream>
#include <thread>
#include <unistd.h>

using namespace wg;
using namespace wg::test;

namespace {

using Wiersze = std::vector<std::string>;

// Builds a text element whose four points are all the anchor. One angle sets both KatObrotu and
// KatNachylenia. The cases below show 900 as a quarter turn, so the angle is in tenths of a
// degree.
GElement Napis(DPunkt p0, std::string tekst, uint16_t wysokosc, uint16_t kat = 0) {
    GElement e = Element(TypElementu::Napis, {p0, p0, p0, p0});
    e.Tekst = std::move(tekst);
    e.Wysokosc = wysokosc;
    e.KatObrotu = e.KatNachylenia = kat;
    return e;
}

// Writes only the content operators of the elements through DopiszDoPDF, with no document around
// them, and splits the result into lines so expected values can be plain line lists.
Wiersze Pdf(std::vector<GElement> elementy) {
    GGrafika g;
    g.Elementy = std::move(elementy);
    std::ostringstream wy;
    DopiszDoPDF(g, wy);
    return WierszeCrLf(wy.str());
}

// Each pair becomes its own move-to, line-to and stroke triple, because every segment of a
// polyline is written as a separate open path.
Wiersze Segmenty(std::initializer_list<std::pair<const char*, const char*>> s) {
    Wiersze w;
    for (const auto& [a, b] : s) w.insert(w.end(), {std::string(a) + " m", std::string(b) + " l", "S"});
    return w;
}

// Joins a header with its segments. The first list is taken by value so it can be extended and
// returned.
Wiersze Razem(Wiersze a, const Wiersze& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

// An element list with no elements produces not even a header comment.
TEST(EksportPdf, EmptyListWritesNothing) {
    GGrafika g;
    std::ostringstream wy;
    DopiszDoPDF(g, wy);
    EXPECT_EQ(wy.str(), "");
}

TEST(EksportPdf, FiguresLineByLine) {
    struct Przypadek {
        const char* nazwa;
        GElement e;
        Wiersze oczekiwane;
    };
    // Each figure writes a comment naming its kind, then the dash, width and colour lines, then
    // its path. Coordinates round half to even: 10.4, 20.6 gives 10 21, and 30.5, 40.5 gives 30
    // 40. Fractional rectangle corners (0.5, 1.5) and (2.5, -0.5) round to 0 2 and 2 0. A zero
    // width is kept as "0 w". Polygons, and lines with one point, write nothing.
    const Przypadek przypadki[] = {
        {"red dashed line, halves to even",
         Element(TypElementu::Linia, {{10.4, 20.6}, {30.5, 40.5}}, 255, 2, StylPiora::Kreskowy),
         {"% Linia", "[30 10] 0 d", "2 w", "1.0 0.0 0.0 RG", "10 21 m", "30 40 l", "S"}},
        {"rectangle closes back to the first corner",
         Element(TypElementu::Prostokat, {{0, 0}, {10, 5}}),
         Razem({"% Łamana", "[] 0 d", "1 w", "0.0 0.0 0.0 RG"},
               Segmenty({{"0 0", "0 5"}, {"0 5", "10 5"}, {"10 5", "10 0"}, {"10 0", "0 0"}}))},
        {"rectangle from fractional corners",
         Element(TypElementu::Prostokat, {{0.5, 1.5}, {2.5, -0.5}}, 8421504, 3),
         Razem({"% Łamana", "[] 0 d", "3 w", "0.5 0.5 0.5 RG"},
               Segmenty({{"0 2", "0 0"}, {"0 0", "2 0"}, {"2 0", "2 2"}, {"2 2", "0 2"}}))},
        {"polyline of three points: two segments",
         Element(TypElementu::Lamana, {{0, 0}, {10, 10}, {20, 0}}, 32768, 0, StylPiora::Kropkowy),
         Razem({"% Łamana", "[5 10] 0 d", "0 w", "0.0 0.5 0.0 RG"}, Segmenty({{"0 0", "10 10"}, {"10 10", "20 0"}}))},
        {"polyline of one point: the header only", Element(TypElementu::Lamana, {{5, 5}}),
         {"% Łamana", "[] 0 d", "1 w", "0.0 0.0 0.0 RG"}},
        {"polygon writes nothing", Element(TypElementu::Wielobok, {{0, 0}, {10, 10}, {20, 0}}), {}},
        {"line without its second point writes nothing", Element(TypElementu::Linia, {{0, 0}}), {}},
    };
    // Each case is exported on its own, and its name is printed when it fails.
    for (const auto& p : przypadki) EXPECT_EQ(Pdf({p.e}), p.oczekiwane) << p.nazwa;
}

TEST(EksportPdf, EllipseIs61OpenSegments) {
    // Colours are in BGR order: 16711680 is 0xFF0000, whose top byte lands in the blue component.
    // The ellipse fills the box, so its centre is (10, 5) and its radii are 10 and 5.
    const Wiersze w = Pdf({Element(TypElementu::Elipsa, {{0, 0}, {20, 10}}, 16711680)});
    // Four header lines, then three lines for each of the 61 segments. Segment k runs from t =
    // k/10 to (k+1)/10, so the last one ends at 6.1, short of a full turn.
    ASSERT_EQ(w.size(), 4u + 61 * 3);
    EXPECT_EQ(w[0], "% Łamana");
    EXPECT_EQ(w[3], "0.0 0.0 1.0 RG");
    EXPECT_EQ(w[4], "20 5 m");                // t = 0
    EXPECT_EQ(w[4 + 16 * 3], "10 10 m");      // t = 1.6: (9.708, 9.998)
    EXPECT_EQ(w[w.size() - 2], "20 4 l");     // t = 6.1: (19.83, 4.16), not back to the start
}

// Unknown styles, including -1, WRamce, Wzor and Brak, all fall back to the "[10 10]" dash. Index
// 1 is the dash line that follows the comment.
TEST(EksportPdf, PenStyles) {
    const std::pair<int32_t, const char*> przypadki[] = {
        {StylPiora::Ciagly, "[] 0 d"},         {StylPiora::Kreskowy, "[30 10] 0 d"},
        {StylPiora::Kropkowy, "[5 10] 0 d"},   {StylPiora::KreskaKropka, "[30 10 5 10] 0 d"},
        {StylPiora::KreskaKropkaKropka, "[30 10 5 10 5 10] 0 d"}, {StylPiora::WRamce, "[10 10] 0 d"},
        {StylPiora::Wzor, "[10 10] 0 d"},      {StylPiora::Brak, "[10 10] 0 d"},
        {-1, "[10 10] 0 d"}};
    for (const auto& [styl, linia] : przypadki)
        EXPECT_EQ(Pdf({Element(TypElementu::Linia, {{0, 0}, {1, 1}}, 0, 1, styl)})[1], linia) << styl;
}

// Only these listed colours convert to non-black components. An arbitrary value such as 0x123456
// is not split channel by channel and comes out black, as do the negative value and BrakKoloru.
TEST(EksportPdf, ColourLines) {
    const std::pair<int32_t, const char*> przypadki[] = {
        {0, "0.0 0.0 0.0 RG"},         {128, "0.5 0.0 0.0 RG"},      {255, "1.0 0.0 0.0 RG"},
        {32768, "0.0 0.5 0.0 RG"},     {32896, "0.5 0.5 0.0 RG"},    {65280, "0.0 1.0 0.0 RG"},
        {65535, "1.0 1.0 0.0 RG"},     {8388608, "0.0 0.0 0.5 RG"},  {8388736, "0.5 0.0 0.5 RG"},
        {8421376, "0.0 0.5 0.5 RG"},   {8421504, "0.5 0.5 0.5 RG"},  {10789024, "0.25 0.25 0.25 RG"},
        {12632256, "0.75 0.75 0.75 RG"}, {12639424, "0.5 1.0 0.0 RG"}, {15780518, "0.5 1.0 1.0 RG"},
        {15793151, "1.0 1.0 0.5 RG"},  {16711680, "0.0 0.0 1.0 RG"}, {16711935, "1.0 0.0 1.0 RG"},
        {16776960, "0.0 1.0 1.0 RG"},  {-2147483640, "0.0 0.0 0.0 RG"}, {0x123456, "0.0 0.0 0.0 RG"},
        {BrakKoloru, "0.0 0.0 0.0 RG"}};
    for (const auto& [kolor, linia] : przypadki) EXPECT_EQ(KolorPDF(kolor), linia) << kolor;
}

TEST(EksportPdf, Texts) {
    struct Przypadek {
        GElement e;
        Wiersze oczekiwane;
    };
    // Texts use font resource F8 at the element's height, and their position rounds half to even
    // (100.5, 199.5 gives 100 200). Parentheses and backslashes are escaped, CR and LF become \r
    // and \n, and an invalid byte such as 0xFF becomes the UTF-8 replacement character EF BF BD.
    // Rotated texts use the matrix cos sin -sin cos x y: 450 tenths of a degree gives 0.707107,
    // and the position -10.5, 7.5 rounds to -10 8.
    const Przypadek przypadki[] = {
        {Napis({100, 200}, "Punkt wejścia", 40), {"BT", "/F8 40 Tf", "100 200 Td", "(Punkt wejścia) Tj", "ET"}},
        {Napis({100.5, 199.5}, "Rura (PE) \\ 110", 36),
         {"BT", "/F8 36 Tf", "100 200 Td", "(Rura \\(PE\\) \\\\ 110) Tj", "ET"}},
        {Napis({0, 0}, "", 39), {"BT", "/F8 39 Tf", "0 0 Td", "() Tj", "ET"}},
        {Napis({5, 5}, "a\r\nb", 36), {"BT", "/F8 36 Tf", "5 5 Td", "(a\\r\\nb) Tj", "ET"}},
        {Napis({5, 5}, "z\xFFz", 36), {"BT", "/F8 36 Tf", "5 5 Td", "(z\xEF\xBF\xBDz) Tj", "ET"}},
        // Rotated texts get a rotated text matrix; the rounding of the position stays.
        {Napis({100, 50}, "12,34", 36, 900), {"BT", "/F8 36 Tf", "0 1 -1 0 100 50 Tm", "(12,34) Tj", "ET"}},
        {Napis({-10.5, 7.5}, "x", 36, 450),
         {"BT", "/F8 36 Tf", "0.707107 0.707107 -0.707107 0.707107 -10 8 Tm", "(x) Tj", "ET"}},
        {Napis({1, 2}, "x", 36, 1800), {"BT", "/F8 36 Tf", "-1 0 0 -1 1 2 Tm", "(x) Tj", "ET"}},
    };
    for (const auto& p : przypadki) EXPECT_EQ(Pdf({p.e}), p.oczekiwane) << p.e.Tekst;
    // Colour and pen of a text are not written: texts are filled, and the fill stays black.
    GElement czerwony = Napis({0, 0}, "x", 36);
    // Only BT, Tf, Td, Tj and ET remain, so no RG line is added for the red colour.
    czerwony.Kolor = 255;
    EXPECT_EQ(Pdf({czerwony}).size(), 5u);
}

TEST(CzcionkaPdf, CidsLieInsideTheCodespace) {
    const std::string a = "\xC4\x85", em = "\xE2\x80\x94", c280 = "\xC2\x80", usmiech = "\xF0\x9F\x98\x80";
    struct Przypadek {
        std::set<std::string> kody;
        std::map<std::string, uint16_t> cid;
    };
    // Two-byte codes keep their own bytes as their CID (ą, C4 85, gets 0xC485). Longer codes take
    // the first free two-byte value from 0xC280 upward, in the set's byte order. So if C2 80
    // itself is used, the em dash moves on to 0xC281. An empty set gives an empty map.
    const Przypadek przypadki[] = {
        {{a}, {{a, 0xC485}}},
        {{em}, {{em, 0xC280}}},
        {{em, c280}, {{em, 0xC281}, {c280, 0xC280}}},
        {{em, usmiech, "\xE2\x80\xB0"}, {{em, 0xC280}, {"\xE2\x80\xB0", 0xC281}, {usmiech, 0xC282}}},
        {{}, {}},
    };
    for (const auto& p : przypadki) EXPECT_EQ(PrzydzielCid(p.kody), p.cid);
    // A free value skips over byte pairs that are not a valid 2-byte sequence.
    std::set<std::string> wiele;
    // Builds 65 three-byte codes E4 80 80..E4 80 BF and E4 81 80. The first 64 fill
    // 0xC280..0xC2BF, and the 65th skips 0xC2C0..0xC37F, whose second byte is not 80..BF, to land
    // on 0xC380.
    for (int i = 0; i < 65; ++i) wiele.insert("\xE4" + std::string(1, char(0x80 + i / 64)) + char(0x80 + i % 64));
    const auto cid = PrzydzielCid(wiele);
    EXPECT_EQ(cid.at("\xE4\x81\x80"), 0xC380);
    // KodyUtf8 splits a string into its UTF-8 sequences of one to four bytes each.
    EXPECT_EQ(KodyUtf8("aą—😀"), (std::vector<std::string>{"a", a, em, usmiech}));
}

class CzcionkaPdfPlik : public ::testing::Test {
  protected:
    // The function-local static makes one MiernikTekstu for all tests of the fixture, created on
    // first use.
    static MiernikTekstu& Miernik() {
        static MiernikTekstu m;
        return m;
    }
};

TEST_F(CzcionkaPdfPlik, CMapsMapTheCodesUsed) {
    CzcionkaPdf f(Miernik().SciezkaCzcionki());
    f.Dodaj("RZĘDNA — 5‰ 😀");
    const std::string kodowanie = f.CMapKodowania(), unicode = f.CMapUnicode();
    for (const std::string& s : {kodowanie, unicode}) {
        // Both CMaps declare the four UTF-8 codespace ranges, one for each sequence length.
        EXPECT_NE(s.find("<00> <7F>\r\n<C280> <DFBF>\r\n<E08080> <EFBFBF>\r\n<F0808080> <F7BFBFBF>"), std::string::npos);
    }
    // ASCII maps as one range starting at CID 0. The decimal CIDs match the hex codes: 50328 is
    // 0xC498 and 49792 is 0xC280.
    EXPECT_NE(kodowanie.find("<00> <7F> 0"), std::string::npos);
    EXPECT_NE(kodowanie.find("<C498> 50328"), std::string::npos); // Ę = C4 98
    EXPECT_NE(kodowanie.find("<E28094> 49792"), std::string::npos); // — gets C280
    EXPECT_NE(unicode.find("<C498> <0118>"), std::string::npos);
    EXPECT_NE(unicode.find("<E28094> <2014>"), std::string::npos);
    EXPECT_NE(unicode.find("<E280B0> <2030>"), std::string::npos);
    // U+1F600 lies beyond 16 bits, so the Unicode CMap writes it as the surrogate pair D83D DE00.
    EXPECT_NE(unicode.find("<F09F9880> <D83DDE00>"), std::string::npos);
    // Objects are numbered from the given 10, so the references 13, 14 and 16 point at entries 3,
    // 4 and 6 of the seven returned.
    const auto obiekty = f.Obiekty(10);
    ASSERT_EQ(obiekty.size(), 7u);
    EXPECT_NE(obiekty[0].Tekst.find("/Subtype /Type0"), std::string::npos);
    EXPECT_NE(obiekty[0].Tekst.find("/Encoding 14 0 R"), std::string::npos);
    EXPECT_NE(obiekty[1].Tekst.find("/CIDToGIDMap 16 0 R"), std::string::npos);
    EXPECT_NE(obiekty[2].Tekst.find("/FontFile2 13 0 R"), std::string::npos);
}

TEST_F(CzcionkaPdfPlik, ManyTextsKeepCMapBlocksWithinTheLimit) {
    CzcionkaPdf f(Miernik().SciezkaCzcionki());
    std::string tekst;
    for (char32_t c = 0x100; c < 0x17F; ++c) { // 127 two-byte letters
        tekst += static_cast<char>(0xC0 | (c >> 6));
        tekst += static_cast<char>(0x80 | (c & 0x3F));
    }
    f.Dodaj(tekst);
    const std::string k = f.CMapKodowania();
    // CMap entries go out in blocks of at most 100, so 127 codes give one block of 100 and one of
    // 27.
    EXPECT_NE(k.find("100 begincidchar"), std::string::npos);
    EXPECT_NE(k.find("27 begincidchar"), std::string::npos);
    EXPECT_NE(f.CMapUnicode().find("27 beginbfchar"), std::string::npos);
}

TEST_F(CzcionkaPdfPlik, NumbersInTheFontIgnoreTheProgramsLocale) {
    // A program may make a locale with digit grouping its global one; the CIDs and
    // widths of the font objects must still be plain PDF integers.
    struct Grupowanie : std::numpunct<char> {
        char do_thousands_sep() const override { return ' '; }
        std::string do_grouping() const override { return "\3"; }
    };
    // std::locale::global returns the previous global locale. It is put back before any assertion,
    // so a failing ASSERT cannot leave the grouping locale for later tests.
    const std::locale dawny = std::locale::global(std::locale(std::locale::classic(), new Grupowanie));
    CzcionkaPdf f(Miernik().SciezkaCzcionki());
    f.Dodaj("RZĘDNA — 5‰");
    const std::string kodowanie = f.CMapKodowania();
    const std::vector<CzcionkaPdf::Obiekt> obiekty = f.Obiekty(10);
    std::locale::global(dawny);
    EXPECT_NE(kodowanie.find("<C498> 50328\r\n"), std::string::npos);
    EXPECT_NE(kodowanie.find("<E28094> 49792\r\n"), std::string::npos);
    ASSERT_EQ(obiekty.size(), 7u);
    // The width array also starts at the plain CID 50328, never at the grouped "50 328".
    EXPECT_NE(obiekty[1].Tekst.find(" 50328 ["), std::string::npos);
    EXPECT_EQ(obiekty[1].Tekst.find("50 328"), std::string::npos);
}

TEST(CzcionkaPdf, RefusesFilesThatAreNotTrueType) {
    const std::string tekstowy =
        (std::filesystem::temp_directory_path() / ("wg-nie-czcionka-" + std::to_string(::getpid()) + ".ttf")).string();
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // constructors read it.
    std::ofstream(tekstowy) << "to nie jest czcionka";
    for (const std::string& plik : {std::string("/nie/ma/takiego/pliku.ttf"), tekstowy})
        EXPECT_THROW(CzcionkaPdf{plik}, BladCzcionki) << plik;
    std::filesystem::remove(tekstowy);
}

// A pipe in a font's place is refused at once: reading it would wait for a writer for ever.
TEST(CzcionkaPdf, APipeInPlaceOfTheFontIsRefusedWithoutWaiting) {
    const std::filesystem::path katalog =
        std::filesystem::temp_directory_path() / ("wg-czcionka-potok-" + std::to_string(::getpid()));
    std::filesystem::create_directories(katalog);
    const std::filesystem::path potok = katalog / "czcionka.ttf";
    test::UtworzPotok(potok);
    // The constructor returns "read" when it succeeds, or the error text when it throws
    // BladCzcionki.
    const std::string wynik = test::CzytajBezZawieszenia(potok, [&]() -> std::string {
        try {
            CzcionkaPdf f(potok.string());
            return "read";
        } catch (const BladCzcionki& e) {
            return e.what();
        }
    });
    // The refusal carries the font-reading message with the pipe's path as its only argument.
    EXPECT_EQ(wynik, TekstKomunikatu(KomunikatOdczytCzcionki, {potok.string()}));
    std::filesystem::remove_all(katalog);
}

namespace {

// Checks the cross-reference table against the objects' real positions.
void SprawdzXref(const std::string& pdf) {
    // The last startxref is used, and its offset begins right after the 11 bytes of
    // "startxref\r\n".
    const size_t sx = pdf.rfind("startxref\r\n");
    ASSERT_NE(sx, std::string::npos);
    const size_t xref = std::stoul(pdf.substr(sx + 11));
    ASSERT_EQ(pdf.compare(xref, 4, "xref"), 0);
    // Skips the 6 bytes of "xref\r\n" to reach the subsection header, which gives the first object
    // number and the count.
    std::istringstream t(pdf.substr(xref + 6));
    int pierwszy = 0, ile = 0;
    t >> pierwszy >> ile;
    ASSERT_EQ(pierwszy, 0);
    ASSERT_GT(ile, 1);
    std::string linia;
    // Consumes the rest of the header line so that the loop reads entries.
    std::getline(t, linia);
    for (int i = 0; i < ile; ++i) {
        std::getline(t, linia);
        // Each getline drops the LF, so a 20-byte entry is read as 19 characters.
        ASSERT_EQ(linia.size(), 19u) << linia; // 20 bytes with the CR LF
        // Entry 0 is the head of the free list and points at no object.
        if (i == 0) continue;
        const size_t polozenie = std::stoul(linia.substr(0, 10));
        // The first ten digits are a byte offset that must land exactly on "i 0 obj".
        EXPECT_EQ(pdf.compare(polozenie, std::to_string(i).size() + 6, std::to_string(i) + " 0 obj"), 0) << i;
    }
    EXPECT_NE(pdf.find("/Size " + std::to_string(ile) + " "), std::string::npos);
}

} // namespace

TEST_F(CzcionkaPdfPlik, DocumentPageFitsTheDrawing) {
    GGrafika profil, tabelka;
    profil.Elementy = {Element(TypElementu::Linia, {{0, 0}, {1000, 500}}, 255)};
    tabelka.Elementy = {Napis({1500, -300}, "DATA: (2024)", 36)};
    std::ostringstream wy;
    ZapiszDokumentPDF(wy, {&profil, &tabelka}, Miernik().SciezkaCzcionki());
    const std::string pdf = wy.str();
    EXPECT_EQ(pdf.rfind("%PDF-1.7\r\n", 0), 0u);
    EXPECT_EQ(pdf.substr(pdf.size() - 7), "%%EOF\r\n");
    SprawdzXref(pdf);
    // Bounds (0, -300)..(1500, 500) plus 100 units each side, at 72/254 pt a unit.
    EXPECT_NE(pdf.find("/MediaBox [0 0 481.8898 283.4646]"), std::string::npos);
    // The lower-left bound minus its margin, (-100, -400), moves to the page origin: 100 ×
    // 0.2834646 = 28.3465 and 400 × 0.2834646 = 113.3858.
    EXPECT_NE(pdf.find("0.2834646 0 0 0.2834646 28.3465 113.3858 cm\r\n"), std::string::npos);
    // The content holds both lists in order, and its length is right.
    const std::regex strumien(R"(<< /Length (\d+) >>\r\nstream\r\n)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(pdf, m, strumien));
    // The content starts right after the stream header, and exactly /Length bytes later
    // "endstream" must follow.
    const size_t poczatek = size_t(m.position(0) + m.length(0));
    const std::string tresc = pdf.substr(poczatek, std::stoul(m[1]));
    EXPECT_EQ(pdf.compare(poczatek + tresc.size(), 9, "endstream"), 0);
    const size_t linia = tresc.find("% Linia"), napis = tresc.find("(DATA: \\(2024\\)) Tj");
    EXPECT_NE(linia, std::string::npos);
    EXPECT_NE(napis, std::string::npos);
    EXPECT_LT(linia, napis);
    // In a one-page document the font resource is object 6.
    EXPECT_NE(pdf.find("/Font << /F8 6 0 R >>"), std::string::npos);
}

TEST_F(CzcionkaPdfPlik, EmptyDocumentIsStillAPage) {
    std::ostringstream wy;
    ZapiszDokumentPDF(wy, {}, Miernik().SciezkaCzcionki());
    SprawdzXref(wy.str());
    // With nothing to bound, the page is just the two 100-unit margins: 200 × 72/254 = 56.6929 pt.
    EXPECT_NE(wy.str().find("/MediaBox [0 0 56.6929 56.6929]"), std::string::npos);
}

// Documents of several pages.

TEST_F(CzcionkaPdfPlik, PagesOfTheirOwnSizeShareOneFont) {
    GGrafika profil, raport1, raport2;
    profil.Elementy = {Element(TypElementu::Linia, {{0, 0}, {1000, 500}}, 255), Napis({10, 10}, "Profil", 36)};
    raport1.Elementy = {Napis({150, 2800}, "Sprawdzenie: żółw", 30)};
    raport2.Elementy = {Napis({150, 2800}, "Plan żerdzi", 30)};
    const std::string czcionka = Miernik().SciezkaCzcionki();

    // One page without a box is the one-page document, byte for byte.
    std::ostringstream jedna, strona;
    ZapiszDokumentPDF(jedna, {&profil}, czcionka);
    ZapiszStronyPDF(strona, {GStrona{{GWarstwa(&profil)}, std::nullopt}}, czcionka);
    // A page with no area given is laid out exactly like the single-page document.
    EXPECT_EQ(jedna.str(), strona.str());

    const GObszar A4{0, 0, SzerokoscA4, WysokoscA4};
    std::ostringstream wy;
    ZapiszStronyPDF(wy,
                    {GStrona{{GWarstwa(&profil)}, std::nullopt}, GStrona{{GWarstwa(&raport1)}, A4},
                     GStrona{{GWarstwa(&raport2)}, A4}},
                    czcionka);
    const std::string pdf = wy.str();
    SprawdzXref(pdf);
    // The pages are every second object from 3 on.
    EXPECT_NE(pdf.find("<< /Type /Pages /Kids [3 0 R 5 0 R 7 0 R] /Count 3 >>"), std::string::npos);
    // The drawing's page as alone, the reports on A4 (210 x 297 mm) from their origin.
    const size_t m = jedna.str().find("/MediaBox [");
    ASSERT_NE(m, std::string::npos);
    const std::string ramka = jedna.str().substr(m, jedna.str().find(']', m) - m + 1);
    // The drawing's own box, taken from the single-page document, comes before the first A4 box.
    EXPECT_LT(pdf.find(ramka), pdf.find("/MediaBox [0 0 595.2757 841.8899]")) << ramka;
    const auto a4 = [&](size_t od) { return pdf.find("/MediaBox [0 0 595.2757 841.8899]", od); };
    ASSERT_NE(a4(0), std::string::npos);
    EXPECT_NE(a4(a4(0) + 1), std::string::npos);
    // A4 pages are drawn from their origin, so their matrix has no translation.
    EXPECT_NE(pdf.find("0.2834646 0 0 0.2834646 0 0 cm\r\n"), std::string::npos);
    // One font object after the three pages and the information, for all pages.
    size_t fonty = 0;
    // Counts the references to font object 10, one for each of the three pages.
    for (size_t p = pdf.find("/F8 10 0 R"); p != std::string::npos; p = pdf.find("/F8 10 0 R", p + 1)) ++fonty;
    EXPECT_EQ(fonty, 3u);
    EXPECT_EQ(pdf.find("/F8 6 0 R"), std::string::npos);
    EXPECT_NE(jedna.str().find("/F8 6 0 R"), std::string::npos);
    EXPECT_GT(pdf.size(), jedna.str().size());
}

TEST(EksportPdf, LongTextsGoOutInStringsWithinTheReadersLimit) {
    // Every "(" is escaped into two bytes: a cut must not fall between them, nor inside "ż".
    std::string tekst;
    for (int i = 0; i < 25000; ++i) tekst += "(ż)";
    const Wiersze w = Pdf({Napis({0, 0}, tekst, 36)});
    std::string calosc;
    int napisy = 0;
    for (const std::string& l : w) {
        // Only lines ending in ") Tj" are string lines. The others are BT, Tf, Td and ET.
        if (l.size() < 5 || l.compare(l.size() - 4, 4, ") Tj") != 0) continue;
        ++napisy;
        ASSERT_EQ(l[0], '(');
        const std::string wnetrze = l.substr(1, l.size() - 5);
        EXPECT_LE(wnetrze.size(), 32767u);
        size_t ukosniki = 0; // an odd number at the end would escape the closing bracket
        while (ukosniki < wnetrze.size() && wnetrze[wnetrze.size() - 1 - ukosniki] == '\\') ++ukosniki;
        EXPECT_EQ(ukosniki % 2, 0u);
        calosc += wnetrze;
    }
    EXPECT_EQ(napisy, 5); // 175 000 bytes
    // Joined back together, the pieces equal the whole escaped text, so no byte is lost or
    // repeated at a cut.
    EXPECT_EQ(calosc, TekstPDF(tekst));
    // One BT/ET around them: the strings continue one after the other on the same line.
    EXPECT_EQ(std::count(w.begin(), w.end(), "BT"), 1);
}

namespace {

// The page's MediaBox and /UserUnit (1 when absent) of a written document.
struct TStrona {
    // The unit defaults to 1, matching a page with no /UserUnit. Size 0 means no MediaBox was
    // found.
    double szerokosc = 0, wysokosc = 0, jednostka = 1;
};

TStrona StronaZPdf(const std::string& pdf) {
    TStrona s;
    // Group 3 is the optional /UserUnit suffix, and group 4 is its value.
    const std::regex mediaBox(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\]( /UserUnit ([0-9.]+))?)");
    std::smatch m;
    if (std::regex_search(pdf, m, mediaBox)) {
        s.szerokosc = std::stod(m[1]);
        s.wysokosc = std::stod(m[2]);
        if (m[4].matched) s.jednostka = std::stod(m[4]);
    }
    return s;
}

} // namespace

TEST_F(CzcionkaPdfPlik, PageBoundsIgnoreNonFinitePointsAndKeepTrueScaleBeyondTheLimit) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    struct Przypadek {
        const char* opis;
        std::vector<DPunkt> punkty; // of one polyline, besides (0, 0)..(1000, 500)
        double szerokoscMm, wysokoscMm; // true size of the paper; 0: the least side, 3 units
        bool jednostka;                 // /UserUnit expected
    };
    const Przypadek przypadki[] = {
        {"non-finite points", {{nan, 5}, {inf, -inf}, {5, nan}}, 120, 70, false},
        {"20 km long", {{0, 0}, {2e8, 0}}, 2e7 + 20, 0, true},
        {"tall and long", {{-1e8, -3e7}, {1e8, 3e7}}, 2e7 + 20, 6e6 + 20, true},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        GGrafika g;
        g.Elementy = {Element(TypElementu::Linia, {{0, 0}, {1000, 500}}), Element(TypElementu::Lamana, p.punkty)};
        std::ostringstream wy;
        ZapiszDokumentPDF(wy, {&g}, Miernik().SciezkaCzcionki());
        const TStrona s = StronaZPdf(wy.str());
        EXPECT_LE(s.szerokosc, NajwiekszyBokPDF);
        EXPECT_LE(s.wysokosc, NajwiekszyBokPDF);
        // /UserUnit appears exactly when the case expects it.
        EXPECT_EQ(s.jednostka != 1, p.jednostka);
        const double mmNaPunkt = 25.4 / 72;
        // The paper size is side × unit × 25.4/72 mm, checked to a relative error of 1e-6.
        EXPECT_NEAR(s.szerokosc * s.jednostka * mmNaPunkt, p.szerokoscMm, p.szerokoscMm * 1e-6);
        if (p.wysokoscMm == 0) {
            // 70 mm of drawing on a page of 3 units, each thousands of points.
            EXPECT_EQ(s.wysokosc, NajmniejszyBokPDF);
            EXPECT_GT(s.wysokosc * s.jednostka * mmNaPunkt, 70);
        } else {
            EXPECT_NEAR(s.wysokosc * s.jednostka * mmNaPunkt, p.wysokoscMm, p.wysokoscMm * 1e-6);
        }
        if (p.jednostka) {
            // The content's scale shrinks by the same unit, so 1 mm stays 1 mm on paper.
            const std::string skala = "0.2834646 0 0 0.2834646";
            // With a unit in use, the plain 72/254 scale must not appear in the content matrix.
            EXPECT_EQ(wy.str().find(skala), std::string::npos);
        }
    }
}

TEST_F(CzcionkaPdfPlik, APageNoUnitCanHoldIsRefusedWithAMessage) {
    GGrafika g;
    // A width of 6e9 units and a height of 1e300 exceed what any unit can bring within the side
    // limit.
    g.Elementy = {Element(TypElementu::Linia, {{-3e9, 0}, {3e9, 1e300}})};
    std::ostringstream wy;
    try {
        ZapiszDokumentPDF(wy, {&g}, Miernik().SciezkaCzcionki());
        FAIL() << "written";
    } catch (const BladEksportu& e) {
        // rfind with position 0 tests whether the message starts with this text. Anything after
        // the prefix is allowed.
        EXPECT_EQ(std::string(e.what()).rfind("Rysunek jest za duży, by zmieścić go na stronie PDF!", 0), 0u) << e.what();
    }
    // The refusal comes before any byte is written.
    EXPECT_TRUE(wy.str().empty());
}

TEST_F(CzcionkaPdfPlik, ARefusedPageOfManyLeavesTheStreamEmpty) {
    GGrafika maly, ogromny;
    maly.Elementy = {Element(TypElementu::Linia, {{0, 0}, {1000, 500}})};
    ogromny.Elementy = {Element(TypElementu::Linia, {{-3e9, 0}, {3e9, 1e300}})};
    const GObszar A4{0, 0, SzerokoscA4, WysokoscA4};
    // The oversized page comes first or second, or is an explicit area 1e300 wide after a valid A4
    // page. Either way the whole stream must stay empty.
    const std::vector<std::vector<GStrona>> dokumenty = {
        {GStrona{{GWarstwa(&ogromny)}, std::nullopt}, GStrona{{GWarstwa(&maly)}, std::nullopt}},
        {GStrona{{GWarstwa(&maly)}, std::nullopt}, GStrona{{GWarstwa(&ogromny)}, std::nullopt}},
        {GStrona{{GWarstwa(&maly)}, A4}, GStrona{{GWarstwa(&maly)}, GObszar{0, 0, 1e300, 1}}},
    };
    for (size_t i = 0; i < dokumenty.size(); ++i) {
        std::ostringstream wy;
        EXPECT_THROW(ZapiszStronyPDF(wy, dokumenty[i], Miernik().SciezkaCzcionki()), BladEksportu) << i;
        EXPECT_TRUE(wy.str().empty()) << i;
    }
}

namespace {

// The font file object of a written document: its declared length and the compressed bytes.
std::string ObiektCzcionki(const std::string& pdf) {
    const size_t p = pdf.find("/Length1 ");
    // The result runs from /Length1 up to endstream, covering the declared length and the
    // compressed bytes. It is empty when no font file object is present.
    return p == std::string::npos ? "" : pdf.substr(p, pdf.find("endstream", p) - p);
}

} // namespace

TEST_F(CzcionkaPdfPlik, AFontFileChangedInPlaceIsEmbeddedAnew) {
    // The font is read and compressed once per file; the same path with other bytes is
    // another font, whether or not its size changed.
    namespace fs = std::filesystem;
    const fs::path zrodlo = Miernik().SciezkaCzcionki();
    fs::path inna;
    // Looks for another TrueType file of a different size beside the test font, to serve as a
    // replacement.
    for (const auto& w : fs::directory_iterator(zrodlo.parent_path()))
        if (w.path().extension() == ".ttf" && w.path() != zrodlo && fs::file_size(w.path()) != fs::file_size(zrodlo)) {
            inna = w.path();
            break;
        }
    ASSERT_FALSE(inna.empty()) << "no other TrueType font beside " << zrodlo;
    const fs::path kopia = fs::temp_directory_path() / ("wg-czcionka-" + std::to_string(::getpid()) + ".ttf");
    GGrafika g;
    g.Elementy = {Napis({10, 10}, "Rzędna", 36)};
    // Every export reads the font through the same temporary path, whose contents the test swaps.
    const auto pdf = [&] {
        std::ostringstream wy;
        ZapiszDokumentPDF(wy, {&g}, kopia.string());
        return wy.str();
    };
    const auto zawartosc = [](const fs::path& p) {
        std::ifstream we(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(we), std::istreambuf_iterator<char>());
    };

    fs::copy_file(zrodlo, kopia, fs::copy_options::overwrite_existing);
    const std::string pierwszy = pdf();
    // A second export from unchanged bytes must match byte for byte.
    EXPECT_EQ(pdf(), pierwszy); // from the kept compression, byte for byte
    EXPECT_NE(pierwszy.find("/Length1 " + std::to_string(fs::file_size(zrodlo)) + " "), std::string::npos);

    fs::copy_file(inna, kopia, fs::copy_options::overwrite_existing);
    const std::string drugi = pdf();
    EXPECT_NE(drugi.find("/Length1 " + std::to_string(fs::file_size(inna)) + " "), std::string::npos);

    // Replaced as packages replace files, by a file of the same size and time: still
    // read again.
    std::string bajty = zawartosc(zrodlo);
    fs::copy_file(zrodlo, kopia, fs::copy_options::overwrite_existing);
    const std::string przed = pdf();
    // Flipping the lowest bit of the last byte keeps the size. Copying the modification time and
    // renaming over the file keeps the time as well, so only the contents differ.
    bajty[bajty.size() - 1] = static_cast<char>(bajty.back() ^ 1);
    const fs::path nowa = kopia.string() + ".nowa";
    std::ofstream(nowa, std::ios::binary) << bajty;
    fs::last_write_time(nowa, fs::last_write_time(kopia));
    fs::rename(nowa, kopia);
    EXPECT_NE(ObiektCzcionki(pdf()), ObiektCzcionki(przed));
    fs::remove(kopia);
    // A font that is gone is reported, not taken from memory.
    EXPECT_THROW(pdf(), BladCzcionki);
}

TEST_F(CzcionkaPdfPlik, FontObjectsOfEachSetOfCodesComeBackTheSame) {
    // The widths, the glyph map and the CMaps are kept for the last sets of codes used:
    // ten sets, then the same again newest first (kept ones and ones made anew), give the
    // same objects; each carries its own CMaps.
    const std::string teksty[] = {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż", "Rzędna — 5‰"};
    // Builds a font for one text and, when asked, returns its CMaps. Each object is returned as
    // header, data and end joined together.
    const auto obiekty = [&](const std::string& t, std::string* kodowanie, std::string* unicode) {
        CzcionkaPdf f(Miernik().SciezkaCzcionki());
        f.Dodaj(t);
        if (kodowanie) *kodowanie = f.CMapKodowania(), *unicode = f.CMapUnicode();
        std::vector<std::string> w;
        for (const CzcionkaPdf::Obiekt& o : f.Obiekty(10)) w.push_back(o.Tekst + std::string(o.Dane) + o.Koniec);
        return w;
    };
    std::vector<std::vector<std::string>> pierwsze;
    for (const std::string& t : teksty) {
        std::string kodowanie, unicode;
        pierwsze.push_back(obiekty(t, &kodowanie, &unicode));
        // Entry 4 holds the encoding CMap and entry 5 holds the Unicode CMap.
        EXPECT_NE(pierwsze.back()[4].find(kodowanie), std::string::npos) << t;
        EXPECT_NE(pierwsze.back()[5].find(unicode), std::string::npos) << t;
    }
    // Walks the ten sets newest first and expects the same objects as the first pass.
    for (size_t i = std::size(teksty); i-- > 0;) EXPECT_EQ(obiekty(teksty[i], nullptr, nullptr), pierwsze[i]) << teksty[i];
    // Every other set's Unicode CMap must differ from the first set's.
    for (size_t i = 1; i < std::size(teksty); ++i) EXPECT_NE(pierwsze[i][5], pierwsze[0][5]);
}

TEST_F(CzcionkaPdfPlik, ExportsOnSeveralThreadsShareTheFont) {
    GGrafika g;
    g.Elementy = {Napis({10, 10}, "Rzędna wejścia — 5‰", 36), Element(TypElementu::Linia, {{0, 0}, {100, 50}})};
    const std::string czcionka = Miernik().SciezkaCzcionki();
    std::ostringstream wzor;
    ZapiszDokumentPDF(wzor, {&g}, czcionka);
    // Each thread writes only its own element of wyniki. The vector is never resized, so the
    // references held by the threads stay valid.
    std::vector<std::string> wyniki(4);
    std::vector<std::thread> watki;
    for (std::string& w : wyniki)
        watki.emplace_back([&] {
            for (int i = 0; i < 3; ++i) {
                std::ostringstream wy;
                ZapiszDokumentPDF(wy, {&g}, czcionka);
                w = wy.str();
            }
        });
    // All threads are joined before their results are read.
    for (std::thread& t : watki) t.join();
    // Every thread's last export must equal the one made on the main thread.
    for (const std::string& w : wyniki) EXPECT_EQ(w, wzor.str());
}
