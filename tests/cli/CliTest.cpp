// wiertograf-cli run as a separate process, as a user or a script runs it.

#include "files/Profil.h"
#include "graphics/MiernikTekstu.h"
#include "model/Generowanie.h"
#include "model/Hydraulika.h"
#include "model/PlanZerdzi.h"
#include "tests/model/ProfilSprawdzenia.h"

#include "UruchomienieCli.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>


using namespace wg;
namespace fs = std::filesystem;

namespace {

using Wynik = test::TWynikCli;
using test::Bajty;

// Builds a path into the shared sample-data directory that sits beside the tests' own directory;
// every case that reads a stored sample profile takes its path from here.
fs::path Dane(const std::string& nazwa) { return fs::path(WG_KATALOG_TESTOW) / ".." / "files" / "dane" / nazwa; }

// Fixture for running the command-line tool, extended with an in-process reference that the tool's
// output files are compared against.
class Cli : public test::TestCli {
  protected:
    // What the tool must produce: the same regeneration, run in this process.
    std::string Zregenerowany(const fs::path& wejscie, char separator) {
        // Loads, regenerates and prints the profile in this process with the given decimal
        // separator, so a test can compare the tool's file with this text byte for byte.
        TDokument d;
        ZaladujProfil(wejscie, d);
        // Static, so one text meter is built once and shared by every call, in every test of this
        // fixture.
        static MiernikTekstu miernik;
        RegenerujPoZmianieDanych(d, {miernik, separator, {}});
        return TekstProfilu(d);
    }
};

} // namespace

// Every listed fragment must be on standard output and nothing on standard error; the help of a
// single command must also exit with 0.
TEST_F(Cli, HelpIsPolishAndSucceeds) {
    Wynik w = Uruchom({"--help"});
    EXPECT_EQ(w.kod, 0);
    for (const char* s : {"Użycie", "regeneruj WEJŚCIE.wgf WYJŚCIE.wgf", "eksportuj", "--separator"})
        EXPECT_NE(w.wyjscie.find(s), std::string::npos) << s;
    EXPECT_EQ(w.bledy, "");
    w = Uruchom({"regeneruj", "--help"});
    EXPECT_EQ(w.kod, 0);
    EXPECT_NE(w.wyjscie.find("regeneruj WEJŚCIE.wgf"), std::string::npos);
}

TEST_F(Cli, WrongUsageExitsWithTwo) {
    // The output path is never meant to be created: each refused run below is checked against it.
    const std::string p = Dane("profil_21.wgf").string(), wy = (*this / "w.wgf").string();
    // In order: no arguments, an unknown command, a missing output, an extra argument, a separator
    // that is neither a comma nor a dot, a separator option with no value, an unknown option, and
    // output extensions the command does not write.
    const std::vector<std::vector<std::string>> przypadki = {
        {},
        {"rysuj", p, wy},
        {"regeneruj", p},
        {"eksportuj", p, wy, "trzeci"},
        {"eksportuj", p, wy, "--separator", ";"},
        {"eksportuj", p, wy, "--separator"},
        {"regeneruj", p, wy, "--szybko"},
        {"eksportuj", p, (*this / "w.xyz").string()},
        {"regeneruj", p, (*this / "w.txt").string()},
    };
    for (const auto& a : przypadki) {
        Wynik w = Uruchom(a);
        EXPECT_EQ(w.kod, 2) << testing::PrintToString(a);
        // Every usage error ends with a pointer to the help on standard error.
        EXPECT_NE(w.bledy.find("wiertograf-cli --help"), std::string::npos) << w.bledy;
        // A refused call must leave no output behind, not even an empty or partial file.
        EXPECT_FALSE(fs::exists(wy));
    }
}

