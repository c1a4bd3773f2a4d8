// Drawings placed into the profile as the user handles them: every placement, move, scale,
// hiding and removal one step of the history sharing the drawing with the others; refused
// changes that change nothing; two clicks on the view; the drawing saved as a drawing
// file; the layers every output draws, and a new profile without them.

#include "Rejestrator.h"

#include "entry/Edycja.h"
#include "entry/KomendyPlikow.h"
#include "entry/Niewprowadzone.h"
#include "entry/StronyWyjscia.h"
#include "entry/WstawianieRysunkow.h"
#include "files/Profil.h"
#include "files/RysunekWgr.h"
#include "model/WrysujTab.h"
#include "podstawa/Komunikaty.h"
#include "wsparcie/ProfilWzorcowy.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numbers>
#include <unistd.h>

using namespace wg;
namespace fs = std::filesystem;

namespace {

fs::path Rysunek(const char* nazwa) { return fs::path(WG_KATALOG_TESTOW) / ".." / "files" / "dane" / "rysunki" / nazwa; }

class Wstawianie : public PanelTest {
  protected:
    fs::path katalog = fs::path(::testing::TempDir()) / ("wg_wstawianie_" + std::to_string(::getpid()));

    void SetUp() override {
        fs::remove_all(katalog);
        fs::create_directories(katalog);
        d = wzorzec::ProfilWzorcowy();
        d.PoziomPorownawczy = 96.0;
        WyczyscHistorie(k);
    }
    void TearDown() override {
        std::error_code b;
        fs::remove_all(katalog, b);
    }

    // The DXF detail as "Wstaw rysunek ..." reads it.
    TRysunekWstawiony Szczegol(TMiejsceRysunku m = {50.0, 100.0, 100.0, 0.0, true, false}) {
        u.WybranePliki.push_back(Rysunek("rysunek.dxf").string());
        const std::optional<TWybranyRysunek> w = WybierzRysunek(k, "Wstaw rysunek");
        EXPECT_TRUE(w.has_value());
        TRysunekWstawiony r;
        if (!w) return r;
        r.Nazwa = w->Nazwa;
        r.Rysunek = w->Wczytany.Rysunek;
        r.Miejsce = m;
        return r;
    }
};

} // namespace

TEST_F(Wstawianie, EachChangeIsOneStepThatSharesTheDrawing) {
    const TDokument przed = d;
    ASSERT_TRUE(WstawRysunekDoProfilu(k, Szczegol()));
    ASSERT_EQ(d.Rysunki.Wstawione.size(), 1u);
    EXPECT_EQ(d.Rysunki.Wstawione[0].Nazwa, "rysunek.dxf");
    EXPECT_EQ(s.Historia.NazwaCofniecia(), NazwaKrokuWstawieniaRysunku);
    const TRysunekWspolny rysunek = d.Rysunki.Wstawione[0].Rysunek;
    const size_t pamiec = s.Historia.Pamiec();

    TMiejsceRysunku m = d.Rysunki.Wstawione[0].Miejsce;
    const struct {
        void (*zmiana)(TMiejsceRysunku&);
        const char* krok;
    } zmiany[] = {
        {[](TMiejsceRysunku& x) { x.Odleglosc = 70.0; }, NazwaKrokuMiejscaRysunku},
        {[](TMiejsceRysunku& x) { x.Skala = 200.0; }, NazwaKrokuMiejscaRysunku},
        {[](TMiejsceRysunku& x) { x.Kat = -45.0; }, NazwaKrokuMiejscaRysunku},
        {[](TMiejsceRysunku& x) { x.NadRysunkiem = false; }, NazwaKrokuMiejscaRysunku},
        {[](TMiejsceRysunku& x) { x.Ukryty = true; }, NazwaKrokuUkryciaRysunku},
        {[](TMiejsceRysunku& x) { x.Ukryty = false; }, NazwaKrokuPokazaniaRysunku},
    };
    size_t kroki = s.Historia.LiczbaKrokow();
    for (const auto& z : zmiany) {
        SCOPED_TRACE(z.krok);
        z.zmiana(m);
        ASSERT_TRUE(UstawMiejsceRysunku(k, 0, m));
        EXPECT_EQ(d.Rysunki.Wstawione[0].Miejsce, m);
        EXPECT_EQ(s.Historia.LiczbaKrokow(), ++kroki);
        EXPECT_EQ(s.Historia.NazwaCofniecia(), z.krok);
        // The step's snapshots hold the same drawing, not copies of it.
        EXPECT_EQ(s.Historia.Aktualny()->Dane.Rysunki.Wstawione[0].Rysunek, rysunek);
    }
    EXPECT_EQ(rysunek.use_count(), 2 + 1 + static_cast<long>(std::size(zmiany))); // ours, the document's, the snapshots'
    // The steps did not weigh a drawing each: every step a snapshot without the drawing.
    EXPECT_GT(RozmiarDokumentu(d), rysunek->Bajty);
    EXPECT_LE(s.Historia.Pamiec() - pamiec, std::size(zmiany) * (RozmiarDokumentu(d) - rysunek->Bajty));

    ASSERT_TRUE(UsunRysunek(k, 0));
    EXPECT_TRUE(d.Rysunki.Wstawione.empty());
    EXPECT_EQ(s.Historia.NazwaCofniecia(), NazwaKrokuUsunieciaRysunku);
    // Undone one by one back to the profile without it.
    while (s.Historia.MoznaCofnac()) MENU_Edycja_CofnijClick(k);
    EXPECT_TRUE(TakiSamDokument(d, przed));
    MENU_Edycja_PonowClick(k);
    ASSERT_EQ(d.Rysunki.Wstawione.size(), 1u);
    EXPECT_EQ(d.Rysunki.Wstawione[0].Rysunek, rysunek);
}

