#include "EksportDxf.h"

#include "Cp1250.h"
#include "GraniceEksportu.h"
#include "Komunikaty.h"
#include "StrumienWKR.h"
#include "Utf8.h"
#include "Zaokraglanie.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace wg {

namespace {

constexpr const char* KONIEC = "\r\n";

void DopiszKodUnicode(std::string& w, char32_t c) {
    char bufor[16];
    std::snprintf(bufor, sizeof bufor, "\\U+%04X", static_cast<unsigned>(c));
    w += bufor;
}

// Integers go through to_string: a stream may carry a locale with digit grouping.
void Para(std::ostream& wy, int kod, std::string_view wartosc) {
    wy << std::to_string(kod) << KONIEC << wartosc << KONIEC;
}
void Para(std::ostream& wy, int kod, long long wartosc) { Para(wy, kod, std::to_string(wartosc)); }
void ParaR(std::ostream& wy, int kod, double wartosc) { Para(wy, kod, LiczbaNaukowa(wartosc)); }

const char* NazwaTypuLinii(int32_t styl) {
    switch (styl) {
    case StylPiora::Kreskowy:
        return "DASHEDX2";
    case StylPiora::Kropkowy:
        return "DASHED2";
    case StylPiora::KreskaKropka:
        return "DASHDOT";
    case StylPiora::KreskaKropkaKropka:
        return "PHANTOM2";
    default:
        return nullptr;
    }
}

void Wspolne(std::ostream& wy, const GElement& e) {
    if (const char* typ = NazwaTypuLinii(e.StylLinii)) Para(wy, 6, typ);
    Para(wy, 39, e.Grubosc);
    Para(wy, 62, KolorDXF(e.Kolor));
}

void PolilinaNaglowek(std::ostream& wy, const GElement& e, bool zamknieta) {
    Para(wy, 0, "POLYLINE");
    Para(wy, 8, "0");
    if (const char* typ = NazwaTypuLinii(e.StylLinii)) Para(wy, 6, typ);
    Para(wy, 66, 1);
    Para(wy, 10, 0);
    Para(wy, 20, 0);
    Para(wy, 30, 0);
    Para(wy, 39, e.Grubosc);
    Para(wy, 62, KolorDXF(e.Kolor));
    Para(wy, 70, zamknieta ? 1 : 0);
}

void Wierzcholek(std::ostream& wy, double x, double y) {
    Para(wy, 0, "VERTEX");
    Para(wy, 8, "0");
    ParaR(wy, 10, x);
    ParaR(wy, 20, y);
}

// The warning of a text cut to the R12 limit, with the start of the text quoted.
std::string UwagaSkrocenia(std::string_view tekst) {
    std::string w = KomunikatTekstDxfSkrocony;
    const size_t miejsce = w.find("…");
    std::string cytat = CytatWKR(tekst);
    return w.replace(miejsce, std::string_view("…").size(), cytat);
}

void Element(std::ostream& wy, const GElement& e, double dx, double dy, const TUwagaEksportu& uwaga) {
    const auto& p = e.Punkty;
    switch (e.Typ) {
    case TypElementu::Linia:
        if (p.size() < 2) return;
        Para(wy, 0, "LINE");
        Para(wy, 8, "0");
        Wspolne(wy, e);
        ParaR(wy, 10, p[0].x + dx);
        ParaR(wy, 20, p[0].y + dy);
        ParaR(wy, 11, p[1].x + dx);
        ParaR(wy, 21, p[1].y + dy);
        return;
    case TypElementu::Elipsa: {
        if (p.size() < 2) return;
        const double cx = (p[0].x + p[1].x) / 2, cy = (p[0].y + p[1].y) / 2;
        const double rx = (p[1].x - p[0].x) / 2, ry = (p[1].y - p[0].y) / 2;
        PolilinaNaglowek(wy, e, true);
        for (int i = 0; i < 62; ++i) {
            const double t = i / 10.0;
            Wierzcholek(wy, cx + rx * std::cos(t) + dx, cy + ry * std::sin(t) + dy);
        }
        Para(wy, 0, "SEQEND");
        return;
    }
    case TypElementu::Prostokat: {
        if (p.size() < 2) return;
        // The corners come from the integer bounds, recomputed from the points first.
        GElement g;
        g.Typ = e.Typ;
        UstawPunkty(g, {p[0], p[1]});
        PolilinaNaglowek(wy, e, true);
        Wierzcholek(wy, g.MinX + dx, g.MinY + dy);
        Wierzcholek(wy, g.MinX + dx, g.MaxY + dy);
        Wierzcholek(wy, g.MaxX + dx, g.MaxY + dy);
        Wierzcholek(wy, g.MaxX + dx, g.MinY + dy);
        Para(wy, 0, "SEQEND");
        return;
    }
    case TypElementu::Lamana:
    case TypElementu::Wielobok:
        if (p.empty()) return;
        PolilinaNaglowek(wy, e, e.Typ == TypElementu::Wielobok);
        for (const DPunkt& q : p) Wierzcholek(wy, q.x + dx, q.y + dy);
        Para(wy, 0, "SEQEND");
        return;
    case TypElementu::Napis: {
        if (p.empty()) return;
        Para(wy, 0, "TEXT");
        Para(wy, 8, "0");
        Para(wy, 62, KolorDXF(e.Kolor));
        ParaR(wy, 10, p[0].x - 5 + dx);
        ParaR(wy, 20, p[0].y + 5 + dy);
        ParaR(wy, 40, 22);
        Para(wy, 50, LiczbaNaukowa(e.KatObrotu / 10.0, 20, 4));
        bool skrocony = false;
        Para(wy, 1, TekstDXF(e.Tekst, NajdluzszyTekstDXF, &skrocony));
        if (skrocony && uwaga) uwaga(UwagaSkrocenia(e.Tekst));
        return;
    }
    default:
        return;
    }
}

// ISO line types (millimetres) times ten: the file's unit is a tenth of a millimetre.
struct TypLinii {
    const char* nazwa;
    const char* opis;
    std::vector<double> wzor;
};

const std::vector<TypLinii>& TypyLinii() {
    static const std::vector<TypLinii> typy = {
        {"CONTINUOUS", "Solid line", {}},
        {"DASHEDX2", "Dashed (2x) ____  ____  ____", {254.0, -127.0}},
        {"DASHED2", "Dashed (.5x) _ _ _ _ _ _ _ _", {63.5, -31.75}},
        {"DASHDOT", "Dash dot __ . __ . __ . __", {127.0, -63.5, 0.0, -63.5}},
        {"PHANTOM2", "Phantom (.5x) ___ _ _ ___ _ _", {158.75, -31.75, 31.75, -31.75, 31.75, -31.75}},
    };
    return typy;
}

void Punkt(std::ostream& wy, const char* zmienna, double x, double y, bool z) {
    Para(wy, 9, zmienna);
    ParaR(wy, 10, x);
    ParaR(wy, 20, y);
    if (z) ParaR(wy, 30, 0.0);
}

} // namespace

