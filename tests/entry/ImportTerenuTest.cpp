// Terrain ordinates from survey files: what the file's points become, and how they enter
// the ordinate list.

#include "Rejestrator.h"

#include "entry/Edycja.h"
#include "entry/ImportTerenu.h"
#include "entry/RzedneKolizje.h"
#include "files/BladPliku.h"
#include "files/Profil.h"

#include <filesystem>

using namespace wg;

namespace {

using Id = TEdytorId;
using K = TKontrolka;

std::filesystem::path Dane(const std::string& nazwa) {
    return std::filesystem::path(WG_KATALOG_TESTOW) / ".." / "files" / "dane" / "teren" / nazwa;
}

std::string Blad(const std::function<void()>& f) {
    try {
        f();
    } catch (const BladPliku& b) {
        return b.what();
    }
    return "";
}

class ImportTerenu : public PanelTest {
  protected:
    void DodajRzedna(const char* odleglosc, const char* istn, const char* proj) {
        Wpisz(Id::Rzedna, 1, istn, false);
        Wpisz(Id::Rzedna, 2, proj, false);
        Wpisz(Id::Rzedna, 3, odleglosc);
        ASSERT_TRUE(Kliknij(K::btnRzedWprowadz));
    }
    std::vector<TRzedna>& Rzedne() { return d.Odcinki.at(0).Rzedne; }
};

TEST_F(ImportTerenu, SurveyListingProjectedFilteredAndMerged) {
    TUstawieniaTerenu ust;
    ust.Forma = TFormaTekstu::Pomiar;
    const TDaneTerenu dane = WczytajDaneTerenu(Dane("pomiar.txt"));
    ust.Kolumny = DomyslneKolumny(std::get<TTekstTerenu>(dane), ust.Forma);
    ust.Wejscie = TPunktPlanu{5567100, 7412300, 0};
    ust.Wyjscie = TPunktPlanu{5567100, 7412400, 0};
    const TPodgladTerenu p = PrzygotujTeren(dane, ust, 100.0);
    // Point 3 lies 10 m off the line, point 4 past the exit, point 5 merges into point 6.
    ASSERT_EQ(p.Rzedne.size(), 4u);
    EXPECT_EQ(p.Odczytane, 7);
    EXPECT_EQ(p.ZaDaleko, 1);
    EXPECT_EQ(p.PozaPrzewiertem, 1);
    EXPECT_EQ(p.Polaczone, 1);
    EXPECT_EQ(p.Pominiete, 3);
    // No point lies within 5 m of the entry or the exit: their levels stay.
    EXPECT_FALSE(p.Wejscie);
    EXPECT_FALSE(p.Wyjscie);
    EXPECT_EQ(p.PominieteLinie, 3);
    EXPECT_TRUE(p.Uwagi.empty());
    EXPECT_EQ(p.Rzedne[0], (TRzedna{10, 101.23, 101.23}));
    EXPECT_EQ(p.Rzedne[1], (TRzedna{25.5, 100.87, 100.87}));
    EXPECT_NEAR(p.Rzedne[2].Odleglosc, 60.2525, 1e-9);
    EXPECT_EQ(p.Rzedne[2].TerenIstniejacy, 99.45);
    EXPECT_EQ(p.Rzedne[3], (TRzedna{80.75, 99.10, 99.10}));

    // A tolerance of 1 m also drops points 1 and 2; coinciding ends describe no line.
    ust.Odsuniecie = 1.0;
    EXPECT_EQ(PrzygotujTeren(dane, ust, 100.0).Pominiete, 5);
    ust.Wyjscie = ust.Wejscie;
    EXPECT_EQ(Blad([&] { PrzygotujTeren(dane, ust, 100.0); }), KomunikatTerenuPlan);
    // Far from every point.
    ust.Wejscie = TPunktPlanu{0, 0, 0};
    ust.Wyjscie = TPunktPlanu{0, 100, 0};
    EXPECT_EQ(Blad([&] { PrzygotujTeren(dane, ust, 100.0); }), KomunikatTerenuNicNaLinii);
}

TEST_F(ImportTerenu, EnteredListEqualsTheSameOrdinatesTyped) {
    const TDaneTerenu dane = WczytajDaneTerenu(Dane("profil.csv"));
    TUstawieniaTerenu ust;
    ust.Kolumny = DomyslneKolumny(std::get<TTekstTerenu>(dane), TFormaTekstu::Profil);
    ust.Konce = false; // the point at 0 stays an ordinate, as typed
    const TPodgladTerenu p = PrzygotujTeren(dane, ust, 100.0);

    UtworzNaglowek();
    DodajRzedna("20", "100,5", "100,5");
    // The same ordinates typed into the editor one by one, on a copy of the profile.
    const TDokument przed = d;
    const TStanWprowadzania stanPrzed = s;
    DodajRzedna("0", "101,20", "101,20");
    DodajRzedna("12,5", "100,85", "100,90");
    DodajRzedna("40,25", "99,60", "99,60");
    const TDokument wpisany = d;
    const TStanWprowadzania stanWpisany = s;
    d = przed;
    s = stanPrzed;

    const int odswiezenia = u.Odswiezenia;
    ASSERT_TRUE(WprowadzRzedneTerenu(k, p, false));
    EXPECT_EQ(u.Odswiezenia, odswiezenia + 1); // one regeneration
    EXPECT_EQ(u.Status_[0], "Wczytano 3 rzędne terenu (pominięto: poza przewiertem 0, za daleko od linii 0, "
                            "połączone z sąsiednimi 0)");
    EXPECT_EQ(d.Odcinki, wpisany.Odcinki);
    EXPECT_EQ(d.PoziomPorownawczy, wpisany.PoziomPorownawczy);
    EXPECT_TRUE(d.GrafikaProfilu == wpisany.GrafikaProfilu);
    EXPECT_EQ(s.Panel.RzedNumer, stanWpisany.Panel.RzedNumer);
    EXPECT_EQ(s.Panel.Rzedna[0], "5");
    EXPECT_EQ(s.Panel.PrzyciskiRzednych, (TPrzyciski{true, false, false}));
}

TEST_F(ImportTerenu, ReplaceAddAndNoHeader) {
    TPodgladTerenu p;
    p.Rzedne = {{10, 101, 101}, {30, 99, 99.5}};
    p.ZProjektowanym = true;
    p.PozaPrzewiertem = 2;

    EXPECT_FALSE(WprowadzRzedneTerenu(k, p, true));
    EXPECT_EQ(u.Komunikaty, (std::vector<std::string>{"Najpierw wprowadź dane wejścia i wyjścia!"}));
    EXPECT_TRUE(d.Odcinki.empty());

    UtworzNaglowek();
    DodajRzedna("30", "100", "100");
    DodajRzedna("50", "98", "98");
    ASSERT_TRUE(WprowadzRzedneTerenu(k, p, false));
    // The point at 30 m gives the ordinate there its levels instead of doubling it.
    EXPECT_EQ(Rzedne(), (std::vector<TRzedna>{{10, 101, 101}, {30, 99, 99.5}, {50, 98, 98}}));
    EXPECT_EQ(u.Status_[0], "Wczytano 2 rzędne terenu (pominięto: poza przewiertem 2, za daleko od linii 0, "
                            "połączone z sąsiednimi 0)");
    ASSERT_TRUE(WprowadzRzedneTerenu(k, p, true));
    EXPECT_EQ(Rzedne(), p.Rzedne);
    EXPECT_EQ(s.Panel.RzedNumer, (TSelektor{3, 3}));
}

TEST_F(ImportTerenu, LandXmlTwoSurfacesFromTheEntryStation) {
    const TDaneTerenu dane = WczytajDaneTerenu(Dane("teren.xml"));
    TUstawieniaTerenu ust;
    ust.Powierzchnia = "Teren istniejący";
    ust.PowierzchniaProjektowana = "Teren projektowany";
    TPodgladTerenu p = PrzygotujTeren(dane, ust, 120.0);
    // The stations at 0 and 120 m give the ends' levels, both surfaces' own.
    EXPECT_EQ(p.Wejscie, (TKoniecTerenu{101.20, 101.20}));
    EXPECT_EQ(p.Wyjscie, (TKoniecTerenu{99.40, 99.60}));
    EXPECT_EQ(p.NaKoncach, 2);
    ASSERT_EQ(p.Rzedne.size(), 3u);
    EXPECT_EQ(p.Rzedne[0].Odleglosc, 10);
    EXPECT_EQ(p.Rzedne[2].Odleglosc, 35.5);
    EXPECT_EQ(p.Rzedne[2].TerenIstniejacy, 99.95);

    // One surface from a later entry station: the station before it is before the entry.
    ust.PowierzchniaProjektowana.clear();
    ust.KilometrazWejscia = 1010;
    p = PrzygotujTeren(dane, ust, 110.0);
    EXPECT_EQ(p.Wejscie, (TKoniecTerenu{100.80, std::nullopt}));
    EXPECT_EQ(p.Rzedne, (std::vector<TRzedna>{{25.5, 99.95, 99.95}}));
    EXPECT_EQ(p.Odczytane, 4);
    EXPECT_EQ(p.PozaPrzewiertem, 1);
    EXPECT_EQ(p.Pominiete, 1);

    // Another alignment by name, its entry at its own first station; none of the name.
    ust.Trasa = "Dojazd";
    ust.KilometrazWejscia.reset();
    EXPECT_EQ(PrzygotujTeren(dane, ust, 0).Rzedne, (std::vector<TRzedna>{{0, 90, 90}, {10, 91, 91}}));
    ust.Powierzchnia = "Teren";
    EXPECT_EQ(Blad([&] { PrzygotujTeren(dane, ust, 0); }),
              "W pliku nie ma powierzchni „Teren”! Powierzchnie w pliku: „Teren istniejący”");
    ust.Trasa = "Droga";
    EXPECT_EQ(Blad([&] { PrzygotujTeren(dane, ust, 0); }),
              "W pliku nie ma trasy „Droga”! Trasy w pliku: „Oś przewiertu”, „Dojazd”");
}

TEST_F(ImportTerenu, PointsPastTheExitAreDroppedAndCounted) {
    // The profile form: before the entry, at it, inside, at the exit, past it.
    const TDaneTerenu dane = CzytajTekstTerenu("-5;99\n0;100\n50;101\n100;102\n100,004;102,5\n120;103\n");
    TUstawieniaTerenu ust;
    TPodgladTerenu p = PrzygotujTeren(dane, ust, 100.0);
    EXPECT_EQ(p.PozaPrzewiertem, 3); // 4 mm past the exit is past it
    EXPECT_EQ(p.Rzedne, (std::vector<TRzedna>{{50, 101, 101}}));
    EXPECT_EQ(p.Wejscie, (TKoniecTerenu{100, std::nullopt}));
    EXPECT_EQ(p.Wyjscie, (TKoniecTerenu{102, std::nullopt}));
    // Without the ends the points at them are ordinates.
    ust.Konce = false;
    p = PrzygotujTeren(dane, ust, 100.0);
    EXPECT_EQ(p.Rzedne.size(), 3u);
    EXPECT_EQ(p.Rzedne.back().Odleglosc, 100);
    EXPECT_FALSE(p.Wejscie);

    // Survey points along a plan line 100 m long, the profile 80 m: past 80 m is past the exit.
    TUstawieniaTerenu pomiar;
    pomiar.Forma = TFormaTekstu::Pomiar;
    pomiar.Wejscie = TPunktPlanu{0, 0, 0};
    pomiar.Wyjscie = TPunktPlanu{100, 0, 0};
    const TDaneTerenu punkty = CzytajTekstTerenu("10 1 100\n78 0 101\n81 0 102\n99 0 103\n");
    p = PrzygotujTeren(punkty, pomiar, 80.0);
    EXPECT_EQ(p.PozaPrzewiertem, 2);
    EXPECT_EQ(p.Rzedne, (std::vector<TRzedna>{{10, 100, 100}, {78, 101, 101}}));
    // The exit takes the level of the point nearest to it within the tolerance, even one
    // just past it; the entry has none within 5 m.
    EXPECT_EQ(p.Wyjscie, (TKoniecTerenu{102, std::nullopt}));
    EXPECT_FALSE(p.Wejscie);
}

TEST_F(ImportTerenu, DxfPointsPolylineAndContours) {
    const TDaneTerenu dane = WczytajDaneTerenu(Dane("teren.dxf"));
    TUstawieniaTerenu ust;
    ust.Wejscie = TPunktPlanu{1000, 2000, 0};
    ust.Wyjscie = TPunktPlanu{1100, 2000, 0};
    const TPodgladTerenu p = PrzygotujTeren(dane, ust, 100.0);
    // The 3D polyline is cut where it crosses the line (45 m, halfway 100.25→100) and its
    // vertices are survey points; its crossing at its last vertex merges with it.
    EXPECT_EQ(p.Rzedne, (std::vector<TRzedna>{{10, 101.25, 101.25},
                                              {20, 100.5, 100.5},
                                              {40, 100.25, 100.25},
                                              {45, 100.125, 100.125},
                                              {50, 100, 100},
                                              {60, 99.75, 99.75},
                                              {70, 99.5, 99.5},
                                              {85, 99.25, 99.25}}));
    EXPECT_EQ(p.Odczytane, 10);
    EXPECT_EQ(p.ZaDaleko, 1);
    EXPECT_EQ(p.Polaczone, 1);
    EXPECT_EQ(p.Pominiete, 2);
    EXPECT_TRUE(p.Uwagi.empty());

    // A profile 10 % longer than the plan line is pointed out; thinning keeps the bends.
    ust.Przerzedzenie = 0.3;
    const TPodgladTerenu q = PrzygotujTeren(dane, ust, 110.0);
    EXPECT_EQ(q.Uwagi, (std::vector<std::string>{"Odległość wejścia od wyjścia w planie (100,00 m) różni się od "
                                                 "długości profilu (110,00 m) o więcej niż 1%!"}));
    EXPECT_LT(q.Rzedne.size(), p.Rzedne.size());
    EXPECT_EQ(q.Rzedne.front(), p.Rzedne.front());
    EXPECT_EQ(q.Rzedne.back(), p.Rzedne.back());
    EXPECT_EQ(q.Pominiete, 10 - static_cast<int>(q.Rzedne.size()));
    EXPECT_EQ(q.Przerzedzone, static_cast<int>(p.Rzedne.size() - q.Rzedne.size()));
}

TEST_F(ImportTerenu, LandXmlSurfaceCutAlongTheLine) {
    const TDaneTerenu dane = WczytajDaneTerenu(Dane("powierzchnia.xml"));
    TUstawieniaTerenu ust;
    // Northing, easting: along the northing from 2 m to 18 m of the two squares.
    ust.Wejscie = TPunktPlanu{5567102, 7412300, 0};
    ust.Wyjscie = TPunktPlanu{5567118, 7412300, 0};
    TPodgladTerenu p = PrzygotujTeren(dane, ust, 16.0);
    // By hand: edge AC crossed at 3 m (102), BC at 8 m (103), BF at 13 m (100.5); the entry
    // in ACD, z = 100.5 + 0.3·2 = 101.1; the exit in BEF, z = 99 + 0.1·18 = 100.8.
    ASSERT_EQ(p.Rzedne.size(), 3u);
    const double oczekiwane[][2] = {{3, 102}, {8, 103}, {13, 100.5}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(p.Rzedne[i].Odleglosc, oczekiwane[i][0], 1e-9);
        EXPECT_NEAR(p.Rzedne[i].TerenIstniejacy, oczekiwane[i][1], 1e-9);
    }
    ASSERT_TRUE(p.Wejscie && p.Wyjscie);
    EXPECT_NEAR(p.Wejscie->Istniejacy, 101.1, 1e-9);
    EXPECT_NEAR(p.Wyjscie->Istniejacy, 100.8, 1e-9);
    EXPECT_TRUE(p.Uwagi.empty());

    // A longer line leaves the surface at both ends (the invisible face past the exit
    // covers nothing); no point within 5 m of the ends gives them a level.
    ust.Wejscie = TPunktPlanu{5567090, 7412300, 0};
    ust.Wyjscie = TPunktPlanu{5567130, 7412300, 0};
    p = PrzygotujTeren(dane, ust, 40.0);
    EXPECT_FALSE(p.Wejscie);
    EXPECT_FALSE(p.Wyjscie);
    EXPECT_EQ(p.Uwagi, (std::vector<std::string>{"Linia wejście – wyjście wychodzi poza powierzchnię „Teren istniejący” "
                                                 "(od 0,00 do 10,00 m, od 30,00 do 40,00 m); tam nie ma rzędnych."}));
    EXPECT_EQ(p.Rzedne.size(), 5u);
    // 5 m away the surface's edge is within the tolerance: the ends take its levels.
    ust.Wejscie = TPunktPlanu{5567095, 7412300, 0};
    ust.Wyjscie = TPunktPlanu{5567125, 7412300, 0};
    p = PrzygotujTeren(dane, ust, 30.0);
    EXPECT_EQ(p.Wejscie, (TKoniecTerenu{100.5, std::nullopt}));
    EXPECT_EQ(p.Wyjscie, (TKoniecTerenu{101, std::nullopt}));

    // A surface of breaklines only: the lines are cut, the loose data points left.
    ust.Powierzchnia = "Skarpa";
    ust.Wejscie = TPunktPlanu{5567102, 7412300, 0};
    ust.Wyjscie = TPunktPlanu{5567118, 7412300, 0};
    p = PrzygotujTeren(dane, ust, 16.0);
    EXPECT_EQ(p.Rzedne, (std::vector<TRzedna>{{3, 100, 100}, {10, 98, 98}}));
    // A name the file lacks: the message lists what it has.
    ust.Powierzchnia = "Teren";
    EXPECT_EQ(Blad([&] { PrzygotujTeren(dane, ust, 16.0); }),
              "W pliku nie ma powierzchni „Teren”! Powierzchnie w pliku: „Teren istniejący”, „Skarpa”");
    // Without the line a surface cannot be cut.
    ust.Powierzchnia.clear();
    ust.Wejscie.reset();
    ust.Wyjscie.reset();
    EXPECT_EQ(Blad([&] { PrzygotujTeren(dane, ust, 16.0); }), KomunikatTerenuBrakWejscia);
}

TEST_F(ImportTerenu, LandXmlSurveyPoints) {
    const TDaneTerenu dane = WczytajDaneTerenu(Dane("punkty.xml"));
    TUstawieniaTerenu ust;
    ust.Wejscie = TPunktPlanu{5567100, 7412300, 0};
    ust.Wyjscie = TPunktPlanu{5567100, 7412400, 0};
    const TPodgladTerenu p = PrzygotujTeren(dane, ust, 100.0);
    EXPECT_EQ(p.Uwagi, (std::vector<std::string>{KomunikatTerenuXmlBezJednostek}));
    // As the same points of the listing, less the one without a level, plus one 1 m
    // before the exit: it gives the exit's level and stays an ordinate.
    EXPECT_EQ(p.Odczytane, 7);
    EXPECT_EQ(p.ZaDaleko, 1);
    EXPECT_EQ(p.PozaPrzewiertem, 1);
    EXPECT_EQ(p.Wyjscie, (TKoniecTerenu{99.05, std::nullopt}));
    ASSERT_EQ(p.Rzedne.size(), 5u);
    EXPECT_EQ(p.Rzedne.front(), (TRzedna{10, 101.23, 101.23}));
    EXPECT_EQ(p.Rzedne.back(), (TRzedna{99, 99.05, 99.05}));
    // Survey points give no design surface; the file has none to name.
    ust.PowierzchniaProjektowana = "Pomiar";
    EXPECT_EQ(Blad([&] { PrzygotujTeren(dane, ust, 100.0); }),
              "W pliku nie ma powierzchni „Pomiar”! Powierzchnie w pliku: brak");
}

TEST_F(ImportTerenu, DxfLayersFacesAndUnits) {
    const TDaneTerenu dane = WczytajDaneTerenu(Dane("powierzchnia.dxf"));
    TUstawieniaTerenu ust;
    ust.Wejscie = TPunktPlanu{1002, 2000, 0};
    ust.Wyjscie = TPunktPlanu{1018, 2000, 0};
    TPodgladTerenu p = PrzygotujTeren(dane, ust, 16.0);
    // The faces' section, the contour at 2 m, the two points; the frame at elevation 0 is
    // no contour.
    std::vector<double> odleglosci, poziomy;
    for (const TRzedna& r : p.Rzedne) {
        odleglosci.push_back(std::round(r.Odleglosc * 1e9) / 1e9);
        poziomy.push_back(std::round(r.TerenIstniejacy * 1e9) / 1e9);
    }
    EXPECT_EQ(odleglosci, (std::vector<double>{2, 3, 8, 10, 13, 14}));
    EXPECT_EQ(poziomy, (std::vector<double>{101.5, 102, 103, 99, 100.5, 100.25}));
    ASSERT_TRUE(p.Wejscie && p.Wyjscie);
    EXPECT_NEAR(p.Wejscie->Istniejacy, 101.1, 1e-9);
    EXPECT_NEAR(p.Wyjscie->Istniejacy, 100.8, 1e-9);

    // Chosen layers: the frame's layer makes its lines contours at 0.
    ust.Warstwy = std::vector<std::string>{"RAMKA"};
    p = PrzygotujTeren(dane, ust, 16.0);
    EXPECT_EQ(p.Rzedne, (std::vector<TRzedna>{{3, 0, 0}, {13, 0, 0}}));
    ust.Warstwy = std::vector<std::string>{"Opisy, punkty", "PUNKTY"};
    EXPECT_EQ(PrzygotujTeren(dane, ust, 16.0).Rzedne.size(), 2u);
    ust.Warstwy = std::vector<std::string>{"Opisy"};
    EXPECT_EQ(Blad([&] { PrzygotujTeren(dane, ust, 16.0); }),
              "W rysunku nie ma warstwy „Opisy”! Warstwy rysunku: „TEREN”, „RAMKA”, „WARSTWICE”, „PUNKTY”, "
              "„Opisy, punkty”");

    // Only frames at elevation 0: said so, not spikes to sea level.
    const TDaneTerenu ramki = CzytajDxfTerenu("0\nSECTION\n2\nENTITIES\n0\nLWPOLYLINE\n90\n2\n10\n10\n20\n-5\n10\n"
                                              "10\n20\n5\n0\nENDSEC\n0\nEOF\n");
    TUstawieniaTerenu r;
    r.Wejscie = TPunktPlanu{0, 0, 0};
    r.Wyjscie = TPunktPlanu{20, 0, 0};
    EXPECT_EQ(Blad([&] { PrzygotujTeren(ramki, r, 20.0); }), KomunikatTerenuWarstwiceZero);

    // Feet: the drawing's coordinates, the entry and the exit converted alike.
    const TDaneTerenu stopy = WczytajDaneTerenu(Dane("stopy.dxf"));
    TUstawieniaTerenu f;
    p = PrzygotujTeren(stopy, f, 30.48);
    EXPECT_EQ(p.Uwagi, (std::vector<std::string>{"Współrzędne rysunku DXF w jednostce „stopy ($INSUNITS 2)” "
                                                 "przeliczono na metry."}));
    ASSERT_EQ(p.Rzedne.size(), 1u);
    EXPECT_NEAR(p.Rzedne[0].Odleglosc, 15.24, 1e-9);
    EXPECT_NEAR(p.Rzedne[0].TerenIstniejacy, 330 * 0.3048, 1e-9);
    ASSERT_TRUE(p.Wejscie && p.Wyjscie);
    EXPECT_NEAR(p.Wejscie->Istniejacy, 328 * 0.3048, 1e-9);
    EXPECT_NEAR(p.Wyjscie->Istniejacy, 320 * 0.3048, 1e-9);
    // The unit chosen over the drawing's: metres.
    f.Jednostka = 1.0;
    p = PrzygotujTeren(stopy, f, 100.0);
    EXPECT_TRUE(p.Uwagi.empty());
    EXPECT_EQ(p.Rzedne, (std::vector<TRzedna>{{50, 330, 330}}));
    // An imperial drawing naming no unit is refused until one is chosen.
    const TDaneTerenu bez = WczytajDaneTerenu(Dane("bez_jednostki.dxf"));
    TUstawieniaTerenu b;
    EXPECT_EQ(Blad([&] { PrzygotujTeren(bez, b, 30.48); }), KomunikatTerenuDxfImperialny);
    b.Jednostka = 0.3048;
    EXPECT_NEAR(PrzygotujTeren(bez, b, 30.48).Rzedne.at(0).Odleglosc, 15.24, 1e-9);
}

TEST_F(ImportTerenu, ThinningAndSpacingWorkOnTheSortedSection) {
    // Points on both sides of the line, in no order: a gentle slope with one bend.
    std::string tresc;
    const int kolejnosc[] = {7, 2, 9, 4, 1, 8, 3, 6, 5};
    for (int i : kolejnosc) {
        const double poziom = 100.0 - 0.1 * i + (i == 5 ? 0.5 : 0.0);
        tresc += std::to_string(10 * i) + " " + (i % 2 ? "1" : "-1") + " " + std::to_string(poziom) + "\n";
    }
    TUstawieniaTerenu ust;
    ust.Forma = TFormaTekstu::Pomiar;
    ust.Wejscie = TPunktPlanu{0, 0, 0};
    ust.Wyjscie = TPunktPlanu{100, 0, 0};
    ust.Przerzedzenie = 0.05;
    const TPodgladTerenu p = PrzygotujTeren(CzytajTekstTerenu(tresc), ust, 100.0);
    // The ends of the section and its bend stay, whatever the file's order.
    std::vector<double> d;
    for (const TRzedna& r : p.Rzedne) d.push_back(r.Odleglosc);
    EXPECT_EQ(d, (std::vector<double>{10, 40, 50, 60, 90}));
    EXPECT_EQ(p.Przerzedzone, 4);

    // The least spacing: no two ordinates, nor one and an end, closer than 20 m; the bend
    // stays, its neighbours give way.
    ust.Przerzedzenie = 0;
    ust.OdstepMin = 20;
    const TPodgladTerenu q = PrzygotujTeren(CzytajTekstTerenu(tresc), ust, 100.0);
    d.clear();
    for (const TRzedna& r : q.Rzedne) d.push_back(r.Odleglosc);
    EXPECT_EQ(d, (std::vector<double>{20, 50, 70}));
    EXPECT_TRUE(q.Przerzedzanie);

    // At 1:500 labels 38 units high need 40 units (2 m) apart, 80 (4 m) with a second level.
    EXPECT_DOUBLE_EQ(OdstepEtykiet({{10, 100, 100}}, 500), 2.0);
    EXPECT_DOUBLE_EQ(OdstepEtykiet({{10, 100, 100}, {20, 100, 99}}, 500), 4.0);
    EXPECT_DOUBLE_EQ(OdstepEtykiet({{10, 100, 100}}, 1000), 4.0);
    EXPECT_FALSE(RzedneZaGesto({{2, 1, 1}, {4, 1, 1}}, 6, 2.0));
    EXPECT_TRUE(RzedneZaGesto({{2, 1, 1}, {3.5, 1, 1}}, 6, 2.0));
    EXPECT_TRUE(RzedneZaGesto({{1, 1, 1}}, 6, 2.0));
    EXPECT_TRUE(RzedneZaGesto({{4, 1, 1}}, 5, 2.0));
}

} // namespace

