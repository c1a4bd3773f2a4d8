#pragma once
// Quoting a text read from a file in a message.

#include <string>
#include <string_view>

namespace wg {

// A text to quote in a message: valid UTF-8, at most 40 bytes of it, control characters
// shown as U+FFFD.
std::string CytatWKR(std::string_view s);

} // namespace wg
