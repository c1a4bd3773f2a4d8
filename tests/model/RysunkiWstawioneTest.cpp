// Drawings placed into the profile: the profile's mapping there and back, the elements of
// a placed drawing at their place, scale and angle with texts of their own height, filled
// areas as outlines, the placed list kept between paints and not carried by copies, the
// logo in the title block's box, and the scales a place is given.

#include "model/Dokument.h"
#include "model/RysunkiWstawione.h"
#include "model/WrysujTab.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace wg;

namespace {

// Metres: a red line 2 m long, a text 0.25 m high, a blue filled square of 4 m with a hole
// and no pen, a circle of 0.5 m.
TRysunekWspolny Szczegol() {
    TRysunek r;
    r.MetrowNaJednostke = 1.0;
    TPrymityw linia;
    linia.Punkty = {{0, 0}, {2, 0}};
    linia.Kolor = 0x0000FF;
    r.Prymitywy.push_back(linia);
    TPrymityw napis;
    napis.Rodzaj = TRodzajPrymitywu::Napis;
    napis.Punkty = {{0, 1}};
    napis.Tekst = "Łódź";
    napis.Wysokosc = 0.25;
    r.Prymitywy.push_back(napis);
    TPrymityw kwadrat;
    kwadrat.Rodzaj = TRodzajPrymitywu::Wielobok;
    kwadrat.Punkty = {{0, 0}, {4, 0}, {4, 4}, {0, 4}};
    kwadrat.Otwory = {{{1, 1}, {1, 2}, {2, 2}, {2, 1}}};
    kwadrat.Kolor = BrakKoloru;
    kwadrat.KolorWypelnienia = 0xFF0000;
    kwadrat.StylWypelnienia = StylPedzla::Pelny;
    r.Prymitywy.push_back(kwadrat);
    TPrymityw kolo;
    kolo.Rodzaj = TRodzajPrymitywu::Elipsa;
    kolo.Punkty = {{3, 3}};
    kolo.OsA = {0.5, 0};
    kolo.OsB = {0, 0.5};
    r.Prymitywy.push_back(kolo);
    GGrafika g;
    WstawRysunek(r, {}, g);
    return UdostepnijRysunek(1.0, std::move(g));
}

TDokument Profil() {
    TDokument d;
    d.SkalaPozioma = 500;
    d.SkalaPionowa = 100;
    d.PoziomPorownawczy = 95.0;
    return d;
}

void Blisko(DPunkt a, DPunkt b) {
    EXPECT_NEAR(a.x, b.x, 1e-6);
    EXPECT_NEAR(a.y, b.y, 1e-6);
}

} // namespace

TEST(RysunkiWstawione, TheProfilesMappingAndBack) {
    const TDokument d = Profil();
    // 20 m at 1:500 is 400 units right of the legend (650); 100 m is 5 m over the
    // reference level, 500 units over the table's top (730) at 1:100.
    Blisko(PunktProfilu(d, 20.0, 100.0), {1050.0, 1230.0});
    Blisko(PunktProfilu(d, 0.0, 95.0), {650.0, 730.0});
    for (const DPunkt p : {DPunkt{1050.0, 1230.0}, DPunkt{0.0, 0.0}, DPunkt{-123.25, 9876.5}}) {
        const TOdlegloscRzedna o = OdlegloscRzedna(d, p);
        Blisko(PunktProfilu(d, o.Odleglosc, o.Rzedna), p);
    }
    TDokument zero = d; // scales a damaged file left at 0 are taken as 1:1
    zero.SkalaPozioma = zero.SkalaPionowa = 0;
    Blisko(PunktProfilu(zero, 1.0, 96.0), {650.0 + 10000.0, 730.0 + 10000.0});
}

