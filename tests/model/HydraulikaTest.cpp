// Hydraulic sizing: the pipe's wall and inner diameter, Colebrook–White against a
// published table, part-full flow against the closed form of the section, standing water
// in a sag, a pressure main's head loss, and the parameters kept with the profile.
#include "ProfilSprawdzenia.h"

#include "model/Hydraulika.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace wg;
using namespace wg::testy;

namespace {

TWynikiSprawdzenia Reguly(const TWynikHydrauliki& w, TRegula r) {
    TWynikiSprawdzenia wynik;
    std::copy_if(w.Uwagi.begin(), w.Uwagi.end(), std::back_inserter(wynik),
                 [&](const TWynikSprawdzenia& x) { return x.Regula == r; });
    return wynik;
}

void BliskoWzglednie(double v, double oczekiwana, double tolerancja) {
    EXPECT_NEAR(v, oczekiwana, std::abs(oczekiwana) * tolerancja) << "oczekiwano " << oczekiwana;
}

} // namespace

TEST(Hydraulika, WallAndInnerDiameter) {
    struct Przypadek {
        const char* typ;
        double srednica;  // m
        double scianka;   // given by the user, m
        double grubosc;   // expected, mm
        TZrodloScianki zrodlo;
    };
    const Przypadek przypadki[] = {
        // The table's nominal walls, not OD/SDR (315/11 = 28,64; 160/17 = 9,41; 280/11 = 25,45).
        {"PE100 SDR11", 0.315, 0, 28.6, TZrodloScianki::Tabela},
        {"PE100 SDR17", 0.160, 0, 9.5, TZrodloScianki::Tabela},
        {"PE100RC SDR11", 0.280, 0, 25.4, TZrodloScianki::Tabela},
        {"PE100 SDR 13,6", 0.110, 0, 8.1, TZrodloScianki::Tabela},
        {"PE100 SDR7.4", 0.225, 0, 30.8, TZrodloScianki::Tabela},
        {"PE100 SDR21", 0.160, 0, 7.7, TZrodloScianki::Tabela},
        {"PE100RC Typ1", 0.160, 0, 14.6, TZrodloScianki::Tabela}, // no SDR named: SDR 11
        // Not in the table: the quotient rounded up to a tenth of a millimetre.
        {"PE100 SDR11", 0.710, 0, 64.6, TZrodloScianki::Obliczona},
        // The type text's wall and the user's wall win.
        {"PE100 315x18,7", 0.315, 0, 18.7, TZrodloScianki::TypRury},
        {"Rura stalowa 323,9 x 8", 0.3239, 0, 8.0, TZrodloScianki::TypRury},
        {"PE100 SDR11", 0.315, 0.020, 20.0, TZrodloScianki::Uzytkownik},
        // Other materials need it given.
        {"Rura stalowa", 0.3239, 0, 0.0, TZrodloScianki::Brak},
        {"GRP DN 600", 0.616, 0, 0.0, TZrodloScianki::Brak},
        {"GRP DN 600", 0.616, 0.0135, 13.5, TZrodloScianki::Uzytkownik},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.typ);
        const TScianka s = SciankaRury(p.typ, p.srednica, p.scianka, 11.0);
        EXPECT_EQ(s.Zrodlo, p.zrodlo);
        EXPECT_NEAR(s.Grubosc * 1000.0, p.grubosc, 1e-9);
        EXPECT_NEAR(s.SrednicaWewnetrzna(), p.zrodlo == TZrodloScianki::Brak ? 0.0 : p.srednica - 2 * p.grubosc / 1000.0,
                    1e-12);
    }
    EXPECT_EQ(MaterialRury("Rura stalowa 323,9x8"), TMaterialRury::Stal);
    EXPECT_EQ(MaterialRury("PVC-U 315"), TMaterialRury::PVC);
}

