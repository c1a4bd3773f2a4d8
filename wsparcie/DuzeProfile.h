#pragma once
// Large profiles for the benchmarks, built in memory: a long crossing of gentle arcs with
// terrain ordinates and collisions spread along it. The number of segments sets the size
// of the display list (about 72 elements per segment with the defaults).

#include "model/Dokument.h"
#include "wsparcie/ProfilWzorcowy.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace wg::bench {

struct TRozmiarProfilu {
    int Odcinki = 200;
    int Rzedne = 3000;
    int Kolizje = 300;
    double DlugoscOdcinka = 20.0; // m
};

// The surveyed crossings the window is measured on: 3 km and 10 km in 10 m segments.
inline constexpr TRozmiarProfilu Przewiert3km{300, 20'000, 200, 10.0};
inline constexpr TRozmiarProfilu Przewiert10km{1000, 60'000, 600, 10.0};

inline TDokument DuzyProfil(TRozmiarProfilu r = {}) {
    TDokument d;
    const double dlugosc = r.DlugoscOdcinka * r.Odcinki;
    TOdcinek& h = ZapewnijNaglowek(d.Odcinki);
    h.Dlugosc = dlugosc;
    h.TypRury = "PE100RC Typ1";
    h.SrednicaNominalna = "400";
    h.SrednicaZewnetrzna = 0.4;
    h.RuraOslonowa = true;
    h.SrednicaOslony = 508.0;
    h.OpisOslony = "Rura osłon. stalowa 508/8,8";
    TWezel& e = h.WezelPoczatkowy;
    e.TerenIstniejacy = e.TerenProjektowany = 120.0;
    e.OsRury = 118.0;
    e.Oznaczenie = "Punkt wejścia";
    e.Opis = "Początek przewiertu";
    TWezel& k = h.WezelKoncowy;
    k.TerenIstniejacy = k.TerenProjektowany = 121.0;
    k.Oznaczenie = "Punkt wyjścia";
    h.Rzedne.reserve(static_cast<size_t>(r.Rzedne));
    for (int i = 1; i <= r.Rzedne; ++i) {
        const double x = dlugosc * i / (r.Rzedne + 1.0);
        const double teren = 120.0 + 3.0 * std::sin(x / 150.0);
        h.Rzedne.push_back({x, teren + (i % 7 == 0 ? 0.3 : 0.0), teren});
    }
    for (int i = 0; i < r.Kolizje; ++i)
        h.Kolizje.push_back({static_cast<uint16_t>(100 + i % 5 * 100), 10.0 + (dlugosc - 20.0) * i / r.Kolizje, 112.0,
                             "Kolizja nr " + std::to_string(i + 1)});
    h.WodaGruntowa = 1;
    h.RzednaWodyGruntowej = 110.0;
    d.PoziomWodyGruntowej = 110.0;

    // (Appending segments moves the list: h, e and k are not used below.)
    // Down, along, up and down again in gentle arcs: every third segment straight.
    double kat = 0.0;
    for (int i = 0; i < r.Odcinki; ++i) {
        double nowy = kat;
        if (i % 3 != 0) nowy = (i / 3) % 4 < 2 ? kat + 1.5 : kat - 1.5;
        nowy = std::clamp(nowy, -6.0, 6.0);
        wzorzec::DodajOdcinek(d, r.DlugoscOdcinka, kat, nowy);
        kat = nowy;
    }
    return d;
}

// A profile whose display list has about the given number of elements (after regeneration).
inline TRozmiarProfilu RozmiarOElementach(long long elementy) {
    TRozmiarProfilu r;
    r.Odcinki = static_cast<int>(std::max(1LL, elementy / 72));
    r.Rzedne = r.Odcinki * 15;
    r.Kolizje = r.Odcinki * 3 / 2;
    return r;
}

} // namespace wg::bench
