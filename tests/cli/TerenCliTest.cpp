// wiertograf-cli teren run as a separate process.

#include "files/Profil.h"
#include "podstawa/Komunikaty.h"

#include "UruchomienieCli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>


using namespace wg;
namespace fs = std::filesystem;

namespace {

using Wynik = test::TWynikCli;
using test::Bajty;
using test::Przyklad;

// Builds the path of a terrain fixture under files/dane/teren.
fs::path Teren(const std::string& nazwa) { return fs::path(WG_KATALOG_TESTOW) / ".." / "files" / "dane" / "teren" / nazwa; }

using TerenCli = test::TestCli;

// Returns the distances of the ordinates in the first section, in stored order. at(0) throws when
// the document has no section.
std::vector<double> Odleglosci(const TDokument& d) {
    std::vector<double> w;
    for (const TRzedna& r : d.Odcinki.at(0).Rzedne) w.push_back(r.Odleglosc);
    return w;
}

} // namespace

TEST_F(TerenCli, SurveyListingAddedOrReplacingAndTheDrawingRegenerated) {
    TDokument przed;
    // The example as loaded before any run. Later checks compare ordinate counts, entry levels and
    // drawings against it.
    ZaladujProfil(Przyklad(), przed);
    const std::string wy = (katalog_ / "w.wgf").string();
    // The entry's coordinates are split at a semicolon and the exit's at a comma, so both forms
    // must be accepted. The two points are 100 m apart in plan (7412400 − 7412300), which is what
    // the warning below reports.
    Wynik w = Uruchom({"teren", Przyklad().string(), Teren("pomiar.txt").string(), wy, "--separator", ",",
                       "--wejscie", "5567100;7412300", "--wyjscie", "5567100,7412400"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    // Four points are kept, and three are skipped, one for each reason.
    EXPECT_EQ(w.wyjscie, "Wczytano 4 rzędne terenu (pominięto: poza przewiertem 1, za daleko od linii 1, połączone "
                         "z sąsiednimi 1)\n");
    // The example is 150 m long; the plan line 100 m.
    EXPECT_NE(w.bledy.find("Uwaga: Odległość wejścia od wyjścia w planie (100,00 m) różni się od długości profilu "
                           "(150,00 m) o więcej niż 1%!"),
              std::string::npos)
        << w.bledy;
    TDokument po;
    ZaladujProfil(wy, po);
    // Without --zastap the points are added to the existing ordinates, so the count grows by
    // exactly the four that were read.
    EXPECT_EQ(po.Odcinki.at(0).Rzedne.size(), przed.Odcinki.at(0).Rzedne.size() + 4);
    // The merged ordinates must be ordered by distance.
    EXPECT_TRUE(std::is_sorted(po.Odcinki[0].Rzedne.begin(), po.Odcinki[0].Rzedne.end(),
                               [](const TRzedna& a, const TRzedna& b) { return a.Odleglosc < b.Odleglosc; }));
    // The saved drawing is already the regeneration of the saved data: regenerating it
    // again changes no byte; and it is not the example's old drawing.
    const std::string wy2 = (katalog_ / "w2.wgf").string();
    // Runs the regeneration with the same --separator, so that the two files can be compared byte
    // for byte.
    ASSERT_EQ(Uruchom({"regeneruj", wy, wy2, "--separator", ","}).kod, 0);
    EXPECT_TRUE(Bajty(wy) == Bajty(wy2));
    EXPECT_FALSE(przed.GrafikaProfilu == po.GrafikaProfilu);

    // With --zastap the listing replaces the example's ordinates.
    w = Uruchom({"teren", Przyklad().string(), Teren("profil.csv").string(), wy, "--zastap"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    ZaladujProfil(wy, po);
    // The point at 0 gives the entry's levels; it is no ordinate as well.
    EXPECT_EQ(Odleglosci(po), (std::vector<double>{12.5, 40.25}));
    // The first ordinate takes its designed level from the listing, and the entry node takes the
    // existing level of the point at 0.
    EXPECT_EQ(po.Odcinki[0].Rzedne[0].TerenProjektowany, 100.90);
    EXPECT_EQ(po.Odcinki[0].WezelPoczatkowy.TerenIstniejacy, 101.20);
    // With --bez-koncow it is an ordinate and the entry keeps its level.
    w = Uruchom({"teren", Przyklad().string(), Teren("profil.csv").string(), wy, "--zastap", "--bez-koncow"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    ZaladujProfil(wy, po);
    EXPECT_EQ(Odleglosci(po), (std::vector<double>{0, 12.5, 40.25}));
    EXPECT_EQ(po.Odcinki[0].WezelPoczatkowy.TerenIstniejacy, przed.Odcinki[0].WezelPoczatkowy.TerenIstniejacy);
}

TEST_F(TerenCli, LandXmlAndDxfOptions) {
    const std::string wy = (katalog_ / "w.wgf").string();
    // The options are given both as "--name value" and as "--name=value". --powierzchnia and
    // --powierzchnia-projektowana pick the existing and designed surfaces by name.
    Wynik w = Uruchom({"teren", Przyklad().string(), Teren("teren.xml").string(), wy, "--zastap", "--powierzchnia",
                       "Teren istniejący", "--powierzchnia-projektowana=Teren projektowany", "--kilometraz-wejscia",
                       "1010"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    // Both surfaces at the union of their stations; the status follows the C locale's point.
    EXPECT_EQ(w.wyjscie, "Wczytano 3 rzędne terenu (pominięto: poza przewiertem 1, za daleko od linii 0, połączone "
                         "z sąsiednimi 0); teren wejścia 100.80 m\n");
    TDokument d;
    ZaladujProfil(wy, d);
    EXPECT_EQ(Odleglosci(d), (std::vector<double>{10, 25.5, 110}));
    // The entry's designed level, 100.90, comes from the second surface.
    EXPECT_EQ(d.Odcinki[0].WezelPoczatkowy.TerenProjektowany, 100.90);

    // A DXF read along a 100 m line in x, with --odsuniecie 12. Nine ordinates are kept and one is
    // merged with a neighbour.
    w = Uruchom({"teren", Przyklad().string(), Teren("teren.dxf").string(), wy, "--zastap", "--wejscie", "1000,2000",
                 "--wyjscie", "1100,2000", "--odsuniecie", "12"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(w.wyjscie, "Wczytano 9 rzędnych terenu (pominięto: poza przewiertem 0, za daleko od linii 0, połączone "
                         "z sąsiednimi 1); teren wejścia 101.25 m\n");
    ZaladujProfil(wy, d);
    EXPECT_EQ(Odleglosci(d), (std::vector<double>{10, 20, 30, 40, 45, 50, 60, 70, 85}));
}

TEST_F(TerenCli, SurfacesLayersUnitsColumnsAndSpacing) {
    const std::string wy = (katalog_ / "w.wgf").string();
    // A LandXML surface cut along the line, over the example's first 16 m.
    Wynik w = Uruchom({"teren", Przyklad().string(), Teren("powierzchnia.xml").string(), wy, "--zastap",
                       "--powierzchnia", "Teren istniejący", "--wejscie", "5567102,7412300", "--wyjscie",
                       "5567252,7412300"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    TDokument d;
    ZaladujProfil(wy, d);
    EXPECT_EQ(Odleglosci(d).size(), 4u); // AC, BC, BF, and EF at 18 m
    // The entry level is compared within 1e-9 rather than exactly.
    EXPECT_NEAR(d.Odcinki[0].WezelPoczatkowy.TerenIstniejacy, 101.1, 1e-9);
    EXPECT_NE(w.bledy.find("Uwaga: Linia wejście – wyjście wychodzi poza powierzchnię „Teren istniejący” (od 18,00 do "
                           "150,00 m)"),
              std::string::npos)
        << w.bledy;

    // DXF layers, each named whole (a name may hold a comma).
    w = Uruchom({"teren", Przyklad().string(), Teren("powierzchnia.dxf").string(), wy, "--zastap", "--warstwa",
                 "Opisy, punkty", "--warstwa=PUNKTY", "--wejscie", "1002,2000", "--wyjscie", "1152,2000"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    ZaladujProfil(wy, d);
    EXPECT_EQ(Odleglosci(d), (std::vector<double>{10, 14}));
    // A drawing in feet read as metres on request.
    w = Uruchom({"teren", Przyklad().string(), Teren("bez_jednostki.dxf").string(), wy, "--zastap", "--jednostki",
                 "m", "--bez-koncow"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    ZaladujProfil(wy, d);
    EXPECT_EQ(Odleglosci(d), (std::vector<double>{0, 50, 100}));

    // Columns by role; a spacing of 20 m over points every 10 m.
    const std::string lista = Plik("kolumny.txt", "P1 x 0 100,0\nP2 x 10 100,5\nP3 x 20 101,0\nP4 x 30 100,0\n"
                                                  "P5 x 40 100,2\nP6 x 50 100,1\n");
    w = Uruchom({"teren", Przyklad().string(), lista, wy, "--zastap", "--kolumny", "nr,-,odl,teren", "--odstep-min",
                 "20"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    ZaladujProfil(wy, d);
    EXPECT_EQ(Odleglosci(d), (std::vector<double>{20, 50}));
    EXPECT_EQ(d.Odcinki[0].WezelPoczatkowy.TerenIstniejacy, 100.0);

    // A second run on its own result changes no byte.
    const std::string wy2 = (katalog_ / "w2.wgf").string();
    // This run has no --zastap and is given the profile that already holds these points. Identical
    // bytes show that adding the same list again changes nothing.
    w = Uruchom({"teren", wy, lista, wy2, "--kolumny", "nr,-,odl,teren", "--odstep-min", "20"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    EXPECT_TRUE(Bajty(wy) == Bajty(wy2));
}

// Each bad input must exit 1, must start stderr with "wiertograf-cli: " and the message, and must
// leave no output file.
TEST_F(TerenCli, ABadFileExitsWithOneAndWritesNothing) {
    const std::string wy = (katalog_ / "w.wgf").string();
    const struct {
        std::string dane;
        std::vector<std::string> opcje;
        std::string komunikat;
    } przypadki[] = {
        {Plik("zly.csv", "Odl;Rz\n1;100\n2;1O0\n"), {}, "Nieprawidłowe dane w wierszu 3 pliku terenu!"},
        {Plik("pusty.txt", "Nr X Y H\n"), {}, "Plik nie zawiera punktów terenu!"},
        {Plik("zly.xml", "<LandXML>\n<Alignment>\n"), {}, "Nieprawidłowy plik LandXML w wierszu 2!"},
        {Teren("teren.xml").string(), {"--powierzchnia", "Brak"},
         "W pliku nie ma powierzchni „Brak”! Powierzchnie w pliku: „Teren istniejący”, „Teren projektowany”"},
        {Teren("teren.xml").string(), {"--trasa", "Brak"}, "W pliku nie ma trasy „Brak”! Trasy w pliku: „Oś przewiertu”, „Dojazd”"},
        {Teren("bez_jednostki.dxf").string(), {}, KomunikatTerenuDxfImperialny},
        {Teren("powierzchnia.dxf").string(), {"--warstwa", "Opisy"},
         "W rysunku nie ma warstwy „Opisy”! Warstwy rysunku: „TEREN”, „RAMKA”, „WARSTWICE”, „PUNKTY”, „Opisy, punkty”"},
        {Plik("nul.csv", std::string("0;100\n\0\0\0\0", 10)), {}, KomunikatTerenuNul},
        {Plik("urwany.dxf", "0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1\n20\n2\n30\n3\n"), {},
         "Plik DXF jest urwany (brak „ENDSEC”)!"},
        {Plik("zly.dxf", "0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\nx\n0\nEOF\n"), {},
         "Nieprawidłowy plik DXF w wierszu 8 (obiekt POINT)!"},
        {Teren("teren.dxf").string(), {"--wejscie", "0,0", "--wyjscie", "0,10"}, KomunikatTerenuNicNaLinii},
        {(katalog_ / "nie_ma.csv").string(), {}, "Błąd otwarcia pliku!"},
    };
    for (const auto& p : przypadki) {
        // Any options of a case go after the four positional arguments.
        std::vector<std::string> a = {"teren", Przyklad().string(), p.dane, wy};
        a.insert(a.end(), p.opcje.begin(), p.opcje.end());
        const Wynik w = Uruchom(a);
        EXPECT_EQ(w.kod, 1) << p.dane;
        EXPECT_EQ(w.bledy.rfind("wiertograf-cli: " + p.komunikat, 0), 0u) << w.bledy;
        EXPECT_FALSE(fs::exists(wy)) << p.dane;
    }
}

TEST_F(TerenCli, WrongUsageExitsWithTwo) {
    const std::string wy = (katalog_ / "w.wgf").string(), dane = Teren("pomiar.txt").string();
    // Each call should exit 2 with no output file: a missing output, a .dxf output, an entry
    // without an exit, a one-value or non-numeric point, a negative offset or spacing, an unknown
    // unit, and column lists the tool rejects.
    const std::vector<std::vector<std::string>> przypadki = {
        {"teren", Przyklad().string(), dane},
        {"teren", Przyklad().string(), dane, (katalog_ / "w.dxf").string()},
        {"teren", Przyklad().string(), dane, wy, "--wejscie", "1,2"},
        {"teren", Przyklad().string(), dane, wy, "--wejscie", "1", "--wyjscie", "2,3"},
        {"teren", Przyklad().string(), dane, wy, "--wejscie", "1,x", "--wyjscie", "2,3"},
        {"teren", Przyklad().string(), dane, wy, "--odsuniecie", "-1"},
        {"teren", Przyklad().string(), dane, wy, "--odstep-min", "-2"},
        {"teren", Przyklad().string(), dane, wy, "--jednostki", "cale"},
        {"teren", Przyklad().string(), dane, wy, "--kolumny", "x,y,odl"},
        {"teren", Przyklad().string(), dane, wy, "--kolumny", "nr,x,x,z"},
        {"teren", Przyklad().string(), dane, wy, "--kolumny", "nr,x,y"},
        {"teren", Przyklad().string(), dane, wy, "--kolumny", "nr,x,y,h"},
    };
    for (const auto& a : przypadki) {
        const Wynik w = Uruchom(a);
        EXPECT_EQ(w.kod, 2) << testing::PrintToString(a);
        EXPECT_FALSE(fs::exists(wy));
    }
    // Survey points without the line are no profile of millions of metres.
    for (const std::vector<std::string>& opcje :
         std::vector<std::vector<std::string>>{{}, {"--kolumny", "nr,x,y,z"}}) {
        std::vector<std::string> a = {"teren", Przyklad().string(), dane, wy};
        a.insert(a.end(), opcje.begin(), opcje.end());
        const Wynik w = Uruchom(a);
        EXPECT_EQ(w.kod, 2);
        EXPECT_EQ(w.bledy.rfind(std::string("wiertograf-cli: ") + KomunikatTerenuPomiarBezKoncow, 0), 0u) << w.bledy;
        EXPECT_FALSE(fs::exists(wy));
    }
}
