// The crossing in coordinates: the values kept in the trailing section, the line that
// ties the profile's distances to the plan, the plan's drawing and the picking of the
// profile's objects where the drawing shows them.

#include "MiernikTestowy.h"

#include "graphics/WyborElementu.h"
#include "model/Generowanie.h"
#include "model/OsPrzewiertu.h"
#include "model/RysunekPlanu.h"
#include "model/WyborObiektow.h"
#include "model/Wspolrzedne.h"
#include "wsparcie/ProfilWzorcowy.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace wg;

namespace {

// The reference profile (120 m) along a line of the same length: entry, then 0.6 north
// and 0.8 east per metre.
const TWspolrzednePrzejscia Wspolrzedne{KodEpsg::Pl2000Strefa6, {5712000.0, 6543000.0}, {5712072.0, 6543096.0}};

TPunktGeodezyjny Na(double odleglosc) {
    return {Wspolrzedne.Wejscie.X + 0.6 * odleglosc, Wspolrzedne.Wejscie.Y + 0.8 * odleglosc};
}

TDanePlanu Dane(const TDokument& d) {
    TDanePlanu p;
    p.Wspolrzedne = Wspolrzedne;
    p.Poczatek = {5712000.0, 6543000.0};
    p.Skala = d.SkalaPozioma;
    return p;
}

} // namespace

TEST(Wspolrzedne, StoredAndReadBackAndAbsentWithoutAValue) {
    TRozszerzenia r;
    EXPECT_FALSE(CzytajWspolrzedne(r));
    ZapiszWspolrzedne(Wspolrzedne, r);
    ZapiszUstawieniaPlanu({12.5}, r);
    ZapiszPunktyPomiaru({{5712001.25, 6543002.5, 101.75}, {5712010.0, 6543011.0, 99.0}}, r);
    ASSERT_TRUE(CzytajWspolrzedne(r));
    EXPECT_EQ(*CzytajWspolrzedne(r), Wspolrzedne);
    EXPECT_EQ(CzytajUstawieniaPlanu(r).SzerokoscPasa, 12.5);
    const std::vector<TPunktPlanu> punkty = CzytajPunktyPomiaru(r);
    ASSERT_EQ(punkty.size(), 2u);
    EXPECT_EQ(punkty[0], (TPunktPlanu{5712001.25, 6543002.5, 101.75}));
    // Every key in the group of the coordinates, so the file writes them together.
    for (const TWpisRozszerzenia* w : r.Uporzadkowane()) EXPECT_EQ(w->Klucz.rfind("wspolrzedne.", 0), 0u) << w->Klucz;

    // A value missing or not a number: no coordinates at all, not half of them.
    const struct {
        const char* klucz;
        const char* wartosc;
    } zepsute[] = {{"wspolrzedne.wejscie_x", "x"}, {"wspolrzedne.wyjscie_y", "NAN"}, {"wspolrzedne.wejscie_y", ""}};
    for (const auto& z : zepsute) {
        TRozszerzenia k = r;
        k.Ustaw(z.klucz, z.wartosc);
        EXPECT_FALSE(CzytajWspolrzedne(k)) << z.klucz;
    }
    // Lines of the survey points that are not three numbers are passed over.
    r.UstawBlok("wspolrzedne.punkty", {"1 2 3", "1 2", "a b c", "4 5 6 7", "7 8 9"});
    EXPECT_EQ(CzytajPunktyPomiaru(r), (std::vector<TPunktPlanu>{{1, 2, 3}, {7, 8, 9}}));
    // No strip: no entry.
    ZapiszUstawieniaPlanu({}, r);
    EXPECT_FALSE(r.Znajdz("wspolrzedne.pas"));
}

