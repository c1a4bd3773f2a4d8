// Terrain ordinates at scale: re-sorting the list after one ordinate's distance changed,
// and the design-terrain lookup of the pipe-axis depths when the ordinates are not in
// order (as a profile file may hold them).

#include "bench/DuzeProfile.h"
#include "entry/Przestawianie.h"
#include "model/Generowanie.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

using namespace wg;

constexpr int LiczbaRzednych = 60'000;

std::vector<TRzedna> Rzedne() {
    std::vector<TRzedna> r;
    r.reserve(LiczbaRzednych);
    for (int i = 0; i < LiczbaRzednych; ++i) r.push_back({0.5 * i, 100.0 + i % 13, 100.0 + i % 11});
    return r;
}

// The last ordinate is moved before the first, every iteration: the list stays sorted
// apart from that one item, as after "Zmień".
void Przestawienie_Etap(benchmark::State& stan) {
    std::vector<TRzedna> lista = Rzedne();
    for (auto _ : stan) {
        lista.back().Odleglosc = lista.front().Odleglosc - 1.0;
        const size_t i = PrzestawPoZmianie(lista, lista.size() - 1, KluczOdleglosci);
        benchmark::DoNotOptimize(i);
        benchmark::DoNotOptimize(lista.data());
    }
    if (stan.iterations() > 0 && lista.front().Odleglosc >= lista[1].Odleglosc)
        stan.SkipWithError("the last ordinate did not move to the front");
    stan.counters["cel"] = 10;
}
BENCHMARK(Przestawienie_Etap)->Unit(benchmark::kMicrosecond);

// One pass over the list: copying all its ordinates into a list of the same size.
void Przestawienie_Podstawa(benchmark::State& stan) {
    const std::vector<TRzedna> lista = Rzedne();
    std::vector<TRzedna> kopia(lista.size());
    for (auto _ : stan) {
        std::copy(lista.begin(), lista.end(), kopia.begin());
        benchmark::DoNotOptimize(kopia.data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(Przestawienie_Podstawa)->Unit(benchmark::kMicrosecond);

// 4000 segments over 60 000 ordinates, in order or shuffled.
const TOdcinki& Profil(bool posortowany) {
    static const TOdcinki wPorzadku = bench::DuzyProfil({4000, LiczbaRzednych, 0}).Odcinki;
    static const TOdcinki pomieszany = [] {
        TOdcinki o = wPorzadku;
        std::mt19937 los(16);
        std::shuffle(o.front().Rzedne.begin(), o.front().Rzedne.end(), los);
        return o;
    }();
    return posortowany ? wPorzadku : pomieszany;
}

void Zaglebienia(benchmark::State& stan, bool posortowany) {
    TOdcinki o = Profil(posortowany);
    for (auto _ : stan) {
        WyznaczZaglebienia(o);
        benchmark::DoNotOptimize(o.back().WezelKoncowy.ZaglebienieOsi);
    }
}

// Informative: the unsorted lookup against the sorted one.
void Zaglebienia_Etap(benchmark::State& stan) {
    Zaglebienia(stan, false);
    stan.counters["cel"] = 0;
}
BENCHMARK(Zaglebienia_Etap)->Unit(benchmark::kMillisecond);

void Zaglebienia_Podstawa(benchmark::State& stan) { Zaglebienia(stan, true); }
BENCHMARK(Zaglebienia_Podstawa)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
