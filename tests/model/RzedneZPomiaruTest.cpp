// Survey points along the profile: projection, contour crossings, surfaces, merging and
// thinning.

#include "model/RzedneZPomiaru.h"

#include <gtest/gtest.h>

using namespace wg;

namespace {

std::vector<double> Odleglosci(const std::vector<TPunktTerenu>& p) {
    std::vector<double> d;
    for (const auto& x : p) d.push_back(x.Odleglosc);
    return d;
}

} // namespace

TEST(RzutujNaLinie, DistanceAlongTheLineAndDroppedPointsCounted) {
    // The line (0,0)→(30,40) is 50 m long; (4,-3) is a unit step across it.
    const std::vector<TPunktPlanu> punkty = {
        {6, 8, 100.5},          // on the line at 10 m
        {6 + 4, 8 - 3, 100.25}, // 5 m off: on the tolerance, kept
        {6 + 4.8, 8 - 3.6, 99}, // 6 m off
        {-3, -4, 98},           // before the entry
        {33, 44, 97},           // past the exit
        {30, 40, 96.75},        // the exit itself
        {0, 0, 101},            // the entry itself
    };
    const TRzutPunktow r = RzutujNaLinie(punkty, {0, 0, 0}, {30, 40, 0}, 5.0);
    EXPECT_DOUBLE_EQ(r.DlugoscPlanu, 50.0);
    EXPECT_EQ(r.PozaOdsunieciem, 1);
    EXPECT_EQ(r.PozaOdcinkiem, 2);
    ASSERT_EQ(r.Punkty.size(), 4u);
    EXPECT_EQ(r.Punkty[0], (TPunktTerenu{10, 100.5, std::nullopt}));
    EXPECT_DOUBLE_EQ(r.Punkty[1].Odleglosc, 10.0);
    EXPECT_EQ(r.Punkty[2], (TPunktTerenu{50, 96.75, std::nullopt}));
    EXPECT_EQ(r.Punkty[3], (TPunktTerenu{0, 101, std::nullopt}));

    // Plan coordinates in the millions keep the centimetres.
    const TRzutPunktow g = RzutujNaLinie({{5567101.5, 7412325.25, 1}}, {5567100, 7412300, 0}, {5567100, 7412400, 0}, 5);
    ASSERT_EQ(g.Punkty.size(), 1u);
    EXPECT_DOUBLE_EQ(g.Punkty[0].Odleglosc, 25.25);

    const TRzutPunktow zero = RzutujNaLinie(punkty, {1, 1, 0}, {1, 1, 0}, 5.0);
    EXPECT_TRUE(zero.Punkty.empty());
    EXPECT_EQ(zero.PozaOdsunieciem, 7);
}

TEST(DlugoscNiezgodna, MoreThanOnePercent) {
    const struct {
        double plan, profil;
        bool niezgodna;
    } przypadki[] = {{100, 100, false}, {101, 100, false}, {99, 100, false}, {101.5, 100, true}, {98.9, 100, true},
                     {0, 100, true}};
    for (const auto& p : przypadki) EXPECT_EQ(DlugoscNiezgodna(p.plan, p.profil), p.niezgodna) << p.plan;
}

TEST(PrzecieciaWarstwic, OneCrossingPerContourPassage) {
    const std::vector<TWarstwica> w = {
        {99.5, {{20, -5, 0}, {20, 5, 0}}, false},
        {99.0, {{30, -5, 0}, {40, 5, 0}, {50, -5, 0}}, false}, // crosses twice
        {98.5, {{60, -5, 0}, {60, 0, 0}, {60, 5, 0}}, false},  // through a vertex on the line: once
        {98.0, {{70, -1, 0}, {80, -1, 0}, {80, 1, 0}, {70, 1, 0}}, true},
        {97.0, {{150, -5, 0}, {150, 5, 0}}, false}, // past the exit
        {96.0, {{0, 0, 0}, {100, 0, 0}}, false},    // along the line
    };
    const auto p = PrzecieciaWarstwic(w, {0, 0, 0}, {100, 0, 0});
    const std::vector<TPunktPlanu> oczekiwane = {{20, 0, 99.5}, {35, 0, 99}, {45, 0, 99}, {60, 0, 98.5},
                                                 {80, 0, 98},   {70, 0, 98}};
    EXPECT_EQ(p, oczekiwane);
}

