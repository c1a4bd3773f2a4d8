/*
 * Writes a plan as one R12 DXF document in metres, built as text code/value pairs. TPisarz gathers
 * the pairs in a string and flushes them to the stream, and TZapisPlanu turns each element into
 * LINE, POLYLINE, CIRCLE or TEXT entities through that writer. ZapiszPlanDXF first walks every
 * list once to find the extent and the set of layer names. It then writes the header, tables and
 * an empty blocks section, and walks the lists again for the entities. Layer names come from
 * Warstwa in both walks, so each entity's layer has its own LAYER entry.
 */
#include "EksportDxfPlanu.h"

#include "graphics/PrzeksztalcenieGrafiki.h"
#include "podstawa/Cytat.h"
#include "podstawa/Komunikaty.h"
#include "podstawa/Utf8.h"
#include "podstawa/ZapisLiczb.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <set>

namespace wg {

namespace {

// Buffered pairs: code, value, CR LF each.
class TPisarz {
  public:
    explicit TPisarz(std::ostream& wy) : wy_(wy) {}
    ~TPisarz() { Zrzuc(); }
    // Each pair is a group code and a value, each ended by CR LF; once the buffer passes 64 KiB it
    // is written out, which keeps memory bounded on large plans.
    void Para(int kod, std::string_view wartosc) {
        b_ += std::to_string(kod);
        b_ += "\r\n";
        b_.append(wartosc);
        b_ += "\r\n";
        if (b_.size() > (1u << 16)) Zrzuc();
    }
    void Calkowita(int kod, long long v) { Para(kod, std::to_string(v)); }
    // The value goes through ZapiszLiczbeNaukowa into a stack buffer with 16 digits and a 3-digit
    // exponent, so grid coordinates in the millions keep their millimetres; the returned end
    // pointer gives the length.
    void Rzeczywista(int kod, double v) {
        char t[96];
        Para(kod, std::string_view(t, static_cast<size_t>(ZapiszLiczbeNaukowa(t, v, 16, 3) - t)));
    }
    void Zrzuc() {
        wy_.write(b_.data(), static_cast<std::streamsize>(b_.size()));
        b_.clear();
    }

  private:
    std::ostream& wy_;
    std::string b_;
};

// An element without a layer takes the plan's default, and both pass through NazwaWarstwyDXF, so
// the entities and the LAYER table spell every name the same way.
std::string Warstwa(const GElement& e, const TPlanDxf& p) {
    return NazwaWarstwyDXF(e.Warstwa.empty() ? p.WarstwaDomyslna : e.Warstwa);
}

class TZapisPlanu {
  public:
    TZapisPlanu(TPisarz& w, const TPlanDxf& p, const TUwagaEksportu& uwaga) : w_(w), p_(p), uwaga_(uwaga) {}

    void Element(const GElement& e) {
        const auto& pp = e.Punkty;
        switch (e.Typ) {
        case TypElementu::Linia:
            if (pp.size() < 2) return;
            Naglowek("LINE", e);
            Punkt(10, pp[0]);
            Punkt(11, pp[1]);
            return;
        case TypElementu::Lamana:
            Polilinia(e, pp, false);
            return;
        case TypElementu::Wielobok:
            // A fill bridged into its holes goes as its rings.
            if (e.StylLinii == StylPiora::Brak) {
                // Each ring goes out as its own closed polyline; only a polygon drawn with a
                // visible pen is written as one outline.
                for (const std::vector<DPunkt>& r : PierscienieWieloboku(pp)) Polilinia(e, r, true);
                return;
            }
            Polilinia(e, pp, true);
            return;
        case TypElementu::Prostokat:
            if (pp.size() < 2) return;
            // The two stored corners are opposite ones; the other two are formed by swapping their
            // x and y.
            Polilinia(e, {pp[0], {pp[1].x, pp[0].y}, pp[1], {pp[0].x, pp[1].y}}, true);
            return;
        case TypElementu::Elipsa:
            Elipsa(e);
            return;
        case TypElementu::Napis:
            Napis(e);
            return;
        default: return;
        }
    }

