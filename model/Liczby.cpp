#include "Liczby.h"

#include "graphics/Komunikaty.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>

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

std::string FormatujLiczbe(double wartosc, int miejsca, char separator) {
    if (std::isnan(wartosc)) return "NAN";
    if (std::isinf(wartosc)) return wartosc < 0 ? "-INF" : "INF";
    if (miejsca < 0) miejsca = 0;
    // 15 significant digits: d.dddddddddddddde±X
    char bufor[64];
    std::snprintf(bufor, sizeof bufor, "%.14e", std::abs(wartosc));
    std::string cyfry;
    const char* p = bufor;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') cyfry.push_back(*p);
    int wykladnik = std::atoi(p + 1);
    // Value = 0.cyfry × 10^(wykladnik + 1). Digits to keep before rounding:
    int pozycjaPrzecinka = wykladnik + 1; // number of integer digits (may be <= 0)
    int zachowane = pozycjaPrzecinka + miejsca;
    std::string wynikCyfry; // all digits of the result, integer and fraction, no point
    if (zachowane < 0) {
        wynikCyfry.assign(static_cast<size_t>(1 + miejsca), '0');
    } else {
        if (static_cast<int>(cyfry.size()) < zachowane + 1) cyfry.append(zachowane + 1 - cyfry.size(), '0');
        std::string trzymane = cyfry.substr(0, static_cast<size_t>(zachowane));
        bool wGore = cyfry[static_cast<size_t>(zachowane)] >= '5';
        if (wGore) {
            int k = static_cast<int>(trzymane.size()) - 1;
            while (k >= 0 && trzymane[static_cast<size_t>(k)] == '9') trzymane[static_cast<size_t>(k--)] = '0';
            if (k >= 0)
                ++trzymane[static_cast<size_t>(k)];
            else {
                trzymane.insert(trzymane.begin(), '1');
                ++pozycjaPrzecinka;
            }
        }
        // Left-pad so there is at least one integer digit.
        int calkowite = pozycjaPrzecinka;
        if (calkowite < 1) {
            trzymane.insert(0, static_cast<size_t>(1 - calkowite), '0');
            calkowite = 1;
        }
        wynikCyfry = trzymane;
        if (static_cast<int>(wynikCyfry.size()) < calkowite + miejsca)
            wynikCyfry.append(static_cast<size_t>(calkowite + miejsca) - wynikCyfry.size(), '0');
    }
    size_t liczbaCalkowitych = wynikCyfry.size() - static_cast<size_t>(miejsca);
    // Strip leading zeros of the integer part, keeping one.
    size_t start = 0;
    while (start + 1 < liczbaCalkowitych && wynikCyfry[start] == '0') ++start;
    std::string wynik = wynikCyfry.substr(start, liczbaCalkowitych - start);
    if (miejsca > 0) {
        wynik.push_back(separator);
        wynik.append(wynikCyfry, liczbaCalkowitych, std::string::npos);
    }
    bool zero = wynikCyfry.find_first_not_of('0') == std::string::npos;
    if (wartosc < 0 && !zero) wynik.insert(wynik.begin(), '-');
    return wynik;
}

} // namespace wg
