/*
 * Turns the title-block memo's text lines into display-list elements. WrysujTabDoEksportu picks
 * the memo's box in window pixels, either from the stored position or from the default placement.
 * WrysujTab then converts that box to logical units with JednostkiNaPiksel and the view offsets,
 * measuring vertical positions down from the view's top. It emits one element per kept line, then
 * the frame last.
 */
#include "WrysujTab.h"

#include "graphics/Malowanie.h"
#include "podstawa/Zaokraglanie.h"
#include "model/Generowanie.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace wg {

namespace {

// Vertical step between memo lines in logical units; line i (from 0) sits (i+1) steps below the
// top edge.
constexpr double OdstepLinii = 37.7;
constexpr uint16_t WysokoscTekstu = 36;

// Stored positions come from files: sums are taken in 64 bits and clamped.
int32_t Obetnij(int64_t v) {
    // Values outside the 32-bit range saturate at its ends instead of wrapping.
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// Window pixels of an offset given in logical units.
int32_t Piksele(int32_t jednostki) { return rnd(jednostki / JednostkiNaPiksel); }

// Only "—" and blanks, with at least one "—": a separator line of the memo.
bool LiniaOddzielajaca(std::string_view s) {
    // The dash is a multi-byte UTF-8 sequence, so it is matched by its bytes and removed whole.
    static constexpr std::string_view kreska = "—";
    bool jest = false;
    while (!s.empty()) {
        if (s.substr(0, kreska.size()) == kreska) {
            jest = true;
            s.remove_prefix(kreska.size());
        } else if (s.front() == ' ' || s.front() == '\t') {
            s.remove_prefix(1);
        } else {
            return false;
        }
    }
    return jest;
}

} // namespace

TWidokTabelki WidokNominalny() {
    return WidokEdycjiTabelki(rnd(WysokoscWidokuNominalna * JednostkiNaPiksel));
}

// Fields in declaration order: X offset 10, Y offset 0, then the height.
TWidokTabelki WidokEdycjiTabelki(int32_t wysokoscLogiczna) { return {10, 0, wysokoscLogiczna}; }

TRamkaTabelki RamkaZPolozenia(const TTabelka& t, const TWidokTabelki& w) {
    // The stored position is shifted by the view offsets converted to pixels. PolozenieDomyslne
    // applies the inverse shift, so its stored position maps back to its box here, up to clamping.
    return {Obetnij(int64_t(t.TabelkaGora) - Piksele(w.PrzesuniecieY)),
            Obetnij(int64_t(t.TabelkaLewa) + Piksele(w.PrzesuniecieX)), t.Wysokosc, t.Szerokosc};
}

TRamkaTabelki PolozenieDomyslne(const TDokument& d, const TWidokTabelki& w, int32_t& gora, int32_t& lewa) {
    // The profile length is taken from the first segment and converted to logical units as length
    // × 10000 / scale, with a zero scale taken as 1. For example, 100 m at scale 500 gives 2000.
    const double dlugosc = d.Odcinki.empty() ? 0.0 : d.Odcinki.front().Dlugosc;
    const double skala = d.SkalaPozioma == 0 ? 1.0 : d.SkalaPozioma;
    const int64_t l = rnd(dlugosc * 10000.0 / skala);
    TRamkaTabelki r;
    // The top is level with the profile table's start, PoczatekTabeliY below the view top,
    // converted to pixels.
    r.Gora = rnd((double(w.WysokoscLogiczna) - w.PrzesuniecieY - PoczatekTabeliY) / JednostkiNaPiksel);
    // The left is the X offset plus the profile's length, the legend width and 60 units, converted
    // to pixels.
    r.Lewa = rnd((double(w.PrzesuniecieX) + double(l) + SzerokoscLegendy + 60) / JednostkiNaPiksel);
    r.Wysokosc = d.Tabelka.Wysokosc;
    r.Szerokosc = d.Tabelka.Szerokosc;
    gora = Obetnij(int64_t(r.Gora) + Piksele(w.PrzesuniecieY));
    lewa = Obetnij(int64_t(r.Lewa) - Piksele(w.PrzesuniecieX));
    return r;
}

void WrysujTab(const std::vector<std::string>& linie, const TRamkaTabelki& ramka, const TWidokTabelki& w,
               GGrafika& wynik) {
    // Logical y of the view's top. Rows go down from it, so the bottom b comes out below the top t
    // for a positive height.
    const double gora = double(w.WysokoscLogiczna) - w.PrzesuniecieY;
    // Both edges sit 3 units left of the box. The right edge r then reaches 3% of the width
    // further out; for example, lx 100 and rx 1100 give r 1130.
    const int32_t lx = Obetnij(int64_t(rnd(ramka.Lewa * JednostkiNaPiksel - w.PrzesuniecieX)) - 3);
    const int32_t rx =
        Obetnij(int64_t(rnd((double(ramka.Lewa) + ramka.Szerokosc) * JednostkiNaPiksel - w.PrzesuniecieX)) - 3);
    const int32_t r = rnd(rx + (double(rx) - lx) * 0.03);
    const int32_t t = Obetnij(int64_t(rnd(gora - ramka.Gora * JednostkiNaPiksel)) + 3);
    const int32_t b = Obetnij(int64_t(rnd(gora - (double(ramka.Gora) + ramka.Wysokosc) * JednostkiNaPiksel)) + 3);

    wynik.Inicjuj();
    for (size_t i = 0; i < linie.size(); ++i) {
        const double krok = double(i + 1) * OdstepLinii;
        // In reals: an edge saturated at the end of the range must not wrap around.
        const int32_t y = rnd(double(t) - 4 - krok);
        // A line whose baseline is at or below the frame's bottom is dropped rather than drawn
        // outside it.
        if (b >= y) continue;
        GElement& e = wynik.DodajElement();
        e.Kolor = 0;
        if (LiniaOddzielajaca(linie[i])) {
            // A ruled line is drawn 16 units above where that line's text baseline would be.
            const int32_t yl = rnd(double(t) + 12 - krok);
            e.Typ = TypElementu::Linia;
            e.Grubosc = 1;
            e.StylLinii = StylPiora::Ciagly;
            UstawPunkty(e, {{double(lx), double(yl)}, {double(r), double(yl)}});
        } else {
            e.Typ = TypElementu::Napis;
            e.Tekst = linie[i];
            e.Widoczny = 1;
            e.Wysokosc = WysokoscTekstu;
            // The text gets a four-corner box from 10 units inside the left edge to r, one text
            // height tall above its baseline.
            const double x0 = lx + 10.0, y0 = y, y1 = y + double(WysokoscTekstu);
            UstawPunkty(e, {{x0, y0}, {x0, y1}, {double(r), y1}, {double(r), y0}});
        }
    }
    GElement& ramkaE = wynik.DodajElement();
    ramkaE.Typ = TypElementu::Prostokat;
    ramkaE.Grubosc = 1;
    ramkaE.StylLinii = StylPiora::Ciagly;
    ramkaE.Kolor = 0;
    ramkaE.StylWypelnienia = StylPedzla::Brak;
    UstawPunkty(ramkaE, {{double(lx), double(b)}, {double(r), double(t)}});
}

void WrysujTabDoEksportu(const TDokument& d, GGrafika& wynik) { WrysujTabDoEksportu(d, WidokNominalny(), wynik); }

void WrysujTabDoEksportu(const TDokument& d, const TWidokTabelki& w, GGrafika& wynik) {
    TRamkaTabelki ramka;
    // When the title block has not been placed, the default box is used; the stored position it
    // also returns is discarded.
    if (d.Tabelka.TabelkaUstawiona) {
        ramka = RamkaZPolozenia(d.Tabelka, w);
    } else {
        int32_t gora = 0, lewa = 0;
        ramka = PolozenieDomyslne(d, w, gora, lewa);
    }
    WrysujTab(d.Tabelka.Linie, ramka, w, wynik);
}

} // namespace wg
