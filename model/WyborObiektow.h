#pragma once
// The objects of a crossing a click can pick in the profile or in the plan, and their
// shapes in the profile drawing's units: a segment by its axis, an ordinate by its line
// from the table to the terrain, a collision by its circle, the entry and the exit by
// their lines. The shapes are a display list of their own (never drawn), so that the
// culling index finds the few near a click.

#include "graphics/Grafika.h"
#include "model/Dokument.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wg {

enum class TRodzajObiektu : uint8_t { Brak, Odcinek, Rzedna, Kolizja, Wejscie, Wyjscie, Mapa };

struct TObiekt {
    TRodzajObiektu Rodzaj = TRodzajObiektu::Brak;
    // Odcinek: the segment's number (from 1); Rzedna, Kolizja: the position in the header's
    // list (from 0); Mapa: the element of the base map's list.
    int Indeks = 0;

    explicit operator bool() const { return Rodzaj != TRodzajObiektu::Brak; }
    bool operator==(const TObiekt&) const = default;
};

// Shapes with the object of each element.
struct TObszaryWyboru {
    GGrafika Grafika;
    std::vector<TObiekt> Obiekty;

    void Dodaj(GElement e, TObiekt o);
};

// The shapes of the profile's objects where the drawing shows them (scales and reference
// level of the document); empty without a header.
TObszaryWyboru ObszaryWyboruProfilu(const TDokument& d);

// The object whose shape lies nearest to p within `tolerancja` (drawing units). Of shapes
// at the same distance the smaller object wins: a collision over an ordinate over the
// entry or exit over a segment.
std::optional<TObiekt> WybierzObiekt(const TObszaryWyboru& o, DPunkt p, double tolerancja);

// The object still exists in the document (a picked object may be removed by a later step).
bool ObiektIstnieje(const TDokument& d, const TObiekt& o);

// What the status bar says of a picked object of the profile: "Odcinek 2: prosty, długość
// 20,0 m", "Kolizja 1: Gaz, Ø 110 mm, oś 98,50 m n.p.m., odległość 12,5 m", ...
std::string OpisObiektu(const TDokument& d, const TObiekt& o, char separator);

} // namespace wg
