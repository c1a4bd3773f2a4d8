/*
 * Reads and writes the program's line-per-value text files. The reader walks a view of the whole
 * file with a position and a line counter: a number skips leading separators, takes one word,
 * parses it strictly and drops the rest of its line, while a text takes the whole line and is
 * converted or repaired into UTF-8. The writer appends each value followed by CR LF, reals in a
 * fixed scientific form that the real parser reads back. A number that fails to parse raises an
 * error that carries the line where it began and a short quote of it.
 */
#include "StrumienWKR.h"

#include "Utf8.h"
#include "graphics/Komunikaty.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace wg {

std::string CytatWKR(std::string_view s) {
    constexpr size_t Najwiecej = 40;
    const std::string_view poczatek = s.substr(0, Najwiecej);
    // A sequence cut in half is repaired into U+FFFD, which is fine in a message; so is a
    // control character (a NUL of a damaged file would end the text in a message box).
    std::string w;
    for (size_t i = 0; i < poczatek.size();) {
        const char32_t c = NastepnyZnakUtf8(poczatek, i);
        // C0 controls, DEL and the C1 range 0x80–0x9F are all replaced.
        DopiszUtf8(w, c < 0x20 || c == 0x7F || (c >= 0x80 && c < 0xA0) ? ZnakZastepczy : c);
    }
    return s.size() > Najwiecej ? w + "…" : w;
}

BladOdczytuWKR::BladOdczytuWKR(long long wiersz, std::string tekst)
    : std::runtime_error(TekstKomunikatu(SzczegolNieLiczbaWWierszu, {std::to_string(wiersz), CytatWKR(tekst)})),
      wiersz_(wiersz), tekst_(std::move(tekst)) {}

namespace {

// Any byte below 33 ends a word, so tabs, CR, LF and NUL all separate, while UTF-8 bytes (0x80 and
// up) never do.
bool Separator(char c) { return static_cast<unsigned char>(c) < 33; }

bool Cyfra(char c) { return c >= '0' && c <= '9'; }

// Only letters of a are folded, so b must be upper case: "inf", "Inf" and "INF" all match "INF".
bool RowneBezWielkosci(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'a' && x <= 'z' ? x - 32 : x) == y;
           });
}

// Strict decimal integer: optional sign and digits, within 32 bits.
bool ParsujCalkowita(std::string_view s, int32_t& v) {
    bool minus = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        minus = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || !std::all_of(s.begin(), s.end(), Cyfra)) return false;
    while (s.size() > 1 && s[0] == '0') s.remove_prefix(1);
    // Leading zeros are dropped first, so "0000000005" passes; more than 10 digits cannot fit in
    // 32 bits, and the limit keeps from_chars within long long.
    if (s.size() > 10) return false;
    long long w = 0;
    std::from_chars(s.data(), s.data() + s.size(), w);
    // Negating after the magnitude lets "-2147483648" through, since 2147483648 fits in long long.
    if (minus) w = -w;
    if (w < std::numeric_limits<int32_t>::min() || w > std::numeric_limits<int32_t>::max()) return false;
    v = static_cast<int32_t>(w);
    return true;
}

// Decimal number with a point and an optional exponent; also the non-finite forms that
// the writer uses. Overflow is refused, underflow gives zero.
bool ParsujRzeczywista(std::string_view s, double& v) {
    if (RowneBezWielkosci(s, "NAN")) {
        v = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    // The sign is stripped because from_chars does not accept a leading '+'; it is applied at the
    // end.
    bool minus = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        minus = s[0] == '-';
        s.remove_prefix(1);
    }
    if (RowneBezWielkosci(s, "INF")) {
        v = minus ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    size_t i = 0, cyfry = 0;
    // "123.4" gives 3 and "0.005" gives -2: zeros after the point count down until the first
    // nonzero digit.
    long long rzad = 0; // decimal position of the first significant digit, roughly
    bool znaczaca = false;
    while (i < s.size() && Cyfra(s[i])) {
        if (s[i] != '0') znaczaca = true;
        if (znaczaca) ++rzad;
        ++i, ++cyfry;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && Cyfra(s[i])) {
            if (!znaczaca && s[i] != '0') znaczaca = true;
            if (!znaczaca) --rzad;
            ++i, ++cyfry;
        }
    }
    if (cyfry == 0) return false;
    long long wykladnik = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool minusW = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) minusW = s[i++] == '-';
        size_t cyfryW = 0;
        while (i < s.size() && Cyfra(s[i])) {
            // The clamp keeps a long run of exponent digits from overflowing while staying far
            // beyond any double's range.
            wykladnik = std::min(wykladnik * 10 + (s[i] - '0'), 1000000LL);
            ++i, ++cyfryW;
        }
        if (cyfryW == 0) return false;
        if (minusW) wykladnik = -wykladnik;
    }
    // Anything left over, such as a second point or a comma, fails the whole word.
    if (i != s.size()) return false;
    double w = 0.0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), w);
    // from_chars reports overflow and underflow alike; the estimated magnitude tells them apart:
    // "1e400" gives 1+400 > 0 and is refused, "1e-400" gives 1−400 and becomes 0, and "0e999" has
    // no significant digit and becomes 0.
    if (ec == std::errc::result_out_of_range) {
        if (znaczaca && rzad + wykladnik > 0) return false;
        w = 0.0;
    } else if (ec != std::errc() || p != s.data() + s.size()) {
        return false;
    }
    if (!std::isfinite(w)) return false;
    v = minus ? -w : w;
    return true;
}

} // namespace

