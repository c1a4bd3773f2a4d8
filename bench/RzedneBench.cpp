// Terrain ordinates at scale: re-sorting the list after one ordinate's distance changed,
// the design-terrain lookup of the pipe-axis depths when the ordinates are not in order
// (as a profile file may hold them), and the section of a surface of a million triangles.

#include "bench/DuzeProfile.h"
#include "entry/Przestawianie.h"
#include "model/Generowanie.h"
#include "model/RzedneZPomiaru.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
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

// A TIN of 708 × 709 points 1 m apart in a national grid, two triangles to a square:
// 1 001 112 triangles, levels rolling over a few metres.
const TSiatkaTerenu& Siatka() {
    static const TSiatkaTerenu s = [] {
        constexpr uint32_t nx = 708, ny = 709;
        TSiatkaTerenu t;
        t.Wierzcholki.reserve(size_t{nx} * ny);
        for (uint32_t j = 0; j < ny; ++j)
            for (uint32_t i = 0; i < nx; ++i)
                t.Wierzcholki.push_back({5567000.0 + i, 7412000.0 + j, 100.0 + 2.0 * std::sin(i * 0.05) + std::cos(j * 0.03)});
        t.Trojkaty.reserve(size_t{2} * (nx - 1) * (ny - 1));
        for (uint32_t j = 0; j + 1 < ny; ++j)
            for (uint32_t i = 0; i + 1 < nx; ++i) {
                const uint32_t a = j * nx + i, b = a + 1, c = a + nx + 1, d = a + nx;
                t.Trojkaty.push_back({a, b, c});
                t.Trojkaty.push_back({a, c, d});
            }
        return t;
    }();
    return s;
}

// The crossing runs 650 m across the surface, askew to its grid.
void PrzekrojMilionaTrojkatow_Etap(benchmark::State& stan) {
    const TSiatkaTerenu& s = Siatka();
    const TPunktPlanu we{5567020.5, 7412031.25, 0}, wy{5567610.75, 7412305.5, 0};
    size_t punkty = 0;
    for (auto _ : stan) {
        const TPrzekrojSiatki p = PrzekrojSiatki(s, we, wy);
        punkty = p.Punkty.size();
        benchmark::DoNotOptimize(p.Punkty.data());
    }
    if (punkty < 1000) stan.SkipWithError("the section crosses too few edges");
    stan.counters["trojkaty"] = double(s.Trojkaty.size());
    stan.counters["punkty"] = double(punkty);
    // At most 0.3 s for a million triangles, whatever the machine: within ten passes over
    // their corners (a pass takes about 2 ms on a shared 2-core machine).
    stan.counters["cel"] = 10;
}
BENCHMARK(PrzekrojMilionaTrojkatow_Etap)->Unit(benchmark::kMillisecond);

// The least a section does: one pass over every triangle's three corners.
void PrzekrojMilionaTrojkatow_Podstawa(benchmark::State& stan) {
    const TSiatkaTerenu& s = Siatka();
    for (auto _ : stan) {
        double suma = 0.0;
        for (const auto& t : s.Trojkaty)
            suma += s.Wierzcholki[t[0]].X + s.Wierzcholki[t[1]].Y + s.Wierzcholki[t[2]].Z;
        benchmark::DoNotOptimize(suma);
    }
}
BENCHMARK(PrzekrojMilionaTrojkatow_Podstawa)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
