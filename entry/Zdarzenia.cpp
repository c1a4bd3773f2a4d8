#include "Zdarzenia.h"

#include "entry/DaneOgolne.h"
#include "entry/RzedneKolizje.h"
#include "entry/WprowadzanieOdcinkow.h"

namespace wg {

namespace {

bool Wlaczony(const TPanelDanych& p, TKontrolka b) {
    switch (b) {
    case TKontrolka::btnRzedWprowadz: return p.PrzyciskiRzednych.Wprowadz;
    case TKontrolka::btnRzedZmien: return p.PrzyciskiRzednych.Zmien;
    case TKontrolka::btnRzedUsun: return p.PrzyciskiRzednych.Usun;
    case TKontrolka::btnKolWprowadz: return p.PrzyciskiKolizji.Wprowadz;
    case TKontrolka::btnKolZmien: return p.PrzyciskiKolizji.Zmien;
    case TKontrolka::btnKolUsun: return p.PrzyciskiKolizji.Usun;
    case TKontrolka::btnOdcWprowadz: return p.PrzyciskiOdcinkow.Wprowadz;
    case TKontrolka::btnOdcZmien: return p.PrzyciskiOdcinkow.Zmien;
    case TKontrolka::btnOdcUsun: return p.PrzyciskiOdcinkow.Usun;
    default: return true;
    }
}

} // namespace

bool KliknijPrzycisk(TKontekst& k, TKontrolka b) {
    if (!Wlaczony(k.Panel, b)) return false;
    if (!UstawFokus(k, b)) return false;
    switch (b) {
    case TKontrolka::btnRuraZmien: return DANE_btnRuraZmienClick(k);
    case TKontrolka::btnWejscieZmien: return DANE_btnWejscieZmienClick(k);
    case TKontrolka::btnWyjscieZmien: return DANE_btnWyjscieZmienClick(k);
    case TKontrolka::btnWodaZmien: return DANE_btnWodaZmienClick(k);
    case TKontrolka::btnRzedWprowadz: return DANE_btnRzedWprowadzClick(k);
    case TKontrolka::btnRzedZmien: return DANE_btnRzedZmienClick(k);
    case TKontrolka::btnRzedUsun: DANE_btnRzedUsunClick(k); return true;
    case TKontrolka::btnKolWprowadz: return DANE_btnKolWprowadzClick(k);
    case TKontrolka::btnKolZmien: return DANE_btnKolZmienClick(k);
    case TKontrolka::btnKolUsun: DANE_btnKolUsunClick(k); return true;
    case TKontrolka::btnOdcWprowadz: return DANE_btnOdcWprowadzClick(k);
    case TKontrolka::btnOdcZmien: return DANE_btnOdcZmienClick(k);
    case TKontrolka::btnOdcUsun: DANE_btnOdcUsunClick(k); return true;
    default: return false;
    }
}

void KliknijSelektor(TKontekst& k, TKontrolka selektor, int krok) {
    switch (selektor) {
    case TKontrolka::updRzedNumer:
        k.Panel.RzedNumer.Przesun(krok);
        DANE_updRzedNumerClick(k);
        break;
    case TKontrolka::updKolNumer:
        k.Panel.KolNumer.Przesun(krok);
        DANE_updKolNumerClick(k);
        break;
    case TKontrolka::updOdcNumer:
        k.Panel.OdcNumer.Przesun(krok);
        DANE_updOdcNumerClick(k);
        break;
    default: break;
    }
}

} // namespace wg
