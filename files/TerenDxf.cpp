#include "DaneTerenu.h"

#include "BladPliku.h"
#include "files/StrumienWKR.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <unordered_map>

namespace wg {

namespace {

struct TGrupa {
    int Kod = 0;
    std::string_view Wartosc; // valid until the next pair is read
    int Linia = 0;            // of the code
};

// The lines of the drawing, from a text held whole or from a source read piece by piece;
// then only the piece being read is held, and the whole content is checked as a text held
// whole is (its size, no NUL byte), also past its EOF and past a damaged line. A line is a
// view valid until the next line is taken.
class TLinie {
  public:
    explicit TLinie(std::string_view tresc) : t_(tresc) {}
    explicit TLinie(ZrodloWKR& zrodlo) : zrodlo_(&zrodlo) {}

    // Nothing is left after the lines taken.
    bool Koniec() {
        while (p_ >= t_.size())
            if (!Dociagnij()) return true;
        return false;
    }

    // The next line without its LF.
    std::string_view Wiersz() {
        size_t z = 0, od = std::min(p_, t_.size());
        while ((z = t_.find('\n', od)) == std::string_view::npos) {
            // What is read of the line is not searched again (a long line stays linear).
            const size_t przeczytane = t_.size() - std::min(p_, t_.size());
            if (!Dociagnij()) {
                z = t_.size();
                break;
            }
            od = przeczytane;
        }
        const size_t p = std::min(p_, t_.size());
        p_ = z + 1;
        return t_.substr(p, z - p);
    }

    // Up to the first n bytes still to come, not taken.
    std::string_view Poczatek(size_t n) {
        while (t_.size() - std::min(p_, t_.size()) < n && Dociagnij()) {
        }
        return t_.substr(std::min(p_, t_.size()), n);
    }

    // From here on the content is checked: what is read already at once, the rest as it
    // comes. A source larger than a terrain file may be is refused before it is read.
    void Sprawdzaj() {
        if (!zrodlo_) return;
        sprawdzaj_ = true;
        if (wczytane_ + zrodlo_->Pozostalo() > NajwiekszyPlikTerenu) ZaDuzy();
        if (nul_) throw BladPliku(KomunikatTerenuNul);
    }

    // Reads the rest of the source only to check it (not when the source itself failed,
    // or when it is refused already).
    void Dokoncz() {
        if (!zrodlo_ || zrodloPadlo_ || nul_) return;
        bufor_.reset();
        pojemnosc_ = dlugosc_ = p_ = 0;
        t_ = {};
        char kawalek[1 << 14];
        while (Czytaj(kawalek, sizeof kawalek) > 0) {
        }
    }

  private:
    // More of the source after what is not taken yet; false at its end. What is not taken
    // moves to the front; the room grows only for a line longer than it.
    bool Dociagnij() {
        if (!zrodlo_) return false;
        const size_t zostaje = dlugosc_ - std::min(p_, dlugosc_);
        if (zostaje > 0 && p_ > 0) std::memmove(bufor_.get(), bufor_.get() + p_, zostaje);
        dlugosc_ = zostaje;
        p_ = 0;
        constexpr size_t Kawalek = 1 << 16;
        if (pojemnosc_ - dlugosc_ < Kawalek) {
            const size_t nowa = std::max(2 * pojemnosc_, dlugosc_ + Kawalek);
            std::unique_ptr<char[]> b(new char[nowa]);
            if (dlugosc_ > 0) std::memcpy(b.get(), bufor_.get(), dlugosc_);
            bufor_ = std::move(b);
            pojemnosc_ = nowa;
        }
        const size_t n = Czytaj(bufor_.get() + dlugosc_, pojemnosc_ - dlugosc_);
        dlugosc_ += n;
        t_ = std::string_view(bufor_.get(), dlugosc_);
        return n > 0;
    }

    size_t Czytaj(char* dokad, size_t ile) {
        size_t n = 0;
        try {
            n = zrodlo_->Czytaj(dokad, ile);
        } catch (...) {
            zrodloPadlo_ = true;
            throw;
        }
        wczytane_ += n;
        if (std::memchr(dokad, '\0', n)) nul_ = true;
        if (sprawdzaj_) {
            if (wczytane_ > NajwiekszyPlikTerenu) ZaDuzy();
            if (nul_) throw BladPliku(KomunikatTerenuNul);
        }
        return n;
    }

