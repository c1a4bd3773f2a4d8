/*
 * Builds the pages of a sheet export. Each sheet of the layout gets its contents and label, and
 * the extra pages are scaled onto portrait paper. Then a page is made for each of them, and its
 * layers point into the lists of the returned value.
 */
#include "EksportArkuszy.h"

#include "MiernikTekstu.h"

#include <algorithm>

namespace wg {

TStronyArkuszy StronyArkuszy(const std::vector<const GGrafika*>& listy, const TUkladArkuszy& u,
                             const TDaneArkuszy& dane, MiernikTekstu& miernik) {
    TStronyArkuszy w;
    w.Tresci.reserve(u.Arkusze.size());
    for (const TArkusz& a : u.Arkusze)
        w.Tresci.push_back(TrescArkusza(listy, u, a,
                                        OpisArkusza(u, a, dane.NazwaPliku, dane.SkalaPozioma, dane.SkalaPionowa),
                                        miernik));
    // Extra pages go onto the paper in portrait whichever way the layout holds it: 2970 x 2100
    // gives szer 2100 and wys 2970.
    const double szer = std::min(u.SzerokoscPapieru, u.WysokoscPapieru);
    const double wys = std::max(u.SzerokoscPapieru, u.WysokoscPapieru);
    if (dane.Dodatkowe)
        for (const GGrafika& g : *dane.Dodatkowe)
            w.Dodatkowe.push_back(PrzeniesNaPapier(g, dane.SzerokoscDodatkowych, dane.WysokoscDodatkowych, szer, wys));

    // Pages are built only after Tresci and Dodatkowe are complete, so a later push_back cannot
    // move what the layer pointers taken here refer to.
    for (const TTrescArkusza& t : w.Tresci) {
        GStrona s;
        s.Ramka = GObszar{0.0, 0.0, u.SzerokoscPapieru, u.WysokoscPapieru};
        s.Warstwy.emplace_back(&t.Rysunek, TRodzajWarstwy::Rysunek,
                               GObszar{t.PoleMinX, t.PoleMinY, t.PoleSzerokosc, t.PoleWysokosc});
        s.Warstwy.emplace_back(&t.Opis, TRodzajWarstwy::OpisArkusza);
        w.Strony.push_back(std::move(s));
    }
    for (const GGrafika& g : w.Dodatkowe)
        w.Strony.push_back({{GWarstwa(&g, TRodzajWarstwy::Raport)}, GObszar{0.0, 0.0, szer, wys}});
    return w;
}

} // namespace wg
