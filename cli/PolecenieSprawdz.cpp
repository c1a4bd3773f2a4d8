#include "Polecenia.h"

#include "ParametryCli.h"

#include "files/Profil.h"
#include "graphics/Komunikaty.h"
#include "graphics/Utf8.h"
#include "model/Liczby.h"
#include "model/Sprawdzenie.h"

#include <charconv>
#include <cmath>

namespace wg::cli {

namespace {

// A JSON number: up to six decimals without trailing zeros; null when not finite.
std::string LiczbaJson(double v) {
    if (!std::isfinite(v)) return "null";
    char bufor[400];
    auto [koniec, blad] = std::to_chars(bufor, bufor + sizeof bufor, v, std::chars_format::fixed, 6);
    if (blad != std::errc()) return "null";
    std::string s(bufor, koniec);
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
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

std::string NumerJson(int n) { return n > 0 ? std::to_string(n) : "null"; }

// A setting as a reader writes it: decimal comma, no trailing zeros.
std::string Wartosc(double v) {
    std::string s = FormatujLiczbe(v, 4, ',');
    if (s.find(',') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == ',') s.pop_back();
    }
    return s;
}

void Json(std::ostream& o, const TParametrySprawdzenia& p, const TWynikiSprawdzenia& wyniki) {
    o << "{\"parametry\": {";
    bool pierwszy = true;
    for (const TOpisParametru& op : OpisyParametrow()) {
        o << (pierwszy ? "" : ", ") << '"' << op.Klucz << "\": " << LiczbaJson(p.*op.Pole);
        pierwszy = false;
    }
    o << ", \"ksztaltka_w_luku\": " << (p.KsztaltkaWLuku ? "true" : "false") << "}, \"wyniki\": [";
    for (size_t i = 0; i < wyniki.size(); ++i) {
        const TWynikSprawdzenia& r = wyniki[i];
        o << (i ? ",\n  " : "\n  ") << "{\"regula\": \"" << KluczReguly(r.Regula) << "\", \"poziom\": \""
          << KluczPoziomu(r.Poziom) << "\", \"odcinek\": " << NumerJson(r.Odcinek)
          << ", \"kolizja\": " << NumerJson(r.Kolizja) << ", \"od\": " << LiczbaJson(r.Od)
          << ", \"do\": " << LiczbaJson(r.Do) << ", \"wartosc\": " << LiczbaJson(r.Wartosc)
          << ", \"granica\": " << LiczbaJson(r.Granica) << ", \"rzedna\": " << NumerJson(r.Rzedna)
          << ", \"opis\": " << TekstJson(r.Opis) << "}";
    }
    o << (wyniki.empty() ? "]}\n" : "\n]}\n");
}

void Tekst(std::ostream& o, const TDokument& d, const TParametrySprawdzenia& p, const TWynikiSprawdzenia& wyniki) {
    o << "Parametry sprawdzenia:\n";
    for (const TOpisParametru& op : OpisyParametrow()) o << "  " << op.Etykieta << ": " << Wartosc(p.*op.Pole) << "\n";
    o << "\n";
    if (d.Odcinki.size() < 2) {
        o << KomunikatBrakOdcinkowDoSprawdzenia << "\n";
        return;
    }
    if (wyniki.empty()) o << KomunikatBrakUwag << "\n";
    for (const TWynikSprawdzenia& r : wyniki) o << NazwaPoziomu(r.Poziom) << ": " << r.Opis << "\n";
    o << "\n" << PodsumowanieSprawdzenia(wyniki) << "\n";
}

} // namespace

int Sprawdz(const TWywolanie& w) {
    w.WymagajPozycyjnych(1);
    const TParametrySprawdzenia p = ParametryZOpcji(w);
    TDokument d;
    ZaladujProfil(w.Pozycyjne[0], d);
    const TWynikiSprawdzenia wyniki = SprawdzProjekt(d, p);
    if (w.Ma("--json"))
        Json(w.Wyjscie, p, wyniki);
    else
        Tekst(w.Wyjscie, d, p, wyniki);
    return LiczbaWynikow(wyniki, TPoziom::Blad) > 0 ? KodBledyProjektu : KodSukces;
}

} // namespace wg::cli
