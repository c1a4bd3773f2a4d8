// wiertograf-cli: the profile pipeline without a window. Parses the common options,
// finds the subcommand and turns every failure into a Polish message and an exit code.

#include "Polecenia.h"

#include "files/BladPliku.h"
#include "podstawa/Komunikaty.h"
#include "graphics/MiernikTekstu.h"
#include "model/Liczby.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <new>

using namespace wg;
using namespace wg::cli;

namespace {

// Prefix of every error line written by main.
constexpr const char* Program = "wiertograf-cli";

void Pomoc(std::ostream& o) {
    o << "wiertograf-cli – profile przewiertów horyzontalnych bez okna programu\n"
         "\n"
         "Użycie:\n"
         "  wiertograf-cli POLECENIE [OPCJE] ARGUMENTY\n"
         "  wiertograf-cli POLECENIE --help\n"
         "  wiertograf-cli --help\n"
         "\n"
         "Polecenia:\n";
    // Each command contributes its syntax line followed by its description.
    for (const TPolecenie& p : Polecenia()) o << "  " << p.Skladnia << "\n" << p.Opis;
    o << "\n"
         "Opcje każdego polecenia:\n"
         "  --separator ,|.   separator dziesiętny liczb wpisywanych w rysunek; domyślnie\n"
         "                    według ustawień regionalnych (LC_ALL, LC_NUMERIC, LANG):\n"
         "                    „,” dla polskich, „.” dla pozostałych\n"
         "  -h, --help        ten opis\n"
         "\n"
         "Kody wyjścia: 0 – wykonano, 1 – błędny plik wejściowy lub błąd zapisu,\n"
         "2 – nieprawidłowe wywołanie, 3 – sprawdzenie znalazło błędy projektu.\n";
}

// Switches are shown bare in brackets; options that take a value are followed by " X".
void PomocPolecenia(const TPolecenie& p, std::ostream& o) {
    o << "Użycie: wiertograf-cli " << p.Skladnia << " [--separator ,|.]";
    for (const std::string& s : p.Przelaczniki) o << " [" << s << "]";
    for (const std::string& s : p.Opcje) o << " [" << s << " X]";
    o << "\n" << p.Opis;
}

// Only "," and "." are accepted; anything else, including an empty text, is a usage error.
char Separator(const std::string& tekst) {
    if (tekst != "," && tekst != ".")
        throw BladUzycia(TekstKomunikatu(BladCliSeparator, {tekst}));
    return tekst[0];
}

// The subcommand's option that takes a value, given as "--opcja" or "--opcja=X".
const std::string* OpcjaZWartoscia(const TPolecenie& p, const std::string& a) {
    for (const std::string& o : p.Opcje)
        if (a == o || a.rfind(o + "=", 0) == 0) return &o;
    return nullptr;
}

// The first argument selects the command unless it asks for help; the rest are sorted into
// positionals, switches and option values before the command runs.
int Uruchom(int argc, char** argv) {
    std::vector<std::string> arg(argv + 1, argv + argc);
    if (arg.empty()) throw BladUzycia(BladCliBrakPolecenia);
    if (arg[0] == "--help" || arg[0] == "-h") {
        Pomoc(std::cout);
        return KodSukces;
    }
    const TPolecenie* polecenie = nullptr;
    for (const TPolecenie& p : Polecenia())
        if (arg[0] == p.Nazwa) polecenie = &p;
    if (!polecenie) throw BladUzycia(TekstKomunikatu(BladCliNieznanePolecenie, {arg[0]}));

    // The decimal separator defaults from LC_ALL, LC_NUMERIC and LANG; --separator replaces it.
    TWywolanie w{{}, {}, SeparatorZeSrodowiska(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), std::getenv("LANG")),
                 std::cout, std::cerr};
    bool opcje = true;
    for (size_t i = 1; i < arg.size(); ++i) {
        const std::string& a = arg[i];
        // Positionals are everything after "--", a lone "-", an empty argument, and any argument
        // not starting with '-'.
        if (!opcje || a == "-" || a.empty() || a[0] != '-') {
            w.Pozycyjne.push_back(a);
        } else if (a == "--") {
            opcje = false;
        } else if (a == "--help" || a == "-h") {
            PomocPolecenia(*polecenie, std::cout);
            return KodSukces;
        } else if (a == "--separator") {
            // The value is taken from the next argument; a trailing "--separator" is a usage
            // error.
            if (i + 1 >= arg.size()) throw BladUzycia(BladCliBrakSeparatora);
            w.Separator = Separator(arg[++i]);
        } else if (a.rfind("--separator=", 0) == 0) {
            // 12 is the length of "--separator=".
            w.Separator = Separator(a.substr(12));
        } else if (std::find(polecenie->Przelaczniki.begin(), polecenie->Przelaczniki.end(), a) !=
                   polecenie->Przelaczniki.end()) {
            w.Przelaczniki.push_back(a);
        } else if (const std::string* o = OpcjaZWartoscia(*polecenie, a)) {
            // A longer argument is the "=X" form: for "--kat=30" against "--kat" (5 characters),
            // substr(6) gives "30". Otherwise the next argument is the value. A repeated option is
            // appended each time.
            if (a.size() > o->size()) {
                w.Wartosci.emplace_back(*o, a.substr(o->size() + 1));
            } else {
                if (i + 1 >= arg.size()) throw BladUzycia(TekstKomunikatu(BladCliBrakWartosci, {a}));
                w.Wartosci.emplace_back(*o, arg[++i]);
            }
        } else {
            // Any other dash argument is refused, naming the command it does not belong to.
            throw BladUzycia(TekstKomunikatu(BladCliNieznanaOpcja, {a, polecenie->Nazwa}));
        }
    }
    return polecenie->Uruchom(w);
}

} // namespace

// Handlers are tried in order, so the specific errors and std::bad_alloc sit above std::exception.
// Only usage errors return KodBledneUzycie; every other caught failure prints its line and falls
// through to KodBledneDane.
int main(int argc, char** argv) {
    try {
        return Uruchom(argc, argv);
    } catch (const BladUzycia& e) {
        // Only a usage error adds the hint line BladCliSzczegoly.
        std::cerr << Program << ": " << e.what() << "\n" << BladCliSzczegoly << "\n";
        return KodBledneUzycie;
    } catch (const BladPliku& e) {
        std::cerr << Program << ": " << e.PelnyOpis() << "\n";
    } catch (const BladKonwersji& e) {
        std::cerr << Program << ": " << e.what() << "\n";
    } catch (const BladCzcionki& e) {
        std::cerr << Program << ": " << TekstKomunikatu(BladCliBrakCzcionki, {e.what()}) << "\n";
    } catch (const std::bad_alloc&) {
        std::cerr << Program << ": " << BladCliPamiec << "\n";
    } catch (const std::exception& e) {
        std::cerr << Program << ": " << TekstKomunikatu(BladCliInny, {e.what()}) << "\n";
    }
    return KodBledneDane;
}
