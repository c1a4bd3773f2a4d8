#pragma once
// What goes on which page, for every output alike: the window's view, export, print,
// preview and the command line build their pages here and hand them to an output.
//
// The drawing's layers, in order: layers added under the drawing, the profile drawing,
// layers added over it, the title block; the view adds the check marks on top. A PDF
// may go on sheets of office paper, and report pages follow the drawing.

#include "graphics/EksportArkuszy.h"
#include "graphics/Strona.h"
#include "graphics/UkladArkuszy.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wg {

struct TDokument;
class MiernikTekstu;

struct TOpcjeWyjscia {
    bool Tabelka = false;
    // The title block as the view of this logical height shows it; none: on the nominal
    // view, as the command line has it.
    std::optional<int32_t> WysokoscWidoku;
    // The drawing on sheets; for a printer, with the paper it has (drawing units, both
    // above zero) in place of the format's.
    std::optional<TUstawieniaArkuszy> Arkusze;
    double SzerokoscPapieru = 0.0, WysokoscPapieru = 0.0;
    std::string NazwaPliku; // for the sheets' labels
    // Report pages after the drawing, laid out on A4.
    std::vector<GGrafika> Raport;
    // Layers added to the drawing: under it or over it by their kind.
    std::vector<GWarstwa> Dodatkowe;
};

// The pages of one output and the lists made for them, which they point into: keep the
// job while its pages are used.
class TZadanieWyjscia {
  public:
    // Throws std::invalid_argument (with a Polish reason) for sheet settings that do not
    // fit. The sheets' labels are measured with `miernik` (the font the PDF embeds); without
    // one, sheets get their own.
    TZadanieWyjscia(const TDokument& d, TOpcjeWyjscia opcje, MiernikTekstu* miernik = nullptr);
    TZadanieWyjscia(const TZadanieWyjscia&) = delete;
    TZadanieWyjscia& operator=(const TZadanieWyjscia&) = delete;

    const std::vector<GStrona>& Strony() const { return strony_; }
    // The sheets' layout, when the drawing goes on sheets.
    const std::optional<TUkladArkuszy>& Uklad() const { return uklad_; }

  private:
    GGrafika tabelka_;
    std::vector<GGrafika> raport_;
    std::vector<GWarstwa> dodatkowe_;
    TStronyArkuszy arkusze_;
    std::optional<TUkladArkuszy> uklad_;
    std::vector<GStrona> strony_;
};

// The drawing's layers in their order; tabelka may be null.
std::vector<GWarstwa> WarstwyRysunku(const TDokument& d, const GGrafika* tabelka,
                                     const std::vector<GWarstwa>& dodatkowe);

// The view's one page: the drawing's layers, then the check marks (which may be null).
GStrona StronaWidoku(const TDokument& d, const GGrafika* tabelka, const GGrafika* nakladka,
                     const std::vector<GWarstwa>& dodatkowe);

} // namespace wg
