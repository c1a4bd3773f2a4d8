#pragma once
// State of the data panel: the seven editors, the three number selectors, the buttons'
// enabled states, the active tab and the focused control. The window only shows this
// state and forwards events to the operations of entry/.

#include "entry/Edytor.h"

namespace wg {

enum class TEdytorId { Rura, Poczatek, Koniec, Rzedna, Woda, Kolizja, Odcinek };

// Tabs of the data panel, in page order.
enum class TZakladka { Rura, Wejscie, Wyjscie, Teren, Woda, Kolizje, Odcinki };

// Controls of the data panel that can hold the focus.
enum class TKontrolka {
    Brak,
    vleRura, vlePoczatek, vleKoniec, vleRzedna, vleWoda, vleKolizja, vleOdcinek,
    btnRuraZmien, btnWejscieZmien, btnWyjscieZmien, btnWodaZmien,
    btnRzedWprowadz, btnRzedZmien, btnRzedUsun, updRzedNumer,
    btnKolWprowadz, btnKolZmien, btnKolUsun, updKolNumer,
    btnOdcWprowadz, btnOdcZmien, btnOdcUsun, updOdcNumer,
};

inline constexpr const char* TekstNie = "Nie";
inline constexpr const char* TekstTak = "Tak";
inline constexpr const char* TekstOdcinekProsty = "odc. prosty";

struct TPanelDanych {
    TEdytor Rura, Poczatek, Koniec, Rzedna, Woda, Kolizja, Odcinek;
    TSelektor RzedNumer, KolNumer, OdcNumer;
    TPrzyciski PrzyciskiRzednych, PrzyciskiKolizji, PrzyciskiOdcinkow;
    TZakladka Zakladka = TZakladka::Rura;
    TKontrolka Fokus = TKontrolka::vleRura;
    bool Widoczny = true;

    // Rows with their design-time texts, then the new-profile defaults.
    TPanelDanych();

    TEdytor& Edytor(TEdytorId id);
    const TEdytor& Edytor(TEdytorId id) const;

    bool operator==(const TPanelDanych&) const = default;
};

TZakladka ZakladkaEdytora(TEdytorId id);
// The tab's caption.
const char* NazwaZakladki(TZakladka z);
TEdytorId EdytorZakladki(TZakladka z);
TKontrolka KontrolkaEdytora(TEdytorId id);

// New-profile defaults of the editors and selectors. Changes no model object and leaves
// the buttons as they are.
void UstawDaneDomyslne(TPanelDanych& panel);

} // namespace wg