    [[noreturn]] void ZaDuzy() const {
        const unsigned long long rozmiar = wczytane_ + zrodlo_->Pozostalo();
        throw BladPliku(TekstKomunikatu(KomunikatTerenuZaDuzy, {std::to_string(rozmiar >> 20)}));
    }

    std::string_view t_;
    size_t p_ = 0;
    ZrodloWKR* zrodlo_ = nullptr;
    std::unique_ptr<char[]> bufor_;
    size_t pojemnosc_ = 0;
    size_t dlugosc_ = 0;
    unsigned long long wczytane_ = 0;
    bool nul_ = false;
    bool sprawdzaj_ = false;
    bool zrodloPadlo_ = false;
};

// Walks the file pair by pair: a group code line and its value line.
class TCzytnikGrup {
  public:
    explicit TCzytnikGrup(TLinie& linie) : l_(linie) {}

    // The next pair into g; false at the end of the file, and then Urwany() tells whether
    // the file stopped inside a pair (a copy cut short).
    bool Nastepna(TGrupa& g) {
        if (l_.Koniec()) return false;
        g.Linia = linia_ + 1;
        const std::string_view kod = Wiersz();
        // The code is judged before more is read: reading on may move the line.
        double v = 0.0;
        const bool liczba = LiczbaZPliku(kod, v) && kod.find_first_of(".,eE") == std::string_view::npos &&
                            v >= -32768 && v <= 32767;
        const bool pusty = kod.empty();
        if (l_.Koniec()) {
            urwany_ = !pusty;
            return false;
        }
        if (!liczba) Blad(g.Linia, "");
        g.Kod = static_cast<int>(v);
        g.Wartosc = Wiersz();
        return true;
    }
    bool Urwany() const { return urwany_; }

    [[noreturn]] static void Blad(int linia, std::string_view obiekt) {
        throw BladPliku(TekstKomunikatu(KomunikatTerenuDxf,
                                          {std::to_string(linia), obiekt.empty() ? "–" : std::string(obiekt)}));
    }

  private:
    std::string_view Wiersz() {
        std::string_view w = l_.Wiersz();
        ++linia_;
        while (!w.empty() && (w.back() == '\r' || w.back() == ' ' || w.back() == '\t')) w.remove_suffix(1);
        while (!w.empty() && (w.front() == ' ' || w.front() == '\t')) w.remove_prefix(1);
        return w;
    }

    TLinie& l_;
    int linia_ = 0;
    bool urwany_ = false;
};

// A group of the entity held: its value is in the entity's text.
struct TPole {
    int Kod = 0;
    int Linia = 0;     // of the code
    uint32_t Od = 0;   // a terrain file is far below 4 GiB
    uint32_t Dlugosc = 0;
};

// One entity: its name, the line it starts on and its groups, their values one after
// another in one text. The room is kept for the next entity.
struct TObiekt {
    std::string Typ;
    int Linia = 0;
    std::vector<TPole> Grupy;
    std::string Wartosci;

    void Zacznij(std::string_view typ, int linia) {
        Typ.assign(typ);
        Linia = linia;
        Grupy.clear();
        Wartosci.clear();
    }
    void Dodaj(const TGrupa& g) {
        Grupy.push_back({g.Kod, g.Linia, static_cast<uint32_t>(Wartosci.size()), static_cast<uint32_t>(g.Wartosc.size())});
        Wartosci.append(g.Wartosc);
    }
    std::string_view Tekst(const TPole& g) const { return std::string_view(Wartosci).substr(g.Od, g.Dlugosc); }
    double Liczba(const TPole& g) const {
        const std::string_view t = Tekst(g);
        double v = 0.0;
        if (t.find(',') != std::string_view::npos || !LiczbaZPliku(t, v)) TCzytnikGrup::Blad(g.Linia + 1, Typ);
        return v;
    }
    const TPole* Grupa(int kod) const {
        for (const TPole& g : Grupy)
            if (g.Kod == kod) return &g;
        return nullptr;
    }
    // The first group of the code, as a number; the default when there is none.
    double Wartosc(int kod, double domyslna = 0.0) const {
        const TPole* g = Grupa(kod);
        return g ? Liczba(*g) : domyslna;
    }
    int Flagi() const {
        const double f = Wartosc(70);
        return f >= 0.0 && f <= 65535.0 ? static_cast<int>(f) : 0;
    }
    std::string_view Warstwa() const {
        const TPole* g = Grupa(8);
        return g ? Tekst(*g) : std::string_view("0");
    }
};

// The unit a drawing declares ($INSUNITS), in metres; what is no length a survey is drawn
// in reads as metres with a note.
const char* NazwaJednostki(int kod) {
    switch (kod) {
    case 0: return "bez jednostki";
    case 1: return "cale";
    case 2: return "stopy";
    case 3: return "mile";
    case 4: return "milimetry";
    case 5: return "centymetry";
    case 6: return "metry";
    case 7: return "kilometry";
    case 21: return "stopy amerykańskie";
    default: return nullptr;
    }
}

class TCzytnikDxf {
  public:
    explicit TCzytnikDxf(TLinie& linie) : czytnik_(linie) {}
    TDxfTerenu Czytaj();

