#include "EksportPdf.h"

#include "CzcionkaPdf.h"
#include "GraniceEksportu.h"
#include "Komunikaty.h"
#include "Utf8.h"
#include "Zaokraglanie.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <sstream>

namespace wg {

namespace {

constexpr const char* KONIEC = "\r\n";

// A real with up to `miejsca` decimals and no trailing zeros, whatever the locale.
std::string Liczba(double x, int miejsca) {
    char bufor[64];
    auto [koniec, blad] = std::to_chars(bufor, bufor + sizeof bufor, x, std::chars_format::fixed, miejsca);
    if (blad != std::errc()) return "0";
    std::string s(bufor, koniec);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (s == "-0") s = "0";
    return s;
}

std::string Xy(const DPunkt& p) { return std::to_string(rnd(p.x)) + " " + std::to_string(rnd(p.y)); }

const char* Kreskowanie(int32_t styl) {
    switch (styl) {
    case StylPiora::Ciagly:
        return "[] 0 d";
    case StylPiora::Kreskowy:
        return "[30 10] 0 d";
    case StylPiora::Kropkowy:
        return "[5 10] 0 d";
    case StylPiora::KreskaKropka:
        return "[30 10 5 10] 0 d";
    case StylPiora::KreskaKropkaKropka:
        return "[30 10 5 10 5 10] 0 d";
    default:
        return "[10 10] 0 d";
    }
}

void Pioro(std::ostream& wy, const GElement& e) {
    wy << Kreskowanie(e.StylLinii) << KONIEC << std::to_string(e.Grubosc) << " w" << KONIEC << KolorPDF(e.Kolor)
       << KONIEC;
}

void Odcinek(std::ostream& wy, const DPunkt& a, const DPunkt& b) {
    wy << Xy(a) << " m" << KONIEC << Xy(b) << " l" << KONIEC << "S" << KONIEC;
}

// Readers take literal strings of at most 32 767 bytes. A longer text is shown by
// consecutive Tj strings, each of which continues where the previous one ended; a cut
// never falls inside a character or an escape.
constexpr size_t NajdluzszyNapisPDF = 32767;

// Appends one character of valid text to the inside of a literal string.
void DopiszZnakPDF(std::string& w, char32_t c) {
    switch (c) {
    case U'\\':
    case U'(':
    case U')':
        w += '\\';
        w += static_cast<char>(c);
        break;
    case U'\r':
        w += "\\r";
        break;
    case U'\n':
        w += "\\n";
        break;
    default:
        DopiszUtf8(w, c);
    }
}

void NapisPDF(std::ostream& wy, std::string_view utf8) {
    std::string kawalek, znak;
    kawalek.reserve(std::min(utf8.size(), NajdluzszyNapisPDF));
    for (size_t i = 0; i < utf8.size();) {
        znak.clear();
        DopiszZnakPDF(znak, NastepnyZnakUtf8(utf8, i));
        if (kawalek.size() + znak.size() > NajdluzszyNapisPDF) {
            wy << "(" << kawalek << ") Tj" << KONIEC;
            kawalek.clear();
        }
        kawalek += znak;
    }
    wy << "(" << kawalek << ") Tj" << KONIEC;
}

void Element(std::ostream& wy, const GElement& e) {
    const auto& p = e.Punkty;
    switch (e.Typ) {
    case TypElementu::Linia:
        if (p.size() < 2) return;
        wy << "% Linia" << KONIEC;
        Pioro(wy, e);
        Odcinek(wy, p[0], p[1]);
        return;
    case TypElementu::Elipsa:
    case TypElementu::Prostokat:
    case TypElementu::Lamana: {
        if (e.Typ != TypElementu::Lamana && p.size() < 2) return;
        std::vector<DPunkt> q;
        if (e.Typ == TypElementu::Lamana) {
            q = p;
        } else if (e.Typ == TypElementu::Prostokat) {
            q = {{p[0].x, p[0].y}, {p[0].x, p[1].y}, {p[1].x, p[1].y}, {p[1].x, p[0].y}, {p[0].x, p[0].y}};
        } else {
            const double cx = (p[0].x + p[1].x) / 2, cy = (p[0].y + p[1].y) / 2;
            const double rx = (p[1].x - p[0].x) / 2, ry = (p[1].y - p[0].y) / 2;
            for (int i = 0; i < 62; ++i) q.push_back({cx + rx * std::cos(i / 10.0), cy + ry * std::sin(i / 10.0)});
        }
        wy << "% Łamana" << KONIEC;
        Pioro(wy, e);
        for (size_t i = 1; i < q.size(); ++i) Odcinek(wy, q[i - 1], q[i]);
        return;
    }
    case TypElementu::Napis:
        if (p.empty()) return;
        wy << "BT" << KONIEC << "/F8 " << std::to_string(e.Wysokosc) << " Tf" << KONIEC;
        if (e.KatObrotu == 0) {
            wy << Xy(p[0]) << " Td" << KONIEC;
        } else {
            const double a = e.KatObrotu * std::numbers::pi / 1800.0;
            const std::string c = Liczba(std::cos(a), 6), s = Liczba(std::sin(a), 6);
            wy << c << " " << s << " " << Liczba(-std::sin(a), 6) << " " << c << " " << Xy(p[0]) << " Tm" << KONIEC;
        }
        NapisPDF(wy, e.Tekst);
        wy << "ET" << KONIEC;
        return;
    default:
        return;
    }
}

// Collects the objects of the file and writes the cross-reference table.
class BudowaPdf {
  public:
    int Zarezerwuj() {
        obiekty_.emplace_back();
        return static_cast<int>(obiekty_.size());
    }
    void Ustaw(int numer, std::string tresc) { obiekty_[static_cast<size_t>(numer - 1)] = std::move(tresc); }