TEST_F(Wstawianie, RefusedChangesChangeNothing) {
    ASSERT_TRUE(WstawRysunekDoProfilu(k, Szczegol()));
    const TDokument przed = d;
    const size_t kroki = s.Historia.LiczbaKrokow();
    TMiejsceRysunku zla = d.Rysunki.Wstawione[0].Miejsce;
    zla.Skala = 0.0;
    TMiejsceRysunku nan = d.Rysunki.Wstawione[0].Miejsce;
    nan.Rzedna = NAN;
    TLogoTabelki bezRysunku;
    const struct {
        const char* opis;
        std::function<bool()> zmiana;
        const char* komunikat;
    } przypadki[] = {
        {"scale 0", [&] { return UstawMiejsceRysunku(k, 0, zla); }, KomunikatRysunekMiejsce},
        {"level NaN", [&] { return UstawMiejsceRysunku(k, 0, nan); }, KomunikatRysunekMiejsce},
        {"placed at scale 0", [&] { TRysunekWstawiony r = d.Rysunki.Wstawione[0]; r.Miejsce = zla; return WstawRysunekDoProfilu(k, r); },
         KomunikatRysunekMiejsce},
        {"index past the list", [&] { return UstawMiejsceRysunku(k, 1, d.Rysunki.Wstawione[0].Miejsce); }, KomunikatBrakRysunkow},
        {"removed past the list", [&] { return UsunRysunek(k, 3); }, KomunikatBrakRysunkow},
        {"logo without a drawing", [&] { return UstawLogo(k, bezRysunku); }, KomunikatRysunekMiejsce},
        {"no logo to move", [&] { return UstawMiejsceLogo(k, TMiejsceLogo{}); }, KomunikatBrakRysunkow},
        {"no logo to remove", [&] { return UsunLogo(k); }, KomunikatBrakRysunkow},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        u.Komunikaty.clear();
        EXPECT_FALSE(p.zmiana());
        EXPECT_EQ(u.Komunikaty, std::vector<std::string>{p.komunikat});
        EXPECT_TRUE(TakiSamDokument(d, przed));
        EXPECT_EQ(s.Historia.LiczbaKrokow(), kroki);
    }
    // Without a profile nothing is placed.
    d.Odcinki.clear();
    u.Komunikaty.clear();
    EXPECT_FALSE(WstawRysunekDoProfilu(k, d.Rysunki.Wstawione[0]));
    EXPECT_EQ(u.Komunikaty, std::vector<std::string>{KomunikatBrakProfilu});
    EXPECT_EQ(d.Rysunki.Wstawione.size(), 1u);
}

