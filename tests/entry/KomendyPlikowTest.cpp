/*
 * Tests the file menu commands (save, save as, open, new, open a recent file) on top of the panel
 * fixture. Each command reads its scripted dialog answers from the recorder `u` (`WybranePliki`,
 * `Odpowiedzi`, `OdpowiedziZapisu`) and leaves its windows, questions, messages, status and title
 * in it. The tests then check those records together with the document `d`, the file state
 * `s.Pliki` and the panel `s.Panel`. `u` is replaced with a fresh `TRejestrator` before the
 * command under test, so that its records hold only that command's output.
 */
#include "Rejestrator.h"

#include "entry/Edycja.h"
#include "entry/KomendyPlikow.h"
#include "entry/RzedneKolizje.h"
#include "files/BladPliku.h"
#include "files/Profil.h"
#include "model/Liczby.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

using namespace wg;
namespace fs = std::filesystem;

namespace {

using Id = TEdytorId;
using K = TKontrolka;

// Fixture for the file commands: gives each test its own empty folder and a ready-made profile
// builder.
class Pliki : public PanelTest {
  protected:
    // One folder per test process: ctest runs the tests of this suite in parallel.
    fs::path katalog = fs::path(::testing::TempDir()) / ("wg_pliki_" + std::to_string(::getpid()));

    // Uses the `error_code` overload, so a folder that cannot be removed does not throw out of
    // teardown.
    void TearDown() override {
        std::error_code blad;
        fs::remove_all(katalog, blad);
    }

    void SetUp() override {
        // Clears anything left in the folder by an earlier run before each test recreates it.
        fs::remove_all(katalog);
        fs::create_directories(katalog);
        // The start file name is built from this folder, as `StartName` checks.
        InicjujModel(s.Pliki, "/opt/wiertograf");
    }

    // Three segments, five ordinates, two collisions and a casing pipe.
    void ZbudujProfil() {
        // Reset first, so that the check after building sees only messages from building.
        u = TRejestrator{};
        Wpisz(Id::Poczatek, 2, "101");
        Enter(Id::Poczatek, 3);
        Wpisz(Id::Poczatek, 4, "99");
        E(Id::Rura)[3] = "Tak";
        Wpisz(Id::Rura, 4, "355");
        Wpisz(Id::Koniec, 3, "100,5");
        UtworzNaglowek("120", "99");
        ASSERT_TRUE(DodajOdcinek("20", "10", "10"));
        ASSERT_TRUE(DodajOdcinek("30", "", "0"));
        ASSERT_TRUE(DodajOdcinek("40", "", "0"));
        for (const char* x : {"10", "20", "30", "40", "50"}) {
            // All five ordinates take the same terrain values and differ only in distance.
            E(Id::Rzedna)[1] = E(Id::Rzedna)[2] = "100";
            E(Id::Rzedna)[3] = x;
            ASSERT_TRUE(DANE_btnRzedWprowadzClick(k));
        }
        for (const char* x : {"15", "25"}) {
            E(Id::Kolizja)[2] = "200";
            E(Id::Kolizja)[3] = "97";
            E(Id::Kolizja)[4] = x;
            ASSERT_TRUE(DANE_btnKolWprowadzClick(k));
        }
        E(Id::Woda)[0] = "Tak";
        E(Id::Woda)[1] = "98,456";
        // The water and pipe values typed above are committed only by their tabs' "Zmień" buttons.
        ASSERT_TRUE(Kliknij(K::btnWodaZmien));
        ASSERT_TRUE(Kliknij(K::btnRuraZmien));
        // gtest evaluates the streamed message only on failure, so `Komunikaty[0]` is read only
        // when the vector is not empty.
        ASSERT_TRUE(u.Komunikaty.empty()) << u.Komunikaty[0];
        u = TRejestrator{};
    }

