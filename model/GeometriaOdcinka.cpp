/*
 * Computes the vertical geometry of a bore segment (arc radius, level drop, end level) and appends
 * new segments to a profile. UstawGeometrieOdcinka derives a segment's kind, radius and end level
 * from its length, angles and start level. DopiszOdcinek builds a segment whose start level
 * continues from the previous segment's end, has it completed by UstawGeometrieOdcinka, rounds the
 * radius and copies the pipe data from the header segment at the front.
 */
#include "GeometriaOdcinka.h"

#include "Liczby.h"

#include <cmath>

namespace wg {

double PromienLuku(double dlugosc, double katPoczatku, double katKonca) {
    const double m = (katPoczatku + katKonca) / 2.0;
    // h is half the angle difference. For L = 10, a1 = 10, a2 = 0: m = 5, h = 5, and the
    // denominator is 2·sin 5°·cos 5° ≈ 0.1737, so the radius is about 57.6 m.
    const double h = (katPoczatku - katKonca) / 2.0;
    return std::abs(dlugosc / (2.0 * std::sin(KatNaRadiany * h) * std::cos(KatNaRadiany * m)));
}

double SpadekLuku(double dlugosc, double katPoczatku, double katKonca) {
    const double m = (katPoczatku + katKonca) / 2.0;
    // The drop uses the mean inclination. For L = 10 and m = 5°, tan ≈ 0.0875, so the drop is
    // about 0.875 m.
    return std::abs(dlugosc * std::tan(KatNaRadiany * m));
}

double PoziomKoncaLuku(double poziomPoczatku, double dlugosc, double katPoczatku, double katKonca) {
    const double suma = katPoczatku + katKonca;
    const double d = SpadekLuku(dlugosc, katPoczatku, katKonca);
    // SpadekLuku is unsigned, so the sign of the angle sum decides whether the end lies lower or
    // higher.
    if (suma > 0.0) return poziomPoczatku - d;
    if (suma < 0.0) return poziomPoczatku + d;
    return poziomPoczatku;
}

double PoziomKoncaProstego(double poziomPoczatku, double dlugosc, double kat) {
    // The sign comes from tan itself: a positive angle lowers the end.
    return poziomPoczatku - dlugosc * std::tan(KatNaRadiany * kat);
}

void UstawGeometrieOdcinka(TOdcinek& o, bool krzywy) {
    o.KatRosnie = CzyKatRosnie(o.KatPoczatku, o.KatKonca);
    // The caller must set the start level before this call, because the end level is computed from
    // it.
    const double start = o.WezelPoczatkowy.OsRury;
    if (krzywy) {
        o.Rodzaj = RodzajKrzywy;
        o.Promien = PromienLuku(o.Dlugosc, o.KatPoczatku, o.KatKonca);
        o.WezelKoncowy.OsRury = PoziomKoncaLuku(start, o.Dlugosc, o.KatPoczatku, o.KatKonca);
    } else {
        o.Rodzaj = RodzajProsty;
        o.Promien = 0.0;
        o.WezelKoncowy.OsRury = PoziomKoncaProstego(start, o.Dlugosc, o.KatPoczatku);
    }
}

TOdcinek& DopiszOdcinek(TOdcinki& odcinki, double dlugosc, double katPoczatku, double katKonca) {
    // The profile must already hold its header segment, which supplies the entry level and the
    // pipe data.
    const TOdcinek& h = odcinki.front();
    TOdcinek s;
    // The new segment's number equals its index in the vector.
    s.Numer = static_cast<int32_t>(odcinki.size());
    s.Dlugosc = dlugosc;
    s.KatPoczatku = katPoczatku;
    s.KatKonca = katKonca;
    // The first real segment starts at the header's entry level; every later one starts at the
    // previous segment's end level.
    s.WezelPoczatkowy.OsRury = odcinki.size() == 1 ? h.WezelPoczatkowy.OsRury : odcinki.back().WezelKoncowy.OsRury;
    const bool krzywy = katPoczatku != katKonca;
    UstawGeometrieOdcinka(s, krzywy);
    // The radius is rounded to three decimals by formatting and parsing it back. An infinite or
    // NaN radius is left as it is.
    if (krzywy && std::isfinite(s.Promien)) s.Promien = TekstNaLiczbe(FormatujLiczbe(s.Promien, 3, '.'), '.');
    s.TypRury = h.TypRury;
    s.SrednicaNominalna = h.SrednicaNominalna;
    s.SrednicaZewnetrzna = h.SrednicaZewnetrzna;
    s.RuraOslonowa = h.RuraOslonowa;
    s.SrednicaOslony = h.SrednicaOslony;
    odcinki.push_back(std::move(s));
    // The reference points into the vector, so a later push_back can invalidate it.
    return odcinki.back();
}

} // namespace wg