int KolorDXF(int32_t kolor) {
    switch (kolor) {
    case 0:
        return 0;
    case 128:
        return 14;
    case 255:
        return 1;
    case 32768:
        return 72;
    case 32896:
        return 54;
    case 65280:
        return 3;
    case 65535:
        return 2;
    case 8388608:
        return 166;
    case 8388736:
        return 224;
    case 8421376:
        return 124;
    case 8421504:
        return 8;
    case 10789024:
        return 253;
    case 12632256:
        return 9;
    case 12639424:
        return 71;
    case 15780518:
        return 111;
    case 15793151:
        return 51;
    case 16711680:
        return 5;
    case 16711935:
        return 6;
    case 16776960:
        return 4;
    default:
        return 7;
    }
}

std::string LiczbaNaukowa(double x, int cyfry, int cyfryWykladnika) {
    if (!std::isfinite(x) || x == 0.0) x = 0.0; // also turns -0 into 0
    char bufor[64];
    auto [koniec, blad] = std::to_chars(bufor, bufor + sizeof bufor, std::fabs(x), std::chars_format::scientific,
                                        cyfry);
    std::string_view s(bufor, blad == std::errc() ? static_cast<size_t>(koniec - bufor) : 0);
    const size_t e = s.find('e');
    std::string wynik(1, x < 0 ? '-' : ' ');
    wynik.append(s.substr(0, e));
    wynik += 'E';
    int wykladnik = 0;
    if (e != std::string_view::npos) {
        std::string_view w = s.substr(e + 1);
        wynik += w.empty() || w[0] != '-' ? '+' : '-';
        if (!w.empty() && (w[0] == '+' || w[0] == '-')) w.remove_prefix(1);
        std::from_chars(w.data(), w.data() + w.size(), wykladnik);
    } else {
        wynik += '+';
    }
    std::string cyfryW = std::to_string(wykladnik);
    if (static_cast<int>(cyfryW.size()) < cyfryWykladnika)
        cyfryW.insert(0, static_cast<size_t>(cyfryWykladnika) - cyfryW.size(), '0');
    return wynik + cyfryW;
}

