#pragma once
// DXF export of display lists: the entities of one list, and a whole R12 document
// (header, line types, layer, text style, entities) around one or more lists.
// One drawing unit (0.1 mm of paper) is one DXF unit; the line types are scaled so.

#include "graphics/Grafika.h"
#include "graphics/Strona.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace wg {

// DXF colour number (0..255) of a drawing colour 0x00BBGGRR; 7 for anything else.
int KolorDXF(int32_t kolor);

// Real in the fixed scientific form: sign position (blank or '-'), one digit, a point,
// `cyfry` digits, 'E', exponent sign and `cyfryWykladnika` digits. Not-finite values
// are written as zero so that no reader meets "inf" or "nan". The writer itself puts the
// same form straight into its buffer (ZapiszLiczbeNaukowa).
std::string LiczbaNaukowa(double x, int cyfry = 16, int cyfryWykladnika = 3);

// A text value for an R12 file with the code page ANSI_1250: Windows-1250 bytes, any
// other character as \U+XXXX (above U+FFFF as its two UTF-16 halves). Control
// characters (line breaks among them) become blanks; a backslash that would read as
// the start of \U+ is itself written as \U+005C. Invalid UTF-8 is repaired first.
// At most `najwiecej` bytes are written, never part of a character or of an escape;
// *skrocony tells whether the text was cut.
std::string TekstDXF(std::string_view utf8, size_t najwiecej = SIZE_MAX, bool* skrocony = nullptr);

// R12 readers take a text value of at most 255 bytes. A longer text is cut there (with a
// warning): where a continuation would start depends on the reader's font.
inline constexpr size_t NajdluzszyTekstDXF = 255;

// Receives the warnings of an export (a text cut to the limit), for the user to read.
using TUwagaEksportu = std::function<void(const std::string&)>;

// Writes the entities of every element, in list order; dx and dy are added to every
// written x and y. Elements lacking the points their kind needs are skipped.
void DopiszDoDXF(const GGrafika& grafika, std::ostream& wy, double dx, double dy, const TUwagaEksportu& uwaga = {});

// A complete R12 (AC1009) document with the entities of the given lists in order.
void ZapiszDokumentDXF(std::ostream& wy, const std::vector<const GGrafika*>& listy, double dx = 0.0,
                       double dy = 0.0, const TUwagaEksportu& uwaga = {});

// The DXF of pages: one R12 drawing with the entities of every layer of every page in
// order (pages do not exist in the format); dx and dy are added to every written x and y.
class GWyjscieDxf : public GWyjscie {
  public:
    GWyjscieDxf(std::ostream& wy, double dx = 0.0, double dy = 0.0, TUwagaEksportu uwaga = {});
    ~GWyjscieDxf() override;
    void PoczatekDokumentu(const std::vector<GStrona>& strony) override;
    void KoniecDokumentu() override;

  protected:
    GRysownik& Rysownik() override;

  private:
    struct TStan;
    std::unique_ptr<TStan> s_;
};

} // namespace wg
