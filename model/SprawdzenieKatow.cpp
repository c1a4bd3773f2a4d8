// Entry and exit angles against the range the rig and the pull-back allow.

#include "Sprawdzenie.h"

#include "podstawa/Komunikaty.h"

#include <cmath>

namespace wg {

namespace {

// Warns when |kat| lies outside min..max, and skips a non-finite angle. Granica is the bound
// crossed, while the message shows the signed angle.
void Kat(double kat, double min, double max, TRegula regula, const char* wzor, const TKawalekOsi& k, double x,
         TWynikiSprawdzenia& w) {
    const double a = std::abs(kat);
    if (!std::isfinite(a) || (a >= min && a <= max)) return;
    TWynikSprawdzenia r;
    r.Regula = regula;
    r.Poziom = TPoziom::Ostrzezenie;
    r.Odcinek = k.Numer;
    r.Od = r.Do = x;
    r.Wartosc = a;
    r.Granica = a < min ? min : max;
    r.Opis = TekstKomunikatu(wzor, {LiczbaOpisu(kat, 1), LiczbaOpisu(min, 1), LiczbaOpisu(max, 1)});
    w.push_back(std::move(r));
}

} // namespace

void SprawdzKaty(const TDaneSprawdzenia& d, TWynikiSprawdzenia& w) {
    const TOdcinki& odc = d.Dokument.Odcinki;
    if (odc.size() < 2 || d.Os.Pusta()) return;
    const TParametrySprawdzenia& p = d.Parametry;
    // odc[0] is the header, so the entry angle is the start of odc[1]. The two findings sit at 0
    // and at the axis length, on the first and last axis pieces.
    Kat(odc[1].KatPoczatku, p.KatWejsciaMin, p.KatWejsciaMax, TRegula::KatWejscia, KomunikatKatWejscia,
        d.Os.Kawalki().front(), 0.0, w);
    Kat(odc.back().KatKonca, p.KatWyjsciaMin, p.KatWyjsciaMax, TRegula::KatWyjscia, KomunikatKatWyjscia,
        d.Os.Kawalki().back(), d.Os.Dlugosc(), w);
}

} // namespace wg
