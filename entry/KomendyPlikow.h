#pragma once
// "Nowy profil", "Otwórz profil ...", "Zapisz profil", "Zapisz profil jako ...": whole
// profiles, the current file name and the folder last used, and the refresh of the data
// panel, the scale bar and the caption after a file has been opened.

#include "entry/Kontekst.h"
#include "graphics/Komunikaty.h"

#include <string>

namespace wg {

inline constexpr const char* NazwaProgramu = "WIERTOGRAF 2.1";

// Start-up: the file name is "Profil1.wgf" in the program folder; the profile is empty.
void InicjujModel(TStanPlikow& pliki, const std::string& katalogProgramu);

void MENU_Plik_NowyClick(TKontekst& k);
void MENU_Plik_OtworzClick(TKontekst& k);
void MENU_Plik_ZapiszClick(TKontekst& k);
void MENU_Plik_ZapiszJakoClick(TKontekst& k);

// Selected items of the scale boxes for the scales; a scale not among them gives the
// position one past the last item.
int PozycjaSkaliPoziomej(int skala);
int PozycjaSkaliPionowej(int skala);

// The folder of a file, with the trailing separator.
std::string KatalogPliku(const std::string& plik);

} // namespace wg
