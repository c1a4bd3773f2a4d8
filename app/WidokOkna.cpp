// Fit to window and the pointer readout in the crossing's own units.
#include "app/Forma.h"

#include "graphics/Dopasowanie.h"
#include "podstawa/Komunikaty.h"
#include "graphics/Malowanie.h"
#include "model/Generowanie.h"

#include <QLabel>
#include <QScrollBar>

#include <algorithm>

namespace wg {

namespace {
constexpr int MarginesDopasowania = 20; // pixels on every side
} // namespace

void TFORMA::MENU_Zoom_DopasujClick() {
    // What the view paints: the drawing and its title block.
    std::vector<const GGrafika*> listy{&Dokument.GrafikaProfilu};
    if (!tabelkaWidoku_.Elementy.empty()) listy.push_back(&tabelkaWidoku_);
    const TGraniceEksportu g = GraniceEksportu(listy);
    if (g.Puste) return;
    const QSize widok = PROF_pbxProfil->size().expandedTo(QSize(1, 1));
    const TDopasowanie d = Dopasuj(g, rnd(widok.width() * JednostkiNaPiksel), rnd(widok.height() * JednostkiNaPiksel),
                                   MarginesDopasowania * JednostkiNaPiksel, 0.01, 50.0);
    StanWidoku.Powiekszenie = d.Powiekszenie;
    StanWidoku.PrzesuniecieX = d.PrzesuniecieX;
    StanWidoku.PrzesuniecieY = d.PrzesuniecieY;
    PokazPowiekszenie();
    // The scroll bars reach the new offsets, so that scrolling goes on from there.
    {
        const QSignalBlocker b1(PROF_scbPoziom), b2(PROF_scbPion);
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
    if (!Dokument.Odcinki.empty() && w.Powiekszenie > 0 && Dokument.SkalaPozioma > 0 && Dokument.SkalaPionowa > 0) {
        // Back from the view to the drawing, then to metres along the crossing.
        const double xr = (double(x) - w.PrzesuniecieX) / w.Powiekszenie;
        const double yr = (double(w.WysokoscLogiczna) - y - w.PrzesuniecieY) / w.Powiekszenie;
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
