/*
 * Reads a text DXF drawing into a TRysunek of primitives (polylines, ellipses, points, texts,
 * filled polygons) in two passes over the same text. The first pass takes the HEADER variables
 * (text encoding, units, base point, extent), the LAYER table and every block's objects. The
 * second walks ENTITIES object by object through Obiekt, under a transform that INSERT and
 * DIMENSION compose as they expand blocks recursively. Every object and point is charged to one
 * budget and block nesting is capped, so an oversized or self-inserting file ends in an error or
 * in skipped objects. Unhandled object types are counted by name in Pominiete.
 */
#include "RysunekDxf.h"

#include "BladPliku.h"
#include "OperacjePlikowe.h"
#include "ParyDxf.h"
#include "podstawa/Cp1250.h"
#include "podstawa/Komunikaty.h"
#include "files/StrumienWKR.h"
#include "podstawa/Utf8.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <numbers>
#include <set>
#include <unordered_map>

namespace wg {

namespace {

// The 256-colour index, 0x00BBGGRR; 0 (by block) and 7 (white on a dark screen) are black.
constexpr int32_t TablicaAci[256] = {
    0x000000, 0x0000FF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFF0000, 0xFF00FF, 0xFFFFFF,
    0x808080, 0xC0C0C0, 0x0000FF, 0x7F7FFF, 0x0000A5, 0x5252A5, 0x00007F, 0x3F3F7F,
    0x00004C, 0x26264C, 0x000026, 0x131326, 0x003FFF, 0x7F9FFF, 0x0029A5, 0x5267A5,
    0x001F7F, 0x3F4F7F, 0x00134C, 0x262F4C, 0x000926, 0x131726, 0x007FFF, 0x7FBFFF,
    0x0052A5, 0x527CA5, 0x003F7F, 0x3F5F7F, 0x00264C, 0x26394C, 0x001326, 0x131C26,
    0x00BFFF, 0x7FDFFF, 0x007CA5, 0x5291A5, 0x005F7F, 0x3F6F7F, 0x00394C, 0x26424C,
    0x001C26, 0x132126, 0x00FFFF, 0x7FFFFF, 0x00A5A5, 0x52A5A5, 0x007F7F, 0x3F7F7F,
    0x004C4C, 0x264C4C, 0x002626, 0x132626, 0x00FFBF, 0x7FFFDF, 0x00A57C, 0x52A591,
    0x007F5F, 0x3F7F6F, 0x004C39, 0x264C42, 0x00261C, 0x132621, 0x00FF7F, 0x7FFFBF,
    0x00A552, 0x52A57C, 0x007F3F, 0x3F7F5F, 0x004C26, 0x264C39, 0x002613, 0x13261C,
    0x00FF3F, 0x7FFF9F, 0x00A529, 0x52A567, 0x007F1F, 0x3F7F4F, 0x004C13, 0x264C2F,
    0x002609, 0x132617, 0x00FF00, 0x7FFF7F, 0x00A500, 0x52A552, 0x007F00, 0x3F7F3F,
    0x004C00, 0x264C26, 0x002600, 0x132613, 0x3FFF00, 0x9FFF7F, 0x29A500, 0x67A552,
    0x1F7F00, 0x4F7F3F, 0x134C00, 0x2F4C26, 0x092600, 0x175813, 0x7FFF00, 0xBFFF7F,
    0x52A500, 0x7CA552, 0x3F7F00, 0x5F7F3F, 0x264C00, 0x394C26, 0x132600, 0x1C5813,
    0xBFFF00, 0xDFFF7F, 0x7CA500, 0x91A552, 0x5F7F00, 0x6F7F3F, 0x394C00, 0x424C26,
    0x1C2600, 0x585813, 0xFFFF00, 0xFFFF7F, 0xA5A500, 0xA5A552, 0x7F7F00, 0x7F7F3F,
    0x4C4C00, 0x4C4C26, 0x262600, 0x585813, 0xFFBF00, 0xFFDF7F, 0xA57C00, 0xA59152,
    0x7F5F00, 0x7F6F3F, 0x4C3900, 0x7E4226, 0x261C00, 0x585813, 0xFF7F00, 0xFFBF7F,
    0xA55200, 0xA57C52, 0x7F3F00, 0x7F5F3F, 0x4C2600, 0x7E3926, 0x261300, 0x581C13,
    0xFF3F00, 0xFF9F7F, 0xA52900, 0xA56752, 0x7F1F00, 0x7F4F3F, 0x4C1300, 0x7E2F26,
    0x260900, 0x581713, 0xFF0000, 0xFF7F7F, 0xA50000, 0xA55252, 0x7F0000, 0x7F3F3F,
    0x4C0000, 0x7E2626, 0x260000, 0x581313, 0xFF003F, 0xFF7F9F, 0xA50029, 0xA55267,
    0x7F001F, 0x7F3F4F, 0x4C0013, 0x7E262F, 0x260009, 0x581317, 0xFF007F, 0xFF7FBF,
    0xA50052, 0xA5527C, 0x7F003F, 0x7F3F5F, 0x4C0026, 0x7E2639, 0x260013, 0x58131C,
    0xFF00BF, 0xFF7FDF, 0xA5007C, 0xA55291, 0x7F005F, 0x7F3F6F, 0x4C0039, 0x4C2642,
    0x26001C, 0x581358, 0xFF00FF, 0xFF7FFF, 0xA500A5, 0xA552A5, 0x7F007F, 0x7F3F7F,
    0x4C004C, 0x4C264C, 0x260026, 0x581358, 0xBF00FF, 0xDF7FFF, 0x7C00A5, 0x9152A5,
    0x5F007F, 0x6F3F7F, 0x39004C, 0x42264C, 0x1C0026, 0x581358, 0x7F00FF, 0xBF7FFF,
    0x5200A5, 0x7C52A5, 0x3F007F, 0x5F3F7F, 0x26004C, 0x39264C, 0x130026, 0x1C1358,
    0x3F00FF, 0x9F7FFF, 0x2900A5, 0x6752A5, 0x1F007F, 0x4F3F7F, 0x13004C, 0x2F264C,
    0x090026, 0x171358, 0x000000, 0x656565, 0x666666, 0x999999, 0xCCCCCC, 0xFFFFFF,
};

constexpr double Pi = std::numbers::pi;

// ---- Errors ------------------------------------------------------------------------------

[[noreturn]] void Blad(long long wiersz, const std::string& przyczyna) {
    // The message carries the DXF line and the cause; WczytajRysunekDxf adds the path.
    throw BladPliku(TekstKomunikatu(KomunikatRysunekDxf, {std::to_string(wiersz), przyczyna}));
}

// ---- Objects -----------------------------------------------------------------------------

// One object of a section: its kind, the line of its "0" group, and its groups.
struct TObiekt {
    // Typ points into the text being read, so it stays valid only while that text does.
    std::string_view Typ;
    long long Wiersz = 0;
    std::vector<TParaDxf> Grupy;

