/*
 * Builds a base map from a drawing. Its points can be moved into the crossing's coordinate system;
 * it is then clipped to a corridor along the bore, placed in metres from a rounded origin, and the
 * layers it uses are recorded. The placed display list is then searched for crossings of its lines
 * with the entry→exit segment, and each crossing is described by the nearest text. Drawings keep x
 * east and y north, while TPunktGeodezyjny keeps X north and Y east, so every conversion here
 * swaps the two.
 */
#include "PodkladMapy.h"

#include "graphics/PrzeksztalcenieGrafiki.h"
#include "graphics/RysunekDoGrafiki.h"
#include "podstawa/Komunikaty.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

namespace wg {

namespace {

// Chords of the map's arcs stand off the curve by at most this (m).
constexpr double TolerancjaMapy = 0.001;
// A point object of the map is a circle of this radius (m).
constexpr double PromienPunktuMapy = 0.1;

// The drawing's points moved into another system: every vertex, an ellipse by its centre
// and the ends of its axes, a text by its anchor, its direction and its height.
TRysunek Przelicz(const TRysunek& r, const TPrzeliczenieUkladow& p, double metry) {
    TRysunek w = r;
    // Each drawing point is scaled to metres by `metry`, transformed as a northing/easting pair
    // and returned as east/north; the rest of the primitive is copied as it is.
    const auto punkt = [&](TPunktRysunku q) {
        const TPunktGeodezyjny g = p.Przelicz({q.Y * metry, q.X * metry});
        return TPunktRysunku{g.Y, g.X};
    };
    for (TPrymityw& q : w.Prymitywy) {
        // The untransformed anchor is kept because the axis and direction offsets below are in the
        // source system and must be added to it before transforming.
        const TPunktRysunku zrodlo = q.Punkty.empty() ? TPunktRysunku{} : q.Punkty.front();
        for (TPunktRysunku& x : q.Punkty) x = punkt(x);
        for (auto& o : q.Otwory)
            for (TPunktRysunku& x : o) x = punkt(x);
        if (q.Punkty.empty()) continue;
        const TPunktRysunku c = q.Punkty.front();
        if (q.Rodzaj == TRodzajPrymitywu::Elipsa) {
            const TPunktRysunku a = punkt({zrodlo.X + q.OsA.X, zrodlo.Y + q.OsA.Y});
            const TPunktRysunku b = punkt({zrodlo.X + q.OsB.X, zrodlo.Y + q.OsB.Y});
            const double ra = std::hypot(q.OsA.X, q.OsA.Y), rb = std::hypot(q.OsB.X, q.OsB.Y);
            // A circle is an ellipse whose axes are equal in length within 1e-9 relative and
            // perpendicular within the same tolerance.
            const bool kolo = ra > 0 && std::abs(ra - rb) <= 1e-9 * ra &&
                              std::abs(q.OsA.X * q.OsB.X + q.OsA.Y * q.OsB.Y) <= 1e-9 * ra * rb;
            // Each axis end is transformed and its offset is taken from the transformed centre, so
            // a rotated or stretched ellipse follows the grid.
            q.OsA = {a.X - c.X, a.Y - c.Y};
            q.OsB = {b.X - c.X, b.Y - c.Y};
            if (kolo) {
                // The grids are conformal: a circle stays a circle, of its radius there.
                const double r2 = (std::hypot(q.OsA.X, q.OsA.Y) + std::hypot(q.OsB.X, q.OsB.Y)) / 2;
                q.OsA = {r2, 0.0};
                q.OsB = {0.0, r2};
            }
        } else if (q.Rodzaj == TRodzajPrymitywu::Napis) {
            const double k = q.Kat * 3.14159265358979323846 / 180.0;
            const double krok = q.Wysokosc > 0 ? q.Wysokosc : 1.0;
            // The direction is carried by a second point one text height along the angle, or 1
            // unit when the height is not positive. The transformed offset of that point gives the
            // new angle.
            const TPunktRysunku e = punkt({zrodlo.X + std::cos(k) * krok, zrodlo.Y + std::sin(k) * krok});
            const double dx = e.X - c.X, dy = e.Y - c.Y;
            q.Kat = std::atan2(dy, dx) * 180.0 / 3.14159265358979323846;
            // The height in metres comes from the length ratio. For example, a 2.5-unit text in
            // millimetres (metry 0.001) whose step maps to 0.0025 m gets a height of 0.0025 m.
            q.Wysokosc = q.Wysokosc * metry * std::hypot(dx, dy) / (krok * metry);
        }
    }
    // Points are now in metres, so the unit is 1 and the chord tolerance is converted to metres to
    // match.
    w.MetrowNaJednostke = 1.0;
    w.TolerancjaCieciwy = r.TolerancjaCieciwy * metry;
    return w;
}

// z component of the 2D cross product.
double Iloczyn(DPunkt a, DPunkt b) { return a.x * b.y - a.y * b.x; }

// Where the segments p–q and a–b cross: the parameter along a–b, or a negative value.
double Przeciecie(DPunkt p, DPunkt q, DPunkt a, DPunkt b) {
    const DPunkt r{q.x - p.x, q.y - p.y}, s{b.x - a.x, b.y - a.y};
    const double m = Iloczyn(r, s);
    // Parallel or collinear segments, overlapping or not, count as no crossing.
    if (std::abs(m) < 1e-12) return -1.0;
    const DPunkt ap{a.x - p.x, a.y - p.y};
    const double t = Iloczyn(ap, s) / m; // along p–q
    const double u = Iloczyn(ap, r) / m; // along a–b
    // Both parameters must lie in [0, 1] with the ends included, so a touch at an end counts as a
    // crossing.
    if (t < 0 || t > 1 || u < 0 || u > 1) return -1.0;
    return u;
}

} // namespace

TPodkladMapy PodkladZRysunku(const TRysunek& r, int ukladMapy, const TWspolrzednePrzejscia& w, double korytarz) {
    TPodkladMapy m;
    m.UkladMapy = ukladMapy;
    // NaN fails `> 0`, so a non-finite or non-positive width takes the default.
    m.Korytarz = korytarz > 0 && std::isfinite(korytarz) ? korytarz : DomyslnyKorytarz;
    m.Poczatek = {std::round(w.Wejscie.X), std::round(w.Wejscie.Y)};
    const double metry = r.MetrowNaJednostke > 0 ? r.MetrowNaJednostke : 1.0;

    const TRysunek* zrodlo = &r;
    TRysunek przeliczony;
    double jednostka = metry; // metres per unit of what is placed
    // Points are transformed only when both systems are known and differ; the result is already in
    // metres, so jednostka becomes 1. When the map's system is 0 or equal to the crossing's, the
    // drawing is placed as it is, in its own unit.
    if (ukladMapy != 0 && w.Uklad != 0 && ukladMapy != w.Uklad) {
        przeliczony = Przelicz(r, TPrzeliczenieUkladow(ukladMapy, w.Uklad), metry);
        zrodlo = &przeliczony;
        jednostka = 1.0;
    } else if (ukladMapy != 0 && w.Uklad == 0) {
        // A known map system cannot be matched to a crossing that has no system.
        throw std::invalid_argument(TekstKomunikatu(KomunikatPodkladBezUkladu, {"EPSG:" + std::to_string(ukladMapy)}));
    }

    // The corridor in the drawing's units: x east, y north.
    const TLiniaPrzejscia linia(w.Wejscie, w.Wyjscie, 0.0);
    const TPunktGeodezyjny k = linia.Kierunek();
    const double h = m.Korytarz;
    // Corridor ends: the entry is moved back and the exit moved forward by h along Kierunek, then
    // converted to drawing units and swapped to east/north.
    const TPunktRysunku a{(w.Wejscie.Y - k.Y * h) / jednostka, (w.Wejscie.X - k.X * h) / jednostka};
    const TPunktRysunku b{(w.Wyjscie.Y + k.Y * h) / jednostka, (w.Wyjscie.X + k.X * h) / jednostka};

    TPrzeksztalcenieRysunku p;
    p.Poczatek = {m.Poczatek.Y / jednostka, m.Poczatek.X / jednostka};
    p.SkalaX = p.SkalaY = jednostka;
    // Clipping, origin and scale are given in drawing units, with jednostka as metres per unit, so
    // the placed graphics come out in metres from m.Poczatek.
    p.Obciecie = TObszarRysunku::Korytarz(a, b, h / jednostka);
    p.Tolerancja = TolerancjaMapy;
    p.PromienPunktu = PromienPunktuMapy;
    // Hidden layers are placed too; their visibility is kept in m.Warstwy so they can be shown
    // later.
    p.TylkoWidoczneWarstwy = false;
    WstawRysunek(*zrodlo, p, m.Grafika);

    // Holds the names of layers with at least one placed element. Erase returns 1 only the first
    // time, so each layer is listed once: listed layers first, in the file's order with their
    // visibility, then unlisted ones in first-use order, marked visible.
    std::set<std::string> uzyte;
    for (const GElement& e : m.Grafika.Elementy) uzyte.insert(e.Warstwa);
    for (const TWarstwaRysunku& x : r.Warstwy)
        if (uzyte.erase(x.Nazwa)) m.Warstwy.push_back({x.Nazwa, x.Widoczna});
    // Layers the file used without listing them.
    for (const GElement& e : m.Grafika.Elementy)
        if (uzyte.erase(e.Warstwa)) m.Warstwy.push_back({e.Warstwa, true});
    return m;
}

// Example: origin X 5 800 000, Y 7 500 000 and map point x 12, y 30 give X 5 800 030, Y 7 500 012.
// MiejsceNaMapie is the inverse.
TPunktGeodezyjny PunktMapy(const TPodkladMapy& m, DPunkt p) { return {m.Poczatek.X + p.y, m.Poczatek.Y + p.x}; }

DPunkt MiejsceNaMapie(const TPodkladMapy& m, TPunktGeodezyjny p) { return {p.Y - m.Poczatek.Y, p.X - m.Poczatek.X}; }

std::vector<TPrzeciecieMapy> PrzecieciaZMapa(const TPodkladMapy& m, const TLiniaPrzejscia& linia,
                                             const std::vector<std::string>& warstwy, double promienOpisu) {
    std::vector<TPrzeciecieMapy> w;
    const DPunkt a = MiejsceNaMapie(m, linia.Wejscie()), b = MiejsceNaMapie(m, linia.Wyjscie());
    // An empty layer list selects every layer.
    const auto wybrana = [&](const std::string& n) {
        return warstwy.empty() || std::find(warstwy.begin(), warstwy.end(), n) != warstwy.end();
    };
    // The segment's box, to pass over elements far from it at once.
    const double minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
    const double minY = std::min(a.y, b.y), maxY = std::max(a.y, b.y);
    for (size_t i = 0; i < m.Grafika.Elementy.size(); ++i) {
        const GElement& e = m.Grafika.Elementy[i];
        if (!wybrana(e.Warstwa)) continue;
        // Only lines, polylines and polygons with a drawn outline count; polygons without a pen,
        // rectangles, ellipses and texts are skipped.
        if (e.Typ != TypElementu::Linia && e.Typ != TypElementu::Lamana &&
            !(e.Typ == TypElementu::Wielobok && e.StylLinii != StylPiora::Brak))
            continue;
        const auto& pp = e.Punkty;
        // A line uses only its first two points.
        const size_t n = e.Typ == TypElementu::Linia ? std::min<size_t>(pp.size(), 2) : pp.size();
        if (n < 2) continue;
        double ex0 = pp[0].x, ex1 = pp[0].x, ey0 = pp[0].y, ey1 = pp[0].y;
        for (size_t j = 1; j < n; ++j) {
            ex0 = std::min(ex0, pp[j].x), ex1 = std::max(ex1, pp[j].x);
            ey0 = std::min(ey0, pp[j].y), ey1 = std::max(ey1, pp[j].y);
        }
        // If the element's box is disjoint from the segment's box, no edge can cross.
        if (ex1 < minX || ex0 > maxX || ey1 < minY || ey0 > maxY) continue;
        // A polygon also has its closing edge, from the last vertex back to the first through the
        // modulo.
        const size_t krawedzie = e.Typ == TypElementu::Wielobok ? n : n - 1;
        std::vector<double> tt;
        for (size_t j = 0; j < krawedzie; ++j) {
            const double u = Przeciecie(pp[j], pp[(j + 1) % n], a, b);
            // A vertex on the line is one crossing, not one for each of its two edges.
            if (u >= 0 && std::none_of(tt.begin(), tt.end(), [&](double v) { return std::abs(v - u) < 1e-9; }))
                tt.push_back(u);
        }
        for (double u : tt) {
            const DPunkt c{a.x + (b.x - a.x) * u, a.y + (b.y - a.y) * u};
            TPrzeciecieMapy p;
            // u is a fraction of the entry→exit segment, turned into a profile distance through
            // the line's plan length and scale.
            p.Odleglosc = linia.DlugoscPlanu() * u / linia.Skala();
            p.Warstwa = e.Warstwa;
            p.Opis = e.Warstwa;
            p.Element = i;
            // The closest non-empty text whose anchor lies within promienOpisu describes the
            // crossing; at equal distances the later text wins because of <=.
            double najblizej = promienOpisu;
            for (const GElement& t : m.Grafika.Elementy) {
                if (t.Typ != TypElementu::Napis || t.Punkty.empty() || t.Tekst.empty()) continue;
                const double d = std::hypot(t.Punkty[0].x - c.x, t.Punkty[0].y - c.y);
                if (d <= najblizej) {
                    najblizej = d;
                    p.Opis = t.Tekst;
                }
            }
            w.push_back(std::move(p));
        }
    }
    // stable_sort keeps element order for crossings at the same distance.
    std::stable_sort(w.begin(), w.end(), [](const TPrzeciecieMapy& x, const TPrzeciecieMapy& y) {
        return x.Odleglosc < y.Odleglosc;
    });
    return w;
}

std::string RodzajElementuMapy(const GElement& e) {
    switch (e.Typ) {
    case TypElementu::Linia: return "linia";
    case TypElementu::Lamana: return "łamana";
    case TypElementu::Wielobok:
    case TypElementu::Prostokat: return "wielobok";
    // An ellipse whose radii are equal within 1e-9 is named a circle.
    case TypElementu::Elipsa: return std::abs(e.PromienX - e.PromienY) < 1e-9 ? "okrąg" : "elipsa";
    case TypElementu::Napis: return "tekst „" + e.Tekst + "”";
    default: return "obiekt";
    }
}

} // namespace wg
