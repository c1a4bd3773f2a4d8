// wiertograf-cli eksportuj on sheets (PDF) and as pictures (SVG, PNG), checked with
// real readers.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <regex>
#include <sstream>

using namespace std::string_literals;
namespace fs = std::filesystem;

namespace {

// Reads the whole file as bytes. A file that cannot be opened gives an empty string.
std::string Bajty(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The example drawing that every test here exports.
const std::string Przyklad = std::string(WG_KATALOG_TESTOW) + "/../../examples/przyklad.wgf";

class ArkuszeCli : public ::testing::Test {
  protected:
    // A random suffix keeps concurrent or leftover runs from sharing a directory. TearDown removes
    // the directory with all it holds.
    fs::path katalog = fs::temp_directory_path() / ("wg-arkusze-cli-" + std::to_string(std::random_device{}()));
    void SetUp() override { fs::create_directories(katalog); }
    void TearDown() override { fs::remove_all(katalog); }
    // Lets a test write *this / "name" for a path inside its directory.
    fs::path operator/(const std::string& n) const { return katalog / n; }

    // Exit code; what the command wrote to its standard output and error is kept.
    int Uruchom(const std::string& polecenie) {
        // Standard output and error both go to a file in the test directory, which is read back
        // into wyjscie for the failure messages.
        const int s = std::system((polecenie + " > '" + (katalog / ".wy").string() + "' 2>&1").c_str());
        wyjscie = Bajty(katalog / ".wy");
        // A command that did not exit normally, for example one killed by a signal, gives -1.
        return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
    }
    int Cli(const std::string& argumenty) {
        // Runs the eksportuj subcommand of the built command-line program with the given
        // arguments.
        return Uruchom("LANG=C '"s + WG_KATALOG_BIN + "/wiertograf-cli' eksportuj " + argumenty);
    }
    // Page sizes in points as pdfinfo gives them, one per page.
    std::vector<std::string> Strony(const fs::path& pdf) {
        // Asking for pages 1 to 100 makes pdfinfo print a "Page N size:" line for each page, and
        // the regex captures its "width x height".
        EXPECT_EQ(Uruchom("pdfinfo -f 1 -l 100 '" + pdf.string() + "'"), 0) << wyjscie;
        std::vector<std::string> r;
        const std::regex wiersz(R"(Page +\d+ size: +([0-9.]+ x [0-9.]+) pts)");
        for (std::sregex_iterator i(wyjscie.begin(), wyjscie.end(), wiersz), k; i != k; ++i) r.push_back((*i)[1]);
        return r;
    }
    std::string wyjscie;
};

// Page sizes in points: A4 landscape is 297 × 210 mm, and A3 portrait is 297 × 420 mm.
const std::string A4Poziomo = "841.89 x 595.276", A3Pionowo = "841.89 x 1190.55", A3Poziomo = "1190.55 x 841.89";

} // namespace

TEST_F(ArkuszeCli, SheetsOfTheExample) {
    struct Przypadek {
        const char* opcje;
        std::vector<std::string> strony;
        const char* tekst;
    };
    const Przypadek przypadki[] = {
        {"--arkusz A4", std::vector<std::string>(4, A4Poziomo), "Arkusz 4 z 4 – przyklad.wgf"},
        {"--arkusz=a3 --pionowo --zakladka 20", {A3Pionowo, A3Pionowo}, "Arkusz 2 z 2 – przyklad.wgf"},
        {"--arkusz A4 --dopasuj", {A4Poziomo}, "Arkusz 1 z 1 – przyklad.wgf – skala 1:"},
        // The check report follows on the same paper, in portrait.
        {"--arkusz A3 --sprawdzenie", {A3Poziomo, A3Poziomo, A3Pionowo}, "Sprawdzenie projektu przewiertu"},
    };
    for (const Przypadek& p : przypadki) {
        const fs::path pdf = *this / "arkusze.pdf";
        fs::remove(pdf);
        // Every case adds the title block with --tabelka.
        ASSERT_EQ(Cli("'" + Przyklad + "' '" + pdf.string() + "' --tabelka " + p.opcje), 0) << p.opcje << wyjscie;
        std::vector<std::string> strony = Strony(pdf);
        // Only the first three pages are compared, since the check report may run onto further
        // pages.
        if (std::string(p.opcje).find("--sprawdzenie") != std::string::npos) strony.resize(std::min<size_t>(3, strony.size()));
        EXPECT_EQ(strony, p.strony) << p.opcje;
        EXPECT_EQ(Uruchom("qpdf --check '" + pdf.string() + "'"), 0) << p.opcje << wyjscie;
        EXPECT_EQ(Uruchom("pdftotext '" + pdf.string() + "' -"), 0);
        EXPECT_NE(wyjscie.find(p.tekst), std::string::npos) << p.opcje << wyjscie.substr(0, 2000);
        // Every page is rendered at 20 dpi. Finding no "Error" in the output shows that each page
        // renders.
        EXPECT_EQ(Uruchom("pdftoppm -r 20 -png '" + pdf.string() + "' '" + (katalog / "s").string() + "'"), 0) << wyjscie;
        EXPECT_EQ(wyjscie.find("Error"), std::string::npos) << wyjscie;
    }
}

TEST_F(ArkuszeCli, WrongOptionsAreRefusedAndWriteNothing) {
    struct Przypadek {
        const char* plik;
        const char* opcje;
        const char* komunikat;
    };
    const Przypadek przypadki[] = {
        {"a.pdf", "--arkusz B5", "Nieznany format arkusza „B5”"},
        {"a.png", "--arkusz A4", "opcja --arkusz dotyczy tylko pliku PDF"},
        {"a.pdf", "--dpi 300", "opcja --dpi dotyczy tylko pliku PNG"},
        {"a.svg", "--dpi 300", "opcja --dpi dotyczy tylko pliku PNG"},
        {"a.pdf", "--pionowo", "opcja --pionowo wymaga opcji --arkusz"},
        {"a.pdf", "--zakladka 5", "opcja --zakladka wymaga opcji --arkusz"},
        {"a.pdf", "--arkusz A4 --zakladka dużo", "wartość „dużo” opcji --zakladka musi być liczbą od 0 do 100"},
        {"a.pdf", "--arkusz A4 --zakladka 101", "musi być liczbą od 0 do 100"},
        {"a.png", "--dpi 5", "wartość „5” opcji --dpi musi być liczbą od 10 do 2400"},
        {"a.png", "--dpi 2400", "Obraz miałby"},
    };
    for (const Przypadek& p : przypadki) {
        // A refused option must give exit code 2, its message, and no output file.
        EXPECT_EQ(Cli("'" + Przyklad + "' '" + (*this / p.plik).string() + "' " + p.opcje), 2) << p.opcje << wyjscie;
        EXPECT_NE(wyjscie.find(p.komunikat), std::string::npos) << p.opcje << wyjscie;
        EXPECT_FALSE(fs::exists(*this / p.plik)) << p.opcje;
    }
}

TEST_F(ArkuszeCli, SvgHoldsTheTextsAsText) {
#ifdef WG_BEZ_OBRAZOW
    // GTEST_SKIP ends the test here, so nothing below runs in such a build.
    GTEST_SKIP() << "wiertograf-cli built without Qt writes no pictures";
#endif
    const fs::path svg = *this / "przyklad.svg";
    ASSERT_EQ(Cli("'" + Przyklad + "' '" + svg.string() + "' --tabelka"), 0) << wyjscie;
    pugi::xml_document d;
    const pugi::xml_parse_result r = d.load_file(svg.c_str());
    ASSERT_TRUE(r) << r.description();
    std::string teksty;
    // local-name() matches the text elements whatever namespace the SVG declares.
    for (const pugi::xpath_node& n : d.select_nodes("//*[local-name()='text']")) teksty += n.node().child_value() + "\n"s;
    for (const char* t : {"RZĘDNA OSI RUROCIĄGU [m.n.p.m.]", "Punkt wejścia W1", "DATA: marzec 2025"})
        EXPECT_NE(teksty.find(t), std::string::npos) << t;
    // Every text is a text element, not an outline.
    EXPECT_GT(d.select_nodes("//*[local-name()='text']").size(), 50u);
}

TEST_F(ArkuszeCli, PngSizeFollowsTheResolution) {
#ifdef WG_BEZ_OBRAZOW
    GTEST_SKIP() << "wiertograf-cli built without Qt writes no pictures";
#endif
    auto wymiary = [](const std::string& b) {
        // The eight bytes of the PNG signature.
        EXPECT_EQ(b.substr(0, 8), "\x89PNG\r\n\x1a\n"s);
        auto be = [&](size_t i) {
            return (uint32_t(uint8_t(b[i])) << 24) | (uint32_t(uint8_t(b[i + 1])) << 16) |
                   (uint32_t(uint8_t(b[i + 2])) << 8) | uint32_t(uint8_t(b[i + 3]));
        };
        // The big-endian width and height of the IHDR chunk sit at offsets 16 and 20: after the
        // 8-byte signature, the chunk's 4-byte length and its 4-byte type.
        return std::pair<uint32_t, uint32_t>(be(16), be(20));
    };
    ASSERT_EQ(Cli("'" + Przyklad + "' '" + (*this / "a.png").string() + "' --tabelka"), 0) << wyjscie;
    ASSERT_EQ(Cli("'" + Przyklad + "' '" + (*this / "b.png").string() + "' --tabelka --dpi 216"), 0) << wyjscie;
    const auto [w, h] = wymiary(Bajty(*this / "a.png"));
    const auto [w2, h2] = wymiary(Bajty(*this / "b.png"));
    // The one-page PDF's page (the drawing with 10 mm margins) at 2.3516 units per pixel.
    ASSERT_EQ(Cli("'" + Przyklad + "' '" + (*this / "a.pdf").string() + "' --tabelka"), 0) << wyjscie;
    const std::vector<std::string> strony = Strony(*this / "a.pdf");
    ASSERT_EQ(strony.size(), 1u);
    std::istringstream rozmiar(strony[0]);
    double szer = 0, wys = 0;
    std::string x;
    rozmiar >> szer >> x >> wys;
    // Dividing points by 0.2834646 (72 / 254, the points in a tenth of a millimetre) gives drawing
    // units. Dividing those by 2.3516 units per pixel gives the picture's expected pixels, within
    // 2.
    EXPECT_NEAR(w, szer / 0.2834646 / 2.3516, 2);
    EXPECT_NEAR(h, wys / 0.2834646 / 2.3516, 2);
    // The default resolution is 254 / 2.3516 ≈ 108 dpi, so --dpi 216 should give sides about twice
    // as long: a ratio of 216 / 108 ≈ 2.0, within 0.01.
    EXPECT_NEAR(double(w2) / w, 216 / (254 / 2.3516), 0.01);
    EXPECT_NEAR(double(h2) / h, 216 / (254 / 2.3516), 0.01);
}