TEST_F(Cli, BadInputExitsWithOneAndAPolishMessage) {
    // A header with a version the loader does not accept.
    std::ofstream(*this / "zly.wgf", std::ios::binary) << "WIERTOGRAF 9.9\r\n";
    std::string z = Bajty(Dane("profil_21.wgf"));
    // The stored reference level, leading space included (24 characters), is swapped for its
    // comma-decimal form "98,5"; a file with a decimal comma must be refused on reading rather
    // than read as some other number.
    z.replace(z.find(" 9.8500000000000000E+001"), 24, "98,5");
    std::ofstream(*this / "przecinek.wgf", std::ios::binary) << z;
    // Unreadable inputs (missing, unknown version, decimal comma) give the read message; an output
    // in a directory that does not exist gives the write message, with the path built both with
    // the fixture's operator and as a plain string.
    const struct {
        std::string polecenie, wejscie, wyjscie, komunikat;
    } przypadki[] = {
        {"eksportuj", (*this / "nie_ma.wgf").string(), (*this / "w.wgf").string(), "Błąd odczytu pliku!"},
        {"regeneruj", (*this / "zly.wgf").string(), (*this / "w.wgf").string(), "Błąd odczytu pliku!"},
        {"eksportuj", (*this / "przecinek.wgf").string(), (*this / "w.wgf").string(), "Błąd odczytu pliku!"},
        {"eksportuj", Dane("profil_21.wgf").string(), (*this / "brak" / "w.wgf").string(), "Błąd zapisu do pliku!"},
        {"regeneruj", Dane("profil_21.wgf").string(), katalog_.string() + "/brak/w.wgf", "Błąd zapisu do pliku!"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wejscie + " -> " + p.wyjscie);
        Wynik w = Uruchom({p.polecenie, p.wejscie, p.wyjscie});
        EXPECT_EQ(w.kod, 1);
        EXPECT_NE(w.bledy.find(p.komunikat), std::string::npos) << w.bledy;
        // Both spellings of the output path end in the fixture directory's w.wgf, so this one
        // check covers every case.
        EXPECT_FALSE(fs::exists(*this / "w.wgf"));
    }
}

TEST_F(Cli, ExportToWgfSavesTheLoadedProfile) {
    // Exporting to .wgf must give exactly the text that loading and printing the same file gives
    // in this process.
    Wynik w = Uruchom({"eksportuj", Dane("profil_10.wgf").string(), (*this / "a.wgf").string()});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    TDokument d;
    ZaladujProfil(Dane("profil_10.wgf"), d);
    EXPECT_EQ(Bajty(*this / "a.wgf"), TekstProfilu(d));
    // A file the program wrote comes out byte for byte, also in place of itself.
    w = Uruchom({"eksportuj", (*this / "a.wgf").string(), (*this / "A.WGF").string()});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    // An upper-case extension is accepted, and a file the program wrote is reproduced byte for
    // byte.
    EXPECT_EQ(Bajty(*this / "A.WGF"), Bajty(*this / "a.wgf"));
    // Input and output are the same file: the output would be lost if it were truncated before the
    // input was read, so the file must still hold the whole profile afterwards.
    w = Uruchom({"eksportuj", (*this / "a.wgf").string(), (*this / "a.wgf").string()});
    EXPECT_EQ(w.kod, 0);
    EXPECT_EQ(Bajty(*this / "a.wgf"), TekstProfilu(d));
}

TEST_F(Cli, RegenerateWithTheSeparatorFromTheOptionOrTheLocale) {
    const fs::path we = Dane("profil_21.wgf");
    // The two references differ only in the separator; if they were equal, the cases below could
    // not tell which separator the tool used.
    const std::string przecinek = Zregenerowany(we, ','), kropka = Zregenerowany(we, '.');
    ASSERT_NE(przecinek, kropka); // the drawing carries numbers
    // The regenerated text is read back and compared with the stored file, so a tool that only
    // copied its input would fail.
    TDokument przed, po;
    ZaladujProfil(we, przed);
    CzytajProfil(przecinek, po);
    EXPECT_NE(po.GrafikaProfilu, przed.GrafikaProfilu);
    EXPECT_NE(po.PoziomPorownawczy, przed.PoziomPorownawczy); // recomputed, not the stored 98,5

    // An explicit option wins over the locale; without it LC_ALL comes before LC_NUMERIC, which
    // comes before LANG. A Polish language code ("pl", with or without a region) gives a comma;
    // any other locale, an unknown one such as plx_XX, or no locale at all gives a dot.
    const struct {
        std::vector<std::string> opcje;
        std::vector<std::string> lokalne;
        // A reference to one of the two strings above, which outlive the array and the loop.
        const std::string& oczekiwany;
    } przypadki[] = {
        {{"--separator", ","}, {"LANG=C"}, przecinek},
        {{"--separator=."}, {"LANG=pl_PL.UTF-8"}, kropka},
        {{}, {"LANG=pl_PL.UTF-8"}, przecinek},
        {{}, {"LANG=pl"}, przecinek},
        {{}, {"LANG=en_US.UTF-8"}, kropka},
        {{}, {}, kropka},
        {{}, {"LANG=pl_PL.UTF-8", "LC_ALL=C"}, kropka},
        {{}, {"LANG=en_GB.UTF-8", "LC_NUMERIC=pl_PL.UTF-8"}, przecinek},
        {{}, {"LC_NUMERIC=pl_PL.UTF-8", "LC_ALL=de_DE.UTF-8"}, kropka},
        {{}, {"LANG=plx_XX"}, kropka},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::PrintToString(p.lokalne) + testing::PrintToString(p.opcje));
        // The same output file is overwritten in every case; the options follow the positional
        // arguments.
        std::vector<std::string> a = {"regeneruj", we.string(), (*this / "r.wgf").string()};
        a.insert(a.end(), p.opcje.begin(), p.opcje.end());
        // The second argument is the environment of the child process, here its locale variables.
        Wynik w = Uruchom(a, p.lokalne);
        ASSERT_EQ(w.kod, 0) << w.bledy;
        // EXPECT_TRUE rather than EXPECT_EQ, so a mismatch does not print both whole files.
        EXPECT_TRUE(Bajty(*this / "r.wgf") == p.oczekiwany);
    }
}

