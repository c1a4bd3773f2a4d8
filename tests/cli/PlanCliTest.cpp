// wiertograf-cli wspolrzedne, podklad, eksportuj --plan and --plan-i-profil, teren
// --uklad run as a separate process; the plan's DXF read by ezdxf, the plan-and-profile
// PDF checked by qpdf and poppler and looked at as an image.

#include "files/PodkladWProfilu.h"
#include "files/Profil.h"
#include "graphics/MiernikTekstu.h"
#include "model/Generowanie.h"
#include "model/Wspolrzedne.h"
#include "podstawa/Komunikaty.h"
#include "wsparcie/ProfilWzorcowy.h"

#include "UruchomienieCli.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

using namespace wg;
namespace fs = std::filesystem;

namespace {

// A sample base map in DXF shared by the map tests.
const fs::path Mapa = fs::path(WG_KATALOG_TESTOW) / ".." / "files" / "dane" / "rysunki" / "podklad.dxf";
// Python script that reads the exported plan with ezdxf and prints OK when it matches the given
// entry and exit.
const fs::path SkryptDxf = fs::path(WG_KATALOG_TESTOW) / ".." / "peer" / "sprawdz_plan_dxf.py";

// Standard output of a command line, or nothing when it failed.
std::optional<std::string> Wyjscie(const std::string& polecenie) {
    // Runs the command through the shell; a failed start yields no output.
    FILE* f = ::popen(polecenie.c_str(), "r");
    if (!f) return std::nullopt;
    std::string s;
    char b[4096];
    while (size_t n = std::fread(b, 1, sizeof b, f)) s.append(b, n);
    // A non-zero exit status discards what was read, so callers get output only from a command
    // that succeeded.
    return ::pclose(f) == 0 ? std::optional(s) : std::nullopt;
}

// The first page as poppler paints it without smoothing (so that every colour is exact):
// the bands of rows that hold the bore's colour, top to bottom, and the rows of the map's
// grey.
struct TObrazStrony {
    std::vector<std::pair<int, int>> PasyPrzewiertu; // first and last row of each band
    // Both stay -1 when no row holds the map's grey.
    int GoraMapy = -1, DolMapy = -1;
};

std::optional<TObrazStrony> ObrazStrony(const std::string& pdf, const fs::path& katalog) {
    // pdftoppm with -singlefile writes this base name plus ".ppm".
    const fs::path ppm = katalog / "strona";
    // 30 dpi, page 1 only, with anti-aliasing off so that pixels keep the exact drawing colours.
    if (!Wyjscie("pdftoppm -r 30 -aa no -aaVector no -thinlinemode solid -singlefile -f 1 -l 1 '" + pdf + "' '" +
                 ppm.string() + "' 2>/dev/null"))
        return std::nullopt;
    const std::string b = test::Bajty((ppm.string() + ".ppm"));
    // "P6\n<w> <h>\n255\n" then the pixels.
    int w = 0, h = 0, maks = 0, n = 0;
    // %n gives the offset just past the maximum value; only 8-bit images (maximum 255) are
    // handled.
    if (std::sscanf(b.c_str(), "P6 %d %d %d%n", &w, &h, &maks, &n) != 3 || maks != 255 || w <= 0 || h <= 0)
        return std::nullopt;
    // One whitespace byte follows the maximum value before the pixels.
    const size_t start = static_cast<size_t>(n) + 1;
    // The buffer must hold w × h RGB triples, three bytes each, after the header.
    if (b.size() < start + size_t(w) * size_t(h) * 3) return std::nullopt;
    TObrazStrony o;
    // Starts far below 0, so the first bore row always opens a new band.
    int ostatni = -10;
    for (int y = 0; y < h; ++y) {
        bool przewiert = false, mapa = false;
        for (int x = 0; x < w; ++x) {
            const auto* q = reinterpret_cast<const unsigned char*>(b.data() + start + (size_t(y) * w + x) * 3);
            przewiert = przewiert || (q[0] == 128 && q[1] == 0 && q[2] == 128); // KolorRurociagu
            mapa = mapa || (q[0] == 191 && q[1] == 191 && q[2] == 191);          // KolorPodkladu
        }
        if (przewiert) {
            // A bore row right after the previous one extends the band; a gap of even one row
            // starts a new band.
            if (y > ostatni + 1) o.PasyPrzewiertu.push_back({y, y});
            o.PasyPrzewiertu.back().second = y;
            ostatni = y;
        }
        if (mapa) {
            // Only the first and last grey rows are kept; gaps between them are not recorded.
            if (o.GoraMapy < 0) o.GoraMapy = y;
            o.DolMapy = y;
        }
    }
    return o;
}

class PlanCli : public test::TestCli {
  protected:
    std::string profil_, zWspolrzednymi_;

