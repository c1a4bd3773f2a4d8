/*
 * Holds the table of subcommands and the helpers that work on one parsed call. Each table entry
 * pairs a name with its syntax, help, accepted switches, value options and the function that runs
 * it; the table is built once as a static vector. TWywolanie answers queries by linear search over
 * the switches and values that were given. LiczbaOpcji and WyborOpcji use an option's value
 * without a null test, so the option must be known to be given before either is called.
 * SeparatorZeSrodowiska and Rozszerzenie depend only on their arguments.
 */
#include "Polecenia.h"

#include "ParametryCli.h"
#include "model/Liczby.h"
#include "model/Sprawdzenie.h"
#include "podstawa/Komunikaty.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace wg::cli {

namespace {

// eksportuj: the check settings, the sheets and the picture's resolution.
std::vector<std::string> OpcjeEksportu() {
    // The parameter options come first, followed by the sheet and resolution options, so eksportuj
    // takes every sprawdz parameter that --sprawdzenie uses.
    std::vector<std::string> o = OpcjeParametrow();
    o.insert(o.end(), {"--arkusz", "--zakladka", "--dpi"});
    return o;
}

} // namespace

const std::vector<TPolecenie>& Polecenia() {
    // Built on the first call and kept for the program's life. Field order is name, syntax, help,
    // switches, function, then value options; sprawdz and plan share the OpcjeParametrow list, and
    // their help comes from static strings whose pointers stay valid.
    static const std::vector<TPolecenie> polecenia = {
        {"regeneruj", "regeneruj WEJŚCIE.wgf WYJŚCIE.wgf",
         "      Wczytuje profil, tworzy jego rysunek od nowa z zapisanych danych, skal\n"
         "      i opcji rysowania (poziom porównawczy jest wyznaczany ponownie, jak po\n"
         "      zmianie danych) i zapisuje profil do pliku WYJŚCIE.wgf.\n",
         {}, Regeneruj},
        {"eksportuj", "eksportuj WEJŚCIE.wgf WYJŚCIE.dxf|.pdf|.svg|.png|.wgf",
         "      Wczytuje profil i zapisuje go w formacie wybranym przez rozszerzenie\n"
         "      pliku WYJŚCIE: .dxf – rysunek DXF R12 (jednostka 0,1 mm papieru, teksty\n"
         "      w stronie kodowej 1250), .pdf – strona PDF w skali rzeczywistej z osadzoną\n"
         "      czcionką, .svg i .png – obraz rysunku taki jak widok przy powiększeniu\n"
         "      100% (SVG z tekstami, PNG na białym tle), .wgf – plik profilu.\n"
         "      --arkusz A4|A3|A2|A1|A0  (tylko PDF) rysunek w skali rzeczywistej na\n"
         "                   arkuszach papieru ze znacznikami cięcia i opisem arkusza\n"
         "      --pionowo    arkusze w orientacji pionowej (domyślnie poziomej)\n"
         "      --zakladka MM  zakładka sąsiednich arkuszy w mm (domyślnie 10)\n"
         "      --dopasuj    cały rysunek na jednym arkuszu, w skali zmniejszonej\n"
         "      --dpi N      (tylko PNG) rozdzielczość obrazu; domyślnie rozdzielczość\n"
         "                   widoku, 2,3516 jednostki rysunku na piksel (około 108 dpi)\n"
         "      --regeneruj  tworzy rysunek od nowa z zapisanych danych przed zapisem\n"
         "      --tabelka    dołącza tabelkę opisową (tylko DXF i PDF), umieszczoną jak\n"
         "                   w oknie programu przy przesunięciach widoku 10 i 0,\n"
         "                   powiększeniu 100% i wysokości widoku 900 pikseli: w zapisanym\n"
         "                   położeniu, a gdy tabelki nie ustawiono – domyślnie, 60\n"
         "                   jednostek na prawo od końca profilu, na wysokości tabeli.\n"
         "      --sprawdzenie  (tylko PDF) dodaje za rysunkiem strony A4 z wynikami\n"
         "                   sprawdzenia projektu i planem żerdzi; parametry jak\n"
         "                   w poleceniu sprawdz (--sdr, --promien-zerdzi, ..., --zerdz).\n"
         "      --plan       zamiast profilu plan przejścia z podkładem mapy: .dxf – we\n"
         "                   współrzędnych układu profilu (jednostka 1 m, warstwy mapy\n"
         "                   MAPA_…, przewiertu, pikietażu, kolizji i opisów), .pdf – plan\n"
         "                   obrócony wzdłuż przewiertu (także na arkuszach: --arkusz)\n"
         "      --plan-i-profil  (tylko PDF) plan nad profilem w tej samej skali\n"
         "                   poziomej, ze strzałką północy (także na arkuszach: --arkusz)\n",
         {"--tabelka", "--regeneruj", "--sprawdzenie", "--pionowo", "--dopasuj", "--plan", "--plan-i-profil"}, Eksportuj,
         OpcjeEksportu()},
        {"importuj", "importuj PROJEKT.krw|PROJEKT.mlx WYJŚCIE.wgf",
         "      Tworzy profil z projektu programu KORWIT (.krw) albo MOLDERAN (.mlx), tak\n"
         "      jak polecenie „Importuj profil” programu, i zapisuje go do WYJŚCIE.wgf.\n"
         "      Rzędne projektu liczone są od rzędnej osi rury na wejściu. Przed importem\n"
         "      wpisuje dane wejścia (m n.p.m.), po imporcie zatwierdza wejście i wyjście:\n"
         "      --teren-istn X          rzędna terenu istniejącego na wejściu\n"
         "      --teren-proj X          rzędna terenu projektowanego na wejściu (domyślnie\n"
         "                              jak teren istniejący)\n"
         "      --os-rury X             rzędna osi rury na wejściu (domyślnie jak teren\n"
         "                              projektowany)\n"
         "      --teren-wyjscia-istn X  rzędna terenu istniejącego na wyjściu (domyślnie\n"
         "                              jak na wejściu)\n"
         "      --teren-wyjscia-proj X  rzędna terenu projektowanego na wyjściu (domyślnie\n"
         "                              jak na wejściu)\n",
         {}, Importuj, {"--teren-istn", "--teren-proj", "--os-rury", "--teren-wyjscia-istn", "--teren-wyjscia-proj"}},
        {"sprawdz", "sprawdz PROFIL.wgf", OpisSprawdz(), {"--json"}, Sprawdz, OpcjeParametrow()},
        {"plan", "plan PROFIL.wgf WYJŚCIE.csv", OpisPlan(), {}, Plan, OpcjeParametrow()},
        {"hydraulika", "hydraulika PROFIL.wgf", OpisHydraulika(), {"--json"}, Hydraulika,
         {"--medium", "--przeplyw", "--kierunek", "--k", "--temperatura", "--sciana", "--hazen-williams", "--sdr", "--od",
          "--do"}},
        {"sila", "sila PROFIL.wgf", OpisSila(), {"--json", "--balast", "--oslona"}, Sila,
         {"--plyn", "--tarcie-grunt", "--tarcie-otwor", "--dlugosc-na-gruncie", "--wiertnica", "--owalizacja", "--pe",
          "--sdr", "--zerdz-srednica"}},
        {"teren", "teren PROFIL.wgf DANE.csv|.txt|.xml|.dxf WYJŚCIE.wgf",
         "      Wprowadza rzędne terenu z pliku geodety do profilu i zapisuje go do\n"
         "      WYJŚCIE.wgf. Plik tekstowy: odległość; rzędna istn.; [rzędna proj.], a gdy\n"
         "      podano --wejscie i --wyjscie – punkty pomiaru [nr;] x; y; z. LandXML:\n"
         "      powierzchnie profilu trasy, powierzchnie TIN (przekrój wzdłuż linii\n"
         "      wejście – wyjście) i punkty CgPoints. DXF: punkty, polilinie 3D, warstwice\n"
         "      i trójkąty 3DFACE. Punkty przed wejściem i za wyjściem są pomijane; rzędne\n"
         "      terenu wejścia i wyjścia są brane z pomiaru, gdy obejmuje on końce.\n"
         "      --zastap                      zastępuje istniejące rzędne (domyślnie dodaje;\n"
         "                                    punkt w miejscu istniejącej rzędnej ją zmienia)\n"
         "      --wejscie X,Y --wyjscie X,Y   współrzędne wejścia i wyjścia w kolejności osi\n"
         "                                    i jednostkach pliku (także X;Y); dla DXF\n"
         "                                    domyślnie pierwszy i ostatni punkt pliku\n"
         "      --odsuniecie M                największa odległość punktu od linii\n"
         "                                    wejście – wyjście (domyślnie 5 m)\n"
         "      --kolumny ROLE                role kolumn pliku tekstowego po kolei, np.\n"
         "                                    nr,x,y,z albo odl,teren,proj (- pomija kolumnę)\n"
         "      --trasa NAZWA                 trasa pliku LandXML\n"
         "      --powierzchnia NAZWA          powierzchnia terenu istniejącego (LandXML:\n"
         "                                    powierzchnia profilu, TIN albo grupa CgPoints)\n"
         "      --powierzchnia-projektowana NAZWA  powierzchnia terenu projektowanego\n"
         "      --kilometraz-wejscia S        kilometraż wejścia (domyślnie pierwsza stacja)\n"
         "      --warstwa NAZWA               warstwa rysunku DXF (można powtarzać); bez niej\n"
         "                                    wszystkie, z pominięciem linii 2D na rzędnej 0\n"
         "      --jednostki m|ft|ftus         jednostki rysunku DXF zamiast zapisanych w nim\n"
         "      --przerzedzenie M             zostawia tylko załamania terenu większe niż M\n"
         "      --odstep-min M                najmniejszy odstęp wprowadzanych rzędnych [m]\n"
         "      --bez-koncow                  nie zmienia rzędnych terenu wejścia i wyjścia\n"
         "      --uklad EPSG                  układ współrzędnych pliku (np. 2177); zapisywany\n"
         "                                    z nimi, gdy profil nie ma jeszcze współrzędnych\n"
         "      Współrzędne wejścia i wyjścia z pliku w planie (i użyte punkty pomiaru)\n"
         "      trafiają do profilu, gdy nie ma on własnych; zapisywane są w kolejności\n"
         "      geodezyjnej X (północ), Y (wschód) – dla DXF x pliku to Y, y to X.\n",
         {"--zastap", "--bez-koncow"}, Teren,
         {"--wejscie", "--wyjscie", "--odsuniecie", "--powierzchnia", "--powierzchnia-projektowana",
          "--kilometraz-wejscia", "--przerzedzenie", "--odstep-min", "--trasa", "--warstwa", "--jednostki",
          "--kolumny", "--uklad"}},
        {"rysunek", "rysunek WEJŚCIE.dxf|.wmf WYJŚCIE.wgr",
         "      Zapisuje rysunek DXF (R12 do 2018) albo metaplik WMF jako plik rysunku\n"
         "      programu (*.wgr) w jednostkach pliku wejściowego: linie, polilinie, łuki,\n"
         "      okręgi, elipsy, teksty, bloki, kreskowania z otworami i punkty, z warstwami\n"
         "      i kolorami. Wypisuje liczbę elementów i obiekty, których program nie rysuje.\n",
         {}, Rysunek},
        {"wstaw", "wstaw PROFIL.wgf RYSUNEK.wgr|.dxf|.wmf WYJŚCIE.wgf --miejsce ODLEGLOSC,RZEDNA",
         "      Wstawia do profilu rysunek (plik rysunku programu, DXF albo WMF), tak jak\n"
         "      polecenie „Wstaw rysunek ...” programu, i zapisuje profil do WYJŚCIE.wgf.\n"
         "      Punkt wstawienia rysunku (DXF: $INSBASE, WMF: początek okna metapliku,\n"
         "      *.wgr: punkt 0,0) staje w podanej odległości od punktu wejścia i na\n"
         "      podanej rzędnej, według skal i poziomu porównawczego profilu.\n"
         "      --miejsce ODLEGLOSC,RZEDNA  odległość [m] i rzędna [m n.p.m.] (także\n"
         "                                  ODLEGLOSC;RZEDNA z przecinkami dziesiętnymi)\n"
         "      --skala N     skala rysunku na papierze 1:N względem jego rzeczywistych\n"
         "                    wymiarów (jednostki z pliku); domyślnie okrągła skala, w\n"
         "                    której dłuższy bok rysunku ma około 100 mm\n"
         "      --kat STOPNIE obrót rysunku przeciwnie do ruchu wskazówek zegara\n"
         "      --pod         rysunek pod rysunkiem profilu (domyślnie nad nim)\n",
         {"--pod"}, Wstaw, {"--miejsce", "--skala", "--kat"}},
        {"wspolrzedne", "wspolrzedne PROFIL.wgf WYJŚCIE.wgf --uklad EPSG --wejscie X,Y --wyjscie X,Y",
         "      Zapisuje w profilu układ współrzędnych (kod EPSG: 2176–2179 PL-2000 strefy\n"
         "      5–8, 2180 PL-1992 albo inny znany bibliotece PROJ) i współrzędne wejścia\n"
         "      i wyjścia w kolejności geodezyjnej: X (północ), Y (wschód), w metrach\n"
         "      (X,Y z kropką dziesiętną albo X;Y). Odległość w planie różna od długości\n"
         "      profilu o więcej niż 1% jest zgłaszana jako uwaga.\n"
         "      --pas M      szerokość pasa roboczego rysowanego na planie [m]\n",
         {}, Wspolrzedne, {"--uklad", "--wejscie", "--wyjscie", "--pas"}},
        {"podklad", "podklad PROFIL.wgf MAPA.dxf WYJŚCIE.wgf",
         "      Dołącza do profilu podkład mapy z rysunku DXF (x – wschód, y – północ):\n"
         "      obiekty w korytarzu wzdłuż linii wejście – wyjście, w metrach od punktu\n"
         "      blisko wejścia. Profil musi mieć współrzędne (polecenie wspolrzedne).\n"
         "      --uklad EPSG   układ mapy (domyślnie układ profilu); mapa jest przeliczana\n"
         "                     do układu profilu\n"
         "      --korytarz M   odległość od linii przewiertu, do której mapa jest\n"
         "                     zachowywana (domyślnie 100 m)\n",
         {}, Podklad, {"--uklad", "--korytarz"}},
    };
    return polecenia;
}

