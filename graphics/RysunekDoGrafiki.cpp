/*
 * Turns a drawing's primitives into elements of a GGrafika, and a display list back into a
 * drawing. WstawRysunek skips hidden layers and hands each primitive to TBudowa. TBudowa may first
 * cut the primitive, in drawing coordinates, to a convex region whose vertices run
 * counter-clockwise. It then maps the points through TOdwzorowanie and appends elements through
 * Dodaj, which drops and counts any element with a point beyond 2e9. RysunekZGrafiki copies
 * element coordinates unchanged.
 */
#include "RysunekDoGrafiki.h"

#include "podstawa/Utf8.h"
#include "podstawa/Zaokraglanie.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

namespace wg {

namespace {

using TPierscien = std::vector<TPunktRysunku>;

// Beyond this an integer point, or the sum of two in a painter, could overflow.
constexpr double NajdalszaWspolrzedna = 2e9;

// Twice the signed area of a, b, p: positive when p lies left of a→b. With the region's vertices
// counter-clockwise, a point is inside when every edge gives at least 0.
double Iloczyn(TPunktRysunku a, TPunktRysunku b, TPunktRysunku p) {
    return (b.X - a.X) * (p.Y - a.Y) - (b.Y - a.Y) * (p.X - a.X);
}

double PolePodwojne(const TPierscien& r) {
    double s = 0;
    for (size_t i = 0; i < r.size(); ++i) {
        const TPunktRysunku& a = r[i];
        const TPunktRysunku& b = r[(i + 1) % r.size()];
        s += a.X * b.Y - b.X * a.Y;
    }
    return s;
}

// ---- Cutting to a convex region --------------------------------------------------------

// The pieces of a polyline that lie in the region (Cyrus–Beck on each segment).
std::vector<TPierscien> ObetnijLamana(const TPierscien& l, const TObszarRysunku& o) {
    std::vector<TPierscien> kawalki;
    // Set when the last kept piece reached its segment's end, so that a segment starting inside
    // extends that piece. A line that leaves the region and comes back yields two pieces.
    bool ciagla = false;
    const auto& w = o.Wierzcholki;
    for (size_t i = 0; i + 1 < l.size(); ++i) {
        const TPunktRysunku p = l[i], q = l[i + 1];
        double t0 = 0, t1 = 1;
        for (size_t k = 0; k < w.size() && t0 <= t1; ++k) {
            const TPunktRysunku a = w[k], b = w[(k + 1) % w.size()];
            const double fp = Iloczyn(a, b, p), fq = Iloczyn(a, b, q);
            // When both ends lie outside one edge, the segment is rejected. Otherwise an end
            // outside moves t0 (entering) or t1 (leaving) to the crossing fp/(fp−fq); fp −1 and fq
            // 3 give 0.25.
            if (fp < 0 && fq < 0) t1 = -1;
            else if (fp < 0) t0 = std::max(t0, fp / (fp - fq));
            else if (fq < 0) t1 = std::min(t1, fp / (fp - fq));
        }
        if (t0 > t1) {
            ciagla = false;
            continue;
        }
        const auto punkt = [&](double t) { return TPunktRysunku{p.X + (q.X - p.X) * t, p.Y + (q.Y - p.Y) * t}; };
        if (!ciagla || t0 > 0) kawalki.push_back({punkt(t0)});
        kawalki.back().push_back(t1 == 1 ? q : punkt(t1));
        ciagla = t1 == 1;
    }
    std::erase_if(kawalki, [](const TPierscien& k) { return k.size() < 2; });
    return kawalki;
}

// A ring cut to the region (Sutherland–Hodgman; the region is convex).
TPierscien ObetnijPierscien(TPierscien r, const TObszarRysunku& o) {
    // Each edge in turn keeps the vertices on its inner side and adds a crossing wherever the side
    // changes.
    const auto& w = o.Wierzcholki;
    for (size_t k = 0; k < w.size() && !r.empty(); ++k) {
        const TPunktRysunku a = w[k], b = w[(k + 1) % w.size()];
        TPierscien wynik;
        for (size_t i = 0; i < r.size(); ++i) {
            const TPunktRysunku p = r[i], q = r[(i + 1) % r.size()];
            const double fp = Iloczyn(a, b, p), fq = Iloczyn(a, b, q);
            if (fp >= 0) wynik.push_back(p);
            if ((fp >= 0) != (fq >= 0)) {
                const double t = fp / (fp - fq);
                wynik.push_back({p.X + (q.X - p.X) * t, p.Y + (q.Y - p.Y) * t});
            }
        }
        r = std::move(wynik);
    }
    // Fewer than three vertices means nothing lies inside; callers drop the empty ring.
    if (r.size() < 3) r.clear();
    return r;
}

// ---- Output ----------------------------------------------------------------------------

struct TOdwzorowanie {
    double a, b, c, d; // the linear part
    TPunktRysunku Poczatek;
    DPunkt Przesuniecie;

