// Drawings placed into the profile, in the profile file: read for placing from DXF, WMF
// and the drawing file with their insertion points at the origin; kept in the trailing
// section and read back into the same drawings and the same bytes; a profile without them
// saved as before; damaged entries refused naming the drawing.

#include "files/BladPliku.h"
#include "files/Profil.h"
#include "files/RysunekDxf.h"
#include "files/RysunekWmf.h"
#include "files/RysunkiProfilu.h"
#include "podstawa/Komunikaty.h"

#include "Pomocnicze.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace wg;
using namespace wg::test;

namespace {

const std::string Przyklad = Bajty(std::filesystem::path(WG_KATALOG_TESTOW) / "../../examples/przyklad.wgf");

TDokument Wczytany(const std::string& tresc) {
    TDokument d;
    CzytajProfil(tresc, d);
    return d;
}

const GElement* Pierwszy(const GGrafika& g, uint8_t typ, const std::string& tekst = {}) {
    for (const GElement& e : g.Elementy)
        if (e.Typ == typ && (tekst.empty() || e.Tekst == tekst)) return &e;
    return nullptr;
}

// The example with the DXF detail over the drawing and the WMF picture under it, hidden,
// and the WMF as the logo.
TDokument ZRysunkami() {
    TDokument d = Wczytany(Przyklad);
    TRysunekWstawiony dxf;
    dxf.Nazwa = "rysunek.dxf";
    dxf.Rysunek = WczytajRysunekDoWstawienia(Dane("rysunki/rysunek.dxf")).Rysunek;
    dxf.Miejsce = {50.0, 100.0, 100.0, 15.0, true, false};
    d.Rysunki.Wstawione.push_back(dxf);
    TRysunekWstawiony wmf;
    wmf.Nazwa = "rysunek.wmf";
    wmf.Rysunek = WczytajRysunekDoWstawienia(Dane("rysunki/rysunek.wmf")).Rysunek;
    wmf.Miejsce = {120.5, 98.25, 2.0, -30.0, false, true};
    d.Rysunki.Wstawione.push_back(wmf);
    TLogoTabelki logo;
    logo.Nazwa = "logo biura.wmf";
    logo.Rysunek = wmf.Rysunek;
    logo.Miejsce = {3.0, 4.5, 5.0, 0.0, false};
    d.Rysunki.Logo = logo;
    return d;
}

std::string BladOdczytu(const std::string& tresc, TDokument& d) {
    try {
        CzytajProfil(tresc, d);
    } catch (const BladPliku& b) {
        EXPECT_EQ(std::string(b.what()), KomunikatBleduOdczytu);
        return b.Szczegoly();
    }
    return "(odczytany)";
}

} // namespace

TEST(RysunkiProfilu, DrawingsReadForPlacingHaveTheirInsertionPointAtTheOrigin) {
    // DXF in metres, $INSBASE (5, 5): the red line from (0, 0) to (10, 0) of the file runs
    // from (-5, -5) to (5, -5); the text on the layer that is off is left out.
    const TRysunekDoWstawienia dxf = WczytajRysunekDoWstawienia(Dane("rysunki/rysunek.dxf"));
    EXPECT_EQ(dxf.Rysunek->MetrowNaJednostke, 1.0);
    const GElement* linia = Pierwszy(dxf.Rysunek->Grafika, TypElementu::Linia);
    ASSERT_NE(linia, nullptr);
    EXPECT_EQ(linia->Punkty, (std::vector<DPunkt>{{-5, -5}, {5, -5}}));
    EXPECT_EQ(linia->Warstwa, "OSIE");
    const GElement* napis = Pierwszy(dxf.Rysunek->Grafika, TypElementu::Napis, "Zażółć gęślą jaźń");
    ASSERT_NE(napis, nullptr);
    EXPECT_NEAR(napis->Punkty[0].x, -4.0, 1e-9);
    EXPECT_NEAR(napis->Punkty[0].y, -3.0, 1e-9);
    EXPECT_EQ(napis->KatObrotu, 300);
    EXPECT_EQ(Pierwszy(dxf.Rysunek->Grafika, TypElementu::Napis, "ukryty"), nullptr);
    EXPECT_EQ(dxf.Pominiete.at("3DFACE"), 2);
    EXPECT_GT(dxf.Rysunek->Bajty, dxf.Rysunek->Grafika.Elementy.size() * sizeof(GElement));

    // WMF in millimetres of the picture, its window origin at the origin: the red line
    // 10 mm below the top edge, from 10 to 90 mm (the library hands over single precision).
    const TRysunekDoWstawienia wmf = WczytajRysunekDoWstawienia(Dane("rysunki/rysunek.wmf"));
    EXPECT_EQ(wmf.Rysunek->MetrowNaJednostke, 0.001);
    const GElement* kreska = Pierwszy(wmf.Rysunek->Grafika, TypElementu::Linia);
    ASSERT_NE(kreska, nullptr);
    EXPECT_NEAR(kreska->Punkty[0].x, 10.0, 1e-4);
    EXPECT_NEAR(kreska->Punkty[0].y, -10.0, 1e-4);
    EXPECT_NEAR(kreska->Punkty[1].x, 90.0, 1e-4);

    // The drawing file as it is, its point (0, 0) the insertion point.
    KatalogRoboczy k;
    ZapiszRysunekWgr(RysunekDoPliku(*dxf.Rysunek), k / "szczegol.WGR");
    const TRysunekDoWstawienia wgr = WczytajRysunekDoWstawienia(k / "szczegol.WGR");
    EXPECT_EQ(*wgr.Rysunek, *dxf.Rysunek);

    // Another extension, an empty drawing and a damaged one are refused.
    Zapisz(k / "rysunek.png", "\x89PNG");
    EXPECT_THROW(WczytajRysunekDoWstawienia(k / "rysunek.png"), BladPliku);
    ZapiszRysunekWgr(TRysunekWgr{}, k / "pusty.wgr");
    try {
        WczytajRysunekDoWstawienia(k / "pusty.wgr");
        ADD_FAILURE() << "an empty drawing was placed";
    } catch (const BladPliku& b) {
        EXPECT_EQ(std::string(b.what()), TekstKomunikatu(KomunikatRysunekPusty, {"pusty.wgr"}));
    }
    Zapisz(k / "uszkodzony.dxf", "0\r\nSECTION\r\n");
    EXPECT_THROW(WczytajRysunekDoWstawienia(k / "uszkodzony.dxf"), BladPliku);
}

