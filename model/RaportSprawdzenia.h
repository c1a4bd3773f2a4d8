#pragma once
// The check report and the rod-plan table as pages of text for a document (A4 portrait,
// drawing units of 0.1 mm, y upward from the bottom edge), each page a display list.

#include "graphics/Grafika.h"
#include "graphics/MiernikTekstu.h"
#include "model/Dokument.h"
#include "model/Hydraulika.h"
#include "model/ParametrySprawdzenia.h"
#include "model/PlanZerdzi.h"

#include <vector>

namespace wg {

inline constexpr double SzerokoscStronyRaportu = 2100.0;
inline constexpr double WysokoscStronyRaportu = 2970.0;

// The settings used, the findings (or that there are none), the summary, then the rod
// plan with its sign convention; rows whose angle change exceeds the rods' are marked "!";
// then, when given, the pipe's hydraulics: inputs and results, the slope of every
// segment, the part-full table and the hydraulic findings.
std::vector<GGrafika> StronyRaportu(const TDokument& d, const TParametrySprawdzenia& p,
                                    const TWynikiSprawdzenia& wyniki, const std::vector<TWierszPlanu>& plan,
                                    MiernikTekstu& miernik, const TWynikHydrauliki* hydraulika = nullptr);

} // namespace wg