    // Streams the objects to the output (no copy of the whole file in memory).
    void Zapisz(std::ostream& wy, int katalog, int info) const {
        size_t polozenie = 0;
        const auto pisz = [&](std::string_view s) {
            wy.write(s.data(), static_cast<std::streamsize>(s.size()));
            polozenie += s.size();
        };
        pisz(std::string("%PDF-1.7") + KONIEC + "%\xE2\xE3\xCF\xD3" + KONIEC);
        std::vector<size_t> polozenia;
        for (size_t i = 0; i < obiekty_.size(); ++i) {
            polozenia.push_back(polozenie);
            pisz(std::to_string(i + 1) + " 0 obj" + KONIEC);
            pisz(obiekty_[i]);
            pisz(std::string(KONIEC) + "endobj" + KONIEC);
        }
        const size_t xref = polozenie;
        std::string plik;
        plik += "xref" + std::string(KONIEC) + "0 " + std::to_string(obiekty_.size() + 1) + KONIEC;
        plik += "0000000000 65535 f\r\n";
        char wpis[32];
        for (size_t p : polozenia) {
            std::snprintf(wpis, sizeof wpis, "%010zu 00000 n\r\n", p);
            plik += wpis;
        }
        plik += "trailer" + std::string(KONIEC) + "<< /Size " + std::to_string(obiekty_.size() + 1) + " /Root " +
                std::to_string(katalog) + " 0 R /Info " + std::to_string(info) + " 0 R >>" + KONIEC + "startxref" +
                KONIEC + std::to_string(xref) + KONIEC + "%%EOF" + KONIEC;
        wy.write(plik.data(), static_cast<std::streamsize>(plik.size()));
    }

