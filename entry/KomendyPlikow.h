#pragma once
// "Nowy profil", "Otwórz profil ...", "Zapisz profil", "Zapisz profil jako ...": whole
// profiles, the current file name and the folder last used, and the refresh of the data
// panel, the scale bar and the caption after a file has been opened.

#include "entry/Kontekst.h"
#include "files/OperacjePlikowe.h"
#include "podstawa/Komunikaty.h"

#include <optional>
#include <string>

namespace wg {

inline constexpr const char* NazwaProgramu = "WIERTOGRAF 2.1";

// Start-up: the file name is "Profil1.wgf" in the program folder; the profile is empty.
void InicjujModel(TStanPlikow& pliki, const std::string& katalogProgramu);

// A changed profile gets the save question first. New and opened profiles start a new
// history; "Nowy profil" leaves the profile without a file name.
void MENU_Plik_NowyClick(TKontekst& k);
void MENU_Plik_OtworzClick(TKontekst& k);
// Opens the given profile file as "Otwórz profil ..." does once the file is chosen (no
// save question); false, with the message shown, when it cannot be read.
bool OtworzProfil(TKontekst& k, const std::string& plik);
// A file chosen without the dialog (the recent list, the command line): the save
// question first, then OtworzProfil.
bool OtworzWskazanyPlik(TKontekst& k, const std::string& plik);
// True when the profile was saved. A profile without a name is saved as "Zapisz jako ...".
// Values typed but not entered in the data panel are asked about first.
bool MENU_Plik_ZapiszClick(TKontekst& k);
bool MENU_Plik_ZapiszJakoClick(TKontekst& k);
// The same without that question (asked already by the command that saves).
bool ZapiszBiezacyProfil(TKontekst& k);
bool ZapiszProfilJako(TKontekst& k);

// A recovery copy opened as a changed profile that belongs to nazwaPliku (empty: a new
// profile without a name). False, with the read error shown, when it cannot be read.
bool OtworzOdzyskany(TKontekst& k, const std::string& kopia, const std::string& nazwaPliku);

// The data panel shows the document: the header's values, each list ready for its next
// new item, or, with zachowajPolozenie, the active tab and each selector's item kept
// (clamped to the lists). Without a header, the new-profile defaults.
void OdswiezDanePanelu(TKontekst& k, bool zachowajPolozenie);

// Selected items of the scale boxes for the scales; a scale not among them gives the
// position one past the last item.
int PozycjaSkaliPoziomej(int skala);
int PozycjaSkaliPionowej(int skala);

// The folder of a file, with the trailing separator.
std::string KatalogPliku(const std::string& plik);

// How a save to `plik` may go: a file the user made read-only is replaced only when they
// answer "Tak" to the question ("Nie" is preselected). Nothing when they refuse, and the
// save is then not made.
std::optional<TOpcjeZapisu> ZgodaNaZapis(IUzytkownik& u, const std::string& plik);

} // namespace wg
