/*
 * Runs the design checks of SprawdzProjekt on profiles built by the shared test helpers and pins
 * each finding the checks return: its level, segment, collision or ordinate index, range, value,
 * limit and exact Polish message. Each test builds or alters a profile, runs the checks, keeps the
 * findings of one rule and compares them case by case. Many cases sit a hair either side of a
 * limit, so they fix whether each comparison is strict or inclusive. Further cases cover reading
 * the SDR from the pipe's type text, the minimum radii for pipes, casings and rods, a stored
 * radius that disagrees with the geometry, angles, cover, clearance, groundwater and the path's
 * end. The last tests feed empty and non-finite profiles, validate the settings and check the
 * summary and message-filling helpers.
 */
#include "ProfilSprawdzenia.h"

#include "model/PlanZerdzi.h"
#include "model/Sprawdzenie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace wg;
using namespace wg::testy;

namespace {

// Keeps only the findings of one rule, in the order the checks gave them, so a test can count and
// index them without other rules' findings in the way; an empty result means the rule said
// nothing.
TWynikiSprawdzenia Reguly(const TWynikiSprawdzenia& w, TRegula r) {
    TWynikiSprawdzenia wynik;
    std::copy_if(w.begin(), w.end(), std::back_inserter(wynik), [&](const TWynikSprawdzenia& x) { return x.Regula == r; });
    return wynik;
}

// Runs the checks with default settings unless a test passes its own, so only the tests that move
// a limit need to build parameters.
TWynikiSprawdzenia Sprawdz(const TDokument& d, const TParametrySprawdzenia& p = {}) { return SprawdzProjekt(d, p); }

} // namespace

TEST(Sprawdzenie, SdrReadFromTheTypeText) {
    struct Przypadek {
        const char* typ;
        bool jest;
        double sdr;
    };
    // The SDR follows "SDR" in any letter case, with or without a space, with a comma or dot
    // decimal; a trailing dot after the number is ignored, and "SDR" with no number after it, or
    // no "SDR" at all, is not found.
    const Przypadek przypadki[] = {
        {"PE100 SDR11", true, 11.0}, {"PE SDR 13,6", true, 13.6}, {"PE100RC SDR7.4 RC", true, 7.4},
        {"pe sdr17", true, 17.0},    {"PE100RC Typ1", false, 0},  {"PE SDR, Typ 2", false, 0},
        {"PE SDR11.", true, 11.0},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.typ);
        // The -1 only marks the starting value; the result is compared only when a number is
        // found, so what OdczytajSdr leaves behind on failure is not pinned.
        double sdr = -1.0;
        EXPECT_EQ(OdczytajSdr(p.typ, sdr), p.jest);
        if (p.jest) {
            EXPECT_DOUBLE_EQ(sdr, p.sdr);
        }
    }
}

TEST(Sprawdzenie, PeFactorAtTheSdrBoundaries) {
    // Each band's upper bound is inclusive: 9 still gives 20 and 9.01 already 25, 13.6 gives 25
    // and 13.61 gives 27, 33 gives 42 and 33.1 gives 52.
    const std::pair<double, double> przypadki[] = {{7.4, 20}, {9, 20},  {9.01, 25}, {13.6, 25}, {13.61, 27},
                                                   {21, 27},  {26, 34}, {33, 42},   {33.1, 52}, {41, 52}};
    for (auto [sdr, a] : przypadki) EXPECT_EQ(WspolczynnikPe(sdr), a) << sdr;

    TParametrySprawdzenia p;
    std::string opis;
    double wsp = 0;
    // "PE100RC" names no SDR, so SDR 11 is taken: factor 25, 25 × 0.16 = 4 m, and the description
    // says so.
    EXPECT_DOUBLE_EQ(PromienMinimalnyRury("PE100RC", 0.16, false, p, opis, wsp), 25 * 0.16); // default SDR 11
    EXPECT_EQ(opis, "rury PE SDR 11");
    // With a fitting in the arc the PE factor becomes 100 (16 m); steel gives 1200 × 0.2 = 240 m;
    // with the last flag set, 1000 × 0.2 = 200 m, and the description names the casing pipe.
    p.KsztaltkaWLuku = true;
    EXPECT_DOUBLE_EQ(PromienMinimalnyRury("PE100 SDR11", 0.16, false, p, opis, wsp), 100 * 0.16);
    EXPECT_DOUBLE_EQ(PromienMinimalnyRury("Rura STALOWA", 0.2, false, p, opis, wsp), 1200 * 0.2);
    EXPECT_DOUBLE_EQ(PromienMinimalnyRury("Żeliwo", 0.2, true, p, opis, wsp), 1000 * 0.2);
    EXPECT_EQ(opis, "rury osłonowej");
}

