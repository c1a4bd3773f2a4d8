/*
 * Tests the conversion of numbers between text and double. TekstNaLiczbe accepts a comma or a
 * point whichever separator is passed, and refuses bad text with a BladKonwersji that carries that
 * text. TekstNaCalkowita reads plain integers. FormatujLiczbe rounds decimal halves away from
 * zero. A printf-based reference formatter is compared text for text with FormatujLiczbe and
 * DopiszLiczbe over thousands of generated values.
 */
#include "model/Liczby.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <string>
#include <vector>

using namespace wg;

TEST(TekstNaLiczbe, AcceptsCommaAndPointOnBothSystems) {
    for (char sep : {',', '.'}) {
        // The separator is printed with any failure, so it shows which system the failing text was
        // read on.
        SCOPED_TRACE(sep);
        EXPECT_DOUBLE_EQ(TekstNaLiczbe("2,5", sep), 2.5);
        EXPECT_DOUBLE_EQ(TekstNaLiczbe("2.5", sep), 2.5);
        EXPECT_DOUBLE_EQ(TekstNaLiczbe(" -120,25 ", sep), -120.25);
        EXPECT_DOUBLE_EQ(TekstNaLiczbe("+7", sep), 7.0);
        EXPECT_DOUBLE_EQ(TekstNaLiczbe(",5", sep), 0.5);
        EXPECT_DOUBLE_EQ(TekstNaLiczbe("5.", sep), 5.0);
        EXPECT_DOUBLE_EQ(TekstNaLiczbe("1,5E2", sep), 150.0);
        // A value below the smallest double underflows to zero and is accepted, while 1e999 in the
        // next test overflows and is refused.
        EXPECT_DOUBLE_EQ(TekstNaLiczbe("1e-400", sep), 0.0);
    }
}

TEST(TekstNaLiczbe, RefusesWhatIsNotANumberAndCarriesTheText) {
    struct Przypadek {
        const char* tekst;
        char sep;
    };
    // A thousands separator: on a comma system the point becomes a second comma.
    const Przypadek przypadki[] = {{"1.234,5", ','}, {"1,234.5", '.'}, {"", ','},     {"abc", ','},
                                   {"1,2,3", '.'},   {"1e", ','},      {"--1", ','},  {"1 000", ','},
                                   {"1e999", ','},   {"nan", '.'},     {"inf", ','},  {",", ','},
                                   {"2,5x", ','},    {"0x10", '.'},    {"1e+", '.'}};
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        try {
            // Returning normally is a failure, and only BladKonwersji is caught, so a different
            // exception also fails the test.
            TekstNaLiczbe(p.tekst, p.sep);
            ADD_FAILURE() << "converted";
        } catch (const BladKonwersji& e) {
            EXPECT_EQ(e.Tekst(), p.tekst);
            // The message from what() must quote the refused text, not just hold it in Tekst().
            EXPECT_NE(std::string(e.what()).find(p.tekst), std::string::npos);
        }
    }
}

TEST(TekstNaCalkowita, PlainIntegers) {
    EXPECT_EQ(TekstNaCalkowita("160"), 160);
    EXPECT_EQ(TekstNaCalkowita(" -5 "), -5);
    EXPECT_EQ(TekstNaCalkowita("70000"), 70000);
    // The last text is beyond the range of int, so it must be refused rather than wrapped.
    for (const char* zly : {"", "1,5", "1.0", "--2", "+-2", "12a", "99999999999999999999"})
        EXPECT_THROW(TekstNaCalkowita(zly), BladKonwersji) << zly;
}

TEST(FormatujLiczbe, PatternsWithEitherSeparator) {
    struct Przypadek {
        double v;
        int miejsca;
        char sep;
        const char* oczekiwany;
    };
    const Przypadek przypadki[] = {
        {0.0, 2, ',', "0,00"},
        {123.456, 2, ',', "123,46"},
        {123.456, 2, '.', "123.46"},
        {100.0, 1, ',', "100,0"},
        {96.4729, 3, ',', "96,473"},
        {7.0, 0, ',', "7"},
        // halves: decimal halves round away from zero, also when the binary value is just below
        {0.125, 2, ',', "0,13"},
        {2.675, 2, ',', "2,68"},
        {-2.675, 2, ',', "-2,68"},
        {0.05, 1, ',', "0,1"},
        {2.5, 0, ',', "3"},
        {-2.5, 0, ',', "-3"},
        {9.995, 2, ',', "10,00"},
        {99.96, 1, ',', "100,0"},
        {0.5, 0, ',', "1"},
        {0.4, 0, ',', "0"},
        {0.005, 2, ',', "0,01"},
        {0.0004, 2, ',', "0,00"},
        // negatives and negative zero
        {-3.7, 2, ',', "-3,70"},
        {-0.0, 2, ',', "0,00"},
        {-0.001, 2, ',', "0,00"},
        {-0.004, 2, '.', "0.00"},
        {-0.005, 2, '.', "-0.01"},
        {1234567.891, 1, ',', "1234567,9"},
        {1e20, 0, ',', "100000000000000000000"},
        {1.5e-10, 3, ',', "0,000"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.v);
        EXPECT_EQ(FormatujLiczbe(p.v, p.miejsca, p.sep), p.oczekiwany);
    }
    // NaN and infinities bypass the separator and decimals and come out as fixed words.
    EXPECT_EQ(FormatujLiczbe(std::nan(""), 2, ','), "NAN");
    EXPECT_EQ(FormatujLiczbe(-INFINITY, 2, ','), "-INF");
}

