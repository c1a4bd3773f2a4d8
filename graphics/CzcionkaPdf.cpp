#include "CzcionkaPdf.h"

#include "MiernikTekstu.h"
#include "Utf8.h"
#include "graphics/Komunikaty.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H
#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <locale>
#include <sstream>

namespace wg {

namespace {

constexpr const char* KONIEC = "\r\n";
constexpr const char* SYSTEM_CID = "<< /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>";
constexpr const char* NAZWA_CMAP = "WG-UTF8-H";

std::string Hex(std::string_view bajty) {
    static const char cyfry[] = "0123456789ABCDEF";
    std::string w;
    for (unsigned char b : bajty) {
        w += cyfry[b >> 4];
        w += cyfry[b & 15];
    }
    return w;
}

std::string Hex16(uint32_t v) {
    char bufor[8];
    std::snprintf(bufor, sizeof bufor, "%04X", static_cast<unsigned>(v & 0xFFFF));
    return bufor;
}

// A valid sequence's code point.
char32_t ZnakKodu(std::string_view kod) {
    const std::u32string z = DekodujUtf8(kod);
    return z.empty() ? 0 : z[0];
}

// UTF-16BE hex of a code point, as ToUnicode wants it.
std::string Utf16(char32_t c) {
    if (c < 0x10000) return Hex16(c);
    const char32_t v = c - 0x10000;
    return Hex16(0xD800 + (v >> 10)) + Hex16(0xDC00 + (v & 0x3FF));
}

const std::string& ZakresyKodow() {
    static const std::string z = std::string("4 begincodespacerange") + KONIEC + "<00> <7F>" + KONIEC +
                                 "<C280> <DFBF>" + KONIEC + "<E08080> <EFBFBF>" + KONIEC +
                                 "<F0808080> <F7BFBFBF>" + KONIEC + "endcodespacerange" + KONIEC;
    return z;
}

// A PDF name from arbitrary bytes: regular characters as they are, the rest as #xx.
std::string NazwaPdf(std::string_view s) {
    std::string w;
    for (unsigned char c : s) {
        if (c > 0x20 && c < 0x7F && std::string_view("()<>[]{}/%#").find(static_cast<char>(c)) == std::string_view::npos)
            w += static_cast<char>(c);
        else
            w += "#" + Hex(std::string(1, static_cast<char>(c)));
    }
    return w.empty() ? "Czcionka" : w;
}

// CIDs and widths are streamed as numbers: a global locale with digit grouping must not
// turn 50328 into "50 328".
std::ostringstream StrumienLiczb() {
    std::ostringstream w;
    w.imbue(std::locale::classic());
    return w;
}

std::string Strumien(std::string slownik, std::string_view dane) {
    return "<< " + slownik + " /Length " + std::to_string(dane.size()) + " >>" + KONIEC + "stream" + KONIEC +
           std::string(dane) + KONIEC + "endstream";
}

} // namespace

std::string KompresujFlate(std::string_view dane) {
    uLongf rozmiar = compressBound(static_cast<uLong>(dane.size()));
    std::string wynik(rozmiar, '\0');
    if (compress2(reinterpret_cast<Bytef*>(wynik.data()), &rozmiar, reinterpret_cast<const Bytef*>(dane.data()),
                  static_cast<uLong>(dane.size()), Z_BEST_COMPRESSION) != Z_OK)
        throw std::runtime_error(KomunikatKompresjiPdf);
    wynik.resize(rozmiar);
    return wynik;
}

std::vector<std::string> KodyUtf8(std::string_view s) {
    std::vector<std::string> kody;
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
        n = std::min(n, s.size() - i);
        kody.emplace_back(s.substr(i, n));
        i += n;
    }
    return kody;
}

std::map<std::string, uint16_t> PrzydzielCid(const std::set<std::string>& kody) {
    std::map<std::string, uint16_t> cid;
    std::set<uint16_t> zajete;
    for (const std::string& k : kody) {
        if (k.size() != 2) continue;
        const uint16_t v = static_cast<uint16_t>((static_cast<unsigned char>(k[0]) << 8) | static_cast<unsigned char>(k[1]));
        cid[k] = v;
        zajete.insert(v);
    }
    std::vector<std::string> dlugie;
    for (const std::string& k : kody)
        if (k.size() > 2) dlugie.push_back(k);
    // Free values of the 2-byte space first, then (should they run out) values outside it.
    std::vector<uint16_t> wolne;
    const size_t potrzeba = dlugie.size();
    for (uint32_t hi = 0xC2; hi <= 0xDF && wolne.size() < potrzeba; ++hi)
        for (uint32_t lo = 0x80; lo <= 0xBF && wolne.size() < potrzeba; ++lo)
            if (!zajete.count(static_cast<uint16_t>(hi << 8 | lo))) wolne.push_back(static_cast<uint16_t>(hi << 8 | lo));
    for (uint32_t v = 0x80; v < 0xC280 && wolne.size() < potrzeba; ++v) wolne.push_back(static_cast<uint16_t>(v));
    for (uint32_t v = 0xDFC0; v <= 0xFFFF && wolne.size() < potrzeba; ++v) wolne.push_back(static_cast<uint16_t>(v));
    for (size_t i = 0; i < dlugie.size(); ++i) cid[dlugie[i]] = i < wolne.size() ? wolne[i] : 0;
    return cid;
}

