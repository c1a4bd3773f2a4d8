#pragma once
// Parameters of later features that belong to one crossing and travel with its profile
// (the file's trailing section): set as steps of the history, like any other change.

#include "entry/Kontekst.h"
#include "model/Hydraulika.h"
#include "model/SilaWciagania.h"

namespace wg {

inline constexpr const char* NazwaKrokuHydrauliki = "zmiana danych hydrauliki";
inline constexpr const char* NazwaKrokuWciagania = "zmiana danych wciągania rury";

// The pipe's hydraulic parameters, one step. Refused (message, false) without a profile.
bool UstawParametryHydrauliki(TKontekst& k, const TParametryHydrauliki& p);
// The pullback parameters, the same way.
bool UstawParametryWciagania(TKontekst& k, const TParametryWciagania& p);

} // namespace wg
