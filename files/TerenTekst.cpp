#include "DaneTerenu.h"

#include "BladPliku.h"
#include "OperacjePlikowe.h"

#include <charconv>
#include <cmath>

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

namespace {

// Whether the line has a decimal point between digits: then a comma separates fields.
bool KropkaDziesietna(std::string_view l) {
    for (size_t i = 1; i + 1 < l.size(); ++i)
        if (l[i] == '.' && Cyfra(l[i - 1]) && Cyfra(l[i + 1])) return true;
    return false;
}

bool Komentarz(std::string_view l) {
    return l.starts_with('#') || l.starts_with("//") || l.starts_with('*');
}

std::vector<std::string> Podziel(std::string_view l, TSeparatorTekstu sep) {
    std::vector<std::string> pola;
    if (sep == TSeparatorTekstu::Odstepy) {
        size_t i = 0;
        while (i < l.size()) {
            while (i < l.size() && Odstep(l[i])) ++i;
            const size_t p = i;
            while (i < l.size() && !Odstep(l[i])) ++i;
            if (i > p) pola.emplace_back(l.substr(p, i - p));
        }
        return pola;
    }
    const char znak = sep == TSeparatorTekstu::Srednik ? ';' : sep == TSeparatorTekstu::Tabulator ? '\t' : ',';
    size_t p = 0;
    while (true) {
        const size_t z = l.find(znak, p);
        pola.emplace_back(Przytnij(l.substr(p, z == std::string_view::npos ? std::string_view::npos : z - p)));
        if (z == std::string_view::npos) break;
        p = z + 1;
    }
    // A separator closing the line leaves no field.
    if (pola.size() > 1 && pola.back().empty()) pola.pop_back();
    return pola;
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

double Pole(const TWierszTekstu& w, int kolumna) {
    double v = 0.0;
    if (kolumna < 0 || static_cast<size_t>(kolumna) >= w.Pola.size() || !LiczbaZPliku(w.Pola[kolumna], v))
        BladWiersza(w.Linia);
    return v;
}

} // namespace

TTekstTerenu CzytajTekstTerenu(std::string_view tresc) {
    if (tresc.starts_with("\xEF\xBB\xBF")) tresc.remove_prefix(3);
    TTekstTerenu t;
    bool srednik = false, tabulator = false, kropka = false;
    ZaKazdaLinia(tresc, [&](int, std::string_view l) {
        if (l.empty() || Komentarz(l)) return;
        srednik = srednik || l.find(';') != std::string_view::npos;
        tabulator = tabulator || l.find('\t') != std::string_view::npos;
        kropka = kropka || KropkaDziesietna(l);
    });
    t.Separator = srednik     ? TSeparatorTekstu::Srednik
                  : tabulator ? TSeparatorTekstu::Tabulator
                  : kropka    ? TSeparatorTekstu::Przecinek
                              : TSeparatorTekstu::Odstepy;
    ZaKazdaLinia(tresc, [&](int numer, std::string_view l) {
        if (l.empty()) return;
        if (Komentarz(l)) {
            ++t.PominieteLinie;
            return;
        }
        std::vector<std::string> pola = Podziel(l, t.Separator);
        bool liczba = false;
        double v;
        for (const std::string& p : pola) liczba = liczba || LiczbaZPliku(p, v);
        if (!liczba) {
            ++t.PominieteLinie;
            return;
        }
        t.Wiersze.push_back({numer, std::move(pola)});
    });
    if (t.Wiersze.empty()) throw BladPliku(KomunikatTerenuBrakDanych);
    return t;
}

TFormaTekstu WykryjFormeTekstu(const TTekstTerenu& t) {
    if (t.Wiersze.empty()) return TFormaTekstu::Profil;
    const auto& pola = t.Wiersze.front().Pola;
    double v = 0.0;
    if (pola.size() >= 4 || !LiczbaZPliku(pola.front(), v) || std::abs(v) > 100000.0) return TFormaTekstu::Pomiar;
    return TFormaTekstu::Profil;
}

TKolumnyTekstu DomyslneKolumny(const TTekstTerenu& t, TFormaTekstu forma) {
    TKolumnyTekstu k;
    if (t.Wiersze.empty()) return k;
    const auto& pola = t.Wiersze.front().Pola;
    double v = 0.0;
    if (forma == TFormaTekstu::Profil) {
        k.Projektowany = pola.size() >= 3 ? 2 : -1;
    } else if (pola.size() >= 4 || !LiczbaZPliku(pola.front(), v)) {
        k.X = 1;
        k.Y = 2;
        k.Z = 3;
    }
    return k;
}

std::vector<TPunktTerenu> PunktyProfilu(const TTekstTerenu& t, const TKolumnyTekstu& k) {
    std::vector<TPunktTerenu> punkty;
    for (const TWierszTekstu& w : t.Wiersze) {
        TPunktTerenu p;
        p.Odleglosc = Pole(w, k.Odleglosc);
        p.TerenIstniejacy = Pole(w, k.Istniejacy);
        if (k.Projektowany >= 0) p.TerenProjektowany = Pole(w, k.Projektowany);
        punkty.push_back(p);
    }
    return punkty;
}

std::vector<TPunktPlanu> PunktyPomiaru(const TTekstTerenu& t, const TKolumnyTekstu& k) {
    std::vector<TPunktPlanu> punkty;
    for (const TWierszTekstu& w : t.Wiersze) punkty.push_back({Pole(w, k.X), Pole(w, k.Y), Pole(w, k.Z)});
    return punkty;
}

TDaneTerenu WczytajDaneTerenu(const std::filesystem::path& sciezka) {
    std::string rozszerzenie = sciezka.extension().string();
    for (char& c : rozszerzenie) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    const std::string tresc = WczytajPlik(sciezka, KomunikatBleduOtwarcia);
    if (rozszerzenie == ".xml" || rozszerzenie == ".landxml") return CzytajLandXml(tresc);
    if (rozszerzenie == ".dxf") return CzytajDxfTerenu(tresc);
    return CzytajTekstTerenu(tresc);
}

} // namespace wg
