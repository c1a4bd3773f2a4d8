// The three terrain readers on small files in the surveyors' real formats, and on the
// ways such files are damaged.

#include "files/BladPliku.h"
#include "files/DaneTerenu.h"
#include "fuzz/CeleTerenu.h"

#include "Pomocnicze.h"

#include <gtest/gtest.h>

using namespace wg;
using namespace wg::test;

namespace {

std::string Blad(const std::function<void()>& f) {
    try {
        f();
    } catch (const BladPliku& b) {
        return b.what();
    }
    return "";
}

// Every data line with its fields, as the listing walks them.
std::vector<TWierszTekstu> Wiersze(const TTekstTerenu& t) {
    std::vector<TWierszTekstu> w;
    t.ZaKazdymWierszem([&](int64_t linia, const std::vector<std::string_view>& pola) {
        w.push_back({linia, {pola.begin(), pola.end()}});
    });
    return w;
}

} // namespace

TEST(LiczbaZPliku, TakesDecimalCommaOrPointAndNothingElse) {
    const struct {
        const char* tekst;
        bool dobra;
        double wartosc;
    } przypadki[] = {
        {"12,5", true, 12.5},  {" -0.25 ", true, -0.25}, {"+3", true, 3.0},     {"1e3", true, 1000.0},
        {"", false, 0},        {"abc", false, 0},        {"inf", false, 0},     {"nan", false, 0},
        {"0x10", false, 0},    {"1,2,3", false, 0},      {"12 5", false, 0},    {"1e999", false, 0},
        {"-", false, 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        double v = -1;
        EXPECT_EQ(LiczbaZPliku(p.tekst, v), p.dobra);
        if (p.dobra) {
            EXPECT_DOUBLE_EQ(v, p.wartosc);
        }
    }
}

TEST(TekstTerenu, SurveyListingWithHeaderCommentsAndDecimalCommas) {
    const TTekstTerenu t = CzytajTekstTerenu(Bajty(Dane("teren/pomiar.txt")));
    EXPECT_EQ(t.Separator, TSeparatorTekstu::Tabulator);
    EXPECT_EQ(t.PominieteLinie, 3); // the comment, the column header, the note
    ASSERT_EQ(t.LiczbaWierszy(), 7u);
    EXPECT_EQ(t.PierwszyWiersz().Linia, 3);
    EXPECT_EQ(Wiersze(t).back().Linia, 11);
    EXPECT_EQ(WykryjFormeTekstu(t), TFormaTekstu::Pomiar);
    const TKolumnyTekstu k = DomyslneKolumny(t, TFormaTekstu::Pomiar);
    EXPECT_EQ((std::array{k.X, k.Y, k.Z}), (std::array{1, 2, 3}));
    const auto p = PunktyPomiaru(t, k);
    ASSERT_EQ(p.size(), 7u);
    EXPECT_EQ(p[0], (TPunktPlanu{5567101.5, 7412310.0, 101.23}));
    EXPECT_EQ(p[6], (TPunktPlanu{5567099.75, 7412380.75, 99.10}));
}

TEST(TekstTerenu, ProfileFormWithSemicolonsAndAHeader) {
    const TTekstTerenu t = CzytajTekstTerenu(Bajty(Dane("teren/profil.csv")));
    EXPECT_EQ(t.Separator, TSeparatorTekstu::Srednik);
    EXPECT_EQ(t.PominieteLinie, 1);
    EXPECT_EQ(WykryjFormeTekstu(t), TFormaTekstu::Profil);
    const auto p = PunktyProfilu(t, DomyslneKolumny(t, TFormaTekstu::Profil));
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[1], (TPunktTerenu{12.5, 100.85, 100.90}));
    EXPECT_EQ(p[2], (TPunktTerenu{40.25, 99.60, 99.60}));
}

