// sila: the pullback loads of the product pipe (or the casing) along the bore as designed.
#include "Polecenia.h"

#include "Json.h"

#include "files/Profil.h"
#include "podstawa/Komunikaty.h"
#include "model/Liczby.h"
#include "model/SilaWciagania.h"
#include "model/Sprawdzenie.h"

namespace wg::cli {

namespace {

// Starts from the pullback parameters stored in the profile, or from defaults, and overrides only
// the options given. Units are converted to SI, so options in kN, percent and millimetres are
// multiplied or divided here.
TParametryWciagania Parametry(const TWywolanie& w, const TDokument& d) {
    TParametryWciagania p = CzytajParametryWciagania(d.Rozszerzenia).value_or(TParametryWciagania{});
    if (w.Wartosc("--plyn")) p.GestoscPluczki = LiczbaOpcji(w, "--plyn", 900.0, 3000.0);
    // The flags can only switch ballast on; a value of true stored in the profile cannot be turned
    // off from the command line.
    if (w.Ma("--balast")) p.Balast = true;
    if (w.Wartosc("--tarcie-grunt")) p.TarcieGrunt = LiczbaOpcji(w, "--tarcie-grunt", 0.0, 2.0);
    if (w.Wartosc("--tarcie-otwor")) p.TarcieOtwor = LiczbaOpcji(w, "--tarcie-otwor", 0.0, 2.0);
    if (w.Wartosc("--dlugosc-na-gruncie")) p.DlugoscNaGruncie = LiczbaOpcji(w, "--dlugosc-na-gruncie", 0.0, 1e5);
    // Rig pull from kN to N, for example 150 becomes 150000.
    if (w.Wartosc("--wiertnica")) p.Wiertnica = LiczbaOpcji(w, "--wiertnica", 0.0, 1e6) * 1000.0;
    // Ovality from percent to a fraction, for example 3 becomes 0.03.
    if (w.Wartosc("--owalizacja")) p.Owalizacja = LiczbaOpcji(w, "--owalizacja", 0.0, 20.0) / 100.0;
    if (w.Wartosc("--zerdz-srednica")) p.SrednicaZerdzi = LiczbaOpcji(w, "--zerdz-srednica", 10.0, 500.0) / 1000.0;
    // PE80 is chosen only when "PE80" is given, and every other accepted value gives PE100.
    if (w.Wartosc("--pe"))
        p.Gatunek = WyborOpcji(w, "--pe", {"PE100", "PE80"}) == "PE80" ? TGatunekPE::PE80 : TGatunekPE::PE100;
    if (w.Ma("--oslona")) p.Oslona = true;
    return p;
}

void Json(std::ostream& o, const TWynikWciagania& w) {
    const TParametryWciagania& p = w.Parametry;
    // Result values print as null when Policzono is false; parameters and points are printed
    // either way.
    auto liczba = [&](double v) { return w.Policzono ? LiczbaJson(v) : std::string("null"); };
    o << "{\"parametry\": {\"gatunek\": \"" << (p.Gatunek == TGatunekPE::PE80 ? "PE80" : "PE100")
      << "\", \"rura\": \"" << (p.Oslona ? "oslona" : "przewodowa") << "\", \"gestosc_plynu_kg_m3\": "
      << LiczbaJson(p.GestoscPluczki) << ", \"balast\": " << (p.Balast ? "true" : "false")
      << ", \"tarcie_grunt\": " << LiczbaJson(p.TarcieGrunt) << ", \"tarcie_otwor\": " << LiczbaJson(p.TarcieOtwor)
      << ", \"dlugosc_na_gruncie_m\": " << LiczbaJson(p.DlugoscNaGruncie)
      << ", \"naprezenie_dopuszczalne_MPa\": " << LiczbaJson(p.Naprezenie() / 1e6)
      << ", \"owalizacja_proc\": " << LiczbaJson(p.Owalizacja * 100.0)
      << ", \"wiertnica_kN\": " << (p.Wiertnica > 0.0 ? LiczbaJson(p.Wiertnica / 1000.0) : "null") << "}";
    o << ",\n \"ciezary\": {\"w_a_N_m\": " << liczba(w.CiezarRury) << ", \"w_b_N_m\": " << liczba(w.Wypor) << "}";
    o << ",\n \"punkty\": [";
    for (size_t i = 0; i < w.Punkty.size(); ++i) {
        const TPunktSily& x = w.Punkty[i];
        o << (i ? ", " : "") << "{\"nazwa\": " << TekstJson(x.Nazwa) << ", \"odleglosc_m\": " << LiczbaJson(x.Odleglosc)
          << ", \"sila_kN\": " << LiczbaJson(x.Sila / 1000.0) << "}";
    }
    o << "],\n \"hydrokinetyczna_kN\": " << liczba(w.Hydrokinetyczna / 1000.0)
      << ", \"maksimum_kN\": " << liczba(w.Maksimum / 1000.0) << ", \"naprezenie_MPa\": " << liczba(w.Naprezenie / 1e6)
      << ", \"wytrzymalosc_kN\": " << liczba(w.Wytrzymalosc / 1000.0)
      << ", \"cisnienie_kPa\": " << liczba(w.Cisnienie / 1000.0)
      << ", \"cisnienie_dopuszczalne_kPa\": " << liczba(w.CisnienieDopuszczalne / 1000.0)
      << ", \"uproszczona_kN\": " << (w.Uproszczona ? LiczbaJson(*w.Uproszczona / 1000.0) : "null");
    o << ",\n \"uwagi\": ";
    WynikiJson(o, w.Uwagi);
    o << "}\n";
}

// Like the hydraulics text output, the pullback text stops after its heading when there are fewer
// than two segments.
void Tekst(std::ostream& o, const TDokument& d, const TWynikWciagania& w) {
    o << "Siła wciągania rury\n";
    if (d.Odcinki.size() < 2) {
        o << KomunikatBrakOdcinkowDoSprawdzenia << "\n";
        return;
    }
    for (const std::string& l : LinieWciagania(w)) o << "  " << l << "\n";
    // The section of point forces is left out entirely when there are no points.
    if (!w.Punkty.empty()) {
        o << "\nSiła w punktach (bez oporu hydrokinetycznego):\n";
        for (const TPunktSily& x : w.Punkty)
            o << "  " << (x.Nazwa.empty() ? std::string("  ") : x.Nazwa) << "  " << LiczbaOpisu(x.Odleglosc, 1)
              << " m: " << LiczbaOpisu(x.Sila / 1000.0, 1) << " kN\n";
    }
    o << "\n";
    if (w.Uwagi.empty()) o << KomunikatBrakUwag << "\n";
    for (const TWynikSprawdzenia& r : w.Uwagi) o << NazwaPoziomu(r.Poziom) << ": " << r.Opis << "\n";
    o << "\n" << PodsumowanieSprawdzenia(w.Uwagi) << "\n";
}

} // namespace

const char* OpisSila() {
    return "      Oblicza siłę wciągania rury PE wzdłuż zaprojektowanej osi przewiertu\n"
           "      (wiertnica na wejściu, rura wciągana od wyjścia): punkty A–D, opór\n"
           "      hydrokinetyczny, naprężenie i wytrzymałość rury, ciśnienie zewnętrzne\n"
           "      wobec zgniecenia, wypór i balast. Parametry zapisane w profilu można\n"
           "      zmienić opcjami:\n"
           "      --plyn KG_M3            gęstość płuczki (1500)\n"
           "      --balast                rura wypełniona wodą\n"
           "      --tarcie-grunt N        współczynnik tarcia na gruncie (0,5)\n"
           "      --tarcie-otwor N        współczynnik tarcia w otworze (0,3)\n"
           "      --dlugosc-na-gruncie M  długość rury na gruncie za przewiertem (0)\n"
           "      --wiertnica KN          siła uciągu wiertnicy\n"
           "      --owalizacja PROC       owalizacja rury w % (3)\n"
           "      --pe PE100|PE80         gatunek polietylenu\n"
           "      --sdr N                 SDR rury bez oznaczenia SDR w typie (11)\n"
           "      --zerdz-srednica MM     średnica żerdzi: dodaje wynik metody uproszczonej\n"
           "      --oslona                liczy rurę osłonową zamiast przewodowej\n"
           "      --json                  wynik jako JSON\n"
           "      Kod wyjścia 0 – bez błędów, 3 – co najmniej jeden błąd, 1 – nieczytelny plik.\n";
}

// Only the SDR default is taken from the options; every other check parameter keeps its default
// value.
int Sila(const TWywolanie& w) {
    w.WymagajPozycyjnych(1);
    TDokument d;
    ZaladujProfil(w.Pozycyjne[0], d);
    const TParametryWciagania p = Parametry(w, d);
    TParametrySprawdzenia ps;
    if (w.Wartosc("--sdr")) ps.SdrDomyslne = LiczbaOpcji(w, "--sdr", 2.5, 100.0);
    const TWynikWciagania wynik = ObliczWciaganie(d, p, ps);
    if (w.Ma("--json"))
        Json(w.Wyjscie, wynik);
    else
        Tekst(w.Wyjscie, d, wynik);
    // Exit code KodBledyProjektu when at least one note has error level, and KodSukces otherwise.
    return LiczbaWynikow(wynik.Uwagi, TPoziom::Blad) > 0 ? KodBledyProjektu : KodSukces;
}

} // namespace wg::cli
