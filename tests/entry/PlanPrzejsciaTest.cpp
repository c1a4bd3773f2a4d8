// The crossing in plan as the user changes it: coordinates, the base map and the
// utilities taken from it, each one step of the history with the map shared between the
// steps; the terrain import's coordinates; the plan on the pages of an output; an object
// shown in the data panel.

#include "Rejestrator.h"
#include "wsparcie/Cs2cs.h"

#include "entry/Edycja.h"
#include "entry/ImportTerenu.h"
#include "entry/KomendyPlikow.h"
#include "entry/PlanPrzejscia.h"
#include "entry/StronyWyjscia.h"
#include "files/PodkladWProfilu.h"
#include "files/RysunekDxf.h"
#include "graphics/GraniceEksportu.h"
#include "model/Generowanie.h"
#include "podstawa/Komunikaty.h"
#include "wsparcie/ProfilWzorcowy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

using namespace wg;

namespace {

const std::filesystem::path Podklad = std::filesystem::path(WG_KATALOG_TESTOW) / "../files/dane/rysunki/podklad.dxf";

// Along the reference profile (120 m): 0.6 north and 0.8 east per metre.
const TWspolrzednePrzejscia Wspolrzedne{KodEpsg::Pl2000Strefa6, {5712000.0, 6543000.0}, {5712072.0, 6543096.0}};

using test::Cs2cs;

class Plan : public PanelTest {
  protected:
    void SetUp() override {
        d = wzorzec::ProfilWzorcowy();
        RegenerujPoZmianieDanych(d, {MiernikTestow(), ',', {}, nullptr});
        WyczyscHistorie(k);
    }
    TRysunek Mapa() { return WczytajRysunekDxf(Podklad); }
};

} // namespace

TEST_F(Plan, CoordinatesAreOneStepAndRefusedWhenTheyCannotBe) {
    ASSERT_TRUE(UstawWspolrzedne(k, Wspolrzedne, TUstawieniaPlanu{8.0}));
    EXPECT_EQ(CzytajWspolrzedne(d.Rozszerzenia), Wspolrzedne);
    EXPECT_EQ(CzytajUstawieniaPlanu(d.Rozszerzenia).SzerokoscPasa, 8.0);
    EXPECT_EQ(u.Status_[0], StatusWspolrzedne);
    EXPECT_TRUE(u.Komunikaty.empty()); // the plan is as long as the profile
    EXPECT_EQ(s.Historia.NazwaCofniecia(), NazwaKrokuWspolrzednych);
    ASSERT_TRUE(MENU_Edycja_CofnijClick(k));
    EXPECT_FALSE(CzytajWspolrzedne(d.Rozszerzenia));
    ASSERT_TRUE(MENU_Edycja_PonowClick(k));
    EXPECT_EQ(CzytajWspolrzedne(d.Rozszerzenia), Wspolrzedne);

    // A plan 2 % longer than the profile is set, and said so.
    TWspolrzednePrzejscia dluzsza = Wspolrzedne;
    dluzsza.Wyjscie = {5712000.0 + 0.6 * 122.4, 6543000.0 + 0.8 * 122.4};
    ASSERT_TRUE(UstawWspolrzedne(k, dluzsza));
    ASSERT_EQ(u.Komunikaty.size(), 1u);
    EXPECT_EQ(u.Komunikaty[0], TekstKomunikatu(KomunikatTerenuDlugosc, {"122,40", "120,00"}));

    // Refused, nothing changed.
    TWspolrzednePrzejscia tenSam = Wspolrzedne, nieznany = Wspolrzedne, nieLiczba = Wspolrzedne;
    tenSam.Wyjscie = tenSam.Wejscie;
    nieznany.Uklad = 1;
    nieLiczba.Wejscie.Y = NAN;
    const struct {
        TWspolrzednePrzejscia w;
        std::string komunikat;
    } odmowy[] = {
        {tenSam, KomunikatTerenuPlan},
        {nieznany, TekstKomunikatu(KomunikatUkladNieznany, {"EPSG:1"})},
        {nieLiczba, ""},
    };
    for (const auto& o : odmowy) {
        const TRozszerzenia przed = d.Rozszerzenia;
        const uint64_t kroki = s.Historia.LicznikKrokow();
        u.Komunikaty.clear();
        EXPECT_FALSE(UstawWspolrzedne(k, o.w));
        EXPECT_TRUE(d.Rozszerzenia == przed);
        EXPECT_EQ(s.Historia.LicznikKrokow(), kroki);
        ASSERT_EQ(u.Komunikaty.size(), 1u);
        if (!o.komunikat.empty()) {
            EXPECT_EQ(u.Komunikaty[0], o.komunikat);
        }
    }
    // Without a profile.
    TDokument pusty;
    TStanWprowadzania s2;
    TKontekst k2(pusty, s2, u, MiernikTestow(), ',');
    EXPECT_FALSE(UstawWspolrzedne(k2, Wspolrzedne));
    EXPECT_EQ(u.Komunikaty.back(), KomunikatBrakProfilu);
}

