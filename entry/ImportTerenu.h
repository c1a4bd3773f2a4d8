#pragma once
// "Importuj rzędne terenu ...": terrain ordinates from a surveyor's file. Preparing is
// pure (the file's points become the ordinates that would be entered, with the counts
// and warnings the dialog previews); entering is one operation that puts them into the
// ordinate list in one pass, as typing would, and regenerates the drawing once.

#include "entry/Kontekst.h"
#include "files/DaneTerenu.h"
#include "model/RzedneZPomiaru.h"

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
    // Survey points (text in the survey form, DXF): the plan coordinates of the entry and
    // the exit in the file's axis order. Without them the first and the last point of
    // the file are taken.
    std::optional<TPunktPlanu> Wejscie, Wyjscie;
    double Odsuniecie = DomyslneOdsuniecie;
    // LandXML: alignment and surfaces by name; empty names take the first alignment with
    // surfaces and its first surface, and no design surface.
    std::string Trasa;
    std::string Powierzchnia;
    std::string PowierzchniaProjektowana;
    std::optional<double> KilometrazWejscia; // default: the first station of the surface
    // Thinning tolerance (m); 0 leaves every point.
    double Przerzedzenie = 0.0;
};

struct TPodgladTerenu {
    std::vector<TRzedna> Rzedne;     // sorted by distance, as they would be entered
    int Odczytane = 0;               // points the file gave
    int Pominiete = 0;               // of those, not entered
    int PominieteLinie = 0;          // header and comment lines of a listing
    std::vector<std::string> Uwagi;  // warnings for the user (the plan length)
};

// The ordinates the file's points give. dlugoscProfilu (the header's length, 0 when there
// is none) is what the plan length is compared with. Throws BladPliku with the reason.
TPodgladTerenu PrzygotujTeren(const TDaneTerenu& dane, const TUstawieniaTerenu& u, double dlugoscProfilu);

// Enters the prepared ordinates: replacing the list (zastap) or added to it, an ordinate at
// the distance of an existing one after it. The tab then offers the next new ordinate, the
// drawing is regenerated and the status bar says how many were read and skipped. Without
// the header nothing changes and the same message as for typing is shown.
bool WprowadzRzedneTerenu(TKontekst& k, const TPodgladTerenu& podglad, bool zastap);

// The open dialog's settings for terrain files.
TOknoPliku OknoPlikuTerenu();

// What the user accepted in the import dialog.
struct TWyborTerenu {
    TPodgladTerenu Podglad;
    bool Zastap = false;
};

// Shows the file's points for the settings to be chosen; nothing when cancelled.
using FunkcjaDialoguTerenu =
    std::function<std::optional<TWyborTerenu>(const TDaneTerenu& dane, const std::string& plik, double dlugosc)>;

// The whole command "Importuj rzędne terenu ...": the header must exist, the file is
// chosen and read (a file that cannot be read is reported and changes nothing), the
// dialog decides, and the ordinates are entered. Returns true when they were.
bool MENU_Plik_ImportujTerenClick(TKontekst& k, const FunkcjaDialoguTerenu& dialog);

} // namespace wg
