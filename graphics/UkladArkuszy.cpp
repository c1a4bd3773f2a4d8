/*
 * Lays a drawing out on paper sheets. UkladArkuszy turns the drawing's bounds and a paper size
 * into either one sheet scaled to fit or a grid of unscaled sheets that overlap by a clamped
 * amount, each sheet a box of the drawing plane. For one sheet, TrescArkusza takes the elements
 * whose point bounds touch that box, moves them onto the paper inside the margin, and adds cut
 * marks, overlap marks and a label measured by the text meter. PrzeniesNaPapier scales a whole
 * list uniformly to fit a paper and centres it.
 */
#include "UkladArkuszy.h"

#include "podstawa/Komunikaty.h"
#include "MiernikTekstu.h"
#include "podstawa/Zaokraglanie.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <stdexcept>

namespace wg {

namespace {

constexpr uint16_t WysokoscOpisu = 25; // 2.5 mm
constexpr double DlugoscZnacznika = 50.0, OdstepZnacznika = 10.0;

// Fills each "…" with the next part in turn; searching on after the inserted text keeps a part
// that itself holds "…" from being filled again. Surplus parts and unfilled marks stay as they
// are.
std::string Zastap(std::string wzor, std::initializer_list<std::string> czesci) {
    size_t od = 0;
    for (const std::string& c : czesci) {
        const size_t p = wzor.find("…", od);
        if (p == std::string::npos) break;
        wzor.replace(p, std::string("…").size(), c);
        od = p + c.size();
    }
    return wzor;
}

// Sheets along one direction: how many, and where the first begins.
void Podzial(double min, double max, double pole, double zakladka, int& n, double& poczatek) {
    const double dlugosc = max - min;
    // Example: length 2500, field 1000, overlap 100 gives (2500−100)/900 ≈ 2.67, so 3 sheets
    // covering 3·1000 − 2·100 = 2800, centred on the drawing; the epsilon keeps an exact fit such
    // as 1900 (ratio 2) from turning into a third sheet through rounding.
    n = dlugosc <= pole ? 1 : int(std::ceil((dlugosc - zakladka) / (pole - zakladka) - 1e-9));
    const double pokryte = n * pole - (n - 1) * zakladka;
    poczatek = (min + max) / 2 - pokryte / 2;
}

void Linia(GGrafika& g, double x0, double y0, double x1, double y1) {
    GElement& e = g.DodajElement();
    e.Typ = TypElementu::Linia;
    e.Grubosc = 1;
    e.StylLinii = StylPiora::Ciagly;
    UstawPunkty(e, {{x0, y0}, {x1, y1}});
}

DPunkt Przenies(const DPunkt& p, double x0, double y0, double skala, double dx, double dy) {
    return {dx + (p.x - x0) * skala, dy + (p.y - y0) * skala};
}

// The element moved from the drawing plane onto the paper.
GElement Przeniesiony(const GElement& e, double x0, double y0, double skala, double dx, double dy) {
    GElement k = e;
    std::vector<DPunkt> p;
    p.reserve(e.Punkty.size());
    for (const DPunkt& q : e.Punkty) p.push_back(Przenies(q, x0, y0, skala, dx, dy));
    UstawPunkty(k, std::move(p));
    k.SrodekX = dx + (e.SrodekX - x0) * skala;
    k.SrodekY = dy + (e.SrodekY - y0) * skala;
    k.PromienX *= skala;
    k.PromienY *= skala;
    // Text sizes are rounded and clamped into their 16-bit fields, the height to at least 1; at
    // scale 1 they are kept unchanged.
    if (skala != 1.0 && e.Typ == TypElementu::Napis) {
        k.Wysokosc = uint16_t(std::clamp(rnd(e.Wysokosc * skala), 1, 65535));
        k.WysokoscDokladna *= skala;
        k.Szerokosc = uint16_t(std::clamp(rnd(e.Szerokosc * skala), 0, 65535));
    }
    return k;
}

} // namespace

std::optional<TFormatPapieru> FormatPapieru(std::string_view nazwa) {
    for (const TFormatPapieru& f : FormatyPapieru) {
        const std::string_view n = f.Nazwa;
        // Only the given name is upper-cased, so it matches only table names stored in upper case:
        // "a4" finds "A4".
        if (n.size() == nazwa.size() &&
            std::equal(n.begin(), n.end(), nazwa.begin(), [](char a, char b) { return std::toupper(b) == a; }))
            return f;
    }
    return std::nullopt;
}

TUkladArkuszy UkladArkuszy(const TGraniceEksportu& rysunek, double szerokoscPapieru, double wysokoscPapieru,
                           double zakladka, bool dopasuj) {
    TUkladArkuszy u;
    u.SzerokoscPapieru = szerokoscPapieru;
    u.WysokoscPapieru = wysokoscPapieru;
    // On small paper the margin shrinks to a quarter of the shorter side.
    u.Margines = std::min(MarginesArkusza, std::min(szerokoscPapieru, wysokoscPapieru) / 4);
    const double pw = u.SzerokoscPola(), ph = u.WysokoscPola();
    // The negated comparisons also refuse NaN sizes.
    if (!(pw > 0) || !(ph > 0) || !std::isfinite(pw) || !std::isfinite(ph))
        throw std::invalid_argument(KomunikatArkuszPapier);
    // An empty drawing is laid out as the point 0,0, widened by ZapasRysunku on each side.
    const double minX = (rysunek.Puste ? 0.0 : double(rysunek.MinX)) - ZapasRysunku;
    const double minY = (rysunek.Puste ? 0.0 : double(rysunek.MinY)) - ZapasRysunku;
    const double maxX = (rysunek.Puste ? 0.0 : double(rysunek.MaxX)) + ZapasRysunku;
    const double maxY = (rysunek.Puste ? 0.0 : double(rysunek.MaxY)) + ZapasRysunku;

    double x0, y0, sz = pw, wy = ph;
    if (dopasuj) {
        // The smaller of the two field-to-drawing ratios makes the whole drawing fit; sz and wy
        // become the part of the drawing one sheet shows.
        u.Skala = std::min(pw / (maxX - minX), ph / (maxY - minY));
        sz = pw / u.Skala;
        wy = ph / u.Skala;
        u.Wiersze = u.Kolumny = 1;
        x0 = (minX + maxX) / 2 - sz / 2;
        y0 = (minY + maxY) / 2 - wy / 2;
    } else {
        // At least a tenth of the printed part moves on from one sheet to the next.
        u.Zakladka = std::clamp(std::isfinite(zakladka) ? zakladka : 0.0, 0.0, std::min(pw, ph) * 0.9);
        Podzial(minX, maxX, pw, u.Zakladka, u.Kolumny, x0);
        Podzial(minY, maxY, ph, u.Zakladka, u.Wiersze, y0);
        // The product is taken in double so that a huge grid cannot overflow int before the limit
        // check.
        if (double(u.Kolumny) * u.Wiersze > double(NajwiecejArkuszy))
            throw std::invalid_argument(
                Zastap(KomunikatArkuszZaDuzo, {std::to_string(int64_t(u.Kolumny) * u.Wiersze)}));
    }
    // gora is the top edge of the covered area; rows are counted downward from it, so row 0 is the
    // top row.
    const double gora = y0 + u.Wiersze * wy - (u.Wiersze - 1) * u.Zakladka;
    for (int w = 0; w < u.Wiersze; ++w) {
        for (int k = 0; k < u.Kolumny; ++k) {
            TArkusz a;
            a.Numer = int(u.Arkusze.size()) + 1;
            a.Wiersz = w;
            a.Kolumna = k;
            // Neighbouring sheets step by their size minus the overlap, so each shares Zakladka
            // with the next.
            a.MinX = x0 + k * (sz - u.Zakladka);
            a.MinY = gora - wy - w * (wy - u.Zakladka);
            a.Szerokosc = sz;
            a.Wysokosc = wy;
            u.Arkusze.push_back(a);
        }
    }
    return u;
}

TUkladArkuszy UkladArkuszy(const TGraniceEksportu& rysunek, const TUstawieniaArkuszy& u) {
    const std::optional<TFormatPapieru> f = FormatPapieru(u.Format);
    if (!f) throw std::invalid_argument(Zastap(KomunikatArkuszFormat, {u.Format}));
    const double sz = u.Pionowo ? f->Szerokosc : f->Wysokosc;
    const double wy = u.Pionowo ? f->Wysokosc : f->Szerokosc;
    return UkladArkuszy(rysunek, sz, wy, u.Zakladka, u.Dopasuj);
}

std::string OpisArkusza(const TUkladArkuszy& u, const TArkusz& a, const std::string& nazwaPliku, int skalaPozioma,
                        int skalaPionowa) {
    std::string t = Zastap(TekstOpisuArkusza, {std::to_string(a.Numer), std::to_string(u.Arkusze.size())});
    if (!nazwaPliku.empty()) t += " – " + nazwaPliku;
    if (u.Skala != 1.0)
        t += Zastap(TekstSkaliArkusza, {std::to_string(rnd(skalaPozioma / u.Skala)),
                                        std::to_string(rnd(skalaPionowa / u.Skala))});
    return t;
}

TTrescArkusza TrescArkusza(const std::vector<const GGrafika*>& listy, const TUkladArkuszy& u, const TArkusz& a,
                           const std::string& opis, MiernikTekstu& miernik) {
    TTrescArkusza t;
    const double m = u.Margines;
    t.PoleMinX = m;
    t.PoleMinY = m;
    t.PoleSzerokosc = u.SzerokoscPola();
    t.PoleWysokosc = u.WysokoscPola();
    const double maxX = a.MinX + a.Szerokosc, maxY = a.MinY + a.Wysokosc;
    // Whole elements are kept when their point bounds touch the sheet's box, and nothing is cut
    // here; elements without points are skipped.
    for (const GGrafika* lista : listy) {
        if (!lista) continue;
        for (const GElement& e : lista->Elementy) {
            if (e.Punkty.empty()) continue;
            double x0 = e.Punkty[0].x, x1 = x0, y0 = e.Punkty[0].y, y1 = y0;
            for (const DPunkt& p : e.Punkty) {
                x0 = std::min(x0, p.x);
                x1 = std::max(x1, p.x);
                y0 = std::min(y0, p.y);
                y1 = std::max(y1, p.y);
            }
            if (x1 < a.MinX || x0 > maxX || y1 < a.MinY || y0 > maxY) continue;
            // The sheet's lower-left corner lands on the margin corner m,m, scaled by the layout's
            // scale.
            t.Rysunek.Elementy.push_back(Przeniesiony(e, a.MinX, a.MinY, u.Skala, m, m));
        }
    }

    // Cut marks at the corners of the printed part, in the margin.
    const double l = m, p = m + t.PoleSzerokosc, d = m, g = m + t.PoleWysokosc;
    const double dl = std::min(DlugoscZnacznika, m - 2 * OdstepZnacznika), od = OdstepZnacznika;
    for (double x : {l, p}) {
        // Each corner gets one horizontal and one vertical mark, both pointing away from the
        // field, beginning od away from its corner.
        const double kier = x == l ? -1.0 : 1.0;
        for (double y : {d, g}) {
            const double pion = y == d ? -1.0 : 1.0;
            Linia(t.Opis, x + kier * od, y, x + kier * (od + dl), y);
            Linia(t.Opis, x, y + pion * od, x, y + pion * (od + dl));
        }
    }
    // Where the neighbour's part begins: to the right, and below.
    const bool prawy = a.Kolumna + 1 < u.Kolumny, dolny = a.Wiersz + 1 < u.Wiersze;
    if (prawy && u.Zakladka > 0) {
        // The next sheet to the right starts the overlap, in paper units, back from this field's
        // right edge; marks go above and below the field.
        const double x = p - u.Zakladka * u.Skala;
        Linia(t.Opis, x, g + od, x, g + od + dl);
        Linia(t.Opis, x, d - od, x, d - od - dl);
    }
    if (dolny && u.Zakladka > 0) {
        // The next row lies below and starts the overlap, in paper units, above this field's
        // bottom edge.
        const double y = d + u.Zakladka * u.Skala;
        Linia(t.Opis, l - od, y, l - od - dl, y);
        Linia(t.Opis, p + od, y, p + od + dl, y);
    }

    // The label in the bottom margin, right of the left cut marks.
    GElement& e = t.Opis.DodajElement();
    e.Typ = TypElementu::Napis;
    e.Tekst = opis;
    e.Czcionka = CzcionkaDomyslna;
    e.Wysokosc = WysokoscOpisu;
    e.WysokoscDokladna = WysokoscOpisu;
    e.Widoczny = 1;
    e.StylWypelnienia = StylPedzla::Brak;
    const double w = miernik.Szerokosc(opis, WysokoscOpisu);
    // The label stands to the right of the left marks, just under the bottom of the field, and
    // never lower than 5 units above the paper's edge.
    const double x = l + od + dl + od, y = std::max(5.0, d - od - WysokoscOpisu - 5);
    // The four points give the text's box: its height and its measured width.
    UstawPunkty(e, {{x, y}, {x, y + WysokoscOpisu}, {x + w, y + WysokoscOpisu}, {x + w, y}});
    return t;
}

GGrafika PrzeniesNaPapier(const GGrafika& g, double szerokoscZrodla, double wysokoscZrodla, double szerokoscPapieru,
                          double wysokoscPapieru) {
    // One scale fits both sides and the leftover on the other axis is split evenly: a 200×100
    // source on 400×400 paper gives s = 2, dx = 0 and dy = 100.
    const double s = std::min(szerokoscPapieru / szerokoscZrodla, wysokoscPapieru / wysokoscZrodla);
    const double dx = (szerokoscPapieru - szerokoscZrodla * s) / 2, dy = (wysokoscPapieru - wysokoscZrodla * s) / 2;
    GGrafika wynik;
    wynik.Elementy.reserve(g.Elementy.size());
    for (const GElement& e : g.Elementy) wynik.Elementy.push_back(Przeniesiony(e, 0.0, 0.0, s, dx, dy));
    return wynik;
}

} // namespace wg
