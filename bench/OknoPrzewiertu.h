#pragma once
// The window (TFORMA, offscreen) with a generated crossing opened from its file, driven as a
// user drives it: tabs, keys typed into the data panel's cells, buttons. The window
// benchmarks build their measurements on it.

#include "app/Dialogi.h"
#include "app/EdytorWartosci.h"
#include "app/Forma.h"
#include "files/Profil.h"
#include "graphics/MiernikTekstu.h"
#include "model/Generowanie.h"
#include "wsparcie/DuzeProfile.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace wg::bench {

// Every question answered "Nie", every message kept: a benchmark that met one is void.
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

class TOknoPrzewiertu {
  public:
    // Saves the crossing, opens it in a shown window, selects the middle segment in the
    // segments' tab and the last ordinate in the terrain's.
    explicit TOknoPrzewiertu(TRozmiarProfilu r) : rozmiar_(r) {
        const QString plik = katalog_.filePath("przewiert.wgf");
        {
            TDokument d = DuzyProfil(r);
            RegenerujPoZmianieDanych(d, {miernik_, ',', {}});
            elementy_ = d.GrafikaProfilu.Elementy.size();
            ZapiszProfil(d, plik.toStdString());
        }
        bajtyPliku_ = double(QFileInfo(plik).size());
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
    size_t Elementy() const { return elementy_; }
    double BajtyPliku() const { return bajtyPliku_; }
    const QStringList& Komunikaty() const { return dialogi_.komunikaty; }

    static void Obsluz() {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }

    void Zakladka(TZakladka z) {
        QTabBar* pasek = F().DANE_pgcDane->tabBar();
        QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(int(z)).center());
        QCoreApplication::processEvents();
    }

    // Types the text into a row of the editor, as the user does.
    void Wpisz(TEdytorId id, int wiersz, const QString& tekst) {
        TEdytorWartosci* e = F().DANE_Edytory[size_t(id)];
        QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, e->visualRect(e->model()->index(wiersz, 0)).center());
        QCoreApplication::processEvents();
        QTest::keyClicks(e->Fokus(), tekst);
    }

    QPushButton* Przycisk(const char* nazwa) { return F().findChild<QPushButton*>(nazwa); }

    // The middle segment 10 m or 9,5 m long in turn, confirmed by `zmien` clicking
    // "Zmień"; what `zmien` returns.
    double ZmienOdcinek(const std::function<double(QPushButton*)>& zmien) {
        Zakladka(TZakladka::Odcinki);
        const double teraz = F().Dokument.Odcinki[size_t(odcinek_)].Dlugosc;
        const double nowa =
            teraz == rozmiar_.DlugoscOdcinka ? rozmiar_.DlugoscOdcinka - 0.5 : rozmiar_.DlugoscOdcinka;
        Wpisz(TEdytorId::Odcinek, 1, QString::number(nowa).replace('.', ','));
        const double wynik = zmien(Przycisk("DANE_btnOdcZmien"));
        if (F().Dokument.Odcinki[size_t(odcinek_)].Dlugosc != nowa)
            throw std::runtime_error("odcinek nie zmieniony: " + dialogi_.komunikaty.join("|").toStdString());
        return wynik;
    }

    // The last ordinate's existing level up or down by 0,25 m in turn, the same way.
    double ZmienRzedna(const std::function<double(QPushButton*)>& zmien) {
        Zakladka(TZakladka::Teren);
        const TRzedna& r = F().Dokument.Odcinki.front().Rzedne.back();
        const double nowa = std::round((r.TerenIstniejacy + (gora_ ? 0.25 : -0.25)) * 100.0) / 100.0;
        gora_ = !gora_;
        Wpisz(TEdytorId::Rzedna, 1, QString::number(nowa, 'f', 2).replace('.', ','));
        const double wynik = zmien(Przycisk("DANE_btnRzedZmien"));
        if (std::abs(F().Dokument.Odcinki.front().Rzedne.back().TerenIstniejacy - nowa) > 1e-9)
            throw std::runtime_error("rzędna nie zmieniona");
        return wynik;
    }

  private:
    TRozmiarProfilu rozmiar_;
    MiernikTekstu miernik_;
    QTemporaryDir katalog_;
    DialogiBezOkien dialogi_;
    std::unique_ptr<TFORMA> forma_;
    size_t elementy_ = 0;
    double bajtyPliku_ = 0.0;
    int odcinek_ = 1;
    bool gora_ = true;
};

} // namespace wg::bench
