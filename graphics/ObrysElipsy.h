#pragma once
// The outline of an ellipse as both writers draw it: 62 points at t = i / 10 radians,
// i = 0..61, x = cx + rx cos t, y = cy + ry sin t. The cosines and sines are computed once.

#include <array>
#include <cmath>
#include <utility>

namespace wg {

inline constexpr int PunktyObrysuElipsy = 62;

// cos t and sin t of every point of the outline.
inline const std::array<std::pair<double, double>, PunktyObrysuElipsy>& KatyObrysuElipsy() {
    static const auto katy = [] {
        std::array<std::pair<double, double>, PunktyObrysuElipsy> k{};
        for (int i = 0; i < PunktyObrysuElipsy; ++i) {
            const double t = i / 10.0;
            k[static_cast<size_t>(i)] = {std::cos(t), std::sin(t)};
        }
        return k;
    }();
    return katy;
}

} // namespace wg
