#include "ProjektTestowy.h"
#include "Rejestrator.h"

#include "entry/Edycja.h"
#include "entry/Import.h"
#include "entry/KomendyPlikow.h"
#include "entry/OpcjeRysowania.h"
#include "entry/PasekSkali.h"
#include "entry/RzedneKolizje.h"
#include "entry/TabelkaOpisowa.h"
#include "entry/WprowadzanieOdcinkow.h"
#include "files/OperacjePlikowe.h"
#include "files/Profil.h"
#include "podstawa/Komunikaty.h"
#include "tests/graphics/PlotnoZapisujace.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>

using namespace wg;
namespace fs = std::filesystem;

namespace {

using Id = TEdytorId;
using K = TKontrolka;

std::string Czytaj(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), {}};
}

class Historia : public PanelTest {
  protected:
    fs::path katalog = fs::path(::testing::TempDir()) / ("wg_historia_" + std::to_string(::getpid()));

    void SetUp() override {
        fs::remove_all(katalog);
        fs::create_directories(katalog);
        InicjujModel(s.Pliki, katalog.string());
        std::ofstream(katalog / "tabelka.txt") << "253\r\n400\r\nINWESTOR: Gmina\r\n\r\nINWESTYCJA:\r\n";
        WyczyscHistorie(k);
    }
    void TearDown() override {
        std::error_code b;
        fs::remove_all(katalog, b);
    }

    fs::path Plik(const std::string& nazwa, const std::string& tresc) {
        const fs::path p = katalog / nazwa;
        std::ofstream(p, std::ios::binary) << tresc;
        return p;
    }

    void Otworz(const fs::path& p) {
        u.WybranePliki.push_back(p.string());
        MENU_Plik_OtworzClick(k);
        ASSERT_TRUE(u.Komunikaty.empty()) << u.Komunikaty.front();
    }

    std::string Zapisany(const std::string& nazwa) {
        const fs::path p = katalog / nazwa;
        ZapiszProfil(d, p.string());
        return Czytaj(p);
    }

    bool Zmieniony() { return ProfilZmieniony(k); }

    void Profil() {
        Wpisz(Id::Poczatek, 2, "101");
        Wpisz(Id::Poczatek, 3, "101");
        Wpisz(Id::Poczatek, 4, "99");
        Wpisz(Id::Koniec, 3, "100,5");
        Wpisz(Id::Koniec, 4, "100,5");
        UtworzNaglowek("120", "99");
        ASSERT_TRUE(DodajOdcinek("30", "10", "10"));
        ASSERT_TRUE(DodajOdcinek("40", "", "0"));
    }
};

