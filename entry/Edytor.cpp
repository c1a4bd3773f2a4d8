/*
 * Keeps a TSelektor position within 1..Maksimum; the maximum is first raised to at least 1, as
 * std::clamp needs its low bound not above its high.
 */
#include "Edytor.h"

#include <algorithm>

namespace wg {

void TSelektor::UstawMaksimum(int maksimum) {
    Maksimum = std::max(1, maksimum);
    Pozycja = std::clamp(Pozycja, 1, Maksimum);
}

void TSelektor::Ustaw(int maksimum, int pozycja) {
    Maksimum = std::max(1, maksimum);
    Pozycja = std::clamp(pozycja, 1, Maksimum);
}

void TSelektor::Przesun(int krok) { Pozycja = std::clamp(Pozycja + krok, 1, Maksimum); }

} // namespace wg
