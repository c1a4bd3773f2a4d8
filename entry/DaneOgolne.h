#pragma once
// The tabs "Rura", "Wejście", "Wyjście" and "Woda": each "Zmień" copies its editor into
// the profile header and regenerates the drawing. Every handler returns false when a
// cell could not be used; the model is then unchanged and the cell is shown.

#include "entry/Kontekst.h"

#include <optional>

namespace wg {

// Copies the pipe, entry and exit editors into the header, moves the bore path to the
// entry's pipe-axis level, regenerates.
bool AktualPocziKon(TKontekst& k);

bool DANE_btnRuraZmienClick(TKontekst& k);
// Does not create the header.
bool DANE_btnWejscieZmienClick(TKontekst& k);
// Creates the header when there is none.
bool DANE_btnWyjscieZmienClick(TKontekst& k);
// The focus leaves the tab "Wyjście": as its "Zmień".
bool DANE_tbsKoniecExit(TKontekst& k);
bool DANE_btnWodaZmienClick(TKontekst& k);

// The terrain levels of the entry (or the exit) set as its "Zmień" sets them when only
// those cells change: the design level given, or, without one, following the existing
// level where it equalled it; the pit bottom follows the design level. The editor's two
// level cells show the new values. Needs the header.
void UstawTerenWezla(TKontekst& k, bool wyjscie, double istniejacy, std::optional<double> projektowany);

// The pipe editor as the model stores it.
struct TDaneRury {
    std::string TypRury;
    std::string SrednicaNominalna;
    double SrednicaZewnetrzna = 0.0; // m
    bool RuraOslonowa = false;
    double SrednicaOslony = 0.0; // mm
    std::string OpisOslony;
};

// Reads the six rows of the pipe editor. Throws BladPola.
TDaneRury CzytajRure(const TKontekst& k);
void ZapiszRure(const TDaneRury& rura, TOdcinek& odcinek);

} // namespace wg