    // Each test starts from a freshly saved reference profile; the coordinates file is only named
    // here and is written by Wspolrzedne.
    void SetUp() override {
        TestCli::SetUp();
        // The reference profile (120 m) with its drawing.
        TDokument d = wzorzec::ProfilWzorcowy();
        MiernikTekstu miernik;
        // Regenerated first, so the saved file carries a drawing.
        RegenerujPoZmianieDanych(d, {miernik, ',', {}, nullptr});
        profil_ = (katalog_ / "profil.wgf").string();
        ZapiszProfil(d, profil_);
        zWspolrzednymi_ = (katalog_ / "wsp.wgf").string();
    }

    // Entry and exit are 72 m and 96 m apart on the two axes: √(72² + 96²) = 120 m, the length of
    // the reference profile. The two points use a comma and a semicolon as separators.
    test::TWynikCli Wspolrzedne(const std::string& wy) {
        return Uruchom({"wspolrzedne", profil_, wy, "--uklad", "2177", "--wejscie", "5712000,6543000", "--wyjscie",
                        "5712072;6543096", "--pas", "8"});
    }
};

} // namespace

TEST_F(PlanCli, CoordinatesStoredInTheGeodeticOrder) {
    // The point pair is echoed to three decimals; nothing goes to standard error.
    const test::TWynikCli w = Wspolrzedne(zWspolrzednymi_);
    ASSERT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(w.wyjscie, "Współrzędne przejścia: układ PL-2000 strefa 6 (EPSG:2177), wejście X = 5712000.000 Y = "
                         "6543000.000, wyjście X = 5712072.000 Y = 6543096.000\n");
    EXPECT_EQ(w.bledy, "");
    TDokument d;
    ZaladujProfil(zWspolrzednymi_, d);
    const std::optional<TWspolrzednePrzejscia> x = CzytajWspolrzedne(d.Rozszerzenia);
    ASSERT_TRUE(x);
    EXPECT_EQ(*x, (TWspolrzednePrzejscia{2177, {5712000.0, 6543000.0}, {5712072.0, 6543096.0}}));
    // The strip width from --pas is stored in the plan settings.
    EXPECT_EQ(CzytajUstawieniaPlanu(d.Rozszerzenia).SzerokoscPasa, 8.0);
    // Only the section was added: the profile as the program saves it, byte for byte, before it.
    const std::string zapisany = (katalog_ / "zapisany.wgf").string();
    ASSERT_EQ(Uruchom({"eksportuj", profil_, zapisany}).kod, 0);
    const std::string przed = test::Bajty(zapisany), po = test::Bajty(zWspolrzednymi_);
    // The file saved with coordinates starts with the plain export of the same profile, so the
    // coordinates only add to its end.
    EXPECT_EQ(po.substr(0, przed.size()), przed);

    // A plan longer than the profile is a warning, not a refusal.
    const test::TWynikCli dlugi = Uruchom({"wspolrzedne", profil_, (katalog_ / "d.wgf").string(), "--uklad", "2180",
                                           "--wejscie", "400000,500000", "--wyjscie", "400000,500200"});
    // 200 m against the 120 m profile is only a warning on standard error.
    EXPECT_EQ(dlugi.kod, 0);
    EXPECT_NE(dlugi.bledy.find("Uwaga: Odległość wejścia od wyjścia w planie (200,00 m)"), std::string::npos)
        << dlugi.bledy;

    // Never created by the cases below: a missing system, a non-numeric or unknown code, a single
    // value, identical points, a .txt output, and a missing input (1).
    const fs::path wy = katalog_ / "x.wgf";
    const struct {
        std::vector<std::string> argumenty;
        int kod;
    } bledne[] = {
        {{"wspolrzedne", profil_, wy.string(), "--wejscie", "1,2", "--wyjscie", "3,4"}, 2},
        {{"wspolrzedne", profil_, wy.string(), "--uklad", "abc", "--wejscie", "1,2", "--wyjscie", "3,4"}, 2},
        {{"wspolrzedne", profil_, wy.string(), "--uklad", "1", "--wejscie", "1,2", "--wyjscie", "3,4"}, 2},
        {{"wspolrzedne", profil_, wy.string(), "--uklad", "2177", "--wejscie", "1", "--wyjscie", "3,4"}, 2},
        {{"wspolrzedne", profil_, wy.string(), "--uklad", "2177", "--wejscie", "1,2", "--wyjscie", "1,2"}, 2},
        {{"wspolrzedne", profil_, (katalog_ / "x.txt").string(), "--uklad", "2177", "--wejscie", "1,2", "--wyjscie",
          "3,4"},
         2},
        {{"wspolrzedne", (katalog_ / "brak.wgf").string(), wy.string(), "--uklad", "2177", "--wejscie", "1,2",
          "--wyjscie", "3,4"},
         1},
    };
    for (const auto& b : bledne) {
        const test::TWynikCli r = Uruchom(b.argumenty);
        EXPECT_EQ(r.kod, b.kod) << b.argumenty[3] << " " << r.bledy;
        EXPECT_FALSE(fs::exists(wy));
    }
}

