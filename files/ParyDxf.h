#pragma once
// An ASCII DXF as the pairs it is made of: a group-code line, then its value line. Shared
// by the readers of DXF drawings; every fault names the line it lies on.

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wg {

// A damaged pair: the line (from 1) and the reason, a Polish text for the user.
class BladParyDxf : public std::runtime_error {
  public:
    BladParyDxf(long long wiersz, const std::string& przyczyna) : std::runtime_error(przyczyna), wiersz_(wiersz) {}
    long long Wiersz() const { return wiersz_; }

  private:
    long long wiersz_;
};

struct TParaDxf {
    int Kod = 0;
    std::string_view Wartosc; // without the line end and the blanks around it
    long long Wiersz = 0;     // of the code; the value stands on the next line
};

// The binary form opens with a sentinel line ending in "Binary DXF", CR LF, SUB.
bool DxfBinarny(std::string_view tresc);

// A real of a DXF value: the C form (a point, an optional exponent), blanks around it
// allowed, nothing that is not finite.
bool LiczbaDxf(std::string_view tekst, double& wynik);

class TCzytnikParDxf {
  public:
    // The reader keeps a view of the text, which must outlive it.
    explicit TCzytnikParDxf(std::string_view tresc);

    // The next pair, or nullopt after the last one. Throws BladParyDxf for a code that is
    // not a whole number from -32768 to 32767 and for a code without its value line.
    std::optional<TParaDxf> Nastepna();

    // Lines read so far.
    long long Wiersze() const { return wiersz_; }

  private:
    std::string_view Wiersz();

    std::string_view t_;
    size_t p_ = 0;
    long long wiersz_ = 0;
};

} // namespace wg
