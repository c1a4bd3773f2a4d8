#include "Malowanie.h"

#include "Zaokraglanie.h"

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
GPioro Pioro(GElement& e) {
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

void NarysujElement(GElement& e, GPlotno& plotno, int32_t ox, int32_t oy, double s) {
    if ((double(e.MaxX) - e.MinX) * s <= NajmniejszyRozmiar && (double(e.MaxY) - e.MinY) * s <= NajmniejszyRozmiar)
        return;
    GPioro pioro = Pioro(e);
    const auto& p = e.Punkty;
    switch (e.Typ) {
    case TypElementu::Linia: {
        if (p.size() < 2) return;
        plotno.RysujLinie(pioro, {double(Mapuj(p[0].x, s, ox)), double(Mapuj(p[0].y, s, oy))},
                          {double(Mapuj(p[1].x, s, ox)), double(Mapuj(p[1].y, s, oy))});
        return;
    }
    case TypElementu::Elipsa: {
        if (p.size() < 2) return;
        pioro.Wzor.clear(); // ellipses are always solid
        plotno.RysujElipse(pioro, rnd(p[0].x * s + ox), rnd(p[0].y * s + oy), rnd(std::fabs(p[1].x * s - p[0].x * s)),
                           rnd(std::fabs(p[1].y * s - p[0].y * s)));
        return;
    }
    case TypElementu::Lamana: {
        if (p.size() < 2) return;
        std::vector<TPoint> punkty;
        punkty.reserve(p.size());
        for (const DPunkt& q : p) punkty.push_back({Mapuj(q.x, s, ox), Mapuj(q.y, s, oy)});
        plotno.RysujLamana(pioro, punkty);
        return;
    }
    case TypElementu::Napis: {
        const int32_t h = rnd(e.Wysokosc * s);
        if (e.Widoczny != 1 || h <= 1 || p.size() < 2) return;
        if (NarysujNieczytelny(e, h, plotno, ox, oy, s)) return;
        GNapis n;
        n.X = Mapuj(p[1].x, s, ox);
        n.Y = Mapuj(p[1].y, s, oy);
        n.Wysokosc = h;
        n.Szerokosc = rnd(e.Szerokosc * s);
        n.Kat = e.KatNachylenia;
        n.Kolor = e.Kolor;
        n.Waga = e.WagaCzcionki;
        n.Kursywa = e.Kursywa != 0;
        n.Podkreslenie = e.Podkreslenie != 0;
        n.Przekreslenie = e.Przekreslenie != 0;
        n.Czcionka = e.Czcionka;
        n.Tekst = e.Tekst;
        plotno.RysujNapis(n);
        return;
    }
    default:
        // Rectangles and polygons exist for the exports only.
        return;
    }
}

void NarysujWidoczne(GGrafika& g, GPlotno& plotno, int32_t ox, int32_t oy, double s, int32_t pw, int32_t ph) {
    const double lewa = -double(ox) / s;
    const double prawa = (double(pw) - ox) / s;
    const double dol = -double(oy) / s;
    const double gora = (double(ph) - oy) / s;
    for (uint32_t i : g.IndeksGranic.Nachodzace(g.Elementy, lewa, prawa, dol, gora))
        NarysujElement(g.Elementy[i], plotno, ox, oy, s);
}

void NarysujWszystko(GGrafika& g, GPlotno& plotno, int32_t ox, int32_t oy, double s) {
    for (GElement& e : g.Elementy) NarysujElement(e, plotno, ox, oy, s);
}

} // namespace wg
