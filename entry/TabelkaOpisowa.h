#pragma once
// The title block's editing mode: entering it places the memo (by default next to the
// end of the profile), the memo is moved with CTRL and resized with ALT, and it can be
// saved to and opened from title-block files. Positions are window pixels; the stored
// position (TabelkaGora, TabelkaLewa) is the one at offsets 0, so the memo follows the
// view when it scrolls.

#include "entry/Kontekst.h"

#include <cstdint>

namespace wg {

void Dodajopisprofilu1Click(TKontekst& k);
void But_TrybEdycTabClick(TKontekst& k);
void TrybEdycTab_ButZamknijClick(TKontekst& k);

// The memo's mouse events; screen positions, and the pointer in the memo's own pixels.
void ControlMouseDown_Tabelka(TKontekst& k, int32_t ekranX, int32_t ekranY, bool alt, bool ctrl);
void ControlMouseMove_Tabelka(TKontekst& k, int32_t ekranX, int32_t ekranY, int32_t klientX, int32_t klientY,
                              bool alt, bool ctrl, bool lewyPrzycisk);
void ControlMouseUp_Tabelka(TKontekst& k);

void But_TabelkaZapiszClick(TKontekst& k);
void But_TabelkaOtworzClick(TKontekst& k);

// GrafikaTabelki from the memo as it lies on the view, then a repaint.
void WrysujTab(TKontekst& k);

// The memo never gets narrower or lower than this while it is resized.
inline constexpr int32_t MinimalnaSzerokoscTabelki = 41;
inline constexpr int32_t MinimalnaWysokoscTabelki = 21;

} // namespace wg
