#pragma once
// The extent of what the writers draw: integer bounds over the points of several
// lists, taken from the points themselves so that stale stored bounds do not matter.
// Points that are not finite are left out.

#include "graphics/Grafika.h"
#include "graphics/Zaokraglanie.h"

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

inline TGraniceEksportu GraniceEksportu(const std::vector<const GGrafika*>& listy) {
    TGraniceEksportu g;
    const auto dodaj = [&g](const DPunkt& p) {
        // A damaged stored drawing may hold NaN or infinity: such a point has no place.
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
        const int32_t x = rnd(p.x), y = rnd(p.y);
        if (g.Puste) {
            g = {false, x, y, x, y};
            return;
        }
        g.MinX = std::min(g.MinX, x);
        g.MinY = std::min(g.MinY, y);
        g.MaxX = std::max(g.MaxX, x);
        g.MaxY = std::max(g.MaxY, y);
    };
    for (const GGrafika* lista : listy) {
        if (!lista) continue;
        for (const GElement& e : lista->Elementy) {
            size_t n = e.Punkty.size();
            if (e.Typ == TypElementu::Linia || e.Typ == TypElementu::Elipsa || e.Typ == TypElementu::Prostokat)
                n = std::min<size_t>(n, 2);
            for (size_t i = 0; i < n; ++i) dodaj(e.Punkty[i]);
        }
    }
    return g;
}

} // namespace wg
