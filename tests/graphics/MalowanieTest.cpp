#include "graphics/Malowanie.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace wg;

namespace {

// Records every call, in order, as a kind letter, the pen and the numbers it got.
struct Zapis {
    char rodzaj; // L line, E ellipse, P polyline, N text
    GPioro pioro;
    std::vector<double> liczby;
    GNapis napis;
};

class PlotnoZapisujace : public GPlotno {
  public:
    std::vector<Zapis> zapisy;
    void RysujLinie(const GPioro& p, DPunkt a, DPunkt b) override { zapisy.push_back({'L', p, {a.x, a.y, b.x, b.y}, {}}); }
    void RysujElipse(const GPioro& p, int32_t l, int32_t d, int32_t s, int32_t w) override {
        zapisy.push_back({'E', p, {double(l), double(d), double(s), double(w)}, {}});
    }
    void RysujLamana(const GPioro& p, const std::vector<TPoint>& pkt) override {
        Zapis z{'P', p, {}, {}};
        for (const TPoint& q : pkt) z.liczby.insert(z.liczby.end(), {double(q.x), double(q.y)});
        zapisy.push_back(z);
    }
    void RysujNapis(const GNapis& n) override { zapisy.push_back({'N', {}, {}, n}); }
};

GElement Element(uint8_t typ, std::vector<DPunkt> p, uint8_t grubosc = 1, int32_t styl = StylPiora::Ciagly) {
    GElement e;
    e.Typ = typ;
    e.Grubosc = grubosc;
    e.StylLinii = styl;
    e.Kolor = 0x123456;
    UstawPunkty(e, std::move(p));
    return e;
}

GElement Tekst(std::vector<DPunkt> p, uint16_t wysokosc, uint8_t widoczny = 1) {
    GElement e = Element(TypElementu::Napis, std::move(p));
    e.Wysokosc = wysokosc;
    e.Widoczny = widoczny;
    e.Tekst = "Rzędna";
    e.Czcionka = CzcionkaDomyslna;
    return e;
}

std::vector<Zapis> Widoczne(GElement e, int32_t ox, int32_t oy, double s, int32_t pw, int32_t ph) {
    GGrafika g;
    g.Elementy.push_back(std::move(e));
    PlotnoZapisujace p;
    NarysujWidoczne(g, p, ox, oy, s, pw, ph);
    return p.zapisy;
}

} // namespace

