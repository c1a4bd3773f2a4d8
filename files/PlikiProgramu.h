#pragma once
// The files the program ships beside its executables ("tabelka.txt", "Pomoc.pdf"): in the
// build tree they lie in the executables' own folder, an installed program keeps them in
// ../share/wiertograf/ of its bin folder. Found from the executable, so an unpacked
// package works from any folder.

#include <filesystem>
#include <string_view>

namespace wg {

// The shipped file nazwa for a program in katalogProgramu: beside the executable when it
// is there, else in ../share/wiertograf/ when it is there; when neither holds it, the
// place beside the executable (so a message names where it was looked for).
std::filesystem::path PlikProgramu(const std::filesystem::path& katalogProgramu, std::string_view nazwa);

} // namespace wg
