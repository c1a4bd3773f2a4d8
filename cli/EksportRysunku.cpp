/*
 * Writes a profile document to DXF, PDF, SVG or PNG files for the eksportuj subcommand. Each
 * writer reads the page options with Opcje, builds the pages through Zadanie and then streams them
 * to the file. SVG and PNG share ZapiszObraz and draw only the first page. PDF alone may add sheet
 * settings and, with --sprawdzenie, report pages, and it hands its text measurer to the pages so
 * the texts are laid out with the font it embeds. SprawdzOpcjeFormatu checks option combinations
 * against the extension without writing anything.
 */
#include "EksportRysunku.h"

#include "ParametryCli.h"

#include "malowanie/EksportObrazu.h"
#include "entry/StronyWyjscia.h"
#include "files/BladPliku.h"
#include "files/OperacjePlikowe.h"
#include "graphics/EksportDxf.h"
#include "graphics/EksportPdf.h"
#include "podstawa/Komunikaty.h"
#include "graphics/MiernikTekstu.h"
#include "model/Generowanie.h"
#include "model/Liczby.h"
#include "model/ParametrySprawdzenia.h"
#include "model/PlanZerdzi.h"
#include "model/RaportSprawdzenia.h"
#include "model/Sprawdzenie.h"

#include <filesystem>
#include <memory>
#include <sstream>

