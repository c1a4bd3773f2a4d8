// The WMF drawing reader through libwmf on a metafile written record by record
// (tests/files/dane/rysunki/rysunek_wmf.py), on one of a real writer, and on damaged ones.

#include "files/BladPliku.h"
#include "files/RysunekWmf.h"
#include "podstawa/Komunikaty.h"

#include "Pomocnicze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace wg;
using namespace wg::test;

namespace {

void Blisko(TPunktRysunku a, TPunktRysunku b) {
    EXPECT_NEAR(a.X, b.X, 1e-4);
    EXPECT_NEAR(a.Y, b.Y, 1e-4);
}

std::string Blad(std::string_view bajty) {
    try {
        CzytajRysunekWmf(bajty);
    } catch (const BladPliku& b) {
        return b.what();
    }
    return "";
}

} // namespace

TEST(RysunekWmf, PlaceableMetafileInMillimetresWithPolishText) {
    const TRysunek r = WczytajRysunekWmf(Dane("rysunki/rysunek.wmf"));
    EXPECT_EQ(r.MetrowNaJednostke, 0.001);
    EXPECT_EQ(r.Pominiete, (std::map<std::string, long long>{{"piksel", 1}}));
    const int32_t czerwony = 0x0000FF, zielony = 0x00FF00, niebieski = 0xFF0000;
    // Window units of 0.01 mm, y down in the file, up here.
    const struct {
        TRodzajPrymitywu rodzaj;
        int32_t kolor, wypelnienie;
        std::vector<TPunktRysunku> punkty;
    } oczekiwane[] = {
        {TRodzajPrymitywu::Lamana, czerwony, BrakKoloru, {{10, -10}, {90, -10}}},
        {TRodzajPrymitywu::Lamana, czerwony, BrakKoloru, {{10, -20}, {30, -30}, {50, -20}}},
        {TRodzajPrymitywu::Wielobok, czerwony, zielony, {{60, -30}, {80, -30}, {80, -20}, {60, -20}}},
        {TRodzajPrymitywu::Elipsa, czerwony, BrakKoloru, {{15, -40}}},
        {TRodzajPrymitywu::Wielobok, BrakKoloru, niebieski, {{30, -35}, {40, -45}, {50, -35}}},
        {TRodzajPrymitywu::Lamana, czerwony, BrakKoloru, {}}, // the arc, below
        {TRodzajPrymitywu::Napis, 0x800000, BrakKoloru, {{10, -48}}},
        {TRodzajPrymitywu::Napis, 0x800000, BrakKoloru, {{95, -45}}},
    };
    ASSERT_EQ(r.Prymitywy.size(), std::size(oczekiwane));
    for (size_t i = 0; i < std::size(oczekiwane); ++i) {
        SCOPED_TRACE(i);
        const TPrymityw& p = r.Prymitywy[i];
        EXPECT_EQ(p.Rodzaj, oczekiwane[i].rodzaj);
        EXPECT_EQ(p.Kolor, oczekiwane[i].kolor);
        EXPECT_EQ(p.KolorWypelnienia, oczekiwane[i].wypelnienie);
        if (oczekiwane[i].punkty.empty()) continue;
        ASSERT_EQ(p.Punkty.size(), oczekiwane[i].punkty.size());
        for (size_t k = 0; k < p.Punkty.size(); ++k) Blisko(p.Punkty[k], oczekiwane[i].punkty[k]);
    }
    Blisko(r.Prymitywy[3].OsA, {5, 0});
    Blisko(r.Prymitywy[3].OsB, {0, 5});
    // Counter-clockwise from the right end over the top of an ellipse 10 by 5 mm.
    const auto& luk = r.Prymitywy[5].Punkty;
    ASSERT_GE(luk.size(), 3u);
    Blisko(luk.front(), {80, -40});
    Blisko(luk.back(), {60, -40});
    EXPECT_NEAR(std::max_element(luk.begin(), luk.end(), [](auto a, auto b) { return a.Y < b.Y; })->Y, -35, 1e-4);

    EXPECT_EQ(r.Prymitywy[6].Tekst, "Zażółć gęślą jaźń");
    EXPECT_NEAR(r.Prymitywy[6].Wysokosc, 4, 1e-4);
    EXPECT_EQ(r.Prymitywy[6].Kat, 0);
    // Written letter by letter, read as one text.
    EXPECT_EQ(r.Prymitywy[7].Tekst, "Łódź");
    EXPECT_NEAR(r.Prymitywy[7].Wysokosc, 3, 1e-4);
    EXPECT_EQ(r.Prymitywy[7].Kat, 90);
}

