#pragma once
// The document's history: its states before and after every operation that changed it,
// for undo and redo, and the changed flag measured against the state last opened, saved
// or newly created.
//
// A state holds the document's data and settings, shared with its neighbours where they
// are the same: the segments, the levels of their ends, their ordinates and their
// collisions are kept in pieces, and a piece that a step left alone is held once by every
// state that has it. The profile's
// drawing, nearly all of a large document, is not copied into the states: a drawing that a
// generation made is drawn again from the state's data when undo or redo comes back to it
// (with the memory of the last generation, only where the two states differ); a drawing
// no generation made (read from a file) stays in the document while it is shown, is taken
// into the history's keeping when a regeneration is about to replace it, and is moved back
// when undo comes back to it. A step that changes an ordinate or a segment of a long
// crossing costs a few pieces of its data, kilobytes, whatever the size of its drawing.
//
// What tells a step from no change: the drawing's generation stamp and the pieces of data,
// each compared with the piece of the state before that stands in its place.

#include "graphics/Grafika.h"
#include "model/Dokument.h"
#include "model/Generowanie.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace wg {

// Equal as far as the user and the profile file are concerned: the memo's box in window
// pixels (Gora, Lewa) follows the view and is left out. Compares the drawings element by
// element unless their generation stamps tell them the same.
bool TakiSamDokument(const TDokument& a, const TDokument& b);

// Approximate heap and object bytes of a document.
size_t RozmiarDokumentu(const TDokument& d);

// A long array in pieces; a piece is shared by every state that holds it unchanged.
template <class T> struct TKawalki {
    struct TCzesc {
        std::shared_ptr<const std::vector<T>> Dane;
        size_t Bajty = 0;
    };
    std::vector<TCzesc> Czesci;
    size_t Liczba = 0; // elements in all the pieces
};

// How a state's drawing comes back. One record serves every state that shows the same list.
struct TRysunekStanu {
    // The stamp of the list (GGrafika::Generacja) in those states.
    uint64_t Generacja = 0;
    // Drawn again from the state's data when needed.
    bool ZDanych = false;
    // The generation that last drew it (GZnacznikGeneracji::Przebieg) when the history saw it.
    uint64_t Przebieg = 0;
    // Otherwise the list itself: kept here, or (while null) the document's own list, which
    // then carries the stamp.
    std::shared_ptr<const GGrafika> Lista;
    size_t Bajty = 0; // of Lista
};

// The levels of a segment's ends and the cover depths there: a change of one segment moves
// them in every segment after it, so they are kept apart from the rest of the segments.
struct TPolozenieKoncow {
    double OsPoczatku = 0.0; // WezelPoczatkowy.OsRury
    double OsKonca = 0.0;
    double ZaglebieniePoczatku = 0.0; // WezelPoczatkowy.ZaglebienieOsi
    double ZaglebienieKonca = 0.0;
};

// One state of the document. Immutable once made, except the drawing's record.
struct TStanHistorii {
    uint64_t Numer = 0; // another number, another state
    // Everything but the segments and the profile's drawing (both left empty here).
    TDokument Dane;
    // The segments, without their ordinates and collisions, and with the levels and depths
    // of their ends (zero there) in `Polozenia`, one per segment.
    TKawalki<TOdcinek> Odcinki;
    TKawalki<TPolozenieKoncow> Polozenia;
    // The ordinates and collisions of the segments that have any.
    struct TTeren {
        size_t Odcinek = 0;
        TKawalki<TRzedna> Rzedne;
        TKawalki<TKolizja> Kolizje;
    };
    std::vector<TTeren> Tereny;
    std::shared_ptr<TRysunekStanu> Rysunek;
    size_t Bajty = 0; // of what is this state's own: not the pieces, nor a kept list
};
using TStan = std::shared_ptr<const TStanHistorii>;

// A whole state for a writer off the window's thread: the document without its drawing,
// and the drawing, both immutable and neither ever painted.
struct TMigawka {
    std::shared_ptr<const TDokument> Dokument; // GrafikaProfilu empty
    std::shared_ptr<const GGrafika> Rysunek;
    uint64_t Stan = 0; // TStanHistorii::Numer
};

