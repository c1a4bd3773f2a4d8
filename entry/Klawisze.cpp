/*
 * Filters and applies keystrokes in the data panel's editors, one row at a time. Opis gives each
 * editor a table of rows, each with the kind of input it takes, where Enter leads and whether
 * Enter copies the row down. FiltrujKlawisz turns a key into a reaction without touching the
 * panel: accept, replace, reject, move to a row, focus a button or copy. DANE_vleKeyPress applies
 * that reaction in a fixed order: commit the cell on Enter, copy down, move the row, then set
 * focus.
 */
#include "Klawisze.h"

#include "entry/WprowadzanieOdcinkow.h"

#include <vector>

namespace wg {

namespace {

// The kind of input a row takes; FiltrujKlawisz dispatches on it after the Brak, Numer and Wybor
// rows are handled.
enum class TRodzaj {
    Tekst,      // every key
    Opis,       // every key but control codes 14..31; "<" and ">" become "‰" and "°"
    BezZnaku,   // digits, backspace, one decimal separator
    ZeZnakiem,  // also the minus sign
    Cyfry,      // digits and backspace
    Wybor,      // pick list: any key moves to the next row
    WyborEnter, // pick list: Enter moves to the next row, other keys are dropped
    Numer,      // item number: any key moves to row 1
    Brak,       // nothing
};

// Where Enter leads: the next input row, the editor's "Zmień" button, "Wprowadź" when that button
// is enabled (else "Zmień"), or nowhere.
enum class TEnter { Nastepny, Przycisk, WprowadzLubZmien, Nic };

struct TOpisWiersza {
    TRodzaj Rodzaj;
    TEnter Enter = TEnter::Nastepny;
    bool KopiujWDol = false; // Enter first copies this row into the next when that is zero
};

using TOpis = std::vector<TOpisWiersza>;

// A row's index in the table is its index in the editor. For rzedna, row 0 is the number, row 1 is
// a signed value copied down, row 2 is signed, and Enter on row 3 goes to a button.
const TOpis& Opis(TEdytorId id) {
    using R = TRodzaj;
    static const TOpis rura{{R::Tekst}, {R::BezZnaku}, {R::BezZnaku}, {R::Wybor}, {R::BezZnaku},
                            {R::Tekst, TEnter::Przycisk}};
    static const TOpis poczatek{{R::Tekst},     {R::Opis},           {R::ZeZnakiem, TEnter::Nastepny, true},
                                {R::ZeZnakiem, TEnter::Nastepny, true}, {R::ZeZnakiem}, {R::WyborEnter},
                                {R::BezZnaku},  {R::Opis, TEnter::Przycisk}};
    static const TOpis koniec{{R::Tekst},     {R::Opis},      {R::BezZnaku}, {R::ZeZnakiem, TEnter::Nastepny, true},
                              {R::ZeZnakiem}, {R::WyborEnter}, {R::BezZnaku}, {R::Opis, TEnter::Przycisk},
                              {R::Brak, TEnter::Nic}};
    static const TOpis rzedna{{R::Numer}, {R::ZeZnakiem, TEnter::Nastepny, true}, {R::ZeZnakiem},
                              {R::BezZnaku, TEnter::WprowadzLubZmien}};
    static const TOpis woda{{R::Wybor}, {R::ZeZnakiem}, {R::Wybor}, {R::ZeZnakiem, TEnter::Przycisk}};
    static const TOpis kolizja{{R::Numer},     {R::Tekst}, {R::Cyfry}, {R::ZeZnakiem},
                               {R::BezZnaku, TEnter::WprowadzLubZmien}, {R::Brak, TEnter::Nic}};
    static const TOpis odcinek{{R::Numer}, {R::BezZnaku}, {R::ZeZnakiem},
                               {R::ZeZnakiem, TEnter::WprowadzLubZmien}, {R::Brak, TEnter::Nic}};
    switch (id) {
    case TEdytorId::Rura: return rura;
    case TEdytorId::Poczatek: return poczatek;
    case TEdytorId::Koniec: return koniec;
    case TEdytorId::Rzedna: return rzedna;
    case TEdytorId::Woda: return woda;
    case TEdytorId::Kolizja: return kolizja;
    case TEdytorId::Odcinek: return odcinek;
    }
    // Reached only for an id outside the listed cases.
    return odcinek;
}

TKontrolka PrzyciskZmien(TEdytorId id) {
    switch (id) {
    case TEdytorId::Rura: return TKontrolka::btnRuraZmien;
    case TEdytorId::Poczatek: return TKontrolka::btnWejscieZmien;
    case TEdytorId::Koniec: return TKontrolka::btnWyjscieZmien;
    case TEdytorId::Woda: return TKontrolka::btnWodaZmien;
    case TEdytorId::Rzedna: return TKontrolka::btnRzedZmien;
    case TEdytorId::Kolizja: return TKontrolka::btnKolZmien;
    case TEdytorId::Odcinek: return TKontrolka::btnOdcZmien;
    }
    return TKontrolka::Brak;
}

TKontrolka PrzyciskWprowadz(TEdytorId id) {
    switch (id) {
    case TEdytorId::Rzedna: return TKontrolka::btnRzedWprowadz;
    case TEdytorId::Kolizja: return TKontrolka::btnKolWprowadz;
    case TEdytorId::Odcinek: return TKontrolka::btnOdcWprowadz;
    default: return TKontrolka::Brak;
    }
}

// Only editors that have "Wprowadź" buttons have this state; for the others the result is null and
// Enter falls back to "Zmień".
const TPrzyciski* Przyciski(const TPanelDanych& p, TEdytorId id) {
    switch (id) {
    case TEdytorId::Rzedna: return &p.PrzyciskiRzednych;
    case TEdytorId::Kolizja: return &p.PrzyciskiKolizji;
    case TEdytorId::Odcinek: return &p.PrzyciskiOdcinkow;
    default: return nullptr;
    }
}

// The next row after w that takes input: a read-only row (the start angle of a later
// segment) is passed over, so that what is typed next is not lost on it.
int NastepnyWiersz(const TEdytor& e, const TOpis& opis, int w) {
    // The loop stops at whichever is shorter, the editor or its table, and it also skips Numer
    // rows. If no row qualifies, w + 1 is returned, and DANE_vleKeyPress ignores that when it lies
    // past the last row.
    for (int i = w + 1; i < e.LiczbaWierszy() && i < static_cast<int>(opis.size()); ++i) {
        const TRodzaj r = opis[static_cast<size_t>(i)].Rodzaj;
        if (!e.Wiersze[static_cast<size_t>(i)].TylkoDoOdczytu && r != TRodzaj::Brak && r != TRodzaj::Numer) return i;
    }
    return w + 1;
}

TReakcjaKlawisza Przyjmij() {
    TReakcjaKlawisza r;
    r.Akcja = TAkcjaKlawisza::Przyjmij;
    return r;
}
TReakcjaKlawisza Zastap(std::string znak) {
    TReakcjaKlawisza r;
    r.Akcja = TAkcjaKlawisza::Zastap;
    r.Znak = std::move(znak);
    return r;
}
// Rejection is the default-constructed reaction.
TReakcjaKlawisza Odrzuc() { return TReakcjaKlawisza{}; }

// Digits and backspace always pass, and the minus sign passes only when the row is signed. Example
// with separator ',': in "12", '.' becomes ','; in "12,5", either mark is rejected.
TReakcjaKlawisza Liczbowy(std::string_view tekst, char32_t klawisz, char separator, bool minus, bool przecinek) {
    if ((klawisz >= U'0' && klawisz <= U'9') || klawisz == KlawiszBackspace) return Przyjmij();
    if (minus && klawisz == U'-') return Przyjmij();
    if (przecinek && (klawisz == U',' || klawisz == U'.')) {
        // One decimal separator per cell; the literal defaults carry a comma whatever
        // the system's separator is, so either mark counts as one.
        if (tekst.find_first_of(std::string{',', '.', separator}) != std::string_view::npos) return Odrzuc();
        return Zastap(std::string(1, separator));
    }
    return Odrzuc();
}

} // namespace

// The checks run in this order. A row outside the table is rejected. Brak, Numer and Wybor rows
// act on any key, Enter included. Enter is handled before the read-only check, so it still leaves
// a read-only row.
TReakcjaKlawisza FiltrujKlawisz(const TPanelDanych& panel, TEdytorId id, std::string_view tekst, char32_t klawisz,
                                char separator) {
    const TEdytor& e = panel.Edytor(id);
    const TOpis& opis = Opis(id);
    const int w = e.Wiersz;
    if (w < 0 || w >= static_cast<int>(opis.size())) return Odrzuc();
    const TOpisWiersza& o = opis[static_cast<size_t>(w)];

    if (o.Rodzaj == TRodzaj::Brak) return Odrzuc();
    if (o.Rodzaj == TRodzaj::Numer) {
        // Whatever is typed here was meant for the item's first value.
        TReakcjaKlawisza r;
        r.DoWiersza = 1;
        // The typed key is replayed in row 1 so it is not lost. Enter only moves the focus there.
        r.Powtorz = klawisz != KlawiszEnter;
        return r;
    }
    if (o.Rodzaj == TRodzaj::Wybor) {
        TReakcjaKlawisza r;
        // Goes to w + 1 directly, not through NastepnyWiersz.
        r.DoWiersza = w + 1;
        return r;
    }
    if (klawisz == KlawiszEnter) {
        TReakcjaKlawisza r;
        // This only requests the copy; DANE_vleKeyPress performs it only when the next row's
        // number is zero.
        if (o.KopiujWDol) {
            r.KopiujZ = w;
            r.KopiujDo = w + 1;
        }
        switch (o.Enter) {
        case TEnter::Nastepny: r.DoWiersza = NastepnyWiersz(e, opis, w); break;
        case TEnter::Przycisk: r.Fokus = PrzyciskZmien(id); break;
        case TEnter::WprowadzLubZmien: {
            const TPrzyciski* b = Przyciski(panel, id);
            r.Fokus = b && b->Wprowadz ? PrzyciskWprowadz(id) : PrzyciskZmien(id);
            break;
        }
        case TEnter::Nic: break;
        }
        return r;
    }
    if (e.Wiersze[static_cast<size_t>(w)].TylkoDoOdczytu) return Odrzuc();
    switch (o.Rodzaj) {
    case TRodzaj::Tekst: return Przyjmij();
    case TRodzaj::Opis:
        // Codes below 14 and above 31 pass.
        if (klawisz >= 14 && klawisz <= 31) return Odrzuc();
        if (klawisz == U'<') return Zastap("‰");
        if (klawisz == U'>') return Zastap("°");
        return Przyjmij();
    case TRodzaj::BezZnaku: return Liczbowy(tekst, klawisz, separator, false, true);
    case TRodzaj::ZeZnakiem: return Liczbowy(tekst, klawisz, separator, true, true);
    case TRodzaj::Cyfry: return Liczbowy(tekst, klawisz, separator, false, false);
    // Only Enter acts on these rows, and it is handled above.
    case TRodzaj::WyborEnter: return Odrzuc();
    default: return Odrzuc();
    }
}

// A row out of range reports success without storing anything. Only the Odcinek editor is
// validated, and a false result stops the key's move.
bool ZatwierdzKomorke(TKontekst& k, TEdytorId id, const std::string& tekst) {
    TEdytor& e = k.Panel.Edytor(id);
    if (e.Wiersz < 0 || e.Wiersz >= e.LiczbaWierszy()) return true;
    e[e.Wiersz] = tekst;
    if (id == TEdytorId::Odcinek) return DANE_vleOdcinekValidateEntry(k);
    return true;
}

TReakcjaKlawisza DANE_vleKeyPress(TKontekst& k, TEdytorId id, char32_t klawisz, const std::string& tekst) {
    const TReakcjaKlawisza r = FiltrujKlawisz(k.Panel, id, tekst, klawisz, k.Separator);
    // A non-Enter key that does not change the row goes back to the caller to accept, replace or
    // drop, and the panel is left untouched.
    if (klawisz != KlawiszEnter && r.DoWiersza < 0) return r;
    TEdytor& e = k.Panel.Edytor(id);
    // The cell is committed first, so the copy-down and Liczba read the stored text.
    if (klawisz == KlawiszEnter && !ZatwierdzKomorke(k, id, tekst)) return Odrzuc();
    if (r.KopiujZ >= 0) {
        // Example: rzedna row 1 holds "125,4" and row 2 holds 0, so row 2 becomes "125,4"; if row
        // 2 held 124, nothing is copied. If Chron reports failure, the whole key is rejected and
        // the row stays.
        const bool skopiowano = Chron(k, [&] {
            if (Liczba(k, id, r.KopiujDo) == 0.0) e[r.KopiujDo] = e[r.KopiujZ];
        });
        if (!skopiowano) return Odrzuc();
    }
    // A target past the last row leaves the current row selected.
    if (r.DoWiersza >= 0 && r.DoWiersza < e.LiczbaWierszy()) e.Wiersz = r.DoWiersza;
    if (r.Fokus != TKontrolka::Brak) UstawFokus(k, r.Fokus);
    return r;
}

} // namespace wg
