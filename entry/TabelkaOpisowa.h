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
// The memo's size grip: the size it is dragged to, never below the minimum.
void ZmienRozmiarTabelki(TKontekst& k, int32_t szerokosc, int32_t wysokosc);

void But_TabelkaZapiszClick(TKontekst& k);
void But_TabelkaOtworzClick(TKontekst& k);

// GrafikaTabelki from the memo as it lies on the view, then a repaint.
void WrysujTab(TKontekst& k);

// The title block as the window shows it over the drawing: whenever the profile has one
// (it has been placed), the very elements that print and export draw, on a view of the
// given height; nothing while its memo is edited in its place.
void NarysujTabelkeWidoku(const TDokument& d, const TStanTabelki& s, int32_t wysokoscLogiczna,
                          GGrafika& wynik);

// For print and export: the same elements, or the title block at its default place when
// it has not been placed yet.
void NarysujTabelkeDoEksportu(const TDokument& d, int32_t wysokoscLogiczna, GGrafika& wynik);

// The memo never gets narrower or lower than this while it is resized.
inline constexpr int32_t MinimalnaSzerokoscTabelki = 41;
inline constexpr int32_t MinimalnaWysokoscTabelki = 21;

} // namespace wg
