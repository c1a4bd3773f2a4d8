// Stretches of the path above the groundwater level, for the drilling-fluid plan.

#include "Sprawdzenie.h"

#include "podstawa/Komunikaty.h"

#include <cmath>

namespace wg {

namespace {
// Sampling step along the path, in metres.
constexpr double KrokWody = 0.5; // m
}

// Runs only when WodaGruntowa is 1 and the level is finite. Each run of consecutive samples whose
// axis lies above the groundwater gives one informational result: the stretch from its first to
// its last sample, the highest ordinate in it and that ordinate's segment.
void SprawdzWodeGruntowa(const TDaneSprawdzenia& d, TWynikiSprawdzenia& w) {
    const TOdcinek& h = d.Naglowek();
    if (d.Os.Pusta() || h.WodaGruntowa != 1 || !std::isfinite(h.RzednaWodyGruntowej)) return;
    const double W = h.RzednaWodyGruntowej;
    const std::vector<double> x = PunktyProbkowania(d.Os, KrokWody, d.Teren.Odleglosci());
    size_t i = 0;
    while (i < x.size()) {
        TPunktOsi p = d.Os.NaOdleglosci(x[i]);
        // Written as a negation so that a NaN ordinate also counts as not above the water.
        if (!(p.Rzedna > W)) {
            ++i;
            continue;
        }
        TWynikSprawdzenia r;
        r.Regula = TRegula::WodaGruntowa;
        r.Poziom = TPoziom::Informacja;
        r.Od = x[i];
        r.Wartosc = p.Rzedna;
        r.Odcinek = p.Odcinek;
        size_t j = i;
        while (j + 1 < x.size()) {
            const TPunktOsi q = d.Os.NaOdleglosci(x[j + 1]);
            if (!(q.Rzedna > W)) break;
            ++j;
            if (q.Rzedna > r.Wartosc) {
                r.Wartosc = q.Rzedna;
                r.Odcinek = q.Odcinek;
            }
        }
        r.Do = x[j];
        r.Granica = W;
        r.Opis = TekstKomunikatu(KomunikatWodaGruntowa,
                                   {LiczbaOpisu(r.Od, 1), LiczbaOpisu(r.Do, 1), LiczbaOpisu(W, 2)});
        w.push_back(std::move(r));
        // Sample j+1 is already known not to be above the water, or lies past the end.
        i = j + 1;
    }
}

} // namespace wg