TEST(Sprawdzenie, PipeAndRodRadiusJustInsideAndOutside) {
    // Steel 406.4 mm: minimum 1200 x 0.4064 = 487.68 m, warning below 585.216 m. Each arc
    // has the radius its length and angles give.
    struct Przypadek {
        double promien;
        int bledy, ostrzezenia;
    };
    // Steel 406.4 mm has an error limit of 1200 × 0.4064 = 487.68 m and a warning limit 1.2 times
    // that, 585.216 m; 487.6 is an error, 487.7 and 585.2 warnings, 585.3 passes.
    const Przypadek przypadki[] = {{487.6, 1, 0}, {487.7, 0, 1}, {585.2, 0, 1}, {585.3, 0, 0}};
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.promien);
        // A 20 m straight at 10°, then an arc from 10° to level with the wanted radius; the arc is
        // segment 2 and starts at 20 m.
        TDokument d =
            ProfilProbny({{20, 10, 10}, LukOPromieniu(c.promien, 10, 0)}, 100.0, "Rura stalowa", 0.4064);
        const TWynikiSprawdzenia w = Reguly(Sprawdz(d), TRegula::PromienRury);
        EXPECT_EQ(LiczbaWynikow(w, TPoziom::Blad), c.bledy);
        EXPECT_EQ(LiczbaWynikow(w, TPoziom::Ostrzezenie), c.ostrzezenia);
        for (const TWynikSprawdzenia& r : w) {
            EXPECT_EQ(r.Odcinek, 2);
            EXPECT_DOUBLE_EQ(r.Od, 20.0);
            EXPECT_DOUBLE_EQ(r.Do, 20.0 + d.Odcinki[2].Dlugosc);
            EXPECT_NEAR(r.Wartosc, c.promien, 1e-9);
            // An error carries the error limit and a warning the warning limit, not both.
            EXPECT_NEAR(r.Granica, r.Poziom == TPoziom::Blad ? 487.68 : 585.216, 1e-9);
        }
        // The stored radius is the one the editor keeps: nothing to say about it.
        EXPECT_TRUE(Reguly(Sprawdz(d), TRegula::PromienNiezgodny).empty());
    }
    // 215.6 m gives one error whose message uses comma decimals and rounds the limit to 487,7 m.
    TDokument d = ProfilProbny({{20, 10, 10}, LukOPromieniu(215.6, 10, 0)}, 100.0, "Rura stalowa", 0.4064);
    const TWynikiSprawdzenia w = Reguly(Sprawdz(d), TRegula::PromienRury);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].Opis, "Promień odcinka 2 (215,6 m) jest mniejszy od dopuszczalnego dla rury stalowej o średnicy "
                         "406,4 mm (1200 × 0,4064 m = 487,7 m)");

    // The rods: 60 m by default, an error only.
    for (auto [promien, bledy] : {std::pair{59.9, 1}, {60.1, 0}}) {
        // Rods default to 60 m, with no warning band: 59.9 m is one error and 60.1 m nothing; the
        // pipe's own limit, 25 × 0.1 = 2.5 m, never fires here.
        TDokument p = ProfilProbny({{20, 10, 10}, LukOPromieniu(promien, 10, 0)}, 100.0, "PE100 SDR11", 0.1);
        const TWynikiSprawdzenia r = Sprawdz(p);
        EXPECT_EQ(Reguly(r, TRegula::PromienZerdzi).size(), static_cast<size_t>(bledy)) << promien;
        EXPECT_TRUE(Reguly(r, TRegula::PromienRury).empty()); // 25 x 0.1 m is far below
    }
    // An arc exactly at the rods' limit passes; a hair above the limit it does not.
    const TDokument p = ProfilProbny({{20, 10, 10}, {30, 10, 0}}, 100.0, "PE100 SDR11", 0.1);
    // The limit is set to exactly the radius the arc's geometry gives, so the comparison is
    // strict; raising it by one step of the double's precision makes the arc too tight.
    TParametrySprawdzenia granica;
    granica.PromienZerdzi = PromienLuku(30, 10, 0);
    EXPECT_TRUE(Reguly(Sprawdz(p, granica), TRegula::PromienZerdzi).empty());
    granica.PromienZerdzi = std::nextafter(granica.PromienZerdzi, 1e9);
    EXPECT_EQ(Reguly(Sprawdz(p, granica), TRegula::PromienZerdzi).size(), 1u);
}

