// Full regeneration of a large profile: 200 segments (straight, sag and crest), 3000
// terrain ordinates and 300 collisions, as after every confirmed change of data, against
// building a display list of as many elements and points from nothing.

#include "wsparcie/DuzeProfile.h"
#include "model/Generowanie.h"

#include <benchmark/benchmark.h>

namespace {

using namespace wg;

void Regeneracja_Etap(benchmark::State& stan) {
    static MiernikTekstu miernik;
    TDokument d = bench::DuzyProfil();
    const TSrodowiskoGeneracji s{miernik, ',', {}};
    for (auto _ : stan) {
        RegenerujPoZmianieDanych(d, s);
        benchmark::DoNotOptimize(d.GrafikaProfilu.Elementy.data());
    }
    stan.counters["elementy"] = static_cast<double>(d.GrafikaProfilu.Elementy.size());
    stan.counters["cel"] = 0;
}
BENCHMARK(Regeneracja_Etap)->Unit(benchmark::kMillisecond);

// The floor: a display list of as many elements with as many points, built from nothing.
void Regeneracja_Podstawa(benchmark::State& stan) {
    static MiernikTekstu miernik;
    TDokument d = bench::DuzyProfil();
    RegenerujPoZmianieDanych(d, {miernik, ',', {}});
    std::vector<size_t> punkty;
    for (const GElement& e : d.GrafikaProfilu.Elementy)
        punkty.push_back(e.Punkty.size());
    for (auto _ : stan) {
        GGrafika g;
        for (size_t n : punkty) {
            GElement& e = g.DodajElement();
            e.Typ = TypElementu::Linia;
            UstawPunkty(e, std::vector<DPunkt>(n, DPunkt{1.0, 2.0}));
        }
        benchmark::DoNotOptimize(g.Elementy.data());
    }
}
BENCHMARK(Regeneracja_Podstawa)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
