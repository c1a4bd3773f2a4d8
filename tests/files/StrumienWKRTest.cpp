#include "graphics/StrumienWKR.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

using namespace wg;

TEST(FormatujRzeczywista, FixedScientificFormOf24Characters) {
    struct Przypadek {
        double v;
        const char* oczekiwany;
    };
    const Przypadek przypadki[] = {
        {1.5, " 1.5000000000000000E+000"},
        {-120.25, "-1.2025000000000000E+002"},
        {0.0, " 0.0000000000000000E+000"},
        {-0.0, " 0.0000000000000000E+000"},
        {0.1, " 1.0000000000000001E-001"},
        {1e-300, " 1.0000000000000000E-300"},
        {DBL_MAX, " 1.7976931348623157E+308"},
        {-DBL_MIN, "-2.2250738585072014E-308"},
        {5e-324, " 4.9406564584124654E-324"},
        {98.5, " 9.8500000000000000E+001"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.oczekiwany);
        std::string s = FormatujRzeczywista(p.v);
        EXPECT_EQ(s, p.oczekiwany);
        EXPECT_EQ(s.size(), 24u);
        // 17 significant digits give the same double back.
        CzytnikWKR r(s);
        EXPECT_EQ(r.Rzeczywista(), p.v);
    }
}

TEST(CzytnikWKR, NumbersSkipBlanksAndTheRestOfTheirLine) {
    CzytnikWKR r("\r\n\r\n  \t12 reszta wiersza\r\ntekst\n\n\n-7\r\n 2.5e2 x\rpo\n");
    EXPECT_EQ(r.Calkowita(), 12);
    EXPECT_EQ(r.Tekst(), "tekst");
    EXPECT_EQ(r.Calkowita(), -7);
    EXPECT_EQ(r.Rzeczywista(), 250.0);
    EXPECT_EQ(r.Tekst(), "po");
    EXPECT_TRUE(r.Koniec());
    // Past the end: numbers are 0, texts empty, without a fault.
    EXPECT_EQ(r.Calkowita(), 0);
    EXPECT_EQ(r.Rzeczywista(), 0.0);
    EXPECT_EQ(r.Tekst(), "");
}

TEST(CzytnikWKR, TextsKeepBlanksAndEndAtAnyLineEnd) {
    CzytnikWKR r("  a b \t\rdrugi\n\r\ntrzeci\r\nbez końca");
    EXPECT_EQ(r.Tekst(), "  a b \t");
    EXPECT_EQ(r.Tekst(), "drugi");
    EXPECT_EQ(r.Tekst(), "");
    EXPECT_EQ(r.Tekst(), "trzeci");
    EXPECT_EQ(r.Tekst(), "bez końca");
    EXPECT_TRUE(r.Koniec());
}

TEST(CzytnikWKR, NumberTokens) {
    struct Przypadek {
        const char* tekst;
        bool dobry;
        double wartosc;
    };
    const Przypadek rzeczywiste[] = {
        {"1.5", true, 1.5},     {"-3", true, -3.0},     {"+2.0E-1", true, 0.2}, {"5.", true, 5.0},
        {".5", true, 0.5},      {"1e-400", true, 0.0},  {"1,5", false, 0},      {"1e400", false, 0},
        {"e5", false, 0},       {"1e", false, 0},       {"0x10", false, 0},     {"1.5.2", false, 0},
        {"--1", false, 0},      {"12abc", false, 0},    {".", false, 0},        {"-1.25E+002", true, -125.0},
    };
    for (const auto& p : rzeczywiste) {
        SCOPED_TRACE(p.tekst);
        CzytnikWKR r(p.tekst);
        if (p.dobry)
            EXPECT_EQ(r.Rzeczywista(), p.wartosc);
        else
            EXPECT_THROW(r.Rzeczywista(), BladOdczytuWKR);
    }
    const Przypadek calkowite[] = {
        {"0", true, 0},          {"+17", true, 17},         {"-2147483648", true, -2147483648.0},
        {"00012", true, 12},     {"2147483648", false, 0},  {"1.0", false, 0},
        {"1e3", false, 0},       {"-", false, 0},           {"99999999999999999999", false, 0},
    };
    for (const auto& p : calkowite) {
        SCOPED_TRACE(p.tekst);
        CzytnikWKR r(p.tekst);
        if (p.dobry)
            EXPECT_EQ(r.Calkowita(), static_cast<int32_t>(p.wartosc));
        else
            EXPECT_THROW(r.Calkowita(), BladOdczytuWKR);
    }
}

