#include "Liczby.h"

#include "podstawa/Komunikaty.h"

#include <charconv>
#include <cmath>
#include <algorithm>
#include <cstring>
#include <memory>

namespace wg {

BladKonwersji::BladKonwersji(std::string tekst)
    : std::runtime_error(TekstKomunikatu(KomunikatNieLiczba, {tekst})), tekst_(std::move(tekst)) {}

namespace {

bool Bialy(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string_view Przytnij(std::string_view s) {
    while (!s.empty() && Bialy(s.front())) s.remove_prefix(1);
    while (!s.empty() && Bialy(s.back())) s.remove_suffix(1);
    return s;
}

// Decimal order of magnitude of a canonical number text (digits, '.', 'e'), enough to
// tell an overflow from an underflow.
long RzadWielkosci(const std::string& kanon) {
    size_t e = kanon.find('e');
    std::string_view mantysa(kanon.data(), e == std::string::npos ? kanon.size() : e);
    long wykladnik = 0;
    if (e != std::string::npos) {
        const char* p = kanon.data() + e + 1;
        bool minus = *p == '-';
        if (*p == '+' || *p == '-') ++p;
        for (; p < kanon.data() + kanon.size(); ++p) wykladnik = std::min(wykladnik * 10 + (*p - '0'), 100000L);
        if (minus) wykladnik = -wykladnik;
    }
    long pozycja = 0; // digits before the point, counted from the first non-zero digit
    bool znaleziona = false, poPrzecinku = false;
    for (char c : mantysa) {
        if (c == '.') {
            poPrzecinku = true;
            continue;
        }
        if (!znaleziona && c == '0') {
            if (poPrzecinku) --pozycja;
            continue;
        }
        znaleziona = true;
        if (!poPrzecinku) ++pozycja;
    }
    return pozycja + wykladnik;
}

// Strict grammar: [sign] digits [sep digits] [e [sign] digits], with at least one
// digit in the mantissa. Returns false when the text does not follow it.
bool Konwertuj(std::string_view s, char separator, double& wynik) {
    s = Przytnij(s);
    std::string kanon;
    kanon.reserve(s.size());
    size_t i = 0;
    bool minus = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) minus = s[i++] == '-';
    size_t cyfry = 0;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') kanon.push_back(s[i++]), ++cyfry;
    if (i < s.size() && s[i] == separator) {
        kanon.push_back('.');
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') kanon.push_back(s[i++]), ++cyfry;
    }
    if (cyfry == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        kanon.push_back('e');
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) kanon.push_back(s[i++]);
        size_t wykladnik = 0;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') kanon.push_back(s[i++]), ++wykladnik;
        if (wykladnik == 0) return false;
    }
    if (i != s.size()) return false;
    double v = 0.0;
    auto [p, ec] = std::from_chars(kanon.data(), kanon.data() + kanon.size(), v);
    if (p != kanon.data() + kanon.size()) return false;
    if (ec == std::errc::result_out_of_range) {
        // Underflow to zero is harmless; overflow is not a number a user meant.
        if (RzadWielkosci(kanon) > 0) return false;
        v = 0.0;
    } else if (ec != std::errc()) {
        return false;
    }
    if (!std::isfinite(v)) return false;
    wynik = minus ? -v : v;
    return true;
}

} // namespace

double TekstNaLiczbe(std::string_view tekst, char separator) {
    double v;
    if (Konwertuj(tekst, separator, v)) return v;
    std::string zamiana(tekst);
    for (char& c : zamiana)
        if (c == '.' || c == ',') c = separator;
    if (Konwertuj(zamiana, separator, v)) return v;
    throw BladKonwersji(std::string(tekst));
}

long long TekstNaCalkowita(std::string_view tekst) {
    std::string_view s = Przytnij(tekst);
    bool minus = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        minus = s[0] == '-';
        s.remove_prefix(1);
    }
    long long v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || p != s.data() + s.size() || s[0] == '-' || s[0] == '+')
        throw BladKonwersji(std::string(tekst));
    return minus ? -v : v;
}

