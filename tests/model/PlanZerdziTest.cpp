#include "ProfilSprawdzenia.h"

#include "model/OsPrzewiertu.h"
#include "model/PlanZerdzi.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace wg;
using namespace wg::testy;

namespace {
double Rad(double stopnie) { return stopnie * std::numbers::pi / 180.0; }
} // namespace

TEST(PlanZerdzi, StraightBoreAtTenDegrees) {
    const TDokument d = ProfilProbny({{30, 10, 10}});
    const auto plan = PlanZerdzi(d, {});
    const double S = 30.0 / std::cos(Rad(10)); // 30.4628 m along the axis
    ASSERT_EQ(plan.size(), 11u);               // ten whole rods and the rest
    for (size_t i = 0; i < plan.size(); ++i) {
        SCOPED_TRACE(i);
        const double s = i < 10 ? 3.0 * static_cast<double>(i + 1) : S;
        const TWierszPlanu& w = plan[i];
        EXPECT_EQ(w.Zerdz, static_cast<int>(i + 1));
        EXPECT_NEAR(w.Droga, s, 1e-4);
        EXPECT_NEAR(w.Odleglosc, s * std::cos(Rad(10)), 1e-4);
        EXPECT_NEAR(w.Rzedna, 100.0 - s * std::sin(Rad(10)), 1e-4);
        EXPECT_NEAR(w.Zaglebienie, s * std::sin(Rad(10)), 1e-4);
        EXPECT_NEAR(w.NachylenieProc, 100.0 * std::tan(Rad(10)), 1e-4);
        EXPECT_NEAR(w.NachylenieStopnie, 10.0, 1e-9);
        EXPECT_NEAR(w.ZmianaProc, 0.0, 1e-9);
        EXPECT_FALSE(w.ZaDuzaZmiana);
    }
    // A rising bore has negative pitch; a path of whole rods has no extra row.
    const auto wznios = PlanZerdzi(ProfilProbny({{3.0 * std::cos(Rad(5)) * 4, -5, -5}}), {});
    ASSERT_EQ(wznios.size(), 4u);
    EXPECT_NEAR(wznios.back().NachylenieProc, -100.0 * std::tan(Rad(5)), 1e-4);
}

TEST(PlanZerdzi, ArcAgainstHandComputedValues) {
    // Sag from 10° to horizontal over 20 m: R = 20 / sin 10°, path R x 10° in radians.
    const TDokument d = ProfilProbny({{20, 10, 0}});
    const double R = 20.0 / std::sin(Rad(10));
    const double S = R * Rad(10);
    TParametrySprawdzenia p;
    const auto plan = PlanZerdzi(d, p);
    ASSERT_EQ(plan.size(), 7u); // 3 ... 18 and 20.10 m
    EXPECT_NEAR(plan.back().Droga, S, 1e-4);
    EXPECT_NEAR(plan.back().Odleglosc, 20.0, 1e-4);
    double poprzedni = 100.0 * std::tan(Rad(10));
    for (const TWierszPlanu& w : plan) {
        SCOPED_TRACE(w.Zerdz);
        const double a = Rad(10) - w.Droga / R;
        EXPECT_NEAR(w.Odleglosc, R * (std::sin(Rad(10)) - std::sin(a)), 1e-4);
        EXPECT_NEAR(w.Rzedna, 100.0 - R * (std::cos(a) - std::cos(Rad(10))), 1e-4);
        EXPECT_NEAR(w.NachylenieStopnie, a * 180.0 / std::numbers::pi, 1e-4);
        EXPECT_NEAR(w.NachylenieProc, 100.0 * std::tan(a), 1e-4);
        EXPECT_NEAR(w.ZmianaProc, 100.0 * std::tan(a) - poprzedni, 1e-4);
        EXPECT_FALSE(w.ZaDuzaZmiana); // R = 115 m > 60 m
        poprzedni = 100.0 * std::tan(a);
    }
    // Rods that need 120 m cannot follow 115 m: every row is marked.
    p.PromienZerdzi = 120.0;
    for (const TWierszPlanu& w : PlanZerdzi(d, p)) EXPECT_TRUE(w.ZaDuzaZmiana) << w.Zerdz;
    p.PromienZerdzi = 115.0; // just below the arc's radius (115.175 m): none
    for (const TWierszPlanu& w : PlanZerdzi(d, p)) EXPECT_FALSE(w.ZaDuzaZmiana) << w.Zerdz;
}

