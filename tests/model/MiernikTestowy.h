#pragma once
// One text measurer for the whole test binary: building one costs a font lookup.

#include "graphics/MiernikTekstu.h"

namespace wg {

inline MiernikTekstu& MiernikTestowy() {
    static MiernikTekstu m;
    return m;
}

// Text widths, and so every layout, are known for the Debian font only.
inline bool ZnaneSzerokosciTekstu() { return MiernikTestowy().NazwaRodziny() == "Liberation Sans Narrow"; }

} // namespace wg
