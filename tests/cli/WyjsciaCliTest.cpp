// Every kind of output of the example profile, byte for byte as it was fixed: one page
// PDF, DXF, SVG and PNG, with the title block, on sheets of two papers, and with the check
// report. The digests below were taken from the outputs of the program as it stood when
// the page builder took over all outputs; any change of bytes here must be deliberate.
#include "UruchomienieCli.h"

#include <cstdint>
#include <cstdio>

namespace {

using namespace wg;

// FNV-1a, 64 bits: a stable digest of a file's bytes.
uint64_t Skrot(const std::string& b) {
    uint64_t h = 0xcbf29ce484222325ULL;
    for (unsigned char c : b) {
        h ^= c;
        h *= 0x100000001b3ULL;
    }
    return h;
}

std::string Szesnastkowo(uint64_t v) {
    char t[17];
    std::snprintf(t, sizeof t, "%016llx", static_cast<unsigned long long>(v));
    return t;
}

using Wyjscia = test::TestCli;

TEST_F(Wyjscia, EveryOutputOfTheExampleIsAsFixed) {
    struct Przypadek {
        const char* plik;
        std::vector<std::string> opcje;
        size_t rozmiar;
        const char* skrot;
    };
    const Przypadek przypadki[] = {
        {"a.pdf", {}, 97162, "e01e2c4a407dfdf6"},
        {"a.dxf", {}, 69981, "ac0b722b21659dd5"},
#ifndef WG_BEZ_OBRAZOW
        {"a.svg", {}, 97283, "843764b44c857b26"},
        {"a.png", {}, 123920, "25a927e9b1391f34"},
#endif
        {"t.pdf", {"--tabelka"}, 98640, "398eee8968365c4d"},
        {"t.dxf", {"--tabelka"}, 73252, "acd67664df49b877"},
        {"a4.pdf", {"--arkusz", "A4", "--tabelka"}, 108048, "8eac5b7e51b1e770"},
        {"a3.pdf", {"--arkusz", "A3", "--pionowo"}, 100138, "4c91ed91bab3a61a"},
        {"r.pdf", {"--sprawdzenie"}, 119277, "a4e526746fbe1b40"},
        {"ra4.pdf", {"--sprawdzenie", "--arkusz", "A4", "--dopasuj"}, 119734, "72e69e822437be82"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.plik);
        std::vector<std::string> a{"eksportuj", test::Przyklad().string(), (*this / p.plik).string()};
        a.insert(a.end(), p.opcje.begin(), p.opcje.end());
        const test::TWynikCli w = Uruchom(a);
        ASSERT_EQ(w.kod, 0) << w.bledy;
        const std::string b = test::Bajty(*this / p.plik);
        EXPECT_EQ(b.size(), p.rozmiar);
        EXPECT_EQ(Szesnastkowo(Skrot(b)), p.skrot);
    }
}

} // namespace