TEST(FormatujLiczbe, RoundTripsThroughTekstNaLiczbe) {
    for (double v : {0.1, 1.25, -98.2, 12345.678, 0.001}) {
        for (char sep : {',', '.'}) {
            std::string t = FormatujLiczbe(v, 3, sep);
            // 5e-4 is half a unit of the third decimal, the most that rounding to three places can
            // move a value.
            EXPECT_NEAR(TekstNaLiczbe(t, sep), v, 5e-4) << t;
        }
    }
}

namespace {

// The formatting as it was done through printf before the drawing's numbers went through
// to_chars: the reference the faster routine must match text for text.
std::string FormatujPrzezPrintf(double wartosc, int miejsca, char separator) {
    if (std::isnan(wartosc)) return "NAN";
    if (std::isinf(wartosc)) return wartosc < 0 ? "-INF" : "INF";
    if (miejsca < 0) miejsca = 0;
    char bufor[64];
    // "%.14e" gives 15 significant digits and a decimal exponent. 2.675 prints as
    // 2.67500000000000e+00, so a binary value just below a decimal half already reads as that half
    // here.
    std::snprintf(bufor, sizeof bufor, "%.14e", std::abs(wartosc));
    std::string cyfry;
    const char* p = bufor;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') cyfry.push_back(*p);
    const int wykladnik = std::atoi(p + 1);
    // pozycja counts the integer digits (1 for 2.675), and zachowane counts the digits kept after
    // rounding (3 at two places).
    int pozycja = wykladnik + 1;
    const int zachowane = pozycja + miejsca;
    std::string wynikCyfry;
    // Every kept place lies above the first digit. For 1.5e-10 at three places, zachowane is -9+3
    // = -6, which gives "0000" and so "0,000".
    if (zachowane < 0) {
        wynikCyfry.assign(static_cast<size_t>(1 + miejsca), '0');
    } else {
        // The digit string is padded so that the index zachowane exists. For 1e20 at zero places,
        // zachowane is 21, so 22 digits are needed.
        if (static_cast<int>(cyfry.size()) < zachowane + 1) cyfry.append(zachowane + 1 - cyfry.size(), '0');
        std::string trzymane = cyfry.substr(0, static_cast<size_t>(zachowane));
        // Rounding works on the magnitude, so rounding a half up here rounds away from zero once
        // the sign is added back.
        if (cyfry[static_cast<size_t>(zachowane)] >= '5') {
            int k = static_cast<int>(trzymane.size()) - 1;
            while (k >= 0 && trzymane[static_cast<size_t>(k)] == '9') trzymane[static_cast<size_t>(k--)] = '0';
            if (k >= 0) {
                ++trzymane[static_cast<size_t>(k)];
            } else {
                // The carry ran through every kept digit. 9.995 at two places turns "999" into
                // "000", then "1000", with pozycja rising to 2, which gives "10,00".
                trzymane.insert(trzymane.begin(), '1');
                ++pozycja;
            }
        }
        int calkowite = pozycja;
        if (calkowite < 1) {
            // For 0.05 at one place, zachowane is 0 and trzymane is empty. The half makes it "1"
            // with pozycja 0, and padding turns it into "01", which gives "0,1".
            trzymane.insert(0, static_cast<size_t>(1 - calkowite), '0');
            calkowite = 1;
        }
        wynikCyfry = trzymane;
        if (static_cast<int>(wynikCyfry.size()) < calkowite + miejsca)
            wynikCyfry.append(static_cast<size_t>(calkowite + miejsca) - wynikCyfry.size(), '0');
    }
    const size_t liczbaCalkowitych = wynikCyfry.size() - static_cast<size_t>(miejsca);
    size_t start = 0;
    while (start + 1 < liczbaCalkowitych && wynikCyfry[start] == '0') ++start;
    std::string wynik = wynikCyfry.substr(start, liczbaCalkowitych - start);
    if (miejsca > 0) {
        wynik.push_back(separator);
        wynik.append(wynikCyfry, liczbaCalkowitych, std::string::npos);
    }
    // The minus sign is added only when some kept digit is not zero, so -0.004 at two places gives
    // "0.00" and -0.0 gives no sign.
    const bool zero = wynikCyfry.find_first_not_of('0') == std::string::npos;
    if (wartosc < 0 && !zero) wynik.insert(wynik.begin(), '-');
    return wynik;
}

} // namespace

