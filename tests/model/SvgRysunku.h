#pragma once
// A display list as an SVG picture, for looking at generated drawings while debugging:
// text boxes are outlined in grey so that their estimated widths can be judged.

#include "graphics/Grafika.h"

#include <string>

namespace wg {

std::string SvgRysunku(const GGrafika& g);

} // namespace wg
