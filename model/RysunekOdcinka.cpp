// One bore segment: the pipe (and casing) outline and the segment's table entries.

#include "Generowanie.h"

#include "podstawa/Zaokraglanie.h"
#include "model/CzesciRysunku.h"
#include "model/GeometriaOdcinka.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wg {

namespace {

// Inclination at u metres from the circle's leftmost point: 90° there, 0 at the bottom.
double Nachylenie(double u, double R) { return std::asin(1.0 - u / R); }

// Depth of the arc below the circle's centre at u. Past the bottom the angle is taken
// from the other side, which gives the same cosine up to the vertical tangent.
double Glebokosc(double u, double R) {
    const double q = u / R;
    const double theta = q >= 1.0 ? std::asin(q - std::trunc(q)) : std::asin(1.0 - q);
    return R * std::cos(theta);
}

// Depth below the centre where the inclination is the given angle (degrees).
double GlebokoscDlaKata(double kat, double R) { return R - (1.0 - std::cos(kat * KatNaRadiany)) * R; }

// The arc of a curved segment as polyline positions, computed once for all outlines.
struct Luk {
    std::vector<int64_t> x;
    std::vector<int64_t> y; // without the outline's offset
    int64_t yKonca = 0;     // the closing vertex, without offset
};

// Builds the arc and updates the segment's end level; false when the segment cannot be
// placed on its circle (the caller then draws the chord and nothing is changed).
bool ZbudujLuk(TKontekstGeneracji& k, TOdcinek& s, int64_t xS, int64_t yS, Luk& luk, TLukOdcinka& wynik) {
    const double R = s.Promien;
    const double L = s.Dlugosc;
    if (!(R > 0.0) || !(R <= MaksPromienLuku) || !(std::abs(s.KatPoczatku) <= 90.0) || !std::isfinite(s.KatKonca) ||
        !(L >= 0.0) || !(L <= static_cast<double>(LimitWierzcholkowLukow)))
        return false;
    const bool grzbiet = s.KatRosnie;
    // A crest is computed as the sag mirrored about the start level.
    const double alfa = grzbiet ? -s.KatPoczatku : s.KatPoczatku;
    const int64_t start = IndeksPoczatkuLuku(R, alfa);
    if (start < 0) return false;
    const double u0 = 0.1 * static_cast<double>(start);
    const int64_t i0 = rnd(10.0 * u0);
    const int64_t i1 = rnd(10.0 * L + 10.0 * u0);
    const int64_t wierzcholki = (i1 - i0) / 10 + 2;
    wynik.Potrzebne = wierzcholki;
    if (wierzcholki > k.PozostaleWierzcholkiLukow) return false;
    k.PozostaleWierzcholkiLukow -= wierzcholki;
    wynik.Narysowany = true;

    const double D0 = GlebokoscDlaKata(alfa, R);
    const double D2 = GlebokoscDlaKata(s.KatKonca, R);
    const double poczatek = s.WezelPoczatkowy.OsRury;
    s.WezelKoncowy.OsRury = grzbiet ? poczatek + (D2 - D0) : poczatek - (D2 - D0);
    luk.yKonca = k.WspolrzednaY(s.WezelKoncowy.OsRury);

    auto wierzcholek = [&](int64_t i) {
        const double u = 0.1 * static_cast<double>(i);
        const double zmiana = (D0 - Glebokosc(u, R)) * 10000.0 / k.SkalaPionowa;
        luk.x.push_back(xS + rnd(10000.0 * (u - u0) / k.SkalaPozioma));
        luk.y.push_back(grzbiet ? rnd(static_cast<double>(yS) - zmiana) : yS + rnd(zmiana));
    };
    luk.x.reserve(static_cast<size_t>(wierzcholki));
    luk.y.reserve(static_cast<size_t>(wierzcholki));
    // The start vertex, then every whole metre of u within the segment.
    if (i0 <= i1) wierzcholek(i0);
    for (int64_t i = (i0 / 10 + 1) * 10; i <= i1; i += 10) wierzcholek(i);
    return true;
}

} // namespace

