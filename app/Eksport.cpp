// "Eksportuj PDF" and "Eksportuj DXF": the drawing, with the title block when its
// check box asks for it (and the PDF with the check report when its panel asks for it),
// into a file the user chooses.
#include "app/Forma.h"
#include "app/PanelSprawdzenia.h"

#include "entry/KomendyPlikow.h"

#include "files/BladPliku.h"
#include "files/OperacjePlikowe.h"
#include "graphics/EksportDxf.h"
#include "graphics/EksportPdf.h"
#include "podstawa/Komunikaty.h"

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
    try {
        TOpcjeWyjscia o = OpcjeWyjscia(pdf ? Stan.Tabelka.EksportujDoPDF : Stan.Tabelka.EksportujDoDXF);
        if (pdf && Sprawdzenie) o.Raport = Sprawdzenie->StronyRaportuPdf();
        const TZadanieWyjscia zadanie(Dokument, std::move(o), &miernik_);
        std::string uwaga; // the first text cut to the DXF limit, shown once
        ZapiszPlikZeStrumienia(
            *plik,
            [&](std::ostream& tresc) {
                if (pdf) {
                    GWyjsciePdf wy(tresc, miernik_.SciezkaCzcionki());
                    Wyprowadz(zadanie.Strony(), wy);
                } else {
                    GWyjscieDxf wy(tresc, 0.0, 0.0, [&](const std::string& u) {
                        if (uwaga.empty()) uwaga = u;
                    });
                    Wyprowadz(zadanie.Strony(), wy);
                }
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
