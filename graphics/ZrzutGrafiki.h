#pragma once
// A display list as readable text: one line per element, so that two lists compare as
// text and an unintended change reads as a line diff. Meant for tests and debugging.
//
// A line holds the kind, the colour and width, then only the fields that differ from a
// new element (or, for the derived fields, from what the points give): two elements
// with the same line are equal in every field.

#include "graphics/Grafika.h"

#include <string>

namespace wg {

// For example: Linia k=008000 g=1 p=(650,1000)(1050,990)
std::string ZrzutElementu(const GElement& e);

// One line per element of Elementy, each ending with '\n'; a first line with the list's
// own fields only when they are not zero or empty.
std::string ZrzutGrafiki(const GGrafika& g);

} // namespace wg
