/*
 * Stores the base map as entries of the group "mapa." in TRozszerzenia: numbers and texts under
 * single keys, and the layers and the drawing as line blocks. The drawing passes through the text
 * of the program's drawing file. It is written with TekstRysunkuWgr and split into lines, then
 * read back by joining the block with CRLF and parsing with CzytajRysunekWgr. ZapiszPodklad clears
 * the whole group before writing, and the layers can also be read or written alone.
 */
#include "PodkladWProfilu.h"

#include "BladPliku.h"
#include "files/RysunekWgr.h"

#include <cmath>

namespace wg {

namespace {

constexpr const char* Grupa = "mapa.";
constexpr const char* KluczPoczatkuX = "mapa.poczatek_x";
constexpr const char* KluczPoczatkuY = "mapa.poczatek_y";
constexpr const char* KluczUkladu = "mapa.uklad";
constexpr const char* KluczPliku = "mapa.plik";
constexpr const char* KluczKorytarza = "mapa.korytarz";
constexpr const char* KluczWarstw = "mapa.warstwy";

// CR, LF and CRLF each end one line: "a\r\n\r\nb" gives "a", "" and "b". A final line end adds no
// empty last line.
std::vector<std::string> Linie(const std::string& tekst) {
    std::vector<std::string> w;
    size_t p = 0;
    while (p < tekst.size()) {
        size_t k = tekst.find_first_of("\r\n", p);
        if (k == std::string::npos) k = tekst.size();
        w.push_back(tekst.substr(p, k - p));
        p = k;
        if (p < tekst.size() && tekst[p] == '\r') ++p;
        if (p < tekst.size() && tekst[p] == '\n') ++p;
    }
    return w;
}

} // namespace

bool MaPodklad(const TRozszerzenia& r) { return r.Blok(KluczRysunkuPodkladu) != nullptr; }

std::vector<TWarstwaPodkladu> CzytajWarstwyPodkladu(const TRozszerzenia& r) {
    std::vector<TWarstwaPodkladu> w;
    if (const std::vector<std::string>* b = r.Blok(KluczWarstw))
        for (const std::string& l : *b) {
            // Lines that do not start with '0' or '1' and ';' are skipped. "1;Drogi" gives a
            // visible "Drogi", while "2;x" and "1" are dropped.
            if (l.size() < 2 || l[1] != ';' || (l[0] != '0' && l[0] != '1')) continue;
            w.push_back({l.substr(2), l[0] == '1'});
        }
    return w;
}

std::optional<TPodkladMapy> CzytajPodklad(const TRozszerzenia& r) {
    const std::vector<std::string>* blok = r.Blok(KluczRysunkuPodkladu);
    if (!blok) return std::nullopt;
    std::string tekst;
    size_t n = 0;
    // Reserves each line plus the two bytes of its CRLF.
    for (const std::string& l : *blok) n += l.size() + 2;
    tekst.reserve(n);
    for (const std::string& l : *blok) {
        tekst += l;
        tekst += "\r\n";
    }
    TPodkladMapy m;
    // CzytajRysunekWgr throws BladPliku for a damaged map. Only its graphics are kept, because
    // ZapiszPodklad always writes the drawing at 1.0 metre per unit.
    TRysunekWgr rys = CzytajRysunekWgr(tekst);
    m.Grafika = std::move(rys.Grafika);
    const auto liczba = [&](const char* k, double domyslna) {
        const std::optional<double> v = r.Liczba(k);
        // A missing or non-finite number falls back to the default, so a damaged entry does not
        // stop the map from loading.
        return v && std::isfinite(*v) ? *v : domyslna;
    };
    m.Poczatek = {liczba(KluczPoczatkuX, 0.0), liczba(KluczPoczatkuY, 0.0)};
    const double uklad = liczba(KluczUkladu, 0.0);
    // The range check comes before the cast so the conversion is defined. A negative value or one
    // of 1e9 or more gives 0, and 2000.7 gives 2000.
    m.UkladMapy = uklad >= 0 && uklad < 1e9 ? static_cast<int>(uklad) : 0;
    m.Plik = r.Tekst(KluczPliku).value_or("");
    m.Korytarz = liczba(KluczKorytarza, DomyslnyKorytarz);
    m.Warstwy = CzytajWarstwyPodkladu(r);
    return m;
}

void ZapiszPodklad(const TPodkladMapy& m, TRozszerzenia& r) {
    // Clears the whole group first, so no key of an earlier map outlives this one.
    UsunPodklad(r);
    r.UstawLiczbe(KluczPoczatkuX, m.Poczatek.X);
    r.UstawLiczbe(KluczPoczatkuY, m.Poczatek.Y);
    r.Ustaw(KluczUkladu, std::to_string(m.UkladMapy));
    // A text value stays on its line.
    std::string plik = m.Plik;
    // Each entry's value is one line of the file, so line breaks become spaces: "a\nb" is stored
    // as "a b".
    for (char& c : plik)
        if (c == '\r' || c == '\n') c = ' ';
    r.Ustaw(KluczPliku, plik);
    r.UstawLiczbe(KluczKorytarza, m.Korytarz);
    ZapiszWarstwyPodkladu(m.Warstwy, r);
    TRysunekWgr rys;
    rys.MetrowNaJednostke = 1.0;
    rys.Grafika = m.Grafika;
    // The drawing text is split here and joined with CRLF again by CzytajPodklad.
    r.UstawBlok(KluczRysunkuPodkladu, Linie(TekstRysunkuWgr(rys)));
}

void ZapiszWarstwyPodkladu(const std::vector<TWarstwaPodkladu>& w, TRozszerzenia& r) {
    std::vector<std::string> linie;
    for (const TWarstwaPodkladu& x : w) {
        std::string n = x.Nazwa;
        for (char& c : n)
            if (c == '\r' || c == '\n') c = ' ';
        // Each layer's name is cleaned of line breaks the same way as the file name, then prefixed
        // with its visibility.
        linie.push_back(std::string(x.Widoczna ? "1;" : "0;") + n);
    }
    r.UstawBlok(KluczWarstw, std::move(linie));
}

// Removes every entry of the group, the drawing block included.
void UsunPodklad(TRozszerzenia& r) { r.UsunGrupe(Grupa); }

} // namespace wg