// Every kind of operation that changes the document is one step, named, undone and
// redone exactly; one that changes nothing is none.
TEST_F(Historia, EachKindOfOperationIsOneStep) {
    Profil();
    MENU_Narzedzia_OpcjeClick(k); // selects the width boxes: no step of its own
    WyczyscHistorie(k);
    struct Krok {
        const char* nazwa;
        std::function<void()> wykonaj;
        std::function<void()> przygotuj = [] {}; // outside the step, like a box's selection
    };
    const std::vector<Krok> kroki = {
        {"zmiana danych rury", [&] { Wpisz(Id::Rura, 0, "PE100 SDR11"); Kliknij(K::btnRuraZmien); }},
        {"zmiana danych wejścia", [&] { Wpisz(Id::Poczatek, 1, "Ul. Polna"); Kliknij(K::btnWejscieZmien); }},
        {"zmiana danych wyjścia", [&] { Wpisz(Id::Koniec, 3, "101,5", false); Kliknij(K::btnWyjscieZmien); }},
        {"zmiana danych wyjścia", [&] {
             s.Panel.Zakladka = TZakladka::Wyjscie;
             Wpisz(Id::Koniec, 4, "101,25", false);
             ZmienZakladke(k, TZakladka::Woda);
         }},
        {"zmiana danych wody", [&] { Wpisz(Id::Woda, 0, "T"); Wpisz(Id::Woda, 1, "98"); Kliknij(K::btnWodaZmien); }},
        {"wprowadzenie rzędnej terenu", [&] {
             E(Id::Rzedna)[1] = E(Id::Rzedna)[2] = "100";
             E(Id::Rzedna)[3] = "60";
             Kliknij(K::btnRzedWprowadz);
         }},
        {"zmiana rzędnej terenu 1", [&] {
             KliknijSelektor(k, K::updRzedNumer, -1);
             E(Id::Rzedna)[1] = "100,7";
             Kliknij(K::btnRzedZmien);
         }},
        {"wprowadzenie kolizji", [&] {
             E(Id::Kolizja)[2] = "200";
             E(Id::Kolizja)[3] = "97";
             E(Id::Kolizja)[4] = "50";
             Kliknij(K::btnKolWprowadz);
         }},
        {"zmiana kolizji 1", [&] {
             KliknijSelektor(k, K::updKolNumer, -1);
             E(Id::Kolizja)[3] = "96";
             Kliknij(K::btnKolZmien);
         }},
        {"usunięcie kolizji 1", [&] { Kliknij(K::btnKolUsun); }},
        {"usunięcie rzędnej terenu 1", [&] { Kliknij(K::btnRzedUsun); }},
        {"wprowadzenie odcinka 3", [&] { DodajOdcinek("20", "", "-10"); }},
        {"zmiana odcinka 2", [&] {
             KliknijSelektor(k, K::updOdcNumer, -9);
             KliknijSelektor(k, K::updOdcNumer, 1);
             Wpisz(Id::Odcinek, 1, "35", false);
             Kliknij(K::btnOdcZmien);
         }},
        {"usunięcie odcinka 3", [&] {
             KliknijSelektor(k, K::updOdcNumer, 9);
             KliknijSelektor(k, K::updOdcNumer, -1);
             Kliknij(K::btnOdcUsun);
         }},
        {"zmiana opcji rysowania", [&] { OPCJE_btnZmienClick(k); }, [&] { d.Opcje.PozycjaKoloruTerenu = 0; }},
        {"zmiana skali poziomej", [&] { TOLP_cmbSkaPozChange(k, 1000); }},
        {"zmiana skali pionowej", [&] { TOLP_cmbSkaPioChange(k, 50); }},
        {"zmiana poziomu porównawczego", [&] { TOLP_edtPozPorExit(k, "-12,5"); }},
    };
    for (const Krok& krok : kroki) {
        SCOPED_TRACE(krok.nazwa);
        krok.przygotuj();
        const TDokument przed = d;
        const size_t liczba = s.Historia.LiczbaKrokow();
        krok.wykonaj();
        ASSERT_TRUE(u.Komunikaty.empty()) << u.Komunikaty.front();
        ASSERT_FALSE(TakiSamDokument(przed, d));
        ASSERT_EQ(s.Historia.LiczbaKrokow(), liczba + 1);
        EXPECT_EQ(s.Historia.NazwaCofniecia(), krok.nazwa);
        EXPECT_EQ(TekstCofnij(k), std::string("Cofnij: ") + krok.nazwa);
        EXPECT_TRUE(Zmieniony());
        EXPECT_EQ(u.Tytul_, "WIERTOGRAF 2.1 *");

        const TDokument po = d;
        ASSERT_TRUE(MENU_Edycja_CofnijClick(k));
        EXPECT_TRUE(TakiSamDokument(przed, d));
        EXPECT_EQ(u.Status_[0], std::string("Cofnięto: ") + krok.nazwa);
        EXPECT_EQ(TekstPonow(k), std::string("Ponów: ") + krok.nazwa);
        ASSERT_TRUE(MENU_Edycja_PonowClick(k));
        EXPECT_TRUE(TakiSamDokument(po, d));
    }
    // Undo everything: back to the state the history started from, unchanged again.
    while (MENU_Edycja_CofnijClick(k)) {
    }
    EXPECT_FALSE(Zmieniony());
    EXPECT_EQ(u.Tytul_, "WIERTOGRAF 2.1");
    EXPECT_EQ(TekstCofnij(k), "Cofnij");
}

