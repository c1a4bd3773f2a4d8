/*
 * Writes drawing lists as an R12 DXF file in code page ANSI_1250. GWyjscieDxf first writes the
 * header with the extent of all pages' lists, the line type, layer and style tables, and the
 * opening of the ENTITIES section. Elements are then drawn through Rysownik(), whose TRysownikDxf
 * writes each one as a LINE, a POLYLINE with VERTEX entities and SEQEND, or a TEXT, all moved by
 * one offset. KoniecDokumentu closes the section and the file, so drawing must happen between the
 * two calls. Every group code and value goes through a BuforZapisu as CRLF-ended lines. Texts are
 * mapped to single bytes or \U+ escapes and cut to a byte limit.
 */
#include "EksportDxf.h"

#include "BuforZapisu.h"
#include "podstawa/Cp1250.h"
#include "GraniceEksportu.h"
#include "podstawa/Komunikaty.h"
#include "ObrysElipsy.h"
#include "Rysownik.h"
#include "podstawa/Cytat.h"
#include "podstawa/Utf8.h"
#include "podstawa/Zaokraglanie.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace wg {

namespace {

// The buffer holds the three-character prefix and the up to eight hex digits of any char32_t. At
// least four upper-case digits are written, so 0x41 gives \U+0041.
void DopiszKodUnicode(std::string& w, char32_t c) {
    char bufor[16];
    std::snprintf(bufor, sizeof bufor, "\\U+%04X", static_cast<unsigned>(c));
    w += bufor;
}

// The writer's own formatting: integers and reals go through to_chars into the buffer,
// whatever locale the stream carries.
void Para(BuforZapisu& b, std::string_view kod, std::string_view wartosc) {
    // Reserves room for both strings and their two CRLFs. Unlike ParaI and ParaR, kod here carries
    // no line end, so Para(b, "9", "$LTSCALE") writes 9, CRLF, $LTSCALE, CRLF.
    char* p = b.Miejsce(kod.size() + wartosc.size() + 4);
    std::memcpy(p, kod.data(), kod.size());
    p += kod.size();
    *p++ = '\r';
    *p++ = '\n';
    std::memcpy(p, wartosc.data(), wartosc.size());
    p += wartosc.size();
    *p++ = '\r';
    *p++ = '\n';
    b.Przesun(p);
}
// kod already carries its line end: "39\r\n".
void ParaI(BuforZapisu& b, std::string_view kod, long long wartosc) {
    // The 24 bytes given to to_chars hold any long long, which needs at most 20 characters with
    // its sign, and 2 more bytes are kept for the CRLF.
    char* p = b.Miejsce(kod.size() + 26);
    std::memcpy(p, kod.data(), kod.size());
    p = std::to_chars(p + kod.size(), p + kod.size() + 24, wartosc).ptr;
    *p++ = '\r';
    *p++ = '\n';
    b.Przesun(p);
}
void ParaR(BuforZapisu& b, std::string_view kod, double wartosc) {
    // The value goes through ZapiszLiczbeNaukowa with 16 digits and a 3-digit exponent, within the
    // 80 bytes reserved after the code.
    char* p = b.Miejsce(kod.size() + 80);
    std::memcpy(p, kod.data(), kod.size());
    p = ZapiszLiczbeNaukowa(p + kod.size(), wartosc, 16, 3);
    *p++ = '\r';
    *p++ = '\n';
    b.Przesun(p);
}

// Each name returned must be one of the LTYPE entries that PoczatekDokumentu writes. For any other
// style no group 6 is written, and the entity keeps its layer's line type.
const char* NazwaTypuLinii(int32_t styl) {
    switch (styl) {
    case StylPiora::Kreskowy:
        return "6\r\nDASHEDX2\r\n";
    case StylPiora::Kropkowy:
        return "6\r\nDASHED2\r\n";
    case StylPiora::KreskaKropka:
        return "6\r\nDASHDOT\r\n";
    case StylPiora::KreskaKropkaKropka:
        return "6\r\nPHANTOM2\r\n";
    default:
        return nullptr;
    }
}

// The pairs a LINE carries after its layer: the line type when styled, then group 39 from Grubosc
// and group 62 from the colour mapped by KolorDXF.
void Wspolne(BuforZapisu& b, const GElement& e) {
    if (const char* typ = NazwaTypuLinii(e.StylLinii)) b.Dopisz(typ);
    ParaI(b, "39\r\n", e.Grubosc);
    ParaI(b, "62\r\n", KolorDXF(e.Kolor));
}

// Opens a POLYLINE on layer 0 with a zero base point. Group 66 = 1 announces that VERTEX entities
// follow, which the caller must end with SEQEND. Group 70 = 1 marks the polyline closed.
void PolilinaNaglowek(BuforZapisu& b, const GElement& e, bool zamknieta) {
    b.Dopisz("0\r\nPOLYLINE\r\n8\r\n0\r\n");
    if (const char* typ = NazwaTypuLinii(e.StylLinii)) b.Dopisz(typ);
    b.Dopisz("66\r\n1\r\n10\r\n0\r\n20\r\n0\r\n30\r\n0\r\n");
    ParaI(b, "39\r\n", e.Grubosc);
    ParaI(b, "62\r\n", KolorDXF(e.Kolor));
    b.Dopisz(zamknieta ? "70\r\n1\r\n" : "70\r\n0\r\n");
}

// Writes the vertex straight into the reserved room. That room is the fixed start, two numbers of
// up to 72 bytes each, the 6-byte separator before group 20 and the final CRLF.
void Wierzcholek(BuforZapisu& b, double x, double y) {
    constexpr std::string_view poczatek = "0\r\nVERTEX\r\n8\r\n0\r\n10\r\n";
    char* p = b.Miejsce(poczatek.size() + 2 * 72 + 8);
    std::memcpy(p, poczatek.data(), poczatek.size());
    p = ZapiszLiczbeNaukowa(p + poczatek.size(), x, 16, 3);
    std::memcpy(p, "\r\n20\r\n", 6);
    p = ZapiszLiczbeNaukowa(p + 6, y, 16, 3);
    *p++ = '\r';
    *p++ = '\n';
    b.Przesun(p);
}

// The warning of a text cut to the R12 limit, with the start of the text quoted.
std::string UwagaSkrocenia(std::string_view tekst) {
    // The message must contain an ellipsis, because find would otherwise return npos and replace
    // would throw. Only the first ellipsis is replaced by the quote.
    std::string w = KomunikatTekstDxfSkrocony;
    const size_t miejsce = w.find("…");
    std::string cytat = CytatWKR(tekst);
    return w.replace(miejsce, std::string_view("…").size(), cytat);
}

// Printable ASCII without a backslash is written as it stands.
bool ZwyklyAscii(std::string_view s) {
    // Bytes of multi-byte UTF-8 fail here either way: a signed char makes them negative, and an
    // unsigned one puts them above 0x7E.
    for (char c : s)
        if (c < 0x20 || c > 0x7E || c == '\\') return false;
    return true;
}

// The entities of the elements, each moved by (dx, dy). Elements lacking the points
// their kind needs are skipped.
class TRysownikDxf : public GRysownik {
  public:
    TRysownikDxf(BuforZapisu& b, double dx, double dy, const TUwagaEksportu& uwaga)
        : b_(b), dx_(dx), dy_(dy), uwaga_(uwaga) {}

