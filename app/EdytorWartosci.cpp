#include "app/EdytorWartosci.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include <algorithm>

namespace wg {

TEdytorWartosci::TEdytorWartosci(const QString& nazwa, QWidget* rodzic) : QTableWidget(0, 2, rodzic) {
    setObjectName(nazwa);
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->setMinimumSectionSize(12);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setTabKeyNavigation(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);

    pole_ = new QLineEdit(viewport());
    pole_->setObjectName(nazwa + "_pole");
    pole_->setFrame(false);
    // Text gets in only by typed keys, which the owner filters.
    pole_->setContextMenuPolicy(Qt::NoContextMenu);
    pole_->setAcceptDrops(false);
    pole_->installEventFilter(this);
    pole_->hide();
    lista_ = new QComboBox(viewport());
    lista_->setObjectName(nazwa + "_lista");
    lista_->installEventFilter(this);
    lista_->hide();

    connect(this, &QTableWidget::currentCellChanged, this, [this](int wiersz, int, int, int) {
        if (pokazywanie_ || wiersz < 0 || wiersz == wiersz_) return;
        if (NaWiersz) NaWiersz(wiersz);
    });
    connect(lista_, &QComboBox::activated, this, [this](int i) {
        if (NaWybor && i >= 0) NaWybor(lista_->itemText(i));
    });
}

void TEdytorWartosci::Pokaz(const TEdytor& edytor) {
    pokazywanie_ = true;
    const int n = edytor.LiczbaWierszy();
    if (rowCount() != n) setRowCount(n);
    const QColor tloKlucza = palette().color(QPalette::Button);
    int szerokoscKlucza = 0;
    for (int i = 0; i < n; ++i) {
        const TWiersz& w = edytor.Wiersze[static_cast<size_t>(i)];
        for (int kolumna : {0, 1}) {
            if (!item(i, kolumna)) {
                auto* komorka = new QTableWidgetItem;
                komorka->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                if (kolumna == 0) komorka->setBackground(tloKlucza);
                setItem(i, kolumna, komorka);
            }
        }
        const QString klucz = QString::fromStdString(w.Klucz);
        if (item(i, 0)->text() != klucz) item(i, 0)->setText(klucz);
        const QString wartosc = QString::fromStdString(w.Wartosc);
        if (item(i, 1)->text() != wartosc) {
            item(i, 1)->setText(wartosc);
            // Long values and keys show in full when the column cuts them.
            item(i, 1)->setToolTip(wartosc);
        }
        if (item(i, 0)->toolTip() != klucz) item(i, 0)->setToolTip(klucz);
        item(i, 1)->setForeground(palette().color(w.TylkoDoOdczytu ? QPalette::PlaceholderText : QPalette::Text));
        szerokoscKlucza = std::max(szerokoscKlucza, fontMetrics().horizontalAdvance(klucz));
    }
    szerokoscKluczy_ = szerokoscKlucza;
    UstawKolumny();

    const int biezacy = n == 0 ? -1 : std::clamp(edytor.Wiersz, 0, n - 1);
    if (biezacy >= 0 && (currentRow() != biezacy || currentColumn() != 1)) setCurrentCell(biezacy, 1);
    TPole rodzaj = TPole::Brak;
    QString wartosc;
    const TWiersz* w = biezacy >= 0 ? &edytor.Wiersze[static_cast<size_t>(biezacy)] : nullptr;
    if (w) {
        wartosc = QString::fromStdString(w->Wartosc);
        if (!w->TylkoDoOdczytu) rodzaj = w->ListaWyboru.empty() ? TPole::Tekst : TPole::Lista;
    }
    // A field is reloaded only when entry's cell is not what it was loaded from: what the
    // user is typing survives a refresh that did not touch this cell.
    if (przeladuj_ || rodzaj != rodzaj_ || biezacy != wiersz_ || wartosc != zaladowany_ ||
        (rodzaj == TPole::Lista && lista_->count() != static_cast<int>(w->ListaWyboru.size()))) {
        przeladuj_ = false;
        rodzaj_ = rodzaj;
        wiersz_ = biezacy;
        zaladowany_ = wartosc;
        pole_->setToolTip(wartosc);
        lista_->setToolTip(wartosc);
        if (rodzaj == TPole::Tekst) {
            pole_->setText(wartosc);
            pole_->selectAll();
        } else if (rodzaj == TPole::Lista) {
            const QSignalBlocker blokada(lista_);
            lista_->clear();
            for (const std::string& pozycja : w->ListaWyboru) lista_->addItem(QString::fromStdString(pozycja));
            lista_->setCurrentIndex(lista_->findText(wartosc));
            lista_->setPlaceholderText(wartosc);
        }
    }
    UstawPole();
    pokazywanie_ = false;
}

QString TEdytorWartosci::Tekst() const {
    switch (rodzaj_) {
    case TPole::Tekst: return pole_->text();
    case TPole::Lista: return lista_->currentIndex() >= 0 ? lista_->currentText() : zaladowany_;
    case TPole::Brak: break;
    }
    return wiersz_ >= 0 && item(wiersz_, 1) ? item(wiersz_, 1)->text() : QString();
}

void TEdytorWartosci::Wstaw(const QString& tekst) {
    if (rodzaj_ == TPole::Tekst) pole_->insert(tekst);
}

QWidget* TEdytorWartosci::Fokus() {
    switch (rodzaj_) {
    case TPole::Tekst: return pole_;
    case TPole::Lista: return lista_;
    case TPole::Brak: break;
    }
    return this;
}

void TEdytorWartosci::UstawPole() {
    const bool focus = hasFocus() || pole_->hasFocus() || lista_->hasFocus();
    pole_->setVisible(rodzaj_ == TPole::Tekst);
    lista_->setVisible(rodzaj_ == TPole::Lista);
    Rozmiesc();
    // The grid hands its focus to the field of the row it moved to, and back.
    if (focus && !Fokus()->hasFocus()) Fokus()->setFocus(Qt::OtherFocusReason);
}

void TEdytorWartosci::Rozmiesc() {
    if (rodzaj_ == TPole::Brak || wiersz_ < 0 || wiersz_ >= rowCount()) return;
    const QRect r = visualRect(model()->index(wiersz_, 1));
    QWidget* pole = rodzaj_ == TPole::Tekst ? static_cast<QWidget*>(pole_) : lista_;
    pole->setGeometry(r.adjusted(1, 0, 0, 0));
    pole->raise();
}

void TEdytorWartosci::UstawKolumny() {
    // The keys in full as far as the values keep a good third of the width.
    setColumnWidth(0, std::min(szerokoscKluczy_ + 10, viewport()->width() * 62 / 100));
}

void TEdytorWartosci::resizeEvent(QResizeEvent* e) {
    QTableWidget::resizeEvent(e);
    UstawKolumny();
    Rozmiesc();
}

void TEdytorWartosci::updateGeometries() {
    QTableWidget::updateGeometries();
    Rozmiesc();
}

namespace {
// Ctrl+Tab and Ctrl+Page Up/Down go on to the tabs, from any row.
bool KlawiszZakladek(const QKeyEvent* e) {
    return (e->modifiers() & Qt::ControlModifier) && (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab ||
                                                     e->key() == Qt::Key_PageUp || e->key() == Qt::Key_PageDown);
}
} // namespace

bool TEdytorWartosci::Klawisz(QKeyEvent* e) {
    const int ostatni = rowCount() - 1;
    if (KlawiszZakladek(e)) return false;
    // A pick list opens from the keyboard as any drop-down does; its arrows, Enter and
    // Escape then belong to the list.
    if (rodzaj_ == TPole::Lista &&
        (e->key() == Qt::Key_F4 ||
         ((e->modifiers() & Qt::AltModifier) && (e->key() == Qt::Key_Down || e->key() == Qt::Key_Up)))) {
        if (!lista_->hasFocus()) lista_->setFocus(Qt::OtherFocusReason);
        lista_->showPopup();
        return true;
    }
    auto naWiersz = [this](int wiersz) {
        if (wiersz != wiersz_ && NaWiersz) NaWiersz(wiersz);
        return true;
    };
    switch (e->key()) {
    case Qt::Key_Up: return naWiersz(std::max(wiersz_ - 1, 0));
    case Qt::Key_Down: return naWiersz(std::min(wiersz_ + 1, ostatni));
    case Qt::Key_PageUp: return naWiersz(0);
    case Qt::Key_PageDown: return naWiersz(ostatni);
    case Qt::Key_Escape:
        // Back to the cell's confirmed text.
        if (rodzaj_ == TPole::Tekst) {
            pole_->setText(zaladowany_);
            pole_->selectAll();
        }
        return true;
    default: break;
    }
    return NaKlawisz && NaKlawisz(e);
}

void TEdytorWartosci::keyPressEvent(QKeyEvent* e) {
    if (przekazywanie_) { // came back up unused from the field
        e->ignore();
        return;
    }
    if (Klawisz(e)) return;
    if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab) {
        QTableWidget::keyPressEvent(e);
        return;
    }
    // Typing while the grid itself has the focus goes on in the row's field.
    if (rodzaj_ != TPole::Brak) {
        przekazywanie_ = true;
        Fokus()->setFocus(Qt::OtherFocusReason);
        QCoreApplication::sendEvent(Fokus(), e);
        przekazywanie_ = false;
        return;
    }
    // No searching the rows by typing, no moving into the key column.
    e->ignore();
}

