/*
 * Enters, changes and removes the items of two lists of the first header, its terrain ordinates
 * and its collisions, through one set of templates that a traits struct per list fills in. Each
 * traits struct names the list, its editor, selector and buttons, and reads, shows and clears the
 * editor's rows. Entering and changing read the editor, check the distance against the profile's
 * length, settle a clash at the same distance, put the item in its place by distance and
 * regenerate the drawing. The selector's position is 1-based, and the position one past the last
 * item stands for a new item.
 */
#include "RzedneKolizje.h"

#include "entry/Przestawianie.h"
#include "podstawa/Komunikaty.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace wg {

namespace {

// Distance is the last editor row (3), so rows 1 to WierszOdleglosci are every row that
// Niewprowadzona compares.
struct ListaRzednych {
    using T = TRzedna;
    static constexpr TEdytorId Id = TEdytorId::Rzedna;
    static constexpr int WierszOdleglosci = 3;
    // Two levels at one distance would be a vertical step of the terrain.
    static constexpr bool JednaNaOdleglosc = true;
    static constexpr TKontrolka FokusPoUsunieciu = TKontrolka::updRzedNumer;
    static constexpr const char* BrakNaglowka = KomunikatBrakNaglowka;

    static std::vector<T>& Lista(TOdcinek& h) { return h.Rzedne; }
    static const std::vector<T>& Lista(const TOdcinek& h) { return h.Rzedne; }
    static TSelektor& Selektor(TPanelDanych& p) { return p.RzedNumer; }
    static const TSelektor& Selektor(const TPanelDanych& p) { return p.RzedNumer; }
    static TPrzyciski& Przyciski(TPanelDanych& p) { return p.PrzyciskiRzednych; }

    static T Czytaj(const TKontekst& k) {
        T r;
        r.TerenIstniejacy = Liczba(k, Id, 1);
        r.TerenProjektowany = Liczba(k, Id, 2);
        r.Odleglosc = Liczba(k, Id, 3);
        return r;
    }
    static void Pokaz(const TKontekst& k, TEdytor& e, const T& r) {
        e[1] = Formatuj(k, r.TerenIstniejacy, 2);
        e[2] = Formatuj(k, r.TerenProjektowany, 2);
        e[3] = Formatuj(k, r.Odleglosc, 1);
    }
    static void Wyczysc(TEdytor& e) {
        e[1] = "0,00";
        e[2] = "0,00";
        e[3] = "0,0";
    }
};

// Distance is row 4 and again the last row; row 1 is the free text of the description.
struct ListaKolizji {
    using T = TKolizja;
    static constexpr TEdytorId Id = TEdytorId::Kolizja;
    static constexpr int WierszOdleglosci = 4;
    // Utilities crossed at one distance (one above the other) are usual.
    static constexpr bool JednaNaOdleglosc = false;
    static constexpr TKontrolka FokusPoUsunieciu = TKontrolka::vleKolizja;
    static constexpr const char* BrakNaglowka = KomunikatBrakNaglowkaKolizji;

    static std::vector<T>& Lista(TOdcinek& h) { return h.Kolizje; }
    static const std::vector<T>& Lista(const TOdcinek& h) { return h.Kolizje; }
    static TSelektor& Selektor(TPanelDanych& p) { return p.KolNumer; }
    static const TSelektor& Selektor(const TPanelDanych& p) { return p.KolNumer; }
    static TPrzyciski& Przyciski(TPanelDanych& p) { return p.PrzyciskiKolizji; }

