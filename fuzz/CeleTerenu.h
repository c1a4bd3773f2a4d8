#pragma once
// What the terrain-file harnesses do with one input; shared with the test that replays
// the fixtures. A reader may refuse with BladPliku; anything else, a crash, or a point
// that is not finite is a finding. Each returns an empty text or the broken property.

#include "files/BladPliku.h"
#include "files/DaneTerenu.h"

#include <cmath>
#include <string>
#include <string_view>

namespace wg::fuzz {

inline bool Skonczony(const TPunktPlanu& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

inline std::string TekstTerenu(std::string_view dane) {
    TTekstTerenu t;
    try {
        t = CzytajTekstTerenu(dane);
    } catch (const BladPliku&) {
        return {};
    }
    if (t.LiczbaWierszy() == 0) return "tekst bez wierszy danych";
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

inline std::string DxfTerenu(std::string_view dane) {
    try {
        const TDxfTerenu d = CzytajDxfTerenu(dane);
        for (const TPunktPlanu& p : d.Punkty)
            if (!Skonczony(p)) return "punkt nieskończony";
        for (const TWarstwica& w : d.Warstwice)
            if (w.Wierzcholki.size() < 2) return "warstwica bez odcinka";
    } catch (const BladPliku&) {
    }
    return {};
}

} // namespace wg::fuzz
