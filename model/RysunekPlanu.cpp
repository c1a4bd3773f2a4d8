/*
 * Builds the plan of the crossing as a display list in metres east and north of the local origin,
 * and adds the north arrow with its scale bar. GenerujPlan draws everything through one
 * TBudowaPlanu. Its Nowy pushes an object tag for each element it adds, so Grafika.Elementy and
 * Obiekty stay parallel index by index. ObszaryWyboruPlanu relies on that pairing when it turns
 * tagged elements into click areas, and it adds marks for the terrain ordinates. The layers are
 * drawn in a fixed order: strip, survey points, bore, stationing, pits, entry and exit,
 * collisions. WyliczWielkosc comes last.
 */
#include "RysunekPlanu.h"

#include "model/Liczby.h"
#include "podstawa/Utf8.h"
#include "podstawa/Zaokraglanie.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace wg {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr int32_t KolorPasa = 0x008080;
constexpr int32_t KolorPomiaru = 0x404040;
constexpr int32_t KolorPikietazu = 0x000000;
constexpr int32_t KolorOpisow = 0x000000;
// The most stationing ticks: a damaged length must not fill the memory.
constexpr double NajwiecejTykow = 20000;

enum class TWyrownanie { Lewo, Srodek };

class TBudowaPlanu {
  public:
    TBudowaPlanu(TPlanPrzejscia& p, const TDanePlanu& d) : p_(p), d_(d) {}

    // Geodetic X is north and Y is east, so the plan point is (east, north) relative to the
    // origin. For example, with origin X=5000, Y=3000, the point X=5010, Y=3004 becomes (4, 10).
    DPunkt Miejsce(TPunktGeodezyjny g) const { return {g.Y - d_.Poczatek.Y, g.X - d_.Poczatek.X}; }
    // Converts a paper size to ground metres at the plan's scale. For example, 2 mm at 1:500 gives
    // 1 m, so symbols keep their paper size at the intended scale.
    double Papier(double mm) const { return MetryPapieru(mm, d_.Skala); }

    // Every element made through the builder also appends its tag, an empty one for elements that
    // cannot be picked, to keep Obiekty aligned with Grafika.Elementy.
    GElement& Nowy(uint8_t typ, const char* warstwa, int32_t kolor, TObiekt o) {
        GElement& e = p_.Grafika.DodajElement();
        e.Typ = typ;
        e.Kolor = kolor;
        e.Grubosc = 1;
        e.StylLinii = StylPiora::Ciagly;
        e.KolorWypelnienia = BrakKoloru;
        e.StylWypelnienia = StylPedzla::Brak;
        e.Warstwa = warstwa;
        e.Czcionka = CzcionkaDomyslna;
        p_.Obiekty.push_back(o);
        return e;
    }

    void Linia(DPunkt a, DPunkt b, const char* warstwa, int32_t kolor, TObiekt o = {}, uint8_t grubosc = 1,
               int32_t styl = StylPiora::Ciagly) {
        // Width and pen style are overridden after Nowy, so only lines can be dashed or thick.
        GElement& e = Nowy(TypElementu::Linia, warstwa, kolor, o);
        e.Grubosc = grubosc;
        e.StylLinii = styl;
        UstawPunkty(e, {a, b});
    }

    void Lamana(std::vector<DPunkt> pp, const char* warstwa, int32_t kolor, TObiekt o = {}) {
        GElement& e = Nowy(TypElementu::Lamana, warstwa, kolor, o);
        UstawPunkty(e, std::move(pp));
    }

    void Okrag(DPunkt c, double r, const char* warstwa, int32_t kolor, TObiekt o = {}, bool wypelniony = false) {
        // A circle is an ellipse with equal radii. Its points are the corners of its bounding
        // square, and a filled circle takes its pen colour as the fill.
        GElement& e = Nowy(TypElementu::Elipsa, warstwa, kolor, o);
        e.SrodekX = c.x;
        e.SrodekY = c.y;
        e.PromienX = e.PromienY = r;
        if (wypelniony) {
            e.KolorWypelnienia = kolor;
            e.StylWypelnienia = StylPedzla::Pelny;
        }
        UstawPunkty(e, {{c.x - r, c.y - r}, {c.x + r, c.y + r}});
    }

