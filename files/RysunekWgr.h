#pragma once
// The program's own drawing file (*.wgr, "Rysunek WIERTOGRAF"): a display list with the
// length of its unit, so that a drawing converted once from DXF or WMF is read again
// without the other program's format. Line by line, in the forms of the profile file:
//   "WIERTOGRAF RYSUNEK 1.0"
//   the length of one unit of the drawing in metres (a real; 0 when the source did not say)
//   the display list as the profile file's drawing section ("Elementy" or "Brak elementów")
//   "Warstwy", the highest index and one layer name per element, or "Brak warstw" when no
//   element has a layer (the profile file's element records do not hold it)
// Written with CR LF line ends; what the writer wrote reads back into the same bytes.

#include "files/OperacjePlikowe.h"
#include "graphics/Grafika.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace wg {

struct TRysunekWgr {
    double MetrowNaJednostke = 0.0;
    GGrafika Grafika; // in the drawing's own units, layers in GElement::Warstwa
};

std::string TekstRysunkuWgr(const TRysunekWgr& r);

// Throws BladPliku("Błąd odczytu pliku!") with the line at fault in the details: a first
// line that is not the version line, a number that does not convert, a unit that is
// negative or not finite. Elements past the end of the file are not created.
TRysunekWgr CzytajRysunekWgr(std::string_view tresc);

// Through a temporary file; throws BladPliku("Błąd zapisu do pliku!"), the earlier file intact.
void ZapiszRysunekWgr(const TRysunekWgr& r, const std::filesystem::path& sciezka, const TOpcjeZapisu& opcje = {});
// A regular file only, streamed; errors as CzytajRysunekWgr, with the path.
TRysunekWgr WczytajRysunekWgr(const std::filesystem::path& sciezka);

} // namespace wg