void DopiszLiczbe(std::string& wynik, double wartosc, int miejsca, char separator) {
    if (std::isnan(wartosc)) {
        wynik += "NAN";
        return;
    }
    if (std::isinf(wartosc)) {
        wynik += wartosc < 0 ? "-INF" : "INF";
        return;
    }
    if (miejsca < 0) miejsca = 0;
    // 15 significant digits, d.dddddddddddddde±X, correctly rounded from the binary value.
    char naukowy[40];
    const auto wynikZapisu =
        std::to_chars(naukowy, naukowy + sizeof naukowy, std::abs(wartosc), std::chars_format::scientific, 14);
    constexpr int Znaczace = 15;
    char cyfry[Znaczace];
    cyfry[0] = naukowy[0];
    std::memcpy(cyfry + 1, naukowy + 2, Znaczace - 1);
    int wykladnik = 0;
    {
        const char* e = naukowy + 2 + (Znaczace - 1) + 1; // past 'e'
        const bool minus = *e == '-';
        std::from_chars(e + 1, wynikZapisu.ptr, wykladnik);
        if (minus) wykladnik = -wykladnik;
    }
    // Value = 0.cyfry × 10^(wykladnik + 1): that many integer digits (may be <= 0), and as
    // many kept digits before rounding as the integer digits and the decimals together.
    int calkowite = wykladnik + 1;
    const int zachowane = calkowite + miejsca;
    // The digits of the result, integer and fraction without the separator. Numbers of the
    // drawing fit the buffer on the stack; only absurd magnitudes or decimals use the heap.
    char lokalne[400];
    std::unique_ptr<char[]> duze;
    const size_t potrzeba = static_cast<size_t>(std::max(zachowane, 0)) + static_cast<size_t>(miejsca) + 4;
    char* w = lokalne;
    if (potrzeba > sizeof lokalne) {
        duze = std::make_unique<char[]>(potrzeba);
        w = duze.get();
    }
    int n = 0; // digits in w
    bool zero = true;
    if (zachowane < 0) {
        // Below half of the last decimal place: all zeros.
        std::memset(w, '0', static_cast<size_t>(1 + miejsca));
        n = 1 + miejsca;
        calkowite = 1;
    } else {
        // One place at the front for a carry out of the first digit.
        char* t = w + 1;
        const int zCyfr = std::min(zachowane, Znaczace);
        std::memcpy(t, cyfry, static_cast<size_t>(zCyfr));
        if (zachowane > zCyfr) std::memset(t + zCyfr, '0', static_cast<size_t>(zachowane - zCyfr));
        int dlugosc = zachowane;
        if (zachowane < Znaczace && cyfry[zachowane] >= '5') {
            int k = dlugosc - 1;
            while (k >= 0 && t[k] == '9') t[k--] = '0';
            if (k >= 0) {
                ++t[k];
            } else {
                --t;
                t[0] = '1';
                ++dlugosc;
                ++calkowite;
            }
        }
        // At least one integer digit: zeros in front of a pure fraction.
        int przod = 0;
        if (calkowite < 1) {
            przod = 1 - calkowite;
            calkowite = 1;
        }
        if (przod > 0) std::memmove(w + przod, t, static_cast<size_t>(dlugosc));
        else if (t != w) std::memmove(w, t, static_cast<size_t>(dlugosc));
        std::memset(w, '0', static_cast<size_t>(przod));
        n = przod + dlugosc;
        if (n < calkowite + miejsca) {
            std::memset(w + n, '0', static_cast<size_t>(calkowite + miejsca - n));
            n = calkowite + miejsca;
        }
        for (int i = 0; i < n && zero; ++i) zero = w[i] == '0';
    }
    const int liczbaCalkowitych = n - miejsca;
    // The integer part without leading zeros, keeping one.
    int start = 0;
    while (start + 1 < liczbaCalkowitych && w[start] == '0') ++start;
    if (wartosc < 0 && !zero) wynik.push_back('-');
    wynik.append(w + start, static_cast<size_t>(liczbaCalkowitych - start));
    if (miejsca > 0) {
        wynik.push_back(separator);
        wynik.append(w + liczbaCalkowitych, static_cast<size_t>(miejsca));
    }
}

std::string FormatujLiczbe(double wartosc, int miejsca, char separator) {
    std::string wynik;
    DopiszLiczbe(wynik, wartosc, miejsca, separator);
    return wynik;
}

} // namespace wg