namespace {

TEST_F(ImportTerenu, TheCommandReadsTheChosenFileAndEntersWhatTheDialogAccepts) {
    int dialogi = 0;
    auto Dialog = [&](bool akceptuj) {
        return [&dialogi, akceptuj](const TDaneTerenu& dane, const std::string& plik, double dlugosc,
                                    int skala) -> std::optional<TWyborTerenu> {
            EXPECT_EQ(skala, 500);
            ++dialogi;
            EXPECT_NE(plik.find("profil.csv"), std::string::npos);
            EXPECT_EQ(dlugosc, 100.0);
            if (!akceptuj) return std::nullopt;
            TUstawieniaTerenu ust;
            ust.Kolumny = DomyslneKolumny(std::get<TTekstTerenu>(dane), TFormaTekstu::Profil);
            return TWyborTerenu{PrzygotujTeren(dane, ust, dlugosc), true};
        };
    };
    // No header: refused before a file is chosen.
    EXPECT_FALSE(MENU_Plik_ImportujTerenClick(k, Dialog(true)));
    EXPECT_EQ(u.Komunikaty, (std::vector<std::string>{"Najpierw wprowadź dane wejścia i wyjścia!"}));
    EXPECT_TRUE(u.Okna.empty());

    UtworzNaglowek();
    DodajRzedna("20", "100", "100");
    const TDokument przed = d;
    u.Komunikaty.clear();
    // Cancelled file dialog, cancelled import dialog, a file that cannot be read: nothing changes.
    EXPECT_FALSE(MENU_Plik_ImportujTerenClick(k, Dialog(true)));
    u.WybranePliki.push_back(Dane("profil.csv").string());
    EXPECT_FALSE(MENU_Plik_ImportujTerenClick(k, Dialog(false)));
    u.WybranePliki.push_back(Dane("nie_ma.csv").string());
    EXPECT_FALSE(MENU_Plik_ImportujTerenClick(k, Dialog(true)));
    // The reason stands under the message, as the command line gives it.
    EXPECT_EQ(u.Komunikaty, (std::vector<std::string>{std::string(KomunikatBleduOtwarcia) + "\n" +
                                                      Dane("nie_ma.csv").string() + ": " + PrzyczynaBrakPliku}));
    EXPECT_EQ(dialogi, 1);
    EXPECT_TRUE(d.Odcinki == przed.Odcinki);
    ASSERT_FALSE(u.Okna.empty());
    EXPECT_NE(u.Okna.back().Filtr.find("*.dxf"), std::string::npos);

    u.WybranePliki.push_back(Dane("profil.csv").string());
    EXPECT_TRUE(MENU_Plik_ImportujTerenClick(k, Dialog(true)));
    EXPECT_EQ(Rzedne().size(), 2u); // replaced; the point at 0 gives the entry's level
    EXPECT_EQ(d.Odcinki[0].WezelPoczatkowy.TerenIstniejacy, 101.20);
    EXPECT_EQ(u.Status_[0], "Wczytano 2 rzędne terenu (pominięto: poza przewiertem 0, za daleko od linii 0, "
                            "połączone z sąsiednimi 0); teren wejścia 101,20 m");
}

} // namespace

