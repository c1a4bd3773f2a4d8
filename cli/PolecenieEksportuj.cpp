#include "Polecenia.h"

#include "EksportRysunku.h"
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

void ZapiszWgf(const TDokument& d, const std::string& sciezka, const TWywolanie&) { ZapiszProfil(d, sciezka); }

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
    for (const TFormatWyjscia& f : Formaty) {
        if (Rozszerzenie(wyjscie) == f.Rozszerzenie) format = &f;
        obslugiwane += std::string(obslugiwane.empty() ? "" : ", ") + f.Rozszerzenie;
    }
    if (!format)
        throw BladUzycia(TekstKomunikatu(BladCliFormatWyjscia, {wyjscie, obslugiwane}));
    if (w.Ma("--sprawdzenie") && Rozszerzenie(wyjscie) != ".pdf")
        throw BladUzycia("--sprawdzenie dołącza raport tylko do pliku PDF");
    SprawdzOpcjeFormatu(w, Rozszerzenie(wyjscie));
    TDokument d;
    ZaladujProfil(wejscie, d);
    OddajWolnaPamiec();
    if (w.Ma("--regeneruj")) {
        RegenerujPrzedEksportem(d, w);
        OddajWolnaPamiec();
    }
    format->Zapisz(d, wyjscie, w);
    return KodSukces;
}

} // namespace wg::cli
