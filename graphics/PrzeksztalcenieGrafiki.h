#pragma once
// A display list moved, turned and scaled as a whole (a similarity): the plan drawn in
// metres becomes drawing units of the view or of a sheet, north up or turned so that the
// bore runs left to right. Texts turn with it and keep their height in proportion.
//
// A text's height is the distance from the first point of its box to the second (the form
// RysunekDoGrafiki.h gives texts), else WysokoscDokladna.

#include "graphics/Grafika.h"

#include <cstdint>
#include <optional>

namespace wg {

// out = R(Obrot) · Skala · p + Przesuniecie
struct TPodobienstwo {
    double Skala = 1.0;
    double Obrot = 0.0; // degrees, counter-clockwise
    DPunkt Przesuniecie;

    DPunkt operator()(DPunkt p) const;
    // The way back (a point of the output to the input's plane).
    DPunkt Odwrotnie(DPunkt p) const;
};

struct TKoloryPrzeksztalcenia {
    // Every outline and text in this colour, and every fill in KolorWypelnienia (a base
    // map greyed under the plan); none: the elements' own colours.
    std::optional<int32_t> Kolor;
    std::optional<int32_t> KolorWypelnienia;
    // A filled polygon without a pen gets its rings as outlines too, so that the screen
    // (which paints no fills) shows it.
    bool ObrysyWypelnien = false;
};

// Appends the elements of z transformed to `wynik`; elements whose points would lie beyond
// the 32-bit range are left out. An ellipse that the turn leaves not axis-parallel becomes
// a polygon. Returns the number of elements appended.
size_t DopiszPrzeksztalcona(const GGrafika& z, const TPodobienstwo& p, GGrafika& wynik,
                            const TKoloryPrzeksztalcenia& kolory = {});
// The same for one element.
size_t DopiszPrzeksztalcony(const GElement& e, const TPodobienstwo& p, GGrafika& wynik,
                            const TKoloryPrzeksztalcenia& kolory = {});

// The height of a text element as above.
double WysokoscNapisu(const GElement& e);

// The rings of a filled polygon written as one point list with bridges into its holes (as
// WstawRysunek writes it): the outer ring first, then each hole; a polygon without holes
// is its one ring.
std::vector<std::vector<DPunkt>> PierscienieWieloboku(const std::vector<DPunkt>& punkty);

} // namespace wg
