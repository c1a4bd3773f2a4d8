/*
 * Gives the data panel its seven editors with their row captions and fills them with the
 * new-profile defaults. It also maps between editor ids, tabs, tab captions and focusable
 * controls. The constructor fixes the row layout once, and UstawDaneDomyslne then writes values by
 * row index. The indices used there must therefore match the order of rows built in the
 * constructor. The non-const Edytor forwards to the const one, so the id-to-editor switch exists
 * once.
 */
#include "PanelDanych.h"

#include <stdexcept>

namespace wg {

namespace {

// A plain row: a caption, a start value and no pick list, with the last field false where Numer
// sets it true.
TWiersz W(const char* klucz, const char* wartosc = "") { return TWiersz{klucz, wartosc, {}, false}; }
// A yes/no row starts at "Nie" and offers "Nie" then "Tak".
TWiersz TakNie(const char* klucz) { return TWiersz{klucz, TekstNie, {TekstNie, TekstTak}, false}; }
// A number row starts at "1".
TWiersz Numer(const char* klucz) { return TWiersz{klucz, "1", {}, true}; }

// A yes/no row as the defaults leave it: pick list rebuilt, value "Nie".
void UstawTakNie(TEdytor& e, int wiersz) {
    // at throws std::out_of_range for a row index past the editor's rows, so a layout mismatch
    // fails here at once.
    auto& w = e.Wiersze.at(static_cast<size_t>(wiersz));
    // Both the list and the value are rebuilt, so a row whose choices were altered gets both of
    // them back.
    w.ListaWyboru = {TekstNie, TekstTak};
    w.Wartosc = TekstNie;
}

} // namespace

TPanelDanych::TPanelDanych() {
    // UstawDaneDomyslne writes no value to rows 4 and 5, so their texts are set only here.
    Rura.Wiersze = {W("Typ"), W("Średnica nominalna [mm]"), W("Średnica zewnętrzna [mm]"), TakNie("Rura osłonowa"),
                    W("Śred. zewn. rury osłon. [mm]", "273"),
                    W("Opis rury osłonowej", "Rura osłon. stalowa 273/7,1")};
    Poczatek.Wiersze = {W("Oznaczenie węzła"), W("Opis węzła"), W("Rzędna terenu istn. [m.n.p.m.]"),
                        W("Rzędna terenu proj. [m.n.p.m.]"), W("Rzędna osi rury [m.n.p.m.]"),
                        TakNie("Komora startowa"), W("Zagłębienie dna komory [m]"), W("Opis komory")};
    // Koniec has nine rows. The last one has an empty caption, and the defaults never write to it.
    Koniec.Wiersze = {W("Oznaczenie węzła"), W("Opis węzła"), W("Odleg. od punktu wejścia [m]"),
                      W("Rzędna terenu istn. [m.n.p.m.]"), W("Rzędna terenu proj. [m.n.p.m.]"),
                      TakNie("Komora końcowa"), W("Zagłębienie dna komory [m]"), W("Opis komory"),
                      W("")};
    Rzedna.Wiersze = {Numer("Numer rzędnej"), W("Rzędna terenu istn. [m.n.p.m.]"),
                      W("Rzędna terenu proj. [m.n.p.m.]"), W("Odleg. od punktu wejścia [m]")};
    Woda.Wiersze = {TakNie("Woda gruntowa"), W("Rzędna wody grunt. [m.n.p.m.]"), TakNie("Ciek lub zbiornik wodny"),
                    W("Rzędna lustra wody [m.n.p.m.]")};
    // Kolizja has six rows. The defaults write rows 0 to 4 and leave the last one, which has an
    // empty caption.
    Kolizja.Wiersze = {Numer("Numer kolizji"), W("Opis kolizji"), W("Średnica kolizji [mm]"),
                       W("Rzędna osi kolizji [m.n.p.m.]"), W("Odleg. od punktu wejścia [m]"), W("")};
    Odcinek.Wiersze = {Numer("Numer odcinka"), W("Długość w poziomie [m]"), W("Kąt nachylenia początku [°]"),
                       W("Kąt nachylenia końca [°]"), W("Promień krzywizny [m]")};
    // The curvature radius row (index 4) cannot be edited. The defaults put TekstOdcinekProsty
    // into it.
    Odcinek.Wiersze[4].TylkoDoOdczytu = true;
    // The defaults come last because they address rows by index, so every row must already exist.
    UstawDaneDomyslne(*this);
}

TEdytor& TPanelDanych::Edytor(TEdytorId id) {
    // The cast only takes off the const that the forwarding call added.
    return const_cast<TEdytor&>(static_cast<const TPanelDanych&>(*this).Edytor(id));
}

const TEdytor& TPanelDanych::Edytor(TEdytorId id) const {
    switch (id) {
    case TEdytorId::Rura: return Rura;
    case TEdytorId::Poczatek: return Poczatek;
    case TEdytorId::Koniec: return Koniec;
    case TEdytorId::Rzedna: return Rzedna;
    case TEdytorId::Woda: return Woda;
    case TEdytorId::Kolizja: return Kolizja;
    case TEdytorId::Odcinek: return Odcinek;
    }
    // Reached only for a value outside the enumerators, for example one cast from an integer.
    throw std::invalid_argument("TEdytorId");
}

// The names differ across the mapping: Poczatek goes to Wejscie and Koniec goes to Wyjscie.
TZakladka ZakladkaEdytora(TEdytorId id) {
    switch (id) {
    case TEdytorId::Rura: return TZakladka::Rura;
    case TEdytorId::Poczatek: return TZakladka::Wejscie;
    case TEdytorId::Koniec: return TZakladka::Wyjscie;
    case TEdytorId::Rzedna: return TZakladka::Teren;
    case TEdytorId::Woda: return TZakladka::Woda;
    case TEdytorId::Kolizja: return TZakladka::Kolizje;
    case TEdytorId::Odcinek: return TZakladka::Odcinki;
    }
    throw std::invalid_argument("TEdytorId");
}

const char* NazwaZakladki(TZakladka z) {
    switch (z) {
    case TZakladka::Rura: return "Rura";
    case TZakladka::Wejscie: return "Wejście";
    case TZakladka::Wyjscie: return "Wyjście";
    case TZakladka::Teren: return "Teren";
    case TZakladka::Woda: return "Woda";
    case TZakladka::Kolizje: return "Kolizje";
    // Odcinki breaks out of the switch, so the return below covers it and any value outside the
    // enumeration. The editor lookups throw instead.
    case TZakladka::Odcinki: break;
    }
    return "Odcinki";
}

// Like NazwaZakladki, any tab value that is not listed gives the segment editor.
TEdytorId EdytorZakladki(TZakladka z) {
    switch (z) {
    case TZakladka::Rura: return TEdytorId::Rura;
    case TZakladka::Wejscie: return TEdytorId::Poczatek;
    case TZakladka::Wyjscie: return TEdytorId::Koniec;
    case TZakladka::Teren: return TEdytorId::Rzedna;
    case TZakladka::Woda: return TEdytorId::Woda;
    case TZakladka::Kolizje: return TEdytorId::Kolizja;
    case TZakladka::Odcinki: break;
    }
    return TEdytorId::Odcinek;
}

TKontrolka KontrolkaEdytora(TEdytorId id) {
    switch (id) {
    case TEdytorId::Rura: return TKontrolka::vleRura;
    case TEdytorId::Poczatek: return TKontrolka::vlePoczatek;
    case TEdytorId::Koniec: return TKontrolka::vleKoniec;
    case TEdytorId::Rzedna: return TKontrolka::vleRzedna;
    case TEdytorId::Woda: return TKontrolka::vleWoda;
    case TEdytorId::Kolizja: return TKontrolka::vleKolizja;
    case TEdytorId::Odcinek: return TKontrolka::vleOdcinek;
    }
    throw std::invalid_argument("TEdytorId");
}

// Numbers are written with a decimal comma, as the rows display them.
void UstawDaneDomyslne(TPanelDanych& p) {
    p.Rura[0] = "PE100RC Typ1";
    p.Rura[1] = "160";
    p.Rura[2] = "160,0";
    UstawTakNie(p.Rura, 3);

    p.Poczatek[0] = "Punkt wejścia";
    p.Poczatek[1] = "";
    p.Poczatek[2] = "0,00";
    p.Poczatek[3] = "0,00";
    p.Poczatek[4] = "0,00";
    UstawTakNie(p.Poczatek, 5);
    p.Poczatek[6] = "0,00";
    p.Poczatek[7] = "";

    p.Koniec[0] = "Punkt wyjścia";
    p.Koniec[1] = "";
    p.Koniec[2] = "100,0";
    p.Koniec[3] = "0,00";
    p.Koniec[4] = "0,00";
    UstawTakNie(p.Koniec, 5);
    p.Koniec[6] = "0,00";
    p.Koniec[7] = "";

    p.Odcinek[0] = "1";
    p.Odcinek[1] = "0,0";
    p.Odcinek[2] = "0,0";
    // Row 2 (the start angle) is made editable again, whatever state it was left in.
    p.Odcinek.Wiersze[2].TylkoDoOdczytu = false;
    p.Odcinek[3] = "0,0";
    p.Odcinek[4] = TekstOdcinekProsty;
    // Set as for an empty list: one position, and that position selected.
    p.OdcNumer.Ustaw(1, 1);

    p.Rzedna[0] = "1";
    p.Rzedna[1] = "0,00";
    p.Rzedna[2] = "0,00";
    p.Rzedna[3] = "0,0";
    p.RzedNumer.Ustaw(1, 1);

    // Both water rows are yes/no rows (indices 0 and 2). Each gets its pick list back along with
    // "Nie".
    UstawTakNie(p.Woda, 0);
    p.Woda[1] = "0,00";
    UstawTakNie(p.Woda, 2);
    p.Woda[3] = "0,00";

    p.Kolizja[0] = "1";
    p.Kolizja[1] = "";
    p.Kolizja[2] = "0";
    p.Kolizja[3] = "0,00";
    p.Kolizja[4] = "0,0";
    p.KolNumer.Ustaw(1, 1);
}

} // namespace wg
