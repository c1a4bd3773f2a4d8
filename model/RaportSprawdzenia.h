#pragma once
// The check report and the rod-plan table as pages of text for a document (A4 portrait,
// drawing units of 0.1 mm, y upward from the bottom edge), each page a display list.

#include "graphics/Grafika.h"
#include "graphics/MiernikTekstu.h"
#include "model/Dokument.h"
#include "model/Hydraulika.h"
#include "model/SilaWciagania.h"
#include "model/ParametrySprawdzenia.h"
#include "model/PlanZerdzi.h"

#include <vector>

namespace wg {

inline constexpr double SzerokoscStronyRaportu = 2100.0;
inline constexpr double WysokoscStronyRaportu = 2970.0;

// The settings used, the findings (or that there are none), the summary, then the rod
// plan with its sign convention; rows whose angle change exceeds the rods' are marked "!";
// then, when given, the pipe's hydraulics (inputs and results, the slope of every segment,
// the part-full table, the findings) and its pullback loads (inputs and results, the force
// along the bore with the points A–D, the findings).
struct TDodatkiRaportu {
    const TWynikHydrauliki* Hydraulika = nullptr;
    const TWynikWciagania* Wciaganie = nullptr;
};
std::vector<GGrafika> StronyRaportu(const TDokument& d, const TParametrySprawdzenia& p,
                                    const TWynikiSprawdzenia& wyniki, const std::vector<TWierszPlanu>& plan,
                                    MiernikTekstu& miernik, const TDodatkiRaportu& dodatki = {});

// The extras of a profile that carries their parameters, computed; `Dodatki()` points into it.
struct TObliczeniaDodatkowe {
    std::optional<TWynikHydrauliki> Hydraulika;
    std::optional<TWynikWciagania> Wciaganie;
    TDodatkiRaportu Dodatki() const {
        return {Hydraulika ? &*Hydraulika : nullptr, Wciaganie ? &*Wciaganie : nullptr};
    }
};
TObliczeniaDodatkowe ObliczeniaDodatkowe(const TDokument& d, const TParametrySprawdzenia& p);

} // namespace wg
