#pragma once
// What the drawing harnesses do with one input; shared with the test that replays the
// fixtures and kept inputs. A reader may refuse with BladPliku; anything else, a crash, a
// coordinate that is not finite, or a drawing file that does not read back into the same
// bytes is a finding. Each returns an empty text or the broken property.

#include "files/BladPliku.h"
#include "files/RysunekDxf.h"
#include "files/RysunekWgr.h"
#include "files/RysunekWmf.h"
#include "graphics/RysunekDoGrafiki.h"

#include <cmath>
#include <string>
#include <string_view>

namespace wg::fuzz {

// Every point finite; placed into a display list near the origin and written as a drawing
// file, which reads back into the same bytes.
inline std::string SprawdzRysunek(const TRysunek& r) {
    for (const TPrymityw& p : r.Prymitywy) {
        for (const TPunktRysunku& q : p.Punkty)
            if (!std::isfinite(q.X) || !std::isfinite(q.Y)) return "punkt nieskończony";
        if (p.Rodzaj == TRodzajPrymitywu::Wielobok && p.Punkty.size() < 3) return "wielobok bez trzech punktów";
    }
    TRysunekWgr plik;
    plik.MetrowNaJednostke = r.MetrowNaJednostke;
    TPrzeksztalcenieRysunku p;
    if (const auto z = ZakresRysunku(r)) p.Poczatek = z->Min;
    p.Obciecie = TObszarRysunku::Prostokat({-1e6, -1e6}, {1e6, 1e6});
    WstawRysunek(r, p, plik.Grafika);
    const std::string zapis = TekstRysunkuWgr(plik);
    try {
        if (TekstRysunkuWgr(CzytajRysunekWgr(zapis)) != zapis) return "plik rysunku wczytuje się inaczej";
    } catch (const BladPliku& e) {
        return "zapisany rysunek się nie wczytuje: " + e.PelnyOpis();
    }
    return {};
}

inline std::string RysunekDxf(std::string_view dane) {
    TOpcjeDxf o;
    o.NajwiecejPunktow = 200'000; // enough for any input the fuzzer makes, and fast
    try {
        return SprawdzRysunek(CzytajRysunekDxf(dane, o));
    } catch (const BladPliku&) {
    }
    return {};
}

inline std::string RysunekWmf(std::string_view dane) {
    try {
        return SprawdzRysunek(CzytajRysunekWmf(dane));
    } catch (const BladPliku&) {
    }
    return {};
}

// Whatever reads must write, and the written text must read back into the same text.
inline std::string Wgr(std::string_view dane) {
    TRysunekWgr r;
    try {
        r = CzytajRysunekWgr(dane);
    } catch (const BladPliku&) {
        return {};
    }
    const std::string pierwszy = TekstRysunkuWgr(r);
    try {
        if (TekstRysunkuWgr(CzytajRysunekWgr(pierwszy)) != pierwszy) return "drugi zapis różni się od pierwszego";
    } catch (const BladPliku& e) {
        return "zapisany rysunek się nie wczytuje: " + e.PelnyOpis();
    }
    return {};
}

} // namespace wg::fuzz
