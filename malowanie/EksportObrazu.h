#pragma once
// SVG and PNG pictures of a page of the drawing, painted by the view's own canvas as the view
// shows them at 100 %. This header is free of Qt so that wiertograf-cli can call it;
// the painting library built with Qt implements it.

#include "graphics/Grafika.h"
#include "graphics/GraniceEksportu.h"
#include "graphics/Strona.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wg {

enum class TFormatObrazu { Svg, Png };

// The view's own resolution: JednostkiNaPiksel drawing units of 0.1 mm per pixel.
inline constexpr double DpiWidoku = 254.0 / 2.3516;
inline constexpr double DpiNajmniejsze = 10.0, DpiNajwieksze = 2400.0;

// Where the drawing lies in the picture at the view's resolution: the view offsets
// that put it there (zoom 100 %) and the picture's size in pixels.
struct TPolozenieObrazu {
    int32_t PrzesuniecieX = 0, PrzesuniecieY = 0;
    int Szerokosc = 1, Wysokosc = 1;
};

// The drawing's bounds with the PDF's margin round them.
TPolozenieObrazu PolozenieObrazu(const TGraniceEksportu& g);

// The file's bytes. dpi 0 is the view's own resolution (PNG only; SVG is sized at true
// scale). Throws std::runtime_error with a Polish reason when the picture would be too
// large or cannot be made.
std::string ObrazRysunku(const GStrona& strona, TFormatObrazu format, double dpi = 0.0);

} // namespace wg