// A published Colebrook–White full-pipe table (k_s 0,6 mm, water at 10 °C): a 300 mm pipe
// at 1:200 gives about 1,11 m/s and 78 l/s.
TEST(Hydraulika, FullPipeAgainstAPublishedTable) {
    EXPECT_NEAR(LepkoscWody(10.0), 1.31e-6, 0.005e-6);
    const double v = PredkoscColebrooka(0.3, 1.0 / 200.0, 0.6e-3, LepkoscWody(10.0));
    BliskoWzglednie(v, 1.11, 0.005);
    const TPrzeplywCzesciowy pelny = PrzeplywCzesciowy(0.3, 1.0, 1.0 / 200.0, 0.6e-3, LepkoscWody(10.0));
    BliskoWzglednie(pelny.Przeplyw, 0.078, 0.005);
    EXPECT_EQ(PredkoscColebrooka(0.3, 0.0, 0.6e-3, 1.31e-6), 0.0); // no slope, no flow
}

// The section filled to h/D: θ = 2·acos(1 − 2h/D), A = D²/8·(θ − sin θ), R = A / (Dθ/2).
TEST(Hydraulika, PartFullAgainstTheClosedForm) {
    const double D = 0.4, J = 0.004, k = 0.75e-3, nu = 1.31e-6;
    const TPrzekrojCzesciowy pelny = PrzekrojCzesciowy(D, 1.0);
    struct Przypadek {
        double y, pole, promien; // A/A_full, R/R_full
    };
    for (const Przypadek& p : {Przypadek{0.2, 0.142378, 0.482365}, Przypadek{0.5, 0.5, 1.0},
                               Przypadek{0.8, 0.857622, 1.216773}}) {
        SCOPED_TRACE(p.y);
        const TPrzekrojCzesciowy c = PrzekrojCzesciowy(D, p.y);
        EXPECT_NEAR(c.Pole / pelny.Pole, p.pole, 1e-6);
        EXPECT_NEAR(c.PromienHydrauliczny / pelny.PromienHydrauliczny, p.promien, 1e-6);
    }
    // Half full: the hydraulic radius of the full pipe, so its velocity and half its flow.
    const TPrzeplywCzesciowy q1 = PrzeplywCzesciowy(D, 1.0, J, k, nu), q05 = PrzeplywCzesciowy(D, 0.5, J, k, nu);
    EXPECT_NEAR(q05.Predkosc, q1.Predkosc, 1e-12);
    EXPECT_NEAR(q05.Przeplyw, q1.Przeplyw / 2.0, 1e-12);
    // The flow peaks near 0,94 above the full pipe's; its velocity near 0,81.
    const std::vector<TWierszCzesciowy> t = TabelaCzesciowegoWypelnienia(D, J, k, nu);
    ASSERT_EQ(t.size(), 10u);
    EXPECT_GT(t[8].StosunekPrzeplywu, 1.0);
    EXPECT_GT(t[7].StosunekPredkosci, 1.0);
    EXPECT_DOUBLE_EQ(t[9].StosunekPrzeplywu, 1.0);
    // The smallest filling that carries a flow: below the peak even for the full pipe's flow.
    const std::optional<double> y = NapelnienieDlaPrzeplywu(D, J, k, nu, q1.Przeplyw);
    ASSERT_TRUE(y);
    EXPECT_LT(*y, 0.94);
    EXPECT_NEAR(PrzeplywCzesciowy(D, *y, J, k, nu).Przeplyw, q1.Przeplyw, 1e-9);
    EXPECT_FALSE(NapelnienieDlaPrzeplywu(D, J, k, nu, 1.1 * q1.Przeplyw));
}

