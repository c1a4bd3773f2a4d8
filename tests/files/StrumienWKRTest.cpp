/*
 * Tests the WKR text stream. FormatujRzeczywista and PisarzWKR write numbers and texts one per
 * line, each line ending CR LF, with reals in a fixed 24-character scientific form. CzytnikWKR
 * reads them back from a whole string, or from a source that hands it small pieces, and counts
 * lines as it goes. The tests check several things: written reals read back to the same double,
 * faults name the line and its text, Windows-1250 and broken UTF-8 come out as UTF-8, and a writer
 * feeding a sink gives the same bytes as one writing to memory.
 */
#include "files/StrumienWKR.h"

#include "Pomocnicze.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

using namespace wg;

// The form is a sign place (blank for positive numbers and for both zeros), one digit, a point, 16
// decimals, 'E', the exponent sign and three exponent digits: 1 + 1 + 1 + 16 + 1 + 1 + 3 = 24,
// e.g. -120.25 gives "-1.2025000000000000E+002".
TEST(FormatujRzeczywista, FixedScientificFormOf24Characters) {
    struct Przypadek {
        double v;
        const char* oczekiwany;
    };
    // The extremes DBL_MAX, -DBL_MIN and the smallest subnormal 5e-324 still fit three exponent
    // digits, and -0.0 writes the same text as 0.0.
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
        // The exact comparison passes for -0.0 too, because -0.0 == 0.0.
        EXPECT_EQ(r.Rzeczywista(), p.v);
    }
}

TEST(CzytnikWKR, NumbersSkipBlanksAndTheRestOfTheirLine) {
    // Trace: the empty lines and the blanks before 12 are skipped, and " reszta wiersza" is
    // dropped with its line end. Tekst then takes "tekst" whole. The three bare "\n" count as
    // blank lines skipped before -7. A lone "\r" ends the line after " x", so "po" is a line of
    // its own.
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
    // A lone "\r", a lone "\n" and "\r\n" each end exactly one line, so "\n\r\n" after "drugi"
    // yields one empty text. A last line without an end is still returned.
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
    // Accepted forms include a leading '+', a missing integer or fraction part, underflow to zero
    // (1e-400) and "+INF". Refused forms include a decimal comma, overflow (1e400), hex, trailing
    // letters, spelled-out "infinity" and "-nan", and a blank after the sign. A trailing control
    // byte such as \v, \x01 or \t ends the token rather than spoiling it.
    const Przypadek rzeczywiste[] = {
        {"1.5", true, 1.5},     {"-3", true, -3.0},     {"+2.0E-1", true, 0.2}, {"5.", true, 5.0},
        {".5", true, 0.5},      {"1e-400", true, 0.0},  {"1,5", false, 0},      {"1e400", false, 0},
        {"e5", false, 0},       {"1e", false, 0},       {"0x10", false, 0},     {"1.5.2", false, 0},
        {"--1", false, 0},      {"12abc", false, 0},    {".", false, 0},        {"-1.25E+002", true, -125.0},
        {"1.e5", true, 1e5},    {"+.5", true, 0.5},     {"-.e1", false, 0},     {"1e+", false, 0},
        {"infinity", false, 0}, {"-nan", false, 0},     {"+-1", false, 0},      {"1.5e+5x", false, 0},
        {"-1e-400", true, 0.0}, {"+INF", true, HUGE_VAL},
        {"1234567890123456789012345678901234567890123.5", true, 1234567890123456789012345678901234567890123.5},
        {"1.5\v", true, 1.5},  {"1.5\x01", true, 1.5}, {"1.5\t", true, 1.5},  {"- 1", false, 0},
    };
    // Alone, and as a whole line with more of the file after it (the reader's quick path).
    const auto wiersze = [](const char* t) {
        // The padding puts text after the token's line in the same input, and the third form adds
        // a leading blank and a following "0" line.
        return std::vector<std::string>{t, std::string(t) + "\r\n" + std::string(60, ' '),
                                        " " + std::string(t) + "\r\n0\r\n" + std::string(60, '7')};
    };
    for (const auto& p : rzeczywiste)
        for (const std::string& t : wiersze(p.tekst)) {
            SCOPED_TRACE(t);
            CzytnikWKR r(t);
            if (p.dobry) {
                EXPECT_EQ(r.Rzeczywista(), p.wartosc);
                EXPECT_EQ(r.Wiersz(), t.find('\n') == std::string::npos ? 1 : 2);
            } else {
                EXPECT_THROW(r.Rzeczywista(), BladOdczytuWKR);
            }
        }
    // Integers must fit int32_t exactly: -2147483648 passes and 2147483648 fails. A point or an
    // exponent is refused, while leading zeros and "-0" are accepted. Expected values are held as
    // double and cast back at the check.
    const Przypadek calkowite[] = {
        {"0", true, 0},          {"+17", true, 17},         {"-2147483648", true, -2147483648.0},
        {"00012", true, 12},     {"2147483648", false, 0},  {"1.0", false, 0},
        {"1e3", false, 0},       {"-", false, 0},           {"99999999999999999999", false, 0},
        {"123456789", true, 123456789}, {"-999999999", true, -999999999}, {"1234567890", true, 1234567890},
        {"12\t", true, 12},     {"-0", true, 0},
    };
    for (const auto& p : calkowite)
        for (const std::string& t : wiersze(p.tekst)) {
            SCOPED_TRACE(t);
            CzytnikWKR r(t);
            if (p.dobry) {
                EXPECT_EQ(r.Calkowita(), static_cast<int32_t>(p.wartosc));
                EXPECT_EQ(r.Wiersz(), t.find('\n') == std::string::npos ? 1 : 2);
            } else {
                EXPECT_THROW(r.Calkowita(), BladOdczytuWKR);
            }
        }
}

