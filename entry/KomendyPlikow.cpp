/*
 * Carries out the file commands: a new empty profile, opening a chosen or recovered file, and
 * saving under the current or a new name. Each command that replaces the profile first asks about
 * saving the changed one, then loads or clears the document, refills the data panel from the
 * header segment, updates the scale bar and view, and restarts the history. Saving goes from the
 * menu through entering pending panel values, then either straight to Zapisz or through the name
 * dialog. Zapisz asks about read-only files before writing. k.Pliki holds the shared file state:
 * name, whether it is named, last folder, file version and a counter of files.
 */
#include "KomendyPlikow.h"

#include "entry/Edycja.h"
#include "entry/Niewprowadzone.h"
#include "entry/RzedneKolizje.h"
#include "entry/WprowadzanieOdcinkow.h"
#include "files/BladPliku.h"
#include "files/Profil.h"
#include "podstawa/Komunikaty.h"
#include "graphics/PamiecGrafiki.h"
#include "model/Generowanie.h"
#include "model/Liczby.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace wg {

namespace {

// The items of the horizontal and vertical scale boxes, in their order; a scale's index here is
// the item selected in its box.
constexpr int SkalePoziome[] = {10, 15, 20, 25, 50, 75, 100, 150, 200, 250, 500, 750, 1000, 1500, 2000, 2500, 5000};
constexpr int SkalePionowe[] = {10, 15, 20, 25, 50, 75, 100, 150, 200, 250, 500};

// Index of the scale in the table, or N when it is missing: 50 gives 4, while 3000 in the
// horizontal table gives 17.
template <size_t N> int Pozycja(const int (&skale)[N], int skala) {
    return static_cast<int>(std::find(std::begin(skale), std::end(skale), skala) - std::begin(skale));
}

const char* TakNie(bool tak) { return tak ? TekstTak : TekstNie; }

// The data panel shows the profile's header, each list at its next new item or, with
// zachowaj, at the item it showed.
void OdswiezPanel(TKontekst& k, bool zachowaj) {
    // The first segment is the profile's header, so the caller must ensure the segment list is not
    // empty.
    const TOdcinek& h = k.Dokument.Odcinki.front();
    TPanelDanych& p = k.Panel;
    // Tab, row and selector positions are read before UstawDaneDomyslne resets the panel, so that
    // zachowaj can restore them afterwards.
    const TZakladka zakladka = p.Zakladka;
    const int wiersz = p.Edytor(EdytorZakladki(zakladka)).Wiersz;
    const TSelektor rzedna = p.RzedNumer, kolizja = p.KolNumer, odcinek = p.OdcNumer;
    UstawDaneDomyslne(p);
    PokazZakladke(k, TZakladka::Rura);
    p.Rura[0] = h.TypRury;
    p.Rura[1] = h.SrednicaNominalna;
    p.Rura[2] = Formatuj(k, h.SrednicaZewnetrzna * 1000.0, 1);
    // The casing rows are filled only for file versions W20 and W21; for other versions they keep
    // the defaults set above.
    if (k.Pliki.WersjaPliku == WersjaPliku::W20 || k.Pliki.WersjaPliku == WersjaPliku::W21) {
        p.Rura[3] = TakNie(h.RuraOslonowa);
        p.Rura[4] = Formatuj(k, h.SrednicaOslony, 0);
        p.Rura[5] = h.OpisOslony;
    }
    p.Rura.Wiersz = 0;

    // Each list has one more position than items, the last one being a new item. With 3 items and
    // a kept position of 7, zachowaj clamps it to 4; without zachowaj the position is always 4.
    auto pozycja = [zachowaj](const TSelektor& byl, int liczba) {
        return zachowaj ? std::clamp(byl.Pozycja, 1, liczba + 1) : liczba + 1;
    };
    // The header is not counted among the segments, so a document of 5 segments lists 4.
    const int odcinki = static_cast<int>(k.Dokument.Odcinki.size()) - 1;
    p.OdcNumer.Ustaw(odcinki + 1, pozycja(odcinek, odcinki));
    DANE_updOdcNumerClick(k);
    const int rzedne = static_cast<int>(h.Rzedne.size());
    p.RzedNumer.Ustaw(rzedne + 1, pozycja(rzedna, rzedne));
    DANE_updRzedNumerClick(k);
    const int kolizje = static_cast<int>(h.Kolizje.size());
    p.KolNumer.Ustaw(kolizje + 1, pozycja(kolizja, kolizje));
    DANE_updKolNumerClick(k);

    p.Woda[0] = TakNie(h.WodaGruntowa == 1);
    p.Woda[1] = Formatuj(k, h.RzednaWodyGruntowej, 2);
    // The level is converted back from the text just shown, so the document holds the two-place
    // value the panel displays rather than the value with more places that was read.
    try {
        k.Dokument.PoziomWodyGruntowej = TekstNaLiczbe(p.Woda[1], k.Separator);
    } catch (const BladKonwersji&) {
        // Only a damaged file holds a level whose text does not convert back ("NAN", or
        // one rounded past the largest real): it stays as read.
        k.Dokument.PoziomWodyGruntowej = h.RzednaWodyGruntowej;
    }
    p.Woda[2] = TakNie(h.CiekWodny == 1);
    p.Woda[3] = Formatuj(k, h.RzednaLustraWody, 2);

    const TWezel& we = h.WezelPoczatkowy;
    p.Poczatek[0] = we.Oznaczenie;
    p.Poczatek[1] = we.Opis;
    p.Poczatek[2] = Formatuj(k, we.TerenIstniejacy, 2);
    p.Poczatek[3] = Formatuj(k, we.TerenProjektowany, 2);
    p.Poczatek[4] = Formatuj(k, we.OsRury, 2);
    p.Poczatek[5] = TakNie(we.Komora);
    p.Poczatek[6] = Formatuj(k, we.ZaglebienieKomory, 2);
    p.Poczatek[7] = we.OpisKomory;

    const TWezel& wy = h.WezelKoncowy;
    p.Koniec[0] = wy.Oznaczenie;
    p.Koniec[1] = wy.Opis;
    p.Koniec[2] = Formatuj(k, h.Dlugosc, 1);
    p.Koniec[3] = Formatuj(k, wy.TerenIstniejacy, 2);
    p.Koniec[4] = Formatuj(k, wy.TerenProjektowany, 2);
    p.Koniec[5] = TakNie(wy.Komora);
    p.Koniec[6] = Formatuj(k, wy.ZaglebienieKomory, 2);
    p.Koniec[7] = wy.OpisKomory;
    // The saved row is restored only if it fits the restored tab's editor; otherwise the row set
    // by PokazZakladke stays.
    if (zachowaj) {
        PokazZakladke(k, zakladka);
        TEdytor& e = p.Edytor(EdytorZakladki(zakladka));
        if (wiersz >= 0 && wiersz < e.LiczbaWierszy()) e.Wiersz = wiersz;
    }
}

// If the user refuses or the write throws, it returns false and leaves the file name, counter and
// history unchanged. Only a completed write names the profile after the file and marks the history
// as saved.
bool Zapisz(TKontekst& k, const std::string& plik) {
    const std::optional<TOpcjeZapisu> opcje = ZgodaNaZapis(k.Uzytkownik, plik);
    if (!opcje) return false;
    try {
        ZapiszProfil(k.Dokument, plik, *opcje);
    } catch (const BladPliku& b) {
        k.Uzytkownik.Komunikat(KomunikatZPrzyczyna(b.what(), b.Szczegoly()));
        return false;
    }
    k.Pliki.NazwaPliku = plik;
    k.Pliki.Nazwany = true;
    ++k.Pliki.LicznikPlikow;
    k.Historia.Zapisano(k.Dokument);
    k.Uzytkownik.Status(0, StatusProfilZapisany);
    OdswiezTytul(k);
    return true;
}

} // namespace

