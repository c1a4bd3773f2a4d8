#pragma once
// Putting a changed item of a list kept in ascending order of distance back in its place.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

namespace wg {

// Sorts the list by `klucz` (a distance) after item i was changed, to exactly the order
// that passes of adjacent swaps (a later item with a strictly smaller key moves before the
// earlier one, until a pass swaps nothing) would give, and returns item i's new index.
// Such passes never reorder equal keys and never move an item whose key is NaN, so their
// result is a stable sort of each run between NaN keys. When the rest of the list is in
// order (the usual case), one check over it, a binary search and one rotation do it.
template <class T, class Klucz> size_t PrzestawPoZmianie(std::vector<T>& lista, size_t i, Klucz klucz) {
    const size_t n = lista.size();
    if (i >= n) return i;
    const double v = klucz(lista[i]);

    bool wPorzadku = !std::isnan(v);
    bool pierwszy = true;
    double poprzedni = 0.0;
    for (size_t j = 0; j < n && wPorzadku; ++j) {
        if (j == i) continue;
        const double x = klucz(lista[j]);
        if (std::isnan(x) || (!pierwszy && x < poprzedni)) wPorzadku = false;
        pierwszy = false;
        poprzedni = x;
    }

    const auto poczatek = lista.begin();
    const auto ii = poczatek + static_cast<std::ptrdiff_t>(i);
    if (wPorzadku) {
        // Equal keys keep their order: the item goes after the equal ones that stood
        // before it and before the equal ones that stood after it.
        auto cel = std::upper_bound(poczatek, ii, v, [&](double a, const T& x) { return a < klucz(x); });
        if (cel == ii)
            cel = std::lower_bound(ii + 1, lista.end(), v, [&](const T& x, double a) { return klucz(x) < a; }) - 1;
        // A rotation by one place: the items between shift over by one, in one move each.
        if (cel < ii) {
            T t = std::move(*ii);
            std::move_backward(cel, ii, ii + 1);
            *cel = std::move(t);
        } else if (cel > ii) {
            T t = std::move(*ii);
            std::move(ii + 1, cel + 1, ii);
            *cel = std::move(t);
        }
        return static_cast<size_t>(cel - poczatek);
    }

    // Out of order elsewhere (a list read from a file) or NaN keys.
    std::vector<double> klucze(n);
    for (size_t j = 0; j < n; ++j) klucze[j] = klucz(lista[j]);
    std::vector<size_t> kolejnosc(n);
    std::iota(kolejnosc.begin(), kolejnosc.end(), size_t{0});
    for (size_t a = 0; a < n;) {
        if (std::isnan(klucze[a])) {
            ++a;
            continue;
        }
        size_t b = a;
        while (b < n && !std::isnan(klucze[b])) ++b;
        std::stable_sort(kolejnosc.begin() + static_cast<std::ptrdiff_t>(a),
                         kolejnosc.begin() + static_cast<std::ptrdiff_t>(b),
                         [&](size_t p, size_t q) { return klucze[p] < klucze[q]; });
        a = b;
    }
    std::vector<T> nowa;
    nowa.reserve(n);
    size_t gdzie = i;
    for (size_t j = 0; j < n; ++j) {
        if (kolejnosc[j] == i) gdzie = j;
        nowa.push_back(std::move(lista[kolejnosc[j]]));
    }
    lista = std::move(nowa);
    return gdzie;
}

// The distance along the profile, the order of ordinates and collisions.
inline constexpr auto KluczOdleglosci = [](const auto& x) { return x.Odleglosc; };

} // namespace wg
