// wiertograf-cli importuj run as a separate process.

#include "tests/entry/ProjektTestowy.h"

#include "UruchomienieCli.h"

#include "entry/WprowadzanieOdcinkow.h"
#include "files/Profil.h"
#include "podstawa/Komunikaty.h"
#include "graphics/MiernikTekstu.h"
#include "model/Generowanie.h"

#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>


using namespace wg;
namespace fs = std::filesystem;

namespace {

using Wynik = test::TWynikCli;

using ImportujCli = test::TestCli;

// A KRW project imported with the entry data given as options must load back as a full profile
// with its drawing.
TEST_F(ImportujCli, ImportsConfirmsAndSaves) {
    Projekt p;
    // Number fields in the project use both a decimal comma ("1,2") and a dot ("4.5").
    p.G = "1,2";
    p.Punkty = {{"0", "0", "0", "0"}, {"4.5", "30", "0", "0"}};
    const std::string wyjscie = (katalog_ / "profil.wgf").string();
    // 101,5 is given with a decimal comma and --os-rury in the "=" form; the comma separator
    // applies to the drawing.
    const Wynik w = Uruchom({"importuj", Plik("projekt.krw", p.Korwit()), wyjscie, "--teren-istn", "101,5",
                             "--os-rury=100", "--separator", ","});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    // The import succeeds but warns on standard error that the input was trimmed.
    EXPECT_NE(w.bledy.find(std::string("Uwaga: ") + KomunikatPrzyciecieWprowadz), std::string::npos) << w.bledy;

    TDokument d;
    ASSERT_EQ(ZaladujProfil(wyjscie, d), 3);
    ASSERT_EQ(d.Odcinki.size(), 6u);
    // The first segment holds the profile's length and the entry and exit nodes.
    const TOdcinek& h = d.Odcinki[0];
    EXPECT_EQ(h.Dlugosc, 100.0);
    // The entry and exit data were confirmed: design terrain follows the existing one.
    EXPECT_EQ(h.WezelPoczatkowy.TerenIstniejacy, 101.5);
    EXPECT_EQ(h.WezelPoczatkowy.TerenProjektowany, 101.5);
    EXPECT_EQ(h.WezelPoczatkowy.OsRury, 100.0);
    EXPECT_EQ(h.WezelKoncowy.TerenProjektowany, 101.5);
    EXPECT_EQ(d.Odcinki[1].WezelPoczatkowy.OsRury, 100.0);
    // EXPECT_DOUBLE_EQ because 4.9 comes out of arithmetic and is compared within a few ulps.
    EXPECT_DOUBLE_EQ(d.Odcinki[5].Dlugosc, 4.9);
    ASSERT_EQ(h.Kolizje.size(), 1u);
    EXPECT_DOUBLE_EQ(h.Kolizje[0].RzednaOsi, 95.5);
    EXPECT_DOUBLE_EQ(h.RzednaWodyGruntowej, 98.2);
    EXPECT_FALSE(d.GrafikaProfilu.Elementy.empty());

    // The saved profile regenerates to the drawing it carries (the loader names the
    // default font that the generator leaves empty).
    TDokument r = d;
    MiernikTekstu m;
    // Regenerated with the same comma separator as the import.
    RegenerujPoZmianieDanych(r, TSrodowiskoGeneracji{m, ',', {}});
    EXPECT_EQ(r.PoziomPorownawczy, d.PoziomPorownawczy);
    ASSERT_EQ(r.GrafikaProfilu.Elementy.size(), d.GrafikaProfilu.Elementy.size());
    for (size_t i = 0; i < r.GrafikaProfilu.Elementy.size(); ++i) {
        GElement e = r.GrafikaProfilu.Elementy[i];
        // Only empty font names are filled in before comparing; every other field must match
        // exactly.
        if (e.Czcionka.empty()) e.Czcionka = CzcionkaDomyslna;
        EXPECT_EQ(e, d.GrafikaProfilu.Elementy[i]) << i;
    }
}

TEST_F(ImportujCli, Refusals) {
    const std::string dobry = Plik("dobry.krw", Projekt{}.Korwit());
    const std::string wyjscie = (katalog_ / "x.wgf").string();
    struct Przypadek {
        std::vector<std::string> argumenty;
        int kod;
        std::string komunikat;
    };
    Projekt katZero;
    katZero.E = "0";
    Projekt sto;
    sto.C = "sto";
    const std::string brak = (katalog_ / "brak.krw").string(), kat = Plik("kat.krw", katZero.Korwit()),
                      zlaLiczba = Plik("sto.krw", sto.Korwit());
    // The reason follows the message: which file, and what in it (line, field).
    for (const Przypadek& p : {
             // A missing file, an upper-case extension, a zero angle and a non-number are data
             // errors (1). The non-number's message is checked in two halves around a line number
             // that the test does not fix. Bad or missing option values, a non-.wgf output and too
             // few arguments are usage errors (2).
             Przypadek{{"importuj", brak, wyjscie}, 1, "Błąd otwarcia pliku! (" + brak + ": plik lub katalog nie istnieje)"},
             Przypadek{{"importuj", Plik("WIELKIE.KRW", Projekt{}.Korwit()), wyjscie}, 1, "Nieprawidłowy format pliku!"},
             Przypadek{{"importuj", kat, wyjscie}, 1, std::string("Błąd otwarcia pliku! (kat.krw: ") + PrzyczynaKataZero + ")"},
             Przypadek{{"importuj", zlaLiczba, wyjscie}, 1, "Błąd otwarcia pliku! (sto.krw, wiersz "},
             Przypadek{{"importuj", zlaLiczba, wyjscie}, 1, ": „sto” nie jest prawidłową liczbą)"},
             Przypadek{{"importuj", dobry, wyjscie, "--os-rury", "sto"}, 2, "--os-rury"},
             Przypadek{{"importuj", dobry, wyjscie, "--os-rury"}, 2, "--os-rury"},
             Przypadek{{"importuj", dobry, (katalog_ / "x.pdf").string()}, 2, ".wgf"},
             Przypadek{{"importuj", dobry}, 2, "za mało"},
         }) {
        SCOPED_TRACE(p.komunikat);
        const Wynik w = Uruchom(p.argumenty);
        EXPECT_EQ(w.kod, p.kod);
        EXPECT_NE(w.bledy.find(p.komunikat), std::string::npos) << w.bledy;
        // No refusal may create the output.
        EXPECT_FALSE(fs::exists(wyjscie));
    }
}

} // namespace
