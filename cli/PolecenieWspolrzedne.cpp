// wiertograf-cli wspolrzedne and podklad: the crossing in coordinates and its base map,
// through the same steps as the window's plan commands; the profile is saved under a new
// name. A file that cannot be read leaves no output file.

#include "Polecenia.h"

#include "entry/PlanPrzejscia.h"
#include "files/BladPliku.h"
#include "files/DaneTerenu.h"
#include "files/Profil.h"
#include "files/RysunekDxf.h"
#include "model/Liczby.h"
#include "podstawa/Komunikaty.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace wg::cli {

namespace {

// Parses an option's value; a text LiczbaZPliku refuses becomes a usage error naming both the
// option and the text, so the exit code is the bad-call one rather than the bad-file one.
double Liczba(const std::string& opcja, const std::string& tekst) {
    double v = 0.0;
    if (!LiczbaZPliku(tekst, v)) throw BladUzycia(TekstKomunikatu(BladCliWartoscOpcji, {opcja, tekst}));
    return v;
}

// "X,Y" with decimal points, or "X;Y" (then decimal commas may be used): X the northing.
TPunktGeodezyjny Punkt(const TWywolanie& w, const std::string& opcja, const std::string& polecenie) {
    const std::string* v = w.Wartosc(opcja);
    if (!v) throw BladUzycia(TekstKomunikatu(BladCliBrakOpcji, {polecenie, opcja}));
    // A semicolon always wins; without one, a comma splits only when it is the only comma.
    // "5.5,6.2" splits at index 3, "5,5;6,2" splits at the ';' into "5,5" and "6,2", and "5,5,6,2"
    // has neither and is refused.
    size_t z = v->find(';');
    if (z == std::string::npos && std::count(v->begin(), v->end(), ',') == 1) z = v->find(',');
    if (z == std::string::npos) throw BladUzycia(TekstKomunikatu(BladCliWspolrzedne, {opcja, *v}));
    return {Liczba(opcja, v->substr(0, z)), Liczba(opcja, v->substr(z + 1))};
}

// Checked before any file is read, so a wrong output name fails as a usage error and nothing is
// written.
void WymagajWgf(const std::string& polecenie, const std::string& wyjscie) {
    if (Rozszerzenie(wyjscie) != ".wgf") throw BladUzycia(TekstKomunikatu(BladCliRozszerzenieWgf, {polecenie, wyjscie}));
}

// The messages of the steps: a refusal fails the command, the rest are warnings.
void Uwagi(const TWywolanie& w, const TUzytkownikBezOkna& u) {
    // Called only after the step succeeded, so every message the step left is printed to the error
    // stream as a warning.
    for (const std::string& t : u.Komunikaty) w.Bledy << "Uwaga: " << t << '\n';
}

} // namespace

// Returns nullopt without --uklad. The "EPSG:" or "epsg:" prefix is stripped only when something
// follows it, so a bare "EPSG:" fails the digit test. Zero is refused, and NazwaUkladu is called
// only so that an unknown code throws, its BladUkladu being turned into a usage error.
std::optional<int> UkladZOpcji(const TWywolanie& w) {
    const std::string* v = w.Wartosc("--uklad");
    if (!v) return std::nullopt;
    std::string s = *v;
    if (s.size() > 5 && (s.rfind("EPSG:", 0) == 0 || s.rfind("epsg:", 0) == 0)) s = s.substr(5);
    int kod = 0;
    // At most nine digits keeps the value below 1000000000, so std::stoi cannot go out of int's
    // range.
    const bool cyfry = !s.empty() && s.size() <= 9 && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (cyfry) kod = std::stoi(s);
    if (!cyfry || kod <= 0) throw BladUzycia(TekstKomunikatu(BladCliUklad, {"--uklad", *v}));
    try {
        (void)NazwaUkladu(kod);
    } catch (const BladUkladu& b) {
        throw BladUzycia(b.what());
    }
    return kod;
}