TEST_F(Wstawianie, TwoClicksGiveThePlaceTheAngleAndTheScale) {
    TRysunekWstawiony r = Szczegol({0.0, 0.0, 100.0, 0.0, false, false});
    const std::optional<TZakresWlasny> z = ZakresWlasny(r.Rysunek->Grafika);
    ASSERT_TRUE(z);
    const double szerokosc = z->MaxX - z->MinX; // metres

    // The insertion point at 60 m, 100.5 m a.s.l.; the second point up and to the right at
    // 30°, as far as the drawing is wide at 1:250.
    const DPunkt p1 = PunktProfilu(d, 60.0, 100.5);
    const double dlugosc = szerokosc * 10000.0 / 250.0, a = std::numbers::pi / 6;
    const DPunkt p2{p1.x + dlugosc * std::cos(a), p1.y + dlugosc * std::sin(a)};

    TWskazywanieRysunku w;
    EXPECT_FALSE(w.Aktywne());
    w.Rozpocznij(k, r);
    EXPECT_EQ(u.Status_[0], StatusWskazPunktWstawienia);
    EXPECT_FALSE(w.Klik(k, p1));
    EXPECT_TRUE(w.PoPierwszym());
    EXPECT_EQ(u.Status_[0], StatusWskazDrugiPunkt);
    EXPECT_TRUE(d.Rysunki.Wstawione.empty());
    EXPECT_TRUE(w.Klik(k, p2));
    EXPECT_FALSE(w.Aktywne());
    ASSERT_EQ(d.Rysunki.Wstawione.size(), 1u);
    const TMiejsceRysunku& m = d.Rysunki.Wstawione[0].Miejsce;
    EXPECT_NEAR(m.Odleglosc, 60.0, 1e-9);
    EXPECT_NEAR(m.Rzedna, 100.5, 1e-9);
    EXPECT_EQ(m.Kat, 30.0);
    EXPECT_EQ(m.Skala, 250.0);
    EXPECT_FALSE(m.NadRysunkiem); // kept from what the dialog had
    EXPECT_EQ(s.Historia.NazwaCofniecia(), NazwaKrokuWstawieniaRysunku);

    // Moving the placed one: one step; cancelled after the first click: nothing.
    w.Rozpocznij(k, d.Rysunki.Wstawione[0], 0);
    w.Klik(k, PunktProfilu(d, 10.0, 99.0));
    EXPECT_TRUE(w.Klik(k, PunktProfilu(d, 10.0, 99.0))); // the same point: scale and angle kept
    EXPECT_NEAR(d.Rysunki.Wstawione[0].Miejsce.Odleglosc, 10.0, 1e-9);
    EXPECT_EQ(d.Rysunki.Wstawione[0].Miejsce.Skala, 250.0);
    EXPECT_EQ(s.Historia.NazwaCofniecia(), NazwaKrokuMiejscaRysunku);
    const size_t kroki = s.Historia.LiczbaKrokow();
    w.Rozpocznij(k, d.Rysunki.Wstawione[0], 0);
    w.Klik(k, PunktProfilu(d, 90.0, 99.0));
    w.Przerwij(k);
    EXPECT_FALSE(w.Aktywne());
    EXPECT_FALSE(w.Klik(k, PunktProfilu(d, 90.0, 99.0)));
    EXPECT_EQ(s.Historia.LiczbaKrokow(), kroki);
    EXPECT_NEAR(d.Rysunki.Wstawione[0].Miejsce.Odleglosc, 10.0, 1e-9);

    // Angles to a tenth of a degree in (-180, 180], scales to three digits.
    const struct {
        double kat, oczekiwany;
    } katy[] = {{-150.04, -150.0}, {179.96, -180.0 + 360.0}, {200.0, -160.0}, {-0.01, 0.0}};
    for (const auto& x : katy) {
        SCOPED_TRACE(x.kat);
        const double b = x.kat * std::numbers::pi / 180;
        const TMiejsceRysunku n =
            MiejsceZDwochPunktow(d, *r.Rysunek, p1, {p1.x + 1234.5 * std::cos(b), p1.y + 1234.5 * std::sin(b)}, r.Miejsce);
        EXPECT_NEAR(n.Kat, x.oczekiwany, 1e-9);
        EXPECT_EQ(n.Skala, ZaokraglonaSkala(szerokosc * 10000.0 / 1234.5));
    }
}

TEST_F(Wstawianie, TheDrawingSavedAsADrawingFileReadsBackTheSame) {
    ASSERT_TRUE(WstawRysunekDoProfilu(k, Szczegol()));
    const fs::path plik = katalog / "studnia.wgr";
    u.WybranePliki.push_back(plik.string());
    ASSERT_TRUE(ZapiszRysunekDoPliku(k, 0));
    ASSERT_EQ(u.Okna.size(), 2u);
    EXPECT_TRUE(u.Okna.back().Zapis);
    EXPECT_EQ(u.Okna.back().Nazwa, "rysunek.wgr");
    EXPECT_EQ(u.Status_[0], TekstKomunikatu(StatusRysunekZapisanyDoPliku, {plik.string()}));
    const TRysunekWgr w = WczytajRysunekWgr(plik);
    EXPECT_EQ(TekstRysunkuWgr(w), TekstRysunkuWgr(RysunekDoPliku(*d.Rysunki.Wstawione[0].Rysunek)));
    // Placed again from that file, it is the same drawing.
    u.WybranePliki.push_back(plik.string());
    const std::optional<TWybranyRysunek> znowu = WybierzRysunek(k, "Wstaw rysunek");
    ASSERT_TRUE(znowu);
    EXPECT_EQ(*znowu->Wczytany.Rysunek, *d.Rysunki.Wstawione[0].Rysunek);

    // Nothing to save past the list; the dialog cancelled saves nothing.
    u.Komunikaty.clear();
    EXPECT_FALSE(ZapiszRysunekDoPliku(k, 1));
    EXPECT_EQ(u.Komunikaty, std::vector<std::string>{KomunikatBrakRysunkow});
    EXPECT_FALSE(ZapiszRysunekDoPliku(k, 0));
    // A file that cannot be read for placing is named; nothing is placed.
    u.WybranePliki.push_back((katalog / "brak.dxf").string());
    u.Komunikaty.clear();
    EXPECT_FALSE(WybierzRysunek(k, "Wstaw rysunek"));
    ASSERT_EQ(u.Komunikaty.size(), 1u);
    EXPECT_EQ(u.Komunikaty[0].substr(0, std::string(KomunikatBleduOdczytu).size()), KomunikatBleduOdczytu);
}

