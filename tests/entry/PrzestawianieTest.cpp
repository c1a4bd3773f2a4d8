/*
 * Checks PrzestawPoZmianie, which puts a list back in order after one item's key changed and
 * returns where that item ended up. It is compared against a plain reference of repeated adjacent
 * swaps, using the resulting order of Ids and the returned index. Every item of many lists is
 * tried with every kind of new value, including ties, signed zeros, infinities and NaN. A second
 * test counts key reads and item moves on a long list to bound the work done.
 */
#include "entry/Przestawianie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <vector>

using namespace wg;

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct TPozycja {
    double Odleglosc = 0.0;
    int Id = 0;
};

// The re-sort as it was first written: passes of adjacent swaps until a pass swaps
// nothing, following the changed item.
size_t PrzestawZamianami(std::vector<TPozycja>& lista, size_t i) {
    // Swaps happen only on a strict less-than, so equal keys (-0.0 and 0.0 among them) keep their
    // order. A NaN compares false both ways, so it never moves and splits the list into runs
    // sorted on their own. Example: {0, 20, 10} with i = 2 swaps at j = 1 and returns 1.
    bool zamiana = true;
    while (zamiana) {
        zamiana = false;
        for (size_t j = 0; j + 1 < lista.size(); ++j) {
            if (lista[j + 1].Odleglosc < lista[j].Odleglosc) {
                std::swap(lista[j], lista[j + 1]);
                if (i == j) i = j + 1;
                else if (i == j + 1) i = j;
                zamiana = true;
            }
        }
    }
    return i;
}

// Ids are compared instead of keys, because ties and NaN keys cannot show which item went where.
std::vector<int> Identyfikatory(const std::vector<TPozycja>& lista) {
    std::vector<int> w;
    for (const TPozycja& p : lista) w.push_back(p.Id);
    return w;
}

// Every kind of new value for a list: each of its values (ties), halfway between
// neighbouring values, below and above all, both zeros, infinities and NaN.
std::vector<double> NoweWartosci(const std::vector<TPozycja>& lista) {
    // NaN is kept out because it would break the set's ordering. -0.0 and 0.0 are one key in the
    // set, so only the first one inserted stays.
    std::set<double> rozne;
    for (const TPozycja& p : lista)
        if (!std::isnan(p.Odleglosc)) rozne.insert(p.Odleglosc);
    std::vector<double> w(rozne.begin(), rozne.end());
    double poprzednia = -Inf;
    for (double x : rozne) {
        // Midpoints are taken only between finite neighbours; {0, 10, 20} adds 5 and 15.
        if (std::isfinite(poprzednia) && std::isfinite(x)) w.push_back((poprzednia + x) / 2);
        poprzednia = x;
    }
    for (double x : {-1e9, 1e9, 0.0, -0.0, Inf, -Inf, NaN}) w.push_back(x);
    return w;
}

std::vector<TPozycja> Lista(const std::vector<double>& odleglosci) {
    std::vector<TPozycja> w;
    // Each Id is the item's starting position, so the result reads as the permutation applied.
    for (double x : odleglosci) w.push_back({x, static_cast<int>(w.size())});
    return w;
}

