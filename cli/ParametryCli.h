#pragma once
// The check settings given on the command line (sprawdz, plan, eksportuj --sprawdzenie).

#include "Polecenia.h"

#include "model/ParametrySprawdzenia.h"

#include <string>
#include <vector>

namespace wg::cli {

// The options that set the check parameters, for the subcommands' lists.
const std::vector<std::string>& OpcjeParametrow();

// The defaults with the given options applied; BladUzycia for a value that is not a
// number or a set of values the checks cannot use.
TParametrySprawdzenia ParametryZOpcji(const TWywolanie& w);

// Lines of help describing those options, each ending with a line break.
extern const char* const PomocParametrow;
// The help of the sprawdz and plan subcommands.
const char* OpisSprawdz();
const char* OpisPlan();

} // namespace wg::cli
