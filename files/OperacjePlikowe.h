#pragma once
// Whole-file input and output. Writing goes to a temporary file in the target's folder,
// which is flushed to disk and renamed over the target only when every byte is there:
// a failed save never damages the earlier file.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace wg {

// Writes a piece of the content to an open descriptor, like ::write (bytes written, or
// -1 with errno set). Tests put a failing one in place of the system's.
using FunkcjaZapisu = std::function<long(int deskryptor, const char* dane, size_t ile)>;

// Looks at the start of a file (its first line without the line end, or its first 4 KiB
// when no line ends there) before the rest is read; throws to refuse the file.
using SprawdzeniePoczatku = std::function<void(std::string_view pierwszyWiersz)>;

// Throws BladPliku(komunikat) with the system's reason, in Polish, in the details. With
// `sprawdz`, a file whose first line is refused is not read any further.
std::string WczytajPlik(const std::filesystem::path& sciezka, const std::string& komunikat,
                        const SprawdzeniePoczatku& sprawdz = {});

// The Polish reason for an errno value a read or a save can meet.
std::string PrzyczynaBledu(int blad);

// Throws BladPliku(komunikat); the target is then as it was and no temporary file is left.
void ZapiszPlik(const std::filesystem::path& sciezka, std::string_view tresc, const std::string& komunikat,
                const FunkcjaZapisu& zapis = {});

} // namespace wg
