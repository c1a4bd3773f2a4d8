#pragma once
// Drawings from ASCII DXF files of releases R12 to 2018 (a survey base map, a detail to
// place into the profile): the model-space objects as primitives in the file's own world
// coordinates (RysunekDoGrafiki.h places them into a display list).
//
// Read: LINE, LWPOLYLINE and POLYLINE (bulges as arcs), ARC, CIRCLE, ELLIPSE, SPLINE (a
// polyline through its fit points, else its control points), TEXT, ATTRIB and MTEXT (one
// text per line, formatting codes dropped), INSERT and MINSERT of blocks nested up to
// NajglebszeBloki deep (scale, rotation, the block's base point; objects on layer "0" and
// colours BYBLOCK take the insert's), DIMENSION (the block it is drawn with), LEADER,
// HATCH (filled polygons with holes), SOLID and TRACE, POINT. Layers keep their names,
// colours and on/off state; colours come from the 256-colour index (7, white on a dark
// screen, is black on paper) or the true colour. Everything else, paper space included,
// is counted by kind in TRysunek::Pominiete. Texts are Windows-1250 ($DWGCODEPAGE
// ANSI_1250, and any text that is not UTF-8) before release 2007 and UTF-8 from it on;
// \U+XXXX and %%d, %%p, %%c are decoded.

#include "graphics/Rysunek.h"

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace wg {

struct TOpcjeDxf {
    // Largest distance of a chord from its arc, in the file's units; 0 takes 1 mm of the
    // world ($INSUNITS; metres when the file does not say).
    double TolerancjaCieciwy = 0.0;
    int NajglebszeBloki = 16;
    // The most points (and objects) that expanding the blocks may give.
    size_t NajwiecejPunktow = 5'000'000;
};

// Throws BladPliku: for a binary DXF, and "Nieprawidłowy rysunek DXF w wierszu …: …!"
// for a damaged one (a code that is not a number, a number that does not convert, a file
// that ends before its EOF marker, blocks that would expand past NajwiecejPunktow).
TRysunek CzytajRysunekDxf(std::string_view tresc, const TOpcjeDxf& opcje = {});

// The same on a file (a regular file only; "Błąd odczytu pliku!" with the reason when
// it cannot be read).
TRysunek WczytajRysunekDxf(const std::filesystem::path& sciezka, const TOpcjeDxf& opcje = {});

// The colour of an index of the 256-colour table as 0x00BBGGRR (index 7 gives black).
int32_t KolorAci(int indeks);

} // namespace wg
