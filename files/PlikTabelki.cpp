/*
 * Reads and writes title-block files in the WKR line format. Czytaj reads the height and width and
 * leaves the rest to a lambda, and Wczytaj loads a file and puts its path into any failure's
 * details. Reading fills only TTabelkaZPliku, and the Ustaw functions copy it into a TTabelka as a
 * second step. Writing builds the text with TekstTbl.
 */
#include "PlikTabelki.h"

#include "BladPliku.h"
#include "files/StrumienWKR.h"
#include "podstawa/Utf8.h"

namespace wg {

namespace {

template <typename F> TTabelkaZPliku Czytaj(std::string_view tresc, F reszta) {
    try {
        CzytnikWKR r(tresc);
        TTabelkaZPliku z;
        z.Wysokosc = r.Calkowita();
        z.Szerokosc = r.Calkowita();
        reszta(r, z);
        return z;
    } catch (const BladOdczytuWKR& e) {
        // Reader errors become BladPliku, with the reader's message as the details.
        throw BladPliku(KomunikatBleduOdczytu, e.what());
    }
}

template <typename F> TTabelkaZPliku Wczytaj(const std::filesystem::path& sciezka, F czytaj) {
    std::string tresc = WczytajPlik(sciezka, KomunikatBleduOdczytu);
    try {
        return czytaj(tresc);
    } catch (const BladPliku& e) {
        // Keeps the main message and puts the path before the details, as "path, details".
        throw BladPliku(e.what(), sciezka.string() + ", " + e.Szczegoly());
    }
}

} // namespace

TTabelkaZPliku CzytajTabelkeDomyslna(std::string_view tresc) {
    // The encoding is decided once for the whole text: one invalid UTF-8 sequence switches every
    // line to Windows-1250. The two numbers are read before the switch is set.
    bool cp1250 = !PoprawnyUtf8(tresc);
    return Czytaj(tresc, [&](CzytnikWKR& r, TTabelkaZPliku& z) {
        r.UstawCp1250(cp1250);
        while (!r.Koniec()) z.Linie.push_back(r.Tekst());
    });
}

TTabelkaZPliku WczytajTabelkeDomyslna(const std::filesystem::path& sciezka) {
    return Wczytaj(sciezka, CzytajTabelkeDomyslna);
}

void UstawTabelkeDomyslna(TTabelka& t, const TTabelkaZPliku& z) {
    t.Wysokosc = z.Wysokosc;
    t.Szerokosc = z.Szerokosc;
    // The memo's line count wins. A 5-line memo and a 3-line file leave the last two lines empty,
    // and a 7-line file's extra lines are ignored.
    for (size_t i = 0; i < t.Linie.size(); ++i) t.Linie[i] = i < z.Linie.size() ? z.Linie[i] : std::string();
}

TTabelkaZPliku CzytajTbl(std::string_view tresc) {
    return Czytaj(tresc, [](CzytnikWKR& r, TTabelkaZPliku& z) {
        // n only limits the loop. n = 0 or negative still gives the first line, and n = 5 in a
        // file ending after two lines gives two.
        int32_t n = r.Calkowita();
        z.Linie.push_back(r.Tekst());
        for (int32_t i = 1; i < n && !r.Koniec(); ++i) z.Linie.push_back(r.Tekst());
    });
}

TTabelkaZPliku WczytajTbl(const std::filesystem::path& sciezka) { return Wczytaj(sciezka, CzytajTbl); }

void UstawTabelkeZTbl(TTabelka& t, const TTabelkaZPliku& z) {
    t.Wysokosc = z.Wysokosc;
    t.Szerokosc = z.Szerokosc;
    t.Linie = z.Linie;
}

std::string TekstTbl(const TTabelka& t) {
    PisarzWKR p;
    p.Calkowita(t.Wysokosc);
    p.Calkowita(t.Szerokosc);
    // Writes the line count itself, not a last index.
    p.Calkowita(static_cast<long long>(t.Linie.size()));
    for (const std::string& l : t.Linie) p.Tekst(l);
    return p.Zabierz();
}

void ZapiszTbl(const TTabelka& t, const std::filesystem::path& sciezka, const TOpcjeZapisu& opcje) {
    ZapiszPlik(sciezka, TekstTbl(t), KomunikatBleduZapisu, opcje);
}

} // namespace wg
