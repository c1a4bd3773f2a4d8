// Full regeneration of a large profile: 200 segments (straight, sag and crest), 3000
// terrain ordinates and 300 collisions, as after every confirmed change of data.

#include "model/Generowanie.h"
#include "bench/DuzeProfile.h"

#include <benchmark/benchmark.h>

namespace {

using namespace wg;

void BM_RegeneracjaDuzegoProfilu(benchmark::State& stan) {
    static MiernikTekstu miernik;
    TDokument d = bench::DuzyProfil();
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
