/*
 * Draws a small square grip as a child of the memo and keeps it in the memo's lower right corner.
 * An event filter on the memo moves the grip there again on every resize and show. A left-button
 * drag records the screen position and the memo's size at the press, and each move passes that
 * size plus the pointer's travel to NaRozmiar. The grip never resizes the memo itself.
 */
#include "app/UchwytTabelki.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

namespace wg {

namespace {
constexpr int BokUchwytu = 14; // pixels
} // namespace

TUchwytTabelki::TUchwytTabelki(QWidget* memo) : QWidget(memo), memo_(memo) {
    setObjectName("Tytul_Uchwyt");
    const QString nazwa = QString::fromUtf8("Zmień rozmiar tabelki");
    setAccessibleName(nazwa);
    setToolTip(nazwa);
    setCursor(Qt::SizeFDiagCursor);
    setFixedSize(BokUchwytu, BokUchwytu);
    // Its own white square: the grip stays visible over the memo's text.
    setAutoFillBackground(true);
    memo_->installEventFilter(this);
    UstawWRogu();
}

void TUchwytTabelki::UstawWRogu() {
    move(memo_->width() - width(), memo_->height() - height());
    // raise keeps the grip above the memo's other children after it moves.
    raise();
}

bool TUchwytTabelki::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt == memo_ && (e->type() == QEvent::Resize || e->type() == QEvent::Show)) UstawWRogu();
    return QWidget::eventFilter(obiekt, e);
}

void TUchwytTabelki::paintEvent(QPaintEvent*) {
    // Three diagonal ridges, dark enough to be seen over the white memo whatever the style.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, false);
    const int w = width() - 1, h = height() - 1;
    // Ridges are drawn every 4 px, starting 3 px from the corner. With BokUchwytu 14, w = 13, so k
    // = 3, 7 and 11. Each ridge is a dark line with a light line beside it, one pixel nearer the
    // corner.
    for (int k = 3; k <= w - 1; k += 4) {
        p.setPen(palette().color(QPalette::Dark));
        p.drawLine(w - k, h, w, h - k);
        p.setPen(palette().color(QPalette::Light));
        p.drawLine(w - k + 1, h, w, h - k + 1);
    }
}

void TUchwytTabelki::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    przeciaganie_ = true;
    start_ = e->globalPosition().toPoint();
    rozmiar_ = memo_->size();
    e->accept();
}

void TUchwytTabelki::mouseMoveEvent(QMouseEvent* e) {
    if (!przeciaganie_ || !(e->buttons() & Qt::LeftButton)) return;
    // Screen coordinates are used because the grip itself moves with the memo during the drag, so
    // local positions would drift.
    const QPoint droga = e->globalPosition().toPoint() - start_;
    if (NaRozmiar) NaRozmiar(rozmiar_ + QSize(droga.x(), droga.y()));
    e->accept();
}

void TUchwytTabelki::mouseReleaseEvent(QMouseEvent* e) {
    // Any button release ends the drag.
    przeciaganie_ = false;
    e->accept();
}

} // namespace wg
