/*
 * Carries a click or a selector arrow to its data-entry handler. For a button it checks the
 * panel's enable flag, then asks for the focus, then passes the step's name and a lambda that runs
 * the handler to WykonajKrok. A disabled button or a refused focus returns false before any name
 * is built or handler runs. The selector arrows skip both checks and the step wrapper: they move
 * the position and call the handler directly.
 */
#include "Zdarzenia.h"

#include "entry/DaneOgolne.h"
#include "entry/Edycja.h"
#include "entry/RzedneKolizje.h"
#include "entry/WprowadzanieOdcinkow.h"

namespace wg {

namespace {

// Only the enter, change and delete buttons of the level, collision and segment groups have enable
// flags; every other control counts as enabled here.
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

// The step a button makes, named before it runs (the item it works on).
std::string NazwaKroku(const TKontekst& k, TKontrolka b) {
    // The positions are read from the panel before the handler runs, so a deletion is named by the
    // item it removed, e.g. "usunięcie kolizji 3".
    const TPanelDanych& p = k.Panel;
    const std::string rzedna = std::to_string(p.RzedNumer.Pozycja);
    const std::string kolizja = std::to_string(p.KolNumer.Pozycja);
    const std::string odcinek = std::to_string(p.OdcNumer.Pozycja);
    switch (b) {
    case TKontrolka::btnRuraZmien: return NazwaKrokuRury;
    case TKontrolka::btnWejscieZmien: return NazwaKrokuWejscia;
    case TKontrolka::btnWyjscieZmien: return NazwaKrokuWyjscia;
    case TKontrolka::btnWodaZmien: return NazwaKrokuWody;
    case TKontrolka::btnRzedWprowadz: return "wprowadzenie rzędnej terenu";
    case TKontrolka::btnRzedZmien: return "zmiana rzędnej terenu " + rzedna;
    case TKontrolka::btnRzedUsun: return "usunięcie rzędnej terenu " + rzedna;
    case TKontrolka::btnKolWprowadz: return "wprowadzenie kolizji";
    case TKontrolka::btnKolZmien: return "zmiana kolizji " + kolizja;
    case TKontrolka::btnKolUsun: return "usunięcie kolizji " + kolizja;
    case TKontrolka::btnOdcWprowadz: return "wprowadzenie odcinka " + odcinek;
    case TKontrolka::btnOdcZmien: return "zmiana odcinka " + odcinek;
    case TKontrolka::btnOdcUsun: return "usunięcie odcinka " + odcinek;
    // Controls that make no step get an empty name.
    default: return {};
    }
}

bool Wykonaj(TKontekst& k, TKontrolka b) {
    switch (b) {
    case TKontrolka::btnRuraZmien: return DANE_btnRuraZmienClick(k);
    case TKontrolka::btnWejscieZmien: return DANE_btnWejscieZmienClick(k);
    case TKontrolka::btnWyjscieZmien: return DANE_btnWyjscieZmienClick(k);
    case TKontrolka::btnWodaZmien: return DANE_btnWodaZmienClick(k);
    case TKontrolka::btnRzedWprowadz: return DANE_btnRzedWprowadzClick(k);
    case TKontrolka::btnRzedZmien: return DANE_btnRzedZmienClick(k);
    // The delete handlers give no result, so each deletion reports success.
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

} // namespace

// Both checks come first so that a disabled button or a refused focus leaves the history
// untouched.
bool KliknijPrzycisk(TKontekst& k, TKontrolka b) {
    if (!Wlaczony(k.Panel, b)) return false;
    if (!UstawFokus(k, b)) return false;
    return WykonajKrok(k, NazwaKroku(k, b), [&] { return Wykonaj(k, b); });
}

void KliknijSelektor(TKontekst& k, TKontrolka selektor, int krok) {
    // Only the three number selectors react; any other control is ignored.
    switch (selektor) {
    case TKontrolka::updRzedNumer:
        // The position moves before the handler runs, so the handler sees the new position.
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
