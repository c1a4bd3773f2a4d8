#pragma once
// Everything an operation of entry/ works on, and the helpers every operation shares:
// reading numbers from cells, the handler boundary for refused values, the regeneration
// sequences, moving the focus and the active tab.

#include "entry/Stan.h"
#include "entry/Uzytkownik.h"
#include "graphics/MiernikTekstu.h"
#include "model/Dokument.h"

#include <string>

namespace wg {

struct TKontekst {
    TDokument& Dokument;
    TPanelDanych& Panel;
    TStanPlikow& Pliki;
    TStanTabelki& Tabelka;
    TPanelOpcji& Opcje;
    THistoria& Historia;
    TPamiecRysunku& PamiecRysunku;
    IUzytkownik& Uzytkownik;
    MiernikTekstu& Miernik;
    char Separator; // the system decimal separator

    TKontekst(TDokument& dokument, TStanWprowadzania& stan, IUzytkownik& uzytkownik, MiernikTekstu& miernik,
              char separator)
        : Dokument(dokument), Panel(stan.Panel), Pliki(stan.Pliki), Tabelka(stan.Tabelka), Opcje(stan.Opcje),
          Historia(stan.Historia), PamiecRysunku(stan.PamiecRysunku), Uzytkownik(uzytkownik), Miernik(miernik), Separator(separator) {}
    TKontekst(const TKontekst&) = default;
};

// A cell whose value cannot be used. Thrown before anything is changed; the handler
// boundary shows the message and selects the cell.
struct BladPola {
    TEdytorId Edytor;
    int Wiersz;
    std::string Komunikat;
};

// The cell's number (decimal comma or point). Throws BladPola naming the field.
double Liczba(const TKontekst& k, TEdytorId edytor, int wiersz);
// A whole number of the cell, by the plain integer conversion. Throws BladPola.
long long Calkowita(const TKontekst& k, TEdytorId edytor, int wiersz);

// A number written back into a cell or the scale bar, with the system separator.
std::string Formatuj(const TKontekst& k, double wartosc, int miejsca);

// Shows the message (none when it is empty: the user was asked already) and brings the
// cell to the front, selected and focused.
void PokazBlad(TKontekst& k, const BladPola& blad);

// Two cell texts that mean the same: equal numbers when both convert, else equal texts.
bool TeSameWartosci(const std::string& a, const std::string& b, char separator);
// A cell holds something typed over what the item shows (`wzor`); an emptied cell holds
// nothing to enter.
bool Wpisano(const std::string& tekst, const std::string& wzor, char separator);

// Distances along the profile are typed to 0.1 m and held in binary: what equals the exit's
// distance as a decimal must not count as lying past it.
inline constexpr double TolerancjaOdleglosci = 1e-6;

// The handler boundary: runs the operation; a refused cell is reported, not thrown.
// Returns false when the operation was refused.
template <class F> bool Chron(TKontekst& k, F&& operacja) {
    try {
        operacja();
        return true;
    } catch (const BladPola& b) {
        PokazBlad(k, b);
        return false;
    }
}

// The document's generation: this window's text measurer, separator and memory of the
// last drawing; messages go to the user.
TSrodowiskoGeneracji SrodowiskoGeneracji(TKontekst& k);

// The two below hand a drawing read from a file to the history before they replace it.
// After a confirmed change of profile data: reference level, legend and drawing, then
// the new reference level in the scale bar when asked, then the repaint.
void RegenerujPoZmianie(TKontekst& k, bool pokazPoziom);
// After a change of options: legend and drawing, the reference level kept.
void RegenerujRysunek(TKontekst& k);

// Moves the focus. Arriving on "Wprowadź" or "Zmień" of the ordinate and collision
// tabs runs their pre-check; returns false when the pre-check refused.
bool UstawFokus(TKontekst& k, TKontrolka kontrolka);

// Brings a tab to the front as the program does (no leave handler), and runs its
// shown handler.
void PokazZakladke(TKontekst& k, TZakladka zakladka);

// The user switches tabs: leaving "Wyjście" confirms the exit data first; when a cell
// is refused, its tab comes to the front instead. Returns whether the switch happened.
bool ZmienZakladke(TKontekst& k, TZakladka zakladka);

// Selects a row of an editor and focuses the editor.
void ZaznaczWiersz(TKontekst& k, TEdytorId edytor, int wiersz);

} // namespace wg

namespace wg {

// Tab shown: the editor gets the focus and its first data row is selected.
void DANE_tbsRuraShow(TKontekst& k);
void DANE_tbsPoczatekShow(TKontekst& k);
void DANE_tbsKoniecShow(TKontekst& k);
void DANE_tbsWodaShow(TKontekst& k);
void DANE_tbsRzednaShow(TKontekst& k);
void DANE_tbsKolizjaShow(TKontekst& k);
void DANE_tbsOdcinekShow(TKontekst& k);

} // namespace wg
