// What the window (TFORMA, offscreen) holds with the generated 10 km crossing (1 000
// segments, 60 000 ordinates, 600 collisions), against the size of its profile file:
// - Okno10km_PoOtwarciu_Pamiec: right after the file is opened and shown;
// - Okno10km_Po100Zmianach_Pamiec: the most it holds between commands over 100 changes
//   made as a user makes them (the middle segment's length and the last ordinate's level
//   in turn, typed into the data panel and confirmed with "Zmień"), every one of them an
//   undoable step; the history's own count of its bytes goes with it.
// Live heap bytes as the allocator hands them out (every allocation of the process is
// counted); the resident set the system counts and the allocator's peak while the commands
// run (a regeneration's scratch, the copy a recovery write holds while it writes) go with
// them for comparison.
// Target: 2 x the file after the 100 changes.
//
// Figures of one run (file 99.8 MB): after opening 84.9 MB (0.85 x); after the 100
// changes at most 181.7 MB between commands (1.82 x), the history 78.2 MB of it (the
// drawing read from the file, kept for undo, and about 35 kB a step); the allocator's
// peak while the commands ran 258.8 MB (2.59 x, a recovery write's copy included).
// Run with QT_QPA_PLATFORM=offscreen where there is no display.

#include "bench/OknoPrzewiertu.h"
#include "app/Odzyskiwanie.h"
#include "app/Ustawienia.h"
#include "wsparcie/LicznikPamieci.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <unistd.h>

namespace {

using namespace wg;

double Rezydentna() {
    std::ifstream f("/proc/self/statm");
    long strony = 0, rezydentne = 0;
    f >> strony >> rezydentne;
    return double(rezydentne) * double(::sysconf(_SC_PAGESIZE));
}

class Okno : public bench::TOknoPrzewiertu {
  public:
    using TOknoPrzewiertu::TOknoPrzewiertu;

    // Each change: the click, then its events, then the end of a recovery write it started
    // (the copy written is held while it is written).
    void ZmienOdcinek() { TOknoPrzewiertu::ZmienOdcinek(kliknij_); }
    void ZmienRzedna() { TOknoPrzewiertu::ZmienRzedna(kliknij_); }

  private:
    std::function<double(QPushButton*)> kliknij_ = [this](QPushButton* b) {
        QTest::mouseClick(b, Qt::LeftButton);
        Obsluz();
        F().Odzyskiwanie->Czekaj();
        Obsluz();
        return 0.0;
    };
};

void PoOtwarciu(benchmark::State& stan) {
    try {
        for (auto _ : stan) {
            Okno o(bench::Przewiert10km);
            stan.counters["szczyt_bajty"] = double(zajete.load());
            stan.counters["podstawa_bajty"] = o.BajtyPliku();
            stan.counters["rezydentna_bajty"] = Rezydentna();
            if (!o.Komunikaty().isEmpty()) stan.SkipWithError(o.Komunikaty().join(" | ").toStdString().c_str());
        }
        stan.counters["cel"] = 1.5;
    } catch (const std::exception& b) {
        stan.SkipWithError(b.what());
    }
}

void Po100Zmianach(benchmark::State& stan) {
    try {
        for (auto _ : stan) {
            Okno o(bench::Przewiert10km);
            const double poOtwarciu = double(zajete.load());
            double najwiecej = poOtwarciu;
            szczyt = zajete.load();
            for (int i = 0; i < 100; ++i) {
                if (i % 2)
                    o.ZmienRzedna();
                else
                    o.ZmienOdcinek();
                najwiecej = std::max(najwiecej, double(zajete.load()));
            }
            const THistoria& h = o.F().Stan.Historia;
            if (h.LiczbaKrokow() != 100) throw std::runtime_error("nie 100 kroków do cofnięcia");
            stan.counters["szczyt_bajty"] = najwiecej;
            stan.counters["podstawa_bajty"] = o.BajtyPliku();
            stan.counters["po_otwarciu_bajty"] = poOtwarciu;
            stan.counters["w_trakcie_bajty"] = double(szczyt.load());
            stan.counters["historia_bajty"] = double(h.Pamiec());
            stan.counters["rezydentna_bajty"] = Rezydentna();
            if (!o.Komunikaty().isEmpty()) stan.SkipWithError(o.Komunikaty().join(" | ").toStdString().c_str());
        }
        stan.counters["cel"] = 2.0;
    } catch (const std::exception& b) {
        stan.SkipWithError(b.what());
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir ustawienia;
    UstawMiejsceUstawien(ustawienia.filePath("ustawienia"));

    benchmark::RegisterBenchmark("Okno10km_PoOtwarciu_Pamiec", PoOtwarciu)->Iterations(1)->Unit(benchmark::kSecond);
    benchmark::RegisterBenchmark("Okno10km_Po100Zmianach_Pamiec", Po100Zmianach)
        ->Iterations(1)
        ->Unit(benchmark::kSecond);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
