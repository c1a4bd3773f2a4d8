#pragma once
// Geometry of one bore segment: a straight line or a circular arc in the vertical plane,
// given by its horizontal length and the inclinations of the pipe axis at its two ends.
// Angles are in degrees, positive when the axis descends from the entry towards the exit.

#include "model/Obiekty.h"

namespace wg {

// Degrees to radians. Deliberately this truncated constant and not pi/180: stored radii
// and levels of existing profiles were computed with it.
inline constexpr double KatNaRadiany = 0.01745329;

// Radius of the arc of horizontal length L turning from angle a1 to a2:
// |L / (2 sin(k (a1 - a2)/2) cos(k (a1 + a2)/2))|. Equal angles divide by zero: the
// result is then infinite (or NaN for L = 0); such a segment is straight.
double PromienLuku(double dlugosc, double katPoczatku, double katKonca);

// Height difference between the two ends of that arc, |L tan(k (a1 + a2)/2)|.
double SpadekLuku(double dlugosc, double katPoczatku, double katKonca);

// End level of the arc: lower than the start when a1 + a2 > 0, higher when a1 + a2 < 0,
// the same when the angles cancel out.
double PoziomKoncaLuku(double poziomPoczatku, double dlugosc, double katPoczatku, double katKonca);

// End level of a straight segment with inclination a: start - L tan(k a).
double PoziomKoncaProstego(double poziomPoczatku, double dlugosc, double kat);

// True when the end angle is greater than the start angle (the pipe bends downward).
inline bool CzyKatRosnie(double katPoczatku, double katKonca) { return katKonca > katPoczatku; }

// Completes a segment from its Dlugosc, KatPoczatku, KatKonca and start level: Rodzaj,
// Promien (not rounded; 0 for a straight segment), KatRosnie and the end level. Whether
// it is curved is the caller's decision (typed texts or stored values differ); a straight
// segment follows its start angle.
void UstawGeometrieOdcinka(TOdcinek& odcinek, bool krzywy);

// Appends a segment to a profile that has its header, as the data entry leaves it when
// the values are valid: the start level chained from the previous segment (or the entry
// point), curved when the angles differ, the radius kept as shown (0.001 m), the pipe
// data copied from the header. For profiles built in code (examples, fixtures).
TOdcinek& DopiszOdcinek(TOdcinki& odcinki, double dlugosc, double katPoczatku, double katKonca);

} // namespace wg