TEST_F(Plan, TheMapIsKeptInTheCorridorNearTheEntryAndSharedBetweenSteps) {
    // No coordinates: no map.
    EXPECT_FALSE(WczytajPodkladMapy(k, Mapa(), 0, "podklad.dxf"));
    EXPECT_EQ(u.Komunikaty.back(), KomunikatPlanBezWspolrzednych);
    ASSERT_TRUE(UstawWspolrzedne(k, Wspolrzedne));
    ASSERT_TRUE(WczytajPodkladMapy(k, Mapa(), 0, "podklad.dxf", 100.0));
    EXPECT_EQ(s.Historia.NazwaCofniecia(), NazwaKrokuPodkladu);
    // The line, the text, the polyline, twice the well's circle and line, the hatch; not
    // the far line.
    EXPECT_EQ(u.Status_[0], TekstKomunikatu(StatusPodkladWczytany, {"8", "1 × 3DFACE"}));
    TPamiecPlanu pamiec;
    const TPodkladMapy* m = pamiec.Podklad(d.Rozszerzenia);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Poczatek, Wspolrzedne.Wejscie);
    EXPECT_EQ(m->Plik, "podklad.dxf");
    // The far line left out; every layer with elements listed, in the file's order.
    std::vector<std::string> warstwy;
    for (const TWarstwaPodkladu& w : m->Warstwy) warstwy.push_back(w.Nazwa);
    EXPECT_EQ(warstwy, (std::vector<std::string>{"GAZ", "WODA", "OPISY", "STUDNIE", "BUDYNKI"}));
    // In metres from the origin: the gas line's middle 30 m along the bore.
    for (const GElement& e : m->Grafika.Elementy)
        if (e.Warstwa == "GAZ") {
            EXPECT_NEAR((e.Punkty[0].x + e.Punkty[1].x) / 2, 24.0, 1e-6);
            EXPECT_NEAR((e.Punkty[0].y + e.Punkty[1].y) / 2, 18.0, 1e-6);
        }

    // Another step shares the map's block with the snapshots (one copy, counted once).
    const TWpisWspolny blok = d.Rozszerzenia.Wspolny(KluczRysunkuPodkladu);
    ASSERT_TRUE(blok);
    const size_t pamiecPrzed = s.Historia.Pamiec();
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(UstawUstawieniaPlanu(k, {double(i + 1)}));
    EXPECT_EQ(s.Historia.Aktualny()->Dane.Rozszerzenia.Wspolny(KluczRysunkuPodkladu), blok);
    EXPECT_EQ(d.Rozszerzenia.Wspolny(KluczRysunkuPodkladu), blok);
    // Ten snapshots more, the map in none of them again.
    EXPECT_LE(s.Historia.Pamiec() - pamiecPrzed, 10 * (RozmiarDokumentu(d) - BajtyWpisu(*blok)));
    // The memory parses it once: the same map for the same block.
    EXPECT_EQ(pamiec.Podklad(d.Rozszerzenia), m);

    // Layers hidden, then the map removed: steps, undone in turn.
    std::vector<TWarstwaPodkladu> w = m->Warstwy;
    w[0].Widoczna = false;
    ASSERT_TRUE(UstawWarstwyPodkladu(k, w));
    EXPECT_FALSE(pamiec.Podklad(d.Rozszerzenia)->Warstwy[0].Widoczna);
    ASSERT_TRUE(UsunPodkladMapy(k));
    EXPECT_FALSE(pamiec.Podklad(d.Rozszerzenia));
    ASSERT_TRUE(MENU_Edycja_CofnijClick(k));
    EXPECT_EQ(d.Rozszerzenia.Wspolny(KluczRysunkuPodkladu), blok);
    ASSERT_TRUE(MENU_Edycja_CofnijClick(k));
    EXPECT_TRUE(pamiec.Podklad(d.Rozszerzenia)->Warstwy[0].Widoczna);

    // A corridor that holds nothing changes nothing.
    TWspolrzednePrzejscia daleko = Wspolrzedne;
    daleko.Wejscie.X += 10000;
    daleko.Wyjscie.X += 10000;
    ASSERT_TRUE(UstawWspolrzedne(k, daleko));
    const TRozszerzenia przed = d.Rozszerzenia;
    EXPECT_FALSE(WczytajPodkladMapy(k, Mapa(), 0, "podklad.dxf"));
    EXPECT_EQ(u.Komunikaty.back(), KomunikatPodkladPusty);
    EXPECT_TRUE(d.Rozszerzenia == przed);
}

