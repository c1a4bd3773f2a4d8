// Full regeneration of a large profile: 200 segments (straight, sag and crest), 3000
// terrain ordinates and 300 collisions, as after every confirmed change of data.

#include "model/Generowanie.h"
#include "tests/model/ProfilWzorcowy.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace wg;

TDokument DuzyProfil() {
    TDokument d;
    TOdcinek& h = ZapewnijNaglowek(d.Odcinki);
    h.Dlugosc = 4000.0;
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
    for (int i = 1; i <= 3000; ++i) {
        const double x = 4000.0 * i / 3001.0;
        const double teren = 120.0 + 3.0 * std::sin(x / 150.0);
        h.Rzedne.push_back({x, teren + (i % 7 == 0 ? 0.3 : 0.0), teren});
    }
    for (int i = 0; i < 300; ++i)
        h.Kolizje.push_back({static_cast<uint16_t>(100 + i % 5 * 100), 10.0 + 13.0 * i, 112.0,
                             "Kolizja nr " + std::to_string(i + 1)});
    h.WodaGruntowa = 1;
    h.RzednaWodyGruntowej = 110.0;
    d.PoziomWodyGruntowej = 110.0;

    // (Appending segments moves the list: h, e and k are not used below.)
    // Down, along, up and down again in gentle arcs: every third segment straight.
    double kat = 0.0;
    for (int i = 0; i < 200; ++i) {
        double nowy = kat;
        if (i % 3 != 0) nowy = (i / 3) % 4 < 2 ? kat + 1.5 : kat - 1.5;
        nowy = std::clamp(nowy, -6.0, 6.0);
        wzorzec::DodajOdcinek(d, 20.0, kat, nowy);
        kat = nowy;
    }
    return d;
}

void BM_RegeneracjaDuzegoProfilu(benchmark::State& stan) {
    static MiernikTekstu miernik;
    TDokument d = DuzyProfil();
    const TSrodowiskoGeneracji s{miernik, ',', {}};
    for (auto _ : stan) {
        RegenerujPoZmianieDanych(d, s);
        benchmark::DoNotOptimize(d.GrafikaProfilu.Elementy.data());
    }
    stan.counters["elementy"] = static_cast<double>(d.GrafikaProfilu.Elementy.size());
}
BENCHMARK(BM_RegeneracjaDuzegoProfilu)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