TEST(RysunkiWstawione, ElementsAtTheirPlaceScaleAndAngleWithFillsAsOutlines) {
    const TDokument d = Profil();
    TRysunekWstawiony r;
    r.Rysunek = Szczegol();
    r.Miejsce = {20.0, 100.0, 50.0, 0.0, true, false};
    // 1 m at 1:50 is 20 mm of paper, 200 units; the insertion point lands at (1050, 1230).
    const GGrafika& g = UmieszczonyRysunek(d, r);
    std::vector<const GElement*> linie, lamane, napisy, elipsy;
    for (const GElement& e : g.Elementy) {
        EXPECT_TRUE(e.Wstawiony);
        EXPECT_NE(e.Typ, TypElementu::Wielobok); // not every output fills: outlines only
        if (e.Typ == TypElementu::Linia) linie.push_back(&e);
        if (e.Typ == TypElementu::Lamana) lamane.push_back(&e);
        if (e.Typ == TypElementu::Napis) napisy.push_back(&e);
        if (e.Typ == TypElementu::Elipsa) elipsy.push_back(&e);
    }
    ASSERT_EQ(linie.size(), 1u);
    EXPECT_EQ(linie[0]->Punkty, (std::vector<DPunkt>{{1050, 1230}, {1450, 1230}}));
    EXPECT_EQ(linie[0]->Kolor, 0x0000FF);
    ASSERT_EQ(napisy.size(), 1u);
    EXPECT_EQ(napisy[0]->Tekst, "Łódź");
    Blisko(napisy[0]->Punkty[0], {1050, 1430});
    EXPECT_EQ(napisy[0]->Wysokosc, 50); // 0.25 m at 1:50: 5 mm
    EXPECT_DOUBLE_EQ(napisy[0]->WysokoscDokladna, 50.0);
    EXPECT_EQ(napisy[0]->KatObrotu, 0);
    // The square and its hole, each a closed outline in the fill's colour.
    ASSERT_EQ(lamane.size(), 2u);
    for (const GElement* e : lamane) {
        EXPECT_EQ(e->Kolor, 0xFF0000);
        EXPECT_EQ(e->StylLinii, StylPiora::Ciagly);
        ASSERT_EQ(e->Punkty.size(), 5u);
        EXPECT_EQ(e->Punkty.front(), e->Punkty.back());
    }
    EXPECT_EQ(lamane[0]->MinX, 1050);
    EXPECT_EQ(lamane[0]->MaxX, 1850);
    EXPECT_EQ(lamane[0]->MaxY, 2030);
    EXPECT_EQ(lamane[1]->MinX, 1250);
    EXPECT_EQ(lamane[1]->MaxY, 1630);
    ASSERT_EQ(elipsy.size(), 1u);
    EXPECT_EQ(elipsy[0]->Punkty, (std::vector<DPunkt>{{1550, 1730}, {1750, 1930}}));

    // Turned a quarter: the line runs up, the text stands at 90°, still 5 mm high.
    TRysunekWstawiony obrocony = r;
    obrocony.Miejsce.Kat = 90.0;
    const GGrafika& o = UmieszczonyRysunek(d, obrocony);
    for (const GElement& e : o.Elementy) {
        if (e.Typ == TypElementu::Linia) {
            Blisko(e.Punkty[0], {1050, 1230});
            Blisko(e.Punkty[1], {1050, 1630});
        }
        if (e.Typ == TypElementu::Napis) {
            EXPECT_EQ(e.KatObrotu, 900);
            EXPECT_EQ(e.Wysokosc, 50);
            Blisko(e.Punkty[0], {850, 1230});
        }
    }
}

