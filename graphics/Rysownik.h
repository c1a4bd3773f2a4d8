#pragma once
// What an output does with each kind of display-list element. RysujElement is the one
// place that tells the kinds apart; every output (DXF, PDF, the painting canvas) gives
// each kind a method of its own. There are no generic fallbacks: a kind that an output
// does not show is an empty method there, said so where it stands.

#include "graphics/Grafika.h"

namespace wg {

class GRysownik {
  public:
    virtual ~GRysownik() = default;
    virtual void Linia(const GElement& e) = 0;
    virtual void Elipsa(const GElement& e) = 0;
    virtual void Prostokat(const GElement& e) = 0;
    virtual void Lamana(const GElement& e) = 0;
    virtual void Wielobok(const GElement& e) = 0;
    virtual void Napis(const GElement& e) = 0;
    // An element of a kind no output knows (a damaged file's number): nothing, by default.
    virtual void Inny(const GElement& e) { (void)e; }
};

void RysujElement(const GElement& e, GRysownik& r);

} // namespace wg
