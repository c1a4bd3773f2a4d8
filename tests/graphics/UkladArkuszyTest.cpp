// Sheets: the layout of a drawing on office paper, what each sheet shows, and the sheet
// PDF checked by real readers and measured on a rendered page.
#include "files/Profil.h"
#include "graphics/EksportArkuszy.h"
#include "graphics/EksportPdf.h"
#include "graphics/MiernikTekstu.h"
#include "graphics/UkladArkuszy.h"
#include "model/WrysujTab.h"
#include "wsparcie/Elementy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <unistd.h>

using namespace wg;
using namespace wg::test;
namespace fs = std::filesystem;

namespace {

TGraniceEksportu Granice(int32_t x0, int32_t y0, int32_t x1, int32_t y1) { return {false, x0, y0, x1, y1}; }

// The example profile's drawing with its title block, as `eksportuj --tabelka` takes it.
struct TPrzyklad {
    TDokument d;
    GGrafika tabelka;
    std::vector<const GGrafika*> listy;
    TPrzyklad() {
        ZaladujProfil(fs::path(WG_KATALOG_TESTOW) / ".." / ".." / "examples" / "przyklad.wgf", d);
        WrysujTabDoEksportu(d, tabelka);
        listy = {&d.GrafikaProfilu, &tabelka};
    }
};

bool NaArkuszu(const TArkusz& a, const DPunkt& p) {
    return p.x >= a.MinX && p.x <= a.MinX + a.Szerokosc && p.y >= a.MinY && p.y <= a.MinY + a.Wysokosc;
}

// Count, reading order, overlap of neighbours and every point of the drawing on a sheet.
void SprawdzUklad(const TUkladArkuszy& u, const std::vector<const GGrafika*>& listy, size_t arkuszy) {
    ASSERT_EQ(u.Arkusze.size(), arkuszy);
    ASSERT_EQ(size_t(u.Wiersze * u.Kolumny), arkuszy);
    EXPECT_EQ(u.Skala, 1.0);
    for (size_t i = 0; i < u.Arkusze.size(); ++i) {
        const TArkusz& a = u.Arkusze[i];
        EXPECT_EQ(a.Numer, int(i) + 1);
        EXPECT_EQ(a.Wiersz, int(i) / u.Kolumny);
        EXPECT_EQ(a.Kolumna, int(i) % u.Kolumny);
        EXPECT_DOUBLE_EQ(a.Szerokosc, u.SzerokoscPola());
        EXPECT_DOUBLE_EQ(a.Wysokosc, u.WysokoscPola());
        if (a.Kolumna > 0) { // right of its left neighbour, sharing the overlap
            const TArkusz& l = u.Arkusze[i - 1];
            EXPECT_DOUBLE_EQ(l.MinX + l.Szerokosc - a.MinX, u.Zakladka);
            EXPECT_DOUBLE_EQ(l.MinY, a.MinY);
        }
        if (a.Wiersz > 0) { // below the sheet above it
            const TArkusz& g = u.Arkusze[i - size_t(u.Kolumny)];
            EXPECT_DOUBLE_EQ(a.MinY + a.Wysokosc - g.MinY, u.Zakladka);
            EXPECT_DOUBLE_EQ(g.MinX, a.MinX);
        }
    }
    size_t punkty = 0;
    for (const GGrafika* g : listy)
        for (const GElement& e : g->Elementy)
            for (const DPunkt& p : e.Punkty) {
                ++punkty;
                bool jest = false;
                for (const TArkusz& a : u.Arkusze) jest = jest || NaArkuszu(a, p);
                ASSERT_TRUE(jest) << p.x << " " << p.y;
            }
    EXPECT_GT(punkty, 100u);
}

std::string Bajty(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// A binary grey PGM (P5, 8 bits) as rows of bytes.
struct TObraz {
    int w = 0, h = 0;
    std::string piksele;
    unsigned char operator()(int x, int y) const { return static_cast<unsigned char>(piksele[size_t(y) * w + x]); }
};

TObraz CzytajPgm(const fs::path& p) {
    const std::string b = Bajty(p);
    std::istringstream s(b);
    std::string magia;
    int max = 0;
    TObraz o;
    s >> magia >> o.w >> o.h >> max;
    s.get();
    o.piksele = b.substr(size_t(s.tellg()));
    EXPECT_EQ(magia, "P5");
    EXPECT_EQ(o.piksele.size(), size_t(o.w) * o.h);
    return o;
}

class ArkuszePdf : public ::testing::Test {
  protected:
    fs::path katalog = fs::temp_directory_path() / ("wg-arkusze-" + std::to_string(::getpid()));
    void SetUp() override { fs::create_directories(katalog); }
    void TearDown() override { fs::remove_all(katalog); }
};

} // namespace

TEST(UkladArkuszy, ExampleOnA4Landscape) {
    const TPrzyklad p;
    const TUkladArkuszy u = UkladArkuszy(GraniceEksportu(p.listy), TUstawieniaArkuszy{});
    EXPECT_DOUBLE_EQ(u.SzerokoscPapieru, 2970.0);
    EXPECT_DOUBLE_EQ(u.WysokoscPapieru, 2100.0);
    EXPECT_DOUBLE_EQ(u.Zakladka, 100.0);
    // 310 x 298 mm of drawing on 277 x 190 mm of printed paper: two columns, two rows.
    EXPECT_EQ(u.Kolumny, 2);
    SprawdzUklad(u, p.listy, 4);
}

TEST(UkladArkuszy, ExampleOnA3Portrait) {
    const TPrzyklad p;
    TUstawieniaArkuszy s;
    s.Format = "a3";
    s.Pionowo = true;
    const TUkladArkuszy u = UkladArkuszy(GraniceEksportu(p.listy), s);
    EXPECT_DOUBLE_EQ(u.SzerokoscPapieru, 2970.0);
    EXPECT_DOUBLE_EQ(u.WysokoscPapieru, 4200.0);
    EXPECT_EQ(u.Wiersze, 1);
    SprawdzUklad(u, p.listy, 2);
}

TEST(UkladArkuszy, CountsAtTheEdges) {
    // A4 landscape: the printed part is 2770 x 1900, the drawing keeps 20 units of room.
    struct Przypadek {
        const char* nazwa;
        TGraniceEksportu g;
        double zakladka;
        int kolumny, wiersze;
    };
    const Przypadek przypadki[] = {
        {"empty drawing", TGraniceEksportu{}, 100, 1, 1},
        {"exactly one printed part wide", Granice(0, 0, 2730, 100), 100, 1, 1},
        {"one unit wider", Granice(0, 0, 2731, 100), 100, 2, 1},
        {"two sheets exactly, overlap 10 mm", Granice(0, 0, 2770 * 2 - 100 - 40, 1860), 100, 2, 1},
        {"a unit more needs a third", Granice(0, 0, 2770 * 2 - 100 - 39, 1860), 100, 3, 1},
        {"without overlap", Granice(0, 0, 2770 * 2 - 40, 1861), 0, 2, 2},
        {"overlap beyond the sheet is clamped", Granice(0, 0, 10000, 100), 1e9, 8, 1},
        {"negative overlap is none", Granice(-5000, -5000, 5000, -4000), -50, 4, 1},
    };
    for (const Przypadek& p : przypadki) {
        TUstawieniaArkuszy s;
        s.Zakladka = p.zakladka;
        const TUkladArkuszy u = UkladArkuszy(p.g, s);
        EXPECT_EQ(u.Kolumny, p.kolumny) << p.nazwa;
        EXPECT_EQ(u.Wiersze, p.wiersze) << p.nazwa;
        EXPECT_EQ(u.Arkusze.size(), size_t(p.kolumny * p.wiersze)) << p.nazwa;
        EXPECT_GE(u.Zakladka, 0.0) << p.nazwa;
        // Centred: as much blank before the drawing as after it.
        const TArkusz& pierwszy = u.Arkusze.front();
        const TArkusz& ostatni = u.Arkusze.back();
        if (!p.g.Puste) {
            EXPECT_NEAR(p.g.MinX - pierwszy.MinX, ostatni.MinX + ostatni.Szerokosc - p.g.MaxX, 1e-6) << p.nazwa;
        }
    }
}

TEST(UkladArkuszy, RefusesWhatCannotBePrinted) {
    TUstawieniaArkuszy s;
    s.Format = "B5";
    EXPECT_THROW(UkladArkuszy(Granice(0, 0, 100, 100), s), std::invalid_argument);
    // A coordinate at the edge of the range would need millions of sheets.
    EXPECT_THROW(UkladArkuszy(Granice(-2000000000, 0, 2000000000, 100), TUstawieniaArkuszy{}), std::invalid_argument);
    // No paper, or paper that is not a number: nothing to print on.
    EXPECT_THROW(UkladArkuszy(Granice(0, 0, 100, 100), 0.0, 2970.0, 0.0, false), std::invalid_argument);
    EXPECT_THROW(UkladArkuszy(Granice(0, 0, 100, 100), 2100.0, std::nan(""), 0.0, true), std::invalid_argument);
    // A small page keeps a smaller margin rather than none.
    EXPECT_EQ(UkladArkuszy(Granice(0, 0, 100, 100), 200.0, 300.0, 0.0, false).Margines, 50.0);
    // Fitting takes any size.
    s.Format = "A0";
    s.Dopasuj = true;
    EXPECT_EQ(UkladArkuszy(Granice(-2000000000, 0, 2000000000, 100), s).Arkusze.size(), 1u);
}

TEST(UkladArkuszy, FittedToOneSheetWithBothScales) {
    const TPrzyklad p;
    TUstawieniaArkuszy s;
    s.Dopasuj = true;
    const TUkladArkuszy u = UkladArkuszy(GraniceEksportu(p.listy), s);
    ASSERT_EQ(u.Arkusze.size(), 1u);
    EXPECT_LT(u.Skala, 1.0);
    const TArkusz& a = u.Arkusze[0];
    // The whole drawing on it, touching one pair of edges.
    const TGraniceEksportu g = GraniceEksportu(p.listy);
    EXPECT_LE(a.MinX, g.MinX - ZapasRysunku + 1e-6);
    EXPECT_LE(a.MinY, g.MinY - ZapasRysunku + 1e-6);
    EXPECT_GE(a.MinX + a.Szerokosc, g.MaxX + ZapasRysunku - 1e-6);
    EXPECT_GE(a.MinY + a.Wysokosc, g.MaxY + ZapasRysunku - 1e-6);
    EXPECT_NEAR(std::min(a.Szerokosc - (g.MaxX - g.MinX), a.Wysokosc - (g.MaxY - g.MinY)), 2 * ZapasRysunku, 1e-6);
    EXPECT_NEAR(a.Szerokosc * u.Skala, u.SzerokoscPola(), 1e-6);

    const std::string opis = OpisArkusza(u, a, "przyklad.wgf", p.d.SkalaPozioma, p.d.SkalaPionowa);
    std::smatch m;
    ASSERT_TRUE(std::regex_match(opis, m, std::regex("Arkusz 1 z 1 – przyklad\\.wgf – skala 1:(\\d+) / 1:(\\d+)")))
        << opis;
    EXPECT_EQ(std::stoi(m[1]), std::lround(p.d.SkalaPozioma / u.Skala));
    EXPECT_EQ(std::stoi(m[2]), std::lround(p.d.SkalaPionowa / u.Skala));
    EXPECT_GT(std::stoi(m[1]), p.d.SkalaPozioma);

    const TUkladArkuszy r = UkladArkuszy(GraniceEksportu(p.listy), TUstawieniaArkuszy{});
    EXPECT_EQ(OpisArkusza(r, r.Arkusze[1], "przyklad.wgf", 500, 100), "Arkusz 2 z 4 – przyklad.wgf");
    EXPECT_EQ(OpisArkusza(r, r.Arkusze[0], "", 500, 100), "Arkusz 1 z 4");
}

TEST(TrescArkusza, ElementsMovedOntoThePaperAndCulled) {
    MiernikTekstu miernik;
    GGrafika g;
    g.Elementy = {Linia({0, 0}, {5000, 0}), Linia({100, 50}, {200, 50}), Linia({4000, 900}, {4100, 900})};
    const std::vector<const GGrafika*> listy = {&g};
    const TUkladArkuszy u = UkladArkuszy(GraniceEksportu(listy), TUstawieniaArkuszy{});
    ASSERT_EQ(u.Arkusze.size(), 2u);
    const TTrescArkusza l = TrescArkusza(listy, u, u.Arkusze[0], "Arkusz 1 z 2", miernik);
    const TTrescArkusza p = TrescArkusza(listy, u, u.Arkusze[1], "Arkusz 2 z 2", miernik);
    // The long line crosses both sheets; each short one lies on one.
    ASSERT_EQ(l.Rysunek.Elementy.size(), 2u);
    ASSERT_EQ(p.Rysunek.Elementy.size(), 2u);
    const DPunkt a = l.Rysunek.Elementy[1].Punkty[0];
    EXPECT_DOUBLE_EQ(a.x, u.Margines + 100 - u.Arkusze[0].MinX);
    EXPECT_DOUBLE_EQ(a.y, u.Margines + 50 - u.Arkusze[0].MinY);
    EXPECT_DOUBLE_EQ(p.Rysunek.Elementy[1].Punkty[1].x - p.Rysunek.Elementy[1].Punkty[0].x, 100.0);
    EXPECT_EQ(l.PoleMinX, u.Margines);
    EXPECT_EQ(l.PoleSzerokosc, u.SzerokoscPola());
    // Eight corner marks and two overlap marks on the left sheet, eight on the right one;
    // the label last, inside the paper's bottom margin.
    auto linie = [](const GGrafika& o) {
        return std::count_if(o.Elementy.begin(), o.Elementy.end(), [](const GElement& e) { return e.Typ == TypElementu::Linia; });
    };
    EXPECT_EQ(linie(l.Opis), 10);
    EXPECT_EQ(linie(p.Opis), 8);
    const GElement& opis = p.Opis.Elementy.back();
    EXPECT_EQ(opis.Tekst, "Arkusz 2 z 2");
    EXPECT_GT(opis.MinY, 0);
    EXPECT_LT(opis.MaxY, u.Margines);
    EXPECT_GT(opis.MaxX, opis.MinX);
    for (const GElement& e : l.Opis.Elementy)
        for (const DPunkt& q : e.Punkty) {
            EXPECT_GE(q.x, 0.0);
            EXPECT_LE(q.x, u.SzerokoscPapieru);
            EXPECT_GE(q.y, 0.0);
            EXPECT_LE(q.y, u.WysokoscPapieru);
        }
}

TEST(TrescArkusza, FittedTextsShrinkWithTheDrawing) {
    MiernikTekstu miernik;
    GGrafika g;
    GElement n;
    n.Typ = TypElementu::Napis;
    n.Tekst = "RZĘDNA";
    n.Wysokosc = 40;
    n.Szerokosc = 20;
    UstawPunkty(n, {{0, 0}, {0, 40}, {200, 40}, {200, 0}});
    g.Elementy = {n, Linia({0, 0}, {20000, 0})};
    TUstawieniaArkuszy s;
    s.Dopasuj = true;
    const std::vector<const GGrafika*> listy = {&g};
    const TUkladArkuszy u = UkladArkuszy(GraniceEksportu(listy), s);
    const TTrescArkusza t = TrescArkusza(listy, u, u.Arkusze[0], "x", miernik);
    const GElement& m = t.Rysunek.Elementy[0];
    EXPECT_EQ(m.Wysokosc, std::lround(40 * u.Skala));
    EXPECT_NEAR(m.Punkty[2].x - m.Punkty[0].x, 200 * u.Skala, 1e-9);
    EXPECT_EQ(t.Rysunek.Elementy[1].Grubosc, 1); // pens keep their width
}

TEST_F(ArkuszePdf, SheetPdfPassesQpdfAndMeasuresTrueScale) {
    MiernikTekstu miernik;
    // 10 m at 1:500 is 200 units; a thick bar that long with a cross bar to find it by.
    GGrafika g;
    g.Elementy = {Linia({1000, 1000}, {1200, 1000}, 20), Linia({0, 0}, {4000, 1500})};
    std::vector<GGrafika> raport(1);
    raport[0].Elementy = {Linia({150, 2800}, {1950, 2800})};
    const std::vector<const GGrafika*> listy = {&g};
    TUstawieniaArkuszy s;
    s.Format = "A4";
    const TUkladArkuszy u = UkladArkuszy(GraniceEksportu(listy), s);
    ASSERT_EQ(u.Arkusze.size(), 2u);
    TDaneArkuszy dane;
    dane.NazwaPliku = "próba.wgf";
    dane.Dodatkowe = &raport;
    std::ostringstream wy;
    ZapiszStronyPDF(wy, StronyArkuszy(listy, u, dane, miernik).Strony, miernik.SciezkaCzcionki());
    const fs::path pdf = katalog / "arkusze.pdf";
    std::ofstream(pdf, std::ios::binary) << wy.str();

    ASSERT_EQ(std::system(("qpdf --check '" + pdf.string() + "' > '" + (katalog / "qpdf.txt").string() + "'").c_str()), 0)
        << Bajty(katalog / "qpdf.txt");
    ASSERT_EQ(std::system(("pdfinfo '" + pdf.string() + "' > '" + (katalog / "info.txt").string() + "'").c_str()), 0);
    const std::string info = Bajty(katalog / "info.txt");
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +3\n"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("Page size: +841.89 x 595.276 pts"))) << info;
    ASSERT_EQ(std::system(("pdftotext '" + pdf.string() + "' '" + (katalog / "tekst.txt").string() + "'").c_str()), 0);
    const std::string tekst = Bajty(katalog / "tekst.txt");
    EXPECT_NE(tekst.find("Arkusz 1 z 2 – próba.wgf"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Arkusz 2 z 2 – próba.wgf"), std::string::npos) << tekst;

    // 254 dpi: a pixel is a tenth of a millimetre.
    ASSERT_EQ(std::system(("pdftoppm -r 254 -gray -f 1 -l 1 -singlefile '" + pdf.string() + "' '" +
                           (katalog / "strona").string() + "'")
                              .c_str()),
              0);
    const TObraz o = CzytajPgm(katalog / "strona.pgm");
    ASSERT_NEAR(o.w, 2970, 1);
    ASSERT_NEAR(o.h, 2100, 1);
    // The bar's row on paper, then its longest dark run.
    const TArkusz& a = u.Arkusze[0];
    const int y = o.h - int(std::lround(u.Margines + 1000 - a.MinY));
    int najdluzszy = 0;
    for (int yy = y - 3; yy <= y + 3; ++yy) {
        int bieg = 0;
        for (int x = 0; x < o.w; ++x) {
            bieg = o(x, yy) < 128 ? bieg + 1 : 0;
            najdluzszy = std::max(najdluzszy, bieg);
        }
    }
    // 20 mm +- 0.2 mm; the pen's round caps add half the pen width (1 mm) at each end.
    EXPECT_NEAR(najdluzszy - 20, 200, 2);
    // Nothing of the drawing in the margin: the diagonal is clipped to the printed part.
    for (int x = 0; x < o.w; ++x)
        for (int yy : {10, o.h - 10}) EXPECT_GE(o(x, yy), 128) << x << " " << yy;
}