namespace {

// The import is one step: one undo gives the profile back byte for byte, redo the import.
TEST_F(ImportTerenu, OneUndoRestoresTheProfile) {
    TPodgladTerenu p;
    p.Rzedne = {{10, 101, 101}, {30, 99, 99.5}, {45, 98, 98}};
    UtworzNaglowek();
    DodajRzedna("30", "100", "100");
    d.Rozszerzenia.Ustaw("wspolrzedne.uklad", "2178"); // kept by the import
    const std::string przed = TekstProfilu(d);
    ASSERT_TRUE(WprowadzRzedneTerenu(k, p, true));
    const std::string po = TekstProfilu(d);
    ASSERT_NE(po, przed);
    EXPECT_EQ(d.Rozszerzenia.Tekst("wspolrzedne.uklad"), "2178");
    EXPECT_EQ(s.Historia.NazwaCofniecia(), "import rzędnych terenu");
    ASSERT_TRUE(MENU_Edycja_CofnijClick(k));
    EXPECT_TRUE(TekstProfilu(d) == przed);
    ASSERT_TRUE(MENU_Edycja_PonowClick(k));
    EXPECT_TRUE(TekstProfilu(d) == po);
}

} // namespace

namespace {

// The survey's levels at the ends go where typing them on "Wejście" and "Wyjście" would
// put them: the design level follows where it equalled the existing one, the pits follow.
TEST_F(ImportTerenu, TheEndsTakeTheSurveyedLevels) {
    UtworzNaglowek();
    // The entry: existing = design = 100 and a pit 2 m deep; the exit: design 99 below 100.
    Wpisz(Id::Poczatek, 2, "100", false);
    Wpisz(Id::Poczatek, 3, "100", false);
    Wpisz(Id::Poczatek, 5, "Tak", false);
    Wpisz(Id::Poczatek, 6, "2");
    ASSERT_TRUE(Kliknij(K::btnWejscieZmien));
    Wpisz(Id::Koniec, 3, "100", false);
    Wpisz(Id::Koniec, 4, "99");
    ASSERT_TRUE(Kliknij(K::btnWyjscieZmien));
    const TOdcinki przed = d.Odcinki;

    TPodgladTerenu p;
    p.Rzedne = {{50, 100.5, 100.5}};
    p.Wejscie = TKoniecTerenu{101.2, std::nullopt};
    p.Wyjscie = TKoniecTerenu{99.4, std::nullopt};
    ASSERT_TRUE(WprowadzRzedneTerenu(k, p, false));
    const TWezel& we = d.Odcinki[0].WezelPoczatkowy;
    const TWezel& wy = d.Odcinki[0].WezelKoncowy;
    EXPECT_EQ(we.TerenIstniejacy, 101.2);
    EXPECT_EQ(we.TerenProjektowany, 101.2);
    EXPECT_DOUBLE_EQ(we.DnoKomory, 99.2);
    EXPECT_EQ(we.OsRury, przed[0].WezelPoczatkowy.OsRury);
    EXPECT_EQ(wy.TerenIstniejacy, 99.4);
    EXPECT_EQ(wy.TerenProjektowany, 99); // differed: stays
    // The tabs show what the header holds, as after their "Zmień".
    EXPECT_EQ(s.Panel.Poczatek[2], "101,20");
    EXPECT_EQ(s.Panel.Poczatek[3], "101,20");
    EXPECT_EQ(s.Panel.Koniec[3], "99,40");
    EXPECT_EQ(s.Panel.Koniec[4], "99,00");
    EXPECT_EQ(u.Status_[0], "Wczytano 1 rzędną terenu (pominięto: poza przewiertem 0, za daleko od linii 0, połączone "
                            "z sąsiednimi 0); teren wejścia 101,20 m; teren wyjścia 99,40 m");
    // A source with design levels gives them too; one undo takes everything back.
    ASSERT_TRUE(MENU_Edycja_CofnijClick(k));
    EXPECT_EQ(d.Odcinki, przed);
    p.ZProjektowanym = true;
    p.Wyjscie = TKoniecTerenu{99.4, 98.9};
    ASSERT_TRUE(WprowadzRzedneTerenu(k, p, false));
    EXPECT_EQ(d.Odcinki[0].WezelKoncowy.TerenProjektowany, 98.9);
}

// Importing the same file again changes nothing, byte for byte, whatever the source.
TEST_F(ImportTerenu, ASecondImportOfTheSameFileChangesNothing) {
    struct Przypadek {
        const char* plik;
        std::function<void(TUstawieniaTerenu&, const TDaneTerenu&)> ustaw;
        double dlugosc;
    };
    const Przypadek przypadki[] = {
        {"profil.csv",
         [](TUstawieniaTerenu& u, const TDaneTerenu& dane) {
             u.Kolumny = DomyslneKolumny(std::get<TTekstTerenu>(dane), TFormaTekstu::Profil);
         },
         100},
        {"teren.dxf",
         [](TUstawieniaTerenu& u, const TDaneTerenu&) {
             u.Wejscie = TPunktPlanu{1000, 2000, 0};
             u.Wyjscie = TPunktPlanu{1100, 2000, 0};
         },
         100},
        {"powierzchnia.xml",
         [](TUstawieniaTerenu& u, const TDaneTerenu&) {
             u.Wejscie = TPunktPlanu{5567102, 7412300, 0};
             u.Wyjscie = TPunktPlanu{5567118, 7412300, 0};
         },
         16},
    };
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(c.plik);
        d = {};
        s = {};
        UtworzNaglowek(c.dlugosc == 100 ? "100" : "16");
        DodajRzedna("12,5", "100", "99");
        const TDaneTerenu dane = WczytajDaneTerenu(Dane(c.plik));
        TUstawieniaTerenu ust;
        c.ustaw(ust, dane);
        ASSERT_TRUE(WprowadzRzedneTerenu(k, PrzygotujTeren(dane, ust, c.dlugosc), false));
        const std::string raz = TekstProfilu(d);
        ASSERT_TRUE(WprowadzRzedneTerenu(k, PrzygotujTeren(dane, ust, c.dlugosc), false));
        EXPECT_TRUE(TekstProfilu(d) == raz);
    }
}

