#pragma once
// A click as the window delivers it: the button first takes the focus (which may run
// its tab's pre-check; a refused pre-check swallows the click), then its handler runs.

#include "entry/Kontekst.h"

namespace wg {

// Disabled buttons ignore the click. Returns false when nothing was done or a cell was
// refused.
bool KliknijPrzycisk(TKontekst& k, TKontrolka przycisk);

// An arrow of a number selector: the position moves by krok within 1..maximum and the
// selector's click handler runs.
void KliknijSelektor(TKontekst& k, TKontrolka selektor, int krok);

} // namespace wg
