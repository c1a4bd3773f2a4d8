#pragma once
// Terrain points of a survey turned into points along the profile: projection onto the
// line from the entry to the exit in plan, contour and 3D line crossings, the section of
// a triangulated surface, profile surfaces by station, merging of points too close to
// tell apart, and thinning. Pure functions.

#include "model/PunktyTerenu.h"

#include <optional>
#include <utility>
#include <vector>

namespace wg {

// Points closer than this along the profile (m) become one.
inline constexpr double OdstepScalania = 0.01;
// The default tolerance of the distance from the line (m).
inline constexpr double DomyslneOdsuniecie = 5.0;

struct TRzutPunktow {
    std::vector<TPunktTerenu> Punkty; // in the file's order; before the entry or past the exit too
    std::vector<double> Odsuniecia;   // of each kept point from the line, m
    int PozaOdsunieciem = 0;          // farther from the line than the tolerance
    double DlugoscPlanu = 0.0;        // entry to exit in plan, m
};

// Each point at its position along the line entry→exit (distance, negative before the
// entry) with its level; points farther from the line than the tolerance are left out
// and counted. When entry and exit coincide every point is left out as off the line.
TRzutPunktow RzutujNaLinie(const std::vector<TPunktPlanu>& punkty, const TPunktPlanu& wejscie,
                           const TPunktPlanu& wyjscie, double odsuniecie);

// Whether the plan distance entry→exit differs from the profile's length by more than 1 %.
bool DlugoscNiezgodna(double dlugoscPlanu, double dlugoscProfilu);

// Where the contour lines cross the segment entry→exit: plan points at the contours'
// elevations, in the order of the contours and their segments. A segment lying along the
// line gives no crossing.
std::vector<TPunktPlanu> PrzecieciaWarstwic(const std::vector<TWarstwica>& warstwice, const TPunktPlanu& wejscie,
                                            const TPunktPlanu& wyjscie);

// Where 3D lines (polylines, breaklines) cross the segment entry→exit: the level there is
// interpolated along the line's segment. A segment lying along the line gives its ends.
std::vector<TPunktPlanu> PrzecieciaLinii3D(const std::vector<TLinia3D>& linie, const TPunktPlanu& wejscie,
                                           const TPunktPlanu& wyjscie);

// The section of a triangulated surface along the segment entry→exit: a point wherever
// the line crosses an edge of a triangle, its level interpolated along that edge, and
// the levels at the entry and at the exit where the surface holds them. Distances along
// the line in plan; the parts of the line that no triangle covers are listed.
struct TPrzekrojSiatki {
    std::vector<TPunktTerenu> Punkty; // sorted by distance, each distance once
    std::vector<std::pair<double, double>> Luki; // from–to, m, outside the surface
    std::optional<double> PoziomWejscia, PoziomWyjscia;
};
TPrzekrojSiatki PrzekrojSiatki(const TSiatkaTerenu& siatka, const TPunktPlanu& wejscie, const TPunktPlanu& wyjscie);
// The same over the triangles named (a subset, e.g. of chosen layers).
TPrzekrojSiatki PrzekrojSiatki(const TSiatkaTerenu& siatka, const std::vector<uint32_t>& trojkaty,
                               const TPunktPlanu& wejscie, const TPunktPlanu& wyjscie);

// Points of one or two profile surfaces: distance = station − the entry's station; with a
// design surface both are taken at the union of their stations, each interpolated
// linearly (beyond its ends a surface keeps its end level).
std::vector<TPunktTerenu> PunktyPowierzchni(const std::vector<TStacja>& istniejaca,
                                            const std::vector<TStacja>* projektowana, double kilometrazWejscia);

// The level of a section (stations sorted by station) at k, interpolated between the
// stations on both sides; nothing when k lies outside the section.
std::optional<double> PoziomPrzekroju(const std::vector<TStacja>& posortowane, double k);

// Sorted by distance (stable); points closer than OdstepScalania to the first of their
// group merge into the one latest in the input.
std::vector<TPunktTerenu> ScalPunkty(const std::vector<TPunktTerenu>& punkty);

// Keeps the ends and the points where the terrain bends by more than the tolerance (m,
// vertical): a point stays when a chord between kept points would miss it, in the
// existing or the design level, by more than that. Works on the section sorted by
// distance. A tolerance of 0 keeps every point.
std::vector<TPunktTerenu> PrzerzedzPunkty(const std::vector<TPunktTerenu>& posortowane, double tolerancja);

// Keeps no two points closer than odstep (m) along the profile, nor any closer than that
// to the entry (0) or to the exit (koniec), whose labels always stand in the table. Where
// points compete, the one the terrain bends at most stays. An odstep of 0 keeps every
// point.
std::vector<TPunktTerenu> PrzerzedzOdstepem(const std::vector<TPunktTerenu>& posortowane, double odstep,
                                            double koniec);

} // namespace wg
