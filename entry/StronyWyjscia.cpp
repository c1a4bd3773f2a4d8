/*
 * Builds the pages of an output from the document. The layers of the profile's drawing are stacked
 * in a fixed order, and a plan of the crossing can join them or stand alone. A report can follow
 * as extra pages, or the whole can be cut into paper sheets. TZadanieWyjscia owns the title block,
 * the plan and, when it is not given one, the plan's memory, so every layer pointer on its pages
 * points into the object itself or into the document.
 */
#include "StronyWyjscia.h"

#include "TabelkaOpisowa.h"

#include "graphics/GraniceEksportu.h"
#include "graphics/MiernikTekstu.h"
#include "model/Dokument.h"
#include "model/RaportSprawdzenia.h"
#include "model/Generowanie.h"
#include "model/WrysujTab.h"
#include "podstawa/Komunikaty.h"

#include <memory>
#include <stdexcept>

namespace wg {

std::vector<GWarstwa> WarstwyRysunku(const TDokument& d, const GGrafika* tabelka,
                                     const std::vector<GWarstwa>& dodatkowe) {
    // The drawings placed into the profile, under or over its drawing, as the document
    // keeps them: next to the profile's own drawing, inside the layers added around it.
    const auto wstawione = [&](std::vector<GWarstwa>& w, bool nad) {
        for (const TRysunekWstawiony& r : d.Rysunki.Wstawione)
            if (r.Rysunek && !r.Miejsce.Ukryty && r.Miejsce.NadRysunkiem == nad)
                w.emplace_back(&UmieszczonyRysunek(d, r), nad ? TRodzajWarstwy::NadRysunkiem : TRodzajWarstwy::PodRysunkiem);
    };
    // Bottom to top: extra layers meant for below the drawing, inserted drawings placed under it,
    // the profile, inserted drawings placed over it, the other extra layers, then the title block
    // and its logo.
    std::vector<GWarstwa> w;
    for (const GWarstwa& x : dodatkowe)
        if (x.Rodzaj == TRodzajWarstwy::PodRysunkiem) w.push_back(x);
    wstawione(w, false);
    w.emplace_back(&d.GrafikaProfilu, TRodzajWarstwy::Rysunek);
    wstawione(w, true);
    for (const GWarstwa& x : dodatkowe)
        if (x.Rodzaj != TRodzajWarstwy::PodRysunkiem) w.push_back(x);
    if (tabelka) {
        w.emplace_back(tabelka, TRodzajWarstwy::Tabelka);
        // The logo in the title block's box, part of the title block.
        if (const std::optional<TLogoTabelki>& logo = d.Rysunki.Logo; logo && !logo->Miejsce.Ukryte)
            if (const GGrafika* l = UmieszczoneLogo(*logo, *tabelka)) w.emplace_back(l, TRodzajWarstwy::Tabelka);
    }
    return w;
}

GStrona StronaWidoku(const TDokument& d, const GGrafika* tabelka, const GGrafika* nakladka,
                     const std::vector<GWarstwa>& dodatkowe) {
    // A view page has no fixed area (nullopt); the overlay goes last, on top of everything.
    GStrona s{WarstwyRysunku(d, tabelka, dodatkowe), std::nullopt};
    if (nakladka) s.Warstwy.emplace_back(nakladka, TRodzajWarstwy::Nakladka);
    return s;
}

GStrona StronaPlanu(const TRysunekPlanu& p, const GGrafika* nakladka) {
    GStrona s;
    for (const GGrafika* g : ListyPlanu(p)) s.Warstwy.emplace_back(g, TRodzajWarstwy::Plan);
    if (nakladka) s.Warstwy.emplace_back(nakladka, TRodzajWarstwy::Nakladka);
    return s;
}

TZadanieWyjscia::TZadanieWyjscia(const TDokument& d, TOpcjeWyjscia o, MiernikTekstu* miernik)
    : raport_(std::move(o.Raport)), dodatkowe_(std::move(o.Dodatkowe)) {
    // A plan-only output has no title block. A given view height chooses NarysujTabelkeDoEksportu
    // over WrysujTabDoEksportu.
    if (o.Tabelka && o.Rysunek != TRysunekWyjscia::Plan) {
        if (o.WysokoscWidoku)
            NarysujTabelkeDoEksportu(d, *o.WysokoscWidoku, tabelka_);
        else
            WrysujTabDoEksportu(d, tabelka_);
    }
    GStrona rysunek{WarstwyRysunku(d, o.Tabelka ? &tabelka_ : nullptr, dodatkowe_), std::nullopt};
    if (o.Rysunek != TRysunekWyjscia::Profil) {
        TPamiecPlanu* pamiec = o.PamiecPlanu;
        if (!pamiec) {
            // A memory of its own is kept in pamiec_, because the plan's map pointer points into
            // that memory.
            pamiec_ = std::make_unique<TPamiecPlanu>();
            pamiec = pamiec_.get();
        }
        const DPunkt wejscie{double(SzerokoscLegendy), 0.0};
        if (o.Rysunek == TRysunekWyjscia::Plan) {
            plan_ = RysujPlan(d, *pamiec, TUlozeniePlanu::WzdluzPrzewiertu, wejscie, o.Separator);
            // The plan replaces the profile's layers; its band is 0, which keeps the whole map.
            rysunek.Warstwy.clear();
        } else {
            // Drawn once to learn how far the plan reaches below its line, then above the
            // profile's top with a gap between.
            const double pas = MetryPapieru(PasPlanuNadProfilem, d.SkalaPozioma > 0 ? d.SkalaPozioma : 500);
            plan_ = RysujPlan(d, *pamiec, TUlozeniePlanu::WzdluzPrzewiertu, wejscie, o.Separator, pas);
            if (plan_) {
                std::vector<const GGrafika*> profil;
                for (const GWarstwa& w : rysunek.Warstwy)
                    if (w.Lista) profil.push_back(w.Lista);
                const TGraniceEksportu gp = GraniceEksportu(profil);
                const TGraniceEksportu gl = GraniceEksportu(ListyPlanu(*plan_));
                const double gora = gp.Puste ? 0.0 : gp.MaxY;
                const double dol = gl.Puste ? 0.0 : gl.MinY;
                // The second entry y puts the plan's lowest point OdstepPlanu above the profile's
                // top. With the top at 120 and the plan reaching down to -40, the entry sits at
                // 120 + OdstepPlanu + 40.
                plan_ = RysujPlan(d, *pamiec, TUlozeniePlanu::WzdluzPrzewiertu,
                                  {wejscie.x, gora + OdstepPlanu - dol}, o.Separator, pas);
            }
        }
        // Either pass gives nothing when the profile has no coordinates, and the output is then
        // refused.
        if (!plan_) throw std::invalid_argument(KomunikatPlanBezWspolrzednych);
        for (const GGrafika* g : ListyPlanu(*plan_)) rysunek.Warstwy.emplace_back(g, TRodzajWarstwy::Plan);
    }
    if (!o.Arkusze) {
        strony_.push_back(std::move(rysunek));
        // Each report graphic gets a page of its own with the report's fixed size.
        for (const GGrafika& g : raport_)
            strony_.push_back({{GWarstwa(&g, TRodzajWarstwy::Raport)},
                               GObszar{0.0, 0.0, SzerokoscStronyRaportu, WysokoscStronyRaportu}});
        return;
    }
    std::vector<const GGrafika*> listy;
    // Overlays do not count toward the sheets' bounds.
    for (const GWarstwa& w : rysunek.Warstwy)
        if (w.Lista && w.Rodzaj != TRodzajWarstwy::Nakladka) listy.push_back(w.Lista);
    const TGraniceEksportu granice = GraniceEksportu(listy);
    const TUstawieniaArkuszy& u = *o.Arkusze;
    // The paper size is used only when both dimensions are above 0; otherwise the sheet settings
    // lay out the sheets.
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
    // A text measurer made here lives only for this call.
    arkusze_ = StronyArkuszy(listy, *uklad_, dane, *miernik);
    strony_ = arkusze_.Strony;
}

} // namespace wg