// Design checks and the rod plan.

TEST_F(Cli, CheckExitsWithThreeOnErrorsAndTakesTheLimitsFromOptions) {
    // A 50 m bend: an error for the 60 m rods, fine for 50 m ones.
    const TDokument d = testy::ProfilZNiecka(50.0);
    // Saved to disk, because the tool only reads profiles from files.
    ZapiszProfil(d, *this / "p.wgf");
    const std::string p = (*this / "p.wgf").string();

    // With no options the default rod radius of 60 m applies, so the 50 m bend is the only finding
    // and the exit code is 3.
    Wynik w = Uruchom({"sprawdz", p});
    EXPECT_EQ(w.kod, 3) << w.bledy;
    EXPECT_NE(w.wyjscie.find("błąd: Promień odcinka 2 (50,0 m) jest mniejszy od najmniejszego promienia gięcia "
                             "żerdzi (60,0 m)"),
              std::string::npos)
        << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("Promień minimalny żerdzi [m]: 60"), std::string::npos);
    EXPECT_NE(w.wyjscie.find("Błędy: 1, ostrzeżenia: 0, informacje: 0"), std::string::npos);

    // 49,5 m is below the bend's 50 m, so nothing is reported. The radius is written with a
    // decimal comma, while the angle pair uses dot decimals separated by a comma.
    w = Uruchom({"sprawdz", p, "--promien-zerdzi", "49,5", "--kat-wejscia=8.5,20.5"});
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_NE(w.wyjscie.find("Nie znaleziono uwag do projektu."), std::string::npos) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("Promień minimalny żerdzi [m]: 49,5"), std::string::npos);

    // A pair separated by a semicolon; the rod-radius error is still there under the default 60 m,
    // so the exit stays 3.
    w = Uruchom({"sprawdz", p, "--json", "--kat-wejscia", "11;20"});
    EXPECT_EQ(w.kod, 3);
    for (const char* s : {"{\"parametry\": {", "\"kat_wejscia_min\": 11,", "\"wyniki\": [",
                          "{\"regula\": \"promien_zerdzi\", \"poziom\": \"blad\", \"odcinek\": 2, "
                          "\"kolizja\": null, \"od\": 20, \"do\": 60, \"wartosc\": 50, \"granica\": 60, ",
                          "\"regula\": \"kat_wejscia\", \"poziom\": \"ostrzezenie\""})
        EXPECT_NE(w.wyjscie.find(s), std::string::npos) << s << "\n" << w.wyjscie;
    // The JSON output must end with a newline.
    EXPECT_EQ(w.wyjscie.back(), '\n');
    EXPECT_EQ(w.wyjscie.find('\n'), w.wyjscie.find("\n  {")); // one finding a line, nothing before
}

