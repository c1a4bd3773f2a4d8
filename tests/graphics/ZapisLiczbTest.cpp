// The writers' number forms against the routines they replaced (kept here as the
// reference: they built a string per number), over values that are awkward to format.

#include "graphics/BuforZapisu.h"
#include "graphics/EksportDxf.h"
#include "podstawa/Zaokraglanie.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace wg;

namespace {

std::string StaraLiczbaNaukowa(double x, int cyfry, int cyfryWykladnika) {
    if (!std::isfinite(x) || x == 0.0) x = 0.0;
    char bufor[64];
    auto [koniec, blad] = std::to_chars(bufor, bufor + sizeof bufor, std::fabs(x), std::chars_format::scientific,
                                        cyfry);
    std::string_view s(bufor, blad == std::errc() ? static_cast<size_t>(koniec - bufor) : 0);
    const size_t e = s.find('e');
    std::string wynik(1, x < 0 ? '-' : ' ');
    wynik.append(s.substr(0, e));
    wynik += 'E';
    int wykladnik = 0;
    if (e != std::string_view::npos) {
        std::string_view w = s.substr(e + 1);
        wynik += w.empty() || w[0] != '-' ? '+' : '-';
        if (!w.empty() && (w[0] == '+' || w[0] == '-')) w.remove_prefix(1);
        std::from_chars(w.data(), w.data() + w.size(), wykladnik);
    } else {
        wynik += '+';
    }
    std::string cyfryW = std::to_string(wykladnik);
    if (static_cast<int>(cyfryW.size()) < cyfryWykladnika)
        cyfryW.insert(0, static_cast<size_t>(cyfryWykladnika) - cyfryW.size(), '0');
    return wynik + cyfryW;
}

std::string StaraLiczbaStala(double x, int miejsca) {
    char bufor[64];
    auto [koniec, blad] = std::to_chars(bufor, bufor + sizeof bufor, x, std::chars_format::fixed, miejsca);
    if (blad != std::errc()) return "0";
    std::string s(bufor, koniec);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

int32_t StaryRnd(double x) {
    if (std::isnan(x)) return 0;
    const double r = rndD(x);
    if (r >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (r <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(r);
}

std::vector<double> Niewygodne() {
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<double> w = {0.0,
                             -0.0,
                             0.5,
                             -0.5,
                             1.5,
                             2.5,
                             -2.5,
                             0.1,
                             1.0 / 3,
                             9.99999999999999999,
                             99.99999999999999,
                             1e-7,
                             -1e-7,
                             1e-5,
                             1e15,
                             -1e15,
                             1e22,
                             1e300,
                             -1e300,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::lowest(),
                             std::numeric_limits<double>::min(),
                             std::numeric_limits<double>::denorm_min(),
                             -4.9e-324,
                             2147483646.5,
                             2147483647.0,
                             2147483647.5,
                             -2147483648.0,
                             -2147483648.5,
                             -2147483647.5,
                             4503599627370495.5,
                             123456.78901234568,
                             0.2834646,
                             inf,
                             -inf,
                             std::numeric_limits<double>::quiet_NaN(),
                             -std::numeric_limits<double>::quiet_NaN()};
    // The neighbours of every value too: just above and below a half, a power of ten.
    const size_t n = w.size();
    for (size_t i = 0; i < n; ++i) {
        w.push_back(std::nextafter(w[i], inf));
        w.push_back(std::nextafter(w[i], -inf));
    }
    return w;
}

} // namespace

TEST(ZapisLiczb, ScientificFormsAsTheOldFormatter) {
    // The DXF reals (16 digits, 3 in the exponent), the text rotation (20, 4), and forms a
    // caller could ask for: few digits, too many for the buffer, a long exponent.
    const std::pair<int, int> formy[] = {{16, 3}, {20, 4}, {0, 1}, {3, 0}, {60, 3}, {16, 9}, {-1, 3}};
    for (double x : Niewygodne())
        for (const auto& [cyfry, wykladnik] : formy) {
            const std::string oczekiwane = StaraLiczbaNaukowa(x, cyfry, wykladnik);
            EXPECT_EQ(LiczbaNaukowa(x, cyfry, wykladnik), oczekiwane) << x << " " << cyfry << "/" << wykladnik;
            BuforZapisu b(nullptr, 8); // grows from its least size
            b.Naukowa(x, cyfry, wykladnik);
            EXPECT_EQ(b.Tresc(), oczekiwane) << x;
        }
}

// The digits are worked out in integers for most values and by to_chars for the rest:
// both give the exact value rounded to nearest, ties to even, at every precision.
TEST(ZapisLiczb, ScientificDigitsAsToCharsAcrossTheRange) {
    std::vector<double> w;
    std::mt19937_64 los(20261214);
    for (int i = 0; i < 4000; ++i) {
        w.push_back(std::bit_cast<double>(los())); // every exponent, subnormals, NaN
        w.push_back(std::pow(10.0, std::uniform_real_distribution<double>(-25.0, 40.0)(los)));
        // Short decimals, as typed, and the sums they make.
        w.push_back(static_cast<double>(static_cast<int64_t>(los() % 2000000001) - 1000000000) /
                    std::pow(10.0, static_cast<int>(los() % 9)));
    }
    // Exact halves between two 17-digit forms (2^-25 has 18 significant digits ending in
    // 5), odd multiples of powers of two, the neighbours of powers of ten and of the
    // values that round up to the next power.
    for (int k = 0; k < 80; ++k)
        for (double m : {1.0, 3.0, 5.0, 7.0, 1001.0, 9007199254740991.0}) {
            w.push_back(std::ldexp(m, -k));
            w.push_back(std::ldexp(m, k));
        }
    for (int k = -30; k <= 40; ++k)
        for (double x : {std::pow(10.0, k), 9.99999999999999995 * std::pow(10.0, k), 0.95 * std::pow(10.0, k)})
            for (double y = x, z = x, i = 0; i < 4; ++i, y = std::nextafter(y, 0.0), z = std::nextafter(z, HUGE_VAL)) {
                w.push_back(y);
                w.push_back(z);
            }
    size_t i = 0;
    for (double x : w) {
        // The files' form always; the other precisions and exponent widths by turns.
        const int cyfry = static_cast<int>(i % 17), wykladnik = static_cast<int>(i++ % 5);
        ASSERT_EQ(LiczbaNaukowa(x, 16, 3), StaraLiczbaNaukowa(x, 16, 3)) << x;
        ASSERT_EQ(LiczbaNaukowa(-x, cyfry, wykladnik), StaraLiczbaNaukowa(-x, cyfry, wykladnik)) << x << " " << cyfry;
    }
}

TEST(ZapisLiczb, FixedFormsAsTheOldFormatter) {
    for (double x : Niewygodne())
        for (int miejsca : {0, 1, 4, 6, 8, 10}) {
            char bufor[64];
            const std::string_view s(bufor, static_cast<size_t>(ZapiszLiczbeStala(bufor, x, miejsca) - bufor));
            EXPECT_EQ(s, StaraLiczbaStala(x, miejsca)) << x << " " << miejsca;
        }
}

TEST(ZapisLiczb, RoundingAsBeforeAtEveryBoundary) {
    for (double x : Niewygodne()) EXPECT_EQ(rnd(x), StaryRnd(x)) << x;
    // Every half and its neighbours across the range, negatives included.
    for (double h = -3e9; h < 3e9; h += 999983.25) {
        for (double x : {h, h + 0.5, std::nextafter(h + 0.5, 0.0), std::nextafter(h + 0.5, 4e9)})
            ASSERT_EQ(rnd(x), StaryRnd(x)) << x;
    }
}

TEST(ZapisLiczb, BufferOverAStreamWritesWhatItWouldCollect) {
    // Pieces smaller and larger than the buffer, numbers across its boundary.
    std::string dlugi(700, 'x');
    dlugi.back() = '|';
    std::ostringstream wy;
    BuforZapisu strumien(&wy, 256);
    BuforZapisu zbior(nullptr, 256);
    for (BuforZapisu* b : {&strumien, &zbior}) {
        for (int i = 0; i < 50; ++i) {
            b->Dopisz("ab");
            b->Calkowita(-1234567890123LL * i);
            b->Znak(' ');
            b->Naukowa(i * 0.37, 16, 3);
            b->Stala(-i / 7.0, 4);
            if (i % 10 == 0) b->Dopisz(dlugi);
        }
    }
    EXPECT_EQ(strumien.Polozenie(), zbior.Tresc().size());
    strumien.Zrzuc();
    EXPECT_EQ(wy.str(), zbior.Tresc());
    EXPECT_EQ(strumien.Polozenie(), wy.str().size());
    EXPECT_NE(wy.str().find(dlugi + "ab-1234567890123 "), std::string::npos);
}