    // Only the first two points are used, as the start and end of the line.
    void Linia(const GElement& e) override {
        const auto& p = e.Punkty;
        if (p.size() < 2) return;
        b_.Dopisz("0\r\nLINE\r\n8\r\n0\r\n");
        Wspolne(b_, e);
        ParaR(b_, "10\r\n", p[0].x + dx_);
        ParaR(b_, "20\r\n", p[0].y + dy_);
        ParaR(b_, "11\r\n", p[1].x + dx_);
        ParaR(b_, "21\r\n", p[1].y + dy_);
    }
    void Elipsa(const GElement& e) override {
        const auto& p = e.Punkty;
        if (p.size() < 2) return;
        // The ellipse inscribed in the box of the first two points. With p[0] = (0,0) and p[1] =
        // (20,10), the centre is (10,5) and the radii are 10 and 5. A negative radius, from points
        // given in reverse order, traces the same outline mirrored.
        const double cx = (p[0].x + p[1].x) / 2, cy = (p[0].y + p[1].y) / 2;
        const double rx = (p[1].x - p[0].x) / 2, ry = (p[1].y - p[0].y) / 2;
        PolilinaNaglowek(b_, e, true);
        // Each (c, s) pair from KatyObrysuElipsy gives one vertex on the outline of the closed
        // polyline.
        for (const auto& [c, s] : KatyObrysuElipsy()) Wierzcholek(b_, cx + rx * c + dx_, cy + ry * s + dy_);
        b_.Dopisz("0\r\nSEQEND\r\n");
    }
    void Prostokat(const GElement& e) override {
        const auto& p = e.Punkty;
        if (p.size() < 2) return;
        // The corners come from the integer bounds, recomputed from the first two points.
        const int32_t x0 = rnd(p[0].x), y0 = rnd(p[0].y), x1 = rnd(p[1].x), y1 = rnd(p[1].y);
        // Ordering the bounds makes the outline independent of which corner came first: (10,0) and
        // (0,5) give (0,0), (0,5), (10,5), (10,0).
        const int32_t minX = std::min(x0, x1), maxX = std::max(x0, x1);
        const int32_t minY = std::min(y0, y1), maxY = std::max(y0, y1);
        PolilinaNaglowek(b_, e, true);
        Wierzcholek(b_, minX + dx_, minY + dy_);
        Wierzcholek(b_, minX + dx_, maxY + dy_);
        Wierzcholek(b_, maxX + dx_, maxY + dy_);
        Wierzcholek(b_, maxX + dx_, minY + dy_);
        b_.Dopisz("0\r\nSEQEND\r\n");
    }
    void Lamana(const GElement& e) override { Polilinia(e, false); }
    void Wielobok(const GElement& e) override { Polilinia(e, true); }
    void Napis(const GElement& e) override {
        const auto& p = e.Punkty;
        if (p.empty()) return;
        b_.Dopisz("0\r\nTEXT\r\n8\r\n0\r\n");
        ParaI(b_, "62\r\n", KolorDXF(e.Kolor));
        // The insertion point is shifted by (-5, +5) from the element's point. The height is fixed
        // at 22, and the angle is KatObrotu divided by ten, so 900 gives 90.
        ParaR(b_, "10\r\n", p[0].x - 5 + dx_);
        ParaR(b_, "20\r\n", p[0].y + 5 + dy_);
        b_.Dopisz("40\r\n 2.2000000000000000E+001\r\n50\r\n");
        b_.Naukowa(e.KatObrotu / 10.0, 20, 4);
        b_.Dopisz("\r\n");
        // Short printable ASCII skips conversion. Anything else goes through TekstDXF, and a cut
        // is reported only when a callback is set.
        if (e.Tekst.size() <= NajdluzszyTekstDXF && ZwyklyAscii(e.Tekst)) {
            Para(b_, "1", e.Tekst);
            return;
        }
        bool skrocony = false;
        Para(b_, "1", TekstDXF(e.Tekst, NajdluzszyTekstDXF, &skrocony));
        if (skrocony && uwaga_) uwaga_(UwagaSkrocenia(e.Tekst));
    }

