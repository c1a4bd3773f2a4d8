// Builds the example profile examples/przyklad.wgf: a water main pulled under a county
// road and a drainage ditch, with its drawing generated and the title block filled and
// placed. Run by scripts/przyklad; rerun it whenever the format or the drawing changes.
//
// Usage: generuj_przyklad OUTPUT.wgf

#include "files/BladPliku.h"
#include "files/Profil.h"
#include "graphics/MiernikTekstu.h"
#include "model/Dokument.h"
#include "model/GeometriaOdcinka.h"
#include "model/Generowanie.h"
#include "model/WrysujTab.h"

#include <iostream>

using namespace wg;

namespace {

void DodajOdcinek(TDokument& d, double dlugosc, double katPoczatku, double katKonca) {
    DopiszOdcinek(d.Odcinki, dlugosc, katPoczatku, katKonca);
}

TDokument Przyklad() {
    TDokument d;
    TOdcinek& h = ZapewnijNaglowek(d.Odcinki);
    h.Dlugosc = 150.0;
    h.TypRury = "PE100RC SDR11";
    h.SrednicaNominalna = "225";
    h.SrednicaZewnetrzna = 0.225;
    h.RuraOslonowa = true;
    h.SrednicaOslony = 355.0;
    h.OpisOslony = "Rura osłonowa PE 355x21,1";

    TWezel& w = h.WezelPoczatkowy;
    w.Oznaczenie = "Punkt wejścia W1";
    w.Opis = "Dz. nr 112/4, obr. Zalesie";
    w.OpisKomory = "Komora startowa 4,0x2,5 m";
    w.TerenIstniejacy = 104.20;
    w.TerenProjektowany = 104.20;
    w.OsRury = 102.90;
    w.Komora = true;
    w.ZaglebienieKomory = 1.80;
    w.DnoKomory = w.TerenProjektowany - w.ZaglebienieKomory;

    TWezel& k = h.WezelKoncowy;
    k.Oznaczenie = "Punkt wyjścia W2";
    k.Opis = "Dz. nr 98/1, obr. Zalesie";
    k.OpisKomory = "Komora odbiorcza 3,0x2,0 m";
    k.TerenIstniejacy = 103.40;
    k.TerenProjektowany = 103.40;
    k.Komora = true;
    k.ZaglebienieKomory = 1.50;
    k.DnoKomory = k.TerenProjektowany - k.ZaglebienieKomory;

    // The road embankment (edges at 30 and 46 m), the ditch (bottom at 76 m) and a
    // planned embankment beyond it where the design terrain lies above the existing one.
    h.Rzedne = {
        {18.0, 104.00, 104.00},  {30.0, 104.60, 104.60},  {38.0, 104.75, 104.75}, {46.0, 104.60, 104.60},
        {55.0, 103.70, 103.70},  {70.0, 102.30, 102.30},  {76.0, 101.10, 101.10}, {82.0, 102.20, 102.20},
        {100.0, 102.90, 103.30}, {125.0, 103.00, 103.40},
    };
    h.WodaGruntowa = 1;
    h.RzednaWodyGruntowej = 100.60;
    d.PoziomWodyGruntowej = h.RzednaWodyGruntowej;
    h.CiekWodny = 1;
    h.RzednaLustraWody = 101.60;
    h.Kolizje = {
        {110, 24.0, 103.30, "Gazociąg PE 110"},
        {50, 34.5, 103.90, "Kabel telekom. w rurze 50"},
        {400, 50.0, 102.50, "Kanalizacja deszczowa DN400"},
        {160, 112.0, 101.60, "Wodociąg PE 160"},
    };

    // (Appending moves the list: h, w and k are not used after this point.)
    DodajOdcinek(d, 10.0, 8.0, 8.0);  // straight, descending from the launch pit
    DodajOdcinek(d, 30.0, 8.0, 0.0);  // sag under the road
    DodajOdcinek(d, 45.0, 0.0, 0.0);  // straight, horizontal under the ditch
    DodajOdcinek(d, 30.0, 0.0, -4.0); // sag, starting to rise
    DodajOdcinek(d, 35.0, -4.0, -4.0); // straight up to the reception pit

    d.Opcje.GruboscRurociagu = 2;
    d.Opcje.GruboscOslony = 1;
    d.Opcje.GruboscTerenu = 1;
    d.Opcje.GruboscKolizji = 1;
    d.Opcje.GruboscWody = 1;
    d.Opcje.PozycjaGrubosciRurociagu = 1;
    d.Opcje.PozycjaGrubosciOslony = 0;
    d.Opcje.PozycjaGrubosciTerenu = 0;
    d.Opcje.PozycjaGrubosciKolizji = 0;
    d.Opcje.PozycjaGrubosciWody = 0;

    std::string kreska;
    for (int i = 0; i < 80; ++i) kreska += "—";
    d.Tabelka.Linie = {"INWESTOR:",
                       "Gmina Zalesie, ul. Główna 1, 05-000 Zalesie",
                       kreska,
                       "INWESTYCJA:",
                       "Sieć wodociągowa PE 225 — przejście pod drogą i rowem",
                       kreska,
                       "BIURO PROJEKTOWE:",
                       "Pracownia Projektowa „Wiertnik” s.c., Zalesie",
                       kreska,
                       "PROJEKTANT: mgr inż. Anna Kowalska",
                       kreska,
                       "SPRAWDZIŁ: mgr inż. Piotr Nowak",
                       kreska,
                       "NAZWA RYSUNKU: Profil podłużny przewiertu",
                       kreska,
                       "NR. RYSUNKU: W-01",
                       "DATA: marzec 2025"};
    d.Tabelka.Wysokosc = 280; // every line fits
    d.Tabelka.Szerokosc = 420;
    return d;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Użycie: generuj_przyklad WYJŚCIE.wgf\n";
        return 2;
    }
    try {
        TDokument d = Przyklad();
        MiernikTekstu miernik;
        RegenerujPoZmianieDanych(d, {miernik, ',', [](const std::string& k) { std::cerr << "Uwaga: " << k << "\n"; }});
        // The title block placed where the window would put it by default.
        const TRamkaTabelki r =
            PolozenieDomyslne(d, WidokNominalny(), d.Tabelka.TabelkaGora, d.Tabelka.TabelkaLewa);
        d.Tabelka.Gora = r.Gora;
        d.Tabelka.Lewa = r.Lewa;
        d.Tabelka.TabelkaUstawiona = true;
        ZapiszProfil(d, argv[1]);
    } catch (const BladPliku& e) {
        std::cerr << e.PelnyOpis() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
