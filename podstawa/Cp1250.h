#pragma once
// Windows-1250, the code page of old profile files and of the DXF texts.

#include <string>
#include <string_view>

namespace wg {

// The character of a byte; the five unassigned bytes give U+FFFD.
char32_t ZnakCp1250(unsigned char b);

// The byte of a character, or 0 when the code page lacks it.
unsigned char BajtCp1250(char32_t c);

// Windows-1250 text as UTF-8.
std::string Cp1250NaUtf8(std::string_view s);

} // namespace wg
