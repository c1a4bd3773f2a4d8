/*
 * Turns surveyed plan data into points along a profile from the entry to the exit, each placed by
 * its distance from the entry. Scattered points are projected onto the line, contours and 3D
 * polylines are cut by the segment, and a triangulated surface is sectioned edge by edge with its
 * uncovered stretches listed; profile surfaces given by station are resampled instead. The
 * resulting lists are merged where points lie too close (ScalPunkty) and thinned by vertical
 * tolerance (PrzerzedzPunkty) or by spacing (PrzerzedzOdstepem); the last two expect input sorted
 * by distance. The only shared state is the constants Luz and OdstepScalania.
 */
#include "RzedneZPomiaru.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <limits>
#include <numeric>
#include <set>
#include <utility>

namespace wg {

namespace {

// Room for the rounding of coordinates in the millions (plan coordinates in metres).
constexpr double Luz = 1e-9;

// The z-component of the 2D cross product: its sign tells on which side of vector a vector b lies,
// and its magnitude over |a| is b's distance across a.
double Iloczyn(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Linear level at station k, holding the end levels beyond the first and last stations; s must be
// non-empty and sorted by station. upper_bound picks the first station past k, so among duplicated
// stations the later one is the left end. Example: (100 m, 10) and (200 m, 20) at k = 150 give 10
// + 10 · 50/100 = 15.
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

// Works on a copy; stable, so stations with equal values keep their input order, which decides
// which of them Interpoluj uses.
std::vector<TStacja> PoKilometrazu(std::vector<TStacja> s) {
    std::stable_sort(s.begin(), s.end(), [](const TStacja& a, const TStacja& b) { return a.Kilometraz < b.Kilometraz; });
    return s;
}

// A missing design level compares like the existing one, so such a point adds nothing new to the
// design check.
double Projektowany(const TPunktTerenu& p) { return p.TerenProjektowany.value_or(p.TerenIstniejacy); }

} // namespace

TRzutPunktow RzutujNaLinie(const std::vector<TPunktPlanu>& punkty, const TPunktPlanu& wejscie,
                           const TPunktPlanu& wyjscie, double odsuniecie) {
    TRzutPunktow r;
    const double dx = wyjscie.X - wejscie.X, dy = wyjscie.Y - wejscie.Y;
    const double l = std::hypot(dx, dy);
    r.DlugoscPlanu = l;
    // The negated test also catches a NaN length; without a direction nothing can be measured, so
    // every point counts as off the line.
    if (!(l > 0.0)) {
        r.PozaOdsunieciem = static_cast<int>(punkty.size());
        return r;
    }
    for (const TPunktPlanu& p : punkty) {
        // t is the signed distance along the line (dot product over length), bok the distance
        // across it (cross product over length).
        const double ax = p.X - wejscie.X, ay = p.Y - wejscie.Y;
        const double t = (ax * dx + ay * dy) / l;
        const double bok = std::abs(Iloczyn(dx, dy, ax, ay)) / l;
        // Negated so a NaN distance counts as off the line; Luz lets a point lying exactly at the
        // tolerance pass despite rounding.
        if (!(bok <= odsuniecie + Luz)) {
            ++r.PozaOdsunieciem;
            continue;
        }
        // The ends themselves, up to the rounding of coordinates in the millions.
        const double d = std::abs(t) <= Luz ? 0.0 : std::abs(t - l) <= Luz ? l : t;
        // Kept in input order, unsorted; the design level stays empty.
        r.Punkty.push_back({d, p.Z, std::nullopt});
        // Runs parallel to Punkty, one entry per kept point.
        r.Odsuniecia.push_back(bok);
    }
    return r;
}

bool DlugoscNiezgodna(double dlugoscPlanu, double dlugoscProfilu) {
    // Relative to the profile's length: a plan length of 101.5 m against a profile of 100 m
    // differs by 1.5 > 1.0, a mismatch. A profile of length 0 mismatches any nonzero plan length.
    return std::abs(dlugoscPlanu - dlugoscProfilu) > 0.01 * std::abs(dlugoscProfilu);
}

std::vector<TPunktPlanu> PrzecieciaWarstwic(const std::vector<TWarstwica>& warstwice, const TPunktPlanu& wejscie,
                                            const TPunktPlanu& wyjscie) {
    std::vector<TPunktPlanu> wynik;
    // Each contour edge is solved against entry + s·d = a + u·e, where s places the crossing on
    // the section (0 at the entry, 1 at the exit) and u places it on the edge. When the entry
    // equals the exit, every denominator is 0 and nothing is returned.
    const double dx = wyjscie.X - wejscie.X, dy = wyjscie.Y - wejscie.Y;
    for (const TWarstwica& w : warstwice) {
        const auto& v = w.Wierzcholki;
        const size_t n = v.size();
        if (n < 2) continue;
        // A closed contour also has the edge from its last vertex back to the first, reached
        // through the modulo below.
        const size_t odcinki = w.Zamknieta ? n : n - 1;
        for (size_t i = 0; i < odcinki; ++i) {
            const TPunktPlanu& a = v[i];
            const TPunktPlanu& b = v[(i + 1) % n];
            const double ex = b.X - a.X, ey = b.Y - a.Y;
            const double mian = Iloczyn(dx, dy, ex, ey);
            if (mian == 0.0) continue; // parallel or along the line
            const double px = a.X - wejscie.X, py = a.Y - wejscie.Y;
            // Cramer's rule; both fractions share the denominator d × e.
            const double s = Iloczyn(px, py, ex, ey) / mian;
            const double u = Iloczyn(px, py, dx, dy) / mian;
            // A shared vertex belongs to the segment it starts; the last end of an open
            // line to its last segment.
            const bool koniec = !w.Zamknieta && i + 1 == odcinki;
            // s is widened by Luz, so a contour passing exactly through the entry or exit survives
            // rounding, unclamped.
            if (s < -Luz || s > 1.0 + Luz || u < 0.0 || (koniec ? u > 1.0 : u >= 1.0)) continue;
            // The point is rebuilt on the section line and takes the contour's elevation.
            wynik.push_back({wejscie.X + s * dx, wejscie.Y + s * dy, w.Rzedna});
        }
    }
    return wynik;
}

std::vector<TPunktPlanu> PrzecieciaLinii3D(const std::vector<TLinia3D>& linie, const TPunktPlanu& wejscie,
                                           const TPunktPlanu& wyjscie) {
    std::vector<TPunktPlanu> wynik;
    const double dx = wyjscie.X - wejscie.X, dy = wyjscie.Y - wejscie.Y;
    const double l2 = dx * dx + dy * dy;
    // Unlike the contours, a zero-length section returns nothing at once.
    if (!(l2 > 0.0)) return wynik;
    for (const TLinia3D& linia : linie) {
        const auto& v = linia.Wierzcholki;
        const size_t n = v.size();
        if (n < 2) continue;
        const size_t odcinki = linia.Zamknieta ? n : n - 1;
        for (size_t i = 0; i < odcinki; ++i) {
            const TPunktPlanu& a = v[i];
            const TPunktPlanu& b = v[(i + 1) % n];
            const double ex = b.X - a.X, ey = b.Y - a.Y;
            const double px = a.X - wejscie.X, py = a.Y - wejscie.Y;
            const double mian = Iloczyn(dx, dy, ex, ey);
            const bool koniec = !linia.Zamknieta && i + 1 == odcinki;
            if (mian == 0.0) {
                // Along the line: its ends are points of the section.
                if (Iloczyn(dx, dy, px, py) != 0.0) continue;
                for (const TPunktPlanu* q : {&a, &b}) {
                    if (q == &b && !koniec) continue; // b starts the next segment
                    // The vertex's projection as a fraction of the section; vertices are pushed
                    // unmoved, with their own levels, when it lies within 0–1 widened by Luz.
                    const double s = ((q->X - wejscie.X) * dx + (q->Y - wejscie.Y) * dy) / l2;
                    if (s >= -Luz && s <= 1.0 + Luz) wynik.push_back(*q);
                }
                continue;
            }
            const double s = Iloczyn(px, py, ex, ey) / mian;
            const double u = Iloczyn(px, py, dx, dy) / mian;
            // A shared vertex belongs to the segment it starts; the last end of an open
            // line to its last segment.
            if (s < -Luz || s > 1.0 + Luz || u < 0.0 || (koniec ? u > 1.0 : u >= 1.0)) continue;
            // The level is linear along the crossed edge: u = 0.25 between levels 100 and 104
            // gives 101.
            wynik.push_back({wejscie.X + s * dx, wejscie.Y + s * dy, a.Z + u * (b.Z - a.Z)});
        }
    }
    return wynik;
}

namespace {

// The section over the triangles that f gives one by one.
template <class F> TPrzekrojSiatki Przekroj(const TSiatkaTerenu& siatka, size_t ile, F&& trojkat,
                                           const TPunktPlanu& we, const TPunktPlanu& wy) {
    // trojkat(k) must return three vertex indices for every k below ile; both public overloads
    // supply it.
    TPrzekrojSiatki w;
    const double dx = wy.X - we.X, dy = wy.Y - we.Y;
    const double l = std::hypot(dx, dy);
    // A zero-length or NaN section gives no points, no gaps and no end levels.
    if (!(l > 0.0)) return w;
    const double ux = dx / l, uy = dy / l;
    // The line's box: a triangle wholly beside it cannot reach it.
    const double x0 = std::min(we.X, wy.X) - Luz, x1 = std::max(we.X, wy.X) + Luz;
    const double y0 = std::min(we.Y, wy.Y) - Luz, y1 = std::max(we.Y, wy.Y) + Luz;
    const auto& v = siatka.Wierzcholki;
    std::vector<std::pair<double, double>> pokryte;
    std::vector<TPunktTerenu> punkty;
    for (size_t k = 0; k < ile; ++k) {
        const std::array<uint32_t, 3>& t = trojkat(k);
        // Triangles naming a vertex that does not exist are skipped, as are, by the box test,
        // those outside the section's box.
        if (t[0] >= v.size() || t[1] >= v.size() || t[2] >= v.size()) continue;
        const TPunktPlanu* p[3] = {&v[t[0]], &v[t[1]], &v[t[2]]};
        if (std::max({p[0]->X, p[1]->X, p[2]->X}) < x0 || std::min({p[0]->X, p[1]->X, p[2]->X}) > x1 ||
            std::max({p[0]->Y, p[1]->Y, p[2]->Y}) < y0 || std::min({p[0]->Y, p[1]->Y, p[2]->Y}) > y1)
            continue;
        // Each corner across the line (side, signed m) and along it (m from the entry).
        double bok[3], wzdluz[3];
        for (int i = 0; i < 3; ++i) {
            const double ax = p[i]->X - we.X, ay = p[i]->Y - we.Y;
            bok[i] = ux * ay - uy * ax;
            wzdluz[i] = ux * ax + uy * ay;
        }
        // If all corners lie strictly on one side, the line cannot touch the triangle; a corner
        // exactly on the line keeps it.
        if ((bok[0] > 0 && bok[1] > 0 && bok[2] > 0) || (bok[0] < 0 && bok[1] < 0 && bok[2] < 0)) continue;
        // tMin and tMax are the extremes of the triangle's cut along the line, with their levels;
        // they serve both coverage and the end levels.
        double tMin = std::numeric_limits<double>::infinity(), tMax = -tMin, zMin = 0, zMax = 0;
        auto Dodaj = [&](double td, double z) {
            if (td < tMin) tMin = td, zMin = z;
            if (td > tMax) tMax = td, zMax = z;
            // Only cuts within the section, give or take Luz, become points, pulled onto 0–l; the
            // extremes are tracked for every cut.
            if (td >= -Luz && td <= l + Luz) punkty.push_back({std::clamp(td, 0.0, l), z, std::nullopt});
        };
        for (int i = 0; i < 3; ++i) {
            int a = i, b = (i + 1) % 3;
            // An edge lying on the line gives both its corners as they are.
            if (bok[a] == 0.0 && bok[b] == 0.0) {
                Dodaj(wzdluz[a], p[a]->Z);
                Dodaj(wzdluz[b], p[b]->Z);
                continue;
            }
            // If both ends are strictly on one side, there is no crossing. If one end is on the
            // line, u is 0 or 1, the corner itself.
            if ((bok[a] > 0 && bok[b] > 0) || (bok[a] < 0 && bok[b] < 0)) continue;
            // Both triangles of an edge compute its crossing from the same end: the same bits.
            if (std::pair(p[b]->X, p[b]->Y) < std::pair(p[a]->X, p[a]->Y)) std::swap(a, b);
            // u is where bok changes sign: bok 2 and −6 give u = 2/8 = 0.25.
            const double u = bok[a] / (bok[a] - bok[b]);
            Dodaj(wzdluz[a] + u * (wzdluz[b] - wzdluz[a]), p[a]->Z + u * (p[b]->Z - p[a]->Z));
        }
        // A cut lying wholly before the entry or past the exit covers nothing of the section.
        if (!(tMax >= 0.0 && tMin <= l)) continue;
        pokryte.push_back({tMin, tMax});
        // Along the line the triangle's plane is linear: the ends read off its chord.
        auto Poziom = [&](double td) {
            return tMax > tMin ? zMin + (zMax - zMin) * (td - tMin) / (tMax - tMin) : zMin;
        };
        // The first covering triangle in the given order sets each end level; later ones are
        // ignored.
        if (tMin <= Luz && tMax >= -Luz && !w.PoziomWejscia) w.PoziomWejscia = Poziom(0.0);
        if (tMin <= l + Luz && tMax >= l - Luz && !w.PoziomWyjscia) w.PoziomWyjscia = Poziom(l);
    }
    // End levels join the points, so the section starts and ends wherever the surface reaches.
    if (w.PoziomWejscia) punkty.push_back({0.0, *w.PoziomWejscia, std::nullopt});
    if (w.PoziomWyjscia) punkty.push_back({l, *w.PoziomWyjscia, std::nullopt});
    // Stable, so of points within Luz the one pushed first survives the merge below; end levels
    // were pushed last.
    std::stable_sort(punkty.begin(), punkty.end(),
                     [](const TPunktTerenu& a, const TPunktTerenu& b) { return a.Odleglosc < b.Odleglosc; });
    // An edge shared by two triangles, a corner on the line: one point each.
    for (const TPunktTerenu& q : punkty)
        if (w.Punkty.empty() || q.Odleglosc - w.Punkty.back().Odleglosc > Luz) w.Punkty.push_back(q);
    // What the triangles leave uncovered between the entry and the exit.
    std::sort(pokryte.begin(), pokryte.end());
    // Sweep of the coverage intervals sorted by start: doKad is how far the section is covered so
    // far, and an interval starting beyond it by more than Luz leaves a gap. With l = 100, (−5,
    // 30) and (40, 120) give the single gap 30–40; no triangles at all give 0–100.
    double doKad = 0.0;
    for (const auto& [od, ku] : pokryte) {
        if (od > doKad + Luz) w.Luki.push_back({doKad, std::min(od, l)});
        doKad = std::max(doKad, ku);
        if (doKad >= l) break;
    }
    // A trailing gap is added when coverage stops short of the exit.
    if (doKad < l - Luz) w.Luki.push_back({doKad, l});
    return w;
}

} // namespace

TPrzekrojSiatki PrzekrojSiatki(const TSiatkaTerenu& siatka, const TPunktPlanu& wejscie, const TPunktPlanu& wyjscie) {
    return Przekroj(
        siatka, siatka.Trojkaty.size(), [&](size_t k) -> const std::array<uint32_t, 3>& { return siatka.Trojkaty[k]; },
        wejscie, wyjscie);
}

TPrzekrojSiatki PrzekrojSiatki(const TSiatkaTerenu& siatka, const std::vector<uint32_t>& trojkaty,
                               const TPunktPlanu& wejscie, const TPunktPlanu& wyjscie) {
    // An index past the triangle list yields this all-ones triple, which the vertex check in
    // Przekroj skips for any mesh with fewer vertices than that value.
    static const std::array<uint32_t, 3> brak{~0u, ~0u, ~0u};
    return Przekroj(
        siatka, trojkaty.size(),
        [&](size_t k) -> const std::array<uint32_t, 3>& {
            return trojkaty[k] < siatka.Trojkaty.size() ? siatka.Trojkaty[trojkaty[k]] : brak;
        },
        wejscie, wyjscie);
}

std::optional<double> PoziomPrzekroju(const std::vector<TStacja>& s, double k) {
    // Luz lets a station that rounding puts just outside an end still read that end's level; the
    // stations must already be sorted.
    if (s.empty() || k < s.front().Kilometraz - Luz || k > s.back().Kilometraz + Luz) return std::nullopt;
    return Interpoluj(s, k);
}

std::vector<TPunktTerenu> PunktyPowierzchni(const std::vector<TStacja>& istniejaca,
                                            const std::vector<TStacja>* projektowana, double kilometrazWejscia) {
    std::vector<TPunktTerenu> wynik;
    if (istniejaca.empty()) return wynik;
    // Without a design surface, the existing stations pass through in input order, unsorted and
    // without a design level.
    if (!projektowana || projektowana->empty()) {
        for (const TStacja& s : istniejaca) wynik.push_back({s.Kilometraz - kilometrazWejscia, s.Rzedna, std::nullopt});
        return wynik;
    }
    // Sorted copies, because Interpoluj needs order; the union below drops only exactly equal
    // stations. Example: existing stations at 0, 50 and 100 with design stations at 20 and 80 give
    // five points, and the design level at 0 is its level at 20.
    const std::vector<TStacja> a = PoKilometrazu(istniejaca), b = PoKilometrazu(*projektowana);
    std::vector<double> stacje;
    for (const auto* s : {&a, &b})
        for (const TStacja& p : *s) stacje.push_back(p.Kilometraz);
    std::sort(stacje.begin(), stacje.end());
    stacje.erase(std::unique(stacje.begin(), stacje.end()), stacje.end());
    for (double k : stacje) wynik.push_back({k - kilometrazWejscia, Interpoluj(a, k), Interpoluj(b, k)});
    return wynik;
}

std::vector<TPunktTerenu> ScalPunkty(const std::vector<TPunktTerenu>& punkty) {
    std::vector<size_t> kolejnosc(punkty.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), size_t{0});
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [&](size_t a, size_t b) { return punkty[a].Odleglosc < punkty[b].Odleglosc; });
    std::vector<TPunktTerenu> wynik;
    size_t i = 0;
    // Groups are measured from their first point, not chained: distances 0.000, 0.006 and 0.012
    // give {0.000, 0.006} and {0.012}. From each group the point with the highest input index
    // survives, not the farthest one.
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
    // A NaN or non-positive tolerance, or fewer than three points, returns the input unchanged.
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
            // When both ends share a distance (d of 0), inner points are compared with the start
            // level.
            const double f = d > 0.0 ? (p[i].Odleglosc - p[a].Odleglosc) / d : 0.0;
            const double odchylenie =
                std::max(std::abs(p[i].TerenIstniejacy - (p[a].TerenIstniejacy + f * (p[b].TerenIstniejacy - p[a].TerenIstniejacy))),
                         std::abs(Projektowany(p[i]) - (Projektowany(p[a]) + f * (Projektowany(p[b]) - Projektowany(p[a])))));
            if (odchylenie > najwieksze) {
                najwieksze = odchylenie;
                gdzie = i;
            }
        }
        // Example with tolerance 2: at 50 m the chord from (0 m, 10) to (100 m, 10) gives 10, so a
        // level of 13 misses by 3 and the point stays. A range with no inner points leaves
        // najwieksze at −1 and ends here.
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