TEST(RysunekWmf, DamagedMetafilesAreRefusedNamingTheRecord) {
    const std::string dobry = Bajty(Dane("rysunki/rysunek.wmf"));
    const size_t tekst = dobry.find("Za");
    ASSERT_NE(tekst, std::string::npos);
    std::string zlyRozmiar = dobry;
    zlyRozmiar[40] = 1; // the first record's size: one word
    zlyRozmiar[41] = zlyRozmiar[42] = zlyRozmiar[43] = 0;
    const auto komunikat = [](int rekord, const char* przyczyna) {
        return TekstKomunikatu(KomunikatRysunekWmf, {std::to_string(rekord), przyczyna});
    };
    const struct {
        const char* opis;
        std::string bajty;
        std::string blad;
    } przypadki[] = {
        {"cut in the text record (the 30th)", dobry.substr(0, tekst), komunikat(30, PrzyczynaWmfUrwany)},
        {"not a metafile", "%PDF-1.4 nic tu nie ma, ale jest dość długie", komunikat(0, PrzyczynaWmfNaglowek)},
        {"empty", "", komunikat(0, PrzyczynaWmfNaglowek)},
        {"a record of one word", zlyRozmiar, komunikat(1, PrzyczynaWmfUszkodzony)},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        EXPECT_EQ(Blad(p.bajty), p.blad);
    }
}

// A metafile from a real writer (tests/files/dane/rysunki/rysunek_soffice.sh: an SVG through
// LibreOffice Draw): its line, rectangle and text in code page 1250 under a font of
// character set 238, where the SVG put them relative to the line's start.
TEST(RysunekWmf, AMetafileOfARealWriter) {
    const TRysunek r = WczytajRysunekWmf(Dane("rysunki/rysunek_soffice.wmf"));
    EXPECT_EQ(r.MetrowNaJednostke, 0.001);
    EXPECT_TRUE(r.Pominiete.empty());
    const int32_t czerwony = 0x0000FF, zielony = 0x00FF00, niebieski = 0xFF0000;
    const auto znajdz = [&](TRodzajPrymitywu rodzaj, int32_t kolor, int32_t wypelnienie) -> const TPrymityw* {
        for (const TPrymityw& p : r.Prymitywy)
            if (p.Rodzaj == rodzaj && p.Kolor == kolor && p.KolorWypelnienia == wypelnienie) return &p;
        return nullptr;
    };
    const TPrymityw* linia = znajdz(TRodzajPrymitywu::Lamana, czerwony, BrakKoloru);
    ASSERT_NE(linia, nullptr);
    ASSERT_EQ(linia->Punkty.size(), 2u);
    const TPunktRysunku l = linia->Punkty[0];
    // The writer rounds to its 0.01 mm.
    const auto blisko = [&](TPunktRysunku p, double dx, double dy) {
        EXPECT_NEAR(p.X, l.X + dx, 0.02);
        EXPECT_NEAR(p.Y, l.Y + dy, 0.02);
    };
    blisko(linia->Punkty[1], 80, 0);

    // The rectangle: its fill, and its outline drawn round it.
    const TPrymityw* wypelnienie = znajdz(TRodzajPrymitywu::Wielobok, BrakKoloru, zielony);
    ASSERT_NE(wypelnienie, nullptr);
    const TPrymityw* obrys = znajdz(TRodzajPrymitywu::Lamana, niebieski, BrakKoloru);
    ASSERT_NE(obrys, nullptr);
    for (const TPrymityw* p : {wypelnienie, obrys}) {
        double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
        for (const TPunktRysunku& q : p->Punkty) {
            minX = std::min(minX, q.X), maxX = std::max(maxX, q.X);
            minY = std::min(minY, q.Y), maxY = std::max(maxY, q.Y);
        }
        blisko({minX, minY}, 50, -20);
        blisko({maxX, maxY}, 70, -10);
    }

    const TPrymityw* napis = znajdz(TRodzajPrymitywu::Napis, 0, BrakKoloru);
    ASSERT_NE(napis, nullptr);
    EXPECT_EQ(napis->Tekst, "Zażółć gęślą jaźń");
    EXPECT_NEAR(napis->Wysokosc, 4, 0.02);
    EXPECT_EQ(napis->Kat, 0);
    ASSERT_EQ(napis->Punkty.size(), 1u);
    blisko(napis->Punkty[0], 0, -30);
}