TEST(Sprawdzenie, CasingCheckedWithItsOwnDiameterInMillimetres) {
    // 1200 x 0.273 = 327.6 m
    TDokument d = ProfilProbny({{20, 10, 10}, LukOPromieniu(327.5, 10, 0)}, 100.0, "PE100 SDR11", 0.16);
    // The casing's diameter is in millimetres, 273 → 0.273 m, and the limit 1200 × 0.273 = 327.6 m
    // is the steel one named in the message, though the carried pipe is PE.
    TOdcinek& h = d.Odcinki.front();
    h.RuraOslonowa = true;
    h.SrednicaOslony = 273.0;
    h.OpisOslony = "Rura osłon. stalowa 273/7,1";
    const TWynikiSprawdzenia w = Reguly(Sprawdz(d), TRegula::PromienOslony);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].Poziom, TPoziom::Blad);
    EXPECT_NEAR(w[0].Granica, 327.6, 1e-9);
    EXPECT_NE(w[0].Opis.find("stalowej rury osłonowej o średnicy 273,0 mm"), std::string::npos) << w[0].Opis;
}

// The bend is what the segment's length and angles make it. A radius lost in the file (0,
// not a number) or one of other angles changes no finding about the bend, and is itself
// reported, unless it is the editor's rounding of the true one.
TEST(Sprawdzenie, ArcsJudgedByTheirGeometryAndAStoredRadiusThatDisagreesIsReported) {
    // 4.97 m from 10° to level: R = 4.97 / sin 10° = 28.621 m, far below the rods' 60 m.
    struct Przypadek {
        const char* nazwa;
        double zapisany;
        const char* niezgodny; // the sentence about the stored radius, or nothing
    };
    // The stored radius may differ from the true 28.6211 m by half a millimetre and still count as
    // the editor's rounding; a whole millimetre, zero, not-a-number or another arc's radius is
    // reported.
    const Przypadek przypadki[] = {
        {"as the editor stores it", 28.621, nullptr},
        {"within the editor's rounding", 28.6215, nullptr},
        {"not a number", std::nan(""),
         "Promień odcinka 2 zapisany w profilu (nie jest liczbą) nie zgadza się z jego długością i kątami (28,621 m)"},
        {"zero", 0.0,
         "Promień odcinka 2 zapisany w profilu (0,000 m) nie zgadza się z jego długością i kątami (28,621 m)"},
        {"of other angles", 600.0,
         "Promień odcinka 2 zapisany w profilu (600,000 m) nie zgadza się z jego długością i kątami (28,621 m)"},
        {"a millimetre off", 28.622,
         "Promień odcinka 2 zapisany w profilu (28,622 m) nie zgadza się z jego długością i kątami (28,621 m)"},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        TDokument d = ProfilProbny({{20, 10, 10}, {4.97, 10, 0}});
        d.Odcinki[2].Promien = c.zapisany;
        const TWynikiSprawdzenia w = Sprawdz(d);
        const TWynikiSprawdzenia zerdzi = Reguly(w, TRegula::PromienZerdzi);
        // Whatever is stored, the rods' finding is the same: the bend is judged from length and
        // angles alone.
        ASSERT_EQ(zerdzi.size(), 1u);
        EXPECT_EQ(zerdzi[0].Poziom, TPoziom::Blad);
        EXPECT_NEAR(zerdzi[0].Wartosc, 28.6211, 1e-4);
        EXPECT_EQ(zerdzi[0].Opis,
                  "Promień odcinka 2 (28,6 m) jest mniejszy od najmniejszego promienia gięcia żerdzi (60,0 m)");
        const TWynikiSprawdzenia niezgodne = Reguly(w, TRegula::PromienNiezgodny);
        // Cases with a tolerated stored radius stop here; the rest expect exactly one warning over
        // the arc, 20 to 24.97 m.
        if (!c.niezgodny) {
            EXPECT_TRUE(niezgodne.empty());
            continue;
        }
        ASSERT_EQ(niezgodne.size(), 1u);
        const TWynikSprawdzenia& r = niezgodne[0];
        EXPECT_EQ(r.Poziom, TPoziom::Ostrzezenie);
        EXPECT_EQ(r.Odcinek, 2);
        EXPECT_DOUBLE_EQ(r.Od, 20.0);
        EXPECT_DOUBLE_EQ(r.Do, 24.97);
        EXPECT_NEAR(r.Granica, 28.6211, 1e-4);
        EXPECT_EQ(r.Opis, c.niezgodny);
    }
    // A pipe bend is judged the same way: 28.6 m is below 1200 x 0.2 m of steel.
    TDokument stal = ProfilProbny({{20, 10, 10}, {4.97, 10, 0}}, 100.0, "Rura stalowa", 0.2);
    // Even a stored radius of zero leaves the steel check to the geometry: 28.6 m against 1200 ×
    // 0.2 = 240 m is one error.
    stal.Odcinki[2].Promien = 0.0;
    EXPECT_EQ(LiczbaWynikow(Reguly(Sprawdz(stal), TRegula::PromienRury), TPoziom::Blad), 1);
}

