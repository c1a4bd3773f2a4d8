#include "DaneTerenu.h"

#include "BladPliku.h"
#include "OperacjePlikowe.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstring>
#include <functional>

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

// The line of a place in the file as it was read (the parser works in its buffer and
// changes it as it goes).
using FunkcjaLinii = std::function<int(std::ptrdiff_t przesuniecie)>;

[[noreturn]] void Blad(const FunkcjaLinii& linia, std::ptrdiff_t przesuniecie) {
    throw BladPliku(TekstKomunikatu(KomunikatTerenuXml, {std::to_string(linia(przesuniecie))}));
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


// Parses in place, in the buffer given: no copy of the file beside it.
TLandXml CzytajWBuforze(char* bufor, size_t rozmiar, const FunkcjaLinii& linia) {
    pugi::xml_document dok;
    // No entities beyond XML's own, no DTD: the parser only builds what the text holds.
    const pugi::xml_parse_result r =
        dok.load_buffer_inplace(bufor, rozmiar, pugi::parse_default & ~pugi::parse_doctype, pugi::encoding_auto);
    if (!r) Blad(linia, r.offset);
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
                auto Odstep = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
                // Counted first: the list takes its room once, and an odd count is refused
                // before any number is read.
                size_t pol = 0;
                for (size_t i = 0; i < tekst.size(); ++i)
                    pol += !Odstep(tekst[i]) && (i == 0 || Odstep(tekst[i - 1]));
                if (pol % 2 != 0) Blad(linia, lista.offset_debug());
                const size_t potrzeba = pow.Punkty.size() + pol / 2;
                if (potrzeba > pow.Punkty.capacity()) pow.Punkty.reserve(std::max(potrzeba, 2 * pow.Punkty.capacity()));
                size_t i = 0;
                double para[2];
                int ile = 0;
                while (i < tekst.size()) {
                    while (i < tekst.size() && Odstep(tekst[i])) ++i;
                    const size_t p = i;
                    while (i < tekst.size() && !Odstep(tekst[i])) ++i;
                    if (i == p) break;
                    double v = 0.0;
                    // LandXML writes a decimal point; a comma would be a field separator.
                    const std::string_view pole = tekst.substr(p, i - p);
                    if (pole.find(',') != std::string_view::npos || !LiczbaZPliku(pole, v))
                        Blad(linia, lista.offset_debug());
                    para[ile++] = v * wynik.Jednostka;
                    if (ile == 2) {
                        pow.Punkty.push_back({para[0], para[1]});
                        ile = 0;
                    }
                }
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

} // namespace

TLandXml CzytajLandXml(std::string_view tresc) {
    std::string bufor(tresc);
    return CzytajWBuforze(bufor.data(), bufor.size(), [&](std::ptrdiff_t p) { return Linia(tresc, p); });
}

TLandXml WczytajLandXml(const std::filesystem::path& sciezka) {
    std::string bufor = WczytajPlik(sciezka, KomunikatBleduOtwarcia);
    return CzytajWBuforze(bufor.data(), bufor.size(), [&](std::ptrdiff_t przesuniecie) {
        // Only for a message: the file is read again up to the place, as it was.
        TPlikDoOdczytu plik(sciezka, KomunikatBleduOtwarcia);
        int linia = 1;
        char kawalek[1 << 16];
        auto zostalo = static_cast<unsigned long long>(std::max<std::ptrdiff_t>(przesuniecie, 0));
        while (zostalo > 0) {
            const size_t n = plik.Czytaj(kawalek, static_cast<size_t>(std::min<unsigned long long>(zostalo, sizeof kawalek)));
            if (n == 0) break;
            linia += static_cast<int>(std::count(kawalek, kawalek + n, '\n'));
            zostalo -= n;
        }
        return linia;
    });
}

} // namespace wg
