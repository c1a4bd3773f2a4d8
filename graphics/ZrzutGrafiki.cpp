/*
 * Turns a display list into text, one line per element, by appending " name=value" fields to the
 * element's kind name. Colour and width are always written, and other fields only when set.
 * Derived fields (whole-number points, bounds, rotation, exact height) appear only when they
 * differ from what the element's own data gives, so equal elements yield equal lines. Text fields
 * are quoted and escaped so each element stays on one line.
 */
#include "ZrzutGrafiki.h"

#include <charconv>
#include <cstdio>

namespace wg {

namespace {

// Gives the shortest text that reads back as the same double: 1000.0 gives "1000" and 0.1 gives
// "0.1".
std::string Liczba(double v) {
    char bufor[40];
    auto wynik = std::to_chars(bufor, bufor + sizeof bufor, v);
    return std::string(bufor, wynik.ptr);
}

std::string Kolor(int32_t k) {
    char bufor[16];
    // Prints the value's bits in hex with at least six digits: 0x008000 prints 008000, while a
    // negative value prints all eight.
    std::snprintf(bufor, sizeof bufor, "%06X", static_cast<unsigned>(k));
    return bufor;
}

// Quoted, with quotes, backslashes and control bytes escaped so the line stays one line.
std::string Cytat(const std::string& t) {
    std::string w = "\"";
    for (unsigned char z : t) {
        if (z == '"' || z == '\\') {
            w += '\\';
            w += static_cast<char>(z);
        } else if (z < 0x20 || z == 0x7F) {
            char bufor[8];
            std::snprintf(bufor, sizeof bufor, "\\x%02X", z);
            w += bufor;
        } else {
            w += static_cast<char>(z);
        }
    }
    return w + "\"";
}

std::string NazwaTypu(uint8_t t) {
    switch (t) {
    case TypElementu::Brak: return "Brak";
    case TypElementu::Linia: return "Linia";
    case TypElementu::Elipsa: return "Elipsa";
    case TypElementu::Prostokat: return "Prostokat";
    case TypElementu::Lamana: return "Lamana";
    case TypElementu::Wielobok: return "Wielobok";
    case TypElementu::Napis: return "Napis";
    // An unknown kind still gets a name: 9 gives Typ9.
    default: return "Typ" + std::to_string(t);
    }
}

} // namespace

std::string ZrzutElementu(const GElement& e) {
    std::string w = NazwaTypu(e.Typ);
    auto pole = [&w](const char* nazwa, const std::string& wartosc) {
        w += ' ';
        w += nazwa;
        w += '=';
        w += wartosc;
    };
    pole("k", Kolor(e.Kolor));
    pole("g", std::to_string(e.Grubosc));
    if (e.Znacznik) pole("zn", std::to_string(e.Znacznik));
    if (e.Aktywny) pole("ak", std::to_string(e.Aktywny));
    if (e.StylLinii) pole("sl", std::to_string(e.StylLinii));
    if (e.KolorWypelnienia) pole("kw", Kolor(e.KolorWypelnienia));
    if (e.StylWypelnienia) pole("sw", std::to_string(e.StylWypelnienia));
    if (!e.WzorLinii.empty()) {
        std::string wz;
        // The dash pattern is written comma-separated in brackets, for example [3,1.5].
        for (float f : e.WzorLinii) wz += (wz.empty() ? "" : ",") + Liczba(f);
        pole("wz", "[" + wz + "]");
    }
    if (e.SkalaWzoru != 0.0) pole("swz", Liczba(e.SkalaWzoru));
    if (e.SrodekX != 0.0 || e.SrodekY != 0.0) pole("sr", "(" + Liczba(e.SrodekX) + "," + Liczba(e.SrodekY) + ")");
    if (e.PromienX != 0.0 || e.PromienY != 0.0) pole("pr", "(" + Liczba(e.PromienX) + "," + Liczba(e.PromienY) + ")");

    std::string p;
    const std::vector<TPoint> pointy = e.Pointy();
    // The whole-number points go under pi only when their count differs from Punkty or some point
    // differs from its rounded double; otherwise p alone gives them.
    bool zgodne = pointy.size() == e.Punkty.size();
    for (size_t i = 0; i < e.Punkty.size(); ++i) {
        p += "(" + Liczba(e.Punkty[i].x) + "," + Liczba(e.Punkty[i].y) + ")";
        if (zgodne && !(pointy[i] == Zaokraglony(e.Punkty[i]))) zgodne = false;
    }
    if (!p.empty()) pole("p", p);
    if (!zgodne) {
        std::string q;
        for (const TPoint& t : pointy) q += "(" + std::to_string(t.x) + "," + std::to_string(t.y) + ")";
        pole("pi", q);
    }
    // Bounds are recomputed on a copy, leaving the element untouched, and written under gr only
    // when the stored ones differ.
    GElement wzor = e;
    WyliczGranice(wzor);
    if (wzor.MinX != e.MinX || wzor.MinY != e.MinY || wzor.MaxX != e.MaxX || wzor.MaxY != e.MaxY)
        pole("gr", "[" + std::to_string(e.MinX) + "," + std::to_string(e.MinY) + "," + std::to_string(e.MaxX) + "," +
                       std::to_string(e.MaxY) + "]");

    if (e.Widoczny) pole("v", std::to_string(e.Widoczny));
    if (e.KatNachylenia) pole("a", std::to_string(e.KatNachylenia));
    // Rotation and exact height are written only where they differ from KatNachylenia and
    // Wysokosc.
    if (e.KatObrotu != e.KatNachylenia) pole("ao", std::to_string(e.KatObrotu));
    if (e.Wysokosc) pole("h", std::to_string(e.Wysokosc));
    if (e.WysokoscDokladna != e.Wysokosc) pole("hd", Liczba(e.WysokoscDokladna));
    if (e.Szerokosc) pole("sz", std::to_string(e.Szerokosc));
    if (e.WagaCzcionki) pole("wc", std::to_string(e.WagaCzcionki));
    if (e.Podkreslenie) pole("u", std::to_string(e.Podkreslenie));
    if (e.Przekreslenie) pole("x", std::to_string(e.Przekreslenie));
    if (e.Kursywa) pole("i", std::to_string(e.Kursywa));
    if (e.ZestawZnakow) pole("zz", std::to_string(e.ZestawZnakow));
    const bool napis = e.Typ == TypElementu::Napis;
    // A text element omits its font only when it is the default font, and always carries its text,
    // even an empty one as ""; other kinds write each of these only when it is non-empty.
    if (napis ? e.Czcionka != CzcionkaDomyslna : !e.Czcionka.empty()) pole("f", Cytat(e.Czcionka));
    if (napis || !e.Tekst.empty()) pole("t", Cytat(e.Tekst));
    if (!e.Warstwa.empty()) pole("w", Cytat(e.Warstwa));
    if (e.LiczbaDodatkowa != 0.0) pole("ld", Liczba(e.LiczbaDodatkowa));
    return w;
}

std::string ZrzutGrafiki(const GGrafika& g) {
    std::string w;
    // The header line appears only when one of the list's own fields is set, and it gives the
    // buffer's size, not its bytes.
    if (g.SzerokoscX || g.SzerokoscY || !g.Bufor.empty())
        w += "GGrafika SzerokoscX=" + std::to_string(g.SzerokoscX) + " SzerokoscY=" + std::to_string(g.SzerokoscY) +
             " Bufor=" + std::to_string(g.Bufor.size()) + "\n";
    for (const GElement& e : g.Elementy) {
        w += ZrzutElementu(e);
        w += '\n';
    }
    return w;
}

} // namespace wg