TEST(Sprawdzenie, AnArcWithEqualAnglesIsStraightAndItsStoredRadiusIsReported) {
    // The level bottom of the trough stored as an arc of 50 m: the drawing would bend it.
    TDokument d = ProfilKorytowy();
    // Segment 2 of the trough profile runs level, so both its angles are equal: marked curved with
    // 50 m stored, it bends nothing for the rods, yet the stored radius is reported with its own
    // wording, over 20 to 60 m.
    d.Odcinki[2].Rodzaj = RodzajKrzywy;
    d.Odcinki[2].Promien = 50.0;
    TWynikiSprawdzenia w = Sprawdz(d);
    EXPECT_TRUE(Reguly(w, TRegula::PromienZerdzi).empty());
    const TWynikiSprawdzenia niezgodne = Reguly(w, TRegula::PromienNiezgodny);
    ASSERT_EQ(niezgodne.size(), 1u);
    EXPECT_EQ(niezgodne[0].Opis, "Promień odcinka 2 zapisany w profilu (50,000 m) nie zgadza się z jego długością i "
                                 "kątami (kąty początku i końca są równe)");
    EXPECT_DOUBLE_EQ(niezgodne[0].Od, 20.0);
    EXPECT_DOUBLE_EQ(niezgodne[0].Do, 60.0);
    // Without a stored radius there is no arc to draw either; a straight segment's radius
    // is not looked at.
    for (double zapisany : {0.0, std::nan("")}) {
        // With equal angles a stored zero or not-a-number draws no arc, so there is nothing to
        // report.
        d.Odcinki[2].Promien = zapisany;
        EXPECT_TRUE(Reguly(Sprawdz(d), TRegula::PromienNiezgodny).empty()) << zapisany;
    }
    // A straight segment's stored radius is never compared.
    d.Odcinki[2].Rodzaj = RodzajProsty;
    d.Odcinki[2].Promien = 50.0;
    EXPECT_TRUE(Reguly(Sprawdz(d), TRegula::PromienNiezgodny).empty());
}

TEST(Sprawdzenie, EntryAndExitAnglesAtTheirLimits) {
    struct Przypadek {
        double wejscie, wyjscie;
        bool ostrzezenieWejscia, ostrzezenieWyjscia;
    };
    // Entry must lie within 8° to 20° and exit within 5° to 15° by magnitude; 0.1° outside either
    // end gives one warning, and the signs of the last case do not matter.
    const Przypadek przypadki[] = {
        {8.0, -5.0, false, false},  {7.9, -4.9, true, true},     {20.0, -15.0, false, false},
        {20.1, -15.1, true, true},  {-12.0, 10.0, false, false}, // the sign does not count
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(testing::Message() << c.wejscie << " " << c.wyjscie);
        const TDokument d = ProfilProbny({{20, c.wejscie, c.wejscie}, {20, c.wyjscie, c.wyjscie}}, 98.0);
        const TWynikiSprawdzenia w = Sprawdz(d);
        const TWynikiSprawdzenia we = Reguly(w, TRegula::KatWejscia), wy = Reguly(w, TRegula::KatWyjscia);
        EXPECT_EQ(we.size(), c.ostrzezenieWejscia ? 1u : 0u);
        EXPECT_EQ(wy.size(), c.ostrzezenieWyjscia ? 1u : 0u);
        for (const auto& r : we) {
            EXPECT_EQ(r.Poziom, TPoziom::Ostrzezenie);
            EXPECT_EQ(r.Odcinek, 1);
            // The limit reported is the bound crossed: 8 for too flat an entry, 20 for too steep.
            EXPECT_DOUBLE_EQ(r.Granica, c.wejscie < 8 ? 8.0 : 20.0);
        }
        for (const auto& r : wy) {
            EXPECT_EQ(r.Odcinek, 2);
            // The exit finding starts at the path's end, 40 m, the end of segment 2.
            EXPECT_DOUBLE_EQ(r.Od, 40.0);
        }
    }
}

