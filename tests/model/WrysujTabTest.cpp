#include "model/WrysujTab.h"

#include <gtest/gtest.h>

using namespace wg;

namespace {

std::string Kreska(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "—";
    return s;
}

std::vector<DPunkt> Punkty(std::initializer_list<std::pair<double, double>> p) {
    std::vector<DPunkt> w;
    for (const auto& [x, y] : p) w.push_back({x, y});
    return w;
}

} // namespace

TEST(WrysujTab, DefaultTitleBlockOnAView) {
    // Memo at top 100, left 200, 253 x 400 pixels on a view 2116 units high, offsets (10, 0):
    // left 457, right 1398 + 3 % = 1426, top 1884, bottom 1289.
    const TWidokTabelki widok{10, 0, 2116};
    GGrafika g;
    g.DodajElement().Tekst = "left over from before";
    WrysujTab(TTabelka::LinieDomyslne(), {100, 200, 253, 400}, widok, g);

    // Lines 0..14 fit; "NR. RYSUNKU:" and "DATA:" fall below the bottom edge.
    ASSERT_EQ(g.Elementy.size(), 16u);
    struct Oczekiwany {
        size_t indeks;
        uint8_t typ;
        std::string tekst;
        std::vector<DPunkt> punkty;
    };
    const Oczekiwany oczekiwane[] = {
        {0, TypElementu::Napis, "INWESTOR:", Punkty({{467, 1842}, {467, 1878}, {1426, 1878}, {1426, 1842}})},
        {1, TypElementu::Napis, "", Punkty({{467, 1805}, {467, 1841}, {1426, 1841}, {1426, 1805}})},
        {2, TypElementu::Linia, "", Punkty({{457, 1783}, {1426, 1783}})},
        {11, TypElementu::Napis, "SPRAWDZIŁ:", Punkty({{467, 1428}, {467, 1464}, {1426, 1464}, {1426, 1428}})},
        {14, TypElementu::Linia, "", Punkty({{457, 1330}, {1426, 1330}})}, // 1330.5 to even
        {15, TypElementu::Prostokat, "", Punkty({{457, 1289}, {1426, 1884}})},
    };
    for (const auto& o : oczekiwane) {
        SCOPED_TRACE(o.indeks);
        const GElement& e = g.Elementy[o.indeks];
        EXPECT_EQ(e.Typ, o.typ);
        EXPECT_EQ(e.Tekst, o.tekst);
        EXPECT_EQ(e.Punkty, o.punkty);
        EXPECT_EQ(e.Kolor, 0);
        EXPECT_EQ(e.StylLinii, StylPiora::Ciagly);
        ASSERT_EQ(e.Pointy().size(), e.Punkty.size());
        EXPECT_EQ(e.MinX, int32_t(o.punkty.front().x));
        if (o.typ == TypElementu::Napis) {
            EXPECT_EQ(e.Wysokosc, 36);
            EXPECT_EQ(e.Widoczny, 1);
            EXPECT_EQ(e.KatObrotu, 0);
            EXPECT_EQ(e.Czcionka, "");
        } else {
            EXPECT_EQ(e.Grubosc, 1);
        }
    }
    EXPECT_EQ(g.Elementy.back().StylWypelnienia, StylPedzla::Brak);
    EXPECT_EQ(g.Elementy.back().MaxY, 1884);
}

TEST(WrysujTab, OnlyLinesOfDashesAreRuled) {
    struct Przypadek {
        std::string linia;
        uint8_t typ;
    };
    const Przypadek przypadki[] = {
        {Kreska(80), TypElementu::Linia},
        {"  " + Kreska(3) + " ", TypElementu::Linia},
        {"—", TypElementu::Linia},
        {"PROJEKTANT: mgr inż. Jan Nowak — upr. bud. 123/45", TypElementu::Napis},
        {"-----", TypElementu::Napis},
        {"   ", TypElementu::Napis},
        {"", TypElementu::Napis},
    };
    for (const auto& p : przypadki) {
        GGrafika g;
        WrysujTab({p.linia}, {0, 0, 100, 100}, {10, 0, 1000}, g);
        ASSERT_EQ(g.Elementy.size(), 2u);
        EXPECT_EQ(g.Elementy[0].Typ, p.typ) << p.linia;
        if (p.typ == TypElementu::Napis) {
            EXPECT_EQ(g.Elementy[0].Tekst, p.linia);
        }
    }
}

