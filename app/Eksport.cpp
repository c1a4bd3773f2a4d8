// "Eksportuj PDF" and "Eksportuj DXF": the drawing, with the title block when its
// check box asks for it, into a file the user chooses.
#include "app/Forma.h"
#include "app/PanelSprawdzenia.h"

#include "entry/KomendyPlikow.h"

#include "files/BladPliku.h"
#include "files/OperacjePlikowe.h"
#include "graphics/EksportDxf.h"
#include "graphics/EksportPdf.h"
#include "graphics/Komunikaty.h"
#include "entry/TabelkaOpisowa.h"

#include <filesystem>
#include <sstream>

namespace wg {

namespace {

struct TFormatEksportu {
    const char* Tytul;
    const char* Filtr;
    const char* Rozszerzenie;
};

const TFormatEksportu Pdf{"Eksportuj PDF", "Pliki PDF (*.pdf)|*.PDF", "pdf"};
const TFormatEksportu Dxf{"Eksportuj DXF", "Pliki DXF (*.dxf)|*.DXF", "dxf"};

} // namespace

void TFORMA::Eksportuj(bool pdf) {
    const TFormatEksportu& f = pdf ? Pdf : Dxf;
    TOknoPliku okno;
    okno.Zapis = true;
    okno.Tytul = f.Tytul;
    okno.Filtr = f.Filtr;
    okno.DomyslneRozszerzenie = f.Rozszerzenie;
    okno.Katalog = Stan.Pliki.OstatniKatalog;
    okno.Nazwa = std::filesystem::path(Stan.Pliki.NazwaPliku).stem().string();
    const std::optional<std::string> plik = WybierzPlik(okno);
    if (!plik) {
        OdswiezWidok();
        return;
    }
    const std::optional<TOpcjeZapisu> opcje = ZgodaNaZapis(*this, *plik);
    if (!opcje) {
        OdswiezWidok();
        return;
    }
    std::vector<const GGrafika*> listy = {&Dokument.GrafikaProfilu};
    if (pdf ? Stan.Tabelka.EksportujDoPDF : Stan.Tabelka.EksportujDoDXF) {
        // The title block as the view shows it, or at its default place.
        NarysujTabelkeDoEksportu(Dokument, StanWidoku.WysokoscLogiczna, Dokument.GrafikaTabelki);
        listy.push_back(&Dokument.GrafikaTabelki);
    }
    try {
        std::string uwaga; // the first text cut to the DXF limit, shown once
        ZapiszPlikZeStrumienia(
            *plik,
            [&](std::ostream& tresc) {
                if (!pdf)
                    ZapiszDokumentDXF(tresc, listy, 0.0, 0.0, [&](const std::string& u) {
                        if (uwaga.empty()) uwaga = u;
                    });
                else if (!Sprawdzenie || !Sprawdzenie->ZapiszPdfZRaportem(tresc, listy, miernik_.SciezkaCzcionki()))
                    ZapiszDokumentPDF(tresc, listy, miernik_.SciezkaCzcionki()); // without the check report
            },
            KomunikatBleduZapisu, *opcje);
        Status(0, pdf ? StatusEksportPdf : StatusEksportDxf);
        if (!uwaga.empty()) Komunikat(uwaga);
    } catch (const std::exception& b) {
        // A write fault or an unreadable font file; the earlier file stays as it was.
        Komunikat(KomunikatBledu(b));
    }
    OdswiezWidok();
}

void TFORMA::GenerujPDF1Click() { Eksportuj(true); }
void TFORMA::MENU_Plik_EksportujClick() { Eksportuj(false); }

} // namespace wg
