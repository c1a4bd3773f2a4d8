/*
 * Tests the import of KORWIT (.krw) and MOLDERAN (.mlx) project files into the profile through
 * MENU_Plik_ImportujClick. The fixture writes text built by Projekt into a temporary folder for
 * this process and queues its path in u.WybranePliki, so the handler's file dialog returns it.
 * Checks then read the segments in d.Odcinki, the header entry at index 0, the panel state in
 * s.Panel and what the handler put into u.Komunikaty, u.Status_ and u.Pytania. Each failure case
 * must leave the document and panel exactly as they were before the call.
 */
#include "ProjektTestowy.h"
#include "Rejestrator.h"

#include "entry/Import.h"
#include "entry/WprowadzanieOdcinkow.h"
#include "files/BladPliku.h"
#include "model/Liczby.h"

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace wg;

namespace {

using Id = TEdytorId;

// Fixture shared by all import tests; katalog is created in SetUp and removed in TearDown.
class Import : public PanelTest {
  protected:
    // One folder per test process: ctest runs the tests of this suite in parallel.
    std::filesystem::path katalog = std::filesystem::path(::testing::TempDir()) / ("wg_import_" + std::to_string(::getpid()));

    void TearDown() override {
        // The error_code overload of remove_all reports failure here instead of throwing during
        // teardown.
        std::error_code blad;
        std::filesystem::remove_all(katalog, blad);
    }

    void SetUp() override {
        std::filesystem::create_directories(katalog);
        // Entry terrain 101,00 and axis 100,00 are filled in, so the import asks no question and
        // the first segment starts at axis 100.
        E(Id::Poczatek)[3] = "101,00";
        E(Id::Poczatek)[4] = "100,00";
    }

    std::string Plik(const std::string& nazwa, const std::string& tresc) {
        const std::filesystem::path p = katalog / nazwa;
        // Binary mode writes the text byte for byte, with no newline translation.
        std::ofstream(p, std::ios::binary) << tresc;
        return p.string();
    }

    bool Importuj(const std::string& nazwa, const std::string& tresc) {
        u.WybranePliki.push_back(Plik(nazwa, tresc));
        // The handler takes the queued path as the dialog's choice; its return value says whether
        // the import went through.
        return MENU_Plik_ImportujClick(k);
    }

