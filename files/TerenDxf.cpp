#include "DaneTerenu.h"

#include "BladPliku.h"

#include "graphics/StrumienWKR.h"

#include <algorithm>

namespace wg {

namespace {

struct TGrupa {
    int Kod = 0;
    std::string Wartosc;
    int Linia = 0; // of the code
};

// The lines of the file, from a text held in memory or from a source read piece by piece
// (then only the piece being read is held). A line is a view valid until the next call.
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
        size_t z, od = p_;
        while ((z = t_.find('\n', od)) == std::string_view::npos) {
            // What is read of the line is not searched again (a long line stays linear).
            const size_t przeczytane = t_.size() - std::min(p_, t_.size());
            if (!Dociagnij()) {
                z = t_.size();
                break;
            }
            od = przeczytane;
        }
        const std::string_view w = t_.substr(std::min(p_, t_.size()), z - std::min(p_, t_.size()));
        p_ = z + 1;
        return w;
    }

    // Up to the first n bytes still to come, not taken.
    std::string_view Poczatek(size_t n) {
        while (t_.size() - std::min(p_, t_.size()) < n && Dociagnij()) {
        }
        return t_.substr(std::min(p_, t_.size()), n);
    }

  private:
    // More of the source after what is not taken yet; false at its end.
    bool Dociagnij() {
        if (!zrodlo_) return false;
        bufor_.erase(0, std::min(p_, bufor_.size()));
        p_ = 0;
        const size_t stary = bufor_.size();
        constexpr size_t Kawalek = 1 << 16;
        bufor_.resize(stary + Kawalek);
        const size_t n = zrodlo_->Czytaj(bufor_.data() + stary, Kawalek);
        bufor_.resize(stary + n);
        t_ = bufor_;
        return n > 0;
    }

    std::string_view t_;
    size_t p_ = 0;
    ZrodloWKR* zrodlo_ = nullptr;
    std::string bufor_;
};

// Walks the file pair by pair: a group code line and its value line.
class TCzytnikGrup {
  public:
    explicit TCzytnikGrup(TLinie& linie) : l_(linie) {}

    // The next group into g; false at the end of the file.
    bool Nastepna(TGrupa& g) {
        if (l_.Koniec()) return false;
        g.Linia = linia_ + 1;
        const std::string_view kod = Wiersz();
        const bool pusty = kod.empty();
        double v = 0.0;
        const bool liczba = LiczbaZPliku(kod, v) && kod.find_first_of(".,eE") == std::string_view::npos &&
                            v >= -32768 && v <= 32767;
        if (l_.Koniec()) {
            if (pusty) return false;
            Blad(g.Linia, ""); // a code without its value (or no code at all)
        }
        if (!liczba) Blad(g.Linia, "");
        g.Kod = static_cast<int>(v);
        g.Wartosc.assign(Wiersz());
        return true;
    }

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
};

// One entity: its name, the line it starts on and its groups.
struct TObiekt {
    std::string Typ;
    int Linia = 0;
    std::vector<TGrupa> Grupy;

    double Liczba(const TGrupa& g) const {
        double v = 0.0;
        if (g.Wartosc.find(',') != std::string_view::npos || !LiczbaZPliku(g.Wartosc, v))
            TCzytnikGrup::Blad(g.Linia + 1, Typ);
        return v;
    }
    // The first group of the code, as a number; the default when there is none.
    double Wartosc(int kod, double domyslna = 0.0) const {
        for (const TGrupa& g : Grupy)
            if (g.Kod == kod) return Liczba(g);
        return domyslna;
    }
    int Flagi() const {
        const double f = Wartosc(70);
        return f >= 0.0 && f <= 65535.0 ? static_cast<int>(f) : 0;
    }
};

} // namespace

