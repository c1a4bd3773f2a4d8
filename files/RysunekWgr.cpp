/*
 * Writes and reads the program's drawing file, one value per line. Pisz puts down the version
 * line, the unit length, the display list (through DopiszDoWKR) and then the layer section, and
 * Czytaj reads them back in the same order. The public functions run both over a string or a file,
 * and a file read adds the path to any error details.
 */
#include "RysunekWgr.h"

#include "BladPliku.h"
#include "files/GrafikaWKR.h"
#include "podstawa/Komunikaty.h"
#include "files/StrumienWKR.h"

#include <cmath>

namespace wg {

namespace {

constexpr const char* Wersja = "WIERTOGRAF RYSUNEK 1.0";
constexpr const char* ZnacznikWarstwy = "Warstwy";
constexpr const char* ZnacznikBrakWarstw = "Brak warstw";

void Pisz(const TRysunekWgr& r, PisarzWKR& p) {
    p.Tekst(Wersja);
    p.Rzeczywista(r.MetrowNaJednostke);
    DopiszDoWKR(r.Grafika, p);
    bool warstwy = false;
    // The layer section is written only when at least one element has a non-empty layer name, so a
    // drawing without layers gets just the marker.
    for (const GElement& e : r.Grafika.Elementy) warstwy = warstwy || !e.Warstwa.empty();
    if (!warstwy) {
        p.Tekst(ZnacznikBrakWarstw);
        return;
    }
    p.Tekst(ZnacznikWarstwy);
    // The highest index is the element count less one: three elements give 2. This line is not
    // reached with no elements, because the check above would have returned.
    p.Calkowita(static_cast<long long>(r.Grafika.Elementy.size()) - 1);
    for (const GElement& e : r.Grafika.Elementy) p.Tekst(e.Warstwa);
}

TRysunekWgr Czytaj(CzytnikWKR& c) {
    const std::string pierwszy = c.Tekst();
    if (pierwszy != Wersja) throw BladPliku(KomunikatBleduOdczytu, TekstKomunikatu(SzczegolWersjaPliku, {CytatWKR(pierwszy)}));
    TRysunekWgr r;
    try {
        // The line number is taken before the unit is read, so the error names the unit's own
        // line.
        const long long wiersz = c.Wiersz();
        r.MetrowNaJednostke = c.Rzeczywista();
        if (!std::isfinite(r.MetrowNaJednostke) || r.MetrowNaJednostke < 0)
            throw BladPliku(KomunikatBleduOdczytu,
                            TekstKomunikatu(SzczegolJednostkaRysunku,
                                            {std::to_string(wiersz), FormatujRzeczywista(r.MetrowNaJednostke)}));
        OdpiszOdWKR(r.Grafika, c);
        if (c.WierszRowny(ZnacznikWarstwy)) {
            const long long k = c.OstatniIndeks();
            // At most k+1 names are read, stopping early at the end of the file. Names past the
            // element count are read and dropped.
            for (long long i = 0; i <= k && !c.Koniec(); ++i) {
                std::string w = c.Tekst();
                if (static_cast<size_t>(i) < r.Grafika.Elementy.size()) r.Grafika.Elementy[static_cast<size_t>(i)].Warstwa = std::move(w);
            }
        }
    } catch (const BladOdczytuWKR& e) {
        // Reader errors become BladPliku, with the reader's message as the details.
        throw BladPliku(KomunikatBleduOdczytu, e.what());
    }
    r.Grafika.WyliczWielkosc();
    return r;
}

} // namespace

std::string TekstRysunkuWgr(const TRysunekWgr& r) {
    PisarzWKR p;
    Pisz(r, p);
    return p.Zabierz();
}

TRysunekWgr CzytajRysunekWgr(std::string_view tresc) {
    CzytnikWKR c(tresc);
    return Czytaj(c);
}

void ZapiszRysunekWgr(const TRysunekWgr& r, const std::filesystem::path& sciezka, const TOpcjeZapisu& opcje) {
    ZapiszPlikStrumieniowo(
        sciezka,
        [&](const std::function<void(std::string_view)>& dopisz) {
            PisarzWKR p(dopisz);
            Pisz(r, p);
            p.Oproznij();
        },
        KomunikatBleduZapisu, opcje);
}

TRysunekWgr WczytajRysunekWgr(const std::filesystem::path& sciezka) {
    TPlikDoOdczytu plik(sciezka, KomunikatBleduOdczytu);
    CzytnikWKR c(plik);
    try {
        return Czytaj(c);
    } catch (const BladPliku& e) {
        // The path is put in front of the details, and the message is kept.
        throw BladPliku(e.what(), sciezka.string() + ", " + e.Szczegoly());
    }
}

} // namespace wg