TEST(Wspolrzedne, TheLineScalesDistancesToThePlanAndProjectsPoints) {
    // 100 m in plan against profiles of 100, 100.5 and 102 m.
    const TPunktGeodezyjny we{1000.0, 2000.0}, wy{1060.0, 2080.0};
    const struct {
        double profil;
        bool niezgodna;
    } przypadki[] = {{100.0, false}, {100.5, false}, {102.0, true}, {0.0, false}};
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.profil);
        const TLiniaPrzejscia l(we, wy, c.profil);
        EXPECT_DOUBLE_EQ(l.DlugoscPlanu(), 100.0);
        EXPECT_EQ(l.Niezgodna(), c.niezgodna);
        const double koniec = c.profil > 0 ? c.profil : 100.0;
        // The profile's end lands on the exit, its middle in the middle.
        EXPECT_NEAR(l.Punkt(koniec).X, wy.X, 1e-9);
        EXPECT_NEAR(l.Punkt(koniec).Y, wy.Y, 1e-9);
        EXPECT_NEAR(l.Punkt(koniec / 2).X, 1030.0, 1e-9);
        // And back: a point 5 m to the right of the middle (east of a line going north-east).
        const TLiniaPrzejscia::TRzut r = l.Rzut({1030.0 - 0.8 * 5, 2040.0 + 0.6 * 5});
        EXPECT_NEAR(r.Odleglosc, koniec / 2, 1e-9);
        EXPECT_NEAR(r.Odsuniecie, 5.0, 1e-9);
    }
}

TEST(Plan, TheBoreRunsFromTheEntryToTheExitWithItsStationingCollisionsAndPits) {
    TDokument d = wzorzec::ProfilWzorcowy();
    TDanePlanu dane = Dane(d);
    dane.Ustawienia.SzerokoscPasa = 10.0;
    dane.PunktyPomiaru = {{5712010.0, 6543010.0, 101.0}};
    const TPlanPrzejscia p = GenerujPlan(d, dane);
    ASSERT_EQ(p.Obiekty.size(), p.Grafika.Elementy.size());
    const auto miejsce = [&](double odl) {
        const TPunktGeodezyjny g = Na(odl);
        return DPunkt{g.Y - dane.Poczatek.Y, g.X - dane.Poczatek.X};
    };
    const auto blisko = [](DPunkt a, DPunkt b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-6; };

    // One line per segment, end to end along the bore.
    std::vector<const GElement*> odcinki;
    for (size_t i = 0; i < p.Obiekty.size(); ++i)
        if (p.Obiekty[i].Rodzaj == TRodzajObiektu::Odcinek) {
            EXPECT_EQ(p.Grafika.Elementy[i].Warstwa, WarstwaPlanu::Przewiert);
            EXPECT_EQ(p.Obiekty[i].Indeks, static_cast<int>(odcinki.size()) + 1);
            odcinki.push_back(&p.Grafika.Elementy[i]);
        }
    ASSERT_EQ(odcinki.size(), 5u);
    EXPECT_TRUE(blisko(odcinki.front()->Punkty[0], miejsce(0)));
    EXPECT_TRUE(blisko(odcinki[1]->Punkty[0], miejsce(15)));
    EXPECT_TRUE(blisko(odcinki.back()->Punkty[1], miejsce(120)));

    // A tick every 10 m across the line, a label "0+050" every 50 m.
    int tyki = 0;
    std::vector<std::string> etykiety;
    for (const GElement& e : p.Grafika.Elementy) {
        if (e.Warstwa != WarstwaPlanu::Pikietaz) continue;
        if (e.Typ == TypElementu::Linia) ++tyki;
        if (e.Typ == TypElementu::Napis) etykiety.push_back(e.Tekst);
    }
    EXPECT_EQ(tyki, 13);
    EXPECT_EQ(etykiety, (std::vector<std::string>{"0+000", "0+050", "0+100"}));

    // Each collision a line across the bore through its point, with its description.
    for (int k = 0; k < 3; ++k) {
        const TKolizja& c = d.Odcinki.front().Kolizje[static_cast<size_t>(k)];
        bool linia = false, opis = false;
        for (size_t i = 0; i < p.Obiekty.size(); ++i) {
            if (!(p.Obiekty[i] == TObiekt{TRodzajObiektu::Kolizja, k})) continue;
            const GElement& e = p.Grafika.Elementy[i];
            if (e.Typ == TypElementu::Linia) {
                const DPunkt s{(e.Punkty[0].x + e.Punkty[1].x) / 2, (e.Punkty[0].y + e.Punkty[1].y) / 2};
                linia = blisko(s, miejsce(c.Odleglosc));
                // Across the bore: perpendicular to (0.8, 0.6), as wide as the strip.
                const double dx = e.Punkty[1].x - e.Punkty[0].x, dy = e.Punkty[1].y - e.Punkty[0].y;
                EXPECT_NEAR(dx * 0.8 + dy * 0.6, 0.0, 1e-9);
                EXPECT_NEAR(std::hypot(dx, dy), 10.0, 1e-9);
            }
            if (e.Typ == TypElementu::Napis) opis = e.Tekst.rfind(c.Opis, 0) == 0;
        }
        EXPECT_TRUE(linia && opis) << k;
    }
    // The pits and the strip and the survey point on their layers; the ends named.
    size_t komory = 0, pas = 0, pomiar = 0;
    bool wejscie = false;
    for (size_t i = 0; i < p.Obiekty.size(); ++i) {
        const GElement& e = p.Grafika.Elementy[i];
        komory += e.Warstwa == WarstwaPlanu::Komory && e.Typ == TypElementu::Lamana;
        pas += e.Warstwa == WarstwaPlanu::Pas;
        pomiar += e.Warstwa == WarstwaPlanu::Pomiar;
        wejscie = wejscie || (e.Typ == TypElementu::Napis && e.Tekst == "X = 5712000,00  Y = 6543000,00" &&
                              p.Obiekty[i].Rodzaj == TRodzajObiektu::Wejscie);
    }
    EXPECT_EQ(komory, 2u);
    EXPECT_EQ(pas, 2u);
    EXPECT_EQ(pomiar, 1u);
    EXPECT_TRUE(wejscie);
}