// Counts one line for LF, CR or CR LF and stops on the next line's first character; at the end of
// the text nothing is counted.
void CzytnikWKR::PominKoniecWiersza() {
    while (p_ < t_.size() && t_[p_] != '\r' && t_[p_] != '\n') ++p_;
    if (p_ >= t_.size()) return;
    ++wiersz_;
    if (t_[p_++] == '\r' && p_ < t_.size() && t_[p_] == '\n') ++p_;
}

std::string CzytnikWKR::Tekst() {
    if (Koniec()) return {};
    size_t poczatek = p_;
    while (p_ < t_.size() && t_[p_] != '\r' && t_[p_] != '\n') ++p_;
    std::string_view surowy = t_.substr(poczatek, p_ - poczatek);
    PominKoniecWiersza();
    // The raw view ends before the line end, so the converted text never holds CR or LF.
    return cp1250_ ? Cp1250NaUtf8(surowy) : NaprawUtf8(surowy);
}

bool CzytnikWKR::KoniecPrzedLiczba() {
    while (p_ < t_.size() && Separator(t_[p_])) {
        char c = t_[p_++];
        // A CR directly followed by LF is not counted; the LF is, so CR LF adds one line, not two.
        if (c == '\n' || (c == '\r' && (p_ >= t_.size() || t_[p_] != '\n'))) ++wiersz_;
    }
    return Koniec();
}

std::string_view CzytnikWKR::Wyraz() {
    if (KoniecPrzedLiczba()) return {};
    size_t poczatek = p_;
    while (p_ < t_.size() && !Separator(t_[p_])) ++p_;
    std::string_view wyraz = t_.substr(poczatek, p_ - poczatek);
    // Whatever follows the number on its line is ignored.
    PominKoniecWiersza();
    return wyraz;
}

int32_t CzytnikWKR::Calkowita() {
    // The line is taken after the separators are skipped, so an error names the line the number
    // stands on, not an earlier blank one.
    long long wiersz = (KoniecPrzedLiczba(), wiersz_);
    std::string_view w = Wyraz();
    // Wyraz is empty only at the end of the text, where a number reads as 0.
    if (w.empty()) return 0;
    int32_t v;
    if (!ParsujCalkowita(w, v)) throw BladOdczytuWKR(wiersz, std::string(w));
    return v;
}

double CzytnikWKR::Rzeczywista() {
    long long wiersz = (KoniecPrzedLiczba(), wiersz_);
    std::string_view w = Wyraz();
    if (w.empty()) return 0.0;
    double v;
    if (!ParsujRzeczywista(w, v)) throw BladOdczytuWKR(wiersz, std::string(w));
    return v;
}

void PisarzWKR::Tekst(std::string_view s) {
    // Only the part appended now is scanned, so the CR LF of earlier lines stays.
    size_t start = s_.size();
    if (PoprawnyUtf8(s))
        s_.append(s);
    else
        s_.append(NaprawUtf8(s));
    std::replace_if(s_.begin() + static_cast<std::ptrdiff_t>(start), s_.end(),
                    [](char c) { return c == '\r' || c == '\n'; }, ' ');
    s_.append("\r\n");
}

void PisarzWKR::Calkowita(long long v) {
    char b[24];
    auto r = std::to_chars(b, b + sizeof b, v);
    s_.append(b, r.ptr);
    s_.append("\r\n");
}

std::string FormatujRzeczywista(double v) {
    if (std::isnan(v)) return " NAN";
    if (std::isinf(v)) return v < 0 ? "-INF" : " INF";
    char b[40];
    // to_chars ignores the locale, so a program that set a decimal comma cannot leak it here.
    auto r = std::to_chars(b, b + sizeof b, std::fabs(v), std::chars_format::scientific, 16);
    std::string_view s(b, static_cast<size_t>(r.ptr - b));
    size_t e = s.find('e');
    std::string w;
    w.reserve(24);
    // Negative zero gets a blank, so -0.0 reads back as +0.0.
    w.push_back(std::signbit(v) && v != 0.0 ? '-' : ' ');
    w.append(s.substr(0, e));
    w.push_back('E');
    // s[e + 1] is the exponent's sign; to_chars writes at least two exponent digits ("e+00"),
    // which are padded to three: "E+000".
    w.push_back(s[e + 1]);
    std::string_view cyfry = s.substr(e + 2);
    w.append(3 - std::min<size_t>(3, cyfry.size()), '0');
    w.append(cyfry);
    return w;
}

void PisarzWKR::Rzeczywista(double v) {
    s_.append(FormatujRzeczywista(v));
    s_.append("\r\n");
}

} // namespace wg
