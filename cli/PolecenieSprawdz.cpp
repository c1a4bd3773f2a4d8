/*
 * Runs the design check on a profile, with parameters taken from the options, and prints the
 * parameters and findings as text or JSON. Both outputs walk OpisyParametrow and read each field
 * through its member pointer, so they list the same parameters in the same order. The exit code
 * signals whether any finding is an error.
 */
#include "Polecenia.h"

#include "Json.h"
#include "ParametryCli.h"

#include "files/Profil.h"
#include "podstawa/Komunikaty.h"
#include "model/Liczby.h"
#include "model/Sprawdzenie.h"

namespace wg::cli {

namespace {

// A setting as a reader writes it: decimal comma, no trailing zeros.
std::string Wartosc(double v) {
    // Four decimals with a comma separator, for example 1.5 becomes "1,5000" and then "1,5" after
    // trimming.
    std::string s = FormatujLiczbe(v, 4, ',');
    // Trimming happens only when there is a comma, so the zeros of a whole number such as "100"
    // are kept.
    if (s.find(',') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        // Drops a bare comma left after trimming, so "2,0000" becomes "2".
        if (s.back() == ',') s.pop_back();
    }
    return s;
}

void Json(std::ostream& o, const TParametrySprawdzenia& p, const TWynikiSprawdzenia& wyniki) {
    o << "{\"parametry\": {";
    bool pierwszy = true;
    for (const TOpisParametru& op : OpisyParametrow()) {
        // p.*op.Pole reads the parameter field named by the descriptor, so a new descriptor
        // appears here without any change to this code.
        o << (pierwszy ? "" : ", ") << '"' << op.Klucz << "\": " << LiczbaJson(p.*op.Pole);
        pierwszy = false;
    }
    // The shape-in-bend flag is a boolean, not one of the numeric descriptors, so it is written
    // separately after them.
    o << ", \"ksztaltka_w_luku\": " << (p.KsztaltkaWLuku ? "true" : "false") << "}, \"wyniki\": ";
    WynikiJson(o, wyniki);
    o << "}\n";
}

void Tekst(std::ostream& o, const TDokument& d, const TParametrySprawdzenia& p, const TWynikiSprawdzenia& wyniki) {
    o << "Parametry sprawdzenia:\n";
    for (const TOpisParametru& op : OpisyParametrow()) o << "  " << op.Etykieta << ": " << Wartosc(p.*op.Pole) << "\n";
    o << "\n";
    if (d.Odcinki.size() < 2) {
        o << KomunikatBrakOdcinkowDoSprawdzenia << "\n";
        return;
    }
    if (wyniki.empty()) o << KomunikatBrakUwag << "\n";
    for (const TWynikSprawdzenia& r : wyniki) o << NazwaPoziomu(r.Poziom) << ": " << r.Opis << "\n";
    o << "\n" << PodsumowanieSprawdzenia(wyniki) << "\n";
}

} // namespace

int Sprawdz(const TWywolanie& w) {
    w.WymagajPozycyjnych(1);
    const TParametrySprawdzenia p = ParametryZOpcji(w);
    TDokument d;
    ZaladujProfil(w.Pozycyjne[0], d);
    const TWynikiSprawdzenia wyniki = SprawdzProjekt(d, p);
    if (w.Ma("--json"))
        Json(w.Wyjscie, p, wyniki);
    else
        Tekst(w.Wyjscie, d, p, wyniki);
    // Exit code KodBledyProjektu when at least one finding has error level, and KodSukces
    // otherwise.
    return LiczbaWynikow(wyniki, TPoziom::Blad) > 0 ? KodBledyProjektu : KodSukces;
}

} // namespace wg::cli
