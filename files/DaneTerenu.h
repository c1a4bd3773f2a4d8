#pragma once
// Terrain files from a surveyor: a text listing (CSV/TXT), a LandXML file with profile
// surfaces, or a DXF drawing with points, 3D polylines and contour lines. Each reader
// takes the whole content and gives plain point lists; it refuses a damaged file with
// BladPliku whose message names the line (or the entity) at fault.

#include "model/PunktyTerenu.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "graphics/Komunikaty.h"

namespace wg {

class ZrodloWKR;

// A number of a file: optional sign, digits with a decimal point or comma, optional
// exponent, blanks around. Nothing else, and nothing that is not finite.
bool LiczbaZPliku(std::string_view tekst, double& wynik);

// ---- Text listings -------------------------------------------------------------------

// One data line: its number in the file (from 1) and its fields.
struct TWierszTekstu {
    int64_t Linia = 0;
    std::vector<std::string> Pola;

    bool operator==(const TWierszTekstu&) const = default;
};

enum class TSeparatorTekstu { Srednik, Tabulator, Przecinek, Odstepy };

// The data lines of a listing, kept as the file has them (trimmed, one record per line of
// the file, empty for a line that holds no data) and split into fields only when walked:
// the listing takes about as much memory as its file, whatever its number of lines.
class TTekstTerenu {
  public:
    int64_t PominieteLinie = 0; // header and comment lines
    TSeparatorTekstu Separator = TSeparatorTekstu::Odstepy;

    size_t LiczbaWierszy() const { return wiersze_; }
    // The first data line (none: line 0 without fields).
    TWierszTekstu PierwszyWiersz() const;
    // f(line, fields) for every data line in the file's order; the fields are views into
    // the listing, valid during the call.
    using FunkcjaWiersza = std::function<void(int64_t linia, const std::vector<std::string_view>& pola)>;
    void ZaKazdymWierszem(const FunkcjaWiersza& f) const;

  private:
    friend class TCzytnikTekstuTerenu;
    std::string linie_; // each line of the file ended by '\n'
    size_t wiersze_ = 0;
};

// Builds a listing from its content given piece by piece, as a file is read: only the
// line being read is held beside what the listing keeps.
class TCzytnikTekstuTerenu {
  public:
    // The expected size of the whole content, when known: the listing is made that large
    // at once and never copied while it grows.
    explicit TCzytnikTekstuTerenu(unsigned long long rozmiar = 0);
    void Dopisz(std::string_view kawalek);
    // The listing; throws BladPliku when no line holds a number.
    TTekstTerenu Zakoncz();

  private:
    void ZamknijLinie();

    TTekstTerenu t_;
    size_t poczatekLinii_ = 0; // of the open line in t_.linie_
    bool poczatekPliku_ = true;
    bool srednik_ = false, tabulator_ = false, kropka_ = false;
};

// Splits the listing into fields. The separator is ";" when any line has one, else a
// tab, else "," when the numbers use a decimal point, else blanks. Lines starting with
// "#", "//" or "*" and lines without a single number (headers) are skipped and counted;
// blank lines are skipped silently.
TTekstTerenu CzytajTekstTerenu(std::string_view tresc);

enum class TFormaTekstu { Profil, Pomiar };

// Which field (from 0) holds what; -1 for none. The profile form uses Odleglosc,
// Istniejacy and Projektowany; the survey form X, Y and Z.
struct TKolumnyTekstu {
    int Odleglosc = 0;
    int Istniejacy = 1;
    int Projektowany = -1;
    int X = 0;
    int Y = 1;
    int Z = 2;

    bool operator==(const TKolumnyTekstu&) const = default;
};

// Guesses the form from the first data line: survey points when it has four fields, a
// first field that is not a number, or plan coordinates (beyond 100 km); else the
// profile form.
TFormaTekstu WykryjFormeTekstu(const TTekstTerenu& t);
// The usual columns of a form for the first data line: distance; existing; design (when
// there is a third field), or x; y; z, after a point number when there are four fields
// or the first is not a number.
TKolumnyTekstu DomyslneKolumny(const TTekstTerenu& t, TFormaTekstu forma);

// The points of the columns chosen; a line lacking one of them or holding no number in
// it is refused, naming the line.
std::vector<TPunktTerenu> PunktyProfilu(const TTekstTerenu& t, const TKolumnyTekstu& k);
std::vector<TPunktPlanu> PunktyPomiaru(const TTekstTerenu& t, const TKolumnyTekstu& k);

// ---- LandXML -------------------------------------------------------------------------

struct TPowierzchniaXml {
    std::string Nazwa;
    std::vector<TStacja> Punkty; // in metres, in the file's order
};

struct TTrasaXml {
    std::string Nazwa;
    std::vector<TPowierzchniaXml> Powierzchnie; // every ProfSurf of its profiles
};

struct TLandXml {
    std::vector<TTrasaXml> Trasy;
    double Jednostka = 1.0; // metres per unit of the file
};

// The alignments with their profile surfaces (station–elevation pairs), converted from
// feet when the file's units are imperial.
TLandXml CzytajLandXml(std::string_view tresc);
// The same from a file, parsed in the one buffer it is read into.
TLandXml WczytajLandXml(const std::filesystem::path& sciezka);

// ---- DXF -----------------------------------------------------------------------------

struct TDxfTerenu {
    std::vector<TPunktPlanu> Punkty; // POINT entities and 3D polyline vertices
    std::vector<TWarstwica> Warstwice;
};

// The ENTITIES section of an ASCII DXF: POINT, POLYLINE with its VERTEX list (3D
// polylines as points, 2D ones as contours at their elevation) and LWPOLYLINE (contours).
// Other entities are passed over.
TDxfTerenu CzytajDxfTerenu(std::string_view tresc);
// The same from a source read piece by piece: only the entity being read is held.
TDxfTerenu CzytajDxfTerenu(ZrodloWKR& zrodlo);

// ---- Any of them ---------------------------------------------------------------------

using TDaneTerenu = std::variant<TTekstTerenu, TLandXml, TDxfTerenu>;

// The reader follows the extension: .xml (LandXML), .dxf, else a text listing, which is
// read piece by piece, never held whole. A file that cannot be opened gives
// BladPliku("Błąd otwarcia pliku!").
TDaneTerenu WczytajDaneTerenu(const std::filesystem::path& sciezka);

} // namespace wg
