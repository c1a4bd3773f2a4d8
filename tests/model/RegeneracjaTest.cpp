// A regeneration with the memory of the last one draws only what a change reaches; the list
// it leaves, the model it leaves and the culling index must be what a full regeneration gives.

#include "MiernikTestowy.h"

#include "bench/DuzeProfile.h"
#include "model/Generowanie.h"
#include "model/PamiecRysunku.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace wg;

namespace {

// One named edit of the document; the loop below regenerates after it through
// RegenerujPoZmianieDanych when PoZmianieDanych is set, else through Regeneruj.
struct TZmiana {
    const char* Nazwa;
    std::function<void(TDokument&)> Zmien;
    bool PoZmianieDanych = true; // else options and scales: the reference level is kept
};

// Elements in view by a brute-force look at every element.
std::vector<uint32_t> Nachodzace(const GGrafika& g, double lewa, double prawa, double dol, double gora) {
    // Checks every element's box against the window with strict inequalities, so a box that only
    // touches an edge is left out; indices come out ascending, and the index must return exactly
    // this list.
    std::vector<uint32_t> w;
    for (size_t i = 0; i < g.Elementy.size(); ++i) {
        const GElement& e = g.Elementy[i];
        if (e.MinX < prawa && e.MinY < gora && e.MaxX > lewa && e.MaxY > dol) w.push_back(static_cast<uint32_t>(i));
    }
    return w;
}

} // namespace

