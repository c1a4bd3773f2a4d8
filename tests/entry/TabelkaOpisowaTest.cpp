#include "Rejestrator.h"

#include "entry/KomendyPlikow.h"
#include "entry/TabelkaOpisowa.h"
#include "files/PlikTabelki.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

using namespace wg;
namespace fs = std::filesystem;

namespace {

class Tabelka : public PanelTest {
  protected:
    // One folder per test process: ctest runs the tests of this suite in parallel.
    fs::path katalog = fs::path(::testing::TempDir()) / ("wg_tabelka_" + std::to_string(::getpid()));

    void TearDown() override {
        std::error_code blad;
        fs::remove_all(katalog, blad);
    }

    void SetUp() override {
        fs::remove_all(katalog);
        fs::create_directories(katalog);
        InicjujModel(s.Pliki, katalog.string());
        std::ofstream(katalog / "tabelka.txt") << "253\r\n400\r\nINWESTOR: Gmina\r\n\r\n"
                                               << std::string("——————————") << "\r\nINWESTYCJA:\r\n";
    }
};

TEST_F(Tabelka, NeedsAProfile) {
    Dodajopisprofilu1Click(k);
    EXPECT_EQ(u.Komunikaty, std::vector<std::string>{KomunikatBrakProfilu});
    EXPECT_FALSE(s.Tabelka.TrybEdycji);
    EXPECT_EQ(u.ResetyPowiekszenia, 0);
}

// Default place: top level with the table (730 units up), left 60 units past the end.
TEST_F(Tabelka, DefaultPlacement) {
    UtworzNaglowek("100");
    u.Widok_ = {300, -200, 1500}; // scrolled: entering resets it
    Dodajopisprofilu1Click(k);
    EXPECT_EQ(u.ResetyPowiekszenia, 1);
    ASSERT_TRUE(s.Tabelka.TrybEdycji);
    const TTabelka& t = d.Tabelka;
    // (1500 - 0 - 730) / 2.3516 = 327.4; 100 m at 1:500 = 2000 units;
    // (10 + 2000 + 650 + 60) / 2.3516 = 1156.7; 10 units = 4 pixels.
    EXPECT_EQ(t.Gora, 327);
    EXPECT_EQ(t.Lewa, 1157);
    EXPECT_EQ(t.TabelkaGora, 327);
    EXPECT_EQ(t.TabelkaLewa, 1153);
    EXPECT_TRUE(t.TabelkaUstawiona);
    // The memo keeps its 17 lines; those the file has are replaced, the rest emptied.
    ASSERT_EQ(t.Linie.size(), 17u);
    EXPECT_EQ(t.Linie[0], "INWESTOR: Gmina");
    EXPECT_EQ(t.Linie[3], "INWESTYCJA:");
    EXPECT_EQ(t.Linie[16], "");
    EXPECT_FALSE(s.Panel.Widoczny);

    But_TrybEdycTabClick(k);
    EXPECT_FALSE(s.Tabelka.TrybEdycji);
    EXPECT_TRUE(s.Panel.Widoczny);

    // Moved with CTRL; the next entry keeps the place.
    Dodajopisprofilu1Click(k);
    ControlMouseDown_Tabelka(k, 500, 500, false, true);
    EXPECT_TRUE(s.Tabelka.PamiecZablokowana);
    ControlMouseMove_Tabelka(k, 530, 490, 0, 0, false, true, true);
    ControlMouseMove_Tabelka(k, 600, 600, 0, 0, false, true, false); // button released on the way
    ControlMouseUp_Tabelka(k);
    EXPECT_FALSE(s.Tabelka.PamiecZablokowana);
    EXPECT_EQ(t.Lewa, 1187);
    EXPECT_EQ(t.Gora, 317);
    EXPECT_EQ(t.TabelkaLewa, 1183);
    EXPECT_EQ(t.TabelkaGora, 317);
    ControlMouseMove_Tabelka(k, 900, 900, 0, 0, false, true, true); // no drag any more
    EXPECT_EQ(t.Lewa, 1187);
    TrybEdycTab_ButZamknijClick(k);
    Dodajopisprofilu1Click(k);
    EXPECT_EQ(t.Lewa, 1187);

    // After "Nowy profil" the default place again.
    MENU_Plik_NowyClick(k);
    UtworzNaglowek("100");
    Dodajopisprofilu1Click(k);
    EXPECT_EQ(t.Lewa, 1157);
}

TEST_F(Tabelka, MovingAPlaceAtTheEdgeOfTheRangeStaysThere) {
    // A profile file may store any position; dragging beyond the coordinate range keeps
    // the memo at its edge instead of wrapping it to the other side of the screen.
    UtworzNaglowek();
    TTabelka& t = d.Tabelka;
    t.TabelkaLewa = 2147483647 - 1;
    t.TabelkaGora = -2147483647 - 1;
    t.TabelkaUstawiona = true;
    Dodajopisprofilu1Click(k);
    ASSERT_EQ(t.Lewa, 2147483647);
    ASSERT_EQ(t.Gora, -2147483647 - 1);
    ControlMouseDown_Tabelka(k, 500, 500, false, true);
    ControlMouseMove_Tabelka(k, 550, 450, 0, 0, false, true, true);
    ControlMouseUp_Tabelka(k);
    EXPECT_EQ(t.Lewa, 2147483647);
    EXPECT_EQ(t.Gora, -2147483647 - 1);
    EXPECT_EQ(t.TabelkaLewa, 2147483647 - 4);
    EXPECT_EQ(t.TabelkaGora, -2147483647 - 1);
}

TEST_F(Tabelka, ResizeStopsAtTheSmallestBox) {
    UtworzNaglowek();
    Dodajopisprofilu1Click(k);
    TTabelka& t = d.Tabelka;
    ControlMouseDown_Tabelka(k, 0, 0, true, false);
    struct Przypadek {
        int32_t x, y, szerokosc, wysokosc;
    };
    for (Przypadek p : {Przypadek{300, 150, 300, 150}, Przypadek{41, 21, 41, 21}, Przypadek{40, 20, 41, 21},
                        Przypadek{-5, 90, 41, 90}}) {
        ControlMouseMove_Tabelka(k, 0, 0, p.x, p.y, true, false, true);
        EXPECT_EQ(t.Szerokosc, p.szerokosc);
        EXPECT_EQ(t.Wysokosc, p.wysokosc);
    }
    ControlMouseUp_Tabelka(k);
}

TEST_F(Tabelka, MissingDefaultFileLeavesThePlacementPending) {
    UtworzNaglowek();
    fs::remove(katalog / "tabelka.txt");
    Dodajopisprofilu1Click(k);
    ASSERT_EQ(u.Komunikaty.size(), 1u);
    EXPECT_NE(u.Komunikaty[0].find("tabelka.txt"), std::string::npos);
    EXPECT_FALSE(d.Tabelka.TabelkaUstawiona);
    EXPECT_FALSE(s.Tabelka.TrybEdycji);
}

// Lines 37.7 units apart: a 253-pixel memo (595 units) holds 15 of the 17 lines.
TEST_F(Tabelka, ElementsOfTheTitleBlock) {
    UtworzNaglowek();
    d.Tabelka.TabelkaUstawiona = true; // the design-time memo
    Dodajopisprofilu1Click(k);
    WrysujTab(k);
    const std::vector<GElement>& el = d.GrafikaTabelki.Elementy;
    ASSERT_EQ(el.size(), 16u);
    int linie = 0, napisy = 0;
    for (size_t i = 0; i + 1 < el.size(); ++i) {
        if (el[i].Typ == TypElementu::Linia) ++linie;
        if (el[i].Typ == TypElementu::Napis) ++napisy;
    }
    EXPECT_EQ(linie, 6);
    EXPECT_EQ(napisy, 9);
    EXPECT_EQ(el[0].Tekst, "INWESTOR:");
    EXPECT_EQ(el[1].Typ, TypElementu::Napis); // an empty line is an empty text
    EXPECT_EQ(el[1].Tekst, "");
    EXPECT_EQ(el.back().Typ, TypElementu::Prostokat);
    EXPECT_EQ(el.back().StylWypelnienia, StylPedzla::Brak);
    // A taller memo takes them all.
    d.Tabelka.Wysokosc = 300;
    WrysujTab(k);
    EXPECT_EQ(d.GrafikaTabelki.Elementy.size(), 18u);
}

// The default title block shipped with the program: its 17 lines all inside its frame,
// none dropped below the bottom edge.
TEST_F(Tabelka, ShippedDefaultFitsItsFrame) {
    fs::copy_file(fs::path(WG_KATALOG_TESTOW) / ".." / ".." / "dane" / "tabelka.txt", katalog / "tabelka.txt",
                  fs::copy_options::overwrite_existing);
    UtworzNaglowek();
    Dodajopisprofilu1Click(k);
    ASSERT_TRUE(s.Tabelka.TrybEdycji);
    ASSERT_EQ(d.Tabelka.Linie, TTabelka::LinieDomyslne());
    WrysujTab(k);
    const std::vector<GElement>& el = d.GrafikaTabelki.Elementy;
    ASSERT_EQ(el.size(), 18u);
    const std::vector<std::string> linie = TTabelka::LinieDomyslne();
    for (size_t i = 0; i < linie.size(); ++i) {
        SCOPED_TRACE(i);
        if (el[i].Typ == TypElementu::Napis) EXPECT_EQ(el[i].Tekst, linie[i]);
        else EXPECT_EQ(el[i].Typ, TypElementu::Linia);
        EXPECT_GT(el[i].MinY, el.back().MinY); // above the frame's bottom edge
    }
    EXPECT_EQ(el[16].Tekst, "DATA:");
    EXPECT_EQ(el.back().Typ, TypElementu::Prostokat);
}

TEST_F(Tabelka, TitleBlockFiles) {
    UtworzNaglowek();
    Dodajopisprofilu1Click(k);
    d.Tabelka.Linie[1] = "Gmina Miasto";
    const std::string plik = (katalog / "t.tbl").string();
    u.WybranePliki.push_back(plik);
    But_TabelkaZapiszClick(k);
    ASSERT_EQ(u.Okna.size(), 1u);
    EXPECT_TRUE(u.Okna[0].Zapis);
    EXPECT_EQ(u.Okna[0].Tytul, "Zapisz tabelkę");
    EXPECT_EQ(u.Okna[0].Filtr, "Pliki tabelki (*.tbl)|*.TBL");
    EXPECT_EQ(u.Status_[0], "Tabelka została zapisana!");
    EXPECT_EQ(s.Tabelka.PlikTabelki, plik);
    EXPECT_EQ(s.Tabelka.OstatniKatalogTabelki, katalog.string() + "/");
    std::ifstream f(plik);
    int wiersze = 0;
    for (std::string l; std::getline(f, l);) ++wiersze;
    EXPECT_EQ(wiersze, 20);

    const std::vector<std::string> linie = d.Tabelka.Linie;
    d.Tabelka.Linie = {"inna"};
    d.Tabelka.Szerokosc = 50;
    u.WybranePliki.push_back(plik);
    But_TabelkaOtworzClick(k);
    EXPECT_EQ(u.Okna.back().Tytul, "Otwórz tabelkę");
    EXPECT_EQ(u.Okna.back().Katalog, katalog.string() + "/");
    EXPECT_EQ(d.Tabelka.Linie, linie);
    EXPECT_EQ(d.Tabelka.Szerokosc, 400);

    // A file that does not read changes nothing.
    std::ofstream(katalog / "zly.tbl") << "x\r\n";
    u.WybranePliki.push_back((katalog / "zly.tbl").string());
    But_TabelkaOtworzClick(k);
    EXPECT_EQ(u.Komunikaty.back(), "Błąd odczytu pliku!\n" + (katalog / "zly.tbl").string() + ", wiersz 1: „x” nie jest liczbą");
    EXPECT_EQ(d.Tabelka.Linie, linie);
}

// A title-block file the user made read-only is replaced only after "Tak".
TEST_F(Tabelka, AReadOnlyTitleBlockFileIsReplacedOnlyAfterTheQuestion) {
    UtworzNaglowek();
    Dodajopisprofilu1Click(k);
    const std::string plik = (katalog / "chroniona.tbl").string();
    std::ofstream(plik) << "stara";
    ASSERT_EQ(::chmod(plik.c_str(), 0444), 0);
    const auto bajty = [&] {
        std::ifstream f(plik, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    };
    for (const bool tak : {false, true}) {
        SCOPED_TRACE(tak);
        u = TRejestrator{};
        u.WybranePliki.push_back(plik);
        u.Odpowiedzi = {tak};
        But_TabelkaZapiszClick(k);
        EXPECT_EQ(u.Pytania, std::vector<std::string>{"Plik „" + plik + "” jest tylko do odczytu. Czy mimo to go zastąpić?"});
        EXPECT_TRUE(u.Komunikaty.empty());
        EXPECT_EQ(bajty() == "stara", !tak);
        EXPECT_EQ(u.Status_.count(0), tak ? 1u : 0u);
    }
    EXPECT_EQ(bajty(), TekstTbl(d.Tabelka));
}

} // namespace
