#include "MiernikTestowy.h"
#include "ProfilSprawdzenia.h"

#include "model/NakladkaSprawdzenia.h"
#include "model/PlanZerdzi.h"
#include "model/RaportSprawdzenia.h"
#include "model/Sprawdzenie.h"

#include <gtest/gtest.h>

using namespace wg;
using namespace wg::testy;

namespace {

// The texts of a page joined by blanks, as a reader follows them.
std::string Tekst(const GGrafika& g) {
    std::string t;
    for (const GElement& e : g.Elementy)
        if (e.Typ == TypElementu::Napis) t += e.Tekst + " ";
    return t;
}

} // namespace

TEST(RaportSprawdzenia, FindingsSettingsAndPlanOnA4Pages) {
    // A 300 m level bore with a tight bend (a 50 m sag): findings, and a plan of more than
    // one page.
    const double a = std::asin(20.0 / 50.0) / KatNaRadiany;
    TDokument d = ProfilProbny({{20, 10, 10}, {300, 0, 0}, {40, a, -a}, {20, -10, -10}});
    TParametrySprawdzenia p;
    p.PromienZerdzi = 55.0;
    const TWynikiSprawdzenia wyniki = SprawdzProjekt(d, p);
    ASSERT_FALSE(wyniki.empty());
    const auto plan = PlanZerdzi(d, p);
    const std::vector<GGrafika> strony = StronyRaportu(d, p, wyniki, plan, MiernikTestowy());
    ASSERT_GE(strony.size(), 3u);

    std::string wszystko;
    for (size_t i = 0; i < strony.size(); ++i) {
        const std::string t = Tekst(strony[i]);
        wszystko += t;
        EXPECT_NE(t.find("strona " + std::to_string(i + 1) + " z " + std::to_string(strony.size())), std::string::npos);
        for (const GElement& e : strony[i].Elementy)
            for (const DPunkt& q : e.Punkty) {
                EXPECT_GE(q.x, 0.0);
                EXPECT_LE(q.x, SzerokoscStronyRaportu);
                EXPECT_GE(q.y, 0.0);
                EXPECT_LE(q.y, WysokoscStronyRaportu);
            }
        // Every page of the plan repeats the table's header.
        if (i >= 1) {
            EXPECT_NE(t.find("Zmiana nachylenia [%/żerdź]"), std::string::npos) << i;
        }
    }
    EXPECT_NE(wszystko.find("Promień minimalny żerdzi [m]: 55"), std::string::npos);
    for (const TWynikSprawdzenia& r : wyniki) {
        // A wrapped sentence reads the same with its lines joined.
        EXPECT_NE(wszystko.find(r.Opis.substr(0, 40)), std::string::npos) << r.Opis;
    }
    EXPECT_NE(wszystko.find(PodsumowanieSprawdzenia(wyniki)), std::string::npos);
    // Each rod has its row, the marked ones with "!".
    size_t oznaczone = 0;
    for (const TWierszPlanu& w : plan) {
        oznaczone += w.ZaDuzaZmiana;
        const std::string nr = " " + std::to_string(w.Zerdz) + (w.ZaDuzaZmiana ? " ! " : " ");
        EXPECT_NE(wszystko.find(nr), std::string::npos) << w.Zerdz;
    }
    EXPECT_GT(oznaczone, 0u);
}

TEST(RaportSprawdzenia, ProfileWithoutSegmentsSaysSo) {
    TDokument d;
    ZapewnijNaglowek(d.Odcinki);
    const auto strony = StronyRaportu(d, {}, {}, {}, MiernikTestowy());
    ASSERT_EQ(strony.size(), 1u);
    EXPECT_NE(Tekst(strony[0]).find("nie ma czego sprawdzić"), std::string::npos);
    EXPECT_EQ(Tekst(strony[0]).find("Plan żerdzi"), std::string::npos);
}