// The axis and the plan take an arc from its length and angles: a radius lost in the file
// (0, not a number) or one of other angles moves no rod.
TEST(PlanZerdzi, TheStoredRadiusMovesNothing) {
    const TDokument d = ProfilProbny({{20, 10, 0}, {10, 0, 0}});
    TParametrySprawdzenia p;
    p.PromienZerdzi = 120.0; // the arc's 115.175 m is too tight: its rows are marked
    const auto wzor = PlanZerdzi(d, p);
    ASSERT_EQ(wzor.size(), 11u);
    EXPECT_TRUE(wzor.front().ZaDuzaZmiana);
    for (double zapisany : {0.0, std::nan(""), 1000.0, -115.175}) {
        SCOPED_TRACE(zapisany);
        TDokument z = d;
        z.Odcinki[1].Promien = zapisany;
        const TOsPrzewiertu os(z.Odcinki);
        ASSERT_TRUE(os.Kawalki()[0].Luk);
        EXPECT_NEAR(os.Kawalki()[0].Promien, 20.0 / std::sin(10.0 * KatNaRadiany), 1e-9);
        const auto plan = PlanZerdzi(z, p);
        ASSERT_EQ(plan.size(), wzor.size());
        for (size_t i = 0; i < plan.size(); ++i) {
            EXPECT_EQ(plan[i].Droga, wzor[i].Droga) << i;
            EXPECT_EQ(plan[i].Rzedna, wzor[i].Rzedna) << i;
            EXPECT_EQ(plan[i].NachylenieStopnie, wzor[i].NachylenieStopnie) << i;
            EXPECT_EQ(plan[i].ZaDuzaZmiana, wzor[i].ZaDuzaZmiana) << i;
        }
    }
}

TEST(PlanZerdzi, AxisDistanceAndPathLengthAgree) {
    const TDokument d = ProfilProbny({{15, 12, 12}, {25, 12, 0}, {30, 0, 0}, {25, 0, -8}, {10, -8, -8}});
    const TOsPrzewiertu os(d.Odcinki);
    for (double s = 0.0; s <= os.DlugoscDrogi(); s += 1.7) {
        const TPunktOsi p = os.NaDrodze(s);
        const TPunktOsi q = os.NaOdleglosci(p.Odleglosc);
        EXPECT_NEAR(q.Droga, s, 1e-6) << s;
        EXPECT_NEAR(q.Rzedna, p.Rzedna, 1e-6) << s;
    }
    // The axis meets the stored segment-end levels.
    double x = 0;
    for (size_t i = 1; i < d.Odcinki.size(); ++i) {
        x += d.Odcinki[i].Dlugosc;
        EXPECT_NEAR(os.NaOdleglosci(x).Rzedna, d.Odcinki[i].WezelKoncowy.OsRury, 1e-9) << i;
    }
}

TEST(PlanZerdzi, CsvForASpreadsheetAndBoundedRows) {
    const auto plan = PlanZerdzi(ProfilProbny({{4, 0, 0}}, 99.0), {});
    const std::string csv = PlanZerdziCsv(plan);
    EXPECT_EQ(csv, "\xEF\xBB\xBF"
                   "Żerdź;Długość po osi [m];Odległość [m];Rzędna osi [m.n.p.m.];Zagłębienie [m];Nachylenie [%];"
                   "Nachylenie [°];Zmiana nachylenia [%/żerdź]\r\n"
                   "1;3,00;3,00;99,00;1,00;0,00;0,00;0,00\r\n"
                   "2;4,00;4,00;99,00;1,00;0,00;0,00;0,00\r\n");
    TParametrySprawdzenia p;
    p.DlugoscZerdzi = 1e-9;
    EXPECT_LE(static_cast<double>(PlanZerdzi(ProfilProbny({{1e6, 0, 0}}), p).size()), MaksWierszyPlanu + 1);
    EXPECT_TRUE(PlanZerdzi(TDokument{}, {}).empty());
}
