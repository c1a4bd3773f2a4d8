#include "PlikiProgramu.h"

#include <system_error>

namespace wg {

// Picks the shipped file: beside the executable first, then the installed share folder, otherwise
// beside the executable.
std::filesystem::path PlikProgramu(const std::filesystem::path& katalogProgramu, std::string_view nazwa) {
    namespace fs = std::filesystem;
    const fs::path obok = katalogProgramu / nazwa;
    const fs::path zainstalowany = katalogProgramu / ".." / "share" / "wiertograf" / nazwa;
    std::error_code blad;
    // With an error_code, is_regular_file does not throw; a path that cannot be checked counts as
    // absent.
    if (fs::is_regular_file(obok, blad)) return obok;
    if (fs::is_regular_file(zainstalowany, blad)) return zainstalowany.lexically_normal();
    return obok;
}

} // namespace wg
