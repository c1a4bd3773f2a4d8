#include "IndeksGranic.h"

#include "Grafika.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace wg {

namespace {

// Entries per leaf and boxes per inner node.
constexpr size_t Galaz = 16;

template <class P> bool Nachodzi(const P& p, double lewa, double prawa, double dol, double gora) {
    return p.MinX < prawa && p.MinY < gora && p.MaxX > lewa && p.MaxY > dol;
}

} // namespace

bool GIndeksGranic::Aktualny(const std::vector<GElement>& elementy) const {
    return aktualny_ && liczba_ == elementy.size() && dane_ == elementy.data();
}

void GIndeksGranic::Zbuduj(const std::vector<GElement>& elementy) {
    const size_t n = elementy.size();
    wpisy_.resize(n);
    for (size_t i = 0; i < n; ++i) {
        const GElement& e = elementy[i];
        wpisy_[i] = {{e.MinX, e.MinY, e.MaxX, e.MaxY}, static_cast<uint32_t>(i)};
    }
    // Packed by sort-tile-recursive: vertical slices by the centres' x, each slice sorted
    // by the centres' y and cut into leaves, so that a leaf covers a compact area.
    const auto srodekX = [](const Wpis& w) { return int64_t{w.Granice.MinX} + w.Granice.MaxX; };
    const auto srodekY = [](const Wpis& w) { return int64_t{w.Granice.MinY} + w.Granice.MaxY; };
    const size_t liscie = (n + Galaz - 1) / Galaz;
    const size_t plastry = std::max<size_t>(1, size_t(std::ceil(std::sqrt(double(liscie)))));
    const size_t naPlaster = plastry * Galaz;
    std::sort(wpisy_.begin(), wpisy_.end(),
              [&](const Wpis& a, const Wpis& b) { return srodekX(a) < srodekX(b); });
    for (size_t p = 0; p < n; p += naPlaster)
        std::sort(wpisy_.begin() + ptrdiff_t(p), wpisy_.begin() + ptrdiff_t(std::min(n, p + naPlaster)),
                  [&](const Wpis& a, const Wpis& b) { return srodekY(a) < srodekY(b); });

    // The box of every Galaz consecutive items, level by level up to a single root.
    const auto pudla = [](auto&& granice, size_t liczba, std::vector<Pudlo>& wynik) {
        wynik.clear();
        for (size_t i = 0; i < liczba; i += Galaz) {
            Pudlo p = granice(i);
            for (size_t j = i + 1; j < std::min(liczba, i + Galaz); ++j) {
                const Pudlo& q = granice(j);
                p.MinX = std::min(p.MinX, q.MinX);
                p.MinY = std::min(p.MinY, q.MinY);
                p.MaxX = std::max(p.MaxX, q.MaxX);
                p.MaxY = std::max(p.MaxY, q.MaxY);
            }
            wynik.push_back(p);
        }
    };
    size_t poziom = 0;
    if (n > 0) {
        if (poziomy_.empty()) poziomy_.emplace_back();
        pudla([&](size_t i) -> const Pudlo& { return wpisy_[i].Granice; }, n, poziomy_[0]);
        while (poziomy_[poziom].size() > 1) {
            if (poziomy_.size() == poziom + 1) poziomy_.emplace_back();
            const std::vector<Pudlo>& nizej = poziomy_[poziom];
            pudla([&](size_t i) -> const Pudlo& { return nizej[i]; }, nizej.size(), poziomy_[poziom + 1]);
            ++poziom;
        }
        ++poziom;
    }
    poziomy_.resize(poziom);

    dodatkowe_.clear();
    aktualny_ = true;
    dane_ = elementy.data();
    liczba_ = n;
}

void GIndeksGranic::Aktualizuj(const std::vector<GElement>& elementy, const std::vector<uint32_t>& zDawnej) {
    if (!aktualny_ || zDawnej.size() != elementy.size()) {
        aktualny_ = false;
        return;
    }
    std::vector<uint32_t> naNowa(liczba_, Brak);
    for (size_t i = 0; i < zDawnej.size(); ++i)
        if (zDawnej[i] != Brak && zDawnej[i] < liczba_) naNowa[zDawnej[i]] = static_cast<uint32_t>(i);
    // Entries of elements that are gone stay in the tree with no position: their boxes
    // remain within their parents' and the search passes them over.
    for (Wpis& w : wpisy_)
        if (w.Nr != Brak) w.Nr = naNowa[w.Nr];
    std::erase_if(dodatkowe_, [&](Wpis& w) {
        w.Nr = naNowa[w.Nr];
        return w.Nr == Brak;
    });
    for (size_t i = 0; i < zDawnej.size(); ++i) {
        if (zDawnej[i] != Brak) continue;
        const GElement& e = elementy[i];
        dodatkowe_.push_back({{e.MinX, e.MinY, e.MaxX, e.MaxY}, static_cast<uint32_t>(i)});
    }
    dane_ = elementy.data();
    liczba_ = elementy.size();
    // Looking through the extra entries one by one is cheap while they are few.
    if (dodatkowe_.size() > std::max<size_t>(256, wpisy_.size() / 8)) aktualny_ = false;
}

void GIndeksGranic::Szukaj(size_t poziom, size_t wezel, double lewa, double prawa, double dol, double gora) {
    // A box is the union of what is under it: when it misses the window, so does all of that.
    if (!Nachodzi(poziomy_[poziom][wezel], lewa, prawa, dol, gora)) return;
    const size_t od = wezel * Galaz;
    if (poziom == 0) {
        const size_t doo = std::min(wpisy_.size(), od + Galaz);
        for (size_t i = od; i < doo; ++i)
            if (wpisy_[i].Nr != Brak && Nachodzi(wpisy_[i].Granice, lewa, prawa, dol, gora))
                wynik_.push_back(wpisy_[i].Nr);
        return;
    }
    const size_t doo = std::min(poziomy_[poziom - 1].size(), od + Galaz);
    for (size_t i = od; i < doo; ++i)
        Szukaj(poziom - 1, i, lewa, prawa, dol, gora);
}

const std::vector<uint32_t>& GIndeksGranic::Nachodzace(const std::vector<GElement>& elementy, double lewa,
                                                       double prawa, double dol, double gora) {
    if (!Aktualny(elementy)) Zbuduj(elementy);
    wynik_.clear();
    if (!poziomy_.empty()) Szukaj(poziomy_.size() - 1, 0, lewa, prawa, dol, gora);
    for (const Wpis& w : dodatkowe_)
        if (Nachodzi(w.Granice, lewa, prawa, dol, gora)) wynik_.push_back(w.Nr);
    if (wynik_.empty()) return wynik_;

    // Back to list order: a sort for a few, one pass over a bit per element for many.
    const size_t n = liczba_;
    if (wynik_.size() <= n / 64) {
        std::sort(wynik_.begin(), wynik_.end());
        return wynik_;
    }
    znaczniki_.assign((n + 63) / 64, 0);
    for (uint32_t i : wynik_)
        znaczniki_[i / 64] |= uint64_t{1} << (i % 64);
    wynik_.clear();
    for (size_t s = 0; s < znaczniki_.size(); ++s)
        for (uint64_t b = znaczniki_[s]; b != 0; b &= b - 1)
            wynik_.push_back(static_cast<uint32_t>(s * 64 + size_t(std::countr_zero(b))));
    return wynik_;
}

} // namespace wg
