#include "StrumienWKR.h"

#include "Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace wg {

std::string CytatWKR(std::string_view s) {
    constexpr size_t Najwiecej = 40;
    if (s.size() <= Najwiecej) return NaprawUtf8(s);
    // A sequence cut in half is repaired into U+FFFD, which is fine in a message.
    return NaprawUtf8(s.substr(0, Najwiecej)) + "…";
}

BladOdczytuWKR::BladOdczytuWKR(long long wiersz, std::string tekst)
    : std::runtime_error("wiersz " + std::to_string(wiersz) + ": „" + CytatWKR(tekst) + "” nie jest liczbą"),
      wiersz_(wiersz), tekst_(std::move(tekst)) {}

namespace {

constexpr char16_t TablicaCp1250[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, 0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A,
    0x0164, 0x017D, 0x0179, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0xFFFD, 0x2122,
    0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6,
    0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, 0x00B0, 0x00B1, 0x02DB, 0x0142,
    0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, 0x0154,
    0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD,
    0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA,
    0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4,
    0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

bool Separator(char c) { return static_cast<unsigned char>(c) < 33; }

bool Cyfra(char c) { return c >= '0' && c <= '9'; }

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
    if (s.size() > 10) return false;
    long long w = 0;
    std::from_chars(s.data(), s.data() + s.size(), w);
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
            wykladnik = std::min(wykladnik * 10 + (s[i] - '0'), 1000000LL);
            ++i, ++cyfryW;
        }
        if (cyfryW == 0) return false;
        if (minusW) wykladnik = -wykladnik;
    }
    if (i != s.size()) return false;
    double w = 0.0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), w);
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

std::string Cp1250NaUtf8(std::string_view s) {
    std::string w;
    w.reserve(s.size() + s.size() / 4);
    for (char c : s) {
        auto b = static_cast<unsigned char>(c);
        if (b < 0x80)
            w.push_back(c);
        else
            DopiszUtf8(w, TablicaCp1250[b - 0x80]);
    }
    return w;
}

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
    return cp1250_ ? Cp1250NaUtf8(surowy) : NaprawUtf8(surowy);
}

bool CzytnikWKR::KoniecPrzedLiczba() {
    while (p_ < t_.size() && Separator(t_[p_])) {
        char c = t_[p_++];
        if (c == '\n' || (c == '\r' && (p_ >= t_.size() || t_[p_] != '\n'))) ++wiersz_;
    }
    return Koniec();
}

std::string_view CzytnikWKR::Wyraz() {
    if (KoniecPrzedLiczba()) return {};
    size_t poczatek = p_;
    while (p_ < t_.size() && !Separator(t_[p_])) ++p_;
    std::string_view wyraz = t_.substr(poczatek, p_ - poczatek);
    PominKoniecWiersza();
    return wyraz;
}

int32_t CzytnikWKR::Calkowita() {
    long long wiersz = (KoniecPrzedLiczba(), wiersz_);
    std::string_view w = Wyraz();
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
    w.push_back(std::signbit(v) && v != 0.0 ? '-' : ' ');
    w.append(s.substr(0, e));
    w.push_back('E');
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
