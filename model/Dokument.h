#pragma once
// Everything a profile file stores, in one value: the profile, its settings, the title
// block and the finished drawing. Owned by the window, the command-line tool or a test.

#include "graphics/Grafika.h"
#include "model/Obiekty.h"
#include "model/Rozszerzenia.h"
#include "model/RysunkiWstawione.h"

#include <cstdint>
#include <string>
#include <vector>

namespace wg {

// Colour and line width of the five drawn groups, with the selected positions of the
// option boxes (stored in the profile file). Colours are 0x00BBGGRR.
struct TOpcjeRysowania {
    int32_t KolorRurociagu = 0x800080;
    int32_t KolorOslony = 0x808080;
    int32_t KolorTerenu = 0x008000;
    int32_t KolorKolizji = 0x0000FF;
    int32_t KolorWody = 0xFF0000;
    uint8_t GruboscRurociagu = 1;
    uint8_t GruboscOslony = 1;
    uint8_t GruboscTerenu = 1;
    uint8_t GruboscKolizji = 0;
    uint8_t GruboscWody = 0;
    // Selected items of the colour boxes at start-up, and of the width boxes (none).
    int32_t PozycjaKoloruRurociagu = 5;
    int32_t PozycjaKoloruOslony = 13;
    int32_t PozycjaKoloruTerenu = 2;
    int32_t PozycjaKoloruKolizji = 9;
    int32_t PozycjaKoloruWody = 12;
    int32_t PozycjaGrubosciRurociagu = -1;
    int32_t PozycjaGrubosciOslony = -1;
    int32_t PozycjaGrubosciTerenu = -1;
    int32_t PozycjaGrubosciKolizji = -1;
    int32_t PozycjaGrubosciWody = -1;

    bool operator==(const TOpcjeRysowania&) const = default;
};

// The title block: its stored position, the memo's box in window pixels and its lines.
struct TTabelka {
    int32_t TabelkaGora = 0;
    int32_t TabelkaLewa = 0;
    bool TabelkaUstawiona = false;
    int32_t Gora = 0;
    int32_t Lewa = 0;
    int32_t Wysokosc = 253;
    int32_t Szerokosc = 400;
    std::vector<std::string> Linie = LinieDomyslne();

    static std::vector<std::string> LinieDomyslne();
    bool operator==(const TTabelka&) const = default;
};

struct TDokument {
    TOdcinki Odcinki;
    double PoziomPorownawczy = 0.0;
    double PoziomWodyGruntowej = 0.0;
    uint16_t SkalaPozioma = 500;
    uint16_t SkalaPionowa = 100;
    int16_t RezerwowaA = 0;
    int16_t RezerwowaB = 0;
    int32_t RezerwowaC = 15;
    TOpcjeRysowania Opcje;
    TTabelka Tabelka;
    GGrafika GrafikaProfilu;
    GGrafika GrafikaTabelki;
    // Data of later features, kept in the file's trailing section.
    TRozszerzenia Rozszerzenia;
    // Drawings placed into the profile and the title block's logo (kept in the trailing
    // section's group "rysunki"; never in Rozszerzenia while the profile is open).
    TRysunkiProfilu Rysunki;

    bool operator==(const TDokument&) const = default;
};

} // namespace wg
