// The part of the profile that does not belong to one bore segment.

#include "Generowanie.h"

#include "podstawa/Komunikaty.h"
#include "model/CzesciRysunku.h"
#include "podstawa/Zaokraglanie.h"

#include <algorithm>

namespace wg {

// Returns the size of the first threshold at or above the horizontal scale: 1:500 gives 12, 1:600
// gives 11. Scales above 10000 fall back to 10, not below 4.
int32_t RozmiarZnaku(uint16_t skalaPozioma) {
    struct Prog {
        uint16_t doSkali;
        int32_t rozmiar;
    };
    static const Prog progi[] = {{100, 16},  {150, 15},  {200, 14},  {250, 13},  {500, 12},
                                 {750, 11},  {1000, 10}, {1500, 9},  {2000, 8},  {2500, 7},
                                 {5000, 6},  {7500, 5},  {10000, 4}};
    for (const Prog& p : progi)
        if (skalaPozioma <= p.doSkali) return p.rozmiar;
    return 10;
}

namespace {

constexpr const char* BrakCieku = KomunikatBrakCieku;
constexpr const char* BrakLewegoBrzegu = KomunikatBrakLewegoBrzegu;
constexpr const char* BrakPrawegoBrzegu = KomunikatBrakPrawegoBrzegu;
constexpr const char* WodaPonadTerenem = KomunikatWodaPonadTerenem;

} // namespace

// Converts the segment's levels to drawing units once for every drawing step. `Teren` holds the
// entry, then each ordinate, then the exit (two more than `Rzedne`), so ordinate r is `Teren[r +
// 1]`. `ySmax` and `yEmax` are the larger of the design and existing values at each end.
TGeometriaNaglowka::TGeometriaNaglowka(TKontekstGeneracji& k, const TOdcinek& h)
    : H(h), xS(k.PoczatekX), xE(k.WspolrzednaX(h.Dlugosc)), Y0(k.PoczatekY),
      ySp(k.WspolrzednaY(h.WezelPoczatkowy.TerenProjektowany)), ySi(k.WspolrzednaY(h.WezelPoczatkowy.TerenIstniejacy)),
      yEp(k.WspolrzednaY(h.WezelKoncowy.TerenProjektowany)), yEi(k.WspolrzednaY(h.WezelKoncowy.TerenIstniejacy)),
      ySmax(std::max(ySp, ySi)), yEmax(std::max(yEp, yEi)), N(RozmiarZnaku(k.SkalaPozioma)) {
    Teren.reserve(h.Rzedne.size() + 2);
    Teren.push_back({xS, ySp, ySi});
    for (const TRzedna& r : h.Rzedne)
        Teren.push_back({k.WspolrzednaX(r.Odleglosc), k.WspolrzednaY(r.TerenProjektowany), k.WspolrzednaY(r.TerenIstniejacy)});
    Teren.push_back({xE, yEp, yEi});
}

// Step 1: terrain between points j and j + 1, design solid, existing dashed where it differs.
void RysujTeren(TKontekstGeneracji& k, const TGeometriaNaglowka& g, size_t j) {
    const TOpcjeRysowania& o = k.Opcje;
    const TPunktProfilu& A = g.Teren[j];
    const TPunktProfilu& B = g.Teren[j + 1];
    k.DodajLinie({A.x, A.yp}, {B.x, B.yp}, o.KolorTerenu, o.GruboscTerenu);
    // The dashed existing line is drawn only when either end differs from the design level. It
    // gets no fill.
    if (A.yp != A.yi || B.yp != B.yi)
        k.DodajLinie({A.x, A.yi}, {B.x, B.yi}, o.KolorTerenu, 1, StylPiora::Kreskowy).StylWypelnienia = StylPedzla::Brak;
}

// Steps 2 to 6: water, descriptions and pits.
void RysujWodyIOpisy(TKontekstGeneracji& k, const TGeometriaNaglowka& g) {
    const TOpcjeRysowania& o = k.Opcje;
    const TOdcinek& H = g.H;
    const TWezel& E = H.WezelPoczatkowy;
    const TWezel& K = H.WezelKoncowy;
    const std::vector<TRzedna>& rz = H.Rzedne;
    const size_t M = rz.size();
    const int64_t xS = g.xS, xE = g.xE, ySmax = g.ySmax, yEmax = g.yEmax, ySp = g.ySp, yEp = g.yEp, N = g.N;
    // Step 2: groundwater, only where it stays under the design terrain everywhere.
    if (H.WodaGruntowa == 1) {
        const double W = H.RzednaWodyGruntowej;
        // Any point where the water is above the design level rejects the whole line. A message is
        // reported and nothing is drawn.
        bool poprawna = W <= E.TerenProjektowany && W <= K.TerenProjektowany;
        for (const TRzedna& r : rz) poprawna = poprawna && W <= r.TerenProjektowany;
        if (!poprawna) {
            k.Zglos(WodaPonadTerenem);
        } else {
            const int64_t yW = k.WspolrzednaY(W);
            // The symbol is a triangle at the bore's middle with its apex on the water line, N to
            // each side and 1.5N tall. With N = 10 its top edge runs from l − 10 to l + 10 at yW +
            // 15.
            const int64_t l = xS + rnd(static_cast<double>(xE - xS) * 0.5);
            const int64_t h = rnd(1.5 * static_cast<double>(N));
            k.DodajLinie({xS, yW}, {xE, yW}, o.KolorWody, o.GruboscWody);
            k.DodajLinie({l, yW}, {l - N, yW + h}, o.KolorWody, 1);
            k.DodajLinie({l, yW}, {l + N, yW + h}, o.KolorWody, 1);
            k.DodajLinie({l - N, yW + h}, {l + N, yW + h}, o.KolorWody, 1);
        }
    }

    // Step 3: watercourse or reservoir between the banks where the terrain crosses its surface.
    if (H.CiekWodny == 1) {
        if (M == 0) {
            k.Zglos(BrakCieku);
        } else {
            const double W = H.RzednaLustraWody;
            auto TP = [&](size_t i) { return rz[i].TerenProjektowany; };
            auto D = [&](size_t i) { return rz[i].Odleglosc; };
            bool lewy = false, prawy = false;
            double xL = 0.0, xP = 0.0;
            // Left bank between the entry (distance 0) and the first ordinate, where the terrain
            // drops below the water. For example, entry 10.0, water 9.0, first ordinate 8.0 at 4 m
            // gives xL = 1 × 4 / 2 = 2 m.
            if (W < E.TerenProjektowany && TP(0) < W) {
                xL = (E.TerenProjektowany - W) * D(0) / (E.TerenProjektowany - TP(0));
                lewy = true;
            }
            // Each later downward crossing overwrites the earlier one, so the last one along the
            // bore is the left bank.
            for (size_t i = 0; i + 1 < M; ++i) {
                if (TP(i) >= W && TP(i + 1) < W) {
                    xL = D(i) + (TP(i) - W) * (D(i + 1) - D(i)) / (TP(i) - TP(i + 1));
                    lewy = true;
                }
            }
            if (!lewy) k.Zglos(BrakLewegoBrzegu);
            // The right bank is the last upward crossing between ordinates. The stretch from the
            // last ordinate to the exit, checked next, overrides it when it crosses.
            for (size_t i = 0; i + 1 < M; ++i) {
                if (TP(i) <= W && W < TP(i + 1)) {
                    xP = D(i + 1) - (TP(i + 1) - W) * (D(i + 1) - D(i)) / (TP(i + 1) - TP(i));
                    prawy = true;
                }
            }
            if (TP(M - 1) < W && W < K.TerenProjektowany) {
                xP = H.Dlugosc - (K.TerenProjektowany - W) * (H.Dlugosc - D(M - 1)) / (K.TerenProjektowany - TP(M - 1));
                prawy = true;
            }
            if (!prawy) k.Zglos(BrakPrawegoBrzegu);
            if (lewy && prawy) {
                const int64_t yW = k.WspolrzednaY(W);
                // Converts metres to drawing units at 1:scale: 2 m at 1:500 gives 40.
                const double sL = xL * 10000.0 / k.SkalaPozioma;
                const double sP = xP * 10000.0 / k.SkalaPozioma;
                const int64_t x0 = xS;
                // The symbol's anchor is midway between the two banks.
                const int64_t l = x0 + rnd(sL) + rnd((sP - sL) * 0.5);
                const int64_t h = rnd(1.5 * static_cast<double>(N));
                k.DodajLinie({x0 + rnd(sL), yW}, {x0 + rnd(sP), yW}, o.KolorWody, o.GruboscWody);
                k.DodajLinie({l - 4 * N, yW}, {l - 5 * N, yW + h}, o.KolorWody, 1);
                k.DodajLinie({l - 4 * N, yW}, {l - 3 * N, yW + h}, o.KolorWody, 1);
                k.DodajLinie({l - 5 * N, yW + h}, {l - 3 * N, yW + h}, o.KolorWody, 1);
                k.DodajLinie({l + N, yW}, {l + N - h, yW + 2 * N}, o.KolorWody, 1);
                k.DodajLinie({l + N, yW}, {l + N, yW + 6 * N}, o.KolorWody, 1);
                // The water level with two decimals, placed right of a leader and underlined by a
                // line that runs to the text's measured end.
                std::string etykieta = k.Liczba(W, 2);
                const int64_t w = k.Miernik.SzerokoscTekstu(etykieta);
                k.DodajNapis({l + rnd(1.6 * static_cast<double>(N)), yW + 2 * N}, std::move(etykieta), 42, 0, w).Kolor =
                    o.KolorWody;
                k.DodajLinie({l + N - h, yW + 2 * N}, {l + N + w, yW + 2 * N}, o.KolorWody, 1);
            }
        }
    }

    // Steps 4 and 5: descriptions at the entry and the exit, the pit's on the outer side.
    auto opisy = [&](const TWezel& w, int64_t x, int64_t yMax, int64_t xKomory, int64_t xOpisu) {
        if (!w.OpisKomory.empty()) k.DodajNapis({xKomory, yMax + 30}, w.OpisKomory, 36, 900);
        if (!w.Opis.empty()) k.DodajNapis({xOpisu, yMax + 30}, w.Opis, 36, 900);
        if (!w.OpisKomory.empty() || !w.Opis.empty()) {
            const int64_t v = std::max(k.Miernik.SzerokoscTekstuPionowego(w.Opis),
                                       k.Miernik.SzerokoscTekstuPionowego(w.OpisKomory));
            k.DodajLinie({x, yMax + 10}, {x, yMax + 30 + v});
        }
    };
    // Both ends must be passed, each with its own edge coordinates.
    opisy(E, xS, ySmax, xS - 3, xS + 36);
    opisy(K, xE, yEmax, xE + 36, xE - 3);

    // Step 6: pits, a rectangle 4N wide on the outer side of the point.
    if (E.Komora) {
        const int64_t yB = k.WspolrzednaY(E.DnoKomory);
        k.DodajLinie({xS - 4 * N, ySp}, {xS - 6 * N, ySp}, o.KolorTerenu, o.GruboscTerenu);
        k.DodajLinie({xS - 4 * N, ySp}, {xS - 4 * N, yB}, o.KolorTerenu, o.GruboscTerenu);
        k.DodajLinie({xS - 4 * N, yB}, {xS, yB}, o.KolorTerenu, o.GruboscTerenu);
        k.DodajLinie({xS, yB}, {xS, ySp}, o.KolorTerenu, o.GruboscTerenu);
    }
    if (K.Komora) {
        const int64_t yB = k.WspolrzednaY(K.DnoKomory);
        k.DodajLinie({xE + 4 * N, yEp}, {xE + 6 * N, yEp}, o.KolorTerenu, o.GruboscTerenu);
        k.DodajLinie({xE + 4 * N, yEp}, {xE + 4 * N, yB}, o.KolorTerenu, o.GruboscTerenu);
        k.DodajLinie({xE + 4 * N, yB}, {xE, yB}, o.KolorTerenu, o.GruboscTerenu);
        k.DodajLinie({xE, yB}, {xE, yEp}, o.KolorTerenu, o.GruboscTerenu);
    }

}

// Step 7: one collision with its labels and axis marks.
void RysujKolizje(TKontekstGeneracji& k, const TGeometriaNaglowka& g, const TKolizja& c) {
    const TOpcjeRysowania& o = k.Opcje;
    const int64_t Y0 = g.Y0;
    // Each half-axis scales the diameter by its own scale, so the circle becomes an ellipse when
    // the scales differ. A diameter of 500 at 1:100 gives 25.
    const int64_t hx = rnd(c.Srednica * 5.0 / k.SkalaPozioma);
    const int64_t hy = rnd(c.Srednica * 5.0 / k.SkalaPionowa);
    const int64_t cx = k.WspolrzednaX(c.Odleglosc);
    const int64_t cy = k.WspolrzednaY(c.RzednaOsi);
    k.DodajElipse({cx - hx, cy - hy}, {cx + hx, cy + hy}, o.KolorKolizji, o.GruboscKolizji);
    std::string t;
    t.reserve(c.Opis.size() + 24);
    t += c.Opis;
    t += " Ro = ";
    k.DopiszLiczbe(t, c.RzednaOsi, 2);
    k.DodajNapis({cx - 3, Y0 + 16}, std::move(t), 36, 900);
    // The distance is placed right of the axis, and the description with the axis level is placed
    // left of it.
    t = "Odleg. od p. wejścia = ";
    k.DopiszLiczbe(t, c.Odleglosc, 1);
    t += " m";
    k.DodajNapis({cx + 36, Y0 + 16}, std::move(t), 36, 900);
    // The cross arm is at least 5 units on each side, so a very small collision still shows a
    // mark. The axis line runs from above the ellipse down to the band's top edge.
    const int64_t e = std::max<int64_t>(hx, 5);
    k.DodajLinie({cx - 2 * e, cy}, {cx + 2 * e, cy});
    k.DodajLinie({cx, cy + hy + e}, {cx, Y0});
}

// Step 9 for one place: the terrain levels; the existing one only where it differs.
static void Poziomy(TKontekstGeneracji& k, int64_t Y0, int64_t x, double projektowany, double istniejacy) {
    // Both levels are drawn with two decimals, the existing one right of the point.
    k.DodajNapis({x - 5, Y0 - 115}, k.Liczba(projektowany, 2), 38, 900);
    if (istniejacy != projektowany) k.DodajNapis({x + 36, Y0 - 115}, k.Liczba(istniejacy, 2), 38, 900);
}

// Step 8, band 1 edges, and the levels of step 9 at the entry and the exit.
void RysujKrawedzie(TKontekstGeneracji& k, const TGeometriaNaglowka& g) {
    const int64_t xS = g.xS, xE = g.xE, Y0 = g.Y0;
    // The top and bottom edges of band 1, 130 units apart.
    k.DodajLinie({xS, Y0}, {xE, Y0});
    k.DodajLinie({xS, Y0 - 130}, {xE, Y0 - 130});
    Poziomy(k, Y0, xS, g.H.WezelPoczatkowy.TerenProjektowany, g.H.WezelPoczatkowy.TerenIstniejacy);
    Poziomy(k, Y0, xE, g.H.WezelKoncowy.TerenProjektowany, g.H.WezelKoncowy.TerenIstniejacy);
}

// Step 9 at ordinate r (point r + 1 of the terrain).
void RysujPoziomy(TKontekstGeneracji& k, const TGeometriaNaglowka& g, size_t r) {
    const TRzedna& rz = g.H.Rzedne[r];
    // The ordinate's x comes from `Teren` shifted by one, because `Teren[0]` is the entry.
    Poziomy(k, g.Y0, g.Teren[r + 1].x, rz.TerenProjektowany, rz.TerenIstniejacy);
}

// Step 10: verticals at the entry and the exit through the whole table.
void RysujPionowe(TKontekstGeneracji& k, const TGeometriaNaglowka& g) {
    // Each vertical runs from the higher terrain level at its end down to the table's bottom line
    // at Y0 − 680.
    k.DodajLinie({g.xS, g.ySmax}, {g.xS, g.Y0 - 680});
    k.DodajLinie({g.xE, g.yEmax}, {g.xE, g.Y0 - 680});
}

// Step 11: the tick of ordinate r across band 1.
void RysujKreske(TKontekstGeneracji& k, const TGeometriaNaglowka& g, size_t r) {
    const int64_t x = g.Teren[r + 1].x;
    k.DodajLinie({x, g.Y0}, {x, g.Y0 - 130});
}

// Steps 12 to 15: the other band lines, the exit and the entry, the pipe description.
void RysujZakonczenie(TKontekstGeneracji& k, const TGeometriaNaglowka& g) {
    const TOdcinek& H = g.H;
    const TWezel& E = H.WezelPoczatkowy;
    const TWezel& K = H.WezelKoncowy;
    const int64_t xS = g.xS, xE = g.xE, Y0 = g.Y0;
    // Step 12: the other band lines.
    for (int64_t y : {260, 350, 440, 500, 560, 620, 680}) k.DodajLinie({xS, Y0 - y}, {xE, Y0 - y});

    // Step 13: exit distance, right-aligned on the exit vertical, and the exit designation.
    {
        // The cumulative distance of the earlier segments plus this one's length.
        std::string t = k.Liczba(k.OdlegloscNarastajaca + H.Dlugosc, 1);
        const int64_t w = k.Miernik.SzerokoscTekstu(t);
        k.DodajNapis({xE - w, Y0 - 670}, std::move(t), 40);
        const int64_t wo = k.Miernik.SzerokoscTekstu(K.Oznaczenie);
        k.DodajNapis({xE - rnd(static_cast<double>(wo) / 2.0), Y0 - 726}, K.Oznaczenie, 40, 0, wo);
    }

    // Step 14: pipe description centred over the whole bore.
    {
        std::string t = H.TypRury + " DN" + H.SrednicaNominalna;
        if (H.RuraOslonowa) t += " / " + H.OpisOslony;
        const double w = k.Miernik.SzerokoscTekstu(t);
        // Centred by subtracting half the measured text width from the bore's midpoint.
        k.DodajNapis({xS + rnd(static_cast<double>(xE - xS) * 0.5 - w * 0.5), Y0 - 550}, std::move(t), 40);
    }

    // Step 15: entry leader (only with a bore), entry distance and designation.
    if (k.Dokument.Odcinki.size() > 1) {
        const int64_t d = rnd(H.SrednicaZewnetrzna * 5000.0 / k.SkalaPionowa);
        k.DodajLinie({xS, k.WspolrzednaY(E.OsRury) + d}, {xS, Y0});
    }
    {
        // Always with a decimal comma, whatever the separator of the system.
        const std::string zero = "0,0";
        const int64_t w = k.Miernik.SzerokoscTekstu(zero);
        k.DodajNapis({xS - w - 3, Y0 - 670}, zero, 40);
        const int64_t wo = k.Miernik.SzerokoscTekstu(E.Oznaczenie);
        k.DodajNapis({xS - rnd(static_cast<double>(wo) / 2.0), Y0 - 726}, E.Oznaczenie, 40);
    }
}


void PrzepiszDoProfiluWod_0(TKontekstGeneracji& k, const TOdcinek& H) {
    // The geometry is computed once and passed to each step. The calls append to the display list
    // in step order, with steps 9 and 11 repeated for each ordinate.
    const TGeometriaNaglowka g(k, H);
    for (size_t j = 0; j + 1 < g.Teren.size(); ++j) RysujTeren(k, g, j);
    RysujWodyIOpisy(k, g);
    for (const TKolizja& c : H.Kolizje) RysujKolizje(k, g, c);
    RysujKrawedzie(k, g);
    for (size_t r = 0; r < H.Rzedne.size(); ++r) RysujPoziomy(k, g, r);
    RysujPionowe(k, g);
    for (size_t r = 0; r < H.Rzedne.size(); ++r) RysujKreske(k, g, r);
    RysujZakonczenie(k, g);
}

} // namespace wg
