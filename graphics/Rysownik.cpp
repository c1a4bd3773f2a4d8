/*
 * Sends each display-list element to the output's method for its Typ, so outputs never switch on
 * kinds; any other type number reaches Inny.
 */
#include "Rysownik.h"

namespace wg {

void RysujElement(const GElement& e, GRysownik& r) {
    switch (e.Typ) {
    case TypElementu::Linia: r.Linia(e); return;
    case TypElementu::Elipsa: r.Elipsa(e); return;
    case TypElementu::Prostokat: r.Prostokat(e); return;
    case TypElementu::Lamana: r.Lamana(e); return;
    case TypElementu::Wielobok: r.Wielobok(e); return;
    case TypElementu::Napis: r.Napis(e); return;
    default: r.Inny(e); return;
    }
}

} // namespace wg
