// The window itself (TFORMA, offscreen) on the generated survey-dense crossings of 3 km
// (300 segments, 20 000 ordinates) and 10 km (1 000 segments, 60 000 ordinates), driven
// as a user drives it: keys into the data panel's cells, clicks on its buttons, the menu
// commands. Each figure is the time from the command until the view is repainted and
// every event it caused is handled, as a ratio to one 60 Hz frame (16,7 ms):
// - ZmianaOdcinka, ZmianaRzednej: a segment's length (the middle segment) or an
//   ordinate's level typed and confirmed with "Zmień";
// - ...ZeSprawdzeniem: the same with the check panel and the rod plan window open;
// - Cofnij, Ponow: undo and redo of such a change;
// - Dopasuj: "Dopasuj do okna" from 100 %;
// - Pomniejszanie: the slowest of the "Pomniejsz" steps from 100 % to 10 %.
// Targets: 1 frame at 3 km (1,5 with the check panel), 3 frames at 10 km.
// Run with QT_QPA_PLATFORM=offscreen where there is no display.

#include "bench/OknoPrzewiertu.h"
#include "app/OknoPlanuZerdzi.h"
#include "app/PanelSprawdzenia.h"
#include "app/Ustawienia.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace {

using namespace wg;
using Zegar = std::chrono::steady_clock;

constexpr double Klatka = 1.0 / 60.0;

// Counts the paint events of the view's paint box.
class LicznikMalowan : public QObject {
  public:
    int malowania = 0;

  protected:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++malowania;
        return false;
    }
};

class Okno : public bench::TOknoPrzewiertu {
  public:
    explicit Okno(bench::TRozmiarProfilu r) : TOknoPrzewiertu(r) {
        F().PROF_pbxProfil->installEventFilter(&licznik_);
        // One step to undo from the start.
        ZmienOdcinek();
    }

    // Runs the command, then the events until the view is painted and none is left; the
    // seconds that took.
    double DoOdmalowania(const std::function<void()>& polecenie) {
        const int przed = licznik_.malowania;
        const auto poczatek = Zegar::now();
        polecenie();
        while (licznik_.malowania == przed) {
            QCoreApplication::processEvents();
            if (Zegar::now() - poczatek > std::chrono::seconds(30)) throw std::runtime_error("widok nie odmalowany");
        }
        QCoreApplication::processEvents();
        return std::chrono::duration<double>(Zegar::now() - poczatek).count();
    }

    // The seconds of "Zmień" after a segment's length or an ordinate's level is typed.
    double ZmienOdcinek() { return TOknoPrzewiertu::ZmienOdcinek(kliknij_); }
    double ZmienRzedna() { return TOknoPrzewiertu::ZmienRzedna(kliknij_); }

    // The check panel and the rod plan window open or closed.
    void Sprawdzenie(bool otwarte) {
        TPanelSprawdzenia* p = F().Sprawdzenie;
        if (p->isVisible() != otwarte) p->AkcjaSprawdzenia->trigger();
        if (otwarte && !(p->OknoPlanu && p->OknoPlanu->isVisible())) p->AkcjaPlanu->trigger();
        if (!otwarte && p->OknoPlanu) p->OknoPlanu->hide();
        Obsluz();
    }

    double Polecenie(QAction* a) {
        return DoOdmalowania([&] { a->trigger(); });
    }

  private:
    LicznikMalowan licznik_;
    std::function<double(QPushButton*)> kliknij_ = [this](QPushButton* b) {
        return DoOdmalowania([b] { QTest::mouseClick(b, Qt::LeftButton); });
    };
};

// The windows live until the end of main, before the application goes.
std::map<int, std::unique_ptr<Okno>>& Okna() {
    static std::map<int, std::unique_ptr<Okno>> okna;
    return okna;
}

Okno& Przewiert(int km) {
    auto& o = Okna()[km];
    if (!o) o = std::make_unique<Okno>(km == 3 ? bench::Przewiert3km : bench::Przewiert10km);
    return *o;
}

// One figure: `krok` returns the seconds of one command.
void Zmierz(benchmark::State& stan, int km, double cel, const std::function<double(Okno&)>& krok,
            bool sprawdzenie = false) {
    try {
        Okno& o = Przewiert(km);
        o.Sprawdzenie(sprawdzenie);
        for (auto _ : stan) stan.SetIterationTime(krok(o));
        o.Sprawdzenie(false);
        if (!o.Komunikaty().isEmpty()) stan.SkipWithError(o.Komunikaty().join(" | ").toStdString().c_str());
        stan.counters["elementy"] = double(o.Elementy());
        stan.counters["cel"] = cel;
    } catch (const std::exception& b) {
        stan.SkipWithError(b.what());
    }
}

void Zarejestruj(const std::string& nazwa, double cel3, double cel10, const std::function<double(Okno&)>& krok,
                 bool sprawdzenie = false) {
    for (int km : {3, 10}) {
        const double cel = km == 3 ? cel3 : cel10;
        benchmark::RegisterBenchmark((nazwa + "_" + std::to_string(km) + "km_Klatki").c_str(),
                                     [=](benchmark::State& s) { Zmierz(s, km, cel, krok, sprawdzenie); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->MinTime(0.5);
    }
}

double Cofnij(Okno& o) {
    const double s = o.Polecenie(o.F().MENU_Edycja_Cofnij);
    o.Polecenie(o.F().MENU_Edycja_Ponow);
    return s;
}

double Ponow(Okno& o) {
    o.Polecenie(o.F().MENU_Edycja_Cofnij);
    return o.Polecenie(o.F().MENU_Edycja_Ponow);
}

double Dopasuj(Okno& o) {
    o.Polecenie(o.F().MENU_Zoom_Oryginal);
    return o.Polecenie(o.F().MENU_Zoom_Dopasuj);
}

double Pomniejszanie(Okno& o) {
    o.Polecenie(o.F().MENU_Zoom_Oryginal);
    QAction* pomniejsz = o.F().MENU_Zoom_Pomniejsz;
    double najdluzej = 0.0;
    while (o.F().StanWidoku.Powiekszenie > 0.1 + 1e-9) najdluzej = std::max(najdluzej, o.Polecenie(pomniejsz));
    return najdluzej;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication aplikacja(argc, argv);
    QStandardPaths::setTestModeEnabled(true);
    QTemporaryDir ustawienia;
    UstawMiejsceUstawien(ustawienia.filePath("ustawienia"));

    Zarejestruj("ZmianaOdcinka", 1.0, 3.0, [](Okno& o) { return o.ZmienOdcinek(); });
    Zarejestruj("ZmianaRzednej", 1.0, 3.0, [](Okno& o) { return o.ZmienRzedna(); });
    Zarejestruj("ZmianaOdcinkaZeSprawdzeniem", 1.5, 3.0, [](Okno& o) { return o.ZmienOdcinek(); }, true);
    Zarejestruj("ZmianaRzednejZeSprawdzeniem", 1.5, 3.0, [](Okno& o) { return o.ZmienRzedna(); }, true);
    Zarejestruj("Cofnij", 1.0, 3.0, Cofnij);
    Zarejestruj("Ponow", 1.0, 3.0, Ponow);
    Zarejestruj("Dopasuj", 1.0, 3.0, Dopasuj);
    Zarejestruj("Pomniejszanie", 1.0, 3.0, Pomniejszanie);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Okna().clear();
    return 0;
}
