/*
 * Lays out the check report as pages of display lists for printing. TSklad is a top-down cursor:
 * y_ starts one margin below the page top, and each call moves it down. A new page starts when the
 * next item would cross the bottom margin. Koniec must come last, because only then is the page
 * count known; it stamps each page's footer with its number and that count and hands the pages
 * over. StronyRaportu writes the title, parameters and results, then the rod plan on its own page
 * with its column header repeated on each page, then the hydraulics and pull-in pages when their
 * results are given.
 */
#include "RaportSprawdzenia.h"

#include "podstawa/Komunikaty.h"
#include "model/Liczby.h"
#include "model/Sprawdzenie.h"

#include <algorithm>
#include <sstream>

namespace wg {

namespace {

// Page margin in page units; it is also the bottom limit for the layout cursor.
constexpr double Margines = 150.0;
// Text heights in page units; a text line takes 1.5 times its height and a table row 1.4 times.
constexpr uint16_t Tytul = 50, Naglowek = 38, Zwykly = 30, Tabela = 27;

constexpr const char* TytulRaportu = "Sprawdzenie projektu przewiertu";
constexpr const char* NaglowekParametrow = "Parametry sprawdzenia";
constexpr const char* NaglowekWynikow = "Wyniki sprawdzenia";
constexpr const char* NaglowekPlanu = "Plan żerdzi";
constexpr const char* ZnakiPlanu =
    "Nachylenie dodatnie – oś rury opada od punktu wejścia, ujemne – wznosi się. Zagłębienie – pod terenem "
    "istniejącym. „!” – zmiana kąta na żerdzi większa, niż pozwala promień gięcia żerdzi …";
constexpr const char* Stopka = "strona … z …";
constexpr const char* NaglowekHydrauliki = "Hydraulika rury";
constexpr const char* NaglowekWypelnienia = "Częściowe wypełnienie przy spadku decydującym (Colebrook–White)";
constexpr const char* NaglowekUwagHydrauliki = "Uwagi";
constexpr const char* NaglowekWciagania = "Siła wciągania rury";
constexpr const char* NaglowekWykresuSily = "Siła w rurze wzdłuż przewiertu (bez oporu hydrokinetycznego)";

// The plan's columns: the CSV header's names split into a name and a unit line.
struct TKolumna {
    const char* Nazwa;
    const char* Jednostka;
    // Columns are right-aligned: a text starts at Margines + Prawa minus its measured width.
    double Prawa; // right edge of the column from the left margin
};
const TKolumna Kolumny[] = {
    {"Żerdź", "", 120},           {"Długość po osi", "[m]", 370}, {"Odległość", "[m]", 590},
    {"Rzędna osi", "[m.n.p.m.]", 830}, {"Zagłębienie", "[m]", 1050}, {"Nachylenie", "[%]", 1270},
    {"Nachylenie", "[°]", 1490},  {"Zmiana nachylenia", "[%/żerdź]", 1790},
};

// Page layout cursor over a list of pages: the last page is the one being filled, and y_ is the
// bottom of the current text on it.
class TSklad {
  public:
    explicit TSklad(MiernikTekstu& m) : m_(m) { NowaStrona(); }

