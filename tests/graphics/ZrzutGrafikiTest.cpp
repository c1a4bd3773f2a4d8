/*
 * Checks the text dump of graphics: ZrzutElementu renders one element as a single line, and
 * ZrzutGrafiki joins such lines, each ending in a newline. The first test proves the line is a
 * faithful fingerprint of an element by changing its fields one at a time. The second pins the
 * exact format, the escaping of text, the optional graphic header and the empty result.
 */
#include "graphics/ZrzutGrafiki.h"

#include <gtest/gtest.h>

#include <functional>

using namespace wg;

namespace {

// Reference element: a text with the default font and a four-point box, so changes to the text
// fields and the point fields both have something to alter.
GElement Napis() {
    GElement e;
    e.Typ = TypElementu::Napis;
    e.Czcionka = CzcionkaDomyslna;
    e.Tekst = "Rzędna";
    UstawPunkty(e, {{10, 20}, {10, 60}, {50, 60}, {50, 20}});
    return e;
}

} // namespace

TEST(ZrzutGrafiki, EveryFieldShowsInTheLine) {
    // Two elements with the same line must be equal: so changing any one field of an
    // element must change its line.
    const std::vector<std::pair<const char*, std::function<void(GElement&)>>> zmiany = {
        {"Znacznik", [](GElement& e) { e.Znacznik = 1; }},
        {"Aktywny", [](GElement& e) { e.Aktywny = 1; }},
        {"Typ", [](GElement& e) { e.Typ = TypElementu::Lamana; }},
        {"Grubosc", [](GElement& e) { e.Grubosc = 2; }},
        {"Kolor", [](GElement& e) { e.Kolor = 0xFF; }},
        {"StylLinii", [](GElement& e) { e.StylLinii = 1; }},
        {"KolorWypelnienia", [](GElement& e) { e.KolorWypelnienia = BrakKoloru; }},
        {"StylWypelnienia", [](GElement& e) { e.StylWypelnienia = 1; }},
        {"WzorLinii", [](GElement& e) { e.WzorLinii = {15, 5}; }},
        {"SkalaWzoru", [](GElement& e) { e.SkalaWzoru = 1; }},
        {"SrodekY", [](GElement& e) { e.SrodekY = 0.5; }},
        {"PromienX", [](GElement& e) { e.PromienX = 3; }},
        {"Punkty", [](GElement& e) { e.Punkty[2].x = 50.25; }},
        {"Pointy",
         [](GElement& e) {
             // Goes through the integer-point copy and UstawPointy rather than Punkty, so the line
             // must reflect a change made by either path.
             auto p = e.Pointy();
             p[1].y = 61;
             e.UstawPointy(p);
         }},
        {"bounds", [](GElement& e) { e.MaxY = 99; }},
        {"Widoczny", [](GElement& e) { e.Widoczny = 1; }},
        {"KatNachylenia", [](GElement& e) { e.KatNachylenia = 900; }},
        {"KatObrotu", [](GElement& e) { e.KatObrotu = 900; }},
        {"Wysokosc", [](GElement& e) { e.Wysokosc = 40; }},
        {"WysokoscDokladna", [](GElement& e) { e.WysokoscDokladna = 40.4; }},
        {"Szerokosc", [](GElement& e) { e.Szerokosc = 7; }},
        {"WagaCzcionki", [](GElement& e) { e.WagaCzcionki = 700; }},
        {"Podkreslenie", [](GElement& e) { e.Podkreslenie = 1; }},
        {"Przekreslenie", [](GElement& e) { e.Przekreslenie = 1; }},
        {"Kursywa", [](GElement& e) { e.Kursywa = 1; }},
        {"ZestawZnakow", [](GElement& e) { e.ZestawZnakow = 238; }},
        {"Czcionka", [](GElement& e) { e.Czcionka = ""; }},
        {"Tekst", [](GElement& e) { e.Tekst = "Rzędna "; }},
        {"Warstwa", [](GElement& e) { e.Warstwa = "0"; }},
        {"LiczbaDodatkowa", [](GElement& e) { e.LiczbaDodatkowa = 1e-9; }},
    };
    // The reference line is built once; each change is applied to a fresh copy, so exactly one
    // field differs from it.
    const std::string wzor = ZrzutElementu(Napis());
    for (const auto& [pole, zmiana] : zmiany) {
        GElement e = Napis();
        zmiana(e);
        EXPECT_NE(ZrzutElementu(e), wzor) << pole;
    }
}

TEST(ZrzutGrafiki, OneLinePerElementWhateverTheText) {
    GGrafika g;
    g.DodajElement() = Napis();
    // Quote, backslash, LF and CR: the expected line shows the first two backslash-escaped and the
    // line breaks as hex escapes, so the element stays on one line.
    g.Elementy[0].Tekst = "a\"b\\c\nd\re";
    GElement& l = g.DodajElement();
    l.Typ = TypElementu::Linia;
    l.Kolor = 0x800080;
    l.Grubosc = 1;
    UstawPunkty(l, {{650, 1000}, {1050, 990}});
    // Colours print as six hex digits (0x800080 as 800080, 0 as 000000) and points as (x,y) pairs
    // in their stored order.
    EXPECT_EQ(ZrzutGrafiki(g), "Napis k=000000 g=0 p=(10,20)(10,60)(50,60)(50,20) t=\"a\\\"b\\\\c\\x0Ad\\x0De\"\n"
                               "Linia k=800080 g=1 p=(650,1000)(1050,990)\n");
    // A graphic-level field away from its default makes the dump start with a GGrafika line before
    // the elements.
    g.SzerokoscX = 5;
    EXPECT_EQ(ZrzutGrafiki(g).substr(0, 9), "GGrafika ");
    EXPECT_EQ(ZrzutGrafiki(GGrafika{}), "");
}
