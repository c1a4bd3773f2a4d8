#include "DaneTerenu.h"

#include "BladPliku.h"

#include <optional>
#include <unordered_map>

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

    // The next pair; nothing at the end of the file, and then Urwany() tells whether the
    // file stopped inside a pair (a copy cut short).
    std::optional<TGrupa> Nastepna() {
        if (p_ >= t_.size()) return std::nullopt;
        TGrupa g;
        g.Linia = linia_ + 1;
        const std::string_view kod = Wiersz();
        if (p_ >= t_.size()) {
            urwany_ = !kod.empty();
            return std::nullopt;
        }
        double v = 0.0;
        if (!LiczbaZPliku(kod, v) || kod.find_first_of(".,eE") != std::string_view::npos || v < -32768 || v > 32767)
            Blad(g.Linia, "");
        g.Kod = static_cast<int>(v);
        g.Wartosc = Wiersz();
        return g;
    }
    bool Urwany() const { return urwany_; }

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
    bool urwany_ = false;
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
    const TGrupa* Grupa(int kod) const {
        for (const TGrupa& g : Grupy)
            if (g.Kod == kod) return &g;
        return nullptr;
    }
    // The first group of the code, as a number; the default when there is none.
    double Wartosc(int kod, double domyslna = 0.0) const {
        const TGrupa* g = Grupa(kod);
        return g ? Liczba(*g) : domyslna;
    }
    int Flagi() const {
        const double f = Wartosc(70);
        return f >= 0.0 && f <= 65535.0 ? static_cast<int>(f) : 0;
    }
    std::string_view Warstwa() const {
        const TGrupa* g = Grupa(8);
        return g ? g->Wartosc : std::string_view("0");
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
    explicit TCzytnikDxf(std::string_view tresc) : czytnik_(tresc) {}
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
    void SprawdzRzedna(double z, const TGrupa* g) const {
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
    std::string_view zmienna_;  // the header variable whose value follows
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
        for (const TGrupa& g : obiekt_.Grupy) {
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
    while (const std::optional<TGrupa> g = czytnik_.Nastepna()) {
        if (g->Kod == 0) {
            Zamknij();
            obiekt_ = TObiekt{std::string(g->Wartosc), g->Linia, {}};
            if (g->Wartosc == "SECTION") {
                nazwaSekcji_ = true;
            } else if (g->Wartosc == "ENDSEC") {
                if (sekcja_ == TSekcja::Naglowek) UstalJednostke();
                sekcja_ = TSekcja::Brak;
                obiekt_ = {};
            } else if (g->Wartosc == "EOF") {
                if (sekcja_ != TSekcja::Brak) throw BladPliku(TekstKomunikatu(KomunikatTerenuDxfUrwany, {"ENDSEC"}));
                koniec = true;
                break;
            }
            continue;
        }
        if (nazwaSekcji_ && g->Kod == 2) {
            sekcja_ = g->Wartosc == "ENTITIES" ? TSekcja::Encje
                      : g->Wartosc == "HEADER" ? TSekcja::Naglowek
                                               : TSekcja::Inna;
            nazwaSekcji_ = false;
            obiekt_ = {};
            continue;
        }
        nazwaSekcji_ = false;
        if (sekcja_ == TSekcja::Naglowek) {
            if (g->Kod == 9) {
                zmienna_ = g->Wartosc;
            } else if (g->Kod == 70 && (zmienna_ == "$INSUNITS" || zmienna_ == "$MEASUREMENT")) {
                double v = 0.0;
                if (!LiczbaZPliku(g->Wartosc, v) || v < -32768 || v > 32767) TCzytnikGrup::Blad(g->Linia + 1, zmienna_);
                (zmienna_ == "$INSUNITS" ? wynik_.Jednostka.Kod : wynik_.Jednostka.Miary) = static_cast<int>(v);
            }
            continue;
        }
        if (sekcja_ == TSekcja::Encje && !obiekt_.Typ.empty()) obiekt_.Grupy.push_back(*g);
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
    return TCzytnikDxf(tresc).Czytaj();
}

} // namespace wg
