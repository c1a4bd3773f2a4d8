#include "WprowadzanieOdcinkow.h"

#include "entry/DaneOgolne.h"
#include "podstawa/Komunikaty.h"
#include "model/GeometriaOdcinka.h"
#include "model/Liczby.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace wg {

namespace {

constexpr TEdytorId E = TEdytorId::Odcinek;

// Lengths are decimal numbers held in binary: sums that are equal as decimals must not
// count as reaching past the exit point.
constexpr double Tolerancja = 1e-9;

int LiczbaOdcinkow(const TOdcinki& odc) { return odc.empty() ? 0 : static_cast<int>(odc.size()) - 1; }

// An inclination of the editor; a vertical or overturned axis is refused in its row.
double Kat(const TKontekst& k, int wiersz) {
    const double a = Liczba(k, E, wiersz);
    if (!(a > -90.0 && a < 90.0)) throw BladPola{E, wiersz, KomunikatKatPozaZakresem};
    return a;
}

// The length of row 1; zero is refused with the cursor back on it.
double Dlugosc(const TKontekst& k) {
    const double dlugosc = Liczba(k, E, 1);
    if (dlugosc == 0.0) throw BladPola{E, 1, KomunikatDlugoscZero};
    return dlugosc;
}

// The values of the segment editor, checked and cut, before anything is changed.
struct TNowyOdcinek {
    double Dlugosc = 0.0;
    double KatPoczatku = 0.0;
    double KatKonca = 0.0;
    bool Krzywy = false;
    double Promien = 0.0;          // as shown in row 4, rounded to 0.001
    std::string TekstPromienia;     // row 4
    std::optional<std::string> TekstDlugosci; // row 1 after a cut
};

// Cuts the length to what is left of the distance to the exit point (S: the other
// segments), then decides straight or curved and computes the radius. Angles that
// denote the same value make a straight segment whatever their texts.
TNowyOdcinek Przygotuj(const TKontekst& k, double dlugosc, double a1, double a2, double suma) {
    TNowyOdcinek n;
    n.Dlugosc = dlugosc;
    n.KatPoczatku = a1;
    n.KatKonca = a2;
    const double naglowek = k.Dokument.Odcinki.front().Dlugosc;
    if (naglowek + Tolerancja < suma + dlugosc) {
        // Never negative: when the other segments already reach the exit, it is 0.
        n.TekstDlugosci = Formatuj(k, std::max(0.0, naglowek - suma), 1);
        n.Dlugosc = TekstNaLiczbe(*n.TekstDlugosci, k.Separator);
    }
    n.Krzywy = a1 != a2;
    if (n.Krzywy) {
        const double r = PromienLuku(n.Dlugosc, a1, a2);
        if (!std::isfinite(r)) throw BladPola{E, 3, KomunikatBrakPromienia};
        n.TekstPromienia = Formatuj(k, r, 3);
        n.Promien = TekstNaLiczbe(n.TekstPromienia, k.Separator);
    } else {
        n.TekstPromienia = TekstOdcinekProsty;
    }
    return n;
}

// Shows the cut (message and row 1) and the radius row.
void PokazPrzygotowany(TKontekst& k, const TNowyOdcinek& n, const char* komunikatPrzyciecia) {
    if (n.TekstDlugosci) {
        k.Uzytkownik.Komunikat(komunikatPrzyciecia);
        k.Panel.Odcinek[1] = *n.TekstDlugosci;
    }
    k.Panel.Odcinek[4] = n.TekstPromienia;
}

void UstawOdcinek(TOdcinek& o, const TNowyOdcinek& n) {
    o.KatPoczatku = n.KatPoczatku;
    o.KatKonca = n.KatKonca;
    o.Dlugosc = n.Dlugosc;
    UstawGeometrieOdcinka(o, n.Krzywy);
    if (n.Krzywy) o.Promien = n.Promien;
}

void Wprowadz(TKontekst& k) {
    TOdcinki& odc = k.Dokument.Odcinki;
    const double dlugosc = Dlugosc(k);
    if (odc.empty()) {
        k.Uzytkownik.Komunikat(KomunikatBrakNaglowka);
        PokazZakladke(k, TZakladka::Wejscie);
        return;
    }
    const int n = static_cast<int>(odc.size());
    const double a1 = Kat(k, 2);
    const double a2 = Kat(k, 3);
    const double start = n == 1 ? Liczba(k, TEdytorId::Poczatek, 4) : odc.back().WezelKoncowy.OsRury;
    const TDaneRury rura = CzytajRure(k);
    double suma = 0.0;
    for (int i = 1; i < n; ++i) suma += odc[static_cast<size_t>(i)].Dlugosc;
    const TNowyOdcinek nowy = Przygotuj(k, dlugosc, a1, a2, suma);
    // Cut to nothing: the path already ends at the exit, a segment of 0 m is no segment.
    if (nowy.Dlugosc == 0.0) throw BladPola{E, 1, KomunikatPrzewiertDochodzi};

    PokazPrzygotowany(k, nowy, KomunikatPrzyciecieWprowadz);
    TOdcinek o;
    o.Numer = n;
    o.WezelPoczatkowy.OsRury = start;
    o.TypRury = rura.TypRury;
    o.SrednicaNominalna = rura.SrednicaNominalna;
    o.SrednicaZewnetrzna = rura.SrednicaZewnetrzna;
    o.RuraOslonowa = rura.RuraOslonowa;
    o.SrednicaOslony = rura.SrednicaOslony;
    UstawOdcinek(o, nowy);
    odc.push_back(std::move(o));
    TOdcinek& h = odc.front();
    h.TypRury = rura.TypRury;
    h.SrednicaNominalna = rura.SrednicaNominalna;
    h.OpisOslony = rura.OpisOslony;

    k.Uzytkownik.Status(0, TekstKomunikatu(StatusWprowadzonoOdcinek, {std::to_string(n)}));
    RegenerujPoZmianie(k, true);

    // The next segment starts with this one's end angle.
    TEdytor& e = k.Panel.Odcinek;
    k.Panel.OdcNumer.Ustaw(n + 1, n + 1);
    e[0] = std::to_string(k.Panel.OdcNumer.Pozycja);
    e[1] = "0,0";
    e[2] = e[3];
    e[4] = TekstOdcinekProsty;
    ZaznaczWiersz(k, E, 1);
    e.Wiersze[2].TylkoDoOdczytu = true;
    k.Panel.PrzyciskiOdcinkow = TPrzyciski{true, false, false};
}

void Zmien(TKontekst& k) {
    TOdcinki& odc = k.Dokument.Odcinki;
    const int n = LiczbaOdcinkow(odc);
    const int s = k.Panel.OdcNumer.Pozycja;
    if (s < 1 || s > n) return;
    const double dlugosc = Dlugosc(k);
    const double a1 = Kat(k, 2);
    const double a2 = Kat(k, 3);
    double suma = 0.0;
    for (int i = 1; i <= n; ++i)
        if (i != s) suma += odc[static_cast<size_t>(i)].Dlugosc;
    const TNowyOdcinek nowy = Przygotuj(k, dlugosc, a1, a2, suma);
    if (nowy.Dlugosc == 0.0) throw BladPola{E, 1, KomunikatOdcinekZerowy};

    PokazPrzygotowany(k, nowy, KomunikatPrzyciecieZmien);
    TOdcinek& o = odc[static_cast<size_t>(s)];
    o.Numer = s;
    UstawOdcinek(o, nowy);
    // The later segments follow: they start where and how the previous one ends.
    for (int j = s + 1; j <= n; ++j) {
        const TOdcinek& p = odc[static_cast<size_t>(j - 1)];
        TOdcinek& x = odc[static_cast<size_t>(j)];
        x.WezelPoczatkowy.OsRury = p.WezelKoncowy.OsRury;
        x.KatPoczatku = p.KatKonca;
        if (x.Rodzaj == RodzajProsty) {
            x.KatKonca = x.KatPoczatku;
            UstawGeometrieOdcinka(x, false);
        } else if (x.Rodzaj == RodzajKrzywy) {
            UstawGeometrieOdcinka(x, x.KatKonca != x.KatPoczatku);
        }
    }
    RegenerujPoZmianie(k, true);
}

} // namespace

