// Cover over the reamed hole, between the points where the path first and last has the
// minimum cover (near the entry and the exit it must come up through less).

#include "Sprawdzenie.h"

#include "podstawa/Komunikaty.h"

#include <algorithm>
#include <cmath>

namespace wg {

namespace {
// Samples every half metre along the path. The terrain's own distances are also passed to
// PunktyProbkowania.
constexpr double KrokPrzykrycia = 0.5; // m
// Cover that falls short of the requirement by no more than this still counts as met, so a cover
// equal to the minimum is not reported.
constexpr double Tolerancja = 1e-9;
} // namespace

// Cover at each sample is the lower terrain minus the top of the hole, which is the axis ordinate
// plus half the reamed diameter. For example, terrain 100.0, axis 98.5 and a 0.4 m hole give a top
// of 98.7 and a cover of 1.3.
void SprawdzPrzykrycie(const TDaneSprawdzenia& d, TWynikiSprawdzenia& w) {
    if (d.Os.Pusta()) return;
    const TOdcinek& h = d.Naglowek();
    const TParametrySprawdzenia& p = d.Parametry;
    const double polowa = d.SrednicaOtworu() / 2.0;
    const std::vector<double> x = PunktyProbkowania(d.Os, KrokPrzykrycia, d.Teren.Odleglosci());
    const size_t n = x.size();
    std::vector<double> przykrycie(n), wymagane(n);
    std::vector<char> ciek(n);
    for (size_t i = 0; i < n; ++i) {
        const double teren = d.Teren.Nizszy(x[i]);
        przykrycie[i] = teren - (d.Os.NaOdleglosci(x[i]).Rzedna + polowa);
        // The stricter watercourse requirement applies only where CiekWodny is 1 and the terrain
        // lies below the water level.
        ciek[i] = h.CiekWodny == 1 && teren < h.RzednaLustraWody;
        wymagane[i] = ciek[i] ? p.PrzykrycieCieku : p.PrzykrycieMin;
    }
    auto ma = [&](size_t i) { return przykrycie[i] >= wymagane[i] - Tolerancja; };
    // If pierwszy is still n after the scan, no sample met its cover.
    size_t pierwszy = n, ostatni = 0;
    for (size_t i = 0; i < n; ++i)
        if (ma(i)) {
            if (pierwszy == n) pierwszy = i;
            ostatni = i;
        }
    // Nothing meets the cover, so one error covers the whole path and reports the best cover
    // found, against PrzykrycieMin.
    if (pierwszy == n) {
        TWynikSprawdzenia r;
        r.Regula = TRegula::Przykrycie;
        r.Poziom = TPoziom::Blad;
        r.Od = 0.0;
        r.Do = d.Os.Dlugosc();
        r.Wartosc = *std::max_element(przykrycie.begin(), przykrycie.end());
        r.Granica = p.PrzykrycieMin;
        r.Opis = TekstKomunikatu(KomunikatBrakPrzykrycia, {LiczbaOpisu(r.Granica, 2), LiczbaOpisu(r.Wartosc, 2)});
        w.push_back(std::move(r));
        return;
    }
    // Only samples strictly between the first and last adequate ones are checked. Each run of
    // failing samples becomes one error at its worst margin, the margin being cover minus
    // required. For margins −0.2, −0.5 and −0.1, the second sample is the worst.
    for (size_t i = pierwszy + 1; i < ostatni; ++i) {
        if (ma(i)) continue;
        size_t j = i, najgorszy = i;
        while (j + 1 < ostatni && !ma(j + 1)) {
            ++j;
            if (przykrycie[j] - wymagane[j] < przykrycie[najgorszy] - wymagane[najgorszy]) najgorszy = j;
        }
        TWynikSprawdzenia r;
        r.Regula = TRegula::Przykrycie;
        r.Poziom = TPoziom::Blad;
        r.Odcinek = d.Os.KawalekNaOdleglosci(x[najgorszy]).Numer;
        r.Od = x[i];
        r.Do = x[j];
        r.Wartosc = przykrycie[najgorszy];
        r.Granica = wymagane[najgorszy];
        // The message is chosen by whether the worst sample lies under the watercourse.
        r.Opis = TekstKomunikatu(ciek[najgorszy] ? KomunikatPrzykrycieCieku : KomunikatPrzykrycie,
                                   {LiczbaOpisu(r.Od, 1), LiczbaOpisu(r.Do, 1), LiczbaOpisu(r.Wartosc, 2),
                                    LiczbaOpisu(r.Granica, 2)});
        w.push_back(std::move(r));
        // Skip the run. The loop's increment lands on the first sample after it, which meets the
        // cover.
        i = j;
    }
}

} // namespace wg