    void NowaStrona() {
        strony_.emplace_back();
        // y decreases downward, and text is placed with its bottom at y_.
        y_ = WysokoscStronyRaportu - Margines;
    }
    // Room for h more units on the page, or a new one.
    void Miejsce(double h) {
        // Only checks for room; y_ is not moved.
        if (y_ - h < Margines) NowaStrona();
    }
    void Wiersz(double x, const std::string& t, uint16_t h) {
        // The line pitch is 1.5 times the height. The page break is taken before moving, so the
        // line lands on the new page.
        Miejsce(h * 1.5);
        y_ -= h * 1.5;
        Napis(x, y_, t, h);
    }
    // A paragraph wrapped to the text width, its later lines indented.
    void Akapit(const std::string& t, uint16_t h, double wciecie = 0.0) {
        std::istringstream slowa(t);
        std::string slowo, linia;
        double x = Margines;
        const double szerokosc = SzerokoscStronyRaportu - 2 * Margines;
        while (slowa >> slowo) {
            const std::string proba = linia.empty() ? slowo : linia + " " + slowo;
            // Greedy wrap: a word that would make the line too wide flushes the line first. The
            // width left narrows by the indent on later lines. A single word that is too wide
            // still goes on a line alone, and runs of whitespace collapse.
            if (!linia.empty() && Szerokosc(proba, h) > szerokosc - (x - Margines)) {
                Wiersz(x, linia, h);
                x = Margines + wciecie;
                linia = slowo;
            } else {
                linia = proba;
            }
        }
        if (!linia.empty()) Wiersz(x, linia, h);
    }
    void Odstep(double h) { y_ -= h; }
    GElement& Dodaj() { return strony_.back().DodajElement(); }
    void Linia(double x0, double x1) {
        GElement& e = strony_.back().DodajElement();
        e.Typ = TypElementu::Linia;
        e.Grubosc = 1;
        e.StylLinii = StylPiora::Ciagly;
        // The rule is drawn 10 units below the cursor, and the cursor stays put.
        UstawPunkty(e, {{x0, y_ - 10}, {x1, y_ - 10}});
    }
    void Napis(double x, double y, const std::string& t, uint16_t h) {
        GElement& e = strony_.back().DodajElement();
        e.Typ = TypElementu::Napis;
        e.Tekst = t;
        e.Czcionka = CzcionkaDomyslna;
        e.Wysokosc = h;
        e.WysokoscDokladna = h;
        e.Widoczny = 1;
        const double w = Szerokosc(t, h);
        // The four corners of the text's box, from its bottom-left anchor, using the measured
        // width.
        UstawPunkty(e, {{x, y}, {x, y + h}, {x + w, y + h}, {x + w, y}});
    }
    double Szerokosc(const std::string& t, uint16_t h) { return m_.Szerokosc(t, h); }
    double Y() const { return y_; }
    void UstawY(double y) { y_ = y; }
    std::vector<GGrafika> Koniec() {
        // The page count is known only now, so footers are added here. The pages are then moved
        // out, leaving the cursor without pages.
        const std::string n = std::to_string(strony_.size());
        for (size_t i = 0; i < strony_.size(); ++i) {
            const std::string t = TekstKomunikatu(Stopka, {std::to_string(i + 1), n});
            GElement& e = strony_[i].DodajElement();
            e.Typ = TypElementu::Napis;
            e.Tekst = t;
            e.Czcionka = CzcionkaDomyslna;
            e.Wysokosc = e.WysokoscDokladna = 25;
            e.Widoczny = 1;
            // Footer text is right-aligned at the margin and placed at half the margin's height.
            const double x = SzerokoscStronyRaportu - Margines - Szerokosc(t, 25), y = Margines / 2;
            UstawPunkty(e, {{x, y}, {x, y + 25}, {x + Szerokosc(t, 25), y + 25}, {x + Szerokosc(t, 25), y}});
        }
        return std::move(strony_);
    }

