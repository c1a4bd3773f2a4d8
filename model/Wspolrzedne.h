#pragma once
// The crossing in coordinates: the system, the entry's and the exit's points in plan, the
// survey points the terrain import used and the plan's own settings, kept in the profile
// file's trailing section (group "wspolrzedne"). And the line entry→exit that ties the
// profile's distances to the plan.
//
// Points are in the geodetic order the program shows: X the northing, Y the easting (m).

#include "model/PunktyTerenu.h"
#include "model/Rozszerzenia.h"
#include "model/Uklad.h"

#include <optional>
#include <string>
#include <vector>

namespace wg {

struct TWspolrzednePrzejscia {
    int Uklad = 0; // EPSG code; 0: the system was not given
    TPunktGeodezyjny Wejscie;
    TPunktGeodezyjny Wyjscie;

    bool operator==(const TWspolrzednePrzejscia&) const = default;
};

// The plan's settings of one crossing.
struct TUstawieniaPlanu {
    double SzerokoscPasa = 0.0; // the working strip along the bore (m); 0: not drawn

    bool operator==(const TUstawieniaPlanu&) const = default;
};

// The most survey points kept with the profile: enough for any crossing's survey along its
// line, never a whole map's worth in the profile file.
inline constexpr size_t NajwiecejPunktowPomiaru = 20000;

// The coordinates stored, or nothing when the profile has none (or they are damaged: a
// value missing or not finite).
std::optional<TWspolrzednePrzejscia> CzytajWspolrzedne(const TRozszerzenia& r);
void ZapiszWspolrzedne(const TWspolrzednePrzejscia& w, TRozszerzenia& r);

// The survey points used by the terrain import (X, Y and the level Z); lines that do not
// read as three numbers are passed over.
std::vector<TPunktPlanu> CzytajPunktyPomiaru(const TRozszerzenia& r);
// At most NajwiecejPunktowPomiaru of them; none removes the entry.
void ZapiszPunktyPomiaru(const std::vector<TPunktPlanu>& punkty, TRozszerzenia& r);

TUstawieniaPlanu CzytajUstawieniaPlanu(const TRozszerzenia& r);
void ZapiszUstawieniaPlanu(const TUstawieniaPlanu& u, TRozszerzenia& r);

// The systems offered by name, in the order of the list: PL-2000 zones 5 to 8, PL-1992.
struct TUkladNazwany {
    int Epsg;
    const char* Nazwa;
};
inline constexpr TUkladNazwany UkladyNazwane[] = {
    {KodEpsg::Pl2000Strefa5, "PL-2000 strefa 5 (EPSG:2176)"}, {KodEpsg::Pl2000Strefa6, "PL-2000 strefa 6 (EPSG:2177)"},
    {KodEpsg::Pl2000Strefa7, "PL-2000 strefa 7 (EPSG:2178)"}, {KodEpsg::Pl2000Strefa8, "PL-2000 strefa 8 (EPSG:2179)"},
    {KodEpsg::Pl1992, "PL-1992 (EPSG:2180)"},
};
// The name of a system for the user: one of the list, else "EPSG:…"; "nie podano" for 0.
std::string OpisUkladu(int epsg);

// The line entry→exit in plan, against the profile's length: a distance along the profile
// lands on it scaled by the plan length over the profile's (1 when either is zero).
class TLiniaPrzejscia {
  public:
    TLiniaPrzejscia(TPunktGeodezyjny wejscie, TPunktGeodezyjny wyjscie, double dlugoscProfilu);

    const TPunktGeodezyjny& Wejscie() const { return we_; }
    const TPunktGeodezyjny& Wyjscie() const { return wy_; }
    double DlugoscPlanu() const { return plan_; }
    double DlugoscProfilu() const { return profil_; }
    // Plan metres per metre of the profile.
    double Skala() const { return skala_; }
    // The plan length and the profile's differ by more than 1 %.
    bool Niezgodna() const;
    // The unit vector entry→exit (north, east components); (1, 0) when the ends coincide.
    TPunktGeodezyjny Kierunek() const { return k_; }

    // The point at a distance along the profile.
    TPunktGeodezyjny Punkt(double odleglosc) const;
    // A point's distance along the profile (from its foot on the line, scaled back) and
    // its offset from the line in plan metres (positive to the right looking towards the
    // exit).
    struct TRzut {
        double Odleglosc = 0.0;
        double Odsuniecie = 0.0;
    };
    TRzut Rzut(TPunktGeodezyjny p) const;

  private:
    TPunktGeodezyjny we_, wy_, k_{1.0, 0.0};
    double plan_ = 0.0, profil_ = 0.0, skala_ = 1.0;
};

} // namespace wg
