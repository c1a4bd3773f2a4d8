#include "Grafika.h"

#include "Zaokraglanie.h"

#include <algorithm>

namespace wg {

void WyliczGranice(GElement& e) {
    if (e.Pointy.empty()) return;
    const TPoint& p0 = e.Pointy.front();
    e.MinX = e.MaxX = p0.x;
    e.MinY = e.MaxY = p0.y;
    size_t koniec = 1;
    switch (e.Typ) {
    case TypElementu::Linia:
    case TypElementu::Elipsa:
    case TypElementu::Prostokat:
        koniec = std::min<size_t>(2, e.Pointy.size());
        break;
    case TypElementu::Lamana:
    case TypElementu::Wielobok:
    case TypElementu::Napis:
        koniec = e.Pointy.size();
        break;
    default:
        break;
    }
    for (size_t i = 1; i < koniec; ++i) {
        const TPoint& p = e.Pointy[i];
        e.MinX = std::min(e.MinX, p.x);
        e.MaxX = std::max(e.MaxX, p.x);
        e.MinY = std::min(e.MinY, p.y);
        e.MaxY = std::max(e.MaxY, p.y);
    }
}

void UstawPunkty(GElement& e, std::vector<DPunkt> punkty) {
    e.Punkty = std::move(punkty);
    e.Pointy.resize(e.Punkty.size());
    for (size_t i = 0; i < e.Punkty.size(); ++i) e.Pointy[i] = {rnd(e.Punkty[i].x), rnd(e.Punkty[i].y)};
    WyliczGranice(e);
}

void GGrafika::Inicjuj() {
    Elementy.clear();
    Bufor.clear();
    IndeksGranic.Uniewaznij();
    SzerokoscX = 0;
    SzerokoscY = 0;
}

GElement& GGrafika::DodajElement() {
    // The caller sets the element's bounds after this returns, before any repaint.
    IndeksGranic.Uniewaznij();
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
