#pragma once
// Shared by the file tests: fixtures, a scratch folder, lines of a written file.

#include "files/StrumienWKR.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace wg::test {

inline std::filesystem::path Dane(const std::string& nazwa) {
    return std::filesystem::path(WG_KATALOG_TESTOW) / "dane" / nazwa;
}

inline std::string Bajty(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

inline void Zapisz(const std::filesystem::path& p, const std::string& s) {
    std::ofstream f(p, std::ios::binary);
    f << s;
}

// A fresh folder for one test, removed with everything in it at the end.
class KatalogRoboczy {
  public:
    KatalogRoboczy() {
        std::random_device rd;
        sciezka_ = std::filesystem::temp_directory_path() / ("wg-pliki-" + std::to_string(rd()));
        std::filesystem::create_directories(sciezka_);
    }
    ~KatalogRoboczy() {
        std::error_code ec;
        std::filesystem::permissions(sciezka_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(sciezka_, ec);
    }
    const std::filesystem::path& operator()() const { return sciezka_; }
    std::filesystem::path operator/(const std::string& nazwa) const { return sciezka_ / nazwa; }
    std::vector<std::string> Pliki() const {
        std::vector<std::string> w;
        for (const auto& e : std::filesystem::directory_iterator(sciezka_)) w.push_back(e.path().filename());
        return w;
    }

  private:
    std::filesystem::path sciezka_;
};

// The lines of a file written with CR LF.
inline std::vector<std::string> Wiersze(const std::string& s) {
    std::vector<std::string> w;
    size_t p = 0;
    while (p < s.size()) {
        size_t k = s.find("\r\n", p);
        if (k == std::string::npos) k = s.size();
        w.push_back(s.substr(p, k - p));
        p = k + 2;
    }
    return w;
}

// Hands a text out in pieces of at most `kawalek` bytes, so that line ends, numbers and
// texts fall across the pieces of a streaming reader.
class ZrodloKawalkami : public ZrodloWKR {
  public:
    ZrodloKawalkami(std::string_view tresc, size_t kawalek) : t_(tresc), kawalek_(kawalek) {}
    size_t Czytaj(char* dokad, size_t ile) override {
        const size_t n = std::min({ile, kawalek_, t_.size() - p_});
        std::memcpy(dokad, t_.data() + p_, n);
        p_ += n;
        return n;
    }
    unsigned long long Pozostalo() const override { return t_.size() - p_; }

  private:
    std::string_view t_;
    size_t kawalek_;
    size_t p_ = 0;
};

} // namespace wg::test