void TEdytorWartosci::focusInEvent(QFocusEvent* e) {
    QTableWidget::focusInEvent(e);
    // Tabbing into the grid lands in the current row's field, ready for typing.
    if ((e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason) && rodzaj_ != TPole::Brak)
        Fokus()->setFocus(e->reason());
}

void TEdytorWartosci::mousePressEvent(QMouseEvent* e) {
    e->accept();
    const int wiersz = rowAt(e->position().toPoint().y());
    if (wiersz >= 0 && wiersz != wiersz_ && NaWiersz)
        NaWiersz(wiersz);
    else
        Fokus()->setFocus(Qt::MouseFocusReason);
}

void TEdytorWartosci::mouseMoveEvent(QMouseEvent* e) { e->accept(); }
void TEdytorWartosci::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }
void TEdytorWartosci::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

bool TEdytorWartosci::eventFilter(QObject* obiekt, QEvent* e) {
    // Entering the cell, by mouse or keyboard, selects its text: typing replaces it. The
    // click that brought the focus places the cursor after this, so for a click the
    // selection is made again once the click is done, unless a key came first (a key
    // handed on from the selector or the grid arrives right after the focus).
    if (obiekt == pole_ && e->type() == QEvent::FocusIn) {
        const Qt::FocusReason powod = static_cast<QFocusEvent*>(e)->reason();
        if (powod != Qt::ActiveWindowFocusReason && powod != Qt::PopupFocusReason) {
            pole_->selectAll();
            if (powod == Qt::MouseFocusReason)
                QTimer::singleShot(0, pole_, [this, klawisze = klawisze_] {
                    if (pole_->hasFocus() && klawisze == klawisze_) pole_->selectAll();
                });
        }
    }
    if (obiekt == pole_ && e->type() == QEvent::KeyPress) ++klawisze_;
    // The X11 selection would be pasted by the middle button past the key filter.
    if (obiekt == pole_ && (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease) &&
        static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton)
        return true;
    if ((obiekt == pole_ || obiekt == lista_) && e->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(e);
        // The drop-down would take them for a search; they climb from the grid instead.
        if (obiekt == lista_ && KlawiszZakladek(k)) {
            QCoreApplication::sendEvent(this, k);
            return true;
        }
        if (Klawisz(k)) return true;
        // The drop-down's own keys would change the value behind the key filter.
        if (obiekt == lista_ && (k->key() == Qt::Key_Home || k->key() == Qt::Key_End)) return true;
    }
    return QTableWidget::eventFilter(obiekt, e);
}

