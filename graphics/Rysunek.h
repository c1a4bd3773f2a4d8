#pragma once
// A drawing read from a file of another program (DXF, WMF) or from the program's own
// drawing file, before it becomes display-list elements: primitives in the world
// coordinates of the file, as reals. A survey map in grid coordinates of millions of
// metres keeps its millimetres here; WstawRysunek (RysunekDoGrafiki.h) brings it near
// the origin of a display list with a transform, before anything is rounded.

#include "graphics/Grafika.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wg {

// A point of the drawing's world: x to the right (the easting of a survey map), y up (the
// northing), in the drawing's units (TRysunek::MetrowNaJednostke).
struct TPunktRysunku {
    double X = 0.0;
    double Y = 0.0;
    bool operator==(const TPunktRysunku&) const = default;
};

enum class TRodzajPrymitywu : uint8_t {
    Lamana,   // open polyline; two points for a line
    Wielobok, // closed polygon, filled or outlined, with holes
    Elipsa,   // full ellipse (a circle when its axes are equal)
    Napis,    // one line of text
    Punkt,    // a point object of the file
};

// Horizontal and vertical placement of a text on its anchor.
enum class TWyrownaniePoziome : uint8_t { Lewo, Srodek, Prawo };
enum class TWyrownaniePionowe : uint8_t { Bazowa, Dol, Srodek, Gora };

struct TPrymityw {
    TRodzajPrymitywu Rodzaj = TRodzajPrymitywu::Lamana;
    // Lamana: the vertices. Wielobok: the outer ring, its first point not repeated at the
    // end. Elipsa: the centre. Napis: the anchor. Punkt: the point.
    std::vector<TPunktRysunku> Punkty;
    // Wielobok: the rings of its holes (the outer ring runs counter-clockwise, the holes
    // clockwise, so that either fill rule leaves them empty).
    std::vector<std::vector<TPunktRysunku>> Otwory;
    // Elipsa: the two semi-axes as vectors from the centre.
    TPunktRysunku OsA;
    TPunktRysunku OsB;
    // Napis: the text (UTF-8, one line), its height in the drawing's units and its angle in
    // degrees counter-clockwise.
    std::string Tekst;
    double Wysokosc = 0.0;
    double Kat = 0.0;
    TWyrownaniePoziome WyrownaniePoziome = TWyrownaniePoziome::Lewo;
    TWyrownaniePionowe WyrownaniePionowe = TWyrownaniePionowe::Bazowa;
    // Colours 0x00BBGGRR; BrakKoloru: no outline (Kolor) or no fill (KolorWypelnienia).
    int32_t Kolor = 0;
    int32_t StylLinii = StylPiora::Ciagly;
    int32_t KolorWypelnienia = BrakKoloru;
    int32_t StylWypelnienia = StylPedzla::Brak;
    std::string Warstwa;

    bool operator==(const TPrymityw&) const = default;
};

struct TWarstwaRysunku {
    std::string Nazwa;
    int32_t Kolor = 0;
    // Off or frozen in the file: its objects are read, and left out when drawn (unless
    // the transform asks for every layer).
    bool Widoczna = true;

    bool operator==(const TWarstwaRysunku&) const = default;
};

struct TProstokatRysunku {
    TPunktRysunku Min;
    TPunktRysunku Max;
    bool operator==(const TProstokatRysunku&) const = default;
};

struct TRysunek {
    std::vector<TPrymityw> Prymitywy; // in drawing order
    std::vector<TWarstwaRysunku> Warstwy;
    // Length of one unit of the drawing in metres; 0 when the file does not say.
    double MetrowNaJednostke = 0.0;
    // The base point that inserting the drawing would use (DXF $INSBASE).
    TPunktRysunku Baza;
    // The extent as the file states it (DXF $EXTMIN and $EXTMAX; a WMF's frame), which
    // may be stale; ZakresRysunku computes the real one.
    std::optional<TProstokatRysunku> ZakresPliku;
    // The objects that were not drawn, by their kind in the file ("3DFACE", "IMAGE", ...).
    std::map<std::string, long long> Pominiete;
    // The largest distance of a chord from the arc it stands for, in the drawing's units:
    // arcs, ellipses and bulges become polylines within it.
    double TolerancjaCieciwy = 0.0;

    bool operator==(const TRysunek&) const = default;
};

// The box around every primitive (a text by its anchor only, an ellipse by its box), or
// nothing for an empty drawing.
std::optional<TProstokatRysunku> ZakresRysunku(const TRysunek& r);

// Closed rings (first point not repeated) nested by the odd-parity rule: every ring at an
// even depth is an outer ring, turned counter-clockwise, with the rings directly inside
// it as its holes, turned clockwise. Past NajwiecejPierscieni rings are not nested (each
// is a polygon of its own), so that a damaged file cannot make the nesting slow.
struct TWielobokZOtworami {
    std::vector<TPunktRysunku> Zewnetrzny;
    std::vector<std::vector<TPunktRysunku>> Otwory;
};
inline constexpr size_t NajwiecejPierscieni = 500;
std::vector<TWielobokZOtworami> ZagniezdzPierscienie(const std::vector<std::vector<TPunktRysunku>>& pierscienie);

// The points of an elliptical arc from angle a0 to a1 (radians, counter-clockwise, in the
// ellipse's own parameter), chords within `tolerancja` of the curve. At most
// NajwiecejCieciw chords for a full turn and at least one chord every 15 degrees.
inline constexpr int NajwiecejCieciw = 1024;
std::vector<TPunktRysunku> LukElipsy(TPunktRysunku srodek, TPunktRysunku osA, TPunktRysunku osB, double a0,
                                     double a1, double tolerancja);

// A DXF bulge arc from p to q (bulge = tangent of a quarter of the included angle,
// positive counter-clockwise): the points after p, up to and with q.
std::vector<TPunktRysunku> LukWybrzuszenia(TPunktRysunku p, TPunktRysunku q, double wybrzuszenie,
                                           double tolerancja);

} // namespace wg
