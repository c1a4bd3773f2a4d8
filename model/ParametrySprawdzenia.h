#pragma once
// The settings of the design checks and the rod plan, and the record of one finding.
// Plain data: the window keeps the settings between runs, the command line takes them
// from its options, the checks only read them.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "podstawa/Komunikaty.h"

namespace wg {

struct TParametrySprawdzenia {
    // Bend radius of the product pipe and the casing: R_min = factor x outside diameter.
    double SdrDomyslne = 11.0;          // PE pipe whose type text names no SDR
    bool KsztaltkaWLuku = false;        // a fitting lies in the bend: factor 100 for PE
    double WspolczynnikStali = 1200.0;  // steel pipes
    double WspolczynnikInnych = 1000.0; // any other material
    // Drill rods.
    double PromienZerdzi = 60.0; // m, smallest radius the rods can follow
    double DlugoscZerdzi = 3.0;  // m
    // Entry and exit angles (absolute values, degrees).
    double KatWejsciaMin = 8.0;
    double KatWejsciaMax = 20.0;
    double KatWyjsciaMin = 5.0;
    double KatWyjsciaMax = 15.0;
    // Cover over the reamed hole (m); under a watercourse the larger one.
    double PrzykrycieMin = 1.0;
    double PrzykrycieCieku = 2.0;
    // Reamed diameter = Poszerzenie x outside diameter of the pipe (or of the casing).
    double Poszerzenie = 1.5;
    // Clear distance between the reamed hole and a crossed utility (m).
    double Odstep = 0.5;

    bool operator==(const TParametrySprawdzenia&) const = default;
};

// A value that the settings cannot take (a negative length, a minimum above its
// maximum): the Polish reason, or empty when all are usable.
std::string BladParametrow(const TParametrySprawdzenia& p);

// One setting for reports and dialogs: its key (JSON, settings file), its Polish label
// with the unit, and where it lives in the struct.
struct TOpisParametru {
    const char* Klucz;
    const char* Etykieta;
    double TParametrySprawdzenia::*Pole;
};
const std::vector<TOpisParametru>& OpisyParametrow();



enum class TRegula {
    KoniecPrzewiertu,
    PozaProfilem,
    PromienRury,
    PromienOslony,
    PromienZerdzi,
    PromienNiezgodny,
    KatWejscia,
    KatWyjscia,
    Przykrycie,
    OdstepOdKolizji,
    WodaGruntowa,
    // Hydraulics of the pipe.
    Przepustowosc,
    Napelnienie,
    PredkoscSamooczyszczania,
    SpadekMinimalny,
    Przeciwspadek,
    Odpowietrzenie,
    // Pullback of the pipe.
    WytrzymaloscRury,
    Zapadanie,
    Wiertnica,
    OdksztalcenieGiecia,
    Balast,
    MetodaPE,
};

enum class TPoziom { Blad, Ostrzezenie, Informacja };

// The machine names of the report ("promien_rury", "blad") and the level as a reader
// sees it ("błąd", "ostrzeżenie", "informacja").
const char* KluczReguly(TRegula r);
const char* KluczPoziomu(TPoziom p);
const char* NazwaPoziomu(TPoziom p);

struct TWynikSprawdzenia {
    TRegula Regula = TRegula::PromienRury;
    TPoziom Poziom = TPoziom::Blad;
    int Odcinek = 0; // the segment's number, 0 for none
    int Kolizja = 0; // 1-based position in the collision list, 0 for none
    double Od = 0.0; // distance range from the entry point, m
    double Do = 0.0;
    double Wartosc = 0.0; // m for lengths and levels, degrees for angles
    double Granica = 0.0;
    std::string Opis; // the Polish sentence
    int Rzedna = 0;   // 1-based position in the terrain-ordinate list, 0 for none
};

using TWynikiSprawdzenia = std::vector<TWynikSprawdzenia>;

} // namespace wg
