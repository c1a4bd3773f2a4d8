#pragma once
// The plan of the crossing as a display list, beside the profile's: drawn in metres from
// the local origin (x to the east, y to the north) with sizes of symbols and texts in
// proportion to the scale it is meant for, so that one similarity (PrzeksztalcenieGrafiki.h)
// takes it to the view, north up, or to a sheet, turned along the bore; and the plan's DXF
// keeps it in true coordinates.
//
// Drawn: the bore line segment by segment, stationing every 10 m with labels every 50 m,
// the entry and the exit with their names and coordinates, the pits, the working strip,
// each collision as a short line across the bore with its description, the survey points
// the terrain import used, and a north arrow.

#include "graphics/Grafika.h"
#include "model/Dokument.h"
#include "model/PunktyTerenu.h"
#include "model/WyborObiektow.h"
#include "model/Wspolrzedne.h"

#include <cstdint>
#include <vector>

namespace wg {

// Layers of the plan's elements (GElement::Warstwa), for the DXF and the user.
namespace WarstwaPlanu {
inline constexpr const char* Przewiert = "PRZEWIERT";
inline constexpr const char* Pikietaz = "PIKIETAZ";
inline constexpr const char* Punkty = "WEJSCIE_WYJSCIE";
inline constexpr const char* Komory = "KOMORY";
inline constexpr const char* Pas = "PAS_ROBOCZY";
inline constexpr const char* Kolizje = "KOLIZJE";
inline constexpr const char* Pomiar = "PUNKTY_POMIARU";
inline constexpr const char* Opisy = "OPISY";
} // namespace WarstwaPlanu

struct TDanePlanu {
    TWspolrzednePrzejscia Wspolrzedne;
    TPunktGeodezyjny Poczatek; // the local origin
    TUstawieniaPlanu Ustawienia;
    std::vector<TPunktPlanu> PunktyPomiaru; // X north, Y east
    uint16_t Skala = 500;                   // 1:Skala
    char Separator = ',';
    // The turn the plan will be shown with (degrees counter-clockwise): texts are set so
    // that they read upright there.
    double Obrot = 0.0;
};

struct TPlanPrzejscia {
    GGrafika Grafika;               // metres from the origin
    std::vector<TObiekt> Obiekty;   // the object of each element (Brak for the rest)
};

// A length on paper (mm) in metres of the ground at the scale.
inline double MetryPapieru(double mm, uint16_t skala) { return mm * skala / 1000.0; }

TPlanPrzejscia GenerujPlan(const TDokument& d, const TDanePlanu& dane);

// The plan's objects a click can pick that the plan does not draw as such (the terrain
// ordinates as small marks on the line), added to the drawn ones: the shapes in metres.
TObszaryWyboru ObszaryWyboruPlanu(const TDokument& d, const TDanePlanu& dane, const TPlanPrzejscia& plan);

// A north arrow pointing along `polnoc` (degrees counter-clockwise from the drawing's +y)
// with its tip at `miejsce`, and under it a scale bar for 1:skala when `podzialka`;
// drawing units (0.1 mm of paper).
void DodajStrzalkePolnocy(GGrafika& g, DPunkt miejsce, double polnoc, uint16_t skala, bool podzialka);

// "0+050" for 50 m.
std::string TekstPikietazu(double metry);

} // namespace wg
