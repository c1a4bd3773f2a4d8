#include "CzcionkaPdf.h"

#include "MiernikTekstu.h"
#include "OdczytPliku.h"
#include "podstawa/Utf8.h"
#include "podstawa/Komunikaty.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <locale>
#include <mutex>
#include <sstream>
#include <sys/stat.h>
#include <unordered_map>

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

// A stream object around data that outlives it: the data is not copied.
CzcionkaPdf::Obiekt Strumien(const std::string& slownik, std::string_view dane) {
    return {"<< " + slownik + " /Length " + std::to_string(dane.size()) + " >>" + KONIEC + "stream" + KONIEC, dane,
            std::string(KONIEC) + "endstream"};
}

// The same object whole, for data of its own.
CzcionkaPdf::Obiekt StrumienCaly(const std::string& slownik, std::string_view dane) {
    CzcionkaPdf::Obiekt o = Strumien(slownik, dane);
    o.Tekst.append(o.Dane);
    o.Tekst += o.Koniec;
    return {std::move(o.Tekst), {}, {}};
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

namespace {

// The parts of the font's objects that depend on the set of codes used.
struct TCzesciKodow {
    std::string Szerokosci; // the /W array
    std::string Mapa;       // the CIDToGIDMap, compressed
    std::string CMapKodowania, CMapUnicode;
};

// What an export takes from a font file that does not depend on the drawing: the file
// compressed for embedding (the costly part), the metrics, the ASCII glyphs. Made once
// per file per process; the face answers the other characters under its own lock.
struct TDaneCzcionki {
    FT_Library biblioteka = nullptr;
    FT_Face kroj = nullptr;
    std::string plik; // the font file's bytes; the face reads them
    std::string skompresowany;
    std::string nazwa; // "/" and the PostScript name
    int ascent = 0, descent = 0, capHeight = 0;
    std::string ramka;
    std::array<std::pair<FT_UInt, int>, 0x80> ascii{};

    std::mutex blokada; // guards the face and the maps below
    std::unordered_map<char32_t, std::pair<FT_UInt, int>> glify;
    // What the last sets of codes used made, newest last.
    std::vector<std::pair<std::string, std::shared_ptr<const TCzesciKodow>>> czesci;

    TDaneCzcionki() = default;
    TDaneCzcionki(const TDaneCzcionki&) = delete;
    TDaneCzcionki& operator=(const TDaneCzcionki&) = delete;
    ~TDaneCzcionki() {
        if (kroj) FT_Done_Face(kroj);
        if (biblioteka) FT_Done_FreeType(biblioteka);
    }

    int Jednostki(FT_Short v) const { return static_cast<int>(std::lround(v * 1000.0 / kroj->units_per_EM)); }
    // Glyph and width in thousandths of the em; under the lock.
    std::pair<FT_UInt, int> Glif(char32_t c) const {
        const FT_UInt glif = FT_Get_Char_Index(kroj, c);
        if (FT_Load_Glyph(kroj, glif, FT_LOAD_NO_SCALE) != 0) return {glif, 0};
        return {glif, static_cast<int>(std::lround(kroj->glyph->advance.x * 1000.0 / kroj->units_per_EM))};
    }
};

std::shared_ptr<TDaneCzcionki> WczytajCzcionke(const std::string& sciezka) {
    auto d = std::make_shared<TDaneCzcionki>();
    if (!WczytajZwyklyPlik(sciezka.c_str(), d->plik))
        throw BladCzcionki(TekstKomunikatu(KomunikatOdczytCzcionki, {sciezka}));
    if (FT_Init_FreeType(&d->biblioteka) != 0) throw BladCzcionki(KomunikatFreeType);
    if (FT_New_Memory_Face(d->biblioteka, reinterpret_cast<const FT_Byte*>(d->plik.data()),
                           static_cast<FT_Long>(d->plik.size()), 0, &d->kroj) != 0)
        throw BladCzcionki(TekstKomunikatu(KomunikatOtwarcieCzcionki, {sciezka}));
    const FT_Face f = d->kroj;
    FT_ULong dlugosc = 0;
    if (!FT_IS_SFNT(f) || f->num_faces != 1 || FT_Load_Sfnt_Table(f, TTAG_glyf, 0, nullptr, &dlugosc) != 0 ||
        f->units_per_EM == 0)
        throw BladCzcionki(TekstKomunikatu(KomunikatCzcionkaNieTrueType, {sciezka}));

    d->skompresowany = KompresujFlate(d->plik);
    const char* ps = FT_Get_Postscript_Name(f);
    d->nazwa = "/" + NazwaPdf(ps ? ps : "");
    d->ascent = d->Jednostki(f->ascender);
    d->descent = d->Jednostki(f->descender);
    d->capHeight = d->ascent;
    if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(f, FT_SFNT_OS2)); os2 && os2->version >= 2)
        d->capHeight = d->Jednostki(os2->sCapHeight);
    d->ramka = "[" + std::to_string(d->Jednostki(static_cast<FT_Short>(f->bbox.xMin))) + " " +
               std::to_string(d->Jednostki(static_cast<FT_Short>(f->bbox.yMin))) + " " +
               std::to_string(d->Jednostki(static_cast<FT_Short>(f->bbox.xMax))) + " " +
               std::to_string(d->Jednostki(static_cast<FT_Short>(f->bbox.yMax))) + "]";
    for (char32_t c = 0; c < 0x80; ++c) d->ascii[c] = d->Glif(c);
    return d;
}

