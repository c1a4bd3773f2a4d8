// The bore path against the exit point: it must end there, at the exit's level; and the
// ordinates and collisions that lie outside the profile, which the drawing leaves out.

#include "Sprawdzenie.h"

#include "podstawa/Komunikaty.h"
#include "model/ZakresProfilu.h"

#include <cmath>

namespace wg {

namespace {

// The exit tab holds no pipe-axis level. Without a reception pit the path comes up to
// the design terrain; with one it ends inside the pit. Allowed off by this much (m).
constexpr double TolerancjaPoziomuWyjscia = 0.05;

// Passes a difference up to the tolerance plus SzumOdleglosci. With a tolerance of 0.05, a
// difference of exactly 0.05 does not exceed it.
bool Przekracza(double roznica, double tolerancja) {
    return roznica > tolerancja + SzumOdleglosci;
}

// Fills the fields common to every result here. Callers add the segment, ordinate or collision
// number, and the message.
TWynikSprawdzenia Wynik(TRegula regula, TPoziom poziom, double od, double doo, double wartosc,
                        double granica) {
    TWynikSprawdzenia r;
    r.Regula = regula;
    r.Poziom = poziom;
    r.Od = od;
    r.Do = doo;
    r.Wartosc = wartosc;
    r.Granica = granica;
    return r;
}

} // namespace

// Makes two independent checks. The first compares the axis length with the header's exit
// distance. The second compares the pipe-axis level at the last node with the exit terrain, or
// with the reception pit when there is one.
void SprawdzKoniecPrzewiertu(const TDaneSprawdzenia& d, TWynikiSprawdzenia& w) {
    if (d.Os.Pusta()) return;
    const TOdcinek& h = d.Naglowek();
    const int ostatni = d.Os.Kawalki().back().Numer;
    const double koniec = d.Os.Dlugosc();
    const double wyjscie = h.Dlugosc;

    // Skipped when the exit distance is not finite. The range runs from the shorter length to the
    // longer one. For example, an axis of 101.3 with an exit at 100.0 gives 100.0–101.3 and the
    // "past the exit" message.
    if (std::isfinite(wyjscie) && Przekracza(std::abs(koniec - wyjscie), TolerancjaWyjscia)) {
        TWynikSprawdzenia r = Wynik(TRegula::KoniecPrzewiertu, TPoziom::Blad, std::min(koniec, wyjscie),
                                    std::max(koniec, wyjscie), koniec, wyjscie);
        r.Odcinek = ostatni;
        r.Opis = TekstKomunikatu(
            koniec < wyjscie ? KomunikatPrzewiertPrzedWyjsciem : KomunikatPrzewiertZaWyjsciem,
            {LiczbaOpisu(koniec, 2), LiczbaOpisu(std::abs(koniec - wyjscie), 2), LiczbaOpisu(wyjscie, 2)});
        w.push_back(std::move(r));
    }

    // The level comes from the end node of the document's last segment, while the terrain and the
    // pit come from the header's end node.
    const double poziom = d.Dokument.Odcinki.back().WezelKoncowy.OsRury;
    const TWezel& K = h.WezelKoncowy;
    const double teren = K.TerenProjektowany;
    if (!std::isfinite(poziom) || !std::isfinite(teren)) return;
    // Without a pit, the end must lie on the design terrain within 0.05 m, above or below.
    if (!K.Komora) {
        if (!Przekracza(std::abs(poziom - teren), TolerancjaPoziomuWyjscia)) return;
        TWynikSprawdzenia r =
            Wynik(TRegula::KoniecPrzewiertu, TPoziom::Ostrzezenie, koniec, koniec, poziom, teren);
        r.Odcinek = ostatni;
        r.Opis =
            TekstKomunikatu(KomunikatKoniecOsiNieNaTerenie, {LiczbaOpisu(poziom, 2), LiczbaOpisu(teren, 2),
                                                             LiczbaOpisu(std::abs(poziom - teren), 2)});
        w.push_back(std::move(r));
        return;
    }
    const double dno = K.DnoKomory;
    if (!std::isfinite(dno)) return;
    // With a pit, the end may lie anywhere between the pit bottom and the terrain. Being below the
    // bottom takes priority in the reported limit. For example, bottom 97.0 and level 96.9 give
    // 0.1 > 0.05, so the limit is 97.0.
    const bool ponizej = Przekracza(dno - poziom, TolerancjaPoziomuWyjscia);
    if (!ponizej && !Przekracza(poziom - teren, TolerancjaPoziomuWyjscia)) return;
    TWynikSprawdzenia r =
        Wynik(TRegula::KoniecPrzewiertu, TPoziom::Ostrzezenie, koniec, koniec, poziom, ponizej ? dno : teren);
    r.Odcinek = ostatni;
    r.Opis = TekstKomunikatu(KomunikatKoniecOsiPozaKomora,
                             {LiczbaOpisu(poziom, 2), LiczbaOpisu(dno, 2), LiczbaOpisu(teren, 2)});
    w.push_back(std::move(r));
}

// Each ordinate and each collision that PozaProfilem places outside 0…exit distance gets a
// warning. Its limit is the profile end on that side: 0 for a negative distance, otherwise the
// exit distance.
void SprawdzPozaProfilem(const TDaneSprawdzenia& d, TWynikiSprawdzenia& w) {
    const TOdcinek& h = d.Naglowek();
    const double wyjscie = h.Dlugosc;
    auto granica = [&](double x) { return x < 0.0 ? 0.0 : wyjscie; };
    for (size_t i = 0; i < h.Rzedne.size(); ++i) {
        const double x = h.Rzedne[i].Odleglosc;
        if (!PozaProfilem(x, wyjscie)) continue;
        TWynikSprawdzenia r = Wynik(TRegula::PozaProfilem, TPoziom::Ostrzezenie, x, x, x, granica(x));
        // Ordinates and collisions are numbered from 1 in results and messages.
        r.Rzedna = static_cast<int>(i + 1);
        r.Opis = TekstKomunikatu(KomunikatRzednaPozaProfilem,
                                 {std::to_string(i + 1), LiczbaOpisu(x, 2), LiczbaOpisu(wyjscie, 2)});
        w.push_back(std::move(r));
    }
    for (size_t i = 0; i < h.Kolizje.size(); ++i) {
        const TKolizja& c = h.Kolizje[i];
        if (!PozaProfilem(c.Odleglosc, wyjscie)) continue;
        TWynikSprawdzenia r = Wynik(TRegula::PozaProfilem, TPoziom::Ostrzezenie, c.Odleglosc, c.Odleglosc,
                                    c.Odleglosc, granica(c.Odleglosc));
        r.Kolizja = static_cast<int>(i + 1);
        r.Opis = TekstKomunikatu(
            KomunikatKolizjaPozaProfilem,
            {std::to_string(i + 1), c.Opis, LiczbaOpisu(c.Odleglosc, 2), LiczbaOpisu(wyjscie, 2)});
        w.push_back(std::move(r));
    }
}

} // namespace wg