bool DANE_btnOdcWprowadzClick(TKontekst& k) { return Chron(k, [&] { Wprowadz(k); }); }
bool DANE_btnOdcZmienClick(TKontekst& k) { return Chron(k, [&] { Zmien(k); }); }

void DANE_btnOdcUsunClick(TKontekst& k) {
    TOdcinki& odc = k.Dokument.Odcinki;
    const int n = LiczbaOdcinkow(odc);
    if (n < 1 || k.Panel.OdcNumer.Pozycja != n) return;
    const std::string rodzaj = odc.back().Rodzaj;
    odc.pop_back();
    k.Panel.OdcNumer.UstawMaksimum(n);
    UstawFokus(k, TKontrolka::updOdcNumer);
    DANE_updOdcNumerClick(k);
    k.Uzytkownik.Status(0, TekstKomunikatu(StatusUsunietoOdcinek, {rodzaj}));
    RegenerujPoZmianie(k, true);
    if (odc.size() == 1) k.Panel.Odcinek.Wiersze[2].TylkoDoOdczytu = false;
}

namespace {

// Rows 0..4 as the selector shows segment p (past the last one: the next new segment).
void PokazOdcinek(const TKontekst& k, TEdytor& e, int p) {
    const TOdcinki& odc = k.Dokument.Odcinki;
    e[0] = std::to_string(p);
    if (p > LiczbaOdcinkow(odc)) {
        // Without a header, or past its end, the new segment starts level.
        const size_t poprzedni = static_cast<size_t>(p - 1);
        const std::string kat = poprzedni < odc.size() ? Formatuj(k, odc[poprzedni].KatKonca, 1) : "0,0";
        e[1] = "0,0";
        e[2] = kat;
        e[3] = kat;
        e[4] = TekstOdcinekProsty;
    } else {
        const TOdcinek& o = odc[static_cast<size_t>(p)];
        e[1] = Formatuj(k, o.Dlugosc, 1);
        e[2] = Formatuj(k, o.KatPoczatku, 1);
        e[3] = Formatuj(k, o.KatKonca, 1);
        e[4] = o.Promien > 0.0 ? Formatuj(k, o.Promien, 1) : TekstOdcinekProsty;
    }
}

} // namespace