    // A text of height h (m) along the angle (degrees counter-clockwise); the anchor is the
    // baseline's left end or middle. Turned half round when it would read upside down in
    // the output's turn.
    void Napis(DPunkt a, const std::string& tekst, double h, double kat, const char* warstwa, int32_t kolor,
               TObiekt o = {}, TWyrownanie w = TWyrownanie::Lewo) {
        // An empty text adds neither an element nor a tag, so the two lists stay aligned.
        if (tekst.empty()) return;
        // std::remainder brings the angle seen on screen into [-180, 180]. Angles in (-90, 90]
        // read upright and are kept, and anything else is turned by 180. For example, with kat 170
        // and Obrot 0, k is 170, so kat becomes 350.
        double k = std::remainder(kat + d_.Obrot, 360.0);
        if (k > 90.0 + 1e-9 || k <= -90.0 - 1e-9) {
            kat += 180.0;
            // The same baseline read the other way: its far end becomes the anchor.
            if (w == TWyrownanie::Lewo) a = Dalej(a, kat, -SzerokoscTekstu(tekst, h));
        }
        const double r = kat * Pi / 180.0;
        // kier runs along the baseline and gora is its left perpendicular, the text's "up". p0..p3
        // are the box: baseline start, top start, top end, baseline end.
        const DPunkt kier{std::cos(r), std::sin(r)}, gora{-kier.y, kier.x};
        const double szer = SzerokoscTekstu(tekst, h);
        const double przes = w == TWyrownanie::Srodek ? szer / 2 : 0.0;
        const DPunkt p0{a.x - kier.x * przes, a.y - kier.y * przes};
        const DPunkt p1{p0.x + gora.x * h, p0.y + gora.y * h};
        const DPunkt p2{p1.x + kier.x * szer, p1.y + kier.y * szer};
        const DPunkt p3{p0.x + kier.x * szer, p0.y + kier.y * szer};
        GElement& e = Nowy(TypElementu::Napis, warstwa, kolor, o);
        // The angle is stored in tenths of a degree within [0, 3600). fmod can return a negative
        // value, so -90° gives -900, which is corrected to 2700. The % 3600 folds a rounded 3600
        // back to 0.
        double dziesiate = std::fmod(kat * 10.0, 3600.0);
        if (dziesiate < 0) dziesiate += 3600.0;
        e.KatObrotu = e.KatNachylenia = static_cast<uint16_t>(rnd(dziesiate) % 3600);
        e.WysokoscDokladna = h;
        // The integer height is clamped to the uint16 range. In metres it is coarse (1 m at 1:500
        // for 2 mm text), so WysokoscDokladna keeps the real value.
        e.Wysokosc = static_cast<uint16_t>(std::clamp(rnd(h), 0, 65535));
        e.WagaCzcionki = 400;
        e.ZestawZnakow = 238;
        e.Widoczny = 1;
        e.Tekst = tekst;
        UstawPunkty(e, {p0, p1, p2, p3});
    }

    // Estimates width as 0.6 × height per UTF-8 character, not per byte. The loop relies on
    // NastepnyZnakUtf8 moving i past one character each call. For example, "0+050" at h = 1 gives
    // 3.0.
    static double SzerokoscTekstu(const std::string& t, double h) {
        size_t znaki = 0;
        for (size_t i = 0; i < t.size();) {
            NastepnyZnakUtf8(t, i);
            ++znaki;
        }
        return 0.6 * h * static_cast<double>(znaki);
    }
    // Returns the point o metres from a along kat degrees; a negative o goes backwards.
    static DPunkt Dalej(DPunkt a, double kat, double o) {
        const double r = kat * Pi / 180.0;
        return {a.x + std::cos(r) * o, a.y + std::sin(r) * o};
    }

  private:
    // The builder holds references, so the plan and the data must outlive it.
    TPlanPrzejscia& p_;
    const TDanePlanu& d_;
};

std::string Wspolrzedna(double v, char s) { return FormatujLiczbe(v, 2, s); }

} // namespace

// Rounds to whole metres and sends negatives and NaN to 0. For example, 1234.6 becomes "1+235".
std::string TekstPikietazu(double metry) {
    const long long m = std::llround(std::max(0.0, metry));
    char b[32];
    std::snprintf(b, sizeof b, "%lld+%03lld", m / 1000, m % 1000);
    return b;
}

