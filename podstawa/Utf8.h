#pragma once
// UTF-8 helpers for texts that may come from old or damaged files.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace wg {

inline constexpr char32_t ZnakZastepczy = 0xFFFD;

// Decodes UTF-8; every byte that does not start a valid sequence becomes U+FFFD.
std::u32string DekodujUtf8(std::string_view s);

// The character that starts at s[i], and i moved past it: walks a text in place, without
// a decoded copy. A byte that does not start a valid sequence gives U+FFFD and one step.
char32_t NastepnyZnakUtf8(std::string_view s, size_t& i);

void DopiszUtf8(std::string& wynik, char32_t c);

// The text with every invalid sequence replaced by U+FFFD (valid text comes back unchanged).
std::string NaprawUtf8(std::string_view s);

bool PoprawnyUtf8(std::string_view s);

} // namespace wg
