#include "DaneTerenu.h"

#include "BladPliku.h"
#include "OperacjePlikowe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace wg {

namespace {

bool Odstep(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Przytnij(std::string_view s) {
    while (!s.empty() && Odstep(s.front())) s.remove_prefix(1);
    while (!s.empty() && Odstep(s.back())) s.remove_suffix(1);
    return s;
}

bool Cyfra(char c) { return c >= '0' && c <= '9'; }

} // namespace

bool LiczbaZPliku(std::string_view tekst, double& wynik) {
    tekst = Przytnij(tekst);
    if (!tekst.empty() && tekst.front() == '+') tekst.remove_prefix(1);
    // Only digits, one sign, one decimal mark and an exponent: from_chars alone would
    // also take "inf", "nan" and hexadecimal forms.
    if (tekst.empty() || tekst.size() > 64) return false;
    std::string kopia(tekst);
    bool cyfry = false;
    for (char& c : kopia) {
        if (c == ',') c = '.';
        if (Cyfra(c)) cyfry = true;
        else if (c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E') return false;
    }
    if (!cyfry) return false;
    double v = 0.0;
    const auto [koniec, blad] = std::from_chars(kopia.data(), kopia.data() + kopia.size(), v);
    if (blad != std::errc() || koniec != kopia.data() + kopia.size() || !std::isfinite(v)) return false;
    wynik = v;
    return true;
}

void SprawdzTrescTerenu(std::string_view tresc) {
    if (tresc.size() > NajwiekszyPlikTerenu)
        throw BladPliku(TekstKomunikatu(KomunikatTerenuZaDuzy, {std::to_string(tresc.size() >> 20)}));
    // A file padded or damaged with NUL bytes is no text a surveyor's program writes.
    if (tresc.find('\0') != std::string_view::npos) throw BladPliku(KomunikatTerenuNul);
}

namespace {

// Whether the line has a decimal point between digits.
bool KropkaDziesietna(std::string_view l) {
    for (size_t i = 1; i + 1 < l.size(); ++i)
        if (l[i] == '.' && Cyfra(l[i - 1]) && Cyfra(l[i + 1])) return true;
    return false;
}

bool Komentarz(std::string_view l) {
    return l.starts_with('#') || l.starts_with("//") || l.starts_with('*');
}

// Calls f with each field of the line, at most NajwiecejPolWiersza of them.
template <class F> void ZaKazdymPolem(std::string_view l, TSeparatorTekstu sep, F&& f) {
    uint32_t n = 0;
    if (sep == TSeparatorTekstu::Odstepy) {
        size_t i = 0;
        while (i < l.size() && n < NajwiecejPolWiersza) {
            while (i < l.size() && Odstep(l[i])) ++i;
            const size_t p = i;
            while (i < l.size() && !Odstep(l[i])) ++i;
            if (i > p) {
                f(l.substr(p, i - p));
                ++n;
            }
        }
        return;
    }
    const char znak = sep == TSeparatorTekstu::Srednik ? ';' : sep == TSeparatorTekstu::Tabulator ? '\t' : ',';
    size_t p = 0;
    while (n < NajwiecejPolWiersza) {
        const size_t z = l.find(znak, p);
        const std::string_view pole = Przytnij(l.substr(p, z == std::string_view::npos ? std::string_view::npos : z - p));
        // A separator closing the line leaves no field.
        if (z == std::string_view::npos && pole.empty() && n > 0) break;
        f(pole);
        ++n;
        if (z == std::string_view::npos) break;
        p = z + 1;
    }
}

template <class F> void ZaKazdaLinia(std::string_view tresc, F&& f) {
    int numer = 0;
    size_t p = 0;
    while (p < tresc.size()) {
        size_t z = tresc.find('\n', p);
        if (z == std::string_view::npos) z = tresc.size();
        f(++numer, Przytnij(tresc.substr(p, z - p)));
        p = z + 1;
    }
}

[[noreturn]] void BladWiersza(int linia) {
    throw BladPliku(TekstKomunikatu(KomunikatTerenuWiersz, {std::to_string(linia)}));
}

double Pole(const TTekstTerenu& t, const TWierszTekstu& w, int kolumna) {
    const std::optional<double> v = t.Pole(w, kolumna);
    if (!v) BladWiersza(w.Linia);
    return *v;
}

double Rzedna(const TTekstTerenu& t, const TWierszTekstu& w, int kolumna) {
    const double v = Pole(t, w, kolumna);
    if (!RzednaTerenuWZakresie(v))
        throw BladPliku(TekstKomunikatu(KomunikatTerenuRzednaWiersz, {std::to_string(w.Linia)}));
    return v;
}

} // namespace

std::optional<double> TTekstTerenu::Pole(const TWierszTekstu& w, int k) const {
    if (k < 0 || static_cast<uint32_t>(k) >= w.Liczba) return std::nullopt;
    const double v = Pola[size_t{w.Pierwsze} + static_cast<size_t>(k)];
    if (std::isnan(v)) return std::nullopt;
    return v;
}

TTekstTerenu CzytajTekstTerenu(std::string_view tresc) {
    SprawdzTrescTerenu(tresc);
    if (tresc.starts_with("\xEF\xBB\xBF")) tresc.remove_prefix(3);
    TTekstTerenu t;
    bool srednik = false, tabulator = false, kropka = false, przecinek = false;
    ZaKazdaLinia(tresc, [&](int, std::string_view l) {
        if (l.empty() || Komentarz(l)) return;
        srednik = srednik || l.find(';') != std::string_view::npos;
        tabulator = tabulator || l.find('\t') != std::string_view::npos;
        kropka = kropka || KropkaDziesietna(l);
        przecinek = przecinek || l.find(',') != std::string_view::npos;
    });
    // With decimal points a comma can only separate fields; without a comma the blanks do
    // ("0 100.5").
    t.Separator = srednik                 ? TSeparatorTekstu::Srednik
                  : tabulator             ? TSeparatorTekstu::Tabulator
                  : kropka && przecinek   ? TSeparatorTekstu::Przecinek
                                          : TSeparatorTekstu::Odstepy;
    constexpr double brak = std::numeric_limits<double>::quiet_NaN();
    ZaKazdaLinia(tresc, [&](int numer, std::string_view l) {
        if (l.empty()) return;
        if (Komentarz(l)) {
            ++t.PominieteLinie;
            return;
        }
        const size_t pierwsze = t.Pola.size();
        bool liczba = false;
        ZaKazdymPolem(l, t.Separator, [&](std::string_view pole) {
            double v = 0.0;
            const bool jest = LiczbaZPliku(pole, v);
            liczba = liczba || jest;
            t.Pola.push_back(jest ? v : brak);
        });
        if (!liczba) {
            t.Pola.resize(pierwsze);
            ++t.PominieteLinie;
            return;
        }
        if (t.Wiersze.size() == NajwiecejPunktowTerenu)
            throw BladPliku(KomunikatTerenuZaDuzoPunktow);
        t.Wiersze.push_back(
            {numer, static_cast<uint32_t>(pierwsze), static_cast<uint32_t>(t.Pola.size() - pierwsze)});
    });
    if (t.Wiersze.empty()) throw BladPliku(KomunikatTerenuBrakDanych);
    return t;
}

TKolumnyTekstu DomyslneKolumny(const TTekstTerenu& t, TFormaTekstu forma) {
    TKolumnyTekstu k;
    if (t.Wiersze.empty()) return k;
    const TWierszTekstu& w = t.Wiersze.front();
    if (forma == TFormaTekstu::Profil) {
        k.Projektowany = w.Liczba >= 3 ? 2 : -1;
    } else if (w.Liczba >= 4 || !t.Pole(w, 0)) {
        k.Numer = 0;
        k.X = 1;
        k.Y = 2;
        k.Z = 3;
    }
    return k;
}

bool WygladaNaPomiar(const TTekstTerenu& t) {
    if (t.Wiersze.empty()) return false;
    const TKolumnyTekstu k = DomyslneKolumny(t, TFormaTekstu::Pomiar);
    const size_t n = std::min<size_t>(t.Wiersze.size(), 50);
    size_t takie = 0;
    for (size_t i = 0; i < n; ++i) {
        const TWierszTekstu& w = t.Wiersze[i];
        const auto x = t.Pole(w, k.X), y = t.Pole(w, k.Y), z = t.Pole(w, k.Z);
        if (w.Liczba < 3 || w.Liczba > 4 || !x || !y || !z) continue;
        // A level is metres above the sea; plan coordinates of a grid are ten times that
        // and more. Two levels of the profile form are alike, so it never looks so.
        if (std::min(std::abs(*x), std::abs(*y)) > 10.0 * std::max(std::abs(*z), 1.0)) ++takie;
    }
    return 2 * takie > n;
}

TFormaTekstu WykryjFormeTekstu(const TTekstTerenu& t) {
    if (t.Wiersze.empty()) return TFormaTekstu::Profil;
    const TWierszTekstu& w = t.Wiersze.front();
    const std::optional<double> pierwsze = t.Pole(w, 0);
    if (w.Liczba >= 4 || !pierwsze || std::abs(*pierwsze) > 100000.0 || WygladaNaPomiar(t))
        return TFormaTekstu::Pomiar;
    return TFormaTekstu::Profil;
}

std::vector<TPunktTerenu> PunktyProfilu(const TTekstTerenu& t, const TKolumnyTekstu& k) {
    std::vector<TPunktTerenu> punkty;
    punkty.reserve(t.Wiersze.size());
    for (const TWierszTekstu& w : t.Wiersze) {
        TPunktTerenu p;
        p.Odleglosc = Pole(t, w, k.Odleglosc);
        p.TerenIstniejacy = Rzedna(t, w, k.Istniejacy);
        if (k.Projektowany >= 0) p.TerenProjektowany = Rzedna(t, w, k.Projektowany);
        punkty.push_back(p);
    }
    return punkty;
}

std::vector<TPunktPlanu> PunktyPomiaru(const TTekstTerenu& t, const TKolumnyTekstu& k) {
    std::vector<TPunktPlanu> punkty;
    punkty.reserve(t.Wiersze.size());
    for (const TWierszTekstu& w : t.Wiersze) punkty.push_back({Pole(t, w, k.X), Pole(t, w, k.Y), Rzedna(t, w, k.Z)});
    return punkty;
}

TDaneTerenu WczytajDaneTerenu(const std::filesystem::path& sciezka) {
    std::string rozszerzenie = sciezka.extension().string();
    for (char& c : rozszerzenie) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // A regular file too large is refused before a byte of it is held.
    std::error_code blad;
    if (std::filesystem::is_regular_file(sciezka, blad)) {
        const std::uintmax_t rozmiar = std::filesystem::file_size(sciezka, blad);
        if (!blad && rozmiar > NajwiekszyPlikTerenu)
            throw BladPliku(TekstKomunikatu(KomunikatTerenuZaDuzy, {std::to_string(rozmiar >> 20)}));
    }
    const std::string tresc = WczytajPlik(sciezka, KomunikatBleduOtwarcia);
    SprawdzTrescTerenu(tresc);
    if (rozszerzenie == ".xml" || rozszerzenie == ".landxml") return CzytajLandXml(tresc);
    if (rozszerzenie == ".dxf") return CzytajDxfTerenu(tresc);
    return CzytajTekstTerenu(tresc);
}

} // namespace wg