TEST(Plan, TextsReadUprightInTheTurnTheyAreDrawnFor) {
    TDokument d = wzorzec::ProfilWzorcowy();
    for (double obrot : {0.0, -36.8699, 140.0, 180.0}) {
        TDanePlanu dane = Dane(d);
        dane.Obrot = obrot;
        const TPlanPrzejscia p = GenerujPlan(d, dane);
        for (const GElement& e : p.Grafika.Elementy) {
            if (e.Typ != TypElementu::Napis) continue;
            const double k = std::remainder(e.KatObrotu / 10.0 + obrot, 360.0);
            EXPECT_TRUE(k > -90.5 && k <= 90.5) << obrot << " " << e.Tekst << " " << e.KatObrotu;
        }
    }
}

TEST(Wybor, AClickOnTheDrawingPicksTheObjectShownThere) {
    TDokument d = wzorzec::ProfilWzorcowy();
    RegenerujPoZmianieDanych(d, {MiernikTestowy(), ',', {}, nullptr});
    const TObszaryWyboru o = ObszaryWyboruProfilu(d);
    const double k = 10000.0 / d.SkalaPozioma, kv = 10000.0 / d.SkalaPionowa;
    const auto X = [&](double x) { return SzerokoscLegendy + x * k; };
    const auto Y = [&](double h) { return PoczatekTabeliY + (h - d.PoziomPorownawczy) * kv; };

    // The collisions where the drawing has their circles.
    int kolizje = 0;
    for (const GElement& e : d.GrafikaProfilu.Elementy) {
        if (e.Typ != TypElementu::Elipsa || e.Kolor != d.Opcje.KolorKolizji) continue;
        ASSERT_GE(e.Punkty.size(), 2u);
        const DPunkt s{(e.Punkty[0].x + e.Punkty[1].x) / 2, (e.Punkty[0].y + e.Punkty[1].y) / 2};
        const std::optional<TObiekt> w = WybierzObiekt(o, s, 5.0);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->Rodzaj, TRodzajObiektu::Kolizja);
        const TKolizja& c = d.Odcinki.front().Kolizje.at(static_cast<size_t>(w->Indeks));
        EXPECT_NEAR(X(c.Odleglosc), s.x, 1.0);
        ++kolizje;
    }
    EXPECT_EQ(kolizje, 3);

    const TOsPrzewiertu os(d.Odcinki);
    const struct {
        DPunkt p;
        TObiekt oczekiwany;
    } przypadki[] = {
        // On the axis in the middle of each segment.
        {{X(7.5), Y(os.NaOdleglosci(7.5).Rzedna)}, {TRodzajObiektu::Odcinek, 1}},
        {{X(50), Y(os.NaOdleglosci(50).Rzedna)}, {TRodzajObiektu::Odcinek, 3}},
        {{X(105), Y(os.NaOdleglosci(105).Rzedna) + 2}, {TRodzajObiektu::Odcinek, 5}},
        // The ordinates on their labels' band, the ends at their lines.
        {{X(40) + 1, PoczatekTabeliY - 60}, {TRodzajObiektu::Rzedna, 1}},
        {{X(100), PoczatekTabeliY - 10}, {TRodzajObiektu::Rzedna, 5}},
        {{X(0) - 2, PoczatekTabeliY - 60}, {TRodzajObiektu::Wejscie, 0}},
        {{X(120) + 2, PoczatekTabeliY - 60}, {TRodzajObiektu::Wyjscie, 0}},
        // Nothing: in the legend, above the terrain, far below the table.
        {{100, 500}, {}},
        {{X(50), Y(110.0)}, {}},
        {{X(50), -2000}, {}},
    };
    for (const auto& c : przypadki) {
        const std::optional<TObiekt> w = WybierzObiekt(o, c.p, 5.0);
        EXPECT_EQ(w.value_or(TObiekt{}), c.oczekiwany) << c.p.x << " " << c.p.y;
    }
    // The description of what was picked, for the status bar.
    EXPECT_EQ(OpisObiektu(d, {TRodzajObiektu::Kolizja, 2}, ','),
              "Kolizja 3: „Wodociąg DN300”, Ø 300 mm, oś 101,30 m n.p.m., odległość 108,0 m");
    EXPECT_EQ(OpisObiektu(d, {TRodzajObiektu::Odcinek, 3}, ','), "Odcinek 3: prosty, długość 30,0 m, nachylenie 0,00°");
    EXPECT_EQ(OpisObiektu(d, {TRodzajObiektu::Rzedna, 9}, ','), "");
}

TEST(Wybor, ShapesOfTheProfileFollowItsScalesAndLevel) {
    TDokument d = wzorzec::ProfilWzorcowy();
    d.PoziomPorownawczy = 95.0;
    const TObiekt kolizja{TRodzajObiektu::Kolizja, 0};
    for (const auto& [pozioma, pionowa] : {std::pair{500, 100}, std::pair{200, 50}}) {
        d.SkalaPozioma = static_cast<uint16_t>(pozioma);
        d.SkalaPionowa = static_cast<uint16_t>(pionowa);
        const TObszaryWyboru o = ObszaryWyboruProfilu(d);
        const DPunkt c{SzerokoscLegendy + 12.0 * 10000.0 / pozioma, PoczatekTabeliY + (101.2 - 95.0) * 10000.0 / pionowa};
        EXPECT_EQ(WybierzObiekt(o, c, 3.0).value_or(TObiekt{}), kolizja) << pozioma;
    }
    // No header: nothing to pick.
    EXPECT_TRUE(ObszaryWyboruProfilu(TDokument{}).Grafika.Elementy.empty());
}
