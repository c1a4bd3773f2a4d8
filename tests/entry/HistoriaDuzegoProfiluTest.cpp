// The history on a large crossing whose drawing is kept up by the regeneration with memory:
// every step is kept and undo and redo give back, byte for byte, the file of every state.

#include "wsparcie/DuzeProfile.h"
#include "entry/Historia.h"
#include "files/Profil.h"
#include "model/Generowanie.h"
#include "model/PamiecRysunku.h"
#include "tests/model/MiernikTestowy.h"

#include <gtest/gtest.h>

#include <filesystem>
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
        ASSERT_EQ(Plik(d), pliki[i]) << "after undoing step " << i;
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
    EXPECT_EQ(Plik(d), Plik(pelny));
    ASSERT_TRUE(h.Cofnij(d, plik, s));
    EXPECT_EQ(Plik(d), pliki[3]);
}
