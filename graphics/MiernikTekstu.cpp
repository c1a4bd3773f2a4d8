#include "MiernikTekstu.h"

#include "OdczytPliku.h"
#include "podstawa/Utf8.h"
#include "podstawa/Komunikaty.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace wg {

namespace {

// The metric-compatible substitutes of the drawing font that Debian ships.
bool RodzinaPasuje(const std::string& szukana, const std::string& znaleziona) {
    if (znaleziona == szukana) return true;
    return szukana == "Arial Narrow" && znaleziona == "Liberation Sans Narrow";
}

std::string ZnajdzPlik(const std::string& rodzina, std::string& nazwaRodziny) {
    const std::string bladPakietu = TekstKomunikatu(KomunikatBrakCzcionki, {rodzina});
    FcConfig* cfg = FcInitLoadConfigAndFonts();
    if (!cfg) throw BladCzcionki(TekstKomunikatu(KomunikatFontconfig, {bladPakietu}));
    FcPattern* wzor = FcPatternCreate();
    FcPatternAddString(wzor, FC_FAMILY, reinterpret_cast<const FcChar8*>(rodzina.c_str()));
    FcPatternAddInteger(wzor, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wzor, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(cfg, wzor, FcMatchPattern);
    FcDefaultSubstitute(wzor);
    FcResult wynik;
    FcPattern* dopasowanie = FcFontMatch(cfg, wzor, &wynik);
    std::string plik;
    if (dopasowanie) {
        FcChar8* rodz = nullptr;
        FcChar8* sciezka = nullptr;
        if (FcPatternGetString(dopasowanie, FC_FAMILY, 0, &rodz) == FcResultMatch &&
            FcPatternGetString(dopasowanie, FC_FILE, 0, &sciezka) == FcResultMatch) {
            nazwaRodziny = reinterpret_cast<const char*>(rodz);
            if (RodzinaPasuje(rodzina, nazwaRodziny)) plik = reinterpret_cast<const char*>(sciezka);
        }
        FcPatternDestroy(dopasowanie);
    }
    FcPatternDestroy(wzor);
    FcConfigDestroy(cfg);
    if (plik.empty()) throw BladCzcionki(bladPakietu);
    return plik;
}

} // namespace

struct MiernikTekstu::Dane {
    FT_Library biblioteka = nullptr;
    FT_Face kroj = nullptr;
    std::string plik; // the font file's bytes, which the face reads
    std::string sciezka;
    std::string rodzina;
    int rozmiar = 0; // em size currently set on the face
    // Advances per em size: Latin-1 and Latin Extended-A in an array, the rest in a map.
    struct Tablica {
        std::array<int32_t, 0x250> szybkie;
        std::unordered_map<char32_t, int32_t> reszta;
        Tablica() { szybkie.fill(-1); }
    };
    std::unordered_map<int, Tablica> pamiec;

    int32_t Przesuniecie(char32_t c, int em) {
        Tablica& t = pamiec[em];
        int32_t* miejsce = nullptr;
        if (c < t.szybkie.size()) {
            miejsce = &t.szybkie[c];
            if (*miejsce >= 0) return *miejsce;
        } else if (auto it = t.reszta.find(c); it != t.reszta.end()) {
            return it->second;
        }
        if (rozmiar != em) {
            FT_Set_Pixel_Sizes(kroj, 0, static_cast<FT_UInt>(em));
            rozmiar = em;
        }
        int32_t w = 0;
        FT_UInt glif = FT_Get_Char_Index(kroj, c);
        if (FT_Load_Glyph(kroj, glif, FT_LOAD_DEFAULT) == 0) {
            // Hinted advances are whole pixels already; round to be safe.
            w = static_cast<int32_t>((kroj->glyph->advance.x + 32) >> 6);
        }
        if (miejsce)
            *miejsce = w;
        else
            t.reszta.emplace(c, w);
        return w;
    }

    ~Dane() {
        if (kroj) FT_Done_Face(kroj);
        if (biblioteka) FT_Done_FreeType(biblioteka);
    }
};

MiernikTekstu::MiernikTekstu(const std::string& rodzina) : d_(std::make_unique<Dane>()) {
    d_->sciezka = ZnajdzPlik(rodzina, d_->rodzina);
    // Read here rather than by FreeType, which would open a pipe put in the font's place
    // and wait on it for ever.
    if (!WczytajZwyklyPlik(d_->sciezka.c_str(), d_->plik))
        throw BladCzcionki(TekstKomunikatu(KomunikatOtwarcieCzcionki, {d_->sciezka}));
    if (FT_Init_FreeType(&d_->biblioteka) != 0) throw BladCzcionki(KomunikatFreeType);
    if (FT_New_Memory_Face(d_->biblioteka, reinterpret_cast<const FT_Byte*>(d_->plik.data()),
                           static_cast<FT_Long>(d_->plik.size()), 0, &d_->kroj) != 0)
        throw BladCzcionki(TekstKomunikatu(KomunikatOtwarcieCzcionki, {d_->sciezka}));
}

MiernikTekstu::~MiernikTekstu() = default;

int MiernikTekstu::Szerokosc(std::string_view utf8, int pikseleEm) {
    // A text from a damaged or crafted file can be millions of characters long: the sum
    // is kept in 64 bits and saturates instead of wrapping.
    constexpr int64_t Najwiecej = std::numeric_limits<int>::max();
    int64_t suma = 0;
    for (size_t i = 0; i < utf8.size();) {
        suma += d_->Przesuniecie(NastepnyZnakUtf8(utf8, i), pikseleEm);
        if (suma >= Najwiecej) return static_cast<int>(Najwiecej);
    }
    return static_cast<int>(suma);
}

int MiernikTekstu::SzerokoscTekstu(std::string_view utf8) { return Szerokosc(utf8, 56); }
int MiernikTekstu::SzerokoscTekstuPionowego(std::string_view utf8) { return Szerokosc(utf8, 48); }

const std::string& MiernikTekstu::SciezkaCzcionki() const { return d_->sciezka; }
const std::string& MiernikTekstu::NazwaRodziny() const { return d_->rodzina; }

} // namespace wg
