// wiertograf-cli rysunek run as a separate process.

#include "files/Profil.h"
#include "graphics/Komunikaty.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

using namespace wg;
namespace fs = std::filesystem;

namespace {

struct Wynik {
    int kod = -1;
    std::string wyjscie, bledy;
};

std::string Bajty(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}


class RysunekCli : public ::testing::Test {
  protected:
    fs::path katalog = fs::path(::testing::TempDir()) / ("wg_rysunek_cli_" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(katalog); }
    void TearDown() override {
        std::error_code e;
        fs::remove_all(katalog, e);
    }
    std::string Plik(const std::string& nazwa, const std::string& tresc) {
        std::ofstream(katalog / nazwa, std::ios::binary) << tresc;
        return (katalog / nazwa).string();
    }

    Wynik Uruchom(std::vector<std::string> argumenty) {
        const std::string program = std::string(WG_KATALOG_BIN) + "/wiertograf-cli";
        argumenty.insert(argumenty.begin(), program);
        std::vector<char*> argv;
        for (std::string& a : argumenty) argv.push_back(a.data());
        argv.push_back(nullptr);
        // The test's own environment (fonts are found through it) in the C locale.
        std::vector<std::string> srodowisko{"LANG=C"};
        for (char** e = environ; *e; ++e) {
            const std::string s(*e);
            if (s.rfind("LC_", 0) != 0 && s.rfind("LANG=", 0) != 0) srodowisko.push_back(s);
        }
        std::vector<char*> envp;
        for (std::string& e : srodowisko) envp.push_back(e.data());
        envp.push_back(nullptr);
        const fs::path out = katalog / ".stdout", err = katalog / ".stderr";
        posix_spawn_file_actions_t akcje;
        posix_spawn_file_actions_init(&akcje);
        posix_spawn_file_actions_addopen(&akcje, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&akcje, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid;
        Wynik w;
        if (posix_spawn(&pid, program.c_str(), &akcje, nullptr, argv.data(), envp.data()) == 0) {
            int status = 0;
            waitpid(pid, &status, 0);
            w.kod = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        posix_spawn_file_actions_destroy(&akcje);
        w.wyjscie = Bajty(out);
        w.bledy = Bajty(err);
        return w;
    }
};

fs::path Rysunek(const std::string& nazwa) {
    return fs::path(WG_KATALOG_TESTOW) / ".." / "files" / "dane" / "rysunki" / nazwa;
}

} // namespace

TEST_F(RysunekCli, DxfAndWmfBecomeDrawingFilesInTheirOwnUnits) {
    const std::string wyjscie = (katalog / "mapa.wgr").string();
    const Wynik w = Uruchom({"rysunek", Rysunek("rysunek.dxf").string(), wyjscie});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(w.wyjscie, TekstKomunikatu(StatusRysunekZapisany, {"10", "2 × 3DFACE, 1 × XLINE"}) + "\n");
    const std::string plik = Bajty(wyjscie);
    EXPECT_EQ(plik.rfind("WIERTOGRAF RYSUNEK 1.0\r\n 1.0000000000000000E+000\r\nElementy\r\n", 0), 0u);

    const Wynik m = Uruchom({"rysunek", Rysunek("rysunek.wmf").string(), (katalog / "m.wgr").string()});
    ASSERT_EQ(m.kod, 0) << m.bledy;
    EXPECT_EQ(Bajty(katalog / "m.wgr").rfind("WIERTOGRAF RYSUNEK 1.0\r\n 1.0000000000000000E-003\r\n", 0), 0u);
}

TEST_F(RysunekCli, WrongCallsExitTwoAndUnreadableFilesOneWithoutAnOutput) {
    const std::string wyjscie = (katalog / "x.wgr").string();
    const std::string zly = Plik("zly.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n");
    const struct {
        std::vector<std::string> argumenty;
        int kod;
    } przypadki[] = {
        {{"rysunek", Rysunek("rysunek.dxf").string()}, 2},
        {{"rysunek", Plik("a.txt", "x"), wyjscie}, 2},
        {{"rysunek", Rysunek("rysunek.dxf").string(), (katalog / "x.wgf").string()}, 2},
        {{"rysunek", (katalog / "brak.dxf").string(), wyjscie}, 1},
        {{"rysunek", zly, wyjscie}, 1},
        {{"rysunek", Plik("zly.wmf", "nie metaplik"), wyjscie}, 1},
    };
    for (const auto& p : przypadki) {
        const Wynik w = Uruchom(p.argumenty);
        EXPECT_EQ(w.kod, p.kod) << p.argumenty[1] << ": " << w.bledy;
        EXPECT_FALSE(fs::exists(wyjscie));
    }
    EXPECT_NE(Uruchom({"rysunek", zly, wyjscie}).bledy.find(TekstKomunikatu(KomunikatRysunekDxf, {"6", PrzyczynaDxfBezEof})),
              std::string::npos);
}