  private:
    void Zamknij();
    int Warstwa(std::string_view nazwa) {
        const auto [it, nowa] = warstwy_.try_emplace(std::string(nazwa), static_cast<int>(wynik_.Warstwy.size()));
        if (nowa) wynik_.Warstwy.push_back({it->first, 0, 0, 0});
        return it->second;
    }
    void Policz(size_t ile) {
        punkty_ += ile;
        if (punkty_ > NajwiecejPunktowTerenu) throw BladPliku(KomunikatTerenuZaDuzoPunktow);
    }
    // A point of the entity from the groups 10+i, 20+i, 30+i, in the drawing's unit; its
    // level, in metres, on the Earth.
    TPunktPlanu Punkt(int i) const {
        const double z = obiekt_.Wartosc(30 + i);
        SprawdzRzedna(z, obiekt_.Grupa(30 + i));
        return {obiekt_.Wartosc(10 + i), obiekt_.Wartosc(20 + i), z};
    }
    void SprawdzRzedna(double z, const TPole* g) const {
        if (!RzednaTerenuWZakresie(z * wynik_.Jednostka.Metry))
            throw BladPliku(
                TekstKomunikatu(KomunikatTerenuRzednaWiersz, {std::to_string(g ? g->Linia + 1 : obiekt_.Linia)}));
    }
    void UstalJednostke();

