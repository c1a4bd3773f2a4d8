// The DXF drawing reader on files written by a real DXF writer (tests/files/dane/rysunki,
// made by rysunki_dxf.py), and on the ways such files are damaged.

#include "files/BladPliku.h"
#include "files/RysunekDxf.h"
#include "podstawa/Komunikaty.h"

#include "Pomocnicze.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using namespace wg;
using namespace wg::test;

namespace {

std::string Blad(const std::function<void()>& f) {
    try {
        f();
    } catch (const BladPliku& b) {
        return b.what();
    }
    return "";
}

void Blisko(TPunktRysunku a, TPunktRysunku b, double tol = 1e-9) {
    EXPECT_NEAR(a.X, b.X, tol);
    EXPECT_NEAR(a.Y, b.Y, tol);
}

double Odleglosc(TPunktRysunku a, TPunktRysunku b) { return std::hypot(a.X - b.X, a.Y - b.Y); }

// The arc's points lie on the circle, within `tolerancja` of it between them too, and turn
// the right way round.
void NaLuku(const std::vector<TPunktRysunku>& pp, TPunktRysunku srodek, double r, double tolerancja, bool ccw) {
    ASSERT_GE(pp.size(), 3u);
    for (size_t i = 0; i < pp.size(); ++i) {
        EXPECT_NEAR(Odleglosc(pp[i], srodek), r, 1e-9) << i;
        if (i == 0) continue;
        const TPunktRysunku s{(pp[i - 1].X + pp[i].X) / 2, (pp[i - 1].Y + pp[i].Y) / 2};
        EXPECT_LE(r - Odleglosc(s, srodek), tolerancja + 1e-12) << i;
        const double w = (pp[i - 1].X - srodek.X) * (pp[i].Y - srodek.Y) - (pp[i - 1].Y - srodek.Y) * (pp[i].X - srodek.X);
        EXPECT_EQ(w > 0, ccw) << i;
    }
}

std::string Linie(const std::string& tresc, size_t ile) {
    size_t p = 0;
    for (size_t i = 0; i < ile; ++i) p = tresc.find('\n', p) + 1;
    return tresc.substr(0, p);
}

} // namespace

