#include "BuforZapisu.h"

namespace wg {

char* ZapiszLiczbeNaukowa(char* p, double x, int cyfry, int cyfryWykladnika) {
    if (!std::isfinite(x) || x == 0.0) x = 0.0; // also turns -0 into 0
    *p++ = x < 0 ? '-' : ' ';
    // The digits go where they stay; only the exponent is rewritten.
    const auto [koniec, blad] = std::to_chars(p, p + 64, std::fabs(x), std::chars_format::scientific, cyfry);
    char* e = blad == std::errc() ? koniec : p;
    char znakWykladnika = '+';
    char cyfryW[8];
    int ile = 0;
    if (blad == std::errc()) {
        // to_chars ends with 'e', a sign and two or three digits.
        while (e > p && e[-1] != 'e') --e;
        if (e > p) {
            const char* w = e;
            --e;
            if (*w == '+' || *w == '-') znakWykladnika = *w++;
            while (w < koniec && *w == '0' && koniec - w > 1) ++w; // no leading zeros, as an integer
            while (w < koniec && ile < 8) cyfryW[ile++] = *w++;
        } else {
            e = koniec;
        }
    }
    if (ile == 0) cyfryW[ile++] = '0';
    *e++ = 'E';
    *e++ = znakWykladnika == '-' ? '-' : '+';
    for (int i = ile; i < cyfryWykladnika; ++i) *e++ = '0';
    std::memcpy(e, cyfryW, static_cast<size_t>(ile));
    return e + ile;
}

char* ZapiszLiczbeStala(char* p, double x, int miejsca) {
    const auto [koniec, blad] = std::to_chars(p, p + 64, x, std::chars_format::fixed, miejsca);
    if (blad != std::errc()) {
        *p = '0';
        return p + 1;
    }
    char* k = koniec;
    if (std::memchr(p, '.', static_cast<size_t>(k - p))) {
        while (k[-1] == '0') --k;
        if (k[-1] == '.') --k;
    }
    if (k - p == 2 && p[0] == '-' && p[1] == '0') {
        *p = '0';
        return p + 1;
    }
    return k;
}

} // namespace wg
