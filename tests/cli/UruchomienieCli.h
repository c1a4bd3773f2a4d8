#pragma once
// wiertograf-cli run as a separate process, as a user or a script runs it: one folder per
// test, the tool's exit code and what it wrote, in the locale given.

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace wg::test {

struct TWynikCli {
    int kod = -1;
    std::string wyjscie;
    std::string bledy;
};

inline std::string Bajty(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline std::filesystem::path Przyklad() {
    return std::filesystem::path(WG_KATALOG_TESTOW) / ".." / ".." / "examples" / "przyklad.wgf";
}

class TestCli : public ::testing::Test {
  protected:
    void SetUp() override {
        std::random_device rd;
        katalog_ = std::filesystem::temp_directory_path() / ("wg-cli-" + std::to_string(rd()));
        std::filesystem::create_directories(katalog_);
    }
    void TearDown() override {
        std::error_code e;
        std::filesystem::remove_all(katalog_, e);
    }
    std::filesystem::path operator/(const std::string& nazwa) const { return katalog_ / nazwa; }
    // A file of the test's folder with the given content; its path.
    std::string Plik(const std::string& nazwa, const std::string& tresc) const {
        std::ofstream(katalog_ / nazwa, std::ios::binary) << tresc;
        return (katalog_ / nazwa).string();
    }

    // Runs the tool with the locale variables given instead of the test's own.
    TWynikCli Uruchom(const std::vector<std::string>& argumenty, const std::vector<std::string>& lokalne = {"LANG=C"}) {
        std::vector<std::string> srodowisko;
        for (char** e = environ; *e; ++e) {
            std::string s(*e);
            if (s.rfind("LC_", 0) != 0 && s.rfind("LANG=", 0) != 0) srodowisko.push_back(s);
        }
        srodowisko.insert(srodowisko.end(), lokalne.begin(), lokalne.end());
        const std::string program = std::string(WG_KATALOG_BIN) + "/wiertograf-cli";
        std::vector<char*> argv{const_cast<char*>(program.c_str())}, envp;
        for (const auto& a : argumenty) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const auto& e : srodowisko) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);

        const std::filesystem::path out = katalog_ / ".stdout", err = katalog_ / ".stderr";
        posix_spawn_file_actions_t akcje;
        posix_spawn_file_actions_init(&akcje);
        posix_spawn_file_actions_addopen(&akcje, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&akcje, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid;
        TWynikCli w;
        if (posix_spawn(&pid, program.c_str(), &akcje, nullptr, argv.data(), envp.data()) == 0) {
            // A tool that waits for ever (on a pipe) fails the test instead of hanging it.
            int status = 0;
            const auto koniec = std::chrono::steady_clock::now() + std::chrono::minutes(2);
            pid_t wynik;
            while ((wynik = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < koniec)
                usleep(10000);
            if (wynik == 0) {
                ADD_FAILURE() << "wiertograf-cli did not end: " << testing::PrintToString(argumenty);
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
            }
            w.kod = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        posix_spawn_file_actions_destroy(&akcje);
        w.wyjscie = Bajty(out);
        w.bledy = Bajty(err);
        std::filesystem::remove(out);
        std::filesystem::remove(err);
        return w;
    }

    std::filesystem::path katalog_;
};

} // namespace wg::test
