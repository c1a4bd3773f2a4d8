#pragma once
// Undo and redo of the document's steps, the changed flag shown in the caption, and the
// question before a changed profile would be thrown away.

#include "entry/Kontekst.h"

#include <cstdint>
#include <string>

namespace wg {

// Names of the steps, as the menu shows them after "Cofnij: ".
inline constexpr const char* NazwaKrokuRury = "zmiana danych rury";
inline constexpr const char* NazwaKrokuWejscia = "zmiana danych wejścia";
inline constexpr const char* NazwaKrokuWyjscia = "zmiana danych wyjścia";
inline constexpr const char* NazwaKrokuWody = "zmiana danych wody";
inline constexpr const char* NazwaKrokuImportu = "import profilu";
inline constexpr const char* NazwaKrokuOpcji = "zmiana opcji rysowania";
inline constexpr const char* NazwaKrokuSkaliPoziomej = "zmiana skali poziomej";
inline constexpr const char* NazwaKrokuSkaliPionowej = "zmiana skali pionowej";
inline constexpr const char* NazwaKrokuPoziomu = "zmiana poziomu porównawczego";
inline constexpr const char* NazwaKrokuTabelki = "edycja tabelki opisowej";
inline constexpr const char* NazwaKrokuTerenu = "import rzędnych terenu";
inline constexpr const char* TekstMenuCofnij = "Cofnij";
inline constexpr const char* TekstMenuPonow = "Ponów";

void RozpocznijKrok(TKontekst& k);
void ZakonczKrok(TKontekst& k, const std::string& nazwa);

// Runs an operation on the document as one step of the history, named `nazwa` and recorded
// only when the document changed, then shows the caption. Inside another step (title-block
// editing, an import) it is part of that one.
template <class F> decltype(auto) WykonajKrok(TKontekst& k, const std::string& nazwa, F&& operacja) {
    if (k.Historia.WToku()) return operacja();
    struct TKoniec {
        TKontekst& k;
        const std::string& nazwa;
        ~TKoniec() { ZakonczKrok(k, nazwa); }
    };
    RozpocznijKrok(k);
    const TKoniec koniec{k, nazwa};
    return operacja();
}

// The profile differs from what was last opened, saved or newly created (a profile
// without a header never does: there is nothing to save yet).
bool ProfilZmieniony(const TKontekst& k);

// "WIERTOGRAF 2.1", the file name when the profile has one, " *" when it was changed.
void OdswiezTytul(TKontekst& k);

// The history starts again from the document as it is (opened, saved or new).
void WyczyscHistorie(TKontekst& k);

// Before a command that replaces the profile: values typed but not entered are asked
// about first, then a changed profile gets the question; "Zapisz" saves (through
// "Zapisz jako ..." without a name). False when the command must not go on.
bool ZapytajOZapis(TKontekst& k);
// The second half alone: the save question for a changed profile.
bool ZapytajOZapisZmian(TKontekst& k);

// Menu texts: "Cofnij: <step>" / "Ponów: <step>", or the bare command without a step.
std::string TekstCofnij(const TKontekst& k);
std::string TekstPonow(const TKontekst& k);

// Undo and redo: the document as it was, with the editors, the scale bar and the caption
// refreshed from it; the active tab and each selector's item stay (clamped).
bool MENU_Edycja_CofnijClick(TKontekst& k);
bool MENU_Edycja_PonowClick(TKontekst& k);

// The recovery copy's writes as the window has seen them: when the last one began, and
// whether the last one failed and what the user was told about it.
struct TStanOdzyskiwania {
    uint64_t LicznikPrzyZapisie = 0; // the history's steps when the last write began
    bool Ponow = false;      // the last write failed: the next step or tick writes again
    bool Zgloszono = false;  // the message was shown; again only after a write succeeds
};

// The status panel that says a copy could not be written (not otherwise used).
inline constexpr int PanelOdzyskiwania = 2;

// A recovery copy is due every tenth step since the last write began, and at the very
// next step after a write failed (not at every command that changes nothing).
inline constexpr uint64_t KrokiMiedzyOdzyskiwaniem = 10;
bool OdzyskiwanieZaKroki(const TKontekst& k, const TStanOdzyskiwania& s);

// A write of the copy ended. A failure, while the profile still has something to lose,
// puts the warning in the status panel and shows the message with the system's reason
// once in a run of failures; a success takes the warning away.
void PoZapisieOdzyskiwania(TKontekst& k, TStanOdzyskiwania& s, bool udany, const std::string& przyczyna);
// The profile has nothing to recover (saved, new, opened, undone to its saved state): no
// warning stays. The message is not shown again before a write succeeds.
void BezKopiiOdzyskiwania(TKontekst& k, TStanOdzyskiwania& s);

} // namespace wg
