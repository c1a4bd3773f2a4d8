// The scale bar: the two scales and the reference level, forwarded to entry/.
#include "app/Forma.h"

#include "entry/Edycja.h"
#include "entry/KomendyPlikow.h"
#include "entry/PasekSkali.h"
#include "podstawa/Komunikaty.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace wg {


void TFORMA::TOLP_cmbSkaPozChange(int indeks) {
    if (indeks < 0) return;
    if (!PrzedPoleceniem()) {
        Skale(PozycjaSkaliPoziomej(Dokument.SkalaPozioma), PozycjaSkaliPionowej(Dokument.SkalaPionowa));
        return;
    }
    TKontekst k = Kontekst();
    wg::TOLP_cmbSkaPozChange(k, TOLP_cmbSkaPoz->itemText(indeks).toInt());
    OdswiezWidok();
    PoPoleceniu();
}

void TFORMA::TOLP_cmbSkaPioChange(int indeks) {
    if (indeks < 0) return;
    if (!PrzedPoleceniem()) {
        Skale(PozycjaSkaliPoziomej(Dokument.SkalaPozioma), PozycjaSkaliPionowej(Dokument.SkalaPionowa));
        return;
    }
    TKontekst k = Kontekst();
    wg::TOLP_cmbSkaPioChange(k, TOLP_cmbSkaPio->itemText(indeks).toInt());
    OdswiezWidok();
    PoPoleceniu();
}

bool TFORMA::FiltrujZnakPoziomu(QChar& znak, const QString& tekst, int pozycja) {
    if (znak.isDigit() && znak.unicode() < 128) return true;
    // Sites below sea level have negative levels: a minus may lead the text.
    if (znak == '-') return pozycja == 0 && !tekst.startsWith('-');
    if (znak == QChar('\b')) return true;
    const bool maPrzecinek = tekst.contains(',');
    if (znak == ',') return !maPrzecinek;
    if (znak == '.' && !maPrzecinek) {
        znak = ',';
        return true;
    }
    return false;
}

void TFORMA::TOLP_edtPozPorKeyPress(QKeyEvent* e, bool& obsluzony) {
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        obsluzony = true;
        TOLP_cmbSkaPoz->setFocus(Qt::TabFocusReason);
        return;
    }
    if (e->key() == Qt::Key_Backspace) return;
    // A paste by Shift+Insert carries no character and would bring any text past this
    // filter; it is refused as Ctrl+V is.
    if (e->matches(QKeySequence::Paste)) {
        obsluzony = true;
        return;
    }
    // Tab moves the focus on, as from any field; it is no character of the level.
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) return;
    // Delete edits like the arrows; under X11 it carries the character DEL, typed by nobody.
    if (e->key() == Qt::Key_Delete) return;
    const QString tekst = e->text();
    // Keys without a character (arrows, Delete, Home) move and edit as usual.
    if (tekst.isEmpty()) return;
    if (tekst.size() != 1) {
        obsluzony = true;
        return;
    }
    // The field's own keys for its typing (select all, undo, redo, copy) are no characters.
    if (e->matches(QKeySequence::SelectAll) || e->matches(QKeySequence::Undo) || e->matches(QKeySequence::Redo) ||
        e->matches(QKeySequence::Copy))
        return;
    QChar znak = tekst[0];
    // Typing replaces a selection: the minus then stands where the selection starts.
    const int pozycja =
        TOLP_edtPozPor->hasSelectedText() ? TOLP_edtPozPor->selectionStart() : TOLP_edtPozPor->cursorPosition();
    QString reszta = TOLP_edtPozPor->text();
    if (TOLP_edtPozPor->hasSelectedText()) reszta.remove(TOLP_edtPozPor->selectionStart(), TOLP_edtPozPor->selectedText().size());
    if (!FiltrujZnakPoziomu(znak, reszta, pozycja)) {
        obsluzony = true;
        return;
    }
    if (znak != tekst[0]) {
        obsluzony = true;
        TOLP_edtPozPor->insert(QString(znak));
    }
}

void TFORMA::TOLP_edtPozPorExit() {
    TKontekst k = Kontekst();
    if (wg::TOLP_edtPozPorExit(k, TOLP_edtPozPor->text().toStdString())) OdswiezWidok();
    PoPoleceniu();
}

} // namespace wg
