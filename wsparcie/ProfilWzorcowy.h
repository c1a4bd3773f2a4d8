#pragma once
// A complete reference profile built in code, as the data entry would leave it: entry
// and exit with pits and descriptions, six terrain ordinates (one with differing
// existing terrain), groundwater, a river, three collisions (one of diameter 0), a
// casing pipe and five segments: straight, sag, straight, sag, crest.
//
// Shared by the tests of several layers (files, export, command line): it depends on
// the model only, and the drawing is not generated here (regenerate it with a measurer).

#include "model/Dokument.h"
#include "model/GeometriaOdcinka.h"


namespace wg::wzorzec {

inline TOdcinek& DodajOdcinek(TDokument& d, double dlugosc, double katPoczatku, double katKonca) {
    return DopiszOdcinek(d.Odcinki, dlugosc, katPoczatku, katKonca);
}

inline TDokument ProfilWzorcowy() {
    TDokument d;
    TOdcinek& h = ZapewnijNaglowek(d.Odcinki);
    h.Dlugosc = 120.0;
    h.TypRury = "PE100RC Typ1";
    h.SrednicaNominalna = "160";
    h.SrednicaZewnetrzna = 0.16;
    h.RuraOslonowa = true;
    h.SrednicaOslony = 273.0;
    h.OpisOslony = "Rura osłon. stalowa 273/7,1";

    TWezel& e = h.WezelPoczatkowy;
    e.Oznaczenie = "Punkt wejścia";
    e.Opis = "Skrzyżowanie z ul. Leśną";
    e.OpisKomory = "Komora startowa 3,0x2,0 m";
    e.TerenIstniejacy = 102.40;
    e.TerenProjektowany = 102.50;
    e.OsRury = 101.00;
    e.Komora = true;
    e.ZaglebienieKomory = 2.00;
    e.DnoKomory = e.TerenProjektowany - e.ZaglebienieKomory;

    TWezel& k = h.WezelKoncowy;
    k.Oznaczenie = "Punkt wyjścia";
    k.Opis = "Działka nr 17/3";
    k.OpisKomory = "Komora odbiorcza 2,0x2,0 m";
    k.TerenIstniejacy = 101.80;
    k.TerenProjektowany = 101.80;
    k.Komora = true;
    k.ZaglebienieKomory = 1.50;
    k.DnoKomory = k.TerenProjektowany - k.ZaglebienieKomory;

    h.Rzedne = {
        {20.0, 102.00, 102.00}, {40.0, 100.20, 100.20}, {55.0, 98.60, 98.60},
        {70.0, 98.90, 98.90},   {85.0, 100.90, 101.10}, {100.0, 101.50, 101.50},
    };
    h.WodaGruntowa = 1;
    h.RzednaWodyGruntowej = 98.40;
    d.PoziomWodyGruntowej = h.RzednaWodyGruntowej;
    h.CiekWodny = 1;
    h.RzednaLustraWody = 99.80;
    h.Kolizje = {
        {110, 12.0, 101.20, "Gazociąg PE 110"},
        {0, 62.0, 97.50, "Kabel energetyczny"},
        {300, 108.0, 101.30, "Wodociąg DN300"},
    };

    // (Appending moves the list: h, e and k are not used after this point.)
    DodajOdcinek(d, 15.0, 10.0, 10.0); // straight, descending
    DodajOdcinek(d, 20.0, 10.0, 0.0);  // sag to horizontal
    DodajOdcinek(d, 30.0, 0.0, 0.0);   // straight, horizontal under the river
    DodajOdcinek(d, 25.0, 0.0, -8.0);  // sag, starting to rise
    DodajOdcinek(d, 30.0, -8.0, -2.0); // crest towards the exit
    return d;
}

} // namespace wg::wzorzec
