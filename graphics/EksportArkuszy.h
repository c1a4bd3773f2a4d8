#pragma once
// The drawing on sheets of office paper as one PDF: a page per sheet of the layout,
// each with its cut marks and label, then any extra pages (the check report, laid out
// for another paper) scaled onto the same paper in portrait.

#include "graphics/Grafika.h"
#include "graphics/UkladArkuszy.h"

#include <ostream>
#include <string>
#include <vector>

namespace wg {

class MiernikTekstu;

struct TDaneArkuszy {
    std::string NazwaPliku; // for the label; may be empty
    int SkalaPozioma = 500, SkalaPionowa = 100;
    // Pages after the sheets and the size they were laid out for.
    const std::vector<GGrafika>* Dodatkowe = nullptr;
    double SzerokoscDodatkowych = 2100.0, WysokoscDodatkowych = 2970.0;
};

// Writes the document; throws what the layout and the PDF writer throw.
void ZapiszArkuszePDF(std::ostream& wy, const std::vector<const GGrafika*>& listy, const TUkladArkuszy& u,
                      const TDaneArkuszy& dane, MiernikTekstu& miernik);

} // namespace wg
