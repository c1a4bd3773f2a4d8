#pragma once
// What goes on which page, for every output alike: the window's view, export, print,
// preview and the command line build their pages here and hand them to an output.
//
// The drawing's layers, in order: layers added under the drawing, the drawings placed
// under the profile, the profile drawing, the drawings placed over it, layers added over
// it, the title block with its logo; the view adds the check marks on top. A PDF
// may go on sheets of office paper, and report pages follow the drawing.

#include "entry/PlanPrzejscia.h"
#include "graphics/EksportArkuszy.h"
#include "graphics/Strona.h"
#include "graphics/UkladArkuszy.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wg {

struct TDokument;
class MiernikTekstu;

// What the drawing of an output is: the profile, the plan above it at the same horizontal
// scale ("Plan i profil"), or the plan alone; the plan turned so that the bore runs left
// to right, with a north arrow.
enum class TRysunekWyjscia { Profil, PlanIProfil, Plan };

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
    TRysunekWyjscia Rysunek = TRysunekWyjscia::Profil;
    // The window's memory of the base map; without it the job reads the map itself.
    TPamiecPlanu* PamiecPlanu = nullptr;
    char Separator = ','; // of the numbers the plan writes
};

// The band of the map (each side of the bore) kept above the profile, in millimetres of
// paper.
inline constexpr double PasPlanuNadProfilem = 40.0;
// Blank paper between the profile and the plan above it (drawing units).
inline constexpr double OdstepPlanu = 150.0;

// The pages of one output and the lists made for them, which they point into: keep the
// job while its pages are used.
class TZadanieWyjscia {
  public:
    // Throws std::invalid_argument (with a Polish reason) for sheet settings that do not
    // fit, and for a plan asked of a profile without coordinates. The sheets' labels are measured with `miernik` (the font the PDF embeds); without
    // one, sheets get their own.
    TZadanieWyjscia(const TDokument& d, TOpcjeWyjscia opcje, MiernikTekstu* miernik = nullptr);
    TZadanieWyjscia(const TZadanieWyjscia&) = delete;
    TZadanieWyjscia& operator=(const TZadanieWyjscia&) = delete;

    const std::vector<GStrona>& Strony() const { return strony_; }
    // The sheets' layout, when the drawing goes on sheets.
    const std::optional<TUkladArkuszy>& Uklad() const { return uklad_; }
    // The plan drawn for the pages, when they show it.
    const std::optional<TRysunekPlanu>& Plan() const { return plan_; }

  private:
    std::unique_ptr<TPamiecPlanu> pamiec_;
    std::optional<TRysunekPlanu> plan_;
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

// The plan view's page: the map, the plan, its north arrow, then the marks shown over it
// (which may be null).
GStrona StronaPlanu(const TRysunekPlanu& p, const GGrafika* nakladka);

} // namespace wg