TEST(CzytnikWKR, NonFiniteFormsOfTheWriterComeBack) {
    for (double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()}) {
        const std::string s = FormatujRzeczywista(v);
        CzytnikWKR r(s);
        EXPECT_EQ(r.Rzeczywista(), v);
    }
    const std::string s = FormatujRzeczywista(std::nan(""));
    CzytnikWKR r(s);
    EXPECT_TRUE(std::isnan(r.Rzeczywista()));
}

TEST(CzytnikWKR, ShortFieldsKeepTheLowBits) {
    CzytnikWKR r("257\n-1\n70000\n65536\n");
    EXPECT_EQ(r.Bajt(), 1);
    EXPECT_EQ(r.Bajt(), 255);
    EXPECT_EQ(r.Slowo(), 4464);
    EXPECT_EQ(r.Slowo(), 0);
}

TEST(CzytnikWKR, FaultNamesTheLineAndTheText) {
    CzytnikWKR r("1\r\n\r\n\n\r2,5\r\n");
    r.Calkowita();
    try {
        r.Rzeczywista();
        FAIL() << "a decimal comma converted";
    } catch (const BladOdczytuWKR& e) {
        EXPECT_EQ(e.Wiersz(), 5);
        EXPECT_EQ(e.Tekst(), "2,5");
        EXPECT_NE(std::string(e.what()).find("wiersz 5"), std::string::npos);
    }
}

TEST(CzytnikWKR, OldFilesConvertFromWindows1250) {
    // "Zażółć gęślą jaźń" and the upper-case letters, as Windows-1250 bytes.
    const std::string cp1250 = "Za\xBF\xF3\xB3\xE6 g\xEA\x9C\x6C\xB9 ja\x9F\xF1 \xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF \x80\x81";
    const std::string plik = cp1250 + "\r\n";
    CzytnikWKR r(plik);
    r.UstawCp1250(true);
    EXPECT_EQ(r.Tekst(), "Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ €\xEF\xBF\xBD");
}

TEST(CzytnikWKR, InvalidUtf8IsRepaired) {
    CzytnikWKR r("ab\xFF\xC3\n");
    EXPECT_EQ(r.Tekst(), "ab\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(CzytajRekordy, RecordsPastTheEndAreNotCreated) {
    struct Przypadek {
        const char* tresc;
        long long k;
        int oczekiwane;
    };
    const Przypadek przypadki[] = {
        {"1\n2\n3\n", 2, 3},        {"1\n2\n3\n", 0, 1},           {"1\n2\n3\n", -1, 0},
        {"1\n2\n", 2147483647, 2},  {"1\n2\n\r\n\r\n  \n", 100, 2}, {"", 5, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tresc);
        CzytnikWKR r(p.tresc);
        int ile = 0;
        CzytajRekordy(r, p.k, [&] {
            r.Calkowita();
            ++ile;
        });
        EXPECT_EQ(ile, p.oczekiwane);
    }
}

TEST(PisarzWKR, LinesEndWithCrLfAndTextsNeverBreak) {
    PisarzWKR w;
    w.Tekst("a\rb\nc\r\nd");
    w.Calkowita(-42);
    w.Flaga(true);
    w.Tekst("");
    w.Tekst("z\xFF");
    EXPECT_EQ(w.Tresc(), "a b c  d\r\n-42\r\n1\r\n\r\nz\xEF\xBF\xBD\r\n");
}
