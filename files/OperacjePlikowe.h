#pragma once
// File input and output, whole or streamed. Writing goes to a temporary file in the
// target's folder, which is flushed to disk and renamed over the target only when every
// byte is there: a failed save never damages the earlier file.

#include "files/StrumienWKR.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

namespace wg {

// Writes a piece of the content to an open descriptor, like ::write (bytes written, or
// -1 with errno set). Tests put a failing one in place of the system's.
using FunkcjaZapisu = std::function<long(int deskryptor, const char* dane, size_t ile)>;

// How a save treats the file it replaces.
struct TOpcjeZapisu {
    // A target the user made read-only is refused unless they confirmed replacing it
    // (the rename would need only the folder's permission). It stays read-only.
    bool ZastapTylkoDoOdczytu = false;
    // In place of ::write, for tests.
    FunkcjaZapisu Zapis;
};

// Looks at the start of a file (its first line without the line end, or its first 4 KiB
// when no line ends there) before the rest is read; throws to refuse the file.
using SprawdzeniePoczatku = std::function<void(std::string_view pierwszyWiersz)>;

// A regular file read piece by piece (a folder, a device or a pipe is refused). Opening
// and reading throw BladPliku(komunikat) with the path and the system's reason, in Polish.
class TPlikDoOdczytu : public ZrodloWKR {
  public:
    TPlikDoOdczytu(const std::filesystem::path& sciezka, std::string komunikat);
    ~TPlikDoOdczytu() override;
    TPlikDoOdczytu(const TPlikDoOdczytu&) = delete;
    TPlikDoOdczytu& operator=(const TPlikDoOdczytu&) = delete;

    size_t Czytaj(char* dokad, size_t ile) override;
    unsigned long long Pozostalo() const override { return rozmiar_ > przeczytane_ ? rozmiar_ - przeczytane_ : 0; }
    // The size the file had when it was opened.
    unsigned long long Rozmiar() const { return rozmiar_; }

  private:
    std::filesystem::path sciezka_;
    std::string komunikat_;
    int fd_ = -1;
    unsigned long long rozmiar_ = 0;
    unsigned long long przeczytane_ = 0;
};

// Throws BladPliku(komunikat) with the system's reason, in Polish, in the details. With
// `sprawdz`, a file whose first line is refused is not read any further.
std::string WczytajPlik(const std::filesystem::path& sciezka, const std::string& komunikat,
                        const SprawdzeniePoczatku& sprawdz = {});

// The Polish reason for an errno value a read or a save can meet.
std::string PrzyczynaBledu(int blad);

// Whether a save would replace a file the user made read-only: an existing file (links
// followed) with no write permission for anyone, or none for this user. The mode bits
// count also for the superuser, whom the system would let write anything.
bool PlikTylkoDoOdczytu(const std::filesystem::path& sciezka);

// The name a save of this process gives its temporary file (the n-th one of the process).
// A save removes only such names whose process has ended, never a name by its look alone.
std::string NazwaPlikuTymczasowego(unsigned numer);

// Throws BladPliku(komunikat) with the path and the reason in the details and the reason
// alone in Przyczyna(); the target is then as it was and no temporary file is left.
void ZapiszPlik(const std::filesystem::path& sciezka, std::string_view tresc, const std::string& komunikat,
                const TOpcjeZapisu& opcje = {});

// Produces the content in pieces: called once with the function that writes a piece.
using FunkcjaTresci = std::function<void(const std::function<void(std::string_view)>& dopisz)>;

// ZapiszPlik for content that is never held whole: each piece goes to the temporary file
// as it comes. A failure, also one thrown by `tresc`, leaves the target as it was.
void ZapiszPlikStrumieniowo(const std::filesystem::path& sciezka, const FunkcjaTresci& tresc,
                            const std::string& komunikat, const TOpcjeZapisu& opcje = {});

// The same for writers that write to a stream: `pisz` gets a stream whose bytes go to the
// temporary file through a small buffer, so the document is never held whole.
void ZapiszPlikZeStrumienia(const std::filesystem::path& sciezka, const std::function<void(std::ostream&)>& pisz,
                            const std::string& komunikat, const TOpcjeZapisu& opcje = {});

} // namespace wg