TEST(TekstTerenu, SeparatorsFollowTheDecimalMark) {
    const struct {
        const char* tresc;
        TSeparatorTekstu separator;
        std::vector<double> pola; // of the first line
    } przypadki[] = {
        {"10.5,101.25\n20,100\n", TSeparatorTekstu::Przecinek, {10.5, 101.25}},
        {"10.5, 101.25, 101.5\n", TSeparatorTekstu::Przecinek, {10.5, 101.25, 101.5}},
        {"10,5 101,25\n20   100\n", TSeparatorTekstu::Odstepy, {10.5, 101.25}},
        {"10,5\t101,25\n", TSeparatorTekstu::Tabulator, {10.5, 101.25}},
        {"10,5;101,25;\n", TSeparatorTekstu::Srednik, {10.5, 101.25}},
        {"\xEF\xBB\xBF" "1 2\r\n", TSeparatorTekstu::Odstepy, {1, 2}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tresc);
        const TTekstTerenu t = CzytajTekstTerenu(p.tresc);
        EXPECT_EQ(t.Separator, p.separator);
        const TWierszTekstu w = t.PierwszyWiersz();
        ASSERT_EQ(w.Pola.size(), p.pola.size());
        for (size_t i = 0; i < p.pola.size(); ++i) {
            double v = 0;
            ASSERT_TRUE(LiczbaZPliku(w.Pola[i], v));
            EXPECT_DOUBLE_EQ(v, p.pola[i]);
        }
    }
}

// The listing is built as the file is read, piece by piece: wherever the pieces end (in a
// line, in its CR LF, in the byte order mark), it is the listing of the whole content.
TEST(TekstTerenu, PiecesAndFilesGiveTheListingOfTheWholeContent) {
    const struct {
        const char* tresc;
        int64_t pominiete;
        std::vector<TWierszTekstu> wiersze;
    } przypadki[] = {
        {"\xEF\xBB\xBF" "Odl;Rz\r\n\r\n# uwaga\r\n  1;100,5 \r\n\n2;101;\r\n   \r\n3 ; 99", 2,
         {{4, {"1", "100,5"}}, {6, {"2", "101"}}, {8, {"3", "99"}}}},
        {"// x y\n*\n10 20\n\t30   40\nkoniec\n", 3, {{3, {"10", "20"}}, {4, {"30", "40"}}}},
        {"p1,1.5,2.5\np2,3.5,4.5", 0, {{1, {"p1", "1.5", "2.5"}}, {2, {"p2", "3.5", "4.5"}}}},
        {"\n\n\n7\t8\n", 0, {{4, {"7", "8"}}}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tresc);
        const std::string_view tresc = p.tresc;
        const TTekstTerenu calosc = CzytajTekstTerenu(tresc);
        EXPECT_EQ(calosc.PominieteLinie, p.pominiete);
        EXPECT_EQ(Wiersze(calosc), p.wiersze);
        EXPECT_EQ(calosc.LiczbaWierszy(), p.wiersze.size());
        EXPECT_EQ(calosc.PierwszyWiersz(), p.wiersze.front());
        auto Zgodny = [&](const TTekstTerenu& t) {
            EXPECT_EQ(t.Separator, calosc.Separator);
            EXPECT_EQ(t.PominieteLinie, calosc.PominieteLinie);
            EXPECT_EQ(Wiersze(t), p.wiersze);
        };
        for (size_t podzial = 0; podzial <= tresc.size(); ++podzial) {
            SCOPED_TRACE(podzial);
            TCzytnikTekstuTerenu c(podzial % 2 ? tresc.size() : 0); // with and without the size known
            c.Dopisz(tresc.substr(0, podzial));
            c.Dopisz(tresc.substr(podzial));
            Zgodny(c.Zakoncz());
        }
        TCzytnikTekstuTerenu bajtami;
        for (char z : tresc) bajtami.Dopisz(std::string_view(&z, 1));
        Zgodny(bajtami.Zakoncz());
    }

    // A file longer than the reader's buffer, lines across its pieces, and its last line
    // without a line end.
    KatalogRoboczy katalog;
    std::string duzy = "Nr;X;Y;Z\r\n";
    for (int i = 0; i < 20000; ++i)
        duzy += std::to_string(i) + ";" + std::to_string(5567000 + i) + ",25;7412000,5;" + std::to_string(i % 97) +
                (i % 1000 == 0 ? "\r\n# pikieta\r\n" : "\r\n");
    duzy += "20000;1;2;3";
    Zapisz(katalog / "duzy.txt", duzy);
    const TDaneTerenu z = WczytajDaneTerenu(katalog / "duzy.txt");
    const TTekstTerenu& t = std::get<TTekstTerenu>(z);
    const TTekstTerenu wzor = CzytajTekstTerenu(duzy);
    EXPECT_EQ(t.Separator, TSeparatorTekstu::Srednik);
    EXPECT_EQ(t.PominieteLinie, 21);
    ASSERT_EQ(t.LiczbaWierszy(), 20001u);
    const std::vector<TWierszTekstu> w = Wiersze(t);
    EXPECT_EQ(w, Wiersze(wzor));
    EXPECT_EQ(w[1000], (TWierszTekstu{1003, {"1000", "5568000,25", "7412000,5", "30"}}));
    EXPECT_EQ(w.back(), (TWierszTekstu{20022, {"20000", "1", "2", "3"}}));
    const auto punkty = PunktyPomiaru(t, DomyslneKolumny(t, TFormaTekstu::Pomiar));
    ASSERT_EQ(punkty.size(), 20001u);
    EXPECT_EQ(punkty[1000], (TPunktPlanu{5568000.25, 7412000.5, 30}));
}

