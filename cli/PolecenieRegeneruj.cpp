/*
 * Loads a profile, regenerates it as after a data change, and saves it to a .wgf file. The output
 * extension is checked before loading, and regeneration warnings go to the error stream prefixed
 * "Uwaga: ".
 */
#include "Polecenia.h"

#include "files/Profil.h"
#include "podstawa/Komunikaty.h"
#include "graphics/MiernikTekstu.h"
#include "model/Generowanie.h"

namespace wg::cli {

int Regeneruj(const TWywolanie& w) {
    w.WymagajPozycyjnych(2);
    const std::string& wyjscie = w.Pozycyjne[1];
    if (Rozszerzenie(wyjscie) != ".wgf")
        throw BladUzycia(TekstKomunikatu(BladCliRozszerzenieWgf, {"regeneruj", wyjscie}));
    TDokument d;
    ZaladujProfil(w.Pozycyjne[0], d);
    MiernikTekstu miernik;
    TSrodowiskoGeneracji s{miernik, w.Separator, [&](const std::string& k) { w.Bledy << "Uwaga: " << k << '\n'; }};
    RegenerujPoZmianieDanych(d, s);
    ZapiszProfil(d, wyjscie);
    return KodSukces;
}

} // namespace wg::cli
