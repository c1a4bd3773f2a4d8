#pragma once
// A canvas that records what it is asked to paint, and the culling rule applied by a
// plain scan of the whole list: what the indexed culling must paint, call for call.

#include "graphics/Malowanie.h"

#include <ostream>
#include <vector>

namespace wg::testy {

// One call: a kind letter, the pen and the numbers it got.
struct Zapis {
    char rodzaj; // L line, E ellipse, P polyline, N text
    GPioro pioro;
    std::vector<double> liczby;
    GNapis napis;
    bool operator==(const Zapis&) const = default;
};

// Short enough to read when a comparison of many calls fails.
inline void PrintTo(const Zapis& z, std::ostream* os) {
    *os << z.rodzaj << " colour " << (z.rodzaj == 'N' ? z.napis.Kolor : z.pioro.Kolor);
    for (double v : z.liczby) *os << ' ' << v;
    if (z.rodzaj == 'N') *os << ' ' << z.napis.X << ' ' << z.napis.Y << " \"" << z.napis.Tekst << '"';
}

class PlotnoZapisujace : public GPlotno {
  public:
    std::vector<Zapis> zapisy;
    void RysujLinie(const GPioro& p, DPunkt a, DPunkt b) override { zapisy.push_back({'L', p, {a.x, a.y, b.x, b.y}, {}}); }
    void RysujElipse(const GPioro& p, int32_t l, int32_t d, int32_t s, int32_t w) override {
        zapisy.push_back({'E', p, {double(l), double(d), double(s), double(w)}, {}});
    }
    void RysujLamana(const GPioro& p, const std::vector<TPoint>& pkt) override {
        Zapis z{'P', p, {}, {}};
        for (const TPoint& q : pkt) z.liczby.insert(z.liczby.end(), {double(q.x), double(q.y)});
        zapisy.push_back(z);
    }
    void RysujNapis(const GNapis& n) override { zapisy.push_back({'N', {}, {}, n}); }
};

// Every element of the list tested in turn against the window, as culling is defined.
inline std::vector<Zapis> WidoczneBezIndeksu(std::vector<GElement> elementy, int32_t ox, int32_t oy, double s,
                                             int32_t pw, int32_t ph) {
    const double lewa = -double(ox) / s, prawa = (double(pw) - ox) / s;
    const double dol = -double(oy) / s, gora = (double(ph) - oy) / s;
    PlotnoZapisujace p;
    for (GElement& e : elementy)
        if (e.MinX < prawa && e.MinY < gora && e.MaxX > lewa && e.MaxY > dol) NarysujElement(e, p, ox, oy, s);
    return p.zapisy;
}

inline std::vector<Zapis> Widoczne(GGrafika& g, int32_t ox, int32_t oy, double s, int32_t pw, int32_t ph) {
    PlotnoZapisujace p;
    NarysujWidoczne(g, p, ox, oy, s, pw, ph);
    return p.zapisy;
}

} // namespace wg::testy
