#pragma once
// Drawings placed into the profile and the title block's logo, as the user handles them:
// reading a drawing file for placing, placing it by typed values or by two clicks on the
// view, moving, scaling, hiding and removing it, and saving it as a drawing file. Each
// change of the document is one step of the history.

#include "entry/Kontekst.h"
#include "files/RysunkiProfilu.h"
#include "model/RysunkiWstawione.h"

#include <cstddef>
#include <optional>
#include <string>

namespace wg {

inline constexpr const char* NazwaKrokuWstawieniaRysunku = "wstawienie rysunku";
inline constexpr const char* NazwaKrokuMiejscaRysunku = "zmiana położenia rysunku";
inline constexpr const char* NazwaKrokuUkryciaRysunku = "ukrycie rysunku";
inline constexpr const char* NazwaKrokuPokazaniaRysunku = "pokazanie rysunku";
inline constexpr const char* NazwaKrokuUsunieciaRysunku = "usunięcie rysunku";
inline constexpr const char* NazwaKrokuLogo = "wstawienie logo tabelki";
inline constexpr const char* NazwaKrokuMiejscaLogo = "zmiana położenia logo tabelki";
inline constexpr const char* NazwaKrokuUsunieciaLogo = "usunięcie logo tabelki";

// A place that can be drawn: finite numbers, the scale within its bounds.
bool PoprawneMiejsce(const TMiejsceRysunku& m);
bool PoprawneMiejsce(const TMiejsceLogo& m);

// The place proposed for a new drawing: its insertion point in the middle of the profile
// at the level of the design terrain at the entry, over the drawing, at the round scale
// at which its larger side measures about 100 mm on paper.
TMiejsceRysunku MiejscePoczatkowe(const TDokument& d, const TRysunekWlasny& r);
// The logo's: about 20 mm at its larger side, its top-left corner 2 mm inside the box's.
TMiejsceLogo MiejscePoczatkoweLogo(const TRysunekWlasny& r);

// The place two points of the profile drawing give: the first is the insertion point, the
// second the direction of the drawing's x axis (its angle) and, by its distance from the
// first, the width of the drawing on paper (its scale, rounded to three digits). Points
// that coincide keep the scale and the angle of `wzor`.
TMiejsceRysunku MiejsceZDwochPunktow(const TDokument& d, const TRysunekWlasny& r, DPunkt pierwszy, DPunkt drugi,
                                     const TMiejsceRysunku& wzor);

// A drawing chosen in the file dialog ("Wstaw rysunek") and read; nothing when the dialog
// was cancelled or the file could not be read (the message shown).
struct TWybranyRysunek {
    std::string Nazwa;
    TRysunekDoWstawienia Wczytany;
};
std::optional<TWybranyRysunek> WybierzRysunek(TKontekst& k, const std::string& tytul);

// The status text after a drawing was placed.
std::string TekstWstawienia(const TWybranyRysunek& r);

// The steps. Each refuses (message, false) without a profile, for an index past the list
// or a place that cannot be drawn, and changes nothing then.
bool WstawRysunekDoProfilu(TKontekst& k, TRysunekWstawiony r);
bool UstawMiejsceRysunku(TKontekst& k, size_t i, const TMiejsceRysunku& m);
bool UsunRysunek(TKontekst& k, size_t i);
bool UstawLogo(TKontekst& k, TLogoTabelki l);
bool UstawMiejsceLogo(TKontekst& k, const TMiejsceLogo& m);
bool UsunLogo(TKontekst& k);

// "Zapisz rysunek ...": the i-th placed drawing (or the logo when i is the list's size)
// into a drawing file the user names. False when cancelled or refused.
bool ZapiszRysunekDoPliku(TKontekst& k, size_t i);

// Placing by two clicks on the view: a new drawing, or one of the profile moved anew.
class TWskazywanieRysunku {
  public:
    bool Aktywne() const { return rysunek_.has_value(); }
    bool PoPierwszym() const { return pierwszy_.has_value(); }
    // Starts (the status bar asks for the insertion point). `indeks`: the placed drawing
    // to move; none: `r` is a new one.
    void Rozpocznij(TKontekst& k, TRysunekWstawiony r, std::optional<size_t> indeks = std::nullopt);
    // A click at a point of the profile drawing: the first takes the insertion point, the
    // second places the drawing (one step) and ends. True when a step was made.
    bool Klik(TKontekst& k, DPunkt p);
    void Przerwij(TKontekst& k);

  private:
    std::optional<TRysunekWstawiony> rysunek_;
    std::optional<size_t> indeks_;
    std::optional<DPunkt> pierwszy_;
};

} // namespace wg
