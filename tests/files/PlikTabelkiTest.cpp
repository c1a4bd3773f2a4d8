/*
 * Tests the title-block text files. It covers the default title block, read alike from a UTF-8
 * copy and a Windows-1250 copy and then applied to a memo without changing its line count. It also
 * covers the .tbl files: a fixture, a write-and-read round trip, how line counts and short files
 * are read, which numbers are a read fault, and a failed save that must leave the earlier file as
 * it was.
 */
#include "files/BladPliku.h"
#include "files/PlikTabelki.h"

#include "Pomocnicze.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

using namespace wg;
using namespace wg::test;

namespace {
// The separator line of 80 dashes that the expected fixture contents carry among their lines.
const std::string Kreska = [] {
    std::string s;
    for (int i = 0; i < 80; ++i) s += "—";
    return s;
}();
} // namespace

TEST(TabelkaDomyslna, Utf8AndOlderWindows1250CopyReadAlike) {
    // Height 253, width 400 and five lines, one of them empty; both encodings must give exactly
    // this.
    const TTabelkaZPliku oczekiwana{253, 400, {"INWESTOR:", "", Kreska, "SPRAWDZIŁ:", "DATA:"}};
    EXPECT_EQ(WczytajTabelkeDomyslna(Dane("tabelka.txt")), oczekiwana);
    EXPECT_EQ(WczytajTabelkeDomyslna(Dane("tabelka_cp1250.txt")), oczekiwana);
}

TEST(TabelkaDomyslna, MemoKeepsItsNumberOfLines) {
    TTabelka t;
    t.Gora = 5;
    const size_t linie = t.Linie.size();
    // The memo's own count of lines wins. Given lines fill it from the top, the rest become empty,
    // and the offset set beforehand (5) is kept.
    UstawTabelkeDomyslna(t, {300, 500, {"a", "b"}});
    EXPECT_EQ(t.Wysokosc, 300);
    EXPECT_EQ(t.Szerokosc, 500);
    EXPECT_EQ(t.Gora, 5);
    ASSERT_EQ(t.Linie.size(), linie);
    EXPECT_EQ(t.Linie[0], "a");
    EXPECT_EQ(t.Linie[1], "b");
    for (size_t i = 2; i < linie; ++i) EXPECT_EQ(t.Linie[i], "") << i;

    // With a one-line memo, a three-line block keeps only its first line.
    t.Linie = {"x"};
    UstawTabelkeDomyslna(t, {1, 2, {"a", "b", "c"}});
    EXPECT_EQ(t.Linie, std::vector<std::string>{"a"});
}

TEST(Tbl, FixtureAndRoundTripOfTheDefaultTitleBlock) {
    EXPECT_EQ(WczytajTbl(Dane("tabelka.tbl")),
              (TTabelkaZPliku{260, 410, {"INWESTOR: Gmina Łódź", "", Kreska, "DATA:"}}));

    KatalogRoboczy k;
    TTabelka t; // 17 lines
    // A line break inside a line can't survive a line-based file.
    t.Linie[1] = "linia\r\nz podziałem";
    ZapiszTbl(t, k / "t.tbl");
    const std::string s = Bajty(k / "t.tbl");
    // Three numbers (height, width, count) and then the 17 lines give 20 rows.
    EXPECT_EQ(Wiersze(s).size(), 20u);
    EXPECT_EQ(s.substr(0, 14), "253\r\n400\r\n17\r\n");
    TTabelkaZPliku z = WczytajTbl(k / "t.tbl");
    TTabelka wczytana;
    UstawTabelkeZTbl(wczytana, z);
    // On writing, the CR LF became two spaces, so only the reread text with that substitution
    // matches.
    t.Linie[1] = "linia  z podziałem";
    EXPECT_EQ(wczytana, t);
}

TEST(Tbl, CountsAndShortFiles) {
    struct Przypadek {
        const char* tresc;
        std::vector<std::string> linie;
    };
    // A count of 0, 1 or less still reads one line. A count past the text's end stops at the last
    // line present. A file with no lines, even an empty one, gives a single empty line.
    const Przypadek przypadki[] = {
        {"1\n2\n0\nJedna\nDruga\n", {"Jedna"}},
        {"1\n2\n1\nJedna\nDruga\n", {"Jedna"}},
        {"1\n2\n-5\nJedna\n", {"Jedna"}},
        {"1\n2\n3\n\nB\nC\nD\n", {"", "B", "C"}},
        {"1\n2\n2147483647\nA\nB\n", {"A", "B"}}, // lines past the end are not created
        {"1\n2\n5\n", {""}},
        {"", {""}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tresc);
        EXPECT_EQ(CzytajTbl(p.tresc).Linie, p.linie);
    }
}

TEST(Tbl, NumbersThatAreNotIntegersAreAReadFault) {
    // A word for the height, a decimal comma in the width, and a word for the count.
    for (const char* tresc : {"wysoko\n2\n1\nA\n", "1\n2,5\n1\nA\n", "1\n2\njeden\nA\n"}) {
        try {
            CzytajTbl(tresc);
            ADD_FAILURE() << tresc;
        } catch (const BladPliku& e) {
            EXPECT_STREQ(e.what(), "Błąd odczytu pliku!");
        }
    }
    EXPECT_THROW(WczytajTabelkeDomyslna("/nie/ma/tabelka.txt"), BladPliku);
    // "4OO" has the letter O in place of zeros.
    EXPECT_THROW(CzytajTabelkeDomyslna("253\n4OO\nA\n"), BladPliku);
}

TEST(Tbl, FailedSaveLeavesTheEarlierFileIntact) {
    KatalogRoboczy k;
    TTabelka t;
    ZapiszTbl(t, k / "t.tbl");
    const std::string przed = Bajty(k / "t.tbl");
    t.Linie = {"inna"};
    // Stands in for write(2): every call fails with an I/O error, so the save can't complete.
    auto awaria = [](int, const char*, size_t) -> long {
        errno = EIO;
        return -1;
    };
    try {
        ZapiszTbl(t, k / "t.tbl", {.Zapis = awaria});
        ADD_FAILURE() << "saved";
    } catch (const BladPliku& e) {
        EXPECT_STREQ(e.what(), "Błąd zapisu do pliku!");
    }
    // The earlier file's bytes are untouched and no leftover temporary file sits beside it.
    EXPECT_EQ(Bajty(k / "t.tbl"), przed);
    EXPECT_EQ(k.Pliki(), std::vector<std::string>{"t.tbl"});
}