TEST(CzytnikWKR, NonFiniteFormsOfTheWriterComeBack) {
    // The writer's infinity forms read back as the same infinity. NaN is checked with isnan
    // because NaN never compares equal.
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
    // Bajt keeps the low 8 bits and Slowo the low 16: 257 → 1, -1 → 255, 70000 − 65536 = 4464,
    // 65536 → 0.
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
    // Conversion applies only after UstawCp1250(true), set here before the line is read.
    r.UstawCp1250(true);
    // The last byte has no letter in the expected text and comes out as the UTF-8 replacement
    // sequence EF BF BD.
    EXPECT_EQ(r.Tekst(), "Zażółć gęślą jaźń ĄĆĘŁŃÓŚŹŻ €\xEF\xBF\xBD");
}

TEST(CzytnikWKR, InvalidUtf8IsRepaired) {
    // Each bad byte, 0xFF and the lead byte 0xC3 cut off by the line end, becomes its own
    // replacement character.
    CzytnikWKR r("ab\xFF\xC3\n");
    EXPECT_EQ(r.Tekst(), "ab\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(CzytajRekordy, RecordsPastTheEndAreNotCreated) {
    struct Przypadek {
        const char* tresc;
        long long k;
        int oczekiwane;
    };
    // k is the index of the last record, so the callback runs up to k + 1 times: k = 2 gives 3 and
    // k = 0 gives 1, while k = -1 gives none. Reading stops early when the input ends, and
    // trailing blank lines count as the end. A k of INT32_MAX with two numbers gives 2.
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
    // Each call writes one CR LF line. CR and LF inside a text turn into blanks ("\r\n" gives
    // two), Flaga(true) writes "1", an empty text writes an empty line, and invalid UTF-8 is
    // repaired.
    PisarzWKR w;
    w.Tekst("a\rb\nc\r\nd");
    w.Calkowita(-42);
    w.Flaga(true);
    w.Tekst("");
    w.Tekst("z\xFF");
    EXPECT_EQ(w.Tresc(), "a b c  d\r\n-42\r\n1\r\n\r\nz\xEF\xBF\xBD\r\n");
}

namespace {

// The formatter as it was first written (one string per number): the reference that the
// formatting into a buffer must match byte for byte.
std::string FormatWzorcowy(double v) {
    // Reference path: to_chars with 16 decimals on |v|, then the sign place, the mantissa, 'E',
    // the exponent sign and the exponent digits left-padded to three. For example, 1.5 gives
    // "1.5000000000000000e+00", which becomes " 1.5000000000000000E+000". NaN of either sign
    // writes " NAN".
    if (std::isnan(v)) return " NAN";
    if (std::isinf(v)) return v < 0 ? "-INF" : " INF";
    char b[40];
    auto r = std::to_chars(b, b + sizeof b, std::fabs(v), std::chars_format::scientific, 16);
    std::string_view s(b, static_cast<size_t>(r.ptr - b));
    size_t e = s.find('e');
    std::string w;
    // Zero is excluded so that -0.0 gets a blank and not '-'.
    w.push_back(std::signbit(v) && v != 0.0 ? '-' : ' ');
    w.append(s.substr(0, e));
    w.push_back('E');
    w.push_back(s[e + 1]);
    std::string_view cyfry = s.substr(e + 2);
    // std::min keeps a three-digit exponent such as 308 unpadded, while "00" from to_chars becomes
    // "000".
    w.append(3 - std::min<size_t>(3, cyfry.size()), '0');
    w.append(cyfry);
    return w;
}

} // namespace

TEST(FormatujRzeczywista, WritesWhatTheFirstFormatterWrote) {
    std::vector<double> liczby = {0.0,
                                  -0.0,
                                  0.5,
                                  -2.5,
                                  1.5,
                                  0.125,
                                  1e300,
                                  -1e300,
                                  1e99,
                                  1e100,
                                  9.9999999999999999e99,
                                  1e-99,
                                  1e-100,
                                  1e-10,
                                  123456789012345678.0,
                                  DBL_MAX,
                                  -DBL_MAX,
                                  DBL_MIN,
                                  DBL_TRUE_MIN,
                                  -DBL_TRUE_MIN,
                                  std::nextafter(DBL_MIN, 0.0),
                                  std::numeric_limits<double>::infinity(),
                                  -std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN(),
                                  -std::numeric_limits<double>::quiet_NaN(),
                                  std::numeric_limits<double>::signaling_NaN()};
    // And a spread of bit patterns across every exponent.
    for (uint64_t bity = 0x0000000000000001ull; bity < 0x7FF0000000000000ull; bity += 0x0001234567891011ull)
        for (double znak : {1.0, -1.0}) liczby.push_back(znak * std::bit_cast<double>(bity));
    // Every value must match the reference both from FormatujRzeczywista and from
    // PisarzWKR::Rzeczywista, which adds CR LF.
    for (double v : liczby) {
        const std::string wzor = FormatWzorcowy(v);
        SCOPED_TRACE(wzor);
        EXPECT_EQ(FormatujRzeczywista(v), wzor);
        PisarzWKR w;
        w.Rzeczywista(v);
        EXPECT_EQ(w.Tresc(), wzor + "\r\n");
    }
}

TEST(PisarzWKR, ASinkGetsTheSameTextInPieces) {
    // The memory writer keeps all the text, and the sink writer hands pieces to the lambda and
    // keeps none. Oproznij passes on the unfinished last piece. 200000 rounds make more than three
    // blocks, as asserted below.
    PisarzWKR pamiec;
    std::vector<std::string> kawalki;
    PisarzWKR strumien([&](std::string_view k) { kawalki.emplace_back(k); });
    for (PisarzWKR* w : {&pamiec, &strumien}) {
        for (int i = 0; i < 200000; ++i) {
            w->Calkowita(i - 100000);
            w->Rzeczywista(i / 7.0);
            w->Tekst("wiersz\r\nłamany " + std::to_string(i));
        }
        w->Oproznij();
    }
    ASSERT_GT(pamiec.Tresc().size(), 3 * PisarzWKR::Blok);
    EXPECT_TRUE(strumien.Tresc().empty());
    std::string razem;
    for (size_t i = 0; i < kawalki.size(); ++i) {
        // Every piece but the last is a whole buffer (the line that fills it included).
        if (i + 1 < kawalki.size()) {
            EXPECT_GE(kawalki[i].size(), PisarzWKR::Blok);
        }
        // A piece is handed over once a whole line brings it to Blok, so it overshoots by less
        // than one line. Each line written here is shorter than 64 bytes.
        EXPECT_LT(kawalki[i].size(), PisarzWKR::Blok + 64);
        razem += kawalki[i];
    }
    EXPECT_GE(kawalki.size(), 4u);
    EXPECT_TRUE(razem == pamiec.Tresc());
}

// The streaming reader and the reader of a whole text agree call by call, wherever the
// pieces are cut: line ends split between pieces, blanks and numbers across them.
TEST(CzytnikWKR, StreamedPiecesReadLikeTheWholeText) {
    const std::string tekst =
        "WIERTOGRAF 2.1\r\n\r\n  \t12 reszta\r\ntekst z ogonkami: żółć\r\r\n-7\r 2.5e2 x\rpo\n\n\n"
        " 1.0000000000000001E-001\r\n\xFF\xC3\r\n0\r\nPunkty\r\n-2147483648\r\n1,5\r\n";
    enum Krok { Tekst, Calkowita, Rzeczywista, Rowny, Koniec };
    const Krok kroki[] = {Tekst, Calkowita, Tekst, Tekst, Calkowita, Rzeczywista, Tekst, Rzeczywista,
                          Tekst, Koniec,    Calkowita, Rowny, Calkowita, Rzeczywista, Koniec, Tekst};
    // Each call's result or fault is logged together with the reader's line afterwards, so two
    // readers compare as one string.
    auto przebieg = [&](CzytnikWKR& r) {
        std::string zapis;
        for (Krok k : kroki) {
            try {
                switch (k) {
                case Tekst: zapis += "T[" + r.Tekst() + "]"; break;
                case Calkowita: zapis += "C" + std::to_string(r.Calkowita()); break;
                case Rzeczywista: zapis += "R" + FormatujRzeczywista(r.Rzeczywista()); break;
                case Rowny: zapis += r.WierszRowny("Punkty") ? "=" : "!"; break;
                case Koniec: zapis += r.KoniecPrzedLiczba() ? "K" : "-"; break;
                }
            } catch (const BladOdczytuWKR& e) {
                zapis += "B" + std::to_string(e.Wiersz()) + e.Tekst();
            }
            zapis += "@" + std::to_string(r.Wiersz()) + ";";
        }
        return zapis;
    };
    CzytnikWKR calosc(tekst);
    const std::string wzor = przebieg(calosc);
    EXPECT_NE(wzor.find("B161,5@"), std::string::npos) << wzor;
    // Piece sizes 1 to 9 move every cut across the line ends and tokens. PierwszyWiersz must
    // consume nothing, because the run starts with Tekst reading that same first line.
    for (size_t kawalek = 1; kawalek <= 9; ++kawalek) {
        SCOPED_TRACE(kawalek);
        test::ZrodloKawalkami zrodlo(tekst, kawalek);
        CzytnikWKR r(zrodlo);
        EXPECT_EQ(r.PierwszyWiersz(4096), "WIERTOGRAF 2.1");
        EXPECT_EQ(przebieg(r), wzor);
    }
}

TEST(CzytnikWKR, FirstLineLooksNoFurtherThanAsked) {
    struct Przypadek {
        std::string tresc;
        size_t najwyzej;
        const char* oczekiwany;
        size_t przeczytane;
    };
    // With one-byte pieces, the source is read through the first '\r' or '\n', up to the limit, or
    // to its end. "abc\r\ndef" takes 4 bytes, and "abcdefgh" with a limit of 4 takes 4.
    const Przypadek przypadki[] = {
        {"abc\r\ndef", 4096, "abc", 4},
        {"abcdefgh", 4, "abcd", 4},
        {"abc", 4096, "abc", 3},
        {"", 4096, "", 0},
        {"\nx", 4096, "", 1},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tresc);
        test::ZrodloKawalkami zrodlo(p.tresc, 1);
        CzytnikWKR r(zrodlo);
        EXPECT_EQ(r.PierwszyWiersz(p.najwyzej), p.oczekiwany);
        // Pozostalo is what the source still holds, so the difference is the bytes pulled from it.
        EXPECT_EQ(p.tresc.size() - zrodlo.Pozostalo(), p.przeczytane);
        // Nothing was consumed.
        EXPECT_EQ(r.Tekst(), std::string(p.tresc.substr(0, p.tresc.find_first_of("\r\n"))));
    }
}