  private:
    MiernikTekstu& m_;
    std::vector<GGrafika> strony_;
    double y_ = 0.0;
};

// Four decimals with a comma, then trailing zeros dropped: 2.5 gives "2,5" and 3 gives "3". The
// comma check keeps text without a decimal part, such as "100", from losing its zeros.
std::string Wartosc(double v) {
    std::string s = FormatujLiczbe(v, 4, ',');
    if (s.find(',') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == ',') s.pop_back();
    }
    return s;
}

void NaglowekTabeli(TSklad& s) {
    // Reserves room for the two header lines and a few rows, so a header is not left alone at the
    // page bottom.
    s.Miejsce(Tabela * 5.0);
    s.Odstep(Tabela * 1.5);
    const double y1 = s.Y();
    // The unit line sits 1.3 heights below the name line; the cursor ends on it and the rule goes
    // under it.
    const double y2 = y1 - Tabela * 1.3;
    for (const TKolumna& k : Kolumny) {
        s.Napis(Margines + k.Prawa - s.Szerokosc(k.Nazwa, Tabela), y1, k.Nazwa, Tabela);
        s.Napis(Margines + k.Prawa - s.Szerokosc(k.Jednostka, Tabela), y2, k.Jednostka, Tabela);
    }
    s.UstawY(y2);
    s.Linia(Margines, SzerokoscStronyRaportu - Margines);
    s.Odstep(10);
}

// Right-aligned columns of a small table, from the left margin.
void WierszTabeli(TSklad& s, const std::vector<std::string>& pola, const std::vector<double>& prawe) {
    // The page breaks before the row if the row would cross the margin; these small tables repeat
    // no header. Fields beyond the number of edges in prawe are dropped.
    if (s.Y() - Tabela * 1.4 < Margines) s.NowaStrona();
    s.Odstep(Tabela * 1.4);
    for (size_t i = 0; i < pola.size() && i < prawe.size(); ++i)
        s.Napis(Margines + prawe[i] - s.Szerokosc(pola[i], Tabela), s.Y(), pola[i], Tabela);
}

void StronaHydrauliki(TSklad& s, const TWynikHydrauliki& h) {
    s.NowaStrona();
    s.Wiersz(Margines, NaglowekHydrauliki, Naglowek);
    for (const std::string& l : LinieHydrauliki(h)) s.Akapit(l, Zwykly, 40);
    if (!h.Odcinki.empty()) {
        s.Odstep(Zwykly * 0.5);
        const std::vector<double> prawe{200, 500, 800, 1100};
        WierszTabeli(s, {"Odcinek", "Od [m]", "Do [m]", "Spadek [%]"}, prawe);
        s.Linia(Margines, Margines + 1150);
        // The slope is shown in percent with three decimals.
        for (const TOdcinekHydrauliki& o : h.Odcinki)
            WierszTabeli(s, {std::to_string(o.Numer), LiczbaOpisu(o.Od, 2), LiczbaOpisu(o.Do, 2),
                             LiczbaOpisu(o.Spadek * 100.0, 3)},
                         prawe);
    }
    if (!h.Tabela.empty()) {
        s.Odstep(Zwykly);
        s.Wiersz(Margines, NaglowekWypelnienia, Zwykly);
        const std::vector<double> prawe{200, 500, 800};
        WierszTabeli(s, {"h/D", "Q/Qp", "v/vp"}, prawe);
        s.Linia(Margines, Margines + 850);
        for (const TWierszCzesciowy& w : h.Tabela)
            WierszTabeli(s, {LiczbaOpisu(w.Napelnienie, 2), LiczbaOpisu(w.StosunekPrzeplywu, 3),
                             LiczbaOpisu(w.StosunekPredkosci, 3)},
                         prawe);
    }
    s.Odstep(Zwykly);
    s.Wiersz(Margines, NaglowekUwagHydrauliki, Zwykly);
    if (h.Uwagi.empty()) s.Akapit(KomunikatBrakUwag, Zwykly);
    for (const TWynikSprawdzenia& r : h.Uwagi) s.Akapit(std::string(NazwaPoziomu(r.Poziom)) + ": " + r.Opis, Zwykly, 40);
}

// The force along the bore: distance from the entry across, kN up, the points named.
void WykresSily(TSklad& s, const TWynikWciagania& w) {
    constexpr double Szerokosc = 1500.0, Wysokosc = 700.0, Lewa = Margines + 150.0;
    s.Miejsce(Wysokosc + 200.0);
    s.Odstep(Zwykly);
    const double gora = s.Y(), dol = gora - Wysokosc;
    double L = 0.0, T = 0.0;
    for (const TPunktSily& p : w.Punkty) L = std::max(L, p.Odleglosc), T = std::max(T, p.Sila);
    // With nothing to scale against, the room and gap have been taken but no chart is drawn, and
    // the cursor stays at the chart's top.
    if (!(L > 0.0) || !(T > 0.0)) return;
    // Gives 10% headroom above the largest force; for example, 200 kN gives an axis top of 220 kN.
    T *= 1.1;
    auto linia = [&](std::vector<DPunkt> punkty, uint8_t typ, int32_t kolor) {
        GElement& e = s.Dodaj();
        e.Typ = typ;
        e.Grubosc = 1;
        e.Kolor = kolor;
        e.StylLinii = StylPiora::Ciagly;
        UstawPunkty(e, std::move(punkty));
    };
    linia({{Lewa, dol}, {Lewa + Szerokosc, dol}}, TypElementu::Linia, 0);
    linia({{Lewa, dol}, {Lewa, gora}}, TypElementu::Linia, 0);
    // A sorted copy is used, since w is const, so the polyline runs from the entry to the exit.
    std::vector<TPunktSily> punkty = w.Punkty;
    std::sort(punkty.begin(), punkty.end(), [](const TPunktSily& a, const TPunktSily& b) { return a.Odleglosc < b.Odleglosc; });
    std::vector<DPunkt> krzywa;
    for (const TPunktSily& p : punkty) {
        // Distance and force are mapped linearly into the 1500 × 700 box; labels are in kN, so
        // Sila is divided by 1000.
        const DPunkt q{Lewa + p.Odleglosc / L * Szerokosc, dol + p.Sila / T * Wysokosc};
        krzywa.push_back(q);
        if (!p.Nazwa.empty()) s.Napis(q.x + 10, q.y + 10, p.Nazwa + " " + LiczbaOpisu(p.Sila / 1000.0, 1), Tabela);
    }
    if (krzywa.size() >= 2) linia(std::move(krzywa), TypElementu::Lamana, 0x0000FF);
    s.Napis(Lewa - 10 - s.Szerokosc("0", Tabela), dol - Tabela / 2.0, "0", Tabela);
    const std::string gorny = LiczbaOpisu(T / 1000.0, 1) + " kN";
    s.Napis(Lewa - 10 - s.Szerokosc(gorny, Tabela), gora - Tabela, gorny, Tabela);
    s.Napis(Lewa, dol - Tabela * 1.6, "0 m (wejście, wiertnica)", Tabela);
    const std::string prawy = LiczbaOpisu(L, 1) + " m (wyjście)";
    s.Napis(Lewa + Szerokosc - s.Szerokosc(prawy, Tabela), dol - Tabela * 1.6, prawy, Tabela);
    // Moves the cursor below the axis labels for what follows.
    s.UstawY(dol - Tabela * 2.5);
}

void StronaWciagania(TSklad& s, const TWynikWciagania& w) {
    s.NowaStrona();
    s.Wiersz(Margines, NaglowekWciagania, Naglowek);
    for (const std::string& l : LinieWciagania(w)) s.Akapit(l, Zwykly, 40);
    // The chart is drawn only when the pull-in was computed.
    if (w.Policzono) {
        s.Odstep(Zwykly * 0.5);
        s.Wiersz(Margines, NaglowekWykresuSily, Zwykly);
        WykresSily(s, w);
    }
    s.Odstep(Zwykly);
    s.Wiersz(Margines, NaglowekUwagHydrauliki, Zwykly);
    if (w.Uwagi.empty()) s.Akapit(KomunikatBrakUwag, Zwykly);
    for (const TWynikSprawdzenia& r : w.Uwagi) s.Akapit(std::string(NazwaPoziomu(r.Poziom)) + ": " + r.Opis, Zwykly, 40);
}

} // namespace

