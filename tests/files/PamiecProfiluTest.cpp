// The live heap of reading and writing profiles, counted by replacing the global
// allocation functions of this binary (hence a binary of its own).

#include "files/BladPliku.h"
#include "files/Profil.h"
#include "graphics/PamiecGrafiki.h"

#include "Pomocnicze.h"

#include <gtest/gtest.h>

#include "wsparcie/LicznikPamieci.h"

using namespace wg;
using namespace wg::test;

namespace {

template <typename F> long long Szczyt(F f) {
    const long long przed = zajete.load();
    szczyt = przed;
    f();
    return szczyt.load() - przed;
}

std::string Zamien(std::string s, const std::string& co, const std::string& na) {
    const size_t p = s.find(co);
    EXPECT_NE(p, std::string::npos) << co;
    if (p != std::string::npos) s.replace(p, co.size(), na);
    return s;
}

} // namespace

// A count reserves no more records than the rest of the file could hold: lists are
// reserved from counts, but a lying count must not reserve gigabytes.
TEST(PamiecProfilu, CountsBeyondTheFileReserveOnlyWhatTheFileCanHold) {
    const std::string s = Bajty(Dane("profil_21.wgf"));
    const std::string maks = "\r\n2147483647\r\n";
    const struct {
        const char* opis;
        std::string tresc;
    } przypadki[] = {
        {"segments", Zamien(s, "Odcinki\r\n2\r\n", "Odcinki" + maks)},
        {"ordinates", Zamien(s, "Rzędne\r\n1\r\n", "Rzędne" + maks)},
        {"collisions", Zamien(s, "Kolizje\r\n0\r\n", "Kolizje" + maks)},
        {"elements", Zamien(s, "Elementy\r\n1\r\n", "Elementy" + maks)},
        {"points", Zamien(s, "Punkty\r\n1\r\n", "Punkty" + maks)},
        {"integer points", Zamien(s, "Pointy\r\n1\r\n", "Pointy" + maks)},
        {"elements at the end", s.substr(0, s.find("Elementy")) + "Elementy" + maks + "12\r\n"},
    };
    KatalogRoboczy k;
    const auto plik = k / "p.wgf";
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Generous for what a few kilobytes describe, far below what the counts announce.
        // (Records read past where the file meant them to end may fail to convert.)
        const long long granica = 16 * static_cast<long long>(p.tresc.size()) + (64 << 10);
        EXPECT_LT(Szczyt([&] {
                      TDokument d;
                      try {
                          CzytajProfil(p.tresc, d);
                      } catch (const BladPliku&) {
                      }
                  }),
                  granica);
        Zapisz(plik, p.tresc);
        EXPECT_LT(Szczyt([&] {
                      TDokument d;
                      try {
                          ZaladujProfil(plik, d);
                      } catch (const BladPliku&) {
                      }
                  }),
                  granica + static_cast<long long>(PisarzWKR::Blok)); // the read buffer
    }
}

// Neither loading nor saving holds the file whole: a file several times the buffers'
// size costs no more than the document it describes and the buffers.
TEST(PamiecProfilu, LoadAndSaveHoldNoWholeFile) {
    TDokument d;
    TOdcinek& h = ZapewnijNaglowek(d.Odcinki);
    for (int i = 0; i < 200000; ++i) h.Rzedne.push_back({i * 0.01, 100.0 + i * 1e-7, 100.5 - i * 1e-7});
    KatalogRoboczy k;
    const auto plik = k / "duzy.wgf";
    const long long zapis = Szczyt([&] { ZapiszProfil(d, plik); });
    const long long rozmiar = static_cast<long long>(std::filesystem::file_size(plik));
    ASSERT_GT(rozmiar, 8 * static_cast<long long>(PisarzWKR::Blok));
    EXPECT_LT(zapis, 2 * static_cast<long long>(PisarzWKR::Blok));

    const long long dokument = static_cast<long long>(h.Rzedne.capacity() * sizeof(TRzedna));
    TDokument l;
    const long long odczyt = Szczyt([&] { ZaladujProfil(plik, l); });
    EXPECT_TRUE(l == d);
    // The document itself (its ordinates reserved once from their count) and the buffer.
    EXPECT_LT(odczyt, dokument + 2 * static_cast<long long>(PisarzWKR::Blok));
}

// The display list's own bytes are what its copy really takes from the heap, short texts
// (held inside the string) counting nothing.
TEST(PamiecProfilu, DisplayListBytesAreItsHeap) {
    GGrafika g;
    for (int i = 0; i < 300; ++i) {
        GElement& e = g.DodajElement();
        e.Typ = TypElementu::Lamana;
        std::vector<DPunkt> punkty;
        for (int j = 0; j <= i % 7; ++j) punkty.push_back({i + 0.5, j * 1.5});
        UstawPunkty(e, std::move(punkty));
        e.Czcionka = CzcionkaDomyslna;
        if (i % 3 == 0) e.Tekst = std::string(static_cast<size_t>(16 + i), 'x');
        if (i % 5 == 0) e.Tekst = "krótki";
        if (i % 11 == 0) e.WzorLinii = {4.0f, 2.0f, 1.0f, 2.0f};
        if (i % 13 == 0) e.Warstwa = "Warstwa przewiertu nr " + std::to_string(i);
    }
    g.Bufor.assign(g.Elementy.begin(), g.Elementy.begin() + 20);
    long long bloki = 2;
    for (const std::vector<GElement>* lista : {&g.Elementy, &g.Bufor})
        for (const GElement& e : *lista)
            bloki += !e.Punkty.empty() + !e.PointyOdrebne.empty() + !e.WzorLinii.empty() + (e.Tekst.size() > 15) +
                     (e.Warstwa.size() > 15);

    const long long przed = zajete.load();
    const GGrafika kopia = g;
    const long long sterta = zajete.load() - przed;
    const long long bajty = static_cast<long long>(BajtyGrafiki(kopia));
    // The allocator rounds every block up by a little.
    EXPECT_GE(sterta, bajty);
    EXPECT_LE(sterta, bajty + 24 * bloki);
}
