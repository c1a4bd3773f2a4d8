// The PDF writer's memory for a long text, counted by replacing the global allocation
// functions of this test binary: the peak of live bytes while a document is written.

#include "graphics/EksportPdf.h"
#include "graphics/MiernikTekstu.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>
#include <sstream>

#include "wsparcie/LicznikPamieci.h"

using namespace wg;

TEST(PamiecPdf, ALongTextNeedsASmallMultipleOfItsSize) {
    MiernikTekstu miernik;
    const std::string czcionka = miernik.SciezkaCzcionki();
    // 4 MB of text with one- and two-byte characters and escapes.
    std::string tekst;
    while (tekst.size() < (4u << 20)) tekst += "Rzędna (łuk) ";
    GGrafika g;
    GElement e;
    e.Typ = TypElementu::Napis;
    e.Tekst = tekst;
    e.Wysokosc = 36;
    UstawPunkty(e, {{0, 0}});
    g.Elementy.push_back(std::move(e));

    // The font alone, with a short text, is the fixed part.
    const auto szczytZapisu = [&](const GGrafika& lista) {
        std::ostringstream wy;
        const long long przed = zajete.load();
        szczyt = przed;
        ZapiszDokumentPDF(wy, {&lista}, czcionka);
        return szczyt.load() - przed;
    };
    GGrafika krotki = g;
    krotki.Elementy[0].Tekst = "Rzędna (łuk)";
    const long long staly = szczytZapisu(krotki);
    const long long dlugi = szczytZapisu(g);
    const double naBajt = double(dlugi - staly) / double(tekst.size());
    RecordProperty("bajty_na_bajt_tekstu", std::to_string(naBajt));
    // The written document itself holds the text about twice (escapes and the stream
    // buffer's growth); one string per character would be some 50 times.
    EXPECT_LT(naBajt, 8.0) << "peak " << dlugi << " bytes for " << tekst.size();
}
