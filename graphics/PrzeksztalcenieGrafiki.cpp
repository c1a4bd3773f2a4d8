/*
 * Applies a similarity (turn in degrees, scale, shift) to display-list elements and appends the
 * results to another list. DopiszPrzeksztalcona calls DopiszPrzeksztalcony for each element. That
 * function maps the points and then adjusts each kind: an ellipse stays an ellipse at a quarter
 * turn or when circular, and otherwise becomes a closed polyline; a rectangle not turned by whole
 * turns becomes a polygon; a text gets scaled sizes and shifted angles. An element with a
 * non-finite or far-out point adds nothing. A filled polygon with no pen can also gain one outline
 * polyline per ring.
 */
#include "PrzeksztalcenieGrafiki.h"

#include "podstawa/Zaokraglanie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wg {

namespace {

// Any point farther than this on either axis, or not finite, makes DopiszPrzeksztalcony add
// nothing for the element.
constexpr double NajdalszaWspolrzedna = 2e9;

bool WZakresie(const std::vector<DPunkt>& pp) {
    return std::all_of(pp.begin(), pp.end(), [](const DPunkt& p) {
        return std::isfinite(p.x) && std::isfinite(p.y) && std::abs(p.x) <= NajdalszaWspolrzedna &&
               std::abs(p.y) <= NajdalszaWspolrzedna;
    });
}

// The turn as a multiple of a quarter, or -1.
int Cwiartki(double obrot) {
    const double q = obrot / 90.0;
    const double r = std::round(q);
    // The tolerance is 1e-9 quarters, so a turn of 89.99999999999 still counts as one quarter.
    if (std::abs(q - r) > 1e-9) return -1;
    // The double modulo maps negative turns into 0..3: -90 gives r = -1, -1 % 4 = -1, and (-1 + 4)
    // % 4 = 3, the same as 270.
    return static_cast<int>(((static_cast<long long>(r) % 4) + 4) % 4);
}

uint16_t Kat(double dziesiate) {
    double k = std::fmod(dziesiate, 3600.0);
    if (k < 0) k += 3600.0;
    // Tenths of a degree are folded into 0..3599: -15 becomes 3585, and 3599.7 rounds to 3600,
    // which the last modulo turns into 0.
    return static_cast<uint16_t>(rnd(k) % 3600);
}

} // namespace

// Turns p counter-clockwise by Obrot degrees about the origin, scales it by Skala, then shifts it;
// a negative Skala acts as an extra half turn.
DPunkt TPodobienstwo::operator()(DPunkt p) const {
    const double k = Obrot * std::numbers::pi / 180.0;
    const double c = std::cos(k) * Skala, s = std::sin(k) * Skala;
    return {c * p.x - s * p.y + Przesuniecie.x, s * p.x + c * p.y + Przesuniecie.y};
}

DPunkt TPodobienstwo::Odwrotnie(DPunkt p) const {
    // A zero scale cannot be undone, so the origin is returned.
    if (!(Skala != 0)) return {};
    // The steps run in reverse order: the shift is undone first, then the point is turned by
    // -Obrot and divided by Skala.
    const double k = -Obrot * std::numbers::pi / 180.0;
    const double c = std::cos(k) / Skala, s = std::sin(k) / Skala;
    const double x = p.x - Przesuniecie.x, y = p.y - Przesuniecie.y;
    return {c * x - s * y, s * x + c * y};
}

double WysokoscNapisu(const GElement& e) {
    if (e.Punkty.size() >= 2) {
        // The first two points span the character cell's height (bottom-left to top-left), so this
        // distance stays correct after a turn.
        const double h = std::hypot(e.Punkty[1].x - e.Punkty[0].x, e.Punkty[1].y - e.Punkty[0].y);
        if (h > 0) return h;
    }
    return e.WysokoscDokladna > 0 ? e.WysokoscDokladna : e.Wysokosc;
}

std::vector<std::vector<DPunkt>> PierscienieWieloboku(const std::vector<DPunkt>& pp) {
    std::vector<std::vector<DPunkt>> pierscienie;
    if (pp.empty()) return pierscienie;
    const DPunkt p0 = pp.front();
    // The outer ring runs until its first point comes again; each hole follows it from
    // there and ends on its own first point, then the path returns to p0.
    size_t i = 1;
    std::vector<DPunkt> zewnetrzny{p0};
    while (i < pp.size() && !(pp[i] == p0)) zewnetrzny.push_back(pp[i++]);
    pierscienie.push_back(std::move(zewnetrzny));
    // Example: A B C A D E F D A gives the outer ring A B C and the hole D E F.
    while (i < pp.size()) {
        ++i; // p0
        std::vector<DPunkt> otwor;
        while (i < pp.size() && !(pp[i] == p0)) otwor.push_back(pp[i++]);
        // Each ring is stored open; a hole with fewer than three corners is dropped, while the
        // outer ring is always kept.
        if (otwor.size() >= 2 && otwor.back() == otwor.front()) otwor.pop_back();
        if (otwor.size() >= 3) pierscienie.push_back(std::move(otwor));
    }
    return pierscienie;
}

