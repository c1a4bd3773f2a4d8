#pragma once
// A two-column key/value editor without widgets: rows of key and value texts, an optional
// pick list per row, read-only rows and the current row. The window shows it as a grid.

#include <string>
#include <vector>

namespace wg {

struct TWiersz {
    std::string Klucz;
    std::string Wartosc;
    std::vector<std::string> ListaWyboru; // empty: free text
    bool TylkoDoOdczytu = false;

    bool operator==(const TWiersz&) const = default;
};

struct TEdytor {
    std::vector<TWiersz> Wiersze;
    int Wiersz = 0; // current row

    std::string& operator[](int wiersz) { return Wiersze.at(static_cast<size_t>(wiersz)).Wartosc; }
    const std::string& operator[](int wiersz) const { return Wiersze.at(static_cast<size_t>(wiersz)).Wartosc; }
    const std::string& Klucz(int wiersz) const { return Wiersze.at(static_cast<size_t>(wiersz)).Klucz; }
    int LiczbaWierszy() const { return static_cast<int>(Wiersze.size()); }

    bool operator==(const TEdytor&) const = default;
};

// An up-down number selector with minimum 1.
struct TSelektor {
    int Maksimum = 1;
    int Pozycja = 1;

    // A lower maximum pulls the position down with it.
    void UstawMaksimum(int maksimum);
    void Ustaw(int maksimum, int pozycja);
    // One arrow step, kept within 1..Maksimum.
    void Przesun(int krok);

    bool operator==(const TSelektor&) const = default;
};

// Enabled states of the three buttons of a list tab.
struct TPrzyciski {
    bool Wprowadz = true;
    bool Zmien = false;
    bool Usun = false;

    bool operator==(const TPrzyciski&) const = default;
};

} // namespace wg
