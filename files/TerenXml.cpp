#include "DaneTerenu.h"

#include "BladPliku.h"
#include "podstawa/Cp1250.h"
#include "podstawa/Utf8.h"

#include <pugixml.hpp>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cctype>
#include <cstring>
#include <optional>
#include <unordered_map>

namespace wg {

namespace {

// Element names compared without a namespace prefix ("lx:Alignment" is an Alignment).
bool Nazwa(const pugi::xml_node& n, const char* nazwa) {
    const char* pelna = n.name();
    const char* dwukropek = std::strrchr(pelna, ':');
    return std::strcmp(dwukropek ? dwukropek + 1 : pelna, nazwa) == 0;
}

// The upper half of ISO-8859-2; the lower half is ASCII.
constexpr char16_t Iso88592[96] = {
    0x00A0, 0x0104, 0x02D8, 0x0141, 0x00A4, 0x013D, 0x015A, 0x00A7, 0x00A8, 0x0160, 0x015E, 0x0164, 0x0179, 0x00AD,
    0x017D, 0x017B, 0x00B0, 0x0105, 0x02DB, 0x0142, 0x00B4, 0x013E, 0x015B, 0x02C7, 0x00B8, 0x0161, 0x015F, 0x0165,
    0x017A, 0x02DD, 0x017E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, 0x010C, 0x00C9,
    0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, 0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A,
    0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3,
    0x00F4, 0x0151, 0x00F6, 0x00F7, 0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

std::string Iso88592NaUtf8(std::string_view s) {
    std::string w;
    w.reserve(s.size() + s.size() / 4);
    for (char c : s) {
        const auto b = static_cast<unsigned char>(c);
        DopiszUtf8(w, b < 0xA0 ? char32_t{b} : char32_t{Iso88592[b - 0xA0]});
    }
    return w;
}

enum class TKodowanie { Inne, Cp1250, Iso88592 };

// The encoding the XML declaration names, when it is one of the two Central European
// single-byte ones that the parser does not know.
TKodowanie KodowanieDeklaracji(std::string_view tresc) {
    if (tresc.starts_with("\xEF\xBB\xBF")) return TKodowanie::Inne;
    if (!tresc.starts_with("<?xml")) return TKodowanie::Inne;
    const std::string_view deklaracja = tresc.substr(0, std::min(tresc.find("?>"), size_t{512}));
    const size_t e = deklaracja.find("encoding");
    if (e == std::string_view::npos) return TKodowanie::Inne;
    size_t p = deklaracja.find_first_of("\"'", e);
    if (p == std::string_view::npos) return TKodowanie::Inne;
    const size_t k = deklaracja.find(deklaracja[p], p + 1);
    if (k == std::string_view::npos) return TKodowanie::Inne;
    std::string nazwa(deklaracja.substr(p + 1, k - p - 1));
    for (char& c : nazwa) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (nazwa == "windows-1250" || nazwa == "cp1250" || nazwa == "x-cp1250") return TKodowanie::Cp1250;
    if (nazwa == "iso-8859-2" || nazwa == "iso8859-2" || nazwa == "iso_8859-2" || nazwa == "latin2" || nazwa == "l2")
        return TKodowanie::Iso88592;
    return TKodowanie::Inne;
}

// The line ends of the text as it was before the parser changed it in its place (it ends
// names and values over what stood there): a bit for each byte, an eighth of the text.
class TKoncaLinii {
  public:
    explicit TKoncaLinii(std::string_view tresc) : rozmiar_(tresc.size()), bity_((tresc.size() + 63) / 64) {
        for (size_t i = 0; i < tresc.size(); ++i)
            if (tresc[i] == '\n') bity_[i / 64] |= uint64_t{1} << (i % 64);
    }
    // The line of a place in the text, counted from 1.
    int Linia(std::ptrdiff_t przesuniecie) const {
        const auto p = static_cast<size_t>(std::clamp<std::ptrdiff_t>(przesuniecie, 0, std::ptrdiff_t(rozmiar_)));
        size_t n = 0;
        for (size_t i = 0; i < p / 64; ++i) n += static_cast<size_t>(std::popcount(bity_[i]));
        if (p % 64) n += static_cast<size_t>(std::popcount(bity_[p / 64] & ((uint64_t{1} << (p % 64)) - 1)));
        return 1 + static_cast<int>(n);
    }

  private:
    size_t rozmiar_;
    std::vector<uint64_t> bity_;
};

class TCzytnikXml {
  public:
    // The text is parsed in its place: the nodes and names are views into it.
    TCzytnikXml(std::string& tresc, pugi::xml_encoding kodowanie)
        : tresc_(tresc), linie_(tresc), kodowanie_(kodowanie) {}

    TLandXml Czytaj();

  private:
    enum class TRodzaj { Trasa, Profil, Powierzchnia, Grupa };
    struct TRamka {
        pugi::xml_node Wezel;
        TRodzaj Rodzaj;
    };

    int Linia(std::ptrdiff_t przesuniecie) const { return linie_.Linia(przesuniecie); }
    std::string LiniaWezla(const pugi::xml_node& n) const { return std::to_string(Linia(n.offset_debug())); }
    [[noreturn]] void Blad(std::ptrdiff_t przesuniecie) const {
        throw BladPliku(TekstKomunikatu(KomunikatTerenuXml, {std::to_string(Linia(przesuniecie))}));
    }

    double JednostkaPliku();
    // Gives each whitespace-separated number of the element's text, in metres, to f.
    template <class F> void ZaKazdaLiczba(const pugi::xml_node& n, F&& f) const;
    void Liczby(const pugi::xml_node& n, std::vector<double>& liczby) const {
        liczby.clear();
        ZaKazdaLiczba(n, [&](double v) { liczby.push_back(v); });
    }
    double Rzedna(double z, const pugi::xml_node& n) const {
        if (!RzednaTerenuWZakresie(z))
            throw BladPliku(TekstKomunikatu(KomunikatTerenuRzednaWiersz, {LiniaWezla(n)}));
        return z;
    }
    void Policz(size_t ile) {
        punkty_ += ile;
        if (punkty_ > NajwiecejPunktowTerenu) throw BladPliku(KomunikatTerenuZaDuzoPunktow);
    }
    bool W(TRodzaj r) const { return !otwarte_[static_cast<int>(r)].empty(); }
    size_t Otwarta(TRodzaj r) const { return otwarte_[static_cast<int>(r)].back(); }

    void Wejdz(const pugi::xml_node& n);
    void Wyjdz(const pugi::xml_node& n);
    void ZamknijPowierzchnie();

    std::string& tresc_;
    TKoncaLinii linie_;
    pugi::xml_encoding kodowanie_;
    pugi::xml_document dok_;
    TLandXml wynik_;
    std::vector<TRamka> stos_;
    std::vector<size_t> otwarte_[4]; // the index of each open element of a kind, innermost last
    size_t punkty_ = 0;
    std::optional<size_t> bezGrupy_;
    // Of the surface being read: its points by id, its faces, its breaklines.
    std::unordered_map<std::string_view, uint32_t> identyfikatory_;
    std::vector<pugi::xml_node> sciany_;
    std::vector<double> liczby_;
};

double TCzytnikXml::JednostkaPliku() {
    // Units stands among the root's children; nothing deeper is searched.
    for (pugi::xml_node u : dok_.document_element().children()) {
        if (u.type() != pugi::node_element || !Nazwa(u, "Units")) continue;
        for (pugi::xml_node n : u.children()) {
            if (n.type() != pugi::node_element) continue;
            const std::string jednostka = n.attribute("linearUnit").as_string();
            if (jednostka.empty()) continue;
            if (jednostka == "meter") return 1.0;
            if (jednostka == "foot" || jednostka == "internationalFoot") return 0.3048;
            if (jednostka == "USSurveyFoot") return 1200.0 / 3937.0;
            throw BladPliku(TekstKomunikatu(KomunikatTerenuJednostka, {jednostka}));
        }
    }
    wynik_.BezJednostek = true;
    return 1.0;
}

// The number of whitespace-separated fields of a text.
size_t Pola(std::string_view tekst) {
    size_t n = 0;
    bool wPolu = false;
    for (char c : tekst) {
        const bool odstep = std::isspace(static_cast<unsigned char>(c)) != 0;
        n += !odstep && !wPolu;
        wPolu = !odstep;
    }
    return n;
}

template <class F> void TCzytnikXml::ZaKazdaLiczba(const pugi::xml_node& n, F&& f) const {
    const std::string_view tekst = n.text().get();
    size_t i = 0;
    while (i < tekst.size()) {
        while (i < tekst.size() && std::isspace(static_cast<unsigned char>(tekst[i]))) ++i;
        const size_t p = i;
        while (i < tekst.size() && !std::isspace(static_cast<unsigned char>(tekst[i]))) ++i;
        if (i == p) break;
        double v = 0.0;
        // LandXML writes a decimal point; a comma would be a field separator.
        const std::string_view pole = tekst.substr(p, i - p);
        if (pole.find(',') != std::string_view::npos || !LiczbaZPliku(pole, v)) Blad(n.offset_debug());
        f(v * wynik_.Jednostka);
    }
}

void TCzytnikXml::Wejdz(const pugi::xml_node& n) {
    if (Nazwa(n, "Alignment")) {
        otwarte_[int(TRodzaj::Trasa)].push_back(wynik_.Trasy.size());
        wynik_.Trasy.push_back({n.attribute("name").as_string(), {}});
        stos_.push_back({n, TRodzaj::Trasa});
    } else if (Nazwa(n, "ProfSurf") && W(TRodzaj::Trasa)) {
        auto& powierzchnie = wynik_.Trasy[Otwarta(TRodzaj::Trasa)].Powierzchnie;
        otwarte_[int(TRodzaj::Profil)].push_back(powierzchnie.size());
        powierzchnie.push_back({n.attribute("name").as_string(), {}});
        stos_.push_back({n, TRodzaj::Profil});
    } else if (Nazwa(n, "PntList2D") && W(TRodzaj::Profil)) {
        // The profile surface opened last among those of the alignment opened last.
        auto& pow = wynik_.Trasy[Otwarta(TRodzaj::Trasa)].Powierzchnie;
        std::vector<TStacja>& punkty = pow[std::min(Otwarta(TRodzaj::Profil), pow.size() - 1)].Punkty;
        // The stations go straight to the surface, with no list of numbers beside them; a
        // damaged list is refused as a whole (the reading ends), its levels checked last.
        const size_t poczatek = punkty.size();
        size_t ile = 0;
        double stacja = 0.0;
        // Room for the whole list at once, when it is within the bounds (its fields counted).
        const size_t pary = Pola(n.text().get()) / 2;
        if (punkty_ + pary <= NajwiecejPunktowTerenu && poczatek + pary > punkty.capacity())
            punkty.reserve(std::max(poczatek + pary, 2 * punkty.capacity()));
        // Past the bound the numbers are only checked: the list is refused for its size.
        ZaKazdaLiczba(n, [&](double v) {
            if (++ile % 2 != 0) stacja = v;
            else if (punkty_ + ile / 2 <= NajwiecejPunktowTerenu) punkty.push_back({stacja, v});
        });
        if (ile % 2 != 0)
            throw BladPliku(TekstKomunikatu(KomunikatTerenuXmlNieparzysta, {LiniaWezla(n), std::to_string(ile)}));
        Policz(ile / 2);
        for (size_t j = poczatek; j < punkty.size(); ++j) Rzedna(punkty[j].Rzedna, n);
    } else if (Nazwa(n, "Surface")) {
        if (W(TRodzaj::Powierzchnia)) ZamknijPowierzchnie(); // a surface inside a surface: the outer one ends
        otwarte_[int(TRodzaj::Powierzchnia)].push_back(wynik_.Powierzchnie.size());
        wynik_.Powierzchnie.push_back({n.attribute("name").as_string(), {}, {}});
        stos_.push_back({n, TRodzaj::Powierzchnia});
    } else if (Nazwa(n, "P") && W(TRodzaj::Powierzchnia)) {
        Liczby(n, liczby_);
        if (liczby_.size() < 3) throw BladPliku(TekstKomunikatu(KomunikatTerenuXmlPunkt, {LiniaWezla(n)}));
        Policz(1);
        TSiatkaTerenu& s = wynik_.Powierzchnie[Otwarta(TRodzaj::Powierzchnia)].Siatka;
        identyfikatory_[n.attribute("id").as_string()] = static_cast<uint32_t>(s.Wierzcholki.size());
        s.Wierzcholki.push_back({liczby_[0], liczby_[1], Rzedna(liczby_[2], n)});
    } else if (Nazwa(n, "F") && W(TRodzaj::Powierzchnia)) {
        if (sciany_.size() == NajwiecejTrojkatowTerenu) throw BladPliku(KomunikatTerenuZaDuzoTrojkatow);
        sciany_.push_back(n);
    } else if (Nazwa(n, "PntList3D") && W(TRodzaj::Powierzchnia) && Nazwa(n.parent(), "Breakline")) {
        // A breakline of the surface; the source's loose data points are no line.
        Liczby(n, liczby_);
        if (liczby_.size() % 3 != 0)
            throw BladPliku(TekstKomunikatu(KomunikatTerenuXmlTrojki, {LiniaWezla(n), std::to_string(liczby_.size())}));
        Policz(liczby_.size() / 3);
        TLinia3D linia;
        for (size_t j = 0; j + 2 < liczby_.size(); j += 3)
            linia.Wierzcholki.push_back({liczby_[j], liczby_[j + 1], Rzedna(liczby_[j + 2], n)});
        if (linia.Wierzcholki.size() >= 2)
            wynik_.Powierzchnie[Otwarta(TRodzaj::Powierzchnia)].Linie.push_back(std::move(linia));
    } else if (Nazwa(n, "CgPoints")) {
        const char* nazwa = n.attribute("name").as_string();
        otwarte_[int(TRodzaj::Grupa)].push_back(wynik_.GrupyPunktow.size());
        wynik_.GrupyPunktow.push_back({*nazwa ? nazwa : "CgPoints", {}});
        stos_.push_back({n, TRodzaj::Grupa});
    } else if (Nazwa(n, "CgPoint")) {
        Liczby(n, liczby_);
        // A point of the plan only (a station mark, a pntRef) has no level to give.
        if (liczby_.size() < 3) return;
        Policz(1);
        // A point outside every CgPoints goes to one group of its own.
        if (!W(TRodzaj::Grupa) && !bezGrupy_) {
            bezGrupy_ = wynik_.GrupyPunktow.size();
            wynik_.GrupyPunktow.push_back({"CgPoints", {}});
        }
        const size_t g = W(TRodzaj::Grupa) ? Otwarta(TRodzaj::Grupa) : *bezGrupy_;
        wynik_.GrupyPunktow[g].Punkty.push_back({liczby_[0], liczby_[1], Rzedna(liczby_[2], n)});
    }
}

void TCzytnikXml::ZamknijPowierzchnie() {
    TPowierzchniaTin& p = wynik_.Powierzchnie[Otwarta(TRodzaj::Powierzchnia)];
    for (const pugi::xml_node& f : sciany_) {
        // Faces marked invisible lie outside the surface (holes, the hull's fill).
        if (std::strcmp(f.attribute("i").as_string(), "1") == 0) continue;
        const std::string_view tekst = f.text().get();
        std::array<uint32_t, 3> t{};
        size_t i = 0, ile = 0;
        while (i < tekst.size()) {
            while (i < tekst.size() && std::isspace(static_cast<unsigned char>(tekst[i]))) ++i;
            const size_t s = i;
            while (i < tekst.size() && !std::isspace(static_cast<unsigned char>(tekst[i]))) ++i;
            if (i == s) break;
            if (ile == 3) Blad(f.offset_debug());
            const std::string_view id = tekst.substr(s, i - s);
            const auto z = identyfikatory_.find(id);
            if (z == identyfikatory_.end())
                throw BladPliku(TekstKomunikatu(KomunikatTerenuXmlSciana, {LiniaWezla(f), id}));
            t[ile++] = z->second;
        }
        if (ile != 3) Blad(f.offset_debug());
        p.Siatka.Trojkaty.push_back(t);
    }
    // The faces hold the breaklines as their edges; without faces they are lines to cut.
    if (!p.Siatka.Trojkaty.empty()) p.Linie.clear();
    sciany_.clear();
    identyfikatory_.clear();
}

void TCzytnikXml::Wyjdz(const pugi::xml_node& n) {
    while (!stos_.empty() && stos_.back().Wezel == n) {
        const TRodzaj r = stos_.back().Rodzaj;
        if (r == TRodzaj::Powierzchnia) ZamknijPowierzchnie();
        otwarte_[int(r)].pop_back();
        stos_.pop_back();
    }
}

TLandXml TCzytnikXml::Czytaj() {
    // No entities beyond XML's own, no DTD: the parser only builds what the text holds.
    const pugi::xml_parse_result r = dok_.load_buffer_inplace(tresc_.data(), tresc_.size(),
                                                              pugi::parse_default & ~pugi::parse_doctype, kodowanie_);
    if (!r) Blad(r.offset);
    wynik_.Jednostka = JednostkaPliku();
    // One walk in document order, the open alignments, profiles, surfaces and groups on a
    // stack: nested elements cost no more than their number.
    pugi::xml_node n = dok_.first_child();
    while (n) {
        if (n.type() == pugi::node_element) Wejdz(n);
        if (n.first_child()) {
            n = n.first_child();
            continue;
        }
        while (n) {
            Wyjdz(n);
            if (n.next_sibling()) {
                n = n.next_sibling();
                break;
            }
            n = n.parent();
            if (n == dok_) n = pugi::xml_node();
        }
    }
    // Nothing to take: no station, no face or line of a surface, no survey point.
    bool dane = false;
    for (const auto& t : wynik_.Trasy)
        for (const auto& p : t.Powierzchnie) dane = dane || !p.Punkty.empty();
    for (const auto& p : wynik_.Powierzchnie) dane = dane || !p.Siatka.Trojkaty.empty() || !p.Linie.empty();
    for (const auto& g : wynik_.GrupyPunktow) dane = dane || !g.Punkty.empty();
    if (!dane) throw BladPliku(KomunikatTerenuBrakDanych);
    return std::move(wynik_);
}

} // namespace

TLandXml CzytajLandXml(std::string_view tresc) {
    SprawdzTrescTerenu(tresc);
    std::string bufor;
    switch (KodowanieDeklaracji(tresc)) {
    case TKodowanie::Cp1250:
        bufor = Cp1250NaUtf8(tresc);
        break;
    case TKodowanie::Iso88592:
        bufor = Iso88592NaUtf8(tresc);
        break;
    case TKodowanie::Inne:
        bufor.assign(tresc);
        return TCzytnikXml(bufor, pugi::encoding_auto).Czytaj();
    }
    // The declaration still names the old encoding: the parser is told what the bytes are now.
    return TCzytnikXml(bufor, pugi::encoding_utf8).Czytaj();
}

TLandXml CzytajLandXmlWBuforze(std::string&& tresc) {
    SprawdzTrescTerenu(tresc);
    std::string bufor = std::move(tresc);
    const TKodowanie kodowanie = KodowanieDeklaracji(bufor);
    if (kodowanie == TKodowanie::Inne) return TCzytnikXml(bufor, pugi::encoding_auto).Czytaj();
    // The text as it was is let go once decoded.
    bufor = kodowanie == TKodowanie::Cp1250 ? Cp1250NaUtf8(bufor) : Iso88592NaUtf8(bufor);
    return TCzytnikXml(bufor, pugi::encoding_utf8).Czytaj();
}

} // namespace wg
