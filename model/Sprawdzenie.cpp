/*
 * Runs every design rule over one shared TDaneSprawdzenia, built once per check so the axis and
 * terrain are derived a single time. It also counts and summarises the findings by level.
 */
#include "Sprawdzenie.h"

#include "podstawa/Komunikaty.h"
#include "model/Liczby.h"

#include <cmath>

namespace wg {

namespace {
// A static empty segment lets the terrain be built for a document with no segments.
const TOdcinek& NaglowekLubPusty(const TDokument& d) {
    static const TOdcinek pusty;
    return d.Odcinki.empty() ? pusty : d.Odcinki.front();
}
} // namespace

TDaneSprawdzenia::TDaneSprawdzenia(const TDokument& d, const TParametrySprawdzenia& p)
    : Dokument(d), Parametry(p), Os(d.Odcinki), Teren(NaglowekLubPusty(d)) {}

double TDaneSprawdzenia::SrednicaOtworu() const {
    const TOdcinek& h = Naglowek();
    // Follows the header's own casing flag; the casing diameter is in mm, the pipe's in m.
    const double rura = h.RuraOslonowa ? h.SrednicaOslony / 1000.0 : h.SrednicaZewnetrzna;
    // A non-finite or non-positive diameter gives 0.
    return std::isfinite(rura) && rura > 0.0 ? Parametry.Poszerzenie * rura : 0.0;
}

TWynikiSprawdzenia SprawdzProjekt(const TDokument& d, const TParametrySprawdzenia& p) {
    TWynikiSprawdzenia w;
    if (d.Odcinki.size() < 2) return w;
    const TDaneSprawdzenia dane(d, p);
    // Each rule appends, so findings keep this order.
    SprawdzKoniecPrzewiertu(dane, w);
    SprawdzPozaProfilem(dane, w);
    SprawdzPromienie(dane, w);
    SprawdzKaty(dane, w);
    SprawdzPrzykrycie(dane, w);
    SprawdzOdstepyOdKolizji(dane, w);
    SprawdzWodeGruntowa(dane, w);
    return w;
}

int LiczbaWynikow(const TWynikiSprawdzenia& w, TPoziom poziom) {
    int n = 0;
    for (const TWynikSprawdzenia& r : w) n += r.Poziom == poziom;
    return n;
}

std::string PodsumowanieSprawdzenia(const TWynikiSprawdzenia& w) {
    return TekstKomunikatu(KomunikatPodsumowanieSprawdzenia,
                             {std::to_string(LiczbaWynikow(w, TPoziom::Blad)),
                              std::to_string(LiczbaWynikow(w, TPoziom::Ostrzezenie)),
                              std::to_string(LiczbaWynikow(w, TPoziom::Informacja))});
}

std::string LiczbaOpisu(double v, int miejsca) { return FormatujLiczbe(v, miejsca, ','); }

} // namespace wg
