#pragma once
// Which part of the drawing goes on which sheet of paper: the drawing at true scale
// across as many sheets as it needs, neighbours sharing an overlap, or fitted to one
// sheet. All lengths are drawing units (a tenth of a millimetre of paper at true scale).

#include "graphics/Grafika.h"
#include "graphics/GraniceEksportu.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wg {

class MiernikTekstu;

// An ISO paper format, portrait.
struct TFormatPapieru {
    const char* Nazwa; // "A4"
    double Szerokosc;
    double Wysokosc;
};

inline constexpr TFormatPapieru FormatyPapieru[] = {
    {"A4", 2100.0, 2970.0}, {"A3", 2970.0, 4200.0}, {"A2", 4200.0, 5940.0},
    {"A1", 5940.0, 8410.0}, {"A0", 8410.0, 11890.0},
};

// The format of that name (any case), or nothing.
std::optional<TFormatPapieru> FormatPapieru(std::string_view nazwa);

// Blank paper round the printed part of a sheet; it holds the cut marks and the label.
inline constexpr double MarginesArkusza = 100.0;
inline constexpr double ZakladkaDomyslna = 100.0;
// More sheets than this are refused: no one glues them, and each costs memory.
inline constexpr int NajwiecejArkuszy = 2000;

struct TUstawieniaArkuszy {
    std::string Format = "A4";
    bool Pionowo = false;
    double Zakladka = ZakladkaDomyslna; // shared by neighbouring sheets
    bool Dopasuj = false;               // the whole drawing on one sheet, scaled
};

// One sheet: the part of the drawing plane it shows, in reading order.
struct TArkusz {
    int Numer = 1; // from 1
    int Wiersz = 0, Kolumna = 0;
    double MinX = 0.0, MinY = 0.0, Szerokosc = 0.0, Wysokosc = 0.0;
};

struct TUkladArkuszy {
    double SzerokoscPapieru = 0.0, WysokoscPapieru = 0.0;
    double Margines = MarginesArkusza;
    double Zakladka = 0.0; // on the drawing plane
    double Skala = 1.0;    // paper per drawing unit: 1 at true scale, the fitted factor otherwise
    int Wiersze = 0, Kolumny = 0;
    std::vector<TArkusz> Arkusze;

    // The printed part of every sheet on its paper.
    double SzerokoscPola() const { return SzerokoscPapieru - 2 * Margines; }
    double WysokoscPola() const { return WysokoscPapieru - 2 * Margines; }
};

// Blank drawing plane kept round the drawing's bounds, so pens and text cells at the
// edge are not cut.
inline constexpr double ZapasRysunku = 20.0;

// The sheets for a drawing of the given bounds on paper of the given size (its final
// orientation). The sheets together cover the bounds widened by ZapasRysunku, centred
// on them; the overlap is clamped to what leaves every sheet some progress.
TUkladArkuszy UkladArkuszy(const TGraniceEksportu& rysunek, double szerokoscPapieru, double wysokoscPapieru,
                           double zakladka, bool dopasuj);
// The same for a named format and orientation. Throws std::invalid_argument for an
// unknown format.
TUkladArkuszy UkladArkuszy(const TGraniceEksportu& rysunek, const TUstawieniaArkuszy& u);

// What one sheet shows, on its paper (drawing units from the paper's bottom-left):
// the drawing's elements that reach onto the sheet, moved (and scaled when fitted),
// to be clipped to the printed part; then the cut marks and the label.
struct TTrescArkusza {
    GGrafika Rysunek;
    GGrafika Opis;
    // The printed part on the paper: the clip of Rysunek.
    double PoleMinX = 0.0, PoleMinY = 0.0, PoleSzerokosc = 0.0, PoleWysokosc = 0.0;
};

// The label: "Arkusz 2 z 5 – name", with the effective scales when the drawing is fitted.
std::string OpisArkusza(const TUkladArkuszy& u, const TArkusz& a, const std::string& nazwaPliku, int skalaPozioma,
                        int skalaPionowa);

TTrescArkusza TrescArkusza(const std::vector<const GGrafika*>& listy, const TUkladArkuszy& u, const TArkusz& a,
                           const std::string& opis, MiernikTekstu& miernik);

// A page laid out for another paper (a report page) scaled to fit this paper and centred.
GGrafika PrzeniesNaPapier(const GGrafika& g, double szerokoscZrodla, double wysokoscZrodla, double szerokoscPapieru,
                          double wysokoscPapieru);

} // namespace wg
