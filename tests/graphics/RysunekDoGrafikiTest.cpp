// A drawing's primitives placed into a display list: the transform in reals before
// rounding, cutting to a rectangle or a corridor, polygons with holes, ellipses, texts.

#include "graphics/RysunekDoGrafiki.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace wg;

namespace {

TPrymityw Prymityw(TRodzajPrymitywu rodzaj, std::vector<TPunktRysunku> punkty) {
    TPrymityw p;
    p.Rodzaj = rodzaj;
    p.Punkty = std::move(punkty);
    return p;
}

// Even-odd and non-zero winding of a point in a closed polygon.
std::pair<bool, int> Wewnatrz(const std::vector<DPunkt>& w, DPunkt p) {
    bool parzystosc = false;
    int obieg = 0;
    for (size_t i = 0, j = w.size() - 1; i < w.size(); j = i++) {
        const DPunkt a = w[j], b = w[i];
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x) {
                parzystosc = !parzystosc;
                obieg += b.y > a.y ? 1 : -1;
            }
        }
    }
    return {parzystosc, obieg};
}

} // namespace

TEST(WstawRysunek, MapCoordinatesInMillionsLandNearTheOriginWithTheirMillimetres) {
    TRysunek r;
    r.Prymitywy.push_back(Prymityw(TRodzajPrymitywu::Lamana, {{6500000.123, 5800000.456}, {6500010.623, 5800000.456}}));
    TPrzeksztalcenieRysunku p;
    p.Poczatek = {6500000.0, 5800000.0};
    p.SkalaX = p.SkalaY = 1000; // metres of the map to units of 1 mm
    p.Przesuniecie = {100, 200};
    GGrafika g;
    const TWynikWstawienia w = WstawRysunek(r, p, g);
    EXPECT_EQ(w.Elementy, 1u);
    ASSERT_EQ(g.Elementy.size(), 1u);
    const GElement& e = g.Elementy[0];
    EXPECT_EQ(e.Typ, TypElementu::Linia);
    EXPECT_NEAR(e.Punkty[0].x, 223, 1e-6);
    EXPECT_NEAR(e.Punkty[0].y, 656, 1e-6);
    EXPECT_NEAR(e.Punkty[1].x, 10723, 1e-6);
    EXPECT_EQ((std::array{e.MinX, e.MinY, e.MaxX, e.MaxY}), (std::array{223, 656, 10723, 656}));

    // Without the move the same map would not fit the integer points: it is left out.
    GGrafika g2;
    TPrzeksztalcenieRysunku bez;
    bez.SkalaX = bez.SkalaY = 1000;
    EXPECT_EQ(WstawRysunek(r, bez, g2).PozaZakresem, 1u);
    EXPECT_TRUE(g2.Elementy.empty());
}

TEST(WstawRysunek, CutToARectangleAndToACorridor) {
    TRysunek r;
    // A polyline in and out of the square 0..10 twice.
    r.Prymitywy.push_back(Prymityw(TRodzajPrymitywu::Lamana, {{-5, 5}, {5, 5}, {5, 15}, {8, 15}, {8, 5}, {15, 5}}));
    r.Prymitywy.push_back(Prymityw(TRodzajPrymitywu::Napis, {{20, 20}}));
    r.Prymitywy.push_back(Prymityw(TRodzajPrymitywu::Punkt, {{1, 1}}));
    TPrzeksztalcenieRysunku p;
    p.Obciecie = TObszarRysunku::Prostokat({0, 0}, {10, 10});
    GGrafika g;
    WstawRysunek(r, p, g);
    ASSERT_EQ(g.Elementy.size(), 3u); // two pieces of the line and the point; the text lies outside
    EXPECT_EQ(g.Elementy[0].Punkty, (std::vector<DPunkt>{{0, 5}, {5, 5}, {5, 10}}));
    EXPECT_EQ(g.Elementy[1].Punkty, (std::vector<DPunkt>{{8, 10}, {8, 5}, {10, 5}}));
    EXPECT_EQ(g.Elementy[2].Typ, TypElementu::Elipsa);

    // A corridor 2 wide either side of the diagonal from (0, 0) to (10, 10).
    const TObszarRysunku k = TObszarRysunku::Korytarz({0, 0}, {10, 10}, 2);
    const struct {
        TPunktRysunku p;
        bool w;
    } punkty[] = {{{5, 5}, true}, {{5, 6.9}, true}, {{5, 7.9}, false}, {{-0.5, -0.5}, false}, {{9, 10}, true}, {{10, 11}, false}};
    for (const auto& q : punkty) EXPECT_EQ(k.Zawiera(q.p), q.w) << q.p.X << " " << q.p.Y;
}

