/*
 * Ties the document's undo history to the window. RozpocznijKrok and ZakonczKrok bracket a step,
 * handing the history the file name and its named flag along with the document, and each finished
 * step refreshes the caption, whose " *" comes from ProfilZmieniony. Undo and redo run through
 * Przywroc: it refuses while a step or title-block editing is open, lets the history restore the
 * document and file name, and only then has PokazPrzywrocony refresh editors, scales, comparison
 * level, title-block frame and caption. The save question and the recovery-copy bookkeeping read
 * the same history.
 */
#include "Edycja.h"

#include "entry/KomendyPlikow.h"
#include "entry/Niewprowadzone.h"
#include "podstawa/Komunikaty.h"
#include "model/WrysujTab.h"

#include <filesystem>

namespace wg {

// The file name and its named flag go into the history with the document, so an undo can restore
// them too.
void RozpocznijKrok(TKontekst& k) { k.Historia.Rozpocznij(k.Dokument, k.Pliki.NazwaPliku, k.Pliki.Nazwany); }

void ZakonczKrok(TKontekst& k, const std::string& nazwa) {
    k.Historia.Zakoncz(k.Dokument, k.Pliki.NazwaPliku, k.Pliki.Nazwany, nazwa);
    OdswiezTytul(k);
}

// A profile without a header never counts as changed, whatever the history says.
bool ProfilZmieniony(const TKontekst& k) { return !k.Dokument.Odcinki.empty() && k.Historia.Zmieniony(); }

void OdswiezTytul(TKontekst& k) {
    std::string t = NazwaProgramu;
    // Only the file name, without its directory, appears in the caption.
    if (k.Pliki.Nazwany) t += " otwarty plik: " + std::filesystem::path(k.Pliki.NazwaPliku).filename().string();
    if (ProfilZmieniony(k)) t += " *";
    k.Uzytkownik.Tytul(t);
}

void WyczyscHistorie(TKontekst& k) {
    k.Historia.Wyczysc(k.Dokument);
    OdswiezTytul(k);
}

bool ZapytajOZapis(TKontekst& k) { return WprowadzNiewprowadzone(k) && ZapytajOZapisZmian(k); }

bool ZapytajOZapisZmian(TKontekst& k) {
    // An open title-block stay counts with what it changed so far, and goes on after.
    if (k.Tabelka.TrybEdycji && k.Historia.WToku()) {
        ZakonczKrok(k, NazwaKrokuTabelki);
        RozpocznijKrok(k);
    }
    if (!ProfilZmieniony(k)) return true;
    // "Zapisz" returns whether the save succeeded, "Nie zapisuj" lets the command go on, and
    // "Anuluj" falls through to false.
    switch (k.Uzytkownik.PytanieOZapis(KomunikatPytanieOZapis)) {
    case TOdpowiedzZapisu::Zapisz: return ZapiszBiezacyProfil(k);
    case TOdpowiedzZapisu::NieZapisuj: return true;
    case TOdpowiedzZapisu::Anuluj: break;
    }
    return false;
}

std::string TekstCofnij(const TKontekst& k) {
    return k.Historia.MoznaCofnac() ? std::string(TekstMenuCofnij) + ": " + k.Historia.NazwaCofniecia()
                                    : std::string(TekstMenuCofnij);
}

std::string TekstPonow(const TKontekst& k) {
    return k.Historia.MoznaPonowic() ? std::string(TekstMenuPonow) + ": " + k.Historia.NazwaPonowienia()
                                     : std::string(TekstMenuPonow);
}

namespace {

// The window shows the restored document: editors, scale bar, memo box, caption, view.
// The memo's box follows the view, which stays: it moves only with the title block's place.
void PokazPrzywrocony(TKontekst& k, const TTabelka& byla, const std::string& status) {
    OdswiezDanePanelu(k, true);
    k.Uzytkownik.Skale(PozycjaSkaliPoziomej(k.Dokument.SkalaPozioma), PozycjaSkaliPionowej(k.Dokument.SkalaPionowa));
    k.Uzytkownik.PoziomPorownawczy(Formatuj(k, k.Dokument.PoziomPorownawczy, 2));
    TTabelka& t = k.Dokument.Tabelka;
    // When the title block's anchoring is unchanged, its frame keeps the place it had before the
    // undo; otherwise the frame is recomputed from the current view.
    if (t.TabelkaGora == byla.TabelkaGora && t.TabelkaLewa == byla.TabelkaLewa &&
        t.TabelkaUstawiona == byla.TabelkaUstawiona) {
        t.Gora = byla.Gora;
        t.Lewa = byla.Lewa;
    } else {
        const TRamkaTabelki r = RamkaZPolozenia(t, k.Uzytkownik.Widok());
        t.Gora = r.Gora;
        t.Lewa = r.Lewa;
    }
    k.Uzytkownik.Status(0, status);
    OdswiezTytul(k);
    k.Uzytkownik.Odswiez();
}

template <class F> bool Przywroc(TKontekst& k, F&& krok, const char* status, const std::string& nazwa) {
    // Refused while a step or title-block editing is open, before the document is touched.
    if (k.Tabelka.TrybEdycji || k.Historia.WToku()) return false;
    // The step fills this copy; k.Pliki is updated only after the step succeeds.
    THistoria::TPlik plik{k.Pliki.NazwaPliku, k.Pliki.Nazwany};
    // Taken before the step so that PokazPrzywrocony can tell whether the title block's anchoring
    // moved.
    const TTabelka byla = k.Dokument.Tabelka;
    if (!krok(plik)) return false;
    k.Pliki.NazwaPliku = plik.Nazwa;
    k.Pliki.Nazwany = plik.Nazwany;
    PokazPrzywrocony(k, byla, TekstKomunikatu(status, {nazwa}));
    return true;
}

} // namespace

bool MENU_Edycja_CofnijClick(TKontekst& k) {
    // The name is read before undoing; afterwards the history would name a different step.
    const std::string nazwa = k.Historia.NazwaCofniecia();
    return Przywroc(k, [&](THistoria::TPlik& p) { return k.Historia.Cofnij(k.Dokument, p, SrodowiskoGeneracji(k)); },
        StatusCofnieto, nazwa);
}

bool MENU_Edycja_PonowClick(TKontekst& k) {
    const std::string nazwa = k.Historia.NazwaPonowienia();
    return Przywroc(k, [&](THistoria::TPlik& p) { return k.Historia.Ponow(k.Dokument, p, SrodowiskoGeneracji(k)); },
        StatusPonowiono, nazwa);
}

bool OdzyskiwanieZaKroki(const TKontekst& k, const TStanOdzyskiwania& s) {
    const uint64_t kroki = k.Historia.LicznikKrokow();
    // If the last write began at step 20, the next copy is due at step 30, or at step 21 after a
    // failed write.
    return kroki >= s.LicznikPrzyZapisie + (s.Ponow ? 1 : KrokiMiedzyOdzyskiwaniem);
}

void PoZapisieOdzyskiwania(TKontekst& k, TStanOdzyskiwania& s, bool udany, const std::string& przyczyna) {
    if (udany) {
        if (s.Ponow) k.Uzytkownik.Status(PanelOdzyskiwania, "");
        s.Ponow = false;
        s.Zgloszono = false;
        return;
    }
    // A copy of a profile saved meanwhile is not missed.
    if (!ProfilZmieniony(k)) return;
    s.Ponow = true;
    k.Uzytkownik.Status(PanelOdzyskiwania, StatusBleduOdzyskiwania);
    // Zgloszono keeps the message to one per run of failures; only a successful write resets it.
    if (s.Zgloszono) return;
    s.Zgloszono = true;
    // The reason is a sentence of its own: "…" stands for it with its full stop.
    k.Uzytkownik.Komunikat(TekstKomunikatu(KomunikatBleduOdzyskiwania, {przyczyna + "."}));
}

void BezKopiiOdzyskiwania(TKontekst& k, TStanOdzyskiwania& s) {
    // Takes the warning out of the status panel but leaves Zgloszono as it is.
    if (s.Ponow) k.Uzytkownik.Status(PanelOdzyskiwania, "");
    s.Ponow = false;
}

} // namespace wg
