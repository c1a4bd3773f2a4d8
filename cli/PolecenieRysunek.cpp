// wiertograf-cli rysunek: a DXF or WMF drawing into the program's own drawing file, its
// units kept (the coordinates are the file's own, one drawing unit per unit of the file).

#include "Polecenia.h"

#include "files/RysunekDxf.h"
#include "files/RysunekWgr.h"
#include "files/RysunekWmf.h"
#include "podstawa/Komunikaty.h"
#include "graphics/RysunekDoGrafiki.h"

namespace wg::cli {

int Rysunek(const TWywolanie& w) {
    w.WymagajPozycyjnych(2);
    const std::string& wejscie = w.Pozycyjne[0];
    const std::string& wyjscie = w.Pozycyjne[1];
    const std::string rodzaj = Rozszerzenie(wejscie);
    if (rodzaj != ".dxf" && rodzaj != ".wmf")
        throw BladUzycia(TekstKomunikatu(BladCliFormatWejscia, {wejscie, ".dxf, .wmf"}));
    if (Rozszerzenie(wyjscie) != ".wgr") throw BladUzycia(TekstKomunikatu(BladCliFormatWyjscia, {wyjscie, ".wgr"}));

    const TRysunek r = rodzaj == ".dxf" ? WczytajRysunekDxf(wejscie) : WczytajRysunekWmf(wejscie);
    TRysunekWgr plik;
    plik.MetrowNaJednostke = r.MetrowNaJednostke;
    TPrzeksztalcenieRysunku p;
    p.TylkoWidoczneWarstwy = false; // layers that are off stay in the file, with their objects
    const TWynikWstawienia wynik = WstawRysunek(r, p, plik.Grafika);
    if (wynik.PozaZakresem > 0)
        w.Bledy << "Uwaga: " << TekstKomunikatu(KomunikatRysunekPozaZakresem, {std::to_string(wynik.PozaZakresem)}) << '\n';
    ZapiszRysunekWgr(plik, wyjscie);
    std::string pominiete;
    for (const auto& [typ, ile] : r.Pominiete) pominiete += (pominiete.empty() ? "" : ", ") + std::to_string(ile) + " × " + typ;
    w.Wyjscie << TekstKomunikatu(StatusRysunekZapisany,
                                 {std::to_string(plik.Grafika.Elementy.size()), pominiete.empty() ? "brak" : pominiete})
              << '\n';
    return KodSukces;
}

} // namespace wg::cli
