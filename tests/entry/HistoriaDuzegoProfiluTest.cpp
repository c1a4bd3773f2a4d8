// The history on a large crossing whose drawing is kept up by the regeneration with memory:
// every step is kept and undo and redo give back, byte for byte, the file of every state.

#include "wsparcie/DuzeProfile.h"
#include "entry/Historia.h"
#include "files/Profil.h"
#include "model/Generowanie.h"
#include "model/PamiecRysunku.h"
#include "tests/model/MiernikTestowy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace wg;
namespace fs = std::filesystem;

namespace {

std::string Plik(const TDokument& d) {
    const fs::path p = fs::path(::testing::TempDir()) / ("wg_historia_duza_" + std::to_string(::getpid()) + ".wgf");
    ZapiszProfil(d, p.string());
    std::ifstream f(p, std::ios::binary);
    std::string tresc{std::istreambuf_iterator<char>(f), {}};
    fs::remove(p);
    return tresc;
}

// Empty when the two files are the same; else where they part (a report of differences
// between two large files would take more memory than the test has).
std::string Roznica(const std::string& a, const std::string& b) {
    if (a == b) return {};
    const size_t i = static_cast<size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin());
    const size_t od = i < 80 ? 0 : i - 80;
    return "byte " + std::to_string(i) + " of " + std::to_string(a.size()) + "/" + std::to_string(b.size()) +
           ":\n" + a.substr(od, 160) + "\n----\n" + b.substr(od, 160);
}

} // namespace

TEST(HistoriaDuzegoProfilu, KeepsEveryStepAndUndoGivesBackEveryFile) {
    TDokument d = bench::DuzyProfil({16, 240, 24});
    TPamiecRysunku pamiec;
    const TSrodowiskoGeneracji s{MiernikTestowy(), ',', {}, &pamiec};
    RegenerujPoZmianieDanych(d, s);
    THistoria h;
    h.Wyczysc(d);
    std::vector<std::string> pliki{Plik(d)};
    const size_t kroki = THistoria::MaksymalnieKrokow;
    for (size_t i = 0; i < kroki; ++i) {
        h.Rozpocznij(d, "", false);
        std::vector<TRzedna>& r = d.Odcinki.front().Rzedne;
        switch (i % 4) {
        case 0: d.Odcinki[1 + i % (d.Odcinki.size() - 1)].Dlugosc += 0.5; break;
        case 1: r[(i * 37) % r.size()].TerenProjektowany += 0.1; break;
        case 2: r.erase(r.begin() + static_cast<ptrdiff_t>((i * 13) % r.size())); break;
        case 3: d.Odcinki.front().Kolizje[i % 24].Odleglosc += 1.0; break;
        }
        RegenerujPoZmianieDanych(d, s);
        ASSERT_TRUE(h.Zakoncz(d, "", false, "zmiana " + std::to_string(i)));
        pliki.push_back(Plik(d));
        // A regeneration that changes nothing makes no step.
        h.Rozpocznij(d, "", false);
        RegenerujPoZmianieDanych(d, s);
        ASSERT_FALSE(h.Zakoncz(d, "", false, "bez zmiany"));
    }
    EXPECT_EQ(h.LiczbaKrokow(), kroki);
    THistoria::TPlik plik;
    for (size_t i = kroki; i-- > 0;) {
        ASSERT_TRUE(h.Cofnij(d, plik, s));
        ASSERT_EQ(Roznica(Plik(d), pliki[i]), "") << "after undoing step " << i;
    }
    EXPECT_FALSE(h.Zmieniony());
    // The drawing restored by undo is followed by the next regeneration too.
    for (size_t i = 1; i <= 3; ++i) ASSERT_TRUE(h.Ponow(d, plik, s));
    h.Rozpocznij(d, "", false);
    d.Odcinki[3].Dlugosc += 1.0;
    RegenerujPoZmianieDanych(d, s);
    ASSERT_TRUE(h.Zakoncz(d, "", false, "po ponowieniu"));
    TDokument pelny = d;
    RegenerujPoZmianieDanych(pelny, {MiernikTestowy(), ',', {}});
    EXPECT_EQ(Roznica(Plik(d), Plik(pelny)), "");
    ASSERT_TRUE(h.Cofnij(d, plik, s));
    EXPECT_EQ(Roznica(Plik(d), pliki[3]), "");
}

namespace {

// One operation as the data panel runs it: the drawing handed to the history before the
// regeneration replaces it.
bool Krok(THistoria& h, TDokument& d, const TSrodowiskoGeneracji& s, const std::function<void(TDokument&)>& zmiana) {
    h.Rozpocznij(d, "", false);
    zmiana(d);
    h.PrzedRegeneracja(d);
    RegenerujPoZmianieDanych(d, s);
    return h.Zakoncz(d, "", false, "zmiana");
}

struct TZmiana {
    const char* nazwa;
    std::function<void(TDokument&)> wykonaj;
};

std::vector<TRzedna>& Rzedne(TDokument& d) { return d.Odcinki.front().Rzedne; }

// Every kind of change the data panel makes to a long crossing, and one of the scale.
std::vector<TZmiana> Zmiany() {
    return {
        {"rzędna terenu", [](TDokument& d) { Rzedne(d)[Rzedne(d).size() / 3].TerenIstniejacy += 0.25; }},
        // Moves the ends of every segment after it.
        {"długość odcinka", [](TDokument& d) { d.Odcinki[d.Odcinki.size() / 3].Dlugosc += 0.5; }},
        {"nowa rzędna",
         [](TDokument& d) {
             const size_t i = Rzedne(d).size() / 2;
             const TRzedna nowa{(Rzedne(d)[i - 1].Odleglosc + Rzedne(d)[i].Odleglosc) / 2, 119.0, 119.0};
             Rzedne(d).insert(Rzedne(d).begin() + static_cast<ptrdiff_t>(i), nowa);
         }},
        {"usunięta rzędna", [](TDokument& d) { Rzedne(d).erase(Rzedne(d).begin() + 77); }},
        {"kolizja", [](TDokument& d) { d.Odcinki.front().Kolizje[33].RzednaOsi -= 1.0; }},
        {"skala pionowa", [](TDokument& d) { d.SkalaPionowa = d.SkalaPionowa == 100 ? 200 : 100; }},
        {"opis wejścia", [](TDokument& d) { d.Odcinki.front().WezelPoczatkowy.Opis += " (zmieniony)"; }},
    };
}

} // namespace

