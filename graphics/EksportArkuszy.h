#pragma once
// The drawing on sheets of office paper as pages: a page per sheet of the layout, each
// with its cut marks and label, then any extra pages (the check report, laid out for
// another paper) scaled onto the same paper in portrait.

#include "graphics/Grafika.h"
#include "graphics/Strona.h"
#include "graphics/UkladArkuszy.h"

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

// The sheets' pages with the lists they show, which they own. Pages point into the
// lists: keep it whole while its pages are used (moving it keeps them valid).
struct TStronyArkuszy {
    std::vector<TTrescArkusza> Tresci;
    std::vector<GGrafika> Dodatkowe;
    std::vector<GStrona> Strony;
};

TStronyArkuszy StronyArkuszy(const std::vector<const GGrafika*>& listy, const TUkladArkuszy& u,
                             const TDaneArkuszy& dane, MiernikTekstu& miernik);

} // namespace wg
