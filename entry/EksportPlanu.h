#pragma once
// The plan's DXF in true coordinates, for the window's export and the command line: the
// plan's objects and the base map's visible layers, one unit a metre of the grid.

#include "entry/PlanPrzejscia.h"
#include "graphics/EksportDxf.h"

#include <ostream>

namespace wg {

// The map's layers go out under their own names after this prefix.
inline constexpr const char* PrzedrostekWarstwMapy = "MAPA_";

// Throws std::invalid_argument (KomunikatPlanBezWspolrzednych) without coordinates.
void ZapiszPlanDxf(const TDokument& d, TPamiecPlanu& pamiec, std::ostream& wy, char separator,
                   const TUwagaEksportu& uwaga = {});

} // namespace wg
