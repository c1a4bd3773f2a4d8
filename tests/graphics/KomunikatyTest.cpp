/*
 * Checks the message catalogue: TekstKomunikatu fills a pattern's ellipses with the given parts in
 * order, and each entry of WszystkieKomunikaty has a unique, single-line, valid UTF-8 text with a
 * non-empty hint.
 */
#include "podstawa/Komunikaty.h"

#include "podstawa/Utf8.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace wg;

TEST(Komunikaty, PartsReplaceTheEllipsesInOrder) {
    struct Przypadek {
        const char* wzor;
        std::initializer_list<std::string_view> czesci;
        std::string oczekiwany;
    };
    const Przypadek przypadki[] = {
        {KomunikatZlaLiczbaWPolu, {"1,2,3", "Średnica kolizji [mm]"},
         "Nieprawidłowa liczba „1,2,3” w polu „Średnica kolizji [mm]”!"},
        // A part that itself ends in an ellipsis (a shortened quote) is not filled again.
        {SzczegolNieLiczbaWWierszu, {"7", "abc…"}, "wiersz 7: „abc…” nie jest liczbą"},
        // Missing parts leave the rest of the pattern as it stands.
        {BladCliNieznanaOpcja, {"--x"}, "nieznana opcja „--x” polecenia …"},
        {KomunikatBleduOdczytu, {"nic"}, "Błąd odczytu pliku!"},
        {KomunikatOtwarcieCzcionki, {"/a.ttf"}, "Nie można otworzyć pliku czcionki /a.ttf."},
    };
    // The pattern is streamed on failure so that a mismatch names its message.
    for (const Przypadek& p : przypadki) EXPECT_EQ(TekstKomunikatu(p.wzor, p.czesci), p.oczekiwany) << p.wzor;
}

TEST(Komunikaty, EveryRowHasADistinctTextAndAHintInOneLine) {
    std::set<std::string> teksty;
    for (const TOpisKomunikatu& o : WszystkieKomunikaty) {
        const std::string tekst = o.Tekst, rada = o.CoZrobic;
        // insert returns false in second when the text is already present, so a repeated text
        // fails here.
        EXPECT_TRUE(teksty.insert(tekst).second) << "twice: " << tekst;
        EXPECT_FALSE(rada.empty()) << tekst;
        EXPECT_TRUE(PoprawnyUtf8(tekst) && PoprawnyUtf8(rada)) << tekst;
        EXPECT_EQ(tekst.find('\n'), std::string::npos) << tekst;
    }
    // The set now holds every text, so this checks that PytanieImportu is one of the rows.
    EXPECT_TRUE(teksty.count(PytanieImportu));
}
