/*
 * Moves placed drawings and the title block's logo between the profile model and the key/value
 * entries of the profile file's trailing section, and reads drawing files for placing. Writing
 * stores each drawing under a numbered prefix with its placement values and its drawing as WGR
 * text split into the lines of a block. Reading tries n = 1, 2, … until no entry carries the
 * prefix, and checks each value through TCzytanieRysunku, which removes each entry it accepts. DXF
 * and WMF drawings are turned into graphics and then sent through the WGR text form.
 */
#include "RysunkiProfilu.h"

#include "files/BladPliku.h"
#include "files/RysunekDxf.h"
#include "files/RysunekWmf.h"
#include "graphics/RysunekDoGrafiki.h"
#include "podstawa/Komunikaty.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>

namespace wg {

namespace {

constexpr std::string_view Grupa = "rysunki.";
constexpr const char* Logo = "logo";
constexpr const char* KoniecWiersza = "\r\n";

// Splits only on CR LF, so a lone LF stays inside a line. "a\r\nb" gives {"a", "b"} and "a\r\n"
// gives {"a"}, with no empty last line; empty text gives no lines. Rysunek() appends CR LF after
// every line, so a text ending in CR LF comes back exactly, while one without it gains a final CR
// LF.
std::vector<std::string> Wiersze(const std::string& tekst) {
    std::vector<std::string> w;
    size_t od = 0;
    while (od < tekst.size()) {
        const size_t k = tekst.find(KoniecWiersza, od);
        if (k == std::string::npos) {
            w.push_back(tekst.substr(od));
            break;
        }
        w.push_back(tekst.substr(od, k - od));
        od = k + 2;
    }
    return w;
}

void DopiszRysunek(TRozszerzenia& w, const std::string& przedrostek, const std::string& nazwa,
                   const TRysunekWlasny& r) {
    w.Ustaw(przedrostek + "nazwa", nazwa);
    w.UstawBlok(przedrostek + "wgr", Wiersze(TekstRysunkuWgr(RysunekDoPliku(r))));
}

std::string Flaga(bool b) { return b ? "1" : "0"; }

// Reads one drawing's entries and takes them out of the section.
class TCzytanieRysunku {
  public:
    TCzytanieRysunku(TRozszerzenia& w, std::string przedrostek) : w_(w), p_(std::move(przedrostek)) {}

    // The prefix ends with a dot, which substr drops, so "rysunki.2." is named as "rysunki.2".
    [[noreturn]] void Blad(const std::string& przyczyna) const {
        throw BladPliku(KomunikatBleduOdczytu,
                        TekstKomunikatu(SzczegolRysunekWstawiony, {p_.substr(0, p_.size() - 1), przyczyna}));
    }

    std::string Tekst(const char* klucz) {
        const std::optional<std::string> t = w_.Tekst(p_ + klucz);
        Zabierz(klucz);
        return t.value_or("");
    }

    // A present key is read by w_.Liczba, and an absent one takes the default; std::nullopt as the
    // default makes the key required. The range is inclusive. The entry is removed only after it
    // passes, so a throw leaves it in place.
    double Liczba(const char* klucz, std::optional<double> domyslna, double min, double max) {
        const bool jest = w_.Znajdz(p_ + klucz) != nullptr;
        const std::optional<double> v = jest ? w_.Liczba(p_ + klucz) : domyslna;
        if (!v || !std::isfinite(*v) || *v < min || *v > max)
            Blad(TekstKomunikatu(PrzyczynaRysunekWartosc, {klucz}));
        Zabierz(klucz);
        return *v;
    }

    // An absent key returns the default, and there is nothing to remove. Only the exact values "0"
    // and "1" pass, and a block entry under the key is refused.
    bool Flaga(const char* klucz, bool domyslna) {
        const TWpisRozszerzenia* x = w_.Znajdz(p_ + klucz);
        if (!x) return domyslna;
        if (x->Blok || (x->Wartosc != "0" && x->Wartosc != "1")) Blad(TekstKomunikatu(PrzyczynaRysunekWartosc, {klucz}));
        const bool b = x->Wartosc == "1";
        Zabierz(klucz);
        return b;
    }

