// The view: its paint box, repaint, zoom, scrolling and panning, fit to window and the
// pointer readout in the crossing's own units.
#include "app/Forma.h"

#include "app/PanelSprawdzenia.h"
#include "app/Zasoby.h"
#include "graphics/Dopasowanie.h"
#include "podstawa/Komunikaty.h"
#include "graphics/Malowanie.h"
#include "model/Generowanie.h"
#include "model/Liczby.h"

#include "entry/TabelkaOpisowa.h"
#include "malowanie/PlotnoQt.h"
#include "malowanie/RejestryWektorowe.h"
#include "podstawa/Zaokraglanie.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

#include <algorithm>

namespace wg {

namespace {

// Fit to window leaves this many pixels free on each side, converted to logical units before
// Dopasuj.
constexpr int MarginesDopasowania = 20; // pixels on every side

// Zoom limits: the commands stop at 10 % and 200 %, the wheel and the drag at 1 % and 5000 %.
constexpr double KrokPolecenia = 0.1;
constexpr double KrokDynamiczny = 0.01;
constexpr double PowiekszenieMinPolecenia = 0.1;
constexpr double PowiekszenieMaxPolecenia = 2.0;
constexpr double PowiekszenieMin = 0.01;
constexpr double PowiekszenieMax = 50.0;

// Clamps s into [min, max]; the upper bound is tested first.
double Ogranicz(double s, double min, double max) {
    if (s > max) return max;
    if (s < min) return min;
    return s;
}

} // namespace

// ---------------------------------------------------------------------------------------
// The paint box

TPoleProfilu::TPoleProfilu(TFORMA& forma, QWidget* rodzic) : QWidget(rodzic), forma_(forma) {
    setObjectName("PROF_pbxProfil");
    // The bitmap covers every pixel, so Qt need not clear the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Move events then arrive with no button held, so the coordinate readout follows the pointer.
    setMouseTracking(true);
}

void TPoleProfilu::paintEvent(QPaintEvent*) {
    // After a resize the bitmap no longer matches the widget, so it is rebuilt and repainted
    // before being copied.
    if (forma_.bitmapa_.size() != size()) forma_.OdswiezWidok();
    QPainter p(this);
    p.drawImage(0, 0, forma_.bitmapa_);
    p.end();
    // As in OdswiezWidok, the registers are cleared once the picture is on screen.
    WyczyscRejestryWektorowe();
}

void TPoleProfilu::mousePressEvent(QMouseEvent* e) { forma_.PROF_pbxProfilMouseDown(e->buttons(), e->position().toPoint()); }
void TPoleProfilu::mouseMoveEvent(QMouseEvent* e) { forma_.PROF_pbxProfilMouseMove(e->buttons(), e->position().toPoint()); }
void TPoleProfilu::mouseReleaseEvent(QMouseEvent*) { forma_.PROF_pbxProfilMouseUp(); }

// ---------------------------------------------------------------------------------------
// The view

void TFORMA::OdswiezWidok() {
    // A widget of zero width or height still gets a 1×1 bitmap, so the image is never null.
    const QSize rozmiar = PROF_pbxProfil->size().expandedTo(QSize(1, 1));
    if (bitmapa_.size() != rozmiar) {
        // A new image is made only when the size changes; otherwise the old one is painted over.
        bitmapa_ = QImage(rozmiar, QImage::Format_RGB32);
        bitmapa_.setDotsPerMeterX(3780); // 96 dpi, the resolution the drawing's fonts assume
        bitmapa_.setDotsPerMeterY(3780);
    }
    // The title block is placed on the height of the picture it is painted on.
    StanWidoku.WysokoscLogiczna = rnd(rozmiar.height() * JednostkiNaPiksel);
    // The title block is drawn for the height just computed; StronaWidoku then takes it together
    // with the check overlay, which is null when no check panel exists.
    NarysujTabelkeWidoku(Dokument, Stan.Tabelka, StanWidoku.WysokoscLogiczna, tabelkaWidoku_);
    const GStrona strona =
        StronaWidoku(Dokument, &tabelkaWidoku_, Sprawdzenie ? Sprawdzenie->NakladkaWidoku() : nullptr, WarstwyDodatkowe);
    const TObrazWidoku o =
        NamalujWidok(bitmapa_, strona, StanWidoku.PrzesuniecieX, StanWidoku.PrzesuniecieY, StanWidoku.Powiekszenie);
    // What follows a repaint (the history's step, the next checks) runs at full speed.
    WyczyscRejestryWektorowe();
    // The painted extent replaces the height set above; the pointer readout and the title-block
    // placement read these values.
    StanWidoku.SzerokoscLogiczna = o.SzerokoscLogiczna;
    StanWidoku.WysokoscLogiczna = o.WysokoscLogiczna;
    PokazTytul();
    // Only schedules a paintEvent; the bitmap is already up to date.
    PROF_pbxProfil->update();
}

void TFORMA::PokazPowiekszenie() {
    // Shown as a whole percentage: 1.234 becomes "123%".
    TOLP_lblPow->setText(QString::number(rnd(StanWidoku.Powiekszenie * 100.0)) + "%");
}

void TFORMA::UstawKursor(uint8_t tryb) { PROF_pbxProfil->setCursor(Kursor(tryb)); }

QString TFORMA::Liczba(double wartosc, int miejsca) const {
    return QString::fromStdString(FormatujLiczbe(wartosc, miejsca, Separator));
}

void TFORMA::Regeneruj() {
    TKontekst k = Kontekst();
    RegenerujRysunek(k);
}

void TFORMA::MENU_Zoom_PowiekszClick() {
    // Zooming in stops at 200 %: from 1.95 the step gives 2.05, clamped to 2.0.
    StanWidoku.Powiekszenie =
        Ogranicz(StanWidoku.Powiekszenie + KrokPolecenia, PowiekszenieMin, PowiekszenieMaxPolecenia);
    PokazPowiekszenie();
    OdswiezWidok();
}

void TFORMA::MENU_Zoom_PomniejszClick() {
    // Zooming out stops at 10 %: from 0.15 the step gives 0.05, clamped to 0.1.
    StanWidoku.Powiekszenie =
        Ogranicz(StanWidoku.Powiekszenie - KrokPolecenia, PowiekszenieMinPolecenia, PowiekszenieMax);
    PokazPowiekszenie();
    OdswiezWidok();
}

void TFORMA::MENU_Zoom_DynamiczneClick() {
    UstawKursor(TrybMyszy::Powiekszanie);
    StanWidoku.TrybMyszy = TrybMyszy::Powiekszanie;
}

void TFORMA::MENU_Zoom_OryginalClick() {
    ResetujWidok(true);
    OdswiezWidok();
}

bool TFORMA::FormMouseWheel(int delta) {
    // While the title block is being edited the wheel does not zoom and false is returned.
    if (Stan.Tabelka.TrybEdycji) return false;
    PROF->setFocus();
    // Each call moves one command step whatever the delta's size, within the wider 1 % to 5000 %
    // bounds.
    if (delta > 0) StanWidoku.Powiekszenie += KrokPolecenia;
    if (delta < 0) StanWidoku.Powiekszenie -= KrokPolecenia;
    StanWidoku.Powiekszenie = Ogranicz(StanWidoku.Powiekszenie, PowiekszenieMin, PowiekszenieMax);
    PokazPowiekszenie();
    OdswiezWidok();
    return true;
}

void TFORMA::UstawTytul() {
    // The title block's frame is recomputed from the current view, so its stored position follows
    // scrolling.
    const TRamkaTabelki r = RamkaZPolozenia(Dokument.Tabelka, Widok());
    Dokument.Tabelka.Gora = r.Gora;
    Dokument.Tabelka.Lewa = r.Lewa;
}

void TFORMA::PROF_scbPoziomChange(int pozycja) {
    // The horizontal bar runs opposite to the offset: position 300 gives PrzesuniecieX −300,
    // shifting the drawing left.
    StanWidoku.PrzesuniecieX = -pozycja;
    UstawTytul();
    OdswiezWidok();
}

void TFORMA::PROF_scbPionChange(int pozycja) {
    StanWidoku.PrzesuniecieY = pozycja;
    UstawTytul();
    OdswiezWidok();
}

void TFORMA::PROF_pbxProfilMouseDown(Qt::MouseButtons przyciski, QPoint) {
    // Panning starts only from the idle mode; in zoom mode the left button drives the drag zoom in
    // the move handler instead.
    if ((przyciski & Qt::LeftButton) && StanWidoku.TrybMyszy == TrybMyszy::Brak) {
        UstawKursor(TrybMyszy::Przesuwanie);
        StanWidoku.TrybMyszy = TrybMyszy::Przesuwanie;
    }
}

void TFORMA::PROF_pbxProfilMouseMove(Qt::MouseButtons przyciski, QPoint p) {
    TStanWidoku& w = StanWidoku;
    // Pixels become logical units, the units of the offsets and of the logical height.
    const int32_t x = rnd(p.x() * JednostkiNaPiksel);
    const int32_t y = rnd(p.y() * JednostkiNaPiksel);
    // The vertical value counts up from the bottom of the picture, hence y subtracted from the
    // logical height; dividing by 100 gives centimetres with two decimals.
    STAN[3]->setText("X = " + Liczba((double(x) - w.PrzesuniecieX) / 100.0, 2) + " cm   Y = " +
                     Liczba((double(w.WysokoscLogiczna) - w.PrzesuniecieY - y) / 100.0, 2) + " cm");
    PokazOdczyt(x, y);
    if (przyciski & Qt::LeftButton) {
        if (w.TrybMyszy == TrybMyszy::Przesuwanie) {
            // The bars move by the pointer's travel since the last event: dragging 100 units right
            // lowers the horizontal bar by 100 and dragging 100 down lowers the vertical bar by
            // 100, so the drawing follows the pointer. Qt keeps each value inside its bar's range,
            // which is where panning stops.
            PROF_scbPion->setValue(w.OstatniaMyszY + PROF_scbPion->value() - y);
            PROF_scbPoziom->setValue(PROF_scbPoziom->value() + w.OstatniaMyszX - x);
        } else if (w.TrybMyszy == TrybMyszy::Powiekszanie) {
            // Any upward movement adds one percent and any downward movement takes one away,
            // however far the pointer went.
            if (y < w.OstatniaMyszY) w.Powiekszenie += KrokDynamiczny;
            if (y > w.OstatniaMyszY) w.Powiekszenie -= KrokDynamiczny;
            w.Powiekszenie = Ogranicz(w.Powiekszenie, PowiekszenieMin, PowiekszenieMax);
            PokazPowiekszenie();
            OdswiezWidok();
        }
    }
    // Stored on every move, not only while dragging, so the first drag step is measured from the
    // pointer's previous position.
    w.OstatniaMyszX = x;
    w.OstatniaMyszY = y;
}

void TFORMA::PROF_pbxProfilMouseUp() {
    UstawKursor(TrybMyszy::Brak);
    StanWidoku.TrybMyszy = TrybMyszy::Brak;
}


void TFORMA::MENU_Zoom_DopasujClick() {
    // What the view paints, but the check marks.
    const TGraniceEksportu g =
        GraniceEksportu(ListyStrony(StronaWidoku(Dokument, &tabelkaWidoku_, nullptr, WarstwyDodatkowe)));
    // Nothing to show: the view stays as it is.
    if (g.Puste) return;
    const QSize widok = PROF_pbxProfil->size().expandedTo(QSize(1, 1));
    // The view size and the margin both go in logical units; the zoom is bounded to 1 % to 5000 %
    // as for the wheel.
    const TDopasowanie d = Dopasuj(g, rnd(widok.width() * JednostkiNaPiksel), rnd(widok.height() * JednostkiNaPiksel),
                                   MarginesDopasowania * JednostkiNaPiksel, 0.01, 50.0);
    StanWidoku.Powiekszenie = d.Powiekszenie;
    StanWidoku.PrzesuniecieX = d.PrzesuniecieX;
    StanWidoku.PrzesuniecieY = d.PrzesuniecieY;
    PokazPowiekszenie();
    // The scroll bars reach the new offsets, so that scrolling goes on from there.
    {
        // Signals are blocked so that widening the ranges and setting the values emits no
        // valueChanged while the offsets are set directly above.
        const QSignalBlocker b1(PROF_scbPoziom), b2(PROF_scbPion);
        // A range is widened only when the fitted offset lies outside it, since setValue would
        // otherwise clamp the value.
        if (-d.PrzesuniecieX < PROF_scbPoziom->minimum()) PROF_scbPoziom->setMinimum(-d.PrzesuniecieX);
        if (-d.PrzesuniecieX > PROF_scbPoziom->maximum()) PROF_scbPoziom->setMaximum(-d.PrzesuniecieX);
        if (d.PrzesuniecieY < PROF_scbPion->minimum()) PROF_scbPion->setMinimum(d.PrzesuniecieY);
        if (d.PrzesuniecieY > PROF_scbPion->maximum()) PROF_scbPion->setMaximum(d.PrzesuniecieY);
        PROF_scbPoziom->setValue(-d.PrzesuniecieX);
        PROF_scbPion->setValue(d.PrzesuniecieY);
    }
    UstawTytul();
    OdswiezWidok();
}

void TFORMA::PokazOdczyt(int32_t x, int32_t y) {
    const TStanWidoku& w = StanWidoku;
    QString tekst;
    // With no segments, or a zero zoom or scale, there is nothing to convert and the readout is
    // cleared.
    if (!Dokument.Odcinki.empty() && w.Powiekszenie > 0 && Dokument.SkalaPozioma > 0 && Dokument.SkalaPionowa > 0) {
        // Back from the view to the drawing, then to metres along the crossing.
        const double xr = (double(x) - w.PrzesuniecieX) / w.Powiekszenie;
        const double yr = (double(w.WysokoscLogiczna) - y - w.PrzesuniecieY) / w.Powiekszenie;
        // Drawing units past the legend, times the horizontal scale over 10000, give metres: 2000
        // units at scale 500 give 100 m. The level below is the reference level plus the same
        // conversion of the height above the table's top.
        const double d = (xr - SzerokoscLegendy) * Dokument.SkalaPozioma / 10000.0;
        const double h = Dokument.PoziomPorownawczy + (yr - PoczatekTabeliY) * Dokument.SkalaPionowa / 10000.0;
        // Half a pixel past an end still points at it.
        const double polPiksela = JednostkiNaPiksel / w.Powiekszenie / 2 * Dokument.SkalaPozioma / 10000.0;
        const double dlugosc = Dokument.Odcinki.front().Dlugosc;
        // Below the reference line lies the table: no levels there.
        if (d >= -polPiksela && d <= dlugosc + polPiksela && yr >= PoczatekTabeliY) {
            tekst = QString::fromStdString(TekstKomunikatu(
                TekstOdczytu, {Liczba(std::clamp(d, 0.0, dlugosc), 2).toStdString(), Liczba(h, 2).toStdString()}));
        }
    }
    STAN_Odczyt->setText(tekst);
}

} // namespace wg
