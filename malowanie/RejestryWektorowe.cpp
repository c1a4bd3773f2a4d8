#include "malowanie/RejestryWektorowe.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace wg {

#if defined(__x86_64__) && defined(__GNUC__)

namespace {

// Compiled for AVX on its own: the rest of the program stays baseline.
__attribute__((target("avx"))) void Vzeroupper() { _mm256_zeroupper(); }

bool MaAvx() {
    // Also tells whether the system saves the wide registers (XSAVE enabled).
    static const bool avx = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx") != 0;
    }();
    return avx;
}

} // namespace

void WyczyscRejestryWektorowe() {
    if (MaAvx()) Vzeroupper();
}

#else

void WyczyscRejestryWektorowe() {}

#endif

bool TCzyszczenieRejestrow::eventFilter(QObject*, QEvent*) {
    WyczyscRejestryWektorowe();
    return false;
}

} // namespace wg
