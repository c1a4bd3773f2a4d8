#include "app/ArkuszQt.h"

#include "app/PlotnoQt.h"
#include "graphics/Malowanie.h"

#include <QPainter>

#include <cmath>

namespace wg {

void NamalujArkusz(QPainter& malarz, TTrescArkusza& t, const TUkladArkuszy& u, double pikseleNaJednostke) {
    malarz.save();
    // The canvas counts pixels of JednostkiNaPiksel units: scale them to the device and
    // move its whole-pixel bottom onto the paper's bottom edge.
    const double wysokosc = u.WysokoscPapieru / JednostkiNaPiksel;
    const int wysokoscCala = int(std::ceil(wysokosc));
    malarz.scale(pikseleNaJednostke * JednostkiNaPiksel, pikseleNaJednostke * JednostkiNaPiksel);
    malarz.translate(0, wysokosc - wysokoscCala);
    TPlotnoQt plotno(malarz, wysokoscCala);
    malarz.save();
    malarz.setClipRect(QRectF(t.PoleMinX / JednostkiNaPiksel, wysokoscCala - (t.PoleMinY + t.PoleWysokosc) / JednostkiNaPiksel,
                              t.PoleSzerokosc / JednostkiNaPiksel, t.PoleWysokosc / JednostkiNaPiksel));
    NarysujWszystko(t.Rysunek, plotno, 0, 0, 1.0);
    malarz.restore();
    NarysujWszystko(t.Opis, plotno, 0, 0, 1.0);
    malarz.restore();
}

} // namespace wg