namespace {

TDxfTerenu CzytajDxf(TLinie& linie) {
    // The binary form opens with a sentinel line ending in "Binary DXF", CR LF, SUB.
    if (linie.Poczatek(32).find("Binary DXF\r\n\x1a") != std::string_view::npos)
        throw BladPliku(KomunikatTerenuDxfBinarny);
    TDxfTerenu wynik;
    TCzytnikGrup czytnik(linie);

    // The open POLYLINE whose vertices follow: a 3D one gives points, a 2D one a contour.
    enum class Linia { Brak, Trojwymiarowa, Warstwica, Pominieta } polilinia = Linia::Brak;
    bool wEncjach = false, sekcja = false;
    TObiekt obiekt;

    auto Zamknij = [&] {
        const std::string& typ = obiekt.Typ;
        if (!wEncjach || typ.empty()) return;
        if (typ == "POINT") {
            wynik.Punkty.push_back({obiekt.Wartosc(10), obiekt.Wartosc(20), obiekt.Wartosc(30)});
        } else if (typ == "POLYLINE") {
            const int f = obiekt.Flagi();
            if (f & 8) polilinia = Linia::Trojwymiarowa;
            else if (f & (16 | 64)) polilinia = Linia::Pominieta; // meshes
            else {
                polilinia = Linia::Warstwica;
                wynik.Warstwice.push_back({obiekt.Wartosc(30), {}, (f & 1) != 0});
            }
        } else if (typ == "VERTEX") {
            const TPunktPlanu p{obiekt.Wartosc(10), obiekt.Wartosc(20), obiekt.Wartosc(30)};
            if (polilinia == Linia::Trojwymiarowa) wynik.Punkty.push_back(p);
            else if (polilinia == Linia::Warstwica) wynik.Warstwice.back().Wierzcholki.push_back({p.X, p.Y, 0.0});
        } else if (typ == "SEQEND") {
            polilinia = Linia::Brak;
        } else if (typ == "LWPOLYLINE") {
            TWarstwica w{obiekt.Wartosc(38), {}, (obiekt.Flagi() & 1) != 0};
            // Each 10 starts a vertex; its 20 follows.
            for (const TGrupa& g : obiekt.Grupy) {
                if (g.Kod == 10) w.Wierzcholki.push_back({obiekt.Liczba(g), 0.0, 0.0});
                else if (g.Kod == 20 && !w.Wierzcholki.empty()) w.Wierzcholki.back().Y = obiekt.Liczba(g);
            }
            wynik.Warstwice.push_back(std::move(w));
        }
        if (typ != "VERTEX" && typ != "POLYLINE" && typ != "SEQEND") polilinia = Linia::Brak;
    };

    // The entity's groups are kept (their room reused) only until it closes.
    auto Pusty = [&] {
        obiekt.Typ.clear();
        obiekt.Linia = 0;
        obiekt.Grupy.clear();
    };
    TGrupa g;
    while (czytnik.Nastepna(g)) {
        if (g.Kod == 0) {
            Zamknij();
            Pusty();
            obiekt.Typ = g.Wartosc;
            obiekt.Linia = g.Linia;
            if (g.Wartosc == "SECTION") sekcja = true;
            else if (g.Wartosc == "ENDSEC") wEncjach = false;
            else if (g.Wartosc == "EOF") {
                Pusty();
                break;
            }
            if (g.Wartosc != "SECTION") sekcja = false;
            continue;
        }
        if (sekcja && g.Kod == 2) {
            wEncjach = g.Wartosc == "ENTITIES";
            sekcja = false;
            Pusty();
            continue;
        }
        if (wEncjach && !obiekt.Typ.empty()) obiekt.Grupy.push_back(g);
    }
    Zamknij();
    // A contour needs a segment to cross the line.
    std::erase_if(wynik.Warstwice, [](const TWarstwica& w) { return w.Wierzcholki.size() < 2; });
    if (wynik.Punkty.empty() && wynik.Warstwice.empty()) throw BladPliku(KomunikatTerenuBrakDanych);
    return wynik;
}

} // namespace

TDxfTerenu CzytajDxfTerenu(std::string_view tresc) {
    TLinie linie(tresc);
    return CzytajDxf(linie);
}

TDxfTerenu CzytajDxfTerenu(ZrodloWKR& zrodlo) {
    TLinie linie(zrodlo);
    return CzytajDxf(linie);
}

} // namespace wg
