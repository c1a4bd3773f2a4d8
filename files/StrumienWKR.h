#pragma once
// Line-oriented text files of the program: one value per line, numbers that never follow
// the regional settings. The reader works on a text held in memory or streams a source
// through a buffer; either way it knows how much is left and never reads past the end.
// The writer builds a text in memory or hands it to a sink piece by piece.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include "podstawa/Cp1250.h"
#include "podstawa/Cytat.h"
#include "podstawa/ZapisLiczb.h"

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



// Where a streaming reader takes its bytes from.
class ZrodloWKR {
  public:
    virtual ~ZrodloWKR() = default;
    // Up to `ile` next bytes into `dokad`; 0 only at the end. Throws on a failure.
    virtual size_t Czytaj(char* dokad, size_t ile) = 0;
    // At most how many bytes are still to come (for a file: its size less what was read).
    virtual unsigned long long Pozostalo() const = 0;
};

class CzytnikWKR {
  public:
    // The reader keeps a view of the text, which must outlive it.
    explicit CzytnikWKR(std::string_view tresc) : t_(tresc.data()), n_(tresc.size()) {}
    explicit CzytnikWKR(const char* tresc) : CzytnikWKR(std::string_view(tresc)) {}
    CzytnikWKR(std::string&&) = delete;
    // Streams the source through a buffer that holds a piece of it (longer only while a
    // single line is longer). The source must outlive the reader.
    explicit CzytnikWKR(ZrodloWKR& zrodlo);
    ~CzytnikWKR();

    // The first line without its end, or the first `najwyzej` bytes when no line ends
    // within them, read no further than that and not consumed.
    std::string_view PierwszyWiersz(size_t najwyzej);

    // From here on texts are converted from Windows-1250 (old files).
    void UstawCp1250(bool cp1250) { cp1250_ = cp1250; }

    // The rest of the line up to its end (CR LF, LF or CR), with all blanks. Empty at
    // the end of the file. Invalid UTF-8 is repaired, so the text is always valid.
    std::string Tekst();
    // True when the next line is exactly `s` (compared before any conversion); the line
    // is consumed either way. Spares building a text just to compare a marker.
    bool WierszRowny(std::string_view s);
    // Passes over a line whose text is not needed.
    void PominTekst();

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
    bool Koniec() { return !Jest(); }
    bool KoniecPrzedLiczba();

    // At most how many bytes are left to read.
    unsigned long long PozostaleBajty() const { return (n_ - p_) + (zrodlo_ ? zrodlo_->Pozostalo() : 0); }

    // Line number (from 1) of the next character to be read.
    long long Wiersz() const { return wiersz_; }

  private:
    // A character is available at p_ (the buffer is refilled when the source has more;
    // the bytes from kotwica_ on are kept).
    bool Jest() { return p_ < n_ || Dociagnij(); }
    bool Dociagnij(size_t najwyzej = SIZE_MAX);
    // The line from p_ to its end, consumed with its line end; valid until the next read.
    std::string_view Wiersz1();
    std::string_view Wyraz();
    void PominKoniecWiersza();

    const char* t_;
    size_t n_;
    size_t p_ = 0;
    size_t kotwica_ = 0;
    long long wiersz_ = 1;
    bool cp1250_ = false;
    ZrodloWKR* zrodlo_ = nullptr;
    bool wyczerpane_ = false;
    std::unique_ptr<char[]> bufor_;
    size_t pojemnosc_ = 0;
};

// How many of the k+1 records that a count announces the rest of the file can hold, when
// every record but the last takes at least `bajtyRekordu` bytes: a list can be reserved
// for that many without a count making the reader allocate more than the file describes.
inline size_t IleRekordowMiesci(const CzytnikWKR& r, long long k, size_t bajtyRekordu) {
    if (k < 0) return 0;
    const unsigned long long zapowiedziane = static_cast<unsigned long long>(k) + 1;
    const unsigned long long miesci = r.PozostaleBajty() / bajtyRekordu + 1;
    return static_cast<size_t>(zapowiedziane < miesci ? zapowiedziane : miesci);
}

// Reads the k+1 records that a count announces, as long as the file has them: a record
// that would start past the end is not created, so a count cannot make the reader
// allocate more than the file describes. Every record starts with a number.
template <typename F> void CzytajRekordy(CzytnikWKR& r, long long k, F czytaj) {
    for (long long i = 0; i <= k; ++i) {
        if (r.KoniecPrzedLiczba()) break;
        czytaj();
    }
}

// Builds a file: every value on its own line, lines ended with CR LF. In memory, or
// through a sink that gets the text in pieces of about Blok bytes.
class PisarzWKR {
  public:
    using Ujscie = std::function<void(std::string_view)>;
    static constexpr size_t Blok = size_t{1} << 20;

    PisarzWKR() = default;
    explicit PisarzWKR(Ujscie ujscie);

    // A text on its own line; CR and LF inside it become blanks, invalid UTF-8 is repaired.
    void Tekst(std::string_view s);
    void Calkowita(long long v);
    // Sign position (blank or "-"), 17 significant digits, three exponent digits:
    // " 1.5000000000000000E+000". Non-finite values are written " NAN", " INF", "-INF".
    void Rzeczywista(double v);
    void Flaga(bool b) { Calkowita(b ? 1 : 0); }

    // Hands what is held to the sink (without a sink: nothing to do).
    void Oproznij();

    // What is held (without a sink: the whole text).
    std::string_view Tresc() const { return {s_.data(), n_}; }
    std::string Zabierz() {
        s_.resize(n_);
        n_ = 0;
        return std::move(s_);
    }

  private:
    // Room for `ile` more bytes at the returned place; Przesun then marks what was
    // written. The string is only storage: its first n_ bytes are the text.
    char* Miejsce(size_t ile) {
        if (s_.size() - n_ < ile) Zrob(ile);
        return s_.data() + n_;
    }
    void Przesun(const char* koniec) { n_ = static_cast<size_t>(koniec - s_.data()); }
    void Zrob(size_t ile);
    void PoWierszu() {
        if (ujscie_ && n_ >= Blok) Oproznij();
    }

    std::string s_;
    size_t n_ = 0;
    Ujscie ujscie_;
};


} // namespace wg
