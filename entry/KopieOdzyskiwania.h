#pragma once
// Which files of the recovery folder are the program's own, and how long a declined copy
// is kept. The window writes, renames and removes the files; it touches no name that these
// rules do not recognise, whatever else the user keeps in that folder.

#include <cstdint>
#include <string>
#include <string_view>

namespace wg {

enum class TRodzajKopii {
    Obca,      // not a name the program makes
    Biezaca,   // "profil-<pid>-<ms>": the copy of a running (or crashed) program
    Zachowana, // "zachowany-<pid>-<ms>": a copy declined at a start, kept for later
};

// A recognised name: its kind, the name without its extension, and the extension.
struct TNazwaKopii {
    TRodzajKopii Rodzaj = TRodzajKopii::Obca;
    std::string Id;
    std::string Rozszerzenie;
};

inline constexpr const char* PrzedrostekKopii = "profil-";
inline constexpr const char* PrzedrostekZachowanej = "zachowany-";
// The copy itself, its side file (time and file name) and the lock of the run that owns it.
inline constexpr const char* RozszerzenieKopii = "wgf";
inline constexpr const char* RozszerzenieOpisu = "txt";
inline constexpr const char* RozszerzenieBlokady = "lock";

// Exactly one of the two prefixes, two runs of digits joined by "-", and one of the three
// extensions (a kept copy has no lock); anything else is foreign.
TNazwaKopii RozpoznajNazweKopii(std::string_view nazwa);

// The name a declined copy is kept under: "profil-1-2" becomes "zachowany-1-2". Empty for
// an id that is not a current copy's.
std::string IdZachowanej(std::string_view idBiezacej);

// A declined copy is kept this long, then removed at the next start.
inline constexpr int DniPrzechowaniaKopii = 14;
// Times in milliseconds since the epoch; a copy kept "in the future" (the clock was put
// back) is not due.
bool KopiaWygasla(int64_t zachowanoMs, int64_t terazMs);

} // namespace wg