    static T Czytaj(const TKontekst& k) {
        T c;
        c.Opis = k.Panel.Kolizja[1];
        c.Srednica = Srednica(k);
        c.RzednaOsi = Liczba(k, Id, 3);
        c.Odleglosc = Liczba(k, Id, 4);
        return c;
    }
    // The model keeps the diameter in 16 bits: a larger one is refused, not wrapped.
    static uint16_t Srednica(const TKontekst& k) {
        const std::string& tekst = k.Panel.Kolizja[2];
        long long v;
        try {
            v = Calkowita(k, Id, 2);
        } catch (const BladPola&) {
            const bool cyfry = !tekst.empty() && std::all_of(tekst.begin(), tekst.end(), [](char c) {
                return (c >= '0' && c <= '9') || c == ' ';
            }) && tekst.find_first_of("0123456789") != std::string::npos;
            if (cyfry) throw BladPola{Id, 2, KomunikatSrednicaZaDuza}; // beyond the integer range
            throw;
        }
        if (v < 0) throw BladPola{Id, 2, TekstKomunikatu(KomunikatZlaLiczbaWPolu, {tekst, k.Panel.Kolizja.Klucz(2)})};
        if (v > std::numeric_limits<uint16_t>::max()) throw BladPola{Id, 2, KomunikatSrednicaZaDuza};
        return static_cast<uint16_t>(v);
    }
    static void Pokaz(const TKontekst& k, TEdytor& e, const T& c) {
        e[1] = c.Opis;
        e[2] = std::to_string(c.Srednica);
        e[3] = Formatuj(k, c.RzednaOsi, 2);
        e[4] = Formatuj(k, c.Odleglosc, 1);
    }
    static void Wyczysc(TEdytor& e) {
        e[1] = "";
        e[2] = "0";
        e[3] = "0,00";
        e[4] = "0,0";
    }
};

// Row 0 of the editor shows the selector's position, the item's 1-based number.
template <class L> void PokazNumer(TKontekst& k) {
    k.Panel.Edytor(L::Id)[0] = std::to_string(L::Selektor(k.Panel).Pozycja);
}

// Ordinates closer than this stand at one distance.
constexpr double TaSamaOdleglosc = 0.005;

// The editor's values, refused before anything changes when their distance puts the item
// outside the profile.
template <class L> typename L::T CzytajWProfilu(const TKontekst& k) {
    // Odcinki.front() needs a header; every caller returns early without one. The negated
    // condition also refuses a NaN distance. The range is 0 to the length plus
    // TolerancjaOdleglosci.
    typename L::T nowy = L::Czytaj(k);
    const double wyjscie = k.Dokument.Odcinki.front().Dlugosc;
    if (!(nowy.Odleglosc >= 0.0 && nowy.Odleglosc <= wyjscie + TolerancjaOdleglosci))
        throw BladPola{L::Id, L::WierszOdleglosci,
                       TekstKomunikatu(KomunikatOdlegloscPozaProfilem, {Formatuj(k, wyjscie, 1)})};
    return nowy;
}

// Another ordinate at the distance of `nowy` (skipping index `pomin`), which the user agreed
// to replace; the list's end when there is none. Declining refuses the operation with the
// distance selected and nothing changed.
template <class L, class Lista>
typename Lista::iterator InnaWTejOdleglosci(TKontekst& k, Lista& lista, const typename L::T& nowy, size_t pomin) {
    // Collisions never clash, so for them nothing is asked and the list's end comes back at once.
    if constexpr (!L::JednaNaOdleglosc) {
        return lista.end();
    } else {
        // Only the first item within TaSamaOdleglosc is asked about. With one at 12.300 and a new
        // one at 12.304 the gap is 0.004 < 0.005, so the user is asked. An empty message refuses
        // the operation, and the list has not been touched yet.
        for (auto it = lista.begin(); it != lista.end(); ++it) {
            if (static_cast<size_t>(it - lista.begin()) == pomin) continue;
            if (!(std::abs(it->Odleglosc - nowy.Odleglosc) < TaSamaOdleglosc)) continue;
            const std::string nr = std::to_string(it - lista.begin() + 1);
            if (k.Uzytkownik.Pytanie(
                    TekstKomunikatu(PytanieZastapieniaRzednej, {nr, Formatuj(k, it->Odleglosc, 1)})))
                return it;
            throw BladPola{L::Id, L::WierszOdleglosci, {}};
        }
        return lista.end();
    }
}

template <class L> void Wprowadz(TKontekst& k) {
    TOdcinki& odc = k.Dokument.Odcinki;
    if (odc.empty()) {
        k.Uzytkownik.Komunikat(L::BrakNaglowka);
        return;
    }
    const typename L::T nowy = CzytajWProfilu<L>(k);
    auto& lista = L::Lista(odc.front());
    // Passing the list's size as `pomin` skips no item, since no index equals it.
    const auto zastap = InnaWTejOdleglosci<L>(k, lista, nowy, lista.size());
    if (zastap != lista.end()) {
        // The item at that distance takes the new values; its place stays.
        *zastap = nowy;
        // The replaced item takes the new distance, which may differ by up to 0.005 from its old
        // one, so it may have to move past a neighbour.
        PrzestawPoZmianie(lista, static_cast<size_t>(zastap - lista.begin()), KluczOdleglosci);
    } else {
        // After the items of the same distance.
        auto miejsce = std::find_if(lista.begin(), lista.end(),
                                    [&](const typename L::T& x) { return x.Odleglosc > nowy.Odleglosc; });
        // Inserting before the first strictly greater distance puts the item after its equals: a
        // new 2 in 1, 2, 2, 5 goes to index 3.
        lista.insert(miejsce, nowy);
    }
    TEdytor& e = k.Panel.Edytor(L::Id);
    L::Wyczysc(e);
    const int c = static_cast<int>(lista.size()) - 1;
    // c + 2 is the list's size plus one, the new-item position past the last item, so the
    // selector's maximum and its position both move there and the cleared editor offers another
    // new item.
    L::Selektor(k.Panel).Ustaw(c + 2, c + 2);
    PokazNumer<L>(k);
    ZaznaczWiersz(k, L::Id, 1);
    RegenerujPoZmianie(k, true);
}

// Position 0 or the new-item position changes nothing. Reading and the clash question come before
// any change, so a refusal leaves the list as it was.
template <class L> void Zmien(TKontekst& k) {
    TOdcinki& odc = k.Dokument.Odcinki;
    if (odc.empty()) return;
    auto& lista = L::Lista(odc.front());
    const int p = L::Selektor(k.Panel).Pozycja;
    if (p < 1 || p > static_cast<int>(lista.size())) return;
    const typename L::T nowy = CzytajWProfilu<L>(k);
    size_t i = static_cast<size_t>(p - 1);
    const double d0 = lista[i].Odleglosc;
    const auto zastap = InnaWTejOdleglosci<L>(k, lista, nowy, i);
    // An unchanged distance needs no move, since the item keeps the place it already held.
    bool przestaw = nowy.Odleglosc != d0 && lista.size() >= 2;
    if (zastap != lista.end()) {
        // The item at the new distance gives way to the changed one.
        const size_t j = static_cast<size_t>(zastap - lista.begin());
        // After the erase, an item before i shifts i down by one; the selector loses one position
        // and goes on pointing at the changed item.
        lista.erase(zastap);
        if (j < i) --i;
        TSelektor& s = L::Selektor(k.Panel);
        s.Ustaw(s.Maksimum - 1, static_cast<int>(i) + 1);
        PokazNumer<L>(k);
        // After an erase the changed item is reordered even when its distance stayed the same.
        przestaw = lista.size() >= 2;
    }
    lista[i] = nowy;
    if (przestaw) {
        // The changed item is followed so that its new number is shown.
        i = PrzestawPoZmianie(lista, i, KluczOdleglosci);
        L::Selektor(k.Panel).Pozycja = static_cast<int>(i) + 1;
        PokazNumer<L>(k);
    }
    ZaznaczWiersz(k, L::Id, 1);
    RegenerujPoZmianie(k, true);
}

// Refreshes the editor and buttons for the selector's position. The focus is cleared first and row
// 1 is selected last.
template <class L> void Kliknij(TKontekst& k) {
    k.Panel.Fokus = TKontrolka::Brak;
    TEdytor& e = k.Panel.Edytor(L::Id);
    TPrzyciski& b = L::Przyciski(k.Panel);
    const int p = L::Selektor(k.Panel).Pozycja;
    PokazNumer<L>(k);
    // Without a header there is no list: the tab offers a new item.
    const auto* lista = k.Dokument.Odcinki.empty() ? nullptr : &L::Lista(k.Dokument.Odcinki.front());
    // Past the last item, the tab sets only the first button flag. For an item shown, the other
    // two are set.
    if (!lista || p > static_cast<int>(lista->size())) {
        L::Wyczysc(e);
        b = TPrzyciski{true, false, false};
    } else {
        L::Pokaz(k, e, (*lista)[static_cast<size_t>(p - 1)]);
        b = TPrzyciski{false, true, true};
    }
    e.Wiersz = 1;
}

// The editor holds values typed but not entered: compared with what the selector shows
// at its position (the item, or the empty new item).
template <class L> bool Niewprowadzona(const TKontekst& k) {
    if (k.Dokument.Odcinki.empty()) return false;
    const TEdytor& e = k.Panel.Edytor(L::Id);
    const auto& lista = L::Lista(std::as_const(k.Dokument.Odcinki.front()));
    const int p = L::Selektor(k.Panel).Pozycja;
    // The copy is filled exactly as Kliknij would fill the editor, so any row the user retyped
    // shows as a difference. Wpisano gets the separator, since the text depends on it.
    TEdytor wzor = e;
    if (p < 1 || p > static_cast<int>(lista.size()))
        L::Wyczysc(wzor);
    else
        L::Pokaz(k, wzor, lista[static_cast<size_t>(p - 1)]);
    for (int w = 1; w <= L::WierszOdleglosci; ++w)
        if (Wpisano(e[w], wzor[w], k.Separator)) return true;
    return false;
}

template <class L> void Usun(TKontekst& k) {
    TOdcinki& odc = k.Dokument.Odcinki;
    if (odc.empty()) return;
    auto& lista = L::Lista(odc.front());
    const int p = L::Selektor(k.Panel).Pozycja;
    if (p < 1 || p > static_cast<int>(lista.size())) return;
    // The items after p move up by one, so the same position now shows the next item, or the new
    // item when the last one went.
    lista.erase(lista.begin() + (p - 1));
    TSelektor& s = L::Selektor(k.Panel);
    s.UstawMaksimum(s.Maksimum - 1);
    UstawFokus(k, L::FokusPoUsunieciu);
    // Kliknij comes after the maximum is lowered, so it shows what now stands at the position.
    Kliknij<L>(k);
    RegenerujPoZmianie(k, true);
}

// Rows checked when the focus arrives on "Wprowadź" or "Zmień", in order.
struct TWarunek {
    int Wiersz;
    bool ZeroTez; // exactly "0" fails too
    const char* Komunikat;
};

// Stops at the first empty row in the order given, so only one cell is reported at a time. ZeroTez
// makes "0" fail as well; only the diameter uses it.
bool Sprawdz(TKontekst& k, TEdytorId id, std::initializer_list<TWarunek> warunki) {
    const TEdytor& e = k.Panel.Edytor(id);
    for (const TWarunek& w : warunki) {
        if (e[w.Wiersz].empty() || (w.ZeroTez && e[w.Wiersz] == "0")) {
            PokazBlad(k, BladPola{id, w.Wiersz, w.Komunikat});
            return false;
        }
    }
    return true;
}

} // namespace

