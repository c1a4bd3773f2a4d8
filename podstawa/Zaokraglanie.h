#pragma once
// Rounding shared by every layer: a real that becomes an integer goes to the nearest
// integer, halves to the even neighbour; the integer part truncates toward zero.

#include <cmath>
#include <cstdint>
#include <limits>

namespace wg {

// Nearest integer as a real, halves to even, independent of the FPU rounding mode.
inline double rndD(double x) {
    if (!std::isfinite(x)) return x;
    double f = std::floor(x);
    double d = x - f;
    if (d > 0.5) return f + 1.0;
    if (d < 0.5) return f;
    return std::fmod(f, 2.0) == 0.0 ? f : f + 1.0;
}

// Saturates to the 32-bit range; NaN gives 0.
inline int32_t rnd(double x) {
    // Inside the range the floor is the truncation (one less for a negative fraction):
    // no call of floor for every coordinate the writers and the painter round.
    if (x > -2147483648.0 && x < 2147483647.0) {
        int64_t f = static_cast<int64_t>(x);
        if (static_cast<double>(f) > x) --f;
        const double d = x - static_cast<double>(f);
        if (d > 0.5 || (d == 0.5 && (f & 1) != 0)) ++f;
        return static_cast<int32_t>(f);
    }
    if (std::isnan(x)) return 0;
    double r = rndD(x);
    if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

inline double CzescCalkowita(double x) { return std::trunc(x); }

} // namespace wg
