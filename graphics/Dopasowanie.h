#pragma once
// The zoom and offsets at which a drawing's extent fits a view with a margin.

#include "graphics/GraniceEksportu.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace wg {

struct TDopasowanie {
    double Powiekszenie = 1.0; // a whole percent
    int32_t PrzesuniecieX = 0;
    int32_t PrzesuniecieY = 0;
};

// The largest whole-percent zoom within [min, max] at which the extent fits a view of
// szerokosc x wysokosc logical units less `margines` on every side, and the offsets that
// centre it (logical = drawing x zoom + offset, y upward).
inline TDopasowanie Dopasuj(const TGraniceEksportu& g, double szerokosc, double wysokosc, double margines,
                            double min, double max) {
    const double w = std::max(double(g.MaxX) - g.MinX, 1.0);
    const double h = std::max(double(g.MaxY) - g.MinY, 1.0);
    const double s = std::min((szerokosc - 2 * margines) / w, (wysokosc - 2 * margines) / h);
    TDopasowanie d;
    // A hair below a whole percent from the division still counts as that percent.
    d.Powiekszenie = std::clamp(std::floor(s * 100.0 + 1e-9) / 100.0, min, max);
    d.PrzesuniecieX = int32_t(std::lround((szerokosc - w * d.Powiekszenie) / 2 - g.MinX * d.Powiekszenie));
    d.PrzesuniecieY = int32_t(std::lround((wysokosc - h * d.Powiekszenie) / 2 - g.MinY * d.Powiekszenie));
    return d;
}

} // namespace wg
