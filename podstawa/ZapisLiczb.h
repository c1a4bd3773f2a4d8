#pragma once
// The program's own forms of numbers, the same whatever the locale: the fixed scientific
// form of the exports and of the profile file, and the short fixed-point form.

#include <cstddef>
#include <string>

namespace wg {

// The fixed scientific form at p: sign position (blank or '-'), one digit, a point,
// `cyfry` digits, 'E', exponent sign and at least `cyfryWykladnika` exponent digits.
// Not-finite values and -0 are written as zero. The digits are those of the exact value
// rounded to nearest, ties to even (as to_chars gives them). Needs 68 + cyfryWykladnika
// bytes at p, and may write that far beyond the end it returns.
char* ZapiszLiczbeNaukowa(char* p, double x, int cyfry, int cyfryWykladnika);

// A real with up to `miejsca` decimals, trailing zeros and a bare point dropped, -0 as 0;
// "0" when it would take more than 64 characters. Needs 64 bytes at p.
char* ZapiszLiczbeStala(char* p, double x, int miejsca);

// A real as the profile file keeps it: the scientific form with 17 significant digits,
// not-finite values as NAN, INF or -INF. The room the form may need in `b`, and the form
// written into `b`; returns its end.
inline constexpr size_t NajdluzszaRzeczywista = 72;
char* ZapiszRzeczywista(char* b, double v);

// The 24-character form of a real, without the line end.
std::string FormatujRzeczywista(double v);

} // namespace wg