// Entering and changing run inside Chron and return its result; reading errors and a declined
// replacement are thrown before the list changes.
bool DANE_btnRzedWprowadzClick(TKontekst& k) { return Chron(k, [&] { Wprowadz<ListaRzednych>(k); }); }
bool DANE_btnRzedZmienClick(TKontekst& k) { return Chron(k, [&] { Zmien<ListaRzednych>(k); }); }
// Removing and clicking the selector read no cells, so they run without Chron.
void DANE_btnRzedUsunClick(TKontekst& k) { Usun<ListaRzednych>(k); }
void DANE_updRzedNumerClick(TKontekst& k) { Kliknij<ListaRzednych>(k); }

bool DANE_btnRzedWprowadzEnter(TKontekst& k) {
    return Sprawdz(k, TEdytorId::Rzedna,
                   {{1, false, KomunikatWpiszTerenIstniejacy},
                    {2, false, KomunikatWpiszTerenProjektowany},
                    {3, false, KomunikatWpiszOdleglosc}});
}

bool DANE_btnKolWprowadzClick(TKontekst& k) { return Chron(k, [&] { Wprowadz<ListaKolizji>(k); }); }
bool DANE_btnKolZmienClick(TKontekst& k) { return Chron(k, [&] { Zmien<ListaKolizji>(k); }); }
void DANE_btnKolUsunClick(TKontekst& k) { Usun<ListaKolizji>(k); }
void DANE_updKolNumerClick(TKontekst& k) { Kliknij<ListaKolizji>(k); }

bool RzednaNiewprowadzona(const TKontekst& k) { return Niewprowadzona<ListaRzednych>(k); }
bool KolizjaNiewprowadzona(const TKontekst& k) { return Niewprowadzona<ListaKolizji>(k); }

bool DANE_btnKolWprowadzEnter(TKontekst& k) {
    return Sprawdz(k, TEdytorId::Kolizja,
                   {{2, true, KomunikatWpiszSrednice},
                    {3, false, KomunikatWpiszOsKolizji},
                    {4, false, KomunikatWpiszOdleglosc}});
}

} // namespace wg