TEST(RegeneracjaZPamiecia, GivesWhatAFullRegenerationGivesForEveryKindOfEdit) {
    TDokument d = bench::DuzyProfil({60, 900, 90});
    // Makes the existing level differ from the design one at ordinate 450, so the later edit that
    // sets them equal changes something.
    d.Odcinki.front().Rzedne[450].TerenIstniejacy += 0.2;
    // One memory serves every edit in turn: each regeneration with it starts from what the
    // previous one left.
    TPamiecRysunku pamiec;
    std::vector<std::string> komunikaty, komunikatyPelne;
    const TSrodowiskoGeneracji zPamiecia{MiernikTestowy(), ',', [&](const std::string& t) { komunikaty.push_back(t); },
                                         &pamiec};
    const TSrodowiskoGeneracji pelna{MiernikTestowy(), ',', [&](const std::string& t) { komunikatyPelne.push_back(t); }};
    RegenerujPoZmianieDanych(d, zPamiecia);

    // Both helpers return references into the document passed in, so each edit changes the copy it
    // is given.
    auto odcinek = [](TDokument& d, size_t i) -> TOdcinek& { return d.Odcinki[i]; };
    auto rzedne = [](TDokument& d) -> std::vector<TRzedna>& { return d.Odcinki.front().Rzedne; };
    // The edits build on one another in order: the length edit is undone by the next one, the
    // segment length edit after the scale change runs at the new scale, and the last two empty the
    // ordinates and then the whole profile.
    const std::vector<TZmiana> zmiany = {
        {"nothing", [](TDokument&) {}},
        {"segment length", [&](TDokument& d) { odcinek(d, 5).Dlugosc += 3.7; }},
        {"segment length back", [&](TDokument& d) { odcinek(d, 5).Dlugosc -= 3.7; }},
        {"end angle of a sag",
         [&](TDokument& d) {
             // Both sides of the joint turn by the same 0.5, so segment 11's end angle still
             // equals segment 12's start angle.
             odcinek(d, 11).KatKonca += 0.5;
             odcinek(d, 12).KatPoczatku += 0.5;
         }},
        {"ordinate level", [&](TDokument& d) { rzedne(d)[100].TerenProjektowany += 0.4; }},
        {"existing level meets the design one",
         [&](TDokument& d) { rzedne(d)[450].TerenIstniejacy = rzedne(d)[450].TerenProjektowany; }},
        {"ordinate added",
         [&](TDokument& d) {
             // A copy of ordinate 200, moved 0.5 m on and raised 1 m, goes in right after the
             // ordinate it was copied from.
             TRzedna r = rzedne(d)[200];
             r.Odleglosc += 0.5;
             r.TerenIstniejacy += 1.0;
             rzedne(d).insert(rzedne(d).begin() + 201, r);
         }},
        {"ordinate removed", [&](TDokument& d) { rzedne(d).erase(rzedne(d).begin() + 300); }},
        {"first and last ordinates removed",
         [&](TDokument& d) {
             rzedne(d).erase(rzedne(d).begin());
             rzedne(d).pop_back();
         }},
        {"collision added",
         [&](TDokument& d) {
             d.Odcinki.front().Kolizje.insert(d.Odcinki.front().Kolizje.begin() + 10,
                                              TKolizja{300, 250.0, 113.0, "Wodociąg"});
         }},
        {"collision moved", [&](TDokument& d) { d.Odcinki.front().Kolizje[40].Odleglosc += 2.0; }},
        {"collision removed",
         [&](TDokument& d) { d.Odcinki.front().Kolizje.erase(d.Odcinki.front().Kolizje.begin() + 3); }},
        {"segment inserted",
         [&](TDokument& d) {
             // A copy of segment 20 with a 7 m length goes in before it.
             TOdcinek s = odcinek(d, 20);
             s.Dlugosc = 7.0;
             d.Odcinki.insert(d.Odcinki.begin() + 20, s);
         }},
        {"segment removed", [&](TDokument& d) { d.Odcinki.erase(d.Odcinki.begin() + 30); }},
        {"last segment past the exit", [&](TDokument& d) { d.Odcinki.back().Dlugosc += 40.0; }},
        {"entry level", [&](TDokument& d) { d.Odcinki.front().WezelPoczatkowy.TerenProjektowany += 0.3; }},
        {"reference level moves", [&](TDokument& d) { rzedne(d)[600].TerenProjektowany -= 12.0; }},
        {"watercourse", [&](TDokument& d) {
             d.Odcinki.front().CiekWodny = 1;
             d.Odcinki.front().RzednaLustraWody = 119.0;
         }},
        {"terrain colour", [](TDokument& d) { d.Opcje.KolorTerenu = 0x123456; }, false},
        {"pipe width", [](TDokument& d) { d.Opcje.GruboscRurociagu = 3; }, false},
        {"horizontal scale", [](TDokument& d) { d.SkalaPozioma = 1000; }, false},
        {"casing dropped", [](TDokument& d) { d.Odcinki.front().RuraOslonowa = false; }},
        {"segment length after the new scale", [&](TDokument& d) { odcinek(d, 2).Dlugosc += 1.1; }},
        {"every ordinate removed", [&](TDokument& d) { rzedne(d).clear(); }},
        {"profile emptied", [](TDokument& d) { d.Odcinki.clear(); }},
    };
    for (const TZmiana& z : zmiany) {
        SCOPED_TRACE(z.Nazwa);
        // The window keeps the index between repaints: it is built before the change.
        d.GrafikaProfilu.IndeksGranic.Nachodzace(d.GrafikaProfilu.Elementy, 0, 1e6, -1e6, 1e6);
        z.Zmien(d);
        // The copy is taken after the edit and before either regeneration, so both start from the
        // same data; only the environment differs.
        TDokument pelny = d;
        komunikaty.clear();
        komunikatyPelne.clear();
        if (z.PoZmianieDanych) {
            RegenerujPoZmianieDanych(d, zPamiecia);
            RegenerujPoZmianieDanych(pelny, pelna);
        } else {
            Regeneruj(d, zPamiecia);
            Regeneruj(pelny, pelna);
        }
        // Sizes and single elements first, so a failure names the first element that differs
        // before the whole-document comparison.
        ASSERT_EQ(d.GrafikaProfilu.Elementy.size(), pelny.GrafikaProfilu.Elementy.size());
        for (size_t i = 0; i < d.GrafikaProfilu.Elementy.size(); ++i)
            ASSERT_EQ(d.GrafikaProfilu.Elementy[i], pelny.GrafikaProfilu.Elementy[i]) << "element " << i;
        // Compares the whole document, which covers the model the regeneration rewrites as well as
        // the drawing.
        EXPECT_TRUE(d == pelny);
        // Messages are cleared above for each edit, so only this edit's messages are compared.
        EXPECT_EQ(komunikaty, komunikatyPelne);
        GGrafika& g = d.GrafikaProfilu;
        // The windows cover everything, two middle stretches and one starting left of zero, all
        // over the same vertical band.
        for (const auto& [lewa, prawa] : {std::pair{0.0, 1e7}, {700.0, 3000.0}, {5000.0, 9000.0}, {-10.0, 660.0}})
            EXPECT_EQ(g.IndeksGranic.Nachodzace(g.Elementy, lewa, prawa, -1000.0, 1200.0),
                      Nachodzace(g, lewa, prawa, -1000.0, 1200.0));
    }
}

// A list the memory did not make (loaded, restored, changed by other code) is made anew.
TEST(RegeneracjaZPamiecia, ListItDidNotMakeIsMadeAnew) {
    TDokument d = bench::DuzyProfil({12, 100, 10});
    TPamiecRysunku pamiec;
    const TSrodowiskoGeneracji s{MiernikTestowy(), ',', {}, &pamiec};
    RegenerujPoZmianieDanych(d, s);
    TDokument pelny = d;
    // The reference comes from a regeneration without memory.
    RegenerujPoZmianieDanych(pelny, {MiernikTestowy(), ',', {}});
    // An edited text with its Generacja cleared, an added element, a removed one and a whole new
    // list.
    const std::vector<std::function<void(GGrafika&)>> obce = {
        [](GGrafika& g) { g.Elementy[3].Tekst = "obcy"; g.Generacja = {}; },
        [](GGrafika& g) { g.DodajElement(); },
        [](GGrafika& g) { g.Elementy.pop_back(); },
        [](GGrafika& g) { g = GGrafika(); },
    };
    // Each foreign change goes into the list the previous regeneration rebuilt, so every case
    // starts from a complete drawing.
    for (const auto& zmien : obce) {
        zmien(d.GrafikaProfilu);
        RegenerujPoZmianieDanych(d, s);
        EXPECT_TRUE(d.GrafikaProfilu == pelny.GrafikaProfilu);
    }
}
