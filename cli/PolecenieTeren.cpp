// wiertograf-cli teren: terrain ordinates from a survey file enter a profile, through
// the same preparation and entry operation as the window's import, and the profile is
// saved under a new name. A file that cannot be read leaves no output file.

#include "Polecenia.h"

#include "entry/ImportTerenu.h"
#include "files/BladPliku.h"
#include "files/Profil.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace wg::cli {

namespace {

double Liczba(const std::string& opcja, const std::string& tekst) {
    double v = 0.0;
    if (!LiczbaZPliku(tekst, v)) throw BladUzycia(TekstKomunikatu(BladCliWartoscOpcji, {opcja, tekst}));
    return v;
}

double Nieujemna(const TWywolanie& w, const std::string& opcja, double domyslna) {
    const std::string* v = w.Wartosc(opcja);
    if (!v) return domyslna;
    const double x = Liczba(opcja, *v);
    if (x < 0) throw BladUzycia(TekstKomunikatu(BladCliUjemna, {opcja, *v}));
    return x;
}

// "X,Y" with decimal points, or "X;Y" (then decimal commas may be used).
std::optional<TPunktPlanu> Punkt(const TWywolanie& w, const std::string& opcja) {
    const std::string* v = w.Wartosc(opcja);
    if (!v) return std::nullopt;
    size_t z = v->find(';');
    if (z == std::string::npos && std::count(v->begin(), v->end(), ',') == 1) z = v->find(',');
    if (z == std::string::npos) throw BladUzycia(TekstKomunikatu(BladCliWspolrzedne, {opcja, *v}));
    return TPunktPlanu{Liczba(opcja, v->substr(0, z)), Liczba(opcja, v->substr(z + 1)), 0.0};
}

// The role of each column in turn: nr, x, y, z (survey points) or odl, teren, proj (the
// profile form); "-" passes a column over.
TKolumnyTekstu Kolumny(const std::string& opis, TFormaTekstu& forma) {
    TKolumnyTekstu k{-1, -1, -1, -1, -1, -1, -1};
    const std::pair<const char*, int TKolumnyTekstu::*> role[] = {
        {"nr", &TKolumnyTekstu::Numer}, {"x", &TKolumnyTekstu::X},           {"y", &TKolumnyTekstu::Y},
        {"z", &TKolumnyTekstu::Z},      {"odl", &TKolumnyTekstu::Odleglosc}, {"teren", &TKolumnyTekstu::Istniejacy},
        {"proj", &TKolumnyTekstu::Projektowany},
    };
    const auto Blad = [&] { return BladUzycia(TekstKomunikatu(BladCliKolumny, {opis})); };
    int kolumna = 0;
    size_t p = 0;
    while (true) {
        const size_t z = opis.find(',', p);
        const std::string rola = opis.substr(p, z == std::string::npos ? std::string::npos : z - p);
        if (rola != "-") {
            const auto r = std::find_if(std::begin(role), std::end(role), [&](const auto& x) { return rola == x.first; });
            if (r == std::end(role) || k.*(r->second) >= 0) throw Blad();
            k.*(r->second) = kolumna;
        }
        ++kolumna;
        if (z == std::string::npos) break;
        p = z + 1;
    }
    const bool pomiar = k.X >= 0 || k.Y >= 0 || k.Z >= 0;
    const bool profil = k.Odleglosc >= 0 || k.Istniejacy >= 0 || k.Projektowany >= 0;
    if (pomiar == profil) throw Blad();
    if (pomiar && (k.X < 0 || k.Y < 0 || k.Z < 0)) throw Blad();
    if (profil && (k.Odleglosc < 0 || k.Istniejacy < 0)) throw Blad();
    forma = pomiar ? TFormaTekstu::Pomiar : TFormaTekstu::Profil;
    return k;
}

std::optional<double> Jednostka(const TWywolanie& w) {
    const std::string* v = w.Wartosc("--jednostki");
    if (!v) return std::nullopt;
    if (*v == "m") return 1.0;
    if (*v == "ft") return 0.3048;
    if (*v == "ftus") return 1200.0 / 3937.0;
    throw BladUzycia(TekstKomunikatu(BladCliJednostki, {*v}));
}

} // namespace

