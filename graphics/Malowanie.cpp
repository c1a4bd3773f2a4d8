#include "Malowanie.h"

#include "Rysownik.h"
#include "podstawa/Zaokraglanie.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wg {

namespace {

// Below this size in logical units (both ways) an element is at most about two pixels
// across and is skipped before any real work.
constexpr double NajmniejszyRozmiar = 5.0;

// The sum is taken in 64 bits: a point at the edge of the coordinate range plus an
// offset must stay at the edge, not wrap around to the other side.
int32_t Mapuj(double v, double s, int32_t o) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{rnd(v * s)} + o, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The pen of a painted element; every non-solid style looks the same on screen.
GPioro Pioro(const GElement& e) {
    GPioro p;
    p.Kolor = e.Kolor;
    p.Szerokosc = rnd(e.Grubosc * JednostkiNaPiksel);
    if (e.StylLinii != StylPiora::Ciagly) {
        e.WzorLinii = {15.0f, 5.0f};
        e.SkalaWzoru = 1.0;
        p.Wzor = e.WzorLinii;
    }
    return p;
}

// Whether an element is big enough on screen to be painted at all.
bool DoscDuzy(const GElement& e, double s) {
    return !((double(e.MaxX) - e.MinX) * s <= NajmniejszyRozmiar && (double(e.MaxY) - e.MinY) * s <= NajmniejszyRozmiar);
}

// A text whose character cell is lower than this on the screen cannot be read.
constexpr double NajmniejszyCzytelnyNapis = 3.0 * JednostkiNaPiksel; // logical units

// A text of cell height h (logical units) too low to be read is drawn as what it looks
// like at that size, cheaply: a hairline in its colour along the middle of its frame
// (nothing when it has no frame). False for a readable text.
bool NarysujNieczytelny(const GElement& e, int32_t h, GPlotno& plotno, int32_t ox, int32_t oy, double s) {
    if (h >= NajmniejszyCzytelnyNapis) return false;
    const auto& p = e.Punkty;
    if (p.size() < 4) return true;
    // The frame: bottom-left, top-left, top-right, bottom-right, turned with the text.
    const DPunkt a{(p[0].x + p[1].x) / 2, (p[0].y + p[1].y) / 2}, b{(p[2].x + p[3].x) / 2, (p[2].y + p[3].y) / 2};
    GPioro pioro;
    pioro.Kolor = e.Kolor;
    plotno.RysujLinie(pioro, {double(Mapuj(a.x, s, ox)), double(Mapuj(a.y, s, oy))},
                      {double(Mapuj(b.x, s, ox)), double(Mapuj(b.y, s, oy))});
    return true;
}

} // namespace

// Every element that passes the size test gets its pen first, also one that paints nothing.
void GRysownikEkranu::Linia(const GElement& e) {
    if (!DoscDuzy(e, s_)) return;
    const GPioro pioro = Pioro(e);
    const auto& p = e.Punkty;
    if (p.size() < 2) return;
    plotno_.RysujLinie(pioro, {double(Mapuj(p[0].x, s_, ox_)), double(Mapuj(p[0].y, s_, oy_))},
                       {double(Mapuj(p[1].x, s_, ox_)), double(Mapuj(p[1].y, s_, oy_))});
}

void GRysownikEkranu::Elipsa(const GElement& e) {
    if (!DoscDuzy(e, s_)) return;
    GPioro pioro = Pioro(e);
    const auto& p = e.Punkty;
    if (p.size() < 2) return;
    pioro.Wzor.clear(); // ellipses are always solid
    plotno_.RysujElipse(pioro, rnd(p[0].x * s_ + ox_), rnd(p[0].y * s_ + oy_),
                        rnd(std::fabs(p[1].x * s_ - p[0].x * s_)), rnd(std::fabs(p[1].y * s_ - p[0].y * s_)));
}

void GRysownikEkranu::Lamana(const GElement& e) {
    if (!DoscDuzy(e, s_)) return;
    const GPioro pioro = Pioro(e);
    const auto& p = e.Punkty;
    if (p.size() < 2) return;
    punkty_.clear();
    punkty_.reserve(p.size());
    for (const DPunkt& q : p) punkty_.push_back({Mapuj(q.x, s_, ox_), Mapuj(q.y, s_, oy_)});
    plotno_.RysujLamana(pioro, punkty_);
}

void GRysownikEkranu::Napis(const GElement& e) {
    if (!DoscDuzy(e, s_)) return;
    Pioro(e);
    const auto& p = e.Punkty;
    const int32_t h = rnd(e.Wysokosc * s_);
    if (e.Widoczny != 1 || h <= 1 || p.size() < 2) return;
    if (NarysujNieczytelny(e, h, plotno_, ox_, oy_, s_)) return;
    GNapis n;
    n.X = Mapuj(p[1].x, s_, ox_);
    n.Y = Mapuj(p[1].y, s_, oy_);
    n.Wysokosc = h;
    n.Szerokosc = rnd(e.Szerokosc * s_);
    n.Kat = e.KatNachylenia;
    n.Kolor = e.Kolor;
    n.Waga = e.WagaCzcionki;
    n.Kursywa = e.Kursywa != 0;
    n.Podkreslenie = e.Podkreslenie != 0;
    n.Przekreslenie = e.Przekreslenie != 0;
    n.Czcionka = e.Czcionka;
    n.Tekst = e.Tekst;
    plotno_.RysujNapis(n);
}

// Rectangles and polygons exist for the exports only.
void GRysownikEkranu::Prostokat(const GElement& e) { Bez(e); }

void GRysownikEkranu::Wielobok(const GElement& e) { Bez(e); }

void GRysownikEkranu::Inny(const GElement& e) { Bez(e); }

void GRysownikEkranu::Bez(const GElement& e) {
    if (DoscDuzy(e, s_)) Pioro(e);
}

void NarysujElement(const GElement& e, GPlotno& plotno, int32_t ox, int32_t oy, double s) {
    GRysownikEkranu r(plotno, ox, oy, s);
    RysujElement(e, r);
}

void NarysujWidoczne(const GGrafika& g, GPlotno& plotno, int32_t ox, int32_t oy, double s, int32_t pw, int32_t ph) {
    const double lewa = -double(ox) / s;
    const double prawa = (double(pw) - ox) / s;
    const double dol = -double(oy) / s;
    const double gora = (double(ph) - oy) / s;
    GRysownikEkranu r(plotno, ox, oy, s);
    for (uint32_t i : g.IndeksGranic.Nachodzace(g.Elementy, lewa, prawa, dol, gora)) RysujElement(g.Elementy[i], r);
}

void NarysujWszystko(const GGrafika& g, GPlotno& plotno, int32_t ox, int32_t oy, double s) {
    GRysownikEkranu r(plotno, ox, oy, s);
    for (const GElement& e : g.Elementy) RysujElement(e, r);
}

} // namespace wg
