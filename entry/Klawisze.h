#pragma once
// The key filters of the data panel's editors. What a typed key does depends on the
// editor, its current row and the text of the cell being edited: it is accepted,
// replaced, or dropped, and Enter moves to the next row, copies a level down or moves
// the focus to the tab's button.

#include "entry/Kontekst.h"

#include <string>
#include <string_view>

namespace wg {

inline constexpr char32_t KlawiszEnter = U'\r';
inline constexpr char32_t KlawiszBackspace = U'\b';

enum class TAkcjaKlawisza { Przyjmij, Zastap, Odrzuc };

struct TReakcjaKlawisza {
    TAkcjaKlawisza Akcja = TAkcjaKlawisza::Odrzuc;
    std::string Znak;                     // what is typed instead (Zastap), UTF-8
    int DoWiersza = -1;                   // the editor moves to this row
    TKontrolka Fokus = TKontrolka::Brak;  // the focus moves to this button
    int KopiujZ = -1;                     // the text of this row goes into the next
    int KopiujDo = -1;                    //   row when that row's value is zero
    bool Powtorz = false;                 // the key is typed again in the row moved to

    bool operator==(const TReakcjaKlawisza&) const = default;
};

// What the key does in the editor's current row; the panel gives the row and the
// buttons' enabled states. Changes nothing. A key typed on an item's number moves to
// the first data row and is typed there, over the cell's text; Enter moves to the next
// row that takes input.
TReakcjaKlawisza FiltrujKlawisz(const TPanelDanych& panel, TEdytorId edytor, std::string_view tekst,
                                char32_t klawisz, char separator);

// The cell's text is confirmed: stored into the current row (the segment editor then
// rounds and recomputes its radius row). Returns false when that was refused.
bool ZatwierdzKomorke(TKontekst& k, TEdytorId edytor, const std::string& tekst);

// A key pressed in the editor while its current cell shows `tekst`. Enter confirms the
// cell first, then copies down, moves the row or the focus. The caller inserts the
// accepted or replacing character itself.
TReakcjaKlawisza DANE_vleKeyPress(TKontekst& k, TEdytorId edytor, char32_t klawisz, const std::string& tekst);

} // namespace wg

namespace wg {

#define WG_FILTR(nazwa, id)                                                                               \
    inline TReakcjaKlawisza nazwa(TKontekst& k, char32_t klawisz, const std::string& tekst) {             \
        return DANE_vleKeyPress(k, TEdytorId::id, klawisz, tekst);                                        \
    }
WG_FILTR(DANE_vleRuraKeyPress, Rura)
WG_FILTR(DANE_vlePoczatekKeyPress, Poczatek)
WG_FILTR(DANE_vleKoniecKeyPress, Koniec)
WG_FILTR(DANE_vleRzednaKeyPress, Rzedna)
WG_FILTR(DANE_vleWodaKeyPress, Woda)
WG_FILTR(DANE_vleKolizjaKeyPress, Kolizja)
WG_FILTR(DANE_vleOdcinekKeyPress, Odcinek)
#undef WG_FILTR

} // namespace wg
