#include "ImportTerenu.h"

#include "entry/Edycja.h"

#include "entry/Niewprowadzone.h"
#include "entry/RzedneKolizje.h"
#include "files/BladPliku.h"
#include "model/Liczby.h"
#include "model/RzedneZPomiaru.h"

#include <algorithm>
#include <cmath>

namespace wg {

namespace {

constexpr const char* BrakNaglowkaRzednych = "Najpierw wprowadź dane wejścia i wyjścia!";

std::string Metry(double v) { return FormatujLiczbe(v, 2, ','); }

void ZPlanu(const std::vector<TPunktPlanu>& punkty, const std::vector<TWarstwica>& warstwice,
            const TUstawieniaTerenu& u, double dlugoscProfilu, TPodgladTerenu& p, std::vector<TPunktTerenu>& wynik) {
    std::optional<TPunktPlanu> we = u.Wejscie, wy = u.Wyjscie;
    if (!we && !punkty.empty()) we = punkty.front();
    if (!wy && !punkty.empty()) wy = punkty.back();
    if (!we || !wy) throw BladPliku(KomunikatTerenuBrakWejscia);
    if (we->X == wy->X && we->Y == wy->Y) throw BladPliku(KomunikatTerenuPlan);
    std::vector<TPunktPlanu> wszystkie = punkty;
    const std::vector<TPunktPlanu> przeciecia = PrzecieciaWarstwic(warstwice, *we, *wy);
    wszystkie.insert(wszystkie.end(), przeciecia.begin(), przeciecia.end());
    const TRzutPunktow r = RzutujNaLinie(wszystkie, *we, *wy, u.Odsuniecie);
    p.Odczytane = static_cast<int>(wszystkie.size());
    if (r.Punkty.empty()) throw BladPliku(KomunikatTerenuNicNaLinii);
    if (dlugoscProfilu > 0.0 && DlugoscNiezgodna(r.DlugoscPlanu, dlugoscProfilu))
        p.Uwagi.push_back(TekstKomunikatu(KomunikatTerenuDlugosc, {Metry(r.DlugoscPlanu), Metry(dlugoscProfilu)}));
    wynik = r.Punkty;
}

const TPowierzchniaXml& Powierzchnia(const TTrasaXml& t, const std::string& nazwa) {
    for (const TPowierzchniaXml& p : t.Powierzchnie)
        if (p.Nazwa == nazwa) return p;
    throw BladPliku(TekstKomunikatu(KomunikatTerenuPowierzchnia, {nazwa}));
}

void ZLandXml(const TLandXml& x, const TUstawieniaTerenu& u, TPodgladTerenu& p, std::vector<TPunktTerenu>& wynik) {
    const TTrasaXml* trasa = nullptr;
    for (const TTrasaXml& t : x.Trasy) {
        if (u.Trasa.empty() ? !t.Powierzchnie.empty() : t.Nazwa == u.Trasa) {
            trasa = &t;
            break;
        }
    }
    if (!trasa) throw BladPliku(TekstKomunikatu(KomunikatTerenuPowierzchnia, {u.Trasa}));
    if (trasa->Powierzchnie.empty()) throw BladPliku(KomunikatTerenuBrakDanych);
    const TPowierzchniaXml& istn =
        u.Powierzchnia.empty() ? trasa->Powierzchnie.front() : Powierzchnia(*trasa, u.Powierzchnia);
    const TPowierzchniaXml* proj =
        u.PowierzchniaProjektowana.empty() ? nullptr : &Powierzchnia(*trasa, u.PowierzchniaProjektowana);
    if (istn.Punkty.empty()) throw BladPliku(KomunikatTerenuBrakDanych);
    double start = istn.Punkty.front().Kilometraz;
    for (const TStacja& s : istn.Punkty) start = std::min(start, s.Kilometraz);
    int pominiete = 0;
    wynik = PunktyPowierzchni(istn.Punkty, proj ? &proj->Punkty : nullptr, u.KilometrazWejscia.value_or(start),
                              pominiete);
    p.Odczytane = static_cast<int>(wynik.size()) + pominiete;
}

} // namespace

TPodgladTerenu PrzygotujTeren(const TDaneTerenu& dane, const TUstawieniaTerenu& u, double dlugoscProfilu) {
    TPodgladTerenu p;
    std::vector<TPunktTerenu> punkty;
    if (const auto* t = std::get_if<TTekstTerenu>(&dane)) {
        p.PominieteLinie = t->PominieteLinie;
        if (u.Forma == TFormaTekstu::Pomiar) {
            ZPlanu(PunktyPomiaru(*t, u.Kolumny), {}, u, dlugoscProfilu, p, punkty);
        } else {
            const std::vector<TPunktTerenu> wszystkie = PunktyProfilu(*t, u.Kolumny);
            p.Odczytane = static_cast<int>(wszystkie.size());
            // A distance is never negative, as in the ordinate editor.
            for (const TPunktTerenu& q : wszystkie)
                if (q.Odleglosc >= 0.0) punkty.push_back(q);
        }
    } else if (const auto* x = std::get_if<TLandXml>(&dane)) {
        ZLandXml(*x, u, p, punkty);
    } else {
        const TDxfTerenu& d = std::get<TDxfTerenu>(dane);
        ZPlanu(d.Punkty, d.Warstwice, u, dlugoscProfilu, p, punkty);
    }
    // Coordinates near the limits of a double can overflow in the projection; such a
    // point has no place on the profile.
    std::erase_if(punkty, [](const TPunktTerenu& q) {
        return !std::isfinite(q.Odleglosc) || !std::isfinite(q.TerenIstniejacy) ||
               !std::isfinite(q.TerenProjektowany.value_or(0.0));
    });
    if (punkty.empty()) throw BladPliku(KomunikatTerenuBrakDanych);
    for (const TPunktTerenu& q : PrzerzedzPunkty(ScalPunkty(punkty), u.Przerzedzenie))
        p.Rzedne.push_back({q.Odleglosc, q.TerenIstniejacy, q.TerenProjektowany.value_or(q.TerenIstniejacy)});
    p.Pominiete = p.Odczytane - static_cast<int>(p.Rzedne.size());
    return p;
}

namespace {
bool Wprowadz(TKontekst& k, const TPodgladTerenu& podglad, bool zastap);
} // namespace

bool WprowadzRzedneTerenu(TKontekst& k, const TPodgladTerenu& podglad, bool zastap) {
    return WykonajKrok(k, NazwaKrokuTerenu, [&] { return Wprowadz(k, podglad, zastap); });
}

namespace {

bool Wprowadz(TKontekst& k, const TPodgladTerenu& podglad, bool zastap) {
    if (k.Dokument.Odcinki.empty()) {
        k.Uzytkownik.Komunikat(BrakNaglowkaRzednych);
        return false;
    }
    std::vector<TRzedna>& lista = k.Dokument.Odcinki.front().Rzedne;
    if (zastap) lista.clear();
    // Sorted once; a stable sort keeps an existing ordinate before a new one at its distance.
    lista.insert(lista.end(), podglad.Rzedne.begin(), podglad.Rzedne.end());
    std::stable_sort(lista.begin(), lista.end(),
                     [](const TRzedna& a, const TRzedna& b) { return a.Odleglosc < b.Odleglosc; });
    const int c = static_cast<int>(lista.size());
    k.Panel.RzedNumer.Ustaw(c + 1, c + 1);
    DANE_updRzedNumerClick(k);
    RegenerujPoZmianie(k, true);
    k.Uzytkownik.Status(0, TekstKomunikatu(KomunikatTerenuWczytano, {std::to_string(podglad.Rzedne.size()),
                                                                        std::to_string(podglad.Pominiete)}));
    return true;
}

} // namespace

TOknoPliku OknoPlikuTerenu() {
    TOknoPliku o;
    o.Tytul = "Importuj rzędne terenu";
    o.Filtr = "Dane terenu (*.csv;*.txt;*.xml;*.dxf)|*.csv;*.txt;*.xml;*.dxf|Pliki tekstowe (*.csv;*.txt)|*.csv;*.txt|"
              "Pliki LandXML (*.xml)|*.xml|Rysunki DXF (*.dxf)|*.dxf";
    o.IndeksFiltru = 1;
    return o;
}

bool MENU_Plik_ImportujTerenClick(TKontekst& k, const FunkcjaDialoguTerenu& dialog) {
    if (k.Dokument.Odcinki.empty()) {
        k.Uzytkownik.Komunikat(BrakNaglowkaRzednych);
        return false;
    }
    // The panel shows the imported list afterwards: what was typed there goes in first.
    if (!WprowadzNiewprowadzone(k)) return false;
    const std::optional<std::string> plik = k.Uzytkownik.WybierzPlik(OknoPlikuTerenu());
    if (!plik) return false;
    TDaneTerenu dane;
    try {
        dane = WczytajDaneTerenu(*plik);
    } catch (const BladPliku& b) {
        k.Uzytkownik.Komunikat(KomunikatZPrzyczyna(b.what(), b.Szczegoly()));
        return false;
    }
    const std::optional<TWyborTerenu> wybor = dialog(dane, *plik, k.Dokument.Odcinki.front().Dlugosc);
    if (!wybor) return false;
    return WprowadzRzedneTerenu(k, wybor->Podglad, wybor->Zastap);
}

} // namespace wg
