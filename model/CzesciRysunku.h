#pragma once
// The pieces a drawing is made of, in the order of the display list: the legend, the
// header's bands (terrain per pair of points, water and descriptions, collisions, the
// levels per ordinate, ticks per ordinate, the rest of the table) and the segments. A full
// generation draws them all; a regeneration after a change draws again only the pieces
// whose inputs changed (see PamiecRysunku.h).

#include "model/Generowanie.h"

#include <cstdint>
#include <vector>

namespace wg {

// A point of the terrain polyline: x and the design and existing levels.
struct TPunktProfilu {
    int64_t x;
    int64_t yp;
    int64_t yi;
};

// The header's positions, computed once for all its pieces. Entry, every ordinate, exit.
struct TGeometriaNaglowka {
    TGeometriaNaglowka(TKontekstGeneracji& k, const TOdcinek& naglowek);
    const TOdcinek& H;
    int64_t xS, xE, Y0, ySp, ySi, yEp, yEi, ySmax, yEmax, N;
    std::vector<TPunktProfilu> Teren;
};

void RysujTeren(TKontekstGeneracji& k, const TGeometriaNaglowka& g, size_t j);
void RysujWodyIOpisy(TKontekstGeneracji& k, const TGeometriaNaglowka& g);
void RysujKolizje(TKontekstGeneracji& k, const TGeometriaNaglowka& g, const TKolizja& c);
void RysujKrawedzie(TKontekstGeneracji& k, const TGeometriaNaglowka& g);
void RysujPoziomy(TKontekstGeneracji& k, const TGeometriaNaglowka& g, size_t r);
void RysujPionowe(TKontekstGeneracji& k, const TGeometriaNaglowka& g);
void RysujKreske(TKontekstGeneracji& k, const TGeometriaNaglowka& g, size_t r);
void RysujZakonczenie(TKontekstGeneracji& k, const TGeometriaNaglowka& g);

// What drawing a segment needed of the arc budget: the vertices its arc asked for (0 when
// it has no arc to place) and whether they were granted.
struct TLukOdcinka {
    int64_t Potrzebne = 0;
    bool Narysowany = false;
};

// PrzepiszDoProfiluWod, telling what the arc took.
TLukOdcinka RysujOdcinek(TKontekstGeneracji& k, TOdcinek& odcinek);

// The cumulative distance at a segment's end, right-aligned on its end vertical: the last
// element of every segment.
void RysujOdlegloscKonca(TKontekstGeneracji& k, int64_t xE, double odleglosc);

} // namespace wg