  private:
    void Naglowek(const char* typ, const GElement& e) {
        w_.Para(0, typ);
        w_.Para(8, Warstwa(e, p_));
        // All four broken pen styles share the one DASHED line type of the table; any other style
        // writes no code 6 and so uses the layer's CONTINUOUS.
        if (e.StylLinii == StylPiora::Kreskowy || e.StylLinii == StylPiora::Kropkowy ||
            e.StylLinii == StylPiora::KreskaKropka || e.StylLinii == StylPiora::KreskaKropkaKropka)
            w_.Para(6, "DASHED");
        // The plan's own colour mapping wins when one is set; otherwise KolorDXF is used.
        w_.Calkowita(62, p_.Kolor ? p_.Kolor(e.Kolor) : KolorDXF(e.Kolor));
    }
    // The y value uses the x code plus 10 (10 gives 20, 11 gives 21), and the origin is added only
    // here, so every written point is in grid coordinates.
    void Punkt(int kod, DPunkt q) {
        w_.Rzeczywista(kod, q.x + p_.PoczatekX);
        w_.Rzeczywista(kod + 10, q.y + p_.PoczatekY);
    }
    void Polilinia(const GElement& e, const std::vector<DPunkt>& pp, bool zamknieta) {
        if (pp.size() < 2) return;
        Naglowek("POLYLINE", e);
        // Code 66 set to 1 says VERTEX entities follow, and 70 set to 1 marks the polyline closed.
        // The polyline's own point stays 0,0,0, because only the vertices carry positions.
        w_.Para(66, "1");
        w_.Rzeczywista(10, 0.0);
        w_.Rzeczywista(20, 0.0);
        w_.Rzeczywista(30, 0.0);
        w_.Para(70, zamknieta ? "1" : "0");
        const std::string warstwa = Warstwa(e, p_);
        for (const DPunkt& q : pp) {
            w_.Para(0, "VERTEX");
            w_.Para(8, warstwa);
            Punkt(10, q);
        }
        w_.Para(0, "SEQEND");
        w_.Para(8, warstwa);
    }
    void Elipsa(const GElement& e) {
        if (!(e.PromienX > 0) || !(e.PromienY > 0)) return;
        // Radii that differ by at most a billionth of the larger one count as equal, so the shape
        // is written as a true circle.
        if (std::abs(e.PromienX - e.PromienY) <= 1e-9 * std::max(e.PromienX, e.PromienY)) {
            Naglowek("CIRCLE", e);
            Punkt(10, {e.SrodekX, e.SrodekY});
            w_.Rzeczywista(40, e.PromienX);
            return;
        }
        std::vector<DPunkt> obrys;
        // Otherwise 72 points at 5 degree steps, e.g. i = 18 gives t = π/2, the top point (cx, cy
        // + ry).
        for (int i = 0; i < 72; ++i) {
            const double t = 2 * std::numbers::pi * i / 72;
            obrys.push_back({e.SrodekX + e.PromienX * std::cos(t), e.SrodekY + e.PromienY * std::sin(t)});
        }
        Polilinia(e, obrys, true);
    }
    void Napis(const GElement& e) {
        if (e.Punkty.empty() || e.Tekst.empty()) return;
        Naglowek("TEXT", e);
        Punkt(10, e.Punkty[0]);
        w_.Rzeczywista(40, WysokoscNapisu(e));
        // The stored angle is in tenths of a degree, and DXF takes degrees: 900 becomes 90.
        w_.Rzeczywista(50, e.KatObrotu / 10.0);
        bool skrocony = false;
        // The text is limited to 255 bytes; a cut one is reported through the warning callback,
        // quoting the original text.
        w_.Para(1, TekstDXF(e.Tekst, NajdluzszyTekstDXF, &skrocony));
        if (skrocony && uwaga_) uwaga_(TekstKomunikatu(KomunikatTekstDxfSkrocony, {CytatWKR(e.Tekst)}));
    }