  private:
    // Every point becomes a vertex, so a single point still gives a one-vertex polyline; only an
    // empty list is skipped.
    void Polilinia(const GElement& e, bool zamknieta) {
        if (e.Punkty.empty()) return;
        PolilinaNaglowek(b_, e, zamknieta);
        for (const DPunkt& q : e.Punkty) Wierzcholek(b_, q.x + dx_, q.y + dy_);
        b_.Dopisz("0\r\nSEQEND\r\n");
    }

    BuforZapisu& b_;
    double dx_, dy_;
    const TUwagaEksportu& uwaga_;
};

// ISO line types (millimetres) times ten: the file's unit is a tenth of a millimetre.
struct TypLinii {
    const char* nazwa;
    const char* opis;
    // Dashes are positive, gaps negative and 0 a dot, as group 49 takes them; CONTINUOUS has no
    // elements.
    std::vector<double> wzor;
};

// Built once, on first use. The names listed here are the only ones NazwaTypuLinii may return.
const std::vector<TypLinii>& TypyLinii() {
    static const std::vector<TypLinii> typy = {
        {"CONTINUOUS", "Solid line", {}},
        {"DASHEDX2", "Dashed (2x) ____  ____  ____", {254.0, -127.0}},
        {"DASHED2", "Dashed (.5x) _ _ _ _ _ _ _ _", {63.5, -31.75}},
        {"DASHDOT", "Dash dot __ . __ . __ . __", {127.0, -63.5, 0.0, -63.5}},
        {"PHANTOM2", "Phantom (.5x) ___ _ _ ___ _ _", {158.75, -31.75, 31.75, -31.75, 31.75, -31.75}},
    };
    return typy;
}

// A header variable given as a point. A zero z under group 30 is added only when z is set, which
// the extents use and the limits do not.
void Punkt(BuforZapisu& b, const char* zmienna, double x, double y, bool z) {
    Para(b, "9", zmienna);
    ParaR(b, "10\r\n", x);
    ParaR(b, "20\r\n", y);
    if (z) ParaR(b, "30\r\n", 0.0);
}

// A drawer over the given buffer that writes entities only, with no header or section markers
// around them.
void Encje(const GGrafika& grafika, BuforZapisu& b, double dx, double dy, const TUwagaEksportu& uwaga) {
    TRysownikDxf r(b, dx, dy, uwaga);
    for (const GElement& e : grafika.Elementy) RysujElement(e, r);
}

} // namespace

