#pragma once
// Display-list elements built by the tests: a kind, its points (the bounds follow) and its
// pen.

#include "graphics/Grafika.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace wg::test {

inline GElement Element(uint8_t typ, std::vector<DPunkt> p, int32_t kolor = 0, uint8_t grubosc = 1,
                        int32_t styl = StylPiora::Ciagly) {
    GElement e;
    e.Typ = typ;
    e.Kolor = kolor;
    e.Grubosc = grubosc;
    e.StylLinii = styl;
    UstawPunkty(e, std::move(p));
    return e;
}

inline GElement Linia(DPunkt a, DPunkt b, uint8_t grubosc = 1) {
    return Element(TypElementu::Linia, {a, b}, 0, grubosc);
}

} // namespace wg::test
