#include "app/Panele.h"

#include "app/PlotnoQt.h"
#include "entry/OpcjeRysowania.h"

#include <QComboBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

namespace wg {

namespace {
constexpr int WysokoscPaska = 20;
}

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

void TPanelPlywajacy::resizeEvent(QResizeEvent* e) {
    QFrame::resizeEvent(e);
    const int r = frameWidth();
    pasek_->setGeometry(r, r, width() - 2 * r, WysokoscPaska);
    zamknij_->setGeometry(width() - r - WysokoscPaska, r, WysokoscPaska, WysokoscPaska);
    wnetrze_->setGeometry(r, r + WysokoscPaska, width() - 2 * r, height() - 2 * r - WysokoscPaska);
}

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

QPixmap ObrazGrubosci(int indeks) {
    QPixmap obraz(80, 16);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    const int grubosc = indeks + 1;
    p.fillRect(5, 8 - grubosc / 2, 70, grubosc, Qt::black);
    return obraz;
}

void WypelnijPoleGrubosci(QComboBox* pole) {
    pole->clear();
    pole->setIconSize(QSize(80, 16));
    for (int i = 0; i < 4; ++i) pole->addItem(QIcon(ObrazGrubosci(i)), QString(), QVariant(i + 1));
    pole->setMaxVisibleItems(4);
    pole->setCurrentIndex(-1);
    pole->setFocusPolicy(Qt::NoFocus);
}

} // namespace wg
