// The window's side of undo, the save question and recovery: the "Edycja" menu and its
// tool-bar buttons, every command taking the open cell first, and the recovery copy's
// schedule. The history itself lives in entry/.
#include "app/Forma.h"

#include "entry/Edycja.h"
#include "entry/KomendyPlikow.h"
#include "podstawa/Komunikaty.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace wg {

void TFORMA::PodepnijPolecenie(QAction* a, void (TFORMA::*obsluga)()) {
    connect(a, &QAction::triggered, this, [this, obsluga] {
        if (!PrzedPoleceniem()) return;
        (this->*obsluga)();
        PoPoleceniu();
    });
}

bool TFORMA::PrzedPoleceniem() {
    if (operacjaPanelu_ > 0) return true;
    const bool przyjeta = ZatwierdzPoleDanych();
    if (!przyjeta) PoOperacjiPanelu();
    return przyjeta;
}

void TFORMA::PoPoleceniu() {
    TKontekst k = Kontekst();
    const bool edycja = Stan.Tabelka.TrybEdycji;
    MENU_Edycja_Cofnij->setText("&" + QString::fromStdString(TekstCofnij(k)));
    MENU_Edycja_Ponow->setText("&" + QString::fromStdString(TekstPonow(k)));
    MENU_Edycja_Cofnij->setEnabled(!edycja && Stan.Historia.MoznaCofnac());
    MENU_Edycja_Ponow->setEnabled(!edycja && Stan.Historia.MoznaPonowic());
    TOOL_btnCofnij->setEnabled(MENU_Edycja_Cofnij->isEnabled());
    TOOL_btnPonow->setEnabled(MENU_Edycja_Ponow->isEnabled());
    TOOL_btnCofnij->setToolTip(QString::fromStdString(TekstCofnij(k)) + " (Ctrl+Z)");
    TOOL_btnPonow->setToolTip(QString::fromStdString(TekstPonow(k)) + " (Ctrl+Y)");
    OdswiezTytul(k);
    ZapamietajPliki();
    if (!ProfilZmieniony(k)) {
        if (Odzyskiwanie->MaKopie()) Odzyskiwanie->Usun();
        BezKopiiOdzyskiwania(k, odzyskiwanie_);
        odzyskiwanie_.LicznikPrzyZapisie = Stan.Historia.LicznikKrokow();
        return;
    }
    OdbierzOdzyskiwanie();
    if (OdzyskiwanieZaKroki(k, odzyskiwanie_)) ZapiszOdzyskiwanie();
}

void TFORMA::OdbierzOdzyskiwanie() {
    const std::optional<TOdzyskiwanie::TWynik> wynik = Odzyskiwanie->Odbierz();
    if (!Odzyskiwanie->Oczekuje()) CzasomierzOdbioru->stop();
    if (!wynik) return;
    TKontekst k = Kontekst();
    PoZapisieOdzyskiwania(k, odzyskiwanie_, wynik->Udany, wynik->Przyczyna);
}

void TFORMA::CzasomierzOdbioruTimeout() {
    // The message would stand over another dialog: it waits until that one is closed.
    if (QApplication::activeModalWidget()) return;
    OdbierzOdzyskiwanie();
}

void TFORMA::MENU_Edycja_CofnijClick() {
    TKontekst k = Kontekst();
    if (wg::MENU_Edycja_CofnijClick(k)) UstawTytul();
    PokazStan();
    OdswiezWidok();
}

void TFORMA::MENU_Edycja_PonowClick() {
    TKontekst k = Kontekst();
    if (wg::MENU_Edycja_PonowClick(k)) UstawTytul();
    PokazStan();
    OdswiezWidok();
}

TOdpowiedzZapisu TFORMA::PytanieOZapis(const std::string& tekst) { return dialogi_.PytanieOZapis(tekst); }

TOdpowiedz TFORMA::PytanieTakNieAnuluj(const std::string& tekst) { return dialogi_.PytanieTakNieAnuluj(tekst); }

