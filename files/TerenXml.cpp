#include "DaneTerenu.h"

#include "BladPliku.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>

namespace wg {

namespace {

// Element names compared without a namespace prefix ("lx:Alignment" is an Alignment).
bool Nazwa(const pugi::xml_node& n, const char* nazwa) {
    const char* pelna = n.name();
    const char* dwukropek = std::strrchr(pelna, ':');
    return std::strcmp(dwukropek ? dwukropek + 1 : pelna, nazwa) == 0;
}

int Linia(std::string_view tresc, std::ptrdiff_t przesuniecie) {
    const size_t p = static_cast<size_t>(std::clamp<std::ptrdiff_t>(przesuniecie, 0, std::ptrdiff_t(tresc.size())));
    return 1 + static_cast<int>(std::count(tresc.begin(), tresc.begin() + static_cast<std::ptrdiff_t>(p), '\n'));
}

[[noreturn]] void Blad(std::string_view tresc, std::ptrdiff_t przesuniecie) {
    throw BladPliku(TekstKomunikatu(KomunikatTerenuXml, {std::to_string(Linia(tresc, przesuniecie))}));
}

// Every descendant element of the name, in document order, without recursion.
template <class F> void ZaKazdym(const pugi::xml_node& korzen, const char* nazwa, F&& f) {
    for (pugi::xml_node n = korzen.first_child(); n;) {
        if (n.type() == pugi::node_element && Nazwa(n, nazwa)) f(n);
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n && n != korzen && !n.next_sibling()) n = n.parent();
        if (!n || n == korzen) break;
        n = n.next_sibling();
    }
}

double JednostkaPliku(const pugi::xml_document& dok) {
    double wynik = 1.0;
    bool znaleziona = false;
    ZaKazdym(dok, "Units", [&](const pugi::xml_node& u) {
        if (znaleziona) return;
        for (pugi::xml_node n : u.children()) {
            if (n.type() != pugi::node_element) continue;
            const std::string jednostka = n.attribute("linearUnit").as_string();
            if (jednostka.empty()) continue;
            if (jednostka == "meter") wynik = 1.0;
            else if (jednostka == "foot" || jednostka == "internationalFoot") wynik = 0.3048;
            else if (jednostka == "USSurveyFoot") wynik = 1200.0 / 3937.0;
            else throw BladPliku(TekstKomunikatu(KomunikatTerenuJednostka, {jednostka}));
            znaleziona = true;
            return;
        }
    });
    return wynik;
}

} // namespace

TLandXml CzytajLandXml(std::string_view tresc) {
    pugi::xml_document dok;
    // No entities beyond XML's own, no DTD: the parser only builds what the text holds.
    const pugi::xml_parse_result r =
        dok.load_buffer(tresc.data(), tresc.size(), pugi::parse_default & ~pugi::parse_doctype, pugi::encoding_auto);
    if (!r) Blad(tresc, r.offset);
    TLandXml wynik;
    wynik.Jednostka = JednostkaPliku(dok);
    ZaKazdym(dok, "Alignment", [&](const pugi::xml_node& a) {
        TTrasaXml trasa;
        trasa.Nazwa = a.attribute("name").as_string();
        ZaKazdym(a, "ProfSurf", [&](const pugi::xml_node& s) {
            TPowierzchniaXml pow;
            pow.Nazwa = s.attribute("name").as_string();
            ZaKazdym(s, "PntList2D", [&](const pugi::xml_node& lista) {
                const std::string_view tekst = lista.text().get();
                std::vector<double> liczby;
                size_t i = 0;
                while (i < tekst.size()) {
                    while (i < tekst.size() && std::isspace(static_cast<unsigned char>(tekst[i]))) ++i;
                    const size_t p = i;
                    while (i < tekst.size() && !std::isspace(static_cast<unsigned char>(tekst[i]))) ++i;
                    if (i == p) break;
                    double v = 0.0;
                    // LandXML writes a decimal point; a comma would be a field separator.
                    const std::string_view pole = tekst.substr(p, i - p);
                    if (pole.find(',') != std::string_view::npos || !LiczbaZPliku(pole, v))
                        Blad(tresc, lista.offset_debug());
                    liczby.push_back(v * wynik.Jednostka);
                }
                if (liczby.size() % 2 != 0) Blad(tresc, lista.offset_debug());
                for (size_t j = 0; j + 1 < liczby.size(); j += 2) pow.Punkty.push_back({liczby[j], liczby[j + 1]});
            });
            trasa.Powierzchnie.push_back(std::move(pow));
        });
        wynik.Trasy.push_back(std::move(trasa));
    });
    bool punkty = false;
    for (const auto& t : wynik.Trasy)
        for (const auto& p : t.Powierzchnie) punkty = punkty || !p.Punkty.empty();
    if (!punkty) throw BladPliku(KomunikatTerenuBrakDanych);
    return wynik;
}

} // namespace wg
