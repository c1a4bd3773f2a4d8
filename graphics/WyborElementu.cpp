/*
 * Measures how far a point lies from each kind of display-list element and picks the nearest
 * within a tolerance. Helpers give the distance to a segment and to an open or closed chain of
 * points, plus an even-odd inside test. OdlegloscOdElementu combines them for each element kind,
 * and NajblizszyElement measures only the elements the list's bounds index returns for a square
 * round the point.
 */
#include "WyborElementu.h"

#include <cmath>
#include <limits>

namespace wg {

namespace {

constexpr double Nieskonczonosc = std::numeric_limits<double>::infinity();

double OdOdcinka(DPunkt p, DPunkt a, DPunkt b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double l2 = dx * dx + dy * dy;
    double t = l2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2 : 0.0;
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Only the first n points count, so a caller can cut a longer list short; a closed chain adds the
// edge from the last point back to the first.
double OdLamanej(DPunkt p, const std::vector<DPunkt>& pp, size_t n, bool zamknieta) {
    if (n == 0) return Nieskonczonosc;
    if (n == 1) return std::hypot(p.x - pp[0].x, p.y - pp[0].y);
    double d = Nieskonczonosc;
    for (size_t i = 0; i + 1 < n; ++i) d = std::min(d, OdOdcinka(p, pp[i], pp[i + 1]));
    if (zamknieta) d = std::min(d, OdOdcinka(p, pp[n - 1], pp[0]));
    return d;
}

// Even-odd rule: a point inside a polygon (holes bridged in stay holes).
bool Wewnatrz(DPunkt p, const std::vector<DPunkt>& pp) {
    bool w = false;
    for (size_t i = 0, j = pp.size() - 1; i < pp.size(); j = i++) {
        const DPunkt a = pp[i], b = pp[j];
        // The straddle test runs first, so the division happens only when a.y and b.y differ.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) w = !w;
    }
    return w;
}

} // namespace

double OdlegloscOdElementu(const GElement& e, DPunkt p) {
    const std::vector<DPunkt>& pp = e.Punkty;
    switch (e.Typ) {
    case TypElementu::Linia: return OdLamanej(p, pp, std::min<size_t>(pp.size(), 2), false);
    case TypElementu::Lamana: return OdLamanej(p, pp, pp.size(), false);
    case TypElementu::Wielobok:
        if (pp.size() >= 3 && e.StylWypelnienia != StylPedzla::Brak && Wewnatrz(p, pp)) return 0.0;
        return OdLamanej(p, pp, pp.size(), true);
    case TypElementu::Prostokat: {
        if (pp.size() < 2) return Nieskonczonosc;
        const std::vector<DPunkt> r{pp[0], {pp[1].x, pp[0].y}, pp[1], {pp[0].x, pp[1].y}};
        if (e.StylWypelnienia != StylPedzla::Brak && Wewnatrz(p, r)) return 0.0;
        return OdLamanej(p, r, 4, true);
    }
    case TypElementu::Elipsa: {
        // The ellipse is the one its two corner points bound, as every output draws it.
        double rx = e.PromienX, ry = e.PromienY, cx = e.SrodekX, cy = e.SrodekY;
        if (pp.size() >= 2) {
            cx = (pp[0].x + pp[1].x) / 2;
            cy = (pp[0].y + pp[1].y) / 2;
            rx = std::abs(pp[1].x - pp[0].x) / 2;
            ry = std::abs(pp[1].y - pp[0].y) / 2;
        }
        const double dx = p.x - cx, dy = p.y - cy;
        // With a zero or NaN radius there is no curve, and the distance is taken to the centre.
        if (!(rx > 0) || !(ry > 0)) return std::hypot(dx, dy);
        // k is the point's distance in radii: 1 on the curve and below 1 inside, where the result
        // is 0 whether or not the ellipse is filled. For a circle of radius 10 and p 20 away, k=2
        // and the distance is 20*(1-1/2)=10.
        const double k = std::hypot(dx / rx, dy / ry);
        if (k <= 1.0) return 0.0;
        // Outside: along the ray from the centre, to the curve (exact for a circle).
        return std::hypot(dx, dy) * (1.0 - 1.0 / k);
    }
    // The first four points are taken as the text box's corners; with fewer, the points are
    // measured as an open chain.
    case TypElementu::Napis:
        if (pp.size() >= 4) {
            const std::vector<DPunkt> r(pp.begin(), pp.begin() + 4);
            if (Wewnatrz(p, r)) return 0.0;
            return OdLamanej(p, r, 4, true);
        }
        return OdLamanej(p, pp, pp.size(), false);
    default: return Nieskonczonosc;
    }
}

std::optional<TTrafienie> NajblizszyElement(const GGrafika& g, DPunkt p, double tolerancja,
                                            const std::function<bool(size_t)>& bierz) {
    // A negative or NaN tolerance, or a non-finite point, matches nothing.
    if (!(tolerancja >= 0) || !std::isfinite(p.x) || !std::isfinite(p.y)) return std::nullopt;
    // Bounds are whole units: half a unit more on each side still reaches them.
    const double t = tolerancja + 1.0;
    std::optional<TTrafienie> najlepsze;
    for (uint32_t i : g.IndeksGranic.Nachodzace(g.Elementy, p.x - t, p.x + t, p.y - t, p.y + t)) {
        if (bierz && !bierz(i)) continue;
        const double d = OdlegloscOdElementu(g.Elementy[i], p);
        if (!(d <= tolerancja)) continue;
        // A tie replaces the earlier best, so of equally near elements the one met later wins.
        if (!najlepsze || d <= najlepsze->Odleglosc) najlepsze = TTrafienie{i, d};
    }
    return najlepsze;
}

} // namespace wg