class THistoria {
  public:
    // At most this many steps are kept, fewer when their states together pass the memory
    // bound; the newest step is always kept.
    static constexpr size_t MaksymalnieKrokow = 100;
    static constexpr size_t DomyslnyLimitPamieci = size_t{512} << 20;
    void UstawLimitPamieci(size_t bajty) { limitPamieci_ = bajty; }

    // The document is taken as it is; a drawing no generation made gets a stamp of its own
    // (GGrafika::Generacja), by which the history tells it later.

    // The document as opened, saved or newly created: no steps, nothing changed.
    void Wyczysc(TDokument& d);
    // A document restored from a recovery file: no steps, changed.
    void WyczyscJakoZmieniony(TDokument& d);
    // The document was saved as it is now.
    void Zapisano(TDokument& d);

    // Before an operation. Changes made outside operations (the option boxes' selections,
    // the memo's box) become part of the current state without marking it changed.
    void Rozpocznij(TDokument& d, const std::string& nazwaPliku, bool nazwany);
    // After the operation: a step named `nazwa` when the document differs from what it was
    // at Rozpocznij. Returns true when a step was recorded.
    bool Zakoncz(TDokument& d, const std::string& nazwaPliku, bool nazwany, const std::string& nazwa);
    // An operation is between Rozpocznij and Zakoncz (title-block editing stays open).
    bool WToku() const { return przed_ != nullptr; }

    // Just before the document's drawing is drawn anew (its list replaced): a drawing that
    // no generation made and that only the document holds is taken into the history's
    // keeping, out of the document (whose list is left empty), for undo to give it back.
    void PrzedRegeneracja(TDokument& d);

    bool MoznaCofnac() const { return !cofnij_.empty(); }
    bool MoznaPonowic() const { return !ponow_.empty(); }
    const std::string& NazwaCofniecia() const;
    const std::string& NazwaPonowienia() const;

    // The file name a step changed (an import leaves the profile without one).
    struct TPlik {
        std::string Nazwa;
        bool Nazwany = false;
    };
    // Puts the document back to the state before the last step (after the next one);
    // the file name follows only when the step changed it and it has not changed since.
    // A drawing is drawn again in `s` (its messages are not passed on: they were told when
    // the state was made).
    bool Cofnij(TDokument& d, TPlik& plik, const TSrodowiskoGeneracji& s);
    bool Ponow(TDokument& d, TPlik& plik, const TSrodowiskoGeneracji& s);

    // The current state differs from the one opened, saved or newly created.
    bool Zmieniony() const { return aktualny_ != zapisany_; }
    // The current state (null before the history is first cleared).
    const TStan& Aktualny() const { return aktualny_; }
    // The current state whole, for a writer that must not hold up the window. `d` is the
    // document, which shows the current state: its drawing is copied (or the history's
    // kept one shared), the rest made from the state.
    TMigawka Migawka(const TDokument& d) const;
    // Steps recorded since the history was cleared (undo and redo count too).
    uint64_t LicznikKrokow() const { return licznik_; }

    size_t LiczbaKrokow() const { return cofnij_.size(); }
    size_t LiczbaPonowien() const { return ponow_.size(); }
    // Bytes of what the steps hold, each shared piece and kept drawing counted once.
    size_t Pamiec() const;

  private:
    struct TKrok {
        std::string Nazwa;
        TStan Przed;
        TStan Po;
        TPlik PlikPrzed;
        TPlik PlikPo;
    };
    // The document as a state, sharing what it can with `poprzedni`; `zmiana` tells whether
    // it differs from it.
    TStan Stan(TDokument& d, const TStanHistorii* poprzedni, bool& zmiana);
    // Makes the current state the one the document shows after a change outside operations.
    void Dogonic(TDokument& d);
    // Brings the document to state `cel`.
    void Przejdz(TDokument& d, const TStan& cel, const TSrodowiskoGeneracji& s);
    void Ogranicz();

    std::deque<TKrok> cofnij_;
    std::deque<TKrok> ponow_;
    TStan aktualny_;
    TStan zapisany_;
    TStan przed_; // of the operation in progress
    TPlik plikPrzed_;
    uint64_t licznik_ = 0;
    uint64_t numer_ = 0;
    size_t limitPamieci_ = DomyslnyLimitPamieci;
};

} // namespace wg
