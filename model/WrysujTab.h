#pragma once
// The title block as display-list elements (GrafikaTabelki): ruled lines, text lines and
// the frame, placed where the memo lies over the view. On screen the memo is a text
// control in window pixels; the elements are in drawing units at zoom 1.

#include "graphics/Grafika.h"
#include "model/Dokument.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wg {

// Without a window (the command-line tool) the view is a paint box of this many pixels
// high, at the start offsets (10, 0) and zoom 1.
inline constexpr int32_t WysokoscWidokuNominalna = 900;

// The view the memo lies on: offsets and height in logical units (zoom 1, as in the
// title-block editing mode).
struct TWidokTabelki {
    int32_t PrzesuniecieX = 10;
    int32_t PrzesuniecieY = 0;
    int32_t WysokoscLogiczna = 0; // paint box height in pixels x 2.3516, rounded
};

// The nominal view of the command-line tool.
TWidokTabelki WidokNominalny();

// The view the memo is edited on (the start offsets at zoom 1) with the given height. The
// title block drawn on it stays where it is on the drawing while the view scrolls or
// zooms, as the memo's pixel place would only give it to within a rounding.
TWidokTabelki WidokEdycjiTabelki(int32_t wysokoscLogiczna);

// The memo's box in window pixels.
struct TRamkaTabelki {
    int32_t Gora = 0;
    int32_t Lewa = 0;
    int32_t Wysokosc = 0;
    int32_t Szerokosc = 0;
};

// Where the memo stands on the view for a stored position (TabelkaGora, TabelkaLewa).
TRamkaTabelki RamkaZPolozenia(const TTabelka& t, const TWidokTabelki& w);

// The default placement: the memo's top level with the top edge of the profile table,
// its left 60 units to the right of the end of the profile. Returns the memo's box on
// the view; `gora` and `lewa` receive the stored position that goes with it.
TRamkaTabelki PolozenieDomyslne(const TDokument& d, const TWidokTabelki& w, int32_t& gora, int32_t& lewa);

// Empties `wynik` and fills it with the memo's lines and frame. A line made only of
// "—" (blanks aside) becomes a ruled line, any other line a text 36 units high; lines
// below the memo's bottom edge are dropped.
void WrysujTab(const std::vector<std::string>& linie, const TRamkaTabelki& ramka, const TWidokTabelki& w,
               GGrafika& wynik);

// For export: the document's title block on the given view, at its stored position when
// it has been placed, otherwise at the default place.
void WrysujTabDoEksportu(const TDokument& d, const TWidokTabelki& w, GGrafika& wynik);

// The same without a window, on the nominal view.
void WrysujTabDoEksportu(const TDokument& d, GGrafika& wynik);

} // namespace wg