void InicjujModel(TStanPlikow& pliki, const std::string& katalogProgramu) {
    pliki.KatalogProgramu = katalogProgramu;
    pliki.NazwaPliku = (std::filesystem::path(katalogProgramu) / "Profil1.wgf").string();
}

int PozycjaSkaliPoziomej(int skala) { return Pozycja(SkalePoziome, skala); }
int PozycjaSkaliPionowej(int skala) { return Pozycja(SkalePionowe, skala); }

// Takes the parent folder and appends the platform separator unless it already ends with one, so
// "C:\a\b.wgf" gives "C:\a\".
std::string KatalogPliku(const std::string& plik) {
    std::filesystem::path p = std::filesystem::path(plik).parent_path();
    std::string s = p.string();
    if (s.empty() || s.back() != std::filesystem::path::preferred_separator) s += std::filesystem::path::preferred_separator;
    return s;
}

// A file that is not read-only gets the default options without any question.
std::optional<TOpcjeZapisu> ZgodaNaZapis(IUzytkownik& u, const std::string& plik) {
    TOpcjeZapisu opcje;
    if (PlikTylkoDoOdczytu(plik)) {
        if (!u.Pytanie(TekstKomunikatu(PytanieTylkoDoOdczytu, {plik}))) return std::nullopt;
        opcje.ZastapTylkoDoOdczytu = true;
    }
    return opcje;
}

