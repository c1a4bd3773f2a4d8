/*
 * Provides floating framed panels with a title strip and a close button, the drag handles that
 * resize them, and two helpers that fill colour and line-width combo boxes. The title strip
 * forwards press, move and release to optional callbacks of its owner. The panel lays out the
 * strip, the X and the interior in resizeEvent, and after PozwolNaZmianeRozmiaru also three
 * handles on the left edge, bottom edge and bottom-left corner. A handle remembers the panel's
 * geometry at the press and recomputes from it on every move, so rounding does not build up during
 * a drag. On release it reports a changed size through NaZmianeRozmiaru.
 */
#include "app/Panele.h"

#include "malowanie/PlotnoQt.h"
#include "entry/OpcjeRysowania.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace wg {

namespace {
// Height in pixels of the title strip, which is also the side of the square X button.
constexpr int WysokoscPaska = 20;
// Thickness in pixels of the resize handles; the corner handle is twice this in each direction.
constexpr int GruboscUchwytu = 5;
} // namespace

// A strip along an edge of a floating panel: dragging it resizes the panel.
class TUchwytPanelu : public QWidget {
  public:
    // The corner handle gets the diagonal cursor, the left edge the horizontal one and the bottom
    // edge the vertical one.
    TUchwytPanelu(TPanelPlywajacy* panel, bool poziomo, bool pionowo)
        : QWidget(panel), panel_(panel), poziomo_(poziomo), pionowo_(pionowo) {
        setCursor(poziomo && pionowo ? Qt::SizeBDiagCursor : poziomo ? Qt::SizeHorCursor : Qt::SizeVerCursor);
        setAccessibleName(QString::fromUtf8(poziomo && pionowo ? "Zmiana szerokości i wysokości panelu"
                                            : poziomo          ? "Zmiana szerokości panelu"
                                                               : "Zmiana wysokości panelu"));
    }

  protected:
    // The press records the screen position and the panel's geometry; every move is measured from
    // these, not from the previous move.
    void mousePressEvent(QMouseEvent* e) override {
        start_ = e->globalPosition().toPoint();
        geometria_ = panel_->geometry();
        e->accept();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!(e->buttons() & Qt::LeftButton)) return;
        const QPoint r = e->globalPosition().toPoint() - start_;
        QRect g = geometria_;
        // Within the window: the panel never grows past its parent's edges.
        const QWidget* rodzic = panel_->parentWidget();
        // Moving the left edge keeps the right edge fixed. Left is clamped between 0 and right + 1
        // − minimum width; for example, with right at 399 and a minimum of 100, left can go no
        // further than 300, a width of exactly 100.
        if (poziomo_) g.setLeft(std::clamp(g.left() + r.x(), 0, g.right() + 1 - panel_->minimumWidth()));
        if (pionowo_) {
            // Without a parent, the bottom limit is wherever the drag puts it, so only the minimum
            // height applies.
            const int dol = rodzic ? rodzic->height() : g.bottom() + r.y() + 1;
            // The height runs from the minimum down to the parent's bottom edge. The max() keeps
            // the upper bound at or above the lower one, which std::clamp requires, even when the
            // panel already starts below the room it has.
            g.setHeight(std::clamp(g.height() + r.y(), panel_->minimumHeight(),
                                   std::max(dol - g.top(), panel_->minimumHeight())));
        }
        panel_->setGeometry(g);
        e->accept();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // The callback fires only when the size differs from the size at the press, so a click on
        // a handle reports nothing.
        if (panel_->NaZmianeRozmiaru && panel_->size() != geometria_.size()) panel_->NaZmianeRozmiaru(panel_->size());
        e->accept();
    }

  private:
    TPanelPlywajacy* panel_;
    bool poziomo_, pionowo_;
    QPoint start_;
    QRect geometria_;
};

// A navy strip with white bold text, indented 6 pixels; the background is filled from the palette.
TPasekTytulu::TPasekTytulu(const QString& tekst, QWidget* rodzic) : QLabel(tekst, rodzic) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x00, 0x00, 0x80));
    p.setColor(QPalette::WindowText, Qt::white);
    setPalette(p);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    setIndent(6);
}

// Each callback is optional; the event is accepted either way, so it never reaches the panel
// beneath.
void TPasekTytulu::mousePressEvent(QMouseEvent* e) {
    if (NaciskMyszy) NaciskMyszy(this, e->buttons(), e->globalPosition().toPoint());
    e->accept();
}

void TPasekTytulu::mouseMoveEvent(QMouseEvent* e) {
    if (RuchMyszy) RuchMyszy(this, e->buttons(), e->globalPosition().toPoint());
    e->accept();
}

