#pragma once
// One sheet of the layout painted by the view's canvas on a page (printer, preview).

#include "graphics/UkladArkuszy.h"

class QPainter;

namespace wg {

// Paints the sheet with its paper's bottom-left corner at the bottom-left of the
// painter's page; pikseleNaJednostke: device pixels per drawing unit of paper.
void NamalujArkusz(QPainter& malarz, TTrescArkusza& t, const TUkladArkuszy& u, double pikseleNaJednostke);

} // namespace wg