// Positional 0 is the input profile and 1 the output. Every option is checked before the profile
// is loaded, so a bad call reads no file.
int Wspolrzedne(const TWywolanie& w) {
    w.WymagajPozycyjnych(2);
    const std::string& wyjscie = w.Pozycyjne[1];
    WymagajWgf("wspolrzedne", wyjscie);
    TWspolrzednePrzejscia x;
    const std::optional<int> uklad = UkladZOpcji(w);
    if (!uklad) throw BladUzycia(TekstKomunikatu(BladCliBrakOpcji, {"wspolrzedne", "--uklad"}));
    x.Uklad = *uklad;
    x.Wejscie = Punkt(w, "--wejscie", "wspolrzedne");
    x.Wyjscie = Punkt(w, "--wyjscie", "wspolrzedne");
    std::optional<TUstawieniaPlanu> ustawienia;
    if (const std::string* v = w.Wartosc("--pas")) {
        const double pas = Liczba("--pas", *v);
        if (pas < 0) throw BladUzycia(TekstKomunikatu(BladCliUjemna, {"--pas", *v}));
        ustawienia = TUstawieniaPlanu{pas};
    }
    // Entry equal to exit is refused before anything is loaded.
    if (x.Wejscie == x.Wyjscie) throw BladUzycia(KomunikatTerenuPlan);

    TDokument d;
    ZaladujProfil(w.Pozycyjne[0], d);
    TStanWprowadzania stan;
    TUzytkownikBezOkna u;
    MiernikTekstu miernik;
    TKontekst k(d, stan, u, miernik, w.Separator);
    // On failure the step's last message, or KomunikatBrakProfilu when it left none, becomes a
    // file error thrown before ZapiszProfil, so no output file appears.
    if (!UstawWspolrzedne(k, x, ustawienia))
        throw BladPliku(u.Komunikaty.empty() ? KomunikatBrakProfilu : u.Komunikaty.back());
    Uwagi(w, u);
    ZapiszProfil(d, wyjscie);
    // Coordinates are printed with three decimals in the chosen decimal separator.
    const auto L = [&](double v) { return FormatujLiczbe(v, 3, w.Separator); };
    w.Wyjscie << TekstKomunikatu(StatusWspolrzedneCli, {OpisUkladu(x.Uklad), L(x.Wejscie.X), L(x.Wejscie.Y),
                                                        L(x.Wyjscie.X), L(x.Wyjscie.Y)})
              << '\n';
    return KodSukces;
}

// Positionals are the profile, the DXF map and the output. --uklad is optional here; without it 0
// is passed on as the system code.
int Podklad(const TWywolanie& w) {
    w.WymagajPozycyjnych(3);
    const std::string& mapa = w.Pozycyjne[1];
    const std::string& wyjscie = w.Pozycyjne[2];
    if (Rozszerzenie(mapa) != ".dxf") throw BladUzycia(TekstKomunikatu(BladCliFormatWejscia, {mapa, ".dxf"}));
    WymagajWgf("podklad", wyjscie);
    const std::optional<int> uklad = UkladZOpcji(w);
    double korytarz = DomyslnyKorytarz;
    if (const std::string* v = w.Wartosc("--korytarz")) {
        korytarz = Liczba("--korytarz", *v);
        // The negated comparison also refuses zero and NaN, reporting them with the same message
        // as negative values.
        if (!(korytarz > 0)) throw BladUzycia(TekstKomunikatu(BladCliUjemna, {"--korytarz", *v}));
    }

    TDokument d;
    ZaladujProfil(w.Pozycyjne[0], d);
    // The profile must already carry crossing coordinates; otherwise it fails before the DXF is
    // even read.
    const std::optional<TWspolrzednePrzejscia> x = CzytajWspolrzedne(d.Rozszerzenia);
    if (!x) throw BladPliku(KomunikatPlanBezWspolrzednych);
    const TRysunek r = WczytajRysunekDxf(mapa);
    TStanWprowadzania stan;
    TUzytkownikBezOkna u;
    MiernikTekstu miernik;
    TKontekst k(d, stan, u, miernik, w.Separator);
    // Only the map's file name, without its directory, is passed on with the drawing.
    if (!WczytajPodkladMapy(k, r, uklad.value_or(0), std::filesystem::path(mapa).filename().string(), korytarz))
        throw BladPliku(u.Komunikaty.empty() ? KomunikatPodkladPusty : u.Komunikaty.back());
    Uwagi(w, u);
    ZapiszProfil(d, wyjscie);
    // The step's last status line is the command's report.
    w.Wyjscie << u.OstatniStatus << '\n';
    return KodSukces;
}

} // namespace wg::cli
