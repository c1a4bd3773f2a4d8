#pragma once
// Which element of a display list lies under a point: the culling index gives the
// elements whose bounds reach the point's neighbourhood, and only those are measured.

#include "graphics/Grafika.h"

#include <functional>
#include <optional>

namespace wg {

// The distance (drawing units) from p to what the element shows: a line or polyline by its
// path, a polygon, rectangle, ellipse or text box by its outline, 0 inside a filled one
// (an ellipse and a text box count as filled). Infinite for an element without its points.
double OdlegloscOdElementu(const GElement& e, DPunkt p);

struct TTrafienie {
    size_t Numer = 0;       // position in the list
    double Odleglosc = 0.0; // from the point
};

// The element nearest to p within `tolerancja`, among those `bierz` takes (all when it is
// empty); of equally near ones the latest in the list (drawn on top).
std::optional<TTrafienie> NajblizszyElement(const GGrafika& g, DPunkt p, double tolerancja,
                                            const std::function<bool(size_t)>& bierz = {});

} // namespace wg