TEST(RaportSprawdzenia, PathThatMissesTheExitIsAnError) {
    TDokument d = ProfilKorytowy(); // 80 m of path
    d.Odcinki.front().Dlugosc = 107.0;
    const TWynikiSprawdzenia wyniki = SprawdzProjekt(d, {});
    const auto strony = StronyRaportu(d, {}, wyniki, PlanZerdzi(d, {}), MiernikTestowy());
    ASSERT_FALSE(strony.empty());
    const std::string t = Tekst(strony[0]);
    EXPECT_NE(t.find("błąd: Oś przewiertu kończy się 80,00 m od punktu wejścia, 27,00 m przed punktem wyjścia "
                     "(107,00 m)"),
              std::string::npos)
        << t;
    EXPECT_NE(t.find("Błędy: 1, ostrzeżenia: 0, informacje: 0"), std::string::npos) << t;
}

// The pipe's hydraulics on a page of their own after the rest: inputs and results, the
// slopes, the part-full table and the hydraulic findings.
TEST(RaportSprawdzenia, HydraulicsPageAfterTheRest) {
    TDokument d = ProfilProbny({{60, 0.5729, 0.5729}}, 100.0, "PE100 SDR11", 0.315);
    TParametryHydrauliki h;
    h.Przeplyw = 0.2; // more than the pipe carries
    ZapiszParametryHydrauliki(h, d.Rozszerzenia);
    const TParametrySprawdzenia p;
    const std::optional<TWynikHydrauliki> w = HydraulikaProfilu(d, p);
    ASSERT_TRUE(w);
    const std::vector<GGrafika> bez = StronyRaportu(d, p, SprawdzProjekt(d, p), PlanZerdzi(d, p), MiernikTestowy());
    const std::vector<GGrafika> z =
        StronyRaportu(d, p, SprawdzProjekt(d, p), PlanZerdzi(d, p), MiernikTestowy(), {&*w, nullptr});
    ASSERT_EQ(z.size(), bez.size() + 1);
    const std::string t = Tekst(z.back());
    for (const std::string& s : {std::string("Hydraulika rury"), std::string("średnica wewnętrzna 257,8 mm"),
                                 std::string("Spadek [%]"), std::string("h/D"), std::string("Q/Qp"),
                                 w->Uwagi.front().Opis})
        EXPECT_NE(t.find(s), std::string::npos) << s;
    EXPECT_EQ(w->Uwagi.front().Regula, TRegula::Przepustowosc);
    // Without parameters the profile has no hydraulics to report.
    EXPECT_FALSE(HydraulikaProfilu(ProfilKorytowy(), p));
}

// The pullback loads on a page of their own: the inputs and results, the force along the
// bore as a line through the points A–D, the findings.
TEST(RaportSprawdzenia, PullbackPageWithTheForceAlongTheBore) {
    TDokument d = ProfilProbny({{30, 14, 0}, {150, 0, 0}, {25, 0, -12}}, 100.0, "PE100 SDR11", 0.4);
    ZapiszParametryWciagania(TParametryWciagania{}, d.Rozszerzenia);
    const TParametrySprawdzenia p;
    const TObliczeniaDodatkowe dodatki = ObliczeniaDodatkowe(d, p);
    ASSERT_TRUE(dodatki.Wciaganie);
    EXPECT_FALSE(dodatki.Hydraulika);
    const std::vector<GGrafika> strony =
        StronyRaportu(d, p, SprawdzProjekt(d, p), PlanZerdzi(d, p), MiernikTestowy(), dodatki.Dodatki());
    const GGrafika& s = strony.back();
    const std::string t = Tekst(s);
    for (const char* x : {"Siła wciągania rury", "Siła maksymalna", "wytrzymałość rury na rozciąganie", "A ", "B ",
                          "C ", "D ", "0 m (wejście, wiertnica)"})
        EXPECT_NE(t.find(x), std::string::npos) << x;
    // The curve: one point per named or segment-end point, left to right by distance.
    const GElement* krzywa = nullptr;
    for (const GElement& e : s.Elementy)
        if (e.Typ == TypElementu::Lamana) krzywa = &e;
    ASSERT_TRUE(krzywa);
    ASSERT_EQ(krzywa->Punkty.size(), dodatki.Wciaganie->Punkty.size());
    for (size_t i = 1; i < krzywa->Punkty.size(); ++i) EXPECT_GT(krzywa->Punkty[i].x, krzywa->Punkty[i - 1].x);
}

