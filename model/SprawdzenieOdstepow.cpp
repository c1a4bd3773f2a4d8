// Clear distance between the reamed hole and every crossed utility.

#include "Sprawdzenie.h"

#include "podstawa/Komunikaty.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace wg {

namespace {

// Arcs are taken as chords this short; the error is far below a centimetre.
constexpr double KrokOsi = 0.1; // m

// The offset from the point to the nearest point of the segment.
void DoOdcinka(double px, double pz, double ax, double az, double bx, double bz, double& ex, double& ez) {
    const double dx = bx - ax, dz = bz - az;
    const double l2 = dx * dx + dz * dz;
    double t = l2 > 0.0 ? ((px - ax) * dx + (pz - az) * dz) / l2 : 0.0;
    t = std::clamp(t, 0.0, 1.0);
    ex = px - (ax + t * dx);
    ez = pz - (az + t * dz);
}

} // namespace

void SprawdzOdstepyOdKolizji(const TDaneSprawdzenia& d, TWynikiSprawdzenia& w) {
    const TOdcinek& h = d.Naglowek();
    if (d.Os.Pusta() || h.Kolizje.empty()) return;
    const std::vector<double> x = PunktyProbkowania(d.Os, KrokOsi, {});
    std::vector<double> z(x.size());
    for (size_t i = 0; i < x.size(); ++i) z[i] = d.Os.NaOdleglosci(x[i]).Rzedna;
    const double wymagany = d.Parametry.Odstep;
    const double otwor = d.SrednicaOtworu() / 2.0;

    for (size_t c = 0; c < h.Kolizje.size(); ++c) {
        const TKolizja& kol = h.Kolizje[c];
        if (!std::isfinite(kol.Odleglosc) || !std::isfinite(kol.RzednaOsi)) continue;
        // From the sample nearest the utility outwards, while a nearer segment is possible.
        const size_t g = static_cast<size_t>(std::lower_bound(x.begin(), x.end(), kol.Odleglosc) - x.begin());
        double najblizej = std::numeric_limits<double>::infinity();
        // Compared squared, while the squares stay finite: the distance itself (hypot,
        // slow but safe from overflow) only for a nearer segment.
        double najblizejKwadrat = std::numeric_limits<double>::infinity();
        double xNajblizej = kol.Odleglosc;
        auto zbadaj = [&](size_t i) {
            double ex, ez;
            DoOdcinka(kol.Odleglosc, kol.RzednaOsi, x[i], z[i], x[i + 1], z[i + 1], ex, ez);
            const double kwadrat = ex * ex + ez * ez;
            const bool blizej = std::isfinite(kwadrat) && std::isfinite(najblizejKwadrat)
                                    ? kwadrat < najblizejKwadrat
                                    : std::hypot(ex, ez) < najblizej;
            if (blizej) {
                najblizej = std::hypot(ex, ez);
                najblizejKwadrat = kwadrat;
                xNajblizej = std::clamp(kol.Odleglosc, x[i], x[i + 1]);
            }
        };
        for (size_t i = g; i-- > 0;) {
            if (i + 1 >= x.size()) continue;
            if (kol.Odleglosc - x[i + 1] > najblizej) break;
            zbadaj(i);
        }
        for (size_t i = g; i + 1 < x.size(); ++i) {
            if (x[i] - kol.Odleglosc > najblizej) break;
            zbadaj(i);
        }
        if (x.size() == 1) najblizej = std::hypot(kol.Odleglosc - x[0], kol.RzednaOsi - z[0]);
        const double odstep = najblizej - kol.Srednica / 2000.0 - otwor;
        TWynikSprawdzenia r;
        r.Regula = TRegula::OdstepOdKolizji;
        r.Kolizja = static_cast<int>(c + 1);
        r.Odcinek = d.Os.KawalekNaOdleglosci(xNajblizej).Numer;
        r.Od = kol.Odleglosc - kol.Srednica / 2000.0;
        r.Do = kol.Odleglosc + kol.Srednica / 2000.0;
        r.Wartosc = odstep;
        const char* wzor;
        if (odstep < wymagany) {
            r.Poziom = TPoziom::Blad;
            r.Granica = wymagany;
            wzor = KomunikatOdstepKolizji;
        } else if (odstep < 2.0 * wymagany) {
            r.Poziom = TPoziom::Ostrzezenie;
            r.Granica = 2.0 * wymagany;
            wzor = KomunikatOdstepKolizjiZalecany;
        } else {
            continue;
        }
        r.Opis = TekstKomunikatu(wzor, {std::to_string(c + 1), kol.Opis, LiczbaOpisu(odstep, 2),
                                          LiczbaOpisu(r.Granica, 2)});
        w.push_back(std::move(r));
    }
}

} // namespace wg
