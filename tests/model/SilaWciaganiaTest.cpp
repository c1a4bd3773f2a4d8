// Pullback loads: the four-point equations on the standard's ideal path, the same points
// on a designed path of that shape, the simplified mini-HDD figure, ballast, collapse and
// the pipe's strength, and the parameters kept with the profile.
#include "ProfilSprawdzenia.h"

#include "model/SilaWciagania.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace wg;
using namespace wg::testy;

namespace {

// The standard's closed forms for the ideal path: an arc of length L2 down by H at the
// exit angle α, a level stretch L3, an arc L4 up by H at the entry angle β.
struct TCztery {
    double A, B, C, D;
};
TCztery Wzory(double L1, double L2, double L3, double L4, double H, double alfa, double beta, double wa, double wb,
              double na, double nb) {
    TCztery t;
    t.A = std::exp(na * alfa) * (na * wa * (L1 + L2 + L3 + L4));
    t.B = std::exp(nb * alfa) * (t.A + nb * std::abs(wb) * L2 + wb * H - na * wa * L2 * std::exp(na * alfa));
    t.C = t.B + nb * std::abs(wb) * L3 - std::exp(nb * alfa) * (na * wa * L3 * std::exp(na * alfa));
    t.D = std::exp(nb * beta) *
          (t.C + nb * std::abs(wb) * L4 - wb * H - std::exp(nb * alfa) * (na * wa * L4 * std::exp(na * alfa)));
    return t;
}

void Porownaj(const std::vector<double>& t, const TCztery& w) {
    ASSERT_EQ(t.size(), 4u);
    for (auto [a, b] : {std::pair{t[0], w.A}, {t[1], w.B}, {t[2], w.C}, {t[3], w.D}})
        EXPECT_NEAR(a, b, 1e-9 * std::abs(b));
}

TDokument ProfilPE(const std::vector<TOdcinekTestowy>& odcinki, const std::string& typ, double D) {
    TDokument d = ProfilProbny(odcinki, 100.0, typ, D);
    d.Odcinki.front().WezelKoncowy.TerenProjektowany = d.Odcinki.back().WezelKoncowy.OsRury;
    return d;
}

} // namespace

TEST(SilaWciagania, FourPointEquationsOnTheIdealPath) {
    struct Przypadek {
        const char* opis;
        double L1, H, L3, alfa, beta, wa, wb, na, nb;
    };
    const double stopien = std::numbers::pi / 180.0;
    for (const Przypadek& p : {
             // SI: a 400 mm SDR 11 pipe, 6 m deep, 12° and 14°, buoyant in the fluid.
             Przypadek{"SI", 0.0, 6.0, 150.0, 12 * stopien, 14 * stopien, 280.0, 1190.0, 0.5, 0.3},
             // Inch-pound: 8 in DR 11 (lb/ft, ft), 20 ft deep, 100 ft laid out on the ground.
             Przypadek{"cale i funty", 100.0, 20.0, 500.0, 10 * stopien, 12 * stopien, 8.5, 14.2, 0.5, 0.3},
             // A ballasted pipe pulls down on the floor of the hole.
             Przypadek{"balast", 0.0, 6.0, 150.0, 12 * stopien, 14 * stopien, 280.0, -310.0, 0.5, 0.3},
         }) {
        SCOPED_TRACE(p.opis);
        const double L2 = 2 * p.H / p.alfa, L4 = 2 * p.H / p.beta;
        const std::vector<TKawalekCiagu> k{{L2, p.H, p.alfa}, {p.L3, 0.0, 0.0}, {L4, -p.H, p.beta}};
        Porownaj(SilyWzdluzDrogi(k, p.alfa, p.wa, p.wb, p.na, p.nb, p.L1),
                 Wzory(p.L1, L2, p.L3, L4, p.H, p.alfa, p.beta, p.wa, p.wb, p.na, p.nb));
    }
}

// A published mini-HDD example: 600 ft of 4" DR 11 with w_b 7,8 lb/ft, one planned bend
// and 2" rods: n = 1 + 600/500·2/2 = 2,2, so 600·7,8/3·1,6^2,2 = 4 387 lb.
TEST(SilaWciagania, SimplifiedMiniHddExample) {
    const double stopa = 0.3048, funt = 4.4482216152605, cal = 0.0254;
    const double t = SilaUproszczona(600 * stopa, 7.8 * funt / stopa, 1.0, 2 * cal);
    EXPECT_NEAR(t / funt, 4387.0, 1.0);
}

