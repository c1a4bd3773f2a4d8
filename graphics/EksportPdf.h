#pragma once
// PDF export of display lists: the content operators of one list, and a whole
// one-page PDF 1.7 document at true scale (one drawing unit = 0.1 mm of paper) with
// the drawing font embedded as the resource F8.

#include "graphics/Grafika.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace wg {

// The stroke-colour operator line of a drawing colour; black for anything else.
std::string KolorPDF(int32_t kolor);

// A text as the inside of a PDF literal string: invalid UTF-8 repaired, "\", "(" and
// ")" escaped, line breaks as the escapes \r and \n so no raw break reaches the file.
std::string TekstPDF(std::string_view utf8);

// Writes the content lines of every element, in list order, one item per line, CR LF.
// Coordinates are drawing units rounded half to even. Texts rotated by KatObrotu get
// a rotated text matrix (Tm); unrotated ones are placed with Td.
void DopiszDoPDF(const GGrafika& grafika, std::ostream& wy);

// Points per drawing unit (72 / 254): a drawing unit is a tenth of a millimetre.
inline constexpr const char* SkalaPDF = "0.2834646";
inline constexpr double SkalaPDFLiczba = 0.2834646;
// Blank paper around the drawing, in drawing units.
inline constexpr int32_t MarginesPDF = 100;

// A complete document: one page sized to the bounds of the lists plus the margin,
// the lists' content in order, the font file embedded. Throws BladCzcionki when the
// font file cannot be read or is not a TrueType font.
void ZapiszDokumentPDF(std::ostream& wy, const std::vector<const GGrafika*>& listy,
                       const std::string& sciezkaCzcionki);

} // namespace wg
