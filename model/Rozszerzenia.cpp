/*
 * Keeps a crossing's extra entries as a shared pointer to a never-changed list of shared,
 * never-changed entries. Readers go through `Wpisy`, which gives a static empty list while nothing
 * is held. Every change goes through `DoZmiany`, which copies only the list of pointers and
 * installs the copy, so other copies of the object keep the list they saw. Lookups scan by key in
 * list order. `Uporzadkowane` sorts by known group for writing, and equality first compares
 * pointers so that shared lists and entries are not compared member by member.
 */
#include "Rozszerzenia.h"

#include "podstawa/ZapisLiczb.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace wg {

namespace {

// Index of the key's prefix before its first dot in the known groups; a key without a dot uses the
// whole key. An unknown prefix gets the list's size, so it sorts after every known one: "mapa.x"
// gives 3, "inne.x" gives 5.
size_t Grupa(std::string_view klucz) {
    const std::string_view przedrostek = klucz.substr(0, klucz.find('.'));
    const auto& znane = ZnaneGrupyRozszerzen();
    return static_cast<size_t>(std::find(znane.begin(), znane.end(), przedrostek) - znane.begin());
}

// Lets `Wpisy` return a reference while `wpisy_` is null.
const std::vector<TWpisWspolny>& Brak() {
    static const std::vector<TWpisWspolny> pusty;
    return pusty;
}

} // namespace

const std::vector<std::string_view>& ZnaneGrupyRozszerzen() {
    // Hydraulic sizing, pullback loads, plan coordinates, the base map, placed drawings.
    static const std::vector<std::string_view> grupy{"hydraulika", "wciaganie", "wspolrzedne", "mapa", "rysunki"};
    return grupy;
}

bool PoprawnyKluczRozszerzen(std::string_view klucz) {
    return !klucz.empty() && std::all_of(klucz.begin(), klucz.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '_';
    });
}

const std::vector<TWpisWspolny>& TRozszerzenia::Wpisy() const { return wpisy_ ? *wpisy_ : Brak(); }

std::vector<const TWpisRozszerzenia*> TRozszerzenia::Uporzadkowane() const {
    std::vector<const TWpisRozszerzenia*> w;
    for (const TWpisWspolny& x : Wpisy()) w.push_back(x.get());
    // A stable sort keeps entries of one group, and all unknown ones, in the order they were read
    // or set.
    std::stable_sort(w.begin(), w.end(),
                     [](const TWpisRozszerzenia* a, const TWpisRozszerzenia* b) { return Grupa(a->Klucz) < Grupa(b->Klucz); });
    return w;
}

const TWpisRozszerzenia* TRozszerzenia::Znajdz(std::string_view klucz) const {
    for (const TWpisWspolny& x : Wpisy())
        if (x->Klucz == klucz) return x.get();
    return nullptr;
}

TWpisWspolny TRozszerzenia::Wspolny(std::string_view klucz) const {
    for (const TWpisWspolny& x : Wpisy())
        if (x->Klucz == klucz) return x;
    return nullptr;
}

std::vector<TWpisWspolny>& TRozszerzenia::DoZmiany() {
    // Copy on write of the list of entries: other holders (undo snapshots) keep what they
    // had, and every entry not replaced stays shared with them.
    auto nowe = wpisy_ ? std::make_shared<std::vector<TWpisWspolny>>(*wpisy_)
                       : std::make_shared<std::vector<TWpisWspolny>>();
    std::vector<TWpisWspolny>& w = *nowe;
    // `w` still refers to the new list after the move, because moving the pointer does not move
    // the list it owns.
    wpisy_ = std::move(nowe);
    return w;
}

void TRozszerzenia::Ustaw(std::string klucz, std::string wartosc) {
    // `klucz` is copied, not moved, into the entry because the search below still needs it. A
    // replaced entry keeps its place in the list, so the written order does not change.
    auto nowy = std::make_shared<TWpisRozszerzenia>(TWpisRozszerzenia{klucz, false, std::move(wartosc), {}});
    std::vector<TWpisWspolny>& w = DoZmiany();
    auto it = std::find_if(w.begin(), w.end(), [&](const TWpisWspolny& x) { return x->Klucz == klucz; });
    if (it == w.end()) w.push_back(std::move(nowy));
    else *it = std::move(nowy);
}

