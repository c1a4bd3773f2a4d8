#pragma once
// The pieces of the commands' JSON output: numbers, texts and the findings of the checks.

#include "model/ParametrySprawdzenia.h"

#include <ostream>
#include <string>

namespace wg::cli {

// A number: up to six decimals without trailing zeros; null when not finite.
std::string LiczbaJson(double v);
// A string literal of valid UTF-8 with the control characters escaped.
std::string TekstJson(const std::string& t);
// A 1-based number, or null for 0.
std::string NumerJson(int n);
// One finding as `sprawdz --json` writes it.
void WynikJson(std::ostream& o, const TWynikSprawdzenia& r);
// A list of findings, one to a line, from its "[" to its "]".
void WynikiJson(std::ostream& o, const TWynikiSprawdzenia& w);

} // namespace wg::cli
