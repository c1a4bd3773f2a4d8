// A display list turned and scaled as a whole (the plan from metres to the view or a
// sheet), the distance of a point from what an element shows (picking), and the plan's
// DXF in true coordinates.

#include "graphics/EksportDxfPlanu.h"
#include "graphics/PrzeksztalcenieGrafiki.h"
#include "graphics/WyborElementu.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

using namespace wg;

namespace {

GElement Element(uint8_t typ, std::vector<DPunkt> pp) {
    GElement e;
    e.Typ = typ;
    e.StylWypelnienia = StylPedzla::Brak;
    UstawPunkty(e, std::move(pp));
    return e;
}

GElement Okrag(DPunkt c, double rx, double ry) {
    GElement e = Element(TypElementu::Elipsa, {{c.x - rx, c.y - ry}, {c.x + rx, c.y + ry}});
    e.SrodekX = c.x;
    e.SrodekY = c.y;
    e.PromienX = rx;
    e.PromienY = ry;
    return e;
}

// A text of height h along the x axis from p0, with its four-corner box.
GElement Tekst(DPunkt p0, double h, const std::string& t) {
    GElement e = Element(TypElementu::Napis, {p0, {p0.x, p0.y + h}, {p0.x + h, p0.y + h}, {p0.x + h, p0.y}});
    e.Tekst = t;
    e.WysokoscDokladna = h;
    return e;
}

bool Blisko(DPunkt a, DPunkt b, double t = 1e-9) { return std::hypot(a.x - b.x, a.y - b.y) <= t; }

} // namespace

TEST(PrzeksztalcenieGrafiki, PointsTextsAndEllipsesTurnWithTheList) {
    GGrafika g;
    g.DodajElement() = Element(TypElementu::Linia, {{0, 0}, {10, 0}});
    g.DodajElement() = Tekst({0, 0}, 2.0, "0+050");
    g.DodajElement() = Okrag({5, 5}, 4, 1);
    g.DodajElement() = Okrag({5, 5}, 3, 3);
    const struct {
        double obrot;
        int typElipsy; // an ellipse not axis-parallel becomes its outline
    } przypadki[] = {{0.0, TypElementu::Elipsa}, {90.0, TypElementu::Elipsa}, {30.0, TypElementu::Lamana}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.obrot);
        const TPodobienstwo p{20.0, c.obrot, {650.0, 100.0}};
        GGrafika w;
        EXPECT_EQ(DopiszPrzeksztalcona(g, p, w), 4u);
        ASSERT_EQ(w.Elementy.size(), 4u);
        const double k = c.obrot * 3.14159265358979323846 / 180.0;
        // The line's end at 10 along the turned x axis, scaled 20 times, from the offset.
        EXPECT_TRUE(Blisko(w.Elementy[0].Punkty[1], {650.0 + 200.0 * std::cos(k), 100.0 + 200.0 * std::sin(k)}, 1e-9));
        EXPECT_EQ(w.Elementy[0].MaxX, std::max(650, static_cast<int>(std::lround(650.0 + 200.0 * std::cos(k)))));
        // The text keeps its box, turns by the angle, is 20 times taller.
        EXPECT_NEAR(WysokoscNapisu(w.Elementy[1]), 40.0, 1e-9);
        EXPECT_EQ(w.Elementy[1].Wysokosc, 40);
        EXPECT_EQ(w.Elementy[1].KatObrotu, static_cast<uint16_t>(std::lround(c.obrot * 10)));
        EXPECT_EQ(w.Elementy[2].Typ, c.typElipsy);
        // A circle stays a circle whatever the turn.
        EXPECT_EQ(w.Elementy[3].Typ, TypElementu::Elipsa);
        EXPECT_NEAR(w.Elementy[3].PromienX, 60.0, 1e-9);
        // And back.
        const DPunkt z = p.Odwrotnie(w.Elementy[0].Punkty[1]);
        EXPECT_TRUE(Blisko(z, {10.0, 0.0}, 1e-9));
    }
    // A quarter turn swaps the ellipse's radii.
    GGrafika w;
    DopiszPrzeksztalcona(g, {1.0, 90.0, {}}, w);
    EXPECT_NEAR(w.Elementy[2].PromienX, 1.0, 1e-12);
    EXPECT_NEAR(w.Elementy[2].PromienY, 4.0, 1e-12);
    // Beyond the 32-bit range: left out.
    GGrafika daleko;
    EXPECT_EQ(DopiszPrzeksztalcona(g, {1e10, 0.0, {}}, daleko), 0u);
    EXPECT_TRUE(daleko.Elementy.empty());
}

