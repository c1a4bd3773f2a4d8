// wiertograf-cli rysunek run as a separate process.

#include "files/Profil.h"
#include "podstawa/Komunikaty.h"

#include "UruchomienieCli.h"

#include <filesystem>
#include <fstream>

using namespace wg;
using namespace wg::test;
namespace fs = std::filesystem;

namespace {

using Wynik = TWynikCli;

using RysunekCli = TestCli;

// Builds the path of a drawing fixture by going from the test folder up one level and into
// files/dane/rysunki.
fs::path Rysunek(const std::string& nazwa) {
    return fs::path(WG_KATALOG_TESTOW) / ".." / "files" / "dane" / "rysunki" / nazwa;
}

} // namespace

TEST_F(RysunekCli, DxfAndWmfBecomeDrawingFilesInTheirOwnUnits) {
    const std::string wyjscie = (katalog_ / "mapa.wgr").string();
    // Converts the DXF fixture into a .wgr file. The status line must name 10 and the count of
    // entities for each kind.
    const Wynik w = Uruchom({"rysunek", Rysunek("rysunek.dxf").string(), wyjscie});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(w.wyjscie, TekstKomunikatu(StatusRysunekZapisany, {"10", "2 × 3DFACE, 1 × XLINE"}) + "\n");
    const std::string plik = Bajty(wyjscie);
    // With a start position of 0, rfind can only match at offset 0, so this checks that the file
    // begins with these bytes. The header line ends in CRLF, the unit factor for DXF is 1, and the
    // "Elementy" line follows.
    EXPECT_EQ(plik.rfind("WIERTOGRAF RYSUNEK 1.0\r\n 1.0000000000000000E+000\r\nElementy\r\n", 0), 0u);

    const Wynik m = Uruchom({"rysunek", Rysunek("rysunek.wmf").string(), (katalog_ / "m.wgr").string()});
    ASSERT_EQ(m.kod, 0) << m.bledy;
    // The same header for the WMF fixture, but with a unit factor of 1E-003 instead of 1.
    EXPECT_EQ(Bajty(katalog_ / "m.wgr").rfind("WIERTOGRAF RYSUNEK 1.0\r\n 1.0000000000000000E-003\r\n", 0), 0u);
}

TEST_F(RysunekCli, WrongCallsExitTwoAndUnreadableFilesOneWithoutAnOutput) {
    const std::string wyjscie = (katalog_ / "x.wgr").string();
    const std::string zly = Plik("zly.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n");
    const struct {
        std::vector<std::string> argumenty;
        int kod;
    } przypadki[] = {
        {{"rysunek", Rysunek("rysunek.dxf").string()}, 2},
        {{"rysunek", Plik("a.txt", "x"), wyjscie}, 2},
        {{"rysunek", Rysunek("rysunek.dxf").string(), (katalog_ / "x.wgf").string()}, 2},
        {{"rysunek", (katalog_ / "brak.dxf").string(), wyjscie}, 1},
        {{"rysunek", zly, wyjscie}, 1},
        {{"rysunek", Plik("zly.wmf", "nie metaplik"), wyjscie}, 1},
    };
    // These calls should exit 2: a missing output, a .txt input and a .wgf output. These should
    // exit 1: a missing DXF, the cut-off DXF and a WMF that is not a metafile. After each run the
    // shared output path must still not exist.
    for (const auto& p : przypadki) {
        const Wynik w = Uruchom(p.argumenty);
        EXPECT_EQ(w.kod, p.kod) << p.argumenty[1] << ": " << w.bledy;
        EXPECT_FALSE(fs::exists(wyjscie));
    }
    // Runs the cut-off DXF again, this time to check the error text on stderr.
    EXPECT_NE(Uruchom({"rysunek", zly, wyjscie}).bledy.find(TekstKomunikatu(KomunikatRysunekDxf, {"6", PrzyczynaDxfBezEof})),
              std::string::npos);
}
