#pragma once
// The display-list section of the profile file: the list writes and reads its own
// elements at the current position of a file that the profile routines have open.

#include "graphics/Grafika.h"
#include "files/StrumienWKR.h"

#include <cstdint>

namespace wg {

// "Brak elementów", or "Elementy", the highest index and one record per element.
void DopiszDoWKR(const GGrafika& g, PisarzWKR& w);

// Empties the list, then reads the section. Elements that would lie past the end of the
// file are not created. Throws BladOdczytuWKR for a number that does not convert.
void OdpiszOdWKR(GGrafika& g, CzytnikWKR& r);

// The file's own numbering of the pen and fill styles.
int32_t KodStyluPiora(int32_t stylLinii);
int32_t StylPioraZKodu(int32_t kod);
int32_t KodStyluPedzla(int32_t stylWypelnienia);
int32_t StylPedzlaZKodu(int32_t kod);

} // namespace wg
