#include "LiniaTerenu.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <numeric>
#include <utility>

namespace wg {

TLiniaTerenu::TLiniaTerenu(std::vector<double> odleglosci, std::vector<double> poziomy)
    : odl_(std::move(odleglosci)), poz_(std::move(poziomy)) {
    assert(odl_.size() == poz_.size() && odl_.size() >= 2);
    rosnace_ = std::is_sorted(odl_.begin(), odl_.end()) &&
               std::none_of(odl_.begin(), odl_.end(), [](double v) { return std::isnan(v); });
    if (rosnace_) return;

    // The distinct distances in order, and each point's rank among them.
    std::vector<std::pair<double, size_t>> punkty;
    punkty.reserve(odl_.size());
    for (size_t j = 0; j < odl_.size(); ++j)
        if (!std::isnan(odl_[j])) punkty.emplace_back(odl_[j], j);
    std::sort(punkty.begin(), punkty.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<size_t> ranga(odl_.size());
    for (const auto& [v, j] : punkty) {
        if (wartosci_.empty() || wartosci_.back() < v) wartosci_.push_back(v);
        ranga[j] = wartosci_.size() - 1;
    }
    // Place 2k lies below distance k (above k − 1), place 2k + 1 is distance k itself.
    const size_t miejsca = 2 * wartosci_.size() + 1;
    auto miejsce = [&](size_t j) { return 2 * ranga[j] + 1; };
    ostatni_.assign(miejsca, 0);
    // Intervals from the last one down: each place takes the first interval that covers it;
    // `nastepne` skips places already taken.
    std::vector<size_t> nastepne(miejsca + 1);
    std::iota(nastepne.begin(), nastepne.end(), size_t{0});
    auto wolne = [&](size_t s) {
        while (nastepne[s] != s) {
            nastepne[s] = nastepne[nastepne[s]];
            s = nastepne[s];
        }
        return s;
    };
    for (size_t j = odl_.size() - 1; j-- > 0;) {
        const double a = odl_[j], b = odl_[j + 1];
        if (std::isnan(b)) continue;
        const size_t gora = miejsce(j + 1);
        const size_t dol = a < b ? miejsce(j) + 1 : gora;
        for (size_t s = wolne(dol); s <= gora; s = wolne(s)) {
            ostatni_[s] = j + 1;
            nastepne[s] = s + 1;
        }
    }
}

double TLiniaTerenu::PoziomPrzedzialu(size_t j, double D) const {
    if (odl_[j + 1] == D) return poz_[j + 1];
    return poz_[j] + (poz_[j + 1] - poz_[j]) / (odl_[j + 1] - odl_[j]) * (D - odl_[j]);
}

double TLiniaTerenu::Poziom(double D) const {
    const size_t n = odl_.size();
    if (rosnace_) {
        // The last point at or before D starts the last interval that can hold D.
        const size_t g = static_cast<size_t>(std::upper_bound(odl_.begin(), odl_.end(), D) - odl_.begin());
        if (g > 0) {
            const size_t p = g - 1;
            if (odl_[p] == D) {
                if (p >= 1) return poz_[p];
            } else if (p + 1 < n) {
                return PoziomPrzedzialu(p, D);
            }
        }
    } else if (!std::isnan(D)) {
        const size_t k = static_cast<size_t>(std::lower_bound(wartosci_.begin(), wartosci_.end(), D) - wartosci_.begin());
        const size_t s = 2 * k + (k < wartosci_.size() && wartosci_[k] == D ? 1 : 0);
        if (const size_t j = ostatni_[s]) return PoziomPrzedzialu(j - 1, D);
    }
    return std::abs(D - odl_.front()) <= std::abs(D - odl_.back()) ? poz_.front() : poz_.back();
}

} // namespace wg
