#pragma once
// A drawing's primitives placed into a display list: scaled, turned and moved in reals,
// cut to a region of the world, and only then rounded into elements, so that a map in
// grid coordinates of millions of metres lands near the origin without an overflow of
// the 32-bit integer points. And back: the elements of a display list as primitives.

#include "graphics/Grafika.h"
#include "graphics/Rysunek.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace wg {

// A convex region of the world, its corners counter-clockwise.
struct TObszarRysunku {
    std::vector<TPunktRysunku> Wierzcholki;

    static TObszarRysunku Prostokat(TPunktRysunku min, TPunktRysunku max);
    // The band of half-width `polSzerokosci` along the segment a–b, ends cut square (a
    // corridor along the crossing in plan).
    static TObszarRysunku Korytarz(TPunktRysunku a, TPunktRysunku b, double polSzerokosci);

    bool Zawiera(TPunktRysunku p) const;
};

// out = R(Obrot) · diag(SkalaX, SkalaY) · (p − Poczatek) + Przesuniecie
struct TPrzeksztalcenieRysunku {
    TPunktRysunku Poczatek;    // the world point that lands on Przesuniecie
    double SkalaX = 1.0;       // display-list units per unit of the drawing
    double SkalaY = 1.0;
    double Obrot = 0.0;        // degrees, counter-clockwise, after the scale
    DPunkt Przesuniecie;
    // Only what lies in the region (world coordinates) is kept; lines and polygons are cut
    // at its edge, texts and points kept when their anchor lies in it.
    std::optional<TObszarRysunku> Obciecie;
    // Ellipses that the transform leaves neither circles nor axis-parallel become polygons
    // with chords within this distance of the curve (display-list units).
    double Tolerancja = 1.0;
    // A point object becomes a circle of this radius (display-list units).
    double PromienPunktu = 2.0;
    // Leaves out the objects of layers that the file has off or frozen.
    bool TylkoWidoczneWarstwy = true;
    // Width of a character as a part of the text's height, for the text's box.
    double SzerokoscZnaku = 0.6;
};

struct TWynikWstawienia {
    size_t Elementy = 0;     // elements appended
    size_t PozaZakresem = 0; // primitives left out: a coordinate beyond ±2·10⁹ after the transform
};

// Appends one element (or, for a polygon with holes and an outline, its fill and one
// outline per ring) per primitive to g, in the drawing's order, with its layer in
// GElement::Warstwa. A polygon with holes is one Wielobok whose point list runs round the
// outer ring and, from its first point, into each hole and back the same way, with no pen
// of its own: the bridges are not drawn and either fill rule leaves the holes empty.
TWynikWstawienia WstawRysunek(const TRysunek& r, const TPrzeksztalcenieRysunku& p, GGrafika& g);

// The elements of a display list as primitives, in the display list's units: the way
// back from a drawing file of the program to something WstawRysunek places anew. A text
// keeps the exact height of its box (the distance from its first point to its second).
TRysunek RysunekZGrafiki(const GGrafika& g, double metrowNaJednostke);

} // namespace wg
