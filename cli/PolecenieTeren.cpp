// wiertograf-cli teren: terrain ordinates from a survey file enter a profile, through
// the same preparation and entry operation as the window's import, and the profile is
// saved under a new name. A file that cannot be read leaves no output file.

#include "Polecenia.h"

#include "entry/ImportTerenu.h"
#include "files/BladPliku.h"
#include "files/Profil.h"

#include <algorithm>
#include <optional>

namespace wg::cli {

namespace {

class TUzytkownikTerenu : public IUzytkownik {
  public:
    std::vector<std::string> Komunikaty;
    std::string StatusTekst;

    void Komunikat(const std::string& t) override { Komunikaty.push_back(t); }
    bool Pytanie(const std::string&) override { return false; }
    void Status(int, const std::string& t) override { StatusTekst = t; }
    std::optional<std::string> WybierzPlik(const TOknoPliku&) override { return std::nullopt; }
    void Tytul(const std::string&) override {}
    void PoziomPorownawczy(const std::string&) override {}
    void Skale(int, int) override {}
    void ResetujWidok(bool) override {}
    TWidokTabelki Widok() override { return WidokNominalny(); }
    void Odswiez() override {}
};

double Liczba(const std::string& opcja, const std::string& tekst) {
    double v = 0.0;
    if (!LiczbaZPliku(tekst, v)) throw BladUzycia("wartość opcji " + opcja + " nie jest liczbą: „" + tekst + "”");
    return v;
}

// "X,Y" with decimal points, or "X;Y" (then decimal commas may be used).
std::optional<TPunktPlanu> Punkt(const TWywolanie& w, const std::string& opcja) {
    const std::string* v = w.Wartosc(opcja);
    if (!v) return std::nullopt;
    size_t z = v->find(';');
    if (z == std::string::npos && std::count(v->begin(), v->end(), ',') == 1) z = v->find(',');
    if (z == std::string::npos)
        throw BladUzycia("opcja " + opcja + " wymaga współrzędnych w postaci X,Y albo X;Y: „" + *v + "”");
    return TPunktPlanu{Liczba(opcja, v->substr(0, z)), Liczba(opcja, v->substr(z + 1)), 0.0};
}

} // namespace

int Teren(const TWywolanie& w) {
    w.WymagajPozycyjnych(3);
    const std::string& wyjscie = w.Pozycyjne[2];
    if (Rozszerzenie(wyjscie) != ".wgf")
        throw BladUzycia("plik wyjściowy polecenia teren musi mieć rozszerzenie .wgf: „" + wyjscie + "”");
    TUstawieniaTerenu u;
    u.Wejscie = Punkt(w, "--wejscie");
    u.Wyjscie = Punkt(w, "--wyjscie");
    if (u.Wejscie.has_value() != u.Wyjscie.has_value())
        throw BladUzycia("opcje --wejscie i --wyjscie podaje się razem");
    if (const std::string* v = w.Wartosc("--odsuniecie")) u.Odsuniecie = Liczba("--odsuniecie", *v);
    if (const std::string* v = w.Wartosc("--przerzedzenie")) u.Przerzedzenie = Liczba("--przerzedzenie", *v);
    if (const std::string* v = w.Wartosc("--kilometraz-wejscia"))
        u.KilometrazWejscia = Liczba("--kilometraz-wejscia", *v);
    if (u.Odsuniecie < 0 || u.Przerzedzenie < 0) throw BladUzycia("odsunięcie i przerzedzenie nie mogą być ujemne");
    if (const std::string* v = w.Wartosc("--powierzchnia")) u.Powierzchnia = *v;
    if (const std::string* v = w.Wartosc("--powierzchnia-projektowana")) u.PowierzchniaProjektowana = *v;

    TDokument d;
    ZaladujProfil(w.Pozycyjne[0], d);
    const TDaneTerenu dane = WczytajDaneTerenu(w.Pozycyjne[1]);
    if (const auto* t = std::get_if<TTekstTerenu>(&dane)) {
        u.Forma = u.Wejscie ? TFormaTekstu::Pomiar : TFormaTekstu::Profil;
        u.Kolumny = DomyslneKolumny(*t, u.Forma);
    }
    const double dlugosc = d.Odcinki.empty() ? 0.0 : d.Odcinki.front().Dlugosc;
    const TPodgladTerenu podglad = PrzygotujTeren(dane, u, dlugosc);

    TStanWprowadzania stan;
    TUzytkownikTerenu uzytkownik;
    MiernikTekstu miernik;
    TKontekst k(d, stan, uzytkownik, miernik, w.Separator);
    if (!WprowadzRzedneTerenu(k, podglad, w.Ma("--zastap")))
        throw BladPliku(uzytkownik.Komunikaty.empty() ? KomunikatBleduOtwarcia : uzytkownik.Komunikaty.back());
    for (const std::string& t : podglad.Uwagi) w.Bledy << "Uwaga: " << t << '\n';
    for (const std::string& t : uzytkownik.Komunikaty) w.Bledy << "Uwaga: " << t << '\n';
    ZapiszProfil(d, wyjscie);
    w.Wyjscie << uzytkownik.StatusTekst << '\n';
    return KodSukces;
}

} // namespace wg::cli
