#include "PasekSkali.h"

#include "entry/Edycja.h"
#include "podstawa/Komunikaty.h"
#include "model/Liczby.h"
#include "model/WrysujTab.h"

namespace wg {

void TOLP_cmbSkaPozChange(TKontekst& k, int skala) {
    WykonajKrok(k, NazwaKrokuSkaliPoziomej, [&] {
        k.Dokument.SkalaPozioma = static_cast<uint16_t>(skala);
        if (k.Dokument.Odcinki.empty()) return;
        RegenerujRysunek(k);
        k.Uzytkownik.Status(0, StatusParametryZmienione);
        // A placed title block goes to the new end of the profile, at its default left; its
        // top stays. One never placed stays so, and appears at its default place when shown.
        TTabelka& t = k.Dokument.Tabelka;
        if (t.TabelkaUstawiona) {
            int32_t gora = 0, lewa = 0;
            t.Lewa = PolozenieDomyslne(k.Dokument, k.Uzytkownik.Widok(), gora, lewa).Lewa;
            t.TabelkaLewa = lewa;
        }
        k.Uzytkownik.Odswiez();
    });
}

void TOLP_cmbSkaPioChange(TKontekst& k, int skala) {
    WykonajKrok(k, NazwaKrokuSkaliPionowej, [&] {
        k.Dokument.SkalaPionowa = static_cast<uint16_t>(skala);
        if (k.Dokument.Odcinki.empty()) return;
        RegenerujRysunek(k);
        k.Uzytkownik.Status(0, StatusParametryZmienione);
    });
}

bool TOLP_edtPozPorExit(TKontekst& k, const std::string& tekst) {
    double poziom = 0.0;
    try {
        poziom = TekstNaLiczbe(tekst, k.Separator);
    } catch (const BladKonwersji& b) {
        k.Uzytkownik.Komunikat(TekstKomunikatu(KomunikatPoziomuPorownawczego, {b.Tekst()}));
        return false;
    }
    WykonajKrok(k, NazwaKrokuPoziomu, [&] {
        k.Dokument.PoziomPorownawczy = poziom;
        if (k.Dokument.Odcinki.empty()) return;
        RegenerujRysunek(k);
        k.Uzytkownik.Status(0, StatusParametryZmienione);
    });
    return true;
}

} // namespace wg
