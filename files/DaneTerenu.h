#pragma once
// Terrain files from a surveyor: a text listing (CSV/TXT), a LandXML file (profile
// surfaces of alignments, TIN surfaces, survey points) or a DXF drawing with points, 3D
// polylines, contour lines and 3D faces. Each reader takes the whole content and gives
// plain point lists; it refuses a damaged file with BladPliku whose message names the
// line (or the entity) at fault. Whatever the bytes, a reader holds no more than the
// bounds below let the file describe.

#include "model/PunktyTerenu.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "podstawa/Komunikaty.h"

namespace wg {

class ZrodloWKR;

// ---- Bounds --------------------------------------------------------------------------

// A survey of one crossing is far below these; a file beyond them is refused with a
// message naming the bound before the reader's memory grows with it.
inline constexpr std::uintmax_t NajwiekszyPlikTerenu = std::uintmax_t{256} << 20; // bytes
inline constexpr size_t NajwiecejPunktowTerenu = 2'000'000; // rows, points, vertices
inline constexpr size_t NajwiecejTrojkatowTerenu = 4'000'000;
// Levels on Earth, with room for mines and mountain passes (m a.s.l.).
inline constexpr double NajnizszaRzednaTerenu = -500.0;
inline constexpr double NajwyzszaRzednaTerenu = 9000.0;

inline bool RzednaTerenuWZakresie(double z) { return z >= NajnizszaRzednaTerenu && z <= NajwyzszaRzednaTerenu; }

// A number of a file: optional sign, digits with a decimal point or comma, optional
// exponent, blanks around. Nothing else, and nothing that is not finite.
bool LiczbaZPliku(std::string_view tekst, double& wynik);

// ---- Text listings -------------------------------------------------------------------

// Only the first fields of a line are kept; no listing needs more columns.
inline constexpr uint32_t NajwiecejPolWiersza = 16;

// One data line as the listing walks it: its number in the file (from 1) and its fields,
// views into the listing valid while it lives.
struct TWierszTekstu {
    int Linia = 0;
    uint32_t Liczba = 0; // fields, at most NajwiecejPolWiersza
    std::array<std::string_view, NajwiecejPolWiersza> Pola{};

    // Field k (from 0): its number, or nothing when the line lacks it or it holds no number.
    std::optional<double> Pole(int k) const;
};

enum class TSeparatorTekstu { Srednik, Tabulator, Przecinek, Odstepy };

// The data lines of a listing, kept as the file has them (trimmed, one record per line of
// the file, empty for a line that holds no data) and split into fields only when walked:
// the listing takes about as much memory as its file, whatever its number of lines.
class TTekstTerenu {
  public:
    int PominieteLinie = 0; // header and comment lines
    TSeparatorTekstu Separator = TSeparatorTekstu::Odstepy;

    size_t LiczbaWierszy() const { return wiersze_; }
    // The first data lines, at most n of them.
    std::vector<TWierszTekstu> PierwszeWiersze(size_t n) const;
    // f for every data line in the file's order.
    void ZaKazdymWierszem(const std::function<void(const TWierszTekstu&)>& f) const;

  private:
    friend class TCzytnikTekstuTerenu;
    // Calls f for data lines until it returns false.
    template <class F> void Przejdz(F&& f) const;
    std::string linie_; // each line of the file ended by '\n'
    size_t wiersze_ = 0;
};

// Builds a listing from its content given piece by piece, as a file is read: only the
// line being read is held beside what the listing keeps. Refuses (BladPliku) a NUL byte,
// content beyond NajwiekszyPlikTerenu, more data lines than NajwiecejPunktowTerenu and a
// listing without a data line.
class TCzytnikTekstuTerenu {
  public:
    // The expected size of the whole content, when known: the listing takes its room
    // once and is never copied while it grows.
    explicit TCzytnikTekstuTerenu(std::uintmax_t rozmiar = 0);
    void Dopisz(std::string_view kawalek);
    TTekstTerenu Zakoncz();

  private:
    void ZamknijLinie();

    TTekstTerenu t_;
    std::uintmax_t przeczytane_ = 0;
    size_t poczatekLinii_ = 0; // of the open line in t_.linie_
    bool poczatekPliku_ = true;
    bool srednik_ = false, tabulator_ = false, kropka_ = false, przecinek_ = false;
};

// Splits the listing into fields. The separator is ";" when any line has one, else a
// tab, else "," when the numbers use a decimal point and a comma stands between fields,
// else blanks. Lines starting with "#", "//" or "*" and lines without a single number
// (headers) are skipped and counted; blank lines are skipped silently. A NUL byte, more
// lines than NajwiecejPunktowTerenu, or no data line refuse the file.
TTekstTerenu CzytajTekstTerenu(std::string_view tresc);

enum class TFormaTekstu { Profil, Pomiar };

// Which field (from 0) holds what; -1 for none. The profile form uses Odleglosc,
// Istniejacy and Projektowany; the survey form X, Y and Z (Numer only names a point).
struct TKolumnyTekstu {
    int Odleglosc = 0;
    int Istniejacy = 1;
    int Projektowany = -1;
    int Numer = -1;
    int X = 0;
    int Y = 1;
    int Z = 2;

