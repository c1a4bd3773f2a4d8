// One change of a large crossing until its display list is up to date: the regeneration
// with the memory of the last one against a full regeneration of the same crossing, at
// 3 km (20 000 ordinates, 200 collisions, 300 segments) and at 10 km (60 000, 1 000,
// 1 000); and the undo history's step after such a change, in time against the
// regeneration and in bytes against the document.

#include "bench/DuzeProfile.h"
#include "entry/Historia.h"
#include "model/Generowanie.h"
#include "model/PamiecRysunku.h"

#include <benchmark/benchmark.h>

namespace {

using namespace wg;

const bench::TRozmiarProfilu Rozmiar3km{300, 20000, 200};
const bench::TRozmiarProfilu Rozmiar10km{1000, 60000, 1000};

MiernikTekstu& Miernik() {
    static MiernikTekstu m;
    return m;
}

// The edits of the data panel: a segment's length, an ordinate's level (each back and forth).
void Zmien(TDokument& d, int rodzaj, size_t krok) {
    const double znak = krok % 2 ? -1.0 : 1.0;
    if (rodzaj == 0) {
        d.Odcinki[d.Odcinki.size() / 3].Dlugosc += 0.5 * znak;
    } else {
        std::vector<TRzedna>& r = d.Odcinki.front().Rzedne;
        r[r.size() / 2].TerenProjektowany += 0.25 * znak;
    }
}

void Pelna(benchmark::State& stan, bench::TRozmiarProfilu rozmiar, int rodzaj) {
    TDokument d = bench::DuzyProfil(rozmiar);
    const TSrodowiskoGeneracji s{Miernik(), ',', {}};
    RegenerujPoZmianieDanych(d, s);
    size_t krok = 0;
    for (auto _ : stan) {
        Zmien(d, rodzaj, krok++);
        RegenerujPoZmianieDanych(d, s);
        benchmark::DoNotOptimize(d.GrafikaProfilu.Elementy.data());
    }
    stan.counters["elementy"] = static_cast<double>(d.GrafikaProfilu.Elementy.size());
}

void ZPamiecia(benchmark::State& stan, bench::TRozmiarProfilu rozmiar, int rodzaj) {
    TDokument d = bench::DuzyProfil(rozmiar);
    TPamiecRysunku pamiec;
    const TSrodowiskoGeneracji s{Miernik(), ',', {}, &pamiec};
    RegenerujPoZmianieDanych(d, s);
    RegenerujPoZmianieDanych(d, s);
    size_t krok = 0;
    for (auto _ : stan) {
        Zmien(d, rodzaj, krok++);
        RegenerujPoZmianieDanych(d, s);
        // The repaint that follows asks the culling index.
        GGrafika& g = d.GrafikaProfilu;
        benchmark::DoNotOptimize(g.IndeksGranic.Nachodzace(g.Elementy, 0, 2e4, -2e4, 2e4).size());
    }
    stan.counters["cel"] = 0.1;
}

// A segment's length, then an ordinate's level.
void RegeneracjaOdcinka3km_Podstawa(benchmark::State& s) { Pelna(s, Rozmiar3km, 0); }
void RegeneracjaOdcinka3km_Etap(benchmark::State& s) { ZPamiecia(s, Rozmiar3km, 0); }
void RegeneracjaRzednej3km_Podstawa(benchmark::State& s) { Pelna(s, Rozmiar3km, 1); }
void RegeneracjaRzednej3km_Etap(benchmark::State& s) { ZPamiecia(s, Rozmiar3km, 1); }
void RegeneracjaOdcinka10km_Podstawa(benchmark::State& s) { Pelna(s, Rozmiar10km, 0); }
void RegeneracjaOdcinka10km_Etap(benchmark::State& s) { ZPamiecia(s, Rozmiar10km, 0); }
void RegeneracjaRzednej10km_Podstawa(benchmark::State& s) { Pelna(s, Rozmiar10km, 1); }
void RegeneracjaRzednej10km_Etap(benchmark::State& s) { ZPamiecia(s, Rozmiar10km, 1); }
BENCHMARK(RegeneracjaOdcinka3km_Podstawa)->Unit(benchmark::kMillisecond);
BENCHMARK(RegeneracjaOdcinka3km_Etap)->Unit(benchmark::kMillisecond);
BENCHMARK(RegeneracjaRzednej3km_Podstawa)->Unit(benchmark::kMillisecond);
BENCHMARK(RegeneracjaRzednej3km_Etap)->Unit(benchmark::kMillisecond);
BENCHMARK(RegeneracjaOdcinka10km_Podstawa)->Unit(benchmark::kMillisecond);
BENCHMARK(RegeneracjaOdcinka10km_Etap)->Unit(benchmark::kMillisecond);
BENCHMARK(RegeneracjaRzednej10km_Podstawa)->Unit(benchmark::kMillisecond);
BENCHMARK(RegeneracjaRzednej10km_Etap)->Unit(benchmark::kMillisecond);

// A history step around the change (Rozpocznij, change, regeneration, Zakoncz), and the
// regeneration alone as its floor; the bytes the history holds per step.
void Historia(benchmark::State& stan, bench::TRozmiarProfilu rozmiar, bool zHistoria) {
    TDokument d = bench::DuzyProfil(rozmiar);
    TPamiecRysunku pamiec;
    const TSrodowiskoGeneracji s{Miernik(), ',', {}, &pamiec};
    RegenerujPoZmianieDanych(d, s);
    RegenerujPoZmianieDanych(d, s);
    THistoria h;
    h.Wyczysc(d);
    size_t krok = 0;
    for (auto _ : stan) {
        if (zHistoria) h.Rozpocznij(d, "", false);
        Zmien(d, 1, krok++);
        RegenerujPoZmianieDanych(d, s);
        if (zHistoria) h.Zakoncz(d, "", false, "zmiana");
    }
    if (zHistoria) {
        stan.counters["bajty_na_krok"] = static_cast<double>(h.Pamiec()) / static_cast<double>(h.LiczbaKrokow() + 1);
        stan.counters["bajty_dokumentu"] = static_cast<double>(RozmiarDokumentu(d));
    }
}
void Krok10km_Podstawa(benchmark::State& s) { Historia(s, Rozmiar10km, false); }
void Krok10km_Etap(benchmark::State& s) { Historia(s, Rozmiar10km, true); }
BENCHMARK(Krok10km_Podstawa)->Unit(benchmark::kMillisecond);
BENCHMARK(Krok10km_Etap)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
