/*
 * Tests the profile file: writing and reading it back to the same document and to identical bytes,
 * its written layout, and the fixtures of versions 1.0, 2.0 and 2.1. It checks tolerance of other
 * line ends, stray empty lines, early ends and huge counts. A corrupt file must throw and leave
 * the document unchanged, and a failed save must leave the earlier file and no temporary file. The
 * streaming reader must match reading the whole text, whatever the pieces. DokumentPelny supplies
 * the document most tests start from and compare against.
 */
#include "files/BladPliku.h"
#include "files/Profil.h"
#include "graphics/Grafika.h"
#include "files/StrumienWKR.h"

#include "Pomocnicze.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

using namespace wg;
using namespace wg::test;

namespace {

// Fills every field of a node from one base height. The depth 1/3 needs all 17 digits, and the
// texts carry Polish letters, a dash and a tab.
TWezel Wezel(double baza, const std::string& nazwa) {
    TWezel w;
    w.Komora = true;
    w.TerenIstniejacy = baza + 0.1;
    w.TerenProjektowany = baza + 0.2;
    w.RzednaRezerwowa = -baza;
    w.DnoKomory = baza - 2.75;
    w.ZaglebienieOsi = 1.0 / 3.0;
    w.ZaglebienieKomory = 2.75;
    w.OsRury = baza - 1.5;
    w.Oznaczenie = nazwa;
    w.Opis = "Opis " + nazwa + " – żółty";
    w.TekstRezerwowy1 = "r1";
    w.TekstRezerwowy2 = "r2\tz tabulatorem";
    w.OpisKomory = "Komora 3×2 m";
    return w;
}

// Builds an element of the given kind with the given pen and brush styles and points. 0.1 + 0.2 is
// not exactly 0.3 and 1e-300 is tiny, so a reader or writer that drops digits changes them.
GElement Element(uint8_t typ, int32_t pioro, int32_t pedzel, std::vector<DPunkt> punkty) {
    GElement e;
    e.Typ = typ;
    e.Grubosc = 3;
    e.Kolor = 0x00123456;
    e.StylLinii = pioro;
    e.KolorWypelnienia = BrakKoloru;
    e.StylWypelnienia = pedzel;
    e.Czcionka = CzcionkaDomyslna;
    e.SrodekX = 1.25;
    e.SrodekY = -2.5;
    e.PromienX = 0.1 + 0.2;
    e.PromienY = 1e-300;
    e.LiczbaDodatkowa = -7.0;
    UstawPunkty(e, std::move(punkty));
    return e;
}

// A document with every part of the file filled, and values that need all 17 digits.
TDokument DokumentPelny() {
    TDokument d;
    d.Tabelka.TabelkaGora = 120;
    d.Tabelka.TabelkaLewa = -30;
    d.Tabelka.TabelkaUstawiona = true;
    d.Tabelka.Gora = 11;
    d.Tabelka.Lewa = 22;
    d.Tabelka.Wysokosc = 260;
    d.Tabelka.Szerokosc = 410;
    d.Tabelka.Linie[1] = "Gmina Łódź – przewiert pod DK 1";
    d.SkalaPozioma = 750;
    d.SkalaPionowa = 150;
    d.RezerwowaA = -7;
    d.RezerwowaB = 32767;
    d.RezerwowaC = -2000000000;
    d.PoziomPorownawczy = 95.123456789;
    // Twenty option values in the aggregate's order, ending with -1 to cover a negative.
    d.Opcje = {0x010203, 0x040506, 0x070809, 0x0A0B0C, 0x0D0E0F, 4, 3, 2, 1, 4, 1, 2, 3, 4, 5, 0, 1, 2, 3, -1};

    // The first entry is the header segment: it carries the length, both nodes, the pipe data and
    // the lists of ordinates and collisions.
    TOdcinek& h = d.Odcinki.emplace_back();
    h.Dlugosc = 123.4;
    h.WezelPoczatkowy = Wezel(101.5, "Punkt wejścia");
    h.WezelKoncowy = Wezel(100.25, "Punkt wyjścia");
    h.TypRury = "PE100RC Typ1";
    h.SrednicaNominalna = "160";
    h.SrednicaZewnetrzna = 0.16;
    h.RuraOslonowa = true;
    h.SrednicaOslony = 273;
    h.OpisOslony = "Rura osłon. stalowa 273/7,1";
    h.Rzedne = {{0.0, 101.6, 101.7}, {55.55, 100.9, 101.0}, {123.4, 100.35, 100.45}};
    // 65535 is the largest value that survives. The 2.1 fixture shows 70000 coming back as 4464,
    // its value modulo 65536.
    h.Kolizje = {{65535, 30.5, 97.25, "Gazociąg DN100"}, {200, 80.0, 96.5, ""}};
    h.WodaGruntowa = 1;
    h.RzednaWodyGruntowej = 99.87;
    h.CiekWodny = 1;
    h.RzednaLustraWody = 100.05;
    d.PoziomWodyGruntowej = 99.87;

    const struct {
        double kp, kk, promien, dlugosc;
        const char* rodzaj;
    } odcinki[] = {{10, 10, 0, 5.2, RodzajProsty}, {10, 0, 139.08, 24.2, RodzajKrzywy},
                   {0, 0, 0, 41.7, RodzajProsty}, {0, -10, 139.08, 24.2, RodzajKrzywy}};
    // The pipe axis is carried through the chain, so each segment starts where the one before
    // ended.
    double os = h.WezelPoczatkowy.OsRury;
    d.Odcinki.reserve(1 + std::size(odcinki));
    // After reserve() no reallocation happens until the size passes five, so this reference stays
    // valid through the four emplace_back calls below.
    const TOdcinek& naglowek = d.Odcinki.front(); // h dangles once the list has grown
    for (const auto& o : odcinki) {
        TOdcinek& s = d.Odcinki.emplace_back();
        // Segments are numbered 1 to 4; the header is entry 0.
        s.Numer = static_cast<int32_t>(d.Odcinki.size()) - 1;
        s.KatPoczatku = o.kp;
        s.KatKonca = o.kk;
        // Set from the angles here, so it is true only for the last curve (-10 → 0 is falling, 0 →
        // -10 is falling too; only the second, 10 → 0, is not). The 2.0 reader derives the flag
        // the same way.
        s.KatRosnie = o.kk > o.kp;
        s.Promien = o.promien;
        s.Dlugosc = o.dlugosc;
        s.Rodzaj = o.rodzaj;
        s.TypRury = naglowek.TypRury;
        s.SrednicaNominalna = naglowek.SrednicaNominalna;
        s.SrednicaZewnetrzna = naglowek.SrednicaZewnetrzna;
        s.RuraOslonowa = naglowek.RuraOslonowa;
        s.SrednicaOslony = naglowek.SrednicaOslony;
        s.OpisOslony = naglowek.OpisOslony;
        s.WezelPoczatkowy.OsRury = os;
        // Each length times a long factor gives a drop with many digits, so each end height needs
        // full precision.
        os -= o.dlugosc * 0.0123456789;
        s.WezelKoncowy.OsRury = os;
        s.WezelKoncowy.ZaglebienieOsi = 2.0 / 3.0;
    }

    GGrafika& g = d.GrafikaProfilu;
    // Between them, the eight lines and shapes use seven pen styles and eight brush styles.
    g.Elementy.push_back(Element(TypElementu::Linia, StylPiora::Ciagly, StylPedzla::Pelny, {{0, 0}, {100.4, 50}}));
    g.Elementy.push_back(Element(TypElementu::Elipsa, StylPiora::Kreskowy, StylPedzla::Brak, {{10, 10}, {30, 30}}));
    g.Elementy.push_back(Element(TypElementu::Prostokat, StylPiora::Kropkowy, StylPedzla::Poziomy, {{-5, -5}, {5, 5}}));
    g.Elementy.push_back(Element(TypElementu::Lamana, StylPiora::KreskaKropka, StylPedzla::Pionowy,
                                 {{0, 0}, {1.5, 2.5}, {3, -1}, {7, 7}}));
    g.Elementy.push_back(Element(TypElementu::Wielobok, StylPiora::KreskaKropkaKropka, StylPedzla::UkosnyW,
                                 {{0, 0}, {10, 0}, {5, 8.66}}));
    g.Elementy.push_back(Element(TypElementu::Linia, StylPiora::WRamce, StylPedzla::UkosnyWstecz, {{1, 1}, {2, 2}}));
    g.Elementy.push_back(Element(TypElementu::Linia, StylPiora::Brak, StylPedzla::Krzyz, {{1, 1}, {2, 3}}));
    g.Elementy.push_back(Element(TypElementu::Linia, StylPiora::Ciagly, StylPedzla::KrzyzUkosny, {{1, 1}, {3, 3}}));
    // A text element with four corner points and every font attribute set away from its default.
    GElement n = Element(TypElementu::Napis, StylPiora::Ciagly, StylPedzla::Pelny,
                         {{700, 100}, {652, 100}, {652, 300.5}, {700, 300.5}});
    n.Tekst = "Rzędna 98,50 m n.p.m.";
    n.Widoczny = 1;
    n.KatNachylenia = 900;
    n.KatObrotu = 900;
    n.Wysokosc = 48;
    n.WysokoscDokladna = 48;
    n.Szerokosc = 20;
    n.WagaCzcionki = 700;
    n.Podkreslenie = 1;
    n.Przekreslenie = 1;
    n.Kursywa = 1;
    n.ZestawZnakow = 238;
    g.Elementy.push_back(n);
    g.Elementy.emplace_back(); // an element without points or kind
    g.Elementy.back().Czcionka = "Liberation Sans";
    return d;
}

// Replaces the first occurrence only. A missing pattern is reported as a test failure, and the
// text is then returned unchanged.
std::string Zamien(std::string s, const std::string& co, const std::string& na) {
    size_t p = s.find(co);
    EXPECT_NE(p, std::string::npos) << co;
    if (p != std::string::npos) s.replace(p, co.size(), na);
    return s;
}

} // namespace

