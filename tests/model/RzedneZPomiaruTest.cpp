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

TEST(RzutujNaLinie, DistanceAlongTheLineAndPointsOffItCounted) {
    // The line (0,0)→(30,40) is 50 m long; (4,-3) is a unit step across it.
    const std::vector<TPunktPlanu> punkty = {
        {6, 8, 100.5},          // on the line at 10 m
        {6 + 4, 8 - 3, 100.25}, // 5 m off: on the tolerance, kept
        {6 + 4.8, 8 - 3.6, 99}, // 6 m off
        {-3, -4, 98},           // before the entry: kept, at its negative distance
        {33, 44, 97},           // past the exit: kept, beyond 50 m
        {30, 40, 96.75},        // the exit itself
        {0, 0, 101},            // the entry itself
    };
    const TRzutPunktow r = RzutujNaLinie(punkty, {0, 0, 0}, {30, 40, 0}, 5.0);
    EXPECT_DOUBLE_EQ(r.DlugoscPlanu, 50.0);
    EXPECT_EQ(r.PozaOdsunieciem, 1);
    ASSERT_EQ(r.Punkty.size(), 6u);
    ASSERT_EQ(r.Odsuniecia.size(), 6u);
    EXPECT_EQ(r.Punkty[0], (TPunktTerenu{10, 100.5, std::nullopt}));
    EXPECT_DOUBLE_EQ(r.Punkty[1].Odleglosc, 10.0);
    EXPECT_DOUBLE_EQ(r.Odsuniecia[1], 5.0);
    EXPECT_DOUBLE_EQ(r.Punkty[2].Odleglosc, -5.0);
    EXPECT_DOUBLE_EQ(r.Punkty[3].Odleglosc, 55.0);
    EXPECT_EQ(r.Punkty[4], (TPunktTerenu{50, 96.75, std::nullopt}));
    EXPECT_EQ(r.Punkty[5], (TPunktTerenu{0, 101, std::nullopt}));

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
    const auto p = PunktyPowierzchni(istn, &proj, 1000);
    EXPECT_EQ(Odleglosci(p), (std::vector<double>{0, 10, 20, 35.5, 120}));
    EXPECT_DOUBLE_EQ(p[1].TerenIstniejacy, 100.80);
    EXPECT_NEAR(*p[1].TerenProjektowany, 100.90, 1e-12);                 // halfway 101.20→100.60
    EXPECT_NEAR(p[2].TerenIstniejacy, 100.80 - 0.85 * 10 / 25.5, 1e-12); // between 1010 and 1035.5
    EXPECT_DOUBLE_EQ(*p[2].TerenProjektowany, 100.60);

    // One surface: its own points, the design level left to the existing one; a later
    // entry station puts the stations before it at negative distances.
    const auto q = PunktyPowierzchni(istn, nullptr, 1010);
    EXPECT_EQ(q[1], (TPunktTerenu{0, 100.80, std::nullopt}));
    EXPECT_EQ(Odleglosci(q), (std::vector<double>{-10, 0, 25.5, 110}));

    // A design surface shorter than the existing one keeps its end levels.
    const std::vector<TStacja> krotka = {{1010, 100}, {1020, 99}};
    const auto r = PunktyPowierzchni(istn, &krotka, 1000);
    EXPECT_DOUBLE_EQ(*r.front().TerenProjektowany, 100);
    EXPECT_DOUBLE_EQ(*r.back().TerenProjektowany, 99);

    // The level of a section between its stations; none outside it.
    EXPECT_NEAR(*PoziomPrzekroju(istn, 1005), 101.0, 1e-12);
    EXPECT_EQ(PoziomPrzekroju(istn, 1120), 99.40);
    EXPECT_FALSE(PoziomPrzekroju(istn, 999.5));
    EXPECT_FALSE(PoziomPrzekroju(istn, 1120.5));
}

// Two squares of a TIN, each of two triangles, levels at the corners:
//   D(0,5,101) ---- C(10,5,104) ---- F(20,5,99)
//   |          ACD /  |        BFC /  |
//   |         /  ABC  |       / BEF   |
//   A(0,-5,100) --- B(10,-5,102) --- E(20,-5,103)
TSiatkaTerenu DwaKwadraty() {
    TSiatkaTerenu s;
    s.Wierzcholki = {{0, -5, 100}, {10, -5, 102}, {10, 5, 104}, {0, 5, 101}, {20, -5, 103}, {20, 5, 99}};
    s.Trojkaty = {{0, 1, 2}, {0, 2, 3}, {1, 4, 5}, {1, 5, 2}};
    return s;
}