void DANE_updOdcNumerClick(TKontekst& k) {
    k.Panel.Fokus = TKontrolka::Brak;
    TEdytor& e = k.Panel.Odcinek;
    const int n = LiczbaOdcinkow(k.Dokument.Odcinki);
    const int p = k.Panel.OdcNumer.Pozycja;
    e.Wiersze[2].TylkoDoOdczytu = p != 1;
    PokazOdcinek(k, e, p);
    k.Panel.PrzyciskiOdcinkow = p > n ? TPrzyciski{true, false, false} : TPrzyciski{false, true, p == n};
}

bool OdcinekNiewprowadzony(const TKontekst& k) {
    if (k.Dokument.Odcinki.empty()) return false;
    const TEdytor& e = k.Panel.Odcinek;
    TEdytor wzor = e;
    PokazOdcinek(k, wzor, k.Panel.OdcNumer.Pozycja);
    for (int w = 1; w <= 3; ++w)
        if (Wpisano(e[w], wzor[w], k.Separator)) return true;
    return false;
}

bool DANE_vleOdcinekValidateEntry(TKontekst& k) {
    return Chron(k, [&] {
        const double l = Liczba(k, E, 1);
        const double a1 = Kat(k, 2);
        const double a2 = Kat(k, 3);
        TEdytor& e = k.Panel.Odcinek;
        e[1] = Formatuj(k, l, 1);
        e[2] = Formatuj(k, a1, 1);
        e[3] = Formatuj(k, a2, 1);
        const double l1 = TekstNaLiczbe(e[1], k.Separator);
        const double b1 = TekstNaLiczbe(e[2], k.Separator);
        const double b2 = TekstNaLiczbe(e[3], k.Separator);
        const double r = PromienLuku(l1, b1, b2);
        e[4] = b1 != b2 && std::isfinite(r) ? Formatuj(k, r, 3) : TekstOdcinekProsty;
    });
}

} // namespace wg