TEST(WstawRysunek, PolygonWithAHoleIsOneFillThatEitherRuleLeavesEmptyInside) {
    TRysunek r;
    TPrymityw p = Prymityw(TRodzajPrymitywu::Wielobok, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    p.Otwory = {{{3, 3}, {3, 7}, {7, 7}, {7, 3}}};
    p.Kolor = 0x0000FF;
    p.KolorWypelnienia = 0xFF0000;
    p.StylWypelnienia = StylPedzla::Pelny;
    r.Prymitywy.push_back(p);
    GGrafika g;
    WstawRysunek(r, {}, g);
    // The fill without a pen, then the outer ring and the hole as outlines.
    ASSERT_EQ(g.Elementy.size(), 3u);
    const GElement& w = g.Elementy[0];
    EXPECT_EQ(w.Typ, TypElementu::Wielobok);
    EXPECT_EQ(w.StylLinii, StylPiora::Brak);
    EXPECT_EQ(w.KolorWypelnienia, 0xFF0000);
    for (const auto& [punkt, wypelniony] : {std::pair{DPunkt{1, 1}, true}, {DPunkt{5, 5}, false}, {DPunkt{9, 5}, true}}) {
        const auto [parzystosc, obieg] = Wewnatrz(w.Punkty, punkt);
        EXPECT_EQ(parzystosc, wypelniony) << punkt.x << " " << punkt.y;
        EXPECT_EQ(obieg != 0, wypelniony) << punkt.x << " " << punkt.y;
    }
    for (size_t i : {1u, 2u}) {
        EXPECT_EQ(g.Elementy[i].Typ, TypElementu::Lamana);
        EXPECT_EQ(g.Elementy[i].Kolor, 0x0000FF);
        EXPECT_EQ(g.Elementy[i].Punkty.front(), g.Elementy[i].Punkty.back());
    }
}

TEST(WstawRysunek, EllipsesStayEllipsesWhereTheElementCanHoldThem) {
    const auto kolo = [](double r) {
        TPrymityw p = Prymityw(TRodzajPrymitywu::Elipsa, {{0, 0}});
        p.OsA = {r, 0};
        p.OsB = {0, r};
        return p;
    };
    const struct {
        const char* opis;
        double sx, sy, obrot;
        uint8_t typ;
    } przypadki[] = {
        {"circle turned", 2, 2, 30, TypElementu::Elipsa},
        {"circle stretched along an axis", 2, 1, 0, TypElementu::Elipsa},
        {"stretched and turned", 2, 1, 30, TypElementu::Lamana},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TRysunek r;
        r.Prymitywy.push_back(kolo(10));
        TPrzeksztalcenieRysunku p;
        p.SkalaX = c.sx;
        p.SkalaY = c.sy;
        p.Obrot = c.obrot;
        p.Tolerancja = 0.5;
        GGrafika g;
        WstawRysunek(r, p, g);
        ASSERT_EQ(g.Elementy.size(), 1u);
        const GElement& e = g.Elementy[0];
        EXPECT_EQ(e.Typ, c.typ);
        if (e.Typ == TypElementu::Elipsa) {
            EXPECT_NEAR(e.PromienX, c.obrot == 0 ? 10 * c.sx : 20, 1e-9);
            EXPECT_NEAR(e.PromienY, 10 * c.sy, 1e-9);
            EXPECT_EQ(e.Punkty[0], (DPunkt{-e.PromienX, -e.PromienY}));
            continue;
        }
        // The turned ellipse: every point on it, chords within the tolerance.
        const double k = c.obrot * std::numbers::pi / 180;
        for (const DPunkt& q : e.Punkty) {
            const double x = std::cos(k) * q.x + std::sin(k) * q.y, y = -std::sin(k) * q.x + std::cos(k) * q.y;
            EXPECT_NEAR(x * x / 400 + y * y / 100, 1, 1e-9);
        }
        EXPECT_EQ(e.Punkty.front(), e.Punkty.back());
    }
}

TEST(WstawRysunek, TextBoxTurnsWithTheDrawingAndKeepsItsExactHeight) {
    TRysunek r;
    TPrymityw t = Prymityw(TRodzajPrymitywu::Napis, {{10, 0}});
    t.Tekst = "Łódź";
    t.Wysokosc = 0.5;
    t.Kat = 30;
    t.WyrownaniePoziome = TWyrownaniePoziome::Prawo;
    r.Prymitywy.push_back(t);
    TPrzeksztalcenieRysunku p;
    p.SkalaX = p.SkalaY = 100;
    p.Obrot = 60;
    p.SzerokoscZnaku = 0.5;
    GGrafika g;
    WstawRysunek(r, p, g);
    ASSERT_EQ(g.Elementy.size(), 1u);
    const GElement& e = g.Elementy[0];
    EXPECT_EQ(e.Typ, TypElementu::Napis);
    EXPECT_EQ(e.KatObrotu, 900);
    EXPECT_EQ(e.KatNachylenia, 900);
    EXPECT_EQ(e.Wysokosc, 50);
    EXPECT_DOUBLE_EQ(e.WysokoscDokladna, 50);
    EXPECT_EQ(e.Tekst, "Łódź");
    EXPECT_EQ(e.Czcionka, CzcionkaDomyslna);
    // Four letters of half the height end at the anchor, which the rotation took to (500, 866).
    const double ax = 1000 * std::cos(std::numbers::pi / 3), ay = 1000 * std::sin(std::numbers::pi / 3);
    EXPECT_NEAR(e.Punkty[3].x, ax, 1e-9);
    EXPECT_NEAR(e.Punkty[3].y, ay, 1e-9);
    EXPECT_NEAR(e.Punkty[0].y, ay - 100, 1e-9);
    EXPECT_NEAR(e.Punkty[1].x, ax - 50, 1e-9); // the top lies to the left of an upward text

    // And back: the text keeps its height from its box.
    const TRysunek z = RysunekZGrafiki(g, 0.001);
    ASSERT_EQ(z.Prymitywy.size(), 1u);
    EXPECT_DOUBLE_EQ(z.Prymitywy[0].Wysokosc, 50);
    EXPECT_DOUBLE_EQ(z.Prymitywy[0].Kat, 90);
}

TEST(WstawRysunek, LayersThatAreOffAreLeftOutUnlessAsked) {
    TRysunek r;
    r.Warstwy = {{"A", 0, true}, {"B", 0, false}};
    for (const char* w : {"A", "B"}) {
        TPrymityw p = Prymityw(TRodzajPrymitywu::Lamana, {{0, 0}, {1, 1}});
        p.Warstwa = w;
        r.Prymitywy.push_back(p);
    }
    GGrafika g;
    WstawRysunek(r, {}, g);
    ASSERT_EQ(g.Elementy.size(), 1u);
    EXPECT_EQ(g.Elementy[0].Warstwa, "A");
    TPrzeksztalcenieRysunku wszystkie;
    wszystkie.TylkoWidoczneWarstwy = false;
    GGrafika g2;
    WstawRysunek(r, wszystkie, g2);
    EXPECT_EQ(g2.Elementy.size(), 2u);
}