// The file as it is now: a font replaced or changed in place is read again.
struct TStanPliku {
    dev_t urzadzenie = 0;
    ino_t wezel = 0;
    off_t rozmiar = 0;
    timespec zmiana{}, zmianaWezla{};

    bool operator==(const TStanPliku& b) const {
        return urzadzenie == b.urzadzenie && wezel == b.wezel && rozmiar == b.rozmiar &&
               zmiana.tv_sec == b.zmiana.tv_sec && zmiana.tv_nsec == b.zmiana.tv_nsec &&
               zmianaWezla.tv_sec == b.zmianaWezla.tv_sec && zmianaWezla.tv_nsec == b.zmianaWezla.tv_nsec;
    }
};

bool StanPliku(const std::string& sciezka, TStanPliku& s) {
    struct stat st {};
    if (::stat(sciezka.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    s = {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    return true;
}

// Every export of a process embeds the font it measured with: one compression per file.
std::shared_ptr<TDaneCzcionki> Czcionka(const std::string& sciezka) {
    static std::mutex blokada;
    static std::map<std::string, std::pair<TStanPliku, std::shared_ptr<TDaneCzcionki>>> pamiec;
    TStanPliku przed;
    const bool jest = StanPliku(sciezka, przed);
    std::lock_guard<std::mutex> zamek(blokada);
    if (jest)
        if (auto it = pamiec.find(sciezka); it != pamiec.end() && it->second.first == przed) return it->second.second;
    std::shared_ptr<TDaneCzcionki> d = WczytajCzcionke(sciezka);
    TStanPliku po;
    // Kept only when the file did not change while it was read.
    if (jest && StanPliku(sciezka, po) && po == przed) pamiec[sciezka] = {przed, d};
    return d;
}

} // namespace

struct CzcionkaPdf::Dane {
    std::shared_ptr<TDaneCzcionki> czcionka;
    std::set<std::string> kody; // multi-byte codes used
};

CzcionkaPdf::CzcionkaPdf(const std::string& sciezka) : d_(std::make_unique<Dane>()) {
    d_->czcionka = Czcionka(sciezka);
}

CzcionkaPdf::~CzcionkaPdf() = default;

void CzcionkaPdf::Dodaj(std::string_view s) {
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

std::vector<CzcionkaPdf::Obiekt> CzcionkaPdf::Obiekty(int pierwszy) const {
    TDaneCzcionki& f = *d_->czcionka;
    const auto ref = [pierwszy](int i) { return std::to_string(pierwszy + i) + " 0 R"; };

    // The widths, the glyph map and both CMaps depend only on the codes used: an export
    // of the same texts again finds them made.
    std::string klucz;
    for (const std::string& kod : d_->kody) {
        klucz += kod;
        klucz += '\0';
    }
    std::shared_ptr<const TCzesciKodow> czesci;
    {
        std::lock_guard<std::mutex> zamek(f.blokada);
        for (auto it = f.czesci.begin(); it != f.czesci.end(); ++it)
            if (it->first == klucz) {
                czesci = it->second;
                std::rotate(it, it + 1, f.czesci.end());
                break;
            }
    }
    if (!czesci) {
        auto nowe = std::make_shared<TCzesciKodow>();
        // CID -> (glyph, width) for ASCII and every code used.
        std::map<uint32_t, std::pair<FT_UInt, int>> glify;
        for (char32_t c = 0; c < 0x80; ++c) glify[c] = f.ascii[c];
        {
            std::lock_guard<std::mutex> zamek(f.blokada);
            for (const auto& [kod, cid] : PrzydzielCid(d_->kody)) {
                const char32_t c = ZnakKodu(kod);
                auto it = f.glify.find(c);
                if (it == f.glify.end()) it = f.glify.emplace(c, f.Glif(c)).first;
                glify[cid] = it->second;
            }
        }
        std::ostringstream w = StrumienLiczb();
        w << "[";
        for (const auto& [cid, gs] : glify)
            if (cid >= 0x20) w << " " << cid << " [" << gs.second << "]";
        w << " ]";
        nowe->Szerokosci = w.str();
        // Two bytes per CID up to the highest used (CIDs of multi-byte codes run to about
        // 60 000).
        std::string mapa(2 * (glify.rbegin()->first + 1), '\0');
        for (const auto& [cid, gs] : glify) {
            mapa[2 * cid] = static_cast<char>((gs.first >> 8) & 0xFF);
            mapa[2 * cid + 1] = static_cast<char>(gs.first & 0xFF);
        }
        nowe->Mapa = KompresujFlate(mapa);
        nowe->CMapKodowania = CMapKodowania();
        nowe->CMapUnicode = CMapUnicode();
        czesci = nowe;
        std::lock_guard<std::mutex> zamek(f.blokada);
        constexpr size_t NajwiecejZbiorow = 8;
        if (f.czesci.size() >= NajwiecejZbiorow) f.czesci.erase(f.czesci.begin());
        f.czesci.emplace_back(std::move(klucz), czesci);
    }

    std::vector<Obiekt> o(7);
    // 0 Type0, 1 CIDFontType2, 2 descriptor, 3 font file, 4 encoding CMap, 5 ToUnicode, 6 CIDToGIDMap
    o[0].Tekst = "<< /Type /Font /Subtype /Type0 /BaseFont " + f.nazwa + " /Encoding " + ref(4) +
                 " /DescendantFonts [" + ref(1) + "] /ToUnicode " + ref(5) + " >>";
    o[1].Tekst = "<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + f.nazwa + " /CIDSystemInfo " +
                 SYSTEM_CID + " /FontDescriptor " + ref(2) + " /DW 1000 /W " + czesci->Szerokosci +
                 " /CIDToGIDMap " + ref(6) + " >>";
    o[2].Tekst = "<< /Type /FontDescriptor /FontName " + f.nazwa + " /Flags 32 /FontBBox " + f.ramka +
                 " /ItalicAngle 0" + " /Ascent " + std::to_string(f.ascent) + " /Descent " +
                 std::to_string(f.descent) + " /CapHeight " + std::to_string(f.capHeight) +
                 " /StemV 80 /FontFile2 " + ref(3) + " >>";
    o[3] = Strumien("/Filter /FlateDecode /Length1 " + std::to_string(f.plik.size()), f.skompresowany);
    o[4] = StrumienCaly(std::string("/Type /CMap /CMapName /") + NAZWA_CMAP + " /CIDSystemInfo " +
                            SYSTEM_CID + " /WMode 0",
                        czesci->CMapKodowania);
    o[5] = StrumienCaly("", czesci->CMapUnicode);
    o[6] = StrumienCaly("/Filter /FlateDecode", czesci->Mapa);
    return o;
}

} // namespace wg