void TPasekTytulu::mouseReleaseEvent(QMouseEvent* e) {
    if (ZwolnienieMyszy) ZwolnienieMyszy(this, e->buttons(), e->globalPosition().toPoint());
    e->accept();
}

// The panel starts hidden with a raised 2-pixel frame; the strip, the X and the interior get their
// places in resizeEvent.
TPanelPlywajacy::TPanelPlywajacy(const QString& nazwa, const QString& tytul, const QString& nazwaPaska,
                                 const QString& nazwaZamknij, QSize rozmiar, QWidget* rodzic)
    : QFrame(rodzic) {
    setObjectName(nazwa);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    pasek_ = new TPasekTytulu(tytul, this);
    pasek_->setObjectName(nazwaPaska);
    zamknij_ = new QToolButton(this);
    zamknij_->setObjectName(nazwaZamknij);
    zamknij_->setText("X");
    zamknij_->setToolTip("Zamknij");
    wnetrze_ = new QWidget(this);
    resize(rozmiar);
    hide();
}

// The strip spans the inner width, the X sits over the strip's right end, and the interior fills
// the rest inside the frame.
void TPanelPlywajacy::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    const int r = frameWidth();
    pasek_->setGeometry(r, r, width() - 2 * r, WysokoscPaska);
    zamknij_->setGeometry(width() - r - WysokoscPaska, r, WysokoscPaska, WysokoscPaska);
    wnetrze_->setGeometry(r, r + WysokoscPaska, width() - 2 * r, height() - 2 * r - WysokoscPaska);
    // All three handles are created together, so checking the first one tells whether any exist.
    // They are raised above the interior so their strips catch the mouse.
    if (uchwyty_[0]) {
        uchwyty_[0]->setGeometry(0, WysokoscPaska, GruboscUchwytu, height() - WysokoscPaska);
        uchwyty_[1]->setGeometry(0, height() - GruboscUchwytu, width(), GruboscUchwytu);
        uchwyty_[2]->setGeometry(0, height() - 2 * GruboscUchwytu, 2 * GruboscUchwytu, 2 * GruboscUchwytu);
        for (QWidget* u : uchwyty_) u->raise();
    }
}

// Repeated calls only change the minimum and the size; the handles are created once.
void TPanelPlywajacy::PozwolNaZmianeRozmiaru(QSize minimum) {
    setMinimumSize(minimum);
    if (!uchwyty_[0]) {
        uchwyty_[0] = new TUchwytPanelu(this, true, false);
        uchwyty_[1] = new TUchwytPanelu(this, false, true);
        uchwyty_[2] = new TUchwytPanelu(this, true, true);
        for (QWidget* u : uchwyty_) u->setObjectName(objectName() + "_uchwyt");
        uchwyty_[0]->setObjectName(objectName() + "_uchwytLewy");
        uchwyty_[1]->setObjectName(objectName() + "_uchwytDolny");
        uchwyty_[2]->setObjectName(objectName() + "_uchwytNarozny");
    }
    // A resize to the same size sends no resize event, so one is delivered by hand to lay out the
    // new handles at once.
    resize(size().expandedTo(minimum));
    QResizeEvent e(size(), size());
    resizeEvent(&e);
}

// Each item carries the colour value as its data and has no text; the 13×13 rectangle outlines the
// 14×14 swatch in black.
void WypelnijPoleKoloru(QComboBox* pole) {
    pole->clear();
    pole->setIconSize(QSize(14, 14));
    for (const TKolorStandardowy& k : KoloryStandardowe) {
        QPixmap probka(14, 14);
        probka.fill(KolorQt(k.Kolor));
        QPainter p(&probka);
        p.setPen(Qt::black);
        p.drawRect(0, 0, 13, 13);
        pole->addItem(QIcon(probka), QString(), QVariant(k.Kolor));
    }
}

// The bar is index + 1 pixels thick and centred near y = 8; for example, index 3 draws 4 pixels
// starting at y = 6.
QPixmap ObrazGrubosci(int indeks) {
    QPixmap obraz(80, 16);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    const int grubosc = indeks + 1;
    p.fillRect(5, 8 - grubosc / 2, 70, grubosc, Qt::black);
    return obraz;
}

// Item data is the width itself, 1 to 4. No item is current, and the box takes no focus.
void WypelnijPoleGrubosci(QComboBox* pole) {
    pole->clear();
    pole->setIconSize(QSize(80, 16));
    for (int i = 0; i < 4; ++i) pole->addItem(QIcon(ObrazGrubosci(i)), QString(), QVariant(i + 1));
    pole->setMaxVisibleItems(4);
    pole->setCurrentIndex(-1);
    pole->setFocusPolicy(Qt::NoFocus);
}

} // namespace wg
