#pragma once
// The display list: an ordered list of primitive elements, the single picture of the
// profile that the screen, the profile file and the exporters work from.

#include "graphics/IndeksGranic.h"
#include "podstawa/Zaokraglanie.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace wg {

// A point of the drawing plane. (Files and exports know only x and y.)
struct DPunkt {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const DPunkt&) const = default;
};

struct TPoint {
    int32_t x = 0;
    int32_t y = 0;
    bool operator==(const TPoint&) const = default;
};

// The integer point of a real one: both coordinates rounded.
inline TPoint Zaokraglony(const DPunkt& p) { return {rnd(p.x), rnd(p.y)}; }

// Element kinds (GElement::Typ).
namespace TypElementu {
inline constexpr uint8_t Brak = 0;
inline constexpr uint8_t Linia = 2;
inline constexpr uint8_t Elipsa = 3;
inline constexpr uint8_t Prostokat = 4;
inline constexpr uint8_t Lamana = 5;
inline constexpr uint8_t Wielobok = 6;
inline constexpr uint8_t Napis = 12;
} // namespace TypElementu

// Pen styles (GElement::StylLinii), ordinals of the platform pen styles.
namespace StylPiora {
inline constexpr int32_t Ciagly = 0;
inline constexpr int32_t Kreskowy = 1;
inline constexpr int32_t Kropkowy = 2;
inline constexpr int32_t KreskaKropka = 3;
inline constexpr int32_t KreskaKropkaKropka = 4;
inline constexpr int32_t WRamce = 5;
inline constexpr int32_t Wzor = 6;
inline constexpr int32_t Brak = 7;
} // namespace StylPiora

// Brush styles (GElement::StylWypelnienia).
namespace StylPedzla {
inline constexpr int32_t Pelny = 0;
inline constexpr int32_t Brak = 1;
inline constexpr int32_t Poziomy = 2;
inline constexpr int32_t Pionowy = 3;
inline constexpr int32_t UkosnyW = 4;
inline constexpr int32_t UkosnyWstecz = 5;
inline constexpr int32_t Krzyz = 6;
inline constexpr int32_t KrzyzUkosny = 7;
} // namespace StylPedzla

inline constexpr int32_t BrakKoloru = 0x1FFFFFFF;
inline constexpr const char* CzcionkaDomyslna = "Arial Narrow";

struct GElement {
    uint8_t Znacznik = 0;
    uint8_t Aktywny = 0;
    uint8_t Typ = TypElementu::Brak;
    uint8_t Grubosc = 0;
    int32_t Kolor = 0;
    int32_t StylLinii = 0;
    int32_t KolorWypelnienia = 0;
    int32_t StylWypelnienia = 0;
    // An element of a drawing placed into the profile (not of the profile's own drawing):
    // DXF writes its text at its own height from its base point, where the profile's
    // texts take the fixed ones. Never stored in files; placing sets it.
    bool Wstawiony = false;
    // Painting on screen writes the dash pattern it paints a non-solid line with into
    // these, also through a list it only reads.
    mutable std::vector<float> WzorLinii;
    mutable double SkalaWzoru = 0.0;
    double SrodekX = 0.0;
    double SrodekY = 0.0;
    double PromienX = 0.0;
    double PromienY = 0.0;
    std::vector<DPunkt> Punkty;
    // The integer points. Nearly always they are Punkty rounded, and then nothing is
    // kept: they are computed when asked for. A file may carry other ones (or none beside
    // real points); only then are they kept here, exactly as read. Use the accessors.
    std::vector<TPoint> PointyOdrebne;
    int32_t MinX = 0;
    int32_t MinY = 0;
    int32_t MaxX = 0;
    int32_t MaxY = 0;
    uint8_t Widoczny = 0;
    // True when the integer points are kept in PointyOdrebne rather than computed from
    // Punkty (see Pointy() below).
    bool MaOdrebnePointy = false;
    uint16_t KatNachylenia = 0;
    uint16_t KatObrotu = 0;
    uint16_t Wysokosc = 0;
    double WysokoscDokladna = 0.0;
    uint16_t Szerokosc = 0;
    uint16_t WagaCzcionki = 0;
    uint8_t Podkreslenie = 0;
    uint8_t Przekreslenie = 0;
    uint8_t Kursywa = 0;
    uint8_t ZestawZnakow = 0;
    std::string Czcionka;
    std::string Tekst;
    std::string Warstwa;
    double LiczbaDodatkowa = 0.0;

    size_t LiczbaPointow() const { return MaOdrebnePointy ? PointyOdrebne.size() : Punkty.size(); }
    TPoint Point(size_t i) const;
    std::vector<TPoint> Pointy() const;
    // Sets the integer points; they are kept only when they differ from Punkty rounded.
    void UstawPointy(std::vector<TPoint> pointy);

    bool operator==(const GElement&) const = default;
};

// Recomputes MinX..MaxY from Pointy. An element without points keeps its bounds.
void WyliczGranice(GElement& e);

// Sets Punkty, Pointy (the same points rounded) and the bounds in one step, so the
// invariants of an element cannot drift apart.
void UstawPunkty(GElement& e, std::vector<DPunkt> punkty);

// Which generation made a list, for the generator's memory of it and for the undo history
// (0: none known). A copy of the list carries it, since it holds the same elements; a list
// filled or emptied by Inicjuj or DodajElement loses it. No part of the value of a list.
struct GZnacznikGeneracji {
    uint64_t Wartosc = 0;
    // The list is what a generation drew from the document's data, so that it can be drawn
    // again from them. A list read from a file is not, even when the history marks it with
    // a value of its own to tell it later.
    bool ZDanych = false;
    // Every generation sets a new one, also when it leaves the list as it was: the list is
    // the drawing of the data as they were then.
    uint64_t Przebieg = 0;
    bool operator==(const GZnacznikGeneracji&) const { return true; }

    // A value no other list or generation of this process has (only ever counted up).
    static uint64_t Nowy();
};

struct GGrafika {
    int32_t SzerokoscX = 0;
    int32_t SzerokoscY = 0;
    std::vector<GElement> Bufor;
    std::vector<GElement> Elementy;
    // Culling index of Elementy (see IndeksGranic.h for what keeps it up to date).
    // Built when first asked for, also through a list that is only read.
    mutable GIndeksGranic IndeksGranic;
    GZnacznikGeneracji Generacja;

    void Inicjuj();
    // Appends an all-zero element; the reference is valid until the next append.
    GElement& DodajElement();
    void WyliczWielkosc();

    bool operator==(const GGrafika&) const = default;
};

} // namespace wg