    // The linear part scales along the drawing's axes, then turns by Obrot. A point is first taken
    // relative to Poczatek and finally shifted by Przesuniecie; Wektor omits both shifts. Example:
    // Obrot 90 with scales 1 turns (1,0) into (0,1).
    explicit TOdwzorowanie(const TPrzeksztalcenieRysunku& p) : Poczatek(p.Poczatek), Przesuniecie(p.Przesuniecie) {
        const double k = p.Obrot * std::numbers::pi / 180.0;
        const double cs = std::cos(k), sn = std::sin(k);
        a = cs * p.SkalaX, b = -sn * p.SkalaY, c = sn * p.SkalaX, d = cs * p.SkalaY;
    }
    DPunkt Wektor(TPunktRysunku v) const { return {a * v.X + b * v.Y, c * v.X + d * v.Y}; }
    DPunkt operator()(TPunktRysunku p) const {
        const DPunkt v = Wektor({p.X - Poczatek.X, p.Y - Poczatek.Y});
        return {v.x + Przesuniecie.x, v.y + Przesuniecie.y};
    }
};

bool WZakresie(const std::vector<DPunkt>& pp) {
    return std::all_of(pp.begin(), pp.end(), [](const DPunkt& p) {
        return std::abs(p.x) <= NajdalszaWspolrzedna && std::abs(p.y) <= NajdalszaWspolrzedna;
    });
}

class TBudowa {
  public:
    // Keeps references to the transform and the display list, so both must outlive it.
    TBudowa(const TPrzeksztalcenieRysunku& p, GGrafika& g) : p_(p), m_(p), g_(g) {}

    TWynikWstawienia Wynik;

    void Prymityw(const TPrymityw& p) {
        switch (p.Rodzaj) {
        case TRodzajPrymitywu::Lamana: Lamana(p, p.Punkty); break;
        case TRodzajPrymitywu::Wielobok: Wielobok(p, p.Punkty, p.Otwory); break;
        case TRodzajPrymitywu::Elipsa: Elipsa(p); break;
        case TRodzajPrymitywu::Napis: Napis(p); break;
        case TRodzajPrymitywu::Punkt: Punkt(p); break;
        }
    }

  private:
    void Lamana(const TPrymityw& p, const TPierscien& punkty) {
        // Fewer than two points draws nothing; each cut piece becomes its own element, a Linia
        // when two points long.
        if (punkty.size() < 2) return;
        if (!p_.Obciecie) {
            LamanaWprost(p, punkty);
            return;
        }
        for (const TPierscien& k : ObetnijLamana(punkty, *p_.Obciecie)) LamanaWprost(p, k);
    }

    void LamanaWprost(const TPrymityw& p, const TPierscien& punkty) {
        std::vector<DPunkt> pp;
        pp.reserve(punkty.size());
        for (const TPunktRysunku& q : punkty) pp.push_back(m_(q));
        Dodaj(p, punkty.size() == 2 ? TypElementu::Linia : TypElementu::Lamana, std::move(pp), false);
    }