TPlanPrzejscia GenerujPlan(const TDokument& d, const TDanePlanu& dane) {
    TPlanPrzejscia p;
    TBudowaPlanu b(p, dane);
    const TWspolrzednePrzejscia& w = dane.Wspolrzedne;
    // The front segment's length is used only when finite and positive. Otherwise it is 0, and the
    // line measures itself for L.
    const double dlugosc = !d.Odcinki.empty() && std::isfinite(d.Odcinki.front().Dlugosc) && d.Odcinki.front().Dlugosc > 0
                               ? d.Odcinki.front().Dlugosc
                               : 0.0;
    const TLiniaPrzejscia linia(w.Wejscie, w.Wyjscie, dlugosc);
    const double L = dlugosc > 0 ? dlugosc : linia.DlugoscPlanu();
    // Maps a distance along the bore, in metres from the entry, to the plan point.
    const auto na = [&](double x) { return b.Miejsce(linia.Punkt(x)); };
    const TPunktGeodezyjny k = linia.Kierunek();
    const DPunkt kier{k.Y, k.X};          // towards the exit, (east, north)
    // A clockwise quarter turn of kier. Heading east (1, 0), bok is (0, -1), south, which is the
    // right-hand side. Negative offsets go to the left.
    const DPunkt bok{kier.y, -kier.x};     // to the right of it
    // The bore's direction in degrees counter-clockwise from east, used for texts along it.
    const double kat = std::atan2(kier.y, kier.x) * 180.0 / Pi;
    const TOpcjeRysowania& o = d.Opcje;
    const auto przesun = [](DPunkt a, DPunkt v, double s) { return DPunkt{a.x + v.x * s, a.y + v.y * s}; };
    const DPunkt A = na(0.0), B = na(L);

    // The working strip under everything.
    if (dane.Ustawienia.SzerokoscPasa > 0) {
        // The strip is two dashed lines, each offset by half the width to either side. For
        // example, a width of 10 gives ±5 m.
        const double h = dane.Ustawienia.SzerokoscPasa / 2;
        for (double s : {-h, h})
            b.Linia(przesun(A, bok, s), przesun(B, bok, s), WarstwaPlanu::Pas, KolorPasa, {}, 1, StylPiora::Kreskowy);
    }

    // The survey points the import used.
    for (const TPunktPlanu& q : dane.PunktyPomiaru)
        if (std::isfinite(q.X) && std::isfinite(q.Y))
            b.Okrag(b.Miejsce({q.X, q.Y}), b.Papier(0.4), WarstwaPlanu::Pomiar, KolorPomiaru, {}, true);

    // The bore line, segment by segment up to the exit; a dashed line without segments.
    bool odcinki = false;
    if (!d.Odcinki.empty()) {
        double od = 0.0;
        // The drawn segments start at index 1, and each one continues from where the previous
        // ended. Segments are clipped at L and the loop stops once L is reached. Non-positive or
        // NaN lengths are skipped because !(dl > 0) also catches NaN. The tag keeps the segment's
        // index in Odcinki.
        for (size_t i = 1; i < d.Odcinki.size() && od < L; ++i) {
            const double dl = d.Odcinki[i].Dlugosc;
            if (!(dl > 0) || !std::isfinite(dl)) continue;
            const double koniec = std::min(od + dl, L);
            b.Linia(na(od), na(koniec), WarstwaPlanu::Przewiert, o.KolorRurociagu,
                    {TRodzajObiektu::Odcinek, static_cast<int>(i)}, static_cast<uint8_t>(o.GruboscRurociagu + 1));
            odcinki = true;
            od = koniec;
        }
    }
    // Falls back to a dashed line from entry to exit when no segment length could be drawn.
    if (!odcinki) b.Linia(A, B, WarstwaPlanu::Przewiert, o.KolorRurociagu, {}, 1, StylPiora::Kreskowy);

    // Stationing: a tick every 10 m, a longer one with its label every 50 m.
    const double hTyk = b.Papier(1.0), hDlugi = b.Papier(2.0), hTekst = b.Papier(2.0);
    // A NaN L fails this test as well, so no ticks are drawn in that case either.
    if (L / 10.0 <= NajwiecejTykow) {
        // The 1e-9 tolerance keeps the tick at the exit when L falls a hair short of a multiple of
        // 10 m.
        for (int i = 0; i * 10.0 <= L + 1e-9; ++i) {
            const double x = i * 10.0;
            const DPunkt c = na(x);
            // Every fifth tick (0, 50, 100 m…) is longer and labelled. Its label is centred 0.8 mm
            // beyond the tick's left end.
            const bool dlugi = i % 5 == 0;
            const double s = dlugi ? hDlugi : hTyk;
            b.Linia(przesun(c, bok, -s), przesun(c, bok, s), WarstwaPlanu::Pikietaz, KolorPikietazu);
            if (dlugi)
                b.Napis(przesun(c, bok, -hDlugi - b.Papier(0.8)), TekstPikietazu(x), hTekst, kat,
                        WarstwaPlanu::Pikietaz, KolorPikietazu, {}, TWyrownanie::Srodek);
        }
    }

    // The pits: a rectangle 3 m along the line and 2 m across, on the outer side.
    if (!d.Odcinki.empty()) {
        // The pit lies outside the bore: zwrot -1 extends back from the entry and +1 extends past
        // the exit. It measures 3 m along and ±1 m across in ground metres, not in paper units.
        // The polyline repeats its first point to close the rectangle.
        const TOdcinek& h = d.Odcinki.front();
        const auto komora = [&](const TWezel& wz, DPunkt c, double zwrot, TObiekt ob, const char* nazwa) {
            if (!wz.Komora) return;
            const DPunkt c2 = przesun(c, kier, 3.0 * zwrot);
            b.Lamana({przesun(c, bok, -1.0), przesun(c2, bok, -1.0), przesun(c2, bok, 1.0), przesun(c, bok, 1.0),
                      przesun(c, bok, -1.0)},
                     WarstwaPlanu::Komory, o.KolorTerenu, ob);
            // The default name is used when the node has no description. A positive depth is
            // appended with the plan's decimal separator.
            std::string opis = wz.OpisKomory.empty() ? nazwa : wz.OpisKomory;
            if (wz.ZaglebienieKomory > 0) opis += " gł. " + FormatujLiczbe(wz.ZaglebienieKomory, 2, dane.Separator) + " m";
            // The label starts at the pit's middle (1.5 m along), 1 mm of paper beyond its right
            // side. It is turned across the bore (kat − 90).
            b.Napis(przesun(przesun(c, kier, 1.5 * zwrot), bok, 1.0 + b.Papier(1.0)), opis, b.Papier(1.8), kat - 90.0,
                    WarstwaPlanu::Komory, o.KolorTerenu, ob);
        };
        komora(h.WezelPoczatkowy, A, -1.0, {TRodzajObiektu::Wejscie, 0}, "Komora startowa");
        komora(h.WezelKoncowy, B, 1.0, {TRodzajObiektu::Wyjscie, 0}, "Komora odbiorcza");
    }

    // The entry and the exit with their names and coordinates.
    const auto punkt = [&](DPunkt c, const TPunktGeodezyjny& g, const std::string& nazwa, TObiekt ob, double zwrot) {
        // The point's circle has a 1.2 mm radius and takes the pipe's colour.
        b.Okrag(c, b.Papier(1.2), WarstwaPlanu::Punkty, o.KolorRurociagu, ob);
        // Beyond the stationing's labels on the same side, clear of the label at the end.
        const DPunkt t = przesun(przesun(c, kier, zwrot * b.Papier(3.0)), bok, -b.Papier(9.5));
        b.Napis(t, nazwa, b.Papier(2.5), kat, WarstwaPlanu::Punkty, KolorOpisow, ob, TWyrownanie::Srodek);
        // The coordinates line is 3.5 mm nearer the bore than the name and uses 1.8 mm text.
        b.Napis(przesun(t, bok, b.Papier(3.5)),
                "X = " + Wspolrzedna(g.X, dane.Separator) + "  Y = " + Wspolrzedna(g.Y, dane.Separator), b.Papier(1.8),
                kat, WarstwaPlanu::Punkty, KolorOpisow, ob, TWyrownanie::Srodek);
    };
    std::string nazwaWe = "Wejście", nazwaWy = "Wyjście";
    if (!d.Odcinki.empty()) {
        const TOdcinek& h = d.Odcinki.front();
        // Node designations are appended only when present, so without them the names stay
        // "Wejście"/"Wyjście".
        if (!h.WezelPoczatkowy.Oznaczenie.empty()) nazwaWe += " " + h.WezelPoczatkowy.Oznaczenie;
        if (!h.WezelKoncowy.Oznaczenie.empty()) nazwaWy += " " + h.WezelKoncowy.Oznaczenie;
    }
    punkt(A, w.Wejscie, nazwaWe, {TRodzajObiektu::Wejscie, 0}, -1.0);
    punkt(B, w.Wyjscie, nazwaWy, {TRodzajObiektu::Wyjscie, 0}, 1.0);

    // The collisions: a short line across the bore with the description at its end.
    if (!d.Odcinki.empty()) {
        const auto& kolizje = d.Odcinki.front().Kolizje;
        // Each half of the cross line is half the strip width, but at least 6 mm of paper. For
        // example, a 4 m strip at 1:500 gives max(2, 3) = 3 m.
        const double pol = std::max(dane.Ustawienia.SzerokoscPasa / 2, b.Papier(6.0));
        for (size_t i = 0; i < kolizje.size(); ++i) {
            const TKolizja& c = kolizje[i];
            // Collisions outside [0, L], or with a NaN distance, are skipped. The tag keeps the
            // index in Kolizje, so skipped ones leave gaps in the indices.
            if (!(c.Odleglosc >= 0 && c.Odleglosc <= L + 1e-9)) continue;
            const TObiekt ob{TRodzajObiektu::Kolizja, static_cast<int>(i)};
            const DPunkt s = na(c.Odleglosc);
            b.Linia(przesun(s, bok, -pol), przesun(s, bok, pol), WarstwaPlanu::Kolizje, o.KolorKolizji, ob, 2);
            std::string opis = c.Opis;
            // A space separates the diameter only when there is a description before it.
            if (c.Srednica > 0) opis += (opis.empty() ? "" : " ") + std::string("Ø") + std::to_string(c.Srednica);
            // The description starts 1 mm beyond the right end of the cross line and is pulled
            // back 0.8 mm along the bore. It is turned across the bore.
            b.Napis(przesun(przesun(s, bok, pol + b.Papier(1.0)), kier, -b.Papier(0.8)), opis, b.Papier(1.8),
                    kat - 90.0, WarstwaPlanu::Kolizje, o.KolorKolizji, ob);
        }
    }
    // Called once, after the last element, so it sees them all.
    p.Grafika.WyliczWielkosc();
    return p;
}