// The designed path of the standard shape: the same four points, A to D, from the pieces
// the path has (true arc lengths, the drops of its levels).
TEST(SilaWciagania, DesignedPathOfTheStandardShapeGivesTheFourPoints) {
    // Down from the entry at 14° in an arc, 150 m level, up to the exit at 12°.
    TDokument d = ProfilPE({{30, 14, 0}, {150, 0, 0}, {25, 0, -12}}, "PE100 SDR11", 0.4);
    TParametryWciagania p;
    const TWynikWciagania w = ObliczWciaganie(d, p, TParametrySprawdzenia{});
    ASSERT_TRUE(w.Policzono);
    ASSERT_EQ(w.Punkty.size(), 4u);
    EXPECT_EQ(w.Punkty[0].Nazwa, "A");
    EXPECT_EQ(w.Punkty[1].Nazwa, "B");
    EXPECT_EQ(w.Punkty[2].Nazwa, "C");
    EXPECT_EQ(w.Punkty[3].Nazwa, "D");
    EXPECT_DOUBLE_EQ(w.Punkty[0].Odleglosc, 205.0);
    EXPECT_DOUBLE_EQ(w.Punkty[1].Odleglosc, 180.0);
    EXPECT_DOUBLE_EQ(w.Punkty[2].Odleglosc, 30.0);
    EXPECT_DOUBLE_EQ(w.Punkty[3].Odleglosc, 0.0);
    // The closed forms with the path's own lengths: an arc is R·Δθ, R = L / |sin a1 − sin a2|.
    const double k = KatNaRadiany;
    const double R4 = 30 / std::sin(14 * k), R2 = 25 / std::sin(12 * k);
    const double H2 = d.Odcinki[3].WezelKoncowy.OsRury - d.Odcinki[3].WezelPoczatkowy.OsRury;
    const double H4 = d.Odcinki[1].WezelPoczatkowy.OsRury - d.Odcinki[1].WezelKoncowy.OsRury;
    const double L2 = R2 * 12 * k, L4 = R4 * 14 * k;
    TCztery c = Wzory(0, L2, 150, L4, H2, 12 * k, 14 * k, w.CiezarRury, w.Wypor, 0.5, 0.3);
    // D of the formulas climbs H2; the path climbs H4 back to the entry.
    c.D = std::exp(0.3 * 14 * k) * (c.C + 0.3 * std::abs(w.Wypor) * L4 - w.Wypor * H4 -
                                    std::exp(0.3 * 12 * k) * (0.5 * w.CiezarRury * L4 * std::exp(0.5 * 12 * k)));
    Porownaj({w.Punkty[0].Sila, w.Punkty[1].Sila, w.Punkty[2].Sila, w.Punkty[3].Sila}, c);
    // The peak adds the hydrokinetic drag: P_k·π/8·((1,5 D)² − D²).
    EXPECT_NEAR(w.Hydrokinetyczna, 68.95e3 * std::numbers::pi / 8 * (0.6 * 0.6 - 0.4 * 0.4), 1e-6);
    EXPECT_NEAR(w.Maksimum, std::max({c.A, c.B, c.C, c.D}) + w.Hydrokinetyczna, 1e-6 * w.Maksimum);
    // A path of another shape names only its ends.
    const TWynikWciagania garb = ObliczWciaganie(ProfilPE({{60, -3, -3}, {60, 3, 3}}, "PE100 SDR11", 0.2), p, {});
    ASSERT_EQ(garb.Punkty.size(), 3u);
    EXPECT_EQ(garb.Punkty[1].Nazwa, "");
}

