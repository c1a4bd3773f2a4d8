#pragma once
// PDF export of display lists: the content operators of one list, and a whole
// one-page PDF 1.7 document at true scale (one drawing unit = 0.1 mm of paper) with
// the drawing font embedded as the resource F8.

#include "graphics/Grafika.h"

#include <cstdint>
#include <ostream>
#include <stdexcept>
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

// A drawing that cannot be written: what() is the message for the user.
class BladEksportu : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Readers refuse a page side above 14 400 units (or below 3); a larger page keeps its true size through
// /UserUnit (points per unit, at most 75 000).
inline constexpr double NajwiekszyBokPDF = 14400.0;
inline constexpr double NajmniejszyBokPDF = 3.0;
inline constexpr double NajwiekszaJednostkaPDF = 75000.0;

struct TWymiarStronyPDF {
    bool Mozliwa = false;       // false: no unit gives a page within the limit
    double Jednostka = 1.0;     // /UserUnit; 1 needs no entry
    double Szerokosc = 0.0;     // MediaBox, in units
    double Wysokosc = 0.0;
    double SzerokoscMm = 0.0;   // the paper, for the message
    double WysokoscMm = 0.0;
};

// The page for a drawing of the given size in drawing units, margins included.
TWymiarStronyPDF StronaPDF(double szerokosc, double wysokosc);

// A complete document: one page sized to the bounds of the lists plus the margin,
// the lists' content in order, the font file embedded. Throws BladCzcionki when the
// font file cannot be read or is not a TrueType font, BladEksportu when the drawing is too
// large for any page. Points that are not finite do not count for the page's size.
void ZapiszDokumentPDF(std::ostream& wy, const std::vector<const GGrafika*>& listy,
                       const std::string& sciezkaCzcionki);

// One page of a multi-page document: its lists, and the part of the drawing plane it
// shows (drawing units). Without a box the page is sized to the lists' bounds plus the
// margin, as the one-page document is.
struct TStronaPdf {
    std::vector<const GGrafika*> Listy;
    bool MaRamke = false;
    double MinX = 0.0, MinY = 0.0, Szerokosc = 0.0, Wysokosc = 0.0;
    // The first ObcieteListy lists show only inside this box (drawing units): the part
    // of a drawing that falls on one sheet.
    size_t ObcieteListy = 0;
    double ObcMinX = 0.0, ObcMinY = 0.0, ObcSzerokosc = 0.0, ObcWysokosc = 0.0;
};

// A4 portrait in drawing units, for pages that are not a drawing (reports).
inline constexpr double SzerokoscA4 = 2100.0;
inline constexpr double WysokoscA4 = 2970.0;

// A document of the pages in order, each of its own size, the font embedded once. One
// page without a box gives the same bytes as ZapiszDokumentPDF. Every page's size is
// checked before anything is written; then the document goes straight to the stream,
// holding only the content of the page being written (its length comes first).
void ZapiszStronyPDF(std::ostream& wy, const std::vector<TStronaPdf>& strony, const std::string& sciezkaCzcionki);

} // namespace wg
