// Values typed into the list tabs but never entered: which tabs hold them, and the question
// before the commands that save or replace the profile.
#include "Rejestrator.h"

#include "entry/Edycja.h"
#include "entry/KomendyPlikow.h"
#include "entry/Niewprowadzone.h"

#include <filesystem>

using namespace wg;

namespace {

using Id = TEdytorId;
using K = TKontrolka;
using Z = TZakladka;

class Niewprowadzone : public PanelTest {
  protected:
    void SetUp() override {
        UtworzNaglowek("100");
        E(Id::Rzedna)[1] = E(Id::Rzedna)[2] = "104";
        E(Id::Rzedna)[3] = "30";
        ASSERT_TRUE(Kliknij(K::btnRzedWprowadz));
        E(Id::Kolizja)[1] = "Gaz";
        E(Id::Kolizja)[2] = "100";
        E(Id::Kolizja)[3] = "98";
        E(Id::Kolizja)[4] = "40";
        ASSERT_TRUE(Kliknij(K::btnKolWprowadz));
        E(Id::Odcinek)[1] = "20";
        E(Id::Odcinek)[3] = "5";
        ASSERT_TRUE(Kliknij(K::btnOdcWprowadz));
        ASSERT_TRUE(ZakladkiNiewprowadzone(k).empty());
    }
    std::string Pytanie(Z z) { return TekstKomunikatu(PytanieNiewprowadzone, {NazwaZakladki(z)}); }
};

TEST_F(Niewprowadzone, TypedValuesAreFoundOnTheirTab) {
    struct Przypadek {
        const char* opis;
        int pozycja; // of the tab's selector; 0: the new item
        Id edytor;
        int wiersz;
        const char* tekst;
        bool niewprowadzone;
    };
    for (const Przypadek& p : {
             Przypadek{"nowa rzędna", 0, Id::Rzedna, 3, "60", true},
             Przypadek{"nowa rzędna: zero jak domyślne", 0, Id::Rzedna, 1, "0", false},
             Przypadek{"nowa kolizja: opis", 0, Id::Kolizja, 1, "Kabel", true},
             Przypadek{"nowa kolizja: wyczyszczona średnica", 0, Id::Kolizja, 2, "", false},
             Przypadek{"nowy odcinek: długość", 0, Id::Odcinek, 1, "12,5", true},
             Przypadek{"nowy odcinek: ten sam kąt inaczej", 0, Id::Odcinek, 3, "5,00", false},
             Przypadek{"rzędna zmieniona", 1, Id::Rzedna, 2, "103", true},
             Przypadek{"rzędna jak zapisana", 1, Id::Rzedna, 2, "104", false},
             Przypadek{"kolizja zmieniona", 1, Id::Kolizja, 4, "41", true},
             Przypadek{"odcinek zmieniony", 1, Id::Odcinek, 3, "6", true},
             Przypadek{"odcinek jak zapisany", 1, Id::Odcinek, 1, "20", false},
         }) {
        SCOPED_TRACE(p.opis);
        OdswiezDanePanelu(k, false);
        const TKontrolka selektor = p.edytor == Id::Rzedna    ? K::updRzedNumer
                                    : p.edytor == Id::Kolizja ? K::updKolNumer
                                                              : K::updOdcNumer;
        if (p.pozycja) KliknijSelektor(k, selektor, -1);
        ASSERT_TRUE(ZakladkiNiewprowadzone(k).empty());
        E(p.edytor)[p.wiersz] = p.tekst;
        const std::vector<Z> oczekiwane =
            p.niewprowadzone ? std::vector<Z>{ZakladkaEdytora(p.edytor)} : std::vector<Z>{};
        EXPECT_EQ(ZakladkiNiewprowadzone(k), oczekiwane);
    }
    // Without a profile there is nothing to enter them into.
    d.Odcinki.clear();
    EXPECT_TRUE(ZakladkiNiewprowadzone(k).empty());
}

TEST_F(Niewprowadzone, AnswersOfTheQuestion) {
    // Two tabs: each is named in turn, in page order.
    E(Id::Kolizja)[1] = "Kabel";
    E(Id::Kolizja)[2] = "50";
    E(Id::Kolizja)[4] = "70";
    E(Id::Odcinek)[1] = "30";
    u.OdpowiedziTrzy = {TOdpowiedz::Nie, TOdpowiedz::Tak};
    const uint64_t kroki = s.Historia.LicznikKrokow();
    EXPECT_TRUE(WprowadzNiewprowadzone(k));
    EXPECT_EQ(u.PytaniaTrzy, (std::vector<std::string>{Pytanie(Z::Kolizje), Pytanie(Z::Odcinki)}));
    EXPECT_EQ(d.Odcinki[0].Kolizje.size(), 1u); // "Nie": left in the editor
    EXPECT_EQ(E(Id::Kolizja)[1], "Kabel");
    ASSERT_EQ(d.Odcinki.size(), 3u); // "Tak": entered as its button does, as one step
    EXPECT_EQ(d.Odcinki[2].Dlugosc, 30.0);
    EXPECT_EQ(s.Historia.LicznikKrokow(), kroki + 1);
    EXPECT_EQ(s.Panel.Zakladka, Z::Odcinki);

    // "Anuluj" stops; so does a refusal of the values, with its message.
    u.PytaniaTrzy.clear();
    u.OdpowiedziTrzy = {TOdpowiedz::Anuluj};
    EXPECT_FALSE(WprowadzNiewprowadzone(k));
    EXPECT_EQ(u.PytaniaTrzy.size(), 1u);
    E(Id::Kolizja)[2] = "0";
    u.OdpowiedziTrzy = {TOdpowiedz::Tak};
    EXPECT_FALSE(WprowadzNiewprowadzone(k));
    EXPECT_EQ(u.Komunikaty.back(), KomunikatWpiszSrednice);
    EXPECT_EQ(d.Odcinki[0].Kolizje.size(), 1u);
    // An ordinate at an existing distance whose replacement is declined is not entered.
    E(Id::Kolizja)[1] = "";
    E(Id::Kolizja)[4] = "0,0";
    E(Id::Rzedna)[3] = "30";
    E(Id::Rzedna)[1] = "99";
    u.OdpowiedziTrzy = {TOdpowiedz::Tak};
    u.Odpowiedzi = {false};
    EXPECT_FALSE(WprowadzNiewprowadzone(k));
    EXPECT_EQ(d.Odcinki[0].Rzedne[0].TerenIstniejacy, 104.0);
}

TEST_F(Niewprowadzone, SaveAndReplacingCommandsAskOnce) {
    const std::filesystem::path katalog = std::filesystem::path(::testing::TempDir()) / "niewprowadzone";
    std::filesystem::create_directories(katalog);
    const std::string plik = (katalog / "a.wgf").string();
    std::filesystem::remove(plik);
    E(Id::Rzedna)[3] = "50";
    // "Anuluj" before saving: no file.
    u.WybranePliki = {plik};
    EXPECT_FALSE(MENU_Plik_ZapiszClick(k));
    EXPECT_FALSE(std::filesystem::exists(plik));
    EXPECT_EQ(u.PytaniaTrzy, std::vector<std::string>{Pytanie(Z::Teren)});
    // "Nie" to it, then "Zapisz" to the save question of "Nowy profil": asked once, saved
    // without the ordinate.
    u.PytaniaTrzy.clear();
    u.OdpowiedziTrzy = {TOdpowiedz::Nie};
    u.OdpowiedziZapisu = {TOdpowiedzZapisu::Zapisz};
    u.WybranePliki = {plik};
    MENU_Plik_NowyClick(k);
    EXPECT_EQ(u.PytaniaTrzy.size(), 1u);
    EXPECT_EQ(u.PytaniaOZapis.size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(plik));
    EXPECT_TRUE(d.Odcinki.empty());
}

} // namespace