TEST(PrzeksztalcenieGrafiki, AFillWithHolesGetsItsRingsAsOutlinesForTheScreen) {
    // The form WstawRysunek writes: outer ring, then into each hole and back.
    const std::vector<DPunkt> pp{{0, 0},  {10, 0}, {10, 10}, {0, 10}, {0, 0}, {3, 3},
                                 {3, 7},  {7, 7},  {7, 3},   {3, 3},  {0, 0}};
    const std::vector<std::vector<DPunkt>> r = PierscienieWieloboku(pp);
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].size(), 4u);
    EXPECT_EQ(r[1], (std::vector<DPunkt>{{3, 3}, {3, 7}, {7, 7}, {7, 3}}));
    GGrafika g;
    GElement& e = g.DodajElement();
    e = Element(TypElementu::Wielobok, pp);
    e.StylLinii = StylPiora::Brak;
    e.StylWypelnienia = StylPedzla::Pelny;
    e.KolorWypelnienia = 0x00FF00;
    GGrafika w;
    TKoloryPrzeksztalcenia k;
    k.Kolor = 0x999999;
    k.KolorWypelnienia = 0xEEEEEE;
    k.ObrysyWypelnien = true;
    EXPECT_EQ(DopiszPrzeksztalcona(g, {}, w, k), 3u);
    EXPECT_EQ(w.Elementy[0].KolorWypelnienia, 0xEEEEEE);
    for (size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(w.Elementy[i].Typ, TypElementu::Lamana);
        EXPECT_EQ(w.Elementy[i].Kolor, 0x999999);
        EXPECT_EQ(w.Elementy[i].Punkty.front(), w.Elementy[i].Punkty.back()); // closed
    }
}

TEST(WyborElementu, DistanceFromWhatEachKindShows) {
    GElement wypelniony = Element(TypElementu::Wielobok, {{0, 0}, {10, 0}, {10, 10}, {0, 10}});
    wypelniony.StylWypelnienia = StylPedzla::Pelny;
    const struct {
        GElement e;
        DPunkt p;
        double odleglosc;
    } przypadki[] = {
        {Element(TypElementu::Linia, {{0, 0}, {10, 0}}), {5, 3}, 3.0},
        {Element(TypElementu::Linia, {{0, 0}, {10, 0}}), {13, 4}, 5.0}, // past its end
        {Element(TypElementu::Lamana, {{0, 0}, {10, 0}, {10, 10}}), {12, 5}, 2.0},
        {Element(TypElementu::Wielobok, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}), {5, 5}, 5.0}, // outline only
        {wypelniony, {5, 5}, 0.0},
        {Element(TypElementu::Wielobok, {{0, 0}, {10, 0}, {10, 10}, {0, 10}}), {0, 4}, 0.0}, // the closing edge
        {Okrag({0, 0}, 5, 5), {8, 0}, 3.0},
        {Okrag({0, 0}, 5, 5), {1, 1}, 0.0},
        {Tekst({0, 0}, 10, "x"), {5, 5}, 0.0},
        {Tekst({0, 0}, 10, "x"), {5, 14}, 4.0},
    };
    for (const auto& c : przypadki) EXPECT_NEAR(OdlegloscOdElementu(c.e, c.p), c.odleglosc, 1e-9) << int(c.e.Typ);
    EXPECT_TRUE(std::isinf(OdlegloscOdElementu(GElement{}, {0, 0})));
}