TEST(RysunekDxf, Release2000InMetresWithCodePage1250) {
    const TRysunek r = WczytajRysunekDxf(Dane("rysunki/rysunek.dxf"));
    EXPECT_EQ(r.MetrowNaJednostke, 1.0);
    EXPECT_EQ(r.Baza, (TPunktRysunku{5, 5}));
    // The writer leaves its extent unset (inverted), which is no extent.
    EXPECT_FALSE(r.ZakresPliku.has_value());
    EXPECT_DOUBLE_EQ(r.TolerancjaCieciwy, 0.001); // 1 mm in metres
    EXPECT_EQ(r.Pominiete, (std::map<std::string, long long>{{"3DFACE", 2}, {"XLINE", 1}}));

    const int32_t czerwony = 0x0000FF, zielony = 0x00FF00, niebieski = 0xFF0000, blekitny = 0xFFFF00,
                  purpurowy = 0xFF00FF, czarny = 0;
    const double s = std::sqrt(0.5);
    // Every primitive in the file's order: kind, layer, colour, its first point.
    const struct {
        TRodzajPrymitywu rodzaj;
        const char* warstwa;
        int32_t kolor;
        TPunktRysunku pierwszy;
    } oczekiwane[] = {
        {TRodzajPrymitywu::Lamana, "OSIE", czerwony, {0, 0}},      // the line, colour of its layer
        {TRodzajPrymitywu::Lamana, "0", czarny, {0, -5}},          // the polyline with the bulge
        {TRodzajPrymitywu::Napis, "0", zielony, {1, 2}},
        {TRodzajPrymitywu::Elipsa, "0", czarny, {20, 0}},          // first insert: circle by layer
        {TRodzajPrymitywu::Lamana, "0", blekitny, {20, -2}},       //   line by block, turned 90°, scale 2
        {TRodzajPrymitywu::Elipsa, "0", czarny, {30, 5}},          // second insert
        {TRodzajPrymitywu::Lamana, "0", purpurowy, {30 - s, 5 - s}},
        {TRodzajPrymitywu::Wielobok, "0", BrakKoloru, {0, 20}},    // the hatch: fill, no outline
        {TRodzajPrymitywu::Napis, "0", czarny, {12, 2}},
        {TRodzajPrymitywu::Napis, "UKRYTA", 0x00FFFF, {0, 40}},
    };
    ASSERT_EQ(r.Prymitywy.size(), std::size(oczekiwane));
    for (size_t i = 0; i < r.Prymitywy.size(); ++i) {
        SCOPED_TRACE(i);
        const TPrymityw& p = r.Prymitywy[i];
        EXPECT_EQ(p.Rodzaj, oczekiwane[i].rodzaj);
        EXPECT_EQ(p.Warstwa, oczekiwane[i].warstwa);
        EXPECT_EQ(p.Kolor, oczekiwane[i].kolor);
        ASSERT_FALSE(p.Punkty.empty());
        Blisko(p.Punkty.front(), oczekiwane[i].pierwszy);
    }

    // The half circle from (10, 0) to (10, 10) counter-clockwise round (10, 5).
    const auto& luk = r.Prymitywy[1].Punkty;
    Blisko(luk[1], {10, 0});
    Blisko(luk.back(), {10, 10});
    NaLuku({luk.begin() + 1, luk.end()}, {10, 5}, 5, r.TolerancjaCieciwy, true);
    EXPECT_NEAR(std::max_element(luk.begin(), luk.end(), [](auto a, auto b) { return a.X < b.X; })->X, 15, 1e-3);

    const TPrymityw& napis = r.Prymitywy[2];
    EXPECT_EQ(napis.Tekst, "Zażółć gęślą jaźń");
    EXPECT_DOUBLE_EQ(napis.Wysokosc, 0.5);
    EXPECT_NEAR(napis.Kat, 30, 1e-9);
    EXPECT_EQ(r.Prymitywy[8].Tekst, "α = 30°"); // \U+03B1 and a byte of the code page

    // Circles of radius 0.5 scaled 2 and turned 90°, then turned 45°: the axes turn along.
    Blisko(r.Prymitywy[3].OsA, {0, 1});
    Blisko(r.Prymitywy[3].OsB, {-1, 0});
    Blisko(r.Prymitywy[4].Punkty.back(), {20, 2});
    Blisko(r.Prymitywy[5].OsA, {0.5 * s, 0.5 * s});
    Blisko(r.Prymitywy[6].Punkty.back(), {30 + s, 5 + s});

    const TPrymityw& kreskowanie = r.Prymitywy[7];
    EXPECT_EQ(kreskowanie.KolorWypelnienia, niebieski);
    EXPECT_EQ(kreskowanie.StylWypelnienia, StylPedzla::Pelny);
    EXPECT_EQ(kreskowanie.Punkty, (std::vector<TPunktRysunku>{{0, 20}, {10, 20}, {10, 30}, {0, 30}}));
    ASSERT_EQ(kreskowanie.Otwory.size(), 1u);
    EXPECT_EQ(kreskowanie.Otwory[0], (std::vector<TPunktRysunku>{{3, 27}, {7, 27}, {7, 23}, {3, 23}})); // clockwise

    const std::optional<TProstokatRysunku> zakres = ZakresRysunku(r);
    ASSERT_TRUE(zakres.has_value());
    Blisko(zakres->Min, {0, -5});
    Blisko(zakres->Max, {30 + s, 40});

    const auto warstwa = [&](const std::string& n) {
        return *std::find_if(r.Warstwy.begin(), r.Warstwy.end(), [&](const auto& w) { return w.Nazwa == n; });
    };
    EXPECT_EQ(warstwa("OSIE"), (TWarstwaRysunku{"OSIE", czerwony, true}));
    EXPECT_EQ(warstwa("UKRYTA"), (TWarstwaRysunku{"UKRYTA", 0x00FFFF, false}));
    EXPECT_EQ(warstwa("0").Kolor, czarny); // index 7, white on a screen, black on paper
}

TEST(RysunekDxf, Release12PolylineBulgeAndCentredText) {
    const TRysunek r = WczytajRysunekDxf(Dane("rysunki/rysunek_r12.dxf"));
    EXPECT_EQ(r.MetrowNaJednostke, 0.0); // the file does not say
    ASSERT_EQ(r.Prymitywy.size(), 2u);
    const auto& pp = r.Prymitywy[0].Punkty;
    Blisko(pp[0], {0, 0});
    Blisko(pp[1], {4, 0});
    // Bulge -1: a half circle clockwise round (4, 2), through (2, 2).
    NaLuku({pp.begin() + 1, pp.end()}, {4, 2}, 2, r.TolerancjaCieciwy, false);
    EXPECT_NEAR(std::min_element(pp.begin() + 1, pp.end(), [](auto a, auto b) { return a.X < b.X; })->X, 2, 1e-3);
    const TPrymityw& n = r.Prymitywy[1];
    EXPECT_EQ(n.Tekst, "Łódź");
    EXPECT_EQ(n.WyrownaniePoziome, TWyrownaniePoziome::Srodek);
    Blisko(n.Punkty.front(), {2, 6});
}

