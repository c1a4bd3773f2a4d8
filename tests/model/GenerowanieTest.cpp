/*
 * Drives the profile generator end to end: each test builds a flat document, changes one input,
 * regenerates, then finds drawn elements by type, colour, text or exact line endpoints. Regeneruj
 * redraws from the stored reference level, while RegenerujPoZmianieDanych first recomputes that
 * level; WyznaczPoziomPorownawczy, WyznaczZaglebienia, IndeksPoczatkuLuku and RozmiarZnaku are
 * also checked alone. Expected coordinates follow the mapping fixed by Plaski: x = 650 + 20 per
 * metre of distance, y = 730 + 100 per metre above the reference level. So the entry axis at 100 m
 * lies at y = 1730 and the 160 mm pipe outlines at 1730 ± 8.
 */
#include "model/Generowanie.h"

#include "MiernikTestowy.h"
#include "ProfilWzorcowy.h"
#include "podstawa/Zaokraglanie.h"
#include "model/GeometriaOdcinka.h"
#include "model/Liczby.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

using namespace wg;

namespace {

// Collects the messages the generator reports, in order, so a test can compare the whole list at
// once.
struct Rejestr {
    std::vector<std::string> komunikaty;
};

// Builds the generation environment around the test text measurer and the given decimal separator;
// without a Rejestr no message sink is set.
TSrodowiskoGeneracji Srodowisko(Rejestr* r = nullptr, char separator = ',') {
    TSrodowiskoGeneracji s{MiernikTestowy(), separator, {}};
    // The lambda keeps the raw pointer, so the Rejestr must outlive every regeneration that uses
    // this environment.
    if (r) s.Komunikat = [r](const std::string& t) { r->komunikaty.push_back(t); };
    return s;
}

// Flat terrain at 100 m, entry axis at 100 m, reference level fixed at 90 m (so a level
// h is at y = 730 + 100 (h - 90) at 1:100), horizontal 1:500 (20 units a metre).
TDokument Plaski(double dlugosc = 100.0) {
    TDokument d;
    // Only the header segment exists here, so the profile is a single stretch from entry to exit
    // of the given length.
    TOdcinek& h = ZapewnijNaglowek(d.Odcinki);
    h.Dlugosc = dlugosc;
    for (TWezel* w : {&h.WezelPoczatkowy, &h.WezelKoncowy}) {
        w->TerenIstniejacy = 100.0;
        w->TerenProjektowany = 100.0;
    }
    h.WezelPoczatkowy.OsRury = 100.0;
    h.WezelPoczatkowy.Oznaczenie = "Punkt wejścia";
    h.WezelKoncowy.Oznaczenie = "Punkt wyjścia";
    h.TypRury = "PE100RC Typ1";
    h.SrednicaNominalna = "160";
    // 0.16 m outer diameter is 16 units at 1:100, so the pipe outlines lie 8 units above and below
    // the axis.
    h.SrednicaZewnetrzna = 0.16;
    // 273 mm is 27.3 units at 1:100; its half rounds to the 14-unit casing offset the later tests
    // expect.
    h.SrednicaOslony = 273.0;
    // Fixed so expected y values need no recomputation; Regeneruj keeps it,
    // RegenerujPoZmianieDanych replaces it.
    d.PoziomPorownawczy = 90.0;
    return d;
}

// Elements of one type and colour in drawing order, so index 0 is whichever of them was drawn
// first.
std::vector<const GElement*> Elementy(const GGrafika& g, uint8_t typ, int32_t kolor) {
    std::vector<const GElement*> w;
    for (const GElement& e : g.Elementy)
        if (e.Typ == typ && e.Kolor == kolor) w.push_back(&e);
    return w;
}

std::vector<const GElement*> Napisy(const GGrafika& g, const std::string& tekst) {
    std::vector<const GElement*> w;
    for (const GElement& e : g.Elementy)
        if (e.Typ == TypElementu::Napis && e.Tekst == tekst) w.push_back(&e);
    return w;
}

// Counts lines with exactly these endpoints in this order; a line drawn from b to a is not
// counted.
int LiczbaLinii(const GGrafika& g, TPoint a, TPoint b) {
    int n = 0;
    for (const GElement& e : g.Elementy)
        if (e.Typ == TypElementu::Linia && e.Pointy()[0] == a && e.Pointy()[1] == b) ++n;
    return n;
}

} // namespace

TEST(Legenda, EmptyProfileGivesExactlyTheLegend) {
    TDokument d;
    d.PoziomPorownawczy = 55.0; // a stale value is recomputed
    RegenerujPoZmianieDanych(d, Srodowisko());
    // An empty profile has no level to go by, so the reference level ends at 0 and the legend
    // prints 0,00.
    EXPECT_EQ(d.PoziomPorownawczy, 0.0);

    struct Oczekiwany {
        uint8_t typ;
        int x0, y0, x1, y1;
        const char* tekst;
        uint16_t wysokosc;
    };
    const uint8_t L = TypElementu::Linia, N = TypElementu::Napis;
    // Legend in drawing order: the left border, the two scale texts, then each band's line
    // followed by its title. The empty text at 785 is the groundwater slot, filled only when
    // groundwater is on.
    const Oczekiwany oczekiwane[] = {
        {L, 0, 730, 0, 50, "", 0},
        {N, 10, 885, 0, 0, "Skala Pionowa 1:100", 40},
        {N, 10, 840, 0, 0, "Skala Pozioma 1:500", 40},
        {L, 0, 730, 650, 730, "", 0},
        {N, 10, 785, 0, 0, "", 40},
        {N, 10, 740, 0, 0, "Poziom porównawczy 0,00 m.n.p.m.", 40},
        {L, 0, 600, 650, 600, "", 0},
        {N, 10, 645, 0, 0, "RZĘDNA TERENU PROJ. i ISTN. [m.n.p.m.]", 39},
        {L, 0, 470, 650, 470, "", 0},
        {N, 10, 515, 0, 0, "RZĘDNA OSI RUROCIĄGU [m.n.p.m.]", 39},
        {L, 0, 380, 650, 380, "", 0},
        {N, 10, 406, 0, 0, "ZAGŁĘBIENIE OSI RUROCIĄGU [m]", 39},
        {L, 0, 290, 650, 290, "", 0},
        {N, 10, 316, 0, 0, "KĄT NACHYLENIA ODCINKA [°]", 39},
        {L, 0, 230, 650, 230, "", 0},
        {N, 10, 241, 0, 0, "PROMIEŃ KRZYWIZNY ODCINKA [m]", 39},
        {L, 0, 170, 650, 170, "", 0},
        {N, 10, 181, 0, 0, "TYP i ŚREDNICA RURY [mm]", 39},
        {L, 0, 110, 650, 110, "", 0},
        {N, 10, 121, 0, 0, "DŁUGOŚĆ ODCINKA [m]", 39},
        {L, 0, 50, 650, 50, "", 0},
        {N, 10, 62, 0, 0, "ODLEGŁOŚĆ [m]", 39},
    };
    const auto& el = d.GrafikaProfilu.Elementy;
    // The exact count matters: any extra element would mean something besides the legend was
    // drawn.
    ASSERT_EQ(el.size(), std::size(oczekiwane));
    for (size_t i = 0; i < el.size(); ++i) {
        SCOPED_TRACE(i);
        const Oczekiwany& o = oczekiwane[i];
        const GElement& e = el[i];
        ASSERT_EQ(e.Typ, o.typ);
        EXPECT_EQ(e.Kolor, 0);
        EXPECT_EQ(e.Pointy()[0], (TPoint{o.x0, o.y0}));
        if (o.typ == L) {
            EXPECT_EQ(e.Pointy()[1], (TPoint{o.x1, o.y1}));
            EXPECT_EQ(e.Grubosc, 1);
            EXPECT_EQ(e.StylLinii, 0);
        } else {
            EXPECT_EQ(e.Tekst, o.tekst);
            EXPECT_EQ(e.Wysokosc, o.wysokosc);
            EXPECT_EQ(e.Czcionka, "Arial Narrow");
            EXPECT_EQ(e.Widoczny, 1);
            EXPECT_EQ(e.KatNachylenia, 0);
            // Default box: the UTF-8 byte count times the height / 1.8.
            const int32_t w = rnd(std::string(o.tekst).size() * o.wysokosc / 1.8);
            ASSERT_EQ(e.Pointy().size(), 4u);
            EXPECT_EQ(e.Pointy()[1], (TPoint{o.x0, o.y0 + o.wysokosc}));
            // Worked box: "Skala Pionowa 1:100" is 19 bytes at height 40, so w = rnd(19 × 40 /
            // 1.8) = rnd(422.2) = 422; Polish letters count two bytes each.
            EXPECT_EQ(e.Pointy()[2], (TPoint{o.x0 + w, o.y0 + o.wysokosc}));
            EXPECT_EQ(e.Pointy()[3], (TPoint{o.x0 + w, o.y0}));
            EXPECT_EQ(e.MaxX, o.x0 + w);
        }
    }
}

