/*
 * Builds the title block's default lines: labels, blank lines and rules made of 80 em dashes.
 */
#include "Dokument.h"

namespace wg {

std::vector<std::string> TTabelka::LinieDomyslne() {
    std::string kreska;
    for (int i = 0; i < 80; ++i) kreska += "—";
    return {"INWESTOR:", "", kreska, "INWESTYCJA:", "", kreska, "BIURO PROJEKTOWE:", "", kreska,
            "PROJEKTANT:", kreska, "SPRAWDZIŁ:", kreska, "NAZWA RYSUNKU:", kreska, "NR. RYSUNKU:",
            "DATA:"};
}

} // namespace wg