TEST(TekstTerenu, BadLinesAreNamedAndEmptyFilesRefused) {
    const TTekstTerenu t = CzytajTekstTerenu("Odl;Rz\n1;100\n2;x\n3\n");
    const TKolumnyTekstu k;
    EXPECT_EQ(Blad([&] { PunktyProfilu(t, k); }), "Nieprawidłowe dane w wierszu 3 pliku terenu!");
    const TTekstTerenu krotki = CzytajTekstTerenu("1;100\n3\n");
    EXPECT_EQ(Blad([&] { PunktyProfilu(krotki, k); }), "Nieprawidłowe dane w wierszu 2 pliku terenu!");
    for (const char* pusty : {"", "\n\n", "Nr;X;Y\n# nic\n", "\x00\x01"}) {
        SCOPED_TRACE(pusty);
        EXPECT_EQ(Blad([&] { CzytajTekstTerenu(pusty); }), KomunikatTerenuBrakDanych);
    }
}

TEST(LandXml, AlignmentsSurfacesAndStationsInMetres) {
    const TLandXml x = CzytajLandXml(Bajty(Dane("teren/teren.xml")));
    ASSERT_EQ(x.Trasy.size(), 2u);
    EXPECT_EQ(x.Trasy[0].Nazwa, "Oś przewiertu");
    ASSERT_EQ(x.Trasy[0].Powierzchnie.size(), 2u);
    EXPECT_EQ(x.Trasy[0].Powierzchnie[1].Nazwa, "Teren projektowany");
    EXPECT_EQ(x.Trasy[0].Powierzchnie[0].Punkty,
              (std::vector<TStacja>{{1000, 101.20}, {1010, 100.80}, {1035.5, 99.95}, {1120, 99.40}}));
    EXPECT_EQ(x.Trasy[1].Powierzchnie[0].Punkty, (std::vector<TStacja>{{0, 90}, {10, 91}}));
}

TEST(LandXml, FeetAreConvertedAndOtherUnitsRefused) {
    const std::string stopy = R"(<LandXML><Units><Imperial linearUnit="foot"/></Units>
        <Alignments><Alignment name="A"><Profile><ProfSurf name="S"><PntList2D>100 250</PntList2D>
        </ProfSurf></Profile></Alignment></Alignments></LandXML>)";
    const TLandXml x = CzytajLandXml(stopy);
    EXPECT_DOUBLE_EQ(x.Jednostka, 0.3048);
    EXPECT_DOUBLE_EQ(x.Trasy[0].Powierzchnie[0].Punkty[0].Kilometraz, 30.48);
    EXPECT_DOUBLE_EQ(x.Trasy[0].Powierzchnie[0].Punkty[0].Rzedna, 76.2);

    std::string mile = stopy;
    mile.replace(mile.find("foot"), 4, "mile");
    EXPECT_EQ(Blad([&] { CzytajLandXml(mile); }), "Nieobsługiwana jednostka długości „mile” w pliku LandXML!");
}