TSelektorQt::TSelektorQt(const QString& nazwa, const QString& opis, const QString& poprzedni,
                         const QString& nastepny, QWidget* rodzic)
    : QWidget(rodzic) {
    setObjectName(nazwa);
    setAccessibleName(opis);
    setFocusPolicy(Qt::TabFocus);
    auto* uklad = new QHBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    for (int krok : {-1, 1}) {
        auto* b = new QToolButton(this);
        b->setObjectName(nazwa + (krok < 0 ? "_wLewo" : "_wPrawo"));
        b->setArrowType(krok < 0 ? Qt::LeftArrow : Qt::RightArrow);
        b->setAccessibleName(krok < 0 ? poprzedni : nastepny);
        b->setToolTip(krok < 0 ? poprzedni : nastepny);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedSize(18, 23);
        connect(b, &QToolButton::clicked, this, [this, krok] {
            setFocus(Qt::MouseFocusReason);
            if (NaKlik) NaKlik(krok);
        });
        uklad->addWidget(b);
        (krok < 0 ? w_lewo_ : w_prawo_) = b;
    }
}

void TSelektorQt::Pokaz(const TSelektor& selektor) {
    stan_ = selektor;
}

void TSelektorQt::keyPressEvent(QKeyEvent* e) {
    // The highlighted row of the tab's editor takes what is typed here.
    const QString tekst = e->text();
    if (!tekst.isEmpty() && tekst.front().isPrint() && !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        if (auto* edytor = parentWidget() ? parentWidget()->findChild<TEdytorWartosci*>() : nullptr) {
            QWidget* pole = edytor->Fokus();
            pole->setFocus(Qt::OtherFocusReason);
            QKeyEvent kopia(e->type(), e->key(), e->modifiers(), tekst, e->isAutoRepeat(), e->count());
            QCoreApplication::sendEvent(pole, &kopia);
            return;
        }
    }
    const int krok = e->key() == Qt::Key_Left || e->key() == Qt::Key_Down   ? -1
                     : e->key() == Qt::Key_Right || e->key() == Qt::Key_Up ? 1
                                                                          : 0;
    if (krok == 0) {
        QWidget::keyPressEvent(e);
        return;
    }
    if (NaKlik) NaKlik(krok);
}

} // namespace wg
