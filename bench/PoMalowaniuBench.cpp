// The design checks and the rod plan of the 10 km crossing (1 000 segments, 60 000 terrain
// ordinates) right after the view was painted, as the window runs them after a change
// while the check panel and the rod plan are open:
// - SprawdzeniePoMalowaniu_Klatki: the view painted (the whole crossing fitted into a
//   1920 x 1080 image), the registers cleared as the window clears them, then the checks
//   and the plan; target: 50 ms, 3 frames of 60 Hz;
// - SprawdzeniePoMalowaniu_Etap against _Podstawa: the same, against the checks and the
//   plan with no painting before them: the cost the repaint still leaves (target 1.2);
// - BezCzyszczenia_Etap against _Podstawa: after the repaint with the registers left as
//   Qt's painting left them (informative: what clearing them saves on this processor).
// Times are taken around the checks only (the painting is not timed), with the clock
// alone between the painting and the checks.
// Run with QT_QPA_PLATFORM=offscreen where there is no display.

#include "wsparcie/DuzeProfile.h"
#include "graphics/Dopasowanie.h"
#include "graphics/GraniceEksportu.h"
#include "graphics/MiernikTekstu.h"
#include "model/Generowanie.h"
#include "model/PlanZerdzi.h"
#include "model/Sprawdzenie.h"
#include "malowanie/PlotnoQt.h"
#include "malowanie/RejestryWektorowe.h"

#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using namespace wg;

constexpr int Szerokosc = 1920;
constexpr int Wysokosc = 1080;
constexpr double Klatka = 1.0 / 60.0;

TDokument& Przewiert() {
    static TDokument d = [] {
        static MiernikTekstu miernik;
        TDokument p = bench::DuzyProfil(bench::Przewiert10km);
        RegenerujPoZmianieDanych(p, {miernik, ',', {}});
        return p;
    }();
    return d;
}

enum class TPrzed { Nic, Malowanie, MalowanieBezCzyszczenia };

void Sprawdz(benchmark::State& stan, TPrzed przed) {
    TDokument& d = Przewiert();
    const TDopasowanie w = Dopasuj(GraniceEksportu({&d.GrafikaProfilu}), rnd(Szerokosc * JednostkiNaPiksel),
                                   rnd(Wysokosc * JednostkiNaPiksel), 20 * JednostkiNaPiksel, 0.01, 50.0);
    QImage obraz(Szerokosc, Wysokosc, QImage::Format_RGB32);
    obraz.setDotsPerMeterX(3780);
    obraz.setDotsPerMeterY(3780);
    const TParametrySprawdzenia p;
    // The view's page: the drawing and its title block.
    const GStrona strona{{GWarstwa(&d.GrafikaProfilu), GWarstwa(&d.GrafikaTabelki, TRodzajWarstwy::Tabelka)},
                         std::nullopt};
    size_t wiersze = 0, uwagi = 0;
    for (auto _ : stan) {
        if (przed != TPrzed::Nic) NamalujWidok(obraz, strona, w.PrzesuniecieX, w.PrzesuniecieY, w.Powiekszenie);
        // The baseline starts clean too, whatever ran before it.
        if (przed != TPrzed::MalowanieBezCzyszczenia) WyczyscRejestryWektorowe();
        const auto poczatek = std::chrono::steady_clock::now();
        const TWynikiSprawdzenia wyniki = SprawdzProjekt(d, p);
        const std::vector<TWierszPlanu> plan = PlanZerdzi(d, p);
        const auto koniec = std::chrono::steady_clock::now();
        stan.SetIterationTime(std::chrono::duration<double>(koniec - poczatek).count());
        wiersze = plan.size();
        uwagi = wyniki.size();
    }
    stan.counters["wiersze_planu"] = double(wiersze);
    stan.counters["uwagi"] = double(uwagi);
}

void SprawdzeniePoMalowaniu_Klatki(benchmark::State& stan) {
    Sprawdz(stan, TPrzed::Malowanie);
    stan.counters["cel"] = 0.050 / Klatka;
}
BENCHMARK(SprawdzeniePoMalowaniu_Klatki)->UseManualTime()->Unit(benchmark::kMillisecond);

void SprawdzeniePoMalowaniu_Etap(benchmark::State& stan) {
    Sprawdz(stan, TPrzed::Malowanie);
    stan.counters["cel"] = 1.2;
}
BENCHMARK(SprawdzeniePoMalowaniu_Etap)->UseManualTime()->Unit(benchmark::kMillisecond);

void SprawdzeniePoMalowaniu_Podstawa(benchmark::State& stan) { Sprawdz(stan, TPrzed::Nic); }
BENCHMARK(SprawdzeniePoMalowaniu_Podstawa)->UseManualTime()->Unit(benchmark::kMillisecond);

void BezCzyszczenia_Etap(benchmark::State& stan) {
    Sprawdz(stan, TPrzed::MalowanieBezCzyszczenia);
    stan.counters["cel"] = 0; // informative
}
BENCHMARK(BezCzyszczenia_Etap)->UseManualTime()->Unit(benchmark::kMillisecond);

void BezCzyszczenia_Podstawa(benchmark::State& stan) { Sprawdz(stan, TPrzed::Nic); }
BENCHMARK(BezCzyszczenia_Podstawa)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