const std::string* TWywolanie::Wartosc(const std::string& opcja) const {
    // Searched in the order given, so when an option appears twice the first value is returned.
    for (const auto& [nazwa, wartosc] : Wartosci)
        if (nazwa == opcja) return &wartosc;
    return nullptr;
}

bool TWywolanie::Ma(const std::string& przelacznik) const {
    // Switches are matched exactly, dashes included.
    return std::find(Przelaczniki.begin(), Przelaczniki.end(), przelacznik) != Przelaczniki.end();
}

void TWywolanie::WymagajPozycyjnych(size_t n) const {
    // Too few arguments gives a fixed message; too many names the first extra one, Pozycyjne[n].
    // For example, n = 2 with three arguments names the third.
    if (Pozycyjne.size() < n) throw BladUzycia(BladCliZaMaloArgumentow);
    if (Pozycyjne.size() > n) throw BladUzycia(TekstKomunikatu(BladCliNadmiarowyArgument, {Pozycyjne[n]}));
}

double LiczbaOpcji(const TWywolanie& w, const char* opcja, double min, double max) {
    // Requires that the option was given, because the pointer from Wartosc is dereferenced without
    // a null test.
    const std::string& t = *w.Wartosc(opcja);
    double v = 0.0;
    bool dobra = true;
    try {
        v = TekstNaLiczbe(t, '.');
    } catch (const BladKonwersji&) {
        dobra = false;
    }
    // The negated range test also rejects NaN, for which both comparisons are false. The message
    // repeats the text as given and shows min and max through LiczbaOpisu.
    if (!dobra || !(v >= min && v <= max))
        throw BladUzycia(TekstKomunikatu(KomunikatOpcjaZakres, {t, opcja, LiczbaOpisu(min, 0), LiczbaOpisu(max, 0)}));
    return v;
}

