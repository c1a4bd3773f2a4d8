#include "Rejestrator.h"

using namespace wg;

namespace {

using Id = TEdytorId;
using A = TAkcjaKlawisza;
using K = TKontrolka;

struct Przypadek {
    const char* opis;
    Id edytor;
    int wiersz;
    std::string tekst;
    char32_t klawisz;
    A akcja;
    std::string znak = "";
    int doWiersza = -1;
    K fokus = K::Brak;
    char separator = ',';
};

TEST(FiltrKlawiszy, WhatEachRowDoesWithAKey) {
    const Przypadek przypadki[] = {
        // Description rows: control codes 14..31 dropped, "<" and ">" become per mille and degree.
        {"opis <", Id::Poczatek, 1, "", U'<', A::Zastap, "‰"},
        {"opis >", Id::Koniec, 7, "x", U'>', A::Zastap, "°"},
        {"opis kod 14", Id::Poczatek, 7, "", 14, A::Odrzuc},
        {"opis kod 31", Id::Poczatek, 1, "", 31, A::Odrzuc},
        {"opis kod 13 to Enter", Id::Poczatek, 1, "", 13, A::Odrzuc, "", 2},
        {"opis kod 9", Id::Poczatek, 1, "", 9, A::Przyjmij},
        {"opis litera", Id::Poczatek, 1, "", U'ż', A::Przyjmij},
        // Plain text rows pass every key unchanged.
        {"typ rury <", Id::Rura, 0, "", U'<', A::Przyjmij},
        {"oznaczenie >", Id::Poczatek, 0, "", U'>', A::Przyjmij},
        {"opis kolizji <", Id::Kolizja, 1, "", U'<', A::Przyjmij},
        {"opis kolizji kod 20", Id::Kolizja, 1, "", 20, A::Przyjmij},
        // Number rows.
        {"cyfra", Id::Rura, 2, "16", U'0', A::Przyjmij},
        {"backspace", Id::Rura, 2, "16", KlawiszBackspace, A::Przyjmij},
        {"litera w liczbie", Id::Rura, 2, "16", U'a', A::Odrzuc},
        {"minus w rzędnej", Id::Poczatek, 2, "", U'-', A::Przyjmij},
        {"minus w odległości", Id::Koniec, 2, "", U'-', A::Odrzuc},
        {"minus w długości", Id::Odcinek, 1, "", U'-', A::Odrzuc},
        {"minus w kącie", Id::Odcinek, 3, "", U'-', A::Przyjmij},
        {"kropka na przecinek", Id::Poczatek, 2, "12", U'.', A::Zastap, ","},
        {"przecinek", Id::Rzedna, 3, "12", U',', A::Zastap, ","},
        {"drugi przecinek", Id::Poczatek, 2, "12,5", U',', A::Odrzuc},
        {"kropka po przecinku", Id::Woda, 1, "12,5", U'.', A::Odrzuc},
        {"przecinek na kropkę", Id::Poczatek, 2, "12", U',', A::Zastap, ".", -1, K::Brak, '.'},
        {"przecinek po kropce", Id::Poczatek, 2, "1.2", U',', A::Odrzuc, "", -1, K::Brak, '.'},
        {"średnica bez przecinka", Id::Kolizja, 2, "20", U',', A::Odrzuc},
        {"średnica bez minusa", Id::Kolizja, 2, "", U'-', A::Odrzuc},
        // Pick lists.
        {"rura osłonowa litera", Id::Rura, 3, "Nie", U'T', A::Odrzuc, "", 4},
        {"rura osłonowa Enter", Id::Rura, 3, "Nie", KlawiszEnter, A::Odrzuc, "", 4},
        {"woda gruntowa", Id::Woda, 0, "Nie", U'x', A::Odrzuc, "", 1},
        {"ciek", Id::Woda, 2, "Nie", U'1', A::Odrzuc, "", 3},
        {"komora litera", Id::Poczatek, 5, "Nie", U'T', A::Odrzuc},
        {"komora Enter", Id::Koniec, 5, "Nie", KlawiszEnter, A::Odrzuc, "", 6},
        // Item numbers and the radius take no keys.
        {"numer rzędnej", Id::Rzedna, 0, "1", U'5', A::Odrzuc, "", 1},
        {"numer odcinka Enter", Id::Odcinek, 0, "1", KlawiszEnter, A::Odrzuc, "", 1},
        {"promień", Id::Odcinek, 4, "odc. prosty", U'5', A::Odrzuc},
        {"promień Enter", Id::Odcinek, 4, "odc. prosty", KlawiszEnter, A::Odrzuc},
        // Enter moves on, and from the last row to the tab's button.
        {"Enter dalej", Id::Rura, 0, "PE", KlawiszEnter, A::Odrzuc, "", 1},
        {"Enter rura", Id::Rura, 5, "", KlawiszEnter, A::Odrzuc, "", -1, K::btnRuraZmien},
        {"Enter wejście", Id::Poczatek, 7, "", KlawiszEnter, A::Odrzuc, "", -1, K::btnWejscieZmien},
        {"Enter wyjście", Id::Koniec, 7, "", KlawiszEnter, A::Odrzuc, "", -1, K::btnWyjscieZmien},
        {"Enter woda", Id::Woda, 3, "0,00", KlawiszEnter, A::Odrzuc, "", -1, K::btnWodaZmien},
        {"Enter rzędna", Id::Rzedna, 3, "0,0", KlawiszEnter, A::Odrzuc, "", -1, K::btnRzedWprowadz},
        {"Enter kolizja", Id::Kolizja, 4, "0,0", KlawiszEnter, A::Odrzuc, "", -1, K::btnKolWprowadz},
        {"Enter odcinek", Id::Odcinek, 3, "0,0", KlawiszEnter, A::Odrzuc, "", -1, K::btnOdcWprowadz},
    };
    for (const Przypadek& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TPanelDanych panel;
        panel.Edytor(p.edytor).Wiersz = p.wiersz;
        const TReakcjaKlawisza r = FiltrujKlawisz(panel, p.edytor, p.tekst, p.klawisz, p.separator);
        EXPECT_EQ(r.Akcja, p.akcja);
        EXPECT_EQ(r.Znak, p.znak);
        EXPECT_EQ(r.DoWiersza, p.doWiersza);
        EXPECT_EQ(r.Fokus, p.fokus);
    }
}

// The last row's Enter goes to "Zmień" while an existing item is shown.
TEST(FiltrKlawiszy, EnterInTheLastRowFollowsTheButtons) {
    TPanelDanych panel;
    for (auto [id, wiersz, zmien] : {std::tuple{Id::Rzedna, 3, K::btnRzedZmien},
                                     std::tuple{Id::Kolizja, 4, K::btnKolZmien},
                                     std::tuple{Id::Odcinek, 3, K::btnOdcZmien}}) {
        panel.PrzyciskiRzednych = panel.PrzyciskiKolizji = panel.PrzyciskiOdcinkow = TPrzyciski{false, true, true};
        panel.Edytor(id).Wiersz = wiersz;
        EXPECT_EQ(FiltrujKlawisz(panel, id, "1", KlawiszEnter, ',').Fokus, zmien);
    }
    // A read-only start angle takes no typing, Enter still moves on; Enter in the length
    // passes over it, so that the end angle typed next is not lost on it.
    panel.Odcinek.Wiersze[2].TylkoDoOdczytu = true;
    panel.Odcinek.Wiersz = 2;
    EXPECT_EQ(FiltrujKlawisz(panel, Id::Odcinek, "1", U'5', ',').Akcja, A::Odrzuc);
    EXPECT_EQ(FiltrujKlawisz(panel, Id::Odcinek, "1", KlawiszEnter, ',').DoWiersza, 3);
    panel.Odcinek.Wiersz = 1;
    EXPECT_EQ(FiltrujKlawisz(panel, Id::Odcinek, "45", KlawiszEnter, ',').DoWiersza, 3);
    panel.Odcinek.Wiersze[2].TylkoDoOdczytu = false;
    EXPECT_EQ(FiltrujKlawisz(panel, Id::Odcinek, "45", KlawiszEnter, ',').DoWiersza, 2);
}

// A key typed on an item's number moves to the first value and is typed there again;
// Enter only moves.
TEST(FiltrKlawiszy, KeyOnTheNumberIsTypedIntoTheFirstValue) {
    TPanelDanych panel;
    for (Id id : {Id::Rzedna, Id::Kolizja, Id::Odcinek}) {
        panel.Edytor(id).Wiersz = 0;
        const TReakcjaKlawisza r = FiltrujKlawisz(panel, id, "1", U'7', ',');
        EXPECT_EQ(r.DoWiersza, 1);
        EXPECT_TRUE(r.Powtorz);
        EXPECT_FALSE(FiltrujKlawisz(panel, id, "1", KlawiszEnter, ',').Powtorz);
    }
    panel.Rura.Wiersz = 3; // a pick list moves on and drops the key, as before
    EXPECT_FALSE(FiltrujKlawisz(panel, Id::Rura, "Nie", U'T', ',').Powtorz);
}

TEST_F(PanelTest, TypingThroughTheFilter) {
    EXPECT_EQ(Wpisz(Id::Poczatek, 1, "Rów <5 >10\x10!", false), "Rów ‰5 °10!");
    EXPECT_EQ(E(Id::Poczatek)[1], "Rów ‰5 °10!");
    EXPECT_EQ(Wpisz(Id::Poczatek, 2, "-1a2.3.4", false), "-12,34");
    EXPECT_EQ(Wpisz(Id::Odcinek, 1, "-12.55", false), "12,55");
    EXPECT_EQ(E(Id::Odcinek)[1], "12,6"); // the segment editor rounds a confirmed cell
}

} // namespace
