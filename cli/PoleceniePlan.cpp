/*
 * Builds a drill-rod plan for a profile and writes it as CSV, rejecting a non-.csv output name
 * before the profile is read. Check parameters come from the options, and SprawdzDlugoscZerdzi
 * checks them against the loaded document before the plan is built. Rows flagged ZaDuzaZmiana are
 * counted and reported with the rod radius, but success is still returned.
 */
#include "Polecenia.h"

#include "ParametryCli.h"

#include "files/BladPliku.h"
#include "files/OperacjePlikowe.h"
#include "files/Profil.h"
#include "podstawa/Komunikaty.h"
#include "model/PlanZerdzi.h"
#include "model/Sprawdzenie.h"

#include <algorithm>

namespace wg::cli {

int Plan(const TWywolanie& w) {
    w.WymagajPozycyjnych(2);
    if (Rozszerzenie(w.Pozycyjne[1]) != ".csv")
        throw BladUzycia("plik planu żerdzi musi mieć rozszerzenie .csv, podano „" + w.Pozycyjne[1] + "”");
    const TParametrySprawdzenia p = ParametryZOpcji(w);
    TDokument d;
    ZaladujProfil(w.Pozycyjne[0], d);
    SprawdzDlugoscZerdzi(w, d, p);
    const std::vector<TWierszPlanu> plan = PlanZerdzi(d, p);
    ZapiszPlik(w.Pozycyjne[1], PlanZerdziCsv(plan), KomunikatBleduZapisu);
    const auto ponad = std::count_if(plan.begin(), plan.end(), [](const TWierszPlanu& r) { return r.ZaDuzaZmiana; });
    if (ponad > 0)
        w.Wyjscie << TekstKomunikatu(KomunikatPlanZerdziPrzekroczenie,
                                       {std::to_string(ponad), LiczbaOpisu(p.PromienZerdzi, 1)})
                  << "\n";
    return KodSukces;
}

} // namespace wg::cli