std::string WyborOpcji(const TWywolanie& w, const char* opcja, std::initializer_list<const char*> wybory) {
    // Same rule as LiczbaOpcji: the option must have been given.
    const std::string& t = *w.Wartosc(opcja);
    std::string lista;
    // Matching is case-sensitive. The list for the message grows as the loop runs and is complete
    // only when nothing matched, the only path that reaches the throw: choices {"m", "ft"} give
    // "m, ft".
    for (const char* x : wybory) {
        if (t == x) return t;
        lista += (lista.empty() ? "" : ", ") + std::string(x);
    }
    throw BladUzycia(TekstKomunikatu(BladCliWartoscWyboru, {t, opcja, lista}));
}

char SeparatorZeSrodowiska(const char* lcAll, const char* lcNumeric, const char* lang) {
    const char* ustawienie = "";
    // The first variable that is set and non-empty wins, in the order LC_ALL, LC_NUMERIC, LANG;
    // null pointers are skipped, and with none set the setting is empty.
    for (const char* z : {lcAll, lcNumeric, lang}) {
        if (z && *z) {
            ustawienie = z;
            break;
        }
    }
    std::string s(ustawienie);
    // rfind at 0 tests only the start. Polish means "pl" followed by the end, '_', '.' or '@':
    // "pl", "pl_PL.UTF-8" and "pl@euro" give ','; "plx", "C" and an empty setting give '.'.
    bool polskie = s.rfind("pl", 0) == 0 && (s.size() == 2 || s[2] == '_' || s[2] == '.' || s[2] == '@');
    return polskie ? ',' : '.';
}

std::string Rozszerzenie(const std::string& sciezka) {
    // extension() gives the last dot and what follows: "a.tar.WGF" gives ".WGF", lowered to
    // ".wgf". A name without a dot gives an empty string.
    std::string r = std::filesystem::path(sciezka).extension().string();
    // Each byte goes through unsigned char, so bytes above 127 are valid arguments to
    // std::tolower.
    std::transform(r.begin(), r.end(), r.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return r;
}

} // namespace wg::cli