TEST(Legenda, FollowsScalesGroundwaterAndSeparator) {
    TDokument d = Plaski();
    d.SkalaPozioma = 250;
    d.SkalaPionowa = 50;
    d.Odcinki[0].WodaGruntowa = 1;
    d.PoziomWodyGruntowej = 97.125;
    // Separator '.' goes into the environment; 1:250 and 1:50 show the scale texts follow the
    // document rather than fixed values.
    Regeneruj(d, Srodowisko(nullptr, '.'));
    const auto& el = d.GrafikaProfilu.Elementy;
    EXPECT_EQ(el[1].Tekst, "Skala Pionowa 1:50");
    EXPECT_EQ(el[2].Tekst, "Skala Pozioma 1:250");
    // 97.125 is exact in binary, so 97.13 shows an exact half rounded up rather than to even.
    EXPECT_EQ(el[4].Tekst, "Poziom wody gruntowej 97.13 m.n.p.m.");
    EXPECT_EQ(el[5].Tekst, "Poziom porównawczy 90.00 m.n.p.m.");
    // The entry distance keeps its comma whatever the separator; the exit's follows it.
    EXPECT_EQ(Napisy(d.GrafikaProfilu, "0,0").size(), 1u);
    EXPECT_EQ(Napisy(d.GrafikaProfilu, "100.0").size(), 1u);

    // With groundwater off its slot stays as an empty text, which keeps every later legend index
    // fixed.
    d.Odcinki[0].WodaGruntowa = 0;
    Regeneruj(d, Srodowisko());
    EXPECT_EQ(d.GrafikaProfilu.Elementy[4].Tekst, "");
}

