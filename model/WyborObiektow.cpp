/*
 * Builds invisible hit-test shapes for the profile's objects in drawing units and picks the object
 * under a click. ObszaryWyboruProfilu adds each shape through TObszaryWyboru::Dodaj, which keeps
 * element i of Grafika paired with Obiekty[i]. WybierzObiekt asks the bounds index for elements
 * near the point, measures exact distances and breaks near-ties by object kind. Because the
 * document may change after a pick, ObiektIstnieje rechecks the index before OpisObiektu formats
 * the status text from the document's current values.
 */
#include "WyborObiektow.h"

#include "graphics/WyborElementu.h"
#include "model/Generowanie.h"
#include "model/Liczby.h"
#include "model/OsPrzewiertu.h"
#include "podstawa/Komunikaty.h"
#include "podstawa/Zaokraglanie.h"

#include <algorithm>
#include <cmath>

namespace wg {

namespace {

// The least radius of a shape of a point object, so that a small collision can be hit.
constexpr double NajmniejszyPromien = 8.0;
// Samples of an arc along one segment's axis.
constexpr int ProbkiOdcinka = 64;

// Which object wins among shapes at the same distance: the smaller one.
int Pierwszenstwo(TRodzajObiektu r) {
    // A lower number wins; kinds not listed here, such as Mapa and Brak, rank last.
    switch (r) {
    case TRodzajObiektu::Kolizja: return 0;
    case TRodzajObiektu::Rzedna: return 1;
    case TRodzajObiektu::Wejscie:
    case TRodzajObiektu::Wyjscie: return 2;
    case TRodzajObiektu::Odcinek: return 3;
    default: return 4;
    }
}

// Maps metres to drawing units. At 1:500, 20 m along the profile is 20·10000/500 = 400 units right
// of the legend. At 1:100, a level 2 m above the reference is 200 units from PoczatekTabeliY.
struct TMapowanie {
    double Pozioma, Pionowa, Poziom;
    double X(double d) const { return SzerokoscLegendy + d * 10000.0 / Pozioma; }
    double Y(double h) const { return PoczatekTabeliY + (h - Poziom) * 10000.0 / Pionowa; }
};

GElement Linia(DPunkt a, DPunkt b) {
    GElement e;
    e.Typ = TypElementu::Linia;
    UstawPunkty(e, {a, b});
    return e;
}

std::string L(double v, int miejsca, char separator) { return FormatujLiczbe(v, miejsca, separator); }

} // namespace

// The new element's position equals Obiekty's size before the push, so each element added here
// must get its object in the same call.
void TObszaryWyboru::Dodaj(GElement e, TObiekt o) {
    GElement& n = Grafika.DodajElement();
    n = std::move(e);
    // Bounds come from the element's points, so the points must be set before Dodaj.
    WyliczGranice(n);
    Obiekty.push_back(o);
}

TObszaryWyboru ObszaryWyboruProfilu(const TDokument& d) {
    TObszaryWyboru o;
    // A zero scale would divide by zero in TMapowanie and in the collision radii, so nothing is
    // pickable then.
    if (d.Odcinki.empty() || d.SkalaPozioma == 0 || d.SkalaPionowa == 0) return o;
    const TOdcinek& h = d.Odcinki.front();
    const TMapowanie m{double(d.SkalaPozioma), double(d.SkalaPionowa), d.PoziomPorownawczy};
    // Ordinate, entry and exit lines start 130 units below the table's start.
    const double dol = PoczatekTabeliY - 130.0; // the band of terrain levels
    // A non-finite exit distance becomes 0, so every segment piece, ordinate and collision past
    // the entry is skipped.
    const double dlugosc = std::isfinite(h.Dlugosc) ? h.Dlugosc : 0.0;
    // The higher of the existing and designed terrain at a node, mapped to drawing units.
    const auto teren = [&](const TWezel& w) { return m.Y(std::max(w.TerenIstniejacy, w.TerenProjektowany)); };

    // The segments by their axis, up to the exit.
    const TOsPrzewiertu os(d.Odcinki);
    for (const TKawalekOsi& k : os.Kawalki()) {
        // The negated test also skips NaN lengths; pieces starting at or past the exit are not
        // drawn, so they get no shape.
        if (!(k.Dlugosc > 0) || k.Od >= dlugosc) continue;
        // A piece that crosses the exit is cut there, as the drawing shows it.
        const double koniec = std::min(k.Od + k.Dlugosc, dlugosc);
        std::vector<DPunkt> pp;
        // An arc becomes a polyline of 64 spans (65 points); a straight piece needs only its two
        // ends.
        const int n = k.Luk ? ProbkiOdcinka : 1;
        for (int i = 0; i <= n; ++i) {
            // For example, Od = 10, koniec = 20 and i = 32 give x = 15.
            const double x = k.Od + (koniec - k.Od) * i / n;
            pp.push_back({m.X(x), m.Y(os.NaOdleglosci(x).Rzedna)});
        }
        GElement e;
        e.Typ = TypElementu::Lamana;
        UstawPunkty(e, std::move(pp));
        // The piece's Numer becomes the object's Indeks, and segments count from 1.
        o.Dodaj(std::move(e), {TRodzajObiektu::Odcinek, k.Numer});
    }
    // The entry and the exit: from the table up past the terrain and the pipe.
    const TWezel& we = h.WezelPoczatkowy;
    const TWezel& wy = h.WezelKoncowy;
    // The line runs from the band up to whichever of the terrain and the pipe axis maps further,
    // so a click near either hits it.
    o.Dodaj(Linia({m.X(0), dol}, {m.X(0), std::max(teren(we), m.Y(we.OsRury))}), {TRodzajObiektu::Wejscie, 0});
    o.Dodaj(Linia({m.X(dlugosc), dol}, {m.X(dlugosc), std::max(teren(wy), m.Y(wy.OsRury))}),
            {TRodzajObiektu::Wyjscie, 0});
    // The ordinates within the profile, from the band of levels to the terrain.
    for (size_t i = 0; i < h.Rzedne.size(); ++i) {
        const TRzedna& r = h.Rzedne[i];
        // NaN distances fail both comparisons and are skipped, as are distances outside 0 to the
        // exit.
        if (!(r.Odleglosc >= 0 && r.Odleglosc <= dlugosc)) continue;
        const double x = m.X(r.Odleglosc);
        o.Dodaj(Linia({x, dol}, {x, m.Y(std::max(r.TerenIstniejacy, r.TerenProjektowany))}),
                {TRodzajObiektu::Rzedna, static_cast<int>(i)});
    }
    // The collisions by their circle as drawn (not smaller than a few units).
    for (size_t i = 0; i < h.Kolizje.size(); ++i) {
        const TKolizja& c = h.Kolizje[i];
        if (!(c.Odleglosc >= 0 && c.Odleglosc <= dlugosc) || !std::isfinite(c.RzednaOsi)) continue;
        // The radius is Srednica·5/scale, but at least 8 units: 110 at 1:500 gives 1.1 and is
        // raised to 8, while 2000 at 1:100 gives 100.
        const double rx = std::max(c.Srednica * 5.0 / d.SkalaPozioma, NajmniejszyPromien);
        const double ry = std::max(c.Srednica * 5.0 / d.SkalaPionowa, NajmniejszyPromien);
        const DPunkt s{m.X(c.Odleglosc), m.Y(c.RzednaOsi)};
        GElement e;
        e.Typ = TypElementu::Elipsa;
        e.SrodekX = s.x;
        e.SrodekY = s.y;
        e.PromienX = rx;
        e.PromienY = ry;
        // The two corners give the element bounds that cover the whole ellipse.
        UstawPunkty(e, {{s.x - rx, s.y - ry}, {s.x + rx, s.y + ry}});
        o.Dodaj(std::move(e), {TRodzajObiektu::Kolizja, static_cast<int>(i)});
    }
    // Shapes of far-off values (a damaged file) have no place to be clicked.
    for (GElement& e : o.Grafika.Elementy)
        for (const DPunkt& p : e.Punkty)
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::abs(p.x) > 2e9 || std::abs(p.y) > 2e9) {
                // The element keeps its slot, so indices still match Obiekty; it loses its points
                // and its bounds shrink to the origin.
                e.Punkty.clear();
                e.MinX = e.MaxX = e.MinY = e.MaxY = 0;
                break;
            }
    // The extent is computed after the filtering above, so damaged values do not enlarge it.
    o.Grafika.WyliczWielkosc();
    return o;
}