    void Wielobok(const TPrymityw& p, TPierscien zewnetrzny, std::vector<TPierscien> otwory) {
        if (p_.Obciecie) {
            zewnetrzny = ObetnijPierscien(std::move(zewnetrzny), *p_.Obciecie);
            for (TPierscien& o : otwory) o = ObetnijPierscien(std::move(o), *p_.Obciecie);
            std::erase_if(otwory, [](const TPierscien& o) { return o.empty(); });
        }
        // Cutting can leave the outer ring empty, which drops the polygon along with its holes.
        if (zewnetrzny.size() < 3) return;
        const bool wypelniony = p.KolorWypelnienia != BrakKoloru && p.StylWypelnienia != StylPedzla::Brak;
        const bool obrys = p.Kolor != BrakKoloru && p.StylLinii != StylPiora::Brak;
        // No bridges are needed without holes or without fill. A fill is one Wielobok that carries
        // the pen when there is an outline, and an unfilled polygon becomes its rings as closed
        // polylines. With neither fill nor outline, nothing is appended.
        if (otwory.empty() || !wypelniony) {
            if (wypelniony || obrys) Pierscien(p, zewnetrzny, wypelniony, obrys);
            if (!wypelniony && obrys)
                for (const TPierscien& o : otwory) Pierscien(p, o, false, true);
            return;
        }
        // The fill with its holes, bridged from the outer ring's first point; then the
        // outlines ring by ring, so that no bridge is drawn.
        const double znak = PolePodwojne(zewnetrzny) < 0 ? -1 : 1;
        if (znak < 0) std::reverse(zewnetrzny.begin(), zewnetrzny.end());
        std::vector<DPunkt> pp;
        for (const TPunktRysunku& q : zewnetrzny) pp.push_back(m_(q));
        const DPunkt poczatek = pp.front();
        // Orientation is set in drawing coordinates. Each hole is reached by a bridge from the
        // outer ring's first mapped point and is closed on its own first point. The list then ends
        // back at the outer ring's start. Example: an outer ring of 4 points and a hole of 3 give
        // 4 + 5 + 1 = 10 points.
        for (TPierscien o : otwory) {
            if (PolePodwojne(o) > 0) std::reverse(o.begin(), o.end());
            pp.push_back(poczatek);
            for (const TPunktRysunku& q : o) pp.push_back(m_(q));
            pp.push_back(m_(o.front()));
        }
        if (pp.size() > zewnetrzny.size()) pp.push_back(poczatek);
        // The fill gets no pen, so the bridges are not stroked. The outlines follow only when the
        // fill was within range.
        if (Dodaj(p, TypElementu::Wielobok, std::move(pp), true, false) && obrys) {
            Pierscien(p, zewnetrzny, false, true);
            for (const TPierscien& o : otwory) Pierscien(p, o, false, true);
        }
    }

    // One ring: a filled polygon (with or without its pen) or, outline only, a closed polyline.
    void Pierscien(const TPrymityw& p, const TPierscien& r, bool wypelniony, bool obrys) {
        std::vector<DPunkt> pp;
        for (const TPunktRysunku& q : r) pp.push_back(m_(q));
        if (wypelniony) {
            Dodaj(p, TypElementu::Wielobok, std::move(pp), true, obrys);
            return;
        }
        // An outline repeats its first point to close the polyline; a filled ring is left
        // unclosed.
        pp.push_back(pp.front());
        Dodaj(p, TypElementu::Lamana, std::move(pp), false);
    }

    void Elipsa(const TPrymityw& p) {
        if (p.Punkty.empty()) return;
        const TPunktRysunku s = p.Punkty.front();
        if (p_.Obciecie) {
            const double dx = std::hypot(p.OsA.X, p.OsB.X), dy = std::hypot(p.OsA.Y, p.OsB.Y);
            const TObszarRysunku& o = *p_.Obciecie;
            // If all four corners of the ellipse's box lie in the convex region, the whole ellipse
            // does, and it is not cut.
            if (!(o.Zawiera({s.X - dx, s.Y - dy}) && o.Zawiera({s.X + dx, s.Y - dy}) && o.Zawiera({s.X + dx, s.Y + dy}) &&
                  o.Zawiera({s.X - dx, s.Y + dy}))) {
                // Cut as the polygon it approximates, to the display list's tolerance.
                const double skala = std::max(std::abs(p_.SkalaX), std::abs(p_.SkalaY));
                // Tolerancja is in output units, so it is divided by the larger scale: 1 unit at
                // scale 1000 is 0.001 drawing units. A zero scale gives tolerance 0, and so 15°
                // chords.
                TPierscien r = LukElipsy(s, p.OsA, p.OsB, 0, 2 * std::numbers::pi,
                                         skala > 0 ? p_.Tolerancja / skala : 0);
                // Drops the repeated closing point for the ring form; the unfilled case adds it
                // back so that the polyline closes.
                r.pop_back();
                const bool wypelniony = p.KolorWypelnienia != BrakKoloru && p.StylWypelnienia != StylPedzla::Brak;
                if (wypelniony) Wielobok(p, std::move(r), {});
                else {
                    r.push_back(r.front());
                    Lamana(p, r);
                }
                return;
            }
        }
        const DPunkt c = m_(s), a = m_.Wektor(p.OsA), b = m_.Wektor(p.OsB);
        const double la = std::hypot(a.x, a.y), lb = std::hypot(b.x, b.y);
        const double eps = 1e-9 * std::max(la, lb);
        // A circle means mapped axes that are equal and perpendicular within a relative 1e-9.
        // Axis-parallel means one axis is horizontal and the other vertical. Example: a circle
        // under equal scales stays an Elipsa at any Obrot. With SkalaX 2, SkalaY 1 and Obrot 0 it
        // gets radii 2r and r, and turned 30° as well it becomes a polygon.
        const bool kolo = std::abs(la - lb) <= eps && std::abs(a.x * b.x + a.y * b.y) <= eps * std::max(la, lb);
        const bool rownolegla = (std::abs(a.y) <= eps && std::abs(b.x) <= eps) || (std::abs(a.x) <= eps && std::abs(b.y) <= eps);
        if (kolo || rownolegla) {
            const double rx = kolo ? la : std::hypot(a.x, b.x), ry = kolo ? la : std::hypot(a.y, b.y);
            ElipsaWprost(p, c, rx, ry);
            return;
        }
        // The axes are already mapped here, so the tolerance is used as given.
        TPierscien r = LukElipsy({c.x, c.y}, {a.x, a.y}, {b.x, b.y}, 0, 2 * std::numbers::pi, p_.Tolerancja);
        r.pop_back();
        std::vector<DPunkt> pp;
        for (const TPunktRysunku& q : r) pp.push_back({q.X, q.Y});
        const bool wypelniony = p.KolorWypelnienia != BrakKoloru && p.StylWypelnienia != StylPedzla::Brak;
        if (!wypelniony) pp.push_back(pp.front());
        Dodaj(p, wypelniony ? TypElementu::Wielobok : TypElementu::Lamana, std::move(pp), wypelniony);
    }

