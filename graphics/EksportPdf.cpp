#include "EksportPdf.h"

#include "BuforZapisu.h"
#include "CzcionkaPdf.h"
#include "GraniceEksportu.h"
#include "Komunikaty.h"
#include "ObrysElipsy.h"
#include "Rysownik.h"
#include "Utf8.h"
#include "Zaokraglanie.h"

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
    ZapiszStronyPDF(wy, {TStronaPdf{listy}}, sciezkaCzcionki);
}

void ZapiszStronyPDF(std::ostream& wy, const std::vector<TStronaPdf>& strony, const std::string& sciezkaCzcionki) {
    CzcionkaPdf czcionka(sciezkaCzcionki);
    // Every page's size before a byte is written: a drawing too large is refused whole.
    struct TUkladStrony {
        double X0 = 0.0, Y0 = 0.0;
        TWymiarStronyPDF Wymiar;
    };
    const auto uklad = [](double x0, double y0, double szer, double wys) { // drawing units
        const TWymiarStronyPDF w = StronaPDF(szer, wys);
        if (!w.Mozliwa)
            throw BladEksportu(std::string(KomunikatRysunekZaDuzyNaStronePdf) + " (" + Liczba(w.SzerokoscMm / 1000.0, 1) +
                               " × " + Liczba(w.WysokoscMm / 1000.0, 1) + " m)");
        return TUkladStrony{x0, y0, w};
    };
    const auto ukladGranic = [&](const TGraniceEksportu& g) {
        return uklad(double(g.MinX) - MarginesPDF, double(g.MinY) - MarginesPDF,
                     double(g.MaxX) - g.MinX + 2.0 * MarginesPDF, double(g.MaxY) - g.MinY + 2.0 * MarginesPDF);
    };

    // The content of one page after its transformation (which depends on its size).
    BuforZapisu tresc(nullptr);
    const auto budujTresc = [&](const TStronaPdf& s, TZbieraczGranic* granice) {
        tresc.Wyczysc();
        size_t szacunek = 256;
        for (const GGrafika* lista : s.Listy)
            if (lista) szacunek += SzacunekTresci(*lista);
        tresc.Miejsce(szacunek);
        for (size_t j = 0; j < s.Listy.size(); ++j) {
            if (j == 0 && s.ObcieteListy > 0) {
                tresc.Dopisz("q\r\n");
                for (double v : {s.ObcMinX, s.ObcMinY, s.ObcSzerokosc, s.ObcWysokosc}) {
                    tresc.Stala(v, 4);
                    tresc.Znak(' ');
                }
                tresc.Dopisz("re W n\r\n");
            }
            if (const GGrafika* lista = s.Listy[j]) Elementy(tresc, *lista, &czcionka, granice);
            if (j + 1 == s.ObcieteListy) tresc.Dopisz("Q\r\n");
        }
        tresc.Dopisz("Q\r\n");
    };

    std::vector<TUkladStrony> uklady(strony.size());
    // The first page sized by its drawing gathers its bounds while its content is made:
    // the points are rounded once.
    const bool pierwszaZGranic = !strony.empty() && !strony[0].MaRamke;
    for (size_t i = pierwszaZGranic ? 1 : 0; i < strony.size(); ++i) {
        const TStronaPdf& s = strony[i];
        uklady[i] = s.MaRamke ? uklad(s.MinX, s.MinY, s.Szerokosc, s.Wysokosc) : ukladGranic(GraniceEksportu(s.Listy));
    }
    if (pierwszaZGranic) {
        TZbieraczGranic granice;
        budujTresc(strony[0], &granice);
        uklady[0] = ukladGranic(granice.Granice);
    }

    // Catalog, page tree, then each page with its content, the information and the font,
    // straight to the stream: only one page's content is held, for its length.
    const int katalog = 1, drzewo = 2;
    const int info = 3 + 2 * static_cast<int>(strony.size());
    const int pierwszaCzcionka = info + 1;
    BuforZapisu b(&wy);
    std::vector<size_t> polozenia;
    const auto obiekt = [&](int numer) {
        polozenia.push_back(b.Polozenie());
        b.Calkowita(numer);
        b.Dopisz(" 0 obj\r\n");
    };
    const auto koniecObiektu = [&] { b.Dopisz("\r\nendobj\r\n"); };
    const auto odnosnik = [&](int numer) {
        b.Calkowita(numer);
        b.Dopisz(" 0 R");
    };
    b.Dopisz("%PDF-1.7\r\n%\xE2\xE3\xCF\xD3\r\n");
    obiekt(katalog);
    b.Dopisz("<< /Type /Catalog /Pages ");
    odnosnik(drzewo);
    b.Dopisz(" >>");
    koniecObiektu();
    obiekt(drzewo);
    b.Dopisz("<< /Type /Pages /Kids [");
    for (size_t i = 0; i < strony.size(); ++i) {
        if (i > 0) b.Znak(' ');
        odnosnik(3 + 2 * static_cast<int>(i));
    }
    b.Dopisz("] /Count ");
    b.Calkowita(static_cast<long long>(strony.size()));
    b.Dopisz(" >>");
    koniecObiektu();

    for (size_t i = 0; i < strony.size(); ++i) {
        const TUkladStrony& u = uklady[i];
        const TWymiarStronyPDF& w = u.Wymiar;
        const int strona = 3 + 2 * static_cast<int>(i), zawartosc = strona + 1;
        const int miejsca = w.Jednostka == 1.0 ? 4 : 8; // a unit of many points needs finer numbers
        obiekt(strona);
        b.Dopisz("<< /Type /Page /Parent ");
        odnosnik(drzewo);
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
        odnosnik(pierwszaCzcionka);
        b.Dopisz(" >> >> /Contents ");
        odnosnik(zawartosc);
        b.Dopisz(" >>");
        koniecObiektu();

        if (i > 0 || !pierwszaZGranic) budujTresc(strony[i], nullptr);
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

        obiekt(zawartosc);
        b.Dopisz("<< /Length ");
        b.Calkowita(static_cast<long long>(poczatek.Tresc().size() + tresc.Tresc().size()));
        b.Dopisz(" >>\r\nstream\r\n");
        b.Dopisz(poczatek.Tresc());
        b.Dopisz(tresc.Tresc());
        b.Dopisz("endstream");
        koniecObiektu();
    }
    obiekt(info);
    b.Dopisz("<< /Producer (WIERTOGRAF 2.1) /Title (Profil przewiertu) >>");
    koniecObiektu();
    int numer = pierwszaCzcionka;
    for (const CzcionkaPdf::Obiekt& o : czcionka.Obiekty(pierwszaCzcionka)) {
        obiekt(numer++);
        b.Dopisz(o.Tekst);
        b.Dopisz(o.Dane);
        b.Dopisz(o.Koniec);
        koniecObiektu();
    }

    const size_t xref = b.Polozenie();
    const size_t ile = polozenia.size() + 1;
    b.Dopisz("xref\r\n0 ");
    b.Calkowita(static_cast<long long>(ile));
    b.Dopisz("\r\n0000000000 65535 f\r\n");
    for (size_t p : polozenia) {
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
    odnosnik(katalog);
    b.Dopisz(" /Info ");
    odnosnik(info);
    b.Dopisz(" >>\r\nstartxref\r\n");
    b.Calkowita(static_cast<long long>(xref));
    b.Dopisz("\r\n%%EOF\r\n");
    b.Zrzuc();
}

} // namespace wg
