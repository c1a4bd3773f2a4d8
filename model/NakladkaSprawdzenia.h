#pragma once
// Marks of the check findings for the view: a display list of its own, painted over the
// profile in the same drawing units, never part of GrafikaProfilu nor of any file.

#include "graphics/Grafika.h"
#include "model/Dokument.h"
#include "model/ParametrySprawdzenia.h"

namespace wg {

// Colours of the marks (0x00BBGGRR): errors red, warnings orange, information blue.
inline constexpr int32_t KolorBledu = 0x0000FF;
inline constexpr int32_t KolorOstrzezenia = 0x0080FF;
inline constexpr int32_t KolorInformacji = 0xFF8000;
int32_t KolorPoziomu(TPoziom p);

// For every finding: a thick line along the axis over its distance range and a bar over
// the table's top edge; a ring where the range is a point (an angle), a collision or a
// terrain ordinate.
// Positions follow the document's scales and reference level as the drawing does.
GGrafika NakladkaSprawdzenia(const TDokument& d, const TWynikiSprawdzenia& wyniki);

// The x of a distance from the entry and the y of a level, in drawing units.
double XRysunku(const TDokument& d, double odleglosc);
double YRysunku(const TDokument& d, double poziom);

} // namespace wg