TEST(RysunkiProfilu, SavedReopenedAndSavedAgainTheSame) {
    const TDokument d = ZRysunkami();
    const std::string tekst = TekstProfilu(d);
    // The profile's own part as before, then the section with the group "rysunki".
    const std::string bez = TekstProfilu(Wczytany(Przyklad));
    ASSERT_EQ(tekst.substr(0, bez.size()), bez);
    const std::string sekcja = tekst.substr(bez.size());
    for (const char* wpis : {"Rozszerzenia\r\nrysunki.1.nazwa=rysunek.dxf\r\n[rysunki.1.wgr]\r\n",
                             "\r\nWIERTOGRAF RYSUNEK 1.0\r\n", "\r\nrysunki.1.skala= 1.0000000000000000E+002\r\n",
                             "\r\nrysunki.2.nad=0\r\nrysunki.2.ukryty=1\r\n", "\r\nrysunki.logo.nazwa=logo biura.wmf\r\n",
                             "\r\nrysunki.logo.od_gory= 4.5000000000000000E+000\r\n", "\r\nKoniec rozszerzeń\r\n"})
        EXPECT_NE(sekcja.find(wpis), std::string::npos) << wpis;

    const TDokument w = Wczytany(tekst);
    EXPECT_TRUE(w.Rozszerzenia.Puste()); // the drawings' entries went into the drawings
    ASSERT_EQ(w.Rysunki.Wstawione.size(), 2u);
    EXPECT_TRUE(w.Rysunki == d.Rysunki);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(w.Rysunki.Wstawione[i].Miejsce, d.Rysunki.Wstawione[i].Miejsce);
        EXPECT_EQ(*w.Rysunki.Wstawione[i].Rysunek, *d.Rysunki.Wstawione[i].Rysunek);
    }
    ASSERT_TRUE(w.Rysunki.Logo);
    EXPECT_EQ(w.Rysunki.Logo->Miejsce, d.Rysunki.Logo->Miejsce);
    EXPECT_TRUE(w == d);
    EXPECT_TRUE(TekstProfilu(w) == tekst);

    // Through a file, streamed; the drawing saved from the profile as a drawing file is the
    // block's lines.
    KatalogRoboczy k;
    ZapiszProfil(d, k / "z rysunkami.wgf");
    EXPECT_TRUE(Bajty(k / "z rysunkami.wgf") == tekst);
    TDokument z;
    ZaladujProfil(k / "z rysunkami.wgf", z);
    EXPECT_TRUE(z == d);
    const std::string wgr = TekstRysunkuWgr(RysunekDoPliku(*z.Rysunki.Wstawione[0].Rysunek));
    EXPECT_NE(tekst.find("\r\n" + wgr), std::string::npos);
}

TEST(RysunkiProfilu, AProfileWithoutDrawingsSavesAsBeforeAndKeepsUnknownEntriesOfTheGroup) {
    const TDokument d = Wczytany(Przyklad);
    EXPECT_TRUE(d.Rysunki.Puste());
    EXPECT_EQ(TekstProfilu(d).find("rysunki."), std::string::npos);

    // Entries of the group this version does not know stay, beside the drawings.
    TDokument z = ZRysunkami();
    z.Rozszerzenia.Ustaw("rysunki.siatka", "5");
    z.Rozszerzenia.Ustaw("rysunki.1.przezroczystosc", "0.5");
    const TDokument w = Wczytany(TekstProfilu(z));
    EXPECT_EQ(w.Rozszerzenia.Tekst("rysunki.siatka"), "5");
    EXPECT_EQ(w.Rozszerzenia.Tekst("rysunki.1.przezroczystosc"), "0.5");
    EXPECT_EQ(w.Rysunki.Wstawione.size(), 2u);
    EXPECT_TRUE(TekstProfilu(w) == TekstProfilu(z));
}