TEST(Sprawdzenie, CoverInsideTheStretchOnly) {
    // A ditch at 40 m: the cover there is (ditch level) - (bottom level + 0.15).
    const double dno = PoziomDnaKoryta() + 0.15;
    struct Przypadek {
        double przykrycie;
        bool ciek;
        int bledy;
        double granica;
    };
    // The cover limit is 1 m, or 2 m under a watercourse; 0.01 m either side decides it.
    const Przypadek przypadki[] = {
        {1.01, false, 0, 0}, {0.99, false, 1, 1.0}, {1.99, true, 1, 2.0}, {2.01, true, 0, 0},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(testing::Message() << c.przykrycie << (c.ciek ? " ciek" : ""));
        TDokument d = ProfilKorytowy();
        TOdcinek& h = d.Odcinki.front();
        // Only the ordinate at 40 m is low, so the finding's stretch lies past 35, holds 40 and
        // ends before 45.
        h.Rzedne = {{35, 100, 100}, {40, dno + c.przykrycie, dno + c.przykrycie}, {45, 100, 100}};
        if (c.ciek) {
            h.CiekWodny = 1;
            h.RzednaLustraWody = 99.0;
        }
        const TWynikiSprawdzenia w = Reguly(Sprawdz(d), TRegula::Przykrycie);
        ASSERT_EQ(w.size(), static_cast<size_t>(c.bledy));
        if (c.bledy) {
            EXPECT_EQ(w[0].Odcinek, 2);
            EXPECT_NEAR(w[0].Wartosc, c.przykrycie, 1e-9);
            EXPECT_DOUBLE_EQ(w[0].Granica, c.granica);
            EXPECT_GT(w[0].Od, 35.0);
            EXPECT_LE(w[0].Od, 40.0);
            EXPECT_GE(w[0].Do, 40.0);
            EXPECT_LT(w[0].Do, 45.0);
            // Only a cover under a watercourse is described as "pod ciekiem".
            EXPECT_EQ(w[0].Opis.find("pod ciekiem") != std::string::npos, c.ciek) << w[0].Opis;
        }
    }
}

TEST(Sprawdzenie, CoverUsesTheLowerTerrainAndTheCasing) {
    // Existing terrain lower than the design one, and a casing of 400 mm: hole 0.6 m.
    TDokument d = ProfilKorytowy();
    TOdcinek& h = d.Odcinki.front();
    h.RuraOslonowa = true;
    h.SrednicaOslony = 400.0;
    // A 400 mm casing moves the line to bottom + 0.3; the existing terrain at 40 m lies 0.95 above
    // it, below the design terrain, and the lower one is taken, so 0.95 < 1 is an error.
    const double dno = PoziomDnaKoryta() + 0.3;
    h.Rzedne = {{35, 100, 100}, {40, dno + 0.95, 100}, {45, 100, 100}};
    const TWynikiSprawdzenia w = Reguly(Sprawdz(d), TRegula::Przykrycie);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NEAR(w[0].Wartosc, 0.95, 1e-9);
}

TEST(Sprawdzenie, PathThatNeverReachesTheCoverIsOneError) {
    // A path that never gets the cover gives a single finding with segment 0 over the whole 0 to
    // 60 m, valued 100 − 99.2 − 0.15 = 0.65 m.
    const TDokument d = ProfilProbny({{30, 0, 0}, {30, 0, 0}}, 99.2);
    const TWynikiSprawdzenia w = Reguly(Sprawdz(d), TRegula::Przykrycie);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].Odcinek, 0);
    EXPECT_DOUBLE_EQ(w[0].Od, 0.0);
    EXPECT_DOUBLE_EQ(w[0].Do, 60.0);
    EXPECT_NEAR(w[0].Wartosc, 100 - 99.2 - 0.15, 1e-9);
}

TEST(Sprawdzenie, ClearanceToCollisionsAtBothLimits) {
    // A 200 mm utility right above the level bottom: clear distance = gap between walls.
    struct Przypadek {
        double odstep;
        int poziom; // -1 none
    };
    // Below 0.5 m of clear distance is an error, below 1 m a warning, from 1 m on nothing.
    const Przypadek przypadki[] = {{0.49, 0}, {0.51, 1}, {0.99, 1}, {1.01, -1}};
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.odstep);
        TDokument d = ProfilKorytowy();
        // The utility's centre lies 0.1 m (half of 200 mm) above the line plus the gap, so the gap
        // between walls equals odstep.
        d.Odcinki.front().Kolizje = {{200, 40.0, PoziomDnaKoryta() + 0.15 + 0.1 + c.odstep, "Kabel"}};
        const TWynikiSprawdzenia w = Reguly(Sprawdz(d), TRegula::OdstepOdKolizji);
        ASSERT_EQ(w.size(), c.poziom < 0 ? 0u : 1u);
        if (c.poziom < 0) continue;
        EXPECT_EQ(w[0].Poziom, c.poziom == 0 ? TPoziom::Blad : TPoziom::Ostrzezenie);
        // Collisions are numbered from 1 in findings.
        EXPECT_EQ(w[0].Kolizja, 1);
        EXPECT_EQ(w[0].Odcinek, 2);
        EXPECT_NEAR(w[0].Wartosc, c.odstep, 1e-6);
        EXPECT_DOUBLE_EQ(w[0].Granica, c.poziom == 0 ? 0.5 : 1.0);
    }
    // Beside a sloping straight: the shortest distance is perpendicular to the axis.
    TDokument d = ProfilKorytowy();
    const double z10 = 100.0 - 10.0 * std::tan(10.0 * KatNaRadiany);
    // The axis at 10 m on the 10° descent; raising a zero-size collision vertically by 0.75 / cos
    // 10° puts it 0.75 m from the axis at right angles, and less the 0.15 the clearance is 0.6 m.
    d.Odcinki.front().Kolizje = {{0, 10.0, z10 + (0.15 + 0.6) / std::cos(10.0 * KatNaRadiany), "Rów"}};
    const TWynikiSprawdzenia w = Reguly(Sprawdz(d), TRegula::OdstepOdKolizji);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_NEAR(w[0].Wartosc, 0.6, 1e-3);
}