TEST_F(Plan, AMapInAnotherSystemLandsWhereCs2csSays) {
    // The crossing in PL-1992, the map in PL-2000 zone 6.
    const TPrzeliczenieUkladow p(KodEpsg::Pl2000Strefa6, KodEpsg::Pl1992);
    TWspolrzednePrzejscia w{KodEpsg::Pl1992, p.Przelicz(Wspolrzedne.Wejscie), p.Przelicz(Wspolrzedne.Wyjscie)};
    ASSERT_TRUE(UstawWspolrzedne(k, w));
    ASSERT_TRUE(WczytajPodkladMapy(k, Mapa(), KodEpsg::Pl2000Strefa6, "podklad.dxf"));
    TPamiecPlanu pamiec;
    const TPodkladMapy* m = pamiec.Podklad(d.Rozszerzenia);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->UkladMapy, KodEpsg::Pl2000Strefa6);
    // The wells' circles: their centres in PL-1992 as cs2cs gives them.
    const TPunktGeodezyjny zrodla[] = {{5712000.0 + 12.0 + 6.4, 6543000.0 + 16.0 - 4.8},
                                       {5712000.0 + 36.0 - 6.4, 6543000.0 + 48.0 + 4.8}};
    size_t i = 0;
    for (const GElement& e : m->Grafika.Elementy) {
        if (e.Typ != TypElementu::Elipsa) continue;
        ASSERT_LT(i, 2u);
        const TPunktGeodezyjny wzor = Cs2cs(KodEpsg::Pl2000Strefa6, KodEpsg::Pl1992, zrodla[i++]);
        ASSERT_TRUE(std::isfinite(wzor.X)) << "cs2cs (proj-bin) did not answer";
        const TPunktGeodezyjny g = PunktMapy(*m, {e.SrodekX, e.SrodekY});
        EXPECT_NEAR(g.X, wzor.X, 0.001);
        EXPECT_NEAR(g.Y, wzor.Y, 0.001);
        EXPECT_NEAR(e.PromienX, 0.6, 0.001); // the scales of the two systems differ in the fourth digit
    }
    EXPECT_EQ(i, 2u);
    // A map in a system while the crossing has none cannot be placed.
    w.Uklad = 0;
    ASSERT_TRUE(UstawWspolrzedne(k, w));
    EXPECT_FALSE(WczytajPodkladMapy(k, Mapa(), KodEpsg::Pl2000Strefa6, "podklad.dxf"));
    EXPECT_EQ(u.Komunikaty.back(), TekstKomunikatu(KomunikatPodkladBezUkladu, {"EPSG:2177"}));
}

