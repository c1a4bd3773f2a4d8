#include "ParametryPrzejscia.h"

#include "entry/Edycja.h"
#include "graphics/Komunikaty.h"

namespace wg {

bool UstawParametryHydrauliki(TKontekst& k, const TParametryHydrauliki& p) {
    if (k.Dokument.Odcinki.empty()) {
        k.Uzytkownik.Komunikat(KomunikatBrakProfilu);
        return false;
    }
    return WykonajKrok(k, NazwaKrokuHydrauliki, [&] {
        ZapiszParametryHydrauliki(p, k.Dokument.Rozszerzenia);
        return true;
    });
}

} // namespace wg