int Teren(const TWywolanie& w) {
    w.WymagajPozycyjnych(3);
    const std::string& wyjscie = w.Pozycyjne[2];
    if (Rozszerzenie(wyjscie) != ".wgf") throw BladUzycia(TekstKomunikatu(BladCliRozszerzenieWgf, {"teren", wyjscie}));
    TUstawieniaTerenu u;
    u.Wejscie = Punkt(w, "--wejscie");
    u.Wyjscie = Punkt(w, "--wyjscie");
    if (u.Wejscie.has_value() != u.Wyjscie.has_value()) throw BladUzycia(BladCliWejscieWyjscie);
    u.Odsuniecie = Nieujemna(w, "--odsuniecie", u.Odsuniecie);
    u.Przerzedzenie = Nieujemna(w, "--przerzedzenie", 0.0);
    u.OdstepMin = Nieujemna(w, "--odstep-min", 0.0);
    if (const std::string* v = w.Wartosc("--kilometraz-wejscia"))
        u.KilometrazWejscia = Liczba("--kilometraz-wejscia", *v);
    if (const std::string* v = w.Wartosc("--trasa")) u.Trasa = *v;
    if (const std::string* v = w.Wartosc("--powierzchnia")) u.Powierzchnia = *v;
    if (const std::string* v = w.Wartosc("--powierzchnia-projektowana")) u.PowierzchniaProjektowana = *v;
    // Each --warstwa names one layer whole: a layer's name may hold commas.
    for (const auto& [opcja, wartosc] : w.Wartosci)
        if (opcja == "--warstwa") {
            if (!u.Warstwy) u.Warstwy.emplace();
            u.Warstwy->push_back(wartosc);
        }
    u.Jednostka = Jednostka(w);
    u.Konce = !w.Ma("--bez-koncow");
    u.Uklad = UkladZOpcji(w).value_or(0);
    const std::string* kolumny = w.Wartosc("--kolumny");
    std::optional<TFormaTekstu> formaKolumn;
    if (kolumny) {
        TFormaTekstu f{};
        u.Kolumny = Kolumny(*kolumny, f);
        formaKolumn = f;
    }

    TDokument d;
    ZaladujProfil(w.Pozycyjne[0], d);
    const TDaneTerenu dane = WczytajDaneTerenu(w.Pozycyjne[1]);
    if (const auto* t = std::get_if<TTekstTerenu>(&dane)) {
        u.Forma = formaKolumn.value_or(u.Wejscie ? TFormaTekstu::Pomiar : TFormaTekstu::Profil);
        if (!kolumny) u.Kolumny = DomyslneKolumny(*t, u.Forma);
        // Survey points read as distances would be millions of metres long: without the
        // line to project them onto, such a file is refused.
        if (!u.Wejscie && (u.Forma == TFormaTekstu::Pomiar || (!kolumny && WygladaNaPomiar(*t))))
            throw BladUzycia(KomunikatTerenuPomiarBezKoncow);
    }
    const double dlugosc = d.Odcinki.empty() ? 0.0 : d.Odcinki.front().Dlugosc;
    const TPodgladTerenu podglad = PrzygotujTeren(dane, u, dlugosc);

    TStanWprowadzania stan;
    TUzytkownikBezOkna uzytkownik;
    MiernikTekstu miernik;
    TKontekst k(d, stan, uzytkownik, miernik, w.Separator);
    if (!WprowadzRzedneTerenu(k, podglad, w.Ma("--zastap")))
        throw BladPliku(uzytkownik.Komunikaty.empty() ? KomunikatBleduOtwarcia : uzytkownik.Komunikaty.back());
    for (const std::string& t : podglad.Uwagi) w.Bledy << "Uwaga: " << t << '\n';
    for (const std::string& t : uzytkownik.Komunikaty) w.Bledy << "Uwaga: " << t << '\n';
    ZapiszProfil(d, wyjscie);
    w.Wyjscie << uzytkownik.OstatniStatus << '\n';
    return KodSukces;
}

} // namespace wg::cli
