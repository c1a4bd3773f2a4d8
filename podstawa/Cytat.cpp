#include "Cytat.h"

#include "podstawa/Utf8.h"

namespace wg {

std::string CytatWKR(std::string_view s) {
    constexpr size_t Najwiecej = 40;
    const std::string_view poczatek = s.substr(0, Najwiecej);
    // A sequence cut in half is repaired into U+FFFD, which is fine in a message; so is a
    // control character (a NUL of a damaged file would end the text in a message box).
    std::string w;
    for (size_t i = 0; i < poczatek.size();) {
        const char32_t c = NastepnyZnakUtf8(poczatek, i);
        DopiszUtf8(w, c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) ? ZnakZastepczy : c);
    }
    return s.size() > Najwiecej ? w + "…" : w;
}

} // namespace wg
