/*
 * Reads a terrain text listing, either a profile of chainages and levels or a survey of points,
 * into one buffer of cleaned lines, then chooses a field separator and the file's form and turns
 * lines into points. TCzytnikTekstuTerenu takes the text in chunks through Dopisz, which closes
 * each complete line with ZamknijLinie: it trims the line, empties blank and comment lines, and
 * notes which separators appear. Zakoncz must come last: it fixes the separator, empties header
 * lines, and hands over the TTekstTerenu. Przejdz then splits each kept line into field views of
 * one reused TWierszTekstu, which the detection and point functions consume.
 */
#include "DaneTerenu.h"

#include "BladPliku.h"
#include "OperacjePlikowe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace wg {

namespace {

// Leaves out '\n', because lines are split on it before any trimming.
bool Odstep(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string_view Przytnij(std::string_view s) {
    while (!s.empty() && Odstep(s.front())) s.remove_prefix(1);
    while (!s.empty() && Odstep(s.back())) s.remove_suffix(1);
    return s;
}

bool Cyfra(char c) { return c >= '0' && c <= '9'; }

} // namespace

// Writes wynik only on success and accepts a comma as the decimal mark, so " 12,5 " gives 12.5;
// text over 64 characters is refused rather than cut.
bool LiczbaZPliku(std::string_view tekst, double& wynik) {
    tekst = Przytnij(tekst);
    // from_chars takes no leading plus, so one is dropped here; a later '+' can still stand in an
    // exponent such as "1e+3".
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
    // The whole copy must be consumed: "1.2.3" stops after "1.2" and is refused, and an
    // out-of-range "1e999" fails through blad.
    if (blad != std::errc() || koniec != koniecKopii || !std::isfinite(v)) return false;
    wynik = v;
    return true;
}

// The size in the message is in MiB (shifted right by 20).
void SprawdzTrescTerenu(std::string_view tresc) {
    if (tresc.size() > NajwiekszyPlikTerenu)
        throw BladPliku(TekstKomunikatu(KomunikatTerenuZaDuzy, {std::to_string(tresc.size() >> 20)}));
    // A file padded or damaged with NUL bytes is no text a surveyor's program writes.
    if (tresc.find('\0') != std::string_view::npos) throw BladPliku(KomunikatTerenuNul);
}

namespace {

// Whether the line has a decimal point between digits.
bool KropkaDziesietna(std::string_view l) {
    // Starts at 1 and stops one short so both neighbours exist: "12.5" counts, ".5" and "5." do
    // not.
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
    // Runs of blanks count as one separator and blanks at either end give no field, so "  1  2 "
    // gives two fields.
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
    // Fields between two adjacent separators are kept empty and trimmed, so "1;;2" gives three
    // fields, the middle one empty.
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

[[noreturn]] void BladWiersza(int linia) {
    throw BladPliku(TekstKomunikatu(KomunikatTerenuWiersz, {std::to_string(linia)}));
}

// A missing or non-numeric field in a required column ends the whole reading with that line's
// number.
double Pole(const TWierszTekstu& w, int kolumna) {
    const std::optional<double> v = w.Pole(kolumna);
    if (!v) BladWiersza(w.Linia);
    return *v;
}

double Rzedna(const TWierszTekstu& w, int kolumna) {
    const double v = Pole(w, kolumna);
    if (!RzednaTerenuWZakresie(v))
        throw BladPliku(TekstKomunikatu(KomunikatTerenuRzednaWiersz, {std::to_string(w.Linia)}));
    return v;
}

// Liczba is reset so one record can be reused line after line; its fields are views into the
// buffer and live only as long as it does.
void Podziel(std::string_view l, TSeparatorTekstu sep, TWierszTekstu& w) {
    w.Liczba = 0;
    ZaKazdymPolem(l, sep, [&](std::string_view pole) { w.Pola[w.Liczba++] = pole; });
}

[[noreturn]] void ZaDuzy(std::uintmax_t rozmiar) {
    throw BladPliku(TekstKomunikatu(KomunikatTerenuZaDuzy, {std::to_string(rozmiar >> 20)}));
}

} // namespace

// A negative column, as used for a column that is absent, simply gives no value.
std::optional<double> TWierszTekstu::Pole(int k) const {
    double v = 0.0;
    if (k < 0 || static_cast<uint32_t>(k) >= Liczba || !LiczbaZPliku(Pola[static_cast<size_t>(k)], v))
        return std::nullopt;
    return v;
}

// Every record in linie_ ends with '\n', and dropped lines keep theirs, so counting records gives
// the line number in the file.
template <class F> void TTekstTerenu::Przejdz(F&& f) const {
    TWierszTekstu w;
    int linia = 0;
    for (size_t r = 0; r < linie_.size();) {
        const size_t z = linie_.find('\n', r);
        ++linia;
        if (z > r) {
            w.Linia = linia;
            Podziel(std::string_view(linie_.data() + r, z - r), Separator, w);
            // f returns false to stop the walk early.
            if (!f(w)) return;
        }
        r = z + 1;
    }
}

// The records returned hold views into t, so t must outlive them.
std::vector<TWierszTekstu> TTekstTerenu::PierwszeWiersze(size_t n) const {
    std::vector<TWierszTekstu> wynik;
    if (n == 0) return wynik;
    Przejdz([&](const TWierszTekstu& w) {
        wynik.push_back(w);
        return wynik.size() < n;
    });
    return wynik;
}

void TTekstTerenu::ZaKazdymWierszem(const std::function<void(const TWierszTekstu&)>& f) const {
    Przejdz([&](const TWierszTekstu& w) {
        f(w);
        return true;
    });
}

TCzytnikTekstuTerenu::TCzytnikTekstuTerenu(std::uintmax_t rozmiar) {
    // Every line keeps at most its own bytes and its line end; a last line without one
    // gets it.
    t_.linie_.reserve(static_cast<size_t>(std::min(rozmiar, NajwiekszyPlikTerenu)) + 1);
}

void TCzytnikTekstuTerenu::Dopisz(std::string_view kawalek) {
    // Counted before anything is stored, so a stream that grows past the limit throws even when
    // its size was not known in advance.
    przeczytane_ += kawalek.size();
    if (przeczytane_ > NajwiekszyPlikTerenu) ZaDuzy(przeczytane_);
    // A file padded or damaged with NUL bytes is no text a surveyor's program writes.
    if (kawalek.find('\0') != std::string_view::npos) throw BladPliku(KomunikatTerenuNul);
    while (!kawalek.empty()) {
        const size_t z = kawalek.find('\n');
        // An unfinished line stays open at poczatekLinii_ until the next chunk or Zakoncz, so a
        // line split between two reads is joined.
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
    // The UTF-8 byte order mark is removed only from the very first line.
    if (poczatekPliku_ && l.starts_with("\xEF\xBB\xBF")) l.remove_prefix(3);
    poczatekPliku_ = false;
    l = Przytnij(l);
    // Blank and comment lines shrink to their '\n' alone, keeping the numbering; only comment
    // lines count as skipped.
    if (l.empty() || Komentarz(l)) {
        if (!l.empty()) ++t_.PominieteLinie;
        s.resize(poczatekLinii_);
    } else {
        // Header lines still set these flags, because headers are recognised only later, in
        // Zakoncz.
        srednik_ = srednik_ || l.find(';') != std::string_view::npos;
        tabulator_ = tabulator_ || l.find('\t') != std::string_view::npos;
        kropka_ = kropka_ || KropkaDziesietna(l);
        przecinek_ = przecinek_ || l.find(',') != std::string_view::npos;
        const size_t dlugosc = l.size();
        // Moves the trimmed text back to the line's start when leading blanks or the mark were
        // removed; the ranges overlap, hence memmove.
        if (l.data() != s.data() + poczatekLinii_) std::memmove(s.data() + poczatekLinii_, l.data(), dlugosc);
        s.resize(poczatekLinii_ + dlugosc);
    }
    s.push_back('\n');
    poczatekLinii_ = s.size();
}

// Separator examples: "0;100,5" gives a semicolon; "0,100.5" gives a comma; "0 100,5" gives
// blanks, with the comma read as the decimal mark; in "1,2" with no dots anywhere, blanks win and
// the field reads as 1.2.
TTekstTerenu TCzytnikTekstuTerenu::Zakoncz() {
    if (t_.linie_.size() > poczatekLinii_) ZamknijLinie();
    // With decimal points a comma can only separate fields; without a comma the blanks do
    // ("0 100.5").
    t_.Separator = srednik_                ? TSeparatorTekstu::Srednik
                   : tabulator_            ? TSeparatorTekstu::Tabulator
                   : kropka_ && przecinek_ ? TSeparatorTekstu::Przecinek
                                           : TSeparatorTekstu::Odstepy;
    // With the separator known, a line without a single number is a header: its record
    // is emptied, the data lines close up in place.
    std::string& s = t_.linie_;
    TWierszTekstu w;
    size_t zapis = 0;
    for (size_t r = 0; r < s.size();) {
        const size_t z = s.find('\n', r);
        const size_t dlugosc = z - r;
        if (dlugosc > 0) {
            Podziel(std::string_view(s.data() + r, dlugosc), t_.Separator, w);
            bool liczba = false;
            // A line with any numeric field is data: "Km;H" is dropped, while "P1;abc" is kept.
            for (uint32_t k = 0; k < w.Liczba && !liczba; ++k) liczba = w.Pole(static_cast<int>(k)).has_value();
            if (liczba) {
                // Checked before counting, so a data line beyond NajwiecejPunktowTerenu throws.
                if (t_.wiersze_ == NajwiecejPunktowTerenu) throw BladPliku(KomunikatTerenuZaDuzoPunktow);
                // zapis never passes r, so compacting forward never overwrites unread text; a
                // header keeps just its '\n'.
                if (zapis != r) std::memmove(s.data() + zapis, s.data() + r, dlugosc);
                zapis += dlugosc;
                ++t_.wiersze_;
            } else {
                ++t_.PominieteLinie;
            }
        }
        s[zapis++] = '\n';
        r = z + 1;
    }
    s.resize(zapis);
    // A file of only headers, comments or blank lines yields no data and is refused.
    if (t_.wiersze_ == 0) throw BladPliku(KomunikatTerenuBrakDanych);
    return std::move(t_);
}

// The whole content is held in memory and handed to the reader in one chunk.
TTekstTerenu CzytajTekstTerenu(std::string_view tresc) {
    SprawdzTrescTerenu(tresc);
    TCzytnikTekstuTerenu c(tresc.size());
    c.Dopisz(tresc);
    return c.Zakoncz();
}

// For a profile, a third field makes column 2 the design level, otherwise -1 means none; for a
// survey, four fields or a non-numeric first field (a point name) set number, X, Y, Z to columns 0
// to 3.
TKolumnyTekstu DomyslneKolumny(const TTekstTerenu& t, TFormaTekstu forma) {
    TKolumnyTekstu k;
    const std::vector<TWierszTekstu> pierwszy = t.PierwszeWiersze(1);
    if (pierwszy.empty()) return k;
    const TWierszTekstu& w = pierwszy.front();
    if (forma == TFormaTekstu::Profil) {
        k.Projektowany = w.Liczba >= 3 ? 2 : -1;
    } else if (w.Liczba >= 4 || !w.Pole(0)) {
        k.Numer = 0;
        k.X = 1;
        k.Y = 2;
        k.Z = 3;
    }
    return k;
}

// Takes up to 50 lines; a line counts when it has 3 or 4 fields and both plan coordinates exceed
// ten times the level, with the level taken as at least 1: 5432100.2, 6543210.7, 215.3 counts
// because 5432100 > 2153.
bool WygladaNaPomiar(const TTekstTerenu& t) {
    const std::vector<TWierszTekstu> wiersze = t.PierwszeWiersze(50);
    if (wiersze.empty()) return false;
    const TKolumnyTekstu k = DomyslneKolumny(t, TFormaTekstu::Pomiar);
    size_t takie = 0;
    for (const TWierszTekstu& w : wiersze) {
        const auto x = w.Pole(k.X), y = w.Pole(k.Y), z = w.Pole(k.Z);
        if (w.Liczba < 3 || w.Liczba > 4 || !x || !y || !z) continue;
        // A level is metres above the sea; plan coordinates of a grid are ten times that
        // and more. Two levels of the profile form are alike, so it never looks so.
        if (std::min(std::abs(*x), std::abs(*y)) > 10.0 * std::max(std::abs(*z), 1.0)) ++takie;
    }
    // Strictly more than half: of 50 lines, 26 are needed.
    return 2 * takie > wiersze.size();
}

// "0 215.3 216.0" stays a profile; a fourth field, a point name, a first value above 100000 in
// size, or survey-like coordinates make it a survey.
TFormaTekstu WykryjFormeTekstu(const TTekstTerenu& t) {
    const std::vector<TWierszTekstu> pierwszy = t.PierwszeWiersze(1);
    if (pierwszy.empty()) return TFormaTekstu::Profil;
    const TWierszTekstu& w = pierwszy.front();
    const std::optional<double> pierwsze = w.Pole(0);
    if (w.Liczba >= 4 || !pierwsze || std::abs(*pierwsze) > 100000.0 || WygladaNaPomiar(t))
        return TFormaTekstu::Pomiar;
    return TFormaTekstu::Profil;
}

// The design level is read only when its column is set; any bad field throws and no points are
// returned.
std::vector<TPunktTerenu> PunktyProfilu(const TTekstTerenu& t, const TKolumnyTekstu& k) {
    std::vector<TPunktTerenu> punkty;
    punkty.reserve(t.LiczbaWierszy());
    t.ZaKazdymWierszem([&](const TWierszTekstu& w) {
        TPunktTerenu p;
        p.Odleglosc = Pole(w, k.Odleglosc);
        p.TerenIstniejacy = Rzedna(w, k.Istniejacy);
        if (k.Projektowany >= 0) p.TerenProjektowany = Rzedna(w, k.Projektowany);
        punkty.push_back(p);
    });
    return punkty;
}

std::vector<TPunktPlanu> PunktyPomiaru(const TTekstTerenu& t, const TKolumnyTekstu& k) {
    std::vector<TPunktPlanu> punkty;
    punkty.reserve(t.LiczbaWierszy());
    t.ZaKazdymWierszem(
        [&](const TWierszTekstu& w) { punkty.push_back({Pole(w, k.X), Pole(w, k.Y), Rzedna(w, k.Z)}); });
    return punkty;
}

// The extension is lower-cased so ".XML" matches; an error from file_size skips the early check,
// and the byte count in Dopisz still enforces the limit.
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
    if (rozszerzenie == ".xml" || rozszerzenie == ".landxml") {
        return CzytajLandXmlWBuforze(WczytajPlik(sciezka, KomunikatBleduOtwarcia));
    }
    // A drawing is read piece by piece, one entity held at a time; a listing into what it
    // keeps.
    TPlikDoOdczytu plik(sciezka, KomunikatBleduOtwarcia);
    if (rozszerzenie == ".dxf") return CzytajDxfTerenu(plik);
    TCzytnikTekstuTerenu czytnik(plik.Rozmiar());
    // The text is read in 64 KiB pieces into a buffer on the stack.
    char bufor[1 << 16];
    while (const size_t n = plik.Czytaj(bufor, sizeof bufor)) czytnik.Dopisz(std::string_view(bufor, n));
    return czytnik.Zakoncz();
}

} // namespace wg
