#include "model/GeometriaOdcinka.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace wg;

TEST(GeometriaOdcinka, WorkedSegments) {
    struct Przypadek {
        double L, a1, a2;
        double promien;  // expected radius, 0 when not checked
        double zmiana;   // end level minus start level
        double tolerancja;
    };
    const Przypadek przypadki[] = {
        {50, 10, 0, 287.939, -4.374, 5e-4},  // sag ending horizontal
        {50, -10, 0, 287.939, 4.374, 5e-4},  // rising by the same amount
        {20, 10, 0, 115.175, -1.7498, 5e-5}, // the radius the entry stores for these values
        {20, -10, 0, 115.175, 1.7498, 5e-5},
        {20, 0, 10, 115.175, -1.7498, 5e-5}, // crest starting horizontal
        {30, 5, -5, 0, 0.0, 0.0},            // angles cancel: both ends at the same level
        {30, -3, 7, 0, -30 * std::tan(2 * KatNaRadiany), 1e-12},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.L << " " << p.a1 << " " << p.a2);
        if (p.promien > 0) {
            EXPECT_NEAR(PromienLuku(p.L, p.a1, p.a2), p.promien, 5e-4);
        }
        EXPECT_NEAR(PoziomKoncaLuku(100.0, p.L, p.a1, p.a2) - 100.0, p.zmiana, p.tolerancja);
        EXPECT_GE(SpadekLuku(p.L, p.a1, p.a2), 0.0);
    }
    EXPECT_EQ(PoziomKoncaLuku(100.0, 30, 5, -5), 100.0);
}

TEST(GeometriaOdcinka, StraightSegmentAndDegenerateRadius) {
    EXPECT_NEAR(PoziomKoncaProstego(100.0, 20, 10), 96.473, 5e-4);
    EXPECT_NEAR(PoziomKoncaProstego(100.0, 20, -10), 103.527, 5e-4);
    EXPECT_EQ(PoziomKoncaProstego(100.0, 20, 0), 100.0);
    // Equal angles (also a negative zero against zero) have no arc.
    EXPECT_FALSE(std::isfinite(PromienLuku(20, 10, 10)));
    EXPECT_FALSE(std::isfinite(PromienLuku(20, -0.0, 0.0)));
    // The truncated constant, not pi/180: visible in the fourth decimal of a long radius.
    EXPECT_NE(PromienLuku(1000, 0.1, 0), 1000 / (2 * std::sin(0.05 * M_PI / 180) * std::cos(0.05 * M_PI / 180)));
}

TEST(GeometriaOdcinka, FillsASegment) {
    TOdcinek o;
    o.Dlugosc = 50;
    o.KatPoczatku = 10;
    o.KatKonca = 0;
    o.WezelPoczatkowy.OsRury = 100;
    UstawGeometrieOdcinka(o, true);
    EXPECT_EQ(o.Rodzaj, "Krzywy");
    EXPECT_NEAR(o.Promien, 287.9386, 1e-4);
    EXPECT_FALSE(o.KatRosnie);
    EXPECT_NEAR(o.WezelKoncowy.OsRury, 95.626, 5e-4);

    o.KatKonca = 12;
    UstawGeometrieOdcinka(o, false); // straight follows the start angle
    EXPECT_EQ(o.Rodzaj, "Prosty");
    EXPECT_EQ(o.Promien, 0.0);
    EXPECT_TRUE(o.KatRosnie);
    EXPECT_NEAR(o.WezelKoncowy.OsRury, 100 - 50 * std::tan(10 * KatNaRadiany), 1e-12);
}