// A bore that goes down and comes up again holds sewage: the water at each point stands to
// the highest invert downstream.
TEST(Hydraulika, CounterSlopeOfASagIsFoundWithItsPondDepth) {
    // Straight down at 2° for 20 m, straight up at 1° for 30 m; PE 110 SDR 11 (D_i 90 mm).
    TDokument d = ProfilProbny({{20, 2, 2}, {30, -1, -1}}, 100.0, "PE100 SDR11", 0.110);
    const double dol = d.Odcinki[1].WezelKoncowy.OsRury, wyjscie = d.Odcinki[2].WezelKoncowy.OsRury;
    TParametryHydrauliki p;
    TWynikHydrauliki w = ObliczHydraulike(d, p, 11.0);
    ASSERT_EQ(w.Zastoiska.size(), 1u);
    EXPECT_NEAR(w.Zastoiska[0].Glebokosc, wyjscie - dol, 1e-9);
    EXPECT_TRUE(w.Zastoiska[0].Pelne);
    // From where the descending axis passes the exit's level to the exit.
    const double od = (100.0 - wyjscie) / std::tan(2.0 * KatNaRadiany);
    EXPECT_NEAR(w.Zastoiska[0].Od, od, 0.1);
    EXPECT_DOUBLE_EQ(w.Zastoiska[0].Do, 50.0);
    TWynikiSprawdzenia r = Reguly(w, TRegula::Przeciwspadek);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Poziom, TPoziom::Blad);
    EXPECT_NE(r[0].Opis.find("syfon"), std::string::npos);
    EXPECT_EQ(r[0].Odcinek, 1);
    EXPECT_FALSE(w.PrzeplywPelny); // no governing slope to carry anything
    EXPECT_NEAR(*w.SpadekMin, -std::tan(1.0 * KatNaRadiany), 1e-12);

    // The other way the water stands to the entry's level; a large pipe is not filled.
    p.Kierunek = TKierunekPrzeplywu::DoWejscia;
    p.Scianka = 0.01;
    d.Odcinki[0].SrednicaZewnetrzna = 1.2;
    w = ObliczHydraulike(d, p, 11.0);
    ASSERT_EQ(w.Zastoiska.size(), 1u);
    EXPECT_NEAR(w.Zastoiska[0].Glebokosc, 100.0 - dol, 1e-9);
    EXPECT_FALSE(w.Zastoiska[0].Pelne);
    EXPECT_DOUBLE_EQ(w.Zastoiska[0].Od, 0.0);

    // A flow that takes only the falling stretch meets no counter-slope.
    p = TParametryHydrauliki{};
    p.Do = 20.0;
    w = ObliczHydraulike(d, p, 11.0);
    EXPECT_TRUE(w.Zastoiska.empty());
    ASSERT_EQ(w.Odcinki.size(), 1u);
    EXPECT_NEAR(w.Odcinki[0].Spadek, std::tan(2.0 * KatNaRadiany), 1e-12);

    // A straight bore with a fall has none; its slope is checked against the minimum.
    const TDokument prosty = ProfilProbny({{50, 0.1, 0.1}}, 100.0, "PE100 SDR11", 0.315);
    w = ObliczHydraulike(prosty, TParametryHydrauliki{}, 11.0);
    EXPECT_TRUE(w.Zastoiska.empty());
    ASSERT_EQ(Reguly(w, TRegula::SpadekMinimalny).size(), 1u); // 0,17 % against 1/200 = 0,5 %
    EXPECT_NEAR(*w.SpadekWymagany, 1.0 / 200.0, 1e-12);        // the header's nominal diameter "200"
    EXPECT_EQ(Reguly(w, TRegula::PredkoscSamooczyszczania).size(), 1u);
}

TEST(Hydraulika, DesignFlowAgainstCapacityAndFilling) {
    // PE 315 SDR 11 (D_i 257,8 mm) falling 1:100 all the way.
    const TDokument d = ProfilProbny({{60, 0.5729, 0.5729}}, 100.0, "PE100 SDR11", 0.315);
    TParametryHydrauliki p;
    const TWynikHydrauliki pusty = ObliczHydraulike(d, p, 11.0);
    ASSERT_TRUE(pusty.PrzeplywPelny);
    const double qPelny = *pusty.PrzeplywPelny;
    EXPECT_NEAR(qPelny, PrzeplywCzesciowy(0.2578, 1.0, *pusty.SpadekMin, ChropowatoscKanalu, LepkoscWody(10)).Przeplyw,
                1e-12);
    struct Przypadek {
        double udzial; // of the full pipe's flow
        bool przepustowosc, napelnienie;
    };
    for (const Przypadek& c : {Przypadek{0.3, false, false}, Przypadek{0.9, false, true}, Przypadek{1.05, true, true},
                               Przypadek{1.2, true, false}}) {
        SCOPED_TRACE(c.udzial);
        p.Przeplyw = c.udzial * qPelny;
        const TWynikHydrauliki w = ObliczHydraulike(d, p, 11.0);
        EXPECT_EQ(Reguly(w, TRegula::Przepustowosc).size(), c.przepustowosc ? 1u : 0u);
        EXPECT_EQ(Reguly(w, TRegula::Napelnienie).size(), c.napelnienie ? 1u : 0u);
        // Beyond the peak of part-full flow there is no filling at all.
        EXPECT_EQ(w.Napelnienie.has_value(), c.udzial < 1.07);
        if (w.Napelnienie) {
            EXPECT_NEAR(*w.Predkosc * PrzekrojCzesciowy(0.2578, *w.Napelnienie).Pole, p.Przeplyw, 1e-9);
        }
    }
}

