#pragma once
// Line-oriented text files of the program: one value per line, numbers that never follow
// the regional settings. The reader works on the whole file held in memory, so it can
// always tell how much is left and never reads past the end.

#include <cstdint>
#include <stdexcept>
#include "graphics/Cp1250.h"

#include <string>
#include <string_view>

namespace wg {

// A number line that does not convert. Carries the line number and the offending text.
class BladOdczytuWKR : public std::runtime_error {
  public:
    BladOdczytuWKR(long long wiersz, std::string tekst);
    long long Wiersz() const { return wiersz_; }
    const std::string& Tekst() const { return tekst_; }

  private:
    long long wiersz_;
    std::string tekst_;
};

// A text to quote in a message: valid UTF-8, at most 40 bytes of it, control characters
// shown as U+FFFD.
std::string CytatWKR(std::string_view s);


class CzytnikWKR {
  public:
    // The reader keeps a view of the text, which must outlive it.
    explicit CzytnikWKR(std::string_view tresc) : t_(tresc) {}
    explicit CzytnikWKR(const char* tresc) : t_(tresc) {}
    CzytnikWKR(std::string&&) = delete;

    // From here on texts are converted from Windows-1250 (old files).
    void UstawCp1250(bool cp1250) { cp1250_ = cp1250; }

    // The rest of the line up to its end (CR LF, LF or CR), with all blanks. Empty at
    // the end of the file. Invalid UTF-8 is repaired, so the text is always valid.
    std::string Tekst();

    // Numbers: characters below 33 (blanks, tabs, line ends) are skipped first, the
    // number runs to the next such character and the rest of its line is skipped.
    // At the end of the file a number reads as 0. Throws BladOdczytuWKR.
    int32_t Calkowita();
    double Rzeczywista();
    // Unsigned fields of 8 or 16 bits keep the low bits of the integer read.
    uint8_t Bajt() { return static_cast<uint8_t>(Calkowita()); }
    uint16_t Slowo() { return static_cast<uint16_t>(Calkowita()); }
    // The last index of a list: read whole, so lists past 65 535 items open again; a
    // negative one keeps its low 16 bits, as every count was read before.
    long long OstatniIndeks() {
        const int32_t v = Calkowita();
        return v < 0 ? static_cast<uint16_t>(v) : v;
    }

    // True when nothing is left. Before a record that starts with a number the blanks
    // can be skipped first (the number would skip them anyway), so trailing empty
    // lines do not count as one more record.
    bool Koniec() const { return p_ >= t_.size(); }
    bool KoniecPrzedLiczba();

    // Line number (from 1) of the next character to be read.
    long long Wiersz() const { return wiersz_; }

  private:
    std::string_view Wyraz();
    void PominKoniecWiersza();

    std::string_view t_;
    size_t p_ = 0;
    long long wiersz_ = 1;
    bool cp1250_ = false;
};

// Reads the k+1 records that a count announces, as long as the file has them: a record
// that would start past the end is not created, so a count cannot make the reader
// allocate more than the file describes. Every record starts with a number.
template <typename F> void CzytajRekordy(CzytnikWKR& r, long long k, F czytaj) {
    for (long long i = 0; i <= k; ++i) {
        if (r.KoniecPrzedLiczba()) break;
        czytaj();
    }
}

// Builds a file in memory: every value on its own line, lines ended with CR LF.
class PisarzWKR {
  public:
    // A text on its own line; CR and LF inside it become blanks, invalid UTF-8 is repaired.
    void Tekst(std::string_view s);
    void Calkowita(long long v);
    // Sign position (blank or "-"), 17 significant digits, three exponent digits:
    // " 1.5000000000000000E+000". Non-finite values are written " NAN", " INF", "-INF".
    void Rzeczywista(double v);
    void Flaga(bool b) { Calkowita(b ? 1 : 0); }

    const std::string& Tresc() const { return s_; }
    std::string Zabierz() { return std::move(s_); }

  private:
    std::string s_;
};

// The 24-character form of a real, without the line end.
std::string FormatujRzeczywista(double v);

} // namespace wg