    void ElipsaWprost(const TPrymityw& p, DPunkt c, double rx, double ry) {
        GElement* e = Dodaj(p, TypElementu::Elipsa, {{c.x - rx, c.y - ry}, {c.x + rx, c.y + ry}}, true);
        if (!e) return;
        e->SrodekX = c.x;
        e->SrodekY = c.y;
        e->PromienX = rx;
        e->PromienY = ry;
    }

    void Punkt(const TPrymityw& p) {
        // A point or a text is kept or dropped whole, by its anchor. A point becomes a circle of
        // PromienPunktu output units, which the scale leaves unchanged.
        if (p.Punkty.empty() || (p_.Obciecie && !p_.Obciecie->Zawiera(p.Punkty.front()))) return;
        ElipsaWprost(p, m_(p.Punkty.front()), p_.PromienPunktu, p_.PromienPunktu);
    }

    void Napis(const TPrymityw& p) {
        if (p.Punkty.empty() || (p_.Obciecie && !p_.Obciecie->Zawiera(p.Punkty.front()))) return;
        const double k = p.Kat * std::numbers::pi / 180.0;
        const DPunkt d = m_.Wektor({std::cos(k), std::sin(k)});
        const DPunkt u = m_.Wektor({-std::sin(k) * p.Wysokosc, std::cos(k) * p.Wysokosc});
        const double ld = std::hypot(d.x, d.y);
        // A map that collapses the baseline direction, such as a zero scale, leaves the text no
        // direction, so it is left out.
        if (!(ld > 0)) return;
        const DPunkt kier{d.x / ld, d.y / ld}, gora{-kier.y, kier.x};
        // The height across the baseline (a transform that shears keeps only that part).
        const double h = std::abs(kier.x * u.y - kier.y * u.x);
        size_t znaki = 0;
        for (size_t i = 0; i < p.Tekst.size();) {
            NastepnyZnakUtf8(p.Tekst, i);
            ++znaki;
        }
        // The width is an estimate of SzerokoscZnaku heights per UTF-8 character: 0.6 × h 5 × 10
        // characters gives 30.
        const double w = p_.SzerokoscZnaku * h * static_cast<double>(znaki);
        const double wPoziomie[] = {0.0, w / 2, w};
        // Below the baseline for "bottom": a descender of about a quarter of the height.
        const double wPionie[] = {0.0, -0.25 * h, 0.5 * h, h};
        // The tables are indexed by the enum values, so they follow the enums' order.
        const double px = wPoziomie[static_cast<int>(p.WyrownaniePoziome)];
        const double py = wPionie[static_cast<int>(p.WyrownaniePionowe)];
        const DPunkt a = m_(p.Punkty.front());
        // p0 starts the baseline, moved back from the anchor by the alignment. p1 lies h above it,
        // so the box's first two points carry the height that WysokoscNapisu and RysunekZGrafiki
        // read.
        const DPunkt p0{a.x - kier.x * px - gora.x * py, a.y - kier.y * px - gora.y * py};
        const DPunkt p1{p0.x + gora.x * h, p0.y + gora.y * h};
        const DPunkt p2{p1.x + kier.x * w, p1.y + kier.y * w};
        const DPunkt p3{p0.x + kier.x * w, p0.y + kier.y * w};
        GElement* e = Dodaj(p, TypElementu::Napis, {p0, p1, p2, p3}, false);
        if (!e) return;
        // The baseline angle in tenths of a degree, within 0..3599; a baseline pointing down gives
        // −900, which is stored as 2700.
        double kat = std::fmod(std::atan2(kier.y, kier.x) * 1800.0 / std::numbers::pi, 3600.0);
        if (kat < 0) kat += 3600.0;
        const int32_t dziesiate = rnd(kat) % 3600;
        e->KatNachylenia = e->KatObrotu = static_cast<uint16_t>(dziesiate);
        e->WysokoscDokladna = h;
        e->Wysokosc = static_cast<uint16_t>(std::clamp(rnd(h), 0, 65535));
        e->Tekst = p.Tekst;
        e->Widoczny = 1;
    }

