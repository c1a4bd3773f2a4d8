/*
 * Places drawings kept in their own units onto the profile and into the title block's box.
 * UdostepnijRysunek makes the shared, unchanging drawing and counts its bytes.
 * PrzeksztalcenieRysunku, or UmieszczoneLogo for the logo, turns a place into a transform using
 * the profile's mapping and the paper scale. UmiescRysunek converts the drawing to primitives,
 * outlines filled polygons and writes a fresh list. The list is cached in the holder's Pamiec and
 * rebuilt only when the transform changes. The rest rounds and picks scales for a place.
 */
#include "RysunkiWstawione.h"

#include "graphics/PamiecGrafiki.h"
#include "model/Dokument.h"
#include "model/Generowanie.h"

#include <algorithm>
#include <cmath>

namespace wg {

namespace {

bool TenSamRysunek(const TRysunekWspolny& a, const TRysunekWspolny& b) {
    // Two null pointers count as the same drawing. Two distinct drawings with equal contents also
    // count as the same.
    return a == b || (a && b && *a == *b);
}

// A zero profile scale is taken as 1 so the mapping never divides by zero.
double Skala(uint16_t s) { return s == 0 ? 1.0 : double(s); }

// The rings of a polygon as the display list keeps a polygon with holes: the outer ring,
// then each hole entered from the outer ring's first point and left back to it.
std::vector<std::vector<TPunktRysunku>> Pierscienie(const std::vector<TPunktRysunku>& pp) {
    // Each repeat of the first point P starts a new ring, and P itself is not kept in it. For
    // example, [P,a,b,c,P,d,e,f,P] gives {P,a,b,c}, {d,e,f} and an empty ring, which is dropped.
    std::vector<std::vector<TPunktRysunku>> r;
    if (pp.empty()) return r;
    const TPunktRysunku p0 = pp.front();
    r.push_back({p0});
    for (size_t i = 1; i < pp.size(); ++i) {
        if (pp[i] == p0) {
            r.emplace_back();
            continue;
        }
        r.back().push_back(pp[i]);
    }
    for (auto& x : r)
        if (x.size() > 1 && x.front() == x.back()) x.pop_back();
    std::erase_if(r, [](const std::vector<TPunktRysunku>& x) { return x.size() < 3; });
    return r;
}

// A filled area as its outlines: its pen, or a solid line in its fill's colour.
void ObrysZamiastWypelnienia(TPrymityw& q) {
    // Elements without a visible fill are left unchanged.
    if (q.KolorWypelnienia == BrakKoloru || q.StylWypelnienia == StylPedzla::Brak) return;
    // Without a visible pen, the outline takes the fill's colour as a solid line.
    if (q.Kolor == BrakKoloru || q.StylLinii == StylPiora::Brak) {
        q.Kolor = q.KolorWypelnienia;
        q.StylLinii = StylPiora::Ciagly;
    }
    q.KolorWypelnienia = BrakKoloru;
    q.StylWypelnienia = StylPedzla::Brak;
    std::vector<std::vector<TPunktRysunku>> r = Pierscienie(q.Punkty);
    // Holes never contain P, so a first ring that does not start with P means the outer ring was
    // dropped.
    if (r.empty() || r.front().front() != q.Punkty.front()) {
        q.Punkty.clear(); // no outer ring of three points: nothing to draw
        return;
    }
    q.Punkty = std::move(r.front());
    q.Otwory.assign(std::make_move_iterator(r.begin() + 1), std::make_move_iterator(r.end()));
}

} // namespace

TRysunekWspolny UdostepnijRysunek(double metrowNaJednostke, GGrafika grafika) {
    auto r = std::make_shared<TRysunekWlasny>();
    r->MetrowNaJednostke = metrowNaJednostke;
    r->Grafika = std::move(grafika);
    // Counted once here; copies of the document share this pointer rather than recounting.
    r->Bajty = sizeof(TRysunekWlasny) + BajtyGrafiki(r->Grafika);
    return r;
}

double MetryJednostki(const TRysunekWlasny& r) {
    // A non-finite or non-positive value means the file gave no unit, so 1 m is used.
    return std::isfinite(r.MetrowNaJednostke) && r.MetrowNaJednostke > 0 ? r.MetrowNaJednostke : 1.0;
}

std::optional<TZakresWlasny> ZakresWlasny(const GGrafika& g) {
    std::optional<TZakresWlasny> z;
    for (const GElement& e : g.Elementy)
        for (const DPunkt& p : e.Punkty) {
            if (!std::isfinite(p.x) || !std::isfinite(p.y)) continue;
            // The first finite point seeds the extent. Non-finite points are ignored, and a list
            // without finite points yields nothing.
            if (!z) z = TZakresWlasny{p.x, p.y, p.x, p.y};
            z->MinX = std::min(z->MinX, p.x);
            z->MinY = std::min(z->MinY, p.y);
            z->MaxX = std::max(z->MaxX, p.x);
            z->MaxY = std::max(z->MaxY, p.y);
        }
    return z;
}

bool TRysunekWstawiony::operator==(const TRysunekWstawiony& b) const {
    return Nazwa == b.Nazwa && Miejsce == b.Miejsce && TenSamRysunek(Rysunek, b.Rysunek);
}

bool TLogoTabelki::operator==(const TLogoTabelki& b) const {
    return Nazwa == b.Nazwa && Miejsce == b.Miejsce && TenSamRysunek(Rysunek, b.Rysunek);
}

size_t TRysunkiProfilu::BajtyWlasne() const {
    // Counts capacities, not sizes, and leaves out the shared drawings.
    size_t n = sizeof(TRysunkiProfilu) + Pojemnosc(Wstawione);
    for (const TRysunekWstawiony& r : Wstawione) n += Pojemnosc(r.Nazwa);
    if (Logo) n += Pojemnosc(Logo->Nazwa);
    return n;
}

DPunkt PunktProfilu(const TDokument& d, double odleglosc, double rzedna) {
    // Distances run right of the legend and levels up from the table's start. For example, 10 m at
    // 1:500 gives 10 × 10000 / 500 = 200 units, which is 20 mm.
    return {SzerokoscLegendy + odleglosc * 10000.0 / Skala(d.SkalaPozioma),
            PoczatekTabeliY + (rzedna - d.PoziomPorownawczy) * 10000.0 / Skala(d.SkalaPionowa)};
}

TOdlegloscRzedna OdlegloscRzedna(const TDokument& d, DPunkt p) {
    return {(p.x - SzerokoscLegendy) * Skala(d.SkalaPozioma) / 10000.0,
            d.PoziomPorownawczy + (p.y - PoczatekTabeliY) * Skala(d.SkalaPionowa) / 10000.0};
}

// For example, a drawing in millimetres (0.001 m per unit) at 1:1 gives 10 units per unit. A
// drawing in metres at 1:100 gives 100.
double SkalaNaPapierze(const TRysunekWlasny& r, double skala) { return MetryJednostki(r) * 10000.0 / skala; }

TPrzeksztalcenieRysunku PrzeksztalcenieRysunku(const TDokument& d, const TRysunekWlasny& r, const TMiejsceRysunku& m) {
    TPrzeksztalcenieRysunku p;
    p.SkalaX = p.SkalaY = SkalaNaPapierze(r, m.Skala);
    p.Obrot = m.Kat;
    p.Przesuniecie = PunktProfilu(d, m.Odleglosc, m.Rzedna);
    // The layers a file had off were left out when it was read.
    p.TylkoWidoczneWarstwy = false;
    return p;
}

void UmiescRysunek(const TRysunekWlasny& r, const TPrzeksztalcenieRysunku& p, GGrafika& wynik) {
    TRysunek prymitywy = RysunekZGrafiki(r.Grafika, r.MetrowNaJednostke);
    for (TPrymityw& q : prymitywy.Prymitywy)
        if (q.Rodzaj == TRodzajPrymitywu::Wielobok) ObrysZamiastWypelnienia(q);
    // The target is reset before insertion, so a reused list never keeps old elements.
    wynik.Inicjuj();
    WstawRysunek(prymitywy, p, wynik);
    for (GElement& e : wynik.Elementy) e.Wstawiony = true;
}

// Needs a non-null Rysunek. Hiding is not part of the key, so a hidden drawing keeps its cached
// list.
const GGrafika& UmieszczonyRysunek(const TDokument& d, const TRysunekWstawiony& r) {
    const TPrzeksztalcenieRysunku p = PrzeksztalcenieRysunku(d, *r.Rysunek, r.Miejsce);
    return r.Pamiec.Lista(p, [&] {
        auto g = std::make_shared<GGrafika>();
        UmiescRysunek(*r.Rysunek, p, *g);
        return g;
    });
}

std::optional<TZakresWlasny> RamkaTabelki(const GGrafika& tabelka) {
    // Searches from the end, so the last rectangle with two points is taken as the box. Its
    // corners are sorted into minimum and maximum.
    for (auto e = tabelka.Elementy.rbegin(); e != tabelka.Elementy.rend(); ++e) {
        if (e->Typ != TypElementu::Prostokat || e->Punkty.size() < 2) continue;
        const DPunkt a = e->Punkty[0], b = e->Punkty[1];
        return TZakresWlasny{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }
    return std::nullopt;
}

const GGrafika* UmieszczoneLogo(const TLogoTabelki& l, const GGrafika& tabelka) {
    const std::optional<TZakresWlasny> ramka = RamkaTabelki(tabelka);
    if (!ramka || !l.Rysunek) return nullptr;
    TPrzeksztalcenieRysunku p;
    p.SkalaX = p.SkalaY = SkalaNaPapierze(*l.Rysunek, l.Miejsce.Skala);
    p.Obrot = l.Miejsce.Kat;
    // Millimetres become tenths. The insertion point is measured from the box's top-left corner,
    // moving down from MaxY.
    p.Przesuniecie = {ramka->MinX + l.Miejsce.OdLewej * 10.0, ramka->MaxY - l.Miejsce.OdGory * 10.0};
    p.TylkoWidoczneWarstwy = false;
    return &l.Pamiec.Lista(p, [&] {
        auto g = std::make_shared<GGrafika>();
        UmiescRysunek(*l.Rysunek, p, *g);
        return g;
    });
}

double ZaokraglonaSkala(double n) {
    // NaN or too small gives the smallest scale, and too large gives the largest.
    if (!(n > NajmniejszaSkala)) return NajmniejszaSkala;
    if (!(n < NajwiekszaSkala)) return NajwiekszaSkala;
    // Rounds to three significant digits. For example, 1234.5 has krok 10 and becomes 1230, and
    // 0.0456 has krok 0.0001 and stays 0.0456.
    const double krok = std::pow(10.0, std::floor(std::log10(n)) - 2);
    return std::clamp(std::round(n / krok) * krok, NajmniejszaSkala, NajwiekszaSkala);
}

double SkalaDoRozmiaru(const TRysunekWlasny& r, double milimetrow) {
    const std::optional<TZakresWlasny> z = ZakresWlasny(r.Grafika);
    if (!z || !(milimetrow > 0)) return 1.0;
    // The larger side in metres divided by the target in metres. For example, 5 m at 50 mm gives
    // 100, so the scale is 1:100. A 7 m side gives 140, which rounds up to 1:200.
    const double bok = std::max(z->MaxX - z->MinX, z->MaxY - z->MinY) * MetryJednostki(r);
    const double n = bok / (milimetrow / 1000.0);
    if (!(n > 0) || !std::isfinite(n)) return 1.0;
    double potega = std::pow(10.0, std::floor(std::log10(n)));
    for (double m : {1.0, 2.0, 5.0, 10.0})
        if (n <= m * potega * (1 + 1e-9)) return std::clamp(m * potega, NajmniejszaSkala, NajwiekszaSkala);
    return NajwiekszaSkala;
}

} // namespace wg
