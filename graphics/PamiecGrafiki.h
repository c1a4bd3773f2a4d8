#pragma once
// The heap a display list holds: what the undo history weighs its snapshots by and what
// memory figures are compared with.

#include "graphics/Grafika.h"

#include <cstddef>

namespace wg {

// The element arrays' capacity and every element's own vectors and (not inline) strings.
size_t BajtyGrafiki(const GGrafika& g);

} // namespace wg
