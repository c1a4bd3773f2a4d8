/*
 * Exports a profile to the file named by the second argument, with the writer chosen from a fixed
 * table by the output extension. Eksportuj checks the extension and every option against it before
 * reading the input, so usage errors never cost a load. It then loads the profile, calls
 * OddajWolnaPamiec, optionally regenerates, and calls OddajWolnaPamiec again. A --plan export to
 * .dxf skips the table and goes through ZapiszPlanWDxf; every other case dispatches through the
 * table entry.
 */
#include "Polecenia.h"

#include "EksportRysunku.h"
#include "entry/EksportPlanu.h"
#include "files/BladPliku.h"
#include "files/OperacjePlikowe.h"
#include "files/Profil.h"
#include "podstawa/Komunikaty.h"
#include "graphics/PamiecGrafiki.h"

namespace wg::cli {

namespace {

// One output format per extension of the output file.
struct TFormatWyjscia {
    const char* Rozszerzenie;
    void (*Zapisz)(const TDokument& d, const std::string& sciezka, const TWywolanie& w);
};

// The profile format needs only the document and the path, so the call's options are ignored.
void ZapiszWgf(const TDokument& d, const std::string& sciezka, const TWywolanie&) { ZapiszProfil(d, sciezka); }

// --plan to DXF: the plan in true coordinates, through the plan's own writer.
void ZapiszPlanWDxf(const TDokument& d, const std::string& sciezka, const TWywolanie& w) {
    TPamiecPlanu pamiec;
    // The plan writer reports problems through the callback as warnings on the error stream,
    // prefixed "Uwaga: ", and the export continues. KomunikatBleduZapisu is the message used if
    // writing the file fails.
    ZapiszPlikZeStrumienia(
        sciezka,
        [&](std::ostream& wy) {
            ZapiszPlanDxf(d, pamiec, wy, w.Separator, [&](const std::string& u) { w.Bledy << "Uwaga: " << u << '\n'; });
        },
        KomunikatBleduZapisu);
}

// The plan's options fit the output: the plan alone goes to DXF or PDF, the plan above
// the profile to PDF.
void SprawdzOpcjePlanu(const TWywolanie& w, const std::string& rozszerzenie) {
    // The two plan options exclude each other, and this is checked before the extension rules for
    // each.
    if (w.Ma("--plan") && w.Ma("--plan-i-profil")) throw BladUzycia(BladCliPlanIProfil);
    if (w.Ma("--plan") && rozszerzenie != ".dxf" && rozszerzenie != ".pdf")
        throw BladUzycia(TekstKomunikatu(BladCliPlan, {"--plan", ".dxf, .pdf"}));
    if (w.Ma("--plan-i-profil") && rozszerzenie != ".pdf")
        throw BladUzycia(TekstKomunikatu(BladCliPlan, {"--plan-i-profil", ".pdf"}));
}

// The order here is also the order of the supported list in the format error, ".wgf, .dxf, .pdf,
// .svg, .png".
const TFormatWyjscia Formaty[] = {
    {".wgf", ZapiszWgf},
    {".dxf", ZapiszDxf},
    {".pdf", ZapiszPdf},
    {".svg", ZapiszSvg},
    {".png", ZapiszPng},
};

} // namespace

int Eksportuj(const TWywolanie& w) {
    w.WymagajPozycyjnych(2);
    const std::string& wejscie = w.Pozycyjne[0];
    const std::string& wyjscie = w.Pozycyjne[1];
    const TFormatWyjscia* format = nullptr;
    std::string obslugiwane;
    // The loop does not stop at a match, so obslugiwane always lists every extension for the error
    // message.
    for (const TFormatWyjscia& f : Formaty) {
        if (Rozszerzenie(wyjscie) == f.Rozszerzenie) format = &f;
        obslugiwane += std::string(obslugiwane.empty() ? "" : ", ") + f.Rozszerzenie;
    }
    if (!format)
        throw BladUzycia(TekstKomunikatu(BladCliFormatWyjscia, {wyjscie, obslugiwane}));
    if (w.Ma("--sprawdzenie") && Rozszerzenie(wyjscie) != ".pdf")
        throw BladUzycia("--sprawdzenie dołącza raport tylko do pliku PDF");
    SprawdzOpcjeFormatu(w, Rozszerzenie(wyjscie));
    SprawdzOpcjePlanu(w, Rozszerzenie(wyjscie));
    TDokument d;
    ZaladujProfil(wejscie, d);
    OddajWolnaPamiec();
    const bool plan = w.Ma("--plan") || w.Ma("--plan-i-profil");
    // Plan output needs coordinates stored in the document's extensions; without them the command
    // fails as a file error, not a usage error.
    if (plan && !CzytajWspolrzedne(d.Rozszerzenia)) throw BladPliku(KomunikatPlanBezWspolrzednych);
    if (w.Ma("--regeneruj")) {
        RegenerujPrzedEksportem(d, w);
        OddajWolnaPamiec();
    }
    // This is the only case that bypasses the table: with --plan-i-profil, or --plan to .pdf, the
    // table's writer is used.
    if (w.Ma("--plan") && Rozszerzenie(wyjscie) == ".dxf") {
        ZapiszPlanWDxf(d, wyjscie, w);
        return KodSukces;
    }
    format->Zapisz(d, wyjscie, w);
    return KodSukces;
}

} // namespace wg::cli
