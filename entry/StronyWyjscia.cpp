#include "StronyWyjscia.h"

#include "TabelkaOpisowa.h"

#include "graphics/GraniceEksportu.h"
#include "graphics/MiernikTekstu.h"
#include "model/Dokument.h"
#include "model/RaportSprawdzenia.h"
#include "model/WrysujTab.h"

#include <memory>

namespace wg {

std::vector<GWarstwa> WarstwyRysunku(const TDokument& d, const GGrafika* tabelka,
                                     const std::vector<GWarstwa>& dodatkowe) {
    std::vector<GWarstwa> w;
    for (const GWarstwa& x : dodatkowe)
        if (x.Rodzaj == TRodzajWarstwy::PodRysunkiem) w.push_back(x);
    w.emplace_back(&d.GrafikaProfilu, TRodzajWarstwy::Rysunek);
    for (const GWarstwa& x : dodatkowe)
        if (x.Rodzaj != TRodzajWarstwy::PodRysunkiem) w.push_back(x);
    if (tabelka) w.emplace_back(tabelka, TRodzajWarstwy::Tabelka);
    return w;
}

GStrona StronaWidoku(const TDokument& d, const GGrafika* tabelka, const GGrafika* nakladka,
                     const std::vector<GWarstwa>& dodatkowe) {
    GStrona s{WarstwyRysunku(d, tabelka, dodatkowe), std::nullopt};
    if (nakladka) s.Warstwy.emplace_back(nakladka, TRodzajWarstwy::Nakladka);
    return s;
}

TZadanieWyjscia::TZadanieWyjscia(const TDokument& d, TOpcjeWyjscia o, MiernikTekstu* miernik)
    : raport_(std::move(o.Raport)), dodatkowe_(std::move(o.Dodatkowe)) {
    if (o.Tabelka) {
        if (o.WysokoscWidoku)
            NarysujTabelkeDoEksportu(d, *o.WysokoscWidoku, tabelka_);
        else
            WrysujTabDoEksportu(d, tabelka_);
    }
    GStrona rysunek{WarstwyRysunku(d, o.Tabelka ? &tabelka_ : nullptr, dodatkowe_), std::nullopt};
    if (!o.Arkusze) {
        strony_.push_back(std::move(rysunek));
        for (const GGrafika& g : raport_)
            strony_.push_back({{GWarstwa(&g, TRodzajWarstwy::Raport)},
                               GObszar{0.0, 0.0, SzerokoscStronyRaportu, WysokoscStronyRaportu}});
        return;
    }
    std::vector<const GGrafika*> listy;
    for (const GWarstwa& w : rysunek.Warstwy)
        if (w.Lista && w.Rodzaj != TRodzajWarstwy::Nakladka) listy.push_back(w.Lista);
    const TGraniceEksportu granice = GraniceEksportu(listy);
    const TUstawieniaArkuszy& u = *o.Arkusze;
    uklad_ = o.SzerokoscPapieru > 0 && o.WysokoscPapieru > 0
                 ? UkladArkuszy(granice, o.SzerokoscPapieru, o.WysokoscPapieru, u.Zakladka, u.Dopasuj)
                 : UkladArkuszy(granice, u);
    TDaneArkuszy dane;
    dane.NazwaPliku = o.NazwaPliku;
    dane.SkalaPozioma = d.SkalaPozioma;
    dane.SkalaPionowa = d.SkalaPionowa;
    if (!raport_.empty()) {
        dane.Dodatkowe = &raport_;
        dane.SzerokoscDodatkowych = SzerokoscStronyRaportu;
        dane.WysokoscDodatkowych = WysokoscStronyRaportu;
    }
    std::unique_ptr<MiernikTekstu> wlasny;
    if (!miernik) {
        wlasny = std::make_unique<MiernikTekstu>();
        miernik = wlasny.get();
    }
    arkusze_ = StronyArkuszy(listy, *uklad_, dane, *miernik);
    strony_ = arkusze_.Strony;
}

} // namespace wg
