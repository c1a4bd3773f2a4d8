// The profile file's trailing section of entries kept for later features: read after the
// drawing, written after it only when there is something to write, entries of newer
// versions kept as they are, damage refused with its line.
#include "files/BladPliku.h"
#include "files/Profil.h"
#include "podstawa/Komunikaty.h"

#include "Pomocnicze.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace wg;
using namespace wg::test;

namespace {

const std::string Przyklad = Bajty(std::filesystem::path(WG_KATALOG_TESTOW) / "../../examples/przyklad.wgf");

TDokument Wczytany(const std::string& tresc) {
    TDokument d;
    CzytajProfil(tresc, d);
    return d;
}

// The example as this version writes it (its drawing's font names are written out).
const std::string Zapisany = TekstProfilu(Wczytany(Przyklad));

TEST(Rozszerzenia, ExampleWithASectionLoadsAsTheExampleAndSavesItsSection) {
    const std::string plik = Bajty(Dane("profil_rozszerzenia.wgf"));
    TDokument d;
    ASSERT_EQ(ZaladujProfil(Dane("profil_rozszerzenia.wgf"), d), WersjaPliku::W21);
    TDokument bez = d;
    bez.Rozszerzenia.Wyczysc();
    EXPECT_TRUE(bez == Wczytany(Przyklad));

    EXPECT_EQ(d.Rozszerzenia.Tekst("hydraulika.medium"), "kanalizacja sanitarna");
    EXPECT_EQ(d.Rozszerzenia.Liczba("wciaganie.gestosc_pluczki"), 1500.0);
    ASSERT_NE(d.Rozszerzenia.Blok("nowa.lista"), nullptr);
    EXPECT_EQ(*d.Rozszerzenia.Blok("nowa.lista"), (std::vector<std::string>{"Linia", "  1  2  3", ""}));

    // Known features first, in their fixed order, then the unknown entries as read; what
    // followed the section is gone.
    const std::string sekcja = "Rozszerzenia\r\n"
                               "hydraulika.medium=kanalizacja sanitarna\r\n"
                               "wciaganie.gestosc_pluczki= 1.5000000000000000E+003\r\n"
                               "nowa.funkcja=ta wersja jej nie zna = ale zachowuje\r\n"
                               "[nowa.lista]\r\n3\r\nLinia\r\n  1  2  3\r\n\r\n"
                               "Koniec rozszerzeń\r\n";
    EXPECT_TRUE(TekstProfilu(d) == Zapisany + sekcja);
    EXPECT_EQ(TekstProfilu(d).substr(Zapisany.size()), sekcja);
    // Written as it reads: a second load and save changes nothing.
    EXPECT_TRUE(TekstProfilu(Wczytany(TekstProfilu(d))) == Zapisany + sekcja);
    // Read whole or streamed, alike.
    EXPECT_TRUE(Wczytany(plik) == d);
}

TEST(Rozszerzenia, AFileWithoutThemSavesAsBefore) {
    const TDokument d = Wczytany(Przyklad);
    EXPECT_TRUE(d.Rozszerzenia.Puste());
    EXPECT_TRUE(TekstProfilu(d) == Zapisany);
    EXPECT_EQ(Zapisany.find("Rozszerzenia"), std::string::npos);
    // What a reader of the drawing alone never reached stays unread: blank lines and another
    // line after the drawing open no section.
    for (const std::string& ogon : {std::string("\r\n\r\n"), std::string("\r\nRozszerzenia?\r\nx=1\r\n"),
                                    std::string("rozszerzenia\r\nx=1\r\n")}) {
        SCOPED_TRACE(ogon);
        EXPECT_TRUE(Wczytany(Przyklad + ogon).Rozszerzenia.Puste());
    }
    // An empty section, closed by the end of the file, holds nothing and is not written.
    EXPECT_TRUE(TekstProfilu(Wczytany(Przyklad + "Rozszerzenia\r\n")) == Zapisany);
}

TEST(Rozszerzenia, ValuesAreKeptAsWrittenAndTypedValuesComeBackExactly) {
    TDokument d = Wczytany(Przyklad);
    const double liczby[] = {0.1 + 0.2, -1e-300, 123456.789, std::nextafter(1.0, 2.0)};
    for (size_t i = 0; i < std::size(liczby); ++i) d.Rozszerzenia.UstawLiczbe("mapa.x" + std::to_string(i), liczby[i]);
    d.Rozszerzenia.UstawLiczbe("mapa.nan", std::nan(""));
    d.Rozszerzenia.Ustaw("rysunki.opis", "dwa\r\nwiersze = jeden");
    d.Rozszerzenia.UstawBlok("rysunki.lista", {"a", "b\nc"});
    const TDokument w = Wczytany(TekstProfilu(d));
    for (size_t i = 0; i < std::size(liczby); ++i) EXPECT_EQ(w.Rozszerzenia.Liczba("mapa.x" + std::to_string(i)), liczby[i]);
    EXPECT_TRUE(std::isnan(*w.Rozszerzenia.Liczba("mapa.nan")));
    // A line break never gets into the file: it becomes a blank, as in every text.
    EXPECT_EQ(w.Rozszerzenia.Tekst("rysunki.opis"), "dwa  wiersze = jeden");
    EXPECT_EQ(*w.Rozszerzenia.Blok("rysunki.lista"), (std::vector<std::string>{"a", "b c"}));
    // A value replaces one of either form under its key; a group goes as a whole.
    d.Rozszerzenia.Ustaw("rysunki.lista", "1");
    EXPECT_EQ(d.Rozszerzenia.Blok("rysunki.lista"), nullptr);
    EXPECT_EQ(d.Rozszerzenia.Liczba("rysunki.lista"), 1.0);
    d.Rozszerzenia.UsunGrupe("mapa.");
    EXPECT_FALSE(d.Rozszerzenia.Liczba("mapa.x0"));
    EXPECT_EQ(d.Rozszerzenia.Wpisy().size(), 2u);
}

TEST(Rozszerzenia, ADamagedSectionIsRefusedWithItsLineAndChangesNothing) {
    const size_t wierszeProfilu = static_cast<size_t>(std::count(Przyklad.begin(), Przyklad.end(), '\n'));
    const std::string nr = std::to_string(wierszeProfilu + 2); // the line after "Rozszerzenia"
    struct Przypadek {
        const char* opis;
        std::string sekcja;
        std::string szczegol;
    };
    const Przypadek przypadki[] = {
        {"wielka litera w kluczu", "Rozszerzenia\r\nMapa.x=1\r\n",
         TekstKomunikatu(SzczegolWpisRozszerzen, {nr, "Mapa.x=1"})},
        {"bez znaku =", "Rozszerzenia\r\nmapa.x 1\r\n", TekstKomunikatu(SzczegolWpisRozszerzen, {nr, "mapa.x 1"})},
        {"pusty klucz", "Rozszerzenia\r\n=1\r\n", TekstKomunikatu(SzczegolWpisRozszerzen, {nr, "=1"})},
        {"zły klucz bloku", "Rozszerzenia\r\n[a b]\r\n1\r\nx\r\n", TekstKomunikatu(SzczegolWpisRozszerzen, {nr, "[a b]"})},
        {"blok dłuższy niż plik", "Rozszerzenia\r\n[mapa.linie]\r\n1000000000\r\na\r\nb\r\n",
         TekstKomunikatu(SzczegolBlokRozszerzen, {nr, "mapa.linie", "1000000000"})},
        {"liczba wierszy bloku", "Rozszerzenia\r\n[mapa.linie]\r\ndwa\r\na\r\nb\r\n",
         TekstKomunikatu(SzczegolNieLiczbaWWierszu, {std::to_string(wierszeProfilu + 3), "dwa"})},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TDokument d;
        d.Rozszerzenia.Ustaw("mapa.stare", "zostaje");
        const TDokument przed = d;
        try {
            CzytajProfil(Przyklad + p.sekcja, d);
            ADD_FAILURE() << "loaded";
        } catch (const BladPliku& e) {
            EXPECT_STREQ(e.what(), KomunikatBleduOdczytu);
            EXPECT_EQ(e.Szczegoly(), p.szczegol);
        }
        EXPECT_TRUE(d == przed);
    }
    // From a file the path comes first, as for any other damage.
    KatalogRoboczy k;
    Zapisz(k / "a.wgf", Przyklad + przypadki[0].sekcja);
    TDokument d;
    try {
        ZaladujProfil(k / "a.wgf", d);
        ADD_FAILURE() << "loaded";
    } catch (const BladPliku& e) {
        EXPECT_EQ(e.Szczegoly(), (k / "a.wgf").string() + ", " + przypadki[0].szczegol);
    }
}

// Copies share the entries until one changes them: an undo snapshot of a step that did not
// touch them costs nothing more.
TEST(Rozszerzenia, CopiesShareTheEntriesUntilOneChanges) {
    TRozszerzenia a;
    a.UstawBlok("mapa.linie", std::vector<std::string>(1000, "0 0 1 1"));
    TRozszerzenia b = a;
    EXPECT_EQ(&a.Wpisy(), &b.Wpisy());
    b.Ustaw("mapa.nazwa", "x");
    EXPECT_NE(&a.Wpisy(), &b.Wpisy());
    EXPECT_EQ(a.Wpisy().size(), 1u);
    EXPECT_FALSE(a == b);
    b.Usun("mapa.nazwa");
    EXPECT_TRUE(a == b);
}

} // namespace