std::optional<TObiekt> WybierzObiekt(const TObszaryWyboru& o, DPunkt p, double tolerancja) {
    std::optional<TObiekt> wybrany;
    double najblizej = 0.0;
    // The query box is one unit wider than the tolerance on each side; the exact distance decides
    // afterwards.
    const double t = tolerancja + 1.0;
    for (uint32_t i : o.Grafika.IndeksGranic.Nachodzace(o.Grafika.Elementy, p.x - t, p.x + t, p.y - t, p.y + t)) {
        // Elements without an object, or with a Brak object, are never picked.
        if (i >= o.Obiekty.size() || !o.Obiekty[i]) continue;
        const double d = OdlegloscOdElementu(o.Grafika.Elementy[i], p);
        // The negated test also drops NaN distances.
        if (!(d <= tolerancja)) continue;
        // Within a pixel two shapes count as equally near: the smaller object wins.
        const bool lepszy = !wybrany || d < najblizej - 1.0 ||
                            (d <= najblizej + 1.0 && Pierwszenstwo(o.Obiekty[i].Rodzaj) < Pierwszenstwo(wybrany->Rodzaj));
        // A candidate more than 1 unit nearer always wins; within 1 unit either way, the lower
        // Pierwszenstwo wins. For example, a segment at 3.0 loses to a collision at 3.8.
        if (lepszy) {
            wybrany = o.Obiekty[i];
            // The winner's distance becomes the new reference even when it is farther, so among
            // near-ties the order the index returns can decide.
            najblizej = d;
        }
    }
    return wybrany;
}