    // The block's lines are joined back with CR LF; the reserve counts each line plus the two end
    // bytes. A reader error is thrown again naming this drawing, with the reader's detail if it
    // has one, otherwise its message.
    TRysunekWspolny Rysunek() {
        const std::vector<std::string>* blok = w_.Blok(p_ + "wgr");
        if (!blok) Blad(TekstKomunikatu(PrzyczynaRysunekWartosc, {"wgr"}));
        std::string tekst;
        size_t n = 0;
        for (const std::string& l : *blok) n += l.size() + 2;
        tekst.reserve(n);
        for (const std::string& l : *blok) tekst.append(l).append(KoniecWiersza);
        TRysunekWspolny r;
        try {
            r = RysunekZPliku(CzytajRysunekWgr(tekst));
        } catch (const BladPliku& b) {
            Blad(b.Szczegoly().empty() ? b.what() : b.Szczegoly());
        }
        Zabierz("wgr");
        return r;
    }

  private:
    void Zabierz(const char* klucz) { w_.Usun(p_ + klucz); }

    TRozszerzenia& w_;
    std::string p_;
};

// rfind(p, 0) == 0 tests for a leading prefix. Because p ends with a dot, "rysunki.1." does not
// match the keys of "rysunki.10.".
bool JestPrzedrostek(const TRozszerzenia& w, const std::string& p) {
    const auto& wpisy = w.Wpisy();
    return std::any_of(wpisy.begin(), wpisy.end(), [&](const TWpisWspolny& x) { return x->Klucz.rfind(p, 0) == 0; });
}

} // namespace

TRysunekWgr RysunekDoPliku(const TRysunekWlasny& r) {
    TRysunekWgr p;
    p.MetrowNaJednostke = r.MetrowNaJednostke;
    p.Grafika = r.Grafika;
    return p;
}

TRysunekWspolny RysunekZPliku(TRysunekWgr plik) {
    return UdostepnijRysunek(plik.MetrowNaJednostke, std::move(plik.Grafika));
}

void DopiszRysunkiProfilu(const TRysunkiProfilu& r, TRozszerzenia& wpisy) {
    for (size_t i = 0; i < r.Wstawione.size(); ++i) {
        const TRysunekWstawiony& x = r.Wstawione[i];
        if (!x.Rysunek) continue;
        // The number comes from the drawing's position in Wstawione plus one, so the first is
        // "rysunki.1.".
        const std::string p = std::string(Grupa) + std::to_string(i + 1) + ".";
        const TMiejsceRysunku& m = x.Miejsce;
        DopiszRysunek(wpisy, p, x.Nazwa, *x.Rysunek);
        wpisy.UstawLiczbe(p + "odleglosc", m.Odleglosc);
        wpisy.UstawLiczbe(p + "rzedna", m.Rzedna);
        wpisy.UstawLiczbe(p + "skala", m.Skala);
        wpisy.UstawLiczbe(p + "kat", m.Kat);
        wpisy.Ustaw(p + "nad", Flaga(m.NadRysunkiem));
        wpisy.Ustaw(p + "ukryty", Flaga(m.Ukryty));
    }
    if (r.Logo && r.Logo->Rysunek) {
        const std::string p = std::string(Grupa) + Logo + ".";
        const TMiejsceLogo& m = r.Logo->Miejsce;
        DopiszRysunek(wpisy, p, r.Logo->Nazwa, *r.Logo->Rysunek);
        wpisy.UstawLiczbe(p + "od_lewej", m.OdLewej);
        wpisy.UstawLiczbe(p + "od_gory", m.OdGory);
        wpisy.UstawLiczbe(p + "skala", m.Skala);
        wpisy.UstawLiczbe(p + "kat", m.Kat);
        wpisy.Ustaw(p + "ukryte", Flaga(m.Ukryte));
    }
}

TRysunkiProfilu WyjmijRysunkiProfilu(TRozszerzenia& wpisy) {
    TRysunkiProfilu r;
    // With no entries at all, the result holds no drawings and no logo.
    if (wpisy.Puste()) return r;
    constexpr double Daleko = 1e7; // metres or degrees: nothing real lies further
    // Stops at the first n with no entries under its prefix. Keys of a drawing that these reads do
    // not know are never removed, so they stay in wpisy.
    for (size_t n = 1;; ++n) {
        const std::string p = std::string(Grupa) + std::to_string(n) + ".";
        if (!JestPrzedrostek(wpisy, p)) break;
        TCzytanieRysunku c(wpisy, p);
        TRysunekWstawiony x;
        x.Nazwa = c.Tekst("nazwa");
        TMiejsceRysunku& m = x.Miejsce;
        m.Odleglosc = c.Liczba("odleglosc", std::nullopt, -Daleko, Daleko);
        m.Rzedna = c.Liczba("rzedna", std::nullopt, -Daleko, Daleko);
        // The scale has no default: a drawing without it is refused.
        m.Skala = c.Liczba("skala", std::nullopt, NajmniejszaSkala, NajwiekszaSkala);
        m.Kat = c.Liczba("kat", 0.0, -Daleko, Daleko);
        m.NadRysunkiem = c.Flaga("nad", true);
        m.Ukryty = c.Flaga("ukryty", false);
        x.Rysunek = c.Rysunek();
        r.Wstawione.push_back(std::move(x));
    }
    const std::string p = std::string(Grupa) + Logo + ".";
    if (JestPrzedrostek(wpisy, p)) {
        TCzytanieRysunku c(wpisy, p);
        TLogoTabelki l;
        l.Nazwa = c.Tekst("nazwa");
        TMiejsceLogo& m = l.Miejsce;
        m.OdLewej = c.Liczba("od_lewej", 0.0, -Daleko, Daleko);
        m.OdGory = c.Liczba("od_gory", 0.0, -Daleko, Daleko);
        m.Skala = c.Liczba("skala", std::nullopt, NajmniejszaSkala, NajwiekszaSkala);
        m.Kat = c.Liczba("kat", 0.0, -Daleko, Daleko);
        m.Ukryte = c.Flaga("ukryte", false);
        l.Rysunek = c.Rysunek();
        r.Logo = std::move(l);
    }
    return r;
}

TRysunekDoWstawienia WczytajRysunekDoWstawienia(const std::filesystem::path& sciezka) {
    // Lowercased byte by byte, so ".WMF" and ".Dxf" are matched too.
    std::string rozszerzenie = sciezka.extension().string();
    std::transform(rozszerzenie.begin(), rozszerzenie.end(), rozszerzenie.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    TRysunekDoWstawienia w;
    if (rozszerzenie == ".wgr") {
        w.Rysunek = RysunekZPliku(WczytajRysunekWgr(sciezka));
    } else if (rozszerzenie == ".dxf" || rozszerzenie == ".wmf") {
        const TRysunek r = rozszerzenie == ".dxf" ? WczytajRysunekDxf(sciezka) : WczytajRysunekWmf(sciezka);
        // In the file's own units: curves within the reader's chord tolerance, a point a
        // small circle of 5 cm of the world.
        const double metrow = r.MetrowNaJednostke > 0 ? r.MetrowNaJednostke : 1.0;
        TPrzeksztalcenieRysunku p;
        p.Poczatek = r.Baza;
        // For a WMF drawing (MetrowNaJednostke 0.001, TolerancjaCieciwy 0.01), the tolerance is
        // 0.01 unit and the point radius is 0.05 / 0.001 = 50 units. A reader giving no tolerance
        // gets 1 mm expressed in its own units.
        p.Tolerancja = r.TolerancjaCieciwy > 0 ? r.TolerancjaCieciwy : 0.001 / metrow;
        p.PromienPunktu = 0.05 / metrow;
        GGrafika g;
        // WstawRysunek fills g; of its result only the count of objects out of range is kept.
        w.PozaZakresem = WstawRysunek(r, p, g).PozaZakresem;
        w.Pominiete = r.Pominiete;
        // Through the drawing file's form, so that the drawing placed is the one the profile
        // file reads back (a text's exact height, for one, is not in its records).
        TRysunekWgr plik;
        plik.MetrowNaJednostke = r.MetrowNaJednostke;
        plik.Grafika = std::move(g);
        w.Rysunek = RysunekZPliku(CzytajRysunekWgr(TekstRysunkuWgr(plik)));
    } else {
        throw BladPliku(KomunikatZlegoFormatu, sciezka.string());
    }
    // Checked after the conversion, so a file whose every object was skipped, or became nothing,
    // is refused too.
    if (w.Rysunek->Grafika.Elementy.empty())
        throw BladPliku(TekstKomunikatu(KomunikatRysunekPusty, {sciezka.filename().string()}), sciezka.string());
    return w;
}

} // namespace wg
