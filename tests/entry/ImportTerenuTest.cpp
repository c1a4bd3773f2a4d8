// Terrain ordinates from survey files: what the file's points become, and how they enter
// the ordinate list.

#include "Rejestrator.h"

#include "entry/Edycja.h"
#include "entry/ImportTerenu.h"
#include "entry/RzedneKolizje.h"
#include "files/BladPliku.h"
#include "files/Profil.h"

#include <filesystem>

using namespace wg;

namespace {

using Id = TEdytorId;
using K = TKontrolka;

std::filesystem::path Dane(const std::string& nazwa) {
    return std::filesystem::path(WG_KATALOG_TESTOW) / ".." / "files" / "dane" / "teren" / nazwa;
}

std::string Blad(const std::function<void()>& f) {
    try {
        f();
    } catch (const BladPliku& b) {
        return b.what();
    }
    return "";
}

class ImportTerenu : public PanelTest {
  protected:
    void DodajRzedna(const char* odleglosc, const char* istn, const char* proj) {
        Wpisz(Id::Rzedna, 1, istn, false);
        Wpisz(Id::Rzedna, 2, proj, false);
        Wpisz(Id::Rzedna, 3, odleglosc);
        ASSERT_TRUE(Kliknij(K::btnRzedWprowadz));
    }
    std::vector<TRzedna>& Rzedne() { return d.Odcinki.at(0).Rzedne; }
};

TEST_F(ImportTerenu, SurveyListingProjectedFilteredAndMerged) {
    TUstawieniaTerenu ust;
    ust.Forma = TFormaTekstu::Pomiar;
    const TDaneTerenu dane = WczytajDaneTerenu(Dane("pomiar.txt"));
    ust.Kolumny = DomyslneKolumny(std::get<TTekstTerenu>(dane), ust.Forma);
    ust.Wejscie = TPunktPlanu{5567100, 7412300, 0};
    ust.Wyjscie = TPunktPlanu{5567100, 7412400, 0};
    const TPodgladTerenu p = PrzygotujTeren(dane, ust, 100.0);
    // Point 3 lies 10 m off the line, point 4 past the exit, point 5 merges into point 6.
    ASSERT_EQ(p.Rzedne.size(), 4u);
    EXPECT_EQ(p.Odczytane, 7);
    EXPECT_EQ(p.Pominiete, 3);
    EXPECT_EQ(p.PominieteLinie, 3);
    EXPECT_TRUE(p.Uwagi.empty());
    EXPECT_EQ(p.Rzedne[0], (TRzedna{10, 101.23, 101.23}));
    EXPECT_EQ(p.Rzedne[1], (TRzedna{25.5, 100.87, 100.87}));
    EXPECT_NEAR(p.Rzedne[2].Odleglosc, 60.2525, 1e-9);
    EXPECT_EQ(p.Rzedne[2].TerenIstniejacy, 99.45);
    EXPECT_EQ(p.Rzedne[3], (TRzedna{80.75, 99.10, 99.10}));

    // A tolerance of 1 m also drops points 1 and 2; coinciding ends describe no line.
    ust.Odsuniecie = 1.0;
    EXPECT_EQ(PrzygotujTeren(dane, ust, 100.0).Pominiete, 5);
    ust.Wyjscie = ust.Wejscie;
    EXPECT_EQ(Blad([&] { PrzygotujTeren(dane, ust, 100.0); }), KomunikatTerenuPlan);
    // Far from every point.
    ust.Wejscie = TPunktPlanu{0, 0, 0};
    ust.Wyjscie = TPunktPlanu{0, 100, 0};
    EXPECT_EQ(Blad([&] { PrzygotujTeren(dane, ust, 100.0); }), KomunikatTerenuNicNaLinii);
}

TEST_F(ImportTerenu, EnteredListEqualsTheSameOrdinatesTyped) {
    const TDaneTerenu dane = WczytajDaneTerenu(Dane("profil.csv"));
    TUstawieniaTerenu ust;
    ust.Kolumny = DomyslneKolumny(std::get<TTekstTerenu>(dane), TFormaTekstu::Profil);
    const TPodgladTerenu p = PrzygotujTeren(dane, ust, 100.0);

    UtworzNaglowek();
    DodajRzedna("20", "100,5", "100,5");
    // The same ordinates typed into the editor one by one, on a copy of the profile.
    const TDokument przed = d;
    const TStanWprowadzania stanPrzed = s;
    DodajRzedna("0", "101,20", "101,20");
    DodajRzedna("12,5", "100,85", "100,90");
    DodajRzedna("40,25", "99,60", "99,60");
    const TDokument wpisany = d;
    const TStanWprowadzania stanWpisany = s;
    d = przed;
    s = stanPrzed;

    const int odswiezenia = u.Odswiezenia;
    ASSERT_TRUE(WprowadzRzedneTerenu(k, p, false));
    EXPECT_EQ(u.Odswiezenia, odswiezenia + 1); // one regeneration
    EXPECT_EQ(u.Status_[0], "Wczytano 3 rzędnych terenu (pominięto 0)");
    EXPECT_EQ(d.Odcinki, wpisany.Odcinki);
    EXPECT_EQ(d.PoziomPorownawczy, wpisany.PoziomPorownawczy);
    EXPECT_TRUE(d.GrafikaProfilu == wpisany.GrafikaProfilu);
    EXPECT_EQ(s.Panel.RzedNumer, stanWpisany.Panel.RzedNumer);
    EXPECT_EQ(s.Panel.Rzedna[0], "5");
    EXPECT_EQ(s.Panel.PrzyciskiRzednych, (TPrzyciski{true, false, false}));
}

TEST_F(ImportTerenu, ReplaceAddAndNoHeader) {
    TPodgladTerenu p;
    p.Rzedne = {{10, 101, 101}, {30, 99, 99.5}};
    p.Pominiete = 2;

    EXPECT_FALSE(WprowadzRzedneTerenu(k, p, true));
    EXPECT_EQ(u.Komunikaty, (std::vector<std::string>{"Najpierw wprowadź dane wejścia i wyjścia!"}));
    EXPECT_TRUE(d.Odcinki.empty());

    UtworzNaglowek();
    DodajRzedna("30", "100", "100");
    DodajRzedna("50", "98", "98");
    ASSERT_TRUE(WprowadzRzedneTerenu(k, p, false));
    EXPECT_EQ(Rzedne(), (std::vector<TRzedna>{{10, 101, 101}, {30, 100, 100}, {30, 99, 99.5}, {50, 98, 98}}));
    EXPECT_EQ(u.Status_[0], "Wczytano 2 rzędnych terenu (pominięto 2)");
    ASSERT_TRUE(WprowadzRzedneTerenu(k, p, true));
    EXPECT_EQ(Rzedne(), p.Rzedne);
    EXPECT_EQ(s.Panel.RzedNumer, (TSelektor{3, 3}));
}

TEST_F(ImportTerenu, LandXmlTwoSurfacesFromTheEntryStation) {
    const TDaneTerenu dane = WczytajDaneTerenu(Dane("teren.xml"));
    TUstawieniaTerenu ust;
    ust.Powierzchnia = "Teren istniejący";
    ust.PowierzchniaProjektowana = "Teren projektowany";
    TPodgladTerenu p = PrzygotujTeren(dane, ust, 120.0);
    ASSERT_EQ(p.Rzedne.size(), 5u);
    EXPECT_EQ(p.Rzedne[0], (TRzedna{0, 101.20, 101.20}));
    EXPECT_EQ(p.Rzedne[3].Odleglosc, 35.5);
    EXPECT_EQ(p.Rzedne[3].TerenIstniejacy, 99.95);
    EXPECT_EQ(p.Rzedne[4], (TRzedna{120, 99.40, 99.60}));

    // One surface from a later entry station: the stations before it are skipped.
    ust.PowierzchniaProjektowana.clear();
    ust.KilometrazWejscia = 1010;
    p = PrzygotujTeren(dane, ust, 110.0);
    EXPECT_EQ(p.Rzedne.front(), (TRzedna{0, 100.80, 100.80}));
    EXPECT_EQ(p.Odczytane, 4);
    EXPECT_EQ(p.Pominiete, 1);

    // Another alignment by name, its entry at its own first station; none of the name.
    ust.Trasa = "Dojazd";
    ust.KilometrazWejscia.reset();
    EXPECT_EQ(PrzygotujTeren(dane, ust, 0).Rzedne, (std::vector<TRzedna>{{0, 90, 90}, {10, 91, 91}}));
    ust.Powierzchnia = "Teren";
    EXPECT_EQ(Blad([&] { PrzygotujTeren(dane, ust, 0); }), "W pliku nie ma powierzchni „Teren”!");
}

TEST_F(ImportTerenu, DxfPointsPolylineAndContours) {
    const TDaneTerenu dane = WczytajDaneTerenu(Dane("teren.dxf"));
    TUstawieniaTerenu ust;
    ust.Wejscie = TPunktPlanu{1000, 2000, 0};
    ust.Wyjscie = TPunktPlanu{1100, 2000, 0};
    const TPodgladTerenu p = PrzygotujTeren(dane, ust, 100.0);
    EXPECT_EQ(p.Rzedne, (std::vector<TRzedna>{{10, 101.25, 101.25},
                                              {20, 100.5, 100.5},
                                              {40, 100.25, 100.25},
                                              {50, 100, 100},
                                              {60, 99.75, 99.75},
                                              {70, 99.5, 99.5},
                                              {85, 99.25, 99.25}}));
    EXPECT_EQ(p.Odczytane, 8);
    EXPECT_EQ(p.Pominiete, 1);
    EXPECT_TRUE(p.Uwagi.empty());

    // A profile 10 % longer than the plan line is pointed out; thinning keeps the bends.
    ust.Przerzedzenie = 0.3;
    const TPodgladTerenu q = PrzygotujTeren(dane, ust, 110.0);
    EXPECT_EQ(q.Uwagi, (std::vector<std::string>{"Odległość wejścia od wyjścia w planie (100,00 m) różni się od "
                                                 "długości profilu (110,00 m) o więcej niż 1%!"}));
    EXPECT_LT(q.Rzedne.size(), p.Rzedne.size());
    EXPECT_EQ(q.Rzedne.front(), p.Rzedne.front());
    EXPECT_EQ(q.Rzedne.back(), p.Rzedne.back());
    EXPECT_EQ(q.Pominiete, 8 - static_cast<int>(q.Rzedne.size()));
}

} // namespace

