/*
 * Works out a pipe's wall thickness in metres from its type text, outside diameter and a user
 * value, and records the material and where the wall came from. SciankaRury tries the user's wall
 * first, then a "diameter x wall" pair in the type text. For PE only, it then tries the
 * nominal-wall table by diameter and SDR, and last the diameter divided by the SDR. MaterialRury
 * and ScianaZTypu read the type text; SciankaPeZTabeli reads the table.
 */
#include "SciankaRury.h"

#include "model/Liczby.h"
#include "model/Sprawdzenie.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace wg {

namespace {

std::string Male(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Nominal walls (mm) of PE pressure pipes by outside diameter, for SDR 7,4, 9, 11, 13,6, 17,
// 21 and 26 (0: not made in that series).
constexpr std::array<double, 7> SerieSdr{7.4, 9.0, 11.0, 13.6, 17.0, 21.0, 26.0};
struct TWierszScianek {
    double Srednica;
    std::array<double, 7> Scianki;
};
constexpr TWierszScianek TabelaScianek[] = {
    {20, {3.0, 2.3, 2.0, 0, 0, 0, 0}},
    {25, {3.5, 3.0, 2.3, 2.0, 0, 0, 0}},
    {32, {4.4, 3.6, 3.0, 2.4, 2.0, 0, 0}},
    {40, {5.5, 4.5, 3.7, 3.0, 2.4, 2.0, 0}},
    {50, {6.9, 5.6, 4.6, 3.7, 3.0, 2.4, 2.0}},
    {63, {8.6, 7.1, 5.8, 4.7, 3.8, 3.0, 2.5}},
    {75, {10.3, 8.4, 6.8, 5.6, 4.5, 3.6, 2.9}},
    {90, {12.3, 10.1, 8.2, 6.7, 5.4, 4.3, 3.5}},
    {110, {15.1, 12.3, 10.0, 8.1, 6.6, 5.3, 4.2}},
    {125, {17.1, 14.0, 11.4, 9.2, 7.4, 6.0, 4.8}},
    {140, {19.2, 15.7, 12.7, 10.3, 8.3, 6.7, 5.4}},
    {160, {21.9, 17.9, 14.6, 11.8, 9.5, 7.7, 6.2}},
    {180, {24.6, 20.1, 16.4, 13.3, 10.7, 8.6, 6.9}},
    {200, {27.4, 22.4, 18.2, 14.7, 11.9, 9.6, 7.7}},
    {225, {30.8, 25.2, 20.5, 16.6, 13.4, 0, 0}},
    {250, {34.2, 27.9, 22.7, 18.4, 14.8, 0, 0}},
    {280, {38.3, 31.3, 25.4, 20.6, 16.6, 0, 0}},
    {315, {43.1, 35.2, 28.6, 23.2, 18.7, 0, 0}},
    {355, {48.5, 39.7, 32.2, 26.1, 21.1, 0, 0}},
    {400, {54.7, 44.7, 36.3, 29.4, 23.7, 0, 0}},
    {450, {61.5, 50.3, 40.9, 33.1, 26.7, 0, 0}},
    {500, {0, 55.8, 45.4, 36.8, 0, 0, 0}},
    {560, {0, 0, 50.8, 41.2, 33.2, 0, 0}},
};

} // namespace

TMaterialRury MaterialRury(const std::string& typ) {
    const std::string m = Male(typ);
    // PE is matched case-sensitively on the raw text and before the others, so any type containing
    // "PE" is PE even if it names another material; a lowercase "pe" does not count.
    if (typ.find("PE") != std::string::npos) return TMaterialRury::PE;
    if (m.find("stal") != std::string::npos) return TMaterialRury::Stal;
    if (m.find("żeliw") != std::string::npos || m.find("zeliw") != std::string::npos) return TMaterialRury::Zeliwo;
    if (m.find("grp") != std::string::npos || m.find("gru") != std::string::npos) return TMaterialRury::GRP;
    if (m.find("pvc") != std::string::npos) return TMaterialRury::PVC;
    return TMaterialRury::Inny;
}

double ScianaZTypu(const std::string& typ) {
    // "<number> x <number>" with an "x", "X" or "×" between; the second number is the wall.
    const std::string razy = "×";
    // Each x, X or × preceded, after spaces, by a digit is tried. The number after it, with any
    // trailing comma or dot dropped, is the wall in millimetres, returned in metres. In "DN 110 x
    // 6,6 mm" the token read is "6,6". A non-number or a non-positive value moves on to the next
    // separator; when none fits, the result is 0.
    for (size_t p = 0; p < typ.size(); ++p) {
        size_t dl = 0;
        if (typ[p] == 'x' || typ[p] == 'X')
            dl = 1;
        else if (typ.compare(p, razy.size(), razy) == 0)
            dl = razy.size();
        else
            continue;
        size_t a = p;
        while (a > 0 && typ[a - 1] == ' ') --a;
        if (a == 0 || !std::isdigit(static_cast<unsigned char>(typ[a - 1]))) continue;
        size_t i = p + dl;
        while (i < typ.size() && typ[i] == ' ') ++i;
        size_t j = i;
        while (j < typ.size() && (std::isdigit(static_cast<unsigned char>(typ[j])) || typ[j] == ',' || typ[j] == '.'))
            ++j;
        while (j > i && (typ[j - 1] == ',' || typ[j - 1] == '.')) --j;
        if (j == i) continue;
        try {
            const double mm = TekstNaLiczbe(typ.substr(i, j - i), '.');
            if (mm > 0.0) return mm / 1000.0;
        } catch (const BladKonwersji&) {
        }
    }
    return 0.0;
}

double SciankaPeZTabeli(double srednicaMm, double sdr) {
    for (const TWierszScianek& w : TabelaScianek) {
        // Diameters compare within 1e-6 mm, so 0.11 m times 1000 still finds the 110 row; for
        // example, 110 mm at SDR 11 gives 10.0. A missing row or series, or a 0 cell, gives 0.
        if (std::abs(w.Srednica - srednicaMm) > 1e-6) continue;
        for (size_t i = 0; i < SerieSdr.size(); ++i)
            if (std::abs(SerieSdr[i] - sdr) < 1e-6) return w.Scianki[i];
    }
    return 0.0;
}

TScianka SciankaRury(const std::string& typ, double srednicaZewnetrzna, double sciankaUzytkownika,
                     double sdrDomyslne) {
    TScianka s;
    s.Material = MaterialRury(typ);
    s.SrednicaZewnetrzna = srednicaZewnetrzna;
    // Without a finite positive diameter, only the material and the diameter are set.
    if (!(srednicaZewnetrzna > 0.0) || !std::isfinite(srednicaZewnetrzna)) return s;
    auto ustaw = [&](double grubosc, TZrodloScianki zrodlo) {
        // Rejects non-positive or NaN walls and any wall of half the outside diameter or more,
        // which lets the next source be tried.
        if (!(grubosc > 0.0) || !(2.0 * grubosc < srednicaZewnetrzna)) return false;
        s.Grubosc = grubosc;
        s.Zrodlo = zrodlo;
        return true;
    };
    if (ustaw(sciankaUzytkownika, TZrodloScianki::Uzytkownik)) return s;
    if (ustaw(ScianaZTypu(typ), TZrodloScianki::TypRury)) return s;
    // A non-PE pipe with no usable user or type wall gets no wall.
    if (s.Material != TMaterialRury::PE) return s;
    double sdr = sdrDomyslne;
    OdczytajSdr(typ, sdr);
    // An SDR of 2 or less would make the wall at least half the diameter.
    if (!(sdr > 2.0)) return s;
    s.Sdr = sdr;
    const double mm = srednicaZewnetrzna * 1000.0;
    if (const double z = SciankaPeZTabeli(mm, sdr); z > 0.0) {
        ustaw(z / 1000.0, TZrodloScianki::Tabela);
        return s;
    }
    // Outside the table: the series' rule, the quotient rounded up to a tenth of a millimetre.
    ustaw(std::ceil(mm / sdr * 10.0 - 1e-9) / 10000.0, TZrodloScianki::Obliczona);
    return s;
}

} // namespace wg