// Returns how many elements were appended: 0 when any point is out of range, otherwise 1 plus one
// per outline.
size_t DopiszPrzeksztalcony(const GElement& z, const TPodobienstwo& p, GGrafika& wynik,
                            const TKoloryPrzeksztalcenia& kolory) {
    std::vector<DPunkt> pp;
    pp.reserve(z.Punkty.size());
    for (const DPunkt& q : z.Punkty) pp.push_back(p(q));
    GElement e = z;
    e.MaOdrebnePointy = false;
    e.PointyOdrebne.clear();
    e.WzorLinii.clear();
    e.SkalaWzoru = 0.0;
    if (kolory.Kolor) e.Kolor = *kolory.Kolor;
    // Only an element that has a fill gets the new fill colour; BrakKoloru stays.
    if (kolory.KolorWypelnienia && e.KolorWypelnienia != BrakKoloru) e.KolorWypelnienia = *kolory.KolorWypelnienia;
    // Lengths scale by |Skala|; the sign of the scale acts only through the turn.
    const double skala = std::abs(p.Skala);
    size_t dodane = 0;
    switch (z.Typ) {
    case TypElementu::Elipsa: {
        const DPunkt c = p({z.SrodekX, z.SrodekY});
        double rx = z.PromienX * skala, ry = z.PromienY * skala;
        const int cw = Cwiartki(p.Obrot);
        // A circle (radii equal within a relative 1e-9) looks the same at any turn, so only a
        // non-circular ellipse at an odd angle becomes a polyline.
        if (cw < 0 && std::abs(rx - ry) > 1e-9 * std::max(rx, ry)) {
            // Turned at an angle: the outline as a closed polyline.
            const int n = 72;
            std::vector<DPunkt> obrys;
            // i runs up to n inclusive, giving 73 points; the last lies at t = 2π on the first,
            // which closes the outline.
            for (int i = 0; i <= n; ++i) {
                const double t = 2 * std::numbers::pi * i / n;
                obrys.push_back(p({z.SrodekX + z.PromienX * std::cos(t), z.SrodekY + z.PromienY * std::sin(t)}));
            }
            if (!WZakresie(obrys)) return 0;
            GElement& l = wynik.DodajElement();
            l = e;
            l.Typ = TypElementu::Lamana;
            UstawPunkty(l, std::move(obrys));
            return 1;
        }
        // A quarter or three-quarter turn swaps the axes: rx 10, ry 4 turned by 90° become rx 4,
        // ry 10.
        if (cw == 1 || cw == 3) std::swap(rx, ry);
        e.SrodekX = c.x;
        e.SrodekY = c.y;
        e.PromienX = rx;
        e.PromienY = ry;
        pp = {{c.x - rx, c.y - ry}, {c.x + rx, c.y + ry}};
        break;
    }
    case TypElementu::Prostokat:
        if (Cwiartki(p.Obrot) != 0 && pp.size() >= 2) {
            // A rectangle turned is a polygon.
            const DPunkt a = z.Punkty[0], b = z.Punkty[1];
            // The corners run in order a, (b.x, a.y), b, (a.x, b.y), so they trace the outline;
            // this happens at 90° too.
            pp = {p(a), p({b.x, a.y}), p(b), p({a.x, b.y})};
            e.Typ = TypElementu::Wielobok;
        }
        break;
    case TypElementu::Napis: {
        const double h = WysokoscNapisu(z) * skala;
        e.WysokoscDokladna = h;
        // WysokoscDokladna keeps the unrounded height, and Wysokosc is clamped to the uint16
        // range: h = 70000.4 stores 65535.
        e.Wysokosc = static_cast<uint16_t>(std::clamp(rnd(h), 0, 65535));
        e.Szerokosc = static_cast<uint16_t>(std::clamp(rnd(z.Szerokosc * skala), 0, 65535));
        // Angles are in tenths, so the turn in degrees is multiplied by 10: 350 plus a 90° turn
        // gives 1250.
        e.KatObrotu = Kat(z.KatObrotu + p.Obrot * 10.0);
        e.KatNachylenia = Kat(z.KatNachylenia + p.Obrot * 10.0);
        break;
    }
    default: break;
    }
    if (!WZakresie(pp)) return 0;
    const bool obrysy = kolory.ObrysyWypelnien && z.Typ == TypElementu::Wielobok && z.StylLinii == StylPiora::Brak &&
                        z.StylWypelnienia != StylPedzla::Brak;
    std::vector<std::vector<DPunkt>> pierscienie;
    if (obrysy) pierscienie = PierscienieWieloboku(pp);
    GElement& w = wynik.DodajElement();
    w = std::move(e);
    UstawPunkty(w, std::move(pp));
    ++dodane;
    for (std::vector<DPunkt>& r : pierscienie) {
        if (r.size() < 3) continue;
        // The first point is repeated so the polyline draws the ring's closing edge.
        r.push_back(r.front());
        GElement& l = wynik.DodajElement();
        // Each outline copies the element appended just before it: the polygon for the first ring,
        // the previous outline for later ones.
        l = wynik.Elementy[wynik.Elementy.size() - 2];
        l.Typ = TypElementu::Lamana;
        l.StylLinii = StylPiora::Ciagly;
        l.StylWypelnienia = StylPedzla::Brak;
        l.KolorWypelnienia = BrakKoloru;
        if (kolory.Kolor) l.Kolor = *kolory.Kolor;
        UstawPunkty(l, std::move(r));
        ++dodane;
    }
    return dodane;
}

size_t DopiszPrzeksztalcona(const GGrafika& z, const TPodobienstwo& p, GGrafika& wynik,
                            const TKoloryPrzeksztalcenia& kolory) {
    size_t n = 0;
    // Reserves one slot per source element; extra outlines can still grow the array.
    wynik.Elementy.reserve(wynik.Elementy.size() + z.Elementy.size());
    for (const GElement& e : z.Elementy) n += DopiszPrzeksztalcony(e, p, wynik, kolory);
    wynik.WyliczWielkosc();
    return n;
}

} // namespace wg