// A site in the mountains: the reference level is its lowest level less 2 m, as anywhere.
TEST_F(ImportTerenu, AMountainSiteGetsItsOwnReferenceLevel) {
    UtworzNaglowek("100", "1195");
    const TDaneTerenu dane = CzytajTekstTerenu("0;1203,4\n25;1201,7\n50;1199,6\n75;1202,2\n100;1204,9\n");
    TUstawieniaTerenu ust;
    ASSERT_TRUE(WprowadzRzedneTerenu(k, PrzygotujTeren(dane, ust, 100.0), true));
    EXPECT_EQ(d.Odcinki[0].WezelPoczatkowy.TerenIstniejacy, 1203.4);
    EXPECT_EQ(d.Odcinki[0].WezelKoncowy.TerenIstniejacy, 1204.9);
    EXPECT_EQ(d.PoziomPorownawczy, 1197.0);
    EXPECT_EQ(u.Poziom, "1197,00");
    // A segment whose axis lies lower takes the level down with it.
    ASSERT_TRUE(DodajOdcinek("40", "5", "5"));
    EXPECT_EQ(d.PoziomPorownawczy, std::trunc(std::min(1199.6, d.Odcinki[1].WezelKoncowy.OsRury)) - 2.0);
    EXPECT_LT(d.PoziomPorownawczy, 1197.0);
}

} // namespace
