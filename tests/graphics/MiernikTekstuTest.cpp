#include "graphics/MiernikTekstu.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using namespace wg;

namespace {
MiernikTekstu& Miernik() {
    static MiernikTekstu m;
    return m;
}
} // namespace

// Every width of the drawing depends on the font: check it is the expected one first,
// so a missing font fails here instead of shifting every layout.
TEST(MiernikTekstu, FindsTheNarrowDrawingFont) {
    const std::string& r = Miernik().NazwaRodziny();
    EXPECT_TRUE(r == "Arial Narrow" || r == "Liberation Sans Narrow") << r;
    EXPECT_FALSE(Miernik().SciezkaCzcionki().empty());
}

TEST(MiernikTekstu, KnownWidths) {
    if (Miernik().NazwaRodziny() != "Liberation Sans Narrow") GTEST_SKIP() << "widths known for the Debian font";
    EXPECT_EQ(Miernik().SzerokoscTekstu("RZĘDNA OSI RUROCIĄGU [m.n.p.m.]"), 795);
    EXPECT_EQ(Miernik().SzerokoscTekstuPionowego("RZĘDNA OSI RUROCIĄGU [m.n.p.m.]"), 676);
    EXPECT_EQ(Miernik().SzerokoscTekstu("Punkt wejścia"), 283);
    EXPECT_EQ(Miernik().SzerokoscTekstuPionowego("Punkt wejścia"), 242);
}

TEST(MiernikTekstu, WidthsBehave) {
    MiernikTekstu& m = Miernik();
    EXPECT_EQ(m.SzerokoscTekstu(""), 0);
    EXPECT_GT(m.SzerokoscTekstu("Rzędna terenu"), m.SzerokoscTekstu("Rzędna"));
    EXPECT_GT(m.SzerokoscTekstu("ŁÓDŹ"), 0);
    EXPECT_GT(m.SzerokoscTekstu("ż"), 0);
    EXPECT_GT(m.SzerokoscTekstu("Kolizja gaz ś200"), m.SzerokoscTekstuPionowego("Kolizja gaz ś200"));
    // Deterministic, with a cold cache as with a warm one, and additive (no kerning).
    MiernikTekstu drugi;
    const char* t = "Odleg. od p. wejścia = 12,5 m";
    EXPECT_EQ(drugi.SzerokoscTekstu(t), m.SzerokoscTekstu(t));
    EXPECT_EQ(m.SzerokoscTekstu(t), m.SzerokoscTekstu(t));
    EXPECT_EQ(m.SzerokoscTekstu("AV"), m.SzerokoscTekstu("A") + m.SzerokoscTekstu("V"));
    // Invalid bytes are measured as a replacement character, never skipped silently.
    EXPECT_GE(m.SzerokoscTekstu("a\xB9"), m.SzerokoscTekstu("a"));
}

TEST(MiernikTekstu, UnknownFamilyFailsWithThePackageName) {
    try {
        MiernikTekstu m("Brak Takiej Czcionki XYZ");
        FAIL() << "no error";
    } catch (const BladCzcionki& e) {
        EXPECT_NE(std::string(e.what()).find("fonts-liberation"), std::string::npos);
    }
}

TEST(MiernikTekstu, AVeryLongTextSaturatesInsteadOfWrapping) {
    MiernikTekstu& m = Miernik();
    // At a 20 000-pixel em a few hundred thousand letters pass the int range.
    constexpr int Em = 20000;
    const int w = m.Szerokosc("W", Em);
    ASSERT_GT(w, 0);
    const size_t doGranicy = static_cast<size_t>(std::numeric_limits<int>::max() / w);
    struct Przypadek {
        size_t litery;
        long long oczekiwana;
    };
    for (const Przypadek& p : {Przypadek{doGranicy, static_cast<long long>(doGranicy) * w},
                               Przypadek{doGranicy + 1, std::numeric_limits<int>::max()},
                               Przypadek{3 * doGranicy, std::numeric_limits<int>::max()}}) {
        SCOPED_TRACE(p.litery);
        EXPECT_EQ(m.Szerokosc(std::string(p.litery, 'W'), Em), p.oczekiwana);
    }
}