bool ObiektIstnieje(const TDokument& d, const TObiekt& o) {
    // Without the header no object exists, not even the entry or exit.
    if (d.Odcinki.empty()) return false;
    const TOdcinek& h = d.Odcinki.front();
    switch (o.Rodzaj) {
    // Odcinki[0] is the header, so segment numbers run from 1 to size − 1.
    case TRodzajObiektu::Odcinek: return o.Indeks >= 1 && o.Indeks < static_cast<int>(d.Odcinki.size());
    case TRodzajObiektu::Rzedna: return o.Indeks >= 0 && o.Indeks < static_cast<int>(h.Rzedne.size());
    case TRodzajObiektu::Kolizja: return o.Indeks >= 0 && o.Indeks < static_cast<int>(h.Kolizje.size());
    case TRodzajObiektu::Wejscie:
    // The entry and exit exist whenever the header does.
    case TRodzajObiektu::Wyjscie: return true;
    default: return false;
    }
}

std::string OpisObiektu(const TDokument& d, const TObiekt& o, char s) {
    // A removed object gives an empty string rather than a stale description.
    if (!ObiektIstnieje(d, o)) return {};
    const TOdcinek& h = d.Odcinki.front();
    switch (o.Rodzaj) {
    case TRodzajObiektu::Odcinek: {
        const TOdcinek& c = d.Odcinki[static_cast<size_t>(o.Indeks)];
        // Segments are shown by their own number; ordinates and collisions below are shown by
        // position + 1.
        const std::string n = std::to_string(o.Indeks);
        // Arcs get radius, length and both angles; straight segments get only length and start
        // angle.
        if (c.Rodzaj == RodzajKrzywy)
            return TekstKomunikatu(OpisWybranegoOdcinkaKrzywego, {n, L(c.Promien, 1, s), L(c.Dlugosc, 1, s),
                                                                  L(c.KatPoczatku, 2, s), L(c.KatKonca, 2, s)});
        return TekstKomunikatu(OpisWybranegoOdcinkaProstego, {n, L(c.Dlugosc, 1, s), L(c.KatPoczatku, 2, s)});
    }
    case TRodzajObiektu::Rzedna: {
        const TRzedna& r = h.Rzedne[static_cast<size_t>(o.Indeks)];
        return TekstKomunikatu(OpisWybranejRzednej, {std::to_string(o.Indeks + 1), L(r.Odleglosc, 1, s),
                                                     L(r.TerenIstniejacy, 2, s), L(r.TerenProjektowany, 2, s)});
    }
    case TRodzajObiektu::Kolizja: {
        const TKolizja& c = h.Kolizje[static_cast<size_t>(o.Indeks)];
        // The diameter goes through std::to_string; the other numbers go through FormatujLiczbe
        // with the chosen decimal separator.
        return TekstKomunikatu(OpisWybranejKolizji, {std::to_string(o.Indeks + 1), c.Opis, std::to_string(c.Srednica),
                                                     L(c.RzednaOsi, 2, s), L(c.Odleglosc, 1, s)});
    }
    case TRodzajObiektu::Wejscie: {
        const TWezel& w = h.WezelPoczatkowy;
        // The entry shows its label, designed terrain and pipe axis; the exit also adds the
        // header's length as its distance.
        return TekstKomunikatu(OpisWybranegoWejscia, {w.Oznaczenie, L(w.TerenProjektowany, 2, s), L(w.OsRury, 2, s)});
    }
    case TRodzajObiektu::Wyjscie: {
        const TWezel& w = h.WezelKoncowy;
        return TekstKomunikatu(OpisWybranegoWyjscia,
                               {w.Oznaczenie, L(h.Dlugosc, 1, s), L(w.TerenProjektowany, 2, s), L(w.OsRury, 2, s)});
    }
    default: return {};
    }
}

} // namespace wg
