// wiertograf-cli wstaw run as a separate process: drawings placed into a profile stay in
// it through a regeneration and go out to DXF and PDF at their place and scale, their texts
// at their own height and angle; the PDF is looked at as a picture. Wrong calls exit 2,
// unreadable files 1, without an output either way.

#include "files/Profil.h"
#include "model/RysunkiWstawione.h"
#include "podstawa/Komunikaty.h"

#include "UruchomienieCli.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>

using namespace wg;
using namespace wg::test;
namespace fs = std::filesystem;

namespace {

using WstawCli = TestCli;

fs::path Rysunek(const std::string& nazwa) {
    return fs::path(WG_KATALOG_TESTOW) / ".." / "files" / "dane" / "rysunki" / nazwa;
}

// The entities of a DXF file: kind and group values, in file order.
struct TEncja {
    std::string Rodzaj;
    std::multimap<int, std::string> Grupy;
    double R(int kod) const { return std::stod(Grupy.find(kod)->second); }
};

std::vector<TEncja> Encje(const std::string& dxf) {
    std::vector<std::string> w;
    std::istringstream s(dxf);
    for (std::string l; std::getline(s, l);) w.push_back(l.substr(0, l.find('\r')));
    std::vector<TEncja> e;
    bool encje = false;
    for (size_t i = 0; i + 1 < w.size(); i += 2) {
        const int kod = std::stoi(w[i]);
        const std::string& v = w[i + 1];
        if (kod == 2 && v == "ENTITIES") encje = true;
        if (!encje) continue;
        if (kod == 0) {
            if (v == "ENDSEC") break;
            e.push_back({v, {}});
        } else if (!e.empty()) {
            e.back().Grupy.emplace(kod, v);
        }
    }
    return e;
}

// Windows-1250 of the Polish letters the fixture's text has.
std::string Cp1250(const std::string& utf8) {
    static const std::map<std::string, char> znaki{{"ż", '\xBF'}, {"ó", '\xF3'}, {"ł", '\xB3'}, {"ć", '\xE6'},
                                                   {"ę", '\xEA'}, {"ś", '\x9C'}, {"ą", '\xB9'}, {"ź", '\x9F'},
                                                   {"ń", '\xF1'}};
    std::string w;
    for (size_t i = 0; i < utf8.size();) {
        const size_t n = (static_cast<unsigned char>(utf8[i]) & 0x80) ? 2 : 1;
        const std::string z = utf8.substr(i, n);
        w += n == 1 ? z[0] : znaki.at(z);
        i += n;
    }
    return w;
}

// A PDF page as the program writes it: the transform of drawing units to points, the
// page's height, and the page rendered by pdftoppm.
struct TStronaPdf {
    double Skala = 0.0, E = 0.0, F = 0.0, Wysokosc = 0.0;
    int SzerokoscPx = 0, WysokoscPx = 0;
    std::string Piksele; // RGB
    double Dpi = 63.5;    // four drawing units a pixel

