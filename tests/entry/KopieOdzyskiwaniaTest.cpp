/*
 * Tests how recovery copy file names are recognised: current copies "profil-<number>-<number>"
 * with extension wgf, txt or lock, kept copies "zachowany-…" with wgf or txt, and anything else as
 * foreign. It also tests how a current copy's id is turned into a kept one, when a kept copy
 * expires, and that the user texts name the number of days copies are kept.
 */
#include "entry/KopieOdzyskiwania.h"
#include "podstawa/Komunikaty.h"

#include <gtest/gtest.h>

using namespace wg;

// Kept copies take no "lock" extension; `LookalikesAreForeign` lists that name as foreign.
TEST(KopieOdzyskiwania, TheProgramsOwnNames) {
    struct Przypadek {
        const char* nazwa;
        TRodzajKopii rodzaj;
        const char* id;
        const char* rozszerzenie;
    };
    const Przypadek przypadki[] = {
        {"profil-4711-1718000000000.wgf", TRodzajKopii::Biezaca, "profil-4711-1718000000000", "wgf"},
        {"profil-1-2.txt", TRodzajKopii::Biezaca, "profil-1-2", "txt"},
        {"profil-1-2.lock", TRodzajKopii::Biezaca, "profil-1-2", "lock"},
        {"zachowany-4711-1718000000000.wgf", TRodzajKopii::Zachowana, "zachowany-4711-1718000000000", "wgf"},
        {"zachowany-1-2.txt", TRodzajKopii::Zachowana, "zachowany-1-2", "txt"},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const TNazwaKopii n = RozpoznajNazweKopii(p.nazwa);
        EXPECT_EQ(n.Rodzaj, p.rodzaj);
        EXPECT_EQ(n.Id, p.id);
        EXPECT_EQ(n.Rozszerzenie, p.rozszerzenie);
    }
}

// Names a user may well have in the folder, close to the program's: never its own.
TEST(KopieOdzyskiwania, LookalikesAreForeign) {
    // Case, extra or empty number parts, signs, spaces, an overlong number, other extensions and a
    // trailing slash each make a name foreign.
    for (const char* nazwa :
         {"profil-stary.wgf", "profil-1-2.wgf~", "profil-1-2.wgf.bak", "profil-1-2.WGF", "Profil-1-2.wgf",
          "profil-1-2-3.wgf", "profil--2.wgf", "profil-1-.wgf", "profil-1-2.", "profil-1-2",
          "profil-+1-2.wgf", "profil-1-2 .wgf", " profil-1-2.wgf", "profil-1-2.pdf", "zachowany-1-2.lock",
          "zachowany-a-2.wgf", "zachowany-1-2.wgf.txt", "kopia-zachowany-1-2.wgf",
          "zachowany-123456789012345678901-2.wgf", "notatki.txt", "", ".wgf", "profil-1-2.wgf/"}) {
        SCOPED_TRACE(nazwa);
        EXPECT_EQ(RozpoznajNazweKopii(nazwa).Rodzaj, TRodzajKopii::Obca);
    }
}

TEST(KopieOdzyskiwania, KeptNameAndItsFourteenDays) {
    EXPECT_EQ(IdZachowanej("profil-4711-1718000000000"), "zachowany-4711-1718000000000");
    EXPECT_EQ(RozpoznajNazweKopii(IdZachowanej("profil-1-2") + ".wgf").Rodzaj, TRodzajKopii::Zachowana);
    // Only a current copy's id converts; any other id gives an empty string.
    EXPECT_EQ(IdZachowanej("zachowany-1-2"), "");
    EXPECT_EQ(IdZachowanej("profil-moj"), "");

    const int64_t dzien = 24LL * 60 * 60 * 1000;
    const int64_t teraz = 1718000000000;
    EXPECT_FALSE(KopiaWygasla(teraz, teraz));
    EXPECT_FALSE(KopiaWygasla(teraz - 13 * dzien, teraz));
    // Exactly 14 days is still kept; one millisecond more is expired.
    EXPECT_FALSE(KopiaWygasla(teraz - 14 * dzien, teraz));
    EXPECT_TRUE(KopiaWygasla(teraz - 14 * dzien - 1, teraz));
    EXPECT_TRUE(KopiaWygasla(teraz - 400 * dzien, teraz));
    // A copy time ahead of now never counts as expired.
    EXPECT_FALSE(KopiaWygasla(teraz + 3 * dzien, teraz)); // the clock was put back
    // The most negative time counts as expired.
    EXPECT_TRUE(KopiaWygasla(INT64_MIN, teraz));
}

// What the user reads about the kept copies gives the days the program keeps them.
TEST(KopieOdzyskiwania, TheTextsGiveTheDays) {
    const std::string dni = std::to_string(DniPrzechowaniaKopii) + " dni";
    int znalezione = 0;
    for (const TOpisKomunikatu& o : WszystkieKomunikaty) {
        const std::string_view t = o.Tekst;
        if (t != KomunikatOdzyskiwanie && t != KomunikatBrakOdzyskanych) continue;
        ++znalezione;
        EXPECT_NE(std::string(o.CoZrobic).find(dni), std::string::npos) << o.CoZrobic;
    }
    // Exactly two texts are about recovered copies, and both must be found.
    EXPECT_EQ(znalezione, 2);
}
