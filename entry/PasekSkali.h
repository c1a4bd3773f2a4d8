#pragma once
// The scale bar: the two scale boxes and the reference-level field. Each change is one
// step of the history.

#include "entry/Kontekst.h"

#include <string>

namespace wg {

// A scale chosen in its box. With a profile the drawing is generated again; the
// horizontal one also takes the title block to the new end of the profile.
void TOLP_cmbSkaPozChange(TKontekst& k, int skala);
void TOLP_cmbSkaPioChange(TKontekst& k, int skala);
// The reference-level field left with `tekst`. A text that is not a number is reported
// and changes nothing (false).
bool TOLP_edtPozPorExit(TKontekst& k, const std::string& tekst);

} // namespace wg