TEST(NakladkaSprawdzenia, MarksLieOverTheirRangesInTheFindingsColours) {
    TDokument d = ProfilKorytowy(); // scale 1:500: 20 units a metre, from x = 650
    d.PoziomPorownawczy = 90.0;
    d.Odcinki.front().Kolizje = {{200, 40.0, 97.0, "Kabel"}};
    TWynikiSprawdzenia w(3);
    w[0] = {TRegula::Przykrycie, TPoziom::Blad, 2, 0, 30.0, 50.0, 0.9, 1.0, ""};
    w[1] = {TRegula::KatWejscia, TPoziom::Ostrzezenie, 1, 0, 0.0, 0.0, 7.0, 8.0, ""};
    w[2] = {TRegula::OdstepOdKolizji, TPoziom::Blad, 2, 1, 39.9, 40.1, 0.3, 0.5, ""};
    const GGrafika g = NakladkaSprawdzenia(d, w);
    ASSERT_FALSE(g.Elementy.empty());
    bool pasNadTabela = false, pierscienWejscia = false, pierscienKolizji = false;
    for (const GElement& e : g.Elementy) {
        if (e.Typ == TypElementu::Lamana && e.Kolor == KolorBledu && e.Punkty.size() > 2) {
            EXPECT_DOUBLE_EQ(e.Punkty.front().x, 650 + 30 * 20);
            EXPECT_DOUBLE_EQ(e.Punkty.back().x, 650 + 50 * 20);
            // On the level bottom: (bottom - 90) x 100 units a metre above the table's top.
            EXPECT_NEAR(e.Punkty[e.Punkty.size() / 2].y, 730 + (PoziomDnaKoryta() - 90.0) * 100, 0.5);
        }
        if (e.Typ == TypElementu::Linia && e.Kolor == KolorBledu && e.Punkty[0].x == 650 + 30 * 20)
            pasNadTabela = e.Punkty[1].x == 650 + 50 * 20 && e.Punkty[0].y > 730;
        if (e.Typ == TypElementu::Elipsa && e.Kolor == KolorOstrzezenia)
            pierscienWejscia = (e.Punkty[0].x + e.Punkty[1].x) / 2 == 650 && (e.Punkty[0].y + e.Punkty[1].y) / 2 == 730 + 1000;
        if (e.Typ == TypElementu::Elipsa && e.Kolor == KolorBledu)
            pierscienKolizji = (e.Punkty[0].x + e.Punkty[1].x) / 2 == 650 + 800 && (e.Punkty[0].y + e.Punkty[1].y) / 2 == 730 + 700;
    }
    EXPECT_TRUE(pasNadTabela);
    EXPECT_TRUE(pierscienWejscia);
    EXPECT_TRUE(pierscienKolizji);
    EXPECT_TRUE(NakladkaSprawdzenia(TDokument{}, w).Elementy.empty());
}

TEST(NakladkaSprawdzenia, OrdinateOutsideTheProfileIsRingedWhereItsTerrainWouldBe) {
    TDokument d = ProfilKorytowy(); // the path ends at 80 m, 100 m a.s.l.
    d.PoziomPorownawczy = 90.0;
    d.Odcinki.front().Rzedne = {{40, 100, 100}, {95, 98, 98}};
    TWynikiSprawdzenia w(1);
    w[0] = {TRegula::PozaProfilem, TPoziom::Ostrzezenie, 0, 0, 95.0, 95.0, 95.0, 80.0, "", 2};
    const GGrafika g = NakladkaSprawdzenia(d, w);
    ASSERT_EQ(g.Elementy.size(), 1u);
    const GElement& e = g.Elementy[0];
    EXPECT_EQ(e.Typ, TypElementu::Elipsa);
    EXPECT_EQ(e.Kolor, KolorOstrzezenia);
    EXPECT_DOUBLE_EQ((e.Punkty[0].x + e.Punkty[1].x) / 2, 650 + 95 * 20);
    EXPECT_DOUBLE_EQ((e.Punkty[0].y + e.Punkty[1].y) / 2, 730 + 800);
}
