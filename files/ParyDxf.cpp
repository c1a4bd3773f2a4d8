/*
 * Splits ASCII DXF text into code/value pairs without copying it. The reader keeps an offset into
 * the viewed text and a count of lines consumed, and each pair takes two lines through Wiersz, so
 * pair values are views into the caller's text. Faults carry the number of the code's line.
 * LiczbaDxf turns a value into a finite double, and DxfBinarny tells the binary form apart before
 * pair reading starts.
 */
#include "ParyDxf.h"

#include "podstawa/Komunikaty.h"
#include "files/StrumienWKR.h"

#include <charconv>
#include <cmath>

namespace wg {

namespace {

// Strips CR, spaces and tabs from the end but only spaces and tabs from the front. Wiersz splits
// at LF alone, so the CR of a CRLF line end goes here: " 10\r" becomes "10".
std::string_view Przytnij(std::string_view w) {
    while (!w.empty() && (w.back() == '\r' || w.back() == ' ' || w.back() == '\t')) w.remove_suffix(1);
    while (!w.empty() && (w.front() == ' ' || w.front() == '\t')) w.remove_prefix(1);
    return w;
}

} // namespace

// Only the first 32 bytes are searched, so text quoting the sentinel further on does not count as
// binary.
bool DxfBinarny(std::string_view tresc) { return tresc.substr(0, 32).find("Binary DXF\r\n\x1a") != std::string_view::npos; }

bool LiczbaDxf(std::string_view tekst, double& wynik) {
    tekst = Przytnij(tekst);
    // from_chars does not take a leading plus, so one is dropped first: "+1.5" converts as "1.5",
    // while "++1" still fails.
    if (!tekst.empty() && tekst.front() == '+') tekst.remove_prefix(1);
    if (tekst.empty() || tekst.size() > 64) return false;
    // from_chars alone would also take "inf", "nan" and hexadecimal forms.
    for (char c : tekst)
        if (!((c >= '0' && c <= '9') || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E')) return false;
    double v = 0.0;
    const auto [koniec, blad] = std::from_chars(tekst.data(), tekst.data() + tekst.size(), v);
    // The end check rejects text the character filter let through but from_chars stops early on:
    // "1.5-2" stops at '-'. A value too large for a double gives an error code.
    if (blad != std::errc() || koniec != tekst.data() + tekst.size() || !std::isfinite(v)) return false;
    wynik = v;
    return true;
}

TCzytnikParDxf::TCzytnikParDxf(std::string_view tresc) : t_(tresc) {
    // A byte-order mark before the first code (some writers of UTF-8 files put one).
    if (t_.starts_with("\xEF\xBB\xBF")) p_ = 3;
}

std::string_view TCzytnikParDxf::Wiersz() {
    size_t z = t_.find('\n', p_);
    if (z == std::string_view::npos) z = t_.size();
    const std::string_view w = t_.substr(p_, z - p_);
    // Steps past the LF. After a last line without one, p_ ends at size plus one, which Nastepna
    // treats as the end.
    p_ = z + 1;
    ++wiersz_;
    return Przytnij(w);
}

std::optional<TParaDxf> TCzytnikParDxf::Nastepna() {
    // Blank lines after the last pair end the file, as some writers leave them.
    for (size_t q = p_;; ++q) {
        if (q >= t_.size()) return std::nullopt;
        const char c = t_[q];
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') break;
    }
    TParaDxf para;
    // wiersz_ counts lines already read, so plus one is the number of the code line about to be
    // read.
    para.Wiersz = wiersz_ + 1;
    const std::string_view kod = Wiersz();
    int v = 0;
    const auto [koniec, blad] = std::from_chars(kod.data(), kod.data() + kod.size(), v);
    // A code must be the whole trimmed line, so "1.0" fails at the point and an empty line fails
    // too.
    if (kod.empty() || blad != std::errc() || koniec != kod.data() + kod.size() || v < -32768 || v > 32767)
        throw BladParyDxf(para.Wiersz, TekstKomunikatu(PrzyczynaDxfKod, {CytatWKR(kod)}));
    // Catches a code with no line after it: for "0" or "0\n", p_ is 2 and not below the size,
    // while "0\nX" gives value "X".
    if (p_ >= t_.size()) throw BladParyDxf(para.Wiersz, PrzyczynaDxfBezWartosci);
    para.Kod = v;
    para.Wartosc = Wiersz();
    return para;
}

} // namespace wg