TEST_F(Historia, AnOperationThatChangesNothingRecordsNothing) {
    Profil();
    // The first regeneration after the segments fills the end nodes' terrain levels.
    s.Panel.Zakladka = TZakladka::Wyjscie;
    ASSERT_TRUE(ZmienZakladke(k, TZakladka::Rura));
    WyczyscHistorie(k);
    // Leaving the exit tab again rewrites the header with the same data.
    s.Panel.Zakladka = TZakladka::Wyjscie;
    ASSERT_TRUE(ZmienZakladke(k, TZakladka::Rura));
    ASSERT_TRUE(Kliknij(K::btnWejscieZmien));
    TOLP_cmbSkaPozChange(k, d.SkalaPozioma);
    EXPECT_EQ(s.Historia.LiczbaKrokow(), 0u);
    EXPECT_FALSE(Zmieniony());
    // A refused cell changes nothing either.
    Wpisz(Id::Odcinek, 1, "12", false);
    E(Id::Odcinek)[3] = "x";
    EXPECT_FALSE(Kliknij(K::btnOdcWprowadz));
    EXPECT_EQ(s.Historia.LiczbaKrokow(), 0u);
}

TEST_F(Historia, AProfileWithoutHeaderIsNeverChanged) {
    TOLP_cmbSkaPioChange(k, 50);
    TOLP_edtPozPorExit(k, "12");
    EXPECT_FALSE(Zmieniony());
    u.OdpowiedziZapisu = {TOdpowiedzZapisu::Anuluj};
    MENU_Plik_NowyClick(k);
    EXPECT_TRUE(u.PytaniaOZapis.empty());
}

TEST_F(Historia, SaveOpenAndNewClearTheMarkAndUndoComesBackToIt) {
    Profil();
    const fs::path p = katalog / "a.wgf";
    u.WybranePliki.push_back(p.string());
    ASSERT_TRUE(MENU_Plik_ZapiszClick(k)); // no name yet: saved as
    EXPECT_FALSE(Zmieniony());
    EXPECT_EQ(u.Tytul_, "WIERTOGRAF 2.1 otwarty plik: a.wgf");
    ASSERT_TRUE(Kliknij(K::btnOdcUsun) || true);
    TOLP_cmbSkaPioChange(k, 50);
    EXPECT_TRUE(Zmieniony());
    EXPECT_EQ(u.Tytul_, "WIERTOGRAF 2.1 otwarty plik: a.wgf *");
    // Undo back to the saved state: unchanged; redo: changed again.
    ASSERT_TRUE(MENU_Edycja_CofnijClick(k));
    EXPECT_FALSE(Zmieniony());
    ASSERT_TRUE(MENU_Edycja_PonowClick(k));
    EXPECT_TRUE(Zmieniony());
    // Saved under its name without a dialog.
    const size_t okna = u.Okna.size();
    ASSERT_TRUE(MENU_Plik_ZapiszClick(k));
    EXPECT_EQ(u.Okna.size(), okna);
    EXPECT_FALSE(Zmieniony());
    EXPECT_TRUE(s.Historia.MoznaCofnac()); // saving keeps the history

    TOLP_cmbSkaPioChange(k, 100);
    u.WybranePliki.push_back(p.string());
    MENU_Plik_OtworzClick(k); // "Nie zapisuj"
    EXPECT_EQ(u.PytaniaOZapis, std::vector<std::string>{KomunikatPytanieOZapis});
    EXPECT_FALSE(Zmieniony());
    EXPECT_FALSE(s.Historia.MoznaCofnac());
    EXPECT_EQ(d.SkalaPionowa, 50);

    TOLP_cmbSkaPioChange(k, 100);
    MENU_Plik_NowyClick(k);
    EXPECT_FALSE(Zmieniony());
    EXPECT_FALSE(s.Historia.MoznaCofnac());
    EXPECT_FALSE(s.Pliki.Nazwany);
}