    struct Odc {
        double l, a1, a2;
    };
    // Index 0 is skipped because it holds the header (total length, pipe, collisions,
    // groundwater), not a drilled segment.
    std::vector<Odc> Odcinki() const {
        std::vector<Odc> w;
        for (size_t i = 1; i < d.Odcinki.size(); ++i)
            w.push_back({d.Odcinki[i].Dlugosc, d.Odcinki[i].KatPoczatku, d.Odcinki[i].KatKonca});
        return w;
    }
    // Lengths are compared to 1e-9 because they are computed; the angles are compared exactly.
    void SprawdzOdcinki(const std::vector<Odc>& oczekiwane) const {
        const std::vector<Odc> o = Odcinki();
        ASSERT_EQ(o.size(), oczekiwane.size());
        for (size_t i = 0; i < o.size(); ++i) {
            SCOPED_TRACE(i + 1);
            EXPECT_NEAR(o[i].l, oczekiwane[i].l, 1e-9);
            EXPECT_EQ(o[i].a1, oczekiwane[i].a1);
            EXPECT_EQ(o[i].a2, oczekiwane[i].a2);
        }
    }
};

// Entry and exit tangents of 5 m, arcs of 10 degrees, 3 m deep over 100 m.
TEST_F(Import, KorwitWorkedExample) {
    Projekt p;
    p.G = "1,2";
    // Of these five points only two become collisions: the point at distance 0 is skipped, kind 1
    // is dropped and the repeated point at 30 m is counted once.
    p.Punkty = {{"0", "0", "0", "0"},     // the entry point itself
                {"4.5", "30", "0", "0"},  // a utility 4,5 m below the axis
                {"2", "40", "0", "1"},    // kind 1: not a utility
                {"4.5", "30", "7", "0"},  // the same point again
                {"1.25", "62.5", "0", "2"}};
    ASSERT_TRUE(Importuj("projekt.krw", p.Korwit()));

    // 5 + 24.2 + 41.7 + 24.2 = 95.1, so the 5 m exit tangent is cut to 4.9 to end at the 100 m
    // total.
    SprawdzOdcinki({{5.0, 10, 10}, {24.2, 10, 0}, {41.7, 0, 0}, {24.2, 0, -10}, {4.9, -10, -10}});
    // The exit tangent is cut at the exit point (the drawing may add its own remarks).
    ASSERT_FALSE(u.Komunikaty.empty());
    // The cut message comes first; the drawing may add more messages after it.
    EXPECT_EQ(u.Komunikaty[0], KomunikatPrzyciecieWprowadz);
    EXPECT_EQ(d.Odcinki[1].WezelPoczatkowy.OsRury, 100.0);
    EXPECT_EQ(d.Odcinki[2].Rodzaj, "Krzywy");

    const TOdcinek& h = d.Odcinki[0];
    EXPECT_EQ(h.Dlugosc, 100.0);
    EXPECT_EQ(E(Id::Koniec)[2], "100,0");
    EXPECT_EQ(h.WezelPoczatkowy, TWezel{}); // the nodes wait for the entry and exit data
    EXPECT_EQ(h.TypRury, "PE100 RC SDR11 dwuwarstwowa");
    EXPECT_EQ(h.SrednicaNominalna, "160");
    EXPECT_DOUBLE_EQ(h.SrednicaZewnetrzna, 0.16);
    EXPECT_EQ(E(Id::Rura)[2], "160,0");

    // Axis levels are 100 - 4.5 = 95.5 at 30 m and 100 - 1.25 = 98.75 at 62.5 m, both with
    // diameter 200 and no description.
    ASSERT_EQ(h.Kolizje.size(), 2u);
    for (const TKolizja& c : h.Kolizje) {
        EXPECT_EQ(c.Srednica, 200);
        EXPECT_EQ(c.Opis, "");
    }
    EXPECT_DOUBLE_EQ(h.Kolizje[0].RzednaOsi, 95.5);
    EXPECT_DOUBLE_EQ(h.Kolizje[0].Odleglosc, 30.0);
    EXPECT_DOUBLE_EQ(h.Kolizje[1].RzednaOsi, 98.75);
    EXPECT_DOUBLE_EQ(h.Kolizje[1].Odleglosc, 62.5);

    EXPECT_EQ(h.WodaGruntowa, 1);
    EXPECT_DOUBLE_EQ(h.RzednaWodyGruntowej, 98.2);
    EXPECT_DOUBLE_EQ(d.PoziomWodyGruntowej, 98.2);
    EXPECT_EQ(E(Id::Woda)[0], "Tak");
    EXPECT_EQ(E(Id::Woda)[1], "98,20");

    // The selectors point one past the last imported segment (5) and collision (2).
    EXPECT_EQ(s.Panel.OdcNumer, (TSelektor{6, 6}));
    EXPECT_EQ(s.Panel.KolNumer, (TSelektor{3, 3}));
    EXPECT_EQ(s.Panel.Zakladka, TZakladka::Rura);
    EXPECT_EQ(u.Status_[0], "Wprowadzono odcinek 5");
    EXPECT_TRUE(u.Pytania.empty());
    EXPECT_FALSE(d.GrafikaProfilu.Elementy.empty());
}

TEST_F(Import, WithoutTangentsThreeSegments) {
    Projekt p;
    p.A = p.B = "0";
    ASSERT_TRUE(Importuj("bez_stycznych.krw", p.Korwit()));
    // Arcs of 3 m depth at 10 degrees: R = 6 / (10k)^2, L = R sin(10k).
    const double t = 10 * 0.01745329, l = 2 * 3 / (t * t) * std::sin(t);
    // The expected values pass through the one-decimal text form, so they carry the same rounding
    // as the stored lengths.
    const double l1 = TekstNaLiczbe(FormatujLiczbe(l, 1, ','), ',');
    SprawdzOdcinki({{l1, 10, 0}, {TekstNaLiczbe(FormatujLiczbe(100 - 2 * l, 1, ','), ','), 0, 0}, {l1, 0, -10}});
    EXPECT_TRUE(d.Odcinki[0].Kolizje.empty());
    EXPECT_EQ(d.Odcinki[0].WodaGruntowa, 0);
    EXPECT_EQ(E(Id::Woda)[0], "Nie");
}

TEST_F(Import, Molderan) {
    Projekt p;
    p.G = "1,2";
    p.C = "3";
    p.D = "2";
    p.Punkty = {{"0", "0", "0", "0"}}; // a count of 0 still carries one record
    ASSERT_TRUE(Importuj("stal.mlx", p.Molderan()));
    const TOdcinek& h = d.Odcinki[0];
    EXPECT_EQ(h.TypRury, "Rura stalowa");
    EXPECT_EQ(h.SrednicaNominalna, "260");
    EXPECT_DOUBLE_EQ(h.SrednicaZewnetrzna, 0.273);
    // Unlike KORWIT, the single record at distance 0 and depth 0 is kept here as a collision at
    // axis 100.
    ASSERT_EQ(h.Kolizje.size(), 1u);
    EXPECT_DOUBLE_EQ(h.Kolizje[0].RzednaOsi, 100.0);
    EXPECT_EQ(s.Panel.KolNumer, (TSelektor{2, 2}));
    // Groundwater from the entry side's depth C.
    EXPECT_DOUBLE_EQ(h.RzednaWodyGruntowej, 98.2);
    // The exit arc from D = 2: shorter than the entry arc.
    ASSERT_EQ(d.Odcinki.size(), 6u);
    // Index 2 is the entry arc and index 4 the exit arc.
    EXPECT_LT(d.Odcinki[4].Dlugosc, d.Odcinki[2].Dlugosc);

    // A second import replaces the first profile; depth G of 0,0 means no groundwater.
    p.G = "0,0";
    ASSERT_TRUE(Importuj("stal2.mlx", p.Molderan()));
    EXPECT_EQ(d.Odcinki[0].WodaGruntowa, 0);
}

TEST_F(Import, QuestionWhenTheEntryIsNotFilledIn) {
    struct Przypadek {
        const char* teren;
        bool pytanie;
    };
    // Only "0,00" makes the handler ask first; "0" and "0,0" open the dialog directly, which
    // returns nothing because no file is queued.
    for (Przypadek p : {Przypadek{"0,00", true}, Przypadek{"0", false}, Przypadek{"0,0", false}}) {
        SCOPED_TRACE(p.teren);
        u.Pytania.clear();
        u.Okna.clear();
        E(Id::Poczatek)[3] = p.teren;
        EXPECT_FALSE(MENU_Plik_ImportujClick(k)); // "Nie", or the dialog cancelled
        EXPECT_EQ(u.Pytania, p.pytanie ? std::vector<std::string>{PytanieImportu} : std::vector<std::string>{});
        ASSERT_EQ(u.Okna.size(), p.pytanie ? 0u : 1u);
        if (!p.pytanie) {
            EXPECT_EQ(u.Okna[0].Filtr, "Projekty KORWIT (*.krw)|*.krw|Projekty MOLDERAN (*.mlx)|*.mlx");
            EXPECT_EQ(u.Okna[0].DomyslneRozszerzenie, "krw");
            EXPECT_FALSE(u.Okna[0].Zapis);
        }
    }
    // Neither the refused question nor the cancelled dialog created any segment.
    EXPECT_TRUE(d.Odcinki.empty());
    // "Tak" goes on to the import.
    E(Id::Poczatek)[3] = "0,00";
    // The queued answer true stands for "Tak" to the question.
    u.Odpowiedzi = {true};
    EXPECT_TRUE(Importuj("projekt.krw", Projekt{}.Korwit()));
}

// Whatever goes wrong, the profile that was there stays as it was.
TEST_F(Import, AFailedImportKeepsTheProfile) {
    // An existing one-segment profile is built so that each failure can be checked against it.
    UtworzNaglowek("80", "100,00");
    ASSERT_TRUE(DodajOdcinek("20", "5", "5"));
    E(Id::Poczatek)[3] = "101,00";
    const TDokument przed = d;
    const TPanelDanych panelPrzed = s.Panel;

    struct Przypadek {
        const char* opis;
        std::string nazwa;
        std::string tresc;
        const char* komunikat;
        std::string przyczyna; // on the line under the message
    };
    // Broken projects: an angle of 0, a depth that is not a number and a negative middle length.
    Projekt katZero;
    katZero.F = "0";
    Projekt zlaLiczba;
    zlaLiczba.C = "trzy";
    Projekt ujemny;
    ujemny.T = "20";
    for (const Przypadek& p : {
             // Each case gives the file, the expected message and the start of the cause shown on
             // the line below it.
             Przypadek{"kąt 0", "a.krw", katZero.Korwit(), KomunikatBleduOtwarcia,
                       std::string("a.krw: ") + PrzyczynaKataZero},
             Przypadek{"zła liczba", "b.mlx", zlaLiczba.Molderan(), KomunikatBleduOtwarcia, "b.mlx, wiersz "},
             Przypadek{"za krótki", "c.krw", Projekt{}.Korwit().substr(0, 145), KomunikatBleduOtwarcia, "c.krw"},
             Przypadek{"ujemny środek", "d.krw", ujemny.Korwit(), KomunikatBleduOtwarcia,
                       std::string("d.krw: ") + PrzyczynaUjemnejDlugosci},
             Przypadek{"wersja", "e.krw", Projekt{}.Korwit("KORWIT wersja 4.0"), KomunikatZlegoFormatu,
                       "e.krw, nierozpoznany wiersz wersji „KORWIT wersja 4.0”"},
             Przypadek{"wielkie litery", "f.KRW", Projekt{}.Korwit(), KomunikatZlegoFormatu, "f.KRW: "},
             Przypadek{"inne rozszerzenie", "g.txt", Projekt{}.Korwit(), KomunikatZlegoFormatu, "g.txt: "},
         }) {
        SCOPED_TRACE(p.opis);
        u.Komunikaty.clear();
        u.Status_.clear();
        EXPECT_FALSE(Importuj(p.nazwa, p.tresc));
        ASSERT_EQ(u.Komunikaty.size(), 1u);
        // rfind at position 0 checks only a prefix, since the cause may go on, for example with a
        // line number.
        EXPECT_EQ(u.Komunikaty[0].rfind(std::string(p.komunikat) + "\n" + p.przyczyna, 0), 0u) << u.Komunikaty[0];
        EXPECT_TRUE(u.Status_.empty());
        EXPECT_EQ(d, przed);
        EXPECT_EQ(s.Panel.Odcinek, panelPrzed.Odcinek);
        EXPECT_EQ(s.Panel.Rura, panelPrzed.Rura);
        EXPECT_EQ(s.Panel.Koniec, panelPrzed.Koniec);
        EXPECT_EQ(s.Panel.OdcNumer, panelPrzed.OdcNumer);
        EXPECT_EQ(s.Panel.Zakladka, TZakladka::Rura);
    }
    // A missing file as well.
    u.Komunikaty.clear();
    // The path is queued, but no file is ever written to it.
    u.WybranePliki.push_back((katalog / "brak.krw").string());
    EXPECT_FALSE(MENU_Plik_ImportujClick(k));
    EXPECT_EQ(u.Komunikaty, std::vector<std::string>{std::string(KomunikatBleduOtwarcia) + "\n" +
                                                     (katalog / "brak.krw").string() + ": plik lub katalog nie istnieje"});
    EXPECT_EQ(d, przed);
}

TEST_F(Import, EntryAxisThatIsNotANumberIsNamed) {
    // An empty axis field stops the import before the file is read: the field is named and the
    // Wejscie tab is shown.
    E(Id::Poczatek)[4] = "";
    EXPECT_FALSE(Importuj("projekt.krw", Projekt{}.Korwit()));
    EXPECT_EQ(u.Komunikaty, std::vector<std::string>{"Pole „Rzędna osi rury [m.n.p.m.]” jest puste!"});
    EXPECT_EQ(s.Panel.Zakladka, TZakladka::Wejscie);
    EXPECT_TRUE(d.Odcinki.empty());
}

} // namespace
