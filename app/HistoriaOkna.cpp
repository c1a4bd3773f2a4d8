// The window's side of undo, the save question and recovery: the "Edycja" menu and its
// tool-bar buttons, every command taking the open cell first, and the recovery copy's
// schedule. The history itself lives in entry/.
#include "app/Forma.h"

#include "entry/Edycja.h"
#include "entry/KomendyPlikow.h"
#include "files/BladPliku.h"
#include "graphics/Komunikaty.h"

#include <QAction>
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
        licznikOdzyskiwania_ = Stan.Historia.LicznikKrokow();
    } else if (OdzyskiwanieZaKroki(k, licznikOdzyskiwania_)) {
        ZapiszOdzyskiwanie();
    }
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
    // Changes made outside the steps (the option boxes) go into the copy too.
    if (!Stan.Historia.WToku()) {
        RozpocznijKrok(k);
        ZakonczKrok(k, {});
    }
    const TMigawka& stan = Stan.Historia.Aktualny();
    if (stan == Odzyskiwanie->Zapisany()) return;
    if (Odzyskiwanie->Zapisz(stan, Stan.Pliki.Nazwany ? Stan.Pliki.NazwaPliku : std::string()))
        licznikOdzyskiwania_ = Stan.Historia.LicznikKrokow();
}

bool TFORMA::ZaproponujOdzyskanie() {
    bool przywrocono = false;
    for (const TOdzyskiwanie::TKopia& kopia : Odzyskiwanie->Pozostawione()) {
        if (!przywrocono) {
            const QString plik = kopia.NazwaPliku.isEmpty() ? QString::fromUtf8(TekstNowyProfil)
                                                            : QFileInfo(kopia.NazwaPliku).fileName();
            const std::string pytanie = TekstKomunikatu(
                KomunikatOdzyskiwanie, {kopia.Czas.toString("dd.MM.yyyy, HH:mm").toStdString(), plik.toStdString()});
            if (dialogi_.Pytanie(pytanie)) {
                TKontekst k = Kontekst();
                przywrocono = OtworzOdzyskany(k, kopia.Profil.toStdString(), kopia.NazwaPliku.toStdString());
                if (przywrocono) {
                    // This run's own copy first, then the old one can go.
                    Odzyskiwanie->Zapisz(Stan.Historia.Aktualny(), kopia.NazwaPliku.toStdString());
                    if (!Odzyskiwanie->Czekaj())
                        Komunikat(KomunikatZPrzyczyna(KomunikatBleduOdzyskiwania, Odzyskiwanie->Przyczyna()));
                    licznikOdzyskiwania_ = Stan.Historia.LicznikKrokow();
                }
                PokazStan();
                PoPoleceniu();
            }
        }
        TOdzyskiwanie::UsunKopie(kopia);
    }
    return przywrocono;
}

} // namespace wg
