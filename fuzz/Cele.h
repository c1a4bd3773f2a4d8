#pragma once
// What each fuzz harness does with one input. Shared with the regression test that
// replays every input the fuzzers once crashed on. A reader may refuse an input with
// BladPliku; any other exception, a crash or a broken property is a finding. The
// functions return an empty text, or what property was broken.

#include "files/BladPliku.h"
#include "files/PlikTabelki.h"
#include "files/Profil.h"
#include "files/Projekty.h"
#include "graphics/EksportDxf.h"
#include "graphics/EksportPdf.h"
#include "graphics/MiernikTekstu.h"
#include "model/Generowanie.h"
#include "model/WrysujTab.h"

#include <charconv>
#include <sstream>
#include <string>
#include <string_view>

namespace wg::fuzz {

// Whatever loads must save, and the saved text must load back into the same text.
inline std::string Profil(std::string_view dane) {
    TDokument d;
    try {
        CzytajProfil(dane, d);
    } catch (const BladPliku&) {
        return {};
    }
    const std::string pierwszy = TekstProfilu(d);
    TDokument d2;
    try {
        CzytajProfil(pierwszy, d2);
    } catch (const BladPliku& e) {
        return "zapisany profil się nie wczytuje: " + e.PelnyOpis();
    }
    if (TekstProfilu(d2) != pierwszy) return "drugi zapis różni się od pierwszego";
    return {};
}

inline std::string Tbl(std::string_view dane) {
    TTabelkaZPliku z;
    try {
        z = CzytajTbl(dane);
    } catch (const BladPliku&) {
        return {};
    }
    if (z.Linie.empty()) return "tabelka bez linii";
    TTabelka t;
    UstawTabelkeZTbl(t, z);
    const std::string zapis = TekstTbl(t);
    try {
        if (CzytajTbl(zapis) != z) return "zapisana tabelka wczytuje się inaczej";
    } catch (const BladPliku& e) {
        return "zapisana tabelka się nie wczytuje: " + e.PelnyOpis();
    }
    return {};
}

inline std::string TabelkaDomyslna(std::string_view dane) {
    try {
        TTabelka t;
        UstawTabelkeDomyslna(t, CzytajTabelkeDomyslna(dane));
        if (t.Linie.size() != TTabelka{}.Linie.size()) return "zmieniona liczba linii";
    } catch (const BladPliku&) {
    }
    return {};
}

inline std::string Korwit(std::string_view dane) {
    for (char separator : {',', '.'}) {
        try {
            CzytajKorwit(dane, separator);
        } catch (const BladPliku&) {
        }
    }
    return {};
}

inline std::string Molderan(std::string_view dane) {
    for (char separator : {',', '.'}) {
        try {
            CzytajMolderan(dane, separator);
        } catch (const BladPliku&) {
        }
    }
    return {};
}

// A DXF that any R12 reader takes: CR LF lines in code/value pairs, no value of group 1
// longer than 255 bytes, closed by EOF.
inline std::string SprawdzDxf(const std::string& dxf) {
    size_t wiersze = 0, p = 0;
    bool kodTekstu = false;
    while (p < dxf.size()) {
        const size_t k = dxf.find("\r\n", p);
        if (k == std::string::npos) return "DXF: wiersz bez CR LF";
        const std::string_view w(dxf.data() + p, k - p);
        if (w.find_first_of("\r\n") != std::string_view::npos) return "DXF: złamanie wiersza w wartości";
        if (wiersze % 2 == 1 && kodTekstu && w.size() > 255) return "DXF: tekst dłuższy niż 255 bajtów";
        if (wiersze % 2 == 0) kodTekstu = w == "1" || w == "  1";
        ++wiersze;
        p = k + 2;
    }
    if (wiersze % 2 != 0) return "DXF: nieparzysta liczba wierszy";
    if (dxf.size() < 8 || dxf.compare(dxf.size() - 8, 8, "0\r\nEOF\r\n") != 0) return "DXF: brak EOF";
    return {};
}

// A page that readers open: a finite MediaBox of at most 14 400 units a side, and no
// literal string longer than 32 767 bytes.
inline std::string SprawdzPdf(const std::string& pdf) {
    const size_t m = pdf.find("/MediaBox [0 0 ");
    if (m == std::string::npos) return "PDF: brak MediaBox";
    const char* p = pdf.data() + m + 15;
    const char* koniec = pdf.data() + pdf.size();
    for (int i = 0; i < 2; ++i) {
        double v = 0;
        auto [q, blad] = std::from_chars(p, koniec, v);
        if (blad != std::errc() || !(v >= 3 && v <= 14400)) return "PDF: strona poza granicami";
        p = q + 1;
    }
    for (size_t t = pdf.find(") Tj"); t != std::string::npos; t = pdf.find(") Tj", t + 1)) {
        const size_t poczatek = pdf.rfind("\n", t);
        if (poczatek != std::string::npos && t - poczatek - 2 > 32767) return "PDF: napis dłuższy niż 32 767 bajtów";
    }
    return {};
}

// Load, generate the drawing again from the data, and write both exports with the
// title block. A drawing that cannot go on a PDF page may be refused with BladEksportu.
inline std::string Eksport(std::string_view dane) {
    TDokument d;
    try {
        CzytajProfil(dane, d);
    } catch (const BladPliku&) {
        return {};
    }
    static MiernikTekstu miernik;
    static const std::string czcionka = miernik.SciezkaCzcionki();
    TSrodowiskoGeneracji s{miernik, ',', {}};
    RegenerujPoZmianieDanych(d, s);
    GGrafika tabelka;
    WrysujTabDoEksportu(d, tabelka);
    std::vector<const GGrafika*> listy = {&d.GrafikaProfilu, &tabelka};
    // Drawings placed into the profile, at whatever place and scale the file gives.
    for (const TRysunekWstawiony& r : d.Rysunki.Wstawione) listy.push_back(&UmieszczonyRysunek(d, r));
    if (d.Rysunki.Logo)
        if (const GGrafika* logo = UmieszczoneLogo(*d.Rysunki.Logo, tabelka)) listy.push_back(logo);
    std::ostringstream dxf;
    ZapiszDokumentDXF(dxf, listy);
    if (std::string b = SprawdzDxf(dxf.str()); !b.empty()) return b;
    std::ostringstream pdf;
    try {
        ZapiszDokumentPDF(pdf, listy, czcionka);
    } catch (const BladEksportu&) {
        return {};
    }
    return SprawdzPdf(pdf.str());
}

} // namespace wg::fuzz
