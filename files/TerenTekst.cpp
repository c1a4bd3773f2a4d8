#include "DaneTerenu.h"

#include "BladPliku.h"
#include "OperacjePlikowe.h"

#include <charconv>
#include <cmath>
#include <cstring>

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
    char kopia[64];
    if (tekst.empty() || tekst.size() > sizeof kopia) return false;
    bool cyfry = false;
    for (size_t i = 0; i < tekst.size(); ++i) {
        char c = tekst[i];
        if (c == ',') c = '.';
        if (Cyfra(c)) cyfry = true;
        else if (c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E') return false;
        kopia[i] = c;
    }
    if (!cyfry) return false;
    double v = 0.0;
    const char* koniecKopii = kopia + tekst.size();
    const auto [koniec, blad] = std::from_chars(kopia, koniecKopii, v);
    if (blad != std::errc() || koniec != koniecKopii || !std::isfinite(v)) return false;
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

// The fields of a data line, into `pola` (emptied first).
void Podziel(std::string_view l, TSeparatorTekstu sep, std::vector<std::string_view>& pola) {
    pola.clear();
    if (sep == TSeparatorTekstu::Odstepy) {
        size_t i = 0;
        while (i < l.size()) {
            while (i < l.size() && Odstep(l[i])) ++i;
            const size_t p = i;
            while (i < l.size() && !Odstep(l[i])) ++i;
            if (i > p) pola.push_back(l.substr(p, i - p));
        }
        return;
    }
    const char znak = sep == TSeparatorTekstu::Srednik ? ';' : sep == TSeparatorTekstu::Tabulator ? '\t' : ',';
    size_t p = 0;
    while (true) {
        const size_t z = l.find(znak, p);
        pola.push_back(Przytnij(l.substr(p, z == std::string_view::npos ? std::string_view::npos : z - p)));
        if (z == std::string_view::npos) break;
        p = z + 1;
    }
    // A separator closing the line leaves no field.
    if (pola.size() > 1 && pola.back().empty()) pola.pop_back();
}

[[noreturn]] void BladWiersza(int64_t linia) {
    throw BladPliku(TekstKomunikatu(KomunikatTerenuWiersz, {std::to_string(linia)}));
}

double Pole(int64_t linia, const std::vector<std::string_view>& pola, int kolumna) {
    double v = 0.0;
    if (kolumna < 0 || static_cast<size_t>(kolumna) >= pola.size() || !LiczbaZPliku(pola[kolumna], v))
        BladWiersza(linia);
    return v;
}

bool MaLiczbe(const std::vector<std::string_view>& pola) {
    double v;
    for (std::string_view p : pola)
        if (LiczbaZPliku(p, v)) return true;
    return false;
}

} // namespace

TCzytnikTekstuTerenu::TCzytnikTekstuTerenu(unsigned long long rozmiar) {
    // Every line keeps at most its own bytes and its line end; a last line without one
    // gets it.
    if (rozmiar > 0 && rozmiar < t_.linie_.max_size()) t_.linie_.reserve(static_cast<size_t>(rozmiar) + 1);
}

void TCzytnikTekstuTerenu::Dopisz(std::string_view kawalek) {
    while (!kawalek.empty()) {
        const size_t z = kawalek.find('\n');
        if (z == std::string_view::npos) {
            t_.linie_.append(kawalek);
            return;
        }
        t_.linie_.append(kawalek.substr(0, z));
        ZamknijLinie();
        kawalek.remove_prefix(z + 1);
    }
}

void TCzytnikTekstuTerenu::ZamknijLinie() {
    std::string& s = t_.linie_;
    std::string_view l(s.data() + poczatekLinii_, s.size() - poczatekLinii_);
    if (poczatekPliku_ && l.starts_with("\xEF\xBB\xBF")) l.remove_prefix(3);
    poczatekPliku_ = false;
    l = Przytnij(l);
    if (l.empty() || Komentarz(l)) {
        if (!l.empty()) ++t_.PominieteLinie;
        s.resize(poczatekLinii_);
    } else {
        srednik_ = srednik_ || l.find(';') != std::string_view::npos;
        tabulator_ = tabulator_ || l.find('\t') != std::string_view::npos;
        kropka_ = kropka_ || KropkaDziesietna(l);
        const size_t dlugosc = l.size();
        if (l.data() != s.data() + poczatekLinii_) std::memmove(s.data() + poczatekLinii_, l.data(), dlugosc);
        s.resize(poczatekLinii_ + dlugosc);
    }
    s.push_back('\n');
    poczatekLinii_ = s.size();
}