    // The element with its points and style; nothing (and a count) when a point lies too far.
    GElement* Dodaj(const TPrymityw& p, uint8_t typ, std::vector<DPunkt> pp, bool wypelnienie, bool obrys = true) {
        // An element out of range is counted and not appended. Callers that set fields check the
        // result for null and use it before appending more.
        if (!WZakresie(pp)) {
            ++Wynik.PozaZakresem;
            return nullptr;
        }
        GElement& e = g_.DodajElement();
        e.Typ = typ;
        // A pen needs the caller's leave and both colour and line style on the primitive. A
        // missing colour is stored as 0, so only StylLinii Brak marks a missing pen.
        const bool pioro = obrys && p.Kolor != BrakKoloru && p.StylLinii != StylPiora::Brak;
        e.Kolor = p.Kolor == BrakKoloru ? 0 : p.Kolor;
        e.StylLinii = pioro ? p.StylLinii : StylPiora::Brak;
        const bool pedzel = wypelnienie && p.KolorWypelnienia != BrakKoloru && p.StylWypelnienia != StylPedzla::Brak;
        e.KolorWypelnienia = pedzel ? p.KolorWypelnienia : BrakKoloru;
        e.StylWypelnienia = pedzel ? p.StylWypelnienia : StylPedzla::Brak;
        e.Warstwa = p.Warstwa;
        // Every element names its font, so that a file of them reads back byte for byte.
        e.Czcionka = CzcionkaDomyslna;
        UstawPunkty(e, std::move(pp));
        ++Wynik.Elementy;
        return &e;
    }

