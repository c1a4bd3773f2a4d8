// The program's own drawing file: what it writes reads back into the same bytes, with
// the unit and the layers; damaged files are refused naming the line.

#include "files/BladPliku.h"
#include "files/RysunekDxf.h"
#include "files/RysunekWgr.h"
#include "podstawa/Komunikaty.h"
#include "graphics/RysunekDoGrafiki.h"

#include "Pomocnicze.h"

#include <gtest/gtest.h>

using namespace wg;
using namespace wg::test;

namespace {

// Returns the exception's message and details when CzytajRysunekWgr refuses the text, and an empty
// pair when it reads it without error.
std::pair<std::string, std::string> Blad(std::string_view tresc) {
    try {
        CzytajRysunekWgr(tresc);
    } catch (const BladPliku& b) {
        return {b.what(), b.Szczegoly()};
    }
    return {};
}

} // namespace

// A DXF drawing is put into the program's graphics, saved to a file, checked against
// TekstRysunkuWgr and the expected header lines, then read back and written again to the same
// text.
TEST(RysunekWgr, DrawingFromDxfWrittenAndReadBackByteForByte) {
    TRysunekWgr r;
    r.MetrowNaJednostke = 1.0;
    WstawRysunek(WczytajRysunekDxf(Dane("rysunki/rysunek.dxf")), {}, r.Grafika);
    ASSERT_GT(r.Grafika.Elementy.size(), 8u);

    KatalogRoboczy k;
    ZapiszRysunekWgr(r, k / "r.wgr");
    const std::string zapisany = Bajty(k / "r.wgr");
    // Saving to a file writes exactly the text that TekstRysunkuWgr makes.
    EXPECT_EQ(zapisany, TekstRysunkuWgr(r));
    const std::vector<std::string> w = Wiersze(zapisany);
    ASSERT_GT(w.size(), 3u);
    // A header line, then the metres per unit in the file's fixed number format, then the line
    // that opens the list of elements.
    EXPECT_EQ(w[0], "WIERTOGRAF RYSUNEK 1.0");
    EXPECT_EQ(w[1], " 1.0000000000000000E+000");
    EXPECT_EQ(w[2], "Elementy");

    const TRysunekWgr odczytany = WczytajRysunekWgr(k / "r.wgr");
    EXPECT_EQ(odczytany.MetrowNaJednostke, 1.0);
    // Writing the read drawing gives the saved bytes again, so reading keeps everything the writer
    // puts in.
    EXPECT_EQ(TekstRysunkuWgr(odczytany), zapisany);
    ASSERT_EQ(odczytany.Grafika.Elementy.size(), r.Grafika.Elementy.size());
    for (size_t i = 0; i < r.Grafika.Elementy.size(); ++i) {
        SCOPED_TRACE(i);
        const GElement &a = r.Grafika.Elementy[i], &b = odczytany.Grafika.Elementy[i];
        EXPECT_EQ(a.Typ, b.Typ);
        EXPECT_EQ(a.Punkty, b.Punkty);
        EXPECT_EQ(a.Warstwa, b.Warstwa);
        EXPECT_EQ(a.Tekst, b.Tekst);
        EXPECT_EQ(a.KolorWypelnienia, b.KolorWypelnienia);
    }
    // The DXF line's layer survives the round trip on the first element.
    EXPECT_EQ(odczytany.Grafika.Elementy.front().Warstwa, "OSIE");
}

TEST(RysunekWgr, EmptyDrawingWithoutLayers) {
    const TRysunekWgr pusty;
    const std::string t = TekstRysunkuWgr(pusty);
    // With nothing to list, the unit is still written (zero here), and marker lines stand where
    // the elements and the layers would be.
    EXPECT_EQ(Wiersze(t), (std::vector<std::string>{"WIERTOGRAF RYSUNEK 1.0", " 0.0000000000000000E+000",
                                                      "Brak elementów", "Brak warstw"}));
    EXPECT_EQ(TekstRysunkuWgr(CzytajRysunekWgr(t)), t);
}

TEST(RysunekWgr, DamagedFilesAreRefusedNamingTheLine) {
    const struct {
        const char* tresc;
        std::string szczegoly;
    } przypadki[] = {
        {"WIERTOGRAF 2.1\r\n", TekstKomunikatu(SzczegolWersjaPliku, {"WIERTOGRAF 2.1"})},
        {"WIERTOGRAF RYSUNEK 1.0\r\nmetr\r\n", TekstKomunikatu(SzczegolNieLiczbaWWierszu, {"2", "metr"})},
        {"WIERTOGRAF RYSUNEK 1.0\r\n-1\r\n", TekstKomunikatu(SzczegolJednostkaRysunku, {"2", "-1.0000000000000000E+000"})},
        {"WIERTOGRAF RYSUNEK 1.0\r\nNAN\r\n", TekstKomunikatu(SzczegolJednostkaRysunku, {"2", " NAN"})},
        {"WIERTOGRAF RYSUNEK 1.0\r\n1\r\nElementy\r\n0\r\nx\r\n", TekstKomunikatu(SzczegolNieLiczbaWWierszu, {"5", "x"})},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tresc);
        // Every case gives the general read error, and the details name the line and what was on
        // it.
        EXPECT_EQ(Blad(p.tresc), (std::pair<std::string, std::string>{KomunikatBleduOdczytu, p.szczegoly}));
    }
}

TEST(RysunekWgr, CountsThatPromiseMoreThanTheFileHoldsCreateNothingPastItsEnd) {
    // A file that ends early is no fault: what it holds is read, the rest is not made up.
    const TRysunekWgr r = CzytajRysunekWgr("WIERTOGRAF RYSUNEK 1.0\r\n1\r\nElementy\r\n2000000000\r\n2\r\n");
    // Of the promised elements, only the one line that follows the count is read, as one element
    // of type Linia.
    ASSERT_EQ(r.Grafika.Elementy.size(), 1u);
    EXPECT_EQ(r.Grafika.Elementy[0].Typ, TypElementu::Linia);
    // A layer count past the end with no elements before it still yields an empty drawing rather
    // than a refusal.
    const TRysunekWgr w = CzytajRysunekWgr("WIERTOGRAF RYSUNEK 1.0\r\n1\r\nBrak elementów\r\nWarstwy\r\n2000000000\r\nA\r\n");
    EXPECT_TRUE(w.Grafika.Elementy.empty());
}