// Without a header, each selector is set to a single new-item position and its click handler runs.
// The tab is kept only with zachowajPolozenie.
void OdswiezDanePanelu(TKontekst& k, bool zachowajPolozenie) {
    if (!k.Dokument.Odcinki.empty()) {
        OdswiezPanel(k, zachowajPolozenie);
        return;
    }
    const TZakladka zakladka = k.Panel.Zakladka;
    UstawDaneDomyslne(k.Panel);
    k.Panel.OdcNumer.Ustaw(1, 1);
    k.Panel.RzedNumer.Ustaw(1, 1);
    k.Panel.KolNumer.Ustaw(1, 1);
    DANE_updOdcNumerClick(k);
    DANE_updRzedNumerClick(k);
    DANE_updKolNumerClick(k);
    k.Panel.Woda[0] = TekstNie;
    PokazZakladke(k, zachowajPolozenie ? zakladka : TZakladka::Rura);
}

// The history is cleared last, after the regeneration has already reported to it.
void MENU_Plik_NowyClick(TKontekst& k) {
    if (!ZapytajOZapis(k)) return;
    k.Dokument.Tabelka.TabelkaUstawiona = false;
    k.Dokument.Odcinki.clear();
    k.Dokument.Rozszerzenia.Wyczysc();
    UstawDaneDomyslne(k.Panel);
    k.Panel.OdcNumer.Ustaw(1, 1);
    k.Panel.Widoczny = true;
    PokazZakladke(k, TZakladka::Rura);
    // The reference level stays: only the legend is drawn.
    RegenerujRysunek(k);
    k.Dokument.GrafikaTabelki.Inicjuj();
    k.Uzytkownik.ResetujWidok(false);
    k.Uzytkownik.Odswiez();
    k.Uzytkownik.Status(1, "");
    k.Panel.Woda[0] = TekstNie;
    k.Pliki.Nazwany = false;
    WyczyscHistorie(k);
}

void MENU_Plik_OtworzClick(TKontekst& k) {
    if (!ZapytajOZapis(k)) return;
    TOknoPliku okno;
    okno.Tytul = "Otwórz profil";
    okno.Filtr = "Pliki \"WIERTOGRAF\" (*.wgf)|*.WGF|";
    okno.DomyslneRozszerzenie = "wgf";
    okno.IndeksFiltru = 1;
    okno.Katalog = k.Pliki.OstatniKatalog;
    const std::optional<std::string> plik = k.Uzytkownik.WybierzPlik(okno);
    // A cancelled dialog only repaints; the profile and file state stay unchanged.
    if (!plik) {
        k.Uzytkownik.Odswiez();
        return;
    }
    OtworzProfil(k, *plik);
}

bool OtworzWskazanyPlik(TKontekst& k, const std::string& plik) {
    if (!ZapytajOZapis(k)) return false;
    return OtworzProfil(k, plik);
}