TEST(LandXml, DamagedFilesNameTheLine) {
    const struct {
        const char* tresc;
        std::string komunikat;
    } przypadki[] = {
        {"<LandXML>\n<Alignment>\n<Profile>\n</LandXML>", "Nieprawidłowy plik LandXML w wierszu 4!"},
        {"<LandXML>\n<Alignment><ProfSurf>\n<PntList2D>1 2 3</PntList2D></ProfSurf></Alignment></LandXML>",
         "Nieprawidłowy plik LandXML w wierszu 3!"},
        {"<LandXML>\n<Alignment><ProfSurf><PntList2D>\n1 2\n3,5 4</PntList2D></ProfSurf></Alignment></LandXML>",
         "Nieprawidłowy plik LandXML w wierszu 2!"},
        {"<LandXML><Alignment name='x'/></LandXML>", KomunikatTerenuBrakDanych},
        {"", "Nieprawidłowy plik LandXML w wierszu 1!"},
        // The parser works in its buffer and ends names over their line ends: the line is
        // still counted in the file as it was.
        {"<LandXML>\r\n<Alignment\r\nname='a'\r\n>\r\n<Profile>\r\n</LandXML>", "Nieprawidłowy plik LandXML w wierszu 6!"},
        {"<LandXML\n>\n<Alignment\nname='a'><ProfSurf\n><PntList2D\n>1 2 x 4</PntList2D></ProfSurf></Alignment></LandXML>",
         "Nieprawidłowy plik LandXML w wierszu 5!"},
    };
    KatalogRoboczy katalog;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tresc);
        EXPECT_EQ(Blad([&] { CzytajLandXml(p.tresc); }), p.komunikat);
        // The same from a file (parsed in the buffer it is read into).
        Zapisz(katalog / "teren.xml", p.tresc);
        EXPECT_EQ(Blad([&] { WczytajDaneTerenu(katalog / "teren.xml"); }), p.komunikat);
    }
}

TEST(DxfTerenu, PointsPolyline3DAndContoursFromARealWriter) {
    const TDxfTerenu d = CzytajDxfTerenu(Bajty(Dane("teren/teren.dxf")));
    EXPECT_EQ(d.Punkty, (std::vector<TPunktPlanu>{{1010, 2001.5, 101.25},
                                                  {1020, 1997, 100.5},
                                                  {1030, 2012, 99},
                                                  {1040, 2000.5, 100.25},
                                                  {1050, 1999.5, 100},
                                                  {1060, 2000, 99.75}}));
    ASSERT_EQ(d.Warstwice.size(), 2u);
    EXPECT_EQ(d.Warstwice[0].Rzedna, 99.5);
    EXPECT_EQ(d.Warstwice[0].Wierzcholki, (std::vector<TPunktPlanu>{{1070, 1990, 0}, {1070, 2010, 0}}));
    EXPECT_EQ(d.Warstwice[1].Rzedna, 99.25);
    EXPECT_EQ(d.Warstwice[1].Wierzcholki, (std::vector<TPunktPlanu>{{1080, 1990, 0}, {1090, 2010, 0}}));
}

// Read from a source piece by piece (as a file is), wherever the pieces end, a drawing gives
// what its whole text gives, and a damaged one the same message naming the same line.
TEST(DxfTerenu, ReadInPiecesAsFromTheWholeText) {
    std::string duzy = "999\r\nkomentarz\r\n0\r\nSECTION\r\n2\r\nENTITIES\r\n";
    for (int i = 0; i < 3000; ++i)
        duzy += "0\r\nPOINT\r\n8\r\nTEREN\r\n10\r\n" + std::to_string(5567000 + i) + ".25\r\n20\r\n7412000.5\r\n30\r\n" +
                std::to_string(100 + i % 7) + "\r\n";
    duzy += "0\r\nLWPOLYLINE\r\n38\r\n99.5\r\n10\r\n1\r\n20\r\n2\r\n10\r\n3\r\n20\r\n4\r\n0\r\nENDSEC\r\n0\r\nEOF\r\n";
    std::string zly = duzy;
    zly.replace(zly.find("5569000.25"), 10, "5569000,25");
    const std::vector<std::string> tresci = {
        Bajty(Dane("teren/teren.dxf")), duzy, zly, "0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1.5\n20\nabc\n0\nENDSEC\n",
        "0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n", std::string("Program Binary DXF\r\n\x1a\0", 22),
        "0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1\n20\n2\n30\n3", // no line end at the end
    };
    auto Opis = [](const std::function<TDxfTerenu()>& czytaj) {
        std::string o;
        try {
            const TDxfTerenu d = czytaj();
            for (const TPunktPlanu& p : d.Punkty) o += std::to_string(p.X) + " " + std::to_string(p.Y) + " " + std::to_string(p.Z) + ";";
            for (const TWarstwica& w : d.Warstwice) {
                o += "|" + std::to_string(w.Rzedna) + (w.Zamknieta ? " z" : "");
                for (const TPunktPlanu& p : w.Wierzcholki) o += " " + std::to_string(p.X) + " " + std::to_string(p.Y);
            }
        } catch (const BladPliku& b) {
            o = b.what();
        }
        return o;
    };
    for (const std::string& t : tresci) {
        SCOPED_TRACE(t.substr(0, 60));
        const std::string wzor = Opis([&] { return CzytajDxfTerenu(t); });
        ASSERT_FALSE(wzor.empty());
        for (size_t kawalek : {size_t(1), size_t(3), size_t(7), size_t(4096), size_t(1) << 20}) {
            SCOPED_TRACE(kawalek);
            ZrodloKawalkami z(t, kawalek);
            EXPECT_EQ(Opis([&] { return CzytajDxfTerenu(z); }), wzor);
        }
    }
    EXPECT_EQ(Opis([&] { return CzytajDxfTerenu(zly); }), "Nieprawidłowy plik DXF w wierszu 20012 (obiekt POINT)!");
    EXPECT_EQ(CzytajDxfTerenu(duzy).Punkty.size(), 3000u);
}

