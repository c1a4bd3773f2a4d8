#pragma once
// Numbers typed by the user and numbers written back into cells and drawing texts.
// The system decimal separator is always passed in; nothing here reads a locale.

#include <stdexcept>
#include <string>
#include <string_view>

namespace wg {

// A text that does not convert to a number. Carries the offending text.
class BladKonwersji : public std::runtime_error {
  public:
    explicit BladKonwersji(std::string tekst);
    const std::string& Tekst() const { return tekst_; }

  private:
    std::string tekst_;
};

// Converts a typed real. First with the system separator; then with the other of
// comma/point replaced by the system separator, so "2,5" and "2.5" both give 2.5.
// Blanks around the number are allowed, thousands separators are not. Non-finite
// results (overflow) are refused. Throws BladKonwersji.
double TekstNaLiczbe(std::string_view tekst, char separator);

// Plain integer conversion (optional sign, digits, blanks around). Throws BladKonwersji.
long long TekstNaCalkowita(std::string_view tekst);

// Formats with a fixed number of decimals, like the patterns "0", "0.0", "0.00",
// "0.000" with the given separator. Rounding: the value is first taken at 15
// significant digits (so 2.675, stored as 2.67499999..., is treated as typed), then
// rounded half away from zero, as a person rounds decimals. A result that is zero is
// written without a minus sign.
std::string FormatujLiczbe(double wartosc, int miejsca, char separator);
// The same appended to `wynik`: a text built around a number needs no temporary.
void DopiszLiczbe(std::string& wynik, double wartosc, int miejsca, char separator);

} // namespace wg
