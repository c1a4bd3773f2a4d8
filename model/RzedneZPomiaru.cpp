#include "RzedneZPomiaru.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

namespace wg {

namespace {

// Room for the rounding of coordinates in the millions (plan coordinates in metres).
constexpr double Luz = 1e-9;

double Iloczyn(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

double Interpoluj(const std::vector<TStacja>& s, double k) {
    if (k <= s.front().Kilometraz) return s.front().Rzedna;
    if (k >= s.back().Kilometraz) return s.back().Rzedna;
    const auto b = std::upper_bound(s.begin(), s.end(), k,
                                    [](double x, const TStacja& p) { return x < p.Kilometraz; });
    const auto a = b - 1;
    const double d = b->Kilometraz - a->Kilometraz;
    if (d <= 0.0) return b->Rzedna;
    return a->Rzedna + (b->Rzedna - a->Rzedna) * (k - a->Kilometraz) / d;
}

std::vector<TStacja> PoKilometrazu(std::vector<TStacja> s) {
    std::stable_sort(s.begin(), s.end(), [](const TStacja& a, const TStacja& b) { return a.Kilometraz < b.Kilometraz; });
    return s;
}

double Projektowany(const TPunktTerenu& p) { return p.TerenProjektowany.value_or(p.TerenIstniejacy); }

} // namespace

TRzutPunktow RzutujNaLinie(const std::vector<TPunktPlanu>& punkty, const TPunktPlanu& wejscie,
                           const TPunktPlanu& wyjscie, double odsuniecie) {
    TRzutPunktow r;
    const double dx = wyjscie.X - wejscie.X, dy = wyjscie.Y - wejscie.Y;
    const double l = std::hypot(dx, dy);
    r.DlugoscPlanu = l;
    if (!(l > 0.0)) {
        r.PozaOdsunieciem = static_cast<int>(punkty.size());
        return r;
    }
    for (const TPunktPlanu& p : punkty) {
        const double ax = p.X - wejscie.X, ay = p.Y - wejscie.Y;
        const double t = (ax * dx + ay * dy) / l;
        const double bok = std::abs(Iloczyn(dx, dy, ax, ay)) / l;
        if (!(bok <= odsuniecie + Luz)) ++r.PozaOdsunieciem;
        else if (t < -Luz || t > l + Luz) ++r.PozaOdcinkiem;
        else r.Punkty.push_back({std::clamp(t, 0.0, l), p.Z, std::nullopt});
    }
    return r;
}

bool DlugoscNiezgodna(double dlugoscPlanu, double dlugoscProfilu) {
    return std::abs(dlugoscPlanu - dlugoscProfilu) > 0.01 * std::abs(dlugoscProfilu);
}

std::vector<TPunktPlanu> PrzecieciaWarstwic(const std::vector<TWarstwica>& warstwice, const TPunktPlanu& wejscie,
                                            const TPunktPlanu& wyjscie) {
    std::vector<TPunktPlanu> wynik;
    const double dx = wyjscie.X - wejscie.X, dy = wyjscie.Y - wejscie.Y;
    for (const TWarstwica& w : warstwice) {
        const auto& v = w.Wierzcholki;
        const size_t n = v.size();
        if (n < 2) continue;
        const size_t odcinki = w.Zamknieta ? n : n - 1;
        for (size_t i = 0; i < odcinki; ++i) {
            const TPunktPlanu& a = v[i];
            const TPunktPlanu& b = v[(i + 1) % n];
            const double ex = b.X - a.X, ey = b.Y - a.Y;
            const double mian = Iloczyn(dx, dy, ex, ey);
            if (mian == 0.0) continue; // parallel or along the line
            const double px = a.X - wejscie.X, py = a.Y - wejscie.Y;
            const double s = Iloczyn(px, py, ex, ey) / mian;
            const double u = Iloczyn(px, py, dx, dy) / mian;
            // A shared vertex belongs to the segment it starts; the last end of an open
            // line to its last segment.
            const bool koniec = !w.Zamknieta && i + 1 == odcinki;
            if (s < -Luz || s > 1.0 + Luz || u < 0.0 || (koniec ? u > 1.0 : u >= 1.0)) continue;
            wynik.push_back({wejscie.X + s * dx, wejscie.Y + s * dy, w.Rzedna});
        }
    }
    return wynik;
}

std::vector<TPunktTerenu> PunktyPowierzchni(const std::vector<TStacja>& istniejaca,
                                            const std::vector<TStacja>* projektowana, double kilometrazWejscia,
                                            int& pominiete) {
    std::vector<TPunktTerenu> wynik;
    if (istniejaca.empty()) return wynik;
    auto Dodaj = [&](double k, double istn, std::optional<double> proj) {
        const double d = k - kilometrazWejscia;
        if (d < -Luz) ++pominiete;
        else wynik.push_back({std::max(d, 0.0), istn, proj});
    };
    if (!projektowana || projektowana->empty()) {
        for (const TStacja& s : istniejaca) Dodaj(s.Kilometraz, s.Rzedna, std::nullopt);
        return wynik;
    }
    const std::vector<TStacja> a = PoKilometrazu(istniejaca), b = PoKilometrazu(*projektowana);
    std::vector<double> stacje;
    for (const auto* s : {&a, &b})
        for (const TStacja& p : *s) stacje.push_back(p.Kilometraz);
    std::sort(stacje.begin(), stacje.end());
    stacje.erase(std::unique(stacje.begin(), stacje.end()), stacje.end());
    for (double k : stacje) Dodaj(k, Interpoluj(a, k), Interpoluj(b, k));
    return wynik;
}

std::vector<TPunktTerenu> ScalPunkty(const std::vector<TPunktTerenu>& punkty) {
    std::vector<size_t> kolejnosc(punkty.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), size_t{0});
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [&](size_t a, size_t b) { return punkty[a].Odleglosc < punkty[b].Odleglosc; });
    std::vector<TPunktTerenu> wynik;
    size_t i = 0;
    while (i < kolejnosc.size()) {
        const double poczatek = punkty[kolejnosc[i]].Odleglosc;
        size_t najpozniejszy = kolejnosc[i];
        size_t j = i + 1;
        while (j < kolejnosc.size() && punkty[kolejnosc[j]].Odleglosc - poczatek < OdstepScalania) {
            najpozniejszy = std::max(najpozniejszy, kolejnosc[j]);
            ++j;
        }
        wynik.push_back(punkty[najpozniejszy]);
        i = j;
    }
    return wynik;
}