TEST(PrzekrojSiatki, LevelsWhereTheLineCrossesEdgesAndAtBothEnds) {
    const TSiatkaTerenu s = DwaKwadraty();
    // From (2,0) to (18,0): AC at x=5 (102), BC at x=10 (103), BF at x=15 (100.5); the
    // entry lies in ACD, whose plane is z = 100.5 + 0.3x + 0.1y; the exit in BEF, z = 99 + 0.1x − 0.4y.
    const TPrzekrojSiatki p = PrzekrojSiatki(s, {2, 0, 0}, {18, 0, 0});
    const std::vector<std::pair<double, double>> oczekiwane = {{0, 101.1}, {3, 102}, {8, 103}, {13, 100.5}, {16, 100.8}};
    ASSERT_EQ(p.Punkty.size(), oczekiwane.size());
    for (size_t i = 0; i < oczekiwane.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(p.Punkty[i].Odleglosc, oczekiwane[i].first, 1e-12);
        EXPECT_NEAR(p.Punkty[i].TerenIstniejacy, oczekiwane[i].second, 1e-12);
    }
    ASSERT_TRUE(p.PoziomWejscia && p.PoziomWyjscia);
    EXPECT_NEAR(*p.PoziomWejscia, 101.1, 1e-12);
    EXPECT_NEAR(*p.PoziomWyjscia, 100.8, 1e-12);
    EXPECT_TRUE(p.Luki.empty());

    // Reversed, the same section from the other end.
    const TPrzekrojSiatki r = PrzekrojSiatki(s, {18, 0, 0}, {2, 0, 0});
    ASSERT_EQ(r.Punkty.size(), oczekiwane.size());
    EXPECT_NEAR(r.Punkty[1].Odleglosc, 3.0, 1e-12);
    EXPECT_NEAR(r.Punkty[1].TerenIstniejacy, 100.5, 1e-12);

    // A line longer than the surface: its parts outside give no points and are listed.
    const TPrzekrojSiatki d = PrzekrojSiatki(s, {-5, 0, 0}, {25, 0, 0});
    EXPECT_EQ(Odleglosci(d.Punkty), (std::vector<double>{5, 10, 15, 20, 25}));
    EXPECT_NEAR(d.Punkty.front().TerenIstniejacy, 100.5, 1e-12); // AD at its middle
    EXPECT_NEAR(d.Punkty.back().TerenIstniejacy, 101.0, 1e-12);  // EF at its middle
    EXPECT_FALSE(d.PoziomWejscia);
    EXPECT_FALSE(d.PoziomWyjscia);
    EXPECT_EQ(d.Luki, (std::vector<std::pair<double, double>>{{0, 5}, {25, 30}}));

    // Only the triangles named: without BFC the part 10…15 m is a hole.
    const TPrzekrojSiatki c = PrzekrojSiatki(s, std::vector<uint32_t>{0, 1, 2}, {2, 0, 0}, {18, 0, 0});
    ASSERT_EQ(c.Luki.size(), 1u);
    EXPECT_NEAR(c.Luki[0].first, 8.0, 1e-12);
    EXPECT_NEAR(c.Luki[0].second, 13.0, 1e-12);
}

TEST(PrzekrojSiatki, ALineThroughCornersAndAlongEdges) {
    const TSiatkaTerenu s = DwaKwadraty();
    // Along y = −5: the edges AB and BE lie on the line; each corner once.
    const TPrzekrojSiatki p = PrzekrojSiatki(s, {0, -5, 0}, {20, -5, 0});
    EXPECT_EQ(Odleglosci(p.Punkty), (std::vector<double>{0, 10, 20}));
    EXPECT_EQ(p.Punkty[1].TerenIstniejacy, 102);
    EXPECT_EQ(p.PoziomWejscia, 100);
    EXPECT_EQ(p.PoziomWyjscia, 103);
    // The diagonal A→C, an edge of two triangles.
    const TPrzekrojSiatki q = PrzekrojSiatki(s, {0, -5, 0}, {10, 5, 0});
    ASSERT_EQ(q.Punkty.size(), 2u);
    EXPECT_EQ(q.Punkty.front().TerenIstniejacy, 100);
    EXPECT_EQ(q.Punkty.back().TerenIstniejacy, 104);
    EXPECT_TRUE(q.Luki.empty());
}

TEST(PrzecieciaLinii3D, LevelInterpolatedAlongTheLineCrossed) {
    const std::vector<TLinia3D> l = {
        {{{20, -5, 100}, {20, 5, 101}}, false},                 // across at 20 m: 100.5
        {{{30, -4, 99}, {30, 1, 100}, {50, 1, 98}}, false},     // across at 30 m, 4/5 of the way
        {{{60, 0, 97}, {70, 0, 96}}, false},                    // along the line: both ends
        {{{80, -1, 95}, {90, -1, 95}, {90, 1, 96}, {80, 1, 94}}, true}, // closed: twice
        {{{150, -5, 90}, {150, 5, 92}}, false},                 // past the exit
    };
    const auto p = PrzecieciaLinii3D(l, {0, 0, 0}, {100, 0, 0});
    const std::vector<TPunktPlanu> oczekiwane = {{20, 0, 100.5}, {30, 0, 99.8}, {60, 0, 97}, {70, 0, 96},
                                                 {90, 0, 95.5},  {80, 0, 94.5}};
    ASSERT_EQ(p.size(), oczekiwane.size());
    for (size_t i = 0; i < p.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(p[i].X, oczekiwane[i].X, 1e-12);
        EXPECT_NEAR(p[i].Z, oczekiwane[i].Z, 1e-12);
    }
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

TEST(PrzerzedzOdstepem, TheBendStaysAndNothingCrowdsTheEnds) {
    // Flat at 100 but for a bend at 5 m; the entry at 0, the exit at 10.
    std::vector<TPunktTerenu> p;
    for (int i = 1; i <= 9; ++i) p.push_back({double(i), i == 5 ? 101.0 : 100.0, std::nullopt});
    const struct {
        double odstep;
        std::vector<double> zostaja;
    } przypadki[] = {
        {0, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {3, {5}},
        {2, {2, 5, 7}},
        {0.5, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.odstep);
        const auto r = PrzerzedzOdstepem(p, c.odstep, 10.0);
        EXPECT_EQ(Odleglosci(r), c.zostaja);
        for (size_t i = 1; i < r.size(); ++i) EXPECT_GE(r[i].Odleglosc - r[i - 1].Odleglosc, c.odstep - 1e-9);
    }
    // A point at an end is the end itself.
    const std::vector<TPunktTerenu> konce = {{0, 100, {}}, {0.5, 100, {}}, {10, 100, {}}};
    EXPECT_EQ(Odleglosci(PrzerzedzOdstepem(konce, 2, 10)), (std::vector<double>{0, 10}));
}