    TCzytnikGrup czytnik_;
    TDxfTerenu wynik_;
    std::unordered_map<std::string, int> warstwy_;
    TObiekt obiekt_;
    size_t punkty_ = 0;
    // The open POLYLINE whose vertices follow: a 3D one gives a line, a 2D one a contour.
    enum class TLinia { Brak, Trojwymiarowa, Warstwica, Pominieta } polilinia_ = TLinia::Brak;
    enum class TSekcja { Brak, Naglowek, Encje, Inna } sekcja_ = TSekcja::Brak;
    bool nazwaSekcji_ = false; // SECTION read, its name not yet
    std::string zmienna_;       // the header variable whose value follows
};

void TCzytnikDxf::UstalJednostke() {
    TJednostkaDxf& j = wynik_.Jednostka;
    if (j.Kod == 2) j.Metry = 0.3048;
    else if (j.Kod == 21) j.Metry = 1200.0 / 3937.0;
    else j.Metry = 1.0;
    // An imperial drawing naming no unit may be in feet as well as in metres.
    j.Nieustalona = j.Kod.value_or(0) == 0 && j.Miary == 0;
}

void TCzytnikDxf::Zamknij() {
    const std::string& typ = obiekt_.Typ;
    if (sekcja_ != TSekcja::Encje || typ.empty()) return;
    if (typ == "POINT") {
        Policz(1);
        const int w = Warstwa(obiekt_.Warstwa());
        wynik_.Punkty.push_back(Punkt(0));
        wynik_.WarstwyPunktow.push_back(w);
        ++wynik_.Warstwy[static_cast<size_t>(w)].Punkty;
    } else if (typ == "POLYLINE") {
        const int f = obiekt_.Flagi();
        const int w = Warstwa(obiekt_.Warstwa());
        if (f & 8) {
            polilinia_ = TLinia::Trojwymiarowa;
            wynik_.Linie3D.push_back({{}, (f & 1) != 0});
            wynik_.WarstwyLinii.push_back(w);
        } else if (f & (16 | 64)) {
            polilinia_ = TLinia::Pominieta; // meshes
        } else {
            polilinia_ = TLinia::Warstwica;
            const double z = obiekt_.Wartosc(30);
            SprawdzRzedna(z, obiekt_.Grupa(30));
            wynik_.Warstwice.push_back({z, {}, (f & 1) != 0});
            wynik_.WarstwyWarstwic.push_back(w);
        }
    } else if (typ == "VERTEX") {
        // Spline frame points are no points of the line.
        if (polilinia_ == TLinia::Trojwymiarowa || polilinia_ == TLinia::Warstwica) {
            if (obiekt_.Flagi() & 16) return;
            Policz(1);
            const TPunktPlanu p = Punkt(0);
            if (polilinia_ == TLinia::Trojwymiarowa) wynik_.Linie3D.back().Wierzcholki.push_back(p);
            else wynik_.Warstwice.back().Wierzcholki.push_back({p.X, p.Y, 0.0});
        }
    } else if (typ == "SEQEND") {
        polilinia_ = TLinia::Brak;
    } else if (typ == "LWPOLYLINE") {
        TWarstwica w{obiekt_.Wartosc(38), {}, (obiekt_.Flagi() & 1) != 0};
        SprawdzRzedna(w.Rzedna, obiekt_.Grupa(38));
        // Each 10 starts a vertex; its 20 follows.
        for (const TPole& g : obiekt_.Grupy) {
            if (g.Kod == 10) {
                Policz(1);
                w.Wierzcholki.push_back({obiekt_.Liczba(g), 0.0, 0.0});
            } else if (g.Kod == 20 && !w.Wierzcholki.empty()) {
                w.Wierzcholki.back().Y = obiekt_.Liczba(g);
            }
        }
        wynik_.WarstwyWarstwic.push_back(Warstwa(obiekt_.Warstwa()));
        wynik_.Warstwice.push_back(std::move(w));
    } else if (typ == "3DFACE") {
        const int w = Warstwa(obiekt_.Warstwa());
        const TPunktPlanu r[4] = {Punkt(0), Punkt(1), Punkt(2), Punkt(3)};
        // A triangle repeats its third corner as the fourth.
        const bool czworokat = !(r[3] == r[2]);
        TSiatkaTerenu& s = wynik_.Siatka;
        if (s.Trojkaty.size() + (czworokat ? 2 : 1) > NajwiecejTrojkatowTerenu)
            throw BladPliku(KomunikatTerenuZaDuzoTrojkatow);
        Policz(czworokat ? 4 : 3);
        const auto i = static_cast<uint32_t>(s.Wierzcholki.size());
        s.Wierzcholki.insert(s.Wierzcholki.end(), r, r + (czworokat ? 4 : 3));
        s.Trojkaty.push_back({i, i + 1, i + 2});
        wynik_.WarstwyTrojkatow.push_back(w);
        if (czworokat) {
            s.Trojkaty.push_back({i, i + 2, i + 3});
            wynik_.WarstwyTrojkatow.push_back(w);
        }
        wynik_.Warstwy[static_cast<size_t>(w)].Trojkaty += czworokat ? 2 : 1;
    }
    if (typ != "VERTEX" && typ != "POLYLINE" && typ != "SEQEND") polilinia_ = TLinia::Brak;
}

TDxfTerenu TCzytnikDxf::Czytaj() {
    bool koniec = false;
    TGrupa g;
    while (czytnik_.Nastepna(g)) {
        if (g.Kod == 0) {
            Zamknij();
            obiekt_.Zacznij(g.Wartosc, g.Linia);
            if (g.Wartosc == "SECTION") {
                nazwaSekcji_ = true;
            } else if (g.Wartosc == "ENDSEC") {
                if (sekcja_ == TSekcja::Naglowek) UstalJednostke();
                sekcja_ = TSekcja::Brak;
                obiekt_.Zacznij({}, 0);
            } else if (g.Wartosc == "EOF") {
                if (sekcja_ != TSekcja::Brak) throw BladPliku(TekstKomunikatu(KomunikatTerenuDxfUrwany, {"ENDSEC"}));
                koniec = true;
                break;
            }
            continue;
        }
        if (nazwaSekcji_ && g.Kod == 2) {
            sekcja_ = g.Wartosc == "ENTITIES" ? TSekcja::Encje
                      : g.Wartosc == "HEADER" ? TSekcja::Naglowek
                                               : TSekcja::Inna;
            nazwaSekcji_ = false;
            obiekt_.Zacznij({}, 0);
            continue;
        }
        nazwaSekcji_ = false;
        if (sekcja_ == TSekcja::Naglowek) {
            if (g.Kod == 9) {
                zmienna_.assign(g.Wartosc);
            } else if (g.Kod == 70 && (zmienna_ == "$INSUNITS" || zmienna_ == "$MEASUREMENT")) {
                double v = 0.0;
                if (!LiczbaZPliku(g.Wartosc, v) || v < -32768 || v > 32767) TCzytnikGrup::Blad(g.Linia + 1, zmienna_);
                (zmienna_ == "$INSUNITS" ? wynik_.Jednostka.Kod : wynik_.Jednostka.Miary) = static_cast<int>(v);
            }
            continue;
        }
        if (sekcja_ == TSekcja::Encje && !obiekt_.Typ.empty()) obiekt_.Dodaj(g);
    }
    // A file cut short, by a copy broken off or a disk full, is not half a drawing.
    if (!koniec || czytnik_.Urwany()) throw BladPliku(TekstKomunikatu(KomunikatTerenuDxfUrwany, {sekcja_ != TSekcja::Brak ? "ENDSEC" : "EOF"}));
    // A contour needs a segment to cross the line; a 3D line a segment to be cut.
    for (size_t i = wynik_.Warstwice.size(); i-- > 0;) {
        if (wynik_.Warstwice[i].Wierzcholki.size() < 2) {
            wynik_.Warstwice.erase(wynik_.Warstwice.begin() + static_cast<std::ptrdiff_t>(i));
            wynik_.WarstwyWarstwic.erase(wynik_.WarstwyWarstwic.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (size_t i = wynik_.Linie3D.size(); i-- > 0;) {
        if (wynik_.Linie3D[i].Wierzcholki.empty()) {
            wynik_.Linie3D.erase(wynik_.Linie3D.begin() + static_cast<std::ptrdiff_t>(i));
            wynik_.WarstwyLinii.erase(wynik_.WarstwyLinii.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (int w : wynik_.WarstwyWarstwic) ++wynik_.Warstwy[static_cast<size_t>(w)].Polilinie;
    for (int w : wynik_.WarstwyLinii) ++wynik_.Warstwy[static_cast<size_t>(w)].Polilinie;
    if (wynik_.Punkty.empty() && wynik_.Warstwice.empty() && wynik_.Linie3D.empty() && wynik_.Siatka.Trojkaty.empty())
        throw BladPliku(KomunikatTerenuBrakDanych);
    return std::move(wynik_);
}

} // namespace

std::string OpisJednostkiDxf(int kod) {
    const char* n = NazwaJednostki(kod);
    return n ? std::string(n) + " ($INSUNITS " + std::to_string(kod) + ")" : "$INSUNITS " + std::to_string(kod);
}

TDxfTerenu CzytajDxfTerenu(std::string_view tresc) {
    // The binary form opens with a sentinel line ending in "Binary DXF", CR LF, SUB.
    if (tresc.substr(0, 32).find("Binary DXF\r\n\x1a") != std::string_view::npos)
        throw BladPliku(KomunikatTerenuDxfBinarny);
    SprawdzTrescTerenu(tresc);
    TLinie linie(tresc);
    return TCzytnikDxf(linie).Czytaj();
}

TDxfTerenu CzytajDxfTerenu(ZrodloWKR& zrodlo) {
    TLinie linie(zrodlo);
    if (linie.Poczatek(32).find("Binary DXF\r\n\x1a") != std::string_view::npos)
        throw BladPliku(KomunikatTerenuDxfBinarny);
    linie.Sprawdzaj();
    try {
        TDxfTerenu wynik = TCzytnikDxf(linie).Czytaj();
        linie.Dokoncz();
        return wynik;
    } catch (const BladPliku&) {
        // A NUL byte further on is what the file is refused for, as when it is held whole.
        linie.Dokoncz();
        throw;
    }
}

} // namespace wg
