// Commands whose logic lives in entry/: the window forwards them and then shows the
// state they left.
#include "app/Forma.h"

#include "entry/Import.h"
#include "entry/KomendyPlikow.h"
#include "entry/OpcjeRysowania.h"
#include "entry/TabelkaOpisowa.h"

#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolBar>

namespace wg {

// Each command handler here builds a TKontekst from the document, the state, the window, the
// measurer and the separator, passes it to the wg function of the same name, and then brings the
// widgets in line with the state it left. PokazStan does that bringing in line: data panel,
// options panel and its boxes, the title-block editing mode, then the title memo through
// PokazTytul and finally PoPoleceniu. New and Open refresh through PoOperacjiPanelu instead.
// TytulMysz hands the title memo's mouse events to the title-block drag functions and tells the
// caller whether the memo should still get the event.
TKontekst TFORMA::Kontekst() { return TKontekst(Dokument, Stan, *this, miernik_, Separator); }

// The pointers come in the order of the five boxes in OPCJE_Grubosci or OPCJE_Kolory, so PokazStan
// can pair pointer i with box i.
std::array<int32_t*, 5> TFORMA::PozycjeOpcji(bool grubosci) {
    TOpcjeRysowania& o = Dokument.Opcje;
    if (grubosci)
        return {&o.PozycjaGrubosciRurociagu, &o.PozycjaGrubosciOslony, &o.PozycjaGrubosciTerenu,
                &o.PozycjaGrubosciKolizji, &o.PozycjaGrubosciWody};
    return {&o.PozycjaKoloruRurociagu, &o.PozycjaKoloruOslony, &o.PozycjaKoloruTerenu, &o.PozycjaKoloruKolizji,
            &o.PozycjaKoloruWody};
}

void TFORMA::PokazStan() {
    const bool edycja = Stan.Tabelka.TrybEdycji;
    // The data panel and its mark.
    if (DANE->isVisible() != Stan.Panel.Widoczny) {
        DANE->setVisible(Stan.Panel.Widoczny);
        if (Stan.Panel.Widoczny) DANE->raise();
    }
    MENU_Narzedzia_Dane->setChecked(Stan.Panel.Widoczny);
    PokazPanelDanych();
    // The options panel, its mark and the boxes' selections.
    if (Stan.Opcje.Widoczny && !OPCJE->isVisible()) {
        OPCJE->move(25, 30);
        OPCJE->show();
        OPCJE->raise();
    } else if (!Stan.Opcje.Widoczny) {
        OPCJE->hide();
    }
    MENU_Narzedzia_Opcje->setChecked(Stan.Opcje.Widoczny);
    for (bool grubosci : {false, true}) {
        const auto pozycje = PozycjeOpcji(grubosci);
        for (int i = 0; i < 5; ++i) {
            QComboBox* pole = grubosci ? OPCJE_Grubosci[i] : OPCJE_Kolory[i];
            // A stored position past the box's items selects nothing (-1): position 7 in a box of
            // 5 items shows an empty box. The index is set only when it differs.
            const int p = *pozycje[i] < pole->count() ? *pozycje[i] : -1;
            if (pole->currentIndex() != p) pole->setCurrentIndex(p);
        }
    }
    // The title-block editing mode: its panel over the view, the menus and bars away.
    if (edycja && !Panel_TrybEdycTab->isVisible()) {
        Panel_TrybEdycTab->move(5, 5);
        Panel_TrybEdycTab->show();
        Panel_TrybEdycTab->raise();
    } else if (!edycja) {
        Panel_TrybEdycTab->hide();
    }
    // While editing the title block these top-level menus, their shortcuts and both toolbars are
    // turned off, and they are turned on again when editing ends.
    for (QMenu* menu : {MENU_Plik, MENU_Edycja, MENU_Narzedzia, MENU_Zoom, MENU_Pomoc})
        menu->menuAction()->setEnabled(!edycja);
    // A disabled menu does not stop its items' keys.
    for (QAction* a : skroty_) a->setEnabled(!edycja);
    TOLP->setVisible(!edycja);
    TOOL->setVisible(!edycja);
    for (auto [nazwa, zaznaczone] : {std::pair{"CB_TrybEdycTab", Stan.Tabelka.EksportujDoPDF},
                                     std::pair{"CB_DXF", Stan.Tabelka.EksportujDoDXF}}) {
        // The check boxes are looked up by object name inside the editing panel, and each is set
        // only when its state differs.
        auto* pole = Panel_TrybEdycTab->findChild<QCheckBox*>(nazwa);
        if (pole->isChecked() != zaznaczone) pole->setChecked(zaznaczone);
    }
    PokazTytul();
    PoPoleceniu();
}

void TFORMA::PokazTytul() {
    const TTabelka& t = Dokument.Tabelka;
    const QRect miejsce(t.Lewa, t.Gora, t.Szerokosc, t.Wysokosc);
    // The memo's place and size are those of the document's title block, in the window's pixels.
    if (MemoTytul->geometry() != miejsce) MemoTytul->setGeometry(miejsce);
    QStringList linie;
    for (const std::string& l : t.Linie) linie << QString::fromStdString(l);
    const QString tekst = linie.join('\n');
    // The text is replaced only when it differs, and the QSignalBlocker keeps the memo's signals
    // quiet while the document's text is put in.
    if (MemoTytul->toPlainText() != tekst) {
        const QSignalBlocker blokada(MemoTytul);
        MemoTytul->setPlainText(tekst);
    }
    MemoTytul->setReadOnly(Stan.Tabelka.PamiecZablokowana);
    if (MemoTytul->isVisible() != Stan.Tabelka.TrybEdycji) {
        MemoTytul->setVisible(Stan.Tabelka.TrybEdycji);
        if (Stan.Tabelka.TrybEdycji) MemoTytul->raise();
    }
}

void TFORMA::UstawNazwyKolorow() {
    for (QComboBox* pole : OPCJE_Kolory) {
        // Names are set up to the shorter of the box's item count and the standard colour table.
        for (int i = 0; i < pole->count() && i < int(KoloryStandardowe.size()); ++i)
            pole->setItemText(i, QString::fromUtf8(KoloryStandardowe[size_t(i)].Nazwa));
    }
    wg::UstawNazwyKolorow(Dokument.Opcje);
    PokazStan();
}

void TFORMA::MENU_Plik_NowyClick() {
    TKontekst k = Kontekst();
    wg::MENU_Plik_NowyClick(k);
    PoOperacjiPanelu(); // the pipe editor takes the focus
}

void TFORMA::MENU_Plik_OtworzClick() {
    TKontekst k = Kontekst();
    wg::MENU_Plik_OtworzClick(k);
    PoOperacjiPanelu(); // the pipe editor takes the focus
}

void TFORMA::OtworzPlik(const QString& sciezka) {
    // The same command as from the menu, with the file already chosen.
    TKontekst k = Kontekst();
    OtworzWskazanyPlik(k, sciezka.toStdString());
    PokazStan();
    PoPoleceniu();
}

void TFORMA::MENU_Plik_ZapiszClick() {
    TKontekst k = Kontekst();
    wg::MENU_Plik_ZapiszClick(k);
    PokazStan(); // values typed in the panel may have been entered first
}

void TFORMA::MENU_Plik_ZapiszJakoClick() {
    TKontekst k = Kontekst();
    wg::MENU_Plik_ZapiszJakoClick(k);
    PokazStan();
}

void TFORMA::MENU_Plik_ImportujClick() {
    TKontekst k = Kontekst();
    wg::MENU_Plik_ImportujClick(k);
    PokazStan();
}

void TFORMA::MENU_Narzedzia_OpcjeClick() {
    TKontekst k = Kontekst();
    wg::MENU_Narzedzia_OpcjeClick(k);
    PokazStan();
}

void TFORMA::OPCJE_btnZmienClick() {
    TKontekst k = Kontekst();
    wg::OPCJE_btnZmienClick(k);
    PokazStan();
}

void TFORMA::OPCJE_btnZamknijClick() {
    TKontekst k = Kontekst();
    wg::OPCJE_btnZamknijClick(k);
    PokazStan();
}

void TFORMA::Dodajopisprofilu1Click() {
    TKontekst k = Kontekst();
    wg::Dodajopisprofilu1Click(k);
    PokazStan();
}

void TFORMA::But_TrybEdycTabClick() {
    TKontekst k = Kontekst();
    wg::But_TrybEdycTabClick(k);
    PokazStan();
}

void TFORMA::TrybEdycTab_ButZamknijClick() {
    TKontekst k = Kontekst();
    wg::TrybEdycTab_ButZamknijClick(k);
    PokazStan();
}

void TFORMA::But_TabelkaOtworzClick() {
    TKontekst k = Kontekst();
    wg::But_TabelkaOtworzClick(k);
    PokazStan();
}

void TFORMA::But_TabelkaZapiszClick() {
    // Unlike the other commands, nothing is refreshed after saving the title block.
    TKontekst k = Kontekst();
    wg::But_TabelkaZapiszClick(k);
}

bool TFORMA::TytulMysz(QMouseEvent* e) {
    TKontekst k = Kontekst();
    // The entry functions work in screen coordinates; only the move also gets the point relative
    // to the memo.
    const QPoint ekran = e->globalPosition().toPoint();
    const bool alt = e->modifiers() & Qt::AltModifier;
    const bool ctrl = e->modifiers() & Qt::ControlModifier;
    const bool zablokowana = Stan.Tabelka.PamiecZablokowana;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        ControlMouseDown_Tabelka(k, ekran.x(), ekran.y(), alt, ctrl);
        PokazTytul();
        return alt || ctrl; // a move or resize selects no text
    case QEvent::MouseMove: {
        // Moves with no drag in progress go to the memo untouched.
        if (!Stan.Tabelka.Przeciaganie) return false;
        const QPoint klient = MemoTytul->mapFromGlobal(ekran);
        ControlMouseMove_Tabelka(k, ekran.x(), ekran.y(), klient.x(), klient.y(), alt, ctrl,
                                 e->buttons() & Qt::LeftButton);
        // Alt resizes the block and Ctrl moves it, so the cursor shows which is under way.
        if (alt)
            MemoTytul->viewport()->setCursor(Qt::SizeFDiagCursor);
        else if (ctrl)
            MemoTytul->viewport()->setCursor(Qt::SizeAllCursor);
        PokazTytul();
        // A true result keeps the event from the memo, so while the block is locked the memo never
        // gets moves made during a drag.
        return zablokowana;
    }
    case QEvent::MouseButtonRelease:
        // The I-beam cursor is restored only when a drag was in progress. Przeciaganie is checked
        // before ControlMouseUp_Tabelka runs.
        if (Stan.Tabelka.Przeciaganie) MemoTytul->viewport()->setCursor(Qt::IBeamCursor);
        ControlMouseUp_Tabelka(k);
        PokazTytul();
        return zablokowana;
    default:
        return false;
    }
}

} // namespace wg