    // The first group with the code wins; codes that repeat (the many 10 groups of a LWPOLYLINE)
    // are walked over Grupy directly.
    const TParaDxf* Grupa(int kod) const {
        for (const TParaDxf& g : Grupy)
            if (g.Kod == kod) return &g;
        return nullptr;
    }
    // A value that does not parse as a number stops the read, reporting the line after the pair's
    // recorded line.
    static double Liczba(const TParaDxf& g) {
        double v = 0.0;
        if (!LiczbaDxf(g.Wartosc, v))
            Blad(g.Wiersz + 1, TekstKomunikatu(PrzyczynaDxfLiczba, {CytatWKR(g.Wartosc), std::to_string(g.Kod)}));
        return v;
    }
    double Wartosc(int kod, double domyslna = 0.0) const {
        const TParaDxf* g = Grupa(kod);
        return g ? Liczba(*g) : domyslna;
    }
    long long Calkowita(int kod, long long domyslna = 0) const {
        const double v = Wartosc(kod, static_cast<double>(domyslna));
        // The value is clamped to the 32-bit range before the cast, so e.g. 1e12 becomes
        // 2147483647; fractions are cut toward zero.
        return static_cast<long long>(std::clamp(v, -2147483648.0, 2147483647.0));
    }
    std::string_view Tekst(int kod) const {
        const TParaDxf* g = Grupa(kod);
        return g ? g->Wartosc : std::string_view();
    }
};

// ---- Geometry ----------------------------------------------------------------------------

// x' = a x + b y + e, y' = c x + d y + f
struct TMacierz {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    TPunktRysunku operator()(TPunktRysunku p) const { return {a * p.X + b * p.Y + e, c * p.X + d * p.Y + f}; }
    // Applies only the linear part, for directions and axis lengths that the offsets e and f must
    // not move.
    TPunktRysunku Wektor(TPunktRysunku v) const { return {a * v.X + b * v.Y, c * v.X + d * v.Y}; }
    // This after m: first m, then this.
    TMacierz Po(const TMacierz& m) const {
        // The composite maps p to this(m(p)): the linear parts multiply and m's offset is carried
        // through this's linear part before e and f are added.
        return {a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d, a * m.e + b * m.f + e,
                c * m.e + d * m.f + f};
    }
    static TMacierz Przesuniecie(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static TMacierz Obrot(double stopnie) {
        const double k = stopnie * Pi / 180.0, cs = std::cos(k), sn = std::sin(k);
        // Counter-clockwise by the given degrees.
        return {cs, -sn, sn, cs, 0, 0};
    }
    static TMacierz Skala(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    // The largest stretch of a length.
    double Skala() const { return std::max({std::hypot(a, c), std::hypot(b, d), 1e-300}); }
};

struct TWektor3 {
    double x = 0, y = 0, z = 0;
};

TWektor3 Iloczyn(TWektor3 u, TWektor3 v) { return {u.y * v.z - u.z * v.y, u.z * v.x - u.x * v.z, u.x * v.y - u.y * v.x}; }

TWektor3 Jednostkowy(TWektor3 v) {
    const double l = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // A zero vector becomes the z axis instead of dividing by zero.
    return l > 0 ? TWektor3{v.x / l, v.y / l, v.z / l} : TWektor3{0, 0, 1};
}

TWektor3 Normalna(const TObiekt& o) {
    // Extrusion direction from groups 210, 220, 230, defaulting to +z; an all-zero one is taken as
    // +z.
    TWektor3 n{o.Wartosc(210, 0), o.Wartosc(220, 0), o.Wartosc(230, 1)};
    if (n.x == 0 && n.y == 0 && n.z == 0) n.z = 1;
    return Jednostkowy(n);
}

// The object coordinate system of a 2D object: its x and y axes in the world by the
// arbitrary-axis rule, its elevation along the normal; the world's x and y are kept.
TMacierz UkladObiektu(TWektor3 n, double wzniesienie) {
    // The plain +z normal needs no change; an elevation along z cannot move x or y.
    if (n.x == 0 && n.y == 0 && n.z > 0) return TMacierz::Przesuniecie(0, 0);
    // Within 1/64 of the z axis in both x and y, the object's x axis is world y × n, otherwise
    // world z × n; its y axis is n × x.
    const bool blisko = std::abs(n.x) < 1.0 / 64 && std::abs(n.y) < 1.0 / 64;
    const TWektor3 ax = Jednostkowy(Iloczyn(blisko ? TWektor3{0, 1, 0} : TWektor3{0, 0, 1}, n));
    const TWektor3 ay = Jednostkowy(Iloczyn(n, ax));
    // The columns are the axes; only their x and y parts and those of the elevation offset are
    // kept, which projects the object onto the world plan.
    return {ax.x, ay.x, ax.y, ay.y, n.x * wzniesienie, n.y * wzniesienie};
}

// DXF keeps a point's y in the code ten above its x, as 10 and 20 or 11 and 21.
TPunktRysunku Punkt(const TObiekt& o, int kodX) { return {o.Wartosc(kodX), o.Wartosc(kodX + 10)}; }

// ---- Texts -------------------------------------------------------------------------------

int Szesnastkowa(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

// "\U+XXXX" at s[i]: the character, i moved past it.
bool Unikod(std::string_view s, size_t& i, std::string& w) {
    // Needs seven characters: a backslash, U or u, a plus and four hex digits; otherwise i and w
    // are left untouched.
    if (i + 7 > s.size() || s[i] != '\\' || (s[i + 1] != 'U' && s[i + 1] != 'u') || s[i + 2] != '+') return false;
    char32_t c = 0;
    for (size_t k = i + 3; k < i + 7; ++k) {
        const int h = Szesnastkowa(s[k]);
        if (h < 0) return false;
        c = c * 16 + static_cast<char32_t>(h);
    }
    // Surrogate code points cannot stand alone in UTF-8, so they become the replacement character.
    DopiszUtf8(w, c >= 0xD800 && c < 0xE000 ? ZnakZastepczy : c);
    i += 7;
    return true;
}

// The special characters of a line of text: %%d, %%p, %%c, %%%, %%nnn; %%u, %%o, %%k
// (underline, overline, strike-out switches) are dropped.
std::string ZnakiSpecjalne(std::string_view s) {
    std::string w;
    for (size_t i = 0; i < s.size();) {
        if (Unikod(s, i, w)) continue;
        // A %% needs a third character; a trailing %% is copied as it is.
        if (s[i] == '%' && i + 2 < s.size() && s[i + 1] == '%') {
            const char k = static_cast<char>(std::tolower(static_cast<unsigned char>(s[i + 2])));
            const char* zamiana = k == 'd' ? "°" : k == 'p' ? "±" : k == 'c' ? "⌀" : k == '%' ? "%" : nullptr;
            if (zamiana || k == 'u' || k == 'o' || k == 'k') {
                if (zamiana) w += zamiana;
                i += 3;
                continue;
            }
            if (k >= '0' && k <= '9') {
                size_t j = i + 2;
                unsigned kod = 0;
                while (j < s.size() && j < i + 5 && s[j] >= '0' && s[j] <= '9') kod = kod * 10 + static_cast<unsigned>(s[j++] - '0');
                DopiszUtf8(w, kod < 256 ? ZnakCp1250(static_cast<unsigned char>(kod)) : ZnakZastepczy);
                i = j;
                continue;
            }
        }
        w += s[i++];
    }
    return w;
}

// The lines of an MTEXT without its formatting: \P breaks a line; \~ is a blank; \\, \{,
// \} are the characters; \S a^b; is "a/b"; codes with a value (\H2.5x; \fArial|b0; ...)
// and the switches (\L, \O, \K, ...) go, and so do the braces of groups.
std::vector<std::string> LinieMtext(std::string_view s) {
    // Starts with one empty line so that text before any line break has a place.
    std::vector<std::string> linie(1);
    for (size_t i = 0; i < s.size();) {
        const char c = s[i];
        if (c == '{' || c == '}') {
            ++i;
            continue;
        }
        // Plain characters, and a lone trailing backslash, are kept as text.
        if (c != '\\' || i + 1 >= s.size()) {
            linie.back() += c;
            ++i;
            continue;
        }
        // \U+XXXX is tried first so that \U is not handled as an unknown code.
        if (Unikod(s, i, linie.back())) continue;
        const char k = s[i + 1];
        i += 2;
        switch (k) {
        case 'P':
        case 'X':
            linie.emplace_back();
            break;
        case '~':
            linie.back() += ' ';
            break;
        case '\\':
        case '{':
        case '}':
            linie.back() += k;
            break;
        case 'M':
            i = std::min(s.size(), i + 6); // a double-byte character "+nXXXX", not shown
            break;
        // Stacked text runs to its semicolon, or to the end when there is none, with ^ or # turned
        // into /; e.g. \S1^2; gives 1/2.
        case 'S': {
            const size_t z = s.find(';', i);
            std::string ulamek(s.substr(i, (z == std::string_view::npos ? s.size() : z) - i));
            for (char& u : ulamek)
                if (u == '^' || u == '#') u = '/';
            linie.back() += ulamek;
            i = z == std::string_view::npos ? s.size() : z + 1;
            break;
        }
        // These codes carry a value up to ';' and are dropped with it; with no ';' the rest of the
        // string goes.
        case 'A': case 'C': case 'c': case 'F': case 'f': case 'H': case 'Q': case 'T': case 'W': case 'p': {
            const size_t z = s.find(';', i);
            i = z == std::string_view::npos ? s.size() : z + 1;
            break;
        }
        // Switches without a value: only the code itself is dropped.
        case 'L': case 'l': case 'O': case 'o': case 'K': case 'k': case 'N':
            break;
        // Any other escaped character is kept, without its backslash.
        default:
            linie.back() += k;
            break;
        }
    }
    return linie;
}

// ---- Line types --------------------------------------------------------------------------

int32_t StylZTypuLinii(std::string_view nazwa) {
    std::string n(nazwa);
    // Matched case-insensitively as substrings, in order: DASHDOT, CENTER and DIVIDE are tested
    // before DOT and DASH, so "DASHDOT2" is dash-dot while "DASHED" falls through to dashed.
    for (char& c : n) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto ma = [&](const char* s) { return n.find(s) != std::string::npos; };
    if (ma("DASHDOT") || ma("CENTER") || ma("ISO04") || ma("ISO10")) return StylPiora::KreskaKropka;
    if (ma("DIVIDE") || ma("PHANTOM") || ma("ISO05") || ma("ISO12")) return StylPiora::KreskaKropkaKropka;
    if (ma("DOT") || ma("ISO07")) return StylPiora::Kropkowy;
    if (ma("DASH") || ma("HIDDEN") || ma("ISO02") || ma("ISO03")) return StylPiora::Kreskowy;
    return StylPiora::Ciagly;
}

// Only `a` is folded to capitals, so `b` must be given in capitals; Rowne("Line", "LINE") is true,
// Rowne("LINE", "Line") false.
bool Rowne(std::string_view a, const char* b) {
    const std::string_view c(b);
    return a.size() == c.size() &&
           std::equal(a.begin(), a.end(), c.begin(), [](char x, char y) { return std::toupper(static_cast<unsigned char>(x)) == y; });
}

// ---- The reader --------------------------------------------------------------------------

// $INSUNITS: metres per unit.
constexpr double MetryJednostki[] = {0,       0.0254, 0.3048, 1609.344, 0.001,  0.01,
                                     1,       1000,   2.54e-8, 2.54e-5, 0.9144, 1e-10,
                                     1e-9,    1e-6,   0.1,     10,      100,    1e9,
                                     1.495978707e11,  9.4607304725808e15,       3.0856775814913673e16,
                                     1200.0 / 3937.0};

// Upper-case copy used as the key for layers, blocks and skip counts.
std::string Duze(std::string_view s) {
    std::string w(s);
    for (char& c : w) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return w;
}

struct TWarstwaDxf {
    int32_t Kolor = 0;
    int32_t StylLinii = StylPiora::Ciagly;
};

// Baza is subtracted from each object of the block when it is inserted.
struct TBlok {
    TPunktRysunku Baza;
    std::vector<TObiekt> Obiekty;
};

// What an insert hands down to the objects of its block.
struct TKontekst {
    TMacierz M;
    std::string Warstwa;
    int32_t Kolor = 0;
    int32_t StylLinii = StylPiora::Ciagly;
    // Block nesting depth, 0 for ENTITIES; at NajglebszeBloki further INSERT and DIMENSION
    // expansion is skipped.
    int Glebokosc = 0;
};

struct TStyl {
    std::string Warstwa;
    int32_t Kolor = 0;
    int32_t StylLinii = StylPiora::Ciagly;
};

// A POLYLINE waiting for its VERTEX objects and SEQEND.
struct TSekwencja {
    bool Otwarta = false;
    bool Pominieta = false; // a mesh: its vertices are passed over
    bool Zamknieta = false;
    TMacierz M;
    TStyl Styl;
    // Chord tolerance already divided by the stretch of M.
    double Tolerancja = 0;
    std::vector<TPunktRysunku> Wierzcholki;
    std::vector<double> Wybrzuszenia;
};

class TCzytnik {
  public:
    // Only a view of the text and a reference to the options are kept; both must outlive the
    // reader.
    TCzytnik(std::string_view tresc, const TOpcjeDxf& o) : t_(tresc), o_(o) {}

    TRysunek Czytaj() {
        if (DxfBinarny(t_)) throw BladPliku(KomunikatTerenuDxfBinarny);
        if (t_.size() >= std::numeric_limits<uint32_t>::max()) throw BladPliku(KomunikatBleduOdczytu, PrzyczynaPlikZaDuzy);
        try {
            Pierwszy();
            // A tolerance that is not positive (zero, negative or NaN) becomes one millimetre in
            // drawing units: 1 unit when a unit is 0.001 m, 0.001 when it is 1 m; unknown units
            // give 0.001.
            double t = o_.TolerancjaCieciwy;
            if (!(t > 0)) t = r_.MetrowNaJednostke > 0 ? 0.001 / r_.MetrowNaJednostke : 0.001;
            r_.TolerancjaCieciwy = t;
            // Pass two needs the layers, blocks, text size and encoding that pass one gathered.
            Drugi();
        } catch (const BladParyDxf& b) {
            // Errors at the pair level get the same message with their line.
            Blad(b.Wiersz(), b.what());
        }
        return std::move(r_);
    }

  private:
    // ---- Pass one: the header, the layers and the blocks; the file must end with EOF ----

    void Pierwszy() {
        TCzytnikParDxf cz(t_);
        enum class Sekcja { Poza, Naglowek, Tabele, Bloki, Inna } sekcja = Sekcja::Poza;
        bool nazwaSekcji = false, eof = false;
        std::optional<TObiekt> obiekt;
        std::string_view zmienna;
        TBlok* blok = nullptr;
        // Run at each 0 group to finish the object before it: in TABLES a LAYER is registered; in
        // BLOCKS, BLOCK opens a block under its upper-case name (a repeated name replaces the
        // earlier block), ENDBLK closes it, and objects in between join the open block. Objects
        // outside an open block are dropped.
        const auto zamknij = [&] {
            if (!obiekt) return;
            if (sekcja == Sekcja::Tabele && Rowne(obiekt->Typ, "LAYER")) Warstwa(*obiekt);
            else if (sekcja == Sekcja::Bloki) {
                if (Rowne(obiekt->Typ, "BLOCK")) {
                    // Name and base point come from the BLOCK object's groups, all gathered by the
                    // time it is closed.
                    blok = &bloki_[Duze(obiekt->Tekst(2))];
                    *blok = TBlok{Punkt(*obiekt, 10), {}};
                } else if (Rowne(obiekt->Typ, "ENDBLK")) blok = nullptr;
                else if (blok) blok->Obiekty.push_back(std::move(*obiekt));
            }
            obiekt.reset();
        };
        while (const std::optional<TParaDxf> g = cz.Nastepna()) {
            if (g->Kod == 0) {
                zamknij();
                // SECTION only marks that the next 2 group names the section.
                nazwaSekcji = Rowne(g->Wartosc, "SECTION");
                if (Rowne(g->Wartosc, "EOF")) {
                    eof = true;
                    break;
                }
                if (Rowne(g->Wartosc, "ENDSEC")) sekcja = Sekcja::Poza;
                // Pass one gathers objects only in TABLES and BLOCKS; ENTITIES waits for pass two.
                if (sekcja == Sekcja::Tabele || sekcja == Sekcja::Bloki) obiekt = TObiekt{g->Wartosc, g->Wiersz, {}};
                continue;
            }
            if (nazwaSekcji && g->Kod == 2) {
                nazwaSekcji = false;
                sekcja = Rowne(g->Wartosc, "HEADER") ? Sekcja::Naglowek
                         : Rowne(g->Wartosc, "TABLES") ? Sekcja::Tabele
                         : Rowne(g->Wartosc, "BLOCKS") ? Sekcja::Bloki
                                                       : Sekcja::Inna;
                continue;
            }
            if (sekcja == Sekcja::Naglowek) {
                // Header values follow the 9 group naming their variable; that name holds until
                // the next 9.
                if (g->Kod == 9) zmienna = g->Wartosc;
                else Zmienna(zmienna, *g);
            } else if (obiekt) {
                obiekt->Grupy.push_back(*g);
            }
        }
        // A text without EOF fails at its last line even when all else parsed.
        if (!eof) Blad(cz.Wiersze(), PrzyczynaDxfBezEof);
        // Writers that never computed the extent leave it inverted (1e20 and -1e20).
        if (r_.ZakresPliku && (r_.ZakresPliku->Min.X > r_.ZakresPliku->Max.X || r_.ZakresPliku->Min.Y > r_.ZakresPliku->Max.Y))
            r_.ZakresPliku.reset();
    }

    void Zmienna(std::string_view nazwa, const TParaDxf& g) {
        const auto liczba = [&] { return TObiekt::Liczba(g); };
        if (nazwa == "$ACADVER" && g.Kod == 1) {
            // AC1021 (release 2007) and later keep their texts in UTF-8.
            utf8_ = g.Wartosc.size() >= 6 && g.Wartosc.substr(0, 2) == "AC" && g.Wartosc.substr(2) >= "1021";
        } else if (nazwa == "$DWGCODEPAGE" && g.Kod == 3) {
            // Only this code page forces the 1250 conversion; otherwise Tekst relies on its UTF-8
            // check.
            cp1250_ = Rowne(g.Wartosc, "ANSI_1250");
        } else if (nazwa == "$INSUNITS" && g.Kod == 70) {
            const double v = liczba();
            // A negative or too large code gives 0, meaning unknown units; a fractional code is
            // cut by the cast, so 4.7 reads entry 4.
            r_.MetrowNaJednostke = v >= 0 && v < std::size(MetryJednostki) ? MetryJednostki[static_cast<size_t>(v)] : 0.0;
        } else if (nazwa == "$TEXTSIZE" && g.Kod == 40) {
            const double v = liczba();
            // A size that is not positive leaves the 2.5 default.
            if (v > 0) wysokoscTekstu_ = v;
        } else if (g.Kod == 10 || g.Kod == 20) {
            // $INSBASE fills the base point, $EXTMIN and $EXTMAX the extent, which the first of
            // them creates; each coordinate comes from its own 10 or 20 group.
            TPunktRysunku* p = nazwa == "$INSBASE" ? &r_.Baza : nullptr;
            if (nazwa == "$EXTMIN" || nazwa == "$EXTMAX") {
                if (!r_.ZakresPliku) r_.ZakresPliku = TProstokatRysunku{};
                p = nazwa == "$EXTMIN" ? &r_.ZakresPliku->Min : &r_.ZakresPliku->Max;
            }
            if (p) (g.Kod == 10 ? p->X : p->Y) = liczba();
        }
    }

    void Warstwa(const TObiekt& o) {
        // The name is converted for display, but layers are keyed by its upper-case form, so
        // "Wall" and "WALL" are one layer.
        const std::string nazwa = Tekst(o.Tekst(2));
        const long long aci = o.Calkowita(62, 7);
        const long long flagi = o.Calkowita(70, 0);
        TWarstwaDxf w;
        // A 420 true colour overrides the index; a negative index gives its absolute value as the
        // colour and, below, marks the layer hidden, as does bit 1 of group 70.
        w.Kolor = o.Grupa(420) ? KolorPelny(o.Calkowita(420)) : KolorAci(static_cast<int>(std::min(std::llabs(aci), 255LL)));
        w.StylLinii = StylZTypuLinii(o.Tekst(6));
        warstwy_[Duze(nazwa)] = w;
        // A layer defined twice keeps its first entry in Warstwy while warstwy_ takes the later
        // colour and style.
        if (znaneWarstwy_.insert(Duze(nazwa)).second) r_.Warstwy.push_back({nazwa, w.Kolor, aci >= 0 && (flagi & 1) == 0});
    }

    static int32_t KolorPelny(long long rgb) {
        const auto v = static_cast<uint32_t>(rgb);
        // Reverses the byte order of the 0xRRGGBB value into the 0x00BBGGRR form TablicaAci uses;
        // e.g. 0xFF8000 becomes 0x0080FF.
        return static_cast<int32_t>(((v & 0xFF) << 16) | (v & 0xFF00) | ((v >> 16) & 0xFF));
    }

    // ---- Pass two: the objects of ENTITIES, one by one as they are read ----

    void Drugi() {
        // A fresh pair reader starts again from the top; only ENTITIES objects are collected.
        TCzytnikParDxf cz(t_);
        bool nazwaSekcji = false, encje = false;
        std::optional<TObiekt> obiekt;
        TSekwencja sekwencja;
        // The root context: identity transform, depth 0.
        const TKontekst glowny;
        const auto zamknij = [&] {
            if (!obiekt) return;
            // Records the object's line so that budget errors can name it.
            wiersz_ = obiekt->Wiersz;
            Obiekt(*obiekt, glowny, sekwencja, false);
            obiekt.reset();
        };
        while (const std::optional<TParaDxf> g = cz.Nastepna()) {
            if (g->Kod == 0) {
                zamknij();
                nazwaSekcji = Rowne(g->Wartosc, "SECTION");
                if (Rowne(g->Wartosc, "EOF")) break;
                if (Rowne(g->Wartosc, "ENDSEC")) {
                    // A POLYLINE still open when the section ends is finished here, so its
                    // vertices are drawn even without SEQEND.
                    ZakonczSekwencje(sekwencja);
                    encje = false;
                }
                if (encje) obiekt = TObiekt{g->Wartosc, g->Wiersz, {}};
                continue;
            }
            if (nazwaSekcji && g->Kod == 2) {
                nazwaSekcji = false;
                encje = Rowne(g->Wartosc, "ENTITIES");
                continue;
            }
            if (obiekt) obiekt->Grupy.push_back(*g);
        }
        // Finishes whatever is still open once the pairs run out.
        zamknij();
        ZakonczSekwencje(sekwencja);
    }

    std::string Tekst(std::string_view s) const {
        // UTF-8 files are repaired as UTF-8; files declared as 1250, or any text that is not valid
        // UTF-8, are converted from 1250; valid UTF-8 in other files is kept.
        if (utf8_) return NaprawUtf8(s);
        if (cp1250_ || !PoprawnyUtf8(s)) return Cp1250NaUtf8(s);
        return std::string(s);
    }

    // Objects, vertices and curve points, blocks included, all add to one count for the whole
    // read; passing NajwiecejPunktow stops it with the current ENTITIES object's line.
    void Zuzyj(size_t ile) {
        budzet_ += ile;
        if (budzet_ > o_.NajwiecejPunktow)
            Blad(wiersz_, TekstKomunikatu(PrzyczynaDxfZaDuzo, {std::to_string(o_.NajwiecejPunktow)}));
    }

    void Pomin(std::string_view typ) { ++r_.Pominiete[Duze(typ)]; }

    TStyl Styl(const TObiekt& o, const TKontekst& k) {
        TStyl s;
        const std::string_view surowa = o.Tekst(8);
        // An object without a layer is on "0"; inside a block, layer 0 takes the inserting
        // object's layer.
        s.Warstwa = surowa.empty() ? std::string("0") : Tekst(surowa);
        if (k.Glebokosc > 0 && s.Warstwa == "0") s.Warstwa = k.Warstwa;
        const std::string klucz = Duze(s.Warstwa);
        TWarstwaDxf w;
        if (const auto it = warstwy_.find(klucz); it != warstwy_.end()) w = it->second;
        // A layer used but never defined is listed once, with colour 0 and shown.
        if (znaneWarstwy_.insert(klucz).second) r_.Warstwy.push_back({s.Warstwa, w.Kolor, true});
        // Colour order: a 420 true colour first; ACI 0 takes the insert's colour; 256 (also the
        // default), negative or larger values take the layer's; 1 to 255 go through KolorAci.
        const long long aci = o.Calkowita(62, 256);
        if (o.Grupa(420)) s.Kolor = KolorPelny(o.Calkowita(420));
        else if (aci == 0) s.Kolor = k.Kolor;
        else if (aci >= 256 || aci < 0) s.Kolor = w.Kolor;
        else s.Kolor = KolorAci(static_cast<int>(aci));
        const std::string_view typ = o.Tekst(6);
        // No line type or BYLAYER takes the layer's, BYBLOCK the insert's, and any other name is
        // matched by StylZTypuLinii.
        if (typ.empty() || Rowne(typ, "BYLAYER")) s.StylLinii = w.StylLinii;
        else if (Rowne(typ, "BYBLOCK")) s.StylLinii = k.StylLinii;
        else s.StylLinii = StylZTypuLinii(typ);
        return s;
    }

    static TPrymityw Nowy(TRodzajPrymitywu rodzaj, const TStyl& s) {
        TPrymityw p;
        p.Rodzaj = rodzaj;
        p.Kolor = s.Kolor;
        p.StylLinii = s.StylLinii;
        p.Warstwa = s.Warstwa;
        return p;
    }

    void Dodaj(TPrymityw&& p) {
        // The budget counts every point, holes included.
        size_t n = p.Punkty.size();
        for (const auto& o : p.Otwory) n += o.size();
        Zuzyj(n);
        r_.Prymitywy.push_back(std::move(p));
    }

    // Divided by the transform's largest stretch so that arcs stay within the tolerance in world
    // units; a block scaled by 10 gets a tenth of it.
    double Tolerancja(const TMacierz& m) const { return r_.TolerancjaCieciwy / m.Skala(); }

    // A polyline's vertices with their bulges, in its own coordinates.
    std::vector<TPunktRysunku> Wierzcholki(const std::vector<TPunktRysunku>& w, const std::vector<double>& b,
                                           bool zamknieta, double tolerancja) {
        std::vector<TPunktRysunku> pp;
        if (w.empty()) return pp;
        pp.push_back(w.front());
        // An open polyline has one segment fewer than its vertices; a closed one adds a segment
        // back to the first vertex through the modulo.
        const size_t odcinki = zamknieta ? w.size() : w.size() - 1;
        for (size_t i = 0; i < odcinki; ++i) {
            const TPunktRysunku q = w[(i + 1) % w.size()];
            // Bulge i belongs to the segment leaving vertex i; a missing bulge counts as straight.
            const double wybrzuszenie = i < b.size() ? b[i] : 0.0;
            if (wybrzuszenie == 0) pp.push_back(q);
            else {
                // The arc runs from the last point appended to q; its points are charged to the
                // budget.
                const auto luk = LukWybrzuszenia(pp.back(), q, wybrzuszenie, tolerancja);
                Zuzyj(luk.size());
                pp.insert(pp.end(), luk.begin(), luk.end());
            }
        }
        return pp;
    }

    void Lamana(std::vector<TPunktRysunku> pp, const TMacierz& m, const TStyl& s) {
        // Fewer than two points draw nothing.
        if (pp.size() < 2) return;
        TPrymityw p = Nowy(TRodzajPrymitywu::Lamana, s);
        for (TPunktRysunku& q : pp) q = m(q);
        p.Punkty = std::move(pp);
        Dodaj(std::move(p));
    }

    void ZakonczSekwencje(TSekwencja& s) {
        if (!s.Otwarta) return;
        s.Otwarta = false;
        // Meshes and polylines with fewer than two vertices end without a primitive; the next
        // POLYLINE resets the whole sequence in any case.
        if (s.Pominieta || s.Wierzcholki.size() < 2) return;
        Lamana(Wierzcholki(s.Wierzcholki, s.Wybrzuszenia, s.Zamknieta, s.Tolerancja), s.M, s.Styl);
        s.Wierzcholki.clear();
        s.Wybrzuszenia.clear();
    }

    // A text's anchor, height and angle in its own coordinates, placed into the world.
    void Napis(std::string tekst, TPunktRysunku kotwica, double h, double kat, TWyrownaniePoziome wp,
               TWyrownaniePionowe wv, const TMacierz& m, const TStyl& s) {
        // Empty or all-blank texts draw nothing.
        if (tekst.find_first_not_of(' ') == std::string::npos) return;
        const double k = kat * Pi / 180.0;
        const TPunktRysunku d = m.Wektor({std::cos(k), std::sin(k)});
        // Height is the transformed up vector's part across the transformed direction; e.g. scale
        // (2, 3) at angle 0 gives d = (2, 0), u = (0, 3h) and height 3h.
        const TPunktRysunku u = m.Wektor({-std::sin(k) * h, std::cos(k) * h});
        const double ld = std::hypot(d.X, d.Y);
        // A direction that the transform collapses draws nothing.
        if (!(ld > 0)) return;
        TPrymityw p = Nowy(TRodzajPrymitywu::Napis, s);
        p.Punkty = {m(kotwica)};
        p.Tekst = std::move(tekst);
        p.Wysokosc = std::abs(d.X * u.Y - d.Y * u.X) / ld;
        p.Kat = std::atan2(d.Y, d.X) * 180.0 / Pi;
        p.WyrownaniePoziome = wp;
        p.WyrownaniePionowe = wv;
        // Texts have no fill.
        p.KolorWypelnienia = BrakKoloru;
        Dodaj(std::move(p));
    }

    void Obiekt(const TObiekt& o, const TKontekst& k, TSekwencja& sekwencja, bool wBloku) {
        // Each object costs one unit before anything else, even when it is then skipped.
        Zuzyj(1);
        const std::string_view typ = o.Typ;
        // While a POLYLINE is open, VERTEX objects feed it; any other object closes it first, and
        // a SEQEND stops there.
        if (sekwencja.Otwarta) {
            if (Rowne(typ, "VERTEX")) {
                // Spline frame points are not on the curve; the fitted points are.
                if (!sekwencja.Pominieta && (o.Calkowita(70) & 16) == 0) {
                    sekwencja.Wierzcholki.push_back(Punkt(o, 10));
                    sekwencja.Wybrzuszenia.push_back(o.Wartosc(42));
                    Zuzyj(1);
                }
                return;
            }
            ZakonczSekwencje(sekwencja);
            if (Rowne(typ, "SEQEND")) return;
        }
        if (o.Calkowita(67) == 1) { // paper space
            Pomin(typ);
            return;
        }
        // A VERTEX or SEQEND with no open POLYLINE is ignored and not counted.
        if (Rowne(typ, "SEQEND") || Rowne(typ, "VERTEX")) return;
        // Attribute definitions inside blocks are dropped silently; only top-level ones count as
        // skipped.
        if (Rowne(typ, "ATTDEF")) {
            if (!wBloku) Pomin(typ);
            return;
        }
        const TMacierz& m = k.M;
        if (Rowne(typ, "LINE")) {
            // LINE ignores its normal and uses the world's x and y.
            Lamana({Punkt(o, 10), Punkt(o, 11)}, m, Styl(o, k));
        } else if (Rowne(typ, "POINT")) {
            TPrymityw p = Nowy(TRodzajPrymitywu::Punkt, Styl(o, k));
            p.Punkty = {m(Punkt(o, 10))};
            Dodaj(std::move(p));
        } else if (Rowne(typ, "CIRCLE")) {
            const TMacierz mo = m.Po(UkladObiektu(Normalna(o), o.Wartosc(30)));
            const double r = o.Wartosc(40);
            if (!(r > 0)) return;
            TPrymityw p = Nowy(TRodzajPrymitywu::Elipsa, Styl(o, k));
            p.Punkty = {mo(Punkt(o, 10))};
            p.OsA = mo.Wektor({r, 0});
            p.OsB = mo.Wektor({0, r});
            Dodaj(std::move(p));
        } else if (Rowne(typ, "ARC")) {
            const TMacierz mo = m.Po(UkladObiektu(Normalna(o), o.Wartosc(30)));
            const double r = o.Wartosc(40);
            if (!(r > 0)) return;
            // Angles are brought below 360 and the end moved a turn forward when not past the
            // start, so the arc runs counter-clockwise; 350 to 10 becomes 350 to 370, and equal
            // angles give a full circle.
            double a0 = o.Wartosc(50), a1 = o.Wartosc(51);
            a0 = std::fmod(a0, 360.0);
            a1 = std::fmod(a1, 360.0);
            if (a1 <= a0) a1 += 360.0;
            Lamana(LukElipsy(Punkt(o, 10), {r, 0}, {0, r}, a0 * Pi / 180, a1 * Pi / 180, Tolerancja(mo)), mo, Styl(o, k));
        } else if (Rowne(typ, "ELLIPSE")) {
            Elipsa(o, k);
        } else if (Rowne(typ, "LWPOLYLINE")) {
            // LWPOLYLINE keeps its elevation in 38 and its vertices as repeated 10, 20, 42 groups.
            const TMacierz mo = m.Po(UkladObiektu(Normalna(o), o.Wartosc(38)));
            std::vector<TPunktRysunku> w;
            std::vector<double> b;
            for (const TParaDxf& g : o.Grupy) {
                // A 10 opens a vertex with bulge 0; the 20 and 42 that follow fill it in.
                if (g.Kod == 10) {
                    w.push_back({TObiekt::Liczba(g), 0});
                    b.push_back(0);
                    Zuzyj(1);
                } else if (g.Kod == 20 && !w.empty()) w.back().Y = TObiekt::Liczba(g);
                else if (g.Kod == 42 && !b.empty()) b.back() = TObiekt::Liczba(g);
            }
            if (w.size() < 2) return;
            // Bit 1 of group 70 closes the outline.
            Lamana(Wierzcholki(w, b, (o.Calkowita(70) & 1) != 0, Tolerancja(mo)), mo, Styl(o, k));
        } else if (Rowne(typ, "POLYLINE")) {
            // Every POLYLINE opens a new sequence, even a mesh, so its VERTEX objects are
            // swallowed rather than drawn or counted as skipped.
            const long long f = o.Calkowita(70);
            sekwencja = TSekwencja{};
            sekwencja.Otwarta = true;
            if (f & (16 | 64)) {
                sekwencja.Pominieta = true;
                Pomin(typ);
                return;
            }
            sekwencja.Zamknieta = (f & 1) != 0;
            // With flag 8 the vertices are taken as they are, without the object coordinate
            // system.
            sekwencja.M = (f & 8) ? m : m.Po(UkladObiektu(Normalna(o), o.Wartosc(30)));
            sekwencja.Styl = Styl(o, k);
            sekwencja.Tolerancja = Tolerancja(sekwencja.M);
        } else if (Rowne(typ, "SPLINE")) {
            std::vector<TPunktRysunku> dopasowane, kontrolne;
            for (const TParaDxf& g : o.Grupy) {
                if (g.Kod == 11) dopasowane.push_back({TObiekt::Liczba(g), 0});
                else if (g.Kod == 21 && !dopasowane.empty()) dopasowane.back().Y = TObiekt::Liczba(g);
                else if (g.Kod == 10) kontrolne.push_back({TObiekt::Liczba(g), 0});
                else if (g.Kod == 20 && !kontrolne.empty()) kontrolne.back().Y = TObiekt::Liczba(g);
            }
            // Fit points win when there are at least two, else control points; the curve is not
            // evaluated but drawn through the chosen points.
            std::vector<TPunktRysunku> pp = dopasowane.size() >= 2 ? std::move(dopasowane) : std::move(kontrolne);
            // A closed spline with more than two points repeats its first point at the end.
            if ((o.Calkowita(70) & 1) && pp.size() > 2) pp.push_back(pp.front());
            Zuzyj(pp.size());
            Lamana(std::move(pp), m, Styl(o, k));
        } else if (Rowne(typ, "TEXT") || Rowne(typ, "ATTRIB")) {
            TekstObiektu(o, k, Rowne(typ, "ATTRIB"));
        } else if (Rowne(typ, "MTEXT")) {
            Mtext(o, k);
        } else if (Rowne(typ, "INSERT")) {
            Wstawienie(o, k);
        } else if (Rowne(typ, "DIMENSION")) {
            // The dimension's picture is the block named in its group 2, drawn with the current
            // transform and no offset of its own.
            const auto it = bloki_.find(Duze(o.Tekst(2)));
            if (it == bloki_.end() || k.Glebokosc >= o_.NajglebszeBloki) {
                Pomin(typ);
                return;
            }
            const TStyl s = Styl(o, k);
            Blok(it->second, TKontekst{m, s.Warstwa, s.Kolor, s.StylLinii, k.Glebokosc + 1}, false);
        } else if (Rowne(typ, "LEADER")) {
            std::vector<TPunktRysunku> pp;
            for (const TParaDxf& g : o.Grupy) {
                if (g.Kod == 10) pp.push_back({TObiekt::Liczba(g), 0});
                else if (g.Kod == 20 && !pp.empty()) pp.back().Y = TObiekt::Liczba(g);
            }
            Zuzyj(pp.size());
            Lamana(std::move(pp), m, Styl(o, k));
        } else if (Rowne(typ, "SOLID") || Rowne(typ, "TRACE")) {
            const TMacierz mo = m.Po(UkladObiektu(Normalna(o), o.Wartosc(30)));
            // Corners are read as 10, 11, 13, 12 so that they run round the outline; without 13 it
            // is the triangle 10, 11, 12, and a 13 equal to 12 is dropped.
            std::vector<TPunktRysunku> pp = {Punkt(o, 10), Punkt(o, 11), Punkt(o, 13), Punkt(o, 12)};
            if (!o.Grupa(13)) pp.erase(pp.begin() + 2);
            else if (pp[2] == pp[3]) pp.pop_back();
            TStyl s = Styl(o, k);
            TPrymityw p = Nowy(TRodzajPrymitywu::Wielobok, s);
            for (TPunktRysunku& q : pp) q = mo(q);
            p.Punkty = std::move(pp);
            // Filled in its own colour.
            p.KolorWypelnienia = s.Kolor;
            p.StylWypelnienia = StylPedzla::Pelny;
            Dodaj(std::move(p));
        } else if (Rowne(typ, "HATCH")) {
            Kreskowanie(o, k);
        } else {
            Pomin(typ);
        }
    }

    void Elipsa(const TObiekt& o, const TKontekst& k) {
        const TWektor3 n = Normalna(o);
        const TWektor3 os{o.Wartosc(11), o.Wartosc(21), o.Wartosc(31)};
        const double stosunek = o.Wartosc(40, 1.0);
        const TWektor3 prost = Iloczyn(n, os);
        // The major axis is 11, 21, 31 from the centre; the minor is normal × major scaled by the
        // ratio in 40. Only their x and y parts are used, and no object coordinate system is
        // applied.
        const TPunktRysunku a{os.x, os.y}, b{prost.x * stosunek, prost.y * stosunek};
        if (!(std::hypot(a.X, a.Y) > 0)) return;
        const TPunktRysunku s = Punkt(o, 10);
        double t0 = o.Wartosc(41, 0.0), t1 = o.Wartosc(42, 2 * Pi);
        const TStyl styl = Styl(o, k);
        // A full turn of parameters, or both zero, gives a whole ellipse primitive; anything else
        // a polyline arc.
        if (std::abs(t1 - t0 - 2 * Pi) < 1e-9 || (t0 == 0 && t1 == 0)) {
            TPrymityw p = Nowy(TRodzajPrymitywu::Elipsa, styl);
            p.Punkty = {k.M(s)};
            p.OsA = k.M.Wektor(a);
            p.OsB = k.M.Wektor(b);
            Dodaj(std::move(p));
            return;
        }
        // The end is moved a turn forward when not past the start.
        if (t1 <= t0) t1 += 2 * Pi;
        Lamana(LukElipsy(s, a, b, t0, t1, Tolerancja(k.M)), k.M, styl);
    }

    void TekstObiektu(const TObiekt& o, const TKontekst& k, bool atrybut) {
        if (atrybut && (o.Calkowita(70) & 1)) return; // invisible
        const TMacierz mo = k.M.Po(UkladObiektu(Normalna(o), o.Wartosc(30)));
        double h = o.Wartosc(40);
        // A height that is not positive takes the header's text size.
        if (!(h > 0)) h = wysokoscTekstu_;
        double kat = o.Wartosc(50);
        // ATTRIB keeps its vertical alignment in 74, TEXT in 73.
        const long long poziome = o.Calkowita(72), pionowe = o.Calkowita(atrybut ? 74 : 73);
        TPunktRysunku kotwica = Punkt(o, 10);
        TWyrownaniePoziome wp = TWyrownaniePoziome::Lewo;
        TWyrownaniePionowe wv = TWyrownaniePionowe::Bazowa;
        if (poziome == 3 || poziome == 5) {
            // Aligned or fitted between its two points: along the line from the first.
            if (o.Grupa(11)) {
                const TPunktRysunku q = Punkt(o, 11);
                if (!(q == kotwica)) kat = std::atan2(q.Y - kotwica.Y, q.X - kotwica.X) * 180.0 / Pi;
            }
        } else if ((poziome != 0 || pionowe != 0) && o.Grupa(11)) {
            kotwica = Punkt(o, 11);
            // Horizontal 4 centres the text both ways, whatever the vertical value.
            if (poziome == 4) {
                wp = TWyrownaniePoziome::Srodek;
                wv = TWyrownaniePionowe::Srodek;
            } else {
                wp = poziome == 1 ? TWyrownaniePoziome::Srodek : poziome == 2 ? TWyrownaniePoziome::Prawo : TWyrownaniePoziome::Lewo;
                wv = pionowe == 1 ? TWyrownaniePionowe::Dol
                     : pionowe == 2 ? TWyrownaniePionowe::Srodek
                     : pionowe == 3 ? TWyrownaniePionowe::Gora
                                    : TWyrownaniePionowe::Bazowa;
            }
        }
        Napis(ZnakiSpecjalne(Tekst(o.Tekst(1))), kotwica, h, kat, wp, wv, mo, Styl(o, k));
    }

    void Mtext(const TObiekt& o, const TKontekst& k) {
        std::string surowy;
        // Long MTEXT arrives in 3 groups, joined in order, with the last piece in group 1.
        for (const TParaDxf& g : o.Grupy)
            if (g.Kod == 3) surowy += g.Wartosc;
        surowy += o.Tekst(1);
        const std::vector<std::string> linie = LinieMtext(Tekst(surowy));
        double h = o.Wartosc(40);
        if (!(h > 0)) h = wysokoscTekstu_;
        double kat = o.Wartosc(50);
        if (o.Grupa(11)) {
            const TPunktRysunku kier = Punkt(o, 11);
            // A non-zero direction vector in 11 overrides the angle in 50.
            if (kier.X != 0 || kier.Y != 0) kat = std::atan2(kier.Y, kier.X) * 180.0 / Pi;
        }
        long long przylozenie = o.Calkowita(71, 1);
        // Attachment 1 to 9 runs row by row from the top left; any other value is top left. E.g. 5
        // gives row 1, column 1: middle, centred.
        if (przylozenie < 1 || przylozenie > 9) przylozenie = 1;
        // Spacing is 5/3 of the height times factor 44, clamped to 0.25 to 4; h 2.5 with factor 1
        // gives about 4.17.
        const double odstep = 5.0 / 3.0 * h * std::clamp(o.Wartosc(44, 1.0), 0.25, 4.0);
        // The first line's height plus the spacing of each further line; three lines of h 2.5 give
        // 2.5 + 2 × 4.17 ≈ 10.83.
        const double wysokoscBloku = h + odstep * static_cast<double>(linie.size() - 1);
        const long long wiersz = (przylozenie - 1) / 3, kolumna = (przylozenie - 1) % 3;
        // How far the block's top sits above the anchor: 0 for the top row, half the block for the
        // middle, all of it for the bottom.
        const double gora = wiersz == 0 ? 0.0 : wiersz == 1 ? wysokoscBloku / 2 : wysokoscBloku;
        const TWyrownaniePoziome wp =
            kolumna == 0 ? TWyrownaniePoziome::Lewo : kolumna == 1 ? TWyrownaniePoziome::Srodek : TWyrownaniePoziome::Prawo;
        const TPunktRysunku p = Punkt(o, 10);
        const double kr = kat * Pi / 180.0;
        const TStyl s = Styl(o, k);
        for (size_t i = 0; i < linie.size(); ++i) {
            // Each line's top, down from the block's top, across the text's direction.
            const double y = gora - odstep * static_cast<double>(i);
            const TPunktRysunku kotwica{p.X - std::sin(kr) * y, p.Y + std::cos(kr) * y};
            // MTEXT ignores its normal: each line goes through the context transform only,
            // anchored at its top.
            Napis(ZnakiSpecjalne(linie[i]), kotwica, h, kat, wp, TWyrownaniePionowe::Gora, k.M, s);
        }
    }

    void Wstawienie(const TObiekt& o, const TKontekst& k) {
        // Blocks are looked up by upper-case name; a missing block or a too-deep nesting is
        // skipped.
        const auto it = bloki_.find(Duze(o.Tekst(2)));
        if (it == bloki_.end() || k.Glebokosc >= o_.NajglebszeBloki) {
            Pomin(o.Typ);
            return;
        }
        const TBlok& blok = it->second;
        const TMacierz mo = k.M.Po(UkladObiektu(Normalna(o), o.Wartosc(30)));
        const TPunktRysunku p = Punkt(o, 10);
        const double sx = o.Wartosc(41, 1.0), sy = o.Wartosc(42, 1.0), kat = o.Wartosc(50);
        // Array counts are clamped to 1 to 32767, with column and row spacing in 44 and 45.
        const long long kolumny = std::clamp(o.Calkowita(70, 1), 1LL, 32767LL);
        const long long wiersze = std::clamp(o.Calkowita(71, 1), 1LL, 32767LL);
        const double dk = o.Wartosc(44), dw = o.Wartosc(45);
        const TStyl s = Styl(o, k);
        // Inside the block: first shift by minus the base point, then scale.
        const TMacierz baza = TMacierz::Skala(sx, sy).Po(TMacierz::Przesuniecie(-blok.Baza.X, -blok.Baza.Y));
        // Then rotate, move to the insertion point and apply the outer transform. E.g. base (1,
        // 0), scale 2, angle 90, insertion (10, 0): the block point (2, 0) goes to (1, 0), (2, 0),
        // (0, 2), (10, 2).
        const TMacierz polozenie = mo.Po(TMacierz::Przesuniecie(p.X, p.Y)).Po(TMacierz::Obrot(kat));
        Zuzyj(static_cast<size_t>(wiersze * kolumny)); // every copy costs at least its own object
        for (long long w = 0; w < wiersze; ++w)
            for (long long c = 0; c < kolumny; ++c) {
                // Array offsets come before the rotation, so rows and columns turn with the
                // insert.
                const TMacierz m = polozenie.Po(TMacierz::Przesuniecie(static_cast<double>(c) * dk, static_cast<double>(w) * dw)).Po(baza);
                // Each copy's objects see a depth one greater and take the insert's layer, colour
                // and line type where they ask for them by block.
                Blok(blok, TKontekst{m, s.Warstwa, s.Kolor, s.StylLinii, k.Glebokosc + 1}, true);
            }
    }

    void Blok(const TBlok& blok, const TKontekst& k, bool) {
        TSekwencja sekwencja;
        // Each expansion has its own sequence, so a POLYLINE inside a block never takes vertices
        // from outside it.
        for (const TObiekt& o : blok.Obiekty) Obiekt(o, k, sekwencja, true);
        ZakonczSekwencje(sekwencja);
    }

    // ---- HATCH: boundary paths of polylines or of edges (lines, arcs, elliptic arcs,
    // splines), filled with their holes nested by the odd-parity rule ----

    void Kreskowanie(const TObiekt& o, const TKontekst& k) {
        const std::vector<TParaDxf>& g = o.Grupy;
        const size_t n = g.size();
        size_t i = 0;
        while (i < n && g[i].Kod != 91) ++i;
        if (i == n) return;
        bool pelne = false;
        std::string_view wzor;
        double z = 0;
        for (size_t j = 0; j < i; ++j) {
            if (g[j].Kod == 70) pelne = (static_cast<long long>(TObiekt::Liczba(g[j])) & 1) != 0;
            else if (g[j].Kod == 2) wzor = g[j].Wartosc;
            else if (g[j].Kod == 30) z = TObiekt::Liczba(g[j]);
        }
        const TMacierz mo = k.M.Po(UkladObiektu(Normalna(o), z));
        const double tol = Tolerancja(mo);
        const long long sciezki = static_cast<long long>(TObiekt::Liczba(g[i++]));
        // The next group when it has the code, else the default (a damaged path draws
        // wrong, but never reads past its object).
        const auto wez = [&](int kod, double domyslna = 0.0) {
            if (i < n && g[i].Kod == kod) return TObiekt::Liczba(g[i++]);
            return domyslna;
        };
        const auto punkt = [&](int kod) {
            const double x = wez(kod), y = wez(kod + 10);
            return TPunktRysunku{x, y};
        };
        std::vector<std::vector<TPunktRysunku>> pierscienie;
        for (long long s = 0; s < sciezki && i < n; ++s) {
            while (i < n && g[i].Kod != 92) ++i;
            if (i == n) break;
            const long long flagi = static_cast<long long>(TObiekt::Liczba(g[i++]));
            std::vector<TPunktRysunku> r;
            const auto dopisz = [&](const std::vector<TPunktRysunku>& pp) {
                Zuzyj(pp.size());
                for (const TPunktRysunku& q : pp)
                    if (r.empty() || !(r.back() == q)) r.push_back(q);
            };
            // Flag bit 2 marks a polyline path: 72 says whether bulges follow, 73 is read and
            // ignored (the path is always closed), 93 counts the vertices.
            if (flagi & 2) {
                const bool wybrzuszenia = wez(72) != 0;
                wez(73);
                const long long wierzcholki = static_cast<long long>(wez(93));
                std::vector<TPunktRysunku> w;
                std::vector<double> b;
                // Stops early when the groups run out or a group other than 10 comes.
                for (long long v = 0; v < wierzcholki && i < n && g[i].Kod == 10; ++v) {
                    w.push_back(punkt(10));
                    b.push_back(wybrzuszenia ? wez(42) : 0.0);
                    Zuzyj(1);
                }
                if (w.size() >= 2) dopisz(Wierzcholki(w, b, true, tol));
            } else {
                // Each edge starts with its type in 72: 1 line, 2 circular arc, 3 elliptic arc, 4
                // spline; any other type ends the path's edges.
                const long long krawedzie = static_cast<long long>(wez(93));
                for (long long e = 0; e < krawedzie && i < n && g[i].Kod == 72; ++e) {
                    const long long typ = static_cast<long long>(wez(72));
                    if (typ == 1) {
                        const TPunktRysunku a = punkt(10), b = punkt(11);
                        dopisz({a, b});
                    } else if (typ == 2 || typ == 3) {
                        const TPunktRysunku c = punkt(10);
                        const TPunktRysunku os = typ == 3 ? punkt(11) : TPunktRysunku{};
                        const double r40 = wez(40), a0 = wez(50), a1 = wez(51);
                        const bool ccw = wez(73, 1) != 0;
                        const TPunktRysunku oa = typ == 2 ? TPunktRysunku{r40, 0} : os;
                        // A circular arc uses its radius along x and y; an elliptic arc takes 11,
                        // 21 as its major axis and the major turned 90° and scaled by the ratio in
                        // 40 as its minor.
                        const TPunktRysunku ob = typ == 2 ? TPunktRysunku{0, r40} : TPunktRysunku{-os.Y * r40, os.X * r40};
                        // Clockwise arcs keep their angles as the complements (360 - angle).
                        double t0 = ccw ? a0 : -a0, t1 = ccw ? a1 : -a1;
                        if (ccw && t1 <= t0) t1 += 360;
                        // E.g. clockwise 30 to 300 becomes -30 to -300, running down; t1 is moved
                        // a turn lower only when it is not already below t0.
                        if (!ccw && t1 >= t0) t1 -= 360;
                        dopisz(LukElipsy(c, oa, ob, t0 * Pi / 180, t1 * Pi / 180, tol));
                    } else if (typ == 4) {
                        // Spline edge: degree, rational and periodic flags, knot and control
                        // counts; knots are skipped, weights read and dropped.
                        wez(94);
                        const bool wymierna = wez(73) != 0;
                        wez(74);
                        const long long wezly = static_cast<long long>(wez(95)), kontrolne = static_cast<long long>(wez(96));
                        for (long long w = 0; w < wezly && i < n && g[i].Kod == 40; ++w) ++i;
                        std::vector<TPunktRysunku> pk, pd;
                        for (long long w = 0; w < kontrolne && i < n && g[i].Kod == 10; ++w) {
                            pk.push_back(punkt(10));
                            if (wymierna) wez(42);
                        }
                        // Fit data (a 97 followed by 11) ends with start and end tangents 12 and
                        // 13, read and dropped.
                        if (i + 1 < n && g[i].Kod == 97 && g[i + 1].Kod == 11) {
                            const long long dopasowane = static_cast<long long>(wez(97));
                            for (long long w = 0; w < dopasowane && i < n && g[i].Kod == 11; ++w) pd.push_back(punkt(11));
                            punkt(12);
                            punkt(13);
                        }
                        dopisz(pd.size() >= 2 ? pd : pk);
                    } else {
                        break;
                    }
                }
            }
            // A closing point repeating the first is dropped; fewer than three points enclose no
            // area.
            if (r.size() > 1 && r.back() == r.front()) r.pop_back();
            if (r.size() < 3) continue;
            for (TPunktRysunku& q : r) q = mo(q);
            pierscienie.push_back(std::move(r));
        }
        if (pierscienie.empty()) return;

        const TStyl styl = Styl(o, k);
        // Diagonal hatching by default; the solid flag wins, and a few pattern names map to
        // cross-hatch, cross or horizontal.
        int32_t pedzel = StylPedzla::UkosnyW;
        if (pelne) pedzel = StylPedzla::Pelny;
        else if (Rowne(wzor, "ANSI37") || Rowne(wzor, "ANSI38")) pedzel = StylPedzla::KrzyzUkosny;
        else if (Rowne(wzor, "NET") || Rowne(wzor, "GRID")) pedzel = StylPedzla::Krzyz;
        else if (Rowne(wzor, "LINE")) pedzel = StylPedzla::Poziomy;
        // ZagniezdzPierscienie groups the rings into outlines with holes; each becomes one filled
        // polygon without an outline colour.
        for (TWielobokZOtworami& w : ZagniezdzPierscienie(pierscienie)) {
            TPrymityw p = Nowy(TRodzajPrymitywu::Wielobok, styl);
            p.Kolor = BrakKoloru;
            p.KolorWypelnienia = styl.Kolor;
            p.StylWypelnienia = pedzel;
            p.Punkty = std::move(w.Zewnetrzny);
            p.Otwory = std::move(w.Otwory);
            Dodaj(std::move(p));
        }
    }

    std::string_view t_;
    const TOpcjeDxf& o_;
    TRysunek r_;
    // Set from the header; they choose how Tekst converts each string.
    bool utf8_ = false, cp1250_ = false;
    double wysokoscTekstu_ = 2.5;
    // Keyed by upper-case layer name; holds colour and line type for objects that take them from
    // their layer.
    std::unordered_map<std::string, TWarstwaDxf> warstwy_;
    // Upper-case names already listed in Warstwy, so each layer appears once whether defined or
    // only used.
    std::set<std::string> znaneWarstwy_;
    std::unordered_map<std::string, TBlok> bloki_;
    // Running total charged by Zuzyj for the whole read.
    size_t budzet_ = 0;
    long long wiersz_ = 0; // of the object of ENTITIES being read
};

} // namespace

// Index 7 and anything outside 1 to 255 give 0 without reading the table.
int32_t KolorAci(int indeks) { return indeks >= 1 && indeks <= 255 && indeks != 7 ? TablicaAci[indeks] : 0; }

// A fresh reader for each call, so no state carries over between drawings.
TRysunek CzytajRysunekDxf(std::string_view tresc, const TOpcjeDxf& opcje) { return TCzytnik(tresc, opcje).Czytaj(); }

TRysunek WczytajRysunekDxf(const std::filesystem::path& sciezka, const TOpcjeDxf& opcje) {
    const std::string tresc = WczytajPlik(sciezka, KomunikatBleduOdczytu);
    try {
        return CzytajRysunekDxf(tresc, opcje);
    } catch (const BladPliku& e) {
        // The message, which already holds the line and cause, is kept and the path becomes the
        // detail.
        throw BladPliku(e.what(), sciezka.string());
    }
}

} // namespace wg
