#pragma once
// The drawing options panel: a colour and a line width for each of the five drawn
// groups. The boxes' selections live in the document's options (the profile file keeps
// them); "Zmień" puts them in force and draws the profile again.

#include "entry/Kontekst.h"

#include <array>
#include <cstdint>

namespace wg {

struct TKolorStandardowy {
    int32_t Kolor; // 0x00BBGGRR
    const char* Nazwa;
};

// The sixteen standard colours in the order of the colour boxes, with Polish names.
inline constexpr std::array<TKolorStandardowy, 16> KoloryStandardowe{{
    {0x000000, "Czarny"},    {0x000080, "Brązowy"},      {0x008000, "Zielony"},     {0x008080, "Oliwkowy"},
    {0x800000, "Granatowy"}, {0x800080, "Rubinowy"},     {0x808000, "Szmaragdowy"}, {0x808080, "Ciemnoszary"},
    {0xC0C0C0, "Srebrny"},   {0x0000FF, "Czerwony"},     {0x00FF00, "Jasnozielony"}, {0x00FFFF, "Żółty"},
    {0xFF0000, "Niebieski"}, {0xFF00FF, "Purpurowy"},    {0xFFFF00, "Jasnoniebieski"}, {0xFFFFFF, "Biały"},
}};

// The start items of the colour boxes.
void UstawNazwyKolorow(TOpcjeRysowania& opcje);

// Shows or hides the panel; shown, every width box without a selection gets width 1.
void MENU_Narzedzia_OpcjeClick(TKontekst& k);
// The selected colours and widths go into force; the drawing is made again.
void OPCJE_btnZmienClick(TKontekst& k);
// Hides the panel; what the boxes show is not applied.
void OPCJE_btnZamknijClick(TKontekst& k);

} // namespace wg
