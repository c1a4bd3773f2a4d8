#include "EksportPdf.h"

#include "BuforZapisu.h"
#include "CzcionkaPdf.h"
#include "GraniceEksportu.h"
#include "podstawa/Komunikaty.h"
#include "ObrysElipsy.h"
#include "Rysownik.h"
#include "podstawa/Utf8.h"
#include "podstawa/Zaokraglanie.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <numbers>

namespace wg {

namespace {

// A real with up to `miejsca` decimals and no trailing zeros, whatever the locale.
std::string Liczba(double x, int miejsca) {
    char bufor[64];
    return std::string(bufor, ZapiszLiczbeStala(bufor, x, miejsca));
}

const char* Kreskowanie(int32_t styl) {
    switch (styl) {
    case StylPiora::Ciagly:
        return "[] 0 d\r\n";
    case StylPiora::Kreskowy:
        return "[30 10] 0 d\r\n";
    case StylPiora::Kropkowy:
        return "[5 10] 0 d\r\n";
    case StylPiora::KreskaKropka:
        return "[30 10 5 10] 0 d\r\n";
    case StylPiora::KreskaKropkaKropka:
        return "[30 10 5 10 5 10] 0 d\r\n";
    default:
        return "[10 10] 0 d\r\n";
    }
}

const char* KolorLinii(int32_t kolor) {
    switch (kolor) {
    case 128:
        return "0.5 0.0 0.0 RG\r\n";
    case 255:
        return "1.0 0.0 0.0 RG\r\n";
    case 32768:
        return "0.0 0.5 0.0 RG\r\n";
    case 32896:
        return "0.5 0.5 0.0 RG\r\n";
    case 65280:
        return "0.0 1.0 0.0 RG\r\n";
    case 65535:
        return "1.0 1.0 0.0 RG\r\n";
    case 8388608:
        return "0.0 0.0 0.5 RG\r\n";
    case 8388736:
        return "0.5 0.0 0.5 RG\r\n";
    case 8421376:
        return "0.0 0.5 0.5 RG\r\n";
    case 8421504:
        return "0.5 0.5 0.5 RG\r\n";
    case 10789024:
        return "0.25 0.25 0.25 RG\r\n";
    case 12632256:
        return "0.75 0.75 0.75 RG\r\n";
    case 12639424:
        return "0.5 1.0 0.0 RG\r\n";
    case 15780518:
        return "0.5 1.0 1.0 RG\r\n";
    case 15793151:
        return "1.0 1.0 0.5 RG\r\n";
    case 16711680:
        return "0.0 0.0 1.0 RG\r\n";
    case 16711935:
        return "1.0 0.0 1.0 RG\r\n";
    case 16776960:
        return "0.0 1.0 1.0 RG\r\n";
    default:
        return "0.0 0.0 0.0 RG\r\n";
    }
}

// The rounded "x y" of a point; at most 23 bytes. The point joins the bounds, if any.
char* ZapiszXy(char* p, const DPunkt& a, TZbieraczGranic* granice = nullptr) {
    const int32_t x = rnd(a.x), y = rnd(a.y);
    if (granice) granice->Dodaj(a.x, a.y, x, y);
    p = std::to_chars(p, p + 11, x).ptr;
    *p++ = ' ';
    return std::to_chars(p, p + 11, y).ptr;
}

void Pioro(BuforZapisu& b, const GElement& e) {
    b.Dopisz(Kreskowanie(e.StylLinii));
    b.Calkowita(e.Grubosc);
    b.Dopisz(" w\r\n");
    b.Dopisz(KolorLinii(e.Kolor));
}

// A path of its own for every pair of consecutive points; each point is formatted once.
template <class Punkt>
void Odcinki(BuforZapisu& b, size_t n, Punkt punkt, TZbieraczGranic* granice = nullptr) {
    char xy[2][24];
    size_t dlugosc[2] = {0, 0};
    for (size_t i = 0; i < n; ++i) {
        char* biezacy = xy[i & 1];
        dlugosc[i & 1] = static_cast<size_t>(ZapiszXy(biezacy, punkt(i), granice) - biezacy);
        if (i == 0) continue;
        const size_t d0 = dlugosc[(i - 1) & 1], d1 = dlugosc[i & 1];
        char* p = b.Miejsce(d0 + d1 + 11);
        std::memcpy(p, xy[(i - 1) & 1], d0);
        std::memcpy(p + d0, " m\r\n", 4);
        p += d0 + 4;
        std::memcpy(p, biezacy, d1);
        std::memcpy(p + d1, " l\r\nS\r\n", 7);
        b.Przesun(p + d1 + 7);
    }
}

// Readers take literal strings of at most 32 767 bytes. A longer text is shown by
// consecutive Tj strings, each of which continues where the previous one ended; a cut
// never falls inside a character or an escape.
constexpr size_t NajdluzszyNapisPDF = 32767;

// One character of valid text as the inside of a literal string: "\", "(" and ")"
// escaped, line breaks as \r and \n, the rest in UTF-8. At most 4 bytes.
size_t ZnakPDF(char* w, char32_t c) {
    switch (c) {
    case U'\\':
    case U'(':
    case U')':
        w[0] = '\\';
        w[1] = static_cast<char>(c);
        return 2;
    case U'\r':
        w[0] = '\\';
        w[1] = 'r';
        return 2;
    case U'\n':
        w[0] = '\\';
        w[1] = 'n';
        return 2;
    default:
        if (c < 0x80) {
            w[0] = static_cast<char>(c);
            return 1;
        }
        if (c < 0x800) {
            w[0] = static_cast<char>(0xC0 | (c >> 6));
            w[1] = static_cast<char>(0x80 | (c & 0x3F));
            return 2;
        }
        if (c < 0x10000) {
            w[0] = static_cast<char>(0xE0 | (c >> 12));
            w[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            w[2] = static_cast<char>(0x80 | (c & 0x3F));
            return 3;
        }
        w[0] = static_cast<char>(0xF0 | (c >> 18));
        w[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        w[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        w[3] = static_cast<char>(0x80 | (c & 0x3F));
        return 4;
    }
}

bool BezZnakowSpecjalnych(std::string_view s) {
    for (char c : s)
        if (c == '\\' || c == '(' || c == ')' || c == '\r' || c == '\n') return false;
    return true;
}

void NapisPDF(BuforZapisu& b, std::string_view utf8, bool poprawny) {
    b.Znak('(');
    if (poprawny && utf8.size() <= NajdluzszyNapisPDF && BezZnakowSpecjalnych(utf8)) {
        // Valid text without escapes is its own inside.
        b.Dopisz(utf8);
        b.Dopisz(") Tj\r\n");
        return;
    }
    size_t kawalek = 0;
    for (size_t i = 0; i < utf8.size();) {
        char znak[4];
        const size_t n = ZnakPDF(znak, NastepnyZnakUtf8(utf8, i));
        if (kawalek + n > NajdluzszyNapisPDF) {
            b.Dopisz(") Tj\r\n(");
            kawalek = 0;
        }
        b.Dopisz({znak, n});
        kawalek += n;
    }
    b.Dopisz(") Tj\r\n");
}

// "cos sin -sin cos " of a text rotated by an angle in tenths of a degree. Most rotated
// texts of a drawing share one angle: the last one is kept.
std::string_view MacierzObrotu(uint16_t kat) {
    thread_local uint16_t ostatni = 0;
    thread_local char tekst[4 * 64 + 4];
    thread_local size_t dlugosc = 0;
    if (kat != ostatni || dlugosc == 0) {
        const double a = kat * std::numbers::pi / 1800.0;
        char* p = tekst;
        char* const cosinus = p;
        p = ZapiszLiczbeStala(p, std::cos(a), 6);
        const size_t dc = static_cast<size_t>(p - cosinus);
        *p++ = ' ';
        p = ZapiszLiczbeStala(p, std::sin(a), 6);
        *p++ = ' ';
        p = ZapiszLiczbeStala(p, -std::sin(a), 6);
        *p++ = ' ';
        std::memmove(p, cosinus, dc);
        p += dc;
        *p++ = ' ';
        ostatni = kat;
        dlugosc = static_cast<size_t>(p - tekst);
    }
    return {tekst, dlugosc};
}

bool Ascii(std::string_view s) {
    for (char c : s)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// The content lines of one element. The characters of every text, shown or not, go to
// the font when there is one; the element's points to the bounds when they are asked for.
// The content of the elements. Lines and polylines add their points to the bounds as
// they write them; every other element (also one that writes nothing: a polygon, a kind
// no output knows, a line short of its points) adds its own points.
class TRysownikPdf : public GRysownik {
  public:
    TRysownikPdf(BuforZapisu& b, CzcionkaPdf* czcionka, TZbieraczGranic* granice)
        : b_(b), czcionka_(czcionka), granice_(granice) {}

    void Linia(const GElement& e) override {
        const auto& p = e.Punkty;
        if (p.size() < 2) return Granice(e);
        b_.Dopisz("% Linia\r\n");
        Pioro(b_, e);
        Odcinki(b_, 2, [&](size_t i) { return p[i]; }, granice_);
    }
    void Lamana(const GElement& e) override {
        const auto& p = e.Punkty;
        b_.Dopisz("% \xC5\x81" "amana\r\n");
        Pioro(b_, e);
        Odcinki(b_, p.size(), [&](size_t i) { return p[i]; }, granice_);
    }
    void Prostokat(const GElement& e) override {
        Granice(e);
        const auto& p = e.Punkty;
        if (p.size() < 2) return;
        b_.Dopisz("% \xC5\x81" "amana\r\n");
        Pioro(b_, e);
        const DPunkt q[5] = {{p[0].x, p[0].y}, {p[0].x, p[1].y}, {p[1].x, p[1].y}, {p[1].x, p[0].y}, {p[0].x, p[0].y}};
        Odcinki(b_, 5, [&](size_t i) { return q[i]; });
    }
    void Elipsa(const GElement& e) override {
        Granice(e);
        const auto& p = e.Punkty;
        if (p.size() < 2) return;
        b_.Dopisz("% \xC5\x81" "amana\r\n");
        Pioro(b_, e);
        const double cx = (p[0].x + p[1].x) / 2, cy = (p[0].y + p[1].y) / 2;
        const double rx = (p[1].x - p[0].x) / 2, ry = (p[1].y - p[0].y) / 2;
        const auto& katy = KatyObrysuElipsy();
        Odcinki(b_, katy.size(), [&](size_t i) { return DPunkt{cx + rx * katy[i].first, cy + ry * katy[i].second}; });
    }
    // Filled polygons are not part of the PDF drawing: their place counts for the page.
    void Wielobok(const GElement& e) override { Granice(e); }
    void Napis(const GElement& e) override {
        Granice(e);
        const auto& p = e.Punkty;
        const bool poprawny = PoprawnyUtf8(e.Tekst);
        if (czcionka_ && !Ascii(e.Tekst)) czcionka_->Dodaj(poprawny ? e.Tekst : NaprawUtf8(e.Tekst));
        if (p.empty()) return;
        b_.Dopisz("BT\r\n/F8 ");
        b_.Calkowita(e.Wysokosc);
        b_.Dopisz(" Tf\r\n");
        if (e.KatObrotu != 0) b_.Dopisz(MacierzObrotu(e.KatObrotu));
        b_.Przesun(ZapiszXy(b_.Miejsce(24), p[0]));
        b_.Dopisz(e.KatObrotu == 0 ? " Td\r\n" : " Tm\r\n");
        NapisPDF(b_, e.Tekst, poprawny);
        b_.Dopisz("ET\r\n");
    }
    void Inny(const GElement& e) override { Granice(e); }

    void UstawGranice(TZbieraczGranic* granice) { granice_ = granice; }

  private:
    void Granice(const GElement& e) {
        if (granice_) granice_->Dodaj(e);
    }

    BuforZapisu& b_;
    CzcionkaPdf* czcionka_;
    TZbieraczGranic* granice_;
};

void Elementy(BuforZapisu& b, const GGrafika& grafika, CzcionkaPdf* czcionka, TZbieraczGranic* granice = nullptr) {
    TRysownikPdf r(b, czcionka, granice);
    for (const GElement& e : grafika.Elementy) RysujElement(e, r);
}

// A generous guess of a list's content bytes, so that the buffer seldom grows.
size_t SzacunekTresci(const GGrafika& g) {
    size_t n = 0;
    for (const GElement& e : g.Elementy) n += 80 + 30 * e.Punkty.size() + e.Tekst.size();
    return n;
}

} // namespace

std::string KolorPDF(int32_t kolor) {
    const std::string_view linia = KolorLinii(kolor);
    return std::string(linia.substr(0, linia.size() - 2));
}

TWymiarStronyPDF StronaPDF(double szerokosc, double wysokosc) {
    TWymiarStronyPDF s;
    s.SzerokoscMm = szerokosc / 10.0;
    s.WysokoscMm = wysokosc / 10.0;
    const double szer = szerokosc * SkalaPDFLiczba, wys = wysokosc * SkalaPDFLiczba;
    const double bok = std::max(szer, wys);
    if (!std::isfinite(bok)) return s;
    if (bok > NajwiekszyBokPDF) {
        // A whole number of points per unit; the content is scaled down by the same unit,
        // so the drawing keeps its true scale on paper.
        s.Jednostka = std::ceil(bok / NajwiekszyBokPDF);
        if (s.Jednostka > NajwiekszaJednostkaPDF) return s;
    }
    // A side below the least a reader takes is widened with blank paper (a long, thin
    // drawing at a large unit); the drawing keeps its scale.
    s.Szerokosc = std::max(szer / s.Jednostka, NajmniejszyBokPDF);
    s.Wysokosc = std::max(wys / s.Jednostka, NajmniejszyBokPDF);
    s.Mozliwa = true;
    return s;
}


std::string TekstPDF(std::string_view utf8) {
    std::string w;
    w.reserve(utf8.size());
    char znak[4];
    for (size_t i = 0; i < utf8.size();) w.append(znak, ZnakPDF(znak, NastepnyZnakUtf8(utf8, i)));
    return w;
}

void DopiszDoPDF(const GGrafika& grafika, std::ostream& wy) {
    BuforZapisu b(&wy);
    Elementy(b, grafika, nullptr);
    b.Zrzuc();
}

void ZapiszDokumentPDF(std::ostream& wy, const std::vector<const GGrafika*>& listy,
                       const std::string& sciezkaCzcionki) {
    GStrona strona;
    for (const GGrafika* lista : listy) strona.Warstwy.push_back({lista});
    ZapiszStronyPDF(wy, {strona}, sciezkaCzcionki);
}

void ZapiszStronyPDF(std::ostream& wy, const std::vector<GStrona>& strony, const std::string& sciezkaCzcionki) {
    GWyjsciePdf pdf(wy, sciezkaCzcionki);
    Wyprowadz(strony, pdf);
}

// Where a page's drawing units go on its paper.
struct GWyjsciePdf::TUkladStrony {
    double X0 = 0.0, Y0 = 0.0;
    TWymiarStronyPDF Wymiar;
};

struct GWyjsciePdf::TStan {
    explicit TStan(std::ostream& wy, const std::string& sciezkaCzcionki)
        : Czcionka(sciezkaCzcionki), Plik(&wy), Tresc(nullptr), Rysownik(Tresc, &Czcionka, nullptr) {}

    CzcionkaPdf Czcionka;
    BuforZapisu Plik;
    // The content of the page being made: it is held whole, for its length comes first.
    BuforZapisu Tresc;
    TRysownikPdf Rysownik;
    std::vector<TUkladStrony> Uklady;
    // The first page sized by its drawing gathers its bounds while its content is made:
    // the points are rounded once.
    bool PierwszaZGranic = false;
    TZbieraczGranic GranicePierwszej;
    bool Naglowek = false;
    std::vector<size_t> Polozenia;
    int Info = 3;
};

namespace {

GWyjsciePdf::TUkladStrony UkladStrony(double x0, double y0, double szer, double wys) { // drawing units
    const TWymiarStronyPDF w = StronaPDF(szer, wys);
    if (!w.Mozliwa)
        throw BladEksportu(std::string(KomunikatRysunekZaDuzyNaStronePdf) + " (" + Liczba(w.SzerokoscMm / 1000.0, 1) +
                           " × " + Liczba(w.WysokoscMm / 1000.0, 1) + " m)");
    return {x0, y0, w};
}

GWyjsciePdf::TUkladStrony UkladGranic(const TGraniceEksportu& g) {
    return UkladStrony(double(g.MinX) - MarginesPDF, double(g.MinY) - MarginesPDF,
                       double(g.MaxX) - g.MinX + 2.0 * MarginesPDF, double(g.MaxY) - g.MinY + 2.0 * MarginesPDF);
}

} // namespace

GWyjsciePdf::GWyjsciePdf(std::ostream& wy, const std::string& sciezkaCzcionki)
    : s_(std::make_unique<TStan>(wy, sciezkaCzcionki)) {}

GWyjsciePdf::~GWyjsciePdf() = default;

void GWyjsciePdf::PoczatekDokumentu(const std::vector<GStrona>& strony) {
    // Every page's size before a byte is written: a drawing too large is refused whole.
    // The first page's, when its drawing sizes it, comes with its content, still before.
    TStan& s = *s_;
    s.Uklady.assign(strony.size(), {});
    s.PierwszaZGranic = !strony.empty() && !strony[0].Ramka;
    for (size_t i = s.PierwszaZGranic ? 1 : 0; i < strony.size(); ++i) {
        const GStrona& st = strony[i];
        s.Uklady[i] = st.Ramka ? UkladStrony(st.Ramka->MinX, st.Ramka->MinY, st.Ramka->Szerokosc, st.Ramka->Wysokosc)
                               : UkladGranic(GraniceEksportu(ListyStrony(st, *this)));
    }
    s.Info = 3 + 2 * static_cast<int>(strony.size());
}

void GWyjsciePdf::PoczatekStrony(const GStrona& st, size_t numer) {
    TStan& s = *s_;
    s.Tresc.Wyczysc();
    size_t szacunek = 256;
    for (const GGrafika* lista : ListyStrony(st, *this)) szacunek += SzacunekTresci(*lista);
    s.Tresc.Miejsce(szacunek);
    s.Rysownik.UstawGranice(numer == 0 && s.PierwszaZGranic ? &s.GranicePierwszej : nullptr);
}

void GWyjsciePdf::Warstwa(const GWarstwa& w) {
    TStan& s = *s_;
    if (w.Obciecie) {
        s.Tresc.Dopisz("q\r\n");
        for (double v : {w.Obciecie->MinX, w.Obciecie->MinY, w.Obciecie->Szerokosc, w.Obciecie->Wysokosc}) {
            s.Tresc.Stala(v, 4);
            s.Tresc.Znak(' ');
        }
        s.Tresc.Dopisz("re W n\r\n");
    }
    GWyjscie::Warstwa(w);
    if (w.Obciecie) s.Tresc.Dopisz("Q\r\n");
}

GRysownik& GWyjsciePdf::Rysownik() { return s_->Rysownik; }

void GWyjsciePdf::Obiekt(int numer) {
    s_->Polozenia.push_back(s_->Plik.Polozenie());
    s_->Plik.Calkowita(numer);
    s_->Plik.Dopisz(" 0 obj\r\n");
}

void GWyjsciePdf::KoniecObiektu() { s_->Plik.Dopisz("\r\nendobj\r\n"); }

void GWyjsciePdf::Odnosnik(int numer) {
    s_->Plik.Calkowita(numer);
    s_->Plik.Dopisz(" 0 R");
}

// Catalog and page tree.
void GWyjsciePdf::Naglowek() {
    TStan& s = *s_;
    BuforZapisu& b = s.Plik;
    s.Naglowek = true;
    const int katalog = 1, drzewo = 2;
    const size_t strony = s.Uklady.size();
    b.Dopisz("%PDF-1.7\r\n%\xE2\xE3\xCF\xD3\r\n");
    Obiekt(katalog);
    b.Dopisz("<< /Type /Catalog /Pages ");
    Odnosnik(drzewo);
    b.Dopisz(" >>");
    KoniecObiektu();
    Obiekt(drzewo);
    b.Dopisz("<< /Type /Pages /Kids [");
    for (size_t i = 0; i < strony; ++i) {
        if (i > 0) b.Znak(' ');
        Odnosnik(3 + 2 * static_cast<int>(i));
    }
    b.Dopisz("] /Count ");
    b.Calkowita(static_cast<long long>(strony));
    b.Dopisz(" >>");
    KoniecObiektu();
}

void GWyjsciePdf::KoniecStrony(const GStrona&, size_t i) {
    TStan& s = *s_;
    BuforZapisu& b = s.Plik;
    s.Tresc.Dopisz("Q\r\n");
    if (i == 0 && s.PierwszaZGranic) s.Uklady[0] = UkladGranic(s.GranicePierwszej.Granice);
    if (!s.Naglowek) Naglowek();

    // The page, then its content, straight to the stream.
    const TUkladStrony& u = s.Uklady[i];
    const TWymiarStronyPDF& w = u.Wymiar;
    const int drzewo = 2, strona = 3 + 2 * static_cast<int>(i), zawartosc = strona + 1;
    const int miejsca = w.Jednostka == 1.0 ? 4 : 8; // a unit of many points needs finer numbers
    Obiekt(strona);
    b.Dopisz("<< /Type /Page /Parent ");
    Odnosnik(drzewo);
    b.Dopisz(" /MediaBox [0 0 ");
    b.Stala(w.Szerokosc, miejsca);
    b.Znak(' ');
    b.Stala(w.Wysokosc, miejsca);
    b.Znak(']');
    if (w.Jednostka != 1.0) {
        b.Dopisz(" /UserUnit ");
        b.Stala(w.Jednostka, 4);
    }
    b.Dopisz(" /Resources << /Font << /F8 ");
    Odnosnik(s.Info + 1);
    b.Dopisz(" >> >> /Contents ");
    Odnosnik(zawartosc);
    b.Dopisz(" >>");
    KoniecObiektu();

    // The transformation from drawing units to the page opens the content.
    const double skala = SkalaPDFLiczba / w.Jednostka;
    const std::string skalaTekst = w.Jednostka == 1.0 ? std::string(SkalaPDF) : Liczba(skala, 10);
    BuforZapisu poczatek(nullptr, 256);
    poczatek.Dopisz("q\r\n");
    poczatek.Dopisz(skalaTekst);
    poczatek.Dopisz(" 0 0 ");
    poczatek.Dopisz(skalaTekst);
    poczatek.Znak(' ');
    poczatek.Stala(-u.X0 * skala, 4);
    poczatek.Znak(' ');
    poczatek.Stala(-u.Y0 * skala, 4);
    poczatek.Dopisz(" cm\r\n1 J\r\n1 j\r\n");

    Obiekt(zawartosc);
    b.Dopisz("<< /Length ");
    b.Calkowita(static_cast<long long>(poczatek.Tresc().size() + s.Tresc.Tresc().size()));
    b.Dopisz(" >>\r\nstream\r\n");
    b.Dopisz(poczatek.Tresc());
    b.Dopisz(s.Tresc.Tresc());
    b.Dopisz("endstream");
    KoniecObiektu();
}

// The information, the font, the cross-reference table and the trailer.
void GWyjsciePdf::KoniecDokumentu() {
    TStan& s = *s_;
    BuforZapisu& b = s.Plik;
    if (!s.Naglowek) Naglowek();
    const int katalog = 1;
    Obiekt(s.Info);
    b.Dopisz("<< /Producer (WIERTOGRAF 2.1) /Title (Profil przewiertu) >>");
    KoniecObiektu();
    int numer = s.Info + 1;
    for (const CzcionkaPdf::Obiekt& o : s.Czcionka.Obiekty(s.Info + 1)) {
        Obiekt(numer++);
        b.Dopisz(o.Tekst);
        b.Dopisz(o.Dane);
        b.Dopisz(o.Koniec);
        KoniecObiektu();
    }

    const size_t xref = b.Polozenie();
    const size_t ile = s.Polozenia.size() + 1;
    b.Dopisz("xref\r\n0 ");
    b.Calkowita(static_cast<long long>(ile));
    b.Dopisz("\r\n0000000000 65535 f\r\n");
    for (size_t p : s.Polozenia) {
        // Ten digits with leading zeros, then the generation and the in-use mark.
        char cyfry[24];
        const size_t n = static_cast<size_t>(std::to_chars(cyfry, cyfry + sizeof cyfry, p).ptr - cyfry);
        const size_t zera = n < 10 ? 10 - n : 0;
        char* w = b.Miejsce(zera + n + 10);
        std::memset(w, '0', zera);
        std::memcpy(w + zera, cyfry, n);
        std::memcpy(w + zera + n, " 00000 n\r\n", 10);
        b.Przesun(w + zera + n + 10);
    }
    b.Dopisz("trailer\r\n<< /Size ");
    b.Calkowita(static_cast<long long>(ile));
    b.Dopisz(" /Root ");
    Odnosnik(katalog);
    b.Dopisz(" /Info ");
    Odnosnik(s.Info);
    b.Dopisz(" >>\r\nstartxref\r\n");
    b.Calkowita(static_cast<long long>(xref));
    b.Dopisz("\r\n%%EOF\r\n");
    b.Zrzuc();
}

} // namespace wg
