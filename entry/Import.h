#pragma once
// "Importuj profil": a KORWIT (*.krw) or MOLDERAN (*.mlx) project becomes a new profile.
// The values are typed into the data panel's editors and confirmed by the same
// operations a user runs, so every entry rule applies to them. The import works on a
// copy of the profile and of the panel and swaps them in only when it has finished: a
// file that fails leaves the previous profile as it was.

#include "entry/Kontekst.h"
#include "files/BladPliku.h"
#include "files/Projekty.h"
#include "podstawa/Komunikaty.h"

#include <string>

namespace wg {

// The whole command: question, file dialog, reading, replay. Returns true when a
// profile was imported.
bool MENU_Plik_ImportujClick(TKontekst& k);

// Imports a project already read. Returns false (and changes nothing) when the
// project cannot make a profile, with the reason in *przyczyna; the caller reports it.
bool ImportujProjekt(TKontekst& k, const TProjekt& projekt, std::string* przyczyna = nullptr);

} // namespace wg
