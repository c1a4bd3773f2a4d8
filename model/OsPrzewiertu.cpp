/*
 * Models the bore axis as one piece per segment after the header, each a straight line or a
 * circular arc, placed end to end by horizontal distance and by length along the path. A point is
 * found by horizontal distance (NaOdleglosci) or by path length (NaDrodze): a binary search picks
 * the piece, then PunktKawalka gives its level, angle and path length. TTerenPrzewiertu holds the
 * existing and design terrain as polylines sorted by distance. PunktyProbkowania merges a regular
 * grid with extra and piece-end distances.
 */
#include "OsPrzewiertu.h"

#include "model/GeometriaOdcinka.h"

#include <algorithm>
#include <cmath>

namespace wg {

namespace {

// Non-finite stored values count as 0, so no NaN enters the running sums.
double Skonczona(double v) { return std::isfinite(v) ? v : 0.0; }

// Level of an arc relative to its start, u metres into it (before the end correction).
double KsztaltLuku(const TKawalekOsi& k, double u) {
    // On a circle the horizontal offset is R·(sin a − sin a1), so sin a runs linearly with u. The
    // level change is R·(cos a − cos a1), and cos a is the positive root because the angles stay
    // within ±89°. sigma sets the sign by the way the angle turns.
    const double b1 = std::sin(k.KatPoczatku * KatNaRadiany);
    const double b2 = std::sin(k.KatKonca * KatNaRadiany);
    const double sigma = k.KatKonca > k.KatPoczatku ? 1.0 : -1.0;
    const double sa = std::clamp(b1 + (b2 - b1) * (u / k.Dlugosc), -1.0, 1.0);
    return sigma * k.Promien * (std::sqrt(1.0 - sa * sa) - std::cos(k.KatPoczatku * KatNaRadiany));
}

TPunktOsi PunktKawalka(const TKawalekOsi& k, double u) {
    TPunktOsi p;
    p.Odcinek = k.Numer;
    // Offsets outside the piece give its nearer end, so a distance before or past the axis gives
    // the axis start or end.
    u = std::clamp(u, 0.0, k.Dlugosc);
    p.Odleglosc = k.Od + u;
    const double t = k.Dlugosc > 0.0 ? u / k.Dlugosc : 0.0;
    if (k.Luk) {
        const double b1 = std::sin(k.KatPoczatku * KatNaRadiany);
        const double b2 = std::sin(k.KatKonca * KatNaRadiany);
        const double sa = std::clamp(b1 + (b2 - b1) * t, -1.0, 1.0);
        const double a = std::asin(sa);
        p.Kat = a / KatNaRadiany;
        // Stored end levels win: the arc's own drop is corrected linearly to meet them.
        const double popr = (k.RzednaKonca - k.RzednaPoczatku) - KsztaltLuku(k, k.Dlugosc);
        p.Rzedna = k.RzednaPoczatku + KsztaltLuku(k, u) + t * popr;
        // Path length on the arc is R times the angle turned so far.
        p.Droga = k.DrogaOd + k.Promien * std::abs(a - k.KatPoczatku * KatNaRadiany);
    } else {
        p.Kat = k.KatPoczatku;
        p.Rzedna = k.RzednaPoczatku + t * (k.RzednaKonca - k.RzednaPoczatku);
        p.Droga = k.DrogaOd + t * k.Droga;
    }
    return p;
}

} // namespace

TOsPrzewiertu::TOsPrzewiertu(const TOdcinki& odcinki) {
    double od = 0.0, droga = 0.0;
    // Index 0 is the header and is skipped; each later segment adds one piece starting where the
    // previous one ended.
    for (size_t i = 1; i < odcinki.size(); ++i) {
        const TOdcinek& s = odcinki[i];
        TKawalekOsi k;
        k.Numer = s.Numer;
        k.Od = od;
        // A million kilometres is no bore; the cap keeps every sum finite.
        k.Dlugosc = std::isfinite(s.Dlugosc) && s.Dlugosc > 0.0 ? std::min(s.Dlugosc, MaksDlugoscOdcinka) : 0.0;
        k.DrogaOd = droga;
        k.RzednaPoczatku = Skonczona(s.WezelPoczatkowy.OsRury);
        k.RzednaKonca = Skonczona(s.WezelKoncowy.OsRury);
        k.KatPoczatku = std::clamp(Skonczona(s.KatPoczatku), -89.0, 89.0);
        k.KatKonca = std::clamp(Skonczona(s.KatKonca), -89.0, 89.0);
        // The radius from the length and the angles, never the stored one: a file may hold
        // 0 or no number there, or one that belongs to other angles.
        const double b = std::abs(std::sin(k.KatPoczatku * KatNaRadiany) - std::sin(k.KatKonca * KatNaRadiany));
        // An arc needs a positive length and different angle sines; otherwise even a curved
        // segment is treated as straight.
        k.Luk = s.Rodzaj == RodzajKrzywy && k.Dlugosc > 0.0 && b > 0.0;
        if (k.Luk) {
            k.Promien = PromienLuku(k.Dlugosc, k.KatPoczatku, k.KatKonca);
            k.Droga = k.Promien * std::abs(k.KatPoczatku - k.KatKonca) * KatNaRadiany;
        } else {
            k.KatKonca = k.KatPoczatku; // a straight segment follows its start angle
            // The path follows the slope, so 10 m horizontally at 60° is 20 m of path; the ±89°
            // clamp keeps the cosine above zero.
            k.Droga = k.Dlugosc / std::cos(k.KatPoczatku * KatNaRadiany);
        }
        kawalki_.push_back(k);
        od += k.Dlugosc;
        droga += k.Droga;
    }
}

// The horizontal end of the last piece; 0 with no pieces.
double TOsPrzewiertu::Dlugosc() const { return kawalki_.empty() ? 0.0 : kawalki_.back().Od + kawalki_.back().Dlugosc; }

double TOsPrzewiertu::DlugoscDrogi() const {
    return kawalki_.empty() ? 0.0 : kawalki_.back().DrogaOd + kawalki_.back().Droga;
}

const TKawalekOsi& TOsPrzewiertu::KawalekNaOdleglosci(double x) const {
    // First piece whose end is at or past x.
    auto it = std::lower_bound(kawalki_.begin(), kawalki_.end(), x,
                               [](const TKawalekOsi& k, double v) { return k.Od + k.Dlugosc < v; });
    // Past the end the last piece answers, and at a shared end the earlier piece does. The list
    // must not be empty.
    if (it == kawalki_.end()) return kawalki_.back();
    return *it;
}

TPunktOsi TOsPrzewiertu::NaOdleglosci(double x) const {
    if (kawalki_.empty()) return {};
    const TKawalekOsi& k = KawalekNaOdleglosci(x);
    return PunktKawalka(k, x - k.Od);
}

TPunktOsi TOsPrzewiertu::NaDrodze(double s) const {
    if (kawalki_.empty()) return {};
    auto it = std::lower_bound(kawalki_.begin(), kawalki_.end(), s,
                               [](const TKawalekOsi& k, double v) { return k.DrogaOd + k.Droga < v; });
    const TKawalekOsi& k = it == kawalki_.end() ? kawalki_.back() : *it;
    // w is the path length into the piece, clamped to the piece.
    const double w = std::clamp(s - k.DrogaOd, 0.0, k.Droga);
    double u;
    if (k.Luk) {
        // Along the circle the angle changes by w / R; back to the horizontal offset.
        const double a1 = k.KatPoczatku * KatNaRadiany;
        const double a = a1 + (k.KatKonca > k.KatPoczatku ? 1.0 : -1.0) * w / k.Promien;
        u = k.Promien * std::abs(std::sin(a) - std::sin(a1));
    } else {
        // A zero-length straight piece has Droga 0 and maps to its start.
        u = k.Droga > 0.0 ? k.Dlugosc * (w / k.Droga) : 0.0;
    }
    TPunktOsi p = PunktKawalka(k, u);
    // Taken from w directly, so the result keeps the requested path length rather than a
    // recomputed one.
    p.Droga = k.DrogaOd + w;
    return p;
}

TTerenPrzewiertu::TTerenPrzewiertu(const TOdcinek& h) {
    struct P {
        double x, i, p;
    };
    std::vector<P> pkt;
    pkt.push_back({0.0, h.WezelPoczatkowy.TerenIstniejacy, h.WezelPoczatkowy.TerenProjektowany});
    for (const TRzedna& r : h.Rzedne) pkt.push_back({r.Odleglosc, r.TerenIstniejacy, r.TerenProjektowany});
    pkt.push_back({h.Dlugosc, h.WezelKoncowy.TerenIstniejacy, h.WezelKoncowy.TerenProjektowany});
    std::erase_if(pkt, [](const P& q) { return !std::isfinite(q.x) || !std::isfinite(q.i) || !std::isfinite(q.p); });
    // Points with any non-finite value are dropped first, so x_ may end up empty. The stable sort
    // keeps list order among equal distances.
    std::stable_sort(pkt.begin(), pkt.end(), [](const P& a, const P& b) { return a.x < b.x; });
    for (const P& q : pkt) {
        x_.push_back(q.x);
        istn_.push_back(q.i);
        proj_.push_back(q.p);
    }
}

// Outside the range the end levels hold. Among equal distances the last one in order starts the
// interval, so exactly at a duplicated distance the later point's level wins. With no points the
// result is 0.
double TTerenPrzewiertu::Interpoluj(const std::vector<double>& y, double x) const {
    if (x_.empty()) return 0.0;
    if (x <= x_.front()) return y.front();
    if (x >= x_.back()) return y.back();
    const size_t g = static_cast<size_t>(std::upper_bound(x_.begin(), x_.end(), x) - x_.begin());
    const size_t a = g - 1;
    if (x_[g] == x_[a]) return y[g];
    return y[a] + (y[g] - y[a]) * (x - x_[a]) / (x_[g] - x_[a]);
}

double TTerenPrzewiertu::Istniejacy(double x) const { return Interpoluj(istn_, x); }
double TTerenPrzewiertu::Projektowany(double x) const { return Interpoluj(proj_, x); }
double TTerenPrzewiertu::Nizszy(double x) const {
    // Both levels from one search: the same points as Istniejacy and Projektowany take.
    if (x_.empty()) return 0.0;
    if (x <= x_.front()) return std::min(istn_.front(), proj_.front());
    if (x >= x_.back()) return std::min(istn_.back(), proj_.back());
    const size_t g = static_cast<size_t>(std::upper_bound(x_.begin(), x_.end(), x) - x_.begin());
    const size_t a = g - 1;
    if (x_[g] == x_[a]) return std::min(istn_[g], proj_[g]);
    const double u = x - x_[a], v = x_[g] - x_[a];
    return std::min(istn_[a] + (istn_[g] - istn_[a]) * u / v, proj_[a] + (proj_[g] - proj_[a]) * u / v);
}

std::vector<double> PunktyProbkowania(const TOsPrzewiertu& os, double krok, const std::vector<double>& dodatkowe) {
    const double L = os.Dlugosc();
    std::vector<double> x;
    if (os.Pusta()) return x;
    // The step is raised so that the grid has no more than about MaksProbek points.
    krok = std::max(krok, L / MaksProbek);
    const auto n = static_cast<size_t>(std::floor(L / krok));
    x.reserve(n + dodatkowe.size() + os.Kawalki().size() + 2);
    // With L = 10.5 and krok 2 the grid is 0, 2, 4, 6, 8, 10, then 10.5.
    for (size_t i = 0; i <= n; ++i) x.push_back(static_cast<double>(i) * krok);
    x.push_back(L);
    // The grid is in order already: only the other points are sorted, then merged in.
    const auto siatka = static_cast<std::ptrdiff_t>(x.size());
    for (double d : dodatkowe)
        if (d >= 0.0 && d <= L) x.push_back(d);
    for (const TKawalekOsi& k : os.Kawalki()) x.push_back(k.Od + k.Dlugosc);
    // Rounding in i × krok can put the last grid point just past L, hence the order check.
    if (!std::is_sorted(x.begin(), x.begin() + siatka)) std::sort(x.begin(), x.begin() + siatka);
    std::sort(x.begin() + siatka, x.end());
    std::inplace_merge(x.begin(), x.begin() + siatka, x.end());
    // Exact duplicates, such as a piece end that falls on a grid point, are kept once.
    x.erase(std::unique(x.begin(), x.end()), x.end());
    return x;
}

} // namespace wg