std::vector<TPunktTerenu> PrzerzedzPunkty(const std::vector<TPunktTerenu>& p, double tolerancja) {
    if (!(tolerancja > 0.0) || p.size() < 3) return p;
    std::vector<bool> zostaje(p.size(), false);
    zostaje.front() = zostaje.back() = true;
    // Split at the point farthest from the chord while it is beyond the tolerance; a
    // stack of ranges instead of recursion, whatever the number of points.
    std::vector<std::pair<size_t, size_t>> zakresy{{0, p.size() - 1}};
    while (!zakresy.empty()) {
        const auto [a, b] = zakresy.back();
        zakresy.pop_back();
        const double d = p[b].Odleglosc - p[a].Odleglosc;
        double najwieksze = -1.0;
        size_t gdzie = a;
        for (size_t i = a + 1; i < b; ++i) {
            const double f = d > 0.0 ? (p[i].Odleglosc - p[a].Odleglosc) / d : 0.0;
            const double odchylenie =
                std::max(std::abs(p[i].TerenIstniejacy - (p[a].TerenIstniejacy + f * (p[b].TerenIstniejacy - p[a].TerenIstniejacy))),
                         std::abs(Projektowany(p[i]) - (Projektowany(p[a]) + f * (Projektowany(p[b]) - Projektowany(p[a])))));
            if (odchylenie > najwieksze) {
                najwieksze = odchylenie;
                gdzie = i;
            }
        }
        if (najwieksze > tolerancja) {
            zostaje[gdzie] = true;
            zakresy.push_back({a, gdzie});
            zakresy.push_back({gdzie, b});
        }
    }
    std::vector<TPunktTerenu> wynik;
    for (size_t i = 0; i < p.size(); ++i)
        if (zostaje[i]) wynik.push_back(p[i]);
    return wynik;
}

} // namespace wg
