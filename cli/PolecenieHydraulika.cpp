// hydraulika: the pipe's hydraulics on the bore as designed, with the profile's own
// parameters and the options over them.
#include "Polecenia.h"

#include "Json.h"

#include "files/Profil.h"
#include "podstawa/Komunikaty.h"
#include "model/Hydraulika.h"
#include "model/Liczby.h"
#include "model/Sprawdzenie.h"

#include <cmath>

namespace wg::cli {

namespace {

// Starts from the hydraulic parameters stored in the profile's extensions, or from defaults when
// none are stored, and overrides only the options actually given. Options in millimetres or litres
// are converted to metres and cubic metres, and LiczbaOpcji receives the allowed bounds for each.
TParametryHydrauliki Parametry(const TWywolanie& w, const TDokument& d) {
    TParametryHydrauliki p = CzytajParametryHydrauliki(d.Rozszerzenia).value_or(TParametryHydrauliki{});
    // The first listed choice maps to a gravity sewer, the second to a pressure main.
    if (w.Wartosc("--medium")) p.Medium = WyborOpcji(w, "--medium", {"kanal", "wodociag"}) == "kanal" ? TMedium::Kanal : TMedium::Wodociag;
    if (w.Wartosc("--kierunek"))
        p.Kierunek = WyborOpcji(w, "--kierunek", {"wyjscie", "wejscie"}) == "wyjscie" ? TKierunekPrzeplywu::DoWyjscia
                                                                              : TKierunekPrzeplywu::DoWejscia;
    // Litres per second to cubic metres per second, for example 25 becomes 0.025.
    if (w.Wartosc("--przeplyw")) p.Przeplyw = LiczbaOpcji(w, "--przeplyw", 0.0, 1e6) / 1000.0;
    // Roughness from millimetres to metres, for example 0.75 becomes 0.00075.
    if (w.Wartosc("--k")) p.Chropowatosc = LiczbaOpcji(w, "--k", 0.001, 100.0) / 1000.0;
    if (w.Wartosc("--temperatura")) p.Temperatura = LiczbaOpcji(w, "--temperatura", 0.0, 60.0);
    // Wall thickness from millimetres to metres, for example 11.4 becomes 0.0114.
    if (w.Wartosc("--sciana")) p.Scianka = LiczbaOpcji(w, "--sciana", 0.1, 1000.0) / 1000.0;
    if (w.Wartosc("--hazen-williams")) p.HazenWilliams = LiczbaOpcji(w, "--hazen-williams", 1.0, 200.0);
    if (w.Wartosc("--od")) p.Od = LiczbaOpcji(w, "--od", 0.0, 1e7);
    if (w.Wartosc("--do")) p.Do = LiczbaOpcji(w, "--do", 0.0, 1e7);
    return p;
}

std::string Opcjonalna(const std::optional<double>& v, double mnoznik = 1.0) {
    return v ? LiczbaJson(*v * mnoznik) : "null";
}

// Builds a single JSON object with the sections parametry, rura, odcinki, wyniki and uwagi,
// converting SI values back to the units named in the keys. Roughness and the from/to range come
// from the result, not from the input parameters.
void Json(std::ostream& o, const TWynikHydrauliki& w) {
    const TParametryHydrauliki& p = w.Parametry;
    o << "{\"parametry\": {\"medium\": \"" << (p.Medium == TMedium::Kanal ? "kanal" : "wodociag")
      << "\", \"przeplyw_l_s\": " << LiczbaJson(p.Przeplyw * 1000.0) << ", \"kierunek\": \""
      << (p.Kierunek == TKierunekPrzeplywu::DoWyjscia ? "wyjscie" : "wejscie")
      << "\", \"k_mm\": " << LiczbaJson(w.Chropowatosc * 1000.0) << ", \"temperatura_c\": " << LiczbaJson(p.Temperatura)
      << ", \"hazen_williams\": " << (p.HazenWilliams > 0.0 ? LiczbaJson(p.HazenWilliams) : "null")
      << ", \"napelnienie_max\": " << LiczbaJson(p.NapelnienieMaks) << ", \"predkosc_min_m_s\": "
      << LiczbaJson(p.PredkoscMin) << ", \"od_m\": " << LiczbaJson(w.Od) << ", \"do_m\": " << LiczbaJson(w.Do) << "}";
    o << ",\n \"rura\": {\"srednica_zewnetrzna_mm\": " << LiczbaJson(w.Rura.SrednicaZewnetrzna * 1000.0)
      << ", \"scianka_mm\": " << (w.Rura.Znana() ? LiczbaJson(w.Rura.Grubosc * 1000.0) : "null")
      << ", \"srednica_wewnetrzna_mm\": "
      << (w.Rura.Znana() ? LiczbaJson(w.Rura.SrednicaWewnetrzna() * 1000.0) : "null") << "}";
    o << ",\n \"odcinki\": [";
    for (size_t i = 0; i < w.Odcinki.size(); ++i) {
        const TOdcinekHydrauliki& x = w.Odcinki[i];
        // Segment length is Do minus Od, and slope is in percent, so a fraction of 0.012 prints as
        // 1.2.
        o << (i ? ", " : "") << "{\"numer\": " << x.Numer << ", \"dlugosc_m\": " << LiczbaJson(x.Do - x.Od)
          << ", \"spadek_proc\": " << LiczbaJson(x.Spadek * 100.0) << "}";
    }
    o << "],\n \"wyniki\": {\"spadek_min_proc\": " << Opcjonalna(w.SpadekMin, 100.0)
      << ", \"predkosc_pelna_m_s\": " << Opcjonalna(w.PredkoscPelna)
      << ", \"przeplyw_pelny_l_s\": " << Opcjonalna(w.PrzeplywPelny, 1000.0)
      << ", \"napelnienie\": " << Opcjonalna(w.Napelnienie) << ", \"predkosc_m_s\": " << Opcjonalna(w.Predkosc)
      << ", \"strata_m\": " << Opcjonalna(w.Strata) << ", \"strata_m_km\": " << Opcjonalna(w.StrataNaKm) << "}";
    o << ",\n \"uwagi\": ";
    WynikiJson(o, w.Uwagi);
    o << "}\n";
}

// The text form stops after the heading when there are fewer than two segments. The JSON form has
// no such guard and always prints every section.
void Tekst(std::ostream& o, const TDokument& d, const TWynikHydrauliki& w) {
    o << "Hydraulika rury przewiertu\n";
    if (d.Odcinki.size() < 2) {
        o << KomunikatBrakOdcinkowDoSprawdzenia << "\n";
        return;
    }
    // The summary lines come from LinieHydrauliki and are indented two spaces under the heading.
    for (const std::string& l : LinieHydrauliki(w)) o << "  " << l << "\n";
    o << "\nOdcinki (spadek w kierunku przepływu):\n";
    for (const TOdcinekHydrauliki& x : w.Odcinki)
        o << "  " << x.Numer << ": " << LiczbaOpisu(x.Do - x.Od, 2) << " m, " << LiczbaOpisu(x.Spadek * 100.0, 3)
          << " %\n";
    o << "\n";
    // An empty notes list gets an explicit message, so the section is never blank before the
    // summary.
    if (w.Uwagi.empty()) o << KomunikatBrakUwag << "\n";
    for (const TWynikSprawdzenia& r : w.Uwagi) o << NazwaPoziomu(r.Poziom) << ": " << r.Opis << "\n";
    o << "\n" << PodsumowanieSprawdzenia(w.Uwagi) << "\n";
}

} // namespace

const char* OpisHydraulika() {
    return "      Oblicza hydraulikę rury na osi przewiertu: dla kanału grawitacyjnego\n"
           "      spadki odcinków, przepustowość i prędkość przy pełnym wypełnieniu oraz\n"
           "      napełnienie przy przepływie obliczeniowym (Colebrook–White), przeciwspadki\n"
           "      (zastoiska ścieków); dla przewodu ciśnieniowego prędkość, stratę ciśnienia\n"
           "      (Darcy–Weisbach albo Hazen–Williams) i punkty wysokie do odpowietrzenia.\n"
           "      Parametry zapisane w profilu można zmienić opcjami:\n"
           "      --medium kanal|wodociag   kanał grawitacyjny albo przewód ciśnieniowy\n"
           "      --przeplyw L_S            przepływ obliczeniowy w l/s\n"
           "      --kierunek wyjscie|wejscie  dokąd płynie: do wyjścia (domyślnie) albo do wejścia\n"
           "      --k MM                    chropowatość w mm (kanał 0,75, wodociąg 0,1)\n"
           "      --temperatura C           temperatura wody w °C (10)\n"
           "      --sciana MM               grubość ścianki rury w mm (dla PE domyślnie z tabeli)\n"
           "      --hazen-williams C        straty wzorem Hazena–Williamsa ze współczynnikiem C\n"
           "      --sdr N                   SDR rury PE bez oznaczenia SDR w typie (11)\n"
           "      --od M --do M             odcinek przewiertu, którym płynie przepływ (domyślnie\n"
           "                                cały, od komory do komory)\n"
           "      --json                    wynik jako JSON\n"
           "      Kod wyjścia 0 – bez błędów, 3 – co najmniej jeden błąd, 1 – nieczytelny plik.\n";
}

// The profile is loaded before the parameters are read, because the options override values stored
// in the document.
int Hydraulika(const TWywolanie& w) {
    w.WymagajPozycyjnych(1);
    TDokument d;
    ZaladujProfil(w.Pozycyjne[0], d);
    const TParametryHydrauliki p = Parametry(w, d);
    // Without --sdr, the SDR default is taken from a default-constructed TParametrySprawdzenia.
    const double sdr = w.Wartosc("--sdr") ? LiczbaOpcji(w, "--sdr", 2.5, 100.0) : TParametrySprawdzenia{}.SdrDomyslne;
    const TWynikHydrauliki wynik = ObliczHydraulike(d, p, sdr);
    if (w.Ma("--json"))
        Json(w.Wyjscie, wynik);
    else
        Tekst(w.Wyjscie, d, wynik);
    // Exit code KodBledyProjektu when at least one note has error level; warnings alone still
    // return success.
    return LiczbaWynikow(wynik.Uwagi, TPoziom::Blad) > 0 ? KodBledyProjektu : KodSukces;
}

} // namespace wg::cli