TEST(PoziomPorownawczy, LowestLevelLessTwoMetres) {
    // A 400 mm collision at 50 m with its level at 101, above the 100 m terrain.
    auto kolizja = [](TDokument& d) { d.Odcinki[0].Kolizje.push_back({400, 50.0, 101.0, "Gaz"}); };
    // The room the collision's vertical labels need below it, at 1:100.
    auto poKolizji = [] {
        MiernikTekstu& m = MiernikTestowy();
        const int w = std::max(m.SzerokoscTekstuPionowego("Gaz Ro = 101,00"),
                               m.SzerokoscTekstuPionowego("Odleg. od p. wejścia = 50,0 m"));
        // The pipe's bottom, 101 less half of 0.4 m, lowered by the labels' width in metres at
        // 1:100 (w / 100) less one metre; then truncated and the usual 2 m taken off.
        return std::trunc(101.0 - 0.2 - (100.0 * w / 10000.0 - 1.0)) - 2.0;
    };
    struct Przypadek {
        const char* nazwa;
        std::function<void(TDokument&)> zmiana;
        double oczekiwany;
    };
    // Each case expects the integer part of the lowest finite level less 2 m: flat terrain at 100
    // gives 98. It is the integer part, not the floor: −3.7 gives −3 and so −5.
    const Przypadek przypadki[] = {
        {"flat", [](TDokument&) {}, 98.0},
        {"lowest with fraction",
         [](TDokument& d) {
             for (TWezel* w : {&d.Odcinki[0].WezelPoczatkowy, &d.Odcinki[0].WezelKoncowy})
                 w->TerenIstniejacy = w->TerenProjektowany = 130.0;
             // The lowest level is 123.97, whose integer part 123 gives 121.
             d.Odcinki[0].WezelPoczatkowy.TerenProjektowany = 123.97;
         },
         121.0},
        {"negative", [](TDokument& d) { d.Odcinki[0].WezelKoncowy.TerenIstniejacy = -3.7; }, -5.0},
        // A mountain site: its own lowest level, the pipe axis here, as at any altitude.
        {"all above 1000",
         [](TDokument& d) {
             for (TWezel* w : {&d.Odcinki[0].WezelPoczatkowy, &d.Odcinki[0].WezelKoncowy})
                 w->TerenIstniejacy = w->TerenProjektowany = 1200.0;
             // The entry axis at 1100 is the lowest level here, giving 1098.
             d.Odcinki[0].WezelPoczatkowy.OsRury = 1100.0;
             wzorzec::DodajOdcinek(d, 10, 0, 0);
         },
         1098.0},
        {"ground at 1200, no segments",
         [](TDokument& d) {
             for (TWezel* w : {&d.Odcinki[0].WezelPoczatkowy, &d.Odcinki[0].WezelKoncowy})
                 w->TerenIstniejacy = w->TerenProjektowany = 1200.0;
             d.Odcinki[0].WezelKoncowy.TerenIstniejacy = 1203.4;
             // The ordinate's existing level 1199.6 is the lowest, giving 1197 though no segment
             // is added.
             d.Odcinki[0].Rzedne.push_back({50.0, 1199.6, 1201.0});
         },
         1197.0},
        {"above 10000",
         [](TDokument& d) {
             for (TWezel* w : {&d.Odcinki[0].WezelPoczatkowy, &d.Odcinki[0].WezelKoncowy})
                 w->TerenIstniejacy = w->TerenProjektowany = 12000.5;
         },
         11998.0},
        {"no finite level at all",
         [](TDokument& d) {
             for (TWezel* w : {&d.Odcinki[0].WezelPoczatkowy, &d.Odcinki[0].WezelKoncowy})
                 w->TerenIstniejacy = w->TerenProjektowany = std::nan("");
         },
         998.0},
        {"axis lower than 1000",
         [](TDokument& d) {
             for (TWezel* w : {&d.Odcinki[0].WezelPoczatkowy, &d.Odcinki[0].WezelKoncowy})
                 w->TerenIstniejacy = w->TerenProjektowany = 1200.0;
             // 995.5 truncates to 995, giving 993.
             d.Odcinki[0].WezelPoczatkowy.OsRury = 995.5;
             wzorzec::DodajOdcinek(d, 10, 0, 0);
         },
         993.0},
        {"segment end", [](TDokument& d) { wzorzec::DodajOdcinek(d, 50, 5, 5); }, CzescCalkowita(PoziomKoncaProstego(100, 50, 5)) - 2},
        {"groundwater ignored", [](TDokument& d) { d.Odcinki[0].RzednaWodyGruntowej = 80.0; }, 98.0},
        {"groundwater",
         [](TDokument& d) {
             // The groundwater level counts only with its flag set: 80 gives 78, while the case
             // above without the flag keeps 98.
             d.Odcinki[0].WodaGruntowa = 1;
             d.Odcinki[0].RzednaWodyGruntowej = 80.0;
         },
         78.0},
        {"pit without depth", [](TDokument& d) { d.Odcinki[0].WezelKoncowy.DnoKomory = 60.0; }, 98.0},
        {"pit",
         [](TDokument& d) {
             d.Odcinki[0].WezelKoncowy.DnoKomory = 60.0;
             // A pit counts once its depth is set: bottom 60 gives 58, while the bottom alone
             // above was ignored.
             d.Odcinki[0].WezelKoncowy.ZaglebienieKomory = 40.0;
         },
         58.0},
        {"ordinate", [](TDokument& d) { d.Odcinki[0].Rzedne.push_back({50.0, 91.2, 100.0}); }, 89.0},
        {"collision", kolizja, poKolizji()},
        {"level not a number",
         [](TDokument& d) {
             // NaN and −infinity levels are skipped rather than taken as the lowest, leaving the
             // flat 98.
             d.Odcinki[0].Rzedne.push_back({50.0, std::nan(""), -std::numeric_limits<double>::infinity()});
         },
         98.0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TDokument d = Plaski();
        p.zmiana(d);
        // Called directly with the test measurer and ',' separator, with no redrawing.
        WyznaczPoziomPorownawczy(d, MiernikTestowy(), ',');
        EXPECT_EQ(d.PoziomPorownawczy, p.oczekiwany);
    }
}

TEST(PoziomPorownawczy, ScaleChangeKeepsItDataChangeRecomputesIt) {
    TDokument d = Plaski();
    // A stored level unlike what the data would give, to see which of the two calls keeps it.
    d.PoziomPorownawczy = 50.0;
    d.SkalaPionowa = 200;
    Regeneruj(d, Srodowisko());
    EXPECT_EQ(d.PoziomPorownawczy, 50.0);
    EXPECT_EQ(d.GrafikaProfilu.Elementy[5].Tekst, "Poziom porównawczy 50,00 m.n.p.m.");
    // After a data change the level is recomputed from the flat terrain: 100 − 2 = 98.
    RegenerujPoZmianieDanych(d, Srodowisko());
    EXPECT_EQ(d.PoziomPorownawczy, 98.0);
    EXPECT_EQ(d.GrafikaProfilu.Elementy[5].Tekst, "Poziom porównawczy 98,00 m.n.p.m.");
}

TEST(Zaglebienia, DesignTerrainAtEverySegmentEnd) {
    // Terrain 100 at the entry, 103 at 30 m, 94 at 60 m, 100 at the exit (100 m).
    for (bool posortowane : {true, false}) {
        SCOPED_TRACE(posortowane);
        TDokument d = Plaski();
        TOdcinek& h = d.Odcinki[0];
        // Depth is design terrain minus axis: at the entry 100 − 98 = 2.
        h.WezelPoczatkowy.OsRury = 98.0;
        // Ordinates are {distance, existing, design}; the existing levels are 0 here, so the
        // expected depths show only the design levels are used.
        h.Rzedne = {{30.0, 0.0, 103.0}, {60.0, 0.0, 94.0}};
        if (!posortowane) std::swap(h.Rzedne[0], h.Rzedne[1]);
        // Segments of 30, 15 and 60 m end at 30, 45 and 105 m, the last past the 100 m exit.
        for (double L : {30.0, 15.0, 60.0}) wzorzec::DodajOdcinek(d, L, 0, 0);
        // End axes 95, 93 and 96: 103 − 95 = 8 at 30 m; at 45 m sorted interpolation gives 103 − 9
        // × 15 / 30 = 98.5, less 93 is 5.5; past the exit 100 − 96 = 4.
        d.Odcinki[1].WezelKoncowy.OsRury = 95.0;
        d.Odcinki[2].WezelKoncowy.OsRury = 93.0;
        d.Odcinki[3].WezelKoncowy.OsRury = 96.0;
        WyznaczZaglebienia(d.Odcinki);
        EXPECT_DOUBLE_EQ(d.Odcinki[1].WezelPoczatkowy.ZaglebienieOsi, 2.0);
        // Exactly at an ordinate: its design level, even out of order.
        EXPECT_DOUBLE_EQ(d.Odcinki[1].WezelKoncowy.ZaglebienieOsi, 8.0);
        // Between ordinates: interpolated; in unsorted data the last interval holding
        // 45 m is (30 m, exit), not (entry, 60 m).
        EXPECT_NEAR(d.Odcinki[2].WezelKoncowy.ZaglebienieOsi, posortowane ? 5.5 : 103.0 - 3.0 / 70 * 15 - 93.0, 1e-12);
        // 105 m lies past the exit: the nearest end of the polyline.
        EXPECT_DOUBLE_EQ(d.Odcinki[3].WezelKoncowy.ZaglebienieOsi, 4.0);
    }
}

TEST(Zaglebienia, HeaderAloneIsDrawnOnceAndKeepsItsDepths) {
    TDokument d = Plaski();
    // A depth preset on the header; regeneration must leave it while no segment exists.
    d.Odcinki[0].WezelPoczatkowy.ZaglebienieOsi = 7.0;
    Regeneruj(d, Srodowisko());
    EXPECT_EQ(d.Odcinki[0].WezelPoczatkowy.ZaglebienieOsi, 7.0);
    const GGrafika& g = d.GrafikaProfilu;
    EXPECT_EQ(Napisy(g, "Punkt wejścia").size(), 1u);
    EXPECT_EQ(Napisy(g, "Punkt wyjścia").size(), 1u);
    // No bore: no leader from the pipe at the entry down to the table.
    EXPECT_EQ(LiczbaLinii(g, {650, 1730 + 8}, {650, 730}), 0);
    // Adding one straight segment is what makes leaders from the pipe top at 1738 to the table top
    // at 730 appear.
    wzorzec::DodajOdcinek(d, 10, 0, 0);
    Regeneruj(d, Srodowisko());
    // The header's leader and the first segment's, from the same pipe top.
    EXPECT_EQ(LiczbaLinii(d.GrafikaProfilu, {650, 1730 + 8}, {650, 730}), 2);
}

TEST(RozmiarZnaku, ByHorizontalScale) {
    const std::pair<uint16_t, int32_t> przypadki[] = {
        {0, 16},    {100, 16},  {101, 15},  {150, 15},  {151, 14},  {250, 13},   {251, 12},   {500, 12},
        {501, 11},  {750, 11},  {1000, 10}, {1001, 9},  {2000, 8},  {2500, 7},   {5000, 6},   {7500, 5},
        {7501, 4},  {10000, 4}, {10001, 10}, {65535, 10}};
    // Each step is pinned at both of its edges; scales above 10000, like 0, do not continue the
    // descent but give 10 and 16.
    for (auto [skala, n] : przypadki) EXPECT_EQ(RozmiarZnaku(skala), n) << skala;
}

TEST(Luk, SagFromTenDegreesToHorizontal) {
    // R = 115.175 is what the entry stores for 20 m from 10° to 0°.
    EXPECT_EQ(IndeksPoczatkuLuku(115.175, 10.0), 952); // u0 = 95.2 m
    TDokument d = Plaski();
    const TOdcinek& s = wzorzec::DodajOdcinek(d, 20, 10, 0);
    ASSERT_EQ(s.Promien, 115.175);
    Regeneruj(d, Srodowisko());
    // The sag drops R (1 − cos 10°) = 115.175 × 0.01519 ≈ 1.7498 m over its 20 m.
    EXPECT_NEAR(d.Odcinki[1].WezelKoncowy.OsRury, 100.0 - 1.7498, 5e-5);

    // Both outlines are polylines in the pipe colour, the upper one drawn first.
    const auto luki = Elementy(d.GrafikaProfilu, TypElementu::Lamana, d.Opcje.KolorRurociagu);
    ASSERT_EQ(luki.size(), 2u); // upper and lower outline, no casing
    // Vertices at u = 95.2, 96, 97, ..., 115 and the closing one at 115.2 (20 units a metre).
    std::vector<double> u{95.2};
    for (int m = 96; m <= 115; ++m) u.push_back(m);
    u.push_back(115.2);
    const GElement& gorny = *luki[0];
    ASSERT_EQ(gorny.Pointy().size(), u.size());
    for (size_t i = 0; i < u.size(); ++i) {
        // For u = 96, x = 650 + rnd(20 × 0.8) = 666.
        EXPECT_EQ(gorny.Pointy()[i].x, 650 + rnd(20 * (u[i] - 95.2))) << i;
        // On the circle: depth below the centre sqrt(u (2R - u)), start depth R cos 10°.
        const double R = 115.175, D0 = R * std::cos(10 * KatNaRadiany);
        EXPECT_NEAR(gorny.Pointy()[i].y - 8, 1730 + 100 * (D0 - std::sqrt(u[i] * (2 * R - u[i]))), 0.5 + 1e-9) << i;
        // The lower outline lies 16 units under the upper: 160 mm at 1:100.
        EXPECT_EQ(luki[1]->Pointy()[i].y, gorny.Pointy()[i].y - 16) << i;
    }
    // The arc's end: 20 m at 20 units a metre gives 1050, and the 1.7498 m drop rounds to 175
    // units below 1730.
    EXPECT_EQ(gorny.Pointy().back(), (TPoint{1050, 1730 - 175 + 8}));
}

TEST(Luk, CrestMirrorsTheSag) {
    TDokument dolek = Plaski(), grzbiet = Plaski();
    wzorzec::DodajOdcinek(dolek, 20, 10, 0);
    const TOdcinek& s = wzorzec::DodajOdcinek(grzbiet, 20, -10, 0);
    // A negative start angle makes a crest whose angle grows along it, with the same radius as the
    // sag.
    EXPECT_TRUE(s.KatRosnie);
    EXPECT_EQ(s.Promien, 115.175);
    Regeneruj(dolek, Srodowisko());
    Regeneruj(grzbiet, Srodowisko());
    EXPECT_NEAR(grzbiet.Odcinki[1].WezelKoncowy.OsRury, 100.0 + 1.7498, 5e-5);
    const GElement& a = *Elementy(dolek.GrafikaProfilu, TypElementu::Lamana, dolek.Opcje.KolorRurociagu)[0];
    const GElement& b = *Elementy(grzbiet.GrafikaProfilu, TypElementu::Lamana, grzbiet.Opcje.KolorRurociagu)[0];
    ASSERT_EQ(a.Pointy().size(), b.Pointy().size());
    for (size_t i = 0; i < a.Pointy().size(); ++i) {
        EXPECT_EQ(b.Pointy()[i].x, a.Pointy()[i].x) << i;
        // Taken from the upper outline's offset of 1738, each crest vertex mirrors the sag's in y
        // and keeps its x.
        EXPECT_EQ(b.Pointy()[i].y - 8 - 1730, -(a.Pointy()[i].y - 8 - 1730)) << i;
    }
}

TEST(Luk, CrestFromHorizontalStartsAtTheBottom) {
    const double R = 115.175;
    // -0 counts as not negative: the scan starts at the leftmost point and stops at R
    // rounded up to 0.1 m.
    EXPECT_EQ(IndeksPoczatkuLuku(R, -0.0), 1152);
    EXPECT_EQ(IndeksPoczatkuLuku(R, 0.0), 1152);
    EXPECT_EQ(IndeksPoczatkuLuku(R, -10.0), 1352); // past the bottom, mirrored position
    EXPECT_EQ(IndeksPoczatkuLuku(R, 90.0), 1);      // the truncated factor puts 90° just off the top
    // A zero or NaN radius, or a start angle past vertical, gives −1: no start point.
    EXPECT_EQ(IndeksPoczatkuLuku(0.0, 10.0), -1);
    EXPECT_EQ(IndeksPoczatkuLuku(std::nan(""), 10.0), -1);
    EXPECT_EQ(IndeksPoczatkuLuku(R, -95.0), -1);

    TDokument d = Plaski();
    // From 0° to 10° over 20 m: it starts at index 1152, u = 115.2, and drops the same 1.7498 m.
    wzorzec::DodajOdcinek(d, 20, 0, 10);
    Regeneruj(d, Srodowisko());
    EXPECT_NEAR(d.Odcinki[1].WezelKoncowy.OsRury, 100.0 - 1.7498, 5e-5);
    const GElement& luk = *Elementy(d.GrafikaProfilu, TypElementu::Lamana, d.Opcje.KolorRurociagu)[0];
    // u from 115.2 to 135.2: the start, the whole metres 116..135 and the closing vertex.
    ASSERT_EQ(luk.Pointy().size(), 22u);
    // The start vertex is the pipe top at the entry axis, 1730 + 8.
    EXPECT_EQ(luk.Pointy()[0], (TPoint{650, 1730 + 8}));
    // The first whole metre is u = 116, 0.8 m on: 16 units.
    EXPECT_EQ(luk.Pointy()[1].x, 650 + 16);
    EXPECT_GT(luk.Pointy()[5].y, luk.Pointy()[10].y); // descending
}

TEST(Luk, HorizontalEndRaisesTheLastVertex) {
    // A crest from -5° to 0° over 10 m: the last whole metre of u lies just before the
    // top and rounds one unit under the end level; it is raised to it.
    TDokument d = Plaski();
    const TOdcinek& s = wzorzec::DodajOdcinek(d, 10, -5, 0);
    // The radius is read from the segment, so the check follows whatever DodajOdcinek stores for
    // −5° to 0° over 10 m.
    const double R = s.Promien;
    Regeneruj(d, Srodowisko());
    const GElement& luk = *Elementy(d.GrafikaProfilu, TypElementu::Lamana, d.Opcje.KolorRurociagu)[0];
    const size_t n = luk.Pointy().size();
    ASSERT_GE(n, 3u);
    const TPoint ostatni = luk.Pointy()[n - 2], koniec = luk.Pointy()[n - 1];
    EXPECT_EQ(koniec.x, 650 + 200);
    EXPECT_LT(ostatni.x, koniec.x);
    EXPECT_EQ(ostatni.y, koniec.y);
    // Where the circle itself puts that vertex: one unit lower.
    const double u0 = 0.1 * IndeksPoczatkuLuku(R, 5.0);
    // The vertex's u is the arc's start plus its x offset from 650 in metres, 20 units each.
    const double u = u0 + (ostatni.x - 650) / 20.0;
    const double D0 = R * std::cos(5 * KatNaRadiany);
    EXPECT_EQ(rnd(1730 - 100 * (D0 - std::sqrt(u * (2 * R - u)))) + 8, koniec.y - 1);
}

TEST(Luk, ShortArcHasOnlyStartAndClosingVertices) {
    TDokument d = Plaski();
    // 0.4 m from 10° to 9.8°: no whole metre of u falls inside, leaving the start and the closing
    // vertex at 650 + 0.4 × 20 = 658.
    wzorzec::DodajOdcinek(d, 0.4, 10, 9.8);
    Regeneruj(d, Srodowisko());
    const auto luki = Elementy(d.GrafikaProfilu, TypElementu::Lamana, d.Opcje.KolorRurociagu);
    ASSERT_EQ(luki.size(), 2u);
    ASSERT_EQ(luki[0]->Pointy().size(), 2u);
    EXPECT_EQ(luki[0]->Pointy()[0].x, 650);
    EXPECT_EQ(luki[0]->Pointy()[1].x, 658);
}

TEST(Odcinek, StraightSegmentAndItsTableEntries) {
    TDokument d = Plaski();
    // Straight because the start and end angles are equal; the end level is read back to build the
    // expected y.
    const double koniec = wzorzec::DodajOdcinek(d, 40, 5, 5).WezelKoncowy.OsRury;
    Regeneruj(d, Srodowisko());
    const GGrafika& g = d.GrafikaProfilu;
    EXPECT_EQ(d.Odcinki[1].WezelKoncowy.OsRury, koniec);
    // The fixed mapping: 730 + 100 per metre above the 90 m reference.
    const int32_t yE = 730 + rnd((koniec - 90) * 100);
    const auto rury = Elementy(g, TypElementu::Linia, d.Opcje.KolorRurociagu);
    ASSERT_EQ(rury.size(), 2u);
    // 40 m is 800 units, so the outlines run from x 650 to 1450.
    EXPECT_EQ(rury[0]->Pointy()[0], (TPoint{650, 1738}));
    EXPECT_EQ(rury[0]->Pointy()[1], (TPoint{1450, yE + 8}));
    EXPECT_EQ(rury[1]->Pointy()[1], (TPoint{1450, yE - 8}));
    EXPECT_TRUE(Elementy(g, TypElementu::Lamana, d.Opcje.KolorRurociagu).empty());

    // A straight segment has no radius; its band shows the placeholder text instead.
    const auto promien = Napisy(g, "\u2014\u2014");
    ASSERT_EQ(promien.size(), 1u);
    EXPECT_EQ(promien[0]->Pointy()[0].y, 730 - 490);
    const int w = MiernikTestowy().SzerokoscTekstu("\u2014\u2014");
    // Centred on the segment's midpoint, 400 units in, less half the text width, plus 6.
    EXPECT_EQ(promien[0]->Pointy()[0].x, 650 + rnd(400 - w * 0.5) + 6);
    // Start texts of the first segment: level, depth, angle, vertical at 900.
    for (auto [tekst, y] : {std::pair{"100,00", 730 - 244}, {"0,00", 730 - 342}, {"5,0", 730 - 430}}) {
        int znalezione = 0;
        for (const GElement* t : Napisy(g, tekst)) {
            if (t->Pointy()[0] != TPoint{645, y}) continue;
            ++znalezione;
            EXPECT_EQ(t->KatNachylenia, 900);
            EXPECT_EQ(t->Wysokosc, 38);
            // The text is rotated 900, so its height runs left along x, from 645 to 607.
            EXPECT_EQ(t->Pointy()[1], (TPoint{645 - 38, y})) << tekst;
        }
        EXPECT_EQ(znalezione, 1) << tekst;
    }
    EXPECT_EQ(Napisy(g, "40,0").size(), 2u); // length in band 7, distance in band 8
    // End ticks at 1450 run from 600 to 230 and from 170 to 50, skipping the band between 230 and
    // 170, the one titled with the pipe type and diameter.
    EXPECT_EQ(LiczbaLinii(g, {1450, 730 - 130}, {1450, 730 - 500}), 1);
    EXPECT_EQ(LiczbaLinii(g, {1450, 730 - 560}, {1450, 730 - 680}), 1);
}

TEST(Odcinek, CasingOutlinesAndLeaders) {
    for (bool oslona : {false, true}) {
        SCOPED_TRACE(oslona);
        TDokument d = Plaski();
        // First run without a casing, second with the 273 mm casing whose top lies 14 units above
        // the axis.
        d.Odcinki[0].RuraOslonowa = oslona;
        wzorzec::DodajOdcinek(d, 20, 0, 0);
        wzorzec::DodajOdcinek(d, 20, 0, 4);
        Regeneruj(d, Srodowisko());
        const GGrafika& g = d.GrafikaProfilu;
        const int gora = oslona ? 14 : 8; // 273 mm and 160 mm at 1:100, halved
        EXPECT_EQ(Elementy(g, TypElementu::Linia, d.Opcje.KolorOslony).size(), oslona ? 2u : 0u);
        EXPECT_EQ(Elementy(g, TypElementu::Lamana, d.Opcje.KolorOslony).size(), oslona ? 2u : 0u);
        const auto luki = Elementy(g, TypElementu::Lamana, d.Opcje.KolorRurociagu);
        ASSERT_EQ(luki.size(), 2u);
        // Lower casing outline comes last; upper pipe first.
        if (oslona) {
            EXPECT_EQ((luki[1] + 1)->Kolor, d.Opcje.KolorOslony);
        }
        // Leaders from the top of the outermost pipe: at the entry and at each end.
        EXPECT_EQ(LiczbaLinii(g, {650, 1730 + gora}, {650, 730}), oslona ? 1 : 2);
        EXPECT_EQ(LiczbaLinii(g, {1050, 1730 + gora}, {1050, 730}), 1);
        const int32_t yE = 730 + rnd((d.Odcinki[2].WezelKoncowy.OsRury - 90) * 100);
        // The last segment's end level is read back, as it comes from its 4° end angle.
        EXPECT_EQ(LiczbaLinii(g, {1450, yE + gora}, {1450, 730}), 1);
    }
}

TEST(Odcinek, StraightOutlinesComePipeFirstThenCasing) {
    // Lines: pipe upper, pipe lower, casing upper, casing lower (arcs interleave them,
    // lines do not). A chord drawn for an arc that cannot be placed is a straight line too.
    struct Przypadek {
        const char* nazwa;
        double katKonca, promien;
    };
    // Radius −1 makes an arc that cannot be placed, so its chord must draw in the same order as a
    // straight segment.
    const Przypadek przypadki[] = {{"straight", 0.0, 0.0}, {"chord of an arc", 4.0, -1.0}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TDokument d = Plaski();
        d.Odcinki[0].RuraOslonowa = true;
        TOdcinek& s = wzorzec::DodajOdcinek(d, 20, 0, p.katKonca);
        if (p.promien < 0) s.Promien = p.promien;
        Regeneruj(d, Srodowisko());
        const auto& el = d.GrafikaProfilu.Elementy;
        const auto pierwsza = std::find_if(el.begin(), el.end(), [&](const GElement& e) {
            return e.Typ == TypElementu::Linia && e.Kolor == d.Opcje.KolorRurociagu;
        });
        // Four consecutive elements must exist from the first pipe line on.
        ASSERT_LE(pierwsza + 4, el.end());
        const int32_t kolory[] = {d.Opcje.KolorRurociagu, d.Opcje.KolorRurociagu, d.Opcje.KolorOslony,
                                  d.Opcje.KolorOslony};
        const int32_t y[] = {1730 + 8, 1730 - 8, 1730 + 14, 1730 - 14}; // 160 and 273 mm at 1:100
        for (int i = 0; i < 4; ++i) {
            const GElement& e = *(pierwsza + i);
            EXPECT_EQ(e.Typ, TypElementu::Linia) << i;
            EXPECT_EQ(e.Kolor, kolory[i]) << i;
            EXPECT_EQ(e.Pointy()[0], (TPoint{650, y[i]})) << i;
        }
    }
}

TEST(Odcinek, ArcThatCannotBePlacedIsDrawnAsItsChord) {
    struct Przypadek {
        const char* nazwa;
        double promien, katPoczatku, dlugosc;
        const char* tekstPromienia;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Each case draws the chord; the radius band shows the number when the radius is finite and
    // positive, and the placeholder otherwise.
    const Przypadek przypadki[] = {
        {"zero radius", 0.0, 10, 20, "\u2014\u2014"},
        {"negative radius", -5.0, 10, 20, "\u2014\u2014"},
        {"infinite radius", inf, 10, 20, "\u2014\u2014"},
        {"radius not a number", std::nan(""), 10, 20, "\u2014\u2014"},
        {"huge radius", 1e12, 10, 20, "1000000000000,0"},
        {"start beyond vertical", 100.0, 95, 20, "100,0"},
        {"too long to sample", 100.0, 10, 1e9, "100,0"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        // A 1e9 m profile, so even the longest case ends before the exit.
        TDokument d = Plaski(1e9);
        TOdcinek& s = wzorzec::DodajOdcinek(d, p.dlugosc, p.katPoczatku, 0);
        s.Promien = p.promien;
        // End level set by hand; an arc that cannot be placed keeps it, as checked below.
        s.WezelKoncowy.OsRury = 99.0;
        Regeneruj(d, Srodowisko());
        EXPECT_EQ(d.Odcinki[1].WezelKoncowy.OsRury, 99.0);
        const GGrafika& g = d.GrafikaProfilu;
        EXPECT_TRUE(Elementy(g, TypElementu::Lamana, d.Opcje.KolorRurociagu).empty());
        const auto linie = Elementy(g, TypElementu::Linia, d.Opcje.KolorRurociagu);
        ASSERT_EQ(linie.size(), 2u);
        EXPECT_EQ(linie[0]->Pointy()[0], (TPoint{650, 1738}));
        // Level 99 is 900 units above 730, plus 8 for the upper outline: 1638.
        EXPECT_EQ(linie[0]->Pointy()[1].y, 1638);
        EXPECT_EQ(Napisy(g, p.tekstPromienia).size(), 1u);
    }
}

TEST(Odcinek, EntryLinesOnlyWhereTheBoreStarts) {
    // A first segment too short to be one unit wide leaves the next one at the entry
    // too, and that one draws the table edge, the leader and the start texts again.
    for (double pierwszy : {10.0, 0.01}) {
        SCOPED_TRACE(pierwszy);
        TDokument d = Plaski();
        wzorzec::DodajOdcinek(d, pierwszy, 0, 0);
        wzorzec::DodajOdcinek(d, 30, 0, 0);
        Regeneruj(d, Srodowisko());
        // 0.025 m is half a unit at 20 units a metre; below it the first segment rounds to zero
        // width.
        const int razy = pierwszy < 0.025 ? 2 : 1;
        EXPECT_EQ(LiczbaLinii(d.GrafikaProfilu, {650, 730}, {650, 50}), razy);
        int katy = 0;
        for (const GElement* e : Napisy(d.GrafikaProfilu, "0,0"))
            if (e->Pointy()[0] == TPoint{645, 730 - 430}) ++katy;
        EXPECT_EQ(katy, razy + (razy - 1)); // the short segment's end angle lands there too
    }
}

TEST(Naglowek, PitIsFourSymbolSizesWide) {
    TDokument d = Plaski();
    TWezel& e = d.Odcinki[0].WezelPoczatkowy;
    TWezel& k = d.Odcinki[0].WezelKoncowy;
    for (TWezel* w : {&e, &k}) {
        // The same pit at both ends: 2 m deep, its bottom at 98 m.
        w->Komora = true;
        w->ZaglebienieKomory = 2.0;
        w->DnoKomory = 98.0;
    }
    Regeneruj(d, Srodowisko());
    const auto linie = Elementy(d.GrafikaProfilu, TypElementu::Linia, d.Opcje.KolorTerenu);
    // Terrain first, then the entry pit and the exit pit, in drawing order.
    ASSERT_EQ(linie.size(), 9u);
    // At 1:500 the symbol size is 12, so the pit spans 4 × 12 = 48 units, 650 − 48 = 602, with a
    // 24-unit ledge out to 578. Its 2 m depth is 200 units, 1730 down to 1530. The exit pit
    // mirrors it about 2650.
    const TPoint oczekiwane[8][2] = {
        {{602, 1730}, {578, 1730}}, {{602, 1730}, {602, 1530}}, {{602, 1530}, {650, 1530}}, {{650, 1530}, {650, 1730}},
        {{2698, 1730}, {2722, 1730}}, {{2698, 1730}, {2698, 1530}}, {{2698, 1530}, {2650, 1530}},
        {{2650, 1530}, {2650, 1730}}};
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(linie[i + 1]->Pointy()[0], oczekiwane[i][0]) << i;
        EXPECT_EQ(linie[i + 1]->Pointy()[1], oczekiwane[i][1]) << i;
        EXPECT_EQ(linie[i + 1]->Grubosc, d.Opcje.GruboscTerenu);
    }
}

TEST(Naglowek, GroundwaterMustStayUnderTheDesignTerrain) {
    const char* komunikat = "Rzędna wody gruntowej nie może być większa od rzędnej terenu projektowanego!";
    struct Przypadek {
        const char* nazwa;
        double woda;
        double rzedna, wejscie, wyjscie;
        bool rysowana;
    };
    const Przypadek przypadki[] = {
        {"equal at an ordinate", 97.0, 97.0, 100.0, 100.0, true},
        {"1 mm above an ordinate", 97.001, 97.0, 100.0, 100.0, false},
        {"equal at the entry", 99.0, 100.0, 99.0, 100.0, true},
        {"above the entry", 99.001, 100.0, 99.0, 100.0, false},
        {"above the exit", 99.001, 100.0, 100.0, 99.0, false},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TDokument d = Plaski();
        TOdcinek& h = d.Odcinki[0];
        h.WodaGruntowa = 1;
        h.RzednaWodyGruntowej = p.woda;
        // One ordinate at 50 m; groundwater must not exceed the design level there, at the entry
        // or at the exit, equality being allowed.
        h.Rzedne = {{50.0, p.rzedna, p.rzedna}};
        h.WezelPoczatkowy.TerenProjektowany = p.wejscie;
        h.WezelKoncowy.TerenProjektowany = p.wyjscie;
        Rejestr r;
        Regeneruj(d, Srodowisko(&r));
        const auto woda = Elementy(d.GrafikaProfilu, TypElementu::Linia, d.Opcje.KolorWody);
        if (p.rysowana) {
            EXPECT_TRUE(r.komunikaty.empty());
            ASSERT_EQ(woda.size(), 4u); // the line and its triangle
            // The water line spans the whole profile, entry 650 to exit 2650.
            const int32_t yW = 730 + rnd((p.woda - 90) * 100);
            EXPECT_EQ(woda[0]->Pointy()[0], (TPoint{650, yW}));
            EXPECT_EQ(woda[0]->Pointy()[1], (TPoint{2650, yW}));
            // The triangle's apex sits on the line at mid-profile, 1650.
            EXPECT_EQ(woda[1]->Pointy()[0], (TPoint{1650, yW}));
            EXPECT_EQ(woda[1]->Pointy()[1], (TPoint{1638, yW + 18}));
        } else {
            // On rejection the message is reported once and nothing is drawn in the water colour.
            EXPECT_EQ(r.komunikaty, std::vector<std::string>{komunikat});
            EXPECT_TRUE(woda.empty());
        }
    }
}

TEST(Naglowek, WatercourseBanks) {
    const std::string brak = "Nie znaleziono cieku lub zbiornika!";
    const std::string lewy = "Nie znaleziono lewego brzegu cieku lub zbiornika dla podanej rzędnej lustra wody";
    const std::string prawy = "Nie znaleziono prawego brzegu cieku lub zbiornika dla podanej rzędnej lustra wody";
    struct Przypadek {
        const char* nazwa;
        double wejscie;
        std::vector<std::pair<double, double>> rzedne; // distance, design level
        double wyjscie;
        std::vector<std::string> komunikaty;
        int xL, xP; // surface ends when drawn
    };
    // Banks are where the design terrain crosses the 98 m surface: in the valley 100 to 96 crosses
    // at 30 m, 600 units, and 96 to 100 at 70 m, 1400 units.
    const Przypadek przypadki[] = {
        {"no ordinates", 100, {}, 100, {brak}, 0, 0},
        {"valley", 100, {{20, 100}, {40, 96}, {60, 96}, {80, 100}}, 100, {}, 650 + 600, 650 + 1400},
        {"bank at the entry side and at the exit side", 99, {{20, 97}, {40, 97}}, 99, {}, 650 + 200, 650 + 1400},
        {"last descent is the left bank", 100, {{10, 97}, {20, 99}, {30, 96}, {40, 99}}, 100, {}, 650 + rnd(466.6667),
         650 + rnd(733.3333)},
        {"surface over the entry terrain", 97, {{20, 99}, {40, 96}, {60, 99}}, 99, {}, 650 + rnd(533.3333),
         650 + rnd(1066.6667)},
        {"rising only", 97, {{20, 96}, {40, 99}}, 100, {lewy}, 0, 0},
        {"falling only", 100, {{20, 99}, {40, 96}}, 95, {prawy}, 0, 0},
        {"dry", 100, {{20, 101}, {40, 102}}, 100, {lewy, prawy}, 0, 0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TDokument d = Plaski();
        TOdcinek& h = d.Odcinki[0];
        h.CiekWodny = 1;
        // Surface at 98 m is y = 730 + 800 = 1530. In the last-descent case 99 to 96 between 20
        // and 30 m crosses at 23.33 m, 466.67 units, and 96 to 99 between 30 and 40 m at 36.67 m,
        // 733.33 units.
        h.RzednaLustraWody = 98.0;
        h.WezelPoczatkowy.TerenProjektowany = h.WezelPoczatkowy.TerenIstniejacy = p.wejscie;
        h.WezelKoncowy.TerenProjektowany = h.WezelKoncowy.TerenIstniejacy = p.wyjscie;
        for (auto [x, y] : p.rzedne) h.Rzedne.push_back({x, y, y});
        Rejestr r;
        Regeneruj(d, Srodowisko(&r));
        // Compared as a whole list: one missing bank names its side, and both missing report left
        // then right.
        EXPECT_EQ(r.komunikaty, p.komunikaty);
        const auto woda = Elementy(d.GrafikaProfilu, TypElementu::Linia, d.Opcje.KolorWody);
        if (!p.komunikaty.empty()) {
            EXPECT_TRUE(woda.empty());
            continue;
        }
        ASSERT_EQ(woda.size(), 7u); // surface, triangle, leader, post, underline
        EXPECT_EQ(woda[0]->Pointy()[0], (TPoint{p.xL, 1530}));
        EXPECT_EQ(woda[0]->Pointy()[1], (TPoint{p.xP, 1530}));
        const auto etykieta = Napisy(d.GrafikaProfilu, "98,00");
        ASSERT_EQ(etykieta.size(), 1u);
        EXPECT_EQ(etykieta[0]->Kolor, d.Opcje.KolorWody);
        EXPECT_EQ(etykieta[0]->Wysokosc, 42);
        const int w = MiernikTestowy().SzerokoscTekstu("98,00");
        EXPECT_EQ(etykieta[0]->Pointy()[3].x - etykieta[0]->Pointy()[0].x, w);
        EXPECT_EQ(woda[6]->Pointy()[1].x - woda[5]->Pointy()[0].x, w); // underline runs to the label's end
    }
}

TEST(Naglowek, CollisionCircleAndAxisMarks) {
    struct Przypadek {
        uint16_t srednica;
        int hx, hy, e;
    };
    // At 1:500 and 1:100; the axis mark is at least 2 × 5 units each side.
    const Przypadek przypadki[] = {{0, 0, 0, 5}, {300, 3, 15, 5}, {3000, 30, 150, 30}};
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.srednica);
        TDokument d = Plaski();
        // Collision at 40 m with its level at 95 m: centre at 650 + 800 and 730 + 500.
        d.Odcinki[0].Kolizje.push_back({p.srednica, 40.0, 95.0, "Kabel"});
        Regeneruj(d, Srodowisko());
        const GGrafika& g = d.GrafikaProfilu;
        const auto kola = Elementy(g, TypElementu::Elipsa, d.Opcje.KolorKolizji);
        ASSERT_EQ(kola.size(), 1u);
        const GElement& k = *kola[0];
        const int cx = 650 + 800, cy = 730 + 500;
        // The horizontal half-size is the diameter at 1:500, the vertical at 1:100: 300 mm gives 3
        // and 15 units.
        EXPECT_EQ(k.Pointy()[0], (TPoint{cx - p.hx, cy - p.hy}));
        EXPECT_EQ(k.Pointy()[1], (TPoint{cx + p.hx, cy + p.hy}));
        EXPECT_EQ(k.KolorWypelnienia, BrakKoloru);
        EXPECT_EQ(k.StylWypelnienia, 1);
        // e is the horizontal half-size but not below 5: 5, 5 and 30 in the three cases.
        EXPECT_EQ(LiczbaLinii(g, {cx - 2 * p.e, cy}, {cx + 2 * p.e, cy}), 1);
        // The leader runs from e above the circle's top down to the table top at 730.
        EXPECT_EQ(LiczbaLinii(g, {cx, cy + p.hy + p.e}, {cx, 730}), 1);
        const auto opis = Napisy(g, "Kabel Ro = 95,00");
        ASSERT_EQ(opis.size(), 1u);
        EXPECT_EQ(opis[0]->Pointy()[0], (TPoint{cx - 3, 746}));
        EXPECT_EQ(Napisy(g, "Odleg. od p. wejścia = 40,0 m")[0]->Pointy()[0], (TPoint{cx + 36, 746}));
    }
}

TEST(Naglowek, ExistingTerrainOnlyWhereItDiffers) {
    TDokument d = Plaski();
    // The existing level differs from design by 1 m at 50 m and by 4 mm at 75 m.
    d.Odcinki[0].Rzedne = {{25.0, 100.0, 100.0}, {50.0, 99.0, 100.0}, {75.0, 100.004, 100.0}};
    Regeneruj(d, Srodowisko());
    const GGrafika& g = d.GrafikaProfilu;
    std::vector<std::pair<int, int>> kreskowane;
    for (const GElement* e : Elementy(g, TypElementu::Linia, d.Opcje.KolorTerenu))
        if (e->StylLinii == StylPiora::Kreskowy) {
            EXPECT_EQ(e->StylWypelnienia, StylPedzla::Brak);
            EXPECT_EQ(e->Grubosc, 1);
            kreskowane.push_back({e->Pointy()[0].x, e->Pointy()[1].x});
        }
    // Both pairs touching the ordinate at 50 m; 100.004 maps onto the design y.
    EXPECT_EQ(kreskowane, (std::vector<std::pair<int, int>>{{1150, 1650}, {1650, 2150}}));
    // Texts compare the levels themselves: 100.004 differs, so its existing level is written.
    EXPECT_EQ(Napisy(g, "99,00").size(), 1u);
    EXPECT_EQ(Napisy(g, "100,00").size(), 6u); // entry, exit, three designs, one existing
}

TEST(Generowanie, NoInputHangsOrOverflows) {
    const double nan = std::nan(""), inf = std::numeric_limits<double>::infinity();
    // Three inputs: zero scales; non-finite and huge lengths and levels; and 300 arcs of a huge
    // radius.
    std::vector<std::function<void(TDokument&)>> zmiany = {
        [&](TDokument& d) { d.SkalaPozioma = 0; d.SkalaPionowa = 0; wzorzec::DodajOdcinek(d, 20, 10, 0); },
        [&](TDokument& d) {
            d.Odcinki[0].Dlugosc = inf;
            d.Odcinki[0].WezelPoczatkowy.TerenProjektowany = nan;
            d.Odcinki[0].Rzedne = {{nan, nan, inf}, {-inf, 1e308, -1e308}};
            d.Odcinki[0].CiekWodny = d.Odcinki[0].WodaGruntowa = 1;
            d.Odcinki[0].RzednaLustraWody = nan;
            wzorzec::DodajOdcinek(d, 1e300, 10, 0);
            wzorzec::DodajOdcinek(d, nan, 10, 0);
        },
        [&](TDokument& d) {
            d.PoziomPorownawczy = -1e300;
            for (int i = 0; i < 300; ++i) {
                TOdcinek& s = wzorzec::DodajOdcinek(d, 1000, 10, 0);
                s.Promien = 5e6; // each arc ~1000 vertices per outline, budget runs out
            }
        },
    };
    for (size_t i = 0; i < zmiany.size(); ++i) {
        SCOPED_TRACE(i);
        TDokument d = Plaski(1e6);
        zmiany[i](d);
        Regeneruj(d, Srodowisko());
        size_t punkty = 0;
        for (const GElement& e : d.GrafikaProfilu.Elementy) punkty += e.Punkty.size();
        // More than the 22 legend elements shows generation went on past the legend.
        EXPECT_GT(d.GrafikaProfilu.Elementy.size(), 22u);
        // The vertex total stays within four times the arc vertex limit plus a margin, whatever
        // the input.
        EXPECT_LE(punkty, 4 * static_cast<size_t>(LimitWierzcholkowLukow) + 100000);
    }
}

// What lies outside the profile: the table ends at the exit, and so does the drawing.

TEST(PozaProfilem, OrdinatesAndCollisionsOutsideAreLeftOutOfTheDrawing) {
    // Inside: an ordinate at 40 m and a cable at 50 m. Outside: before the entry and past
    // the exit, so low that they would pull the reference level down if they counted.
    auto profil = [](bool zPozaProfilem) {
        TDokument d = Plaski();
        TOdcinek& h = d.Odcinki[0];
        h.Rzedne = {{40, 98.5, 99}};
        // A 200 mm cable at 50 m with its level at 97.
        h.Kolizje = {{200, 50, 97, "Kabel"}};
        if (zPozaProfilem) {
            h.Rzedne.insert(h.Rzedne.begin(), TRzedna{-10, 80, 81});
            h.Rzedne.push_back({120, 80, 81});
            // Distances of −5 m and, below, 130 m lie outside the 0 to 100 m profile.
            h.Kolizje.insert(h.Kolizje.begin(), TKolizja{300, -5, 80, "Rura"});
            h.Kolizje.push_back({500, 130, 80, "Kanał"});
        }
        wzorzec::DodajOdcinek(d, 50, 5, 0);
        wzorzec::DodajOdcinek(d, 50, 0, -5);
        RegenerujPoZmianieDanych(d, Srodowisko());
        return d;
    };
    const TDokument z = profil(true), bez = profil(false);
    EXPECT_EQ(z.PoziomPorownawczy, bez.PoziomPorownawczy);
    EXPECT_EQ(z.GrafikaProfilu.Elementy.size(), bez.GrafikaProfilu.Elementy.size());
    // Whole-graphic equality: the outside entries add, move or change nothing.
    EXPECT_TRUE(z.GrafikaProfilu == bez.GrafikaProfilu);
    for (size_t i = 1; i < z.Odcinki.size(); ++i)
        EXPECT_EQ(z.Odcinki[i].WezelKoncowy.ZaglebienieOsi, bez.Odcinki[i].WezelKoncowy.ZaglebienieOsi) << i;

    // On the boundaries counts as inside: ticks across band 1 at the entry and the exit.
    TDokument d = Plaski();
    // Ordinates exactly at 0 and 100 m.
    d.Odcinki[0].Rzedne = {{0, 100, 100}, {100, 100, 100}};
    Regeneruj(d, Srodowisko());
    // x 650 and 2650 are the entry and the exit; the tick runs across band 1, from 730 to 600.
    EXPECT_EQ(LiczbaLinii(d.GrafikaProfilu, {650, 730}, {650, 600}), 1);
    EXPECT_EQ(LiczbaLinii(d.GrafikaProfilu, {2650, 730}, {2650, 600}), 1);
}

TEST(PozaProfilem, NothingIsDrawnPastTheExit) {
    // A sag rising from the horizontal and a crest falling from it, each crossing the exit.
    for (double znak : {1.0, -1.0}) {
        SCOPED_TRACE(znak > 0 ? "sag" : "crest");
        TDokument d = Plaski(); // the exit at x = 650 + 100 m x 20 = 2650
        TOdcinek& h = d.Odcinki[0];
        // A designation is centred under the exit, half of it past the exit by design.
        h.WezelKoncowy.Oznaczenie.clear();
        // The ordinate at 110 m and the second cable at 105 m lie past the exit.
        h.Rzedne = {{30, 100, 100}, {110, 101, 102}};
        h.Kolizje = {{200, 50, 97, "Kabel"}, {200, 105, 97, "Kabel za wyjściem"}};
        wzorzec::DodajOdcinek(d, 60, 0, 0);
        // The arc starts at 60 m, so 40 m of it lies before the exit.
        wzorzec::DodajOdcinek(d, 80, 0, -10 * znak);          // crosses the exit 40 m in
        wzorzec::DodajOdcinek(d, 20, -10 * znak, -10 * znak); // wholly past it
        // Copied before regeneration, to read the radius DodajOdcinek stored.
        const TOdcinek luk = d.Odcinki[2];
        Regeneruj(d, Srodowisko());
        const GGrafika& g = d.GrafikaProfilu;
        for (const GElement& e : g.Elementy)
            for (const TPoint& p : e.Pointy()) {
                EXPECT_GE(p.x, 0) << e.Tekst;
                EXPECT_LE(p.x, 2650) << e.Tekst;
            }

        // The arc up to the exit: 40 m of a circle leaving the horizontal, ending with the
        // level and the inclination the circle has there.
        const double R = luk.Promien;
        // Level 40 m along a circle from its horizontal point: R − sqrt(R² − 40²), signed by znak.
        const double poziom = 100.0 + znak * (R - std::sqrt(R * R - 40.0 * 40.0));
        const double kat = -znak * std::asin(40.0 / R) / KatNaRadiany;
        // Mapped to y as elsewhere: 730 + 100 per metre above 90.
        const int32_t y = 730 + static_cast<int32_t>(rnd((poziom - 90) * 100));
        const auto rura = Elementy(g, TypElementu::Lamana, d.Opcje.KolorRurociagu);
        ASSERT_EQ(rura.size(), 2u);
        EXPECT_EQ(rura[0]->Pointy().back(), (TPoint{2650, y + 8}));
        EXPECT_EQ(rura[1]->Pointy().back(), (TPoint{2650, y - 8}));
        // The level, the depth below the 100 m terrain, the angle and the 40 m drawn length each
        // appear once.
        for (const std::string& t : {FormatujLiczbe(poziom, 2, ','), FormatujLiczbe(std::abs(poziom - 100), 2, ','),
                                     FormatujLiczbe(kat, 1, ','), std::string("40,0")})
            EXPECT_EQ(Napisy(g, t).size(), 1u) << t;
        EXPECT_EQ(Napisy(g, "100,0").size(), 2u); // the exit's distance and the arc's end
        // The arc's full 80 m, its end at 140 m and the next segment's end at 160 m are not
        // written.
        for (const char* t : {"80,0", "140,0", "160,0"}) EXPECT_TRUE(Napisy(g, t).empty()) << t;
        // The model keeps its segments whole.
        EXPECT_EQ(d.Odcinki[2].Dlugosc, 80.0);
        EXPECT_EQ(d.Odcinki[2].KatKonca, -10.0 * znak);
    }
}

TEST(PozaProfilem, SegmentsAreDrawnUpToTheExit) {
    // Straight segments at 5° from 100 m; the exit at 100 m (x = 2650).
    auto poziom = [](double x) { return 100.0 - x * std::tan(5 * KatNaRadiany); };
    struct Przypadek {
        const char* opis;
        std::vector<double> dlugosci;
        int32_t koniecRury;   // x where the pipe outline ends
        int setki;            // texts "100,0": the exit's distance, lengths and ends of 100 m
        std::vector<std::string> sa, nieMa;
    };
    // 60 + 40.04 = 100.04 m ends at 650 + 2000.8, rounded to 2651; a segment starting at 100 m is
    // dropped, and one across the exit is cut at 2650.
    const Przypadek przypadki[] = {
        {"5 cm past the exit is the rounding of a cut length: drawn whole", {60, 40.04}, 2651, 2, {}, {}},
        {"a segment of no length at the exit is drawn", {100, 0}, 2650, 4, {}, {}},
        {"a segment from the exit on is left out", {100, 20}, 2650, 3, {}, {"20,0", "120,0"}},
        {"a segment across the exit ends at it", {60, 60}, 2650, 2, {"40,0", FormatujLiczbe(poziom(100), 2, ',')},
         {"120,0"}},
        {"the first segment across the exit", {150}, 2650, 3, {FormatujLiczbe(poziom(100), 2, ',')}, {"150,0"}},
        {"after the segment across the exit nothing", {60, 60, 10}, 2650, 2, {"40,0"}, {"120,0", "130,0", "10,0"}},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.opis);
        TDokument d = Plaski();
        // Equal start and end angles give straight segments at 5°.
        for (double L : c.dlugosci) wzorzec::DodajOdcinek(d, L, 5, 5);
        Regeneruj(d, Srodowisko());
        const GGrafika& g = d.GrafikaProfilu;
        int32_t koniec = 0;
        for (const GElement* e : Elementy(g, TypElementu::Linia, d.Opcje.KolorRurociagu))
            for (const TPoint& p : e->Pointy()) koniec = std::max(koniec, p.x);
        EXPECT_EQ(koniec, c.koniecRury);
        EXPECT_EQ(Napisy(g, "100,0").size(), static_cast<size_t>(c.setki));
        for (const std::string& t : c.sa) EXPECT_FALSE(Napisy(g, t).empty()) << t;
        for (const std::string& t : c.nieMa) EXPECT_TRUE(Napisy(g, t).empty()) << t;
    }
}
