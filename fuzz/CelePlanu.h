#pragma once
// What the base map harness does with one input, shared with the test that replays the
// fixtures and kept inputs: a DXF drawing read as a crossing's base map (clipped to a
// corridor along a crossing over the drawing), kept in the profile's trailing section and
// read back, then drawn under the plan, turned as on a sheet, and written as the plan's
// DXF. The reader may refuse with BladPliku; anything else, a point that is not finite,
// a map that does not read back as kept, is a finding. Returns an empty text or the
// broken property.

#include "files/BladPliku.h"
#include "files/PodkladWProfilu.h"
#include "files/RysunekDxf.h"
#include "graphics/EksportDxfPlanu.h"
#include "graphics/PrzeksztalcenieGrafiki.h"
#include "model/Obiekty.h"
#include "model/PodkladMapy.h"
#include "model/RysunekPlanu.h"

#include <cmath>
#include <sstream>
#include <string>
#include <string_view>

namespace wg::fuzz {

inline std::string Podklad(std::string_view wejscie) {
    TOpcjeDxf o;
    o.NajwiecejPunktow = 200'000;
    TRysunek r;
    try {
        r = CzytajRysunekDxf(wejscie, o);
    } catch (const BladPliku&) {
        return {};
    }
    // A crossing across the drawing's extent (grid coordinates in the millions are usual),
    // else a short one at the origin.
    TWspolrzednePrzejscia w{0, {0.0, 0.0}, {0.0, 100.0}};
    const double metry = r.MetrowNaJednostke > 0 ? r.MetrowNaJednostke : 1.0;
    if (const auto z = ZakresRysunku(r)) {
        const double x0 = z->Min.X * metry, y0 = z->Min.Y * metry, x1 = z->Max.X * metry, y1 = z->Max.Y * metry;
        if (std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1) && std::isfinite(y1) && std::abs(x0) < 1e8 &&
            std::abs(y0) < 1e8 && std::abs(x1) < 1e8 && std::abs(y1) < 1e8 && (x0 != x1 || y0 != y1))
            w = {0, {y0, x0}, {y1, x1}};
    }
    const TPodkladMapy m = PodkladZRysunku(r, 0, w, 50.0);
    for (const GElement& e : m.Grafika.Elementy)
        for (const DPunkt& p : e.Punkty)
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "punkt mapy nieskończony";

    TRozszerzenia roz;
    ZapiszPodklad(m, roz);
    std::optional<TPodkladMapy> z;
    try {
        z = CzytajPodklad(roz);
    } catch (const BladPliku& e) {
        return "zapisany podkład się nie wczytuje: " + e.PelnyOpis();
    }
    if (!z || z->Grafika.Elementy.size() != m.Grafika.Elementy.size() || z->Warstwy != m.Warstwy)
        return "podkład wczytuje się inaczej";
    for (size_t i = 0; i < m.Grafika.Elementy.size(); ++i)
        if (z->Grafika.Elementy[i].Punkty != m.Grafika.Elementy[i].Punkty ||
            z->Grafika.Elementy[i].Warstwa != m.Grafika.Elementy[i].Warstwa)
            return "element podkładu wczytuje się inaczej";

    // The plan over it, turned along the crossing, and the plan's DXF.
    TDokument d;
    ZapewnijNaglowek(d.Odcinki).Dlugosc = std::hypot(w.Wyjscie.X - w.Wejscie.X, w.Wyjscie.Y - w.Wejscie.Y);
    TDanePlanu dane;
    dane.Wspolrzedne = w;
    dane.Poczatek = m.Poczatek;
    const TPlanPrzejscia plan = GenerujPlan(d, dane);
    GGrafika widok;
    DopiszPrzeksztalcona(z->Grafika, {20.0, 33.0, {650.0, 0.0}}, widok, {0x999999, 0xEEEEEE, true});
    DopiszPrzeksztalcona(plan.Grafika, {20.0, 33.0, {650.0, 0.0}}, widok);
    for (const GElement& e : widok.Elementy)
        for (const DPunkt& p : e.Punkty)
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) return "punkt planu nieskończony";
    std::ostringstream dxf;
    ZapiszPlanDXF(dxf, {{&z->Grafika, &plan.Grafika}, m.Poczatek.Y, m.Poczatek.X, {}, "0"});
    if (dxf.str().find("0\r\nEOF\r\n") == std::string::npos) return "DXF planu bez końca";
    return {};
}

} // namespace wg::fuzz
