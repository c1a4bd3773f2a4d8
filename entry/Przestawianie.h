#pragma once
// Putting a changed item of a list kept in ascending order of distance back in its place.

#include <cstddef>
#include <utility>
#include <vector>

namespace wg {

// Sorts the list by `klucz` (a distance) after item i was changed, as passes of adjacent
// swaps of a later item with a strictly smaller key would, and returns item i's new index.
template <class T, class Klucz> size_t PrzestawPoZmianie(std::vector<T>& lista, size_t i, Klucz klucz) {
    bool zamiana = true;
    while (zamiana) {
        zamiana = false;
        for (size_t j = 0; j + 1 < lista.size(); ++j) {
            if (klucz(lista[j + 1]) < klucz(lista[j])) {
                std::swap(lista[j], lista[j + 1]);
                if (i == j) i = j + 1;
                else if (i == j + 1) i = j;
                zamiana = true;
            }
        }
    }
    return i;
}

// The distance along the profile, the order of ordinates and collisions.
inline constexpr auto KluczOdleglosci = [](const auto& x) { return x.Odleglosc; };

} // namespace wg