bool OtworzProfil(TKontekst& k, const std::string& plik) {
    // The folder is remembered before loading, so the next dialog opens there even if the load
    // fails.
    k.Pliki.OstatniKatalog = KatalogPliku(plik);
    try {
        // The loader swaps the document in only when the whole file was read.
        k.Pliki.WersjaPliku = ZaladujProfil(plik, k.Dokument);
        OddajWolnaPamiec();
    } catch (const BladPliku& b) {
        // The profile and its file name stay: a later save must not go to the file that failed.
        k.Pliki.WersjaPliku = WersjaPliku::Brak;
        k.Uzytkownik.Komunikat(KomunikatZPrzyczyna(b.what(), b.Szczegoly()));
        return false;
    }
    k.Pliki.NazwaPliku = plik;
    k.Pliki.Nazwany = true;
    ++k.Pliki.LicznikPlikow;
    // An opened file with no segments leaves the panel's previous content in place.
    if (!k.Dokument.Odcinki.empty()) OdswiezPanel(k, false);
    // The list selectors set above leave no focus; the pipe editor takes it, at row 0.
    if (k.Panel.Widoczny) PokazZakladke(k, TZakladka::Rura);
    k.Uzytkownik.Skale(PozycjaSkaliPoziomej(k.Dokument.SkalaPozioma), PozycjaSkaliPionowej(k.Dokument.SkalaPionowa));
    k.Uzytkownik.PoziomPorownawczy(Formatuj(k, k.Dokument.PoziomPorownawczy, 2));
    k.Uzytkownik.Status(0, StatusProfilWczytany);
    k.Uzytkownik.ResetujWidok(false);
    k.Uzytkownik.Odswiez();
    WyczyscHistorie(k);
    return true;
}

// No save question is asked and the last folder and file counter are left unchanged. With an empty
// nazwaPliku the profile stays unnamed, so the next save asks for a name. WyczyscJakoZmieniony
// leaves the recovered profile counted as changed.
bool OtworzOdzyskany(TKontekst& k, const std::string& kopia, const std::string& nazwaPliku) {
    try {
        k.Pliki.WersjaPliku = ZaladujProfil(kopia, k.Dokument);
    } catch (const BladPliku& b) {
        k.Uzytkownik.Komunikat(KomunikatZPrzyczyna(b.what(), b.Szczegoly()));
        return false;
    }
    k.Pliki.Nazwany = !nazwaPliku.empty();
    if (k.Pliki.Nazwany) k.Pliki.NazwaPliku = nazwaPliku;
    OdswiezDanePanelu(k, false);
    k.Uzytkownik.Skale(PozycjaSkaliPoziomej(k.Dokument.SkalaPozioma), PozycjaSkaliPionowej(k.Dokument.SkalaPionowa));
    k.Uzytkownik.PoziomPorownawczy(Formatuj(k, k.Dokument.PoziomPorownawczy, 2));
    k.Historia.WyczyscJakoZmieniony(k.Dokument);
    OdswiezTytul(k);
    k.Uzytkownik.ResetujWidok(false);
    k.Uzytkownik.Odswiez();
    return true;
}

// Short-circuit: nothing is saved when entering the pending panel values was refused.
bool MENU_Plik_ZapiszClick(TKontekst& k) { return WprowadzNiewprowadzone(k) && ZapiszBiezacyProfil(k); }

bool MENU_Plik_ZapiszJakoClick(TKontekst& k) { return WprowadzNiewprowadzone(k) && ZapiszProfilJako(k); }

bool ZapiszBiezacyProfil(TKontekst& k) {
    // An empty profile is not saved and no message is shown here, unlike in ZapiszProfilJako.
    if (k.Dokument.Odcinki.empty()) return false;
    // Whether to ask for a name depends on the profile having one, not on a folder used before.
    if (!k.Pliki.Nazwany) return ZapiszProfilJako(k);
    return Zapisz(k, k.Pliki.NazwaPliku);
}

bool ZapiszProfilJako(TKontekst& k) {
    if (k.Dokument.Odcinki.empty()) {
        k.Uzytkownik.Komunikat(KomunikatBrakProfilu);
        return false;
    }
    TOknoPliku okno;
    okno.Zapis = true;
    okno.Tytul = "Zapisz profil jako ...";
    okno.Filtr = "Pliki \"WIERTOGRAF\" (*.wgf)|*.WGF";
    okno.DomyslneRozszerzenie = "wgf";
    okno.Katalog = k.Pliki.OstatniKatalog;
    okno.Nazwa = "Profil";
    bool zapisano = false;
    if (const std::optional<std::string> plik = k.Uzytkownik.WybierzPlik(okno)) {
        zapisano = Zapisz(k, *plik);
        // The folder is remembered only after a successful save; the repaint below runs in every
        // case.
        if (zapisano) k.Pliki.OstatniKatalog = KatalogPliku(*plik);
    }
    k.Uzytkownik.Odswiez();
    return zapisano;
}

} // namespace wg