namespace wg::cli {

namespace {

// A number option within its range, or BladUzycia; the default when it is not given.
double LiczbaOpcjiLub(const TWywolanie& w, const char* opcja, double domyslna, double min, double max) {
    // Only a given option is parsed and range-checked; the default is returned as it is, so it
    // need not lie within [min, max].
    return w.Wartosc(opcja) ? LiczbaOpcji(w, opcja, min, max) : domyslna;
}

} // namespace

void SprawdzOpcjeFormatu(const TWywolanie& w, const std::string& rozszerzenie) {
    // The extension is compared exactly, so it must already be in small letters with its dot, as
    // Rozszerzenie returns it.
    if (w.Wartosc("--arkusz") && rozszerzenie != ".pdf")
        throw BladUzycia(TekstKomunikatu(KomunikatOpcjaTylkoDla, {"--arkusz", "PDF"}));
    if (w.Wartosc("--dpi") && rozszerzenie != ".png")
        throw BladUzycia(TekstKomunikatu(KomunikatOpcjaTylkoDla, {"--dpi", "PNG"}));
    // The sheet sub-options count only with --arkusz. Both the switch form and the value form are
    // tested, because --zakladka takes a value while --pionowo and --dopasuj are switches.
    if (!w.Wartosc("--arkusz"))
        for (const char* o : {"--pionowo", "--zakladka", "--dopasuj"})
            if (w.Ma(o) || w.Wartosc(o)) throw BladUzycia(TekstKomunikatu(KomunikatOpcjaWymaga, {o, "--arkusz"}));
    // The paper name must be one that FormatPapieru accepts.
    if (const std::string* a = w.Wartosc("--arkusz"); a && !FormatPapieru(*a))
        throw BladUzycia(TekstKomunikatu(KomunikatArkuszFormat, {*a}));
    // These two calls only validate and their results are discarded. Each one throws BladUzycia
    // when its option is given but is not a number or lies out of range; --zakladka is in
    // millimetres, 0 to 100.
    LiczbaOpcjiLub(w, "--zakladka", 0.0, 0.0, 100.0);
    LiczbaOpcjiLub(w, "--dpi", 0.0, DpiNajmniejsze, DpiNajwieksze);
}

void RegenerujPrzedEksportem(TDokument& d, const TWywolanie& w) {
    MiernikTekstu miernik;
    // The document is changed in place; warnings from the generation go to the error stream as
    // "Uwaga: " lines.
    TSrodowiskoGeneracji s{miernik, w.Separator, [&](const std::string& k) { w.Bledy << "Uwaga: " << k << '\n'; }};
    RegenerujPoZmianieDanych(d, s);
}

namespace {

// The options of the pages: the title block when --tabelka is given, on the nominal view.
TOpcjeWyjscia Opcje(const TWywolanie& w) {
    TOpcjeWyjscia o;
    o.Tabelka = w.Ma("--tabelka");
    // The title block shows only the last component of the input path. at(0) throws
    // std::out_of_range when there is no positional argument.
    o.NazwaPliku = std::filesystem::path(w.Pozycyjne.at(0)).filename().string();
    // --plan-i-profil wins when both view switches are given; without either, the default view of
    // TOpcjeWyjscia stays.
    if (w.Ma("--plan-i-profil")) o.Rysunek = TRysunekWyjscia::PlanIProfil;
    else if (w.Ma("--plan")) o.Rysunek = TRysunekWyjscia::Plan;
    o.Separator = w.Separator;
    return o;
}

// The pages, with a layout that does not fit told as a usage error.
std::unique_ptr<TZadanieWyjscia> Zadanie(const TDokument& d, TOpcjeWyjscia o, MiernikTekstu* miernik = nullptr) {
    try {
        // Only std::invalid_argument from building the pages becomes BladUzycia; other exceptions
        // pass through unchanged.
        return std::make_unique<TZadanieWyjscia>(d, std::move(o), miernik);
    } catch (const std::invalid_argument& b) {
        throw BladUzycia(b.what());
    }
}

void ZapiszObraz(const TDokument& d, const std::string& sciezka, const TWywolanie& w, TFormatObrazu format) {
    const auto zadanie = Zadanie(d, Opcje(w));
    // Without --dpi the resolution passed on is 0.0, and ObrazRysunku decides what that gives.
    const double dpi = LiczbaOpcjiLub(w, "--dpi", 0.0, DpiNajmniejsze, DpiNajwieksze);
    std::string tresc;
    try {
        // A runtime_error from rendering, such as the refusal in a build without Qt, is reported
        // as a usage error (exit code 2) rather than a data error.
        tresc = ObrazRysunku(zadanie->Strony().front(), format, dpi);
    } catch (const std::runtime_error& b) {
        throw BladUzycia(b.what());
    }
    ZapiszPlik(sciezka, tresc, KomunikatBleduZapisu);
}

} // namespace

void ZapiszDxf(const TDokument& d, const std::string& sciezka, const TWywolanie& w) {
    const auto zadanie = Zadanie(d, Opcje(w));
    ZapiszPlikZeStrumienia(
        sciezka,
        [&](std::ostream& wy) {
            // Warnings raised while writing DXF go to the error stream as "Uwaga: " lines; the
            // lambda holds w by reference, so it is used only inside this call.
            GWyjscieDxf dxf(wy, 0.0, 0.0, [&](const std::string& u) { w.Bledy << "Uwaga: " << u << '\n'; });
            Wyprowadz(zadanie->Strony(), dxf);
        },
        KomunikatBleduZapisu);
}

void ZapiszSvg(const TDokument& d, const std::string& sciezka, const TWywolanie& w) {
    ZapiszObraz(d, sciezka, w, TFormatObrazu::Svg);
}

void ZapiszPng(const TDokument& d, const std::string& sciezka, const TWywolanie& w) {
    ZapiszObraz(d, sciezka, w, TFormatObrazu::Png);
}

void ZapiszPdf(const TDokument& d, const std::string& sciezka, const TWywolanie& w) {
    MiernikTekstu miernik; // the PDF embeds the font the texts were measured with
    TOpcjeWyjscia o = Opcje(w);
    if (w.Wartosc("--arkusz")) {
        TUstawieniaArkuszy u;
        u.Format = *w.Wartosc("--arkusz");
        u.Pionowo = w.Ma("--pionowo");
        // The overlap is given in millimetres and stored multiplied by 10: --zakladka 15 becomes
        // 150.0. The default is divided by 10 first, so without the option u.Zakladka equals
        // ZakladkaDomyslna.
        u.Zakladka = LiczbaOpcjiLub(w, "--zakladka", ZakladkaDomyslna / 10.0, 0.0, 100.0) * 10.0;
        u.Dopasuj = w.Ma("--dopasuj");
        o.Arkusze = u;
    }
    if (w.Ma("--sprawdzenie")) {
        // The check report and the rod plan on A4 pages after the drawing.
        const TParametrySprawdzenia p = ParametryZOpcji(w);
        // Runs before the report is built, so a --zerdz shorter than this profile allows fails as
        // a usage error instead of silently yielding a plan with a longer rod.
        SprawdzDlugoscZerdzi(w, d, p);
        const TObliczeniaDodatkowe dodatki = ObliczeniaDodatkowe(d, p);
        // The report pages are measured with the same miernik that is later given to the drawing
        // pages and whose font the PDF embeds.
        o.Raport = StronyRaportu(d, p, SprawdzProjekt(d, p), PlanZerdzi(d, p), miernik, dodatki.Dodatki());
    }
    const auto zadanie = Zadanie(d, std::move(o), &miernik);
    ZapiszPlikZeStrumienia(
        sciezka,
        [&](std::ostream& tresc) {
            GWyjsciePdf pdf(tresc, miernik.SciezkaCzcionki());
            Wyprowadz(zadanie->Strony(), pdf);
        },
        KomunikatBleduZapisu);
}

} // namespace wg::cli