  private:
    std::vector<std::string> obiekty_;
};

} // namespace

std::string KolorPDF(int32_t kolor) {
    switch (kolor) {
    case 128:
        return "0.5 0.0 0.0 RG";
    case 255:
        return "1.0 0.0 0.0 RG";
    case 32768:
        return "0.0 0.5 0.0 RG";
    case 32896:
        return "0.5 0.5 0.0 RG";
    case 65280:
        return "0.0 1.0 0.0 RG";
    case 65535:
        return "1.0 1.0 0.0 RG";
    case 8388608:
        return "0.0 0.0 0.5 RG";
    case 8388736:
        return "0.5 0.0 0.5 RG";
    case 8421376:
        return "0.0 0.5 0.5 RG";
    case 8421504:
        return "0.5 0.5 0.5 RG";
    case 10789024:
        return "0.25 0.25 0.25 RG";
    case 12632256:
        return "0.75 0.75 0.75 RG";
    case 12639424:
        return "0.5 1.0 0.0 RG";
    case 15780518:
        return "0.5 1.0 1.0 RG";
    case 15793151:
        return "1.0 1.0 0.5 RG";
    case 16711680:
        return "0.0 0.0 1.0 RG";
    case 16711935:
        return "1.0 0.0 1.0 RG";
    case 16776960:
        return "0.0 1.0 1.0 RG";
    default:
        return "0.0 0.0 0.0 RG";
    }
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
    for (size_t i = 0; i < utf8.size();) DopiszZnakPDF(w, NastepnyZnakUtf8(utf8, i));
    return w;
}

void DopiszDoPDF(const GGrafika& grafika, std::ostream& wy) {
    for (const GElement& e : grafika.Elementy) Element(wy, e);
}

void ZapiszDokumentPDF(std::ostream& wy, const std::vector<const GGrafika*>& listy,
                       const std::string& sciezkaCzcionki) {
    ZapiszStronyPDF(wy, {TStronaPdf{listy}}, sciezkaCzcionki);
}

void ZapiszStronyPDF(std::ostream& wy, const std::vector<TStronaPdf>& strony, const std::string& sciezkaCzcionki) {
    CzcionkaPdf czcionka(sciezkaCzcionki);
    struct TTrescStrony {
        std::string Dane;
        TWymiarStronyPDF Wymiar;
    };
    std::vector<TTrescStrony> tresci;
    for (const TStronaPdf& s : strony) {
        double x0, y0, szer, wys; // drawing units
        if (s.MaRamke) {
            x0 = s.MinX;
            y0 = s.MinY;
            szer = s.Szerokosc;
            wys = s.Wysokosc;
        } else {
            const TGraniceEksportu g = GraniceEksportu(s.Listy);
            x0 = double(g.MinX) - MarginesPDF;
            y0 = double(g.MinY) - MarginesPDF;
            szer = double(g.MaxX) - g.MinX + 2.0 * MarginesPDF;
            wys = double(g.MaxY) - g.MinY + 2.0 * MarginesPDF;
        }
        const TWymiarStronyPDF w = StronaPDF(szer, wys);
        if (!w.Mozliwa)
            throw BladEksportu(std::string(KomunikatRysunekZaDuzyNaStronePdf) + " (" + Liczba(w.SzerokoscMm / 1000.0, 1) +
                               " × " + Liczba(w.WysokoscMm / 1000.0, 1) + " m)");
        const double skala = SkalaPDFLiczba / w.Jednostka;
        const std::string skalaTekst = w.Jednostka == 1.0 ? std::string(SkalaPDF) : Liczba(skala, 10);
        std::ostringstream tresc;
        tresc << "q" << KONIEC << skalaTekst << " 0 0 " << skalaTekst << " " << Liczba(-x0 * skala, 4) << " "
              << Liczba(-y0 * skala, 4) << " cm" << KONIEC << "1 J" << KONIEC << "1 j" << KONIEC;
        for (size_t i = 0; i < s.Listy.size(); ++i) {
            if (i == 0 && s.ObcieteListy > 0)
                tresc << "q" << KONIEC << Liczba(s.ObcMinX, 4) << " " << Liczba(s.ObcMinY, 4) << " "
                      << Liczba(s.ObcSzerokosc, 4) << " " << Liczba(s.ObcWysokosc, 4) << " re W n" << KONIEC;
            if (const GGrafika* lista = s.Listy[i]) {
                DopiszDoPDF(*lista, tresc);
                for (const GElement& e : lista->Elementy)
                    if (e.Typ == TypElementu::Napis)
                        czcionka.Dodaj(PoprawnyUtf8(e.Tekst) ? e.Tekst : NaprawUtf8(e.Tekst));
            }
            if (i + 1 == s.ObcieteListy) tresc << "Q" << KONIEC;
        }
        tresc << "Q" << KONIEC;
        tresci.push_back({std::move(tresc).str(), w});
    }

    // Catalog, page tree, then each page with its content, the information and the font.
    BudowaPdf pdf;
    const int katalog = pdf.Zarezerwuj(), drzewo = pdf.Zarezerwuj();
    std::vector<std::pair<int, int>> numery;
    for (size_t i = 0; i < tresci.size(); ++i) {
        const int strona = pdf.Zarezerwuj();
        numery.emplace_back(strona, pdf.Zarezerwuj());
    }
    const int info = pdf.Zarezerwuj();
    const int pierwszaCzcionka = info + 1;
    const std::vector<std::string> obiektyCzcionki = czcionka.Obiekty(pierwszaCzcionka);
    for (const std::string& o : obiektyCzcionki) pdf.Ustaw(pdf.Zarezerwuj(), o);

    const std::string r = " 0 R";
    std::string dzieci;
    for (const auto& [strona, zawartosc] : numery) dzieci += (dzieci.empty() ? "" : " ") + std::to_string(strona) + r;
    pdf.Ustaw(katalog, "<< /Type /Catalog /Pages " + std::to_string(drzewo) + r + " >>");
    pdf.Ustaw(drzewo, "<< /Type /Pages /Kids [" + dzieci + "] /Count " + std::to_string(numery.size()) + " >>");
    for (size_t i = 0; i < numery.size(); ++i) {
        const auto [strona, zawartosc] = numery[i];
        TTrescStrony& t = tresci[i];
        const TWymiarStronyPDF& w = t.Wymiar;
        const int miejsca = w.Jednostka == 1.0 ? 4 : 8; // a unit of many points needs finer numbers
        pdf.Ustaw(strona, "<< /Type /Page /Parent " + std::to_string(drzewo) + r + " /MediaBox [0 0 " +
                              Liczba(w.Szerokosc, miejsca) + " " + Liczba(w.Wysokosc, miejsca) + "]" +
                              (w.Jednostka == 1.0 ? std::string() : " /UserUnit " + Liczba(w.Jednostka, 4)) +
                              " /Resources << /Font << /F8 " + std::to_string(pierwszaCzcionka) + r +
                              " >> >> /Contents " + std::to_string(zawartosc) + r + " >>");
        // The content is moved into its object, not copied: a long drawing is held once.
        std::string obiekt = "<< /Length " + std::to_string(t.Dane.size()) + " >>" + KONIEC + "stream" + KONIEC;
        obiekt.reserve(obiekt.size() + t.Dane.size() + 9);
        obiekt += t.Dane;
        t.Dane = std::string();
        obiekt += "endstream";
        pdf.Ustaw(zawartosc, std::move(obiekt));
    }
    pdf.Ustaw(info, "<< /Producer (WIERTOGRAF 2.1) /Title (Profil przewiertu) >>");
    pdf.Zapisz(wy, katalog, info);
}

} // namespace wg