// An arc whose stored radius is lost or wrong is judged by its length and angles, and the
// stored radius is reported under its own rule.
TEST_F(Cli, CheckTakesArcsFromTheirGeometryAndReportsAStoredRadiusThatDisagrees) {
    // 4.97 m from 10° to level: R = 4.97 / sin 10° = 28.621 m against the rods' 60 m.
    TDokument d = testy::ProfilProbny({{20, 10, 10}, {4.97, 10, 0}});
    // The stored radius is removed (NaN), so only the segment's length and angles can give the
    // arc.
    d.Odcinki[2].Promien = std::nan("");
    ZapiszProfil(d, *this / "nan.wgf");
    // The same document is saved again, differing only in a stored radius of zero.
    d.Odcinki[2].Promien = 0.0;
    ZapiszProfil(d, *this / "zero.wgf");

    // The radius computed from the geometry, 28.621093, gives the rod error; the NaN radius
    // appears as null and is reported under its own rule.
    Wynik w = Uruchom({"sprawdz", (*this / "nan.wgf").string(), "--json"});
    EXPECT_EQ(w.kod, 3) << w.bledy;
    for (const char* s :
         {"\n  {\"regula\": \"promien_zerdzi\", \"poziom\": \"blad\", \"odcinek\": 2, \"kolizja\": null, "
          "\"od\": 20, \"do\": 24.97, \"wartosc\": 28.621093, \"granica\": 60, \"rzedna\": null, ",
          "\n  {\"regula\": \"promien_niezgodny\", \"poziom\": \"ostrzezenie\", \"odcinek\": 2, \"kolizja\": null, "
          "\"od\": 20, \"do\": 24.97, \"wartosc\": null, \"granica\": 28.621093, \"rzedna\": null, \"opis\": "
          "\"Promień odcinka 2 zapisany w profilu (nie jest liczbą) nie zgadza się z jego długością i kątami "
          "(28,621 m)\"}"})
        EXPECT_NE(w.wyjscie.find(s), std::string::npos) << s << "\n" << w.wyjscie;

    // In the text form the same radius is rounded to 28,6 m in the rod message and to 28,621 m in
    // the mismatch message.
    w = Uruchom({"sprawdz", (*this / "zero.wgf").string()});
    EXPECT_EQ(w.kod, 3) << w.bledy;
    for (const char* s : {"błąd: Promień odcinka 2 (28,6 m) jest mniejszy od najmniejszego promienia gięcia żerdzi "
                          "(60,0 m)\n",
                          "ostrzeżenie: Promień odcinka 2 zapisany w profilu (0,000 m) nie zgadza się z jego "
                          "długością i kątami (28,621 m)\n"})
        EXPECT_NE(w.wyjscie.find(s), std::string::npos) << s << "\n" << w.wyjscie;
}

TEST_F(Cli, CheckReportsAPathThatMissesTheExitAndDataOutsideTheProfile) {
    // The 80 m trough path under an exit 107 m from the entry, an ordinate past it.
    TDokument d = testy::ProfilKorytowy();
    // The first segment's length serves as the distance from entry to exit, here 107 m. The 80 m
    // path therefore ends 107 − 80 = 27 m short of it, which is the 27,00 m in the message.
    d.Odcinki.front().Dlugosc = 107.0;
    // A single terrain ordinate at 120 m from the entry, beyond the 107 m profile.
    d.Odcinki.front().Rzedne = {{120.0, 100.0, 100.0}};
    ZapiszProfil(d, *this / "p.wgf");
    const std::string p = (*this / "p.wgf").string();

    Wynik w = Uruchom({"sprawdz", p, "--json"});
    EXPECT_EQ(w.kod, 3) << w.bledy;
    for (const char* s :
         {"\n  {\"regula\": \"koniec_przewiertu\", \"poziom\": \"blad\", \"odcinek\": 3, \"kolizja\": null, "
          "\"od\": 80, \"do\": 107, \"wartosc\": 80, \"granica\": 107, \"rzedna\": null, \"opis\": \"Oś przewiertu "
          "kończy się 80,00 m od punktu wejścia, 27,00 m przed punktem wyjścia (107,00 m)\"}",
          "\n  {\"regula\": \"poza_profilem\", \"poziom\": \"ostrzezenie\", \"odcinek\": null, \"kolizja\": null, "
          "\"od\": 120, \"do\": 120, \"wartosc\": 120, \"granica\": 107, \"rzedna\": 1, \"opis\": \"Rzędna terenu "
          "nr 1 leży 120,00 m od punktu wejścia, poza profilem (od 0 do 107,00 m), i nie jest rysowana\"}"})
        EXPECT_NE(w.wyjscie.find(s), std::string::npos) << s << "\n" << w.wyjscie;

    w = Uruchom({"sprawdz", p});
    EXPECT_EQ(w.kod, 3) << w.bledy;
    EXPECT_NE(w.wyjscie.find("\nbłąd: Oś przewiertu kończy się 80,00 m od punktu wejścia, 27,00 m przed punktem "
                             "wyjścia (107,00 m)\n"),
              std::string::npos)
        << w.wyjscie;
    // One error (the path end) and one warning (the ordinate).
    EXPECT_NE(w.wyjscie.find("Błędy: 1, ostrzeżenia: 1, informacje: 0"), std::string::npos) << w.wyjscie;
}

