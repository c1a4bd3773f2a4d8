#pragma once
// What each fuzz harness does with one input. Shared with the regression test that
// replays every input the fuzzers once crashed on. A reader may refuse an input with
// BladPliku; any other exception, a crash or a broken property is a finding. The
// functions return an empty text, or what property was broken.

#include "files/BladPliku.h"
#include "files/PlikTabelki.h"
#include "files/Profil.h"
#include "files/Projekty.h"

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

} // namespace wg::fuzz