TEST_F(Plan, UtilitiesCrossingTheBoreBecomeCollisionsInOneStep) {
    ASSERT_TRUE(UstawWspolrzedne(k, Wspolrzedne));
    ASSERT_TRUE(WczytajPodkladMapy(k, Mapa(), 0, "podklad.dxf"));
    TPamiecPlanu pamiec;
    const TPodkladMapy& m = *pamiec.Podklad(d.Rozszerzenia);
    const TLiniaPrzejscia linia(Wspolrzedne.Wejscie, Wspolrzedne.Wyjscie, 120.0);
    // The gas line at 30 m described by the text beside it, the water main at 70 m by its
    // layer; the half circle of the water main does not reach the line again.
    const std::vector<TPrzeciecieMapy> p = PrzecieciaZMapa(m, linia, {"GAZ", "WODA"});
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0].Odleglosc, 30.0, 1e-6);
    EXPECT_EQ(p[0].Opis, "Gaz dn 110");
    EXPECT_EQ(p[0].Warstwa, "GAZ");
    EXPECT_NEAR(p[1].Odleglosc, 70.0, 1e-6);
    EXPECT_EQ(p[1].Opis, "WODA");
    EXPECT_TRUE(PrzecieciaZMapa(m, linia, {"BUDYNKI"}).empty());
    // A profile shorter than the plan: distances scaled to it.
    EXPECT_NEAR(PrzecieciaZMapa(m, TLiniaPrzejscia(Wspolrzedne.Wejscie, Wspolrzedne.Wyjscie, 60.0), {"GAZ"})[0].Odleglosc,
                15.0, 1e-6);

    const size_t bylo = d.Odcinki.front().Kolizje.size();
    std::vector<TKolizja> kolizje;
    for (const TPrzeciecieMapy& x : p) kolizje.push_back(KolizjaZPrzeciecia(x, 110, 99.5));
    kolizje.push_back({50, 130.0, 99.0, "poza"});
    ASSERT_TRUE(DodajKolizjeZMapy(k, kolizje));
    EXPECT_EQ(u.Komunikaty.back(), TekstKomunikatu(KomunikatKolizjeZMapyPoza, {"130,0 m"}));
    const auto& lista = d.Odcinki.front().Kolizje;
    ASSERT_EQ(lista.size(), bylo + 2);
    // In order of distance among those there were (12, 62, 108).
    std::vector<double> odleglosci;
    for (const TKolizja& c : lista) odleglosci.push_back(c.Odleglosc);
    EXPECT_EQ(odleglosci, (std::vector<double>{12.0, 30.0, 62.0, 70.0, 108.0}));
    EXPECT_EQ(lista[1].Opis, "Gaz dn 110");
    EXPECT_EQ(lista[1].Srednica, 110);
    EXPECT_EQ(u.Status_[0], "Dodano 2 kolizje z podkładu mapy");
    EXPECT_EQ(s.Historia.NazwaCofniecia(), NazwaKrokuKolizjiZMapy);
    ASSERT_TRUE(MENU_Edycja_CofnijClick(k));
    EXPECT_EQ(d.Odcinki.front().Kolizje.size(), bylo);
}

TEST_F(Plan, TheTerrainImportGivesACrossingWithoutCoordinatesItsOwn) {
    // Survey points of a DXF: x the easting, y the northing; the line from the first to
    // the last point.
    TDxfTerenu dxf;
    dxf.Warstwy = {{"PUNKTY", 3, 0, 0}};
    dxf.Punkty = {{6543000.0, 5712000.0, 102.0}, {6543048.0, 5712036.0, 100.0}, {6543096.0, 5712072.0, 101.8}};
    dxf.WarstwyPunktow = {0, 0, 0};
    dxf.Jednostka.Kod = 6;
    TUstawieniaTerenu ust;
    ust.Uklad = KodEpsg::Pl2000Strefa6;
    TPodgladTerenu pg = PrzygotujTeren(dxf, ust, 120.0);
    ASSERT_TRUE(pg.Plan);
    EXPECT_EQ(pg.Plan->Wejscie, Wspolrzedne.Wejscie);
    EXPECT_EQ(pg.Plan->Wyjscie, Wspolrzedne.Wyjscie);
    ASSERT_TRUE(WprowadzRzedneTerenu(k, pg, false));
    EXPECT_EQ(CzytajWspolrzedne(d.Rozszerzenia), Wspolrzedne);
    const std::vector<TPunktPlanu> punkty = CzytajPunktyPomiaru(d.Rozszerzenia);
    ASSERT_EQ(punkty.size(), 3u);
    EXPECT_EQ(punkty[1], (TPunktPlanu{5712036.0, 6543048.0, 100.0}));
    // A second import along another line leaves the crossing's coordinates as they are.
    dxf.Punkty.back() = {6543100.0, 5712070.0, 101.8};
    pg = PrzygotujTeren(dxf, ust, 120.0);
    ASSERT_TRUE(WprowadzRzedneTerenu(k, pg, false));
    EXPECT_EQ(CzytajWspolrzedne(d.Rozszerzenia), Wspolrzedne);
    // A profile's own listing (distances) has no plan.
    TTekstTerenu t = CzytajTekstTerenu("0;102\n50;100\n");
    EXPECT_FALSE(PrzygotujTeren(t, TUstawieniaTerenu{}, 120.0).Plan);
}

