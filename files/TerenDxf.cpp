#include "DaneTerenu.h"

#include "BladPliku.h"

#include <optional>

namespace wg {

namespace {

struct TGrupa {
    int Kod = 0;
    std::string_view Wartosc;
    int Linia = 0; // of the code
};

// Walks the file pair by pair: a group code line and its value line.
class TCzytnikGrup {
  public:
    explicit TCzytnikGrup(std::string_view tresc) : t_(tresc) {}

    std::optional<TGrupa> Nastepna() {
        if (p_ >= t_.size()) return std::nullopt;
        TGrupa g;
        g.Linia = linia_ + 1;
        const std::string_view kod = Wiersz();
        if (p_ >= t_.size() && kod.empty()) return std::nullopt;
        double v = 0.0;
        if (!LiczbaZPliku(kod, v) || kod.find_first_of(".,eE") != std::string_view::npos || v < -32768 || v > 32767)
            Blad(g.Linia, "");
        if (p_ >= t_.size()) Blad(g.Linia, ""); // a code without its value
        g.Kod = static_cast<int>(v);
        g.Wartosc = Wiersz();
        return g;
    }

    [[noreturn]] static void Blad(int linia, std::string_view obiekt) {
        throw BladPliku(TekstKomunikatu(KomunikatTerenuDxf,
                                          {std::to_string(linia), obiekt.empty() ? "–" : std::string(obiekt)}));
    }

  private:
    std::string_view Wiersz() {
        size_t z = t_.find('\n', p_);
        if (z == std::string_view::npos) z = t_.size();
        std::string_view w = t_.substr(p_, z - p_);
        p_ = z + 1;
        ++linia_;
        while (!w.empty() && (w.back() == '\r' || w.back() == ' ' || w.back() == '\t')) w.remove_suffix(1);
        while (!w.empty() && (w.front() == ' ' || w.front() == '\t')) w.remove_prefix(1);
        return w;
    }

    std::string_view t_;
    size_t p_ = 0;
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

TDxfTerenu CzytajDxfTerenu(std::string_view tresc) {
    // The binary form opens with a sentinel line ending in "Binary DXF", CR LF, SUB.
    if (tresc.substr(0, 32).find("Binary DXF\r\n\x1a") != std::string_view::npos)
        throw BladPliku(KomunikatTerenuDxfBinarny);
    TDxfTerenu wynik;
    TCzytnikGrup czytnik(tresc);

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

    while (const std::optional<TGrupa> g = czytnik.Nastepna()) {
        if (g->Kod == 0) {
            Zamknij();
            obiekt = TObiekt{std::string(g->Wartosc), g->Linia, {}};
            if (g->Wartosc == "SECTION") sekcja = true;
            else if (g->Wartosc == "ENDSEC") wEncjach = false;
            else if (g->Wartosc == "EOF") {
                obiekt = {};
                break;
            }
            if (g->Wartosc != "SECTION") sekcja = false;
            continue;
        }
        if (sekcja && g->Kod == 2) {
            wEncjach = g->Wartosc == "ENTITIES";
            sekcja = false;
            obiekt = {};
            continue;
        }
        if (wEncjach && !obiekt.Typ.empty()) obiekt.Grupy.push_back(*g);
    }
    Zamknij();
    // A contour needs a segment to cross the line.
    std::erase_if(wynik.Warstwice, [](const TWarstwica& w) { return w.Wierzcholki.size() < 2; });
    if (wynik.Punkty.empty() && wynik.Warstwice.empty()) throw BladPliku(KomunikatTerenuBrakDanych);
    return wynik;
}

} // namespace wg
