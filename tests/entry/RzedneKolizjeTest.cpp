/*
 * Tests for entering ordinates and collisions into the first segment's two lists, driven through
 * the panel. The fixture fills editor rows with Wpisz, presses buttons with Kliknij, and moves the
 * item selectors. Each test then checks three things: the document d (segment lists), the panel
 * state s (selector, focus, cursor row, buttons), and the recorder u (messages, questions, and the
 * queued answers in Odpowiedzi). Most tests call UtworzNaglowek first, because without a header
 * both lists refuse input.
 */
#include "Rejestrator.h"

#include "entry/RzedneKolizje.h"
#include "model/Liczby.h"

using namespace wg;

namespace {

using Id = TEdytorId;
using K = TKontrolka;

class Listy : public PanelTest {
  protected:
    // Rows 1 and 2 both take the terrain value. The distance is written last, and the only call
    // without the false flag. The assertion expects focus on btnRzedWprowadz before the click.
    void DodajRzedna(const char* odleglosc, const char* teren = "100") {
        Wpisz(Id::Rzedna, 1, teren, false);
        Wpisz(Id::Rzedna, 2, teren, false);
        Wpisz(Id::Rzedna, 3, odleglosc);
        ASSERT_EQ(s.Panel.Fokus, K::btnRzedWprowadz);
        ASSERT_TRUE(Kliknij(K::btnRzedWprowadz));
    }
    // Row 3, the axis level, is always 97,5. Every row is written with the false flag, and the
    // click is asserted directly.
    void DodajKolizja(const char* odleglosc, const char* opis, const char* srednica = "300") {
        Wpisz(Id::Kolizja, 1, opis, false);
        Wpisz(Id::Kolizja, 2, srednica, false);
        Wpisz(Id::Kolizja, 3, "97,5", false);
        Wpisz(Id::Kolizja, 4, odleglosc, false);
        ASSERT_TRUE(Kliknij(K::btnKolWprowadz));
    }
    // Returns distances in stored order, not sorted. This lets tests see whether the list was
    // re-sorted. at(0) throws if there is no header segment.
    std::vector<double> Odleglosci() const {
        std::vector<double> w;
        for (const TRzedna& r : d.Odcinki.at(0).Rzedne) w.push_back(r.Odleglosc);
        return w;
    }
};

// Inserts at 50, 10 and 30 come out as 10, 30, 50. Afterwards the selector sits on the new-item
// slot 4 (three items plus one), with cleared cells and the cursor on row 1.
TEST_F(Listy, InsertKeepsDistanceOrder) {
    UtworzNaglowek();
    DodajRzedna("50");
    DodajRzedna("10");
    DodajRzedna("30", "101");
    EXPECT_EQ(Odleglosci(), (std::vector<double>{10, 30, 50}));
    EXPECT_EQ(s.Panel.RzedNumer, (TSelektor{4, 4}));
    EXPECT_EQ(E(Id::Rzedna)[0], "4");
    EXPECT_EQ(E(Id::Rzedna)[1], "0,00");
    EXPECT_EQ(E(Id::Rzedna)[3], "0,0");
    EXPECT_EQ(E(Id::Rzedna).Wiersz, 1);
    EXPECT_EQ(s.Panel.Fokus, K::vleRzedna);
    // u.Poziom shows the datum level with two decimals and a comma.
    EXPECT_EQ(u.Poziom, FormatujLiczbe(d.PoziomPorownawczy, 2, ','));

    // The same distance would be a vertical step: the user is asked whether the ordinate
    // there is to be replaced. "Nie" changes nothing and leaves the distance selected.
    const TOdcinki przed = d.Odcinki;
    Wpisz(Id::Rzedna, 1, "102", false);
    Wpisz(Id::Rzedna, 2, "102", false);
    Wpisz(Id::Rzedna, 3, "30");
    EXPECT_FALSE(Kliknij(K::btnRzedWprowadz));
    // The question names the existing item number 2 and its distance formatted with one decimal,
    // "30,0".
    EXPECT_EQ(u.Pytania, std::vector<std::string>{TekstKomunikatu(PytanieZastapieniaRzednej, {"2", "30,0"})});
    EXPECT_TRUE(d.Odcinki == przed);
    // Row 3, the distance, stays selected, and the typed terrain value is kept in the editor.
    EXPECT_EQ(E(Id::Rzedna).Wiersz, 3);
    EXPECT_EQ(E(Id::Rzedna)[1], "102");
    // "Tak" puts the new values in its place.
    u.Odpowiedzi.push_back(true);
    ASSERT_TRUE(Kliknij(K::btnRzedWprowadz));
    EXPECT_EQ(Odleglosci(), (std::vector<double>{10, 30, 50}));
    // Index 1 is the item at 30. After "Tak" it holds 102 in place of 100, and the list is not
    // re-sorted.
    EXPECT_EQ(d.Odcinki[0].Rzedne[1].TerenIstniejacy, 102.0);
    EXPECT_EQ(s.Panel.RzedNumer, (TSelektor{4, 4}));
    EXPECT_EQ(E(Id::Rzedna)[1], "0,00");
    // Collisions at one distance (one above the other) need no question.
    DodajKolizja("30", "A");
    DodajKolizja("30", "B");
    EXPECT_EQ(d.Odcinki[0].Kolizje.size(), 2u);
    EXPECT_EQ(d.Odcinki[0].Kolizje[1].Opis, "B");
    // Two questions in total: the refused and the accepted replacement. The two collisions at 30
    // added none.
    EXPECT_EQ(u.Pytania.size(), 2u);

    // Walking back to an item shows it and switches the buttons.
    KliknijSelektor(k, K::updRzedNumer, -2);
    EXPECT_EQ(E(Id::Rzedna)[0], "2");
    EXPECT_EQ(E(Id::Rzedna)[1], "102,00");
    EXPECT_EQ(E(Id::Rzedna)[3], "30,0");
    EXPECT_EQ(s.Panel.PrzyciskiRzednych, (TPrzyciski{false, true, true}));
    // A step of +9 stops at the maximum 4, the new-item slot, where only enter is on.
    KliknijSelektor(k, K::updRzedNumer, 9);
    EXPECT_EQ(s.Panel.RzedNumer.Pozycja, 4);
    EXPECT_EQ(s.Panel.PrzyciskiRzednych, (TPrzyciski{true, false, false}));
}

// Trace of the first case: 10, 30, 50 with item 1 changed to 40 becomes 30, 40, 50. The changed
// item is then number 2, and the editor shows "2".
TEST_F(Listy, ChangeResortsAndShowsTheNewNumber) {
    UtworzNaglowek();
    for (const char* x : {"10", "30", "50"}) DodajRzedna(x);
    struct Przypadek {
        int pozycja;
        const char* nowa;
        std::vector<double> lista;
        int numer;
    };
    for (const Przypadek& p : {Przypadek{1, "40", {30, 40, 50}, 2}, Przypadek{3, "5", {5, 30, 40}, 1},
                               Przypadek{2, "31", {5, 31, 40}, 2}, Przypadek{1, "99", {31, 40, 99}, 3}}) {
        SCOPED_TRACE(p.nowa);
        // Setting the position and then calling the click handler loads that item into the editor.
        s.Panel.RzedNumer.Pozycja = p.pozycja;
        DANE_updRzedNumerClick(k);
        Wpisz(Id::Rzedna, 3, p.nowa);
        // Confirming the distance moves focus to the change button, not the enter button.
        EXPECT_EQ(s.Panel.Fokus, K::btnRzedZmien);
        ASSERT_TRUE(Kliknij(K::btnRzedZmien));
        EXPECT_EQ(Odleglosci(), p.lista);
        EXPECT_EQ(s.Panel.RzedNumer.Pozycja, p.numer);
        EXPECT_EQ(E(Id::Rzedna)[0], std::to_string(p.numer));
    }
}

// The list starts as 30, 10, 50. Case 2 keeps distance 30, so the list stays unsorted. Case 3
// moves 10 onto 30: item 1 is replaced, item 2 disappears, giving 30, 50 with number 1. Case 4
// moves 30 to 60, giving 10, 50, 60 with number 3.
TEST_F(Listy, ChangeInAListOutOfOrderSortsItOnlyWhenTheDistanceChanges) {
    // A profile file may hold the ordinates out of order.
    struct Przypadek {
        int pozycja;
        const char* odleglosc;
        std::vector<double> lista;
        int numer;
    };
    // Moving item 2 onto item 1's distance replaces item 1 (asked, and agreed to).
    for (const Przypadek& p : {Przypadek{3, "20", {10, 20, 30}, 2}, Przypadek{1, "30", {30, 10, 50}, 1},
                               Przypadek{2, "30", {30, 50}, 1}, Przypadek{1, "60", {10, 50, 60}, 3}}) {
        SCOPED_TRACE(p.odleglosc);
        UtworzNaglowek();
        // The single queued "Tak" answers the replacement question in case 3.
        u.Odpowiedzi = {true};
        d.Odcinki[0].Rzedne = {{30, 100, 100}, {10, 101, 101}, {50, 102, 102}};
        s.Panel.RzedNumer.Ustaw(4, p.pozycja);
        DANE_updRzedNumerClick(k);
        Wpisz(Id::Rzedna, 1, "107", false);
        Wpisz(Id::Rzedna, 3, p.odleglosc);
        ASSERT_TRUE(Kliknij(K::btnRzedZmien));
        EXPECT_EQ(Odleglosci(), p.lista);
        EXPECT_EQ(s.Panel.RzedNumer.Pozycja, p.numer);
        EXPECT_EQ(E(Id::Rzedna)[0], std::to_string(p.numer));
        // Whatever the new order, the 107 typed in row 1 is found at the reported number.
        EXPECT_EQ(d.Odcinki[0].Rzedne.at(static_cast<size_t>(p.numer - 1)).TerenIstniejacy, 107.0);
        // The selector maximum is the item count plus one. After the replacement in case 3 that is
        // 3.
        EXPECT_EQ(s.Panel.RzedNumer.Maksimum, static_cast<int>(p.lista.size()) + 1);
    }
}

// An ordinate or collision lies between the entry and the exit; beyond it, it is refused
// naming the exit's distance, with the distance selected and nothing changed.
TEST_F(Listy, DistanceBeyondTheExitIsRefused) {
    // The header puts the exit at 120 m.
    UtworzNaglowek("120");
    const std::string komunikat = TekstKomunikatu(KomunikatOdlegloscPozaProfilem, {"120,0"});
    // Each tuple holds an editor, its enter button and its distance row: 3 for ordinates, 4 for
    // collisions.
    for (auto [id, przycisk, wiersz] : {std::tuple{Id::Rzedna, K::btnRzedWprowadz, 3},
                                        std::tuple{Id::Kolizja, K::btnKolWprowadz, 4}}) {
        // A collision needs a nonzero diameter, otherwise the click stops at the diameter check
        // before distance is tested.
        if (id == Id::Kolizja) E(id)[2] = "300";
        const TOdcinki przed = d.Odcinki;
        u.Komunikaty.clear();
        // 120,1 is 0,1 m beyond the exit.
        E(id)[wiersz] = "120,1";
        EXPECT_FALSE(Kliknij(przycisk));
        EXPECT_EQ(u.Komunikaty, std::vector<std::string>{komunikat});
        EXPECT_TRUE(d.Odcinki == przed);
        EXPECT_EQ(E(id).Wiersz, wiersz);
        // The exit itself is on the profile.
        E(id)[wiersz] = "120";
        EXPECT_TRUE(Kliknij(przycisk));
    }
    EXPECT_EQ(d.Odcinki[0].Rzedne.size(), 1u);
    EXPECT_EQ(d.Odcinki[0].Kolizje.size(), 1u);
    // A change beyond it too.
    KliknijSelektor(k, K::updRzedNumer, -1);
    Wpisz(Id::Rzedna, 3, "500");
    EXPECT_FALSE(Kliknij(K::btnRzedZmien));
    EXPECT_EQ(d.Odcinki[0].Rzedne[0].Odleglosc, 120.0);
}

// Collisions A, B, C lie at 10, 20, 30. Stepping -2 from slot 4 shows B.
TEST_F(Listy, RemovingShowsTheFollowingItem) {
    UtworzNaglowek();
    DodajKolizja("10", "A");
    DodajKolizja("20", "B");
    DodajKolizja("30", "C");
    KliknijSelektor(k, K::updKolNumer, -2);
    ASSERT_EQ(E(Id::Kolizja)[1], "B");
    ASSERT_TRUE(Kliknij(K::btnKolUsun));
    ASSERT_EQ(d.Odcinki[0].Kolizje.size(), 2u);
    EXPECT_EQ(d.Odcinki[0].Kolizje[1].Opis, "C");
    EXPECT_EQ(E(Id::Kolizja)[0], "2");
    EXPECT_EQ(E(Id::Kolizja)[1], "C");
    EXPECT_EQ(E(Id::Kolizja)[2], "300");
    // The axis level is shown with two decimals.
    EXPECT_EQ(E(Id::Kolizja)[3], "97,50");
    EXPECT_EQ(s.Panel.KolNumer, (TSelektor{3, 2}));
    // Removing the last item leaves the new-item slot.
    ASSERT_TRUE(Kliknij(K::btnKolUsun));
    EXPECT_EQ(s.Panel.KolNumer, (TSelektor{2, 2}));
    EXPECT_EQ(E(Id::Kolizja)[2], "0");
    EXPECT_EQ(s.Panel.PrzyciskiKolizji, (TPrzyciski{true, false, false}));
}

// Each case spoils one cell. The message names that field, and the cursor moves to it.
TEST_F(Listy, PreCheckNamesTheFirstEmptyCell) {
    struct Przypadek {
        Id edytor;
        int wiersz;
        const char* tekst;
        K przycisk;
        const char* komunikat;
    };
    UtworzNaglowek();
    for (const Przypadek& p : {
             Przypadek{Id::Rzedna, 1, "", K::btnRzedWprowadz, "Wpisz rzędną terenu istniejącego!"},
             Przypadek{Id::Rzedna, 2, "", K::btnRzedWprowadz, "Wpisz rzędną terenu projektowanego!"},
             Przypadek{Id::Rzedna, 3, "", K::btnRzedWprowadz, "Wpisz odległość od punktu wejścia!"},
             Przypadek{Id::Kolizja, 2, "0", K::btnKolWprowadz, "Wpisz średnicę kolzji!"},
             Przypadek{Id::Kolizja, 2, "", K::btnKolWprowadz, "Wpisz średnicę kolzji!"},
             Przypadek{Id::Kolizja, 3, "", K::btnKolWprowadz, "Wpisz rzędną osi kolizji!"},
             Przypadek{Id::Kolizja, 4, "", K::btnKolWprowadz, "Wpisz odległość od punktu wejścia!"},
         }) {
        SCOPED_TRACE(p.komunikat);
        // Panel defaults are restored each case. The diameter is then set to 100 so collision
        // cases reach their own cell. The two diameter cases overwrite it, showing that "0" counts
        // as empty.
        UstawDaneDomyslne(s.Panel);
        E(Id::Kolizja)[2] = "100";
        E(p.edytor)[p.wiersz] = p.tekst;
        // The cursor row and focus are reset, so the check itself must move the cursor to the
        // faulty row.
        E(p.edytor).Wiersz = 0;
        s.Panel.Fokus = KontrolkaEdytora(p.edytor);
        u.Komunikaty.clear();
        EXPECT_FALSE(Kliknij(p.przycisk));
        EXPECT_EQ(u.Komunikaty, std::vector<std::string>{p.komunikat});
        EXPECT_EQ(E(p.edytor).Wiersz, p.wiersz);
        EXPECT_TRUE(d.Odcinki[0].Rzedne.empty());
        EXPECT_TRUE(d.Odcinki[0].Kolizje.empty());
    }
}

// 65535 is the largest diameter accepted and 65536 is refused. A 23-digit value gets the same
// too-large message, not a conversion error.
TEST_F(Listy, CollisionDiameterMustFitItsField) {
    UtworzNaglowek();
    for (const char* za_duza : {"65536", "99999999999999999999999"}) {
        u.Komunikaty.clear();
        Wpisz(Id::Kolizja, 2, za_duza, false);
        s.Panel.Fokus = K::Brak;
        EXPECT_FALSE(Kliknij(K::btnKolWprowadz));
        EXPECT_EQ(u.Komunikaty, std::vector<std::string>{KomunikatSrednicaZaDuza});
        EXPECT_EQ(E(Id::Kolizja).Wiersz, 2);
        EXPECT_TRUE(d.Odcinki[0].Kolizje.empty());
    }
    DodajKolizja("15", "gaz", "65535");
    ASSERT_EQ(d.Odcinki[0].Kolizje.size(), 1u);
    const TKolizja& c = d.Odcinki[0].Kolizje[0];
    EXPECT_EQ(c.Srednica, 65535);
    EXPECT_EQ(c.Opis, "gaz");
    EXPECT_DOUBLE_EQ(c.RzednaOsi, 97.5);
    EXPECT_DOUBLE_EQ(c.Odleglosc, 15.0);
}

// Without a header, both clicks only show messages. The two texts differ in wording and capitals,
// and no segment is created.
TEST_F(Listy, WithoutHeader) {
    E(Id::Rzedna)[3] = "5";
    s.Panel.Fokus = K::btnRzedWprowadz;
    Kliknij(K::btnRzedWprowadz);
    E(Id::Kolizja)[2] = "5";
    s.Panel.Fokus = K::btnKolWprowadz;
    Kliknij(K::btnKolWprowadz);
    EXPECT_EQ(u.Komunikaty, (std::vector<std::string>{"Najpierw wprowadź dane wejścia i wyjścia!",
                                                      "Najpierw wprowadź dane Wejścia i Wyjścia"}));
    EXPECT_TRUE(d.Odcinki.empty());
    // The selectors offer a new item.
    s.Panel.KolNumer.Ustaw(3, 2);
    DANE_updKolNumerClick(k);
    EXPECT_EQ(E(Id::Kolizja)[0], "2");
    EXPECT_EQ(E(Id::Kolizja)[2], "0");
    EXPECT_EQ(s.Panel.PrzyciskiKolizji, (TPrzyciski{true, false, false}));
    DANE_updRzedNumerClick(k);
    EXPECT_EQ(E(Id::Rzedna)[3], "0,0");
}

// "-" does not convert. The message quotes the text and the field label, and the cursor goes to
// row 1.
TEST_F(Listy, AValueThatDoesNotConvertInsertsNothing) {
    UtworzNaglowek();
    Wpisz(Id::Rzedna, 1, "-", false);
    s.Panel.Fokus = K::Brak;
    EXPECT_FALSE(Kliknij(K::btnRzedWprowadz));
    EXPECT_TRUE(d.Odcinki[0].Rzedne.empty());
    EXPECT_EQ(u.Komunikaty, std::vector<std::string>{"Nieprawidłowa liczba „-” w polu „Rzędna terenu istn. [m.n.p.m.]”!"});
    EXPECT_EQ(E(Id::Rzedna).Wiersz, 1);
}

} // namespace