TEST(RysunkiWstawione, ThePlacedListIsKeptUntilThePlaceOrTheMappingChangesAndCopiesDoNotCarryIt) {
    TDokument d = Profil();
    TRysunekWstawiony r;
    r.Rysunek = Szczegol();
    r.Miejsce = {20.0, 100.0, 50.0, 0.0, true, false};
    const GGrafika* pierwsza = &UmieszczonyRysunek(d, r);
    EXPECT_EQ(&UmieszczonyRysunek(d, r), pierwsza);
    const std::vector<GElement> elementy = pierwsza->Elementy;

    // A copy (a snapshot of the history) starts without the placed list; it makes the same.
    const TRysunekWstawiony kopia = r;
    EXPECT_EQ(kopia, r);
    EXPECT_EQ(kopia.Rysunek, r.Rysunek); // the drawing itself is shared
    const GGrafika& zKopii = UmieszczonyRysunek(d, kopia);
    EXPECT_NE(&zKopii, pierwsza);
    EXPECT_EQ(zKopii.Elementy, elementy);

    // The reference level a metre lower: the drawing stands 100 units higher, as its level.
    d.PoziomPorownawczy = 94.0;
    const GGrafika& nizej = UmieszczonyRysunek(d, r);
    ASSERT_EQ(nizej.Elementy.size(), elementy.size());
    for (size_t i = 0; i < elementy.size(); ++i)
        for (size_t j = 0; j < elementy[i].Punkty.size(); ++j) {
            EXPECT_DOUBLE_EQ(nizej.Elementy[i].Punkty[j].x, elementy[i].Punkty[j].x);
            EXPECT_DOUBLE_EQ(nizej.Elementy[i].Punkty[j].y, elementy[i].Punkty[j].y + 100.0);
        }
    // The horizontal scale moves it, but not its size: the paper scale is its own.
    d.SkalaPozioma = 1000;
    const GGrafika& wezej = UmieszczonyRysunek(d, r);
    EXPECT_DOUBLE_EQ(wezej.Elementy.front().Punkty[0].x, 650.0 + 200.0);
    EXPECT_DOUBLE_EQ(wezej.Elementy.front().Punkty[1].x - wezej.Elementy.front().Punkty[0].x, 400.0);
}

TEST(RysunkiWstawione, TheLogoStandsInTheTitleBlocksBox) {
    // The title block's frame on this view runs from (457, 1289) to (1426, 1884).
    GGrafika tabelka;
    WrysujTab(TTabelka::LinieDomyslne(), {100, 200, 253, 400}, {10, 0, 2116}, tabelka);
    const std::optional<TZakresWlasny> ramka = RamkaTabelki(tabelka);
    ASSERT_TRUE(ramka);
    EXPECT_EQ(ramka->MinX, 457);
    EXPECT_EQ(ramka->MaxY, 1884);

    // A logo in millimetres of its picture: a line of 10 mm from its origin.
    GGrafika g;
    GElement& e = g.DodajElement();
    e.Typ = TypElementu::Linia;
    UstawPunkty(e, {{0, 0}, {10, 0}});
    TLogoTabelki logo;
    logo.Rysunek = UdostepnijRysunek(0.001, std::move(g));
    logo.Miejsce = {2.0, 3.0, 1.0, 0.0, false};
    const GGrafika* l = UmieszczoneLogo(logo, tabelka);
    ASSERT_NE(l, nullptr);
    ASSERT_EQ(l->Elementy.size(), 1u);
    EXPECT_EQ(l->Elementy[0].Punkty, (std::vector<DPunkt>{{477, 1854}, {577, 1854}}));
    logo.Miejsce.Skala = 2.0; // half its size
    EXPECT_EQ(UmieszczoneLogo(logo, tabelka)->Elementy[0].Punkty, (std::vector<DPunkt>{{477, 1854}, {527, 1854}}));
    // Without a title block's frame there is no box to put it in.
    EXPECT_EQ(UmieszczoneLogo(logo, GGrafika{}), nullptr);
}

TEST(RysunkiWstawione, ScalesGivenToAPlace) {
    const struct {
        double n, zaokraglona;
    } przypadki[] = {
        {123.456, 123.0}, {47.26, 47.3}, {0.012345, 0.0123}, {1.0, 1.0}, {0.00001, NajmniejszaSkala},
        {5e7, NajwiekszaSkala}, {NAN, NajmniejszaSkala},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.n);
        EXPECT_NEAR(ZaokraglonaSkala(p.n), p.zaokraglona, p.zaokraglona * 1e-12);
    }
    // The detail's larger side is the square's 4 m; at about 100 mm that is 1:40, rounded up
    // to 1:50.
    EXPECT_EQ(SkalaDoRozmiaru(*Szczegol(), 100.0), 50.0);
    // A picture of 100 mm, in millimetres: its own size.
    GGrafika g;
    GElement& e = g.DodajElement();
    e.Typ = TypElementu::Linia;
    UstawPunkty(e, {{0, 0}, {100, -50}});
    EXPECT_EQ(SkalaDoRozmiaru(*UdostepnijRysunek(0.001, std::move(g)), 100.0), 1.0);
    EXPECT_EQ(SkalaDoRozmiaru(TRysunekWlasny{}, 100.0), 1.0);
}