TEST(RysunkiProfilu, DamagedEntriesAreRefusedNamingTheDrawing) {
    const std::string dobry = TekstProfilu(ZRysunkami());
    const auto zmien = [&](const std::string& co, const std::string& na) {
        std::string t = dobry;
        const size_t p = t.find(co);
        EXPECT_NE(p, std::string::npos) << co;
        return p == std::string::npos ? t : t.replace(p, co.size(), na);
    };
    const auto szczegol = [](const char* rysunek, const std::string& przyczyna) {
        return TekstKomunikatu(SzczegolRysunekWstawiony, {rysunek, przyczyna});
    };
    const struct {
        std::string tresc, szczegoly;
    } przypadki[] = {
        {zmien("rysunki.1.skala= 1.0000000000000000E+002", "rysunki.1.skala=0"),
         szczegol("rysunki.1", TekstKomunikatu(PrzyczynaRysunekWartosc, {"skala"}))},
        {zmien("rysunki.2.rzedna=", "rysunki.2.rzedna=wysoko"),
         szczegol("rysunki.2", TekstKomunikatu(PrzyczynaRysunekWartosc, {"rzedna"}))},
        {zmien("rysunki.1.odleglosc= 5.0000000000000000E+001", "rysunki.1.odleglosc=NAN"),
         szczegol("rysunki.1", TekstKomunikatu(PrzyczynaRysunekWartosc, {"odleglosc"}))},
        {zmien("rysunki.2.nad=0", "rysunki.2.nad=tak"), szczegol("rysunki.2", TekstKomunikatu(PrzyczynaRysunekWartosc, {"nad"}))},
        {zmien("[rysunki.1.wgr]", "[rysunki.1.rys]"), szczegol("rysunki.1", TekstKomunikatu(PrzyczynaRysunekWartosc, {"wgr"}))},
        {zmien("rysunki.logo.skala=", "rysunki.logo.skal="),
         szczegol("rysunki.logo", TekstKomunikatu(PrzyczynaRysunekWartosc, {"skala"}))},
        // The block's first line is not the drawing file's: the reason of the drawing file.
        {zmien("[rysunki.1.wgr]\r\n" + Wiersze(dobry.substr(dobry.find("[rysunki.1.wgr]")))[1] +
                   "\r\nWIERTOGRAF RYSUNEK 1.0",
               "[rysunki.1.wgr]\r\n" + Wiersze(dobry.substr(dobry.find("[rysunki.1.wgr]")))[1] +
                   "\r\nWIERTOGRAF RYSUNEK 9.9"),
         szczegol("rysunki.1", TekstKomunikatu(SzczegolWersjaPliku, {"WIERTOGRAF RYSUNEK 9.9"}))},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.szczegoly);
        TDokument d = Wczytany(Przyklad);
        const TDokument przed = d;
        EXPECT_EQ(BladOdczytu(p.tresc, d), p.szczegoly);
        EXPECT_TRUE(d == przed); // a refused file changes nothing
    }
}

// A profile saved with a WMF picture over its drawing and an R12 detail under it (also a
// starting input of the profile harnesses) reads into those drawings and back into its bytes.
TEST(RysunkiProfilu, AStoredProfileWithDrawingsReadsAndWritesBackItsBytes) {
    const std::string plik = Bajty(Dane("profil_rysunki.wgf"));
    const TDokument d = Wczytany(plik);
    EXPECT_TRUE(d.Rozszerzenia.Puste());
    ASSERT_EQ(d.Rysunki.Wstawione.size(), 2u);
    EXPECT_FALSE(d.Rysunki.Logo);
    const struct {
        const char* nazwa;
        TMiejsceRysunku miejsce;
        double metrow;
    } oczekiwane[] = {{"rysunek.wmf", {10.0, 100.0, 2.0, 15.0, true, false}, 0.001},
                      {"rysunek_r12.dxf", {5.0, 99.5, 50.0, 0.0, false, false}, 0.0}};
    for (size_t i = 0; i < std::size(oczekiwane); ++i) {
        const TRysunekWstawiony& r = d.Rysunki.Wstawione[i];
        SCOPED_TRACE(oczekiwane[i].nazwa);
        EXPECT_EQ(r.Nazwa, oczekiwane[i].nazwa);
        EXPECT_EQ(r.Miejsce, oczekiwane[i].miejsce);
        ASSERT_TRUE(r.Rysunek);
        EXPECT_EQ(r.Rysunek->MetrowNaJednostke, oczekiwane[i].metrow);
        EXPECT_FALSE(r.Rysunek->Grafika.Elementy.empty());
    }
    EXPECT_NE(Pierwszy(d.Rysunki.Wstawione[0].Rysunek->Grafika, TypElementu::Napis, "Zażółć gęślą jaźń"), nullptr);
    EXPECT_TRUE(TekstProfilu(d) == plik);
}
