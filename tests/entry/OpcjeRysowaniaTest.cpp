/*
 * Drives the drawing-options dialog through the PanelTest fixture. Opening it from the Narzędzia
 * menu loads the boxes from the document's options. Zmień writes the chosen colours and widths
 * into d.Opcje and redraws, Zamknij hides it without applying anything, and a second menu click
 * while it is open hides it as well.
 */
#include "Rejestrator.h"

#include "entry/OpcjeRysowania.h"

using namespace wg;

namespace {

TEST_F(PanelTest, OptionsAppliedRightAfterStart) {
    UstawNazwyKolorow(d.Opcje);
    EXPECT_EQ(KoloryStandardowe[static_cast<size_t>(d.Opcje.PozycjaKoloruOslony)].Nazwa, std::string("Purpurowy"));
    // Only the colour's position has been set at this point; the applied colour still holds its
    // starting value until Zmień is pressed.
    EXPECT_EQ(d.Opcje.KolorOslony, 0x808080); // drawn grey until applied
    MENU_Narzedzia_OpcjeClick(k);
    EXPECT_TRUE(s.Opcje.Widoczny);
    OPCJE_btnZmienClick(k);
    const TOpcjeRysowania& o = d.Opcje;
    EXPECT_EQ(o.KolorOslony, 0xFF00FF);
    EXPECT_EQ(o.KolorRurociagu, 0x800080);
    EXPECT_EQ(o.KolorTerenu, 0x008000);
    EXPECT_EQ(o.KolorKolizji, 0x0000FF);
    EXPECT_EQ(o.KolorWody, 0xFF0000);
    // All five widths come out as 1 after the first Zmień.
    for (uint8_t g : {o.GruboscRurociagu, o.GruboscOslony, o.GruboscTerenu, o.GruboscKolizji, o.GruboscWody})
        EXPECT_EQ(g, 1);
    // Without a profile only the legend is drawn.
    EXPECT_EQ(d.GrafikaProfilu.Elementy.size(), 22u);
    EXPECT_TRUE(s.Opcje.Widoczny);
}

TEST_F(PanelTest, OptionsShownInTheDrawingOnlyAfterZmien) {
    UtworzNaglowek();
    ASSERT_TRUE(DodajOdcinek("20", "10", "10"));
    MENU_Narzedzia_OpcjeClick(k);
    d.Opcje.PozycjaGrubosciRurociagu = 3;
    d.Opcje.PozycjaKoloruRurociagu = 0;
    const GGrafika przed = d.GrafikaProfilu;
    // Closing applies nothing, so the drawing and the applied width stay as they were, while the
    // boxes keep the changed positions.
    OPCJE_btnZamknijClick(k);
    EXPECT_FALSE(s.Opcje.Widoczny);
    EXPECT_EQ(d.GrafikaProfilu, przed);
    EXPECT_EQ(d.Opcje.GruboscRurociagu, 1);

    MENU_Narzedzia_OpcjeClick(k);
    EXPECT_EQ(d.Opcje.PozycjaGrubosciRurociagu, 3); // the boxes keep the choice
    const double poziom = d.PoziomPorownawczy = 42.0;
    OPCJE_btnZmienClick(k);
    // Position 3 gives width 4 here, as position 0 gives width 1 in the first test.
    EXPECT_EQ(d.Opcje.GruboscRurociagu, 4);
    EXPECT_EQ(d.Opcje.KolorRurociagu, 0x000000);
    EXPECT_EQ(d.PoziomPorownawczy, poziom); // options do not move the reference level
    bool gruba = false;
    for (const GElement& e : d.GrafikaProfilu.Elementy) gruba = gruba || (e.Grubosc == 4 && e.Kolor == 0);
    EXPECT_TRUE(gruba);
    // A menu click while the dialog is open closes it.
    MENU_Narzedzia_OpcjeClick(k);
    EXPECT_FALSE(s.Opcje.Widoczny);
}

TEST_F(PanelTest, AWidthPositionTheBoxDoesNotHoldCountsAsNoSelection) {
    // Positions come from the profile file unchecked; a width box has four items only.
    for (int32_t pozycja : {4, 255, 2147483647, -7}) {
        SCOPED_TRACE(pozycja);
        d.Opcje.PozycjaGrubosciWody = pozycja;
        // Hidden first, so that each menu click opens the dialog and reloads the boxes from the
        // positions.
        s.Opcje.Widoczny = false;
        MENU_Narzedzia_OpcjeClick(k);
        EXPECT_EQ(d.Opcje.PozycjaGrubosciWody, 0);
        OPCJE_btnZmienClick(k);
        EXPECT_EQ(d.Opcje.GruboscWody, 1);
    }
}

} // namespace