std::string TekstDXF(std::string_view utf8, size_t najwiecej, bool* skrocony) {
    std::string w, znak;
    w.reserve(std::min(utf8.size(), najwiecej));
    if (skrocony) *skrocony = false;
    for (size_t i = 0; i < utf8.size();) {
        const char32_t c = NastepnyZnakUtf8(utf8, i);
        znak.clear();
        if (c < 0x20 || c == 0x7F) {
            znak += ' ';
        } else if (c == U'\\' && i + 1 < utf8.size() && (utf8[i] == 'U' || utf8[i] == 'u') && utf8[i + 1] == '+') {
            DopiszKodUnicode(znak, c);
        } else if (unsigned char b = BajtCp1250(c); b != 0) {
            znak += static_cast<char>(b);
        } else if (c > 0xFFFF) {
            const char32_t v = c - 0x10000;
            DopiszKodUnicode(znak, 0xD800 + (v >> 10));
            DopiszKodUnicode(znak, 0xDC00 + (v & 0x3FF));
        } else {
            DopiszKodUnicode(znak, c);
        }
        // A character's bytes (an escape, or the pair of escapes of one character) go
        // in whole or not at all.
        if (w.size() + znak.size() > najwiecej) {
            if (skrocony) *skrocony = true;
            break;
        }
        w += znak;
    }
    return w;
}

void DopiszDoDXF(const GGrafika& grafika, std::ostream& wy, double dx, double dy, const TUwagaEksportu& uwaga) {
    for (const GElement& e : grafika.Elementy) Element(wy, e, dx, dy, uwaga);
}

void ZapiszDokumentDXF(std::ostream& wy, const std::vector<const GGrafika*>& listy, double dx, double dy,
                       const TUwagaEksportu& uwaga) {
    const TGraniceEksportu g = GraniceEksportu(listy);
    const double minX = g.MinX + dx, minY = g.MinY + dy, maxX = g.MaxX + dx, maxY = g.MaxY + dy;

    Para(wy, 0, "SECTION");
    Para(wy, 2, "HEADER");
    // The version first: some readers reset the code page when they meet it.
    Para(wy, 9, "$ACADVER");
    Para(wy, 1, "AC1009");
    Para(wy, 9, "$DWGCODEPAGE");
    Para(wy, 3, "ANSI_1250");
    Punkt(wy, "$INSBASE", 0.0, 0.0, true);
    Punkt(wy, "$EXTMIN", minX, minY, true);
    Punkt(wy, "$EXTMAX", maxX, maxY, true);
    Punkt(wy, "$LIMMIN", minX, minY, false);
    Punkt(wy, "$LIMMAX", maxX, maxY, false);
    Para(wy, 9, "$LTSCALE");
    ParaR(wy, 40, 1.0);
    Para(wy, 0, "ENDSEC");

    Para(wy, 0, "SECTION");
    Para(wy, 2, "TABLES");
    Para(wy, 0, "TABLE");
    Para(wy, 2, "LTYPE");
    Para(wy, 70, static_cast<long long>(TypyLinii().size()));
    for (const TypLinii& t : TypyLinii()) {
        double suma = 0.0;
        for (double d : t.wzor) suma += std::fabs(d);
        Para(wy, 0, "LTYPE");
        Para(wy, 2, t.nazwa);
        Para(wy, 70, 0);
        Para(wy, 3, t.opis);
        Para(wy, 72, 65);
        Para(wy, 73, static_cast<long long>(t.wzor.size()));
        ParaR(wy, 40, suma);
        for (double d : t.wzor) ParaR(wy, 49, d);
    }
    Para(wy, 0, "ENDTAB");
    Para(wy, 0, "TABLE");
    Para(wy, 2, "LAYER");
    Para(wy, 70, 1);
    Para(wy, 0, "LAYER");
    Para(wy, 2, "0");
    Para(wy, 70, 0);
    Para(wy, 62, 7);
    Para(wy, 6, "CONTINUOUS");
    Para(wy, 0, "ENDTAB");
    Para(wy, 0, "TABLE");
    Para(wy, 2, "STYLE");
    Para(wy, 70, 1);
    Para(wy, 0, "STYLE");
    Para(wy, 2, "STANDARD");
    Para(wy, 70, 0);
    ParaR(wy, 40, 0.0);
    ParaR(wy, 41, 1.0);
    ParaR(wy, 50, 0.0);
    Para(wy, 71, 0);
    ParaR(wy, 42, 22.0);
    Para(wy, 3, "txt");
    Para(wy, 4, "");
    Para(wy, 0, "ENDTAB");
    Para(wy, 0, "ENDSEC");

    Para(wy, 0, "SECTION");
    Para(wy, 2, "BLOCKS");
    Para(wy, 0, "ENDSEC");

    Para(wy, 0, "SECTION");
    Para(wy, 2, "ENTITIES");
    for (const GGrafika* lista : listy)
        if (lista) DopiszDoDXF(*lista, wy, dx, dy, uwaga);
    Para(wy, 0, "ENDSEC");
    Para(wy, 0, "EOF");
}

} // namespace wg