// The drawing's numbers: the same texts as the printf-based formatting for every kind of
// value the profile holds and the edges of rounding, with 0 to 4 decimals and both
// separators; appending after a text gives that text followed by the number.
TEST(FormatujLiczbe, SameTextsAsThePrintfFormatting) {
    // Hand-picked edges: signed zeros, decimal halves that are not exact in binary, carries across
    // all nines, subnormals, the largest doubles and values past 15 significant digits.
    std::vector<double> wartosci = {0.0,       -0.0,         0.05,        -0.05,      0.005,     0.0049999,
                                    0.5,       1.5,          2.5,         -2.5,       2.675,     1.005,
                                    1.015,     1.025,        -1.045,      0.95,       9.995,     99.995,
                                    999.9995,  -999.9995,    0.45,        0.449999,   123.456,   1e-300,
                                    -1e-300,   5e-324,       1e15,        1e16,       9.99999999999999e14,
                                    123456789012345.6,       -98765432109876.5,       1e22,      1.7976931348623157e308,
                                    -1.7976931348623157e308, 4.35,        8.875,      0.125,     -0.125,
                                    120.005,   119.995,      0.0000005,   0.00005,    110.0,     -3.0000000000000004};
    // Levels, distances and angles as the generated crossings hold them, and their halves.
    for (int i = 0; i < 4000; ++i) {
        const double x = i * 0.0687 - 40.0;
        wartosci.push_back(x);
        wartosci.push_back(std::nextafter(x, 1e9));
        wartosci.push_back(120.0 + 3.0 * std::sin(x / 1.5));
        // Multiples of 0.0005 plus 0.00005 each sit on a half of the fourth decimal.
        wartosci.push_back(std::round(x * 200.0) / 2000.0 + 0.00005);
    }
    // Every power of ten from 1e-20 to 1e25, times mantissas that round to the next digit or carry
    // over, with both signs.
    for (int e = -20; e <= 25; ++e)
        for (double m : {1.0, 4.5, 5.0, 9.5, 9.9999999999999, 0.999999999999995})
            for (double znak : {1.0, -1.0}) wartosci.push_back(znak * m * std::pow(10.0, e));
    size_t roznice = 0;
    for (double v : wartosci)
        for (int miejsca : {0, 1, 2, 3, 4})
            for (char sep : {',', '.'}) {
                const std::string wzor = FormatujPrzezPrintf(v, miejsca, sep);
                const std::string wynik = FormatujLiczbe(v, miejsca, sep);
                // Every difference is counted, but only the first ten are reported, to keep the
                // output short.
                if (wynik != wzor && ++roznice <= 10)
                    ADD_FAILURE() << std::setprecision(17) << v << " (" << miejsca << " miejsc): " << wynik << " zamiast "
                                  << wzor;
                std::string dopisany = "Ro = ";
                // DopiszLiczbe must leave the existing text in place and append exactly what
                // FormatujLiczbe would return.
                DopiszLiczbe(dopisany, v, miejsca, sep);
                if (dopisany != "Ro = " + wzor && ++roznice <= 10) ADD_FAILURE() << "dopisane: " << dopisany;
            }
    EXPECT_EQ(roznice, 0u);
    EXPECT_EQ(FormatujLiczbe(std::nan(""), 1, ','), FormatujPrzezPrintf(std::nan(""), 1, ','));
    EXPECT_EQ(FormatujLiczbe(-INFINITY, 0, ','), FormatujPrzezPrintf(-INFINITY, 0, ','));
    // A negative number of decimals is formatted as zero decimals. 40 and 600 places go far beyond
    // the 15 printed digits and are filled with zeros.
    EXPECT_EQ(FormatujLiczbe(2.5, -1, ','), FormatujPrzezPrintf(2.5, -1, ','));
    EXPECT_EQ(FormatujLiczbe(1.25e300, 40, ','), FormatujPrzezPrintf(1.25e300, 40, ','));
    EXPECT_EQ(FormatujLiczbe(-7.5e-5, 600, '.'), FormatujPrzezPrintf(-7.5e-5, 600, '.'));
}
