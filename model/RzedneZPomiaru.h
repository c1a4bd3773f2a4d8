#pragma once
// Terrain points of a survey turned into points along the profile: projection onto the
// line from the entry to the exit in plan, contour crossings, profile surfaces by
// station, merging of points too close to tell apart, and thinning. Pure functions.

#include "model/PunktyTerenu.h"

#include <vector>

namespace wg {

// Points closer than this along the profile (m) become one.
inline constexpr double OdstepScalania = 0.01;
// The default tolerance of the distance from the line (m).
inline constexpr double DomyslneOdsuniecie = 5.0;

struct TRzutPunktow {
    std::vector<TPunktTerenu> Punkty; // in the file's order
    int PozaOdsunieciem = 0;          // farther from the line than the tolerance
    int PozaOdcinkiem = 0;            // before the entry or past the exit
    double DlugoscPlanu = 0.0;        // entry to exit in plan, m
};

// Each point at its position along the line entry→exit (distance) with its level; points
// farther from the line than the tolerance, or outside 0…the exit's position, are left
// out and counted. When entry and exit coincide every point is left out as off the line.
TRzutPunktow RzutujNaLinie(const std::vector<TPunktPlanu>& punkty, const TPunktPlanu& wejscie,
                           const TPunktPlanu& wyjscie, double odsuniecie);

// Whether the plan distance entry→exit differs from the profile's length by more than 1 %.
bool DlugoscNiezgodna(double dlugoscPlanu, double dlugoscProfilu);

// Where the contour lines cross the segment entry→exit: plan points at the contours'
// elevations, in the order of the contours and their segments. A segment lying along the
// line gives no crossing.
std::vector<TPunktPlanu> PrzecieciaWarstwic(const std::vector<TWarstwica>& warstwice, const TPunktPlanu& wejscie,
                                            const TPunktPlanu& wyjscie);

// Points of one or two profile surfaces: distance = station − the entry's station; with a
// design surface both are taken at the union of their stations, each interpolated
// linearly (beyond its ends a surface keeps its end level). Points before the entry are
// left out and counted in pominiete.
std::vector<TPunktTerenu> PunktyPowierzchni(const std::vector<TStacja>& istniejaca,
                                            const std::vector<TStacja>* projektowana, double kilometrazWejscia,
                                            int& pominiete);

// Sorted by distance (stable); points closer than OdstepScalania to the first of their
// group merge into the one latest in the input.
std::vector<TPunktTerenu> ScalPunkty(const std::vector<TPunktTerenu>& punkty);

// Keeps the ends and the points where the terrain bends by more than the tolerance (m,
// vertical): a point stays when a chord between kept points would miss it, in the
// existing or the design level, by more than that. A tolerance of 0 keeps every point.
std::vector<TPunktTerenu> PrzerzedzPunkty(const std::vector<TPunktTerenu>& posortowane, double tolerancja);

} // namespace wg
