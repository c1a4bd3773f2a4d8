// wiertograf-cli importuj run as a separate process.

#include "ProjektTestowy.h"

#include "entry/WprowadzanieOdcinkow.h"
#include "files/Profil.h"
#include "graphics/Komunikaty.h"
#include "graphics/MiernikTekstu.h"
#include "model/Generowanie.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>

// The environment is passed on to the spawned program.
extern char** environ;

using namespace wg;
namespace fs = std::filesystem;

namespace {

// kod stays -1 if the program could not be started.
struct Wynik {
    int kod = -1;
    std::string bledy;
};

class ImportujCli : public ::testing::Test {
  protected:
    // One folder per test process: ctest runs the tests of this suite in parallel.
    fs::path katalog = fs::path(::testing::TempDir()) / ("wg_importuj_cli_" + std::to_string(::getpid()));

    void TearDown() override {
        std::error_code blad;
        fs::remove_all(katalog, blad);
    }

    void SetUp() override { fs::create_directories(katalog); }

    std::string Plik(const std::string& nazwa, const std::string& tresc) {
        std::ofstream(katalog / nazwa, std::ios::binary) << tresc;
        return (katalog / nazwa).string();
    }

    // argumenty is taken by value, so the strings whose data() goes into argv stay alive until the
    // child has been spawned.
    Wynik Uruchom(std::vector<std::string> argumenty) {
        const std::string program = std::string(WG_KATALOG_BIN) + "/wiertograf-cli";
        argumenty.insert(argumenty.begin(), program);
        std::vector<char*> argv;
        for (std::string& a : argumenty) argv.push_back(a.data());
        argv.push_back(nullptr);
        const fs::path err = katalog / ".stderr";
        posix_spawn_file_actions_t akcje;
        posix_spawn_file_actions_init(&akcje);
        // Standard output is discarded, and standard error goes to a file in the test folder,
        // which is read back after the child exits.
        posix_spawn_file_actions_addopen(&akcje, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&akcje, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        Wynik w;
        pid_t pid;
        if (posix_spawn(&pid, program.c_str(), &akcje, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            // A child killed by a signal is reported as 128 plus the signal number, the shell
            // convention.
            w.kod = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        posix_spawn_file_actions_destroy(&akcje);
        std::ifstream f(err, std::ios::binary);
        w.bledy.assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
        return w;
    }
};

TEST_F(ImportujCli, ImportsConfirmsAndSaves) {
    Projekt p;
    p.G = "1,2";
    p.Punkty = {{"0", "0", "0", "0"}, {"4.5", "30", "0", "0"}};
    const std::string wyjscie = (katalog / "profil.wgf").string();
    // The options use both the separate-value and the "=" form, so both are parsed.
    const Wynik w = Uruchom({"importuj", Plik("projekt.krw", p.Korwit()), wyjscie, "--teren-istn", "101,5",
                             "--os-rury=100", "--separator", ","});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    EXPECT_NE(w.bledy.find(std::string("Uwaga: ") + KomunikatPrzyciecieWprowadz), std::string::npos) << w.bledy;

    TDokument d;
    ASSERT_EQ(ZaladujProfil(wyjscie, d), 3);
    // The header plus five segments: tangent, arc, straight, arc, tangent.
    ASSERT_EQ(d.Odcinki.size(), 6u);
    const TOdcinek& h = d.Odcinki[0];
    EXPECT_EQ(h.Dlugosc, 100.0);
    // The entry and exit data were confirmed: design terrain follows the existing one.
    EXPECT_EQ(h.WezelPoczatkowy.TerenIstniejacy, 101.5);
    EXPECT_EQ(h.WezelPoczatkowy.TerenProjektowany, 101.5);
    EXPECT_EQ(h.WezelPoczatkowy.OsRury, 100.0);
    EXPECT_EQ(h.WezelKoncowy.TerenProjektowany, 101.5);
    EXPECT_EQ(d.Odcinki[1].WezelPoczatkowy.OsRury, 100.0);
    // The 5 m exit tangent is cut to 4.9 so that the segments sum to 100 m.
    EXPECT_DOUBLE_EQ(d.Odcinki[5].Dlugosc, 4.9);
    // The point at distance 0 is skipped, which leaves only the one at 30 m, with axis 100 - 4.5.
    ASSERT_EQ(h.Kolizje.size(), 1u);
    EXPECT_DOUBLE_EQ(h.Kolizje[0].RzednaOsi, 95.5);
    EXPECT_DOUBLE_EQ(h.RzednaWodyGruntowej, 98.2);
    EXPECT_FALSE(d.GrafikaProfilu.Elementy.empty());

    // The saved profile regenerates to the drawing it carries (the loader names the
    // default font that the generator leaves empty).
    TDokument r = d;
    MiernikTekstu m;
    // Generation uses ',' as the separator, matching --separator above.
    RegenerujPoZmianieDanych(r, TSrodowiskoGeneracji{m, ',', {}});
    EXPECT_EQ(r.PoziomPorownawczy, d.PoziomPorownawczy);
    ASSERT_EQ(r.GrafikaProfilu.Elementy.size(), d.GrafikaProfilu.Elementy.size());
    for (size_t i = 0; i < r.GrafikaProfilu.Elementy.size(); ++i) {
        GElement e = r.GrafikaProfilu.Elementy[i];
        if (e.Czcionka.empty()) e.Czcionka = CzcionkaDomyslna;
        EXPECT_EQ(e, d.GrafikaProfilu.Elementy[i]) << i;
    }
}

TEST_F(ImportujCli, Refusals) {
    const std::string dobry = Plik("dobry.krw", Projekt{}.Korwit());
    const std::string wyjscie = (katalog / "x.wgf").string();
    struct Przypadek {
        std::vector<std::string> argumenty;
        int kod;
        std::string komunikat;
    };
    Projekt katZero;
    katZero.E = "0";
    Projekt sto;
    sto.C = "sto";
    const std::string brak = (katalog / "brak.krw").string(), kat = Plik("kat.krw", katZero.Korwit()),
                      zlaLiczba = Plik("sto.krw", sto.Korwit());
    // The reason follows the message: which file, and what in it (line, field).
    for (const Przypadek& p : {
             // File problems exit with 1 and argument problems with 2; each message must appear
             // somewhere in standard error.
             Przypadek{{"importuj", brak, wyjscie}, 1, "Błąd otwarcia pliku! (" + brak + ": plik lub katalog nie istnieje)"},
             Przypadek{{"importuj", Plik("WIELKIE.KRW", Projekt{}.Korwit()), wyjscie}, 1, "Nieprawidłowy format pliku!"},
             Przypadek{{"importuj", kat, wyjscie}, 1, std::string("Błąd otwarcia pliku! (kat.krw: ") + PrzyczynaKataZero + ")"},
             Przypadek{{"importuj", zlaLiczba, wyjscie}, 1, "Błąd otwarcia pliku! (sto.krw, wiersz "},
             Przypadek{{"importuj", zlaLiczba, wyjscie}, 1, ": „sto” nie jest prawidłową liczbą)"},
             Przypadek{{"importuj", dobry, wyjscie, "--os-rury", "sto"}, 2, "--os-rury"},
             Przypadek{{"importuj", dobry, wyjscie, "--os-rury"}, 2, "--os-rury"},
             Przypadek{{"importuj", dobry, (katalog / "x.pdf").string()}, 2, ".wgf"},
             Przypadek{{"importuj", dobry}, 2, "za mało"},
         }) {
        SCOPED_TRACE(p.komunikat);
        const Wynik w = Uruchom(p.argumenty);
        EXPECT_EQ(w.kod, p.kod);
        EXPECT_NE(w.bledy.find(p.komunikat), std::string::npos) << w.bledy;
        // No refusal may leave an output file behind.
        EXPECT_FALSE(fs::exists(wyjscie));
    }
}

} // namespace