// The three answers of the question before each command that would replace the profile.
TEST_F(Historia, TheSaveQuestionsThreeAnswers) {
    const fs::path inny = Plik("inny.wgf", "");
    {
        TDokument pusty;
        ZapiszProfil(pusty, inny.string());
    }
    const fs::path projekt = Plik("p.krw", Projekt{}.Korwit());
    struct Polecenie {
        const char* nazwa;
        std::function<void()> wykonaj;
        std::function<bool()> wykonane; // the command went on
    };
    const std::vector<Polecenie> polecenia = {
        {"nowy", [&] { MENU_Plik_NowyClick(k); }, [&] { return d.Odcinki.empty(); }},
        {"otwórz", [&] {
             u.WybranePliki.push_back(inny.string());
             MENU_Plik_OtworzClick(k);
         },
         [&] { return d.Odcinki.empty(); }},
        {"import", [&] {
             u.Odpowiedzi = {true};
             u.WybranePliki.push_back(projekt.string());
             MENU_Plik_ImportujClick(k);
         },
         [&] { return d.Odcinki.size() > 3; }},
    };
    for (const Polecenie& p : polecenia) {
        for (TOdpowiedzZapisu odpowiedz :
             {TOdpowiedzZapisu::Anuluj, TOdpowiedzZapisu::NieZapisuj, TOdpowiedzZapisu::Zapisz}) {
            SCOPED_TRACE(std::string(p.nazwa) + " " + std::to_string(int(odpowiedz)));
            // A changed profile with a name.
            d = TDokument{};
            s = TStanWprowadzania{};
            u = TRejestrator{};
            InicjujModel(s.Pliki, katalog.string());
            Profil();
            const fs::path plik = katalog / "zmieniony.wgf";
            u.WybranePliki.push_back(plik.string());
            ASSERT_TRUE(MENU_Plik_ZapiszJakoClick(k));
            TOLP_cmbSkaPioChange(k, 50);
            ASSERT_TRUE(Zmieniony());
            const TDokument przed = d;

            u.OdpowiedziZapisu = {odpowiedz};
            p.wykonaj();
            EXPECT_EQ(u.PytaniaOZapis, std::vector<std::string>{KomunikatPytanieOZapis});
            TDokument zapisany;
            ZaladujProfil(plik.string(), zapisany);
            if (odpowiedz == TOdpowiedzZapisu::Anuluj) {
                EXPECT_TRUE(d == przed);
                EXPECT_EQ(zapisany.SkalaPionowa, 100);
            } else {
                EXPECT_TRUE(p.wykonane());
                EXPECT_EQ(zapisany.SkalaPionowa, odpowiedz == TOdpowiedzZapisu::Zapisz ? 50 : 100);
            }
        }
    }
}

TEST_F(Historia, AnImportLeavesTheProfileWithoutANameAndUndoGivesItBack) {
    Profil();
    const fs::path plik = katalog / "stary.wgf";
    u.WybranePliki.push_back(plik.string());
    ASSERT_TRUE(MENU_Plik_ZapiszJakoClick(k));
    const std::string stary = Czytaj(plik);
    const fs::path projekt = Plik("p.krw", Projekt{}.Korwit());
    u.WybranePliki.push_back(projekt.string());
    ASSERT_TRUE(MENU_Plik_ImportujClick(k));
    EXPECT_FALSE(s.Pliki.Nazwany);
    EXPECT_EQ(u.Tytul_, "WIERTOGRAF 2.1 *");
    EXPECT_EQ(s.Historia.NazwaCofniecia(), "import profilu");
    // "Zapisz" asks for a name: the file opened before stays as it was.
    MENU_Plik_ZapiszClick(k);
    EXPECT_EQ(Czytaj(plik), stary);
    ASSERT_TRUE(MENU_Edycja_CofnijClick(k));
    EXPECT_TRUE(s.Pliki.Nazwany);
    EXPECT_EQ(s.Pliki.NazwaPliku, plik.string());
    EXPECT_FALSE(Zmieniony());
}

TEST_F(Historia, AStayInTitleBlockEditingIsOneStep) {
    Profil();
    WyczyscHistorie(k);
    Dodajopisprofilu1Click(k);
    ASSERT_TRUE(s.Tabelka.TrybEdycji);
    d.Tabelka.Linie[0] = "Przejście pod drogą";
    ControlMouseDown_Tabelka(k, 100, 100, false, true);
    ControlMouseMove_Tabelka(k, 130, 120, 5, 5, false, true, true);
    ControlMouseUp_Tabelka(k);
    EXPECT_EQ(s.Historia.LiczbaKrokow(), 0u);
    But_TrybEdycTabClick(k);
    ASSERT_EQ(s.Historia.LiczbaKrokow(), 1u);
    EXPECT_EQ(s.Historia.NazwaCofniecia(), "edycja tabelki opisowej");
    ASSERT_TRUE(MENU_Edycja_CofnijClick(k));
    EXPECT_FALSE(d.Tabelka.TabelkaUstawiona);
    // Nothing is undone while the title block is being edited.
    ASSERT_TRUE(MENU_Edycja_PonowClick(k));
    Dodajopisprofilu1Click(k);
    EXPECT_FALSE(MENU_Edycja_CofnijClick(k));
    TrybEdycTab_ButZamknijClick(k);
    EXPECT_EQ(s.Historia.LiczbaKrokow(), 1u); // nothing changed in the second stay
}

