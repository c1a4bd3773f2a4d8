/*
 * Implements the shared operations of the entry code. Cell readers convert panel text to numbers
 * and turn a failed conversion into BladPola, which Chron catches and passes to PokazBlad to
 * select the cell. Both regeneration sequences report the document to the history before
 * generating. Focus and tab changes update Panel.Fokus, Panel.Zakladka and the editor's row;
 * arriving on the list buttons and leaving the exit tab run their checks.
 */
#include "Kontekst.h"

#include "entry/DaneOgolne.h"
#include "entry/Edycja.h"
#include "entry/RzedneKolizje.h"
#include "podstawa/Komunikaty.h"
#include "model/Generowanie.h"
#include "model/Liczby.h"

namespace wg {

namespace {

// A cell holding only spaces and tabs gets the empty-field message; any other text gets the
// bad-number message quoting that text. Both name the field by the row's key.
BladPola Blad(const TKontekst& k, TEdytorId edytor, int wiersz) {
    const TEdytor& e = k.Panel.Edytor(edytor);
    const std::string& tekst = e[wiersz];
    std::string komunikat = tekst.find_first_not_of(" \t") == std::string::npos
                                ? TekstKomunikatu(KomunikatPolePuste, {e.Klucz(wiersz)})
                                : TekstKomunikatu(KomunikatZlaLiczbaWPolu, {tekst, e.Klucz(wiersz)});
    return BladPola{edytor, wiersz, komunikat};
}

} // namespace

TSrodowiskoGeneracji SrodowiskoGeneracji(TKontekst& k) {
    IUzytkownik* u = &k.Uzytkownik;
    // The lambda captures a pointer to the user object, so that object must outlive the returned
    // environment.
    return TSrodowiskoGeneracji{k.Miernik, k.Separator, [u](const std::string& t) { u->Komunikat(t); },
                                &k.PamiecRysunku};
}

double Liczba(const TKontekst& k, TEdytorId edytor, int wiersz) {
    try {
        return TekstNaLiczbe(k.Panel.Edytor(edytor)[wiersz], k.Separator);
    } catch (const BladKonwersji&) {
        throw Blad(k, edytor, wiersz);
    }
}

long long Calkowita(const TKontekst& k, TEdytorId edytor, int wiersz) {
    try {
        return TekstNaCalkowita(k.Panel.Edytor(edytor)[wiersz]);
    } catch (const BladKonwersji&) {
        throw Blad(k, edytor, wiersz);
    }
}

std::string Formatuj(const TKontekst& k, double wartosc, int miejsca) {
    return FormatujLiczbe(wartosc, miejsca, k.Separator);
}

void ZaznaczWiersz(TKontekst& k, TEdytorId edytor, int wiersz) {
    k.Panel.Zakladka = ZakladkaEdytora(edytor);
    k.Panel.Edytor(edytor).Wiersz = wiersz;
    k.Panel.Fokus = KontrolkaEdytora(edytor);
}

void PokazBlad(TKontekst& k, const BladPola& blad) {
    ZaznaczWiersz(k, blad.Edytor, blad.Wiersz);
    if (!blad.Komunikat.empty()) k.Uzytkownik.Komunikat(blad.Komunikat);
}

// A blank cell never counts as typed. "2,50" over "2,5" does not count either, because both
// convert to the same number.
bool Wpisano(const std::string& tekst, const std::string& wzor, char separator) {
    return tekst.find_first_not_of(" \t") != std::string::npos && !TeSameWartosci(tekst, wzor, separator);
}

bool TeSameWartosci(const std::string& a, const std::string& b, char separator) {
    // Equal texts match even when neither is a number; otherwise a text that fails to convert
    // makes them differ, so "abc" against "abd" is false.
    if (a == b) return true;
    try {
        return TekstNaLiczbe(a, separator) == TekstNaLiczbe(b, separator);
    } catch (const BladKonwersji&) {
        return false;
    }
}

void RegenerujPoZmianie(TKontekst& k, bool pokazPoziom) {
    k.Historia.PrzedRegeneracja(k.Dokument);
    RegenerujPoZmianieDanych(k.Dokument, SrodowiskoGeneracji(k));
    if (pokazPoziom) k.Uzytkownik.PoziomPorownawczy(Formatuj(k, k.Dokument.PoziomPorownawczy, 2));
    k.Uzytkownik.Odswiez();
}

void RegenerujRysunek(TKontekst& k) {
    k.Historia.PrzedRegeneracja(k.Dokument);
    Regeneruj(k.Dokument, SrodowiskoGeneracji(k));
    k.Uzytkownik.Odswiez();
}

bool UstawFokus(TKontekst& k, TKontrolka kontrolka) {
    // Focus already on the control means its pre-check is not run again. The focus moves before
    // the pre-check, so it stays on the button even when the check refuses.
    if (k.Panel.Fokus == kontrolka) return true;
    k.Panel.Fokus = kontrolka;
    switch (kontrolka) {
    case TKontrolka::btnRzedWprowadz:
    case TKontrolka::btnRzedZmien: return DANE_btnRzedWprowadzEnter(k);
    case TKontrolka::btnKolWprowadz:
    case TKontrolka::btnKolZmien: return DANE_btnKolWprowadzEnter(k);
    default: return true;
    }
}

namespace {

void PokazEdytor(TKontekst& k, TEdytorId edytor, int wiersz) {
    k.Panel.Fokus = KontrolkaEdytora(edytor);
    k.Panel.Edytor(edytor).Wiersz = wiersz;
}

} // namespace

void DANE_tbsRuraShow(TKontekst& k) { PokazEdytor(k, TEdytorId::Rura, 0); }
void DANE_tbsPoczatekShow(TKontekst& k) { PokazEdytor(k, TEdytorId::Poczatek, 0); }
void DANE_tbsKoniecShow(TKontekst& k) { PokazEdytor(k, TEdytorId::Koniec, 0); }
void DANE_tbsWodaShow(TKontekst& k) { PokazEdytor(k, TEdytorId::Woda, 0); }
// The list tabs start at row 1, because row 0 holds the item's number.
void DANE_tbsRzednaShow(TKontekst& k) { PokazEdytor(k, TEdytorId::Rzedna, 1); }
void DANE_tbsKolizjaShow(TKontekst& k) { PokazEdytor(k, TEdytorId::Kolizja, 1); }
void DANE_tbsOdcinekShow(TKontekst& k) { PokazEdytor(k, TEdytorId::Odcinek, 1); }

void PokazZakladke(TKontekst& k, TZakladka zakladka) {
    k.Panel.Zakladka = zakladka;
    switch (zakladka) {
    case TZakladka::Rura: DANE_tbsRuraShow(k); break;
    case TZakladka::Wejscie: DANE_tbsPoczatekShow(k); break;
    case TZakladka::Wyjscie: DANE_tbsKoniecShow(k); break;
    case TZakladka::Teren: DANE_tbsRzednaShow(k); break;
    case TZakladka::Woda: DANE_tbsWodaShow(k); break;
    case TZakladka::Kolizje: DANE_tbsKolizjaShow(k); break;
    case TZakladka::Odcinki: DANE_tbsOdcinekShow(k); break;
    }
}

bool ZmienZakladke(TKontekst& k, TZakladka zakladka) {
    if (k.Panel.Zakladka == zakladka) return true;
    // Only leaving the exit tab has a handler. If it refuses, false is returned and the requested
    // tab is not shown.
    if (k.Panel.Zakladka == TZakladka::Wyjscie &&
        !WykonajKrok(k, NazwaKrokuWyjscia, [&] { return DANE_tbsKoniecExit(k); }))
        return false;
    PokazZakladke(k, zakladka);
    return true;
}

} // namespace wg