std::vector<GGrafika> StronyRaportu(const TDokument& d, const TParametrySprawdzenia& p,
                                    const TWynikiSprawdzenia& wyniki, const std::vector<TWierszPlanu>& plan,
                                    MiernikTekstu& miernik, const TDodatkiRaportu& dodatki) {
    TSklad s(miernik);
    s.Wiersz(Margines, TytulRaportu, Tytul);
    s.Odstep(Zwykly);
    s.Wiersz(Margines, NaglowekParametrow, Naglowek);
    // Each parameter's value is read through the pointer to member in its description.
    for (const TOpisParametru& o : OpisyParametrow()) s.Wiersz(Margines, std::string(o.Etykieta) + ": " + Wartosc(p.*o.Pole), Zwykly);
    s.Odstep(Zwykly);
    s.Wiersz(Margines, NaglowekWynikow, Naglowek);
    // With fewer than two segments there is nothing to check, so only a note is written.
    if (d.Odcinki.size() < 2) {
        s.Akapit(KomunikatBrakOdcinkowDoSprawdzenia, Zwykly);
    } else {
        if (wyniki.empty()) s.Akapit(KomunikatBrakUwag, Zwykly);
        for (const TWynikSprawdzenia& r : wyniki) s.Akapit(std::string(NazwaPoziomu(r.Poziom)) + ": " + r.Opis, Zwykly, 40);
        s.Odstep(Zwykly * 0.5);
        s.Akapit(PodsumowanieSprawdzenia(wyniki), Zwykly);
    }
    if (!plan.empty()) {
        s.NowaStrona();
        s.Wiersz(Margines, NaglowekPlanu, Naglowek);
        s.Akapit(TekstKomunikatu(ZnakiPlanu, {LiczbaOpisu(p.PromienZerdzi, 1) + " m."}), Zwykly);
        // The total path length is the last row's Droga; the rod length shown is the parameter as
        // given.
        s.Wiersz(Margines, std::string(Kolumny[1].Nazwa) + ": " + LiczbaOpisu(plan.back().Droga, 2) + " m, " +
                               "żerdź " + LiczbaOpisu(p.DlugoscZerdzi, 2) + " m",
                 Zwykly);
        NaglowekTabeli(s);
        for (const TWierszPlanu& w : plan) {
            // Uses the same break test as WierszTabeli, but the column header is repeated at the
            // top of each new page.
            if (s.Y() - Tabela * 1.4 < Margines) {
                s.NowaStrona();
                NaglowekTabeli(s);
            }
            s.Odstep(Tabela * 1.4);
            // The order follows Kolumny; a rod whose angle change exceeds what its bending radius
            // allows gets " !".
            const std::string pola[] = {std::to_string(w.Zerdz) + (w.ZaDuzaZmiana ? " !" : ""),
                                        LiczbaOpisu(w.Droga, 2),           LiczbaOpisu(w.Odleglosc, 2),
                                        LiczbaOpisu(w.Rzedna, 2),          LiczbaOpisu(w.Zaglebienie, 2),
                                        LiczbaOpisu(w.NachylenieProc, 2),  LiczbaOpisu(w.NachylenieStopnie, 2),
                                        LiczbaOpisu(w.ZmianaProc, 2)};
            for (size_t i = 0; i < std::size(Kolumny); ++i)
                s.Napis(Margines + Kolumny[i].Prawa - s.Szerokosc(pola[i], Tabela), s.Y(), pola[i], Tabela);
        }
    }
    // Optional pages, each starting a new page, in this order.
    if (dodatki.Hydraulika) StronaHydrauliki(s, *dodatki.Hydraulika);
    if (dodatki.Wciaganie) StronaWciagania(s, *dodatki.Wciaganie);
    return s.Koniec();
}

TObliczeniaDodatkowe ObliczeniaDodatkowe(const TDokument& d, const TParametrySprawdzenia& p) {
    // Both additional calculations run on the same document and parameters.
    return {HydraulikaProfilu(d, p), WciaganieProfilu(d, p)};
}

} // namespace wg