TEST(PrzestawPoZmianie, SameListAndPlaceAsAdjacentSwaps) {
    // The fixed seed keeps the random lists the same on every run.
    std::mt19937 los(2023);
    std::uniform_int_distribution<int> maleLiczby(0, 6);
    auto losowa = [&](size_t n, bool posortowana) {
        std::vector<double> w;
        for (size_t j = 0; j < n; ++j) w.push_back(5.0 * maleLiczby(los)); // many equal distances
        if (posortowana) std::sort(w.begin(), w.end());
        return w;
    };
    struct Przypadek {
        std::string nazwa;
        std::vector<double> odleglosci;
    };
    std::vector<Przypadek> przypadki = {
        {"one item", {7}},
        {"two equal", {3, 3}},
        {"sorted, distinct", {0, 10, 20, 30, 40}},
        {"sorted, runs of ties", {0, 10, 10, 10, 20, 20, 30}},
        {"all equal", {4, 4, 4, 4, 4}},
        {"descending (from a file)", {50, 40, 30, 20, 10}},
        {"one pair out of order", {0, 20, 10, 30, 40}},
        {"out of order far from the change", {30, 0, 10, 20, 40, 50, 60}},
        {"ties out of order", {10, 5, 10, 5, 10}},
        {"zeros of both signs", {-0.0, 0.0, -0.0, 1, 0.0}},
        {"infinities", {-Inf, 0, 5, Inf, Inf}},
        {"NaN inside sorted runs", {0, 10, NaN, 20, 30}},
        {"NaN between unsorted runs", {30, 10, NaN, 5, NaN, 40, 20}},
        {"NaN at the ends", {NaN, 10, 5, 20, NaN}},
    };
    for (int r = 0; r < 8; ++r) {
        przypadki.push_back({"random sorted " + std::to_string(r), losowa(3 + r * 3, true)});
        przypadki.push_back({"random unsorted " + std::to_string(r), losowa(3 + r * 3, false)});
    }
    for (const Przypadek& p : przypadki) {
        const std::vector<TPozycja> lista = Lista(p.odleglosci);
        for (size_t i = 0; i < lista.size(); ++i) {
            for (double v : NoweWartosci(lista)) {
                SCOPED_TRACE(p.nazwa + ", item " + std::to_string(i) + " to " + std::to_string(v));
                std::vector<TPozycja> wzor = lista, nowa = lista;
                // Both copies get the same new value, so only the re-sorting can differ.
                wzor[i].Odleglosc = nowa[i].Odleglosc = v;
                const size_t gdzieWzor = PrzestawZamianami(wzor, i);
                const size_t gdzie = PrzestawPoZmianie(nowa, i, KluczOdleglosci);
                ASSERT_EQ(Identyfikatory(nowa), Identyfikatory(wzor));
                ASSERT_EQ(gdzie, gdzieWzor);
                // The returned index must point at the item that was changed, not merely match the
                // reference.
                ASSERT_EQ(nowa[gdzie].Id, lista[i].Id);
            }
        }
    }
}

// Counts how often an item is moved or copied.
struct TLiczonaPozycja {
    // Shared by all instances and reset before the measured call.
    static inline long long Przeniesienia = 0;
    double Odleglosc = 0.0;
    int Id = 0;

    TLiczonaPozycja(double o, int id) : Odleglosc(o), Id(id) {}
    TLiczonaPozycja(const TLiczonaPozycja& p) : Odleglosc(p.Odleglosc), Id(p.Id) { ++Przeniesienia; }
    TLiczonaPozycja(TLiczonaPozycja&& p) noexcept : Odleglosc(p.Odleglosc), Id(p.Id) { ++Przeniesienia; }
    TLiczonaPozycja& operator=(const TLiczonaPozycja& p) {
        Odleglosc = p.Odleglosc;
        Id = p.Id;
        ++Przeniesienia;
        return *this;
    }
    // Goes through the copy assignment, so a move is counted once, not twice.
    TLiczonaPozycja& operator=(TLiczonaPozycja&& p) noexcept { return *this = static_cast<const TLiczonaPozycja&>(p); }
};

TEST(PrzestawPoZmianie, LastOfSixtyThousandToTheFrontIsOneRotation) {
    const int n = 60'000;
    std::vector<TLiczonaPozycja> lista;
    // Reserved so that building the list causes no reallocation moves, and so that the data
    // pointer can be checked afterwards.
    lista.reserve(n);
    for (int j = 0; j < n; ++j) lista.emplace_back(0.5 * j, j);
    lista.back().Odleglosc = -1.0;
    const auto* dane = lista.data();
    long long odczyty = 0;
    // Reset after building, so that only moves made by the call are counted.
    TLiczonaPozycja::Przeniesienia = 0;
    const size_t gdzie = PrzestawPoZmianie(lista, n - 1, [&](const TLiczonaPozycja& p) {
        ++odczyty;
        return p.Odleglosc;
    });
    EXPECT_EQ(gdzie, 0u);
    ASSERT_EQ(lista.size(), size_t{n});
    EXPECT_EQ(lista[0].Id, n - 1);
    for (int j = 1; j < n; ++j) ASSERT_EQ(lista[static_cast<size_t>(j)].Id, j - 1);
    // In place, one look at each key and a bisection, and each item moves once.
    EXPECT_EQ(lista.data(), dane);
    // Allows n reads for the keys plus room for a bisection, since log2 of 60000 is under 16.
    EXPECT_LE(odczyty, n + 64);
    // Allows each of the n items to move once, with two moves to spare.
    EXPECT_LE(TLiczonaPozycja::Przeniesienia, n + 2LL);
}

} // namespace