TTekstTerenu TCzytnikTekstuTerenu::Zakoncz() {
    if (t_.linie_.size() > poczatekLinii_) ZamknijLinie();
    t_.Separator = srednik_     ? TSeparatorTekstu::Srednik
                   : tabulator_ ? TSeparatorTekstu::Tabulator
                   : kropka_    ? TSeparatorTekstu::Przecinek
                                : TSeparatorTekstu::Odstepy;
    // With the separator known, a line without a single number is a header: its record
    // is emptied, the data lines close up in place.
    std::string& s = t_.linie_;
    std::vector<std::string_view> pola;
    size_t w = 0;
    for (size_t r = 0; r < s.size();) {
        const size_t z = s.find('\n', r);
        const size_t dlugosc = z - r;
        if (dlugosc > 0) {
            Podziel(std::string_view(s.data() + r, dlugosc), t_.Separator, pola);
            if (MaLiczbe(pola)) {
                if (w != r) std::memmove(s.data() + w, s.data() + r, dlugosc);
                w += dlugosc;
                ++t_.wiersze_;
            } else {
                ++t_.PominieteLinie;
            }
        }
        s[w++] = '\n';
        r = z + 1;
    }
    s.resize(w);
    if (t_.wiersze_ == 0) throw BladPliku(KomunikatTerenuBrakDanych);
    return std::move(t_);
}

TWierszTekstu TTekstTerenu::PierwszyWiersz() const {
    TWierszTekstu w;
    int64_t linia = 0;
    for (size_t r = 0; r < linie_.size();) {
        const size_t z = linie_.find('\n', r);
        ++linia;
        if (z > r) {
            std::vector<std::string_view> pola;
            Podziel(std::string_view(linie_.data() + r, z - r), Separator, pola);
            w.Linia = linia;
            for (std::string_view p : pola) w.Pola.emplace_back(p);
            break;
        }
        r = z + 1;
    }
    return w;
}

void TTekstTerenu::ZaKazdymWierszem(const FunkcjaWiersza& f) const {
    std::vector<std::string_view> pola;
    int64_t linia = 0;
    for (size_t r = 0; r < linie_.size();) {
        const size_t z = linie_.find('\n', r);
        ++linia;
        if (z > r) {
            Podziel(std::string_view(linie_.data() + r, z - r), Separator, pola);
            f(linia, pola);
        }
        r = z + 1;
    }
}

TTekstTerenu CzytajTekstTerenu(std::string_view tresc) {
    TCzytnikTekstuTerenu c(tresc.size());
    c.Dopisz(tresc);
    return c.Zakoncz();
}

TFormaTekstu WykryjFormeTekstu(const TTekstTerenu& t) {
    if (t.LiczbaWierszy() == 0) return TFormaTekstu::Profil;
    const std::vector<std::string> pola = t.PierwszyWiersz().Pola;
    double v = 0.0;
    if (pola.size() >= 4 || !LiczbaZPliku(pola.front(), v) || std::abs(v) > 100000.0) return TFormaTekstu::Pomiar;
    return TFormaTekstu::Profil;
}

TKolumnyTekstu DomyslneKolumny(const TTekstTerenu& t, TFormaTekstu forma) {
    TKolumnyTekstu k;
    if (t.LiczbaWierszy() == 0) return k;
    const std::vector<std::string> pola = t.PierwszyWiersz().Pola;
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
    punkty.reserve(t.LiczbaWierszy());
    t.ZaKazdymWierszem([&](int64_t linia, const std::vector<std::string_view>& pola) {
        TPunktTerenu p;
        p.Odleglosc = Pole(linia, pola, k.Odleglosc);
        p.TerenIstniejacy = Pole(linia, pola, k.Istniejacy);
        if (k.Projektowany >= 0) p.TerenProjektowany = Pole(linia, pola, k.Projektowany);
        punkty.push_back(p);
    });
    return punkty;
}

std::vector<TPunktPlanu> PunktyPomiaru(const TTekstTerenu& t, const TKolumnyTekstu& k) {
    std::vector<TPunktPlanu> punkty;
    punkty.reserve(t.LiczbaWierszy());
    t.ZaKazdymWierszem([&](int64_t linia, const std::vector<std::string_view>& pola) {
        punkty.push_back({Pole(linia, pola, k.X), Pole(linia, pola, k.Y), Pole(linia, pola, k.Z)});
    });
    return punkty;
}

TDaneTerenu WczytajDaneTerenu(const std::filesystem::path& sciezka) {
    std::string rozszerzenie = sciezka.extension().string();
    for (char& c : rozszerzenie) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (rozszerzenie == ".xml" || rozszerzenie == ".landxml") return WczytajLandXml(sciezka);
    TPlikDoOdczytu plik(sciezka, KomunikatBleduOtwarcia);
    if (rozszerzenie == ".dxf") return CzytajDxfTerenu(plik);
    TCzytnikTekstuTerenu czytnik(plik.Rozmiar());
    char bufor[1 << 16];
    while (const size_t n = plik.Czytaj(bufor, sizeof bufor)) czytnik.Dopisz(std::string_view(bufor, n));
    return czytnik.Zakoncz();
}

} // namespace wg
