// wiertograf-cli importuj: a KORWIT or MOLDERAN project becomes a profile file. The
// entry levels are typed into the entry editor first, the project is imported through
// the data panel's operations, the entry and exit data are confirmed as a user does
// after an import, and the profile is saved.

#include "Polecenia.h"

#include "entry/DaneOgolne.h"
#include "entry/Import.h"
#include "entry/Klawisze.h"
#include "files/BladPliku.h"
#include "files/Profil.h"
#include "podstawa/Komunikaty.h"
#include "podstawa/Utf8.h"
#include "model/Liczby.h"

#include <optional>

namespace wg::cli {

namespace {

// The value of an option, checked to be a number.
std::optional<std::string> Poziom(const TWywolanie& w, const std::string& opcja) {
    const std::string* v = w.Wartosc(opcja);
    if (!v) return std::nullopt;
    try {
        TekstNaLiczbe(*v, w.Separator);
    } catch (const BladKonwersji&) {
        throw BladUzycia(TekstKomunikatu(BladCliWartoscOpcji, {opcja, *v}));
    }
    return *v;
}

// Types the text into the row and presses Enter, as a user fills the editor top-down;
// without a text only Enter is pressed on the row as it stands.
void Wpisz(TKontekst& k, TEdytorId edytor, int wiersz, const std::optional<std::string>& tekst) {
    TEdytor& e = k.Panel.Edytor(edytor);
    e.Wiersz = wiersz;
    std::string komorka = tekst ? std::string() : e[wiersz];
    for (char32_t z : DekodujUtf8(tekst.value_or(""))) {
        const TReakcjaKlawisza r = DANE_vleKeyPress(k, edytor, z, komorka);
        if (r.Akcja == TAkcjaKlawisza::Przyjmij) DopiszUtf8(komorka, z);
        if (r.Akcja == TAkcjaKlawisza::Zastap) komorka += r.Znak;
    }
    DANE_vleKeyPress(k, edytor, KlawiszEnter, komorka);
}

} // namespace

int Importuj(const TWywolanie& w) {
    w.WymagajPozycyjnych(2);
    const std::string& wyjscie = w.Pozycyjne[1];
    if (Rozszerzenie(wyjscie) != ".wgf")
        throw BladUzycia(TekstKomunikatu(BladCliRozszerzenieWgf, {"importuj", wyjscie}));
    const std::optional<std::string> istn = Poziom(w, "--teren-istn"), proj = Poziom(w, "--teren-proj"),
                                     os = Poziom(w, "--os-rury"), wyjIstn = Poziom(w, "--teren-wyjscia-istn"),
                                     wyjProj = Poziom(w, "--teren-wyjscia-proj");

    TDokument d;
    TStanWprowadzania stan;
    // No window: the question is answered "Tak", the file dialog gives the project, the
    // messages are kept for the end.
    TUzytkownikBezOkna u;
    u.OdpowiedzNaPytanie = true;
    u.Plik = w.Pozycyjne[0];
    MiernikTekstu miernik;
    TKontekst k(d, stan, u, miernik, w.Separator);
    // Top-down through the terrain rows: Enter on a row not given copies the level above.
    Wpisz(k, TEdytorId::Poczatek, 2, istn);
    Wpisz(k, TEdytorId::Poczatek, 3, proj);
    if (os) Wpisz(k, TEdytorId::Poczatek, 4, os);
    // The exit's terrain follows the entry's unless it is given.
    Wpisz(k, TEdytorId::Koniec, 3, wyjIstn ? wyjIstn : istn);
    if (wyjProj || proj) Wpisz(k, TEdytorId::Koniec, 4, wyjProj ? wyjProj : proj);

    if (!MENU_Plik_ImportujClick(k) || !DANE_btnWyjscieZmienClick(k)) {
        // The message, with the reason the import gave on its second line as the details.
        const std::string t = u.Komunikaty.empty() ? KomunikatBleduOtwarcia : u.Komunikaty.back();
        const size_t wiersz = t.find('\n');
        if (wiersz == std::string::npos) throw BladPliku(t);
        throw BladPliku(t.substr(0, wiersz), t.substr(wiersz + 1));
    }
    for (const std::string& t : u.Komunikaty) w.Bledy << "Uwaga: " << t << '\n';
    ZapiszProfil(d, wyjscie);
    return KodSukces;
}

} // namespace wg::cli
