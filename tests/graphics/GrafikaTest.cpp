#include "graphics/Grafika.h"
#include "podstawa/Zaokraglanie.h"
#include "wsparcie/Elementy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace wg;
using test::Element;

TEST(Rnd, HalvesGoToTheEvenNeighbour) {
    struct Przypadek {
        double x;
        int32_t r;
    };
    const Przypadek przypadki[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},   {-0.5, 0},  {-1.5, -2},
                                   {-2.5, -2}, {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {1e12, INT32_MAX},
                                   {-1e12, INT32_MIN}};
    for (const auto& p : przypadki) EXPECT_EQ(rnd(p.x), p.r) << p.x;
    EXPECT_EQ(rnd(std::nan("")), 0);
    EXPECT_EQ(CzescCalkowita(-3.7), -3.0);
    EXPECT_EQ(CzescCalkowita(123.97), 123.0);
}

namespace {
struct Granice {
    int32_t minX, minY, maxX, maxY;
};
void Sprawdz(const GElement& e, Granice g) {
    EXPECT_EQ(e.MinX, g.minX);
    EXPECT_EQ(e.MinY, g.minY);
    EXPECT_EQ(e.MaxX, g.maxX);
    EXPECT_EQ(e.MaxY, g.maxY);
}
} // namespace

TEST(WyliczGranice, EveryKind) {
    using namespace TypElementu;
    // Two-point kinds use only P0 and P1, even when more points are present.
    for (uint8_t t : {Linia, Elipsa, Prostokat}) {
        SCOPED_TRACE(int(t));
        Sprawdz(Element(t, {{10, 50}, {-4, 7}, {1000, 1000}}), {-4, 7, 10, 50});
    }
    for (uint8_t t : {Lamana, Wielobok}) {
        SCOPED_TRACE(int(t));
        Sprawdz(Element(t, {{0, 0}, {5, -3}, {-2, 8}}), {-2, -3, 5, 8});
    }
    // A coinciding line has zero-size bounds; unknown kinds stay at the first point.
    Sprawdz(Element(Linia, {{3, 3}, {3, 3}}), {3, 3, 3, 3});
    Sprawdz(Element(Brak, {{1, 2}, {9, 9}}), {1, 2, 1, 2});
    Sprawdz(Element(7, {{1, 2}, {9, 9}}), {1, 2, 1, 2});
}

TEST(WyliczGranice, VerticalTextBoxExtendsLeftAndUp) {
    // A text at 900 with height 40 and width 200 from P0 = (100, 50): P1 lies 40 to the
    // left of P0, the box runs 200 upward.
    GElement e = Element(TypElementu::Napis, {{100, 50}, {60, 50}, {60, 250}, {100, 250}});
    Sprawdz(e, {60, 50, 100, 250});
    // An empty text still has its four-point box.
    GElement pusty = Element(TypElementu::Napis, {{0, 0}, {0, 39}, {0, 39}, {0, 0}});
    Sprawdz(pusty, {0, 0, 0, 39});
}

TEST(WyliczGranice, UsesRoundedPointsAndKeepsBoundsWithoutPoints) {
    GElement e = Element(TypElementu::Linia, {{0.5, 1.5}, {2.5, -0.5}});
    ASSERT_EQ(e.Pointy().size(), e.Punkty.size());
    EXPECT_EQ(e.Pointy()[0], (TPoint{0, 2}));
    EXPECT_EQ(e.Pointy()[1], (TPoint{2, 0}));
    Sprawdz(e, {0, 0, 2, 2});

    GElement bez;
    bez.Typ = TypElementu::Linia;
    bez.MinX = 7;
    WyliczGranice(bez);
    Sprawdz(bez, {7, 0, 0, 0});
}

TEST(GGrafika, InicjujDodajElementWyliczWielkosc) {
    GGrafika g;
    g.Inicjuj();
    EXPECT_TRUE(g.Elementy.empty());
    g.WyliczWielkosc();
    EXPECT_EQ(g.SzerokoscX, 0);
    EXPECT_EQ(g.SzerokoscY, 0);

    GElement& e = g.DodajElement();
    EXPECT_EQ(e, GElement{}); // a new element is all zero
    e.Typ = TypElementu::Linia;
    UstawPunkty(e, {{0, 0}, {120, -30}});
    GElement& f = g.DodajElement();
    f.Typ = TypElementu::Lamana;
    UstawPunkty(f, {{-5, 10}, {40, 300}, {50, 0}});
    ASSERT_EQ(g.Elementy.size(), 2u);
    EXPECT_EQ(g.Elementy[0].Typ, TypElementu::Linia); // order kept
    g.WyliczWielkosc();
    EXPECT_EQ(g.SzerokoscX, 120);
    EXPECT_EQ(g.SzerokoscY, 300);

    g.Bufor.emplace_back();
    g.Inicjuj();
    EXPECT_TRUE(g.Elementy.empty());
    EXPECT_TRUE(g.Bufor.empty());
    EXPECT_EQ(g.SzerokoscX, 0);
    EXPECT_EQ(g.SzerokoscY, 0);
}

// Integer points are kept only when they are not the real points rounded, so an element
// costs no second copy of its points; what was set is what comes back either way.
TEST(GElement, KeepsIntegerPointsOnlyWhenTheyDiffer) {
    struct Przypadek {
        const char* nazwa;
        std::vector<TPoint> pointy;
        bool odrebne;
        Granice granice;
    };
    const std::vector<Przypadek> przypadki = {
        {"rounded", {{0, 2}, {2, 0}}, false, {0, 0, 2, 2}},
        {"different", {{0, 2}, {9, -4}}, true, {0, -4, 9, 2}},
        {"none beside real points", {}, true, {0, 0, 2, 2}},
        {"fewer", {{0, 2}}, true, {0, 2, 0, 2}},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        GElement e = Element(TypElementu::Linia, {{0.5, 1.5}, {2.5, -0.5}});
        e.UstawPointy(p.pointy);
        EXPECT_EQ(e.MaOdrebnePointy, p.odrebne);
        EXPECT_EQ(e.PointyOdrebne.empty(), !p.odrebne || p.pointy.empty());
        EXPECT_EQ(e.Pointy(), p.pointy);
        EXPECT_EQ(e.LiczbaPointow(), p.pointy.size());
        WyliczGranice(e);
        Sprawdz(e, p.granice);
        // Setting the real points again makes the integer points follow them.
        UstawPunkty(e, {{4.4, 5.6}, {-1.5, 0}});
        EXPECT_FALSE(e.MaOdrebnePointy);
        EXPECT_EQ(e.Pointy(), (std::vector<TPoint>{{4, 6}, {-2, 0}}));
    }
}
