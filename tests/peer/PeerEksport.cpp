// Writes DXF and PDF files for the checks with real readers, each with a JSON file of
// what the readers must find: per DXF entity its type, colour, line type, vertex count
// and text, and the texts that a PDF text extraction must contain.
//
// Also writes the reference profile without its drawing (wzorcowy_dane.wgf).
//
// Usage: peer_eksport OUTPUT_DIRECTORY

#include "files/Profil.h"
#include "graphics/EksportDxf.h"
#include "graphics/EksportPdf.h"
#include "graphics/MiernikTekstu.h"
#include "podstawa/Utf8.h"
#include "model/Dokument.h"
#include "model/Generowanie.h"
#include "model/WrysujTab.h"
#include "tests/model/ProfilWzorcowy.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

using namespace wg;

namespace {

std::string Json(std::string_view s) {
    std::string w = "\"";
    for (unsigned char c : NaprawUtf8(s)) {
        if (c == '"' || c == '\\') {
            w += '\\';
            w += static_cast<char>(c);
        } else if (c < 0x20) {
            char b[8];
            std::snprintf(b, sizeof b, "\\u%04x", c);
            w += b;
        } else {
            w += static_cast<char>(c);
        }
    }
    return w + "\"";
}

const char* TypLinii(int32_t styl) {
    switch (styl) {
    case StylPiora::Kreskowy:
        return "DASHEDX2";
    case StylPiora::Kropkowy:
        return "DASHED2";
    case StylPiora::KreskaKropka:
        return "DASHDOT";
    case StylPiora::KreskaKropkaKropka:
        return "PHANTOM2";
    default:
        return "BYLAYER";
    }
}

// What a DXF reader must see for one element (nothing for kinds the writer skips).
std::string Oczekiwany(const GElement& e) {
    std::ostringstream w;
    const auto wspolne = [&](const char* typ, size_t wierzcholki) {
        w << "{\"typ\": \"" << typ << "\", \"kolor\": " << KolorDXF(e.Kolor) << ", \"typ_linii\": \""
          << (e.Typ == TypElementu::Napis ? "BYLAYER" : TypLinii(e.StylLinii)) << "\", \"wierzcholki\": "
          << wierzcholki;
    };
    switch (e.Typ) {
    case TypElementu::Linia:
        wspolne("LINE", 0);
        break;
    case TypElementu::Elipsa:
        wspolne("POLYLINE", 62);
        break;
    case TypElementu::Prostokat:
        wspolne("POLYLINE", 4);
        break;
    case TypElementu::Lamana:
    case TypElementu::Wielobok:
        wspolne("POLYLINE", e.Punkty.size());
        break;
    case TypElementu::Napis: {
        // Control characters become blanks in a DXF text.
        std::string t = NaprawUtf8(e.Tekst);
        for (char& c : t)
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
        wspolne("TEXT", 0);
        w << ", \"tekst\": " << Json(t) << ", \"obrot\": " << e.KatObrotu / 10.0;
        break;
    }
    default:
        return "";
    }
    w << "}";
    return w.str();
}

void Zapisz(const std::string& katalog, const std::string& nazwa, const std::vector<const GGrafika*>& listy,
            const std::vector<std::string>& tekstyPdf, MiernikTekstu& miernik) {
    {
        std::ofstream dxf(katalog + "/" + nazwa + ".dxf", std::ios::binary);
        ZapiszDokumentDXF(dxf, listy);
        std::ofstream pdf(katalog + "/" + nazwa + ".pdf", std::ios::binary);
        ZapiszDokumentPDF(pdf, listy, miernik.SciezkaCzcionki());
        if (!dxf || !pdf) throw std::runtime_error("cannot write into " + katalog);
    }
    std::ofstream json(katalog + "/" + nazwa + ".json", std::ios::binary);
    json << "{\"elementy\": [";
    bool pierwszy = true;
    for (const GGrafika* g : listy) {
        for (const GElement& e : g->Elementy) {
            const std::string o = Oczekiwany(e);
            if (o.empty()) continue;
            json << (pierwszy ? "\n  " : ",\n  ") << o;
            pierwszy = false;
        }
    }
    json << "\n], \"teksty_pdf\": [";
    for (size_t i = 0; i < tekstyPdf.size(); ++i) json << (i ? ", " : "") << Json(tekstyPdf[i]);
    json << "]}\n";
}

GElement& Dodaj(GGrafika& g, uint8_t typ, std::vector<DPunkt> p, int32_t kolor, int32_t styl, uint8_t grubosc = 1) {
    GElement& e = g.DodajElement();
    e.Typ = typ;
    e.Kolor = kolor;
    e.StylLinii = styl;
    e.Grubosc = grubosc;
    UstawPunkty(e, std::move(p));
    return e;
}

GElement& Napis(GGrafika& g, DPunkt p0, std::string tekst, uint16_t kat, int32_t kolor = 0) {
    GElement& e = Dodaj(g, TypElementu::Napis, {p0, {p0.x, p0.y + 36}, {p0.x + 400, p0.y + 36}, {p0.x + 400, p0.y}},
                        kolor, 0);
    e.Tekst = std::move(tekst);
    e.Wysokosc = 36;
    e.KatObrotu = e.KatNachylenia = kat;
    e.Widoczny = 1;
    e.Czcionka = CzcionkaDomyslna;
    return e;
}

// Every kind, pen style and a choice of colours and texts, by hand.
GGrafika WszystkieRodzaje() {
    GGrafika g;
    const int32_t kolory[] = {0, 255, 32768, 16711680, 8388736, 8421504, 12639424, -16777201, 0x123456};
    for (int s = 0; s <= 7; ++s)
        Dodaj(g, TypElementu::Linia, {{0, s * 60.0}, {1500, s * 60.0 + 0.5}}, kolory[s], s, uint8_t(s % 4 + 1));
    Dodaj(g, TypElementu::Elipsa, {{1600, 0}, {1800, 100}}, kolory[8], 0);
    Dodaj(g, TypElementu::Prostokat, {{1600.4, 150.6}, {1900.5, 400.5}}, 16711935, 1, 2);
    Dodaj(g, TypElementu::Lamana, {{0, 600}, {300, 700}, {600, 640}, {900, 720}}, 32768, 0, 2);
    Dodaj(g, TypElementu::Wielobok, {{1000, 600}, {1200, 700}, {1300, 600}}, 8421376, 2);
    Napis(g, {100, 800}, "RZĘDNA OSI RUROCIĄGU [m.n.p.m.]", 0);
    Napis(g, {100, 860}, "Łódź — zażółć gęślą jaźń 5‰ 10° (x) \\ π", 0, 255);
    Napis(g, {2000, 0}, "Zagłębienie 1,23", 900);
    Napis(g, {2100, 0}, "Kąt 45°", 450);
    Napis(g, {100, 920}, "uszkodzony \xFF tekst\r\nw dwóch wierszach", 0);
    return g;
}

// Texts that the PDF of the reference profile must show: a band caption, the pipe
// description, a collision label, the point names and a title-block line.
std::vector<std::string> TekstyWzorcowe(const TDokument& d) {
    const TOdcinek& h = d.Odcinki.front();
    std::vector<std::string> t = {"RZĘDNA OSI RUROCIĄGU [m.n.p.m.]", h.WezelPoczatkowy.Oznaczenie,
                                  h.WezelKoncowy.Oznaczenie, d.Tabelka.Linie.front()};
    const auto znajdz = [&](const std::string& fragment) {
        for (const GElement& e : d.GrafikaProfilu.Elementy)
            if (e.Typ == TypElementu::Napis && e.Tekst.find(fragment) != std::string::npos) return e.Tekst;
        throw std::runtime_error("the drawing has no text with " + fragment);
    };
    t.push_back(znajdz(h.TypRury));
    t.push_back(znajdz(h.Kolizje.front().Opis));
    return t;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: peer_eksport OUTPUT_DIRECTORY\n";
        return 2;
    }
    const std::string katalog = argv[1];
    try {
        std::filesystem::create_directories(katalog);
        MiernikTekstu miernik;
        const GGrafika wszystkie = WszystkieRodzaje();
        Zapisz(katalog, "wszystkie", {&wszystkie},
               {"RZĘDNA OSI RUROCIĄGU [m.n.p.m.]", "Łódź — zażółć gęślą jaźń 5‰ 10° (x) \\ π", "Zagłębienie 1,23"},
               miernik);

        TDokument d = wzorzec::ProfilWzorcowy();
        RegenerujPoZmianieDanych(d, {miernik, ',', {}});
        WrysujTabDoEksportu(d, d.GrafikaTabelki);
        Zapisz(katalog, "wzorcowy", {&d.GrafikaProfilu, &d.GrafikaTabelki}, TekstyWzorcowe(d), miernik);
        // A drawing 6 m long: beyond the largest page side, kept at true scale by /UserUnit.
        GGrafika dlugi;
        GElement linia;
        linia.Typ = TypElementu::Linia;
        UstawPunkty(linia, {{0, 0}, {60000, 1000}});
        dlugi.Elementy.push_back(linia);
        std::ofstream pdf(katalog + "/dlugi.pdf", std::ios::binary);
        ZapiszDokumentPDF(pdf, {&dlugi}, miernik.SciezkaCzcionki());
        // The same profile as a file without its drawing, for the command-line tool.
        d.GrafikaProfilu.Inicjuj();
        ZapiszProfil(d, katalog + "/wzorcowy_dane.wgf");
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