    TPisarz& w_;
    const TPlanDxf& p_;
    const TUwagaEksportu& uwaga_;
};

} // namespace

std::string NazwaWarstwyDXF(const std::string& nazwa) {
    static constexpr std::pair<char32_t, char> Polskie[] = {
        {U'ą', 'a'}, {U'ć', 'c'}, {U'ę', 'e'}, {U'ł', 'l'}, {U'ń', 'n'}, {U'ó', 'o'}, {U'ś', 's'}, {U'ź', 'z'}, {U'ż', 'z'},
        {U'Ą', 'A'}, {U'Ć', 'C'}, {U'Ę', 'E'}, {U'Ł', 'L'}, {U'Ń', 'N'}, {U'Ó', 'O'}, {U'Ś', 'S'}, {U'Ź', 'Z'}, {U'Ż', 'Z'},
    };
    std::string w;
    // Every kept or replaced character adds one byte, so the name stops at 31 characters; e.g.
    // "Sieć wodna" becomes "Siec_wodna".
    for (size_t i = 0; i < nazwa.size() && w.size() < 31;) {
        const char32_t c = NastepnyZnakUtf8(nazwa, i);
        char z = '_';
        if ((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9') || c == U'-' || c == U'_' ||
            c == U'$')
            z = static_cast<char>(c);
        for (const auto& [pl, lat] : Polskie)
            if (c == pl) z = lat;
        w += z;
    }
    // An empty input gives layer "0".
    return w.empty() ? "0" : w;
}

void ZapiszPlanDXF(std::ostream& wy, const TPlanDxf& p, const TUwagaEksportu& uwaga) {
    TPisarz w(wy);
    // The extent and the layers used.
    double minX = std::numeric_limits<double>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    // Layer "0" is always in the table; the set sorts the names and drops duplicates.
    std::set<std::string> warstwy{"0"};
    for (const GGrafika* g : p.Listy)
        for (const GElement& e : g->Elementy) {
            warstwy.insert(Warstwa(e, p));
            for (const DPunkt& q : e.Punkty) {
                minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
                minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
            }
        }
    if (!(minX <= maxX)) minX = maxX = minY = maxY = 0.0;

    w.Para(0, "SECTION");
    w.Para(2, "HEADER");
    w.Para(9, "$ACADVER");
    w.Para(1, "AC1009");
    w.Para(9, "$DWGCODEPAGE");
    w.Para(3, "ANSI_1250");
    w.Para(9, "$INSUNITS");
    w.Calkowita(70, 6); // metres
    w.Para(9, "$EXTMIN");
    w.Rzeczywista(10, minX + p.PoczatekX);
    w.Rzeczywista(20, minY + p.PoczatekY);
    w.Rzeczywista(30, 0.0);
    w.Para(9, "$EXTMAX");
    w.Rzeczywista(10, maxX + p.PoczatekX);
    w.Rzeczywista(20, maxY + p.PoczatekY);
    w.Rzeczywista(30, 0.0);
    w.Para(0, "ENDSEC");

    w.Para(0, "SECTION");
    w.Para(2, "TABLES");
    w.Para(0, "TABLE");
    w.Para(2, "LTYPE");
    // Code 70 in a TABLE is the number of entries that follow, here CONTINUOUS and DASHED.
    w.Calkowita(70, 2);
    w.Para(0, "LTYPE");
    w.Para(2, "CONTINUOUS");
    w.Para(70, "0");
    w.Para(3, "Solid line");
    w.Para(72, "65");
    w.Para(73, "0");
    w.Rzeczywista(40, 0.0);
    // Dashes of a metre with half a metre between them, on the ground.
    w.Para(0, "LTYPE");
    w.Para(2, "DASHED");
    w.Para(70, "0");
    w.Para(3, "Dashed __ __ __");
    w.Para(72, "65");
    w.Para(73, "2");
    // The total pattern length is 1.5; a positive 49 is a dash and a negative one a gap.
    w.Rzeczywista(40, 1.5);
    w.Rzeczywista(49, 1.0);
    w.Rzeczywista(49, -0.5);
    w.Para(0, "ENDTAB");
    w.Para(0, "TABLE");
    w.Para(2, "LAYER");
    w.Calkowita(70, static_cast<long long>(warstwy.size()));
    for (const std::string& n : warstwy) {
        w.Para(0, "LAYER");
        w.Para(2, n);
        w.Para(70, "0");
        w.Para(62, "7");
        w.Para(6, "CONTINUOUS");
    }
    w.Para(0, "ENDTAB");
    w.Para(0, "TABLE");
    w.Para(2, "STYLE");
    // Text height 0 leaves the height free, so each TEXT sets its own through code 40.
    w.Para(70, "1");
    w.Para(0, "STYLE");
    w.Para(2, "STANDARD");
    w.Para(70, "0");
    w.Rzeczywista(40, 0.0);
    w.Rzeczywista(41, 1.0);
    w.Rzeczywista(50, 0.0);
    w.Para(71, "0");
    w.Rzeczywista(42, 1.0);
    w.Para(3, "txt");
    w.Para(4, "");
    w.Para(0, "ENDTAB");
    w.Para(0, "ENDSEC");

    w.Para(0, "SECTION");
    w.Para(2, "BLOCKS");
    // The blocks section is empty but is still written.
    w.Para(0, "ENDSEC");

    w.Para(0, "SECTION");
    w.Para(2, "ENTITIES");
    TZapisPlanu z(w, p, uwaga);
    for (const GGrafika* g : p.Listy)
        for (const GElement& e : g->Elementy) z.Element(e);
    w.Para(0, "ENDSEC");
    w.Para(0, "EOF");
    // Flushed here as well as in the destructor, so the whole document reaches the stream before
    // the function returns.
    w.Zrzuc();
}

} // namespace wg
