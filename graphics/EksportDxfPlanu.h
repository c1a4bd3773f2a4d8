#pragma once
// The plan as a DXF drawing in true coordinates: one unit is a metre of the grid, x the
// easting and y the northing, as surveyors' maps are drawn. The lists are in metres from a
// local origin (their elements' layers in GElement::Warstwa); the writer adds the origin's
// coordinates to every point, in reals of full precision, so that grid coordinates in the
// millions keep their millimetres. Texts keep their height in metres (the distance from
// the first point of their box to the second) and their angle. R12 (AC1009), code page
// ANSI_1250, one LAYER entry for every layer used.

#include "graphics/EksportDxf.h"
#include "graphics/Grafika.h"

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace wg {

struct TPlanDxf {
    std::vector<const GGrafika*> Listy; // in drawing order
    double PoczatekX = 0.0;             // easting of the lists' origin
    double PoczatekY = 0.0;             // northing of the lists' origin
    // The DXF colour number of an element's colour (KolorDXF when empty).
    std::function<int(int32_t)> Kolor;
    // Layer names of the lists' elements without one.
    std::string WarstwaDomyslna = "0";
};

void ZapiszPlanDXF(std::ostream& wy, const TPlanDxf& plan, const TUwagaEksportu& uwaga = {});

// A layer name DXF readers take: letters, digits, "-", "_" and "$" (Polish letters made
// plain), anything else as "_"; at most 31 characters; "0" for an empty name.
std::string NazwaWarstwyDXF(const std::string& nazwa);

} // namespace wg