    // The pixel of a point of the drawing.
    std::pair<int, int> Piksel(DPunkt p) const {
        const double k = Dpi / 72.0;
        return {int(std::lround((Skala * p.x + E) * k)), int(std::lround((Wysokosc - (Skala * p.y + F)) * k))};
    }
    // Some pixel within one of the point's is of the colour asked.
    template <class F> bool Blisko(DPunkt p, F&& kolor) const {
        const auto [x0, y0] = Piksel(p);
        for (int y = y0 - 1; y <= y0 + 1; ++y)
            for (int x = x0 - 1; x <= x0 + 1; ++x) {
                if (x < 0 || y < 0 || x >= SzerokoscPx || y >= WysokoscPx) continue;
                const size_t i = (size_t(y) * size_t(SzerokoscPx) + size_t(x)) * 3;
                if (kolor(static_cast<unsigned char>(Piksele[i]), static_cast<unsigned char>(Piksele[i + 1]),
                          static_cast<unsigned char>(Piksele[i + 2])))
                    return true;
            }
        return false;
    }
};

TStronaPdf StronaPdf(const fs::path& pdf, const fs::path& katalog) {
    TStronaPdf s;
    const fs::path qdf = katalog / "qdf.pdf", ppm = katalog / "strona";
    EXPECT_EQ(std::system(("qpdf --qdf --object-streams=disable '" + pdf.string() + "' '" + qdf.string() + "'").c_str()), 0);
    const std::string t = Bajty(qdf);
    const size_t cm = t.find(" cm\n");
    EXPECT_NE(cm, std::string::npos);
    std::istringstream m(t.substr(t.rfind('\n', cm) + 1, cm - t.rfind('\n', cm) - 1));
    double b = 0, c = 0, d = 0;
    m >> s.Skala >> b >> c >> d >> s.E >> s.F;
    std::istringstream box(t.substr(t.find('[', t.find("/MediaBox")) + 1));
    double x0 = 0, y0 = 0, x1 = 0;
    box >> x0 >> y0 >> x1 >> s.Wysokosc;
    EXPECT_EQ(std::system(("pdftoppm -r 63.5 -singlefile '" + pdf.string() + "' '" + ppm.string() + "' 2>/dev/null").c_str()), 0);
    const std::string obraz = Bajty(ppm.string() + ".ppm");
    std::istringstream naglowek(obraz);
    std::string p6;
    int max = 0;
    naglowek >> p6 >> s.SzerokoscPx >> s.WysokoscPx >> max;
    EXPECT_EQ(p6, "P6");
    s.Piksele = obraz.substr(static_cast<size_t>(naglowek.tellg()) + 1);
    EXPECT_EQ(s.Piksele.size(), size_t(s.SzerokoscPx) * size_t(s.WysokoscPx) * 3);
    return s;
}

bool Czerwony(int r, int g, int b) { return r > 180 && g < 140 && b < 140; }
bool Ciemny(int r, int g, int b) { return r + g + b < 300; }

} // namespace

