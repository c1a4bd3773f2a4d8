/*
 * Turns the document's profile into display-list elements for the profile drawing. A
 * TKontekstGeneracji carries the scales, reference level and options copied from the document,
 * plus the drawing origin and the cumulative distance. The element builders take 64-bit points and
 * clamp them to 32-bit coordinates. A full regeneration draws the legend first, which resets the
 * origin, and then GenerujRysunek, which shifts the origin past the legend and draws the header
 * and segments into a scratch list that replaces GrafikaProfilu whole. WyznaczPoziomPorownawczy
 * must run before a context is made, because the context copies the reference level.
 */
#include "Generowanie.h"

#include "podstawa/Zaokraglanie.h"
#include "model/Liczby.h"
#include "model/LiniaTerenu.h"
#include "model/PamiecRysunku.h"
#include "model/ZakresProfilu.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace wg {

namespace {

// Saturates rather than wraps: 3'000'000'000 becomes 2'147'483'647, and a large negative value
// becomes the int32 minimum.
int32_t Przytnij(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

DPunkt Punkt(PunktRysunku p) { return {static_cast<double>(Przytnij(p.x)), static_cast<double>(Przytnij(p.y))}; }

void Uwzglednij(double& minimum, double poziom) {
    // A level that is not a number cannot be drawn; it must not drag the whole table away.
    if (std::isfinite(poziom) && poziom < minimum) minimum = poziom;
}

} // namespace

// The scales, reference level and options are copied here, so later changes to the document do not
// reach a context that already exists.
TKontekstGeneracji::TKontekstGeneracji(TDokument& dokument, GGrafika& grafika, const TSrodowiskoGeneracji& s)
    : Dokument(dokument), Grafika(grafika), Miernik(s.Miernik), Separator(s.Separator), Komunikat(s.Komunikat),
      ZaglebieniaZDanych(s.ZaglebieniaZDanych), SkalaPozioma(dokument.SkalaPozioma),
      SkalaPionowa(dokument.SkalaPionowa), PoziomPorownawczy(dokument.PoziomPorownawczy), Opcje(dokument.Opcje) {}

// 10000 / scale turns metres into drawing units, e.g. 5 m at 1:500 gives 5 × 10000 / 500 = 100
// units to the right of PoczatekX.
int32_t TKontekstGeneracji::WspolrzednaX(double d) const {
    return Przytnij(int64_t{PoczatekX} + rnd(d * 10000.0 / SkalaPozioma));
}

// A level is measured from the reference level, e.g. 102.5 m with the reference at 100.0 and a
// 1:100 scale gives 2.5 × 10000 / 100 = 250 units above PoczatekY.
int32_t TKontekstGeneracji::WspolrzednaY(double h) const {
    return Przytnij(int64_t{PoczatekY} + rnd((h - PoziomPorownawczy) * 10000.0 / SkalaPionowa));
}

GElement& TKontekstGeneracji::DodajLinie(PunktRysunku p0, PunktRysunku p1, int32_t kolor, uint8_t grubosc,
                                         int32_t styl) {
    GElement& e = Grafika.DodajElement();
    e.Typ = TypElementu::Linia;
    e.Kolor = kolor;
    e.Grubosc = grubosc;
    e.StylLinii = styl;
    UstawPunkty(e, {Punkt(p0), Punkt(p1)});
    return e;
}

// The box corners are P0, then P0 + (0, h), (w, h) and (w, 0), in that order. The angle is in
// tenths of a degree and turns the offsets about P0.
GElement& TKontekstGeneracji::DodajNapis(PunktRysunku p0, std::string tekst, uint16_t wysokosc, uint16_t kat,
                                         int64_t szerokoscRamki) {
    GElement& e = Grafika.DodajElement();
    e.Typ = TypElementu::Napis;
    e.Tekst = std::move(tekst);
    e.Czcionka = CzcionkaDomyslna;
    e.Wysokosc = wysokosc;
    e.WysokoscDokladna = wysokosc;
    e.KatNachylenia = kat;
    e.KatObrotu = kat;
    e.Widoczny = 1;
    const DPunkt a = Punkt(p0);
    const double h = wysokosc;
    // The width is clamped to ±2^40 so that the rotated offsets and the rounded sums stay well
    // inside int64.
    const double w = static_cast<double>(std::clamp<int64_t>(szerokoscRamki, -(int64_t{1} << 40), int64_t{1} << 40));
    const double przesuniecia[3][2] = {{0.0, h}, {w, h}, {w, 0.0}};
    std::vector<DPunkt> p;
    p.reserve(4);
    p.push_back(a);
    if (kat == 0) {
        // With no angle the offsets are simply added; a.x and a.y already lie in the int32 range.
        for (const auto& o : przesuniecia) p.push_back(Punkt({static_cast<int64_t>(a.x + o[0]), static_cast<int64_t>(a.y + o[1])}));
    } else {
        // E.g. kat = 900 gives 90°, so c = 0 and s = 1: the offset (w, 0) becomes (0, w) and the
        // box stands upright.
        const double r = kat * std::numbers::pi / 1800.0;
        const double c = std::cos(r), s = std::sin(r);
        for (const auto& o : przesuniecia) {
            const int64_t dx = rnd(c * o[0] - s * o[1]);
            const int64_t dy = rnd(s * o[0] + c * o[1]);
            p.push_back(Punkt({static_cast<int64_t>(a.x) + dx, static_cast<int64_t>(a.y) + dy}));
        }
    }
    UstawPunkty(e, std::move(p));
    return e;
}

GElement& TKontekstGeneracji::DodajNapis(PunktRysunku p0, std::string tekst, uint16_t wysokosc, uint16_t kat) {
    // The count is in bytes, so each multi-byte UTF-8 character widens the box. E.g. 10 bytes at
    // height 40 give rnd(400 / 1.8) = 222.
    const int64_t szerokosc = rnd(static_cast<double>(tekst.size()) * wysokosc / 1.8);
    return DodajNapis(p0, std::move(tekst), wysokosc, kat, szerokosc);
}

GElement& TKontekstGeneracji::DodajLamana(const std::vector<PunktRysunku>& punkty, int32_t kolor, uint8_t grubosc) {
    GElement& e = Grafika.DodajElement();
    e.Typ = TypElementu::Lamana;
    e.Kolor = kolor;
    e.Grubosc = grubosc;
    std::vector<DPunkt> p;
    p.reserve(punkty.size());
    for (const PunktRysunku& q : punkty) p.push_back(Punkt(q));
    UstawPunkty(e, std::move(p));
    return e;
}

// An unfilled outline with a solid pen; both points are clamped like every other builder's.
GElement& TKontekstGeneracji::DodajElipse(PunktRysunku p0, PunktRysunku p1, int32_t kolor, uint8_t grubosc) {
    GElement& e = Grafika.DodajElement();
    e.Typ = TypElementu::Elipsa;
    e.Kolor = kolor;
    e.Grubosc = grubosc;
    e.StylLinii = StylPiora::Ciagly;
    e.StylWypelnienia = StylPedzla::Brak;
    e.KolorWypelnienia = BrakKoloru;
    UstawPunkty(e, {Punkt(p0), Punkt(p1)});
    return e;
}

std::string TKontekstGeneracji::Liczba(double wartosc, int miejsca) const {
    std::string t;
    DopiszLiczbe(t, wartosc, miejsca);
    return t;
}

void TKontekstGeneracji::DopiszLiczbe(std::string& tekst, double wartosc, int miejsca) const {
    wg::DopiszLiczbe(tekst, wartosc, miejsca, Separator);
}

void TKontekstGeneracji::Zglos(const std::string& tekst) const {
    // With no listener the message is dropped and generation carries on.
    if (Komunikat) Komunikat(tekst);
}

void NarysujLegende(TKontekstGeneracji& k) {
    k.PoczatekX = 0;
    k.PoczatekY = PoczatekTabeliY;
    const int64_t x = k.PoczatekX;
    const int64_t y = k.PoczatekY;
    auto linia = [&](int64_t x0, int64_t y0, int64_t x1, int64_t y1) { k.DodajLinie({x + x0, y + y0}, {x + x1, y + y1}); };
    auto napis = [&](int64_t y0, std::string tekst, uint16_t wysokosc) {
        k.DodajNapis({x + 10, y + y0}, std::move(tekst), wysokosc);
    };

    const TOdcinki& odc = k.Dokument.Odcinki;
    std::string woda;
    // Without ground water the label is still added with empty text, so the legend always has the
    // same element count.
    if (!odc.empty() && odc.front().WodaGruntowa == 1)
        woda = "Poziom wody gruntowej " + k.Liczba(k.Dokument.PoziomWodyGruntowej, 2) + " m.n.p.m.";

    linia(0, 0, 0, -680);
    napis(155, "Skala Pionowa 1:" + std::to_string(k.SkalaPionowa), 40);
    napis(110, "Skala Pozioma 1:" + std::to_string(k.SkalaPozioma), 40);
    linia(0, 0, SzerokoscLegendy, 0);
    napis(55, woda, 40);
    napis(10, "Poziom porównawczy " + k.Liczba(k.PoziomPorownawczy, 2) + " m.n.p.m.", 40);

    // dol is the y of a band's bottom line below the reference line, and podpis is the y of its
    // label.
    struct Pasmo {
        int64_t dol;
        int64_t podpis;
        const char* tekst;
    };
    static const Pasmo pasma[] = {
        {-130, -85, "RZĘDNA TERENU PROJ. i ISTN. [m.n.p.m.]"},
        {-260, -215, "RZĘDNA OSI RUROCIĄGU [m.n.p.m.]"},
        {-350, -324, "ZAGŁĘBIENIE OSI RUROCIĄGU [m]"},
        {-440, -414, "KĄT NACHYLENIA ODCINKA [°]"},
        {-500, -489, "PROMIEŃ KRZYWIZNY ODCINKA [m]"},
        {-560, -549, "TYP i ŚREDNICA RURY [mm]"},
        {-620, -609, "DŁUGOŚĆ ODCINKA [m]"},
        {-680, -668, "ODLEGŁOŚĆ [m]"},
    };
    for (const Pasmo& p : pasma) {
        linia(0, p.dol, SzerokoscLegendy, p.dol);
        napis(p.podpis, p.tekst, 39);
    }
}

void GenerujRysunek(TKontekstGeneracji& k) {
    k.OdlegloscNarastajaca = 0.0;
    // Measured from the current origin: right after NarysujLegende this is 0 + 650. The shift
    // happens even for an empty profile.
    k.PoczatekX = Przytnij(int64_t{k.PoczatekX} + SzerokoscLegendy);
    TOdcinki& odc = k.Dokument.Odcinki;
    if (odc.empty()) return;
    // Depths are worked out before any segment is drawn, unless the caller wants the ones the data
    // hold.
    if (!k.ZaglebieniaZDanych) WyznaczZaglebienia(odc);
    std::optional<TOdcinek> kopia;
    // The header is drawn without the ordinates and collisions outside it; kopia must outlive this
    // call, since the reference may point into it.
    PrzepiszDoProfiluWod_0(k, NaglowekRysunku(odc.front(), kopia));
    // The header's length is the exit distance that clips the segments.
    const double wyjscie = odc.front().Dlugosc;
    for (size_t i = 1; i < odc.size(); ++i) {
        // The cumulative distance held by the context decides how much of each segment lies before
        // the exit.
        const TZasiegOdcinka zasieg = ZasiegOdcinka(k.OdlegloscNarastajaca, odc[i].Dlugosc, wyjscie);
        if (zasieg == TZasiegOdcinka::Caly) {
            PrzepiszDoProfiluWod(k, odc[i]);
            continue;
        }
        // The table ends at the exit: the segment that crosses it is drawn up to it, and
        // nothing after it. The model's segment keeps its own end.
        if (zasieg == TZasiegOdcinka::DoWyjscia) {
            TOdcinek przyciety = PoczatekOdcinka(odc[i], wyjscie - k.OdlegloscNarastajaca);
            // The clipped end's depth is taken against the design terrain at the header's exit
            // node, where the clipped segment ends.
            przyciety.WezelKoncowy.ZaglebienieOsi =
                std::abs(odc.front().WezelKoncowy.TerenProjektowany - przyciety.WezelKoncowy.OsRury);
            PrzepiszDoProfiluWod(k, przyciety);
        }
        // Reached when a segment crosses the exit or starts at or past it: every later segment is
        // left out.
        break;
    }
}

const TOdcinek& NaglowekRysunku(const TOdcinek& h, std::optional<TOdcinek>& kopia) {
    auto poza = [&](const auto& o) { return PozaProfilem(o.Odleglosc, h.Dlugosc); };
    // When nothing lies outside the profile the original is returned and no copy is made.
    if (std::none_of(h.Rzedne.begin(), h.Rzedne.end(), poza) && std::none_of(h.Kolizje.begin(), h.Kolizje.end(), poza))
        return h;
    kopia = h;
    std::erase_if(kopia->Rzedne, poza);
    std::erase_if(kopia->Kolizje, poza);
    return *kopia;
}

void WyznaczZaglebienia(TOdcinki& odcinki) {
    // A header and at least one segment are needed; otherwise no depth is set.
    if (odcinki.size() < 2) return;
    const TOdcinek& h = odcinki.front();
    std::vector<double> odl, poz;
    odl.reserve(h.Rzedne.size() + 2);
    poz.reserve(h.Rzedne.size() + 2);
    // The polyline runs from distance 0 at the start node's design terrain, through the ordinates
    // inside the profile, to the header's length at the end node.
    odl.push_back(0.0);
    poz.push_back(h.WezelPoczatkowy.TerenProjektowany);
    for (const TRzedna& r : h.Rzedne) {
        if (PozaProfilem(r.Odleglosc, h.Dlugosc)) continue;
        odl.push_back(r.Odleglosc);
        poz.push_back(r.TerenProjektowany);
    }
    odl.push_back(h.Dlugosc);
    poz.push_back(h.WezelKoncowy.TerenProjektowany);
    const TLiniaTerenu teren(std::move(odl), std::move(poz));

    // Segment 1's start depth comes from the header's start node, not from the polyline.
    odcinki[1].WezelPoczatkowy.ZaglebienieOsi =
        std::abs(h.WezelPoczatkowy.TerenProjektowany - h.WezelPoczatkowy.OsRury);
    double D = 0.0;
    for (size_t i = 1; i < odcinki.size(); ++i) {
        TOdcinek& s = odcinki[i];
        // D is the cumulative distance of each segment's end from the entry. E.g. lengths 10 and
        // 15 read the terrain at 10 and at 25.
        D += s.Dlugosc;
        const double T = teren.Poziom(D);
        s.WezelKoncowy.ZaglebienieOsi = std::abs(T - s.WezelKoncowy.OsRury);
    }
}

void WyznaczPoziomPorownawczy(TDokument& d, MiernikTekstu& miernik, char separator) {
    // An empty profile gets a reference level of 0.
    if (d.Odcinki.empty()) {
        d.PoziomPorownawczy = 0.0;
        return;
    }
    // Lowest level of the ground and its objects (m) and of the pipe axis (a). Both start
    // unbounded, so that a site at any altitude gets its own lowest level.
    constexpr double brak = std::numeric_limits<double>::infinity();
    double m = brak;
    double a = brak;
    std::optional<TOdcinek> kopia;
    const TOdcinek& h = NaglowekRysunku(d.Odcinki.front(), kopia);
    for (const TWezel* w : {&h.WezelPoczatkowy, &h.WezelKoncowy}) {
        Uwzglednij(m, w->TerenIstniejacy);
        Uwzglednij(m, w->TerenProjektowany);
    }
    if (h.WodaGruntowa == 1) Uwzglednij(m, h.RzednaWodyGruntowej);
    for (const TWezel* w : {&h.WezelPoczatkowy, &h.WezelKoncowy})
        if (w->ZaglebienieKomory > 0) Uwzglednij(m, w->DnoKomory);
    for (const TRzedna& r : h.Rzedne) {
        Uwzglednij(m, r.TerenIstniejacy);
        Uwzglednij(m, r.TerenProjektowany);
    }
    for (const TKolizja& c : h.Kolizje) {
        // Room for the two vertical labels written under the collision, less a metre.
        const int w1 = miernik.SzerokoscTekstuPionowego(c.Opis + " Ro = " + FormatujLiczbe(c.RzednaOsi, 2, separator));
        const int w2 = miernik.SzerokoscTekstuPionowego("Odleg. od p. wejścia = " +
                                                        FormatujLiczbe(c.Odleglosc, 1, separator) + " m");
        // The label width in drawing units becomes metres at the vertical scale: 300 units at
        // 1:100 is 3 m, less 1 leaves 2 m. The diameter is halved and divided by 1000, taking it
        // from millimetres to metres at the pipe's bottom.
        const double miejsce = d.SkalaPionowa * static_cast<double>(std::max(w1, w2)) / 10000.0 - 1.0;
        Uwzglednij(m, c.RzednaOsi - c.Srednica / 2000.0 - miejsce);
    }
    // The segments as GenerujRysunek draws them: up to the exit.
    double od = 0.0;
    // This follows GenerujRysunek's clipping, so that every drawn pipe end, including a clipped
    // one, counts and nothing beyond the exit does.
    for (size_t i = 1; i < d.Odcinki.size(); ++i) {
        const TOdcinek& s = d.Odcinki[i];
        const TZasiegOdcinka zasieg = ZasiegOdcinka(od, s.Dlugosc, h.Dlugosc);
        if (zasieg == TZasiegOdcinka::Brak) break;
        Uwzglednij(a, s.WezelPoczatkowy.OsRury);
        if (zasieg == TZasiegOdcinka::DoWyjscia) {
            Uwzglednij(a, PoczatekOdcinka(s, h.Dlugosc - od).WezelKoncowy.OsRury);
            break;
        }
        Uwzglednij(a, s.WezelKoncowy.OsRury);
        od += s.Dlugosc;
    }
    // Nothing finite to go by: the level of an empty profile's table, as before.
    const double najnizszy = std::isinf(std::min(m, a)) ? 1000.0 : std::min(m, a);
    // The whole part of the lowest level, less two metres, leaves room under everything drawn.
    d.PoziomPorownawczy = CzescCalkowita(najnizszy) - 2.0;
}

void Regeneruj(TDokument& d, const TSrodowiskoGeneracji& s) {
    if (s.Pamiec) {
        // With a memory of the drawing, that memory decides what to redraw, and the full path
        // below is skipped.
        s.Pamiec->Regeneruj(d, s);
        return;
    }
    // Built aside and swapped in whole: the list on screen is never half a drawing.
    GGrafika nowa;
    // A change of data mostly redraws as many elements as before: room for them at once
    // spares the list's repeated moves as it grows.
    nowa.Elementy.reserve(d.GrafikaProfilu.Elementy.size());
    TKontekstGeneracji k(d, nowa, s);
    NarysujLegende(k);
    GenerujRysunek(k);
    // The same fresh marker goes into both of the generation's marker fields.
    const uint64_t znacznik = GZnacznikGeneracji::Nowy();
    nowa.Generacja = {znacznik, true, znacznik};
    d.GrafikaProfilu = std::move(nowa);
}

void RegenerujPoZmianieDanych(TDokument& d, const TSrodowiskoGeneracji& s) {
    // This runs first because the context built in Regeneruj copies the reference level when it is
    // created.
    WyznaczPoziomPorownawczy(d, s.Miernik, s.Separator);
    Regeneruj(d, s);
}

} // namespace wg
