#pragma once
// The check settings given on the command line (sprawdz, plan, eksportuj --sprawdzenie).

#include "Polecenia.h"

#include "model/Dokument.h"
#include "model/ParametrySprawdzenia.h"

#include <string>
#include <vector>

namespace wg::cli {

// The options that set the check parameters, for the subcommands' lists.
const std::vector<std::string>& OpcjeParametrow();

// The defaults with the given options applied; BladUzycia for a value that is not a
// number or a set of values the checks cannot use.
TParametrySprawdzenia ParametryZOpcji(const TWywolanie& w);

// BladUzycia when --zerdz gives a rod too short for the plan of this profile, which would
// otherwise take a longer one without a word.
void SprawdzDlugoscZerdzi(const TWywolanie& w, const TDokument& d, const TParametrySprawdzenia& p);

// Lines of help describing those options, each ending with a line break.
extern const char* const PomocParametrow;
// The help of the sprawdz and plan subcommands.
const char* OpisSprawdz();
const char* OpisPlan();

} // namespace wg::cli
