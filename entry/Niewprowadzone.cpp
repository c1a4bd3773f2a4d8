/*
 * Finds the list tabs (Teren, Kolizje, Odcinki) whose editor still holds values that were never
 * entered, and lets the user enter them before a command goes on. ZakladkiNiewprowadzone tests
 * each of the three tabs in page order. WprowadzNiewprowadzone asks one question per listed tab,
 * and on "Tak" clicks that tab's current button.
 */
#include "Niewprowadzone.h"

#include "entry/RzedneKolizje.h"
#include "entry/WprowadzanieOdcinkow.h"
#include "entry/Zdarzenia.h"
#include "podstawa/Komunikaty.h"

namespace wg {

namespace {

// The tab's button for its editor's values: "Wprowadź" for a new item, else "Zmień".
TKontrolka Przycisk(const TPanelDanych& p, TZakladka z) {
    // Any tab other than Teren and Kolizje falls to the segment buttons. Here only the three list
    // tabs are ever passed in.
    switch (z) {
    case TZakladka::Teren: return p.PrzyciskiRzednych.Wprowadz ? TKontrolka::btnRzedWprowadz : TKontrolka::btnRzedZmien;
    case TZakladka::Kolizje: return p.PrzyciskiKolizji.Wprowadz ? TKontrolka::btnKolWprowadz : TKontrolka::btnKolZmien;
    default: return p.PrzyciskiOdcinkow.Wprowadz ? TKontrolka::btnOdcWprowadz : TKontrolka::btnOdcZmien;
    }
}

// A tab without a list of items never counts as holding values that were not entered.
bool Niewprowadzona(const TKontekst& k, TZakladka z) {
    switch (z) {
    case TZakladka::Teren: return RzednaNiewprowadzona(k);
    case TZakladka::Kolizje: return KolizjaNiewprowadzona(k);
    case TZakladka::Odcinki: return OdcinekNiewprowadzony(k);
    default: return false;
    }
}

} // namespace

std::vector<TZakladka> ZakladkiNiewprowadzone(const TKontekst& k) {
    std::vector<TZakladka> z;
    for (TZakladka t : {TZakladka::Teren, TZakladka::Kolizje, TZakladka::Odcinki})
        if (Niewprowadzona(k, t)) z.push_back(t);
    return z;
}

bool WprowadzNiewprowadzone(TKontekst& k) {
    // The list is taken once, before the first question. It is not computed again after a tab has
    // been entered.
    for (TZakladka z : ZakladkiNiewprowadzone(k)) {
        switch (k.Uzytkownik.PytanieTakNieAnuluj(TekstKomunikatu(PytanieNiewprowadzone, {NazwaZakladki(z)}))) {
        case TOdpowiedz::Tak: {
            PokazZakladke(k, z);
            // Values still there were not taken (refused, or a question inside declined).
            if (!KliknijPrzycisk(k, Przycisk(k.Panel, z)) || Niewprowadzona(k, z)) return false;
            break;
        }
        // "Nie" goes on to the next tab, and a command whose every answer is "Nie" still goes on.
        case TOdpowiedz::Nie: break;
        case TOdpowiedz::Anuluj: return false;
        }
    }
    return true;
}

} // namespace wg
