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

#include "app/Dialogi.h"
#include "app/EdytorWartosci.h"
#include "app/Forma.h"
#include "app/Odzyskiwanie.h"
#include "app/Ustawienia.h"
#include "files/Profil.h"
#include "graphics/MiernikTekstu.h"
#include "model/Generowanie.h"
#include "wsparcie/DuzeProfile.h"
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

class DialogiBezOkien : public TDialogi {
  public:
    QStringList komunikaty;
    void Komunikat(const std::string& t) override { komunikaty << QString::fromStdString(t); }
    bool Pytanie(const std::string& t) override {
        komunikaty << QString::fromStdString(t);
        return false;
    }
    std::optional<std::string> WybierzPlik(const TOknoPliku&) override { return std::nullopt; }
    bool OtworzDokument(const std::string&) override { return true; }
};

double Rezydentna() {
    std::ifstream f("/proc/self/statm");
    long strony = 0, rezydentne = 0;
    f >> strony >> rezydentne;
    return double(rezydentne) * double(::sysconf(_SC_PAGESIZE));
}

void Obsluz() {
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

class Okno {
  public:
    explicit Okno(bench::TRozmiarProfilu r) : rozmiar_(r) {
        const QString plik = katalog_.filePath("przewiert.wgf");
        {
            TDokument d = bench::DuzyProfil(r);
            RegenerujPoZmianieDanych(d, {miernik_, ',', {}});
            ZapiszProfil(d, plik.toStdString());
        }
        Plik = double(QFileInfo(plik).size());
        forma_ = std::make_unique<TFORMA>(dialogi_, miernik_, katalog_.path(), ',', nullptr,
                                          katalog_.filePath("odzyskiwanie"));
        forma_->CzasomierzOdzyskiwania->stop(); // a recovery write is no part of a command
        forma_->resize(1600, 900);
        forma_->show();
        QApplication::setActiveWindow(forma_.get());
        if (!QTest::qWaitForWindowExposed(forma_.get())) throw std::runtime_error("okno nie zostało pokazane");
        forma_->OtworzPlik(plik);
        Obsluz();
        if (F().Dokument.Odcinki.size() != size_t(r.Odcinki) + 1) throw std::runtime_error("profil nie otwarty");
        Zakladka(TZakladka::Odcinki);
        odcinek_ = r.Odcinki / 2;
        TSelektorQt* s = F().DANE_Selektory[2];
        while (s->Pozycja() > odcinek_) {
            QTest::mouseClick(s->Strzalka(-1), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
        Zakladka(TZakladka::Teren);
        TSelektorQt* t = F().DANE_Selektory[0];
        while (t->Pozycja() > r.Rzedne) {
            QTest::mouseClick(t->Strzalka(-1), Qt::LeftButton);
            QCoreApplication::processEvents();
        }
    }

    TFORMA& F() { return *forma_; }
    const QStringList& Komunikaty() const { return dialogi_.komunikaty; }
    double Plik = 0.0;

    void Zakladka(TZakladka z) {
        QTabBar* pasek = F().DANE_pgcDane->tabBar();
        QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(int(z)).center());
        QCoreApplication::processEvents();
    }

    void Wpisz(TEdytorId id, int wiersz, const QString& tekst) {
        TEdytorWartosci* e = F().DANE_Edytory[size_t(id)];
        QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, e->visualRect(e->model()->index(wiersz, 0)).center());
        QCoreApplication::processEvents();
        QTest::keyClicks(e->Fokus(), tekst);
    }

    // The click, then its events, then the end of a recovery write it started (the copy
    // written is held while it is written).
    void Kliknij(const char* przycisk) {
        QTest::mouseClick(F().findChild<QPushButton*>(przycisk), Qt::LeftButton);
        Obsluz();
        F().Odzyskiwanie->Czekaj();
        Obsluz();
    }

    // The middle segment 10 m or 9,5 m long in turn.
    void ZmienOdcinek() {
        Zakladka(TZakladka::Odcinki);
        const double teraz = F().Dokument.Odcinki[size_t(odcinek_)].Dlugosc;
        const double nowa = teraz == rozmiar_.DlugoscOdcinka ? rozmiar_.DlugoscOdcinka - 0.5 : rozmiar_.DlugoscOdcinka;
        Wpisz(TEdytorId::Odcinek, 1, QString::number(nowa).replace('.', ','));
        Kliknij("DANE_btnOdcZmien");
        if (F().Dokument.Odcinki[size_t(odcinek_)].Dlugosc != nowa) throw std::runtime_error("odcinek nie zmieniony");
    }

    // The last ordinate's existing level up or down by 0,25 m in turn.
    void ZmienRzedna() {
        Zakladka(TZakladka::Teren);
        const TRzedna& r = F().Dokument.Odcinki.front().Rzedne.back();
        const double nowa = std::round((r.TerenIstniejacy + (gora_ ? 0.25 : -0.25)) * 100.0) / 100.0;
        gora_ = !gora_;
        Wpisz(TEdytorId::Rzedna, 1, QString::number(nowa, 'f', 2).replace('.', ','));
        Kliknij("DANE_btnRzedZmien");
        if (std::abs(F().Dokument.Odcinki.front().Rzedne.back().TerenIstniejacy - nowa) > 1e-9)
            throw std::runtime_error("rzędna nie zmieniona");
    }

  private:
    bench::TRozmiarProfilu rozmiar_;
    MiernikTekstu miernik_;
    QTemporaryDir katalog_;
    DialogiBezOkien dialogi_;
    std::unique_ptr<TFORMA> forma_;
    int odcinek_ = 1;
    bool gora_ = true;
};

void PoOtwarciu(benchmark::State& stan) {
    try {
        for (auto _ : stan) {
            Okno o(bench::Przewiert10km);
            stan.counters["szczyt_bajty"] = double(zajete.load());
            stan.counters["podstawa_bajty"] = o.Plik;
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
            stan.counters["podstawa_bajty"] = o.Plik;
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