TEST(NarysujWidoczne, TouchingAnEdgeIsCulledOverlappingByOneUnitIsNot) {
    // ox 100, oy -50, zoom 2, window 1000 x 800: left -50, right 450, bottom 25, top 425.
    struct Przypadek {
        const char* krawedz;
        std::vector<DPunkt> styka, zachodzi;
    };
    const Przypadek przypadki[] = {
        {"left", {{-80, 100}, {-50, 200}}, {{-80, 100}, {-49, 200}}},
        {"right", {{450, 100}, {480, 200}}, {{449, 100}, {480, 200}}},
        {"bottom", {{0, 0}, {100, 25}}, {{0, 0}, {100, 26}}},
        {"top", {{0, 425}, {100, 500}}, {{0, 424}, {100, 500}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.krawedz);
        EXPECT_TRUE(Widoczne(Element(TypElementu::Linia, p.styka), 100, -50, 2.0, 1000, 800).empty());
        EXPECT_EQ(Widoczne(Element(TypElementu::Linia, p.zachodzi), 100, -50, 2.0, 1000, 800).size(), 1u);
    }
    // Wholly outside, and spanning the whole window.
    EXPECT_TRUE(Widoczne(Element(TypElementu::Linia, {{500, 500}, {600, 600}}), 100, -50, 2.0, 1000, 800).empty());
    EXPECT_EQ(Widoczne(Element(TypElementu::Linia, {{-1000, -1000}, {5000, 5000}}), 100, -50, 2.0, 1000, 800).size(), 1u);
}

TEST(NarysujElement, SizeTestNeedsMoreThanFiveLogicalUnitsOneWay) {
    struct Przypadek {
        std::vector<DPunkt> punkty;
        double s;
        bool malowany;
    };
    const Przypadek przypadki[] = {
        {{{0, 0}, {3, 0}}, 1.0, false}, {{{0, 0}, {3, 0}}, 2.0, true},  {{{0, 0}, {5, 5}}, 1.0, false},
        {{{0, 0}, {0, 6}}, 1.0, true},  {{{0, 0}, {5, 5}}, 1.01, true}, {{{0, 0}, {100, 100}}, 0.05, false},
    };
    for (const auto& p : przypadki) {
        GElement e = Element(TypElementu::Linia, p.punkty);
        PlotnoZapisujace plotno;
        NarysujElement(e, plotno, 0, 0, p.s);
        EXPECT_EQ(plotno.zapisy.size(), p.malowany ? 1u : 0u) << p.punkty[1].x << "," << p.punkty[1].y << " s=" << p.s;
    }
}

TEST(NarysujElement, LinesAndPolylinesAreMappedAndDashedAlike) {
    // s = 1.5: 3 -> 4.5 -> 4 and 5 -> 7.5 -> 8 (halves to even), then the offsets.
    for (int32_t styl : {StylPiora::Kreskowy, StylPiora::Kropkowy, StylPiora::KreskaKropka}) {
        SCOPED_TRACE(styl);
        GElement linia = Element(TypElementu::Linia, {{3, 5}, {40, -20}}, 4, styl);
        GElement lamana = Element(TypElementu::Lamana, {{3, 5}, {40, -20}, {41, 0}}, 2, styl);
        PlotnoZapisujace p;
        NarysujElement(linia, p, 7, -2, 1.5);
        NarysujElement(lamana, p, 7, -2, 1.5);
        ASSERT_EQ(p.zapisy.size(), 2u);
        EXPECT_EQ(p.zapisy[0].rodzaj, 'L');
        EXPECT_EQ(p.zapisy[0].liczby, (std::vector<double>{11, 6, 67, -32}));
        EXPECT_EQ(p.zapisy[0].pioro, (GPioro{0x123456, 9.0, {15.0f, 5.0f}}));
        EXPECT_EQ(p.zapisy[1].rodzaj, 'P');
        EXPECT_EQ(p.zapisy[1].liczby, (std::vector<double>{11, 6, 67, -32, 69, -2}));
        EXPECT_EQ(p.zapisy[1].pioro, (GPioro{0x123456, 5.0, {15.0f, 5.0f}}));
        // The pattern painted with is written into the element.
        EXPECT_EQ(linia.WzorLinii, (std::vector<float>{15.0f, 5.0f}));
        EXPECT_EQ(linia.SkalaWzoru, 1.0);
    }
    GElement ciagla = Element(TypElementu::Linia, {{0, 0}, {100, 0}}, 0);
    PlotnoZapisujace p;
    NarysujElement(ciagla, p, 0, 0, 1.0);
    ASSERT_EQ(p.zapisy.size(), 1u);
    EXPECT_EQ(p.zapisy[0].pioro, (GPioro{0x123456, 0.0, {}}));
    EXPECT_TRUE(ciagla.WzorLinii.empty());
}

TEST(NarysujElement, EllipseBoxGrowsRightAndUpAndIsAlwaysSolid) {
    GElement e = Element(TypElementu::Elipsa, {{10, 20}, {30, 60}}, 3, StylPiora::Kreskowy);
    PlotnoZapisujace p;
    NarysujElement(e, p, 7, 3, 1.5);
    ASSERT_EQ(p.zapisy.size(), 1u);
    EXPECT_EQ(p.zapisy[0].rodzaj, 'E');
    EXPECT_EQ(p.zapisy[0].liczby, (std::vector<double>{22, 33, 30, 60}));
    EXPECT_EQ(p.zapisy[0].pioro, (GPioro{0x123456, 7.0, {}}));
}

TEST(NarysujElement, TextIsPaintedOnlyWhenVisibleAndTallerThanOneUnit) {
    const std::vector<DPunkt> pudlo = {{100, 200}, {100, 236}, {400, 236}, {400, 200}};
    struct Przypadek {
        uint16_t wysokosc;
        uint8_t widoczny;
        double s;
        bool malowany;
    };
    const Przypadek przypadki[] = {
        {36, 1, 1.0, true}, {36, 0, 1.0, false}, {36, 2, 1.0, false},
        {2, 1, 0.5, false}, // 1 unit high
        {3, 1, 0.5, true},  // 1.5 rounds to 2
        {5, 1, 0.5, true},  // 2.5 rounds to 2
        {1, 1, 1.0, false},
    };
    for (const auto& c : przypadki) {
        GElement e = Tekst(pudlo, c.wysokosc, c.widoczny);
        PlotnoZapisujace p;
        NarysujElement(e, p, 0, 0, c.s);
        EXPECT_EQ(p.zapisy.size(), c.malowany ? 1u : 0u) << c.wysokosc << " " << int(c.widoczny) << " " << c.s;
    }
}

TEST(NarysujElement, TextCarriesItsFontRecordScaledAndAnchoredTopLeft) {
    GElement e = Tekst({{100, 200}, {64, 200}, {64, 500}, {100, 500}}, 36);
    e.KatNachylenia = e.KatObrotu = 900;
    e.Szerokosc = 10;
    e.WagaCzcionki = 700;
    e.Kursywa = e.Podkreslenie = e.Przekreslenie = 1;
    e.StylWypelnienia = StylPedzla::Brak;
    PlotnoZapisujace p;
    NarysujElement(e, p, 10, -4, 2.0);
    ASSERT_EQ(p.zapisy.size(), 1u);
    const GNapis& n = p.zapisy[0].napis;
    EXPECT_EQ(n.X, 138);
    EXPECT_EQ(n.Y, 396);
    EXPECT_EQ(n.Wysokosc, 72);
    EXPECT_EQ(n.Szerokosc, 20);
    EXPECT_EQ(n.Kat, 900);
    EXPECT_EQ(n.Kolor, 0x123456);
    EXPECT_EQ(n.Waga, 700);
    EXPECT_TRUE(n.Kursywa && n.Podkreslenie && n.Przekreslenie);
    EXPECT_EQ(n.Czcionka, "Arial Narrow");
    EXPECT_EQ(n.Tekst, "Rzędna");
}

TEST(NarysujElement, KindsAndPointCountsThatPaintNothing) {
    std::vector<GElement> elementy = {
        Element(TypElementu::Prostokat, {{0, 0}, {500, 500}}),
        Element(TypElementu::Wielobok, {{0, 0}, {500, 0}, {500, 500}}),
        Element(TypElementu::Brak, {{0, 0}, {500, 500}}),
        Element(TypElementu::Lamana, {{0, 0}}),
        Element(TypElementu::Linia, {{0, 0}}),
        Element(TypElementu::Elipsa, {}),
        Tekst({{0, 0}}, 36),
    };
    for (GElement& e : elementy) {
        // Bounds as a damaged file could give them, so only the kind rules decide.
        e.MinX = e.MinY = 0;
        e.MaxX = e.MaxY = 500;
        PlotnoZapisujace p;
        NarysujElement(e, p, 0, 0, 1.0);
        EXPECT_TRUE(p.zapisy.empty()) << int(e.Typ) << " with " << e.Punkty.size() << " points";
    }
}

TEST(NarysujWszystko, PaintsInListOrderWithoutCulling) {
    GGrafika g;
    g.Elementy.push_back(Element(TypElementu::Linia, {{-900, -900}, {-800, -900}}));
    g.Elementy.push_back(Element(TypElementu::Elipsa, {{0, 0}, {50, 50}}));
    g.Elementy.push_back(Element(TypElementu::Lamana, {{0, 0}, {50, 50}}));
    g.Elementy.push_back(Element(TypElementu::Linia, {{10, 10}, {50, 50}}));
    PlotnoZapisujace wszystko, widoczne;
    NarysujWszystko(g, wszystko, 0, 0, 1.0);
    NarysujWidoczne(g, widoczne, 0, 0, 1.0, 1000, 1000);
    std::string a, b;
    for (const auto& z : wszystko.zapisy) a += z.rodzaj;
    for (const auto& z : widoczne.zapisy) b += z.rodzaj;
    EXPECT_EQ(a, "LEPL");
    EXPECT_EQ(b, "EPL");
}

TEST(NarysujElement, FarPointsSaturateAtTheCoordinateRange) {
    // A coordinate at the edge of the 32-bit range (a huge profile length) mapped with an
    // offset that pushes it further out stays at the edge instead of wrapping around.
    constexpr double Max = 2147483647.0, Min = -2147483648.0;
    struct Przypadek {
        uint8_t typ;
        double x;
        int32_t ox;
        double s;
        double oczekiwany;
    };
    const Przypadek przypadki[] = {
        {TypElementu::Linia, Max, 10, 1.0, Max},     {TypElementu::Linia, Min, -10, 1.0, Min},
        {TypElementu::Linia, Max / 2, 10, 4.0, Max}, {TypElementu::Lamana, Max, 2000, 1.0, Max},
        {TypElementu::Lamana, Min, -2000, 1.0, Min},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(::testing::Message() << int(c.typ) << " x=" << c.x << " ox=" << c.ox << " s=" << c.s);
        GElement e = Element(c.typ, {{0, 0}, {c.x, 0}});
        PlotnoZapisujace p;
        NarysujElement(e, p, c.ox, 0, c.s);
        ASSERT_EQ(p.zapisy.size(), 1u);
        EXPECT_EQ(p.zapisy[0].liczby[2], c.oczekiwany);
    }
    GElement napis = Tekst({{0, 0}, {Max, 36}, {Max, 36}, {Max, 0}}, 36);
    PlotnoZapisujace p;
    NarysujElement(napis, p, 5, 0, 1.0);
    ASSERT_EQ(p.zapisy.size(), 1u);
    EXPECT_EQ(p.zapisy[0].napis.X, 2147483647);
}