TEST(Sprawdzenie, GroundwaterStretchesAreInformation) {
    TDokument d = ProfilKorytowy();
    TOdcinek& h = d.Odcinki.front();
    h.WodaGruntowa = 1;
    h.RzednaWodyGruntowej = 97.0;
    // Water at 97 m: the descent is above it from 0 to about 3 / tan 10° ≈ 17 m, and the climb
    // again from about 63 m to 80 m, two Information findings with the water level as the limit.
    TWynikiSprawdzenia w = Reguly(Sprawdz(d), TRegula::WodaGruntowa);
    ASSERT_EQ(w.size(), 2u);
    const double x = 3.0 / std::tan(10.0 * KatNaRadiany); // where the descent reaches 97 m
    EXPECT_DOUBLE_EQ(w[0].Od, 0.0);
    EXPECT_NEAR(w[0].Do, x, 0.5);
    EXPECT_NEAR(w[1].Od, 80.0 - x, 0.5);
    EXPECT_DOUBLE_EQ(w[1].Do, 80.0);
    EXPECT_EQ(w[0].Poziom, TPoziom::Informacja);
    EXPECT_DOUBLE_EQ(w[0].Granica, 97.0);
    EXPECT_DOUBLE_EQ(w[0].Wartosc, 100.0);
    // Below the bottom: the whole path is above it, one stretch; above the entry: none.
    h.RzednaWodyGruntowej = PoziomDnaKoryta() - 0.01;
    EXPECT_EQ(Reguly(Sprawdz(d), TRegula::WodaGruntowa).size(), 1u);
    h.RzednaWodyGruntowej = 100.0;
    EXPECT_TRUE(Reguly(Sprawdz(d), TRegula::WodaGruntowa).empty());
    h.WodaGruntowa = 0;
    h.RzednaWodyGruntowej = 97.0;
    EXPECT_TRUE(Reguly(Sprawdz(d), TRegula::WodaGruntowa).empty());
}