namespace {

// How much the terrain bends at each point: the vertical miss of the chord that a
// division from the ends would draw past it, never more than that of the point whose
// chord it lies under (so that a point matters no more than the bend it belongs to).
std::vector<double> Znaczenie(const std::vector<TPunktTerenu>& p) {
    std::vector<double> z(p.size(), 0.0);
    if (p.empty()) return z;
    // The ends rank above every inner point.
    z.front() = z.back() = std::numeric_limits<double>::infinity();
    struct TZakres {
        size_t a, b;
        double gorne;
    };
    // gorne carries the parent split's significance as the cap for both halves; the root is
    // uncapped.
    std::vector<TZakres> zakresy{{0, p.size() - 1, std::numeric_limits<double>::infinity()}};
    while (!zakresy.empty()) {
        const TZakres r = zakresy.back();
        zakresy.pop_back();
        // Adjacent indices enclose no point; every inner index is reached, since each range splits
        // at one of its inner points.
        if (r.b <= r.a + 1) continue;
        const double d = p[r.b].Odleglosc - p[r.a].Odleglosc;
        double najwieksze = -1.0;
        size_t gdzie = r.a + 1;
        for (size_t i = r.a + 1; i < r.b; ++i) {
            const double f = d > 0.0 ? (p[i].Odleglosc - p[r.a].Odleglosc) / d : 0.0;
            const double o = std::max(
                std::abs(p[i].TerenIstniejacy -
                         (p[r.a].TerenIstniejacy + f * (p[r.b].TerenIstniejacy - p[r.a].TerenIstniejacy))),
                std::abs(Projektowany(p[i]) - (Projektowany(p[r.a]) + f * (Projektowany(p[r.b]) - Projektowany(p[r.a])))));
            if (o > najwieksze) {
                najwieksze = o;
                gdzie = i;
            }
        }
        // Example: a miss of 0.8 m inside a range split at 0.5 m is recorded as 0.5.
        z[gdzie] = std::min(najwieksze, r.gorne);
        zakresy.push_back({r.a, gdzie, z[gdzie]});
        zakresy.push_back({gdzie, r.b, z[gdzie]});
    }
    return z;
}

} // namespace