struct CzcionkaPdf::Dane {
    FT_Library biblioteka = nullptr;
    FT_Face kroj = nullptr;
    std::string plik; // the font file's bytes
    std::set<std::string> kody; // multi-byte codes used

    ~Dane() {
        if (kroj) FT_Done_Face(kroj);
        if (biblioteka) FT_Done_FreeType(biblioteka);
    }

    int Szerokosc(char32_t c) const {
        const FT_UInt glif = FT_Get_Char_Index(kroj, c);
        if (FT_Load_Glyph(kroj, glif, FT_LOAD_NO_SCALE) != 0) return 0;
        return static_cast<int>(std::lround(kroj->glyph->advance.x * 1000.0 / kroj->units_per_EM));
    }
    int Jednostki(FT_Short v) const { return static_cast<int>(std::lround(v * 1000.0 / kroj->units_per_EM)); }
};

CzcionkaPdf::CzcionkaPdf(const std::string& sciezka) : d_(std::make_unique<Dane>()) {
    std::ifstream we(sciezka, std::ios::binary);
    if (!we) throw BladCzcionki(TekstKomunikatu(KomunikatOdczytCzcionki, {sciezka}));
    d_->plik.assign(std::istreambuf_iterator<char>(we), std::istreambuf_iterator<char>());
    if (FT_Init_FreeType(&d_->biblioteka) != 0) throw BladCzcionki(KomunikatFreeType);
    if (FT_New_Memory_Face(d_->biblioteka, reinterpret_cast<const FT_Byte*>(d_->plik.data()),
                           static_cast<FT_Long>(d_->plik.size()), 0, &d_->kroj) != 0)
        throw BladCzcionki(TekstKomunikatu(KomunikatOtwarcieCzcionki, {sciezka}));
    FT_ULong dlugosc = 0;
    if (!FT_IS_SFNT(d_->kroj) || d_->kroj->num_faces != 1 ||
        FT_Load_Sfnt_Table(d_->kroj, TTAG_glyf, 0, nullptr, &dlugosc) != 0 || d_->kroj->units_per_EM == 0)
        throw BladCzcionki(TekstKomunikatu(KomunikatCzcionkaNieTrueType, {sciezka}));
}

CzcionkaPdf::~CzcionkaPdf() = default;

void CzcionkaPdf::Dodaj(std::string_view s) {
    // In place: a long text must not become one string per character.
    // In place: a long text must not become one string per character (a code of at
    // most four bytes fits the key's own buffer, so the key never allocates).
    std::string klucz;
    for (size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        const size_t n = std::min<size_t>(b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4, s.size() - i);
        if (n > 1) {
            klucz.assign(s.substr(i, n));
            if (d_->kody.find(klucz) == d_->kody.end()) d_->kody.insert(klucz);
        }
        i += n;
    }
}

std::string CzcionkaPdf::CMapKodowania() const {
    const auto cid = PrzydzielCid(d_->kody);
    std::ostringstream w = StrumienLiczb();
    w << "%!PS-Adobe-3.0 Resource-CMap" << KONIEC << "/CIDInit /ProcSet findresource begin" << KONIEC
      << "12 dict begin" << KONIEC << "begincmap" << KONIEC << "/CIDSystemInfo " << SYSTEM_CID << " def" << KONIEC
      << "/CMapName /" << NAZWA_CMAP << " def" << KONIEC << "/CMapType 1 def" << KONIEC << ZakresyKodow()
      << "1 begincidrange" << KONIEC << "<00> <7F> 0" << KONIEC << "endcidrange" << KONIEC;
    auto it = cid.begin();
    while (it != cid.end()) {
        const size_t n = std::min<size_t>(100, static_cast<size_t>(std::distance(it, cid.end())));
        w << n << " begincidchar" << KONIEC;
        for (size_t i = 0; i < n; ++i, ++it) w << "<" << Hex(it->first) << "> " << it->second << KONIEC;
        w << "endcidchar" << KONIEC;
    }
    w << "endcmap" << KONIEC << "CMapName currentdict /CMap defineresource pop" << KONIEC << "end" << KONIEC
      << "end" << KONIEC;
    return w.str();
}

