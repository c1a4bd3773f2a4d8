#pragma once
// What the terrain-file harnesses do with one input; shared with the test that replays
// the fixtures. A reader may refuse with BladPliku; anything else, a crash, or a point
// that is not finite is a finding. Each returns an empty text or the broken property.

#include "files/BladPliku.h"
#include "files/DaneTerenu.h"
#include "graphics/StrumienWKR.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

namespace wg::fuzz {

// The input in small pieces, as a file is read: the readers must give what the whole
// text gives, wherever the pieces end.
class Kawalkami : public ZrodloWKR {
  public:
    explicit Kawalkami(std::string_view t) : t_(t) {}
    size_t Czytaj(char* dokad, size_t ile) override {
        const size_t n = std::min({ile, size_t{5}, t_.size() - p_});
        std::memcpy(dokad, t_.data() + p_, n);
        p_ += n;
        return n;
    }
    unsigned long long Pozostalo() const override { return t_.size() - p_; }

  private:
    std::string_view t_;
    size_t p_ = 0;
};

inline std::string WierszeTekstu(const TTekstTerenu& t) {
    std::string w = std::to_string(int(t.Separator)) + " " + std::to_string(t.PominieteLinie);
    t.ZaKazdymWierszem([&](int64_t linia, const std::vector<std::string_view>& pola) {
        w += "\n" + std::to_string(linia);
        for (std::string_view p : pola) (w += '\t') += p;
    });
    return w;
}

inline bool Skonczony(const TPunktPlanu& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

inline std::string TekstTerenu(std::string_view dane) {
    TTekstTerenu t;
    try {
        t = CzytajTekstTerenu(dane);
    } catch (const BladPliku&) {
        return {};
    }
    if (t.LiczbaWierszy() == 0) return "tekst bez wierszy danych";
    {
        TCzytnikTekstuTerenu c;
        for (size_t p = 0; p < dane.size(); p += 3) c.Dopisz(dane.substr(p, 3));
        if (WierszeTekstu(c.Zakoncz()) != WierszeTekstu(t)) return "odczyt kawałkami inny niż całości";
    }
    for (TFormaTekstu forma : {TFormaTekstu::Profil, TFormaTekstu::Pomiar}) {
        try {
            for (const TPunktPlanu& p : PunktyPomiaru(t, DomyslneKolumny(t, forma)))
                if (!Skonczony(p)) return "punkt nieskończony";
            for (const TPunktTerenu& p : PunktyProfilu(t, DomyslneKolumny(t, forma)))
                if (!std::isfinite(p.Odleglosc) || !std::isfinite(p.TerenIstniejacy)) return "punkt nieskończony";
        } catch (const BladPliku&) {
        }
    }
    return {};
}

inline std::string LandXml(std::string_view dane) {
    try {
        for (const TTrasaXml& t : CzytajLandXml(dane).Trasy)
            for (const TPowierzchniaXml& p : t.Powierzchnie)
                for (const TStacja& s : p.Punkty)
                    if (!std::isfinite(s.Kilometraz) || !std::isfinite(s.Rzedna)) return "stacja nieskończona";
    } catch (const BladPliku&) {
    }
    return {};
}

inline std::string OpisDxf(const std::function<TDxfTerenu()>& czytaj, std::string& opis) {
    try {
        const TDxfTerenu d = czytaj();
        for (const TPunktPlanu& p : d.Punkty) {
            if (!Skonczony(p)) return "punkt nieskończony";
            opis += std::to_string(p.X) + " " + std::to_string(p.Y) + " " + std::to_string(p.Z) + ";";
        }
        for (const TWarstwica& w : d.Warstwice) {
            if (w.Wierzcholki.size() < 2) return "warstwica bez odcinka";
            opis += "|" + std::to_string(w.Rzedna) + (w.Zamknieta ? "z" : "");
            for (const TPunktPlanu& p : w.Wierzcholki) opis += " " + std::to_string(p.X) + " " + std::to_string(p.Y);
        }
    } catch (const BladPliku& b) {
        opis = b.what();
    }
    return {};
}

inline std::string DxfTerenu(std::string_view dane) {
    std::string calosc, kawalki;
    if (std::string b = OpisDxf([&] { return CzytajDxfTerenu(dane); }, calosc); !b.empty()) return b;
    Kawalkami z(dane);
    if (std::string b = OpisDxf([&] { return CzytajDxfTerenu(z); }, kawalki); !b.empty()) return b;
    if (calosc != kawalki) return "odczyt kawałkami inny niż całości";
    return {};
}

} // namespace wg::fuzz