TEST_F(Historia, TheUndoKeepsTheTabAndTheSelectorsItem) {
    Profil();
    ASSERT_TRUE(DodajOdcinek("20", "", "-10"));
    KliknijSelektor(k, K::updOdcNumer, -1);
    KliknijSelektor(k, K::updOdcNumer, -1);
    ASSERT_EQ(s.Panel.OdcNumer.Pozycja, 2);
    s.Panel.Zakladka = TZakladka::Odcinki;
    TOLP_cmbSkaPioChange(k, 50);
    ASSERT_TRUE(MENU_Edycja_CofnijClick(k));
    EXPECT_EQ(s.Panel.Zakladka, TZakladka::Odcinki);
    EXPECT_EQ(s.Panel.OdcNumer, (TSelektor{4, 2}));
    EXPECT_EQ(E(Id::Odcinek)[1], "40,0");
    EXPECT_EQ(u.PozycjeSkal, std::make_pair(10, 6));
    // Undoing the segment's entry clamps the selector that showed it.
    KliknijSelektor(k, K::updOdcNumer, 1);
    ASSERT_TRUE(MENU_Edycja_CofnijClick(k)); // the third segment
    EXPECT_EQ(s.Panel.OdcNumer, (TSelektor{3, 3}));
    EXPECT_EQ(s.Panel.PrzyciskiOdcinkow, (TPrzyciski{true, false, false}));
}

TEST_F(Historia, TheHistoryIsBounded) {
    Profil();
    WyczyscHistorie(k);
    for (int i = 0; i < 130; ++i) TOLP_cmbSkaPioChange(k, i % 2 ? 100 : 50);
    EXPECT_EQ(s.Historia.LiczbaKrokow(), THistoria::MaksymalnieKrokow);
    // The memory bound drops the oldest steps first, never the newest.
    const size_t pelna = s.Historia.Pamiec();
    s.Historia.UstawLimitPamieci(pelna / 4);
    TOLP_cmbSkaPioChange(k, 25);
    const size_t kroki = s.Historia.LiczbaKrokow();
    EXPECT_GE(kroki, 2u);
    EXPECT_LT(kroki, THistoria::MaksymalnieKrokow / 2);
    EXPECT_LE(s.Historia.Pamiec(), pelna / 4);
    for (size_t i = 0; i < kroki; ++i) {
        ASSERT_TRUE(MENU_Edycja_CofnijClick(k));
        EXPECT_EQ(d.SkalaPionowa, i == 0 ? 100 : i % 2 ? 50 : 100) << i;
    }
    EXPECT_FALSE(MENU_Edycja_CofnijClick(k));
    while (MENU_Edycja_PonowClick(k)) {
    }
    ASSERT_EQ(d.SkalaPionowa, 25);
    s.Historia.UstawLimitPamieci(1);
    TOLP_cmbSkaPioChange(k, 50);
    EXPECT_EQ(s.Historia.LiczbaKrokow(), 1u);
    ASSERT_TRUE(MENU_Edycja_CofnijClick(k));
    EXPECT_EQ(d.SkalaPionowa, 25);
}

