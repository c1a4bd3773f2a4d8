/*
 * Writes a crossing's plan as DXF. It reads the coordinates and plan settings from the document's
 * trailing section and generates the plan. It copies the base map's elements from visible layers
 * under prefixed layer names. Both lists go to the DXF writer, with the origin given as easting
 * and northing and each colour mapped to the nearest table entry.
 */
#include "EksportPlanu.h"

#include "files/RysunekDxf.h"
#include "graphics/EksportDxfPlanu.h"
#include "podstawa/Komunikaty.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace wg {

namespace {

// The colour of the 256-colour table nearest to a drawing colour (0x00BBGGRR).
int NajblizszyKolorDxf(int32_t kolor) {
    // A missing colour maps to index 7, which is also the starting guess below.
    if (kolor == BrakKoloru) return 7;
    int najlepszy = 7;
    long long najmniej = -1;
    // Index 0 is skipped. The distance is the sum of squared differences of the three 8-bit
    // channels: red 200 against 190 adds 100. The loop stops early on an exact match.
    for (int i = 1; i < 256; ++i) {
        const int32_t k = KolorAci(i);
        long long d = 0;
        for (int b = 0; b < 24; b += 8) {
            const long long r = ((kolor >> b) & 0xFF) - ((k >> b) & 0xFF);
            d += r * r;
        }
        // Strict less-than keeps the lowest index among equally near colours.
        if (najmniej < 0 || d < najmniej) {
            najmniej = d;
            najlepszy = i;
        }
        if (d == 0) break;
    }
    return najlepszy;
}

} // namespace

void ZapiszPlanDxf(const TDokument& d, TPamiecPlanu& pamiec, std::ostream& wy, char separator,
                   const TUwagaEksportu& uwaga) {
    const std::optional<TWspolrzednePrzejscia> w = CzytajWspolrzedne(d.Rozszerzenia);
    // Throws before anything is written to the stream.
    if (!w) throw std::invalid_argument(KomunikatPlanBezWspolrzednych);
    const TPodkladMapy* m = pamiec.Podklad(d.Rozszerzenia);
    TDanePlanu dane;
    dane.Wspolrzedne = *w;
    // Without a base map, the origin is the entry point rounded to whole metres.
    dane.Poczatek = m ? m->Poczatek : TPunktGeodezyjny{std::round(w->Wejscie.X), std::round(w->Wejscie.Y)};
    dane.Ustawienia = CzytajUstawieniaPlanu(d.Rozszerzenia);
    dane.PunktyPomiaru = CzytajPunktyPomiaru(d.Rozszerzenia);
    // A horizontal scale of zero or below falls back to 500.
    dane.Skala = d.SkalaPozioma > 0 ? d.SkalaPozioma : 500;
    dane.Separator = separator;
    const TPlanPrzejscia plan = GenerujPlan(d, dane);

    // The map's visible layers, under their names with the prefix.
    GGrafika mapa;
    if (m) {
        std::vector<std::string> ukryte;
        for (const TWarstwaPodkladu& x : m->Warstwy)
            if (!x.Widoczna) ukryte.push_back(x.Nazwa);
        for (const GElement& e : m->Grafika.Elementy) {
            if (std::find(ukryte.begin(), ukryte.end(), e.Warstwa) != ukryte.end()) continue;
            GElement& n = mapa.DodajElement();
            n = e;
            n.Warstwa = PrzedrostekWarstwMapy + e.Warstwa;
        }
    }
    TPlanDxf p;
    p.Listy = {&mapa, &plan.Grafika};
    p.PoczatekX = dane.Poczatek.Y; // the easting
    p.PoczatekY = dane.Poczatek.X; // the northing
    p.Kolor = NajblizszyKolorDxf;
    ZapiszPlanDXF(wy, p, uwaga);
}

} // namespace wg
