#pragma once
// The pipe's wall and inner diameter, as the hydraulics and the pullback loads need them.
// For PE the nominal wall of the pressure-pipe tables for the outside diameter and SDR
// (computing OD/SDR is up to 0,2 mm off those); a wall written in the pipe's type text
// ("315x18,7") or given by the user wins. Other materials need the wall given, in either
// way.

#include <string>

namespace wg {

enum class TMaterialRury { PE, Stal, Zeliwo, GRP, PVC, Inny };

enum class TZrodloScianki {
    Brak,        // not known: a material other than PE without a wall given
    Uzytkownik,  // given by the user
    TypRury,     // written in the type text ("315x18,7")
    Tabela,      // the PE table for OD and SDR
    Obliczona,   // PE whose OD and SDR are not in the table: OD/SDR rounded up to 0,1 mm
};

struct TScianka {
    TMaterialRury Material = TMaterialRury::Inny;
    double SrednicaZewnetrzna = 0.0; // m
    double Grubosc = 0.0;            // m; 0 when not known
    double Sdr = 0.0;                // as used for a PE wall (0 otherwise)
    TZrodloScianki Zrodlo = TZrodloScianki::Brak;

    bool Znana() const { return Zrodlo != TZrodloScianki::Brak; }
    // m; 0 when the wall is not known.
    double SrednicaWewnetrzna() const { return Znana() ? SrednicaZewnetrzna - 2.0 * Grubosc : 0.0; }
};

// The material named by a pipe's type text ("PE100 RC SDR11", "Stal 323,9x8", "GRP DN 600").
TMaterialRury MaterialRury(const std::string& typ);

// A wall written in a type text as the part after "x" of "OD x wall" ("315x18,7",
// "323,9 x 8", "355×21,1"), in m; 0 when there is none.
double ScianaZTypu(const std::string& typ);

// The nominal wall of a PE pressure pipe of that outside diameter (mm) and SDR, in mm;
// 0 when the table does not list the pair.
double SciankaPeZTabeli(double srednicaMm, double sdr);

// The wall of a pipe: `sciankaUzytkownika` (m, 0 for none) wins, then the type text's
// "x" form, then for PE the table (`sdrDomyslne` when the text names no SDR).
TScianka SciankaRury(const std::string& typ, double srednicaZewnetrzna, double sciankaUzytkownika,
                     double sdrDomyslne);

} // namespace wg