TEST(SilaWciagania, BallastCollapseStrengthAndRig) {
    const TDokument d = ProfilPE({{30, 14, 0}, {300, 0, 0}, {25, 0, -12}}, "PE100 SDR11", 0.4);
    TParametryWciagania p;
    const TWynikWciagania pusta = ObliczWciaganie(d, p, {});
    // A 400 mm SDR 11 pipe floats in a 1,5 t/m³ fluid; full of water it needs less force.
    EXPECT_GT(pusta.WyporPustej, 0.0);
    p.Balast = true;
    const TWynikWciagania balast = ObliczWciaganie(d, p, {});
    EXPECT_LT(balast.Maksimum, pusta.Maksimum);
    EXPECT_NEAR(pusta.MaksimumBalast, balast.Maksimum, 1e-9 * balast.Maksimum);
    ASSERT_FALSE(pusta.Uwagi.empty());
    bool informacja = false;
    for (const TWynikSprawdzenia& r : pusta.Uwagi) informacja = informacja || r.Regula == TRegula::Balast;
    EXPECT_TRUE(informacja);
    // Ballast takes the water's head off the pressure outside.
    EXPECT_LT(balast.Cisnienie, pusta.Cisnienie);

    auto regula = [](const TWynikWciagania& w, TRegula r) {
        for (const TWynikSprawdzenia& x : w.Uwagi)
            if (x.Regula == r) return true;
        return false;
    };
    // A thin-walled pipe deep down collapses where a thick one holds: margins below and above 1.
    p.Balast = false;
    const TDokument gleboki = ProfilPE({{60, 20, 0}, {300, 0, 0}, {60, 0, -20}}, "PE100 SDR26", 0.4);
    const TWynikWciagania cienka = ObliczWciaganie(gleboki, p, {});
    EXPECT_LT(cienka.CisnienieDopuszczalne / cienka.Cisnienie, 1.0);
    EXPECT_TRUE(regula(cienka, TRegula::Zapadanie));
    const TDokument grubsza = ProfilPE({{60, 20, 0}, {300, 0, 0}, {60, 0, -20}}, "PE100 SDR11", 0.4);
    const TWynikWciagania gruba = ObliczWciaganie(grubsza, p, {});
    EXPECT_GT(gruba.CisnienieDopuszczalne / gruba.Cisnienie, 1.0);
    EXPECT_FALSE(regula(gruba, TRegula::Zapadanie));
    // The safe pull strength: σ·π·D²·(1/DR − 1/DR²).
    EXPECT_NEAR(gruba.Wytrzymalosc, 9.17e6 * std::numbers::pi * 0.16 * (1 / gruba.Dr - 1 / (gruba.Dr * gruba.Dr)), 1e-3);
    EXPECT_FALSE(regula(gruba, TRegula::WytrzymaloscRury));
    p.NaprezenieDopuszczalne = gruba.Maksimum / (gruba.Wytrzymalosc / 9.17e6) * 0.9;
    EXPECT_TRUE(regula(ObliczWciaganie(grubsza, p, {}), TRegula::WytrzymaloscRury));
    // The rig: the peak times its factor against its capacity.
    p = TParametryWciagania{};
    p.Wiertnica = gruba.Maksimum * 1.4;
    EXPECT_TRUE(regula(ObliczWciaganie(grubsza, p, {}), TRegula::Wiertnica));
    p.Wiertnica = gruba.Maksimum * 1.6;
    EXPECT_FALSE(regula(ObliczWciaganie(grubsza, p, {}), TRegula::Wiertnica));
    // The collapse reductions of the standard: 3 % ovality gives about 0,76; no tension, about 1.
    EXPECT_NEAR(RedukcjaOwalizacji(0.03), 0.76, 0.005);
    EXPECT_NEAR(RedukcjaRozciagania(0.0, 9.17e6), 1.0, 0.005);
}

TEST(SilaWciagania, SteelIsNotComputedAndParametersTravelWithTheProfile) {
    const TDokument d = ProfilPE({{30, 14, 0}, {150, 0, 0}, {25, 0, -12}}, "Rura stalowa 406,4x8", 0.4064);
    const TWynikWciagania w = ObliczWciaganie(d, TParametryWciagania{}, {});
    EXPECT_FALSE(w.Policzono);
    ASSERT_EQ(w.Uwagi.size(), 1u);
    EXPECT_EQ(w.Uwagi[0].Regula, TRegula::MetodaPE);

    TRozszerzenia r;
    EXPECT_FALSE(CzytajParametryWciagania(r));
    TParametryWciagania p;
    p.Gatunek = TGatunekPE::PE80;
    p.Balast = true;
    p.GestoscPluczki = 1350;
    p.Wiertnica = 250e3;
    p.SrednicaZerdzi = 0.0603;
    p.Oslona = true;
    ZapiszParametryWciagania(p, r);
    EXPECT_EQ(CzytajParametryWciagania(r), p);
    EXPECT_EQ(p.Naprezenie(), NaprezeniePE80);
}