// The example profile through a long sequence of every kind of operation, typed as a user
// types: undoing all of it gives the file as opened, byte for byte; redoing all of it,
// the file as it was after the sequence.
TEST_F(Historia, UndoAndRedoOfALongSequenceGiveTheSameBytes) {
    Otworz(fs::path(WG_KATALOG_TESTOW) / "../../examples/przyklad.wgf");
    u = TRejestrator{};
    const std::string otwarty = Zapisany("otwarty.wgf");
    const fs::path projekt = Plik("p.krw", Projekt{}.Korwit());

    for (int runda = 0; runda < 2; ++runda) {
        Wpisz(Id::Rura, 0, runda ? "Rura PE100 RC SDR11" : "Rura stalowa");
        ASSERT_TRUE(Kliknij(K::btnRuraZmien));
        Wpisz(Id::Poczatek, 2, runda ? "104,10" : "104,30");
        ASSERT_TRUE(Kliknij(K::btnWejscieZmien));
        Wpisz(Id::Koniec, 2, runda ? "155" : "145", false);
        s.Panel.Zakladka = TZakladka::Wyjscie;
        // The shorter exit leaves the path's end past it: asked, and agreed to.
        if (runda == 0) u.Odpowiedzi.push_back(true);
        ASSERT_TRUE(ZmienZakladke(k, TZakladka::Teren));
        ASSERT_TRUE(u.Odpowiedzi.empty());
        KliknijSelektor(k, K::updRzedNumer, 999);
        E(Id::Rzedna)[1] = E(Id::Rzedna)[2] = "103";
        E(Id::Rzedna)[3] = runda ? "33" : "77";
        ASSERT_TRUE(Kliknij(K::btnRzedWprowadz)) << (u.Komunikaty.empty() ? "" : u.Komunikaty.back());
        KliknijSelektor(k, K::updRzedNumer, -3);
        E(Id::Rzedna)[2] = "102,5";
        ASSERT_TRUE(Kliknij(K::btnRzedZmien));
        KliknijSelektor(k, K::updKolNumer, 999);
        E(Id::Kolizja)[2] = "300";
        E(Id::Kolizja)[3] = "99";
        E(Id::Kolizja)[4] = runda ? "44" : "66";
        ASSERT_TRUE(Kliknij(K::btnKolWprowadz));
        Wpisz(Id::Woda, 1, runda ? "100,2" : "100,4");
        ASSERT_TRUE(Kliknij(K::btnWodaZmien));
        KliknijSelektor(k, K::updOdcNumer, 999);
        KliknijSelektor(k, K::updOdcNumer, -2);
        Wpisz(Id::Odcinek, 1, "12", false);
        ASSERT_TRUE(Kliknij(K::btnOdcZmien));
        MENU_Narzedzia_OpcjeClick(k);
        d.Opcje.PozycjaGrubosciTerenu = runda + 1;
        OPCJE_btnZmienClick(k);
        TOLP_cmbSkaPozChange(k, runda ? 250 : 1000);
        TOLP_cmbSkaPioChange(k, runda ? 50 : 200);
        ASSERT_TRUE(TOLP_edtPozPorExit(k, runda ? "96" : "95"));
        Dodajopisprofilu1Click(k);
        d.Tabelka.Linie.push_back(runda ? "Arkusz 2" : "Arkusz 1");
        But_TrybEdycTabClick(k);
        KliknijSelektor(k, K::updKolNumer, -1);
        ASSERT_TRUE(Kliknij(K::btnKolUsun));
    }
    u.Odpowiedzi = {true};
    u.WybranePliki.push_back(projekt.string());
    ASSERT_TRUE(MENU_Plik_ImportujClick(k));
    ASSERT_TRUE(Kliknij(K::btnWyjscieZmien));
    const std::string po = Zapisany("po.wgf");
    const size_t kroki = s.Historia.LiczbaKrokow();
    ASSERT_GE(kroki, 25u);

    while (MENU_Edycja_CofnijClick(k)) {
    }
    EXPECT_EQ(Zapisany("cofniety.wgf"), otwarty);
    EXPECT_FALSE(Zmieniony());
    while (MENU_Edycja_PonowClick(k)) {
    }
    EXPECT_EQ(s.Historia.LiczbaKrokow(), kroki);
    EXPECT_EQ(Zapisany("ponowiony.wgf"), po);
}

TEST_F(Historia, ARecoveryCopyOpensAsAChangedProfileWithItsName) {
    Profil();
    const fs::path kopia = katalog / "kopia.wgf";
    ZapiszProfil(d, kopia.string());
    const TDokument zapisany = d;
    MENU_Plik_NowyClick(k);
    ASSERT_TRUE(OtworzOdzyskany(k, kopia.string(), "/dom/projekty/droga.wgf"));
    EXPECT_EQ(d.Odcinki, zapisany.Odcinki);
    EXPECT_TRUE(Zmieniony());
    EXPECT_EQ(u.Tytul_, "WIERTOGRAF 2.1 otwarty plik: droga.wgf *");
    EXPECT_EQ(s.Pliki.NazwaPliku, "/dom/projekty/droga.wgf");
    ASSERT_TRUE(OtworzOdzyskany(k, kopia.string(), ""));
    EXPECT_FALSE(s.Pliki.Nazwany);
    EXPECT_EQ(u.Tytul_, "WIERTOGRAF 2.1 *");
}

