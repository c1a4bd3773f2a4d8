/*
 * Stores the crossing's hydraulic and pullback parameters in the document's extension data, each
 * as one history step. Both go through Ustaw, which refuses with a message when the document has
 * no segments.
 */
#include "ParametryPrzejscia.h"

#include "entry/Edycja.h"
#include "podstawa/Komunikaty.h"

namespace wg {

namespace {

// The result is WykonajKrok's own result. The step body always reports success once zapisz has
// run.
template <class F> bool Ustaw(TKontekst& k, const char* nazwa, F&& zapisz) {
    if (k.Dokument.Odcinki.empty()) {
        k.Uzytkownik.Komunikat(KomunikatBrakProfilu);
        return false;
    }
    return WykonajKrok(k, nazwa, [&] {
        zapisz(k.Dokument.Rozszerzenia);
        return true;
    });
}

} // namespace

bool UstawParametryHydrauliki(TKontekst& k, const TParametryHydrauliki& p) {
    return Ustaw(k, NazwaKrokuHydrauliki, [&](TRozszerzenia& r) { ZapiszParametryHydrauliki(p, r); });
}

bool UstawParametryWciagania(TKontekst& k, const TParametryWciagania& p) {
    return Ustaw(k, NazwaKrokuWciagania, [&](TRozszerzenia& r) { ZapiszParametryWciagania(p, r); });
}

} // namespace wg