std::string CzcionkaPdf::CMapUnicode() const {
    std::ostringstream w = StrumienLiczb();
    w << "/CIDInit /ProcSet findresource begin" << KONIEC << "12 dict begin" << KONIEC << "begincmap" << KONIEC
      << "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def" << KONIEC
      << "/CMapName /Adobe-Identity-UCS def" << KONIEC << "/CMapType 2 def" << KONIEC << ZakresyKodow()
      << "1 beginbfrange" << KONIEC << "<20> <7E> <0020>" << KONIEC << "endbfrange" << KONIEC;
    auto it = d_->kody.begin();
    while (it != d_->kody.end()) {
        const size_t n = std::min<size_t>(100, static_cast<size_t>(std::distance(it, d_->kody.end())));
        w << n << " beginbfchar" << KONIEC;
        for (size_t i = 0; i < n; ++i, ++it) w << "<" << Hex(*it) << "> <" << Utf16(ZnakKodu(*it)) << ">" << KONIEC;
        w << "endbfchar" << KONIEC;
    }
    w << "endcmap" << KONIEC << "CMapName currentdict /CMap defineresource pop" << KONIEC << "end" << KONIEC
      << "end" << KONIEC;
    return w.str();
}

std::vector<std::string> CzcionkaPdf::Obiekty(int pierwszy) const {
    const FT_Face f = d_->kroj;
    const auto ref = [pierwszy](int i) { return std::to_string(pierwszy + i) + " 0 R"; };
    const char* ps = FT_Get_Postscript_Name(f);
    const std::string nazwa = "/" + NazwaPdf(ps ? ps : "");

    // CID -> (glyph, width) for ASCII and every code used.
    std::map<uint32_t, std::pair<FT_UInt, int>> glify;
    for (char32_t c = 0; c < 0x80; ++c) glify[c] = {FT_Get_Char_Index(f, c), d_->Szerokosc(c)};
    for (const auto& [kod, cid] : PrzydzielCid(d_->kody)) {
        const char32_t c = ZnakKodu(kod);
        glify[cid] = {FT_Get_Char_Index(f, c), d_->Szerokosc(c)};
    }
    std::string mapa(2 * (glify.rbegin()->first + 1), '\0');
    std::ostringstream w = StrumienLiczb();
    w << "[";
    for (const auto& [cid, gs] : glify) {
        mapa[2 * cid] = static_cast<char>((gs.first >> 8) & 0xFF);
        mapa[2 * cid + 1] = static_cast<char>(gs.first & 0xFF);
        if (cid >= 0x20) w << " " << cid << " [" << gs.second << "]";
    }
    w << " ]";

    int capHeight = d_->Jednostki(f->ascender);
    if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2)); os2 && os2->version >= 2)
        capHeight = d_->Jednostki(os2->sCapHeight);
    const std::string ramka = "[" + std::to_string(d_->Jednostki(static_cast<FT_Short>(f->bbox.xMin))) + " " +
                              std::to_string(d_->Jednostki(static_cast<FT_Short>(f->bbox.yMin))) + " " +
                              std::to_string(d_->Jednostki(static_cast<FT_Short>(f->bbox.xMax))) + " " +
                              std::to_string(d_->Jednostki(static_cast<FT_Short>(f->bbox.yMax))) + "]";

    std::vector<std::string> o(7);
    // 0 Type0, 1 CIDFontType2, 2 descriptor, 3 font file, 4 encoding CMap, 5 ToUnicode, 6 CIDToGIDMap
    o[0] = "<< /Type /Font /Subtype /Type0 /BaseFont " + nazwa + " /Encoding " + ref(4) + " /DescendantFonts [" +
           ref(1) + "] /ToUnicode " + ref(5) + " >>";
    o[1] = "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + nazwa + " /CIDSystemInfo " + SYSTEM_CID +
           " /FontDescriptor " + ref(2) + " /DW 1000 /W " + w.str() + " /CIDToGIDMap " + ref(6) + " >>";
    o[2] = "<< /Type /FontDescriptor /FontName " + nazwa + " /Flags 32 /FontBBox " + ramka + " /ItalicAngle 0" +
           " /Ascent " + std::to_string(d_->Jednostki(f->ascender)) + " /Descent " +
           std::to_string(d_->Jednostki(f->descender)) + " /CapHeight " + std::to_string(capHeight) +
           " /StemV 80 /FontFile2 " + ref(3) + " >>";
    o[3] = Strumien("/Filter /FlateDecode /Length1 " + std::to_string(d_->plik.size()), KompresujFlate(d_->plik));
    o[4] = Strumien(std::string("/Type /CMap /CMapName /") + NAZWA_CMAP + " /CIDSystemInfo " + SYSTEM_CID +
                        " /WMode 0",
                    CMapKodowania());
    o[5] = Strumien("", CMapUnicode());
    o[6] = Strumien("/Filter /FlateDecode", KompresujFlate(mapa));
    return o;
}

} // namespace wg
