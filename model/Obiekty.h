#pragma once
// The objects of one bore profile. Plain data: the entry operations keep the rules.

#include <cstdint>
#include <string>
#include <vector>

namespace wg {

// A point of the pipe axis; at the entry and exit also the terrain and the pit.
struct TWezel {
    bool Komora = false;
    double TerenIstniejacy = 0.0;
    double TerenProjektowany = 0.0;
    double RzednaRezerwowa = 0.0;
    double DnoKomory = 0.0;
    double ZaglebienieOsi = 0.0;
    double ZaglebienieKomory = 0.0;
    double OsRury = 0.0;
    std::string Oznaczenie;
    std::string Opis;
    std::string TekstRezerwowy1;
    std::string TekstRezerwowy2;
    std::string OpisKomory;

    bool operator==(const TWezel&) const = default;
};

// The terrain at one distance from the entry point.
struct TRzedna {
    double Odleglosc = 0.0;
    double TerenIstniejacy = 0.0;
    double TerenProjektowany = 0.0;

    bool operator==(const TRzedna&) const = default;
};

// An existing utility crossed by the bore.
struct TKolizja {
    uint16_t Srednica = 0; // mm
    double Odleglosc = 0.0;
    double RzednaOsi = 0.0;
    std::string Opis;

    bool operator==(const TKolizja&) const = default;
};

inline constexpr const char* RodzajProsty = "Prosty";
inline constexpr const char* RodzajKrzywy = "Krzywy";

// A bore-path segment; element 0 of the profile list is the header of the crossing.
struct TOdcinek {
    int32_t Numer = 0;
    double Dlugosc = 0.0;
    double KatPoczatku = 0.0;
    double KatKonca = 0.0;
    double Promien = 0.0;
    bool KatRosnie = false;
    std::string Rodzaj;
    TWezel WezelPoczatkowy;
    TWezel WezelKoncowy;
    std::string TypRury;
    std::string SrednicaNominalna;
    double SrednicaZewnetrzna = 0.0; // m
    bool RuraOslonowa = false;
    double SrednicaOslony = 0.0; // mm
    std::string OpisOslony;
    std::vector<TKolizja> Kolizje;
    std::vector<TRzedna> Rzedne;
    int32_t WodaGruntowa = 0;
    double RzednaWodyGruntowej = 0.0;
    int32_t CiekWodny = 0;
    double RzednaLustraWody = 0.0;

    bool operator==(const TOdcinek&) const = default;
};

// Element 0 is the header, 1..n the segments in order from the entry point.
using TOdcinki = std::vector<TOdcinek>;

// Appends the header when the list is empty; returns it.
TOdcinek& ZapewnijNaglowek(TOdcinki& odcinki);

} // namespace wg