    // Queues the path as the dialog's answer. It is used only if the command opens a dialog; for a
    // profile that already has a name, it is left unused. The path is returned whether or not
    // anything was written.
    std::string Zapisz(const std::string& nazwa) {
        const std::string p = (katalog / nazwa).string();
        u.WybranePliki.push_back(p);
        MENU_Plik_ZapiszClick(k);
        return p;
    }
};

TEST_F(Pliki, StartName) { EXPECT_EQ(s.Pliki.NazwaPliku, "/opt/wiertograf/Profil1.wgf"); }

// Walks through the save commands: without a profile, with the save dialog cancelled, with a name
// chosen, and once the profile has a name.
TEST_F(Pliki, SavingAsksForANameOnceThenWritesToIt) {
    // Without a profile: "Zapisz" says nothing, "Zapisz jako" refuses.
    MENU_Plik_ZapiszClick(k);
    EXPECT_TRUE(u.Okna.empty());
    MENU_Plik_ZapiszJakoClick(k);
    EXPECT_EQ(u.Komunikaty, std::vector<std::string>{KomunikatBrakProfilu});

    ZbudujProfil();
    // Nothing is queued in `WybranePliki`, so the dialog comes back cancelled.
    MENU_Plik_ZapiszClick(k); // dialog cancelled
    ASSERT_EQ(u.Okna.size(), 1u);
    EXPECT_TRUE(u.Okna[0].Zapis);
    EXPECT_EQ(u.Okna[0].Nazwa, "Profil");
    EXPECT_EQ(u.Okna[0].DomyslneRozszerzenie, "wgf");
    EXPECT_EQ(u.Okna[0].Tytul, "Zapisz profil jako ...");
    EXPECT_EQ(u.Okna[0].Filtr, "Pliki \"WIERTOGRAF\" (*.wgf)|*.WGF");
    // A cancelled dialog changes neither the remembered folder nor the status bar.
    EXPECT_TRUE(s.Pliki.OstatniKatalog.empty());
    EXPECT_TRUE(u.Status_.empty());

    const std::string p = Zapisz("a.wgf");
    EXPECT_EQ(u.Status_[0], "Profil został zapisany!");
    EXPECT_EQ(s.Pliki.NazwaPliku, p);
    // The remembered folder keeps a trailing slash.
    EXPECT_EQ(s.Pliki.OstatniKatalog, katalog.string() + "/");
    TDokument z;
    ZaladujProfil(p, z);
    EXPECT_EQ(z.Odcinki, d.Odcinki);

    // Now "Zapisz" writes at once; "Zapisz jako" starts in the folder.
    fs::remove(p);
    MENU_Plik_ZapiszClick(k);
    EXPECT_EQ(u.Okna.size(), 2u);
    EXPECT_TRUE(fs::exists(p));
    MENU_Plik_ZapiszJakoClick(k);
    // "Zapisz jako" opens its dialog in the folder of the last save.
    EXPECT_EQ(u.Okna.back().Katalog, katalog.string() + "/");
}

// A file the user made read-only is replaced only when they say so; "Nie" saves nothing
// and leaves the profile as unsaved as it was.
TEST_F(Pliki, AReadOnlyFileIsReplacedOnlyAfterTheQuestion) {
    ZbudujProfil();
    const std::string p = Zapisz("chroniony.wgf");
    ASSERT_TRUE(u.Komunikaty.empty());
    // Adding a collision marks the profile as changed, so the saves below have something to write.
    E(Id::Kolizja)[2] = "300"; // a change: one more collision
    E(Id::Kolizja)[3] = "96";
    E(Id::Kolizja)[4] = "35";
    ASSERT_TRUE(Kliknij(K::btnKolWprowadz));
    ASSERT_TRUE(ProfilZmieniony(k));
    // Reads the whole file as raw bytes, to compare it before and after a refused save.
    const auto bajty = [&] {
        std::ifstream f(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    };
    const std::string zapisany = bajty();
    // Makes the file read-only for owner, group and others.
    ASSERT_EQ(::chmod(p.c_str(), 0444), 0);
    const std::string pytanie = "Plik „" + p + "” jest tylko do odczytu. Czy mimo to go zastąpić?";

    u = TRejestrator{};
    // One scripted answer, "Nie", to the read-only question.
    u.Odpowiedzi = {false};
    EXPECT_FALSE(MENU_Plik_ZapiszClick(k));
    EXPECT_EQ(u.Pytania, std::vector<std::string>{pytanie});
    EXPECT_TRUE(u.Komunikaty.empty());
    EXPECT_TRUE(u.Status_.empty());
    EXPECT_TRUE(ProfilZmieniony(k));
    // A refusal leaves the file byte for byte as it was.
    EXPECT_EQ(bajty(), zapisany);

    // "Zapisz jako ..." to the same file asks as well; "Tak" replaces it, which stays read-only.
    u = TRejestrator{};
    u.WybranePliki.push_back(p);
    u.Odpowiedzi = {true};
    EXPECT_TRUE(MENU_Plik_ZapiszJakoClick(k));
    EXPECT_EQ(u.Pytania, std::vector<std::string>{pytanie});
    EXPECT_TRUE(u.Komunikaty.empty());
    EXPECT_EQ(u.Status_[0], "Profil został zapisany!");
    EXPECT_FALSE(ProfilZmieniony(k));
    TDokument wczytany;
    ZaladujProfil(p, wczytany);
    EXPECT_EQ(wczytany.Odcinki, d.Odcinki);
    struct stat st {};
    ASSERT_EQ(::stat(p.c_str(), &st), 0);
    // The mask keeps every permission bit, so the replaced file must still be exactly 0444.
    EXPECT_EQ(st.st_mode & 07777, 0444u);

    // A writable file is saved without a question.
    u = TRejestrator{};
    u.WybranePliki.push_back((katalog / "zwykly.wgf").string());
    EXPECT_TRUE(MENU_Plik_ZapiszJakoClick(k));
    EXPECT_TRUE(u.Pytania.empty());
    EXPECT_EQ(u.Status_[0], "Profil został zapisany!");
}

TEST_F(Pliki, AFailedSaveKeepsTheFolder) {
    ZbudujProfil();
    // The folder "brak" does not exist, so the write fails.
    u.WybranePliki.push_back((katalog / "brak" / "a.wgf").string());
    MENU_Plik_ZapiszJakoClick(k);
    // The message is the save-error text, a newline, the path, ": " and the reason.
    EXPECT_EQ(u.Komunikaty, std::vector<std::string>{std::string(KomunikatBleduZapisu) + "\n" +
                                                     (katalog / "brak" / "a.wgf").string() + ": " +
                                                     PrzyczynaBrakPliku});
    EXPECT_TRUE(u.Status_.empty());
    EXPECT_TRUE(s.Pliki.OstatniKatalog.empty());
    // The profile does not belong to the file that could not be written.
    EXPECT_EQ(s.Pliki.NazwaPliku, "/opt/wiertograf/Profil1.wgf");
    EXPECT_FALSE(s.Pliki.Nazwany);
}

// Saves a full profile, opens it into a fresh one and checks that the panel, bars, title and file
// state are refreshed.
TEST_F(Pliki, OpeningRefreshesThePanelAndTheBars) {
    ZbudujProfil();
    // Non-default scales are saved so that the scale bar positions can be checked after opening.
    d.SkalaPozioma = 1000;
    d.SkalaPionowa = 200;
    const std::string p = Zapisz("trzy.wgf");
    const TDokument zapisany = d;

    // "Nowy" and the reset of `u` make sure everything checked below comes from opening.
    MENU_Plik_NowyClick(k);
    u = TRejestrator{};
    u.WybranePliki.push_back(p);
    MENU_Plik_OtworzClick(k);
    EXPECT_EQ(d.Odcinki, zapisany.Odcinki);
    EXPECT_EQ(s.Pliki.WersjaPliku, 3);
    EXPECT_EQ(u.Okna.at(0).Tytul, "Otwórz profil");
    // The open filter ends with "|", while the save filter does not.
    EXPECT_EQ(u.Okna.at(0).Filtr, "Pliki \"WIERTOGRAF\" (*.wgf)|*.WGF|");

    // Each selector stands one past the item count, on the new-item position: 3 segments give 4, 5
    // ordinates give 6, 2 collisions give 3.
    EXPECT_EQ(s.Panel.OdcNumer, (TSelektor{4, 4}));
    EXPECT_EQ(s.Panel.RzedNumer, (TSelektor{6, 6}));
    EXPECT_EQ(s.Panel.KolNumer, (TSelektor{3, 3}));
    EXPECT_EQ(E(Id::Odcinek)[0], "4");
    EXPECT_EQ(E(Id::Odcinek)[2], "0,0");
    EXPECT_EQ(E(Id::Rzedna)[0], "6");
    EXPECT_EQ(s.Panel.PrzyciskiOdcinkow, (TPrzyciski{true, false, false}));
    EXPECT_EQ(s.Panel.Zakladka, TZakladka::Rura);

    EXPECT_EQ(E(Id::Rura)[2], "160,0");
    EXPECT_EQ(E(Id::Rura)[3], "Tak");
    EXPECT_EQ(E(Id::Rura)[4], "355");
    EXPECT_EQ(E(Id::Poczatek)[2], "101,00");
    EXPECT_EQ(E(Id::Poczatek)[4], "99,00");
    EXPECT_EQ(E(Id::Koniec)[2], "120,0");
    EXPECT_EQ(E(Id::Woda)[0], "Tak");
    // The saved 98,456 comes back rounded to two places, 98,46, both in the cell and in the
    // document.
    EXPECT_EQ(E(Id::Woda)[1], "98,46");
    EXPECT_DOUBLE_EQ(d.PoziomWodyGruntowej, 98.46);

    // These bar positions belong to the scales 1000 and 200 set before saving.
    EXPECT_EQ(u.PozycjeSkal, std::make_pair(12, 8));
    EXPECT_EQ(u.Poziom, FormatujLiczbe(d.PoziomPorownawczy, 2, ','));
    EXPECT_EQ(u.Status_[0], "Profil został wczytany!");
    EXPECT_EQ(u.Tytul_, "WIERTOGRAF 2.1 otwarty plik: trzy.wgf");
    EXPECT_EQ(u.Resety, 1);
    EXPECT_EQ(s.Pliki.NazwaPliku, p);
    EXPECT_EQ(s.Pliki.OstatniKatalog, katalog.string() + "/");

    // A new profile has no name: "Zapisz" asks for one (proposing "Profil" in the last
    // folder) and never overwrites the file opened before.
    MENU_Plik_NowyClick(k);
    EXPECT_EQ(u.Tytul_, "WIERTOGRAF 2.1");
    UtworzNaglowek("50");
    // After the first change, the title gets " *".
    EXPECT_EQ(u.Tytul_, "WIERTOGRAF 2.1 *");
    const size_t okna = u.Okna.size();
    // Although a file was opened before, the new profile has no name, so "Zapisz" opens the
    // dialog.
    EXPECT_FALSE(MENU_Plik_ZapiszClick(k)); // the dialog is cancelled
    ASSERT_EQ(u.Okna.size(), okna + 1);
    EXPECT_TRUE(u.Okna.back().Zapis);
    EXPECT_EQ(u.Okna.back().Nazwa, "Profil");
    EXPECT_EQ(u.Okna.back().Katalog, katalog.string() + "/");
    TDokument z;
    ZaladujProfil(p, z);
    EXPECT_EQ(z.Odcinki, zapisany.Odcinki);
}

TEST_F(Pliki, NewProfile) {
    ZbudujProfil();
    d.Tabelka.TabelkaUstawiona = true;
    d.GrafikaTabelki.DodajElement();
    d.PoziomPorownawczy = 77;
    E(Id::Woda)[0] = "Tak";
    s.Panel.Widoczny = false;
    MENU_Plik_NowyClick(k);
    EXPECT_TRUE(d.Odcinki.empty());
    EXPECT_FALSE(d.Tabelka.TabelkaUstawiona);
    EXPECT_TRUE(d.GrafikaTabelki.Elementy.empty());
    // Only the legend's 22 elements are left in the profile graphics.
    EXPECT_EQ(d.GrafikaProfilu.Elementy.size(), 22u); // the legend alone
    // The reference level survives "Nowy".
    EXPECT_EQ(d.PoziomPorownawczy, 77.0);
    EXPECT_EQ(E(Id::Rura)[2], "160,0");
    EXPECT_EQ(E(Id::Rura)[3], "Nie");
    EXPECT_EQ(E(Id::Rura)[4], "355"); // the defaults leave the casing rows
    EXPECT_EQ(E(Id::Woda)[0], "Nie");
    EXPECT_EQ(s.Panel.OdcNumer, (TSelektor{1, 1}));
    EXPECT_TRUE(s.Panel.Widoczny);
    EXPECT_EQ(s.Panel.Zakladka, TZakladka::Rura);
    EXPECT_EQ(s.Panel.Fokus, K::vleRura);
    EXPECT_EQ(u.Resety, 1);
    EXPECT_EQ(u.Status_[1], "");
    // The file name goes back to the start name.
    EXPECT_EQ(s.Pliki.NazwaPliku, "/opt/wiertograf/Profil1.wgf");
}

TEST_F(Pliki, OpeningWhatDoesNotLoadChangesNothing) {
    ZbudujProfil();
    const TDokument przed = d;
    const TPanelDanych panel = s.Panel;
    const fs::path zly = katalog / "zly.wgf";
    // A file whose only line is a version line the loader does not recognise.
    std::ofstream(zly) << "WIERTOGRAF 9.9\r\n";
    u.WybranePliki.push_back(zly.string());
    MENU_Plik_OtworzClick(k);
    EXPECT_EQ(u.Komunikaty, std::vector<std::string>{std::string(KomunikatBleduOdczytu) + "\n" + zly.string() +
                                                     ", nierozpoznany wiersz wersji „WIERTOGRAF 9.9”"});
    // A failed open leaves the document, the panel and the title untouched.
    EXPECT_EQ(d, przed);
    EXPECT_EQ(s.Panel, panel);
    EXPECT_TRUE(u.Tytul_.empty());
    // A later save must not go to the file that failed.
    EXPECT_NE(s.Pliki.NazwaPliku, zly.string());

    // Cancelled: only a repaint.
    u.Komunikaty.clear();
    // Nothing is queued in `WybranePliki`, so this open is cancelled.
    MENU_Plik_OtworzClick(k);
    EXPECT_TRUE(u.Komunikaty.empty());
    EXPECT_EQ(d, przed);
}

// A file of the recent list opens without a dialog, after the save question; only what
// was really opened or saved counts for the list.
TEST_F(Pliki, ARecentFileOpensWithoutADialogAfterTheSaveQuestion) {
    ZbudujProfil();
    const std::string p = Zapisz("ostatni.wgf");
    // A successful save counts as one file for the recent list.
    EXPECT_EQ(s.Pliki.LicznikPlikow, 1u);
    const TDokument zapisany = d;
    MENU_Plik_NowyClick(k);
    UtworzNaglowek("50"); // unsaved changes
    u = TRejestrator{};
    // "Anuluj" to the save question stops the open before anything loads or is counted.
    u.OdpowiedziZapisu.push_back(TOdpowiedzZapisu::Anuluj);
    EXPECT_FALSE(OtworzWskazanyPlik(k, p));
    EXPECT_EQ(u.PytaniaOZapis.size(), 1u);
    EXPECT_EQ(d.Odcinki.size(), 1u);
    EXPECT_FALSE(s.Pliki.Nazwany);
    EXPECT_EQ(s.Pliki.LicznikPlikow, 1u);

    // No answer is queued this time; the test takes this as "Nie zapisuj", so the file opens and
    // the count goes up to 2.
    EXPECT_TRUE(OtworzWskazanyPlik(k, p)); // "Nie zapisuj"
    EXPECT_EQ(u.PytaniaOZapis.size(), 2u);
    EXPECT_TRUE(u.Okna.empty());
    EXPECT_EQ(d.Odcinki, zapisany.Odcinki);
    EXPECT_EQ(s.Pliki.NazwaPliku, p);
    EXPECT_TRUE(s.Pliki.Nazwany);
    EXPECT_EQ(s.Pliki.LicznikPlikow, 2u);
    EXPECT_EQ(u.Status_[0], "Profil został wczytany!");

    // A file that does not load: the message, nothing counted, the profile stays.
    const TDokument przed = d;
    // A file that does not exist fails with the read-error message, and the current profile stays.
    EXPECT_FALSE(OtworzWskazanyPlik(k, (katalog / "brak.wgf").string()));
    EXPECT_EQ(u.Komunikaty, std::vector<std::string>{std::string(KomunikatBleduOdczytu) + "\n" +
                                                     (katalog / "brak.wgf").string() + ": " + PrzyczynaBrakPliku});
    EXPECT_EQ(d, przed);
    EXPECT_EQ(s.Pliki.NazwaPliku, p);
    EXPECT_EQ(s.Pliki.LicznikPlikow, 2u);
}

TEST_F(Pliki, OpeningAFileWithoutHeaderLeavesThePanel) {
    // A document without segments, whose scales match none of the bar items.
    TDokument pusty;
    pusty.SkalaPozioma = 333; // not among the items
    pusty.SkalaPionowa = 7;
    const std::string p = (katalog / "pusty.wgf").string();
    ZapiszProfil(pusty, p);
    // A cell changed before opening must survive, since the open leaves the panel alone.
    E(Id::Poczatek)[0] = "A";
    const TPanelDanych panel = s.Panel;
    u.WybranePliki.push_back(p);
    MENU_Plik_OtworzClick(k);
    EXPECT_EQ(s.Panel, panel);
    // These positions belong to the scales 333 and 7 set above.
    EXPECT_EQ(u.PozycjeSkal, std::make_pair(17, 11));
    EXPECT_EQ(u.Status_[0], "Profil został wczytany!");
    EXPECT_EQ(u.Tytul_, "WIERTOGRAF 2.1 otwarty plik: pusty.wgf");
}

TEST_F(Pliki, AGroundwaterLevelWhoseCellDoesNotConvertBackStillOpens) {
    // A damaged or foreign file may hold a level that has no "0.00" text converting back
    // to a number; the profile opens all the same and keeps the level as read.
    const double poziomy[] = {std::nan(""), INFINITY, 1.7976931348623157e308};
    for (double poziom : poziomy) {
        SCOPED_TRACE(poziom);
        TDokument z;
        z.Odcinki.emplace_back().RzednaWodyGruntowej = poziom;
        const std::string p = (katalog / "woda.wgf").string();
        ZapiszProfil(z, p);
        u = TRejestrator{};
        u.WybranePliki.push_back(p);
        ASSERT_NO_THROW(MENU_Plik_OtworzClick(k));
        EXPECT_TRUE(u.Komunikaty.empty());
        EXPECT_EQ(u.Status_[0], "Profil został wczytany!");
        ASSERT_EQ(d.Odcinki.size(), 1u);
        // The cell holds whatever text the formatter gives for the value.
        EXPECT_EQ(E(Id::Woda)[1], FormatujLiczbe(poziom, 2, k.Separator));
        // NaN never compares equal to itself, so it is checked with `isnan`.
        if (std::isnan(poziom))
            EXPECT_TRUE(std::isnan(d.PoziomWodyGruntowej));
        else
            EXPECT_EQ(d.PoziomWodyGruntowej, poziom);
    }
}

TEST_F(Pliki, AnOldFileLeavesTheCasingRows) {
    E(Id::Rura)[4] = "400";
    // A version 1 data file, found relative to the test folder.
    u.WybranePliki.push_back((fs::path(WG_KATALOG_TESTOW) / ".." / "files" / "dane" / "profil_10.wgf").string());
    MENU_Plik_OtworzClick(k);
    ASSERT_EQ(s.Pliki.WersjaPliku, 1);
    ASSERT_FALSE(d.Odcinki.empty());
    EXPECT_EQ(E(Id::Rura)[3], "Nie");
    // The casing value typed before opening is kept, because this old file does not set the casing
    // rows.
    EXPECT_EQ(E(Id::Rura)[4], "400");
    EXPECT_EQ(E(Id::Rura)[5], "Rura osłon. stalowa 273/7,1");
    EXPECT_EQ(E(Id::Rura)[0], d.Odcinki[0].TypRury);
}

} // namespace