// D 200 mm, 30 l/s over 100 m of axis, water at 10 °C: v = 0,955 m/s, Re = 145 825,
// λ = 0,01942 (k 0,1 mm) gives 0,4513 m; Hazen–Williams with C 140 gives 0,4339 m.
TEST(Hydraulika, PressureMainHeadLossAgainstAHandComputation) {
    BliskoWzglednie(StrataDarcyego(100, 0.2, 0.03, 0.1e-3, LepkoscWody(10)), 0.45131, 0.005);
    BliskoWzglednie(StrataHazenaWilliamsa(100, 0.2, 0.03, 140), 0.43394, 0.005);
    BliskoWzglednie(WspolczynnikTarcia(145825.27, 0.1e-3 / 0.2), 0.019420, 0.001);

    // Along a bore with a crest: the loss over its axis length, and the high point.
    const TDokument d = ProfilProbny({{30, -3, -3}, {30, 3, 3}}, 100.0, "PE100 SDR11", 0.225);
    TParametryHydrauliki p;
    p.Medium = TMedium::Wodociag;
    p.Przeplyw = 0.02;
    const TWynikHydrauliki w = ObliczHydraulike(d, p, 11.0);
    const double droga = 60.0 / std::cos(3.0 * KatNaRadiany);
    EXPECT_NEAR(w.DlugoscDrogi, droga, 1e-9);
    ASSERT_TRUE(w.Strata);
    EXPECT_NEAR(*w.Strata, StrataDarcyego(droga, 0.225 - 2 * 0.0205, 0.02, ChropowatoscWodociagu, LepkoscWody(10)),
                1e-12);
    EXPECT_NEAR(*w.StrataNaKm, *w.Strata / droga * 1000.0, 1e-12);
    const TWynikiSprawdzenia r = Reguly(w, TRegula::Odpowietrzenie);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_NEAR(r[0].Od, 30.0, 0.11);
    EXPECT_NEAR(r[0].Do, 30.0, 0.11);
    // A plain sag has no high point inside it.
    p.Kierunek = TKierunekPrzeplywu::DoWejscia;
    EXPECT_TRUE(Reguly(ObliczHydraulike(ProfilKorytowy(), p, 11.0), TRegula::Odpowietrzenie).empty());
}

TEST(Hydraulika, ParametersTravelWithTheProfileEntries) {
    TRozszerzenia r;
    EXPECT_FALSE(CzytajParametryHydrauliki(r));
    TParametryHydrauliki p;
    p.Medium = TMedium::Wodociag;
    p.Przeplyw = 0.0125;
    p.Kierunek = TKierunekPrzeplywu::DoWejscia;
    p.Chropowatosc = 0.2e-3;
    p.Temperatura = 12.5;
    p.Scianka = 0.0187;
    p.HazenWilliams = 130;
    p.NapelnienieMaks = 0.6;
    p.Od = 5;
    p.Do = 55;
    r.Ustaw("mapa.nazwa", "zostaje");
    ZapiszParametryHydrauliki(p, r);
    EXPECT_EQ(CzytajParametryHydrauliki(r), p);
    EXPECT_EQ(r.Tekst("mapa.nazwa"), "zostaje");
    // Damaged values keep the defaults.
    r.Ustaw("hydraulika.przeplyw", "dużo");
    r.Ustaw("hydraulika.temperatura", " 5.0000000000000000E+003");
    const TParametryHydrauliki c = *CzytajParametryHydrauliki(r);
    EXPECT_EQ(c.Przeplyw, 0.0);
    EXPECT_EQ(c.Temperatura, 10.0);
    EXPECT_EQ(TParametryHydrauliki{}.K(), ChropowatoscKanalu);
}
