#include "EksportRysunku.h"

#include "ParametryCli.h"

#include "files/BladPliku.h"
#include "files/OperacjePlikowe.h"
#include "graphics/EksportDxf.h"
#include "graphics/EksportPdf.h"
#include "graphics/MiernikTekstu.h"
#include "model/Generowanie.h"
#include "model/PlanZerdzi.h"
#include "model/RaportSprawdzenia.h"
#include "model/Sprawdzenie.h"
#include "model/WrysujTab.h"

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

} // namespace

void RegenerujPrzedEksportem(TDokument& d, const TWywolanie& w) {
    MiernikTekstu miernik;
    TSrodowiskoGeneracji s{miernik, w.Separator, [&](const std::string& k) { w.Bledy << "Uwaga: " << k << '\n'; }};
    RegenerujPoZmianieDanych(d, s);
}

void ZapiszDxf(const TDokument& d, const std::string& sciezka, const TWywolanie& w) {
    const TListy listy(d, w);
    std::ostringstream tresc;
    ZapiszDokumentDXF(tresc, listy.Listy, 0.0, 0.0, [&](const std::string& u) { w.Bledy << "Uwaga: " << u << '\n'; });
    ZapiszPlik(sciezka, tresc.str(), KomunikatBleduZapisu);
}

void ZapiszPdf(const TDokument& d, const std::string& sciezka, const TWywolanie& w) {
    const TListy listy(d, w);
    MiernikTekstu miernik; // the PDF embeds the font the texts were measured with
    std::ostringstream tresc;
    if (w.Ma("--sprawdzenie")) {
        // The drawing's page, then the check report and the rod plan on A4 pages.
        const TParametrySprawdzenia p = ParametryZOpcji(w);
        const std::vector<GGrafika> raport =
            StronyRaportu(d, p, SprawdzProjekt(d, p), PlanZerdzi(d, p), miernik);
        std::vector<TStronaPdf> strony{{listy.Listy}};
        for (const GGrafika& g : raport)
            strony.push_back({{&g}, true, 0.0, 0.0, SzerokoscStronyRaportu, WysokoscStronyRaportu});
        ZapiszStronyPDF(tresc, strony, miernik.SciezkaCzcionki());
    } else {
        ZapiszDokumentPDF(tresc, listy.Listy, miernik.SciezkaCzcionki());
    }
    ZapiszPlik(sciezka, tresc.str(), KomunikatBleduZapisu);
}

} // namespace wg::cli
