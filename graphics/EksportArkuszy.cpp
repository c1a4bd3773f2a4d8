#include "EksportArkuszy.h"

#include "EksportPdf.h"
#include "MiernikTekstu.h"

#include <algorithm>

namespace wg {

void ZapiszArkuszePDF(std::ostream& wy, const std::vector<const GGrafika*>& listy, const TUkladArkuszy& u,
                      const TDaneArkuszy& dane, MiernikTekstu& miernik) {
    std::vector<TTrescArkusza> tresci;
    tresci.reserve(u.Arkusze.size());
    for (const TArkusz& a : u.Arkusze)
        tresci.push_back(TrescArkusza(listy, u, a, OpisArkusza(u, a, dane.NazwaPliku, dane.SkalaPozioma, dane.SkalaPionowa),
                                      miernik));
    std::vector<GGrafika> dodatkowe;
    const double szer = std::min(u.SzerokoscPapieru, u.WysokoscPapieru);
    const double wys = std::max(u.SzerokoscPapieru, u.WysokoscPapieru);
    if (dane.Dodatkowe)
        for (const GGrafika& g : *dane.Dodatkowe)
            dodatkowe.push_back(PrzeniesNaPapier(g, dane.SzerokoscDodatkowych, dane.WysokoscDodatkowych, szer, wys));

    std::vector<TStronaPdf> strony;
    for (const TTrescArkusza& t : tresci) {
        TStronaPdf s{{&t.Rysunek, &t.Opis}, true, 0.0, 0.0, u.SzerokoscPapieru, u.WysokoscPapieru};
        s.ObcieteListy = 1;
        s.ObcMinX = t.PoleMinX;
        s.ObcMinY = t.PoleMinY;
        s.ObcSzerokosc = t.PoleSzerokosc;
        s.ObcWysokosc = t.PoleWysokosc;
        strony.push_back(s);
    }
    for (const GGrafika& g : dodatkowe) strony.push_back({{&g}, true, 0.0, 0.0, szer, wys});
    ZapiszStronyPDF(wy, strony, miernik.SciezkaCzcionki());
}

} // namespace wg
