#include "OpcjeRysowania.h"

#include "entry/Edycja.h"

namespace wg {

namespace {

// The colour of a box's item; a position outside the list keeps the colour.
void Kolor(int32_t pozycja, int32_t& kolor) {
    if (pozycja >= 0 && pozycja < static_cast<int32_t>(KoloryStandardowe.size()))
        kolor = KoloryStandardowe[static_cast<size_t>(pozycja)].Kolor;
}

// A width box holds four items; a stored position outside them selects nothing.
constexpr int32_t LiczbaGrubosci = 4;
bool Wybrana(int32_t pozycja) { return pozycja >= 0 && pozycja < LiczbaGrubosci; }

// Item i of a width box stands for the width i + 1; no selection gives 0.
uint8_t Grubosc(int32_t pozycja) { return static_cast<uint8_t>(Wybrana(pozycja) ? pozycja + 1 : 0); }

} // namespace

void UstawNazwyKolorow(TOpcjeRysowania& o) {
    o.PozycjaKoloruRurociagu = 5;
    o.PozycjaKoloruOslony = 13;
    o.PozycjaKoloruKolizji = 9;
    o.PozycjaKoloruTerenu = 2;
    o.PozycjaKoloruWody = 12;
}

namespace {

void ZmienOpcje(TKontekst& k) {
    TOpcjeRysowania& o = k.Dokument.Opcje;
    Kolor(o.PozycjaKoloruRurociagu, o.KolorRurociagu);
    Kolor(o.PozycjaKoloruOslony, o.KolorOslony);
    Kolor(o.PozycjaKoloruTerenu, o.KolorTerenu);
    Kolor(o.PozycjaKoloruKolizji, o.KolorKolizji);
    Kolor(o.PozycjaKoloruWody, o.KolorWody);
    o.GruboscRurociagu = Grubosc(o.PozycjaGrubosciRurociagu);
    o.GruboscOslony = Grubosc(o.PozycjaGrubosciOslony);
    o.GruboscTerenu = Grubosc(o.PozycjaGrubosciTerenu);
    o.GruboscKolizji = Grubosc(o.PozycjaGrubosciKolizji);
    o.GruboscWody = Grubosc(o.PozycjaGrubosciWody);
    RegenerujRysunek(k);
}

} // namespace

void MENU_Narzedzia_OpcjeClick(TKontekst& k) {
    if (k.Opcje.Widoczny) {
        k.Opcje.Widoczny = false;
        k.Uzytkownik.Odswiez();
        return;
    }
    k.Opcje.Widoczny = true;
    TOpcjeRysowania& o = k.Dokument.Opcje;
    for (int32_t* p : {&o.PozycjaGrubosciRurociagu, &o.PozycjaGrubosciOslony, &o.PozycjaGrubosciTerenu,
                       &o.PozycjaGrubosciKolizji, &o.PozycjaGrubosciWody})
        if (!Wybrana(*p)) *p = 0;
}

void OPCJE_btnZmienClick(TKontekst& k) {
    WykonajKrok(k, NazwaKrokuOpcji, [&] { ZmienOpcje(k); });
}


void OPCJE_btnZamknijClick(TKontekst& k) {
    k.Opcje.Widoczny = false;
    k.Uzytkownik.Odswiez();
}

} // namespace wg
