/*
 * Drives the title block's edit mode on the profile view. Entering the mode places the memo, the
 * mouse handlers move and resize it, and the buttons save it to or load it from a title-block
 * file. Entering opens an undo step, or joins one already in progress, and ZakonczEdycje closes
 * it. The drag handlers share the Przeciaganie flag and the last screen point: MouseMove does
 * nothing until MouseDown has set them, and MouseUp clears them. While the memo is edited, the
 * view's drawn title block is empty.
 */
#include "TabelkaOpisowa.h"

#include "entry/Edycja.h"
#include "entry/KomendyPlikow.h"
#include "files/BladPliku.h"
#include "files/PlikTabelki.h"
#include "files/PlikiProgramu.h"
#include "podstawa/Komunikaty.h"
#include "graphics/Malowanie.h"
#include "podstawa/Zaokraglanie.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>

namespace wg {

namespace {

int32_t Piksele(int32_t jednostki) { return rnd(jednostki / JednostkiNaPiksel); }

// Positions come from files unchecked: sums stay at the edge of the range.
int32_t Suma(int32_t a, int64_t b) {
    // Example: a = 2147483600 and b = 100 sum to 2147483700 in 64 bits, which clamps to 2147483647
    // instead of wrapping to a negative value.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// The stored position follows the memo's place on the view.
void ZapamietajPolozenie(TKontekst& k) {
    TTabelka& t = k.Dokument.Tabelka;
    const TWidokTabelki w = k.Uzytkownik.Widok();
    // The vertical offset, converted to pixels, is added and the horizontal one subtracted; e.g.
    // Gora 120 with a vertical offset of 30 pixels stores 150.
    t.TabelkaGora = Suma(t.Gora, Piksele(w.PrzesuniecieY));
    t.TabelkaLewa = Suma(t.Lewa, -int64_t{Piksele(w.PrzesuniecieX)});
}

void ZakonczEdycje(TKontekst& k) {
    // One step for the whole stay: text, place and size of the title block.
    if (k.Tabelka.TrybEdycji && k.Historia.WToku()) ZakonczKrok(k, NazwaKrokuTabelki);
    k.Tabelka.TrybEdycji = false;
    k.Panel.Widoczny = true;
    k.Uzytkownik.Odswiez();
}

TOknoPliku OknoTabelki(const TKontekst& k, bool zapis) {
    TOknoPliku o;
    o.Zapis = zapis;
    o.Tytul = zapis ? "Zapisz tabelkę" : "Otwórz tabelkę";
    o.Filtr = "Pliki tabelki (*.tbl)|*.TBL";
    o.DomyslneRozszerzenie = "tbl";
    o.Katalog = k.Tabelka.OstatniKatalogTabelki;
    // Saving proposes the current file name; opening starts with none.
    o.Nazwa = zapis ? k.Tabelka.PlikTabelki : std::string();
    // The filter has one pair, so index 1 selects it when opening; 0 when saving leaves the
    // dialog's last choice.
    o.IndeksFiltru = zapis ? 0 : 1;
    return o;
}

} // namespace

void Dodajopisprofilu1Click(TKontekst& k) {
    // Without segments nothing changes: no step is opened and edit mode is not entered.
    if (k.Dokument.Odcinki.empty()) {
        k.Uzytkownik.Komunikat(KomunikatBrakProfilu);
        return;
    }
    if (!k.Historia.WToku()) RozpocznijKrok(k);
    // The memo is not scaled: it is edited at 100 % and the start offsets. The picture
    // painted for them is the one under the memo, without the drawn title block.
    k.Tabelka.TrybEdycji = true;
    k.Uzytkownik.ResetujWidok(true);
    const TWidokTabelki w = k.Uzytkownik.Widok();
    TTabelka& t = k.Dokument.Tabelka;
    // Only the first entry reads the default memo from tabelka.txt in the program folder and puts
    // it at its default place; later entries reuse the stored position.
    if (!t.TabelkaUstawiona) {
        const std::filesystem::path plik = PlikProgramu(k.Pliki.KatalogProgramu, "tabelka.txt");
        TTabelkaZPliku z;
        try {
            z = WczytajTabelkeDomyslna(plik);
        } catch (const BladPliku& b) {
            // Not placed: the picture had no title block to leave out.
            k.Tabelka.TrybEdycji = false;
            // Closes the step even when it was already in progress before this call.
            ZakonczKrok(k, NazwaKrokuTabelki);
            k.Uzytkownik.Komunikat(KomunikatZPrzyczyna(b.what(), b.Szczegoly()));
            return;
        }
        UstawTabelkeDomyslna(t, z);
        int32_t gora = 0, lewa = 0;
        PolozenieDomyslne(k.Dokument, w, gora, lewa);
        t.TabelkaGora = gora;
        t.TabelkaLewa = lewa;
        t.TabelkaUstawiona = true;
    }
    // Converts the stored position to the frame on the reset view; Gora and Lewa then hold the
    // window position that the mouse handlers change.
    const TRamkaTabelki r = RamkaZPolozenia(t, w);
    t.Gora = r.Gora;
    t.Lewa = r.Lewa;
    k.Opcje.Widoczny = false;
    k.Panel.Widoczny = false;
}

void But_TrybEdycTabClick(TKontekst& k) { ZakonczEdycje(k); }
void TrybEdycTab_ButZamknijClick(TKontekst& k) { ZakonczEdycje(k); }

void ControlMouseDown_Tabelka(TKontekst& k, int32_t ekranX, int32_t ekranY, bool alt, bool ctrl) {
    // A move or resize must not select text on the way.
    if (alt || ctrl) k.Tabelka.PamiecZablokowana = true;
    k.Tabelka.Przeciaganie = true;
    // The screen point is the base for CTRL moves, which move the memo by the difference to the
    // next point.
    k.Tabelka.OstatniX = ekranX;
    k.Tabelka.OstatniY = ekranY;
}

void ControlMouseMove_Tabelka(TKontekst& k, int32_t ekranX, int32_t ekranY, int32_t klientX, int32_t klientY,
                              bool alt, bool ctrl, bool lewyPrzycisk) {
    // Without a preceding MouseDown, or with the left button up, the pointer does nothing.
    if (!k.Tabelka.Przeciaganie || !lewyPrzycisk) return;
    TTabelka& t = k.Dokument.Tabelka;
    // Width and height are tested separately, and with ALT and CTRL held together the memo is
    // resized and moved in the same event.
    if (alt) {
        // The top-left corner stays, the bottom-right one follows the pointer.
        if (klientX >= MinimalnaSzerokoscTabelki) t.Szerokosc = klientX;
        if (klientY >= MinimalnaWysokoscTabelki) t.Wysokosc = klientY;
    }
    if (ctrl) {
        // Example: last X 200, pointer now at 215: Lewa grows by 15 and 215 becomes the new base,
        // so each event moves the memo only by its own step.
        t.Lewa = Suma(t.Lewa, int64_t{ekranX} - k.Tabelka.OstatniX);
        t.Gora = Suma(t.Gora, int64_t{ekranY} - k.Tabelka.OstatniY);
        k.Tabelka.OstatniX = ekranX;
        k.Tabelka.OstatniY = ekranY;
        // Updates TabelkaGora and TabelkaLewa on every move, so leaving edit mode needs no further
        // update.
        ZapamietajPolozenie(k);
    }
}

void ZmienRozmiarTabelki(TKontekst& k, int32_t szerokosc, int32_t wysokosc) {
    // Outside edit mode the grip's size is ignored.
    if (!k.Tabelka.TrybEdycji) return;
    // Unlike ALT, which leaves a side where the pointer passed the limit, the grip stops at it.
    TTabelka& t = k.Dokument.Tabelka;
    // Example: a drag to 30 by 10 gives 41 by 21.
    t.Szerokosc = std::max(szerokosc, MinimalnaSzerokoscTabelki);
    t.Wysokosc = std::max(wysokosc, MinimalnaWysokoscTabelki);
}

void ControlMouseUp_Tabelka(TKontekst& k) {
    if (!k.Tabelka.Przeciaganie) return;
    k.Tabelka.Przeciaganie = false;
    // Text selection is allowed again only after the button is released.
    k.Tabelka.PamiecZablokowana = false;
}

void But_TabelkaZapiszClick(TKontekst& k) {
    if (const std::optional<std::string> plik = k.Uzytkownik.WybierzPlik(OknoTabelki(k, true))) {
        // The name is kept even if the overwrite is refused or the save fails, so the next save
        // proposes it; the folder is kept only after a successful save.
        k.Tabelka.PlikTabelki = *plik;
        if (const std::optional<TOpcjeZapisu> opcje = ZgodaNaZapis(k.Uzytkownik, *plik)) {
            try {
                ZapiszTbl(k.Dokument.Tabelka, *plik, *opcje);
                k.Uzytkownik.Status(0, StatusTabelkaZapisana);
                k.Tabelka.OstatniKatalogTabelki = KatalogPliku(*plik);
            } catch (const BladPliku& b) {
                k.Uzytkownik.Komunikat(KomunikatZPrzyczyna(b.what(), b.Szczegoly()));
            }
        }
    }
    k.Uzytkownik.Odswiez();
}

void But_TabelkaOtworzClick(TKontekst& k) {
    if (const std::optional<std::string> plik = k.Uzytkownik.WybierzPlik(OknoTabelki(k, false))) {
        k.Tabelka.PlikTabelki = *plik;
        // The folder is remembered before the file is read, so it is kept even when reading fails.
        k.Tabelka.OstatniKatalogTabelki = KatalogPliku(*plik);
        try {
            UstawTabelkeZTbl(k.Dokument.Tabelka, WczytajTbl(*plik));
        } catch (const BladPliku& b) {
            k.Uzytkownik.Komunikat(KomunikatZPrzyczyna(b.what(), b.Szczegoly()));
        }
    }
    k.Uzytkownik.Odswiez();
}

void NarysujTabelkeWidoku(const TDokument& d, const TStanTabelki& s, int32_t wysokoscLogiczna,
                          GGrafika& wynik) {
    // A title block not yet placed, or one whose memo is being edited, gives an empty graphic.
    if (!d.Tabelka.TabelkaUstawiona || s.TrybEdycji) {
        wynik.Inicjuj();
        return;
    }
    NarysujTabelkeDoEksportu(d, wysokoscLogiczna, wynik);
}

void NarysujTabelkeDoEksportu(const TDokument& d, int32_t wysokoscLogiczna, GGrafika& wynik) {
    // Builds the view of the given logical height that the memo is edited on, and draws the title
    // block for that view.
    WrysujTabDoEksportu(d, WidokEdycjiTabelki(wysokoscLogiczna), wynik);
}

void WrysujTab(TKontekst& k) {
    const TTabelka& t = k.Dokument.Tabelka;
    // Draws the memo's lines at its current window frame into the document's GrafikaTabelki.
    WrysujTab(t.Linie, TRamkaTabelki{t.Gora, t.Lewa, t.Wysokosc, t.Szerokosc}, k.Uzytkownik.Widok(),
              k.Dokument.GrafikaTabelki);
    k.Uzytkownik.Odswiez();
}

} // namespace wg