TEST_F(Cli, CheckAndPlanRefuseBadValuesAndUnreadableFiles) {
    ZapiszProfil(testy::ProfilKorytowy(), *this / "p.wgf");
    const std::string p = (*this / "p.wgf").string();
    // Refused as usage: a non-numeric spacing, single angle values, a negative cover, a plan to
    // .txt, a zero rod length, and a check with no input.
    const std::vector<std::vector<std::string>> uzycie = {
        {"sprawdz", p, "--odstep", "pół"},         {"sprawdz", p, "--kat-wyjscia", "5"},
        {"sprawdz", p, "--kat-wejscia", "20,8"},   {"sprawdz", p, "--kat-wejscia", "8,5,20"},   {"sprawdz", p, "--przykrycie", "-1"},
        {"plan", p, (*this / "p.txt").string()},   {"plan", p, (*this / "p.csv").string(), "--zerdz", "0"},
        {"sprawdz"},
    };
    for (const auto& a : uzycie) {
        Wynik w = Uruchom(a);
        EXPECT_EQ(w.kod, 2) << testing::PrintToString(a);
        EXPECT_NE(w.bledy.find("wiertograf-cli --help"), std::string::npos) << w.bledy;
    }
    // No usage error may create the plan file.
    EXPECT_FALSE(fs::exists(*this / "p.csv"));
    std::ofstream(*this / "zly.wgf", std::ios::binary) << "WIERTOGRAF 9.9\r\n";
    // Unreadable inputs or an unwritable plan directory exit with 1 and a message containing
    // "Błąd".
    for (const auto& a : std::vector<std::vector<std::string>>{
             {"sprawdz", (*this / "zly.wgf").string()},
             {"sprawdz", (*this / "nie_ma.wgf").string(), "--json"},
             {"plan", (*this / "zly.wgf").string(), (*this / "p.csv").string()},
             {"plan", p, (*this / "brak" / "p.csv").string()},
         }) {
        Wynik w = Uruchom(a);
        EXPECT_EQ(w.kod, 1) << testing::PrintToString(a);
        EXPECT_NE(w.bledy.find("Błąd"), std::string::npos) << w.bledy;
        // Nothing goes to standard output when the data cannot be read.
        EXPECT_EQ(w.wyjscie, "");
    }
    EXPECT_FALSE(fs::exists(*this / "p.csv"));
}

