#include "model/Liczby.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace wg;

TEST(TekstNaLiczbe, AcceptsCommaAndPointOnBothSystems) {
    for (char sep : {',', '.'}) {
        SCOPED_TRACE(sep);
        EXPECT_DOUBLE_EQ(TekstNaLiczbe("2,5", sep), 2.5);
        EXPECT_DOUBLE_EQ(TekstNaLiczbe("2.5", sep), 2.5);
        EXPECT_DOUBLE_EQ(TekstNaLiczbe(" -120,25 ", sep), -120.25);
        EXPECT_DOUBLE_EQ(TekstNaLiczbe("+7", sep), 7.0);
        EXPECT_DOUBLE_EQ(TekstNaLiczbe(",5", sep), 0.5);
        EXPECT_DOUBLE_EQ(TekstNaLiczbe("5.", sep), 5.0);
        EXPECT_DOUBLE_EQ(TekstNaLiczbe("1,5E2", sep), 150.0);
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
            TekstNaLiczbe(p.tekst, p.sep);
            ADD_FAILURE() << "converted";
        } catch (const BladKonwersji& e) {
            EXPECT_EQ(e.Tekst(), p.tekst);
            EXPECT_NE(std::string(e.what()).find(p.tekst), std::string::npos);
        }
    }
}

TEST(TekstNaCalkowita, PlainIntegers) {
    EXPECT_EQ(TekstNaCalkowita("160"), 160);
    EXPECT_EQ(TekstNaCalkowita(" -5 "), -5);
    EXPECT_EQ(TekstNaCalkowita("70000"), 70000);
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
    EXPECT_EQ(FormatujLiczbe(std::nan(""), 2, ','), "NAN");
    EXPECT_EQ(FormatujLiczbe(-INFINITY, 2, ','), "-INF");
}

TEST(FormatujLiczbe, RoundTripsThroughTekstNaLiczbe) {
    for (double v : {0.1, 1.25, -98.2, 12345.678, 0.001}) {
        for (char sep : {',', '.'}) {
            std::string t = FormatujLiczbe(v, 3, sep);
            EXPECT_NEAR(TekstNaLiczbe(t, sep), v, 5e-4) << t;
        }
    }
}
