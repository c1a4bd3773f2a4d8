#pragma once
// Terrain points read from a surveyor's file, before they become ordinates: points of
// the plan (survey points, contour crossings) and points already along the profile.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace wg {

// A point of the plan with its level. X and Y keep the file's own axis order.
struct TPunktPlanu {
    double X = 0.0;
    double Y = 0.0;
    double Z = 0.0;

    bool operator==(const TPunktPlanu&) const = default;
};

// A point along the profile: distance from the entry point and the levels (m a.s.l.).
// A source with one level per point leaves the design level empty.
struct TPunktTerenu {
    double Odleglosc = 0.0;
    double TerenIstniejacy = 0.0;
    std::optional<double> TerenProjektowany;

    bool operator==(const TPunktTerenu&) const = default;
};

// Station and level of one point of a surface along an alignment.
struct TStacja {
    double Kilometraz = 0.0;
    double Rzedna = 0.0;

    bool operator==(const TStacja&) const = default;
};

// A 2D polyline at one elevation (a contour line).
struct TWarstwica {
    double Rzedna = 0.0;
    std::vector<TPunktPlanu> Wierzcholki; // Z unused
    bool Zamknieta = false;
};

// A 3D polyline or a breakline: a level at each vertex, linear between them.
struct TLinia3D {
    std::vector<TPunktPlanu> Wierzcholki;
    bool Zamknieta = false;

    bool operator==(const TLinia3D&) const = default;
};

// A triangulated surface (TIN): each triangle names three vertices by their index.
struct TSiatkaTerenu {
    std::vector<TPunktPlanu> Wierzcholki;
    std::vector<std::array<uint32_t, 3>> Trojkaty;
};

} // namespace wg
