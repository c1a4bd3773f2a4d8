// The whole drawing of the reference profile against its stored dump, element by
// element. After an intended change of the drawing, rewrite the dump with
// WG_AKTUALIZUJ_WZORCE=1 and review the diff; WG_SVG_WZORCA=<file> also writes the
// drawing as SVG for a look at it.

#include "MiernikTestowy.h"
#include "wsparcie/ProfilWzorcowy.h"
#include "SvgRysunku.h"
#include "graphics/ZrzutGrafiki.h"
#include "model/Generowanie.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace wg;

namespace {

const char* const PlikWzorca = WG_KATALOG_TESTOW "/dane/profil_wzorcowy.txt";

std::vector<std::string> Linie(const std::string& tekst) {
    std::vector<std::string> w;
    std::istringstream we(tekst);
    for (std::string l; std::getline(we, l);) w.push_back(l);
    return w;
}

bool Zmienna(const char* nazwa, const char* wartosc) {
    const char* v = std::getenv(nazwa);
    return v && std::string(v) == wartosc;
}

} // namespace

TEST(ProfilWzorcowy, DrawingMatchesTheStoredDump) {
    if (!ZnaneSzerokosciTekstu()) GTEST_SKIP() << "the stored drawing was laid out with the Debian font";
    TDokument d = wzorzec::ProfilWzorcowy();
    std::vector<std::string> komunikaty;
    RegenerujPoZmianieDanych(d, {MiernikTestowy(), ',', [&](const std::string& t) { komunikaty.push_back(t); }});
    EXPECT_TRUE(komunikaty.empty());

    // The curved segments' end levels follow their arcs, the straight ones stay.
    EXPECT_NEAR(d.Odcinki[2].WezelKoncowy.OsRury, d.Odcinki[2].WezelPoczatkowy.OsRury - 1.7498, 5e-5);
    EXPECT_EQ(d.Odcinki[3].WezelKoncowy.OsRury, d.Odcinki[3].WezelPoczatkowy.OsRury);

    const std::string zrzut = ZrzutGrafiki(d.GrafikaProfilu);
    if (Zmienna("WG_AKTUALIZUJ_WZORCE", "1")) {
        std::ofstream(PlikWzorca, std::ios::binary) << zrzut;
        std::cout << "rewritten: " << PlikWzorca << "\n";
    }
    if (const char* svg = std::getenv("WG_SVG_WZORCA")) std::ofstream(svg, std::ios::binary) << SvgRysunku(d.GrafikaProfilu);

    std::ifstream we(PlikWzorca, std::ios::binary);
    ASSERT_TRUE(we) << PlikWzorca;
    std::stringstream zawartosc;
    zawartosc << we.rdbuf();
    const std::vector<std::string> wzor = Linie(zawartosc.str());
    const std::vector<std::string> teraz = Linie(zrzut);
    int bledy = 0;
    for (size_t i = 0; i < std::max(wzor.size(), teraz.size()) && bledy < 20; ++i) {
        const std::string a = i < wzor.size() ? wzor[i] : "(none)";
        const std::string b = i < teraz.size() ? teraz[i] : "(none)";
        if (a != b) {
            ++bledy;
            ADD_FAILURE() << "element " << i << "\n stored:    " << a << "\n generated: " << b;
        }
    }
    EXPECT_EQ(teraz.size(), wzor.size());
}

TEST(ProfilWzorcowy, RegenerationSettlesAfterOnePass) {
    // A curved segment's end level is rewritten by every generation and the depths are
    // taken before that, from the levels the previous pass left: from the second pass on
    // nothing moves any more.
    TDokument d = wzorzec::ProfilWzorcowy();
    const TSrodowiskoGeneracji s{MiernikTestowy(), ',', {}};
    RegenerujPoZmianieDanych(d, s);
    RegenerujPoZmianieDanych(d, s);
    const std::string druga = ZrzutGrafiki(d.GrafikaProfilu);
    const TOdcinki odcinki = d.Odcinki;
    RegenerujPoZmianieDanych(d, s);
    EXPECT_EQ(ZrzutGrafiki(d.GrafikaProfilu), druga);
    for (size_t i = 1; i < odcinki.size(); ++i) {
        EXPECT_EQ(d.Odcinki[i].WezelKoncowy.OsRury, odcinki[i].WezelKoncowy.OsRury) << i;
        EXPECT_EQ(d.Odcinki[i].WezelKoncowy.ZaglebienieOsi, odcinki[i].WezelKoncowy.ZaglebienieOsi) << i;
    }
}
