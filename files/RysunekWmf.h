#pragma once
// Drawings from Windows metafiles (*.wmf) through libwmf's light player with a device of
// this program: its lines, polylines, polygons (also several in one record, nested as
// holes), rectangles, ellipses, arcs, pies, chords and texts become primitives in
// millimetres of the picture, y up, the origin at the metafile's window origin. The size
// comes from the placeable header's units per inch and the window's extent; a metafile
// without that header is taken in points (1/72 inch), as the player measures it. Texts
// arrive in the metafile's character set and are converted from Windows-1250 (set 238, and
// the ANSI and default sets that Polish Windows writes in it) to UTF-8; no font files are
// needed. Bitmaps, raster operations, pixels, flood fills and regions are counted in
// TRysunek::Pominiete.

#include "graphics/Rysunek.h"

#include <filesystem>
#include <string_view>

namespace wg {

// Throws BladPliku "Nieprawidłowy plik WMF (rekord nr …): …!" naming the record (0 for the
// header) for a damaged or truncated file, or one that would need more memory than its
// size can describe.
TRysunek CzytajRysunekWmf(std::string_view bajty);

// The same on a regular file ("Błąd odczytu pliku!" with the reason when it cannot be read).
TRysunek WczytajRysunekWmf(const std::filesystem::path& sciezka);

} // namespace wg