// hydraulika: the profile's parameters, the options over them, text and JSON, exit codes.
TEST_F(Cli, HydraulicsOfTheBoreAsDesigned) {
    // A bore that goes down and comes up: for a gravity sewer a siphon.
    TDokument d = testy::ProfilKorytowy();
    TParametryHydrauliki h;
    // Stored in m³/s: 0.01 m³/s is the 10,0 l/s the report prints.
    h.Przeplyw = 0.01;
    ZapiszParametryHydrauliki(h, d.Rozszerzenia);
    ZapiszProfil(d, *this / "u.wgf");
    const std::string u = (*this / "u.wgf").string();
    // The default medium is a gravity sewer; the trough profile goes down and up, so a
    // counter-slope error gives exit 3.
    Wynik w = Uruchom({"hydraulika", u});
    EXPECT_EQ(w.kod, 3) << w.bledy;
    for (const char* s : {"Medium: kanał grawitacyjny", "Przepływ obliczeniowy: 10,0 l/s",
                          "średnica wewnętrzna 163,6 mm", "błąd: Przeciwspadek od", "przewiert działa jak syfon"})
        EXPECT_NE(w.wyjscie.find(s), std::string::npos) << s << "\n" << w.wyjscie;
    // As a pressure main it carries the flow; the options override the profile's values.
    w = Uruchom({"hydraulika", u, "--json", "--medium", "wodociag", "--przeplyw", "20", "--hazen-williams", "140"});
    // Given on the command line, the medium, flow (in l/s) and Hazen–Williams factor replace the
    // stored values; as a pressure main the trough is not an error.
    EXPECT_EQ(w.kod, 0) << w.bledy;
    // The inner diameter is the outer one less two walls: 200 − 2 × 18.2 = 163.6 mm.
    for (const char* s : {"{\"parametry\": {\"medium\": \"wodociag\", \"przeplyw_l_s\": 20,",
                          "\"hazen_williams\": 140", "\"rura\": {\"srednica_zewnetrzna_mm\": 200, \"scianka_mm\": 18.2, "
                          "\"srednica_wewnetrzna_mm\": 163.6}",
                          "\"odcinki\": [{\"numer\": 1, \"dlugosc_m\": 20, \"spadek_proc\": ",
                          "\"wyniki\": {\"spadek_min_proc\": null, ", "\"napelnienie\": null, \"predkosc_m_s\": 0.951",
                          "\"uwagi\": []}"})
        EXPECT_NE(w.wyjscie.find(s), std::string::npos) << s << "\n" << w.wyjscie;
    // A falling straight bore: the sewer's results, a finding in the findings' own form.
    ZapiszProfil(testy::ProfilProbny({{60, 0.5729, 0.5729}}, 100.0, "PE100 SDR11", 0.315), *this / "s.wgf");
    // 500 l/s is more than the falling bore carries, which gives the capacity error in the shared
    // findings format. The 0.5729° slope is about 1 % (tan 0.5729° ≈ 0.0100).
    w = Uruchom({"hydraulika", (*this / "s.wgf").string(), "--json", "--przeplyw", "500"});
    EXPECT_EQ(w.kod, 3) << w.bledy;
    for (const char* s : {"\"spadek_min_proc\": 0.999", "\"predkosc_pelna_m_s\": ", "\"napelnienie\": null",
                          "{\"regula\": \"przepustowosc\", \"poziom\": \"blad\", \"odcinek\": null, "})
        EXPECT_NE(w.wyjscie.find(s), std::string::npos) << s << "\n" << w.wyjscie;
    // At 20 l/s the pipe runs partly full, so the text reports a fill ratio.
    w = Uruchom({"hydraulika", (*this / "s.wgf").string(), "--przeplyw", "20"});
    EXPECT_EQ(w.kod, 0) << w.bledy;
    EXPECT_NE(w.wyjscie.find("napełnienie h/D = "), std::string::npos) << w.wyjscie;

    // An unknown medium, a non-numeric flow, an unknown direction and a missing input are usage
    // errors.
    for (const auto& a : std::vector<std::vector<std::string>>{{"hydraulika", u, "--medium", "gaz"},
                                                              {"hydraulika", u, "--przeplyw", "dużo"},
                                                              {"hydraulika", u, "--kierunek", "w górę"},
                                                              {"hydraulika"}}) {
        w = Uruchom(a);
        EXPECT_EQ(w.kod, 2) << testing::PrintToString(a);
    }
    // A missing input file is a data error.
    w = Uruchom({"hydraulika", (*this / "nie_ma.wgf").string()});
    EXPECT_EQ(w.kod, 1);
}

// sila: the pullback loads, with the profile's parameters and the options over them.
TEST_F(Cli, PullbackLoadsOfThePipe) {
    // Segments of 30, 150 and 25 m make 205 m. The points lie at distances from the entry: D 0, C
    // 30, B 30 + 150 = 180 and A 205.
    TDokument d = testy::ProfilProbny({{30, 14, 0}, {150, 0, 0}, {25, 0, -12}}, 100.0, "PE100 SDR11", 0.4);
    ZapiszProfil(d, *this / "p.wgf");
    const std::string p = (*this / "p.wgf").string();
    // Only an information finding (the empty pipe floats), so the exit code is 0.
    Wynik w = Uruchom({"sila", p});
    EXPECT_EQ(w.kod, 0) << w.bledy;
    for (const char* s : {"Siła wciągania rury", "Rura przewodowa: średnica zewnętrzna 400,0 mm, ścianka 36,3 mm",
                          "  A  205,0 m: ", "  B  180,0 m: ", "  C  30,0 m: ", "  D  0,0 m: ",
                          "informacja: Pusta rura wypływa w płuczce"})
        EXPECT_NE(w.wyjscie.find(s), std::string::npos) << s << "\n" << w.wyjscie;
    // A rig too weak for it is an error; JSON gives the points and the peak.
    w = Uruchom({"sila", p, "--json", "--wiertnica", "10", "--balast", "--plyn", "1200"});
    // With a 10 kN rig the peak force exceeds the rig's capacity, which is an error, so the exit
    // code is 3.
    EXPECT_EQ(w.kod, 3) << w.bledy;
    for (const char* s : {"\"gestosc_plynu_kg_m3\": 1200, \"balast\": true", "\"ciezary\": {\"w_a_N_m\": ",
                          "{\"nazwa\": \"A\", \"odleglosc_m\": 205, \"sila_kN\": ", "\"maksimum_kN\": ",
                          "\"cisnienie_dopuszczalne_kPa\": ", "\"regula\": \"wiertnica\", \"poziom\": \"blad\""})
        EXPECT_NE(w.wyjscie.find(s), std::string::npos) << s << "\n" << w.wyjscie;
    // Steel: no figure, said so.
    d.Odcinki.front().TypRury = "Rura stalowa 406,4x8";
    // A steel pipe type: the PE method gives no figure, which is reported as a finding, and the
    // exit code stays 0.
    ZapiszProfil(d, *this / "s.wgf");
    w = Uruchom({"sila", (*this / "s.wgf").string(), "--json"});
    EXPECT_EQ(w.kod, 0);
    EXPECT_NE(w.wyjscie.find("\"maksimum_kN\": null"), std::string::npos) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("\"regula\": \"metoda_pe\""), std::string::npos) << w.wyjscie;
    // An unknown PE grade and a fluid density of 5 are refused as usage.
    for (const auto& a : std::vector<std::vector<std::string>>{{"sila", p, "--pe", "PE63"}, {"sila", p, "--plyn", "5"}})
        EXPECT_EQ(Uruchom(a).kod, 2) << testing::PrintToString(a);
}