int64_t IndeksPoczatkuLuku(double R, double kat) {
    if (!(R > 0.0) || !(R <= MaksPromienLuku) || !std::isfinite(kat)) return -1;
    const double cel = kat * KatNaRadiany;
    int64_t od, doo;
    if (kat >= 0.0) {
        od = 0;
        doo = rnd(10.0 * R) + int64_t{1};
    } else {
        od = rnd(10.0 * R);
        doo = rnd(20.0 * R) + int64_t{1};
    }
    // The inclination falls along the scan, so its first position at or below the angle
    // is found by bisection. Past the vertical tangent arcsin has no value: those
    // positions count as below here and are rejected afterwards, as the scan would.
    auto niePowyzej = [&](int64_t i) { return !(Nachylenie(0.1 * static_cast<double>(i), R) > cel); };
    int64_t lo = od, hi = doo + 1;
    while (lo < hi) {
        const int64_t srodek = lo + (hi - lo) / 2;
        if (niePowyzej(srodek))
            hi = srodek;
        else
            lo = srodek + 1;
    }
    if (lo > doo || !(Nachylenie(0.1 * static_cast<double>(lo), R) <= cel)) return -1;
    return lo;
}

TOdcinek PoczatekOdcinka(const TOdcinek& s, double dlugosc) {
    TOdcinek p = s;
    p.Dlugosc = dlugosc;
    // A line, or the chord of an arc that cannot be placed on its circle.
    const double t = s.Dlugosc > 0.0 ? dlugosc / s.Dlugosc : 0.0;
    p.WezelKoncowy.OsRury = s.WezelPoczatkowy.OsRury + t * (s.WezelKoncowy.OsRury - s.WezelPoczatkowy.OsRury);
    p.KatKonca = s.KatPoczatku + t * (s.KatKonca - s.KatPoczatku);
    const double R = s.Promien;
    if (s.Rodzaj != RodzajKrzywy || !(R > 0.0) || !(R <= MaksPromienLuku)) return p;
    // Along the circle the sine of the inclination changes by the horizontal distance over
    // the radius: down a sag (the angle falls), up a crest (it grows).
    const double sinus = std::sin(s.KatPoczatku * KatNaRadiany) + (s.KatRosnie ? dlugosc : -dlugosc) / R;
    if (!(std::abs(sinus) <= 1.0)) return p;
    p.KatKonca = std::asin(sinus) / KatNaRadiany;
    // The end level as the arc's drawing will set it (a crest is the mirrored sag).
    const double D0 = GlebokoscDlaKata(s.KatRosnie ? -s.KatPoczatku : s.KatPoczatku, R);
    const double D2 = GlebokoscDlaKata(p.KatKonca, R);
    p.WezelKoncowy.OsRury = s.KatRosnie ? s.WezelPoczatkowy.OsRury + (D2 - D0) : s.WezelPoczatkowy.OsRury - (D2 - D0);
    return p;
}

void PrzepiszDoProfiluWod(TKontekstGeneracji& k, TOdcinek& s) { RysujOdcinek(k, s); }

void RysujOdlegloscKonca(TKontekstGeneracji& k, int64_t xE, double odleglosc) {
    std::string t = k.Liczba(odleglosc, 1);
    const int64_t w = k.Miernik.SzerokoscTekstu(t);
    k.DodajNapis({xE - w, k.PoczatekY - 671}, std::move(t), 40);
}