    bool operator==(const TKolumnyTekstu&) const = default;
};

// The survey form's usual columns for the first data line: x; y; z, after a point number
// when there are four fields or the first is not a number.
TKolumnyTekstu DomyslneKolumny(const TTekstTerenu& t, TFormaTekstu forma);

// Whether the lines look like survey points: three or four fields whose plan coordinates
// (in the survey form's usual columns) are far larger than their levels, as in national
// grids, on most of the first lines.
bool WygladaNaPomiar(const TTekstTerenu& t);

// Guesses the form: survey points when the first data line has four fields or a first
// field that is no number, or when the lines look like survey points; else the profile.
TFormaTekstu WykryjFormeTekstu(const TTekstTerenu& t);

// The points of the columns chosen; a line lacking one of them or holding no number in
// it, or a level outside NajnizszaRzednaTerenu … NajwyzszaRzednaTerenu, is refused,
// naming the line.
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

// A surface (Surfaces/Surface): its triangles with the points they use; breaklines only
// when the surface has no faces (a surface with faces holds them as its edges).
struct TPowierzchniaTin {
    std::string Nazwa;
    TSiatkaTerenu Siatka;
    std::vector<TLinia3D> Linie;
};

// A group of survey points (CgPoints).
struct TPunktyXml {
    std::string Nazwa;
    std::vector<TPunktPlanu> Punkty;
};

struct TLandXml {
    std::vector<TTrasaXml> Trasy;
    std::vector<TPowierzchniaTin> Powierzchnie;
    std::vector<TPunktyXml> GrupyPunktow;
    double Jednostka = 1.0;    // metres per unit of the file
    bool BezJednostek = false; // the file names no unit; metres were taken
};

// The alignments with their profile surfaces (station–elevation pairs), the TIN surfaces
// and the survey points, converted from feet when the file's units are imperial. Plan
// points keep LandXML's order: X is the northing, Y the easting. The XML declaration's
// windows-1250 or ISO-8859-2 is decoded. Nesting costs no more than its size.
TLandXml CzytajLandXml(std::string_view tresc);
// The same parsed in the text's own room (it is taken and changed): no copy beside it.
TLandXml CzytajLandXmlWBuforze(std::string&& tresc);

// ---- DXF -----------------------------------------------------------------------------

// A layer of a drawing with the number of its terrain objects.
struct TWarstwaDxf {
    std::string Nazwa;
    int Punkty = 0;
    int Polilinie = 0; // 3D polylines and contours
    int Trojkaty = 0;

    bool operator==(const TWarstwaDxf&) const = default;
};

// What the drawing says about its unit.
struct TJednostkaDxf {
    std::optional<int> Kod;         // $INSUNITS
    std::optional<int> Miary;       // $MEASUREMENT: 0 imperial, 1 metric
    double Metry = 1.0;             // metres per drawing unit as read
    bool Nieustalona = false;       // an imperial drawing naming no unit: read as metres
};

struct TDxfTerenu {
    std::vector<TWarstwaDxf> Warstwy;
    std::vector<TPunktPlanu> Punkty; // POINT entities
    std::vector<int> WarstwyPunktow;
    std::vector<TLinia3D> Linie3D; // 3D polylines
    std::vector<int> WarstwyLinii;
    std::vector<TWarstwica> Warstwice; // 2D polylines at their elevation
    std::vector<int> WarstwyWarstwic;
    TSiatkaTerenu Siatka; // 3D faces, three vertices of their own each
    std::vector<int> WarstwyTrojkatow;
    TJednostkaDxf Jednostka;
};
// Coordinates stay in the drawing's unit (Jednostka.Metry metres each), so that they
// read as the drawing shows them; the import converts them with the entry and the exit.

// The HEADER's unit and the ENTITIES section of an ASCII DXF: POINT, POLYLINE with its
// VERTEX list (3D polylines as lines, 2D ones as contours at their elevation),
// LWPOLYLINE (contours) and 3DFACE (triangles; a four-cornered face as two). Other
// entities are passed over. Coordinates stay in the drawing's unit; levels are checked in
// metres. A file that ends before its EOF is refused.
TDxfTerenu CzytajDxfTerenu(std::string_view tresc);
// The same from a source read piece by piece: only the entity being read is held. The
// content is refused as a text held whole would be (size, NUL bytes, also past its EOF).
TDxfTerenu CzytajDxfTerenu(ZrodloWKR& zrodlo);

// The unit of a $INSUNITS code for a message: "milimetry ($INSUNITS 4)".
std::string OpisJednostkiDxf(int kod);

// ---- Any of them ---------------------------------------------------------------------

using TDaneTerenu = std::variant<TTekstTerenu, TLandXml, TDxfTerenu>;

// The reader follows the extension: .xml (LandXML, parsed in the buffer it is read into),
// .dxf (read piece by piece, one entity held at a time), else a text listing, which is
// read piece by piece, never held whole. A file that cannot be opened gives
// BladPliku("Błąd otwarcia pliku!"); one larger than NajwiekszyPlikTerenu is refused
// before it is read.
TDaneTerenu WczytajDaneTerenu(const std::filesystem::path& sciezka);

// Refuses content larger than NajwiekszyPlikTerenu or holding a NUL byte.
void SprawdzTrescTerenu(std::string_view tresc);

} // namespace wg
