#pragma once
// What goes out: pages of layers, and the one interface every output implements.
//
// A page shows display lists in order (its layers), each optionally clipped to a box,
// on paper of its frame (drawing units, 0.1 mm) or, without a frame, on paper sized to
// what it shows. Which lists go on which page is decided in one place (the output job of
// the entry layer); an output (PDF, DXF, the painting canvas on screen, printer or
// picture) only walks the pages it is given and draws each element through its drawer.

#include "graphics/Grafika.h"
#include "graphics/Rysownik.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace wg {

// A box of the drawing plane in drawing units.
struct GObszar {
    double MinX = 0.0, MinY = 0.0, Szerokosc = 0.0, Wysokosc = 0.0;
};

enum class TRodzajWarstwy {
    Rysunek,      // the profile drawing
    PodRysunkiem, // a layer added under the drawing
    NadRysunkiem, // a layer added over the drawing
    Tabelka,      // the title block
    Nakladka,     // marks of the design checks: shown, never stored or written out
    OpisArkusza,  // a sheet's frame, cut marks and label
    Raport,       // a report page
    Plan,         // the crossing's plan and its base map
};

struct GWarstwa {
    GWarstwa(const GGrafika* lista = nullptr, TRodzajWarstwy rodzaj = TRodzajWarstwy::Rysunek,
             std::optional<GObszar> obciecie = std::nullopt)
        : Lista(lista), Rodzaj(rodzaj), Obciecie(obciecie) {}

    const GGrafika* Lista = nullptr;
    TRodzajWarstwy Rodzaj = TRodzajWarstwy::Rysunek;
    // Only the part inside this box shows (a drawing cut onto one sheet).
    std::optional<GObszar> Obciecie;
};

struct GStrona {
    std::vector<GWarstwa> Warstwy;
    // The paper and the part of the drawing plane it shows; none: the bounds of what the
    // page shows plus the margin.
    std::optional<GObszar> Ramka;
};

// Whether a layer goes out of the window (the check marks do not).
inline bool Eksportowana(const GWarstwa& w) { return w.Rodzaj != TRodzajWarstwy::Nakladka; }

// An output of pages. Wyprowadz calls, in order: PoczatekDokumentu, then per page
// PoczatekStrony, Warstwa for every layer the output shows, KoniecStrony, and at last
// KoniecDokumentu. Warstwa draws each element of the layer through Rysownik(): an
// output gives every kind of element a method of its own there.
class GWyjscie {
  public:
    virtual ~GWyjscie() = default;
    // The check marks belong to the window alone.
    virtual bool Pokazuje(const GWarstwa& w) const { return Eksportowana(w); }
    virtual void PoczatekDokumentu(const std::vector<GStrona>& strony) { (void)strony; }
    virtual void PoczatekStrony(const GStrona& s, size_t numer) { (void)s, (void)numer; }
    virtual void Warstwa(const GWarstwa& w);
    virtual void KoniecStrony(const GStrona& s, size_t numer) { (void)s, (void)numer; }
    virtual void KoniecDokumentu() {}

  protected:
    virtual GRysownik& Rysownik() = 0;
};

void Wyprowadz(const std::vector<GStrona>& strony, GWyjscie& wy);

// The lists of the layers of a page that the output shows, in order.
std::vector<const GGrafika*> ListyStrony(const GStrona& s, const GWyjscie& wy);
// The same for what goes out of the window.
std::vector<const GGrafika*> ListyStrony(const GStrona& s);

} // namespace wg