TLukOdcinka RysujOdcinek(TKontekstGeneracji& k, TOdcinek& s) {
    TLukOdcinka wynik;
    const TOpcjeRysowania& o = k.Opcje;
    const bool oslona = !k.Dokument.Odcinki.empty() && k.Dokument.Odcinki.front().RuraOslonowa;
    const double L = s.Dlugosc;
    const int64_t xS = k.PoczatekX;
    const int64_t yS = k.WspolrzednaY(s.WezelPoczatkowy.OsRury);
    const int64_t xE = xS + rnd(L * 10000.0 / k.SkalaPozioma);
    const int64_t d = rnd(s.SrednicaZewnetrzna * 5000.0 / k.SkalaPionowa);
    const int64_t c = rnd(s.SrednicaOslony * 5.0 / k.SkalaPionowa);
    const bool pierwszy = xS == SzerokoscLegendy;
    const int64_t gora = oslona ? c : d;
    const int64_t Y0 = k.PoczatekY;

    // Outlines: pipe upper, casing upper, pipe lower, casing lower.
    struct Obrys {
        int64_t przesuniecie;
        int32_t kolor;
        uint8_t grubosc;
        bool oslona;
    };
    std::vector<Obrys> obrysy{{d, o.KolorRurociagu, o.GruboscRurociagu, false}};
    if (oslona) obrysy.push_back({c, o.KolorOslony, o.GruboscOslony, true});
    obrysy.push_back({-d, o.KolorRurociagu, o.GruboscRurociagu, false});
    if (oslona) obrysy.push_back({-c, o.KolorOslony, o.GruboscOslony, true});

    Luk luk;
    const bool krzywy = s.Rodzaj == RodzajKrzywy;
    const bool lukNarysowany = krzywy && ZbudujLuk(k, s, xS, yS, luk, wynik);
    const int64_t yE = k.WspolrzednaY(s.WezelKoncowy.OsRury);
    if (lukNarysowany) {
        std::vector<PunktRysunku> punkty;
        punkty.reserve(luk.x.size() + 1);
        for (const Obrys& ob : obrysy) {
            punkty.clear();
            for (size_t i = 0; i < luk.x.size(); ++i) punkty.push_back({luk.x[i], luk.y[i] + ob.przesuniecie});
            const int64_t yKonca = luk.yKonca + ob.przesuniecie;
            // Ending horizontal, rounding must not leave the last vertex under the end.
            if (s.KatKonca == 0.0 && !punkty.empty() && punkty.back().y < yKonca) punkty.back().y = yKonca;
            punkty.push_back({xE, yKonca});
            k.DodajLamana(punkty, ob.kolor, ob.grubosc);
        }
    } else if (krzywy || s.Rodzaj == RodzajProsty) {
        // Lines go pipe upper, pipe lower, then the casing's two (only the arcs alternate).
        std::vector<Obrys> linie = obrysy;
        std::stable_partition(linie.begin(), linie.end(), [](const Obrys& ob) { return !ob.oslona; });
        for (const Obrys& ob : linie)
            k.DodajLinie({xS, yS + ob.przesuniecie}, {xE, yE + ob.przesuniecie}, ob.kolor, ob.grubosc);
    }

    // Table entries.
    auto pionowy = [&](int64_t x, int64_t y, std::string t) { k.DodajNapis({x - 5, Y0 - y}, std::move(t), 38, 900); };
    auto wysrodkowany = [&](int64_t y, std::string t) {
        const double w = k.Miernik.SzerokoscTekstu(t);
        k.DodajNapis({xS + rnd(static_cast<double>(xE - xS) * 0.5 - w * 0.5) + 6, Y0 - y}, std::move(t), 40);
    };
    if (pierwszy) pionowy(xS, 244, k.Liczba(s.WezelPoczatkowy.OsRury, 2));
    pionowy(xE, 244, k.Liczba(s.WezelKoncowy.OsRury, 2));
    if (pierwszy) pionowy(xS, 342, k.Liczba(s.WezelPoczatkowy.ZaglebienieOsi, 2));
    pionowy(xE, 342, k.Liczba(s.WezelKoncowy.ZaglebienieOsi, 2));
    if (pierwszy) pionowy(xS, 430, k.Liczba(s.KatPoczatku, 1));
    pionowy(xE, 430, k.Liczba(s.KatKonca, 1));
    const bool promien = s.Promien > 0.0 && std::isfinite(s.Promien);
    wysrodkowany(490, promien ? k.Liczba(s.Promien, 1) : std::string("\u2014\u2014"));
    if (pierwszy) {
        k.DodajLinie({xS, Y0}, {xS, Y0 - 680});
        k.DodajLinie({xS, yS + gora}, {xS, Y0});
    }
    k.DodajLinie({xE, Y0 - 560}, {xE, Y0 - 680});
    k.DodajLinie({xE, Y0 - 130}, {xE, Y0 - 500});
    k.DodajLinie({xE, yE + gora}, {xE, Y0});
    wysrodkowany(612, k.Liczba(L, 1));
    RysujOdlegloscKonca(k, xE, k.OdlegloscNarastajaca + L);

    // Advance to the segment's end.
    k.PoczatekX = static_cast<int32_t>(std::clamp<int64_t>(xE, std::numeric_limits<int32_t>::min(),
                                                           std::numeric_limits<int32_t>::max()));
    k.OdlegloscNarastajaca += L;
    return wynik;
}

} // namespace wg
