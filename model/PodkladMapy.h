#pragma once
// The surveyor's base map kept with a crossing: its display list in metres from a local
// origin near the entry (x to the east, y to the north), so that grid coordinates in the
// millions never reach the drawing's integers; only what lies in a corridor along the bore
// is kept. Its layers can be shown or hidden.

#include "graphics/Grafika.h"
#include "graphics/Rysunek.h"
#include "model/Uklad.h"
#include "model/Wspolrzedne.h"

#include <map>
#include <string>
#include <vector>

namespace wg {

struct TWarstwaPodkladu {
    std::string Nazwa;
    bool Widoczna = true;
    bool operator==(const TWarstwaPodkladu&) const = default;
};

struct TPodkladMapy {
    TPunktGeodezyjny Poczatek;     // the local origin in the profile's system (X north, Y east)
    int UkladMapy = 0;             // the system the file was given in (EPSG; 0: the profile's)
    std::string Plik;              // the file's name, for the user
    double Korytarz = 0.0;         // half the corridor's width (m)
    GGrafika Grafika;              // metres from Poczatek; each element's layer in Warstwa
    std::vector<TWarstwaPodkladu> Warstwy; // those that hold elements, in the file's order

    bool operator==(const TPodkladMapy&) const = default;
};

// The corridor's half-width when none is given (m): a base map of a crossing's design.
inline constexpr double DomyslnyKorytarz = 100.0;

// The map from a drawing read from a file of the given system, in the crossing's system
// (w.Uklad; the map's points are transformed when the systems differ and both are known).
// DXF x is the easting, y the northing; the drawing's unit is taken from the file (metres
// when it does not say). The corridor runs along entry→exit, `korytarz` to each side and
// past each end. The local origin is the entry rounded to whole metres.
// Throws BladUkladu for a point PROJ cannot transform, std::invalid_argument (with a
// Polish text) when the systems differ and the crossing's is not known.
TPodkladMapy PodkladZRysunku(const TRysunek& r, int ukladMapy, const TWspolrzednePrzejscia& w, double korytarz);

// The map's point (metres from its origin) in the crossing's system, and back.
TPunktGeodezyjny PunktMapy(const TPodkladMapy& m, DPunkt p);
DPunkt MiejsceNaMapie(const TPodkladMapy& m, TPunktGeodezyjny p);

// Where lines of the map cross the bore line between the entry and the exit.
struct TPrzeciecieMapy {
    double Odleglosc = 0.0;   // along the profile (scaled as the line scales distances)
    std::string Warstwa;
    std::string Opis;         // the layer's name, or a text of the map near the crossing
    size_t Element = 0;       // of the map's list
    bool operator==(const TPrzeciecieMapy&) const = default;
};

// Every crossing of a line, polyline or polygon outline of the given layers (all when the
// list is empty) with the segment entry→exit, sorted by distance. A text of the map within
// `promienOpisu` metres of a crossing describes it, else the layer's name.
std::vector<TPrzeciecieMapy> PrzecieciaZMapa(const TPodkladMapy& m, const TLiniaPrzejscia& linia,
                                             const std::vector<std::string>& warstwy, double promienOpisu = 5.0);

// What the element is, for the status bar: "linia", "łamana", "wielobok", "okrąg", "tekst „…”".
std::string RodzajElementuMapy(const GElement& e);

} // namespace wg