TEST(Sprawdzenie, PathEndsAtTheExitAndNothingLiesOutsideTheProfile) {
    // The trough path: 80 m from the entry, ending at 100 m a.s.l. on flat terrain.
    struct Uwaga {
        TRegula regula;
        TPoziom poziom;
        int odcinek, kolizja, rzedna;
        double od, doo, wartosc, granica;
        std::string opis;
    };
    struct Przypadek {
        const char* nazwa;
        std::function<void(TOdcinek& naglowek)> zmiana;
        std::vector<Uwaga> uwagi;
    };
    const auto B = TPoziom::Blad;
    const auto O = TPoziom::Ostrzezenie;
    const auto K = TRegula::KoniecPrzewiertu;
    const auto P = TRegula::PozaProfilem;
    // The header's length is where the exit lies; the path is 80 m, and 5 cm either way passes
    // while 6 cm does not. A miss spans from the nearer to the farther of path end and exit, with
    // the path's end as value and the exit as limit.
    const Przypadek przypadki[] = {
        {"ends exactly at the exit", [](TOdcinek&) {}, {}},
        {"5 cm short", [](TOdcinek& h) { h.Dlugosc = 80.05; }, {}},
        {"5 cm past", [](TOdcinek& h) { h.Dlugosc = 79.95; }, {}},
        {"27 m short",
         [](TOdcinek& h) { h.Dlugosc = 107.0; },
         {{K, B, 3, 0, 0, 80, 107, 80, 107,
           "Oś przewiertu kończy się 80,00 m od punktu wejścia, 27,00 m przed punktem wyjścia (107,00 m)"}}},
        {"10 m past",
         [](TOdcinek& h) { h.Dlugosc = 70.0; },
         {{K, B, 3, 0, 0, 70, 80, 80, 70,
           "Oś przewiertu kończy się 80,00 m od punktu wejścia, 10,00 m za punktem wyjścia (70,00 m)"}}},
        {"6 cm past", [](TOdcinek& h) { h.Dlugosc = 79.94; },
         {{K, B, 3, 0, 0, 79.94, 80, 80, 79.94,
           "Oś przewiertu kończy się 80,00 m od punktu wejścia, 0,06 m za punktem wyjścia (79,94 m)"}}},
        {"no pit, the end 0,8 m under the design terrain",
         [](TOdcinek& h) { h.WezelKoncowy.TerenProjektowany = 100.8; },
         {{K, O, 3, 0, 0, 80, 80, 100, 100.8,
           "Oś przewiertu kończy się na rzędnej 100,00 m n.p.m., a teren projektowany w punkcie wyjścia leży na "
           "rzędnej 100,80 m n.p.m. (różnica 0,80 m)"}}},
        {"no pit, 4 cm off", [](TOdcinek& h) { h.WezelKoncowy.TerenProjektowany = 99.96; }, {}},
        {"the existing terrain does not count", [](TOdcinek& h) { h.WezelKoncowy.TerenIstniejacy = 103.0; }, {}},
        {"ends inside the reception pit",
         [](TOdcinek& h) {
             // A pit passes when the path's end, 100 m, lies between its bottom and the design
             // terrain above it.
             h.WezelKoncowy.Komora = true;
             h.WezelKoncowy.TerenProjektowany = 101.5;
             h.WezelKoncowy.DnoKomory = 99.5;
         },
         {}},
        {"ends under the pit's bottom",
         [](TOdcinek& h) {
             h.WezelKoncowy.Komora = true;
             h.WezelKoncowy.TerenProjektowany = 102.0;
             h.WezelKoncowy.DnoKomory = 100.2;
         },
         {{K, O, 3, 0, 0, 80, 80, 100, 100.2,
           "Oś przewiertu kończy się na rzędnej 100,00 m n.p.m., poza komorą końcową (od dna 100,20 m n.p.m. do "
           "terenu 102,00 m n.p.m.)"}}},
        {"ends above the pit",
         [](TOdcinek& h) {
             h.WezelKoncowy.Komora = true;
             h.WezelKoncowy.TerenProjektowany = 99.9;
             h.WezelKoncowy.DnoKomory = 98.0;
         },
         {{K, O, 3, 0, 0, 80, 80, 100, 99.9,
           "Oś przewiertu kończy się na rzędnej 100,00 m n.p.m., poza komorą końcową (od dna 98,00 m n.p.m. do "
           "terenu 99,90 m n.p.m.)"}}},
        {"ordinates and collisions on the ends belong to the profile",
         [](TOdcinek& h) {
             h.Rzedne = {{0, 100, 100}, {80, 100, 100}};
             h.Kolizje = {{100, 0, 95, "A"}, {100, 80, 95, "B"}};
         },
         {}},
        {"each ordinate and collision outside",
         [](TOdcinek& h) {
             // Ordinates and collisions are numbered from 1; those outside 0 to 80 m are warnings
             // whose limit is the nearer end of the profile, while those exactly on an end belong
             // to it.
             h.Rzedne = {{-2, 100, 100}, {40, 100, 100}, {80.01, 100, 100}};
             h.Kolizje = {{100, -0.5, 95, "Gaz"}, {100, 40, 95, "Woda"}, {100, 95, 95, "Kabel"}};
         },
         {{P, O, 0, 0, 1, -2, -2, -2, 0,
           "Rzędna terenu nr 1 leży -2,00 m od punktu wejścia, poza profilem (od 0 do 80,00 m), i nie jest rysowana"},
          {P, O, 0, 0, 3, 80.01, 80.01, 80.01, 80,
           "Rzędna terenu nr 3 leży 80,01 m od punktu wejścia, poza profilem (od 0 do 80,00 m), i nie jest "
           "rysowana"},
          {P, O, 0, 1, 0, -0.5, -0.5, -0.5, 0,
           "Kolizja 1 („Gaz”) leży -0,50 m od punktu wejścia, poza profilem (od 0 do 80,00 m), i nie jest rysowana"},
          {P, O, 0, 3, 0, 95, 95, 95, 80,
           "Kolizja 3 („Kabel”) leży 95,00 m od punktu wejścia, poza profilem (od 0 do 80,00 m), i nie jest "
           "rysowana"}}},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        TDokument d = ProfilKorytowy();
        c.zmiana(d.Odcinki.front());
        // End findings come first, then outside-profile ones, so the expected lists keep that
        // order and, within a rule, the input's order.
        TWynikiSprawdzenia w = Reguly(Sprawdz(d), TRegula::KoniecPrzewiertu);
        const TWynikiSprawdzenia poza = Reguly(Sprawdz(d), TRegula::PozaProfilem);
        w.insert(w.end(), poza.begin(), poza.end());
        ASSERT_EQ(w.size(), c.uwagi.size());
        for (size_t i = 0; i < w.size(); ++i) {
            const Uwaga& u = c.uwagi[i];
            EXPECT_EQ(w[i].Regula, u.regula);
            EXPECT_EQ(w[i].Poziom, u.poziom);
            EXPECT_EQ(w[i].Odcinek, u.odcinek);
            EXPECT_EQ(w[i].Kolizja, u.kolizja);
            EXPECT_EQ(w[i].Rzedna, u.rzedna);
            EXPECT_NEAR(w[i].Od, u.od, 1e-9);
            EXPECT_NEAR(w[i].Do, u.doo, 1e-9);
            EXPECT_NEAR(w[i].Wartosc, u.wartosc, 1e-9);
            EXPECT_NEAR(w[i].Granica, u.granica, 1e-9);
            EXPECT_EQ(w[i].Opis, u.opis);
        }
    }
    // A path that stops 20 m short also ends under the exit's terrain: both are reported.
    TDokument d = ProfilKorytowy();
    // Dropping the last segment leaves the path 20 m short and its end below the exit's terrain:
    // one error and one warning.
    d.Odcinki.pop_back();
    EXPECT_EQ(LiczbaWynikow(Reguly(Sprawdz(d), TRegula::KoniecPrzewiertu), TPoziom::Blad), 1);
    EXPECT_EQ(LiczbaWynikow(Reguly(Sprawdz(d), TRegula::KoniecPrzewiertu), TPoziom::Ostrzezenie), 1);
}