// A rod so short that the plan would need more rows than it holds is refused by name;
// the plan does not take a longer rod without a word.
TEST_F(Cli, ARodTooShortForThePlanIsRefusedNamingTheOption) {
    ZapiszProfil(testy::ProfilKorytowy(), *this / "p.wgf"); // 80.6 m along the path
    const std::string p = (*this / "p.wgf").string();
    // 80.6 m at 1e-9 m per rod would need far more than 100000 rods; the message names the
    // smallest length the limit allows.
    const std::string komunikat = "wartość „1e-9” opcji --zerdz jest za mała: przewiert o długości 80,6 m wymagałby "
                                  "ponad 100000 żerdzi; podaj co najmniej 0,01 m";
    for (const auto& a : std::vector<std::vector<std::string>>{
             {"plan", p, (*this / "p.csv").string(), "--zerdz", "1e-9"},
             {"eksportuj", p, (*this / "p.pdf").string(), "--sprawdzenie", "--zerdz=1e-9"},
         }) {
        Wynik w = Uruchom(a);
        EXPECT_EQ(w.kod, 2) << testing::PrintToString(a);
        EXPECT_NE(w.bledy.find(komunikat), std::string::npos) << w.bledy;
    }
    // Neither command may write its output after the refusal.
    EXPECT_FALSE(fs::exists(*this / "p.csv"));
    EXPECT_FALSE(fs::exists(*this / "p.pdf"));
    // The length it offers is taken.
    Wynik w = Uruchom({"plan", p, (*this / "p.csv").string(), "--zerdz", "0,01"});
    EXPECT_EQ(w.kod, 0) << w.bledy;
    const std::string csv = Bajty(*this / "p.csv");
    // 40 m level plus 40 m at 10°: 40 + 40 / cos 10° ≈ 40 + 40.617 = 80.617 m along the path.
    const double droga = 40.0 + 40.0 / std::cos(10.0 * KatNaRadiany);
    // A header, one row per whole rod and one row for the rest: 80.617 / 0.01 gives 8061 whole
    // rods, so there are 1 + 8061 + 1 = 8063 lines.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + static_cast<long>(std::floor(droga / 0.01)) + 1);
}

// An output the user made read-only is left as it was: the tool has nobody to ask.
TEST_F(Cli, AReadOnlyOutputIsRefusedAndKept) {
    ZapiszProfil(testy::ProfilKorytowy(), *this / "p.wgf");
    const std::string p = (*this / "p.wgf").string();
    for (const char* nazwa : {"w.wgf", "w.pdf", "w.dxf", "w.csv"}) {
        const fs::path wy = *this / nazwa;
        std::ofstream(wy) << "chroniony";
        // Permissions 0444 make the existing output read-only before the tool runs.
        ASSERT_EQ(::chmod(wy.c_str(), 0444), 0);
        // A .csv output goes to the plan command, the other outputs to export.
        const bool plan = wy.extension() == ".csv";
        Wynik w = Uruchom({plan ? "plan" : "eksportuj", p, wy.string()});
        EXPECT_EQ(w.kod, 1) << nazwa;
        EXPECT_NE(w.bledy.find("Błąd zapisu do pliku! (" + wy.string() + ": plik jest tylko do odczytu)"),
                  std::string::npos)
            << w.bledy;
        // The refused output still holds exactly what the test wrote into it.
        EXPECT_EQ(Bajty(wy), "chroniony");
    }
}

