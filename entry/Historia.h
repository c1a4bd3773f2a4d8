#pragma once
// The document's history: whole-document snapshots before and after every operation that
// changed it, for undo and redo, and the changed flag measured against the state last
// opened, saved or newly created. Snapshots are immutable and shared between neighbouring
// steps, so a step costs one copy of the document; a recovery writer may hold one while
// the window goes on.

#include "model/Dokument.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

namespace wg {

using TMigawka = std::shared_ptr<const TDokument>;

// Equal as far as the user and the profile file are concerned: the memo's box in window
// pixels (Gora, Lewa) follows the view and is left out.
bool TakiSamDokument(const TDokument& a, const TDokument& b);

// Approximate heap and object bytes of a document, for the history's memory bound.
size_t RozmiarDokumentu(const TDokument& d);

class THistoria {
  public:
    // At most this many steps are kept, fewer when their snapshots together pass the
    // memory bound; the newest step is always kept.
    static constexpr size_t MaksymalnieKrokow = 100;
    static constexpr size_t DomyslnyLimitPamieci = size_t{512} << 20;
    void UstawLimitPamieci(size_t bajty) { limitPamieci_ = bajty; }

    // The document as opened, saved or newly created: no steps, nothing changed.
    void Wyczysc(const TDokument& d);
    // A document restored from a recovery file: no steps, changed.
    void WyczyscJakoZmieniony(const TDokument& d);
    // The document was saved as it is now.
    void Zapisano(const TDokument& d);

    // Before an operation. Changes made outside operations (the option boxes' selections,
    // the memo's box) become part of the current state without marking it changed.
    void Rozpocznij(const TDokument& d, const std::string& nazwaPliku, bool nazwany);
    // After the operation: a step named `nazwa` when the document differs from what it was
    // at Rozpocznij. Returns true when a step was recorded.
    bool Zakoncz(const TDokument& d, const std::string& nazwaPliku, bool nazwany, const std::string& nazwa);
    // An operation is between Rozpocznij and Zakoncz (title-block editing stays open).
    bool WToku() const { return przed_ != nullptr; }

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
    bool Cofnij(TDokument& d, TPlik& plik);
    bool Ponow(TDokument& d, TPlik& plik);

    // The current state differs from the one opened, saved or newly created.
    bool Zmieniony() const { return aktualny_ != zapisany_; }
    // The current state, for a writer that must not hold up the window.
    const TMigawka& Aktualny() const { return aktualny_; }
    // Steps recorded since the history was cleared (undo and redo count too).
    uint64_t LicznikKrokow() const { return licznik_; }

    size_t LiczbaKrokow() const { return cofnij_.size(); }
    size_t LiczbaPonowien() const { return ponow_.size(); }
    // Bytes of the distinct snapshots held.
    size_t Pamiec() const;

  private:
    struct TKrok {
        std::string Nazwa;
        TMigawka Przed;
        TMigawka Po;
        TPlik PlikPrzed;
        TPlik PlikPo;
        size_t RozmiarPrzed = 0;
        size_t RozmiarPo = 0;
    };
    void Ogranicz();
    size_t Rozmiar(const TDokument& d);

    std::deque<TKrok> cofnij_;
    std::deque<TKrok> ponow_;
    TMigawka aktualny_;
    TMigawka zapisany_;
    size_t rozmiarAktualnego_ = 0;
    TMigawka przed_; // of the operation in progress
    size_t rozmiarPrzed_ = 0;
    TPlik plikPrzed_;
    uint64_t licznik_ = 0;
    size_t limitPamieci_ = DomyslnyLimitPamieci;
    uint64_t znacznikRozmiaru_ = 0;
    size_t bajtyRysunku_ = 0;
};

} // namespace wg