TObszaryWyboru ObszaryWyboruPlanu(const TDokument& d, const TDanePlanu& dane, const TPlanPrzejscia& plan) {
    TObszaryWyboru o;
    // Elements and tags are paired up to the shorter list. Elements whose tag is empty produce no
    // area.
    for (size_t i = 0; i < plan.Grafika.Elementy.size() && i < plan.Obiekty.size(); ++i)
        if (plan.Obiekty[i]) o.Dodaj(plan.Grafika.Elementy[i], plan.Obiekty[i]);
    if (d.Odcinki.empty()) return o;
    const TOdcinek& h = d.Odcinki.front();
    // Uses the front segment's raw length, unlike GenerujPlan, which checks it first.
    const TLiniaPrzejscia linia(dane.Wspolrzedne.Wejscie, dane.Wspolrzedne.Wyjscie, h.Dlugosc);
    const double r = MetryPapieru(1.0, dane.Skala);
    for (size_t i = 0; i < h.Rzedne.size(); ++i) {
        const TRzedna& z = h.Rzedne[i];
        // Ordinates outside [0, Dlugosc], or with a NaN distance, get no mark.
        if (!(z.Odleglosc >= 0 && z.Odleglosc <= h.Dlugosc)) continue;
        const TPunktGeodezyjny g = linia.Punkt(z.Odleglosc);
        // The same (east, north) mapping as TBudowaPlanu::Miejsce.
        const DPunkt c{g.Y - dane.Poczatek.Y, g.X - dane.Poczatek.X};
        GElement e;
        e.Typ = TypElementu::Elipsa;
        e.SrodekX = c.x;
        e.SrodekY = c.y;
        e.PromienX = e.PromienY = r;
        UstawPunkty(e, {{c.x - r, c.y - r}, {c.x + r, c.y + r}});
        // These circles, 1 mm of paper in radius, exist only as click areas and are never drawn on
        // the plan.
        o.Dodaj(std::move(e), {TRodzajObiektu::Rzedna, static_cast<int>(i)});
    }
    return o;
}

