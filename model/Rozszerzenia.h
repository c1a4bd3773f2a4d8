#pragma once
// Data of one crossing beyond the profile's own fields (hydraulic and pull-force settings,
// coordinates, a base map, placed drawings), kept as entries of the profile file's
// trailing section: `klucz=wartość` lines and blocks of raw lines. Entries this version
// does not know are kept as they are, so a newer file's data survives a save.
//
// The value is shared between copies until one of them changes: undo snapshots of steps
// that do not touch it hold one copy between them. Each entry is shared on its own too,
// so that a step changing one small value does not copy a large block beside it (a base
// map): the new value holds the other entries as they were.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wg {

struct TWpisRozszerzenia {
    std::string Klucz;               // of [a-z0-9._]
    bool Blok = false;               // a block of lines rather than one value
    std::string Wartosc;             // the value (not a block)
    std::vector<std::string> Linie;  // the lines (a block)

    bool operator==(const TWpisRozszerzenia&) const = default;
};

// A key the section takes: not empty, only [a-z0-9._].
bool PoprawnyKluczRozszerzen(std::string_view klucz);

// An entry as every holder shares it: never changed, only replaced.
using TWpisWspolny = std::shared_ptr<const TWpisRozszerzenia>;

class TRozszerzenia {
  public:
    bool Puste() const { return !wpisy_ || wpisy_->empty(); }
    // In the order the file writes them: known features in their fixed order, then the
    // rest in the order they were read or set.
    std::vector<const TWpisRozszerzenia*> Uporzadkowane() const;
    const std::vector<TWpisWspolny>& Wpisy() const;
    const TWpisRozszerzenia* Znajdz(std::string_view klucz) const;
    // The entry itself, for a holder that keeps what it was made from (a cache of a
    // block's parsed form knows the block by it); null when the key is missing.
    TWpisWspolny Wspolny(std::string_view klucz) const;

    // A value or block under `klucz` replaces one already there (of either form).
    void Ustaw(std::string klucz, std::string wartosc);
    void UstawBlok(std::string klucz, std::vector<std::string> linie);
    void Usun(std::string_view klucz);
    // Every entry whose key starts with `przedrostek` (a feature's entries).
    void UsunGrupe(std::string_view przedrostek);
    void Wyczysc() { wpisy_.reset(); }

    // Typed values: reals in the profile file's 24-character form, texts as they are.
    // Nothing when the key is missing, is a block, or (for a real) does not convert.
    std::optional<double> Liczba(std::string_view klucz) const;
    std::optional<std::string> Tekst(std::string_view klucz) const;
    const std::vector<std::string>* Blok(std::string_view klucz) const;
    void UstawLiczbe(std::string klucz, double wartosc);

    // Bytes held, for the history's memory bound (shared copies count in each holder).
    size_t Bajty() const;

    bool operator==(const TRozszerzenia& b) const;

  private:
    std::vector<TWpisWspolny>& DoZmiany();
    std::shared_ptr<const std::vector<TWpisWspolny>> wpisy_;
};

// Bytes of one entry (its key, value and lines).
size_t BajtyWpisu(const TWpisRozszerzenia& w);

// Groups of keys this version knows, by the prefix before their first dot, in the order
// the file writes them.
const std::vector<std::string_view>& ZnaneGrupyRozszerzen();

} // namespace wg