// Only exact values are matched. Any colour not listed, even one differing by a single bit from a
// listed value, maps to 7.
int KolorDXF(int32_t kolor) {
    switch (kolor) {
    case 0:
        return 0;
    case 128:
        return 14;
    case 255:
        return 1;
    case 32768:
        return 72;
    case 32896:
        return 54;
    case 65280:
        return 3;
    case 65535:
        return 2;
    case 8388608:
        return 166;
    case 8388736:
        return 224;
    case 8421376:
        return 124;
    case 8421504:
        return 8;
    case 10789024:
        return 253;
    case 12632256:
        return 9;
    case 12639424:
        return 71;
    case 15780518:
        return 111;
    case 15793151:
        return 51;
    case 16711680:
        return 5;
    case 16711935:
        return 6;
    case 16776960:
        return 4;
    default:
        return 7;
    }
}

std::string LiczbaNaukowa(double x, int cyfry, int cyfryWykladnika) {
    // Sized for 72 bytes plus one per exponent digit, then trimmed to the end pointer returned by
    // ZapiszLiczbeNaukowa. A negative exponent count adds no room.
    std::string w(72 + static_cast<size_t>(std::max(cyfryWykladnika, 0)), '\0');
    w.resize(static_cast<size_t>(ZapiszLiczbeNaukowa(w.data(), x, cyfry, cyfryWykladnika) - w.data()));
    return w;
}

