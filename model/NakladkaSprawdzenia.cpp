/*
 * Turns each check finding into marks in a display list of its own. The finding's level picks the
 * colour, then the mark is one of these: a ring at an ordinate's design terrain, a ring around a
 * collision, a ring at a single axis point, or a polyline along the axis with a bar over the
 * table. Distances and levels become drawing units through XRysunku and YRysunku. Axis positions
 * come from a TOsPrzewiertu built from the document's segments.
 */
#include "NakladkaSprawdzenia.h"

#include "model/Generowanie.h"
#include "model/OsPrzewiertu.h"

#include <algorithm>
#include <cmath>

namespace wg {

namespace {

constexpr uint8_t GruboscZnaku = 4;
constexpr double PromienPierscienia = 40.0; // drawing units
constexpr size_t MaksPunktowZnaku = 2000;

// Keeps coordinates from absurd distances or levels within ±1e9 drawing units.
double Ogranicz(double v) { return std::clamp(v, -1.0e9, 1.0e9); }

// Appends one element, outlined in a solid line and unfilled, with the shared mark thickness; the
// caller chooses the element type and its points.
GElement& Dodaj(GGrafika& g, uint8_t typ, int32_t kolor, std::vector<DPunkt> p) {
    GElement& e = g.DodajElement();
    e.Typ = typ;
    e.Kolor = kolor;
    e.Grubosc = GruboscZnaku;
    e.StylLinii = StylPiora::Ciagly;
    e.StylWypelnienia = StylPedzla::Brak;
    e.KolorWypelnienia = BrakKoloru;
    UstawPunkty(e, std::move(p));
    return e;
}

void Pierscien(GGrafika& g, int32_t kolor, double x, double y, double r) {
    Dodaj(g, TypElementu::Elipsa, kolor, {{x - r, y - r}, {x + r, y + r}});
}

} // namespace

int32_t KolorPoziomu(TPoziom p) {
    switch (p) {
    case TPoziom::Blad: return KolorBledu;
    case TPoziom::Ostrzezenie: return KolorOstrzezenia;
    case TPoziom::Informacja: return KolorInformacji;
    }
    // Reached only for a value outside the three named levels, which is then coloured as an error.
    return KolorBledu;
}

double XRysunku(const TDokument& d, double odleglosc) {
    // One metre is 10000 / scale units, and a scale of 0 counts as 1: at scale 500, 12.5 m lies
    // 250 units right of the legend.
    return Ogranicz(SzerokoscLegendy + std::round(odleglosc * 10000.0 / std::max<uint16_t>(d.SkalaPozioma, 1)));
}

double YRysunku(const TDokument& d, double poziom) {
    return Ogranicz(PoczatekTabeliY +
                    std::round((poziom - d.PoziomPorownawczy) * 10000.0 / std::max<uint16_t>(d.SkalaPionowa, 1)));
}

GGrafika NakladkaSprawdzenia(const TDokument& d, const TWynikiSprawdzenia& wyniki) {
    GGrafika g;
    // Without the header and at least one segment there is no axis to mark, so the list stays
    // empty.
    if (d.Odcinki.size() < 2) return g;
    const TOsPrzewiertu os(d.Odcinki);
    const TOdcinek& h = d.Odcinki.front();
    for (const TWynikSprawdzenia& r : wyniki) {
        const int32_t kolor = KolorPoziomu(r.Poziom);
        if (!std::isfinite(r.Od) || !std::isfinite(r.Do)) continue;
        // An ordinate (one the drawing leaves out): where its design terrain would be.
        if (r.Rzedna > 0 && static_cast<size_t>(r.Rzedna) <= h.Rzedne.size()) {
            const TRzedna& q = h.Rzedne[static_cast<size_t>(r.Rzedna - 1)];
            if (std::isfinite(q.TerenProjektowany))
                Pierscien(g, kolor, XRysunku(d, q.Odleglosc), YRysunku(d, q.TerenProjektowany), PromienPierscienia);
            continue;
        }
        if (r.Kolizja > 0 && static_cast<size_t>(r.Kolizja) <= h.Kolizje.size()) {
            const TKolizja& c = h.Kolizje[static_cast<size_t>(r.Kolizja - 1)];
            // The diameter in mm over 2000 is the radius in metres, and times 10000 / scale that
            // gives Srednica × 5 / scale. A 200 mm utility at scale 100 gets 10 + 40 = 50 units.
            const double promien = c.Srednica * 5.0 / std::max<uint16_t>(d.SkalaPionowa, 1) + PromienPierscienia;
            Pierscien(g, kolor, XRysunku(d, c.Odleglosc), YRysunku(d, c.RzednaOsi), promien);
        }
        // A collision finding falls through to here, so its range is marked as well; the range is
        // ordered and kept within the axis.
        const double od = std::clamp(std::min(r.Od, r.Do), 0.0, os.Dlugosc());
        const double doo = std::clamp(std::max(r.Od, r.Do), 0.0, os.Dlugosc());
        if (doo - od <= 0.0) {
            const TPunktOsi p = os.NaOdleglosci(od);
            // A collision already has its ring, so a point range adds no second one.
            if (r.Kolizja == 0) Pierscien(g, kolor, XRysunku(d, od), YRysunku(d, p.Rzedna), PromienPierscienia);
            continue;
        }
        // Along the axis, about a vertex a metre, and a bar above the table.
        const size_t n = std::clamp<size_t>(static_cast<size_t>(doo - od) + 2, 2, MaksPunktowZnaku);
        // The vertex count is the whole metres of the range plus 2, within 2..MaksPunktowZnaku:
        // 3.4 m gives 5 evenly spaced vertices.
        std::vector<DPunkt> punkty;
        punkty.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            const double x = od + (doo - od) * static_cast<double>(i) / static_cast<double>(n - 1);
            punkty.push_back({XRysunku(d, x), YRysunku(d, os.NaOdleglosci(x).Rzedna)});
        }
        Dodaj(g, TypElementu::Lamana, kolor, std::move(punkty));
        // The bar runs 12 units off the table's top edge over the same range.
        Dodaj(g, TypElementu::Linia, kolor, {{XRysunku(d, od), PoczatekTabeliY + 12.0}, {XRysunku(d, doo), PoczatekTabeliY + 12.0}});
    }
    return g;
}

} // namespace wg