void TRozszerzenia::UstawBlok(std::string klucz, std::vector<std::string> linie) {
    auto nowy = std::make_shared<TWpisRozszerzenia>(TWpisRozszerzenia{klucz, true, {}, std::move(linie)});
    std::vector<TWpisWspolny>& w = DoZmiany();
    auto it = std::find_if(w.begin(), w.end(), [&](const TWpisWspolny& x) { return x->Klucz == klucz; });
    if (it == w.end()) w.push_back(std::move(nowy));
    else *it = std::move(nowy);
}

void TRozszerzenia::Usun(std::string_view klucz) {
    // Returning early avoids copying the list when nothing would be removed, so holders keep
    // sharing it.
    if (!Znajdz(klucz)) return;
    std::vector<TWpisWspolny>& w = DoZmiany();
    w.erase(std::remove_if(w.begin(), w.end(), [&](const TWpisWspolny& x) { return x->Klucz == klucz; }), w.end());
}

void TRozszerzenia::UsunGrupe(std::string_view przedrostek) {
    const auto wGrupie = [&](const TWpisWspolny& x) { return x->Klucz.rfind(przedrostek, 0) == 0; };
    // As in `Usun`, an unchanged list stays shared.
    if (std::none_of(Wpisy().begin(), Wpisy().end(), wGrupie)) return;
    std::vector<TWpisWspolny>& w = DoZmiany();
    w.erase(std::remove_if(w.begin(), w.end(), wGrupie), w.end());
}

// Leading spaces are skipped, and the spellings NAN, INF and -INF are mapped to their values.
// Anything else must be consumed whole by `from_chars`: "   1.5" gives 1.5, while "1.5x" gives
// nothing.
std::optional<double> TRozszerzenia::Liczba(std::string_view klucz) const {
    const TWpisRozszerzenia* x = Znajdz(klucz);
    if (!x || x->Blok) return std::nullopt;
    std::string_view s = x->Wartosc;
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    if (s == "NAN") return std::nan("");
    if (s == "INF") return HUGE_VAL;
    if (s == "-INF") return -HUGE_VAL;
    double v = 0.0;
    const auto [koniec, blad] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (blad != std::errc() || koniec != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<std::string> TRozszerzenia::Tekst(std::string_view klucz) const {
    const TWpisRozszerzenia* x = Znajdz(klucz);
    if (!x || x->Blok) return std::nullopt;
    return x->Wartosc;
}

const std::vector<std::string>* TRozszerzenia::Blok(std::string_view klucz) const {
    const TWpisRozszerzenia* x = Znajdz(klucz);
    return x && x->Blok ? &x->Linie : nullptr;
}

void TRozszerzenia::UstawLiczbe(std::string klucz, double wartosc) {
    Ustaw(std::move(klucz), FormatujRzeczywista(wartosc));
}

size_t BajtyWpisu(const TWpisRozszerzenia& x) {
    // Counts capacities, not sizes, so unused reserved space is included.
    size_t n = sizeof x + x.Klucz.capacity() + x.Wartosc.capacity();
    for (const std::string& l : x.Linie) n += sizeof l + l.capacity();
    return n;
}

size_t TRozszerzenia::Bajty() const {
    size_t n = sizeof *this;
    for (const TWpisWspolny& x : Wpisy()) n += sizeof x + BajtyWpisu(*x);
    return n;
}

bool TRozszerzenia::operator==(const TRozszerzenia& b) const {
    // The same list, or both null, is equal without any entry being compared.
    if (wpisy_ == b.wpisy_) return true;
    const std::vector<TWpisWspolny>& x = Wpisy();
    const std::vector<TWpisWspolny>& y = b.Wpisy();
    if (x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i)
        if (x[i] != y[i] && !(*x[i] == *y[i])) return false;
    return true;
}

} // namespace wg
