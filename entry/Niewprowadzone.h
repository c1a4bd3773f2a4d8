#pragma once
// Values typed into the data panel but never entered: a new ordinate, collision or segment
// filled in, or the item shown changed, without "Wprowadź" or "Zmień". Commands that save
// or replace the profile ask about them first, so that they are not lost without a word.

#include "entry/Kontekst.h"

#include <vector>

namespace wg {

// The list tabs holding such values, in page order.
std::vector<TZakladka> ZakladkiNiewprowadzone(const TKontekst& k);

// Names each such tab in a question: "Tak" brings the tab to the front and enters its
// values as its button does (one step of the history), "Nie" leaves them in the editor,
// "Anuluj" stops. False when the command must not go on (cancelled, or the values were
// refused: their message and cell are shown).
bool WprowadzNiewprowadzone(TKontekst& k);

} // namespace wg
