#include "model/LiniaTerenu.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace wg;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// The lookup as it was first written: every interval in list order, the last match wins.
double PoziomSkanem(const std::vector<double>& odl, const std::vector<double>& poz, double D) {
    bool znaleziono = false;
    double T = 0.0;
    for (size_t j = 0; j + 1 < odl.size(); ++j) {
        if (odl[j + 1] == D) {
            T = poz[j + 1];
            znaleziono = true;
        } else if (odl[j] < D && D < odl[j + 1]) {
            T = poz[j] + (poz[j + 1] - poz[j]) / (odl[j + 1] - odl[j]) * (D - odl[j]);
            znaleziono = true;
        }
    }
    if (znaleziono) return T;
    return std::abs(D - odl.front()) <= std::abs(D - odl.back()) ? poz.front() : poz.back();
}

bool TeSame(double a, double b) {
    return (std::isnan(a) && std::isnan(b)) || std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

// Every distance of the line, halfway between neighbouring ones, nudged by one ulp either
// side, beyond both ends, both zeros, infinities and NaN.
std::vector<double> Zapytania(const std::vector<double>& odl) {
    std::set<double> rozne;
    for (double x : odl)
        if (!std::isnan(x)) rozne.insert(x);
    std::vector<double> w;
    double poprzednia = -Inf;
    for (double x : rozne) {
        w.push_back(x);
        w.push_back(std::nextafter(x, -Inf));
        w.push_back(std::nextafter(x, Inf));
        if (std::isfinite(poprzednia) && std::isfinite(x)) w.push_back((poprzednia + x) / 2);
        poprzednia = x;
    }
    for (double x : {-1e9, 1e9, 0.0, -0.0, Inf, -Inf, NaN}) w.push_back(x);
    return w;
}

TEST(LiniaTerenu, SameLevelsAsAScanOfEveryIntervalInListOrder) {
    std::mt19937 los(16);
    std::uniform_int_distribution<int> krok(0, 8);
    std::uniform_real_distribution<double> poziom(90.0, 110.0);
    // Entry at 0 and exit at 100 around ordinates as the test case gives them.
    auto linia = [&](std::vector<double> rzedne) {
        rzedne.insert(rzedne.begin(), 0.0);
        rzedne.push_back(100.0);
        return rzedne;
    };
    auto losowe = [&](size_t n, bool posortowane) {
        std::vector<double> w;
        for (size_t j = 0; j < n; ++j) w.push_back(12.5 * krok(los)); // many equal distances
        if (posortowane) std::sort(w.begin(), w.end());
        return linia(w);
    };
    struct Przypadek {
        std::string nazwa;
        std::vector<double> odleglosci;
    };
    std::vector<Przypadek> przypadki = {
        {"no ordinates", linia({})},
        {"sorted", linia({10, 30, 60})},
        {"ordinate at the entry and at the exit", linia({0, 50, 100})},
        {"sorted with ties", linia({10, 30, 30, 30, 60})},
        {"two swapped", linia({60, 30})},
        {"descending", linia({90, 70, 50, 30, 10})},
        {"beyond the exit and before the entry", linia({-20, 150, 40})},
        {"ties out of order", linia({30, 10, 30, 10, 30})},
        {"exit shorter than an ordinate", {0, 10, 120, 80}},
        {"zeros of both signs", linia({-0.0, 0.0, 20, -0.0})},
        {"infinite distances", linia({-Inf, 50, Inf, 20})},
        {"NaN distances", linia({20, NaN, 10, 70, NaN})},
        {"all at one distance", {5, 5, 5, 5}},
    };
    for (int r = 0; r < 10; ++r) {
        przypadki.push_back({"random sorted " + std::to_string(r), losowe(static_cast<size_t>(2 + r * 4), true)});
        przypadki.push_back({"random unsorted " + std::to_string(r), losowe(static_cast<size_t>(2 + r * 4), false)});
    }
    for (const Przypadek& p : przypadki) {
        std::vector<double> poz;
        for (size_t j = 0; j < p.odleglosci.size(); ++j) poz.push_back(poziom(los));
        const TLiniaTerenu teren(p.odleglosci, poz);
        for (double D : Zapytania(p.odleglosci)) {
            const double wzor = PoziomSkanem(p.odleglosci, poz, D);
            const double wynik = teren.Poziom(D);
            EXPECT_TRUE(TeSame(wynik, wzor)) << p.nazwa << ", D = " << D << ": " << wynik << " instead of " << wzor;
        }
    }
}

TEST(LiniaTerenu, LastIntervalInListOrderWinsOverAnEarlierOne) {
    // Entry 0 m at 100, ordinates 60 m at 94 and 30 m at 103, exit 100 m at 100. 45 m lies
    // in (0, 60) and in (30, 100): the later interval gives the level. 30 m ends the second
    // interval (its own level, over the first one that holds it); 60 m ends the first
    // but lies inside the third, which wins.
    const TLiniaTerenu teren({0, 60, 30, 100}, {100, 94, 103, 100});
    EXPECT_DOUBLE_EQ(teren.Poziom(45), 103.0 - 3.0 / 70 * 15);
    EXPECT_EQ(teren.Poziom(30), 103.0);
    EXPECT_DOUBLE_EQ(teren.Poziom(60), 103.0 - 3.0 / 70 * 30);
    // Before the entry: the nearer end.
    EXPECT_EQ(teren.Poziom(-5), 100.0);
}

} // namespace
