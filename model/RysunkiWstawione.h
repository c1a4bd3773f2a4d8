#pragma once
// Drawings placed into the profile (a detail of a launch pit, a cross-section received as
// a drawing, a legend) and the title block's logo. Each is a display list in its own units
// with its insertion point at (0, 0), kept with the profile and never touched by the
// regeneration, and a place: its insertion point goes to a distance along the profile and
// a level through the profile's own mapping (the scales and the reference level), and the
// drawing keeps a paper scale 1:n of its real size, independent of the profile's scales.
//
// The lists are shared between copies of the document and never changed: a step of the
// history that moves, scales or hides a drawing copies only its place.

#include "graphics/Grafika.h"
#include "graphics/RysunekDoGrafiki.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wg {

struct TDokument;

// A drawing in its own units (the file's; 0 metres per unit: the file did not say, taken
// as metres), its insertion point at (0, 0). Bajty: the heap it holds, for the history.
struct TRysunekWlasny {
    double MetrowNaJednostke = 0.0;
    GGrafika Grafika;
    size_t Bajty = 0;

    bool operator==(const TRysunekWlasny& b) const {
        return MetrowNaJednostke == b.MetrowNaJednostke && Grafika == b.Grafika;
    }
};
using TRysunekWspolny = std::shared_ptr<const TRysunekWlasny>;

// The one way to make a shared drawing: its bytes counted once.
TRysunekWspolny UdostepnijRysunek(double metrowNaJednostke, GGrafika grafika);

// The length of one unit of the drawing in metres, metres when the file did not say.
double MetryJednostki(const TRysunekWlasny& r);

// The extent of a drawing's points in its own units (texts by their boxes); nothing for
// a drawing without points.
struct TZakresWlasny {
    double MinX = 0.0, MinY = 0.0, MaxX = 0.0, MaxY = 0.0;
};
std::optional<TZakresWlasny> ZakresWlasny(const GGrafika& g);

// A list placed for one transform, kept between paints of one document. A copy of its
// holder starts without it, so that the history's snapshots never hold one.
class TPamiecUmieszczenia {
  public:
    TPamiecUmieszczenia() = default;
    TPamiecUmieszczenia(const TPamiecUmieszczenia&) {}
    TPamiecUmieszczenia& operator=(const TPamiecUmieszczenia&) {
        lista_.reset();
        return *this;
    }
    bool operator==(const TPamiecUmieszczenia&) const { return true; }

    // The list for the transform, made with `umiesc` when the one kept was made for another.
    template <class F> const GGrafika& Lista(const TPrzeksztalcenieRysunku& p, F&& umiesc) const {
        const double klucz[] = {p.Przesuniecie.x, p.Przesuniecie.y, p.SkalaX, p.SkalaY, p.Obrot};
        if (!lista_ || !std::equal(std::begin(klucz), std::end(klucz), std::begin(klucz_))) {
            lista_ = umiesc();
            std::copy(std::begin(klucz), std::end(klucz), std::begin(klucz_));
        }
        return *lista_;
    }

  private:
    mutable std::shared_ptr<const GGrafika> lista_;
    mutable double klucz_[5] = {};
};

// Where a drawing stands on the profile drawing.
struct TMiejsceRysunku {
    double Odleglosc = 0.0;  // of its insertion point from the entry point, m
    double Rzedna = 0.0;     // of its insertion point, m a.s.l.
    double Skala = 100.0;    // 1:Skala of its real size, on paper
    double Kat = 0.0;        // degrees, counter-clockwise
    bool NadRysunkiem = true; // drawn over the profile drawing, else under it
    bool Ukryty = false;

    bool operator==(const TMiejsceRysunku&) const = default;
};

struct TRysunekWstawiony {
    std::string Nazwa; // of the file it came from, without the folder
    TMiejsceRysunku Miejsce;
    TRysunekWspolny Rysunek;
    TPamiecUmieszczenia Pamiec;

    bool operator==(const TRysunekWstawiony& b) const;
};

// Where the logo stands in the title block's box: its insertion point OdLewej mm right of
// the box's left edge and OdGory mm below its top edge, on paper.
struct TMiejsceLogo {
    double OdLewej = 2.0;
    double OdGory = 2.0;
    double Skala = 1.0;
    double Kat = 0.0;
    bool Ukryte = false;

    bool operator==(const TMiejsceLogo&) const = default;
};

struct TLogoTabelki {
    std::string Nazwa;
    TMiejsceLogo Miejsce;
    TRysunekWspolny Rysunek;
    TPamiecUmieszczenia Pamiec;

    bool operator==(const TLogoTabelki& b) const;
};

struct TRysunkiProfilu {
    std::vector<TRysunekWstawiony> Wstawione; // in drawing order
    std::optional<TLogoTabelki> Logo;

    bool Puste() const { return Wstawione.empty() && !Logo; }
    // The heap of the places and names, without the shared drawings.
    size_t BajtyWlasne() const;
    // Calls f with every shared drawing.
    template <class F> void DlaRysunkow(F&& f) const {
        for (const TRysunekWstawiony& r : Wstawione)
            if (r.Rysunek) f(*r.Rysunek);
        if (Logo && Logo->Rysunek) f(*Logo->Rysunek);
    }
    bool operator==(const TRysunkiProfilu&) const = default;
};

// The profile's mapping: a distance along the profile (m from the entry point) and a level
// (m a.s.l.) to a point of the drawing, in reals, and back.
DPunkt PunktProfilu(const TDokument& d, double odleglosc, double rzedna);
struct TOdlegloscRzedna {
    double Odleglosc = 0.0;
    double Rzedna = 0.0;
};
TOdlegloscRzedna OdlegloscRzedna(const TDokument& d, DPunkt p);

// Drawing units (tenths of a millimetre of paper) per unit of a drawing at 1:skala.
double SkalaNaPapierze(const TRysunekWlasny& r, double skala);

// The transform of a drawing's own units onto the profile drawing.
TPrzeksztalcenieRysunku PrzeksztalcenieRysunku(const TDokument& d, const TRysunekWlasny& r, const TMiejsceRysunku& m);

// The drawing's elements in the transform, as the outputs take them: every element marked
// Wstawiony (its texts keep their own height in DXF); filled areas become their outlines
// in the colour of their pen or of their fill, since not every output fills.
void UmiescRysunek(const TRysunekWlasny& r, const TPrzeksztalcenieRysunku& p, GGrafika& wynik);

// The placed drawing on the profile drawing (kept in the drawing's Pamiec until the
// document's mapping or the place changes).
const GGrafika& UmieszczonyRysunek(const TDokument& d, const TRysunekWstawiony& r);

// The title block's box in a list of the title block (its frame), or nothing when the list
// has none.
std::optional<TZakresWlasny> RamkaTabelki(const GGrafika& tabelka);

// The logo placed in the box of the title block drawn as `tabelka`; null when the title
// block has no box.
const GGrafika* UmieszczoneLogo(const TLogoTabelki& l, const GGrafika& tabelka);

// The scales a place takes: above zero, at most NajwiekszaSkala.
inline constexpr double NajmniejszaSkala = 0.001;
inline constexpr double NajwiekszaSkala = 1e6;

// A scale pointed on the view, to three significant digits within the bounds above.
double ZaokraglonaSkala(double n);

// The scale 1:n at which the drawing's larger side measures about `milimetrow` on paper,
// rounded up to 1, 2 or 5 times a power of ten.
double SkalaDoRozmiaru(const TRysunekWlasny& r, double milimetrow);

} // namespace wg
