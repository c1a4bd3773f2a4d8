#pragma once
// The tab "Odcinki": the bore path built segment by segment from the entry point. The
// selector's last position is the next new segment; "Wprowadź" appends it, "Zmień"
// changes the segment shown and carries the change through the later ones, "Usuń"
// removes the last one. Handlers return false when a cell could not be used; nothing
// is then changed.

#include "entry/Kontekst.h"
#include "podstawa/Komunikaty.h"

namespace wg {

bool DANE_btnOdcWprowadzClick(TKontekst& k);
bool DANE_btnOdcZmienClick(TKontekst& k);
void DANE_btnOdcUsunClick(TKontekst& k);
void DANE_updOdcNumerClick(TKontekst& k);
// An edited cell was confirmed: lengths and angles rounded to 0.1, radius row updated.
bool DANE_vleOdcinekValidateEntry(TKontekst& k);
// The editor holds values typed but not entered: a new segment filled in, or the segment
// shown with other values than it has.
bool OdcinekNiewprowadzony(const TKontekst& k);

} // namespace wg
