#pragma once
// Project files of the two companion bore-design programs, KORWIT (*.krw, polyethylene
// pipes) and MOLDERAN (*.mlx, steel pipes), read into a plain record. The whole file is
// read before anything is imported, so a damaged file cannot leave a half-built profile.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wg {

struct TPunktProjektu {
    double Glebokosc = 0.0; // below the entry pipe axis, m
    double Odleglosc = 0.0; // from the entry point, m
    double Dodatkowa = 0.0; // not used
    double Rodzaj = 0.0;    // KORWIT: points of kind 1 are not imported; MOLDERAN: not used

    bool operator==(const TPunktProjektu&) const = default;
};

enum class RodzajProjektu { Korwit, Molderan };

struct TProjekt {
    RodzajProjektu Rodzaj = RodzajProjektu::Korwit;
    std::string TypRury;
    double SrednicaNominalna = 0.0;  // mm
    double SrednicaZewnetrzna = 0.0; // mm
    std::string TekstT;              // the total length as written, for the exit editor
    double T = 0.0;                  // entry to exit, m
    double A = 0.0;                  // straight length at the entry, m
    double B = 0.0;                  // straight length at the exit, m
    double C = 0.0;                  // depth of the horizontal part below the entry pipe axis, m
    double D = 0.0;                  // the same from the exit side, m
    double E = 0.0;                  // entry angle, degrees
    double F = 0.0;                  // exit angle, degrees
    std::vector<TPunktProjektu> Punkty;
    std::string TekstWody; // groundwater height as written
    double Woda = 0.0;     // groundwater height above the horizontal part, 0 when none

    bool operator==(const TProjekt&) const = default;
};

// Outside diameters (mm) of the KORWIT diameter codes 0 to 33.
inline constexpr int SredniceKorwit[] = {25,  32,  40,  50,  63,   75,   90,   110,  125,  140,  160,  180,
                                         200, 225, 250, 280, 315,  355,  400,  450,  500,  560,  630,  710,
                                         800, 900, 1000, 1200, 1400, 1600, 1800, 2000, 2250, 2500};

// Text numbers go through TekstNaLiczbe with the system separator. A version line that is
// not KORWIT's, or a diameter code without a diameter, throws BladPliku("Nieprawidłowy
// format pliku!"); any other fault BladPliku("Błąd otwarcia pliku!").
TProjekt CzytajKorwit(std::string_view tresc, char separator);
TProjekt CzytajMolderan(std::string_view tresc, char separator);

// The kind follows from the name: ".krw" or ".mlx" anywhere in it, in small letters;
// any other name is refused with "Nieprawidłowy format pliku!".
TProjekt WczytajProjekt(const std::filesystem::path& sciezka, char separator);

} // namespace wg