TEST_F(Plan, ThePlanGoesAboveTheProfileOrAloneOnThePagesOfAnOutput) {
    // Without coordinates a plan cannot be asked for; the profile alone is what it was.
    TOpcjeWyjscia bezWspolrzednych;
    bezWspolrzednych.Rysunek = TRysunekWyjscia::PlanIProfil;
    EXPECT_THROW(TZadanieWyjscia(d, bezWspolrzednych), std::invalid_argument);
    const TZadanieWyjscia profil(d, TOpcjeWyjscia{});
    ASSERT_EQ(profil.Strony().size(), 1u);
    ASSERT_TRUE(UstawWspolrzedne(k, Wspolrzedne));
    ASSERT_TRUE(WczytajPodkladMapy(k, Mapa(), 0, "podklad.dxf"));
    const TZadanieWyjscia bez(d, TOpcjeWyjscia{});
    EXPECT_EQ(bez.Strony().front().Warstwy.size(), profil.Strony().front().Warstwy.size());

    TOpcjeWyjscia o;
    o.Rysunek = TRysunekWyjscia::PlanIProfil;
    const TZadanieWyjscia razem(d, o);
    ASSERT_EQ(razem.Strony().size(), 1u);
    const GStrona& s = razem.Strony().front();
    std::vector<const GGrafika*> plan;
    for (const GWarstwa& w : s.Warstwy)
        if (w.Rodzaj == TRodzajWarstwy::Plan) plan.push_back(w.Lista);
    ASSERT_EQ(plan.size(), 3u); // the map, the plan, the north arrow
    EXPECT_EQ(s.Warstwy.front().Lista, &d.GrafikaProfilu);
    const TGraniceEksportu gp = GraniceEksportu({&d.GrafikaProfilu});
    const TGraniceEksportu gl = GraniceEksportu(plan);
    // Above the profile, with a gap, and no wider a band than asked.
    EXPECT_GE(gl.MinY, gp.MaxY + OdstepPlanu - 1);
    const double k20 = 10000.0 / d.SkalaPozioma;
    EXPECT_LE(GraniceEksportu({plan[0]}).MaxY - GraniceEksportu({plan[0]}).MinY,
              2 * (MetryPapieru(PasPlanuNadProfilem, d.SkalaPozioma) + 1) * k20);
    // Turned along the bore at the profile's horizontal scale: the entry at the profile's
    // distance 0, the exit at 120 m.
    ASSERT_TRUE(razem.Plan());
    const TPodobienstwo& p = razem.Plan()->Przeksztalcenie;
    const DPunkt we = p({0.0, 0.0});
    const DPunkt wy = p({96.0, 72.0});
    EXPECT_NEAR(we.x, SzerokoscLegendy, 1e-6);
    EXPECT_NEAR(wy.x, SzerokoscLegendy + 120.0 * k20, 1e-6);
    EXPECT_NEAR(wy.y, we.y, 1e-6);

    // On sheets: the drawing's pages cover both.
    o.Arkusze = TUstawieniaArkuszy{};
    const TZadanieWyjscia arkusze(d, o);
    ASSERT_TRUE(arkusze.Uklad());
    EXPECT_GE(arkusze.Uklad()->Arkusze.size(), 2u);

    // The plan alone: no profile, no title block.
    TOpcjeWyjscia sam;
    sam.Rysunek = TRysunekWyjscia::Plan;
    sam.Tabelka = true;
    const TZadanieWyjscia tylko(d, sam);
    for (const GWarstwa& w : tylko.Strony().front().Warstwy) EXPECT_EQ(w.Rodzaj, TRodzajWarstwy::Plan);
}

TEST_F(Plan, APickedObjectTurnsTheDataPanelToItsTabAndItem) {
    // The panel shows the profile, as after opening it (leaving the exit's tab enters it).
    OdswiezDanePanelu(k, false);
    const struct {
        TObiekt o;
        TZakladka zakladka;
    } przypadki[] = {
        {{TRodzajObiektu::Kolizja, 2}, TZakladka::Kolizje}, {{TRodzajObiektu::Rzedna, 4}, TZakladka::Teren},
        {{TRodzajObiektu::Odcinek, 3}, TZakladka::Odcinki}, {{TRodzajObiektu::Wejscie, 0}, TZakladka::Wejscie},
        {{TRodzajObiektu::Wyjscie, 0}, TZakladka::Wyjscie},
    };
    for (const auto& c : przypadki) {
        ASSERT_TRUE(PokazWPanelu(k, c.o)) << int(c.o.Rodzaj);
        EXPECT_EQ(s.Panel.Zakladka, c.zakladka);
    }
    ASSERT_TRUE(PokazWPanelu(k, {TRodzajObiektu::Kolizja, 2}));
    EXPECT_EQ(s.Panel.KolNumer, (TSelektor{4, 3}));
    EXPECT_EQ(E(TEdytorId::Kolizja)[4], "108,0");
    ASSERT_TRUE(PokazWPanelu(k, {TRodzajObiektu::Odcinek, 3}));
    EXPECT_EQ(s.Panel.OdcNumer, (TSelektor{6, 3}));
    EXPECT_EQ(E(TEdytorId::Odcinek)[1], "30,0");
    // An object no longer there.
    EXPECT_FALSE(PokazWPanelu(k, {TRodzajObiektu::Kolizja, 7}));
}
