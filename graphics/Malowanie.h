#pragma once
// Painting a display list: which elements are worth painting (culling and the size
// test), where their points land (drawing units -> logical units), and which pen and
// font they get. The surface itself is a small abstract canvas implemented by the window.
//
// Logical units: drawing units x zoom + offset; origin at the bottom-left of the view,
// y upward, JednostkiNaPiksel of them per screen pixel.

#include "graphics/Grafika.h"
#include "graphics/Rysownik.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wg {

inline constexpr double JednostkiNaPiksel = 2.3516;

// A pen in logical units. Szerokosc 0 asks for the thinnest line the device can show.
// An empty Wzor is a solid line; otherwise dash and gap lengths in pen widths.
struct GPioro {
    int32_t Kolor = 0; // 0x00BBGGRR
    double Szerokosc = 0.0;
    std::vector<float> Wzor;
    bool operator==(const GPioro&) const = default;
};

// A text ready for a canvas: the top-left corner of its character cell, its cell
// height and average character width in logical units, the angle of its base line in
// tenths of a degree counter-clockwise (y upward), and the rest of the font record.
struct GNapis {
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Wysokosc = 0;
    int32_t Szerokosc = 0; // 0: the font's own width
    int32_t Kat = 0;
    int32_t Kolor = 0;
    int32_t Waga = 0; // 0..1000, 0 = default weight
    bool Kursywa = false;
    bool Podkreslenie = false;
    bool Przekreslenie = false;
    std::string Czcionka;
    std::string Tekst;
    bool operator==(const GNapis&) const = default;
};

// What painting needs of a surface. Coordinates are logical units, y upward.
class GPlotno {
  public:
    virtual ~GPlotno() = default;
    virtual void RysujLinie(const GPioro& pioro, DPunkt a, DPunkt b) = 0;
    // Outline of the ellipse inscribed in the box that extends right and up from
    // (lewa, dol); never dashed.
    virtual void RysujElipse(const GPioro& pioro, int32_t lewa, int32_t dol, int32_t szerokosc,
                             int32_t wysokosc) = 0;
    // An open polyline of at least two points.
    virtual void RysujLamana(const GPioro& pioro, const std::vector<TPoint>& punkty) = 0;
    // The text on an opaque white background.
    virtual void RysujNapis(const GNapis& napis) = 0;
};

// The screen's drawer: an element too small to see is skipped (the size test), the
// others are mapped to logical units (drawing units x s + offset) onto the canvas.
class GRysownikEkranu : public GRysownik {
  public:
    GRysownikEkranu(GPlotno& plotno, int32_t ox, int32_t oy, double s) : plotno_(plotno), ox_(ox), oy_(oy), s_(s) {}
    void Linia(const GElement& e) override;
    void Elipsa(const GElement& e) override;
    void Prostokat(const GElement& e) override;
    void Lamana(const GElement& e) override;
    void Wielobok(const GElement& e) override;
    void Napis(const GElement& e) override;
    void Inny(const GElement& e) override;

  private:
    void Bez(const GElement& e); // a kind the screen does not show
    GPlotno& plotno_;
    int32_t ox_, oy_;
    double s_;
    std::vector<TPoint> punkty_;
};

// Paints one element (after the size test). A non-solid element gets the dash pattern
// 15/5 written into its WzorLinii, which is what it is painted with.
void NarysujElement(const GElement& e, GPlotno& plotno, int32_t ox, int32_t oy, double s);

// Paints, in list order, every element whose bounds overlap the visible window
// 0..pw across and 0..ph up (logical units). Touching the edge is not overlapping.
// The candidates come from the list's culling index, built here when the list changed.
void NarysujWidoczne(const GGrafika& g, GPlotno& plotno, int32_t ox, int32_t oy, double s, int32_t pw, int32_t ph);

// Paints every element in list order, without culling.
void NarysujWszystko(const GGrafika& g, GPlotno& plotno, int32_t ox, int32_t oy, double s);

} // namespace wg