// A step keeps what changed and shares the rest: on a crossing of some megabytes, each kind
// of change costs the history kilobytes, whatever the size of the drawing.
TEST(HistoriaDuzegoProfilu, AStepCostsKilobytesOfALargeProfile) {
    TDokument d = bench::DuzyProfil({200, 12'000, 120, 10.0});
    TPamiecRysunku pamiec;
    const TSrodowiskoGeneracji s{MiernikTestowy(), ',', {}, &pamiec};
    RegenerujPoZmianieDanych(d, s);
    const size_t dokument = RozmiarDokumentu(d);
    ASSERT_GT(dokument, size_t{5} << 20);
    THistoria h;
    h.Wyczysc(d);
    // The first step holds the state it started from too: the data once, and no drawing.
    ASSERT_TRUE(Krok(h, d, s, [](TDokument& d) { d.Odcinki[1].Dlugosc += 0.5; }));
    const size_t pierwszy = h.Pamiec();
    EXPECT_LT(pierwszy, dokument / 10);
    for (int runda = 0; runda < 2; ++runda) {
        for (const TZmiana& z : Zmiany()) {
            SCOPED_TRACE(z.nazwa);
            const size_t przed = h.Pamiec();
            ASSERT_TRUE(Krok(h, d, s, z.wykonaj));
            const size_t krok = h.Pamiec() - przed;
            EXPECT_LE(krok, size_t{32} << 10) << "bytes of one step, against " << dokument << " of the document";
        }
    }
    EXPECT_EQ(h.LiczbaKrokow(), 1 + 2 * Zmiany().size());
}

// A drawing read from a file that is no generation's (a line added by hand, a text edited)
// comes back with undo exactly as it was read: the file saved after undoing every step is
// the file opened, byte for byte; redo gives every later file again, drawn from the data.
TEST(HistoriaDuzegoProfilu, UndoGivesBackADrawingReadFromAFile) {
    TDokument zrodlo = bench::DuzyProfil({60, 900, 40});
    RegenerujPoZmianieDanych(zrodlo, {MiernikTestowy(), ',', {}});
    GGrafika& g = zrodlo.GrafikaProfilu;
    g.Elementy[g.Elementy.size() / 2].Tekst += " (poprawiony)";
    GElement& e = g.DodajElement();
    e.Typ = TypElementu::Linia;
    e.Kolor = 0xFF;
    e.Grubosc = 1;
    UstawPunkty(e, {{700.0, 800.0}, {900.0, 1000.0}});

    TDokument d;
    ASSERT_GT(CzytajProfil(Plik(zrodlo), d), 0);
    // (Read, the drawing's texts name their font: the file opened saves as this.)
    const std::string otwarty = Plik(d);
    TPamiecRysunku pamiec;
    const TSrodowiskoGeneracji s{MiernikTestowy(), ',', {}, &pamiec};
    THistoria h;
    h.Wyczysc(d);
    std::vector<std::string> pliki{otwarty};
    for (const TZmiana& z : Zmiany()) {
        SCOPED_TRACE(z.nazwa);
        const size_t przed = h.Pamiec();
        ASSERT_TRUE(Krok(h, d, s, z.wykonaj));
        pliki.push_back(Plik(d));
        // The read drawing is kept by the first step, and by none after it.
        if (pliki.size() > 2) {
            EXPECT_LE(h.Pamiec() - przed, size_t{32} << 10);
        }
    }
    // The copy for the recovery writer is the document as it is.
    const TMigawka m = h.Migawka(d);
    EXPECT_EQ(Roznica(Plik(d), [&] {
        TDokument kopia = *m.Dokument;
        kopia.GrafikaProfilu = *m.Rysunek;
        return Plik(kopia);
    }()), "");
    THistoria::TPlik plik;
    for (int runda = 0; runda < 2; ++runda) {
        for (size_t i = pliki.size() - 1; i-- > 0;) {
            ASSERT_TRUE(h.Cofnij(d, plik, s));
            ASSERT_EQ(Roznica(Plik(d), pliki[i]), "") << "after undoing step " << i;
        }
        EXPECT_FALSE(h.Zmieniony());
        for (size_t i = 1; i < pliki.size(); ++i) {
            ASSERT_TRUE(h.Ponow(d, plik, s));
            ASSERT_EQ(Roznica(Plik(d), pliki[i]), "") << "after redoing step " << i;
        }
    }
    // Back at the file and changed again: the read drawing goes into keeping once more.
    while (h.Cofnij(d, plik, s)) {
    }
    ASSERT_TRUE(Krok(h, d, s, Zmiany().front().wykonaj));
    EXPECT_EQ(Roznica(Plik(d), pliki[1]), "");
    ASSERT_TRUE(h.Cofnij(d, plik, s));
    EXPECT_EQ(Roznica(Plik(d), otwarty), "");
}
