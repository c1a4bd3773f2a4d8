#pragma once
// Small profiles for the design checks and the rod plan: flat terrain at 100 m, the pipe
// in the header, segments appended as the data entry would leave them.

#include "model/Dokument.h"
#include "model/GeometriaOdcinka.h"

#include <cmath>
#include <string>
#include <vector>

namespace wg::testy {

struct TOdcinekTestowy {
    double L, a1, a2;
};

inline TDokument ProfilProbny(const std::vector<TOdcinekTestowy>& odcinki, double osWejscia = 100.0,
                              const std::string& typ = "PE100 SDR11", double srednica = 0.2) {
    TDokument d;
    TOdcinek& h = ZapewnijNaglowek(d.Odcinki);
    h.TypRury = typ;
    h.SrednicaNominalna = "200";
    h.SrednicaZewnetrzna = srednica;
    h.WezelPoczatkowy.TerenIstniejacy = h.WezelPoczatkowy.TerenProjektowany = 100.0;
    h.WezelKoncowy.TerenIstniejacy = h.WezelKoncowy.TerenProjektowany = 100.0;
    h.WezelPoczatkowy.OsRury = osWejscia;
    double dlugosc = 0.0;
    for (const TOdcinekTestowy& o : odcinki) dlugosc += o.L;
    h.Dlugosc = dlugosc;
    for (const TOdcinekTestowy& o : odcinki) DopiszOdcinek(d.Odcinki, o.L, o.a1, o.a2);
    return d;
}

// An arc of radius R turning from a1 to a2: its horizontal length R |sin a1 - sin a2|.
inline TOdcinekTestowy LukOPromieniu(double R, double a1, double a2) {
    return {R * std::abs(std::sin(a1 * KatNaRadiany) - std::sin(a2 * KatNaRadiany)), a1, a2};
}

// Down at 10° for 20 m, level for 40 m at 100 - 20 tan 10°, up at 10° for 20 m.
inline TDokument ProfilKorytowy() { return ProfilProbny({{20, 10, 10}, {40, 0, 0}, {20, -10, -10}}); }
inline double PoziomDnaKoryta() { return 100.0 - 20.0 * std::tan(10.0 * KatNaRadiany); }

// The trough with a sag of radius R in place of its level bottom (20 to 60 m): down at a
// and up at a, a = asin(20 / R); the bottom of the sag lies at 40 m. A 50 m sag is too
// tight for the usual 60 m rods.
inline TDokument ProfilZNiecka(double R = 50.0) {
    const double a = std::asin(20.0 / R) / KatNaRadiany;
    return ProfilProbny({{20, 10, 10}, {40, a, -a}, {20, -10, -10}});
}

} // namespace wg::testy
