/*
 * Checks the starting state of the profile objects and of the document: numbers are zero, flags
 * false, and lists and texts empty. It also checks that ZapewnijNaglowek leaves an existing first
 * segment in place. The document's start values include the scales, the colours and thicknesses,
 * and the title block's 17 lines.
 */
#include "model/Dokument.h"
#include "model/Obiekty.h"

#include <gtest/gtest.h>

using namespace wg;

TEST(Obiekty, ConstructionGivesZerosAndEmptyLists) {
    TOdcinek o;
    EXPECT_EQ(o.Numer, 0);
    EXPECT_EQ(o.Dlugosc, 0.0);
    EXPECT_FALSE(o.KatRosnie);
    EXPECT_FALSE(o.RuraOslonowa);
    EXPECT_TRUE(o.Rodzaj.empty());
    EXPECT_TRUE(o.Kolizje.empty());
    EXPECT_TRUE(o.Rzedne.empty());
    EXPECT_EQ(o.WezelPoczatkowy, TWezel{});
    EXPECT_FALSE(o.WezelKoncowy.Komora);
    EXPECT_TRUE(o.WezelKoncowy.Oznaczenie.empty());
    EXPECT_EQ(TKolizja{}.Srednica, 0);
    EXPECT_EQ(TRzedna{}.Odleglosc, 0.0);
}

TEST(Obiekty, HeaderIsCreatedOnlyOnce) {
    TOdcinki odc;
    TOdcinek& h = ZapewnijNaglowek(odc);
    h.Dlugosc = 100.0;
    // The second call must return the header already made, keeping its length of 100, instead of
    // adding another segment.
    ZapewnijNaglowek(odc);
    ASSERT_EQ(odc.size(), 1u);
    EXPECT_EQ(odc[0].Dlugosc, 100.0);
}

TEST(Dokument, StartValues) {
    TDokument d;
    EXPECT_TRUE(d.Odcinki.empty());
    EXPECT_EQ(d.SkalaPozioma, 500);
    EXPECT_EQ(d.SkalaPionowa, 100);
    EXPECT_EQ(d.RezerwowaC, 15);
    EXPECT_EQ(d.Opcje.KolorOslony, 0x808080);
    EXPECT_EQ(d.Opcje.GruboscKolizji, 0);
    EXPECT_EQ(d.Opcje.GruboscWody, 0);
    ASSERT_EQ(d.Tabelka.Linie.size(), 17u);
    EXPECT_EQ(d.Tabelka.Linie[0], "INWESTOR:");
    EXPECT_EQ(d.Tabelka.Linie[11], "SPRAWDZIŁ:");
    EXPECT_EQ(d.Tabelka.Linie[2].size(), 80u * 3u); // 80 em dashes, three bytes each
    EXPECT_TRUE(d.GrafikaProfilu.Elementy.empty());
}
