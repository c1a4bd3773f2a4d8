#include "ZapisLiczb.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

#include <array>
#include <bit>
#include <cstdint>

namespace wg {

namespace {

__extension__ typedef unsigned __int128 u128;

constexpr std::array<u128, 39> Potegi10 = [] {
    std::array<u128, 39> t{};
    u128 v = 1;
    for (u128& p : t) p = v, v *= 10;
    return t;
}();

// 10^-40 .. 10^40 as doubles.
const std::array<double, 81> PotegiDziesieciu = [] {
    std::array<double, 81> t{};
    for (int i = 0; i < 81; ++i) t[static_cast<size_t>(i)] = std::pow(10.0, i - 40);
    return t;
}();

constexpr std::array<char, 200> Pary = [] {
    std::array<char, 200> t{};
    for (int i = 0; i < 100; ++i) {
        t[static_cast<size_t>(2 * i)] = static_cast<char>('0' + i / 10);
        t[static_cast<size_t>(2 * i + 1)] = static_cast<char>('0' + i % 10);
    }
    return t;
}();

// Eight digits of v < 10^8 at p, leading zeros included.
void OsiemCyfr(char* p, uint32_t v) {
    const uint32_t g = v / 10000, d = v % 10000;
    std::memcpy(p, &Pary[2 * (g / 100)], 2);
    std::memcpy(p + 2, &Pary[2 * (g % 100)], 2);
    std::memcpy(p + 4, &Pary[2 * (d / 100)], 2);
    std::memcpy(p + 6, &Pary[2 * (d % 100)], 2);
}

// The first n (1..17) significant digits of the exact value of x > 0, rounded to nearest
// with ties to even (as to_chars rounds), as an integer 10^(n-1) <= d < 10^n, and the
// decimal exponent of its first digit. Exact arithmetic in 128 bits: x = m * 2^e times
// 10^s is a quotient of two integers that fit for every value from about 1e-20 to 1e38;
// outside that (and for subnormals) false, and the general routine formats the number.
// For the usual coordinates (about 1e-3 to 1e15 at 17 digits) the divisor is a power of
// two: one multiplication and a shift; to_chars with a precision takes about twice the
// time.
bool CyfryZnaczace(double x, int n, uint64_t& d, int& wykladnik10) {
    const uint64_t bity = std::bit_cast<uint64_t>(x);
    const int wykladnik2 = static_cast<int>(bity >> 52 & 0x7FF);
    if (wykladnik2 == 0 || wykladnik2 == 0x7FF) return false;
    const uint64_t m = (bity & ((uint64_t{1} << 52) - 1)) | uint64_t{1} << 52;
    const int e = wykladnik2 - 1075;
    const uint64_t granica = static_cast<uint64_t>(Potegi10[static_cast<size_t>(n)]); // 10^n
    // floor(log10 x) is floor(log10 2^(wykladnik2-1023)) or one more, which a power of
    // ten tells (exact up to 1e22; a wrong guess beyond shows in the number of digits
    // and is mended below).
    int w10 = ((wykladnik2 - 1023) * 315653) >> 20;
    if (w10 >= -40 && w10 < 40 && x >= PotegiDziesieciu[static_cast<size_t>(w10 + 41)]) ++w10;
    for (int proba = 0; proba < 3; ++proba) {
        const int s = n - 1 - w10; // x * 10^s has n digits before the point
        u128 q, reszta2, mianownik;
        if (s >= 0 && s <= 19 && e < 0 && e > -127) {
            // x * 10^s = m * 10^s / 2^-e
            const u128 licznik = static_cast<u128>(m) * static_cast<uint64_t>(Potegi10[static_cast<size_t>(s)]);
            q = licznik >> -e;
            mianownik = u128{1} << -e;
            reszta2 = (licznik & (mianownik - 1)) << 1;
        } else {
            // x * 10^s = licznik / mianownik
            u128 licznik = m;
            mianownik = 1;
            if (s > 0) {
                if (s > 38 || __builtin_mul_overflow(licznik, Potegi10[static_cast<size_t>(s)], &licznik)) return false;
            } else if (s < 0) {
                if (-s > 38) return false;
                mianownik = Potegi10[static_cast<size_t>(-s)];
            }
            if (e > 0) {
                if (e > 74 || (licznik >> (127 - e)) != 0) return false;
                licznik <<= e;
            } else if (e < 0) {
                // The remainder is doubled below: the divisor stays under 2^127.
                if (-e > 126 || (mianownik >> (126 + e)) != 0) return false;
                mianownik <<= -e;
            }
            q = licznik / mianownik;
            reszta2 = (licznik - q * mianownik) << 1;
        }
        if (q >= granica) {
            ++w10;
            continue;
        }
        if (q < granica / 10) {
            --w10;
            continue;
        }
        uint64_t wynik = static_cast<uint64_t>(q);
        if (reszta2 > mianownik || (reszta2 == mianownik && (wynik & 1) != 0)) ++wynik;
        if (wynik == granica) {
            wynik /= 10;
            ++w10;
        }
        d = wynik;
        wykladnik10 = w10;
        return true;
    }
    return false;
}

// The exponent: 'E', its sign, its digits without leading zeros, padded to `cyfry`.
char* ZapiszWykladnik(char* p, int w, int cyfry) {
    *p++ = 'E';
    *p++ = w < 0 ? '-' : '+';
    const int a = w < 0 ? -w : w; // below 400
    const int ile = a >= 100 ? 3 : a >= 10 ? 2 : 1;
    if (cyfry > ile) {
        // Eight zeros at once (there is room for them), the end set after those asked for.
        for (int i = ile; i < cyfry; i += 8) std::memcpy(p + (i - ile), "00000000", 8);
        p += cyfry - ile;
    }
    if (ile == 3) *p++ = static_cast<char>('0' + a / 100);
    if (ile >= 2) *p++ = static_cast<char>('0' + a / 10 % 10);
    *p++ = static_cast<char>('0' + a % 10);
    return p;
}

} // namespace

char* ZapiszLiczbeNaukowa(char* p, double x, int cyfry, int cyfryWykladnika) {
    if (!std::isfinite(x) || x == 0.0) x = 0.0; // also turns -0 into 0
    *p++ = x < 0 ? '-' : ' ';
    if (cyfry >= 0 && cyfry <= 16) {
        uint64_t d = 0;
        int w10 = 0;
        if (x == 0.0 || CyfryZnaczace(std::fabs(x), cyfry + 1, d, w10)) {
            // All 17 places of d (leading zeros too), then the first digit, the point and
            // the other cyfry digits; 16 bytes are copied whatever their number (the
            // caller's room allows it) and the end is set after them.
            char b[40];
            b[0] = static_cast<char>('0' + d / 10000000000000000);
            const uint64_t reszta = d % 10000000000000000;
            OsiemCyfr(b + 1, static_cast<uint32_t>(reszta / 100000000));
            OsiemCyfr(b + 9, static_cast<uint32_t>(reszta % 100000000));
            std::memset(b + 17, '0', 16); // what the copy below takes past the digits
            const char* cyfryD = b + 16 - cyfry;
            *p++ = cyfryD[0];
            if (cyfry > 0) {
                *p++ = '.';
                std::memcpy(p, cyfryD + 1, 16);
                p += cyfry;
            }
            return ZapiszWykladnik(p, w10, cyfryWykladnika);
        }
    }
    // The digits go where they stay; only the exponent is written anew. to_chars ends
    // with 'e', a sign and two or three digits.
    const auto [koniec, blad] = std::to_chars(p, p + 64, std::fabs(x), std::chars_format::scientific, cyfry);
    if (blad != std::errc()) return ZapiszWykladnik(p, 0, cyfryWykladnika);
    char* e = koniec;
    while (e > p && e[-1] != 'e') --e;
    if (e == p) return ZapiszWykladnik(koniec, 0, cyfryWykladnika);
    int w = 0;
    std::from_chars(e + (*e == '+'), koniec, w);
    return ZapiszWykladnik(e - 1, w, cyfryWykladnika);
}

char* ZapiszLiczbeStala(char* p, double x, int miejsca) {
    const auto [koniec, blad] = std::to_chars(p, p + 64, x, std::chars_format::fixed, miejsca);
    if (blad != std::errc()) {
        *p = '0';
        return p + 1;
    }
    char* k = koniec;
    if (std::memchr(p, '.', static_cast<size_t>(k - p))) {
        while (k[-1] == '0') --k;
        if (k[-1] == '.') --k;
    }
    if (k - p == 2 && p[0] == '-' && p[1] == '0') {
        *p = '0';
        return p + 1;
    }
    return k;
}

char* ZapiszRzeczywista(char* b, double v) {
    if (std::isnan(v)) return std::copy_n(" NAN", 4, b);
    if (std::isinf(v)) return std::copy_n(v < 0 ? "-INF" : " INF", 4, b);
    // The exports' scientific form with 17 significant digits and a three-digit exponent.
    return ZapiszLiczbeNaukowa(b, v, 16, 3);
}

std::string FormatujRzeczywista(double v) {
    char b[NajdluzszaRzeczywista];
    return std::string(b, ZapiszRzeczywista(b, v));
}

} // namespace wg
