#pragma once
// Coordinates of the plan between coordinate systems named by their EPSG codes (PL-2000
// zones 5 to 8 = 2176 to 2179, PL-1992 = 2180, WGS 84 = 4326, and any other that the
// PROJ database knows), through the PROJ library.
//
// Points go in and come out in the geodetic order that the program shows: X first (the
// northing, or the latitude of a geographic system), Y second (the easting, or the
// longitude), whatever axis order the system's definition has; angles in degrees. PROJ
// never reaches for the network here (no grids are downloaded); its database proj.db
// comes with the proj-data package.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace wg {

struct TPunktGeodezyjny {
    double X = 0.0; // northing (m) or latitude (°)
    double Y = 0.0; // easting (m) or longitude (°)
    bool operator==(const TPunktGeodezyjny&) const = default;
};

// A system that PROJ does not know, or a point it cannot transform. what() is Polish.
class BladUkladu : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

namespace KodEpsg {
inline constexpr int Pl2000Strefa5 = 2176;
inline constexpr int Pl2000Strefa6 = 2177;
inline constexpr int Pl2000Strefa7 = 2178;
inline constexpr int Pl2000Strefa8 = 2179;
inline constexpr int Pl1992 = 2180;
inline constexpr int Wgs84 = 4326;
} // namespace KodEpsg

class TPrzeliczenieUkladow {
  public:
    // Throws BladUkladu for a code that PROJ does not know (or without its database).
    TPrzeliczenieUkladow(int epsgZ, int epsgDo);
    ~TPrzeliczenieUkladow();
    TPrzeliczenieUkladow(TPrzeliczenieUkladow&&) noexcept;
    TPrzeliczenieUkladow& operator=(TPrzeliczenieUkladow&&) noexcept;

    // Throws BladUkladu when the point cannot be transformed.
    TPunktGeodezyjny Przelicz(const TPunktGeodezyjny& p) const;
    // All or nothing: one point that fails fails the list.
    std::vector<TPunktGeodezyjny> Przelicz(const std::vector<TPunktGeodezyjny>& punkty) const;

  private:
    struct TStan;
    std::unique_ptr<TStan> s_;
};

// "EPSG:2177" with the system's name as PROJ gives it ("ETRF2000-PL / CS2000/18"), or
// throws BladUkladu.
std::string NazwaUkladu(int epsg);

} // namespace wg