void TFORMA::ZapiszOdzyskiwanie() {
    TKontekst k = Kontekst();
    if (!ProfilZmieniony(k)) return;
    OdbierzOdzyskiwanie();
    // Changes made outside the steps (the option boxes) go into the copy too.
    if (!Stan.Historia.WToku()) {
        RozpocznijKrok(k);
        ZakonczKrok(k, {});
    }
    // What is on disk already (a state that failed to be written is not).
    const TStan& stan = Stan.Historia.Aktualny();
    if (!stan || stan->Numer == Odzyskiwanie->Zapisany()) return;
    if (Odzyskiwanie->Zapisz([&] { return Stan.Historia.Migawka(Dokument); },
                             Stan.Pliki.Nazwany ? Stan.Pliki.NazwaPliku : std::string())) {
        odzyskiwanie_.LicznikPrzyZapisie = Stan.Historia.LicznikKrokow();
        CzasomierzOdbioru->start();
    }
}

namespace {

std::string TekstCzasu(const QDateTime& czas) { return czas.toString("dd.MM.yyyy, HH:mm").toStdString(); }

std::string NazwaProfilu(const TOdzyskiwanie::TKopia& kopia) {
    return kopia.NazwaPliku.isEmpty() ? std::string(TekstNowyProfil)
                                      : QFileInfo(kopia.NazwaPliku).fileName().toStdString();
}

} // namespace

bool TFORMA::PrzywrocKopie(const TOdzyskiwanie::TKopia& kopia, bool& usunieta) {
    usunieta = false;
    TKontekst k = Kontekst();
    const bool otwarty = OtworzOdzyskany(k, kopia.Profil.toStdString(), kopia.NazwaPliku.toStdString());
    if (otwarty) {
        // This run's own copy first, then the old one can go. A write still in progress
        // holds the state before: it ends first. A copy that cannot be written is told by
        // PoPoleceniu, with its reason, and the old one stays.
        Odzyskiwanie->Czekaj();
        if (Odzyskiwanie->Zapisz([&] { return Stan.Historia.Migawka(Dokument); },
                                 kopia.NazwaPliku.toStdString()) &&
            Odzyskiwanie->Czekaj()) {
            TOdzyskiwanie::UsunKopie(kopia);
            usunieta = true;
        }
        odzyskiwanie_.LicznikPrzyZapisie = Stan.Historia.LicznikKrokow();
    }
    PokazStan();
    PoPoleceniu();
    return otwarty;
}

bool TFORMA::ZaproponujOdzyskanie() {
    const QDateTime teraz = QDateTime::currentDateTime();
    Odzyskiwanie->UsunWygasle(teraz);
    Odzyskiwanie->UsunPorzuconeBlokady();
    bool przywrocono = false;
    for (const TOdzyskiwanie::TKopia& kopia : Odzyskiwanie->Pozostawione()) {
        bool usunieta = false;
        // Offered one by one until one is restored; the rest wait in "Odzyskane profile ...".
        if (!przywrocono && dialogi_.PytanieDomyslnieTak(TekstKomunikatu(
                                KomunikatOdzyskiwanie, {TekstCzasu(kopia.Czas), NazwaProfilu(kopia)})))
            przywrocono = PrzywrocKopie(kopia, usunieta);
        if (!usunieta) TOdzyskiwanie::Zachowaj(kopia, teraz);
    }
    return przywrocono;
}

void TFORMA::MENU_Plik_OdzyskaneClick() {
    const std::vector<TOdzyskiwanie::TKopia> kopie = Odzyskiwanie->Zachowane();
    if (kopie.empty()) {
        Komunikat(KomunikatBrakOdzyskanych);
        return;
    }
    std::vector<TOdzyskanyProfil> lista;
    for (const TOdzyskiwanie::TKopia& kopia : kopie)
        lista.push_back({TekstCzasu(kopia.Czas), NazwaProfilu(kopia), kopia.NazwaPliku.toStdString()});
    const std::optional<size_t> wybor =
        dialogi_.WybierzOdzyskany(lista, QDir::toNativeSeparators(Odzyskiwanie->Katalog()).toStdString());
    if (!wybor || *wybor >= kopie.size()) return;
    TKontekst k = Kontekst();
    const bool dalej = ZapytajOZapis(k);
    PokazStan();
    if (!dalej) return;
    bool usunieta = false;
    PrzywrocKopie(kopie[*wybor], usunieta);
}

} // namespace wg
