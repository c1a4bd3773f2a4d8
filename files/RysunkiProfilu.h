#pragma once
// Drawings placed into the profile in the profile file, and drawings read for placing.
//
// In the file's trailing section, group "rysunki", the n-th placed drawing (from 1):
//   rysunki.n.nazwa=    the file it came from
//   rysunki.n.odleglosc=, rysunki.n.rzedna=, rysunki.n.skala=, rysunki.n.kat=   reals
//   rysunki.n.nad=, rysunki.n.ukryty=   1 or 0
//   [rysunki.n.wgr]     a block: the lines of the drawing as its drawing file (*.wgr)
// and the title block's logo under "rysunki.logo." (nazwa, od_lewej, od_gory, skala, kat,
// ukryte and the block wgr). A profile without them writes no such entry.

#include "files/RysunekWgr.h"
#include "model/Rozszerzenia.h"
#include "model/RysunkiWstawione.h"

#include <filesystem>
#include <map>
#include <string>

namespace wg {

// The entries of the drawings added to `wpisy` (which keeps its own).
void DopiszRysunkiProfilu(const TRysunkiProfilu& r, TRozszerzenia& wpisy);

// The drawings taken out of `wpisy` (their entries removed; entries of the group this
// version does not know stay). Throws BladPliku("Błąd odczytu pliku!") naming the drawing
// for a block that does not read as a drawing file or a value that is missing or unusable.
TRysunkiProfilu WyjmijRysunkiProfilu(TRozszerzenia& wpisy);

// A drawing as its drawing file holds it, and back.
TRysunekWgr RysunekDoPliku(const TRysunekWlasny& r);
TRysunekWspolny RysunekZPliku(TRysunekWgr plik);

struct TRysunekDoWstawienia {
    TRysunekWspolny Rysunek;
    // The objects the program does not draw, by their kind in the file.
    std::map<std::string, long long> Pominiete;
    // Objects too far from the insertion point for the drawing's integer points.
    size_t PozaZakresem = 0;
};

// A drawing file to place, by its extension: DXF (its base point $INSBASE at the
// insertion point, the layers that are off left out), WMF (its window origin there) or
// the program's drawing file (its point (0, 0)), in the file's own units. Throws BladPliku:
// the readers' errors, "Nieprawidłowy format pliku!" for another extension, and
// KomunikatRysunekPusty for a file with nothing the program draws.
TRysunekDoWstawienia WczytajRysunekDoWstawienia(const std::filesystem::path& sciezka);

} // namespace wg
