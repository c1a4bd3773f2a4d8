// wiertograf-cli wstaw: a drawing (DXF, WMF or the program's drawing file) placed into a
// profile through the same step as the window's "Wstaw rysunek ...", and the profile saved
// under a new name. A file that cannot be read leaves no output file.

#include "Polecenia.h"

#include "entry/WstawianieRysunkow.h"
#include "files/BladPliku.h"
#include "files/DaneTerenu.h"
#include "files/Profil.h"
#include "podstawa/Komunikaty.h"

#include <algorithm>
#include <filesystem>

namespace wg::cli {

namespace {

// Same rule as the other commands: a text LiczbaZPliku refuses is a usage error naming the option.
double Liczba(const std::string& opcja, const std::string& tekst) {
    double v = 0.0;
    if (!LiczbaZPliku(tekst, v)) throw BladUzycia(TekstKomunikatu(BladCliWartoscOpcji, {opcja, tekst}));
    return v;
}

// "ODLEGLOSC,RZEDNA" with decimal points, or "ODLEGLOSC;RZEDNA" (then with decimal commas too).
std::pair<double, double> Miejsce(const std::string& v) {
    // "12.5,101.3" splits at its one comma and "12,5;101,3" at the semicolon. "12,5,101,3" has
    // three commas and no semicolon, so it is refused, as is either half that LiczbaZPliku
    // rejects.
    size_t z = v.find(';');
    if (z == std::string::npos && std::count(v.begin(), v.end(), ',') == 1) z = v.find(',');
    double a = 0.0, b = 0.0;
    if (z == std::string::npos || !LiczbaZPliku(v.substr(0, z), a) || !LiczbaZPliku(v.substr(z + 1), b))
        throw BladUzycia(TekstKomunikatu(BladCliMiejsce, {v}));
    return {a, b};
}

} // namespace

// Positionals are the profile, the drawing and the output. Extension, place, scale and angle are
// all checked before the profile is loaded.
int Wstaw(const TWywolanie& w) {
    w.WymagajPozycyjnych(3);
    const std::string& profil = w.Pozycyjne[0];
    const std::string& rysunek = w.Pozycyjne[1];
    const std::string& wyjscie = w.Pozycyjne[2];
    const std::string rodzaj = Rozszerzenie(rysunek);
    if (rodzaj != ".dxf" && rodzaj != ".wmf" && rodzaj != ".wgr")
        throw BladUzycia(TekstKomunikatu(BladCliFormatWejscia, {rysunek, ".dxf, .wmf, .wgr"}));
    if (Rozszerzenie(wyjscie) != ".wgf") throw BladUzycia(TekstKomunikatu(BladCliRozszerzenieWgf, {"wstaw", wyjscie}));
    const std::string* miejsce = w.Wartosc("--miejsce");
    if (!miejsce) throw BladUzycia(BladCliBrakMiejsca);
    const auto [odleglosc, rzedna] = Miejsce(*miejsce);
    std::optional<double> skala;
    if (const std::string* v = w.Wartosc("--skala")) {
        double s = 0.0;
        // The scale must parse and lie within NajmniejszaSkala..NajwiekszaSkala, both ends
        // allowed.
        if (!LiczbaZPliku(*v, s) || s < NajmniejszaSkala || s > NajwiekszaSkala)
            throw BladUzycia(TekstKomunikatu(BladCliSkalaRysunku, {*v}));
        skala = s;
    }
    // Without --kat the angle is 0.
    const double kat = w.Wartosc("--kat") ? Liczba("--kat", *w.Wartosc("--kat")) : 0.0;

    TDokument d;
    ZaladujProfil(profil, d);
    TWybranyRysunek r{std::filesystem::path(rysunek).filename().string(), WczytajRysunekDoWstawienia(rysunek)};
    TRysunekWstawiony x;
    x.Nazwa = r.Nazwa;
    x.Rysunek = r.Wczytany.Rysunek;
    // MiejscePoczatkowe gives this profile's default placement for the drawing; the given
    // distance, level and angle then overwrite it, --pod puts the drawing under the others, and
    // the scale changes only when --skala was given.
    x.Miejsce = MiejscePoczatkowe(d, *x.Rysunek);
    x.Miejsce.Odleglosc = odleglosc;
    x.Miejsce.Rzedna = rzedna;
    x.Miejsce.Kat = kat;
    x.Miejsce.NadRysunkiem = !w.Ma("--pod");
    if (skala) x.Miejsce.Skala = *skala;

    TStanWprowadzania stan;
    TUzytkownikBezOkna uzytkownik;
    MiernikTekstu miernik;
    TKontekst k(d, stan, uzytkownik, miernik, w.Separator);
    // On failure the last message, or KomunikatBleduOtwarcia without one, is thrown before saving,
    // so no output file appears.
    if (!WstawRysunekDoProfilu(k, std::move(x)))
        throw BladPliku(uzytkownik.Komunikaty.empty() ? KomunikatBleduOtwarcia : uzytkownik.Komunikaty.back());
    // Items reported as out of range by the drawing's reader are only warned about, after the
    // drawing went in.
    if (r.Wczytany.PozaZakresem > 0)
        w.Bledy << "Uwaga: "
                << TekstKomunikatu(KomunikatRysunekPozaZakresem, {std::to_string(r.Wczytany.PozaZakresem)}) << '\n';
    ZapiszProfil(d, wyjscie);
    w.Wyjscie << TekstWstawienia(r) << '\n';
    return KodSukces;
}

} // namespace wg::cli
