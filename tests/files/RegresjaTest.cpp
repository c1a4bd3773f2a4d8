// Every input a fuzzer once crashed on stays here, next to the fixtures, and is replayed
// through the same checks the harnesses make.

#include "fuzz/Cele.h"
#include "fuzz/CelePlanu.h"
#include "fuzz/CeleRysunkow.h"
#include "fuzz/CeleTerenu.h"

#include "Pomocnicze.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

using namespace wg;
using namespace wg::test;

namespace fs = std::filesystem;

TEST(RegresjaFuzz, EveryKeptInputAndFixturePassesTheHarnessChecks) {
    const struct {
        const char* katalog;
        const char* rozszerzenie; // fixtures of the same reader
        std::function<std::string(std::string_view)> cel;
        const char* dane = "";    // the fixtures' folder
    } czytniki[] = {
        {"profil", ".wgf", fuzz::Profil},    {"tbl", ".tbl", fuzz::Tbl},
        {"tabelka", ".txt", fuzz::TabelkaDomyslna}, {"krw", ".krw", fuzz::Korwit},
        {"mlx", ".mlx", fuzz::Molderan},           {"eksport", ".wgf", fuzz::Eksport},
        {"tekstterenu", ".txt", fuzz::TekstTerenu, "teren"}, {"landxml", ".xml", fuzz::LandXml, "teren"},
        {"dxfterenu", ".dxf", fuzz::DxfTerenu, "teren"},
        {"rysunekdxf", ".dxf", fuzz::RysunekDxf, "rysunki"}, {"rysunekwmf", ".wmf", fuzz::RysunekWmf, "rysunki"},
        {"wgr", ".wgr", fuzz::Wgr, "rysunki"},      {"podklad", ".dxf", fuzz::Podklad, "rysunki"},
    };
    int sprawdzone = 0;
    for (const auto& c : czytniki) {
        std::vector<fs::path> pliki;
        for (const auto& e : fs::directory_iterator(Dane(c.dane)))
            if (e.path().extension() == c.rozszerzenie) pliki.push_back(e.path());
        // Kept inputs, and the seeds a harness starts from.
        for (const fs::path& katalog : {Dane("fuzz") / c.katalog, fs::path(WG_KATALOG_TESTOW) / ".." / ".." / "fuzz" /
                                                                     "korpus" / c.katalog})
            if (fs::exists(katalog))
                for (const auto& e : fs::directory_iterator(katalog)) pliki.push_back(e.path());
        for (const auto& p : pliki) {
            SCOPED_TRACE(p.string());
            EXPECT_EQ(c.cel(Bajty(p)), "");
            ++sprawdzone;
        }
    }
    EXPECT_GE(sprawdzone, 8);
}
