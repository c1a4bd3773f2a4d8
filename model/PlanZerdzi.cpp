/*
 * Turns the profile's bore axis into a table of rod ends and writes that table as CSV. PlanZerdzi
 * walks the axis by path length through TOsPrzewiertu and reads the terrain at each end from a
 * TTerenPrzewiertu built on the first segment. NajkrotszaZerdz returns the same lower bound on rod
 * length that PlanZerdzi applies, so the number of rows stays under MaksWierszyPlanu.
 */
#include "PlanZerdzi.h"

#include "model/GeometriaOdcinka.h"
#include "model/Liczby.h"
#include "model/OsPrzewiertu.h"

#include <algorithm>
#include <cmath>

namespace wg {

double NajkrotszaZerdz(const TDokument& d) {
    if (d.Odcinki.size() < 2) return 0.0;
    const double S = TOsPrzewiertu(d.Odcinki).DlugoscDrogi();
    // S / MaksWierszyPlanu is the floor PlanZerdzi puts under the rod length; a zero, negative or
    // non-finite path length gives 0.
    return S > 0.0 && std::isfinite(S) ? S / MaksWierszyPlanu : 0.0;
}

std::vector<TWierszPlanu> PlanZerdzi(const TDokument& d, const TParametrySprawdzenia& p) {
    std::vector<TWierszPlanu> plan;
    if (d.Odcinki.size() < 2) return plan;
    const TOsPrzewiertu os(d.Odcinki);
    const TTerenPrzewiertu teren(d.Odcinki.front());
    const double S = os.DlugoscDrogi();
    if (!(S > 0.0) || !std::isfinite(S)) return plan;
    // A non-positive rod length falls back to 3 m. For example, S = 10 m and L = 3 m give cale =
    // 3, rod ends at 3, 6 and 9, and a last row at 10.
    const double L = std::max(p.DlugoscZerdzi > 0.0 ? p.DlugoscZerdzi : 3.0, S / MaksWierszyPlanu);
    const double Rz = p.PromienZerdzi;
    // A path that ends within a micrometre of a whole rod ends on it.
    const auto cale = static_cast<long long>(std::floor(S / L + 1e-9));
    std::vector<double> konce;
    konce.reserve(static_cast<size_t>(cale) + 1);
    for (long long k = 1; k <= cale; ++k) konce.push_back(std::min(static_cast<double>(k) * L, S));
    // The extra end is added when the path runs more than 1e-6 m past the last whole rod, or when
    // the path is shorter than one rod and there are no whole rods.
    if (konce.empty() || S - konce.back() > 1e-6) konce.push_back(S);

    TPunktOsi poprzedni = os.NaDrodze(0.0);
    plan.reserve(konce.size());
    for (size_t i = 0; i < konce.size(); ++i) {
        const TPunktOsi q = os.NaDrodze(konce[i]);
        TWierszPlanu w;
        w.Zerdz = static_cast<int>(i + 1);
        w.Droga = konce[i];
        w.Odleglosc = q.Odleglosc;
        w.Rzedna = q.Rzedna;
        w.Zaglebienie = teren.Istniejacy(q.Odleglosc) - q.Rzedna;
        w.NachylenieProc = 100.0 * std::tan(q.Kat * KatNaRadiany);
        w.NachylenieStopnie = q.Kat;
        w.ZmianaProc = w.NachylenieProc - 100.0 * std::tan(poprzedni.Kat * KatNaRadiany);
        // Arc length over bending radius is the turn a rod bent on radius Rz makes over this
        // stretch; for example, 3 m on 100 m is 0.03 rad. With Rz ≤ 0 the flag below stays false.
        const double dozwolona = (q.Droga - poprzedni.Droga) / Rz; // radians
        w.ZaDuzaZmiana = Rz > 0.0 && std::abs(q.Kat - poprzedni.Kat) * KatNaRadiany > dozwolona + 1e-9;
        plan.push_back(w);
        poprzedni = q;
    }
    return plan;
}

std::string PlanZerdziCsv(const std::vector<TWierszPlanu>& plan) {
    // UTF-8 byte order mark, then the header. Each row is the rod number and seven fields with two
    // decimals and a decimal comma; ZaDuzaZmiana is not written.
    std::string s = "\xEF\xBB\xBF";
    s += NaglowekPlanuCsv;
    s += "\r\n";
    for (const TWierszPlanu& w : plan) {
        s += std::to_string(w.Zerdz);
        for (auto [v, m] : {std::pair{w.Droga, 2}, {w.Odleglosc, 2}, {w.Rzedna, 2}, {w.Zaglebienie, 2},
                            {w.NachylenieProc, 2}, {w.NachylenieStopnie, 2}, {w.ZmianaProc, 2}}) {
            s += ';';
            s += FormatujLiczbe(v, m, ',');
        }
        s += "\r\n";
    }
    return s;
}

} // namespace wg
