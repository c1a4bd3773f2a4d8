#pragma once
// The tabs "Teren" and "Kolizje": the header's terrain ordinates and collisions, kept in
// ascending order of distance. Each tab has an editor for one item, a number selector
// walking the list (its last position is the next new item) and the buttons
// "Wprowadź", "Zmień" and "Usuń". Handlers return false when a cell could not be used;
// nothing is then changed.

#include "entry/Kontekst.h"
#include "podstawa/Komunikaty.h"

namespace wg {

bool DANE_btnRzedWprowadzClick(TKontekst& k);
bool DANE_btnRzedZmienClick(TKontekst& k);
void DANE_btnRzedUsunClick(TKontekst& k);
void DANE_updRzedNumerClick(TKontekst& k);
// The focus arrives on "Wprowadź" or "Zmień": the first empty cell is named.
bool DANE_btnRzedWprowadzEnter(TKontekst& k);

bool DANE_btnKolWprowadzClick(TKontekst& k);
bool DANE_btnKolZmienClick(TKontekst& k);
void DANE_btnKolUsunClick(TKontekst& k);
void DANE_updKolNumerClick(TKontekst& k);
bool DANE_btnKolWprowadzEnter(TKontekst& k);

// The editor holds values typed but not entered: a new item filled in, or the item shown
// with other values than it has.
bool RzednaNiewprowadzona(const TKontekst& k);
bool KolizjaNiewprowadzona(const TKontekst& k);

} // namespace wg