std::string TekstDXF(std::string_view utf8, size_t najwiecej, bool* skrocony) {
    std::string w, znak;
    w.reserve(std::min(utf8.size(), najwiecej));
    if (skrocony) *skrocony = false;
    for (size_t i = 0; i < utf8.size();) {
        // NastepnyZnakUtf8 moves i past the character, so utf8[i] below is the byte after it.
        const char32_t c = NastepnyZnakUtf8(utf8, i);
        znak.clear();
        if (c < 0x20 || c == 0x7F) {
            znak += ' ';
        } else if (c == U'\\' && i + 1 < utf8.size() && (utf8[i] == 'U' || utf8[i] == 'u') && utf8[i + 1] == '+') {
            DopiszKodUnicode(znak, c);
        } else if (unsigned char b = BajtCp1250(c); b != 0) {
            znak += static_cast<char>(b);
        } else if (c > 0xFFFF) {
            // Beyond U+FFFF the character becomes the two escapes of its UTF-16 pair. For U+1F600,
            // v = 0xF600, which gives \U+D83D and \U+DE00.
            const char32_t v = c - 0x10000;
            DopiszKodUnicode(znak, 0xD800 + (v >> 10));
            DopiszKodUnicode(znak, 0xDC00 + (v & 0x3FF));
        } else {
            DopiszKodUnicode(znak, c);
        }
        // A character's bytes (an escape, or the pair of escapes of one character) go
        // in whole or not at all.
        if (w.size() + znak.size() > najwiecej) {
            // The limit counts bytes of the result. With a limit of 5, "ab" followed by U+4E2D
            // keeps "ab", because the 7-byte escape would make 9.
            if (skrocony) *skrocony = true;
            break;
        }
        w += znak;
    }
    return w;
}

// Appends entities only, moved by (dx, dy), with no header or EOF. The stream must already be
// inside an ENTITIES section.
void DopiszDoDXF(const GGrafika& grafika, std::ostream& wy, double dx, double dy, const TUwagaEksportu& uwaga) {
    BuforZapisu b(&wy);
    Encje(grafika, b, dx, dy, uwaga);
    b.Zrzuc();
}

void ZapiszDokumentDXF(std::ostream& wy, const std::vector<const GGrafika*>& listy, double dx, double dy,
                       const TUwagaEksportu& uwaga) {
    // All lists become layers of one page, so the header's extent covers them all and their
    // entities share one ENTITIES section.
    GStrona strona;
    for (const GGrafika* lista : listy) strona.Warstwy.push_back({lista});
    GWyjscieDxf dxf(wy, dx, dy, uwaga);
    Wyprowadz({strona}, dxf);
}

struct GWyjscieDxf::TStan {
    TStan(std::ostream& wy, double dx, double dy, const TUwagaEksportu& uwaga)
        : Plik(&wy), Dx(dx), Dy(dy), Uwaga(uwaga), Rysownik(Plik, dx, dy, Uwaga) {}
    BuforZapisu Plik;
    double Dx, Dy;
    TUwagaEksportu Uwaga;
    TRysownikDxf Rysownik;
};

GWyjscieDxf::GWyjscieDxf(std::ostream& wy, double dx, double dy, TUwagaEksportu uwaga)
    : s_(std::make_unique<TStan>(wy, dx, dy, uwaga)) {}

GWyjscieDxf::~GWyjscieDxf() = default;

GRysownik& GWyjscieDxf::Rysownik() { return s_->Rysownik; }