TEST_F(WstawCli, PlacedDrawingsStayThroughRegenerationAndGoOutAtTheirPlaceAndScale) {
    // The DXF detail over the drawing at 50 m, 100 m a.s.l., 1:100; the WMF picture under it
    // at 20 m, 101.5 m a.s.l. (decimal commas after the semicolon), at half its size.
    const fs::path a = katalog_ / "a.wgf", b = katalog_ / "b.wgf", c = katalog_ / "c.wgf";
    const TWynikCli w1 = Uruchom({"wstaw", Przyklad().string(), Rysunek("rysunek.dxf").string(), a.string(), "--miejsce",
                                  "50,100", "--skala", "100"});
    ASSERT_EQ(w1.kod, 0) << w1.bledy;
    EXPECT_EQ(w1.wyjscie,
              TekstKomunikatu(StatusRysunekWstawiony, {"rysunek.dxf", "9", "2 × 3DFACE, 1 × XLINE"}) + "\n");
    const TWynikCli w2 = Uruchom({"wstaw", a.string(), Rysunek("rysunek.wmf").string(), b.string(), "--miejsce",
                                  "20;101,5", "--skala=2", "--pod", "--kat", "0"});
    ASSERT_EQ(w2.kod, 0) << w2.bledy;

    // Saved, regenerated (the reference level found anew) and reopened: the same drawings.
    TDokument db;
    ZaladujProfil(b, db);
    ASSERT_EQ(db.Rysunki.Wstawione.size(), 2u);
    EXPECT_EQ(db.Rysunki.Wstawione[0].Miejsce, (TMiejsceRysunku{50.0, 100.0, 100.0, 0.0, true, false}));
    EXPECT_EQ(db.Rysunki.Wstawione[1].Miejsce, (TMiejsceRysunku{20.0, 101.5, 2.0, 0.0, false, false}));
    const TWynikCli r = Uruchom({"regeneruj", b.string(), c.string()});
    ASSERT_EQ(r.kod, 0) << r.bledy;
    TDokument d;
    ZaladujProfil(c, d);
    EXPECT_TRUE(d.Rysunki == db.Rysunki);
    const std::string sb = Bajty(b), sc = Bajty(c);
    EXPECT_EQ(sc.substr(sc.find("\r\nRozszerzenia\r\n")), sb.substr(sb.find("\r\nRozszerzenia\r\n")));

    // DXF: the detail's red line 10 m long from (-5, -5) m of its base point is 100 mm on
    // paper; its text 0.5 m high is 5 mm at 30°, from its base point at (-4, -3) m.
    const DPunkt p = PunktProfilu(d, 50.0, 100.0), q = PunktProfilu(d, 20.0, 101.5);
    ASSERT_EQ(Uruchom({"eksportuj", c.string(), (katalog_ / "c.dxf").string()}).kod, 0);
    const std::vector<TEncja> encje = Encje(Bajty(katalog_ / "c.dxf"));
    const auto znajdz = [&](auto&& warunek) {
        for (size_t i = 0; i < encje.size(); ++i)
            if (warunek(encje[i])) return i;
        return encje.size();
    };
    // (The picture under the profile has the same words, level, at 0°: the detail's is
    // the one at 30°.)
    const size_t tekst = znajdz([&](const TEncja& e) {
        return e.Rodzaj == "TEXT" && e.Grupy.find(1)->second == Cp1250("Zażółć gęślą jaźń") &&
               std::abs(e.R(50) - 30.0) < 1e-9;
    });
    ASSERT_LT(tekst, encje.size());
    EXPECT_NEAR(encje[tekst].R(10), p.x - 400.0, 1e-6);
    EXPECT_NEAR(encje[tekst].R(20), p.y - 300.0, 1e-6);
    EXPECT_NEAR(encje[tekst].R(40), 50.0, 1e-9);
    EXPECT_NEAR(encje[tekst].R(50), 30.0, 1e-9);
    const size_t linia = znajdz([&](const TEncja& e) {
        return e.Rodzaj == "LINE" && e.Grupy.find(62)->second == "1" && std::abs(e.R(10) - (p.x - 500.0)) < 1e-6;
    });
    ASSERT_LT(linia, encje.size());
    EXPECT_NEAR(encje[linia].R(20), p.y - 500.0, 1e-6);
    EXPECT_NEAR(encje[linia].R(11), p.x + 500.0, 1e-6);
    EXPECT_NEAR(encje[linia].R(21), p.y - 500.0, 1e-6);
    // The picture's red line, 10 mm below its top, from 10 to 90 mm, at half size (the
    // library hands its points over in single precision); under the profile: before the
    // legend's first text. The profile's texts keep their height.
    const size_t podspodem = znajdz([&](const TEncja& e) {
        return e.Rodzaj == "LINE" && e.Grupy.find(62)->second == "1" && std::abs(e.R(10) - (q.x + 50.0)) < 1e-3;
    });
    ASSERT_LT(podspodem, encje.size());
    EXPECT_NEAR(encje[podspodem].R(20), q.y - 50.0, 1e-3);
    EXPECT_NEAR(encje[podspodem].R(11), q.x + 450.0, 1e-3);
    const size_t legenda = znajdz([](const TEncja& e) {
        return e.Rodzaj == "TEXT" && e.Grupy.find(1)->second.rfind("Skala Pionowa", 0) == 0;
    });
    ASSERT_LT(legenda, encje.size());
    EXPECT_LT(podspodem, legenda);
    EXPECT_LT(legenda, tekst);
    EXPECT_EQ(encje[legenda].Grupy.find(40)->second, " 2.2000000000000000E+001");

    // PDF: the text at its own height and angle, and the page as a picture with the red line
    // where the drawing put it, which the profile without it does not have.
    ASSERT_EQ(Uruchom({"eksportuj", c.string(), (katalog_ / "c.pdf").string()}).kod, 0);
    ASSERT_EQ(Uruchom({"eksportuj", Przyklad().string(), (katalog_ / "bez.pdf").string()}).kod, 0);
    const TStronaPdf z = StronaPdf(katalog_ / "c.pdf", katalog_);
    const std::string tresc = Bajty(katalog_ / "qdf.pdf");
    std::ostringstream macierz;
    macierz << "/F8 50 Tf\n0.866025 0.5 -0.5 0.866025 " << std::lround(p.x - 400.0) << " " << std::lround(p.y - 300.0)
            << " Tm\n";
    EXPECT_NE(tresc.find(macierz.str()), std::string::npos) << macierz.str();
    const TStronaPdf bez = StronaPdf(katalog_ / "bez.pdf", katalog_);
    for (double t : {0.1, 0.3, 0.5, 0.7, 0.9}) {
        SCOPED_TRACE(t);
        const DPunkt na{p.x - 500.0 + 1000.0 * t, p.y - 500.0};
        EXPECT_TRUE(z.Blisko(na, Czerwony));
        EXPECT_FALSE(bez.Blisko(na, Czerwony));
    }
    // The text's letters: dark pixels just over its base line at 30°, where the profile
    // without it has far fewer.
    int ciemne = 0, ciemneBez = 0;
    for (double t = 0.5; t < 30.0; t += 1.0) {
        const DPunkt na{p.x - 400.0 + t * 12.0 * 0.866025 - 10.0 * 0.5, p.y - 300.0 + t * 12.0 * 0.5 + 10.0 * 0.866025};
        ciemne += z.Blisko(na, Ciemny);
        ciemneBez += bez.Blisko(na, Ciemny);
    }
    EXPECT_GT(ciemne, ciemneBez + 8);
}

