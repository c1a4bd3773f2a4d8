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

} // namespace

std::optional<TProstokatRysunku> ZakresRysunku(const TRysunek& r) {
    std::optional<TProstokatRysunku> z;
    auto dodaj = [&](TPunktRysunku p) {
        if (!z) z = TProstokatRysunku{p, p};
        else Poszerz(*z, p);
    };
    for (const TPrymityw& p : r.Prymitywy) {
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
    const TPunktRysunku s{(p.X + q.X) / 2 - dy * k, (p.Y + q.Y) / 2 + dx * k};
    const double r = std::hypot(p.X - s.X, p.Y - s.Y);
    const double a0 = std::atan2(p.Y - s.Y, p.X - s.X);
    std::vector<TPunktRysunku> w = LukElipsy(s, {r, 0}, {0, r}, a0, a0 + 4 * std::atan(b), tolerancja);
    w.erase(w.begin());
    w.back() = q;
    return w;
}

} // namespace wg