TEST(RysunekDxf, Release2018MtextLinesWithoutFormatting) {
    const TRysunek r = WczytajRysunekDxf(Dane("rysunki/rysunek_2018.dxf"));
    EXPECT_EQ(r.MetrowNaJednostke, 0.001);
    ASSERT_EQ(r.Prymitywy.size(), 2u);
    EXPECT_EQ(r.Prymitywy[0].Tekst, "Rura PE ⌀ 315");
    EXPECT_EQ(r.Prymitywy[1].Tekst, "Śr. ł1/2");
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(r.Prymitywy[i].WyrownaniePionowe, TWyrownaniePionowe::Gora);
        EXPECT_DOUBLE_EQ(r.Prymitywy[i].Wysokosc, 10);
        EXPECT_EQ(r.Prymitywy[i].Kolor, 0x0000FF);
    }
    // Line tops 5/3 of the height apart, down from the insertion point.
    Blisko(r.Prymitywy[0].Punkty.front(), {100, 50});
    Blisko(r.Prymitywy[1].Punkty.front(), {100, 50 - 50.0 / 3});
}

TEST(RysunekDxf, DamagedFilesAreRefusedNamingTheLine) {
    const std::string dobry = Bajty(Dane("rysunki/rysunek.dxf"));
    const auto komunikat = [](long long wiersz, const std::string& przyczyna) {
        return TekstKomunikatu(KomunikatRysunekDxf, {std::to_string(wiersz), przyczyna});
    };
    const struct {
        const char* opis;
        std::string tresc;
        std::string blad;
    } przypadki[] = {
        {"ends after a value", Linie(dobry, 2000), komunikat(2000, PrzyczynaDxfBezEof)},
        {"ends after a code", Linie(dobry, 2001), komunikat(2001, PrzyczynaDxfBezWartosci)},
        {"binary", std::string("Program Binary DXF\r\n\x1a\0\0\x01", 24) + dobry, KomunikatTerenuDxfBinarny},
        {"a code that is not a number", "0\nSECTION\n2\nENTITIES\nX\nLINE\n0\nEOF\n",
         komunikat(5, TekstKomunikatu(PrzyczynaDxfKod, {"X"}))},
        {"a decimal comma", "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1,5\n0\nENDSEC\n0\nEOF\n",
         komunikat(8, TekstKomunikatu(PrzyczynaDxfLiczba, {"1,5", "10"}))},
        {"a number in a block", "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n0\nCIRCLE\n40\nabc\n0\nENDBLK\n0\nENDSEC\n0\nEOF\n",
         ""},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(Blad([&] { CzytajRysunekDxf(p.tresc); }), p.blad);
    }
    // A damaged block that no insert draws is never read.
}

TEST(RysunekDxf, NestedAndArrayedBlocksStayWithinTheirLimits) {
    const auto dxf = [](const std::string& bloki, const std::string& encje) {
        return "0\nSECTION\n2\nBLOCKS\n" + bloki + "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" + encje +
               "0\nENDSEC\n0\nEOF\n";
    };
    // A block that inserts itself: drawn down to the depth limit, the deeper insert counted.
    const std::string sam = dxf("0\nBLOCK\n2\nA\n10\n0\n20\n0\n0\nLINE\n10\n0\n20\n0\n11\n1\n21\n0\n"
                                "0\nINSERT\n2\nA\n10\n1\n20\n0\n0\nENDBLK\n",
                                "0\nINSERT\n2\nA\n10\n0\n20\n0\n");
    TOpcjeDxf opcje;
    opcje.NajglebszeBloki = 5;
    const TRysunek r = CzytajRysunekDxf(sam, opcje);
    ASSERT_EQ(r.Prymitywy.size(), 5u);
    Blisko(r.Prymitywy.back().Punkty.front(), {4, 0}); // each level one unit further
    EXPECT_EQ(r.Pominiete.at("INSERT"), 1);

    // An array of 32 767 × 32 767 copies is refused, naming the insert's line, not expanded.
    const std::string szyk = dxf("0\nBLOCK\n2\nP\n0\nPOINT\n10\n0\n20\n0\n0\nENDBLK\n",
                                 "0\nINSERT\n2\nP\n70\n32767\n71\n32767\n44\n1\n45\n1\n");
    const std::string b = Blad([&] { CzytajRysunekDxf(szyk); });
    EXPECT_EQ(b, TekstKomunikatu(KomunikatRysunekDxf,
                                 {"23", TekstKomunikatu(PrzyczynaDxfZaDuzo, {std::to_string(TOpcjeDxf{}.NajwiecejPunktow)})}));

    // Counts that promise more than the file holds are not believed.
    const TRysunek duzo = CzytajRysunekDxf(dxf("", "0\nLWPOLYLINE\n90\n2000000000\n10\n0\n20\n0\n10\n1\n20\n1\n"
                                                   "0\nHATCH\n70\n1\n91\n2000000000\n92\n2\n72\n0\n73\n1\n93\n2000000000\n"
                                                   "10\n0\n20\n0\n10\n1\n20\n0\n10\n1\n20\n1\n"));
    ASSERT_EQ(duzo.Prymitywy.size(), 2u);
    EXPECT_EQ(duzo.Prymitywy[0].Punkty.size(), 2u);
    EXPECT_EQ(duzo.Prymitywy[1].Punkty.size(), 3u);
}
