/*
 * Formats numbers, texts and check findings as JSON text for the commands' output. LiczbaJson,
 * TekstJson and NumerJson produce the scalar pieces, WynikJson joins them into one object per
 * finding, and WynikiJson writes these objects as an array.
 */
#include "Json.h"

#include "podstawa/Utf8.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace wg::cli {

std::string LiczbaJson(double v) {
    if (!std::isfinite(v)) return "null";
    char bufor[400];
    // Fixed notation with six decimals: 2.5 gives "2.500000", which the lines below trim to "2.5".
    // The 400 bytes hold any finite double in this form.
    auto [koniec, blad] = std::to_chars(bufor, bufor + sizeof bufor, v, std::chars_format::fixed, 6);
    if (blad != std::errc()) return "null";
    std::string s(bufor, koniec);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    // A tiny negative such as -0.0000001 rounds to "-0.000000" and trims to "-0", which is written
    // as "0".
    if (s == "-0") s = "0";
    return s;
}

std::string TekstJson(const std::string& t) {
    std::string w = "\"";
    for (char c : NaprawUtf8(t)) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            w += '\\';
            w += c;
        } else if (u < 0x20) {
            char e[8];
            std::snprintf(e, sizeof e, "\\u%04x", u);
            w += e;
        } else {
            w += c;
        }
    }
    return w + "\"";
}

// Zero and negative numbers both give null.
std::string NumerJson(int n) { return n > 0 ? std::to_string(n) : "null"; }

void WynikJson(std::ostream& o, const TWynikSprawdzenia& r) {
    o << "{\"regula\": \"" << KluczReguly(r.Regula) << "\", \"poziom\": \"" << KluczPoziomu(r.Poziom)
      << "\", \"odcinek\": " << NumerJson(r.Odcinek) << ", \"kolizja\": " << NumerJson(r.Kolizja)
      << ", \"od\": " << LiczbaJson(r.Od) << ", \"do\": " << LiczbaJson(r.Do)
      << ", \"wartosc\": " << LiczbaJson(r.Wartosc) << ", \"granica\": " << LiczbaJson(r.Granica)
      << ", \"rzedna\": " << NumerJson(r.Rzedna) << ", \"opis\": " << TekstJson(r.Opis) << "}";
}

void WynikiJson(std::ostream& o, const TWynikiSprawdzenia& w) {
    o << "[";
    for (size_t i = 0; i < w.size(); ++i) {
        o << (i ? ",\n  " : "\n  ");
        WynikJson(o, w[i]);
    }
    // An empty list is written as "[]" on one line.
    o << (w.empty() ? "]" : "\n]");
}

} // namespace wg::cli