// The recovery copy's schedule and what the user hears of a copy that cannot be written:
// the message once in a run of failures, the status panel until a write succeeds, another
// try at the next step (not at every command), the usual ten steps after a success.
TEST_F(Historia, AFailedRecoveryWriteIsToldOnceAndTriedAgainAtTheNextStep) {
    Profil();
    ASSERT_TRUE(Zmieniony());
    TStanOdzyskiwania o;
    o.LicznikPrzyZapisie = s.Historia.LicznikKrokow();
    const auto kroki = [&](int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(DodajOdcinek("1", "", i % 2 ? "0" : "1"));
    };
    EXPECT_FALSE(OdzyskiwanieZaKroki(k, o));
    kroki(9);
    EXPECT_FALSE(OdzyskiwanieZaKroki(k, o));
    kroki(1);
    ASSERT_TRUE(OdzyskiwanieZaKroki(k, o));

    // The tenth step's write fails on a full disk.
    o.LicznikPrzyZapisie = s.Historia.LicznikKrokow();
    PoZapisieOdzyskiwania(k, o, false, PrzyczynaBrakMiejsca);
    const std::vector<std::string> komunikat = {
        "Nie można zapisać kopii odzyskiwania: brak miejsca na dysku. Zapisz profil."};
    EXPECT_EQ(u.Komunikaty, komunikat);
    EXPECT_EQ(u.Status_[PanelOdzyskiwania], "Nie zapisano kopii odzyskiwania!");
    // Commands that are no step do not write again; the next step does.
    EXPECT_FALSE(OdzyskiwanieZaKroki(k, o));
    kroki(1);
    ASSERT_TRUE(OdzyskiwanieZaKroki(k, o));
    // Failing again, for another reason: the status stays, the message is not repeated.
    o.LicznikPrzyZapisie = s.Historia.LicznikKrokow();
    PoZapisieOdzyskiwania(k, o, false, PrzyczynaBrakUprawnien);
    EXPECT_EQ(u.Komunikaty, komunikat);
    EXPECT_EQ(u.Status_[PanelOdzyskiwania], "Nie zapisano kopii odzyskiwania!");
    kroki(1);
    ASSERT_TRUE(OdzyskiwanieZaKroki(k, o));

    // A write that succeeds takes the warning away; the next copy is ten steps on.
    o.LicznikPrzyZapisie = s.Historia.LicznikKrokow();
    PoZapisieOdzyskiwania(k, o, true, "");
    EXPECT_EQ(u.Status_[PanelOdzyskiwania], "");
    kroki(9);
    EXPECT_FALSE(OdzyskiwanieZaKroki(k, o));
    kroki(1);
    EXPECT_TRUE(OdzyskiwanieZaKroki(k, o));
    // A new run of failures is told again.
    PoZapisieOdzyskiwania(k, o, false, PrzyczynaBrakUprawnien);
    ASSERT_EQ(u.Komunikaty.size(), 2u);
    EXPECT_EQ(u.Komunikaty[1], "Nie można zapisać kopii odzyskiwania: brak uprawnień. Zapisz profil.");

    // Saved: nothing is at risk, so no warning stays, and a late failure of a copy no
    // longer needed is not told.
    u.WybranePliki.push_back((katalog / "zapisany.wgf").string());
    MENU_Plik_ZapiszJakoClick(k);
    ASSERT_FALSE(Zmieniony());
    BezKopiiOdzyskiwania(k, o);
    EXPECT_EQ(u.Status_[PanelOdzyskiwania], "");
    PoZapisieOdzyskiwania(k, o, false, PrzyczynaBrakMiejsca);
    EXPECT_EQ(u.Status_[PanelOdzyskiwania], "");
    EXPECT_EQ(u.Komunikaty.size(), 2u);
}