TEST_F(PlanCli, ABaseMapAttachedInItsOwnSystem) {
    // Without coordinates the map has no place: a data error.
    const std::string wy = (katalog_ / "mapa.wgf").string();
    // A profile without coordinates cannot place the map, which is a data error (1), and no file
    // is written.
    test::TWynikCli w = Uruchom({"podklad", profil_, Mapa.string(), wy});
    EXPECT_EQ(w.kod, 1);
    EXPECT_NE(w.bledy.find(KomunikatPlanBezWspolrzednych), std::string::npos) << w.bledy;
    EXPECT_FALSE(fs::exists(wy));

    ASSERT_EQ(Wspolrzedne(zWspolrzednymi_).kod, 0);
    // The corridor width given as an option is stored with the map.
    w = Uruchom({"podklad", zWspolrzednymi_, Mapa.string(), wy, "--korytarz", "50"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(w.wyjscie.rfind("Wczytano podkład mapy: ", 0), 0u) << w.wyjscie;
    // One 3DFACE in the sample map is skipped and counted in the report.
    EXPECT_NE(w.wyjscie.find("pominięte obiekty: 1 × 3DFACE"), std::string::npos) << w.wyjscie;
    TDokument d;
    ZaladujProfil(wy, d);
    const std::optional<TPodkladMapy> m = CzytajPodklad(d.Rozszerzenia);
    ASSERT_TRUE(m);
    EXPECT_EQ(m->Plik, "podklad.dxf");
    EXPECT_EQ(m->Korytarz, 50.0);

    // Given in PL-2000 zone 6 to a crossing in PL-1992.
    const std::string w1992 = (katalog_ / "w1992.wgf").string();
    // Entry and exit are converted from zone 6 to the 1992 system and stored as 2180, so the map
    // keeps its own system and is not moved into the crossing's.
    const TPrzeliczenieUkladow p(KodEpsg::Pl2000Strefa6, KodEpsg::Pl1992);
    const auto punkt = [&](TPunktGeodezyjny g) {
        const TPunktGeodezyjny q = p.Przelicz(g);
        // std::to_string uses the C locale and its dot, so the comma here only separates X from Y.
        return std::to_string(q.X) + "," + std::to_string(q.Y);
    };
    ASSERT_EQ(Uruchom({"wspolrzedne", profil_, w1992, "--uklad", "2180", "--wejscie", punkt({5712000.0, 6543000.0}),
                       "--wyjscie", punkt({5712072.0, 6543096.0})})
                  .kod,
              0);
    // --uklad names the map's system, which is stored with it.
    w = Uruchom({"podklad", w1992, Mapa.string(), wy, "--uklad", "2177"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    ZaladujProfil(wy, d);
    EXPECT_EQ(CzytajPodklad(d.Rozszerzenia)->UkladMapy, 2177);

    const struct {
        std::vector<std::string> argumenty;
        int kod;
    } bledne[] = {
        {{"podklad", zWspolrzednymi_, (katalog_ / "mapa.wmf").string(), wy}, 2},
        {{"podklad", zWspolrzednymi_, Mapa.string(), wy, "--uklad", "x"}, 2},
        {{"podklad", zWspolrzednymi_, Mapa.string(), wy, "--korytarz", "-5"}, 2},
        {{"podklad", zWspolrzednymi_, Plik("zla.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\nx\n"), wy}, 1},
    };
    // Removed because earlier calls wrote this file, and every refusal below must leave it absent.
    fs::remove(wy);
    // A .wmf map, a bad system, a negative corridor (2), and a DXF whose coordinate value is not a
    // number (1).
    for (const auto& b : bledne) {
        const test::TWynikCli r = Uruchom(b.argumenty);
        EXPECT_EQ(r.kod, b.kod) << b.argumenty[2] << " " << r.bledy;
        EXPECT_FALSE(fs::exists(wy));
    }
}

TEST_F(PlanCli, ThePlanInDxfAtItsGridCoordinatesAsEzdxfReadsIt) {
    ASSERT_EQ(Wspolrzedne(zWspolrzednymi_).kod, 0);
    const std::string zMapa = (katalog_ / "mapa.wgf").string();
    ASSERT_EQ(Uruchom({"podklad", zWspolrzednymi_, Mapa.string(), zMapa}).kod, 0);
    const std::string dxf = (katalog_ / "plan.dxf").string();
    const test::TWynikCli w = Uruchom({"eksportuj", zMapa, dxf, "--plan"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    // Standard error is merged into the captured output, so any complaint from the script makes
    // the comparison fail.
    const std::optional<std::string> ezdxf =
        Wyjscie("/usr/bin/python3 " + SkryptDxf.string() + " " + dxf + " 5712000,6543000 5712072,6543096 2>&1");
    ASSERT_TRUE(ezdxf);
    EXPECT_EQ(*ezdxf, "OK\n");

    // The options that do not fit the output, and a profile without coordinates.
    const struct {
        // b.argumenty[2] is the output path in every case: a PNG with --plan, DXF with the
        // combined sheet, both options, or no coordinates (1).
        std::vector<std::string> argumenty;
        int kod;
    } bledne[] = {
        {{"eksportuj", zMapa, (katalog_ / "p.png").string(), "--plan"}, 2},
        {{"eksportuj", zMapa, (katalog_ / "p.dxf").string(), "--plan-i-profil"}, 2},
        {{"eksportuj", zMapa, (katalog_ / "p.pdf").string(), "--plan", "--plan-i-profil"}, 2},
        {{"eksportuj", profil_, (katalog_ / "p.dxf").string(), "--plan"}, 1},
    };
    for (const auto& b : bledne) {
        const test::TWynikCli r = Uruchom(b.argumenty);
        EXPECT_EQ(r.kod, b.kod) << b.argumenty[2] << " " << r.bledy;
        EXPECT_FALSE(fs::exists(b.argumenty[2]));
    }
}

TEST_F(PlanCli, PlanAndProfileSheetsAreAValidPdf) {
    ASSERT_EQ(Wspolrzedne(zWspolrzednymi_).kod, 0);
    const std::string zMapa = (katalog_ / "mapa.wgf").string();
    ASSERT_EQ(Uruchom({"podklad", zWspolrzednymi_, Mapa.string(), zMapa}).kod, 0);
    // strony 0 means the combined sheet with A3 and a title block needs more than one page.
    const struct {
        std::vector<std::string> opcje;
        int strony; // 0: at least one
    } przypadki[] = {
        {{"--plan-i-profil"}, 1},
        {{"--plan-i-profil", "--arkusz", "A3", "--tabelka"}, 0},
        {{"--plan"}, 1},
    };
    int n = 0;
    for (const auto& c : przypadki) {
        // Each case writes its own numbered file.
        const std::string pdf = (katalog_ / ("p" + std::to_string(n++) + ".pdf")).string();
        std::vector<std::string> a{"eksportuj", zMapa, pdf};
        a.insert(a.end(), c.opcje.begin(), c.opcje.end());
        const test::TWynikCli w = Uruchom(a);
        ASSERT_EQ(w.kod, 0) << w.bledy;
        // Any qpdf failure or complaint stops the case.
        const std::optional<std::string> qpdf = Wyjscie("qpdf --check " + pdf + " 2>&1");
        ASSERT_TRUE(qpdf) << pdf;
        EXPECT_NE(qpdf->find("No syntax or stream encoding errors found"), std::string::npos) << *qpdf;
        const std::optional<std::string> info = Wyjscie("pdfinfo " + pdf);
        ASSERT_TRUE(info);
        const size_t p = info->find("Pages:");
        ASSERT_NE(p, std::string::npos);
        // Skips the six characters of "Pages:"; stoi passes over the spaces after it.
        const int strony = std::stoi(info->substr(p + 6));
        if (c.strony) {
            EXPECT_EQ(strony, c.strony) << c.opcje[0];
        } else {
            EXPECT_GE(strony, 2);
        }
        // The plan's texts are there: the stationing, the entry's name and coordinates.
        const std::optional<std::string> tekst = Wyjscie("pdftotext -enc UTF-8 " + pdf + " -");
        ASSERT_TRUE(tekst);
        // The stationing, the entry label and the entry's X coordinate to two decimals.
        for (const char* t : {"0+050", "Wejście Punkt wejścia", "5712000.00"})
            EXPECT_NE(tekst->find(t), std::string::npos) << t << " in " << pdf;
        // The profile (its legend) only where asked for.
        EXPECT_EQ(tekst->find("Skala Pionowa") != std::string::npos, c.opcje[0] == "--plan-i-profil") << pdf;

        // Looked at: the grey map under the plan; the plan's bore line a thin band, above the
        // profile's pipe where the profile is drawn too, and the map all above the profile.
        if (c.strony != 1) continue;
        // The rendering runs only for the single-page cases.
        const std::optional<TObrazStrony> obraz = ObrazStrony(pdf, katalog_);
        ASSERT_TRUE(obraz) << "pdftoppm " << pdf;
        EXPECT_GE(obraz->GoraMapy, 0) << pdf;
        const auto& pasy = obraz->PasyPrzewiertu;
        // The combined sheet shows the bore twice, in the plan and as the profile's pipe; the plan
        // alone shows it once.
        ASSERT_EQ(pasy.size(), c.opcje[0] == "--plan-i-profil" ? 2u : 1u) << pdf;
        // At 30 dpi the plan's bore band is at most 6 rows tall.
        EXPECT_LE(pasy[0].second - pasy[0].first, 6) << pdf; // the line, the entry's and exit's circles
        if (pasy.size() == 2) {
            // The map's last grey row lies above the pipe's first row, so the map stays above the
            // profile.
            EXPECT_LT(obraz->DolMapy, pasy[1].first) << pdf;
            EXPECT_GT(pasy[1].second - pasy[1].first, 20) << pdf; // the pipe goes down and up again
        }
    }
}

TEST_F(PlanCli, TerrainStoresItsSystemWithTheCoordinatesItIsGiven) {
    // Semicolon-separated measured points: number, X, Y and height.
    const std::string pomiar = Plik("pomiar.txt", "1;5712006.0;6543008.0;102.0\n2;5712030.0;6543040.0;100.5\n"
                                                  "3;5712060.0;6543080.0;101.0\n");
    const std::string wy = (katalog_ / "t.wgf").string();
    // The system is accepted with its "EPSG:" prefix and stored as the bare code.
    const test::TWynikCli w = Uruchom({"teren", profil_, pomiar, wy, "--uklad", "EPSG:2177", "--wejscie",
                                       "5712000;6543000", "--wyjscie", "5712072;6543096"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    TDokument d;
    ZaladujProfil(wy, d);
    EXPECT_EQ(CzytajWspolrzedne(d.Rozszerzenia),
              (TWspolrzednePrzejscia{2177, {5712000.0, 6543000.0}, {5712072.0, 6543096.0}}));
    EXPECT_EQ(CzytajPunktyPomiaru(d.Rozszerzenia).size(), 3u);
    // An unknown code is refused as usage.
    EXPECT_EQ(Uruchom({"teren", profil_, pomiar, wy, "--uklad", "99999999", "--wejscie", "5712000;6543000",
                       "--wyjscie", "5712072;6543096"})
                  .kod,
              2);
}
