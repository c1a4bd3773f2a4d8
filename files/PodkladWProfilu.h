#pragma once
// The base map in the profile file's trailing section (group "mapa"): its origin, the
// system and name of the file it came from, the corridor, the layers with their
// visibility (one block, "1;name" or "0;name" per layer) and the display list itself as a
// block of the lines of the program's drawing file (RysunekWgr.h), in metres.

#include "model/PodkladMapy.h"
#include "model/Rozszerzenia.h"

#include <optional>
#include <string>

namespace wg {

// Whether the profile holds a base map (its drawing block).
bool MaPodklad(const TRozszerzenia& r);

// Throws BladPliku (the drawing file's reasons) for a damaged map; nothing without one.
std::optional<TPodkladMapy> CzytajPodklad(const TRozszerzenia& r);
// The layers' visibility alone (the map's lines are not read).
std::vector<TWarstwaPodkladu> CzytajWarstwyPodkladu(const TRozszerzenia& r);

// Replaces the group's entries.
void ZapiszPodklad(const TPodkladMapy& m, TRozszerzenia& r);
void ZapiszWarstwyPodkladu(const std::vector<TWarstwaPodkladu>& w, TRozszerzenia& r);
void UsunPodklad(TRozszerzenia& r);

// The key of the drawing's block, whose shared entry tells one map from another.
inline constexpr const char* KluczRysunkuPodkladu = "mapa.rysunek";

} // namespace wg
