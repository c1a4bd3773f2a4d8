/*
 * Implements the display-list element accessors, bounds and list operations. An element keeps real
 * points in Punkty and rounds them into integer points on demand, storing integer points only when
 * they disagree with that rounding. Bounds come from the integer points, so UstawPunkty clears
 * stored ones before WyliczGranice reads them. Inicjuj and DodajElement both drop the culling
 * index and the generation mark.
 */
#include "Grafika.h"

#include <algorithm>
#include <atomic>

namespace wg {

TPoint GElement::Point(size_t i) const {
    if (MaOdrebnePointy) return PointyOdrebne[i];
    return Zaokraglony(Punkty[i]);
}

std::vector<TPoint> GElement::Pointy() const {
    if (MaOdrebnePointy) return PointyOdrebne;
    std::vector<TPoint> p(Punkty.size());
    for (size_t i = 0; i < p.size(); ++i) p[i] = Point(i);
    return p;
}

// Stores the points only if they differ: Punkty {(1.4, 2.6)} given {(1, 3)} stores nothing, given
// {(1, 2)} keeps them. An empty vector against non-empty Punkty is kept, so the element has no
// integer points.
void GElement::UstawPointy(std::vector<TPoint> pointy) {
    bool zaokraglone = pointy.size() == Punkty.size();
    for (size_t i = 0; zaokraglone && i < pointy.size(); ++i)
        zaokraglone = pointy[i] == Zaokraglony(Punkty[i]);
    MaOdrebnePointy = !zaokraglone;
    if (zaokraglone) pointy = {};
    PointyOdrebne = std::move(pointy);
}

void WyliczGranice(GElement& e) {
    const size_t n = e.LiczbaPointow();
    if (n == 0) return;
    const TPoint p0 = e.Point(0);
    e.MinX = e.MaxX = p0.x;
    e.MinY = e.MaxY = p0.y;
    size_t koniec = 1;
    switch (e.Typ) {
    case TypElementu::Linia:
    case TypElementu::Elipsa:
    case TypElementu::Prostokat:
        koniec = std::min<size_t>(2, n);
        break;
    case TypElementu::Lamana:
    case TypElementu::Wielobok:
    case TypElementu::Napis:
        koniec = n;
        break;
    // Other kinds, Brak included, keep koniec at 1 and are bounded by their first point alone.
    default:
        break;
    }
    for (size_t i = 1; i < koniec; ++i) {
        const TPoint p = e.Point(i);
        e.MinX = std::min(e.MinX, p.x);
        e.MaxX = std::max(e.MaxX, p.x);
        e.MinY = std::min(e.MinY, p.y);
        e.MaxY = std::max(e.MaxY, p.y);
    }
}

void UstawPunkty(GElement& e, std::vector<DPunkt> punkty) {
    e.Punkty = std::move(punkty);
    e.MaOdrebnePointy = false;
    e.PointyOdrebne = {};
    WyliczGranice(e);
}

uint64_t GZnacznikGeneracji::Nowy() {
    static std::atomic<uint64_t> licznik{0};
    // Pre-increment, so the first value handed out is 1 and 0 stays free for "none known".
    return ++licznik;
}

void GGrafika::Inicjuj() {
    Elementy.clear();
    Bufor.clear();
    IndeksGranic.Uniewaznij();
    Generacja = {};
    SzerokoscX = 0;
    SzerokoscY = 0;
}

GElement& GGrafika::DodajElement() {
    // The caller sets the element's bounds after this returns, before any repaint.
    IndeksGranic.Uniewaznij();
    Generacja = {};
    return Elementy.emplace_back();
}

void GGrafika::WyliczWielkosc() {
    SzerokoscX = 0;
    SzerokoscY = 0;
    bool pierwszy = true;
    for (const GElement& e : Elementy) {
        if (pierwszy) {
            SzerokoscX = e.MaxX;
            SzerokoscY = e.MaxY;
            pierwszy = false;
        } else {
            SzerokoscX = std::max(SzerokoscX, e.MaxX);
            SzerokoscY = std::max(SzerokoscY, e.MaxY);
        }
    }
}

} // namespace wg
