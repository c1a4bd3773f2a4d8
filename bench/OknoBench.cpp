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

#include "app/Dialogi.h"
#include "app/EdytorWartosci.h"
#include "app/Forma.h"
#include "app/OknoPlanuZerdzi.h"
#include "app/PanelSprawdzenia.h"
#include "app/Ustawienia.h"
#include "wsparcie/DuzeProfile.h"
#include "files/Profil.h"
#include "graphics/MiernikTekstu.h"
#include "model/Generowanie.h"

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

class Okno {
  public:
    explicit Okno(bench::TRozmiarProfilu r) : rozmiar_(r) {
        {
            TDokument d = bench::DuzyProfil(r);
            RegenerujPoZmianieDanych(d, {miernik_, ',', {}});
            elementy_ = d.GrafikaProfilu.Elementy.size();
            ZapiszProfil(d, katalog_.filePath("przewiert.wgf").toStdString());
        }
        forma_ = std::make_unique<TFORMA>(dialogi_, miernik_, katalog_.path(), ',', nullptr,
                                          katalog_.filePath("odzyskiwanie"));
        forma_->CzasomierzOdzyskiwania->stop(); // a recovery write is no part of a command
        forma_->resize(1600, 900);
        forma_->show();
        QApplication::setActiveWindow(forma_.get());
        if (!QTest::qWaitForWindowExposed(forma_.get())) throw std::runtime_error("okno nie zostało pokazane");
        forma_->OtworzPlik(katalog_.filePath("przewiert.wgf"));
        Obsluz();
        forma_->PROF_pbxProfil->installEventFilter(&licznik_);
        if (F().Dokument.Odcinki.size() != size_t(r.Odcinki) + 1) throw std::runtime_error("profil nie otwarty");
        // The middle segment in the segments' tab, the last ordinate in the terrain's.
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
        // One step to undo from the start.
        ZmienOdcinek();
    }

    TFORMA& F() { return *forma_; }
    size_t Elementy() const { return elementy_; }
    const QStringList& Komunikaty() const { return dialogi_.komunikaty; }

    static void Obsluz() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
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

    void Zakladka(TZakladka z) {
        QTabBar* pasek = F().DANE_pgcDane->tabBar();
        QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(int(z)).center());
        QCoreApplication::processEvents();
    }

    // Types the text into a row of the editor, as the user does (not timed).
    void Wpisz(TEdytorId id, int wiersz, const QString& tekst) {
        TEdytorWartosci* e = F().DANE_Edytory[size_t(id)];
        QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, e->visualRect(e->model()->index(wiersz, 0)).center());
        QCoreApplication::processEvents();
        QTest::keyClicks(e->Fokus(), tekst);
    }

    QPushButton* Przycisk(const char* nazwa) { return F().findChild<QPushButton*>(nazwa); }

    // The middle segment 10 m or 9,5 m long in turn (the segments fill the header); the seconds of "Zmień".
    double ZmienOdcinek() {
        Zakladka(TZakladka::Odcinki);
        const TOdcinek& o = F().Dokument.Odcinki[size_t(odcinek_)];
        const double nowa = o.Dlugosc == rozmiar_.DlugoscOdcinka ? rozmiar_.DlugoscOdcinka - 0.5 : rozmiar_.DlugoscOdcinka;
        Wpisz(TEdytorId::Odcinek, 1, QString::number(nowa).replace('.', ','));
        const double s = DoOdmalowania([&] { QTest::mouseClick(Przycisk("DANE_btnOdcZmien"), Qt::LeftButton); });
        if (F().Dokument.Odcinki[size_t(odcinek_)].Dlugosc != nowa)
            throw std::runtime_error("odcinek " + std::to_string(F().DANE_Selektory[2]->Pozycja()) +
                                     " nie zmieniony: " + std::to_string(F().Dokument.Odcinki[size_t(odcinek_)].Dlugosc) +
                                     " " + F().DANE_Edytory[size_t(TEdytorId::Odcinek)]->item(1, 1)->text().toStdString() +
                                     " " + dialogi_.komunikaty.join("|").toStdString());
        return s;
    }

    // The last ordinate's existing level up or down by 0,25 m in turn.
    double ZmienRzedna() {
        Zakladka(TZakladka::Teren);
        const TRzedna& r = F().Dokument.Odcinki.front().Rzedne.back();
        const double nowa = std::round((r.TerenIstniejacy + (gora_ ? 0.25 : -0.25)) * 100.0) / 100.0;
        gora_ = !gora_;
        Wpisz(TEdytorId::Rzedna, 1, QString::number(nowa, 'f', 2).replace('.', ','));
        const double s = DoOdmalowania([&] { QTest::mouseClick(Przycisk("DANE_btnRzedZmien"), Qt::LeftButton); });
        if (std::abs(F().Dokument.Odcinki.front().Rzedne.back().TerenIstniejacy - nowa) > 1e-9)
            throw std::runtime_error("rzędna nie zmieniona");
        return s;
    }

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
    bench::TRozmiarProfilu rozmiar_;
    MiernikTekstu miernik_;
    QTemporaryDir katalog_;
    DialogiBezOkien dialogi_;
    std::unique_ptr<TFORMA> forma_;
    LicznikMalowan licznik_;
    size_t elementy_ = 0;
    int odcinek_ = 1;
    bool gora_ = true;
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