// The parts are compared one by one first, so a failure names the part. Saving the reloaded
// document must then give the same bytes as the first save.
TEST(Profil, FullDocumentRoundTripsAndSavesByteIdentical) {
    KatalogRoboczy k;
    const TDokument d = DokumentPelny();
    ZapiszProfil(d, k / "a.wgf");
    TDokument l;
    EXPECT_EQ(ZaladujProfil(k / "a.wgf", l), WersjaPliku::W21);
    EXPECT_EQ(l.Tabelka, d.Tabelka);
    EXPECT_EQ(l.Opcje, d.Opcje);
    EXPECT_EQ(l.Odcinki, d.Odcinki);
    EXPECT_EQ(l.GrafikaProfilu, d.GrafikaProfilu);
    EXPECT_TRUE(l == d);
    ZapiszProfil(l, k / "b.wgf");
    EXPECT_EQ(Bajty(k / "a.wgf"), Bajty(k / "b.wgf"));
}

// Integer points that are the real points rounded are not kept in memory; those that
// differ, or are missing beside real points, come back and are written as they were read.
TEST(Profil, IntegerPointsThatDifferFromTheRoundedOnesSurviveARoundTrip) {
    // Three extra lines share the real points (0.2, 0.4) and (100.4, 50). Their integer points are
    // the rounded ones (0, 0) and (100, 50), a different pair that includes the largest int, and
    // none at all.
    KatalogRoboczy k;
    TDokument d = DokumentPelny();
    std::vector<std::vector<TPoint>> pointy;
    for (const auto& p :
         std::vector<std::vector<TPoint>>{{{0, 0}, {100, 50}}, {{1, -7}, {2147483647, 3}}, {}}) {
        GElement& e = d.GrafikaProfilu.DodajElement();
        e.Typ = TypElementu::Linia;
        e.Czcionka = CzcionkaDomyslna;
        UstawPunkty(e, {{0.2, 0.4}, {100.4, 50}});
        e.UstawPointy(p);
        pointy.push_back(p);
    }
    ZapiszProfil(d, k / "a.wgf");
    const std::string tekst = Bajty(k / "a.wgf");
    // The differing integer points appear in the file with their values as given.
    EXPECT_NE(tekst.find("Pointy\r\n1\r\n1\r\n-7\r\n2147483647\r\n3\r\n"), std::string::npos);
    TDokument l;
    ZaladujProfil(k / "a.wgf", l);
    const auto& el = l.GrafikaProfilu.Elementy;
    ASSERT_GE(el.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(el[el.size() - 3 + i].Pointy(), pointy[i]) << i;
    // The first extra element's integer points equal the rounded real points, so nothing separate
    // is held for them.
    EXPECT_FALSE(el[el.size() - 3].MaOdrebnePointy);
    ZapiszProfil(l, k / "b.wgf");
    // Written back as they were read, so the second file matches the first byte for byte.
    EXPECT_TRUE(Bajty(k / "b.wgf") == tekst);
}

TEST(Profil, WrittenLayout) {
    TDokument d = DokumentPelny();
    std::vector<std::string> w = Wiersze(TekstProfilu(d));
    EXPECT_EQ(w.front(), "WIERTOGRAF 2.1");
    EXPECT_EQ(w[7], "17"); // number of title-block lines
    // 95.123456789 written in a 24-character field with 17 significant digits.
    EXPECT_EQ(w[8 + 17 + 5], " 9.5123456789000002E+001");
    auto indeks = [&](const std::string& s) { return std::find(w.begin(), w.end(), s) - w.begin(); };
    // "4": the four segments after the header are counted; the header is not.
    long odcinki = indeks("Odcinki");
    EXPECT_EQ(w[odcinki + 1], "4");
    // The header carries the lists, each bore-path segment the two empty markers.
    EXPECT_EQ(w[indeks("Rzędne") + 1], "2");
    EXPECT_EQ(w[indeks("Kolizje") + 1], "1");
    // Each of the four segments after the header writes the two empty-list markers.
    EXPECT_EQ(std::count(w.begin(), w.end(), "Brak rzędnych"), 4);
    EXPECT_EQ(std::count(w.begin(), w.end(), "Brak kolizji"), 4);
    EXPECT_EQ(w[indeks("Elementy") + 1], "9");
    // Every real is 24 characters: the segment record's reals sit at fixed places.
    const size_t naglowek = static_cast<size_t>(odcinki) + 2;
    // Offsets from the line after the segment count to the header record's reals; a narrower real
    // would shift all of them.
    for (size_t i : {1, 7, 14, 20, 29, 31, 33, 34, 35, 36, 40, 41})
        EXPECT_EQ(w[naglowek + i].size(), 24u) << w[naglowek + i];

    // A minimal document: only the header, with no lists, no title-block lines and an empty
    // drawing.
    d.Odcinki.resize(1);
    d.Odcinki[0].Rzedne.clear();
    d.Odcinki[0].Kolizje.clear();
    d.Tabelka.Linie.clear();
    d.GrafikaProfilu.Inicjuj();
    w = Wiersze(TekstProfilu(d));
    // An empty title block is still written as one empty line, so its count is 1.
    EXPECT_EQ(w[7], "1");
    EXPECT_EQ(w[8], "");
    EXPECT_EQ(w[indeks("Odcinki") + 1], "0");
    EXPECT_EQ(w.back(), "Brak elementów");

    // With no segments at all, the missing-segments marker replaces the section, followed by
    // "Rysunek" and one more line.
    d.Odcinki.clear();
    w = Wiersze(TekstProfilu(d));
    long brak = indeks("Brak odcinków");
    EXPECT_EQ(w[brak + 1], "Rysunek");
    EXPECT_EQ(w.size(), static_cast<size_t>(brak) + 3);
}

// The 2.1 fixture field by field, including its odd stored values and the order of the node lines.
TEST(Profil, Version21Fixture) {
    TDokument d;
    EXPECT_EQ(ZaladujProfil(Dane("profil_21.wgf"), d), WersjaPliku::W21);
    EXPECT_EQ(d.Tabelka.TabelkaGora, 120);
    EXPECT_TRUE(d.Tabelka.TabelkaUstawiona);
    EXPECT_EQ(d.Tabelka.Gora, 100);
    EXPECT_EQ(d.Tabelka.Lewa, 200);
    EXPECT_EQ(d.Tabelka.Linie, (std::vector<std::string>{"INWESTOR: Gmina Wąchock", "", "DATA: 2024"}));
    EXPECT_EQ(d.SkalaPozioma, 500);
    EXPECT_EQ(d.RezerwowaB, -2);
    EXPECT_EQ(d.RezerwowaC, 15);
    EXPECT_EQ(d.PoziomPorownawczy, 98.5);
    EXPECT_EQ(d.Opcje, (TOpcjeRysowania{0x800080, 0x808080, 0x008000, 0x0000FF, 0xFF0000, 2, 1, 1, 0, 0, 5, 13, 2,
                                        9, 12, 1, 0, 0, -1, -1}));
    ASSERT_EQ(d.Odcinki.size(), 3u);
    const TOdcinek& h = d.Odcinki[0];
    // Node lines: the pipe axis comes before its depth, the pit text before the second spare text.
    EXPECT_TRUE(h.WezelPoczatkowy.Komora);
    EXPECT_EQ(h.WezelPoczatkowy.DnoKomory, 98.7);
    EXPECT_EQ(h.WezelPoczatkowy.OsRury, 99.0);
    EXPECT_EQ(h.WezelPoczatkowy.ZaglebienieOsi, 2.2);
    EXPECT_EQ(h.WezelPoczatkowy.ZaglebienieKomory, 2.5);
    EXPECT_EQ(h.WezelPoczatkowy.OpisKomory, "Komora startowa 3x2");
    EXPECT_EQ(h.WezelPoczatkowy.TekstRezerwowy2, "");
    EXPECT_EQ(h.WezelKoncowy.Oznaczenie, "Punkt wyjścia");
    EXPECT_TRUE(h.RuraOslonowa); // stored as 2
    EXPECT_EQ(h.SrednicaOslony, 273.0);
    EXPECT_EQ(h.OpisOslony, "Rura osłon. stalowa 273/7,1");
    EXPECT_EQ(h.Dlugosc, 100.0);
    EXPECT_EQ(h.Rzedne, (std::vector<TRzedna>{{10, 101.0, 101.1}, {50, 100.5, 100.6}}));
    // Count 0 is one record; 70000 keeps its low 16 bits.
    EXPECT_EQ(h.Kolizje, (std::vector<TKolizja>{{4464, 35.5, 97.25, "Gazociąg DN100"}}));
    EXPECT_EQ(h.RzednaWodyGruntowej, 99.876);
    EXPECT_EQ(d.PoziomWodyGruntowej, 99.88); // through the two-decimal cell of the open command
    // Version 2.1 stores the flag: 1 is true even for equal angles, 2 is false even for rising ones.
    EXPECT_TRUE(d.Odcinki[1].KatRosnie);
    EXPECT_EQ(d.Odcinki[1].Rodzaj, "Prosty");
    EXPECT_FALSE(d.Odcinki[2].KatRosnie);
    EXPECT_EQ(d.Odcinki[2].Promien, 139.08);
    EXPECT_FALSE(d.Odcinki[2].RuraOslonowa);

    ASSERT_EQ(d.GrafikaProfilu.Elementy.size(), 2u);
    const GElement& l = d.GrafikaProfilu.Elementy[0];
    EXPECT_EQ(l.Typ, TypElementu::Linia);
    EXPECT_EQ(l.Grubosc, 1); // 257
    EXPECT_EQ(l.StylLinii, StylPiora::Kreskowy);
    EXPECT_EQ(l.StylWypelnienia, StylPedzla::Brak);
    EXPECT_EQ(l.KolorWypelnienia, BrakKoloru);
    EXPECT_EQ(l.Czcionka, "Arial Narrow");
    EXPECT_EQ(l.Punkty, (std::vector<DPunkt>{{0, 0}, {100.4, 50}}));
    // The integer points equal the real points rounded.
    EXPECT_EQ(l.Pointy(), (std::vector<TPoint>{{0, 0}, {100, 50}}));
    EXPECT_EQ(l.MaxX, 100);
    const GElement& n = d.GrafikaProfilu.Elementy[1];
    EXPECT_EQ(n.Typ, TypElementu::Napis);
    EXPECT_EQ(n.StylLinii, StylPiora::Ciagly); // code 9
    EXPECT_EQ(n.StylWypelnienia, StylPedzla::UkosnyWstecz);
    EXPECT_EQ(n.KatNachylenia, 900);
    EXPECT_EQ(n.Wysokosc, 36);
    EXPECT_EQ(n.WysokoscDokladna, 36.0);
    EXPECT_EQ(n.WagaCzcionki, 400);
    EXPECT_EQ(n.ZestawZnakow, 238);
    EXPECT_EQ(n.Widoczny, 1);
    EXPECT_EQ(n.Tekst, "Rzędna 98,50");
    EXPECT_EQ(n.MinX, -36);
    EXPECT_EQ(n.LiczbaDodatkowa, 1.5);
    EXPECT_EQ(n.Punkty.size(), 4u);
    // Four real points and no integer points for the text element.
    EXPECT_TRUE(n.Pointy().empty());
}

// Version 2.0 has no stored growing flag, so it is derived from the angles.
TEST(Profil, Version20FixtureHasNoGrowingAngleFlag) {
    TDokument d;
    EXPECT_EQ(ZaladujProfil(Dane("profil_20.wgf"), d), WersjaPliku::W20);
    EXPECT_FALSE(d.Tabelka.TabelkaUstawiona);
    EXPECT_EQ(d.Tabelka.Linie, std::vector<std::string>{"Jedyna linia"}); // count 0 reads one line
    EXPECT_EQ(d.PoziomPorownawczy, -1.25);
    EXPECT_EQ(d.Opcje.KolorOslony, 2);
    EXPECT_EQ(d.Opcje.PozycjaKoloruOslony, 1);
    EXPECT_EQ(d.Opcje.GruboscOslony, 3);
    EXPECT_EQ(d.Opcje.KolorWody, 5);
    EXPECT_EQ(d.Opcje.PozycjaGrubosciWody, 4);
    ASSERT_EQ(d.Odcinki.size(), 2u);
    EXPECT_TRUE(d.Odcinki[0].RuraOslonowa);
    EXPECT_EQ(d.Odcinki[0].OpisOslony, "Osłona PE");
    EXPECT_EQ(d.Odcinki[0].CiekWodny, 1);
    EXPECT_EQ(d.Odcinki[0].RzednaLustraWody, 9.5);
    // Derived from the angles: the header's 0 -> 0 is not growing, the segment's 5 -> 8 is.
    EXPECT_FALSE(d.Odcinki[0].KatRosnie);
    EXPECT_TRUE(d.Odcinki[1].KatRosnie);
    EXPECT_EQ(d.Odcinki[1].Promien, 200.0);
    EXPECT_TRUE(d.GrafikaProfilu.Elementy.empty());
}

TEST(Profil, Version10FixtureInWindows1250) {
    TDokument d;
    // The casing options are set beforehand: a 1.0 file has only four colour and four width pairs,
    // so these four values must survive the load.
    d.Opcje.KolorOslony = 0x123456;
    d.Opcje.PozycjaKoloruOslony = 7;
    d.Opcje.GruboscOslony = 4;
    d.Opcje.PozycjaGrubosciOslony = 3;
    const TOpcjeRysowania przed = d.Opcje;
    EXPECT_EQ(ZaladujProfil(Dane("profil_10.wgf"), d), WersjaPliku::W10);
    EXPECT_EQ(d.Tabelka.Linie,
              (std::vector<std::string>{"Przewiert pod ulicą Żółkiewskiego", "SPRAWDZIŁ: inż. Łęcki"}));
    EXPECT_TRUE(d.Tabelka.TabelkaUstawiona);
    EXPECT_EQ(d.SkalaPozioma, 250);
    EXPECT_EQ(d.PoziomPorownawczy, 12.0);
    // Four colour and four width pairs: the casing keeps what the program had.
    EXPECT_EQ(d.Opcje.KolorRurociagu, 255);
    EXPECT_EQ(d.Opcje.KolorTerenu, 65280);
    EXPECT_EQ(d.Opcje.PozycjaKoloruWody, 0);
    EXPECT_EQ(d.Opcje.GruboscRurociagu, 3);
    EXPECT_EQ(d.Opcje.GruboscTerenu, 2);
    EXPECT_EQ(d.Opcje.PozycjaGrubosciWody, 0);
    EXPECT_EQ(d.Opcje.KolorOslony, przed.KolorOslony);
    EXPECT_EQ(d.Opcje.PozycjaKoloruOslony, przed.PozycjaKoloruOslony);
    EXPECT_EQ(d.Opcje.GruboscOslony, przed.GruboscOslony);
    EXPECT_EQ(d.Opcje.PozycjaGrubosciOslony, przed.PozycjaGrubosciOslony);
    ASSERT_EQ(d.Odcinki.size(), 2u);
    const TOdcinek& h = d.Odcinki[0];
    EXPECT_EQ(h.WezelKoncowy.Opis, "Łąka");
    EXPECT_TRUE(h.WezelKoncowy.Komora);
    EXPECT_EQ(h.SrednicaZewnetrzna, 0.2191);
    EXPECT_FALSE(h.RuraOslonowa);
    EXPECT_EQ(h.SrednicaOslony, 0.0);
    EXPECT_EQ(h.OpisOslony, "");
    EXPECT_EQ(h.Rzedne, (std::vector<TRzedna>{{40, 14.5, 14.6}}));
    EXPECT_EQ(h.Kolizje, (std::vector<TKolizja>{{300, 20, 11.5, "Kanał ściekowy"}}));
    EXPECT_EQ(d.PoziomWodyGruntowej, 12.5);
    EXPECT_FALSE(h.KatRosnie);
    EXPECT_TRUE(d.Odcinki[1].KatRosnie); // -3 -> 4
    ASSERT_EQ(d.GrafikaProfilu.Elementy.size(), 1u);
    EXPECT_EQ(d.GrafikaProfilu.Elementy[0].Tekst, "Łęczyca – źródło");
    EXPECT_EQ(d.GrafikaProfilu.Elementy[0].Czcionka, "Arial Narrow");
}

// The CR LF fixture is rebuilt with LF alone and with CR alone, and both must read to the same
// document.
TEST(Profil, AnyLineEndReadsAlike) {
    const std::string crlf = Bajty(Dane("profil_21.wgf"));
    TDokument wzor;
    CzytajProfil(crlf, wzor);
    for (const char* koniec : {"\n", "\r"}) {
        std::string s;
        for (const std::string& w : Wiersze(crlf)) s += w + koniec;
        TDokument d;
        EXPECT_EQ(CzytajProfil(s, d), WersjaPliku::W21);
        EXPECT_TRUE(d == wzor) << static_cast<int>(koniec[0]);
    }
}

TEST(Profil, EmptyLineBeforeANumberIsSkippedBeforeATextItShifts) {
    const std::string s = Bajty(Dane("profil_21.wgf"));
    TDokument wzor;
    CzytajProfil(s, wzor);

    TDokument d;
    // Two empty lines and leading blanks before the scale number are skipped.
    CzytajProfil(Zamien(s, "DATA: 2024\r\n500\r\n", "DATA: 2024\r\n\r\n\r\n   500\r\n"), d);
    EXPECT_TRUE(d == wzor);

    // Before the entry's designation: its five texts move down by one; the empty line
    // that falls onto the next number is skipped, so everything after is read as before.
    TDokument p;
    CzytajProfil(Zamien(s, "Punkt wejścia\r\n", "\r\nPunkt wejścia\r\n"), p);
    const TWezel& w = p.Odcinki[0].WezelPoczatkowy;
    EXPECT_EQ(w.Oznaczenie, "");
    EXPECT_EQ(w.Opis, "Punkt wejścia");
    EXPECT_EQ(w.TekstRezerwowy1, "Pas drogowy");
    EXPECT_EQ(w.OpisKomory, "");
    EXPECT_EQ(w.TekstRezerwowy2, "Komora startowa 3x2");
    p.Odcinki[0].WezelPoczatkowy = wzor.Odcinki[0].WezelPoczatkowy;
    EXPECT_TRUE(p == wzor);
}

// Each case starts from the full document, so any segments or elements left from it would show. A
// file cut after the header's collision gives one segment, even with a count of 65535, one cut
// right after the section name gives none, and one cut before the drawing keeps all three
// segments.
TEST(Profil, FileEndingEarlyCreatesNoRecordsPastTheEnd) {
    const std::string s = Bajty(Dane("profil_21.wgf"));
    const std::string poNaglowku = s.substr(0, s.find("Gazociąg DN100\r\n") + 16);
    struct Przypadek {
        std::string tresc;
        size_t odcinki;
    };
    const Przypadek przypadki[] = {
        {poNaglowku, 1},
        {Zamien(poNaglowku, "Odcinki\r\n2\r\n", "Odcinki\r\n65535\r\n"), 1},
        {s.substr(0, s.find("Odcinki\r\n") + 9), 0},
        {s.substr(0, s.find("Rysunek")), 3},
    };
    for (const auto& p : przypadki) {
        TDokument d = DokumentPelny();
        EXPECT_NO_THROW(CzytajProfil(p.tresc, d));
        EXPECT_EQ(d.Odcinki.size(), p.odcinki);
        EXPECT_TRUE(d.GrafikaProfilu.Elementy.empty());
    }

    // Huge element and point counts at the end of the file.
    std::string rys = s.substr(0, s.find("Rysunek")) + "Rysunek\r\nElementy\r\n2147483647\r\n12\r\n";
    TDokument d;
    CzytajProfil(rys, d);
    ASSERT_EQ(d.GrafikaProfilu.Elementy.size(), 1u);
    EXPECT_EQ(d.GrafikaProfilu.Elementy[0].Typ, TypElementu::Napis);
    // Three numbers under a count of a billion give two points, and the missing coordinate reads
    // as 0.
    std::string pkt = s.substr(0, s.find("Brak pointów")) + "Pointy\r\n1000000000\r\n1\r\n2\r\n3\r\n";
    CzytajProfil(pkt, d);
    EXPECT_EQ(d.GrafikaProfilu.Elementy[1].Pointy(), (std::vector<TPoint>{{1, 2}, {3, 0}}));
}

TEST(Profil, EmptySegmentSectionEmptiesTheProfile) {
    TDokument puste;
    puste.Odcinki.clear();
    TDokument d = DokumentPelny();
    // The text of a document with no segments at all.
    CzytajProfil(TekstProfilu(puste), d);
    EXPECT_TRUE(d.Odcinki.empty());
    EXPECT_EQ(d.PoziomWodyGruntowej, DokumentPelny().PoziomWodyGruntowej); // nothing to take it from
}

// Values the file can't hold as they were. A pattern pen, the unknown fill 99 and the pen -4 come
// back as solid line and solid fill, and an empty font name comes back as "Arial Narrow".
TEST(Profil, StylesAndFontsThatDoNotComeBackAsTheyWere) {
    TDokument d;
    GElement& e = d.GrafikaProfilu.DodajElement();
    e.StylLinii = StylPiora::Wzor;
    e.StylWypelnienia = 99;
    d.GrafikaProfilu.DodajElement().StylLinii = -4;
    d.Tabelka.Linie = {"a\r\nb", "c\nd\re"};
    d.Odcinki.emplace_back().Kolizje.push_back({1, 2, 3, "wiersz\r\ndrugi"});
    const std::string s = TekstProfilu(d);
    std::vector<std::string> w = Wiersze(s);
    // In written texts, CR LF becomes two spaces, and a lone LF or CR becomes one space.
    EXPECT_EQ(w[8], "a  b");
    EXPECT_EQ(w[9], "c d e");
    TDokument l;
    CzytajProfil(s, l);
    const GElement& a = l.GrafikaProfilu.Elementy[0];
    EXPECT_EQ(a.StylLinii, StylPiora::Ciagly);
    EXPECT_EQ(a.StylWypelnienia, StylPedzla::Pelny);
    EXPECT_EQ(a.Czcionka, "Arial Narrow");
    EXPECT_EQ(l.GrafikaProfilu.Elementy[1].StylLinii, StylPiora::Ciagly);
    EXPECT_EQ(l.Odcinki[0].Kolizje[0].Opis, "wiersz  drugi");
    EXPECT_EQ(l.Tabelka.Linie, (std::vector<std::string>{"a  b", "c d e"}));
    // Written codes: pattern 7, an unknown fill 8 twice.
    auto el = std::find(w.begin(), w.end(), "Elementy") - w.begin();
    // Offsets past the element count and the first element's kind.
    EXPECT_EQ(w[el + 2 + 3], "7");
    EXPECT_EQ(w[el + 2 + 5], "8");
    EXPECT_EQ(w[el + 2 + 6], "8");
}

TEST(Profil, CorruptFileLeavesTheDocumentUnchanged) {
    const std::string s = Bajty(Dane("profil_21.wgf"));
    struct Przypadek {
        const char* opis;
        std::string tresc;
    };
    // Each case must throw a read fault with details, and the document must stay as it was.
    const Przypadek przypadki[] = {
        {"next version", Zamien(s, "WIERTOGRAF 2.1", "WIERTOGRAF 2.2")},
        {"small letters", Zamien(s, "WIERTOGRAF 2.1", "wiertograf 2.1")},
        {"trailing blank", Zamien(s, "WIERTOGRAF 2.1", "WIERTOGRAF 2.1 ")},
        {"empty file", ""},
        {"decimal comma", Zamien(s, " 9.8500000000000000E+001", "98,5")},
        {"text in a count", Zamien(s, "Odcinki\r\n2", "Odcinki\r\ndwa")},
        {"bad point in the drawing", Zamien(s, " 1.0040000000000001E+002", "1.004E+")},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TDokument d = DokumentPelny();
        try {
            CzytajProfil(p.tresc, d);
            ADD_FAILURE() << "loaded";
        } catch (const BladPliku& e) {
            EXPECT_STREQ(e.what(), "Błąd odczytu pliku!");
            EXPECT_FALSE(e.Szczegoly().empty());
        }
        EXPECT_TRUE(d == DokumentPelny());
    }
    TDokument d = DokumentPelny();
    KatalogRoboczy k;
    // A missing file, a folder, and the endless zero stream of /dev/zero must all be refused.
    EXPECT_THROW(ZaladujProfil(k / "nie_ma.wgf", d), BladPliku);
    EXPECT_THROW(ZaladujProfil(k(), d), BladPliku);
    EXPECT_THROW(ZaladujProfil("/dev/zero", d), BladPliku);
    EXPECT_TRUE(d == DokumentPelny());
}

TEST(Profil, FailedSaveLeavesTheEarlierFileIntact) {
    KatalogRoboczy k;
    const auto plik = k / "profil.wgf";
    // The earlier file is saved and given 0640, so the final save can show the mode is kept.
    ZapiszProfil(DokumentPelny(), plik);
    ::chmod(plik.c_str(), 0640);
    const std::string przed = Bajty(plik);
    TDokument inny;
    // The writes fail with "no space" after 0, 1 or 100 bytes, or one byte short of the whole
    // text.
    for (long limit : {0L, 1L, 100L, static_cast<long>(TekstProfilu(inny).size()) - 1}) {
        SCOPED_TRACE(limit);
        long zapisane = 0;
        auto awaria = [&](int fd, const char* dane, size_t ile) -> long {
            if (zapisane >= limit) {
                errno = ENOSPC;
                return -1;
            }
            // Passes at most the bytes still allowed, so the writer must cope with short writes.
            long n = ::write(fd, dane, std::min<size_t>(ile, static_cast<size_t>(limit - zapisane)));
            zapisane += n;
            return n;
        };
        try {
            ZapiszProfil(inny, plik, {.Zapis = awaria});
            ADD_FAILURE() << "saved";
        } catch (const BladPliku& e) {
            EXPECT_STREQ(e.what(), "Błąd zapisu do pliku!");
            EXPECT_NE(e.Szczegoly().find("brak miejsca"), std::string::npos) << e.Szczegoly();
        }
        EXPECT_EQ(Bajty(plik), przed);
        // Each failure must remove its temporary file.
        EXPECT_EQ(k.Pliki(), std::vector<std::string>{"profil.wgf"}); // no temporary file left
    }
    // A successful save keeps the file's permissions.
    ZapiszProfil(inny, plik);
    struct stat st {};
    ::stat(plik.c_str(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    EXPECT_EQ(Bajty(plik), TekstProfilu(inny));
}

TEST(Profil, SaveIntoAFolderThatCannotTakeIt) {
    KatalogRoboczy k;
    // Both a missing parent folder and a folder given as the file are refused.
    EXPECT_THROW(ZapiszProfil(TDokument{}, k / "brak" / "p.wgf"), BladPliku);
    EXPECT_THROW(ZapiszProfil(TDokument{}, k()), BladPliku); // a folder in place of the file
    // Something that is not a regular file (here a pipe) is never replaced by one.
    const auto rura = k / "rura.wgf";
    ASSERT_EQ(::mkfifo(rura.c_str(), 0644), 0);
    EXPECT_THROW(ZapiszProfil(TDokument{}, rura), BladPliku);
    struct stat st {};
    ::stat(rura.c_str(), &st);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // Root ignores the mode of a read-only folder, so this last part would not fail.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes into read-only folders";
    const auto plik = k / "p.wgf";
    ZapiszProfil(DokumentPelny(), plik);
    const std::string przed = Bajty(plik);
    ::chmod(k().c_str(), 0555);
    EXPECT_THROW(ZapiszProfil(TDokument{}, plik), BladPliku);
    ::chmod(k().c_str(), 0755);
    EXPECT_EQ(Bajty(plik), przed);
}

// Lists longer than 65 535 items are written with their whole count and read back whole.
TEST(Profil, ListsPastSixteenBitsOpenAgain) {
    struct Przypadek {
        size_t rzedne, kolizje, odcinki;
    };
    for (const Przypadek p : {Przypadek{65535, 3, 1}, Przypadek{65536, 65536, 1}, Przypadek{70001, 2, 65537}}) {
        SCOPED_TRACE(p.rzedne);
        TDokument d;
        TOdcinek& h = ZapewnijNaglowek(d.Odcinki);
        h.Dlugosc = 1e6;
        for (size_t i = 0; i < p.rzedne; ++i) h.Rzedne.push_back({double(i), 100.0, 100.5});
        h.Kolizje.resize(p.kolizje, TKolizja{200, 5.0, 97.0, "K"});
        // Adds default segments after the header, making p.odcinki + 1 entries in all.
        d.Odcinki.resize(p.odcinki + 1); // plain segments: only their count matters here
        TDokument z;
        CzytajProfil(TekstProfilu(d), z);
        EXPECT_EQ(z.Odcinki.size(), d.Odcinki.size());
        ASSERT_FALSE(z.Odcinki.empty());
        EXPECT_EQ(z.Odcinki.front().Rzedne.size(), p.rzedne);
        // The last ordinate's distance checks that the list was read to its end, not just counted.
        EXPECT_EQ(z.Odcinki.front().Rzedne.back().Odleglosc, double(p.rzedne - 1));
        EXPECT_EQ(z.Odcinki.front().Kolizje.size(), p.kolizje);
    }
}

namespace {

// What reading gave: the version and the saved text of the document, or the error.
struct TWynikOdczytu {
    // Version 0 and an empty error mean nothing was read.
    int wersja = 0;
    std::string tekst;
    std::string blad;
    bool operator==(const TWynikOdczytu&) const = default;
};

// Starts from the full document, so a failed read shows through the unchanged saved text. The text
// is taken whether or not reading threw.
template <typename F> TWynikOdczytu Odczyt(F czytaj) {
    TWynikOdczytu w;
    TDokument d = DokumentPelny();
    try {
        w.wersja = czytaj(d);
    } catch (const BladPliku& e) {
        w.blad = e.PelnyOpis();
    }
    w.tekst = TekstProfilu(d);
    return w;
}

} // namespace

// The streaming reader gives what reading the whole text gave: the same document, or the
// same error with the same line number, wherever the pieces of the text are cut.
TEST(Profil, StreamedReadingMatchesReadingTheWholeText) {
    const std::string s = Bajty(Dane("profil_21.wgf"));
    const std::string doRysunku = s.substr(0, s.find("Rysunek"));
    std::vector<std::pair<std::string, std::string>> przypadki = {
        {"1.0", Bajty(Dane("profil_10.wgf"))},
        {"2.0", Bajty(Dane("profil_20.wgf"))},
        {"2.1", s},
        {"LF only", Zamien(Zamien(s, "WIERTOGRAF 2.1\r\n", "WIERTOGRAF 2.1\n"), "Odcinki\r\n2\r\n", "Odcinki\n2\n")},
        {"CR only", Zamien(s, "DATA: 2024\r\n500\r\n", "DATA: 2024\r\r\r   500\r")},
        {"unknown version", Zamien(s, "WIERTOGRAF 2.1", "WIERTOGRAF 2.2")},
        {"decimal comma", Zamien(s, " 9.8500000000000000E+001", "98,5")},
        {"text in a count", Zamien(s, "Odcinki\r\n2", "Odcinki\r\ndwa")},
        {"bad point in the drawing", Zamien(s, " 1.0040000000000001E+002", "1.004E+")},
        {"number with a tail", Zamien(s, "Odcinki\r\n2\r\n", "Odcinki\r\n2 i reszta\r\n")},
        {"huge element count", doRysunku + "Rysunek\r\nElementy\r\n2147483647\r\n12\r\n"},
        {"huge point count", s.substr(0, s.find("Brak pointów")) + "Pointy\r\n1000000000\r\n1\r\n2\r\n3\r\n"},
        {"huge segment count", Zamien(s.substr(0, s.find("Gazociąg DN100\r\n") + 16), "Odcinki\r\n2\r\n",
                                      "Odcinki\r\n2147483647\r\n")},
        {"invalid UTF-8", Zamien(s, "Punkt wejścia", "Punkt \xFFwej\xC5")},
    };
    // Cut short anywhere (between and inside lines).
    for (size_t n = 0; n < s.size(); n += 97) przypadki.push_back({"cut at " + std::to_string(n), s.substr(0, n)});

    KatalogRoboczy k;
    for (const auto& [opis, tresc] : przypadki) {
        SCOPED_TRACE(opis);
        const TWynikOdczytu wzor = Odczyt([&](TDokument& d) { return CzytajProfil(tresc, d); });
        // Pieces of one byte split every line end and multibyte letter; 4096 reads most lines
        // whole.
        for (size_t kawalek : {1, 2, 7, 4096}) {
            SCOPED_TRACE(kawalek);
            ZrodloKawalkami zrodlo(tresc, kawalek);
            EXPECT_EQ(Odczyt([&](TDokument& d) { return CzytajProfil(zrodlo, d); }), wzor);
        }
        // From a file the details start with its path.
        const auto plik = k / "p.wgf";
        Zapisz(plik, tresc);
        TWynikOdczytu zPliku = Odczyt([&](TDokument& d) { return ZaladujProfil(plik, d); });
        // The error details from a file start with its path and ", ". That prefix is removed, and
        // everything else must equal the whole-text reading.
        if (!wzor.blad.empty()) {
            const std::string przedrostek = plik.string() + ", ";
            const size_t p = zPliku.blad.find(przedrostek);
            ASSERT_NE(p, std::string::npos) << zPliku.blad;
            zPliku.blad.erase(p, przedrostek.size());
        }
        EXPECT_EQ(zPliku, wzor);
    }
}

namespace {

// A profile whose file is several times the reader's and the writer's buffers, with a
// text line and a run of blanks longer than a buffer.
TDokument DokumentDuzy() {
    TDokument d = DokumentPelny();
    std::string dlugi;
    while (dlugi.size() < 3 * PisarzWKR::Blok) dlugi += "Łąka – zażółć gęślą jaźń 0123456789 ";
    d.Tabelka.Linie[2] = dlugi;
    TOdcinek& h = d.Odcinki.front();
    // 40000 ordinates make the file several blocks long.
    for (int i = 0; i < 40000; ++i) h.Rzedne.push_back({i * 0.01, 100.0 + i * 1e-7, 100.5 - i * 1e-7});
    return d;
}

} // namespace

TEST(Profil, LargeFilesStreamInPiecesAndReadBackTheSame) {
    const TDokument d = DokumentDuzy();
    const std::string tekst = TekstProfilu(d);
    ASSERT_GT(tekst.size(), 4 * PisarzWKR::Blok);
    KatalogRoboczy k;
    const auto plik = k / "duzy.wgf";
    size_t najwiekszy = 0;
    // Records the largest single write while passing everything through.
    ZapiszProfil(d, plik, {.Zapis = [&](int fd, const char* dane, size_t ile) -> long {
                               najwiekszy = std::max(najwiekszy, ile);
                               return ::write(fd, dane, ile);
                           }});
    EXPECT_EQ(Bajty(plik), tekst);
    // Written as it was formatted, not as one whole text (a line may overshoot a piece).
    EXPECT_LT(najwiekszy, PisarzWKR::Blok + d.Tabelka.Linie[2].size() + 64);

    TDokument l;
    EXPECT_EQ(ZaladujProfil(plik, l), WersjaPliku::W21);
    EXPECT_TRUE(l == d);

    // Blanks longer than the read buffer before a number.
    const std::string przed = tekst.substr(0, tekst.find("\r\n") + 2);
    // Two and a half blocks of spaces are inserted after the first line, before the first number.
    Zapisz(plik, przed + std::string(PisarzWKR::Blok * 5 / 2, ' ') + tekst.substr(przed.size()));
    TDokument b;
    ZaladujProfil(plik, b);
    EXPECT_TRUE(b == d);
}

TEST(Profil, SaveFailingPartWayLeavesTheEarlierFile) {
    KatalogRoboczy k;
    const auto plik = k / "profil.wgf";
    ZapiszProfil(DokumentPelny(), plik);
    const std::string przed = Bajty(plik);
    const TDokument duzy = DokumentDuzy();
    // Each cause must appear in the error details: no space, or an I/O error.
    for (const auto& [blad, przyczyna] : {std::pair{ENOSPC, "brak miejsca"}, std::pair{EIO, "wejścia-wyjścia"}}) {
        SCOPED_TRACE(przyczyna);
        size_t zapisane = 0;
        // The device fills up after the first piece and a half.
        const size_t limit = PisarzWKR::Blok * 3 / 2;
        auto awaria = [&](int fd, const char* dane, size_t ile) -> long {
            if (zapisane >= limit) {
                errno = blad;
                return -1;
            }
            const long n = ::write(fd, dane, std::min(ile, limit - zapisane));
            zapisane += static_cast<size_t>(n);
            return n;
        };
        try {
            ZapiszProfil(duzy, plik, {.Zapis = awaria});
            ADD_FAILURE() << "saved";
        } catch (const BladPliku& e) {
            EXPECT_STREQ(e.what(), "Błąd zapisu do pliku!");
            EXPECT_NE(e.Szczegoly().find(przyczyna), std::string::npos) << e.Szczegoly();
        }
        // Every byte up to the limit was written before the failure surfaced, so the failure came
        // part way through a file larger than the limit.
        EXPECT_EQ(zapisane, limit);
        EXPECT_EQ(Bajty(plik), przed);
        EXPECT_EQ(k.Pliki(), std::vector<std::string>{"profil.wgf"});
    }
}
