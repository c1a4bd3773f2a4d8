/*
 * Drives the general-data panel of the PanelTest fixture the way a user would, by typing into
 * editor rows and clicking its buttons, then checks the resulting document and panel state.
 * UstawDaneDomyslne resets the rows that have defaults. The segment header is created only by the
 * exit tab, through its change button or by leaving the tab. Without a header, the entry button
 * only redraws and the pipe and water buttons do nothing. A refused cell or a declined question
 * leaves the segments untouched and sends focus to the row at fault.
 */
#include "Rejestrator.h"

#include "entry/DaneOgolne.h"
#include "podstawa/Komunikaty.h"
#include "model/Liczby.h"

using namespace wg;

namespace {

using Id = TEdytorId;

TEST_F(PanelTest, DefaultsOfANewProfile) {
    EXPECT_EQ(E(Id::Koniec)[2], "100,0");
    EXPECT_EQ(E(Id::Odcinek)[4], "odc. prosty");
    EXPECT_EQ(E(Id::Rura)[4], "273");
    EXPECT_EQ(E(Id::Rura)[5], "Rura osłon. stalowa 273/7,1");
    EXPECT_TRUE(d.Odcinki.empty());

    // The listed rows go back, the others keep what they have.
    E(Id::Rura)[0] = "X";
    E(Id::Rura)[3] = "Tak";
    E(Id::Rura)[4] = "300";
    E(Id::Poczatek)[4] = "12,00";
    E(Id::Odcinek).Wiersze[2].TylkoDoOdczytu = true;
    s.Panel.OdcNumer.Ustaw(5, 4);
    s.Panel.KolNumer.Ustaw(3, 3);
    UstawDaneDomyslne(s.Panel);
    EXPECT_EQ(E(Id::Rura)[0], "PE100RC Typ1");
    EXPECT_EQ(E(Id::Rura)[3], "Nie");
    EXPECT_EQ(E(Id::Rura).Wiersze[3].ListaWyboru, (std::vector<std::string>{"Nie", "Tak"}));
    EXPECT_EQ(E(Id::Rura)[4], "300");
    EXPECT_EQ(E(Id::Poczatek)[4], "0,00");
    EXPECT_FALSE(E(Id::Odcinek).Wiersze[2].TylkoDoOdczytu);
    EXPECT_EQ(s.Panel.OdcNumer, (TSelektor{1, 1}));
    EXPECT_EQ(s.Panel.KolNumer, (TSelektor{1, 1}));
}

// Enter in a terrain row copies its text into the next row when that row is zero.
TEST_F(PanelTest, EnterCopiesALevelDownWhenTheNextRowIsZero) {
    struct Przypadek {
        Id edytor;
        int z;
    };
    for (Przypadek p : {Przypadek{Id::Poczatek, 2}, Przypadek{Id::Poczatek, 3}, Przypadek{Id::Koniec, 3},
                        Przypadek{Id::Rzedna, 1}}) {
        // The trace is the editor's number times ten plus the row, which is unique while rows stay
        // below ten.
        SCOPED_TRACE(static_cast<int>(p.edytor) * 10 + p.z);
        // A decimal point is accepted and shown as a comma, and the cursor moves on to the row
        // that received the copy.
        Wpisz(p.edytor, p.z, "102.5");
        EXPECT_EQ(E(p.edytor)[p.z], "102,5");
        EXPECT_EQ(E(p.edytor)[p.z + 1], "102,5");
        EXPECT_EQ(E(p.edytor).Wiersz, p.z + 1);
        // Not over a value that is already there.
        Wpisz(p.edytor, p.z, "7");
        EXPECT_EQ(E(p.edytor)[p.z + 1], "102,5");
    }
    // Top-down entry of a new entry point: design terrain and axis follow the terrain.
    UstawDaneDomyslne(s.Panel);
    Wpisz(Id::Poczatek, 2, "102,5");
    Enter(Id::Poczatek, 3);
    EXPECT_EQ(E(Id::Poczatek)[4], "102,5");
    EXPECT_EQ(E(Id::Poczatek).Wiersz, 4);
}

TEST_F(PanelTest, CopyDownOverAnEmptyRowIsRefusedNamingIt) {
    // An empty row is neither zero nor a value, so the copy is refused with a message naming that
    // row's label, and the cursor stays on it.
    E(Id::Poczatek)[3] = "";
    Wpisz(Id::Poczatek, 2, "5");
    ASSERT_EQ(u.Komunikaty.size(), 1u);
    EXPECT_NE(u.Komunikaty[0].find("Rzędna terenu proj. [m.n.p.m.]"), std::string::npos) << u.Komunikaty[0];
    EXPECT_EQ(E(Id::Poczatek)[3], "");
    EXPECT_EQ(E(Id::Poczatek).Wiersz, 3);
}

TEST_F(PanelTest, EntryChangeWithoutHeaderOnlyRedraws) {
    Wpisz(Id::Poczatek, 4, "100");
    EXPECT_TRUE(Kliknij(TKontrolka::btnWejscieZmien));
    EXPECT_TRUE(d.Odcinki.empty());
    EXPECT_GT(u.Odswiezenia, 0);
    EXPECT_FALSE(d.GrafikaProfilu.Elementy.empty()); // the legend
    // The pipe and water buttons do nothing at all.
    const int odswiezenia = u.Odswiezenia;
    Kliknij(TKontrolka::btnRuraZmien);
    Kliknij(TKontrolka::btnWodaZmien);
    EXPECT_TRUE(d.Odcinki.empty());
    EXPECT_EQ(u.Odswiezenia, odswiezenia);
}

TEST_F(PanelTest, LeavingTheExitTabCreatesTheHeader) {
    PokazZakladke(k, TZakladka::Wyjscie);
    Wpisz(Id::Koniec, 2, "80");
    Wpisz(Id::Koniec, 0, "P2", false);
    // The header is built from the exit rows: row 2 gives the length (80) and row 0 the end node's
    // name, while the entry node gets its default name.
    ASSERT_TRUE(ZmienZakladke(k, TZakladka::Teren));
    ASSERT_EQ(d.Odcinki.size(), 1u);
    EXPECT_EQ(d.Odcinki[0].Dlugosc, 80.0);
    EXPECT_EQ(d.Odcinki[0].WezelKoncowy.Oznaczenie, "P2");
    EXPECT_EQ(d.Odcinki[0].WezelPoczatkowy.Oznaczenie, "Punkt wejścia");
    EXPECT_EQ(s.Panel.Zakladka, TZakladka::Teren);
    // The reference level is shown with two decimals and a comma.
    EXPECT_EQ(u.Poziom, FormatujLiczbe(d.PoziomPorownawczy, 2, ','));
}

TEST_F(PanelTest, PitBottomIsDesignTerrainLessDepth) {
    // The entry's design terrain is row 3 and the exit's is row 4, each less the depth in row 6:
    // 101 − 3 = 98 and 99,5 − 1,5 = 98.
    Wpisz(Id::Poczatek, 3, "101");
    E(Id::Poczatek)[5] = "Tak";
    Wpisz(Id::Poczatek, 6, "3");
    Wpisz(Id::Koniec, 4, "99,5");
    E(Id::Koniec)[5] = "x"; // anything but "Nie" is a pit
    Wpisz(Id::Koniec, 6, "1,5");
    ASSERT_TRUE(Kliknij(TKontrolka::btnWyjscieZmien));
    const TOdcinek& h = d.Odcinki.at(0);
    EXPECT_TRUE(h.WezelPoczatkowy.Komora);
    EXPECT_DOUBLE_EQ(h.WezelPoczatkowy.DnoKomory, 98.0);
    EXPECT_TRUE(h.WezelKoncowy.Komora);
    EXPECT_DOUBLE_EQ(h.WezelKoncowy.DnoKomory, 98.0);
}

TEST_F(PanelTest, EntryLevelChangeShiftsTheWholeBorePath) {
    // The header plus three added segments make four, and changing the entry axis from 100 to 98
    // must lower every later node by 2.
    UtworzNaglowek("100", "100");
    ASSERT_TRUE(DodajOdcinek("20", "10", "10"));
    ASSERT_TRUE(DodajOdcinek("30", "10", "0"));
    ASSERT_TRUE(DodajOdcinek("20", "0", "0"));
    const TOdcinki przed = d.Odcinki;
    Wpisz(Id::Poczatek, 4, "98");
    ASSERT_TRUE(Kliknij(TKontrolka::btnWejscieZmien));
    EXPECT_EQ(d.Odcinki[0].WezelPoczatkowy.OsRury, 98.0);
    for (size_t i = 1; i < 4; ++i) {
        EXPECT_NEAR(d.Odcinki[i].WezelPoczatkowy.OsRury, przed[i].WezelPoczatkowy.OsRury - 2.0, 1e-9);
        EXPECT_NEAR(d.Odcinki[i].WezelKoncowy.OsRury, przed[i].WezelKoncowy.OsRury - 2.0, 1e-9);
    }
}

TEST_F(PanelTest, PipeChangeReachesEveryElement) {
    UtworzNaglowek();
    ASSERT_TRUE(DodajOdcinek("20", "10", "10"));
    ASSERT_TRUE(DodajOdcinek("20", "10", "0"));
    Wpisz(Id::Rura, 0, "PE100 RC SDR11");
    // The diameter is typed in millimetres and reaches the segments divided by 1000 (250,0 becomes
    // 0.25), while the casing diameter 355 stays in millimetres.
    Wpisz(Id::Rura, 2, "250,0");
    E(Id::Rura)[3] = "Tak";
    Wpisz(Id::Rura, 4, "355");
    Wpisz(Id::Rura, 5, "Osłona");
    EXPECT_EQ(s.Panel.Fokus, TKontrolka::btnRuraZmien);
    ASSERT_TRUE(Kliknij(TKontrolka::btnRuraZmien));
    for (const TOdcinek& o : d.Odcinki) {
        EXPECT_EQ(o.TypRury, "PE100 RC SDR11");
        EXPECT_DOUBLE_EQ(o.SrednicaZewnetrzna, 0.25);
        EXPECT_TRUE(o.RuraOslonowa);
        EXPECT_EQ(o.SrednicaOslony, 355.0);
        EXPECT_EQ(o.OpisOslony, "Osłona");
    }
}

TEST_F(PanelTest, WaterChange) {
    UtworzNaglowek();
    // "Nie" and an empty level: the cell becomes "0,00", the legend level 0.
    d.PoziomWodyGruntowej = 5;
    E(Id::Woda)[1] = "";
    ASSERT_TRUE(Kliknij(TKontrolka::btnWodaZmien));
    EXPECT_EQ(E(Id::Woda)[1], "0,00");
    EXPECT_EQ(d.PoziomWodyGruntowej, 0.0);
    EXPECT_EQ(d.Odcinki[0].WodaGruntowa, 0);

    E(Id::Woda)[0] = "Tak";
    Wpisz(Id::Woda, 1, "98,2");
    // Row 2 set to "Tak" gives the watercourse flag 1, and the empty row 3 gives a mirror level of
    // 0.
    E(Id::Woda)[2] = "Tak";
    E(Id::Woda)[3] = "";
    ASSERT_TRUE(Kliknij(TKontrolka::btnWodaZmien));
    const TOdcinek& h = d.Odcinki[0];
    EXPECT_EQ(h.WodaGruntowa, 1);
    EXPECT_DOUBLE_EQ(h.RzednaWodyGruntowej, 98.2);
    EXPECT_DOUBLE_EQ(d.PoziomWodyGruntowej, 98.2);
    EXPECT_EQ(h.CiekWodny, 1);
    EXPECT_EQ(h.RzednaLustraWody, 0.0);
}

// A cell that does not convert: nothing is half-copied, the field is named and shown.
TEST_F(PanelTest, ABadCellChangesNothing) {
    // A number with two commas does not convert, so the click returns false before any header
    // exists.
    E(Id::Koniec)[4] = "1,2,3";
    EXPECT_FALSE(Kliknij(TKontrolka::btnWyjscieZmien));
    EXPECT_TRUE(d.Odcinki.empty()); // the header is not created
    ASSERT_EQ(u.Komunikaty.size(), 1u);
    EXPECT_EQ(u.Komunikaty[0], "Nieprawidłowa liczba „1,2,3” w polu „Rzędna terenu proj. [m.n.p.m.]”!");
    EXPECT_EQ(s.Panel.Zakladka, TZakladka::Wyjscie);
    EXPECT_EQ(s.Panel.Fokus, TKontrolka::vleKoniec);
    EXPECT_EQ(E(Id::Koniec).Wiersz, 4);

    E(Id::Koniec)[4] = "0,00";
    UtworzNaglowek();
    // The whole document is kept so that the name typed into entry row 0 can be shown to stay out
    // of the segments, even though the empty pipe cell is found on another tab.
    const TDokument przed = d;
    Wpisz(Id::Poczatek, 0, "NOWY", false);
    E(Id::Rura)[2] = "";
    EXPECT_FALSE(Kliknij(TKontrolka::btnWejscieZmien));
    EXPECT_EQ(d.Odcinki, przed.Odcinki);
    EXPECT_EQ(d.GrafikaProfilu, przed.GrafikaProfilu);
    EXPECT_EQ(u.Komunikaty.back(), "Pole „Średnica zewnętrzna [mm]” jest puste!");
    // Focus moves to the tab and row of the empty cell.
    EXPECT_EQ(s.Panel.Zakladka, TZakladka::Rura);
    EXPECT_EQ(E(Id::Rura).Wiersz, 2);
}

} // namespace

