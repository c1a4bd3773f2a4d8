// The design checks and the rod plan of a long crossing, as the window runs them after
// every change while the check panel is open: 4 km in 200 segments, 3000 terrain
// ordinates, 300 crossed utilities, groundwater and a watercourse.

#include "model/GeometriaOdcinka.h"
#include "model/PlanZerdzi.h"
#include "model/Sprawdzenie.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>

namespace {

using namespace wg;

// Builds the crossing both benchmarks time, once per benchmark and outside the timed loop.
TDokument DlugiPrzewiert() {
    TDokument d;
    TOdcinek& h = ZapewnijNaglowek(d.Odcinki);
    h.Dlugosc = 4000.0;
    h.TypRury = "PE100RC SDR11";
    h.SrednicaZewnetrzna = 0.4;
    h.WezelPoczatkowy.TerenIstniejacy = h.WezelPoczatkowy.TerenProjektowany = 120.0;
    h.WezelPoczatkowy.OsRury = 118.0;
    h.WezelKoncowy.TerenIstniejacy = h.WezelKoncowy.TerenProjektowany = 121.0;
    // x = 4000·i/3001 keeps all 3000 ordinates strictly inside 0–4000 (i = 3000 gives about
    // 3998.7); every seventh has its second level 0.3 above its third.
    for (int i = 1; i <= 3000; ++i) {
        const double x = 4000.0 * i / 3001.0;
        const double teren = 120.0 + 3.0 * std::sin(x / 150.0);
        h.Rzedne.push_back({x, teren + (i % 7 == 0 ? 0.3 : 0.0), teren});
    }
    // Distances 10 + 13·i run from 10 to 3897, all within the 4000 length; the first field cycles
    // 100, 200, …, 500.
    for (int i = 0; i < 300; ++i)
        h.Kolizje.push_back({static_cast<uint16_t>(100 + i % 5 * 100), 10.0 + 13.0 * i, 112.0, "Kolizja"});
    h.WodaGruntowa = 1;
    h.RzednaWodyGruntowej = 110.0;
    h.CiekWodny = 1;
    h.RzednaLustraWody = 118.0;
    double kat = 0.0;
    // Every third step keeps the value and the others rise or fall by 1.5, clamped to ±6: 0, 1.5,
    // 3, 3, 4.5, 6, 6, 4.5, 3, 3, 1.5, 0, then the cycle repeats.
    for (int i = 0; i < 200; ++i) {
        double nowy = kat;
        if (i % 3 != 0) nowy = (i / 3) % 4 < 2 ? kat + 1.5 : kat - 1.5;
        nowy = std::clamp(nowy, -6.0, 6.0);
        DopiszOdcinek(d.Odcinki, 20.0, kat, nowy);
        kat = nowy;
    }
    return d;
}

void BM_SprawdzenieDlugiegoPrzewiertu(benchmark::State& stan) {
    const TDokument d = DlugiPrzewiert();
    // Passing the result to DoNotOptimize keeps the call from being dropped; {} runs the check
    // with default parameters.
    for (auto _ : stan) benchmark::DoNotOptimize(SprawdzProjekt(d, {}));
}
BENCHMARK(BM_SprawdzenieDlugiegoPrzewiertu)->Unit(benchmark::kMillisecond);

void BM_PlanZerdziDlugiegoPrzewiertu(benchmark::State& stan) {
    const TDokument d = DlugiPrzewiert();
    for (auto _ : stan) benchmark::DoNotOptimize(PlanZerdzi(d, {}));
}
BENCHMARK(BM_PlanZerdziDlugiegoPrzewiertu)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
