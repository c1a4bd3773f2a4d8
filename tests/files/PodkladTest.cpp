// The surveyor's base map: the DXF fixture written by ezdxf read into the expected
// primitives, and the map with the crossing's coordinates kept in the profile file's
// trailing section, read back to the same bytes.
#include "files/BladPliku.h"
#include "files/PodkladWProfilu.h"
#include "files/Profil.h"
#include "files/RysunekDxf.h"
#include "model/Wspolrzedne.h"

#include "Pomocnicze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace wg;
using namespace wg::test;

namespace {

const std::filesystem::path Podklad = std::filesystem::path(WG_KATALOG_TESTOW) / "dane/rysunki/podklad.dxf";
const std::string Przyklad = Bajty(std::filesystem::path(WG_KATALOG_TESTOW) / "../../examples/przyklad.wgf");

const TWspolrzednePrzejscia Wspolrzedne{KodEpsg::Pl2000Strefa6, {5712000.0, 6543000.0}, {5712072.0, 6543096.0}};

size_t Ile(const TRysunek& r, TRodzajPrymitywu rodzaj, const std::string& warstwa) {
    return static_cast<size_t>(std::count_if(r.Prymitywy.begin(), r.Prymitywy.end(), [&](const TPrymityw& p) {
        return p.Rodzaj == rodzaj && p.Warstwa == warstwa;
    }));
}

} // namespace

TEST(Podklad, TheSurveyorsMapReadsIntoItsPrimitives) {
    const TRysunek r = WczytajRysunekDxf(Podklad);
    EXPECT_EQ(r.MetrowNaJednostke, 1.0);
    const struct {
        TRodzajPrymitywu rodzaj;
        const char* warstwa;
        size_t ile;
    } przypadki[] = {
        {TRodzajPrymitywu::Lamana, "GAZ", 1},     {TRodzajPrymitywu::Lamana, "WODA", 1},
        {TRodzajPrymitywu::Napis, "OPISY", 1},    {TRodzajPrymitywu::Elipsa, "STUDNIE", 2},
        {TRodzajPrymitywu::Lamana, "STUDNIE", 2}, {TRodzajPrymitywu::Wielobok, "BUDYNKI", 1},
        {TRodzajPrymitywu::Lamana, "DALEKO", 1},
    };
    for (const auto& c : przypadki) EXPECT_EQ(Ile(r, c.rodzaj, c.warstwa), c.ile) << c.warstwa;
    EXPECT_EQ(r.Prymitywy.size(), 9u);
    // The 3DFACE counted, not drawn.
    EXPECT_EQ(r.Pominiete, (std::map<std::string, long long>{{"3DFACE", 1}}));
    for (const TPrymityw& p : r.Prymitywy) {
        if (p.Warstwa == "GAZ") {
            // The line across the bore at 30 m: its middle on the line entry→exit.
            ASSERT_EQ(p.Punkty.size(), 2u);
            EXPECT_NEAR((p.Punkty[0].X + p.Punkty[1].X) / 2, 6543024.0, 1e-6);
            EXPECT_NEAR((p.Punkty[0].Y + p.Punkty[1].Y) / 2, 5712018.0, 1e-6);
        }
        if (p.Warstwa == "WODA") {
            // A straight segment, then a half circle of radius 5 m as chords.
            EXPECT_GT(p.Punkty.size(), 10u);
            const TPunktRysunku b = p.Punkty[1], c = p.Punkty.back();
            const TPunktRysunku s{(b.X + c.X) / 2, (b.Y + c.Y) / 2};
            for (size_t i = 1; i < p.Punkty.size(); ++i)
                EXPECT_NEAR(std::hypot(p.Punkty[i].X - s.X, p.Punkty[i].Y - s.Y), 5.0, 1e-6);
        }
        if (p.Rodzaj == TRodzajPrymitywu::Napis) {
            EXPECT_EQ(p.Tekst, "Gaz dn 110");
        }
        if (p.Rodzaj == TRodzajPrymitywu::Wielobok) {
            EXPECT_EQ(p.Punkty.size(), 4u);
            ASSERT_EQ(p.Otwory.size(), 1u);
            EXPECT_EQ(p.Otwory[0].size(), 4u);
        }
        if (p.Rodzaj == TRodzajPrymitywu::Elipsa) {
            EXPECT_NEAR(std::hypot(p.OsA.X, p.OsA.Y), 0.6, 1e-9);
        }
    }
    // The two inserts of the block at their places: 8 m left of 20 m and 8 m right of 60 m.
    std::vector<TPunktRysunku> studnie;
    for (const TPrymityw& p : r.Prymitywy)
        if (p.Rodzaj == TRodzajPrymitywu::Elipsa) studnie.push_back(p.Punkty[0]);
    ASSERT_EQ(studnie.size(), 2u);
    EXPECT_NEAR(studnie[0].X, 6543000.0 + 16.0 - 4.8, 1e-6);
    EXPECT_NEAR(studnie[0].Y, 5712000.0 + 12.0 + 6.4, 1e-6);
    EXPECT_NEAR(studnie[1].X, 6543000.0 + 48.0 + 4.8, 1e-6);
}

TEST(Podklad, KeptWithTheProfileAndReadBackToTheSameBytes) {
    TDokument d;
    CzytajProfil(Przyklad, d);
    const std::string bez = TekstProfilu(d);
    EXPECT_FALSE(MaPodklad(d.Rozszerzenia));
    EXPECT_FALSE(CzytajPodklad(d.Rozszerzenia));

    const TPodkladMapy m = PodkladZRysunku(WczytajRysunekDxf(Podklad), 0, Wspolrzedne, 100.0);
    ZapiszWspolrzedne(Wspolrzedne, d.Rozszerzenia);
    ZapiszPodklad(m, d.Rozszerzenia);
    const std::string z = TekstProfilu(d);
    // The profile as before, then the section.
    ASSERT_EQ(z.substr(0, bez.size()), bez);
    EXPECT_EQ(z.substr(bez.size(), 14), "Rozszerzenia\r\n");
    TDokument w;
    CzytajProfil(z, w);
    EXPECT_TRUE(w == d);
    EXPECT_EQ(TekstProfilu(w), z);
    const std::optional<TPodkladMapy> x = CzytajPodklad(w.Rozszerzenia);
    ASSERT_TRUE(x);
    EXPECT_EQ(x->Poczatek, m.Poczatek);
    EXPECT_EQ(x->Warstwy, m.Warstwy);
    ASSERT_EQ(x->Grafika.Elementy.size(), m.Grafika.Elementy.size());
    for (size_t i = 0; i < m.Grafika.Elementy.size(); ++i) {
        EXPECT_EQ(x->Grafika.Elementy[i].Punkty, m.Grafika.Elementy[i].Punkty) << i;
        EXPECT_EQ(x->Grafika.Elementy[i].Warstwa, m.Grafika.Elementy[i].Warstwa) << i;
    }
    // Removing the map leaves the coordinates.
    UsunPodklad(w.Rozszerzenia);
    EXPECT_FALSE(MaPodklad(w.Rozszerzenia));
    EXPECT_TRUE(CzytajWspolrzedne(w.Rozszerzenia));

    // A damaged block is refused by the drawing file's reader, not half read.
    TRozszerzenia r = d.Rozszerzenia;
    std::vector<std::string> linie = *r.Blok(KluczRysunkuPodkladu);
    linie[0] = "WIERTOGRAF RYSUNEK 9.9";
    r.UstawBlok(KluczRysunkuPodkladu, linie);
    EXPECT_THROW(CzytajPodklad(r), BladPliku);
}