// A shorter exit distance that leaves the path, ordinates or collisions past the exit is
// asked about first, naming them; "Nie" changes nothing.
TEST_F(PanelTest, ShorterExitAsksNamingWhatLiesPastIt) {
    UtworzNaglowek("200");
    // With a 75 m segment added below, an exit at 85 leaves the ordinate at 90 and the collision
    // at 95 past it. At 50, the path end and the ordinates at 60 to 90 are past too. At 95,
    // nothing is past, since a collision exactly at the exit is not counted.
    d.Odcinki[0].Rzedne = {{10, 1, 1}, {60, 1, 1}, {70, 1, 1}, {80, 1, 1}, {90, 1, 1}};
    d.Odcinki[0].Kolizje = {{100, 65, 1, "A"}, {100, 95, 1, "B"}};
    Wpisz(TEdytorId::Odcinek, 1, "75", false);
    ASSERT_TRUE(Kliknij(TKontrolka::btnOdcWprowadz));
    struct Przypadek {
        const char* odleglosc;
        std::string lista; // empty: no question
    };
    for (const Przypadek& p : {
             Przypadek{"85", "rzędne terenu nr 5, kolizje nr 2"},
             Przypadek{"75", "rzędne terenu nr 4, 5, kolizje nr 2"},
             Przypadek{"50", "koniec przewiertu (75,0 m), rzędne terenu nr 2–5, kolizje nr 1, 2"},
             Przypadek{"95", ""},
             Przypadek{"250", ""},
         }) {
        SCOPED_TRACE(p.odleglosc);
        const TOdcinki przed = d.Odcinki;
        // The questions are cleared so that each case sees only its own.
        u.Pytania.clear();
        Wpisz(TEdytorId::Koniec, 2, p.odleglosc, false);
        const bool zmieniono = Kliknij(TKontrolka::btnWyjscieZmien);
        if (p.lista.empty()) {
            EXPECT_TRUE(zmieniono);
            EXPECT_TRUE(u.Pytania.empty());
            continue;
        }
        // With no answer queued, the question counts as refused and the exit stays as it was.
        EXPECT_FALSE(zmieniono);
        EXPECT_EQ(u.Pytania, std::vector<std::string>{TekstKomunikatu(
                                 PytanieSkroceniaProfilu, {FormatujLiczbe(std::stod(p.odleglosc), 1, ','), p.lista})});
        EXPECT_TRUE(d.Odcinki == przed);
        EXPECT_EQ(s.Panel.Zakladka, TZakladka::Wyjscie);
        EXPECT_EQ(E(TEdytorId::Koniec).Wiersz, 2);
    }
    // Agreed to: the exit moves, the rest stays as it was.
    u.Odpowiedzi = {true};
    Wpisz(TEdytorId::Koniec, 2, "50", false);
    EXPECT_TRUE(Kliknij(TKontrolka::btnWyjscieZmien));
    // The exit moves to 50, yet all five ordinates are kept, including those beyond it.
    EXPECT_EQ(d.Odcinki[0].Dlugosc, 50.0);
    EXPECT_EQ(d.Odcinki[0].Rzedne.size(), 5u);
}
