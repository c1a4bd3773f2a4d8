// wiertograf-cli teren run as a separate process.

#include "files/Profil.h"
#include "graphics/Komunikaty.h"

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

fs::path Teren(const std::string& nazwa) { return fs::path(WG_KATALOG_TESTOW) / ".." / "files" / "dane" / "teren" / nazwa; }

using TerenCli = test::TestCli;

std::vector<double> Odleglosci(const TDokument& d) {
    std::vector<double> w;
    for (const TRzedna& r : d.Odcinki.at(0).Rzedne) w.push_back(r.Odleglosc);
    return w;
}

} // namespace

TEST_F(TerenCli, SurveyListingAddedOrReplacingAndTheDrawingRegenerated) {
    TDokument przed;
    ZaladujProfil(Przyklad(), przed);
    const std::string wy = (katalog_ / "w.wgf").string();
    Wynik w = Uruchom({"teren", Przyklad().string(), Teren("pomiar.txt").string(), wy, "--separator", ",",
                       "--wejscie", "5567100;7412300", "--wyjscie", "5567100,7412400"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(w.wyjscie, "Wczytano 4 rzędnych terenu (pominięto 3)\n");
    // The example is 150 m long; the plan line 100 m.
    EXPECT_NE(w.bledy.find("Uwaga: Odległość wejścia od wyjścia w planie (100,00 m) różni się od długości profilu "
                           "(150,00 m) o więcej niż 1%!"),
              std::string::npos)
        << w.bledy;
    TDokument po;
    ZaladujProfil(wy, po);
    EXPECT_EQ(po.Odcinki.at(0).Rzedne.size(), przed.Odcinki.at(0).Rzedne.size() + 4);
    EXPECT_TRUE(std::is_sorted(po.Odcinki[0].Rzedne.begin(), po.Odcinki[0].Rzedne.end(),
                               [](const TRzedna& a, const TRzedna& b) { return a.Odleglosc < b.Odleglosc; }));
    // The saved drawing is already the regeneration of the saved data: regenerating it
    // again changes no byte; and it is not the example's old drawing.
    const std::string wy2 = (katalog_ / "w2.wgf").string();
    ASSERT_EQ(Uruchom({"regeneruj", wy, wy2, "--separator", ","}).kod, 0);
    EXPECT_TRUE(Bajty(wy) == Bajty(wy2));
    EXPECT_FALSE(przed.GrafikaProfilu == po.GrafikaProfilu);

    w = Uruchom({"teren", Przyklad().string(), Teren("profil.csv").string(), wy, "--zastap"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    ZaladujProfil(wy, po);
    EXPECT_EQ(Odleglosci(po), (std::vector<double>{0, 12.5, 40.25}));
    EXPECT_EQ(po.Odcinki[0].Rzedne[1].TerenProjektowany, 100.90);
}

TEST_F(TerenCli, LandXmlAndDxfOptions) {
    const std::string wy = (katalog_ / "w.wgf").string();
    Wynik w = Uruchom({"teren", Przyklad().string(), Teren("teren.xml").string(), wy, "--zastap", "--powierzchnia",
                       "Teren istniejący", "--powierzchnia-projektowana=Teren projektowany", "--kilometraz-wejscia",
                       "1010"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(w.wyjscie, "Wczytano 4 rzędnych terenu (pominięto 1)\n");
    TDokument d;
    ZaladujProfil(wy, d);
    EXPECT_EQ(Odleglosci(d), (std::vector<double>{0, 10, 25.5, 110}));
    EXPECT_EQ(d.Odcinki[0].Rzedne[0].TerenProjektowany, 100.90);

    w = Uruchom({"teren", Przyklad().string(), Teren("teren.dxf").string(), wy, "--zastap", "--wejscie", "1000,2000",
                 "--wyjscie", "1100,2000", "--odsuniecie", "12"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(w.wyjscie, "Wczytano 8 rzędnych terenu (pominięto 0)\n");
    ZaladujProfil(wy, d);
    EXPECT_EQ(Odleglosci(d), (std::vector<double>{10, 20, 30, 40, 50, 60, 70, 85}));
}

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
        {Teren("teren.xml").string(), {"--powierzchnia", "Brak"}, "W pliku nie ma powierzchni „Brak”!"},
        {Plik("zly.dxf", "0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\nx\n0\nEOF\n"), {},
         "Nieprawidłowy plik DXF w wierszu 8 (obiekt POINT)!"},
        {Teren("teren.dxf").string(), {"--wejscie", "0,0", "--wyjscie", "0,10"}, KomunikatTerenuNicNaLinii},
        {(katalog_ / "nie_ma.csv").string(), {}, "Błąd otwarcia pliku!"},
    };
    for (const auto& p : przypadki) {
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
    const std::vector<std::vector<std::string>> przypadki = {
        {"teren", Przyklad().string(), dane},
        {"teren", Przyklad().string(), dane, (katalog_ / "w.dxf").string()},
        {"teren", Przyklad().string(), dane, wy, "--wejscie", "1,2"},
        {"teren", Przyklad().string(), dane, wy, "--wejscie", "1", "--wyjscie", "2,3"},
        {"teren", Przyklad().string(), dane, wy, "--wejscie", "1,x", "--wyjscie", "2,3"},
        {"teren", Przyklad().string(), dane, wy, "--odsuniecie", "-1"},
    };
    for (const auto& a : przypadki) {
        const Wynik w = Uruchom(a);
        EXPECT_EQ(w.kod, 2) << testing::PrintToString(a);
        EXPECT_FALSE(fs::exists(wy));
    }
}
