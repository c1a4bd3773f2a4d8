/*
 * Drives a page output: Wyprowadz walks pages and their layers in order through the output's
 * hooks, the default Warstwa hands every element of a layer's list to the drawer, and ListyStrony
 * gathers a page's lists either by the output's own choice or by the export rule.
 */
#include "Strona.h"

namespace wg {

void GWyjscie::Warstwa(const GWarstwa& w) {
    if (!w.Lista) return;
    // The drawer is fetched once per layer and reused for all its elements.
    GRysownik& r = Rysownik();
    for (const GElement& e : w.Lista->Elementy) RysujElement(e, r);
}

void Wyprowadz(const std::vector<GStrona>& strony, GWyjscie& wy) {
    wy.PoczatekDokumentu(strony);
    for (size_t i = 0; i < strony.size(); ++i) {
        const GStrona& s = strony[i];
        wy.PoczatekStrony(s, i);
        for (const GWarstwa& w : s.Warstwy)
            if (wy.Pokazuje(w)) wy.Warstwa(w);
        wy.KoniecStrony(s, i);
    }
    wy.KoniecDokumentu();
}

std::vector<const GGrafika*> ListyStrony(const GStrona& s, const GWyjscie& wy) {
    std::vector<const GGrafika*> listy;
    for (const GWarstwa& w : s.Warstwy)
        if (w.Lista && wy.Pokazuje(w)) listy.push_back(w.Lista);
    return listy;
}

std::vector<const GGrafika*> ListyStrony(const GStrona& s) {
    std::vector<const GGrafika*> listy;
    for (const GWarstwa& w : s.Warstwy)
        if (w.Lista && Eksportowana(w)) listy.push_back(w.Lista);
    return listy;
}

} // namespace wg
