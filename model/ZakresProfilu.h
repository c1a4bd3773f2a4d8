#pragma once
// The extent of the profile: from the entry point (0 m) to the exit point (the header's
// Dlugosc). The data entry keeps everything inside it, but a file, an import or a later
// change of the exit distance can leave ordinates, collisions or segments outside. The
// drawing leaves them out (its table ends at the exit) and the design checks report them;
// both decide with these few rules, so that what is reported is what is left out.

namespace wg {

// How far (m) a bore path may end from the exit and still end there: the data entry
// rounds a length cut at the exit to 0.1 m, so a complete path can overshoot by 0.05 m.
inline constexpr double TolerancjaWyjscia = 0.05;
// Sums of lengths in binary carry noise far below a millimetre; it must not tip a limit.
inline constexpr double SzumOdleglosci = 1e-9;

// A distance from the entry that lies before the entry or past the exit. A value that is
// not a number lies nowhere and counts as inside (it is drawn as the formulas give).
inline bool PozaProfilem(double odleglosc, double wyjscie) {
    return odleglosc < 0.0 || odleglosc > wyjscie;
}

// How much of a segment the drawing shows: the whole of it, its part up to the exit, or
// nothing (it starts at or past the exit). `od` is where it starts, from the entry.
enum class TZasiegOdcinka { Caly, DoWyjscia, Brak };

inline TZasiegOdcinka ZasiegOdcinka(double od, double dlugosc, double wyjscie) {
    if (!(od + dlugosc > wyjscie + TolerancjaWyjscia + SzumOdleglosci)) return TZasiegOdcinka::Caly;
    return od >= wyjscie ? TZasiegOdcinka::Brak : TZasiegOdcinka::DoWyjscia;
}

} // namespace wg
