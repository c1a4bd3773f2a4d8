#pragma once
// The subcommands of wiertograf-cli. Each lives in a file of its own and is listed once in
// Polecenia.cpp; main() only parses the common options and dispatches.

#include <optional>
#include <ostream>
#include <stdexcept>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace wg::cli {

inline constexpr int KodSukces = 0;
inline constexpr int KodBledneDane = 1;  // a file that cannot be read or written
inline constexpr int KodBledneUzycie = 2; // wrong arguments
inline constexpr int KodBledyProjektu = 3; // sprawdz found at least one error in the design

// Wrong arguments: the message is shown with a pointer to --help, exit code 2.
class BladUzycia : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One call of a subcommand after the common options were taken out.
struct TWywolanie {
    std::vector<std::string> Pozycyjne;
    std::vector<std::string> Przelaczniki; // the subcommand's own switches that were given
    char Separator = ',';                  // decimal separator of the texts in the drawing
    std::ostream& Wyjscie;
    std::ostream& Bledy;
    std::vector<std::pair<std::string, std::string>> Wartosci = {}; // options given with a value

    bool Ma(const std::string& przelacznik) const;
    // The value given for an option, or nullptr.
    const std::string* Wartosc(const std::string& opcja) const;
    // Exactly n positional arguments, or BladUzycia naming what was expected.
    void WymagajPozycyjnych(size_t n) const;
};

// The number given for an option that was given (decimal point), within [min, max]; else
// BladUzycia naming the value, the option and its range.
double LiczbaOpcji(const TWywolanie& w, const char* opcja, double min, double max);
// The value given for an option that was given, one of the choices; else BladUzycia
// listing them.
std::string WyborOpcji(const TWywolanie& w, const char* opcja, std::initializer_list<const char*> wybory);

struct TPolecenie {
    const char* Nazwa;
    const char* Skladnia; // e.g. "regeneruj WEJŚCIE.wgf WYJŚCIE.wgf"
    const char* Opis;     // lines of help, each ending with a line break
    std::vector<std::string> Przelaczniki; // switches without a value that it accepts
    int (*Uruchom)(const TWywolanie&);
    std::vector<std::string> Opcje = {}; // options that take a value ("--opcja X" or "--opcja=X")
};

const std::vector<TPolecenie>& Polecenia();

// The subcommands.
int Regeneruj(const TWywolanie& w);
int Eksportuj(const TWywolanie& w);
int Importuj(const TWywolanie& w);
int Sprawdz(const TWywolanie& w);
int Plan(const TWywolanie& w);
int Teren(const TWywolanie& w);
int Hydraulika(const TWywolanie& w);
// The help of the hydraulika subcommand.
const char* OpisHydraulika();
int Sila(const TWywolanie& w);
int Rysunek(const TWywolanie& w);
int Wstaw(const TWywolanie& w);
const char* OpisSila();
int Wspolrzedne(const TWywolanie& w);
int Podklad(const TWywolanie& w);
// --uklad EPSG: a code PROJ knows ("2177" or "EPSG:2177"), else BladUzycia; nothing when
// the option is not given.
std::optional<int> UkladZOpcji(const TWywolanie& w);

// "," for a Polish locale, "." for any other; the first set of LC_ALL, LC_NUMERIC and
// LANG decides, as the C library would.
char SeparatorZeSrodowiska(const char* lcAll, const char* lcNumeric, const char* lang);

// The extension of a path in small letters, with its dot (".wgf"), or empty.
std::string Rozszerzenie(const std::string& sciezka);

} // namespace wg::cli
