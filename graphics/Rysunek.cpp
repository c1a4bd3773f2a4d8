/*
 * Geometry helpers for drawings read from files: the true extent of the primitives, loose closed
 * rings nested into polygons with holes, and arcs turned into chord points. LukWybrzuszenia finds
 * a bulge arc's circle and hands it to LukElipsy, which picks the chord step from the tolerance.
 * The nesting uses an even-odd point test and a signed area that sets each ring's orientation.
 */
#include "Rysunek.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wg {

namespace {

void Poszerz(TProstokatRysunku& z, TPunktRysunku p) {
    z.Min.X = std::min(z.Min.X, p.X);
    z.Min.Y = std::min(z.Min.Y, p.Y);
    z.Max.X = std::max(z.Max.X, p.X);
    z.Max.Y = std::max(z.Max.Y, p.Y);
}

// Twice the signed area by the shoelace sum: positive for a counter-clockwise ring with y up, and
// 0 for an empty ring. The wrap to index 0 closes the ring.
double Pole2(const std::vector<TPunktRysunku>& r) {
    double s = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        const TPunktRysunku &a = r[i], &b = r[(i + 1) % r.size()];
        s += a.X * b.Y - b.X * a.Y;
    }
    return s;
}

bool WPierscieniu(TPunktRysunku p, const std::vector<TPunktRysunku>& r) {
    bool w = false;
    for (size_t i = 0, j = r.size() - 1; i < r.size(); j = i++)
        if ((r[i].Y > p.Y) != (r[j].Y > p.Y) && p.X < (r[j].X - r[i].X) * (p.Y - r[i].Y) / (r[j].Y - r[i].Y) + r[i].X)
            w = !w;
    return w;
}

} // namespace

std::vector<TWielobokZOtworami> ZagniezdzPierscienie(const std::vector<std::vector<TPunktRysunku>>& pierscienie) {
    const size_t m = pierscienie.size();
    std::vector<int> glebokosc(m, 0);
    // Depth is the number of other rings that hold a ring's first point. Past NajwiecejPierscieni
    // rings every depth stays 0, so each ring of three or more points becomes a polygon without
    // holes. Example: A holds B, which holds C, gives depths 0, 1 and 2, so A has the hole B and C
    // is an outer ring again.
    if (m <= NajwiecejPierscieni)
        for (size_t a = 0; a < m; ++a)
            for (size_t b = 0; b < m; ++b)
                if (a != b && !pierscienie[a].empty() && pierscienie[b].size() >= 3 &&
                    WPierscieniu(pierscienie[a].front(), pierscienie[b]))
                    ++glebokosc[a];
    std::vector<TWielobokZOtworami> w;
    for (size_t a = 0; a < m; ++a) {
        if (glebokosc[a] % 2 || pierscienie[a].size() < 3) continue;
        TWielobokZOtworami p{pierscienie[a], {}};
        if (Pole2(p.Zewnetrzny) < 0) std::reverse(p.Zewnetrzny.begin(), p.Zewnetrzny.end());
        for (size_t b = 0; b < m; ++b) {
            if (glebokosc[b] != glebokosc[a] + 1 || pierscienie[b].size() < 3 ||
                !WPierscieniu(pierscienie[b].front(), pierscienie[a]))
                continue;
            std::vector<TPunktRysunku> otwor = pierscienie[b];
            if (Pole2(otwor) > 0) std::reverse(otwor.begin(), otwor.end());
            p.Otwory.push_back(std::move(otwor));
        }
        w.push_back(std::move(p));
    }
    return w;
}

