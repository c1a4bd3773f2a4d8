/*
 * Gives the header element of a segment list, first appending a default one when the list is
 * empty.
 */
#include "Obiekty.h"

namespace wg {

TOdcinek& ZapewnijNaglowek(TOdcinki& odcinki) {
    if (odcinki.empty()) odcinki.emplace_back();
    return odcinki.front();
}

} // namespace wg
