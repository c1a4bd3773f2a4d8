/*
 * Reads the check parameters from command-line options and builds the help of the sprawdz and plan
 * subcommands. The table OpcjeLiczb ties each plain numeric option to a member of
 * TParametrySprawdzenia, and one table drives both the parsing in ParametryZOpcji and the list in
 * OpcjeParametrow. The two angle ranges are parsed apart by Zakres, and BladParametrow judges the
 * finished set. SprawdzDlugoscZerdzi is a separate check that compares a given rod length with the
 * shortest one the profile allows.
 */
#include "ParametryCli.h"

#include "podstawa/Komunikaty.h"
#include "model/Liczby.h"
#include "model/PlanZerdzi.h"

#include <algorithm>
#include <cmath>

namespace wg::cli {

namespace {

struct TOpcjaLiczby {
    const char* Nazwa;
    // The double member that the option sets, assigned through p.*Pole.
    double TParametrySprawdzenia::*Pole;
};

// An entry added here is both parsed and listed by OpcjeParametrow; its help line lives separately
// in PomocParametrow.
const TOpcjaLiczby OpcjeLiczb[] = {
    {"--sdr", &TParametrySprawdzenia::SdrDomyslne},
    {"--promien-zerdzi", &TParametrySprawdzenia::PromienZerdzi},
    {"--przykrycie", &TParametrySprawdzenia::PrzykrycieMin},
    {"--przykrycie-cieku", &TParametrySprawdzenia::PrzykrycieCieku},
    {"--odstep", &TParametrySprawdzenia::Odstep},
    {"--poszerzenie", &TParametrySprawdzenia::Poszerzenie},
    {"--zerdz", &TParametrySprawdzenia::DlugoscZerdzi},
};

double Liczba(const std::string& opcja, const std::string& tekst) {
    try {
        // A failed conversion is rethrown as BladUzycia that names both the option and the text it
        // was given.
        return TekstNaLiczbe(tekst, '.');
    } catch (const BladKonwersji&) {
        throw BladUzycia("wartość „" + tekst + "” opcji " + opcja + " nie jest liczbą");
    }
}

// "MIN,MAX" (or "MIN;MAX"); with decimal commas "8,5,20,5" splits at the middle comma.
void Zakres(const std::string& opcja, const std::string& tekst, double& min, double& max) {
    // A semicolon takes precedence; commas are counted only when there is no semicolon.
    size_t p = tekst.find(';');
    if (p == std::string::npos) {
        const auto przecinki = std::count(tekst.begin(), tekst.end(), ',');
        if (przecinki == 1) {
            p = tekst.find(',');
        } else if (przecinki == 3) {
            // Three commas mean both numbers have decimal commas: "8,5,20,5" splits at the second
            // comma into "8,5" and "20,5". Any other count, such as 0 or 2, is refused.
            p = tekst.find(',', tekst.find(',') + 1);
        } else {
            throw BladUzycia("opcja " + opcja + " wymaga dwóch kątów MIN,MAX, podano „" + tekst + "”");
        }
    }
    // Both halves go through Liczba, so "8,x" fails there with the option named.
    min = Liczba(opcja, tekst.substr(0, p));
    max = Liczba(opcja, tekst.substr(p + 1));
}

} // namespace

const char* const PomocParametrow =
    "      Parametry sprawdzenia (liczby z kropką albo przecinkiem):\n"
    "      --sdr N                 SDR rury PE bez oznaczenia SDR w typie (11)\n"
    "      --promien-zerdzi M      najmniejszy promień gięcia żerdzi w m (60)\n"
    "      --przykrycie M          najmniejsze przykrycie otworu w m (1,0)\n"
    "      --przykrycie-cieku M    najmniejsze przykrycie pod ciekiem w m (2,0)\n"
    "      --odstep M              odstęp otworu od kolizji w m (0,5)\n"
    "      --poszerzenie K         średnica otworu jako krotność średnicy rury (1,5)\n"
    "      --kat-wejscia MIN,MAX   zakres kąta wejścia w stopniach (8,20)\n"
    "      --kat-wyjscia MIN,MAX   zakres kąta wyjścia w stopniach (5,15)\n"
    "      --zerdz M               długość żerdzi w m (3,0)\n";

const char* OpisSprawdz() {
    // Built once into a static string, so the returned pointer stays valid for the rest of the
    // program.
    static const std::string opis =
        std::string("      Sprawdza projekt przewiertu: promień gięcia rury, rury osłonowej i żerdzi,\n"
                    "      kąty wejścia i wyjścia, przykrycie otworu, odstępy od kolizji i wodę\n"
                    "      gruntową. Wypisuje uwagi po polsku albo, z --json, jeden obiekt JSON\n"
                    "      {\"parametry\": {...}, \"wyniki\": [...]}. Kod wyjścia 0 – bez błędów,\n"
                    "      3 – co najmniej jeden błąd, 1 – nieczytelny plik.\n"
                    "      --json                  wynik jako JSON\n") +
        PomocParametrow;
    return opis.c_str();
}

const char* OpisPlan() {
    static const std::string opis =
        std::string("      Zapisuje plan żerdzi do pliku CSV (średniki, przecinek dziesiętny, UTF-8\n"
                    "      z BOM): dla końca każdej żerdzi długość po osi od punktu wejścia,\n"
                    "      odległość, rzędną osi, zagłębienie pod terenem istniejącym i nachylenie\n"
                    "      (dodatnie – rura opada). Uwzględnia opcje --zerdz i --promien-zerdzi.\n") +
        PomocParametrow;
    return opis.c_str();
}

const std::vector<std::string>& OpcjeParametrow() {
    // Built on the first call: the table's options in its order, followed by the two angle
    // options.
    static const std::vector<std::string> opcje = [] {
        std::vector<std::string> o;
        for (const TOpcjaLiczby& l : OpcjeLiczb) o.push_back(l.Nazwa);
        o.push_back("--kat-wejscia");
        o.push_back("--kat-wyjscia");
        return o;
    }();
    return opcje;
}

TParametrySprawdzenia ParametryZOpcji(const TWywolanie& w) {
    TParametrySprawdzenia p;
    for (const TOpcjaLiczby& l : OpcjeLiczb)
        if (const std::string* v = w.Wartosc(l.Nazwa)) p.*l.Pole = Liczba(l.Nazwa, *v);
    if (const std::string* v = w.Wartosc("--kat-wejscia")) Zakres("--kat-wejscia", *v, p.KatWejsciaMin, p.KatWejsciaMax);
    if (const std::string* v = w.Wartosc("--kat-wyjscia")) Zakres("--kat-wyjscia", *v, p.KatWyjsciaMin, p.KatWyjsciaMax);
    // An empty text from BladParametrow means the set is usable; any other text is wrapped into
    // the usage error.
    const std::string blad = BladParametrow(p);
    if (!blad.empty()) throw BladUzycia(TekstKomunikatu(KomunikatBledneParametry, {blad}));
    return p;
}

void SprawdzDlugoscZerdzi(const TWywolanie& w, const TDokument& d, const TParametrySprawdzenia& p) {
    const std::string* v = w.Wartosc("--zerdz");
    const double najkrotsza = NajkrotszaZerdz(d);
    // Nothing to report when --zerdz was not given, or when the given rod is at least as long as
    // the shortest one the profile allows.
    if (!v || !(p.DlugoscZerdzi < najkrotsza)) return;
    // The shortest length offered is rounded up to a centimetre, so that it is taken.
    const double podaj = std::ceil(najkrotsza * 100.0) / 100.0;
    // The message gets the given value, the option, najkrotsza times MaksWierszyPlanu with one
    // decimal, that row count, and the length to give; for example najkrotsza 2.341 gives podaj
    // 2.35.
    throw BladUzycia(TekstKomunikatu(KomunikatZerdzZaKrotka,
                                     {*v, "--zerdz", FormatujLiczbe(najkrotsza * MaksWierszyPlanu, 1, ','),
                                      FormatujLiczbe(MaksWierszyPlanu, 0, ','), FormatujLiczbe(podaj, 2, ',')}));
}

} // namespace wg::cli