// A pipe given as the input is refused at once: the tool would otherwise wait for a writer.
TEST_F(Cli, APipeAsInputIsRefusedAtOnce) {
    const fs::path potok = *this / "potok.wgf";
    // A FIFO: opening it for reading would block until something writes to it, so the tool must
    // look at the file type first, or the test would hang.
    ASSERT_EQ(::mkfifo(potok.c_str(), 0644), 0);
    for (const auto& a : std::vector<std::vector<std::string>>{
             {"regeneruj", potok.string(), (*this / "w.wgf").string()},
             {"sprawdz", potok.string()},
             {"plan", potok.string(), (*this / "w.csv").string()},
         }) {
        Wynik w = Uruchom(a);
        EXPECT_EQ(w.kod, 1) << testing::PrintToString(a);
        EXPECT_NE(w.bledy.find("Błąd odczytu pliku! (" + potok.string() + ": to nie jest zwykły plik)"),
                  std::string::npos)
            << w.bledy;
    }
    // None of the refusals may create its output.
    EXPECT_FALSE(fs::exists(*this / "w.wgf"));
    EXPECT_FALSE(fs::exists(*this / "w.csv"));
}

TEST_F(Cli, PlanWritesTheRodTableForASpreadsheet) {
    const TDokument d = testy::ProfilKorytowy();
    ZapiszProfil(d, *this / "p.wgf");
    // The rod length is given with a decimal comma and the radius in the "=" form.
    Wynik w = Uruchom({"plan", (*this / "p.wgf").string(), (*this / "plan.csv").string(), "--zerdz", "4,5",
                       "--promien-zerdzi=70"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    // The same parameters passed to the in-process plan, whose CSV the file must equal.
    TParametrySprawdzenia p;
    p.DlugoscZerdzi = 4.5;
    p.PromienZerdzi = 70;
    const std::string csv = Bajty(*this / "plan.csv");
    EXPECT_EQ(csv, PlanZerdziCsv(PlanZerdzi(d, p)));
    // The file starts with the UTF-8 byte-order mark and the header; rfind from position 0 tests
    // for a prefix.
    EXPECT_EQ(csv.rfind("\xEF\xBB\xBF" "Żerdź;D", 0), 0u);
    // 80.6 m of path: 17 whole 4.5 m rods and the rest, after the header.
    const double droga = 40.0 + 40.0 / std::cos(10.0 * KatNaRadiany);
    // 80.617 / 4.5 ≈ 17.9 gives 17 whole rods, so there are 1 + 17 + 1 = 19 lines.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + static_cast<long>(std::floor(droga / 4.5)) + 1);
    // The bends between the straights are sharp corners: the rods cannot follow them.
    EXPECT_NE(w.wyjscie.find("Zmiana kąta na 2 żerdziach przekracza"), std::string::npos) << w.wyjscie;
}

TEST_F(Cli, PdfExportAddsTheReportPagesOnRequest) {
    TDokument d = testy::ProfilKorytowy();
    ZapiszProfil(d, *this / "p.wgf");
    const std::string p = (*this / "p.wgf").string();
    Wynik w = Uruchom({"eksportuj", p, (*this / "a.pdf").string()});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    w = Uruchom({"eksportuj", p, (*this / "b.pdf").string(), "--sprawdzenie", "--przykrycie", "5"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    const std::string a = Bajty(*this / "a.pdf"), b = Bajty(*this / "b.pdf");
    // The plain export has a single page.
    EXPECT_NE(a.find("/Count 1 >>"), std::string::npos);
    EXPECT_NE(b.find("/Kids [3 0 R 5 0 R 7 0 R] /Count 3 >>"), std::string::npos); // drawing, report, plan
    // The drawing's page is the plain export's page.
    const size_t m = a.find("/MediaBox [");
    // A4 in points; the report and plan pages use it.
    const size_t a4 = b.find("/MediaBox [0 0 595.2757 841.8899]");
    ASSERT_NE(a4, std::string::npos);
    // The plain export's page size must appear in the report PDF before the A4 pages, so the
    // drawing page comes first and keeps its size.
    EXPECT_LT(b.find(a.substr(m, a.find(']', m) - m + 1)), a4);

    // The report pages exist only in PDF: asking for them with DXF or WGF output is a usage error,
    // and no file is written.
    for (const std::string& wyjscie : {(*this / "c.dxf").string(), (*this / "c.wgf").string()}) {
        w = Uruchom({"eksportuj", p, wyjscie, "--sprawdzenie"});
        EXPECT_EQ(w.kod, 2) << wyjscie;
        EXPECT_FALSE(fs::exists(wyjscie));
    }
}