// The header with the extent of every page's lists, the tables, and the start of the
// entities.
void GWyjscieDxf::PoczatekDokumentu(const std::vector<GStrona>& strony) {
    std::vector<const GGrafika*> listy;
    for (const GStrona& s : strony)
        for (const GGrafika* lista : ListyStrony(s, *this)) listy.push_back(lista);
    const double dx = s_->Dx, dy = s_->Dy;
    const TGraniceEksportu g = GraniceEksportu(listy);
    // The extent is moved by the same (dx, dy) as the entities and fills $EXTMIN, $EXTMAX and the
    // limits.
    const double minX = g.MinX + dx, minY = g.MinY + dy, maxX = g.MaxX + dx, maxY = g.MaxY + dy;
    BuforZapisu& b = s_->Plik;

    b.Dopisz("0\r\nSECTION\r\n2\r\nHEADER\r\n");
    // The version first: some readers reset the code page when they meet it.
    b.Dopisz("9\r\n$ACADVER\r\n1\r\nAC1009\r\n9\r\n$DWGCODEPAGE\r\n3\r\nANSI_1250\r\n");
    Punkt(b, "$INSBASE", 0.0, 0.0, true);
    Punkt(b, "$EXTMIN", minX, minY, true);
    Punkt(b, "$EXTMAX", maxX, maxY, true);
    Punkt(b, "$LIMMIN", minX, minY, false);
    Punkt(b, "$LIMMAX", maxX, maxY, false);
    Para(b, "9", "$LTSCALE");
    ParaR(b, "40\r\n", 1.0);
    Para(b, "0", "ENDSEC");

    Para(b, "0", "SECTION");
    Para(b, "2", "TABLES");
    Para(b, "0", "TABLE");
    Para(b, "2", "LTYPE");
    // The count of LTYPE entries in this table, which is five.
    ParaI(b, "70\r\n", static_cast<long long>(TypyLinii().size()));
    for (const TypLinii& t : TypyLinii()) {
        // The pattern length under group 40 is the sum of the absolute lengths: for DASHDOT, 127 +
        // 63.5 + 0 + 63.5 = 254.
        double suma = 0.0;
        for (double d : t.wzor) suma += std::fabs(d);
        Para(b, "0", "LTYPE");
        Para(b, "2", t.nazwa);
        Para(b, "70", "0");
        Para(b, "3", t.opis);
        Para(b, "72", "65");
        ParaI(b, "73\r\n", static_cast<long long>(t.wzor.size()));
        ParaR(b, "40\r\n", suma);
        for (double d : t.wzor) ParaR(b, "49\r\n", d);
    }
    Para(b, "0", "ENDTAB");
    Para(b, "0", "TABLE");
    Para(b, "2", "LAYER");
    Para(b, "70", "1");
    // Layer 0 is the only layer, and every entity is placed on it; its line type is the first
    // LTYPE entry.
    Para(b, "0", "LAYER");
    Para(b, "2", "0");
    Para(b, "70", "0");
    Para(b, "62", "7");
    Para(b, "6", "CONTINUOUS");
    Para(b, "0", "ENDTAB");
    Para(b, "0", "TABLE");
    Para(b, "2", "STYLE");
    Para(b, "70", "1");
    Para(b, "0", "STYLE");
    Para(b, "2", "STANDARD");
    Para(b, "70", "0");
    ParaR(b, "40\r\n", 0.0);
    ParaR(b, "41\r\n", 1.0);
    ParaR(b, "50\r\n", 0.0);
    Para(b, "71", "0");
    ParaR(b, "42\r\n", 22.0);
    Para(b, "3", "txt");
    Para(b, "4", "");
    Para(b, "0", "ENDTAB");
    Para(b, "0", "ENDSEC");

    Para(b, "0", "SECTION");
    Para(b, "2", "BLOCKS");
    Para(b, "0", "ENDSEC");

    // The ENTITIES section is left open here. The drawer fills it, and KoniecDokumentu closes it.
    Para(b, "0", "SECTION");
    Para(b, "2", "ENTITIES");
}

// Closes the section opened by PoczatekDokumentu and ends the file, so nothing may be drawn after
// this call.
void GWyjscieDxf::KoniecDokumentu() {
    BuforZapisu& b = s_->Plik;
    Para(b, "0", "ENDSEC");
    Para(b, "0", "EOF");
    b.Zrzuc();
}

} // namespace wg