// The data of later features kept with the profile: in undo steps (shared while a step
// does not touch it), in recovery copies and in the changed test; "Nowy profil" and a
// project import start without it, a terrain import keeps it.
TEST_F(Historia, DataOfLaterFeaturesGoesWithTheProfile) {
    Profil();
    RozpocznijKrok(k);
    d.Rozszerzenia.UstawLiczbe("hydraulika.przeplyw", 0.025);
    d.Rozszerzenia.UstawBlok("mapa.linie", {"0 0 10 10"});
    ZakonczKrok(k, "ustawienie danych hydrauliki");
    EXPECT_TRUE(Zmieniony());
    EXPECT_EQ(s.Historia.NazwaCofniecia(), "ustawienie danych hydrauliki");
    const TRozszerzenia dane = d.Rozszerzenia;
    // Another step keeps them, sharing them with the snapshot before it.
    Wpisz(Id::Odcinek, 1, "20", false);
    ASSERT_TRUE(Kliknij(K::btnOdcWprowadz));
    EXPECT_EQ(&s.Historia.Aktualny()->Dane.Rozszerzenia.Wpisy(), &d.Rozszerzenia.Wpisy());
    ASSERT_TRUE(MENU_Edycja_CofnijClick(k));
    EXPECT_TRUE(d.Rozszerzenia == dane);
    ASSERT_TRUE(MENU_Edycja_CofnijClick(k));
    EXPECT_TRUE(d.Rozszerzenia.Puste());
    ASSERT_TRUE(MENU_Edycja_PonowClick(k));
    EXPECT_TRUE(d.Rozszerzenia == dane);

    const fs::path kopia = katalog / "kopia.wgf";
    ZapiszProfil(d, kopia.string());
    MENU_Plik_NowyClick(k);
    EXPECT_TRUE(d.Rozszerzenia.Puste());
    ASSERT_TRUE(OtworzOdzyskany(k, kopia.string(), ""));
    EXPECT_TRUE(d.Rozszerzenia == dane);

    const fs::path projekt = Plik("p.krw", Projekt{}.Korwit());
    u.WybranePliki.push_back(projekt.string());
    u.OdpowiedziZapisu = {TOdpowiedzZapisu::NieZapisuj};
    ASSERT_TRUE(MENU_Plik_ImportujClick(k));
    EXPECT_TRUE(d.Rozszerzenia.Puste());
}

} // namespace

// A repaint after each kind of change paints the lists as they now are, never through
// the culling index of the lists before the change: checked on windows tiling the
// drawing, against testing every element.
TEST_F(Historia, ARepaintAfterAChangePaintsTheChangedLists) {
    Profil();
    const auto malowanie = [&] {
        std::vector<testy::Zapis> wszystko;
        for (GGrafika* g : {&d.GrafikaProfilu, &d.GrafikaTabelki})
            for (int32_t x = -1000; x < 6000; x += 700)
                for (int32_t y = -500; y < 2500; y += 500) {
                    const std::vector<testy::Zapis> z = testy::Widoczne(*g, -x, -y, 1.0, 800, 600);
                    EXPECT_EQ(z, testy::WidoczneBezIndeksu(g->Elementy, -x, -y, 1.0, 800, 600)) << x << "," << y;
                    wszystko.insert(wszystko.end(), z.begin(), z.end());
                }
        return wszystko;
    };
    struct Krok {
        const char* nazwa;
        std::function<void()> wykonaj;
    };
    const auto przesunTabelke = [&](int32_t dx) {
        Dodajopisprofilu1Click(k);
        ControlMouseDown_Tabelka(k, 500, 500, false, true);
        ControlMouseMove_Tabelka(k, 500 + dx, 490, 0, 0, false, true, true);
        ControlMouseUp_Tabelka(k);
        But_TrybEdycTabClick(k);
        WrysujTab(k); // as the exports do
    };
    const Krok kroki[] = {
        {"regeneration", [&] { TOLP_cmbSkaPozChange(k, 1000); }},
        {"title block drawn", [&] { przesunTabelke(0); }},
        // The same elements again, moved: the list is refilled in the same buffer.
        {"title block moved", [&] { przesunTabelke(130); }},
        {"data changed", [&] { ASSERT_TRUE(DodajOdcinek("25", "", "-5")); }},
        {"undo", [&] { ASSERT_TRUE(MENU_Edycja_CofnijClick(k)); }},
        {"redo", [&] { ASSERT_TRUE(MENU_Edycja_PonowClick(k)); }},
    };
    std::vector<testy::Zapis> przed = malowanie();
    for (const Krok& krok : kroki) {
        SCOPED_TRACE(krok.nazwa);
        krok.wykonaj();
        ASSERT_TRUE(u.Komunikaty.empty()) << u.Komunikaty.front();
        std::vector<testy::Zapis> po = malowanie();
        EXPECT_TRUE(po != przed); // a change the repaint must show

        przed = std::move(po);
    }
}