TEST(WyborElementu, TheNearestWithinReachOfManyFoundThroughTheIndex) {
    GGrafika g;
    // A row of short vertical lines every 100 units, one of them also taken by a circle.
    for (int i = 0; i < 1000; ++i) g.DodajElement() = Element(TypElementu::Linia, {{i * 100.0, 0}, {i * 100.0, 50}});
    g.DodajElement() = Okrag({5000, 25}, 10, 10);
    g.WyliczWielkosc();
    const struct {
        DPunkt p;
        double zasieg;
        std::optional<size_t> numer;
    } przypadki[] = {
        {{302, 20}, 5, 3},
        {{349, 20}, 5, std::nullopt},
        {{350, 20}, 60, 4}, // two lines 50 away: the later one
        {{5000, 25}, 5, 1000}, // inside the circle, over the line it stands on
        {{-100, 25}, 5, std::nullopt},
    };
    for (const auto& c : przypadki) {
        const std::optional<TTrafienie> t = NajblizszyElement(g, c.p, c.zasieg);
        EXPECT_EQ(t ? std::optional<size_t>(t->Numer) : std::nullopt, c.numer) << c.p.x;
    }
    // A filter leaves elements out.
    const std::optional<TTrafienie> t = NajblizszyElement(g, {5000, 25}, 5, [](size_t i) { return i != 1000; });
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Numer, 50u);
}

TEST(EksportDxfPlanu, TrueCoordinatesLayersAndTextHeights) {
    GGrafika g;
    GElement& l = g.DodajElement();
    l = Element(TypElementu::Linia, {{0.25, -1.5}, {10.0, 20.0}});
    l.Warstwa = "PRZEWIERT";
    l.Kolor = 0x0000FF;
    GElement& t = g.DodajElement();
    t = Tekst({1.0, 2.0}, 1.25, "Gaz ś");
    t.Warstwa = "Opisy mapy";
    t.KatObrotu = 300;
    GElement& c = g.DodajElement();
    c = Okrag({3.0, 4.0}, 0.6, 0.6);
    c.Warstwa = "MAPA_STUDNIE";
    TPlanDxf p;
    p.Listy = {&g};
    p.PoczatekX = 6543000.0;
    p.PoczatekY = 5712000.0;
    std::ostringstream wy;
    ZapiszPlanDXF(wy, p);
    const std::string s = wy.str();
    // The grid coordinates with their millimetres, code page 1250 for the texts.
    EXPECT_NE(s.find("10\r\n 6.5430002500000000E+006\r\n20\r\n 5.7119985000000000E+006\r\n"), std::string::npos);
    EXPECT_NE(s.find("0\r\nCIRCLE\r\n8\r\nMAPA_STUDNIE\r\n"), std::string::npos);
    EXPECT_NE(s.find("40\r\n 1.2500000000000000E+000\r\n50\r\n 3.0000000000000000E+001\r\n1\r\nGaz \x9C"), std::string::npos);
    // Every layer used has its table entry, named as DXF readers take it.
    for (const char* w : {"2\r\nPRZEWIERT\r\n", "2\r\nOpisy_mapy\r\n", "2\r\nMAPA_STUDNIE\r\n"})
        EXPECT_NE(s.find(std::string("0\r\nLAYER\r\n") + w), std::string::npos) << w;
    EXPECT_TRUE(s.ends_with("0\r\nENDSEC\r\n0\r\nEOF\r\n"));
    EXPECT_EQ(NazwaWarstwyDXF("Łódź: sieć/gaz"), "Lodz__siec_gaz");
    EXPECT_EQ(NazwaWarstwyDXF(""), "0");
    EXPECT_EQ(NazwaWarstwyDXF(std::string(40, 'a')).size(), 31u);
}