std::vector<TPunktTerenu> PrzerzedzOdstepem(const std::vector<TPunktTerenu>& p, double odstep, double koniec) {
    // A NaN or non-positive spacing, or no points, returns the input.
    if (!(odstep > 0.0) || p.empty()) return p;
    const std::vector<double> z = Znaczenie(p);
    std::vector<size_t> kolejnosc(p.size());
    std::iota(kolejnosc.begin(), kolejnosc.end(), size_t{0});
    // The strongest bends first; between equals, the earlier point.
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](size_t a, size_t b) { return z[a] > z[b]; });
    // The entry and the exit carry their labels whatever is kept; a point at either is the
    // end itself.
    std::set<double> zajete{0.0, koniec};
    // Greedy: each point, in order of significance, stays when no kept distance (entry and exit
    // included) lies within odstep − Luz of it; lower_bound finds the nearest one at or after it,
    // and its predecessor the nearest one before.
    std::vector<bool> zostaje(p.size(), false);
    for (size_t i : kolejnosc) {
        const double d = p[i].Odleglosc;
        // Points within OdstepScalania of an end always stay and are not added to zajete, since
        // the end is already there.
        if (std::abs(d) < OdstepScalania || std::abs(d - koniec) < OdstepScalania) {
            zostaje[i] = true;
            continue;
        }
        // Example with odstep 5 and koniec 100: a point at 3 m falls to the entry, and of points
        // at 50 m and 53 m only the more significant stays.
        const auto za = zajete.lower_bound(d);
        if (za != zajete.end() && *za - d < odstep - Luz) continue;
        if (za != zajete.begin() && d - *std::prev(za) < odstep - Luz) continue;
        zostaje[i] = true;
        zajete.insert(d);
    }
    std::vector<TPunktTerenu> wynik;
    for (size_t i = 0; i < p.size(); ++i)
        if (zostaje[i]) wynik.push_back(p[i]);
    return wynik;
}

} // namespace wg
