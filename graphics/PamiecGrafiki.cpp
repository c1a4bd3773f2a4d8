/*
 * Sums the heap a display list holds, by capacity rather than size, and on glibc hands freed pages
 * back to the system.
 */
#include "PamiecGrafiki.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace wg {

size_t BajtyGrafiki(const GGrafika& g) {
    size_t n = Pojemnosc(g.Bufor) + Pojemnosc(g.Elementy);
    for (const std::vector<GElement>* lista : {&g.Bufor, &g.Elementy})
        for (const GElement& e : *lista)
            n += Pojemnosc(e.WzorLinii) + Pojemnosc(e.Punkty) + Pojemnosc(e.PointyOdrebne) + Pojemnosc(e.Czcionka) +
                 Pojemnosc(e.Tekst) + Pojemnosc(e.Warstwa);
    return n;
}

void OddajWolnaPamiec() {
#if defined(__GLIBC__)
    // A padding of 0 keeps no spare memory at the top of the heap.
    malloc_trim(0);
#endif
}

} // namespace wg
