#pragma once
// "Importuj rzędne terenu ...": terrain ordinates from a surveyor's file. Preparing is
// pure (the file's points become the ordinates that would be entered, with the counts
// and warnings the dialog previews); entering is one operation that puts them into the
// ordinate list in one pass, as typing would, and regenerates the drawing once.

#include "entry/Kontekst.h"
#include "files/DaneTerenu.h"
#include "model/RzedneZPomiaru.h"
#include "model/Uklad.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wg {

// How the file's points are to be read. Whatever does not apply to the file's kind is
// ignored.
struct TUstawieniaTerenu {
    // Text listings.
    TFormaTekstu Forma = TFormaTekstu::Profil;
    TKolumnyTekstu Kolumny;
    // Plan sources (survey points, contours, 3D lines, surfaces): the plan coordinates of
    // the entry and the exit in the file's axis order and unit. Without them the first
    // and the last survey point of the file are taken.
    std::optional<TPunktPlanu> Wejscie, Wyjscie;
    double Odsuniecie = DomyslneOdsuniecie;
    // LandXML: alignment and surfaces by name (profile surfaces of the alignment, TIN
    // surfaces, groups of survey points); empty names take the first alignment with
    // profile surfaces and its first one (else the first surface, else the first group of
    // points), and no design surface.
    std::string Trasa;
    std::string Powierzchnia;
    std::string PowierzchniaProjektowana;
    std::optional<double> KilometrazWejscia; // default: the first station of the surface
    // DXF: the layers taken; without a choice every layer, but a 2D line at elevation 0
    // is no contour. The drawing's unit in metres, over what the drawing declares.
    std::optional<std::vector<std::string>> Warstwy;
    std::optional<double> Jednostka;
    // Thinning tolerance (m) and the least spacing of the ordinates (m); 0 leaves every
    // point.
    double Przerzedzenie = 0.0;
    double OdstepMin = 0.0;
    // The levels at the entry and the exit are taken from the survey where it covers them.
    bool Konce = true;
    // The system (EPSG) of the plan coordinates, stored with them; 0: not given.
    int Uklad = 0;
};

// What a plan source tells of the crossing in plan, in metres and the geodetic order
// (X north, Y east; a DXF's x is the easting): the line's ends and the survey points
// within the tolerance of it.
struct TPlanTerenu {
    TPunktGeodezyjny Wejscie, Wyjscie;
    std::vector<TPunktPlanu> Punkty; // X north, Y east, Z level
    int Uklad = 0;

    bool operator==(const TPlanTerenu&) const = default;
};

// A terrain level taken for the entry or the exit; the design level only where the
// source gives one.
struct TKoniecTerenu {
    double Istniejacy = 0.0;
    std::optional<double> Projektowany;

    bool operator==(const TKoniecTerenu&) const = default;
};

struct TPodgladTerenu {
    std::vector<TRzedna> Rzedne;     // sorted by distance, as they would be entered
    bool ZProjektowanym = false;     // the source gives design levels of its own
    std::optional<TKoniecTerenu> Wejscie, Wyjscie;
    int Odczytane = 0;               // points the file gave
    // Of those, not entered: before the entry or past the exit, farther from the line
    // than the tolerance, merged with a neighbour, thinned; and their sum.
    int PozaPrzewiertem = 0;
    int ZaDaleko = 0;
    int Polaczone = 0;
    int Przerzedzone = 0;
    int Pominiete = 0;
    int NaKoncach = 0;               // points that gave the entry's or the exit's level
    int PominieteLinie = 0;          // header and comment lines of a listing
    bool Przerzedzanie = false;      // thinning or a spacing was asked for
    std::vector<std::string> Uwagi;  // warnings for the user
    // Plan sources: the crossing in coordinates, which the profile takes where it has none.
    std::optional<TPlanTerenu> Plan;
};

// The ordinates the file's points give, clipped to the profile (0 … the exit's distance).
// dlugoscProfilu (the header's length, 0 when there is none) is what the plan length is
// compared with and where the exit lies. Throws BladPliku with the reason.
TPodgladTerenu PrzygotujTeren(const TDaneTerenu& dane, const TUstawieniaTerenu& u, double dlugoscProfilu);

// The least spacing (m) at which the labels of band 1 stand clear of each other at the
// horizontal scale: 40 units, 80 where an ordinate's existing and design levels differ.
double OdstepEtykiet(const std::vector<TRzedna>& rzedne, int skalaPozioma);
// Whether some two ordinates (or an ordinate and an end) lie closer than that.
bool RzedneZaGesto(const std::vector<TRzedna>& rzedne, double dlugosc, double odstep);

// The status text after the import: the count with its Polish noun, what was left out,
// the ends' new levels.
std::string TekstWczytania(const TPodgladTerenu& p, char separator);

// Enters the prepared ordinates: replacing the list (zastap) or added to it. A plan
// source's coordinates become the profile's where it has none, and its survey points are
// kept with the profile for the plan. Added, a new
// point within OdstepScalania of an existing ordinate gives it the levels the source
// gives (the existing ordinate's design level follows where it equalled its existing
// one), so that importing a file again changes nothing. The entry's and the exit's levels
// are set as their "Zmień" would (the pits follow). The tab then offers the next new
// ordinate, the drawing is regenerated and the status bar says how many were read and
// skipped. Without the header nothing changes and the same message as for typing is shown.
bool WprowadzRzedneTerenu(TKontekst& k, const TPodgladTerenu& podglad, bool zastap);

// The open dialog's settings for terrain files.
TOknoPliku OknoPlikuTerenu();

// What the user accepted in the import dialog.
struct TWyborTerenu {
    TPodgladTerenu Podglad;
    bool Zastap = false;
};

// Shows the file's points for the settings to be chosen; nothing when cancelled.
using FunkcjaDialoguTerenu = std::function<std::optional<TWyborTerenu>(const TDaneTerenu& dane,
                                                                         const std::string& plik, double dlugosc,
                                                                         int skalaPozioma)>;

// The whole command "Importuj rzędne terenu ...": the header must exist, the file is
// chosen and read (a file that cannot be read is reported and changes nothing), the
// dialog decides, and the ordinates are entered. Returns true when they were.
bool MENU_Plik_ImportujTerenClick(TKontekst& k, const FunkcjaDialoguTerenu& dialog);

} // namespace wg
