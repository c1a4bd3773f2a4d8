#pragma once
// The crossing in plan, for the window, the outputs and the command line: the changes of
// coordinates, base map and plan settings (each one step of the history), the plan drawn
// in drawing units for an output, and the memory that keeps a parsed base map between
// regenerations (the map is one shared block of the profile, never copied per step).

#include "entry/Kontekst.h"
#include "graphics/PrzeksztalcenieGrafiki.h"
#include "graphics/Rysunek.h"
#include "graphics/RysunekDoGrafiki.h"
#include "model/PodkladMapy.h"
#include "model/RysunekPlanu.h"
#include "model/WyborObiektow.h"
#include "model/Wspolrzedne.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wg {

inline constexpr const char* NazwaKrokuWspolrzednych = "zmiana współrzędnych przejścia";
inline constexpr const char* NazwaKrokuPlanu = "zmiana ustawień planu";
inline constexpr const char* NazwaKrokuPodkladu = "wczytanie podkładu mapy";
inline constexpr const char* NazwaKrokuUsunieciaPodkladu = "usunięcie podkładu mapy";
inline constexpr const char* NazwaKrokuWarstwPodkladu = "zmiana warstw podkładu mapy";
inline constexpr const char* NazwaKrokuKolizjiZMapy = "dodanie kolizji z podkładu mapy";

// The base map of a document, read once per map: the window keeps one for its document,
// an output or the command line one for its job.
class TPamiecPlanu {
  public:
    // The map with the layers' current visibility; null without one, and null with
    // *uszkodzony set for a map that does not read.
    const TPodkladMapy* Podklad(const TRozszerzenia& r, bool* uszkodzony = nullptr);

    // The map as a view shows it (greyed, its visible layers), kept while the map, its
    // layers and the transform stay the same.
    struct TMapaRysunku {
        GGrafika Grafika;
        std::vector<uint32_t> Zrodla; // the element of the map's list each element came from
    };
    std::shared_ptr<const TMapaRysunku> MapaWidoku(const TPodkladMapy& m, const TPodobienstwo& p,
                                                    const std::optional<TObszarRysunku>& obciecie);

  private:
    TWpisWspolny blok_;
    std::optional<TPodkladMapy> mapa_;
    bool blad_ = false;
    // The last map drawn and what it was drawn with.
    std::shared_ptr<const TMapaRysunku> widok_;
    const TPodkladMapy* widokMapy_ = nullptr;
    const TWpisRozszerzenia* widokBloku_ = nullptr;
    std::vector<TWarstwaPodkladu> widokWarstw_;
    double widokSkala_ = 0, widokObrot_ = 0;
    DPunkt widokPrzesuniecie_;
    bool widokObciety_ = false;
};

// The colours of the map under the plan: a grey of the palette every output knows (the
// PDF draws other colours black).
inline constexpr int32_t KolorPodkladu = 0xC0C0C0;
inline constexpr int32_t KolorWypelnieniaPodkladu = 0xE6E6E6;

enum class TUlozeniePlanu {
    PolnocWGore,      // the view: the map as the surveyor drew it
    WzdluzPrzewiertu, // sheets: turned so that the bore runs left to right
};

// The plan in drawing units of one output.
struct TRysunekPlanu {
    std::shared_ptr<const TPamiecPlanu::TMapaRysunku> Mapa; // null without a map
    GGrafika Plan;           // the plan's objects
    std::vector<TObiekt> Obiekty; // of Plan's elements
    GGrafika Opis;           // north arrow and scale bar
    TObszaryWyboru Wybor;    // what a click can pick of the plan's objects
    TPodobienstwo Przeksztalcenie; // metres from Poczatek to drawing units
    TPunktGeodezyjny Poczatek;
    TWspolrzednePrzejscia Wspolrzedne;
    const TPodkladMapy* Podklad = nullptr; // the map (owned by the memory)
    bool PodkladUszkodzony = false;
};

// Drawing units per metre of the ground at the profile's horizontal scale.
double JednostkiNaMetr(const TDokument& d);

// The plan of the document, the entry at `wejscie` (drawing units); nothing when the
// profile has no coordinates. `pasArkusza` (m, each side of the line) keeps only that
// band of the map, for a sheet above the profile.
std::optional<TRysunekPlanu> RysujPlan(const TDokument& d, TPamiecPlanu& pamiec, TUlozeniePlanu u, DPunkt wejscie,
                                       char separator, double pasArkusza = 0.0);

// The layers of a plan for a page, in drawing order (the map under the plan).
std::vector<const GGrafika*> ListyPlanu(const TRysunekPlanu& p);

// What the status bar says of a picked object (the map's elements by their layer).
std::string OpisWybranego(const TDokument& d, const TObiekt& o, const TPodkladMapy* m, char separator);

// The pick of a click at p (drawing units of the plan) within `tolerancja`: the plan's
// objects first, else the map's element under it.
std::optional<TObiekt> WybierzNaPlanie(const TRysunekPlanu& p, DPunkt punkt, double tolerancja);

// The data panel turns to the object's tab and item (the item's values shown as its
// selector would show them). False when the tab could not be left.
bool PokazWPanelu(TKontekst& k, const TObiekt& o);

// ---- Steps --------------------------------------------------------------------------

// Coordinates (and, when given, the plan's settings) as one step. Refused with a message
// without a profile, for a value that is not finite, coinciding ends or a system PROJ
// does not know; a plan length more than 1 % off the profile's is reported after it.
bool UstawWspolrzedne(TKontekst& k, const TWspolrzednePrzejscia& w,
                      const std::optional<TUstawieniaPlanu>& ustawienia = std::nullopt);
bool UstawUstawieniaPlanu(TKontekst& k, const TUstawieniaPlanu& u);

// A drawing read from a file as the profile's base map, the file in system `ukladMapy`
// (0: the profile's). Needs the coordinates; an empty corridor changes nothing.
bool WczytajPodkladMapy(TKontekst& k, const TRysunek& r, int ukladMapy, const std::string& plik,
                        double korytarz = DomyslnyKorytarz);
bool UsunPodkladMapy(TKontekst& k);
bool UstawWarstwyPodkladu(TKontekst& k, const std::vector<TWarstwaPodkladu>& warstwy);

// Collisions entered at once, each in its place by distance; those outside the profile
// are left out (and said so).
bool DodajKolizjeZMapy(TKontekst& k, const std::vector<TKolizja>& kolizje);

// The collision a crossing of the map gives: its description, the diameter and the axis
// level typed by the user.
TKolizja KolizjaZPrzeciecia(const TPrzeciecieMapy& p, uint16_t srednica, double rzednaOsi);

// The DXF file dialog of the base map.
TOknoPliku OknoPlikuPodkladu();

} // namespace wg
