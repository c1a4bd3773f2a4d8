/*
 * Supplies the program's pictures from embedded Qt resources, paints its own picture and loads
 * Qt's Polish translation. Each resource accessor first calls Zasoby(), which registers the
 * resources once, so no caller needs to register them beforehand.
 */
#include "app/Zasoby.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPainter>
#include <QPainterPath>
#include <QTranslator>

// Resources of a static library are registered by hand.
static void ZarejestrujZasoby() { Q_INIT_RESOURCE(zasoby); }

namespace wg {

namespace {
void Zasoby() {
    // A function-local static is initialised only on the first call, so the registration runs once
    // however often icons or cursors are asked for.
    static const bool zarejestrowane = (ZarejestrujZasoby(), true);
    (void)zarejestrowane;
}
} // namespace

QIcon Ikona(const char* nazwa) {
    Zasoby();
    return QIcon(QStringLiteral(":/zasoby/%1.xpm").arg(QString::fromLatin1(nazwa)));
}

QCursor Kursor(int numer) {
    Zasoby();
    switch (numer) {
    case 2:
        // The two numbers are the hot spot, the pixel of the picture that points.
        return QCursor(QPixmap(QStringLiteral(":/zasoby/reka.xpm")), 14, 12);
    case 14:
        return QCursor(QPixmap(QStringLiteral(":/zasoby/lupa.xpm")), 11, 11);
    default:
        return QCursor(Qt::ArrowCursor);
    }
}

QPixmap ObrazProgramu(int rozmiar) {
    QPixmap obraz(rozmiar, rozmiar);
    obraz.fill(Qt::white);
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything below is drawn in a 100 × 100 box scaled to the requested size, e.g. by 0.48 for
    // 48 pixels.
    p.scale(rozmiar / 100.0, rozmiar / 100.0);
    // River under the terrain, the bore curving beneath it, pits at both ends.
    p.fillRect(QRectF(35, 38, 30, 10), QColor(0x40, 0x80, 0xE0));
    p.setPen(QPen(QColor(0x00, 0x80, 0x00), 2.5));
    p.drawPolyline(QPolygonF({{5, 35}, {35, 38}, {40, 48}, {60, 48}, {65, 38}, {95, 35}}));
    QPainterPath luk;
    luk.moveTo(12, 36);
    luk.cubicTo(30, 85, 70, 85, 88, 36);
    p.setPen(QPen(QColor(0x80, 0x00, 0x80), 4));
    p.drawPath(luk);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawRect(QRectF(8, 30, 8, 12));
    p.drawRect(QRectF(84, 30, 8, 12));
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.drawLine(QPointF(5, 92), QPointF(95, 92));
    return obraz;
}

bool ZaladujTlumaczenie(QCoreApplication& aplikacja, QTranslator& tlumacz, const QString& katalogProgramu) {
    const QString nazwa = QStringLiteral("qtbase_pl");
    // The program's own folder wins; Qt's folder is tried only when that load fails. The installed
    // translator is used by reference, so the caller keeps it alive.
    if (tlumacz.load(nazwa, katalogProgramu + QStringLiteral("/Lang")) ||
        tlumacz.load(nazwa, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        aplikacja.installTranslator(&tlumacz);
        return true;
    }
    return false;
}

} // namespace wg