TEST_F(Wstawianie, EveryOutputGetsTheDrawingsAsLayersAroundTheProfile) {
    GGrafika tabelka, dodatkowa;
    WrysujTabDoEksportu(d, tabelka);
    const std::vector<GWarstwa> dodatkowe{GWarstwa(&dodatkowa, TRodzajWarstwy::PodRysunkiem),
                                          GWarstwa(&dodatkowa, TRodzajWarstwy::NadRysunkiem)};
    const auto rodzaje = [&] {
        std::vector<TRodzajWarstwy> r;
        for (const GWarstwa& w : WarstwyRysunku(d, &tabelka, dodatkowe)) r.push_back(w.Rodzaj);
        return r;
    };
    using R = TRodzajWarstwy;
    // Without drawings: the layers as they have always been.
    EXPECT_EQ(rodzaje(), (std::vector<R>{R::PodRysunkiem, R::Rysunek, R::NadRysunkiem, R::Tabelka}));

    ASSERT_TRUE(WstawRysunekDoProfilu(k, Szczegol({50.0, 100.0, 100.0, 0.0, true, false})));
    ASSERT_TRUE(WstawRysunekDoProfilu(k, Szczegol({10.0, 100.0, 100.0, 0.0, false, false})));
    ASSERT_TRUE(WstawRysunekDoProfilu(k, Szczegol({90.0, 100.0, 100.0, 0.0, false, true}))); // hidden
    TLogoTabelki logo;
    logo.Rysunek = d.Rysunki.Wstawione[0].Rysunek;
    logo.Miejsce.Skala = 1000.0;
    ASSERT_TRUE(UstawLogo(k, logo));
    EXPECT_EQ(s.Historia.NazwaCofniecia(), NazwaKrokuLogo);
    EXPECT_EQ(rodzaje(), (std::vector<R>{R::PodRysunkiem, R::PodRysunkiem, R::Rysunek, R::NadRysunkiem,
                                         R::NadRysunkiem, R::Tabelka, R::Tabelka}));
    const std::vector<GWarstwa> w = WarstwyRysunku(d, &tabelka, dodatkowe);
    EXPECT_EQ(w[1].Lista, &UmieszczonyRysunek(d, d.Rysunki.Wstawione[1]));
    EXPECT_EQ(w[3].Lista, &UmieszczonyRysunek(d, d.Rysunki.Wstawione[0]));
    EXPECT_EQ(w[6].Lista, UmieszczoneLogo(*d.Rysunki.Logo, tabelka));
    // Without the title block, no logo; the logo hidden, none either.
    EXPECT_EQ(WarstwyRysunku(d, nullptr, {}).size(), 3u);
    TMiejsceLogo ukryte = d.Rysunki.Logo->Miejsce;
    ukryte.Ukryte = true;
    ASSERT_TRUE(UstawMiejsceLogo(k, ukryte));
    EXPECT_EQ(WarstwyRysunku(d, &tabelka, {}).size(), 4u);

    // The job of an export holds them too, and its bounds reach them.
    const TZadanieWyjscia zadanie(d, TOpcjeWyjscia{});
    ASSERT_EQ(zadanie.Strony().size(), 1u);
    EXPECT_EQ(zadanie.Strony()[0].Warstwy.size(), 3u);

    // "Nowy profil" starts without them (the panel's values not entered left, the changed
    // profile not saved).
    u.OdpowiedziTrzy.assign(ZakladkiNiewprowadzone(k).size(), TOdpowiedz::Nie);
    MENU_Plik_NowyClick(k);
    EXPECT_EQ(u.PytaniaOZapis.size(), 1u);
    EXPECT_TRUE(d.Rysunki.Puste());
}
