/*
 * Tests for entering, changing and removing pipe segments after the header, driven through the
 * panel editors. UtworzNaglowek creates segment 0 at pipe-axis level 100, and each entered segment
 * is appended after it with Numer counting from 1. The tests check kind (Prosty or Krzywy),
 * radius, node levels, angle direction, and the exit-point length cut. They also check that a
 * change is carried into every later segment and that each refusal leaves d.Odcinki and the
 * profile drawing unchanged.
 */
#include "Rejestrator.h"

#include "entry/WprowadzanieOdcinkow.h"
#include "model/GeometriaOdcinka.h"
#include "model/Liczby.h"

#include <cmath>

using namespace wg;

namespace {

using Id = TEdytorId;
using K = TKontrolka;

class Odcinki : public PanelTest {
  protected:
    // Index 0 is the header segment, so entered segment n is O(n). at throws on a missing index.
    const TOdcinek& O(size_t i) const { return d.Odcinki.at(i); }
};

// Equal angles give a straight segment: 20 m at 10° drops 20·tan 10° ≈ 3.527. For 10° to 0° over
// 50 m, the expected 287.939 is 50 / sin 10°, and the 4.374 drop is 287.939·(1 − cos 10°). A
// positive angle goes down. KatRosnie is true when the end angle is algebraically larger. The case
// from 5° to −5° is symmetric and returns to level 100.
TEST_F(Odcinki, StraightAndCurvedSegments) {
    struct Przypadek {
        const char *l, *a1, *a2;
        const char* rodzaj;
        double promien;
        const char* wiersz4; // shown right after the computation
        double koniec;
        bool rosnie;
    };
    for (const Przypadek& p : {
             Przypadek{"20", "10", "10", "Prosty", 0.0, "odc. prosty", 100 - 20 * std::tan(10 * KatNaRadiany), false},
             Przypadek{"50", "10", "0", "Krzywy", 287.939, "287,939", 100 - 4.374, false},
             Przypadek{"50", "-10", "0", "Krzywy", 287.939, "287,939", 100 + 4.374, true},
             Przypadek{"50", "0", "10", "Krzywy", 287.939, "287,939", 100 - 4.374, true},
             Przypadek{"50", "5", "-5", "Krzywy", PromienLuku(50, 5, -5), "", 100.0, false},
         }) {
        SCOPED_TRACE(std::string(p.l) + " " + p.a1 + " " + p.a2);
        // Document and entry state are reset so each case appends segment 1 to a fresh header.
        d = TDokument{};
        s = TStanWprowadzania{};
        UtworzNaglowek();
        EXPECT_EQ(E(Id::Odcinek)[4], "odc. prosty");
        Wpisz(Id::Odcinek, 2, p.a1);
        Wpisz(Id::Odcinek, 3, p.a2, false);
        Wpisz(Id::Odcinek, 1, p.l, false);
        if (*p.wiersz4) {
            EXPECT_EQ(E(Id::Odcinek)[4], p.wiersz4); // the confirmed cell shows the radius
        }
        ASSERT_TRUE(Kliknij(K::btnOdcWprowadz));
        ASSERT_EQ(d.Odcinki.size(), 2u);
        EXPECT_EQ(O(1).Rodzaj, p.rodzaj);
        if (*p.wiersz4 && p.promien > 0) {
            // The stored radius equals the rounded text "287,939", which is why the looser 5e-4
            // tolerance below is needed.
            EXPECT_EQ(O(1).Promien, TekstNaLiczbe(p.wiersz4, ',')); // stored as shown
        }
        EXPECT_NEAR(O(1).Promien, p.promien, 5e-4);
        EXPECT_NEAR(O(1).WezelKoncowy.OsRury, p.koniec, 1e-3);
        EXPECT_EQ(O(1).WezelPoczatkowy.OsRury, 100.0);
        EXPECT_EQ(O(1).KatRosnie, p.rosnie);
        EXPECT_EQ(O(1).Numer, 1);
        EXPECT_EQ(u.Status_[0], "Wprowadzono odcinek 1");
    }
}

// After an append, the selector is {2,2} and the editor offers segment 2. Its start angle is the
// previous end angle, 2,5, shown read-only.
TEST_F(Odcinki, AfterAnAppendTheEditorOffersTheNextSegment) {
    UtworzNaglowek();
    Wpisz(Id::Rura, 0, "PE", false);
    Wpisz(Id::Rura, 2, "110", false);
    Wpisz(Id::Rura, 5, "opis", false);
    ASSERT_TRUE(DodajOdcinek("20", "10", "2,5"));
    EXPECT_EQ(s.Panel.OdcNumer, (TSelektor{2, 2}));
    EXPECT_EQ(E(Id::Odcinek)[0], "2");
    EXPECT_EQ(E(Id::Odcinek)[1], "0,0");
    EXPECT_EQ(E(Id::Odcinek)[2], "2,5");
    EXPECT_EQ(E(Id::Odcinek)[4], "odc. prosty");
    EXPECT_TRUE(E(Id::Odcinek).Wiersze[2].TylkoDoOdczytu);
    EXPECT_EQ(E(Id::Odcinek).Wiersz, 1);
    EXPECT_EQ(s.Panel.PrzyciskiOdcinkow, (TPrzyciski{true, false, false}));
    EXPECT_EQ(u.Poziom, FormatujLiczbe(d.PoziomPorownawczy, 2, ','));
    // Pipe data goes into the segment, and type and description into the header.
    EXPECT_EQ(O(1).TypRury, "PE");
    // Row 2 of the pipe editor is in mm: 110 is stored as 0.11.
    EXPECT_DOUBLE_EQ(O(1).SrednicaZewnetrzna, 0.11);
    EXPECT_EQ(O(0).TypRury, "PE");
    EXPECT_EQ(O(0).OpisOslony, "opis");

    // The empty start angle is ignored. The segment starts at 2.5° and at the previous end level.
    ASSERT_TRUE(DodajOdcinek("10", "", "2,5"));
    EXPECT_EQ(O(2).KatPoczatku, 2.5);
    EXPECT_EQ(O(2).WezelPoczatkowy.OsRury, O(1).WezelKoncowy.OsRury);
}

// The exit is at 100 m. 60 + 30 leaves 10, so the 20 m segment is cut to 10 with a message.
TEST_F(Odcinki, LengthIsCutAtTheExitPoint) {
    UtworzNaglowek("100");
    ASSERT_TRUE(DodajOdcinek("60", "0", "0"));
    ASSERT_TRUE(DodajOdcinek("30", "", "0"));
    EXPECT_TRUE(u.Komunikaty.empty());
    ASSERT_TRUE(DodajOdcinek("20", "", "0"));
    EXPECT_EQ(u.Komunikaty, std::vector<std::string>{KomunikatPrzyciecieWprowadz});
    EXPECT_DOUBLE_EQ(O(3).Dlugosc, 10.0);
    // Once the exit is reached a further segment is refused, with the length selected.
    const TOdcinki przed = d.Odcinki;
    EXPECT_FALSE(DodajOdcinek("5", "", "0"));
    EXPECT_EQ(u.Komunikaty.back(), KomunikatPrzewiertDochodzi);
    EXPECT_TRUE(d.Odcinki == przed);
    EXPECT_EQ(E(Id::Odcinek).Wiersz, 1);
    // Changing one segment beyond what is left cuts it with the other message.
    s.Panel.OdcNumer.Pozycja = 1;
    DANE_updOdcNumerClick(k);
    Wpisz(Id::Odcinek, 1, "75", false);
    ASSERT_TRUE(Kliknij(K::btnOdcZmien));
    EXPECT_EQ(u.Komunikaty.back(), KomunikatPrzyciecieZmien);
    EXPECT_DOUBLE_EQ(O(1).Dlugosc, 60.0);
    EXPECT_EQ(E(Id::Odcinek)[1], "60,0");
}

// Segments 1 and 2 are straight at 10°, 3 curves from 10° to 0°, and 4 curves from 0° to 12°. Only
// remove is off for segment 1, because it is not the last.
TEST_F(Odcinki, ChangeIsCarriedThroughLaterSegments) {
    UtworzNaglowek("200");
    ASSERT_TRUE(DodajOdcinek("20", "10", "10"));
    ASSERT_TRUE(DodajOdcinek("20", "", "10"));
    ASSERT_TRUE(DodajOdcinek("50", "", "0"));
    ASSERT_TRUE(DodajOdcinek("20", "", "12"));
    KliknijSelektor(k, K::updOdcNumer, -4);
    EXPECT_EQ(E(Id::Odcinek)[0], "1");
    EXPECT_EQ(s.Panel.PrzyciskiOdcinkow, (TPrzyciski{false, true, false}));
    Wpisz(Id::Odcinek, 3, "12");
    ASSERT_TRUE(Kliknij(K::btnOdcZmien));
    EXPECT_EQ(O(1).Rodzaj, "Krzywy");
    EXPECT_EQ(O(1).KatKonca, 12.0);
    // Straight segment 2 takes the new inclination at both ends.
    EXPECT_EQ(O(2).KatPoczatku, 12.0);
    EXPECT_EQ(O(2).KatKonca, 12.0);
    EXPECT_EQ(O(2).Rodzaj, "Prosty");
    EXPECT_DOUBLE_EQ(O(2).WezelKoncowy.OsRury, PoziomKoncaProstego(O(2).WezelPoczatkowy.OsRury, 20, 12));
    // Curved segment 3 keeps length and end angle and gets a new, unrounded radius.
    EXPECT_EQ(O(3).Dlugosc, 50.0);
    EXPECT_EQ(O(3).KatPoczatku, 12.0);
    EXPECT_EQ(O(3).KatKonca, 0.0);
    EXPECT_DOUBLE_EQ(O(3).Promien, PromienLuku(50, 12, 0));
    EXPECT_FALSE(O(3).KatRosnie);
    // Curved segment 4 starts where segment 3 still ends.
    EXPECT_EQ(O(4).KatPoczatku, 0.0);
    EXPECT_EQ(O(4).Rodzaj, "Krzywy");
    EXPECT_EQ(O(4).KatKonca, 12.0);
    // Each later segment starts where the previous one ended (the drawing may then
    // refine a curved end level by less than a millimetre).
    for (size_t i = 2; i < d.Odcinki.size(); ++i)
        EXPECT_NEAR(O(i).WezelPoczatkowy.OsRury, O(i - 1).WezelKoncowy.OsRury, 1e-3) << i;
    // The selector and buttons stay.
    EXPECT_EQ(s.Panel.OdcNumer.Pozycja, 1);

    // Segment 3 changed to 12° at both ends becomes straight. Segment 4 then runs from 12° to 12°
    // and is straight too, with radius 0.
    s.Panel.OdcNumer.Pozycja = 3;
    DANE_updOdcNumerClick(k);
    EXPECT_EQ(E(Id::Odcinek)[4], FormatujLiczbe(PromienLuku(50, 12, 0), 1, ','));
    Wpisz(Id::Odcinek, 3, "12");
    ASSERT_TRUE(Kliknij(K::btnOdcZmien));
    EXPECT_EQ(O(3).Rodzaj, "Prosty");
    EXPECT_EQ(O(4).Rodzaj, "Prosty");
    EXPECT_EQ(O(4).Promien, 0.0);
}

TEST_F(Odcinki, RemovingTheLastSegment) {
    UtworzNaglowek();
    ASSERT_TRUE(DodajOdcinek("20", "10", "10"));
    ASSERT_TRUE(DodajOdcinek("30", "", "0"));
    KliknijSelektor(k, K::updOdcNumer, -1);
    EXPECT_EQ(s.Panel.PrzyciskiOdcinkow, (TPrzyciski{false, true, true}));
    ASSERT_TRUE(Kliknij(K::btnOdcUsun));
    // The status names the removed segment's kind.
    EXPECT_EQ(u.Status_[0], "Usunięto odcinek Krzywy");
    ASSERT_EQ(d.Odcinki.size(), 2u);
    EXPECT_EQ(s.Panel.OdcNumer, (TSelektor{2, 2}));
    EXPECT_EQ(s.Panel.PrzyciskiOdcinkow, (TPrzyciski{true, false, false}));
    // The start-angle row shows segment 1's end angle, 10,0, read-only.
    EXPECT_EQ(E(Id::Odcinek)[2], "10,0");
    EXPECT_TRUE(E(Id::Odcinek).Wiersze[2].TylkoDoOdczytu);

    KliknijSelektor(k, K::updOdcNumer, -1);
    ASSERT_TRUE(Kliknij(K::btnOdcUsun));
    EXPECT_EQ(u.Status_[0], "Usunięto odcinek Prosty");
    EXPECT_EQ(d.Odcinki.size(), 1u);
    EXPECT_EQ(s.Panel.OdcNumer, (TSelektor{1, 1}));
    // With only the header left, the start angle is editable again and reset to "0,0".
    EXPECT_FALSE(E(Id::Odcinek).Wiersze[2].TylkoDoOdczytu);
    EXPECT_EQ(E(Id::Odcinek)[2], "0,0");
}

TEST_F(Odcinki, RefusalsChangeNothing) {
    // No header: refused and the entry tab is brought forward.
    Wpisz(Id::Odcinek, 1, "10", false);
    EXPECT_TRUE(Kliknij(K::btnOdcWprowadz));
    EXPECT_EQ(u.Komunikaty, std::vector<std::string>{KomunikatBrakNaglowka});
    // The panel switches to the entry tab.
    EXPECT_EQ(s.Panel.Zakladka, TZakladka::Wejscie);
    EXPECT_TRUE(d.Odcinki.empty());

    UtworzNaglowek();
    const TDokument przed = d;
    struct Przypadek {
        const char* opis;
        Id edytor;
        int wiersz;
        const char* tekst;
        const char* komunikat;
    };
    for (const Przypadek& p : {
             Przypadek{"zero", Id::Odcinek, 1, "0,0", KomunikatDlugoscZero},
             Przypadek{"pusta długość", Id::Odcinek, 1, "", "Pole „Długość w poziomie [m]” jest puste!"},
             Przypadek{"kąt", Id::Odcinek, 3, "-", "Nieprawidłowa liczba „-” w polu „Kąt nachylenia końca [°]”!"},
             Przypadek{"kąt końca 95°", Id::Odcinek, 3, "95", KomunikatKatPozaZakresem},
             Przypadek{"kąt końca 90°", Id::Odcinek, 3, "90", KomunikatKatPozaZakresem},
             Przypadek{"kąt początku -90°", Id::Odcinek, 2, "-90,0", KomunikatKatPozaZakresem},
             Przypadek{"oś rury", Id::Poczatek, 4, "", "Pole „Rzędna osi rury [m.n.p.m.]” jest puste!"},
             Przypadek{"rura", Id::Rura, 4, "x", "Nieprawidłowa liczba „x” w polu „Śred. zewn. rury osłon. [mm]”!"},
         }) {
        SCOPED_TRACE(p.opis);
        UstawDaneDomyslne(s.Panel);
        // Each case starts from default cells with axis level 100 and length 10, then spoils one
        // cell.
        E(Id::Poczatek)[4] = "100";
        E(Id::Odcinek)[1] = "10";
        E(p.edytor)[p.wiersz] = p.tekst;
        u.Komunikaty.clear();
        Kliknij(K::btnOdcWprowadz);
        EXPECT_EQ(u.Komunikaty, std::vector<std::string>{p.komunikat});
        // Neither the segments nor the profile drawing change.
        EXPECT_EQ(d.Odcinki, przed.Odcinki);
        EXPECT_EQ(d.GrafikaProfilu, przed.GrafikaProfilu);
        // The cursor goes back to the cell at fault.
        EXPECT_EQ(s.Panel.Zakladka, ZakladkaEdytora(p.edytor));
        EXPECT_EQ(E(p.edytor).Wiersz, p.wiersz);
    }
    // An angle out of range is refused already when its cell is confirmed.
    u.Komunikaty.clear();
    UstawDaneDomyslne(s.Panel);
    // The end angle −95 is refused on confirmation. The cursor stays on row 3, and row 4 still
    // shows straight.
    Wpisz(Id::Odcinek, 3, "-95");
    EXPECT_EQ(u.Komunikaty, std::vector<std::string>{KomunikatKatPozaZakresem});
    EXPECT_EQ(E(Id::Odcinek).Wiersz, 3);
    EXPECT_EQ(E(Id::Odcinek)[4], TekstOdcinekProsty);
    // Angles just inside the range are taken.
    u.Komunikaty.clear();
    E(Id::Rura)[4] = "0";
    E(Id::Odcinek)[1] = "10";
    // −89,9 and 89,9 lie just inside the open range (−90, 90).
    E(Id::Odcinek)[2] = "-89,9";
    E(Id::Odcinek)[3] = "89,9";
    EXPECT_TRUE(Kliknij(K::btnOdcWprowadz));
    EXPECT_EQ(u.Komunikaty, std::vector<std::string>{});
    EXPECT_EQ(d.Odcinki.size(), 2u);
}

// A change that would leave the changed segment 0 m long (the others reach the exit) is refused.
TEST_F(Odcinki, ChangeToNothingIsRefused) {
    // Segment 2 is set to 100 m directly, so it alone reaches the exit. Shortening segment 1 would
    // leave it nothing.
    UtworzNaglowek("100");
    ASSERT_TRUE(DodajOdcinek("60", "0", "0"));
    ASSERT_TRUE(DodajOdcinek("40", "", "0"));
    d.Odcinki[1].Dlugosc = 100.0; // as a file may hold it
    const TOdcinki przed = d.Odcinki;
    KliknijSelektor(k, K::updOdcNumer, -1);
    Wpisz(Id::Odcinek, 1, "20", false);
    EXPECT_FALSE(Kliknij(K::btnOdcZmien));
    EXPECT_EQ(u.Komunikaty.back(), KomunikatOdcinekZerowy);
    EXPECT_TRUE(d.Odcinki == przed);
}

// Texts that differ but denote the same angle make a straight segment.
TEST_F(Odcinki, EqualAnglesWrittenDifferentlyAreStraight) {
    UtworzNaglowek();
    // The texts are compared as numbers: "-0,0" equals "0,0", and "5" equals "5,00".
    for (auto [a1, a2] : {std::pair{"-0,0", "0,0"}, std::pair{"5", "5,00"}}) {
        E(Id::Odcinek)[1] = "10,0";
        E(Id::Odcinek)[2] = a1;
        E(Id::Odcinek)[3] = a2;
        ASSERT_TRUE(DANE_btnOdcWprowadzClick(k));
        EXPECT_EQ(d.Odcinki.back().Rodzaj, "Prosty");
        EXPECT_EQ(d.Odcinki.back().Promien, 0.0);
        EXPECT_TRUE(std::isfinite(d.Odcinki.back().WezelKoncowy.OsRury));
        // Each append makes the start-angle row read-only. Clearing that flag lets the next case
        // write its own start angle.
        E(Id::Odcinek).Wiersze[2].TylkoDoOdczytu = false;
    }
}

TEST_F(Odcinki, SelectorWithoutHeaderOffersANewSegment) {
    // Without a header, the selector still shows slot 3 as a new segment with zero angles and a
    // read-only start angle.
    s.Panel.OdcNumer.Ustaw(3, 3);
    DANE_updOdcNumerClick(k);
    EXPECT_EQ(E(Id::Odcinek)[0], "3");
    EXPECT_EQ(E(Id::Odcinek)[2], "0,0");
    EXPECT_EQ(E(Id::Odcinek)[3], "0,0");
    EXPECT_EQ(s.Panel.PrzyciskiOdcinkow, (TPrzyciski{true, false, false}));
    EXPECT_TRUE(E(Id::Odcinek).Wiersze[2].TylkoDoOdczytu);
}

} // namespace
