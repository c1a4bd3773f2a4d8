/*
 * Decodes, checks, encodes and repairs UTF-8 text. One internal routine checks a single sequence,
 * and every public function builds on it. The decoder and the step-by-step reader turn each byte
 * that starts no valid sequence into U+FFFD and move on by one byte. The checker stops at the
 * first such byte. The repair runs the checker first and decodes and re-encodes only when it
 * fails.
 */
#include "podstawa/Utf8.h"

namespace wg {

namespace {

// Length of the valid sequence starting at s[i], or 0 when the bytes there are not one.
size_t DlugoscSekwencji(std::string_view s, size_t i, char32_t& c) {
    const auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    unsigned char b0 = b(i);
    if (b0 < 0x80) {
        c = b0;
        return 1;
    }
    size_t n;
    char32_t min;
    // Lead bytes C0 and C1 are refused because they could only give overlong forms. Bytes from F5
    // up are refused because they would go past U+10FFFF.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        n = 2;
        c = b0 & 0x1F;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        n = 3;
        c = b0 & 0x0F;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        n = 4;
        c = b0 & 0x07;
        min = 0x10000;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as invalid, so only its lead byte is
    // replaced.
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((b(i + k) & 0xC0) != 0x80) return 0;
        c = (c << 6) | (b(i + k) & 0x3F);
    }
    // Overlong forms fall below min. For example, E0 80 80 decodes to 0, which is under 0x800, and
    // is refused.
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
    return n;
}

} // namespace

char32_t NastepnyZnakUtf8(std::string_view s, size_t& i) {
    char32_t c;
    const size_t n = DlugoscSekwencji(s, i, c);
    // On an invalid byte the index moves by one, so the next lead byte is still read.
    i += n == 0 ? 1 : n;
    return n == 0 ? ZnakZastepczy : c;
}

std::u32string DekodujUtf8(std::string_view s) {
    std::u32string wynik;
    wynik.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        char32_t c;
        size_t n = DlugoscSekwencji(s, i, c);
        if (n == 0) {
            wynik.push_back(ZnakZastepczy);
            ++i;
        } else {
            wynik.push_back(c);
            i += n;
        }
    }
    return wynik;
}

void DopiszUtf8(std::string& w, char32_t c) {
    if (c < 0x80) {
        w.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        // For example, U+00E9: 0xE9 >> 6 = 3 gives C3, and 0xE9 & 0x3F = 0x29 gives A9.
        w.push_back(static_cast<char>(0xC0 | (c >> 6)));
        w.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        w.push_back(static_cast<char>(0xE0 | (c >> 12)));
        w.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        w.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        w.push_back(static_cast<char>(0xF0 | (c >> 18)));
        w.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        w.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        w.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

bool PoprawnyUtf8(std::string_view s) {
    for (size_t i = 0; i < s.size();) {
        char32_t c;
        size_t n = DlugoscSekwencji(s, i, c);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string NaprawUtf8(std::string_view s) {
    // Valid input is copied without decoding, so it comes back byte for byte.
    if (PoprawnyUtf8(s)) return std::string(s);
    std::string w;
    w.reserve(s.size() + 8);
    for (char32_t c : DekodujUtf8(s)) DopiszUtf8(w, c);
    return w;
}

} // namespace wg