TEST_F(WstawCli, WrongCallsExitTwoAndUnreadableFilesOneWithoutAnOutput) {
    const std::string profil = Przyklad().string(), dxf = Rysunek("rysunek.dxf").string();
    const std::string wyjscie = (katalog_ / "x.wgf").string();
    TDokument pusty;
    ZapiszProfil(pusty, katalog_ / "pusty.wgf"); // a profile without its entry and exit
    const std::string zly = Plik("zly.dxf", "0\nSECTION\n2\nENTITIES\n0\nLINE\n");
    const std::vector<std::string> miejsce{"--miejsce", "50,100"};
    const auto z = [&](std::vector<std::string> a, bool zMiejscem = true) {
        a.insert(a.begin(), "wstaw");
        if (zMiejscem) a.insert(a.end(), miejsce.begin(), miejsce.end());
        return a;
    };
    const struct {
        std::vector<std::string> argumenty;
        int kod;
        std::string blad;
    } przypadki[] = {
        {z({profil, dxf}), 2, BladCliZaMaloArgumentow},
        {z({profil, dxf, wyjscie}, false), 2, BladCliBrakMiejsca},
        {z({profil, dxf, wyjscie, "--miejsce", "50"}, false), 2, TekstKomunikatu(BladCliMiejsce, {"50"})},
        {z({profil, dxf, wyjscie, "--miejsce", "a,b"}, false), 2, TekstKomunikatu(BladCliMiejsce, {"a,b"})},
        {z({profil, dxf, wyjscie, "--skala", "0"}), 2, TekstKomunikatu(BladCliSkalaRysunku, {"0"})},
        {z({profil, dxf, wyjscie, "--skala", "sto"}), 2, TekstKomunikatu(BladCliSkalaRysunku, {"sto"})},
        {z({profil, dxf, wyjscie, "--kat", "prosty"}), 2, TekstKomunikatu(BladCliWartoscOpcji, {"--kat", "prosty"})},
        {z({profil, Plik("logo.png", "x"), wyjscie}), 2, ""},
        {z({profil, dxf, (katalog_ / "x.dxf").string()}), 2, ""},
        {z({(katalog_ / "brak.wgf").string(), dxf, wyjscie}), 1, KomunikatBleduOdczytu},
        {z({profil, (katalog_ / "brak.dxf").string(), wyjscie}), 1, KomunikatBleduOdczytu},
        {z({profil, zly, wyjscie}), 1, TekstKomunikatu(KomunikatRysunekDxf, {"6", PrzyczynaDxfBezEof})},
        {z({(katalog_ / "pusty.wgf").string(), dxf, wyjscie}), 1, KomunikatBrakProfilu},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(testing::PrintToString(p.argumenty));
        const TWynikCli w = Uruchom(p.argumenty);
        EXPECT_EQ(w.kod, p.kod) << w.bledy;
        EXPECT_NE(w.bledy.find(p.blad), std::string::npos) << w.bledy;
        EXPECT_FALSE(fs::exists(wyjscie));
        EXPECT_FALSE(fs::exists(katalog_ / "x.dxf"));
    }
}