void DodajStrzalkePolnocy(GGrafika& g, DPunkt m, double polnoc, uint16_t skala, bool podzialka) {
    // Every arrow point is rotated by polnoc about m, the tip. Texts keep their box upright and
    // are only placed at rotated points.
    const double r = polnoc * Pi / 180.0;
    // In the arrow's own frame: +y to the north.
    const auto obroc = [&](double x, double y) {
        return DPunkt{m.x + x * std::cos(r) - y * std::sin(r), m.y + x * std::sin(r) + y * std::cos(r)};
    };
    const auto linia = [&](std::vector<DPunkt> pp, bool wypelniona) {
        GElement& e = g.DodajElement();
        e.Typ = wypelniona ? TypElementu::Wielobok : TypElementu::Lamana;
        e.Kolor = KolorOpisow;
        e.Grubosc = 1;
        e.StylLinii = StylPiora::Ciagly;
        e.KolorWypelnienia = wypelniona ? KolorOpisow : BrakKoloru;
        e.StylWypelnienia = wypelniona ? StylPedzla::Pelny : StylPedzla::Brak;
        e.Warstwa = WarstwaPlanu::Opisy;
        e.Czcionka = CzcionkaDomyslna;
        UstawPunkty(e, std::move(pp));
    };
    const auto napis = [&](DPunkt p0, const std::string& t, int h) {
        GElement& e = g.DodajElement();
        e.Typ = TypElementu::Napis;
        e.Kolor = KolorOpisow;
        e.StylLinii = StylPiora::Ciagly;
        e.KolorWypelnienia = BrakKoloru;
        e.StylWypelnienia = StylPedzla::Brak;
        e.Wysokosc = static_cast<uint16_t>(h);
        e.WysokoscDokladna = h;
        e.WagaCzcionki = 400;
        e.ZestawZnakow = 238;
        e.Widoczny = 1;
        e.Czcionka = CzcionkaDomyslna;
        e.Warstwa = WarstwaPlanu::Opisy;
        e.Tekst = t;
        const double w = TBudowaPlanu::SzerokoscTekstu(t, h);
        UstawPunkty(e, {p0, {p0.x, p0.y + h}, {p0.x + w, p0.y + h}, {p0.x + w, p0.y}});
    };
    // An arrow 120 units (12 mm) long, its head filled on one half, "N" at the tip.
    linia({obroc(0, 0), obroc(0, -120)}, false);
    // The screen paints no fills: the filled half has its outline too.
    linia({obroc(0, 0), obroc(-25, -60), obroc(0, -45)}, true);
    // The left half of the head is outlined after its fill. The right half has only an outline.
    linia({obroc(0, 0), obroc(-25, -60), obroc(0, -45), obroc(0, 0)}, false);
    linia({obroc(0, 0), obroc(25, -60), obroc(0, -45), obroc(0, 0)}, false);
    const DPunkt n = obroc(0, 25);
    // "N" sits 25 units beyond the tip, its 36-unit box shifted to centre roughly on that point.
    napis({n.x - 10, n.y - 15}, "N", 36);
    // The bar needs a non-zero scale, since skala is a divisor below.
    if (!podzialka || skala == 0) return;
    // A scale bar of a round length near 40 mm of paper, in five parts.
    const double metry = 40.0 * skala / 1000.0;
    // Picks the largest of 1, 2, 5 or 10 × a power of ten that fits. For example, at 1:500 the
    // target is 20 m, krok is 10, and 20 fits but 50 does not, so the bar is 20 m and 20 × 10000 /
    // 500 = 400 units.
    const double krok = std::pow(10.0, std::floor(std::log10(metry)));
    double dlugosc = krok;
    for (double k : {2.0, 5.0, 10.0})
        if (krok * k <= metry) dlugosc = krok * k;
    const double jednostki = dlugosc * 10000.0 / skala;
    // Under the arrow, ending a little right of it: clear of the plan, which starts 200
    // units right of the arrow.
    const DPunkt s{m.x + 40 - jednostki, m.y - 200};
    for (int i = 0; i < 5; ++i) {
        const double x0 = s.x + jednostki * i / 5, x1 = s.x + jednostki * (i + 1) / 5;
        // Parts 0, 2 and 4 are filled. Every part gets an outline because fills are not always
        // painted.
        if (i % 2 == 0) linia({{x0, s.y}, {x1, s.y}, {x1, s.y + 15}, {x0, s.y + 15}}, true);
        linia({{x0, s.y}, {x1, s.y}, {x1, s.y + 15}, {x0, s.y + 15}, {x0, s.y}}, false);
    }
    napis({s.x - 5, s.y + 25}, "0", 25);
    napis({s.x + jednostki - 10, s.y + 25}, FormatujLiczbe(dlugosc, 0, ',') + " m", 25);
    // The scale's text goes 45 units below the bar's baseline, the distance labels 25 units above
    // it.
    napis({s.x, s.y - 45}, "1:" + std::to_string(skala), 25);
}

} // namespace wg