namespace {

TEST_F(ImportTerenu, TheCommandReadsTheChosenFileAndEntersWhatTheDialogAccepts) {
    int dialogi = 0;
    auto Dialog = [&](bool akceptuj) {
        return [&dialogi, akceptuj](const TDaneTerenu& dane, const std::string& plik,
                                    double dlugosc) -> std::optional<TWyborTerenu> {
            ++dialogi;
            EXPECT_NE(plik.find("profil.csv"), std::string::npos);
            EXPECT_EQ(dlugosc, 100.0);
            if (!akceptuj) return std::nullopt;
            TUstawieniaTerenu ust;
            ust.Kolumny = DomyslneKolumny(std::get<TTekstTerenu>(dane), TFormaTekstu::Profil);
            return TWyborTerenu{PrzygotujTeren(dane, ust, dlugosc), true};
        };
    };
    // No header: refused before a file is chosen.
    EXPECT_FALSE(MENU_Plik_ImportujTerenClick(k, Dialog(true)));
    EXPECT_EQ(u.Komunikaty, (std::vector<std::string>{"Najpierw wprowadź dane wejścia i wyjścia!"}));
    EXPECT_TRUE(u.Okna.empty());

    UtworzNaglowek();
    DodajRzedna("20", "100", "100");
    const TDokument przed = d;
    u.Komunikaty.clear();
    // Cancelled file dialog, cancelled import dialog, a file that cannot be read: nothing changes.
    EXPECT_FALSE(MENU_Plik_ImportujTerenClick(k, Dialog(true)));
    u.WybranePliki.push_back(Dane("profil.csv").string());
    EXPECT_FALSE(MENU_Plik_ImportujTerenClick(k, Dialog(false)));
    u.WybranePliki.push_back(Dane("nie_ma.csv").string());
    EXPECT_FALSE(MENU_Plik_ImportujTerenClick(k, Dialog(true)));
    // The reason stands under the message, as the command line gives it.
    EXPECT_EQ(u.Komunikaty, (std::vector<std::string>{std::string(KomunikatBleduOtwarcia) + "\n" +
                                                      Dane("nie_ma.csv").string() + ": " + PrzyczynaBrakPliku}));
    EXPECT_EQ(dialogi, 1);
    EXPECT_TRUE(d.Odcinki == przed.Odcinki);
    ASSERT_FALSE(u.Okna.empty());
    EXPECT_NE(u.Okna.back().Filtr.find("*.dxf"), std::string::npos);

    u.WybranePliki.push_back(Dane("profil.csv").string());
    EXPECT_TRUE(MENU_Plik_ImportujTerenClick(k, Dialog(true)));
    EXPECT_EQ(Rzedne().size(), 3u); // replaced
    EXPECT_EQ(u.Status_[0], "Wczytano 3 rzędnych terenu (pominięto 0)");
}

} // namespace

namespace {

// The import is one step: one undo gives the profile back byte for byte, redo the import.
TEST_F(ImportTerenu, OneUndoRestoresTheProfile) {
    TPodgladTerenu p;
    p.Rzedne = {{10, 101, 101}, {30, 99, 99.5}, {45, 98, 98}};
    UtworzNaglowek();
    DodajRzedna("30", "100", "100");
    d.Rozszerzenia.Ustaw("wspolrzedne.uklad", "2178"); // kept by the import
    const std::string przed = TekstProfilu(d);
    ASSERT_TRUE(WprowadzRzedneTerenu(k, p, true));
    const std::string po = TekstProfilu(d);
    ASSERT_NE(po, przed);
    EXPECT_EQ(d.Rozszerzenia.Tekst("wspolrzedne.uklad"), "2178");
    EXPECT_EQ(s.Historia.NazwaCofniecia(), "import rzędnych terenu");
    ASSERT_TRUE(MENU_Edycja_CofnijClick(k));
    EXPECT_TRUE(TekstProfilu(d) == przed);
    ASSERT_TRUE(MENU_Edycja_PonowClick(k));
    EXPECT_TRUE(TekstProfilu(d) == po);
}

} // namespace