TEST(DxfTerenu, DamagedFilesNameTheLineAndEntity) {
    const struct {
        std::string tresc;
        std::string komunikat;
    } przypadki[] = {
        {"0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n1.5\n20\nabc\n0\nENDSEC\n0\nEOF\n",
         "Nieprawidłowy plik DXF w wierszu 10 (obiekt POINT)!"},
        {"0\nSECTION\n2\nENTITIES\nxx\nPOINT\n", "Nieprawidłowy plik DXF w wierszu 5 (obiekt –)!"},
        {"0\nSECTION\n2\nENTITIES\n0\nPOINT\n10\n", "Nieprawidłowy plik DXF w wierszu 7 (obiekt –)!"},
        {"0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1\n0\nENDSEC\n0\nEOF\n", KomunikatTerenuBrakDanych},
        {std::string("Program Binary DXF\r\n\x1a\0", 22), KomunikatTerenuDxfBinarny},
        {"0\nSECTION\n2\nENTITIES\n99999\nx\n", "Nieprawidłowy plik DXF w wierszu 5 (obiekt –)!"},
        // Flags beyond their 16 bits count as none: a 2D polyline of one vertex is no contour.
        {"0\nSECTION\n2\nENTITIES\n0\nPOLYLINE\n70\n1e300\n0\nVERTEX\n10\n1\n20\n1\n0\nSEQEND\n0\nENDSEC\n",
         KomunikatTerenuBrakDanych},
        // Points outside ENTITIES (a block definition) are not terrain.
        {"0\nSECTION\n2\nBLOCKS\n0\nPOINT\n10\n1\n20\n2\n30\n3\n0\nENDSEC\n0\nEOF\n", KomunikatTerenuBrakDanych},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tresc);
        EXPECT_EQ(Blad([&] { CzytajDxfTerenu(p.tresc); }), p.komunikat);
    }
}

TEST(DaneTerenu, TheExtensionChoosesTheReader) {
    EXPECT_TRUE(std::holds_alternative<TLandXml>(WczytajDaneTerenu(Dane("teren/teren.xml"))));
    EXPECT_TRUE(std::holds_alternative<TDxfTerenu>(WczytajDaneTerenu(Dane("teren/teren.dxf"))));
    EXPECT_TRUE(std::holds_alternative<TTekstTerenu>(WczytajDaneTerenu(Dane("teren/pomiar.txt"))));
    EXPECT_EQ(Blad([] { WczytajDaneTerenu(Dane("teren/brak.csv")); }), KomunikatBleduOtwarcia);
}

TEST(WstawDoKomunikatu, FillsEachEllipsisInTurn) {
    EXPECT_EQ(TekstKomunikatu(KomunikatTerenuWczytano, {"12", "3"}), "Wczytano 12 rzędnych terenu (pominięto 3)");
    EXPECT_EQ(TekstKomunikatu("a … b …", {"1"}), "a 1 b …");
}

TEST(DaneTerenu, FixturesPassTheFuzzHarnessChecks) {
    for (const char* plik : {"pomiar.txt", "profil.csv", "teren.xml", "teren.dxf"}) {
        SCOPED_TRACE(plik);
        const std::string tresc = Bajty(Dane(std::string("teren/") + plik));
        ASSERT_FALSE(tresc.empty());
        // Every reader on every fixture: a foreign format is refused, never a crash.
        EXPECT_EQ(fuzz::TekstTerenu(tresc), "");
        EXPECT_EQ(fuzz::LandXml(tresc), "");
        EXPECT_EQ(fuzz::DxfTerenu(tresc), "");
    }
}
