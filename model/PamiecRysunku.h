#pragma once
// The memory of the last generation of one document's drawing: the inputs of every piece
// (see CzesciRysunku.h) and how many elements it drew. A regeneration with it keeps the
// elements of the pieces whose inputs are the same, shifts those that only moved along
// (the segments after one whose length changed), draws the rest and splices them into the
// list in place, so that the list is element for element what a full generation gives.
//
// It knows the list it last made by the list's GGrafika::Generacja: a list loaded,
// restored by undo or filled by other code is generated in full once, and then kept up.

#include "graphics/Grafika.h"
#include "model/CzesciRysunku.h"
#include "model/Dokument.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace wg {

class TPamiecRysunku {
  public:
    // The next regeneration is a full one.
    void Zapomnij();

    // Regenerates d.GrafikaProfilu (as Regeneruj does) using and updating this memory.
    void Regeneruj(TDokument& d, const TSrodowiskoGeneracji& s);

  private:
    // What every piece of the drawing depends on besides its own inputs.
    struct TOgolne {
        uint64_t Poziom = 0; // the reference level's bits
        uint16_t SkalaPozioma = 0;
        uint16_t SkalaPionowa = 0;
        int32_t PoczatekY = 0;
        TOpcjeRysowania Opcje;
        char Separator = 0;
        const MiernikTekstu* Miernik = nullptr;
        bool operator==(const TOgolne&) const = default;
    };
    // A level (or its ordinate) of band 1: x, the design and the existing level's bits.
    struct TPoziom {
        int64_t x = 0;
        uint64_t Projektowany = 0;
        uint64_t Istniejacy = 0;
        bool operator==(const TPoziom&) const = default;
    };
    struct TKolizjaRysunku {
        uint16_t Srednica = 0;
        uint64_t Odleglosc = 0;
        uint64_t RzednaOsi = 0;
        std::string Opis;
        bool operator==(const TKolizjaRysunku&) const = default;
    };
    // What a segment's drawing reads of it (the bits of its numbers) and of its place.
    struct TKluczOdcinka {
        std::array<uint64_t, 10> Liczby{};
        uint8_t Rodzaj = 0; // 0 neither, 1 straight, 2 curved
        bool KatRosnie = false;
        bool Oslona = false;
        bool Pierwszy = false;
        bool Caly = false; // false: cut at the exit
        bool operator==(const TKluczOdcinka&) const = default;
    };
    struct TKawalekOdcinka {
        TKluczOdcinka Klucz;
        int64_t xS = 0;
        int64_t xE = 0;
        uint64_t Odleglosc = 0; // cumulative distance at the start, bits
        TLukOdcinka Luk;
        double OsKoncaPo = 0.0; // the end level as the drawing left it
        uint32_t Liczba = 0;
    };

    static TKluczOdcinka KluczOdcinka(const TOdcinek& s, bool oslona, bool pierwszy, bool caly);

    uint64_t znacznik_ = 0;
    size_t liczba_ = 0;
    TOgolne ogolne_;
    uint32_t legenda_ = 0;
    std::vector<TPunktProfilu> teren_;
    std::vector<uint8_t> liczbyTerenu_;
    uint32_t wodyIOpisy_ = 0;
    std::vector<TKolizjaRysunku> kolizje_;
    uint32_t krawedzie_ = 0;
    std::vector<TPoziom> rzedne_;
    std::vector<uint8_t> liczbyPoziomow_;
    uint32_t pionowe_ = 0;
    uint32_t zakonczenie_ = 0;
    std::vector<TKawalekOdcinka> odcinki_;
};

} // namespace wg
