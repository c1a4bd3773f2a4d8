#pragma once
// Generation of the profile drawing from the model. Every change of data, scale,
// reference level or options brings GrafikaProfilu in line with the model: in full, or
// (with a memory of the last generation) only where the change reaches.

#include "graphics/Grafika.h"
#include "graphics/MiernikTekstu.h"
#include "model/Dokument.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wg {

// A message found while drawing (for example a missing watercourse bank); the caller
// shows it, the generation goes on.
using TKomunikat = std::function<void(const std::string&)>;

class TPamiecRysunku;

// What a generation needs besides the document: the text measurer, the system decimal
// separator for the numbers written into the drawing, and where messages go. With a
// memory of the drawing (one per document shown), a regeneration draws again only what
// the change reaches; without it every regeneration is a full one.
struct TSrodowiskoGeneracji {
    MiernikTekstu& Miernik;
    char Separator = ',';
    TKomunikat Komunikat; // may be empty
    TPamiecRysunku* Pamiec = nullptr;
    // The nodes' cover depths as the data hold them, not worked out anew: a state drawn
    // again exactly as it was drawn (a generation works them out before the arcs set the
    // levels of their ends, so the data it leaves are drawn with the depths they hold).
    bool ZaglebieniaZDanych = false;
};

// Recomputes PoziomPorownawczy from what the drawing shows of the model.
void WyznaczPoziomPorownawczy(TDokument& d, MiernikTekstu& miernik, char separator);

// After a confirmed change of profile data: reference level, empty list, legend, drawing.
void RegenerujPoZmianieDanych(TDokument& d, const TSrodowiskoGeneracji& s);

// After a change of scale, typed reference level or options: the reference level is kept.
void Regeneruj(TDokument& d, const TSrodowiskoGeneracji& s);

// ---------------------------------------------------------------------------------------
// The pieces of a generation, for the regeneration above and for tests.

// Width of the legend column; the y of the reference line (top of the profile table).
inline constexpr int32_t SzerokoscLegendy = 650;
inline constexpr int32_t PoczatekTabeliY = 730;

// Arcs are sampled every metre. A profile whose arcs would need more vertices than this
// (two hundred kilometres of curved bore) draws its remaining arcs as chords, so that no
// stored value can make a generation run away with the memory.
inline constexpr int64_t LimitWierzcholkowLukow = 200'000;
// Beyond this radius (m) an arc is drawn as its chord: the sampling scan would be huge
// and the arc is indistinguishable from the chord anyway.
inline constexpr double MaksPromienLuku = 1.0e7;

// A point while it is being computed: 64 bits, so that sums of offsets never overflow;
// the builders clamp it to the 32-bit coordinates of the display list.
struct PunktRysunku {
    int64_t x = 0;
    int64_t y = 0;
};

// The state of one generation. Made for it and dropped after it; nothing survives.
struct TKontekstGeneracji {
    // Elements go to `grafika` (usually a scratch list that replaces GrafikaProfilu once
    // complete); scales, reference level and options are taken from the document.
    TKontekstGeneracji(TDokument& dokument, GGrafika& grafika, const TSrodowiskoGeneracji& s);

    TDokument& Dokument;
    GGrafika& Grafika;
    MiernikTekstu& Miernik;
    char Separator;
    TKomunikat Komunikat;
    bool ZaglebieniaZDanych;
    uint16_t SkalaPozioma;
    uint16_t SkalaPionowa;
    double PoziomPorownawczy;
    TOpcjeRysowania Opcje;

    int32_t PoczatekX = 0;
    int32_t PoczatekY = PoczatekTabeliY;
    double OdlegloscNarastajaca = 0.0;
    int64_t PozostaleWierzcholkiLukow = LimitWierzcholkowLukow;

    // d metres to the right of PoczatekX; a level h in m a.s.l. relative to the
    // reference level. Saturate at the 32-bit range.
    int32_t WspolrzednaX(double d) const;
    int32_t WspolrzednaY(double h) const;

    // A Linia; the reference is valid until the next element is added.
    GElement& DodajLinie(PunktRysunku p0, PunktRysunku p1, int32_t kolor = 0, uint8_t grubosc = 1,
                         int32_t styl = StylPiora::Ciagly);
    // A Napis with its four-corner box, rotated about P0 when the angle is not 0.
    GElement& DodajNapis(PunktRysunku p0, std::string tekst, uint16_t wysokosc, uint16_t kat,
                         int64_t szerokoscRamki);
    // The same with the default box width, rnd(bytes of the UTF-8 text × height / 1.8).
    GElement& DodajNapis(PunktRysunku p0, std::string tekst, uint16_t wysokosc, uint16_t kat = 0);
    GElement& DodajLamana(const std::vector<PunktRysunku>& punkty, int32_t kolor, uint8_t grubosc);
    GElement& DodajElipse(PunktRysunku p0, PunktRysunku p1, int32_t kolor, uint8_t grubosc);

    // A number with the given decimals and this generation's separator; the same
    // appended to a text.
    std::string Liczba(double wartosc, int miejsca) const;
    void DopiszLiczbe(std::string& tekst, double wartosc, int miejsca) const;
    // Passes a message to the caller (if it listens).
    void Zglos(const std::string& tekst) const;
};

// Sets PoczatekX to 0 and PoczatekY to the reference line and appends the 22 elements
// of the legend column.
void NarysujLegende(TKontekstGeneracji& k);

// Appends the profile after the legend: depths, header drawing, then every segment up
// to the exit. What lies outside the profile is left out: ordinates and collisions before
// the entry or past the exit, segments that start at or past the exit; a segment that
// crosses the exit is drawn up to it.
void GenerujRysunek(TKontekstGeneracji& k);

// The header as the drawing shows it: without the ordinates and collisions outside the
// profile. The header itself when nothing lies outside; otherwise a copy kept in `kopia`.
const TOdcinek& NaglowekRysunku(const TOdcinek& naglowek, std::optional<TOdcinek>& kopia);

// The first `dlugosc` metres of a segment, as drawn where the exit cuts it: the same line
// or circle, ending with the angle and the level it has there.
TOdcinek PoczatekOdcinka(const TOdcinek& odcinek, double dlugosc);

// Pipe-axis depths below the design terrain at the start of segment 1 and at every
// segment end. Ordinates outside the profile are no part of the terrain polyline; a
// segment end outside the polyline takes the nearest end of it.
void WyznaczZaglebienia(TOdcinki& odcinki);

// Size of the water symbols and of the pits for a horizontal scale denominator.
int32_t RozmiarZnaku(uint16_t skalaPozioma);

// The header of the profile: terrain, water, pits, descriptions, collisions, the table
// lines and the values of the table that do not belong to one segment.
void PrzepiszDoProfiluWod_0(TKontekstGeneracji& k, const TOdcinek& naglowek);

// One bore segment starting at PoczatekX: outline, table entries, advance. A curved
// segment gets its end level brought in line with the drawn arc; one that cannot be
// placed on its circle is drawn as its chord and keeps its end level.
void PrzepiszDoProfiluWod(TKontekstGeneracji& k, TOdcinek& odcinek);

// Start of an arc on its circle: the index i of u0 = 0.1 i m, the first position of the
// 0.1 m scan from the circle's leftmost point at which the inclination is at most the
// start angle (degrees, already mirrored for a crest). -1 when the scan finds none or
// the radius is not usable.
int64_t IndeksPoczatkuLuku(double promien, double katStartu);

} // namespace wg
