#pragma once
// PDF export of display lists: the content operators of one list, and a whole
// one-page PDF 1.7 document at true scale (one drawing unit = 0.1 mm of paper) with
// the drawing font embedded as the resource F8.

#include "graphics/Grafika.h"
#include "graphics/Strona.h"

#include <cstdint>
#include <memory>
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

// A4 portrait in drawing units, for pages that are not a drawing (reports).
inline constexpr double SzerokoscA4 = 2100.0;
inline constexpr double WysokoscA4 = 2970.0;

// The PDF of pages: a document of the pages in order, each of its own size, the font
// embedded once. A page without a frame is sized to the bounds of its lists plus the
// margin, and then one such page gives the same bytes as ZapiszDokumentPDF. A layer's
// clip box (drawing units) cuts its list. Every page's size is checked before anything is
// written (BladEksportu); then the document goes straight to the stream, holding only
// the content of the page being written (its length comes first).
class GWyjsciePdf : public GWyjscie {
  public:
    GWyjsciePdf(std::ostream& wy, const std::string& sciezkaCzcionki);
    ~GWyjsciePdf() override;
    void PoczatekDokumentu(const std::vector<GStrona>& strony) override;
    void PoczatekStrony(const GStrona& s, size_t numer) override;
    void Warstwa(const GWarstwa& w) override;
    void KoniecStrony(const GStrona& s, size_t numer) override;
    void KoniecDokumentu() override;

    struct TUkladStrony;

  protected:
    GRysownik& Rysownik() override;

  private:
    struct TStan;
    void Naglowek();
    void Obiekt(int numer);
    void KoniecObiektu();
    void Odnosnik(int numer);
    std::unique_ptr<TStan> s_;
};

void ZapiszStronyPDF(std::ostream& wy, const std::vector<GStrona>& strony, const std::string& sciezkaCzcionki);

} // namespace wg
