#include "EksportRysunku.h"

#include "ParametryCli.h"

#include "app/EksportObrazu.h"
#include "files/BladPliku.h"
#include "files/OperacjePlikowe.h"
#include "graphics/EksportArkuszy.h"
#include "graphics/EksportDxf.h"
#include "graphics/EksportPdf.h"
#include "graphics/Komunikaty.h"
#include "graphics/MiernikTekstu.h"
#include "model/Generowanie.h"
#include "model/Liczby.h"
#include "model/ParametrySprawdzenia.h"
#include "model/PlanZerdzi.h"
#include "model/RaportSprawdzenia.h"
#include "model/Sprawdzenie.h"
#include "model/WrysujTab.h"

#include <filesystem>
#include <sstream>

namespace wg::cli {

namespace {

// The lists that go into the file: the drawing, then the title block when wanted.
struct TListy {
    GGrafika Tabelka;
    std::vector<const GGrafika*> Listy;

    TListy(const TDokument& d, const TWywolanie& w) {
        Listy.push_back(&d.GrafikaProfilu);
        if (w.Ma("--tabelka")) {
            WrysujTabDoEksportu(d, Tabelka);
            Listy.push_back(&Tabelka);
        }
    }
};

// A number option within its range, or BladUzycia.
double LiczbaOpcji(const TWywolanie& w, const char* opcja, double domyslna, double min, double max) {
    const std::string* v = w.Wartosc(opcja);
    if (!v) return domyslna;
    double x = 0.0;
    bool dobra = true;
    try {
        x = TekstNaLiczbe(*v, '.');
    } catch (const BladKonwersji&) {
        dobra = false;
    }
    if (!dobra || !(x >= min && x <= max))
        throw BladUzycia(TekstKomunikatu(KomunikatOpcjaZakres,
                                           {*v, opcja, FormatujLiczbe(min, 0, ','), FormatujLiczbe(max, 0, ',')}));
    return x;
}

} // namespace

void SprawdzOpcjeFormatu(const TWywolanie& w, const std::string& rozszerzenie) {
    if (w.Wartosc("--arkusz") && rozszerzenie != ".pdf")
        throw BladUzycia(TekstKomunikatu(KomunikatOpcjaTylkoDla, {"--arkusz", "PDF"}));
    if (w.Wartosc("--dpi") && rozszerzenie != ".png")
        throw BladUzycia(TekstKomunikatu(KomunikatOpcjaTylkoDla, {"--dpi", "PNG"}));
    if (!w.Wartosc("--arkusz"))
        for (const char* o : {"--pionowo", "--zakladka", "--dopasuj"})
            if (w.Ma(o) || w.Wartosc(o)) throw BladUzycia(TekstKomunikatu(KomunikatOpcjaWymaga, {o, "--arkusz"}));
    if (const std::string* a = w.Wartosc("--arkusz"); a && !FormatPapieru(*a))
        throw BladUzycia(TekstKomunikatu(KomunikatArkuszFormat, {*a}));
    LiczbaOpcji(w, "--zakladka", 0.0, 0.0, 100.0);
    LiczbaOpcji(w, "--dpi", 0.0, DpiNajmniejsze, DpiNajwieksze);
}

void RegenerujPrzedEksportem(TDokument& d, const TWywolanie& w) {
    MiernikTekstu miernik;
    TSrodowiskoGeneracji s{miernik, w.Separator, [&](const std::string& k) { w.Bledy << "Uwaga: " << k << '\n'; }};
    RegenerujPoZmianieDanych(d, s);
}

void ZapiszDxf(const TDokument& d, const std::string& sciezka, const TWywolanie& w) {
    const TListy listy(d, w);
    ZapiszPlikZeStrumienia(
        sciezka,
        [&](std::ostream& wy) {
            ZapiszDokumentDXF(wy, listy.Listy, 0.0, 0.0, [&](const std::string& u) { w.Bledy << "Uwaga: " << u << '\n'; });
        },
        KomunikatBleduZapisu);
}

namespace {

// The drawing on sheets of the paper given by --arkusz, --pionowo, --zakladka (mm) and --dopasuj.
void ZapiszArkusze(const TDokument& d, const std::vector<const GGrafika*>& listy, const TWywolanie& w,
                   const std::vector<GGrafika>* raport, MiernikTekstu& miernik, std::ostream& wy) {
    TUstawieniaArkuszy u;
    u.Format = *w.Wartosc("--arkusz");
    u.Pionowo = w.Ma("--pionowo");
    u.Zakladka = LiczbaOpcji(w, "--zakladka", ZakladkaDomyslna / 10.0, 0.0, 100.0) * 10.0;
    u.Dopasuj = w.Ma("--dopasuj");
    TUkladArkuszy uklad;
    try {
        uklad = UkladArkuszy(GraniceEksportu(listy), u);
    } catch (const std::invalid_argument& b) {
        throw BladUzycia(b.what());
    }
    TDaneArkuszy dane;
    dane.NazwaPliku = std::filesystem::path(w.Pozycyjne.at(0)).filename().string();
    dane.SkalaPozioma = d.SkalaPozioma;
    dane.SkalaPionowa = d.SkalaPionowa;
    dane.Dodatkowe = raport;
    dane.SzerokoscDodatkowych = SzerokoscStronyRaportu;
    dane.WysokoscDodatkowych = WysokoscStronyRaportu;
    ZapiszArkuszePDF(wy, listy, uklad, dane, miernik);
}

void ZapiszObraz(const TDokument& d, const std::string& sciezka, const TWywolanie& w, TFormatObrazu format) {
    const TListy listy(d, w);
    const double dpi = LiczbaOpcji(w, "--dpi", 0.0, DpiNajmniejsze, DpiNajwieksze);
    std::string tresc;
    try {
        tresc = ObrazRysunku(listy.Listy, format, dpi);
    } catch (const std::runtime_error& b) {
        throw BladUzycia(b.what());
    }
    ZapiszPlik(sciezka, tresc, KomunikatBleduZapisu);
}

} // namespace

void ZapiszSvg(const TDokument& d, const std::string& sciezka, const TWywolanie& w) {
    ZapiszObraz(d, sciezka, w, TFormatObrazu::Svg);
}

void ZapiszPng(const TDokument& d, const std::string& sciezka, const TWywolanie& w) {
    ZapiszObraz(d, sciezka, w, TFormatObrazu::Png);
}

void ZapiszPdf(const TDokument& d, const std::string& sciezka, const TWywolanie& w) {
    const TListy listy(d, w);
    MiernikTekstu miernik; // the PDF embeds the font the texts were measured with
    ZapiszPlikZeStrumienia(
        sciezka,
        [&](std::ostream& tresc) {
            if (w.Ma("--sprawdzenie")) {
                // The drawing's page, then the check report and the rod plan on A4 pages.
                const TParametrySprawdzenia p = ParametryZOpcji(w);
                SprawdzDlugoscZerdzi(w, d, p);
                const TObliczeniaDodatkowe dodatki = ObliczeniaDodatkowe(d, p);
                const std::vector<GGrafika> raport =
                    StronyRaportu(d, p, SprawdzProjekt(d, p), PlanZerdzi(d, p), miernik, dodatki.Dodatki());
                if (w.Wartosc("--arkusz")) {
                    ZapiszArkusze(d, listy.Listy, w, &raport, miernik, tresc);
                } else {
                    std::vector<TStronaPdf> strony{{listy.Listy}};
                    for (const GGrafika& g : raport)
                        strony.push_back(
                            {{&g}, true, 0.0, 0.0, SzerokoscStronyRaportu, WysokoscStronyRaportu});
                    ZapiszStronyPDF(tresc, strony, miernik.SciezkaCzcionki());
                }
            } else if (w.Wartosc("--arkusz")) {
                ZapiszArkusze(d, listy.Listy, w, nullptr, miernik, tresc);
            } else {
                ZapiszDokumentPDF(tresc, listy.Listy, miernik.SciezkaCzcionki());
            }
        },
        KomunikatBleduZapisu);
}

} // namespace wg::cli
