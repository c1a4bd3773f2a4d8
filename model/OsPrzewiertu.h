#pragma once
// The bore path as the checks and the rod plan see it: the pipe axis from the entry
// point, piece by piece (one piece per segment), with the terrain under it. Levels at
// the segment ends are those of the drawing; between them the axis follows the
// segment's line or arc. Distances are horizontal from the entry point, path lengths
// along the axis; angles in degrees, positive when the axis descends.

#include "model/Obiekty.h"

#include <vector>

namespace wg {

inline constexpr double MaksDlugoscOdcinka = 1.0e9; // m

struct TKawalekOsi {
    int Numer = 0;           // the segment's number
    double Od = 0.0;         // distance of its start
    double Dlugosc = 0.0;    // horizontal length
    double DrogaOd = 0.0;    // path length at its start
    double Droga = 0.0;      // its own path length
    double RzednaPoczatku = 0.0;
    double RzednaKonca = 0.0;
    double KatPoczatku = 0.0;
    double KatKonca = 0.0;
    bool Luk = false;        // follows a circle of radius Promien
    double Promien = 0.0;    // of an arc, from L, a1 and a2 (PromienLuku), = L / |sin a1 - sin a2|
};

struct TPunktOsi {
    double Odleglosc = 0.0;
    double Droga = 0.0;
    double Rzedna = 0.0;
    double Kat = 0.0;
    int Odcinek = 0;
};

class TOsPrzewiertu {
  public:
    explicit TOsPrzewiertu(const TOdcinki& odcinki);

    const std::vector<TKawalekOsi>& Kawalki() const { return kawalki_; }
    bool Pusta() const { return kawalki_.empty(); }
    double Dlugosc() const;      // horizontal, entry to exit
    double DlugoscDrogi() const; // along the axis

    // The axis at a horizontal distance, and at a path length (both clamped to the path).
    TPunktOsi NaOdleglosci(double x) const;
    TPunktOsi NaDrodze(double s) const;
    // The piece that holds a distance (the earlier one at a shared end).
    const TKawalekOsi& KawalekNaOdleglosci(double x) const;

  private:
    std::vector<TKawalekOsi> kawalki_;
};

// The terrain polylines of the header, from the entry through the ordinates (in order of
// distance) to the exit; outside them the nearest end.
class TTerenPrzewiertu {
  public:
    explicit TTerenPrzewiertu(const TOdcinek& naglowek);
    double Istniejacy(double x) const;
    double Projektowany(double x) const;
    double Nizszy(double x) const;
    // Distances of the ordinates (entry and exit included).
    const std::vector<double>& Odleglosci() const { return x_; }

  private:
    double Interpoluj(const std::vector<double>& y, double x) const;
    std::vector<double> x_, istn_, proj_;
};

// Sample distances from 0 to the path's length: every `krok` metres (coarser on very
// long paths so that no value can make the list run away), plus the given distances
// inside the range and every segment end; sorted, without repeats.
std::vector<double> PunktyProbkowania(const TOsPrzewiertu& os, double krok, const std::vector<double>& dodatkowe);

// Upper bound of the sample count of PunktyProbkowania's regular grid.
inline constexpr double MaksProbek = 400'000.0;

} // namespace wg
