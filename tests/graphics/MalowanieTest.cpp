#include "PlotnoZapisujace.h"
#include "wsparcie/Elementy.h"

#include "graphics/Malowanie.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <limits>
#include <random>
#include <string>
#include <vector>

using namespace wg;
using wg::testy::PlotnoZapisujace;
using wg::testy::WidoczneBezIndeksu;
using wg::testy::Zapis;

namespace {

// Painted in one colour, so that a pen is told by its width and pattern.
GElement Element(uint8_t typ, std::vector<DPunkt> p, uint8_t grubosc = 1, int32_t styl = StylPiora::Ciagly) {
    return test::Element(typ, std::move(p), 0x123456, grubosc, styl);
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

// A list with what culling must get right: bounds on a 10-unit grid (window edges fall
// on them), elements of no size, elements without points (bounds as stored), bounds at
// the ends of the 32-bit range, bounds a damaged file gives (minimum above maximum) and
// lines across the whole drawing. Each element's colour is its place in the list.
GGrafika ListaDoKadrowania(uint32_t ziarno = 16) {
    std::mt19937 los(ziarno);
    constexpr double Max = 2147483647.0, Min = -2147483648.0;
    GGrafika g;
    for (int i = 0; i < 3000; ++i) {
        const double x = double(los() % 400) * 10, y = double(los() % 200) * 10;
        const double dx = double(los() % 30) * 10, dy = double(los() % 20) * 10;
        switch (i % 8) {
        case 0:
            g.Elementy.push_back(Element(TypElementu::Lamana, {{x, y}, {x + dx, y}, {x + dx, y + dy}}, 2));
            break;
        case 1:
            g.Elementy.push_back(Tekst({{x, y}, {x, y + 36}, {x + dx, y + 36}, {x + dx, y}}, 36));
            break;
        case 2:
            g.Elementy.push_back(Element(TypElementu::Elipsa, {{x, y}, {x + dx, y + dy}}));
            break;
        default:
            g.Elementy.push_back(Element(TypElementu::Linia, {{x, y}, {x + dx, y + dy}}, 1, int32_t(i % 3)));
        }
    }
    GElement bezPunktow = Element(TypElementu::Linia, {});
    GElement nieswiezy = bezPunktow;
    nieswiezy.MinX = 100, nieswiezy.MinY = 100, nieswiezy.MaxX = 3000, nieswiezy.MaxY = 1500;
    GElement odwrocony = Element(TypElementu::Linia, {{100, 100}, {3000, 1500}});
    std::swap(odwrocony.MinX, odwrocony.MaxX);
    const GElement szczegolne[] = {
        bezPunktow,
        nieswiezy,
        odwrocony,
        Element(TypElementu::Linia, {{Min, 500}, {Max, 500}}),
        Element(TypElementu::Linia, {{0, Min}, {0, Max}}),
        Element(TypElementu::Linia, {{Max - 100, 20}, {Max, 400}}),
        Element(TypElementu::Lamana, {{Min, Min}, {Min + 300, Min + 300}}),
        Element(TypElementu::Linia, {{-50, 1000}, {4500, 1000}}),
    };
    for (size_t i = 0; i < std::size(szczegolne); ++i)
        g.Elementy.insert(g.Elementy.begin() + ptrdiff_t(7 + i * 397), szczegolne[i]);
    for (size_t i = 0; i < g.Elementy.size(); ++i) g.Elementy[i].Kolor = int32_t(i);
    return g;
}

struct Widok {
    int32_t ox, oy;
    double s;
    int32_t pw, ph;
};

// Views over that list: window edges on the grid at 100 % and at half units, deep zooms,
// a view so far out that the size test drops nearly everything, empty windows, the ends
// of the coordinate range, and a zoom of 0 (the window becomes infinite or NaN).
const Widok WidokiKadrowania[] = {
    {0, 0, 1.0, 1000, 800},
    {-1000, -500, 1.0, 1000, 1000},
    {-3, -7, 2.0, 997, 1001},
    {-20000, -10000, 10.0, 4515, 2540},
    {-200000, -50000, 50.0, 4515, 2540},
    {10, 0, 0.05, 4515, 2540},
    {10, 0, 0.002, 4515, 2540},
    {10, 0, 1.0, 0, 0},
    {-2147483000, 0, 1.0, 4515, 2540},
    {2147483000, 2147483000, 1.0, 4515, 2540},
    {10, 10, 0.0, 100, 100},
    {0, 0, 0.0, 100, 100},
};

std::vector<uint32_t> NachodzaceBezIndeksu(const GGrafika& g, const Widok& w) {
    const double lewa = -double(w.ox) / w.s, prawa = (double(w.pw) - w.ox) / w.s;
    const double dol = -double(w.oy) / w.s, gora = (double(w.ph) - w.oy) / w.s;
    std::vector<uint32_t> wynik;
    for (size_t i = 0; i < g.Elementy.size(); ++i) {
        const GElement& e = g.Elementy[i];
        if (e.MinX < prawa && e.MinY < gora && e.MaxX > lewa && e.MaxY > dol) wynik.push_back(uint32_t(i));
    }
    return wynik;
}

// The index finds the same elements as testing each one, and painting through it makes
// the same calls, in the same order.
void PorownajZeSkanem(GGrafika& g, const Widok& w) {
    SCOPED_TRACE(::testing::Message() << "ox " << w.ox << " oy " << w.oy << " s " << w.s << " " << w.pw << "x"
                                      << w.ph);
    const double lewa = -double(w.ox) / w.s, prawa = (double(w.pw) - w.ox) / w.s;
    const double dol = -double(w.oy) / w.s, gora = (double(w.ph) - w.oy) / w.s;
    const std::vector<uint32_t> oczekiwane = NachodzaceBezIndeksu(g, w);
    EXPECT_EQ(g.IndeksGranic.Nachodzace(g.Elementy, lewa, prawa, dol, gora), oczekiwane);
    const std::vector<Zapis> wzor = WidoczneBezIndeksu(g.Elementy, w.ox, w.oy, w.s, w.pw, w.ph);
    EXPECT_EQ(testy::Widoczne(g, w.ox, w.oy, w.s, w.pw, w.ph), wzor);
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

// Below 3 pixels of cell height a text cannot be read: it is a hairline in its colour
// along the middle of its frame, turned with it; from 3 pixels up it is the text itself.
TEST(NarysujElement, TextTooLowToReadIsAHairlineAlongItsFrame) {
    const std::vector<DPunkt> poziomy = {{100, 200}, {100, 236}, {400, 236}, {400, 200}};
    const std::vector<DPunkt> pionowy = {{100, 200}, {64, 200}, {64, 500}, {100, 500}};
    const GPioro wloskowa{0x123456, 0.0, {}};
    struct Przypadek {
        const std::vector<DPunkt>* ramka;
        uint16_t kat;
        double s;
        int32_t ox, oy;
        std::vector<Zapis> zapisy; // a text: only its kind and height are compared
    };
    GNapis osiem;
    osiem.Wysokosc = 8;
    const Przypadek przypadki[] = {
        {&poziomy, 0, 0.1, 0, 0, {{'L', wloskowa, {10, 22, 40, 22}, {}}}},      // 4 units, 1.7 px
        {&poziomy, 0, 0.19, 5, -3, {{'L', wloskowa, {24, 38, 81, 38}, {}}}},    // 7 units, 3.0 px less a little
        {&poziomy, 0, 0.21, 0, 0, {{'N', {}, {}, osiem}}},                      // 8 units, 3.4 px
        {&pionowy, 900, 0.1, 0, 0, {{'L', wloskowa, {8, 20, 8, 50}, {}}}},      // up the page
        {&pionowy, 900, 0.21, 0, 0, {{'N', {}, {}, osiem}}},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.s);
        GElement e = Tekst(*c.ramka, 36);
        e.KatNachylenia = e.KatObrotu = c.kat;
        e.StylLinii = StylPiora::Kreskowy; // the hairline is solid whatever the element says
        PlotnoZapisujace p;
        NarysujElement(e, p, c.ox, c.oy, c.s);
        ASSERT_EQ(p.zapisy.size(), 1u);
        if (c.zapisy[0].rodzaj == 'N') {
            EXPECT_EQ(p.zapisy[0].rodzaj, 'N');
            EXPECT_EQ(p.zapisy[0].napis.Wysokosc, 8);
            EXPECT_EQ(p.zapisy[0].napis.Tekst, "Rzędna");
        } else {
            EXPECT_EQ(p.zapisy, c.zapisy);
        }
    }
    // A text without its frame has no place for the line: nothing.
    GElement bezRamki = Tekst({{100, 200}, {100, 236}}, 36);
    PlotnoZapisujace p;
    NarysujElement(bezRamki, p, 0, 0, 0.1);
    EXPECT_TRUE(p.zapisy.empty());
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

TEST(NarysujWidoczne, TheIndexPaintsWhatTestingEveryElementPaints) {
    GGrafika g = ListaDoKadrowania();
    size_t lacznie = 0;
    for (const Widok& w : WidokiKadrowania) {
        PorownajZeSkanem(g, w);
        lacznie += NachodzaceBezIndeksu(g, w).size();
    }
    // The views between them see some of the list and miss some of it.
    EXPECT_GT(lacznie, 0u);
    EXPECT_LT(lacznie, std::size(WidokiKadrowania) * g.Elementy.size());
    // Lists of no, one and a few elements.
    for (size_t n : {0, 1, 2, 17}) {
        GGrafika maly;
        maly.Elementy.assign(g.Elementy.begin(), g.Elementy.begin() + ptrdiff_t(n));
        for (const Widok& w : WidokiKadrowania) PorownajZeSkanem(maly, w);
    }
}

TEST(NarysujWidoczne, TheIndexFollowsEveryChangeOfTheList) {
    const GGrafika inna = ListaDoKadrowania(61);
    struct Zmiana {
        const char* nazwa;
        std::function<void(GGrafika&)> zmien;
    };
    const Zmiana zmiany[] = {
        // Filled again in the same buffer, as a generator does: same size, same storage.
        {"Inicjuj and DodajElement",
         [&](GGrafika& g) {
             g.Inicjuj();
             for (const GElement& e : inna.Elementy) g.DodajElement() = e;
         }},
        {"a whole list assigned", [&](GGrafika& g) { g = inna; }},
        {"a whole list moved in", [&](GGrafika& g) { g = GGrafika(inna); }},
        {"bounds changed in place, then Uniewaznij",
         [&](GGrafika& g) {
             // (Bounds at the bottom of the 32-bit range stay where they are.)
             const auto przesun = [](int32_t& v) { v = v >= INT32_MIN + 1000 ? v - 1000 : v; };
             for (GElement& e : g.Elementy) przesun(e.MinX), przesun(e.MaxX);
             g.IndeksGranic.Uniewaznij();
         }},
        {"an element appended", [&](GGrafika& g) { g.Elementy.push_back(inna.Elementy[3]); }},
        {"elements removed", [&](GGrafika& g) { g.Elementy.erase(g.Elementy.begin(), g.Elementy.begin() + 500); }},
        {"emptied", [&](GGrafika& g) { g.Elementy.clear(); }},
    };
    for (const Zmiana& z : zmiany) {
        SCOPED_TRACE(z.nazwa);
        GGrafika g = ListaDoKadrowania();
        for (const Widok& w : WidokiKadrowania) PorownajZeSkanem(g, w); // builds the index
        z.zmien(g);
        for (const Widok& w : WidokiKadrowania) PorownajZeSkanem(g, w);
    }
}

TEST(NarysujWidoczne, ACopiedListIsIndexedOnItsOwn) {
    // A snapshot (undo keeps copies) paints its own elements, not the original's.
    GGrafika g = ListaDoKadrowania();
    for (const Widok& w : WidokiKadrowania) PorownajZeSkanem(g, w);
    GGrafika kopia = g;
    EXPECT_TRUE(kopia == g); // the index is no part of the value
    g.Inicjuj();
    for (const Widok& w : WidokiKadrowania) {
        PorownajZeSkanem(kopia, w);
        EXPECT_TRUE(testy::Widoczne(g, w.ox, w.oy, w.s, w.pw, w.ph).empty());
    }
}