    const TPrzeksztalcenieRysunku& p_;
    TOdwzorowanie m_;
    GGrafika& g_;
};

} // namespace

TObszarRysunku TObszarRysunku::Prostokat(TPunktRysunku min, TPunktRysunku max) {
    // Corners come in any order and are sorted; the vertices run counter-clockwise, as Zawiera and
    // the cutting need.
    if (min.X > max.X) std::swap(min.X, max.X);
    if (min.Y > max.Y) std::swap(min.Y, max.Y);
    return {{min, {max.X, min.Y}, max, {min.X, max.Y}}};
}

TObszarRysunku TObszarRysunku::Korytarz(TPunktRysunku a, TPunktRysunku b, double polSzerokosci) {
    const double dx = b.X - a.X, dy = b.Y - a.Y, l = std::hypot(dx, dy);
    // A zero-length axis gives a square 2·polSzerokosci wide around a. Otherwise the corridor
    // edges sit polSzerokosci either side of the axis, with the vertices counter-clockwise.
    if (!(l > 0)) return Prostokat({a.X - polSzerokosci, a.Y - polSzerokosci}, {a.X + polSzerokosci, a.Y + polSzerokosci});
    const double nx = -dy / l * polSzerokosci, ny = dx / l * polSzerokosci;
    return {{{a.X - nx, a.Y - ny}, {b.X - nx, b.Y - ny}, {b.X + nx, b.Y + ny}, {a.X + nx, a.Y + ny}}};
}

bool TObszarRysunku::Zawiera(TPunktRysunku p) const {
    for (size_t k = 0; k < Wierzcholki.size(); ++k)
        if (Iloczyn(Wierzcholki[k], Wierzcholki[(k + 1) % Wierzcholki.size()], p) < 0) return false;
    // A point on an edge counts as inside; a region without vertices holds nothing.
    return !Wierzcholki.empty();
}

TWynikWstawienia WstawRysunek(const TRysunek& r, const TPrzeksztalcenieRysunku& p, GGrafika& g) {
    std::set<std::string> ukryte;
    // Hidden layers are skipped only on request, and a primitive whose layer is not in Warstwy is
    // drawn.
    if (p.TylkoWidoczneWarstwy)
        for (const TWarstwaRysunku& w : r.Warstwy)
            if (!w.Widoczna) ukryte.insert(w.Nazwa);
    TBudowa b(p, g);
    for (const TPrymityw& q : r.Prymitywy)
        if (ukryte.empty() || !ukryte.count(q.Warstwa)) b.Prymityw(q);
    g.WyliczWielkosc();
    return b.Wynik;
}

TRysunek RysunekZGrafiki(const GGrafika& g, double metrowNaJednostke) {
    TRysunek r;
    r.MetrowNaJednostke = metrowNaJednostke;
    std::set<std::string> warstwy;
    const auto punkt = [](const DPunkt& p) { return TPunktRysunku{p.x, p.y}; };
    for (const GElement& e : g.Elementy) {
        TPrymityw p;
        // Outline colour becomes BrakKoloru when the element has no pen, undoing the 0 that Dodaj
        // stores.
        p.Kolor = e.StylLinii == StylPiora::Brak ? BrakKoloru : e.Kolor;
        p.StylLinii = e.StylLinii;
        p.KolorWypelnienia = e.KolorWypelnienia;
        p.StylWypelnienia = e.StylWypelnienia;
        p.Warstwa = e.Warstwa;
        const auto& pp = e.Punkty;
        switch (e.Typ) {
        case TypElementu::Linia:
        case TypElementu::Lamana:
            if (pp.size() < 2) continue;
            p.Rodzaj = TRodzajPrymitywu::Lamana;
            for (size_t i = 0; i < (e.Typ == TypElementu::Linia ? 2 : pp.size()); ++i) p.Punkty.push_back(punkt(pp[i]));
            p.KolorWypelnienia = BrakKoloru;
            p.StylWypelnienia = StylPedzla::Brak;
            break;
        case TypElementu::Wielobok:
            if (pp.size() < 3) continue;
            p.Rodzaj = TRodzajPrymitywu::Wielobok;
            // The points are copied as one ring, bridges included; Otwory stays empty.
            for (const DPunkt& q : pp) p.Punkty.push_back(punkt(q));
            break;
        case TypElementu::Prostokat:
            if (pp.size() < 2) continue;
            p.Rodzaj = TRodzajPrymitywu::Wielobok;
            p.Punkty = {punkt(pp[0]), {pp[1].x, pp[0].y}, punkt(pp[1]), {pp[0].x, pp[1].y}};
            break;
        case TypElementu::Elipsa:
            if (pp.size() < 2) continue;
            p.Rodzaj = TRodzajPrymitywu::Elipsa;
            p.Punkty = {{(pp[0].x + pp[1].x) / 2, (pp[0].y + pp[1].y) / 2}};
            p.OsA = {std::abs(pp[1].x - pp[0].x) / 2, 0};
            p.OsB = {0, std::abs(pp[1].y - pp[0].y) / 2};
            break;
        case TypElementu::Napis: {
            if (pp.empty()) continue;
            p.Rodzaj = TRodzajPrymitywu::Napis;
            p.Punkty = {punkt(pp[0])};
            p.Tekst = e.Tekst;
            // The anchor is the box's first point, with the default left and baseline alignment.
            // The height is the distance to the second point, or else Wysokosc. KatObrotu is in
            // tenths, so 2700 becomes 270°.
            const double h = pp.size() > 1 ? std::hypot(pp[1].x - pp[0].x, pp[1].y - pp[0].y) : 0.0;
            p.Wysokosc = h > 0 ? h : e.Wysokosc;
            p.Kat = e.KatObrotu / 10.0;
            p.KolorWypelnienia = BrakKoloru;
            p.StylWypelnienia = StylPedzla::Brak;
            break;
        }
        default:
            continue;
        }
        // Each layer name is listed once, in order of first use, with colour 0 and visible.
        if (warstwy.insert(p.Warstwa).second) r.Warstwy.push_back({p.Warstwa, 0, true});
        r.Prymitywy.push_back(std::move(p));
    }
    return r;
}

} // namespace wg
