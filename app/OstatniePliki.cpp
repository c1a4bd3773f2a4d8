// "Ostatnio otwierane" and the folder remembered between runs.
#include "app/Forma.h"
#include "app/Ustawienia.h"

#include "entry/KomendyPlikow.h"
#include "podstawa/Komunikaty.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace wg {

// Rebuilds the submenu from Ostatnie. Each item gets an &1, &2, … mnemonic and the path with any
// '&' doubled, so that the path is not read as a mnemonic. Items whose file is missing are
// disabled, and the whole submenu is disabled when the list is empty.
void TFORMA::PokazOstatnie() {
    // An item may be the one whose command is running: it goes when control is back.
    for (QAction* a : MENU_Plik_Ostatnie->actions()) {
        MENU_Plik_Ostatnie->removeAction(a);
        a->deleteLater();
    }
    for (int i = 0; i < Ostatnie.size(); ++i) {
        const QString plik = Ostatnie[i];
        QString tekst = QDir::toNativeSeparators(plik);
        tekst.replace('&', "&&");
        QAction* a = MENU_Plik_Ostatnie->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(tekst));
        a->setObjectName(QStringLiteral("MENU_Plik_Ostatni%1").arg(i + 1));
        a->setEnabled(QFileInfo(plik).isFile());
        // The path is captured by value, because Ostatnie may change before the item is clicked.
        connect(a, &QAction::triggered, this, [this, plik] {
            if (!PrzedPoleceniem()) return;
            OtworzOstatni(plik);
            PoPoleceniu();
        });
    }
    MENU_Plik_Ostatnie->menuAction()->setEnabled(!Ostatnie.isEmpty());
}

void TFORMA::OtworzOstatni(const QString& sciezka) {
    // A file that has vanished is dropped from the list, the list is saved, the menu is rebuilt,
    // and the user is told.
    if (!QFileInfo(sciezka).isFile()) {
        Ostatnie.removeAll(sciezka);
        ZapiszOstatnie(Ostatnie);
        PokazOstatnie();
        Komunikat(TekstKomunikatu(KomunikatBrakOstatniego, {QDir::toNativeSeparators(sciezka).toStdString()}));
        return;
    }
    TKontekst k = Kontekst();
    wg::OtworzWskazanyPlik(k, sciezka.toStdString());
    PokazStan();
}

void TFORMA::ZapamietajPliki() {
    // A file name is added to the list only when entry's file counter has moved since the last
    // call. The folder is saved only when it differs from the one last saved.
    if (Stan.Pliki.LicznikPlikow != licznikPlikow_) {
        licznikPlikow_ = Stan.Pliki.LicznikPlikow;
        Ostatnie = DopiszOstatni(Ostatnie, QString::fromStdString(Stan.Pliki.NazwaPliku));
        ZapiszOstatnie(Ostatnie);
        PokazOstatnie();
    }
    if (Stan.Pliki.OstatniKatalog != zapamietanyKatalog_) {
        zapamietanyKatalog_ = Stan.Pliki.OstatniKatalog;
        ZapiszOstatniKatalog(QString::fromStdString(zapamietanyKatalog_));
    }
}

} // namespace wg