TEST(PunktyPowierzchni, TwoSurfacesAtTheUnionOfTheirStations) {
    const std::vector<TStacja> istn = {{1000, 101.20}, {1010, 100.80}, {1035.5, 99.95}, {1120, 99.40}};
    const std::vector<TStacja> proj = {{1000, 101.20}, {1020, 100.60}, {1120, 99.60}};
    int pominiete = 0;
    const auto p = PunktyPowierzchni(istn, &proj, 1000, pominiete);
    EXPECT_EQ(pominiete, 0);
    EXPECT_EQ(Odleglosci(p), (std::vector<double>{0, 10, 20, 35.5, 120}));
    EXPECT_DOUBLE_EQ(p[1].TerenIstniejacy, 100.80);
    EXPECT_NEAR(*p[1].TerenProjektowany, 100.90, 1e-12);                 // halfway 101.20→100.60
    EXPECT_NEAR(p[2].TerenIstniejacy, 100.80 - 0.85 * 10 / 25.5, 1e-12); // between 1010 and 1035.5
    EXPECT_DOUBLE_EQ(*p[2].TerenProjektowany, 100.60);

    // One surface: its own points, the design level left to the existing one; the entry's
    // station later than the first drops the points before it.
    pominiete = 0;
    const auto q = PunktyPowierzchni(istn, nullptr, 1010, pominiete);
    EXPECT_EQ(pominiete, 1);
    EXPECT_EQ(q.front(), (TPunktTerenu{0, 100.80, std::nullopt}));
    EXPECT_EQ(Odleglosci(q), (std::vector<double>{0, 25.5, 110}));

    // A design surface shorter than the existing one keeps its end levels.
    const std::vector<TStacja> krotka = {{1010, 100}, {1020, 99}};
    pominiete = 0;
    const auto r = PunktyPowierzchni(istn, &krotka, 1000, pominiete);
    EXPECT_DOUBLE_EQ(*r.front().TerenProjektowany, 100);
    EXPECT_DOUBLE_EQ(*r.back().TerenProjektowany, 99);
}

TEST(ScalPunkty, CloserThanACentimetreTheLaterInTheFileWins) {
    const std::vector<TPunktTerenu> p = {
        {10, 1, {}}, {5, 2, {}}, {10.005, 3, {}}, {20, 4, {}}, {19.995, 5, {}}, {30, 6, {}}, {30.006, 7, {}},
        {30.012, 8, {}}, {40, 9, {}}, {40, 10, {}},
    };
    const auto s = ScalPunkty(p);
    std::vector<double> poziomy;
    for (const auto& x : s) poziomy.push_back(x.TerenIstniejacy);
    // 10 and 10.005 keep the third point; 19.995 came after 20; 30.012 is 1.2 cm from 30.
    EXPECT_EQ(poziomy, (std::vector<double>{2, 3, 5, 7, 8, 10}));
    EXPECT_EQ(Odleglosci(s), (std::vector<double>{5, 10.005, 19.995, 30.006, 30.012, 40}));
}

TEST(PrzerzedzPunkty, KeepsTheEndsAndTheBends) {
    auto Prosta = [] {
        std::vector<TPunktTerenu> p;
        for (int i = 0; i <= 4; ++i) p.push_back({i * 10.0, 100.0 - i * 0.5, std::nullopt});
        return p;
    };
    const struct {
        const char* opis;
        double zmianaIstn, zmianaProj; // at the third point
        double tolerancja;
        std::vector<double> zostaja;
    } przypadki[] = {
        {"straight", 0, 0, 0.05, {0, 40}},
        {"small bend", 0.04, 0, 0.05, {0, 40}},
        {"bend", 0.06, 0, 0.05, {0, 20, 40}},
        {"bend of the design level", 0, -0.08, 0.05, {0, 20, 40}},
        {"off", 0.06, 0, 0, {0, 10, 20, 30, 40}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        auto p = Prosta();
        p[2].TerenIstniejacy += c.zmianaIstn;
        if (c.zmianaProj != 0) p[2].TerenProjektowany = p[2].TerenIstniejacy + c.zmianaProj;
        EXPECT_EQ(Odleglosci(PrzerzedzPunkty(p, c.tolerancja)), c.zostaja);
    }
}