TEST(Sprawdzenie, EmptyAndHostileProfilesGiveNoFindingsAndDoNotRunAway) {
    // An empty document, and one holding only a header, give no findings.
    EXPECT_TRUE(Sprawdz(TDokument{}).empty());
    TDokument d;
    ZapewnijNaglowek(d.Odcinki);
    EXPECT_TRUE(Sprawdz(d).empty());
    // A kilometre-scale bogus length and non-finite values: bounded work, no crash.
    TDokument z = ProfilProbny({{1e12, 0, 0}, {20, 10, 0}, {1e308, 0, 0}, {1e308, 0, 0}});
    z.Odcinki[2].Promien = std::nan("");
    z.Odcinki.front().Kolizje = {{100, std::nan(""), 90.0, "x"}, {100, 5.0, 99.0, "y"}};
    z.Odcinki.front().Rzedne = {{std::nan(""), 1, 1}, {5.0, 100, 100}};
    const TWynikiSprawdzenia w = Sprawdz(z);
    // Only the finite collision "y" is measured; the one at a non-finite distance gives no
    // clearance finding.
    EXPECT_EQ(Reguly(w, TRegula::OdstepOdKolizji).size(), 1u);
    // The rod plan built from the same huge lengths is capped at MaksWierszyPlanu + 1 rows.
    EXPECT_LE(static_cast<double>(PlanZerdzi(z, {}).size()), MaksWierszyPlanu + 1);
}

TEST(Sprawdzenie, SettingsAreValidatedAndSummarised) {
    TParametrySprawdzenia p;
    // Default settings are valid and give an empty message; a negative clearance names its field,
    // and the other bad values are refused.
    EXPECT_EQ(BladParametrow(p), "");
    p.Odstep = -0.1;
    EXPECT_NE(BladParametrow(p).find("Odstęp od kolizji"), std::string::npos);
    p = {};
    p.KatWejsciaMin = 25;
    EXPECT_FALSE(BladParametrow(p).empty());
    p = {};
    p.DlugoscZerdzi = 0;
    EXPECT_FALSE(BladParametrow(p).empty());

    // Findings built by default count as errors, so two errors and the one changed to a warning
    // are summarised.
    TWynikiSprawdzenia w(3);
    w[1].Poziom = TPoziom::Ostrzezenie;
    EXPECT_EQ(PodsumowanieSprawdzenia(w), "Błędy: 2, ostrzeżenia: 1, informacje: 0");
    // Each "…" takes the next argument in turn; once the arguments run out, the rest stay as they
    // are.
    EXPECT_EQ(TekstKomunikatu("a … b … c", {"1"}), "a 1 b … c");
}