std::optional<TProstokatRysunku> ZakresRysunku(const TRysunek& r) {
    std::optional<TProstokatRysunku> z;
    auto dodaj = [&](TPunktRysunku p) {
        if (!z) z = TProstokatRysunku{p, p};
        else Poszerz(*z, p);
    };
    for (const TPrymityw& p : r.Prymitywy) {
        // An ellipse without a centre adds nothing. Its x half-extent is hypot(a.x, b.x), the
        // largest value of a.x·cos t + b.x·sin t; axes (3,0) and (0,2) give half-sizes 3 and 2.
        if (p.Rodzaj == TRodzajPrymitywu::Elipsa && !p.Punkty.empty()) {
            // The box of an ellipse with semi-axis vectors a and b.
            const double dx = std::hypot(p.OsA.X, p.OsB.X), dy = std::hypot(p.OsA.Y, p.OsB.Y);
            const TPunktRysunku s = p.Punkty.front();
            dodaj({s.X - dx, s.Y - dy});
            dodaj({s.X + dx, s.Y + dy});
            continue;
        }
        for (const TPunktRysunku& q : p.Punkty) dodaj(q);
    }
    return z;
}

std::vector<TPunktRysunku> LukElipsy(TPunktRysunku srodek, TPunktRysunku osA, TPunktRysunku osB, double a0,
                                     double a1, double tolerancja) {
    // A chord over angle θ stands r(1−cos θ/2) off a circle of radius r, so θ = 2·acos(1 − tol/r),
    // using the larger semi-axis. Example: r 100 and tol 0.1 give about 0.089 rad, so a full turn
    // takes 71 chords. A tolerance of 0, or one at or above r, gives 15° steps.
    const double r = std::max(std::hypot(osA.X, osA.Y), std::hypot(osB.X, osB.Y));
    constexpr double Najwiecej = std::numbers::pi / 12; // 15 degrees
    constexpr double Najmniej = 2 * std::numbers::pi / NajwiecejCieciw;
    double krok = Najwiecej;
    if (r > 0 && tolerancja > 0 && tolerancja < r) krok = std::clamp(2 * std::acos(1 - tolerancja / r), Najmniej, Najwiecej);
    const double rozpietosc = a1 - a0;
    const double n = std::isfinite(rozpietosc) ? std::ceil(std::abs(rozpietosc) / krok) : 1.0;
    // A sweep of many turns is drawn once around.
    const int liczba = static_cast<int>(std::clamp(n, 1.0, static_cast<double>(NajwiecejCieciw)));
    std::vector<TPunktRysunku> w;
    w.reserve(static_cast<size_t>(liczba) + 1);
    // Yields liczba + 1 points from a0 to a1 inclusive, so a full turn repeats its first point at
    // the end; a negative span runs clockwise.
    for (int i = 0; i <= liczba; ++i) {
        const double t = a0 + rozpietosc * i / liczba;
        const double c = std::cos(t), s = std::sin(t);
        w.push_back({srodek.X + c * osA.X + s * osB.X, srodek.Y + c * osA.Y + s * osB.Y});
    }
    return w;
}

std::vector<TPunktRysunku> LukWybrzuszenia(TPunktRysunku p, TPunktRysunku q, double wybrzuszenie,
                                           double tolerancja) {
    const double dx = q.X - p.X, dy = q.Y - p.Y;
    if (!std::isfinite(wybrzuszenie) || std::abs(wybrzuszenie) < 1e-9 || (dx == 0 && dy == 0)) return {q};
    const double b = std::clamp(wybrzuszenie, -1e6, 1e6);
    // The centre lies off the chord's middle along its normal.
    const double k = (1 - b * b) / (4 * b);
    // With half-chord c and included angle θ, the centre lies c·cot(θ/2) off the middle, and
    // cot(θ/2) = (1−b²)/(2b). The normal (−dy, dx) is a whole chord long, hence the 4b. Example: p
    // (0,0), q (2,0) and b 1 give k 0, centre (1,0) and r 1, with a sweep of π from angle π
    // through (1,−1).
    const TPunktRysunku s{(p.X + q.X) / 2 - dy * k, (p.Y + q.Y) / 2 + dx * k};
    const double r = std::hypot(p.X - s.X, p.Y - s.Y);
    const double a0 = std::atan2(p.Y - s.Y, p.X - s.X);
    std::vector<TPunktRysunku> w = LukElipsy(s, {r, 0}, {0, r}, a0, a0 + 4 * std::atan(b), tolerancja);
    // p is dropped because the caller already has it. The last point is set to q exactly so that
    // round-off opens no gap before the next segment.
    w.erase(w.begin());
    w.back() = q;
    return w;
}

} // namespace wg
