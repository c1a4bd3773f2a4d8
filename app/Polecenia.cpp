// Commands whose logic lives in entry/: the window forwards them and then shows the
// state they left.
#include "app/Forma.h"

#include "entry/Import.h"
#include "entry/KomendyPlikow.h"

#include <QTabWidget>

namespace wg {

TKontekst TFORMA::Kontekst() { return TKontekst(Dokument, Stan, *this, miernik_, Separator); }

void TFORMA::PokazStan() {
    if (DANE->isVisible() != Stan.Panel.Widoczny) {
        DANE->setVisible(Stan.Panel.Widoczny);
        if (Stan.Panel.Widoczny) DANE->raise();
    }
    MENU_Narzedzia_Dane->setChecked(Stan.Panel.Widoczny);
    DANE_pgcDane->setCurrentIndex(static_cast<int>(Stan.Panel.Zakladka));
}

void TFORMA::MENU_Plik_NowyClick() {
    TKontekst k = Kontekst();
    wg::MENU_Plik_NowyClick(k);
    PokazStan();
}

void TFORMA::MENU_Plik_OtworzClick() {
    TKontekst k = Kontekst();
    wg::MENU_Plik_OtworzClick(k);
    PokazStan();
}

void TFORMA::OtworzPlik(const QString& sciezka) {
    // The same command as from the menu, with the file already chosen.
    plikZLiniiPolecen_ = sciezka.toStdString();
    MENU_Plik_OtworzClick();
    plikZLiniiPolecen_.reset();
}

void TFORMA::MENU_Plik_ZapiszClick() {
    TKontekst k = Kontekst();
    wg::MENU_Plik_ZapiszClick(k);
}

void TFORMA::MENU_Plik_ZapiszJakoClick() {
    TKontekst k = Kontekst();
    wg::MENU_Plik_ZapiszJakoClick(k);
}

void TFORMA::MENU_Plik_ImportujClick() {
    TKontekst k = Kontekst();
    wg::MENU_Plik_ImportujClick(k);
    PokazStan();
}

void TFORMA::Dodajopisprofilu1Click() {}
void TFORMA::OPCJE_btnZmienClick() {}
void TFORMA::But_TrybEdycTabClick() {}
void TFORMA::TrybEdycTab_ButZamknijClick() {}

} // namespace wg
