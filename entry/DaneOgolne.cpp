#include "DaneOgolne.h"

#include "podstawa/Komunikaty.h"

#include <string>
#include <vector>

namespace wg {

namespace {

// A yes/no cell of the pit and water rows: anything but "Nie" means yes.
bool Tak(const std::string& tekst) { return tekst != TekstNie; }

struct TDaneWezla {
    TWezel Wezel;
    double Dlugosc = 0.0; // exit editor only
};

// Entry editor: rows 0..7; exit editor: the same after its distance row 2.
TDaneWezla CzytajWezel(const TKontekst& k, TEdytorId id) {
    const TEdytor& e = k.Panel.Edytor(id);
    const bool wyjscie = id == TEdytorId::Koniec;
    const int p = wyjscie ? 1 : 0; // shift of the rows after the distance
    TDaneWezla d;
    d.Wezel.Oznaczenie = e[0];
    d.Wezel.Opis = e[1];
    if (wyjscie) d.Dlugosc = Liczba(k, id, 2);
    d.Wezel.TerenIstniejacy = Liczba(k, id, 2 + p);
    d.Wezel.TerenProjektowany = Liczba(k, id, 3 + p);
    if (!wyjscie) d.Wezel.OsRury = Liczba(k, id, 4);
    d.Wezel.Komora = Tak(e[5]);
    d.Wezel.ZaglebienieKomory = Liczba(k, id, 6);
    d.Wezel.DnoKomory = d.Wezel.TerenProjektowany - d.Wezel.ZaglebienieKomory;
    d.Wezel.OpisKomory = e[7];
    return d;
}

// Only the fields the editor holds; the rest of the node stays.
void ZapiszWezel(const TWezel& z, TWezel& w, bool zOsia) {
    w.Oznaczenie = z.Oznaczenie;
    w.Opis = z.Opis;
    w.TerenIstniejacy = z.TerenIstniejacy;
    w.TerenProjektowany = z.TerenProjektowany;
    if (zOsia) w.OsRury = z.OsRury;
    w.Komora = z.Komora;
    w.ZaglebienieKomory = z.ZaglebienieKomory;
    w.DnoKomory = z.DnoKomory;
    w.OpisKomory = z.OpisKomory;
}

// Numbers of the items (1-based) lying past `x`, as "3, 5–9".
template <class T> std::string NumeryZa(const std::vector<T>& lista, double x) {
    std::string s;
    for (size_t i = 0; i < lista.size();) {
        if (!(lista[i].Odleglosc > x)) {
            ++i;
            continue;
        }
        size_t j = i;
        while (j + 1 < lista.size() && lista[j + 1].Odleglosc > x) ++j;
        if (!s.empty()) s += ", ";
        s += std::to_string(i + 1);
        if (j > i) s += (j == i + 1 ? ", " : "–") + std::to_string(j + 1);
        i = j + 1;
    }
    return s;
}

// A shorter profile leaves the path, ordinates or collisions past its exit: the user is
// asked first, naming them. Declining refuses the change with the distance selected.
void SprawdzSkrocenie(TKontekst& k, const TOdcinki& odc, double dlugosc) {
    if (odc.empty()) return;
    const double x = dlugosc + TolerancjaOdleglosci;
    double koniec = 0.0;
    for (size_t i = 1; i < odc.size(); ++i) koniec += odc[i].Dlugosc;
    std::string lista;
    auto dodaj = [&](const std::string& czesc) { lista += (lista.empty() ? "" : ", ") + czesc; };
    if (koniec > x) dodaj(TekstKomunikatu(TekstPozaWyjsciemPrzewiert, {Formatuj(k, koniec, 1)}));
    const TOdcinek& h = odc.front();
    if (const std::string r = NumeryZa(h.Rzedne, x); !r.empty()) dodaj(TekstKomunikatu(TekstPozaWyjsciemRzedne, {r}));
    if (const std::string c = NumeryZa(h.Kolizje, x); !c.empty()) dodaj(TekstKomunikatu(TekstPozaWyjsciemKolizje, {c}));
    if (lista.empty()) return;
    if (!k.Uzytkownik.Pytanie(TekstKomunikatu(PytanieSkroceniaProfilu, {Formatuj(k, dlugosc, 1), lista})))
        throw BladPola{TEdytorId::Koniec, 2, {}};
}

// The common body of the entry and exit "Zmień": everything is read before the header
// is created or touched.
void AktualizujNaglowek(TKontekst& k, bool utworzNaglowek) {
    TOdcinki& odc = k.Dokument.Odcinki;
    if (!odc.empty() || utworzNaglowek) {
        const TDaneRury rura = CzytajRure(k);
        const TDaneWezla wejscie = CzytajWezel(k, TEdytorId::Poczatek);
        const TDaneWezla wyjscie = CzytajWezel(k, TEdytorId::Koniec);
        if (odc.empty() || wyjscie.Dlugosc != odc.front().Dlugosc) SprawdzSkrocenie(k, odc, wyjscie.Dlugosc);
        TOdcinek& h = ZapewnijNaglowek(odc);
        ZapiszRure(rura, h);
        ZapiszWezel(wejscie.Wezel, h.WezelPoczatkowy, true);
        ZapiszWezel(wyjscie.Wezel, h.WezelKoncowy, false);
        h.Dlugosc = wyjscie.Dlugosc;
        if (odc.size() > 1) {
            // The bore path keeps its shape and starts at the entry's axis level.
            const double d = odc[1].WezelPoczatkowy.OsRury - h.WezelPoczatkowy.OsRury;
            for (size_t i = 1; i < odc.size(); ++i) {
                odc[i].WezelPoczatkowy.OsRury -= d;
                odc[i].WezelKoncowy.OsRury -= d;
            }
        }
    }
    RegenerujPoZmianie(k, true);
}

} // namespace

TDaneRury CzytajRure(const TKontekst& k) {
    const TEdytor& e = k.Panel.Rura;
    TDaneRury r;
    r.TypRury = e[0];
    r.SrednicaNominalna = e[1];
    r.SrednicaZewnetrzna = Liczba(k, TEdytorId::Rura, 2) / 1000.0;
    r.RuraOslonowa = e[3] == TekstTak;
    r.SrednicaOslony = Liczba(k, TEdytorId::Rura, 4);
    r.OpisOslony = e[5];
    return r;
}

void ZapiszRure(const TDaneRury& r, TOdcinek& o) {
    o.TypRury = r.TypRury;
    o.SrednicaNominalna = r.SrednicaNominalna;
    o.SrednicaZewnetrzna = r.SrednicaZewnetrzna;
    o.RuraOslonowa = r.RuraOslonowa;
    o.SrednicaOslony = r.SrednicaOslony;
    o.OpisOslony = r.OpisOslony;
}

bool AktualPocziKon(TKontekst& k) {
    return Chron(k, [&] { AktualizujNaglowek(k, false); });
}

bool DANE_btnWejscieZmienClick(TKontekst& k) { return AktualPocziKon(k); }

bool DANE_btnWyjscieZmienClick(TKontekst& k) {
    return Chron(k, [&] { AktualizujNaglowek(k, true); });
}

bool DANE_tbsKoniecExit(TKontekst& k) { return DANE_btnWyjscieZmienClick(k); }

bool DANE_btnRuraZmienClick(TKontekst& k) {
    return Chron(k, [&] {
        if (k.Dokument.Odcinki.empty()) return;
        const TDaneRury rura = CzytajRure(k);
        for (TOdcinek& o : k.Dokument.Odcinki) ZapiszRure(rura, o);
        RegenerujPoZmianie(k, false);
    });
}

void UstawTerenWezla(TKontekst& k, bool wyjscie, double istniejacy, std::optional<double> projektowany) {
    TOdcinek& h = k.Dokument.Odcinki.front();
    TWezel& w = wyjscie ? h.WezelKoncowy : h.WezelPoczatkowy;
    // As the Enter copy-down of the editor: the design level defaults to the existing one.
    const double proj = projektowany.value_or(w.TerenProjektowany == w.TerenIstniejacy ? istniejacy
                                                                                       : w.TerenProjektowany);
    w.TerenIstniejacy = istniejacy;
    w.TerenProjektowany = proj;
    w.DnoKomory = w.TerenProjektowany - w.ZaglebienieKomory;
    TEdytor& e = wyjscie ? k.Panel.Koniec : k.Panel.Poczatek;
    const int p = wyjscie ? 1 : 0;
    e[2 + p] = Formatuj(k, w.TerenIstniejacy, 2);
    e[3 + p] = Formatuj(k, w.TerenProjektowany, 2);
}

bool DANE_btnWodaZmienClick(TKontekst& k) {
    return Chron(k, [&] {
        if (k.Dokument.Odcinki.empty()) return;
        TEdytor& e = k.Panel.Woda;
        if (e[1].empty()) e[1] = "0,00";
        if (e[3].empty()) e[3] = "0,00";
        const double woda = Liczba(k, TEdytorId::Woda, 1);
        const double lustro = Liczba(k, TEdytorId::Woda, 3);
        TOdcinek& h = k.Dokument.Odcinki.front();
        h.WodaGruntowa = Tak(e[0]) ? 1 : 0;
        h.RzednaWodyGruntowej = woda;
        k.Dokument.PoziomWodyGruntowej = woda;
        h.CiekWodny = Tak(e[2]) ? 1 : 0;
        h.RzednaLustraWody = lustro;
        RegenerujPoZmianie(k, false);
    });
}

} // namespace wg