TEST(WrysujTab, TheSmallestMemoKeepsItsFirstLine) {
    // 21 pixels: bottom edge at 954, the first line at 961, the second at 923.
    GGrafika g;
    WrysujTab({"INWESTOR:", "DATA:"}, {0, 0, 21, 41}, {10, 0, 1000}, g);
    ASSERT_EQ(g.Elementy.size(), 2u);
    EXPECT_EQ(g.Elementy[0].Tekst, "INWESTOR:");
    EXPECT_EQ(g.Elementy[0].MinY, 961);
    EXPECT_EQ(g.Elementy[1].Typ, TypElementu::Prostokat);
    EXPECT_EQ(g.Elementy[1].MinY, 954);
}

TEST(WrysujTab, AMemoAtTheEdgeOfTheRangeKeepsItsLinesInsideItsFrame) {
    // Boxes from a damaged file: the top edge saturates at the range's end, and the
    // lines measured from it must not wrap around to the other side.
    struct Przypadek {
        const char* opis;
        TRamkaTabelki ramka;
    };
    const Przypadek przypadki[] = {
        {"far above, reaching down to the view", {INT32_MIN, 0, INT32_MAX, 400}},
        {"far below", {INT32_MAX, 0, 253, 400}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        GGrafika g;
        WrysujTab({Kreska(80), "INWESTOR:", Kreska(80)}, p.ramka, {10, 0, 2116}, g);
        ASSERT_FALSE(g.Elementy.empty());
        const GElement& ramka = g.Elementy.back();
        ASSERT_EQ(ramka.Typ, TypElementu::Prostokat);
        for (size_t i = 0; i + 1 < g.Elementy.size(); ++i) {
            EXPECT_GE(g.Elementy[i].MinY, ramka.MinY) << i;
            EXPECT_LE(g.Elementy[i].MaxY, ramka.MaxY) << i;
        }
    }
}

TEST(WrysujTab, ExportPlacesTheTitleBlockBesideTheProfileEnd) {
    TDokument d;
    ZapewnijNaglowek(d.Odcinki).Dlugosc = 120.0; // 2400 units at 1:500
    d.Tabelka.Wysokosc = 280;

    const TWidokTabelki w = WidokNominalny();
    EXPECT_EQ(w.WysokoscLogiczna, 2116); // 900 pixels
    int32_t gora = 0, lewa = 0;
    const TRamkaTabelki r = PolozenieDomyslne(d, w, gora, lewa);
    EXPECT_EQ(r.Gora, 589);
    EXPECT_EQ(r.Lewa, 1327);
    EXPECT_EQ(gora, 589);
    EXPECT_EQ(lewa, 1323);

    // Not placed yet: the default place, its top edge level with the top of the table.
    GGrafika domyslna;
    WrysujTabDoEksportu(d, domyslna);
    ASSERT_EQ(domyslna.Elementy.size(), 18u); // all 17 lines fit into 280 pixels
    const GElement& ramka = domyslna.Elementy.back();
    EXPECT_EQ(ramka.MinX, 3108); // the profile ends at 650 + 2400
    EXPECT_EQ(ramka.MaxY, 734);

    // Placed there: the same. Moved by 100 pixels: the elements move with it.
    d.Tabelka.TabelkaUstawiona = true;
    d.Tabelka.TabelkaGora = gora;
    d.Tabelka.TabelkaLewa = lewa;
    GGrafika ustawiona;
    WrysujTabDoEksportu(d, ustawiona);
    EXPECT_EQ(ustawiona, domyslna);

    d.Tabelka.TabelkaLewa += 100;
    d.Tabelka.TabelkaGora -= 100;
    WrysujTabDoEksportu(d, ustawiona);
    EXPECT_EQ(ustawiona.Elementy.back().MinX, 3343);
    EXPECT_EQ(ustawiona.Elementy.back().MaxY, 969);

    // Stored positions at the ends of the range do not overflow.
    d.Tabelka.TabelkaLewa = INT32_MAX;
    d.Tabelka.TabelkaGora = INT32_MIN;
    WrysujTabDoEksportu(d, ustawiona);
    EXPECT_EQ(ustawiona.Elementy.back().MaxX, INT32_MAX - 3);
}
