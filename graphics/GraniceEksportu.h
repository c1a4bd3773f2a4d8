#pragma once
// The extent of what the writers draw: integer bounds over the points of several
// lists, taken from the points themselves so that stale stored bounds do not matter.
// Points that are not finite are left out.

#include "graphics/Grafika.h"
#include "podstawa/Zaokraglanie.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace wg {

struct TGraniceEksportu {
    bool Puste = true; // no element with points
    int32_t MinX = 0;
    int32_t MinY = 0;
    int32_t MaxX = 0;
    int32_t MaxY = 0;
};

// Gathers the bounds point by point: the writers that round the points anyway add
// them as they write.
struct TZbieraczGranic {
    TGraniceEksportu Granice;

    // A point already rounded; x and y are its coordinates before rounding.
    void Dodaj(double x, double y, int32_t rx, int32_t ry) {
        // A damaged stored drawing may hold NaN or infinity: such a point has no place.
        if (!std::isfinite(x) || !std::isfinite(y)) return;
        TGraniceEksportu& g = Granice;
        if (g.Puste) {
            g = {false, rx, ry, rx, ry};
            return;
        }
        g.MinX = std::min(g.MinX, rx);
        g.MinY = std::min(g.MinY, ry);
        g.MaxX = std::max(g.MaxX, rx);
        g.MaxY = std::max(g.MaxY, ry);
    }
    void Dodaj(const DPunkt& p) {
        if (std::isfinite(p.x) && std::isfinite(p.y)) Dodaj(p.x, p.y, rnd(p.x), rnd(p.y));
    }
    // The points of an element that count: the first two of a line, an ellipse or a
    // rectangle, all of any other.
    void Dodaj(const GElement& e) {
        size_t n = e.Punkty.size();
        if (e.Typ == TypElementu::Linia || e.Typ == TypElementu::Elipsa || e.Typ == TypElementu::Prostokat)
            n = std::min<size_t>(n, 2);
        for (size_t i = 0; i < n; ++i) Dodaj(e.Punkty[i]);
    }
};

inline TGraniceEksportu GraniceEksportu(const std::vector<const GGrafika*>& listy) {
    TZbieraczGranic z;
    for (const GGrafika* lista : listy) {
        if (!lista) continue;
        for (const GElement& e : lista->Elementy) z.Dodaj(e);
    }
    return z.Granice;
}

} // namespace wg
