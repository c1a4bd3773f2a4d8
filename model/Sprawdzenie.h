#pragma once
// Design checks of a crossing: pure functions of the document and the settings. Each
// rule lives in a file of its own and appends its findings; SprawdzProjekt runs them all.

#include "model/Dokument.h"
#include "model/OsPrzewiertu.h"
#include "model/ParametrySprawdzenia.h"

#include <string>

namespace wg {

// What the rules share: the document, the settings, the axis and the terrain.
struct TDaneSprawdzenia {
    TDaneSprawdzenia(const TDokument& d, const TParametrySprawdzenia& p);
    const TOdcinek& Naglowek() const { return Dokument.Odcinki.front(); }
    // The reamed hole's diameter (m): of the casing when there is one, else of the pipe.
    double SrednicaOtworu() const;

    const TDokument& Dokument;
    const TParametrySprawdzenia& Parametry;
    TOsPrzewiertu Os;
    TTerenPrzewiertu Teren;
};

// Minimum bend radius of a pipe from its type text and outside diameter (m). `opis`
// receives the pipe's words for the messages, `wspolczynnik` the factor used.
double PromienMinimalnyRury(const std::string& typ, double srednica, bool oslona, const TParametrySprawdzenia& p,
                            std::string& opis, double& wspolczynnik);
// SDR from a type text ("SDR11", "SDR 13,6", "SDR7.4"); false when it names none.
bool OdczytajSdr(const std::string& typ, double& sdr);
// Factor of a PE pipe's minimum radius for an SDR (without a fitting in the bend).
double WspolczynnikPe(double sdr);

void SprawdzKoniecPrzewiertu(const TDaneSprawdzenia& d, TWynikiSprawdzenia& wyniki);
void SprawdzPozaProfilem(const TDaneSprawdzenia& d, TWynikiSprawdzenia& wyniki);
void SprawdzPromienie(const TDaneSprawdzenia& d, TWynikiSprawdzenia& wyniki);
void SprawdzKaty(const TDaneSprawdzenia& d, TWynikiSprawdzenia& wyniki);
void SprawdzPrzykrycie(const TDaneSprawdzenia& d, TWynikiSprawdzenia& wyniki);
void SprawdzOdstepyOdKolizji(const TDaneSprawdzenia& d, TWynikiSprawdzenia& wyniki);
void SprawdzWodeGruntowa(const TDaneSprawdzenia& d, TWynikiSprawdzenia& wyniki);

// Every rule, in the order above; nothing for a profile without segments.
TWynikiSprawdzenia SprawdzProjekt(const TDokument& d, const TParametrySprawdzenia& p);

// Counts by level, and the summary line of the message list.
int LiczbaWynikow(const TWynikiSprawdzenia& w, TPoziom poziom);
std::string PodsumowanieSprawdzenia(const TWynikiSprawdzenia& w);

// A number in a Polish sentence: decimal comma, the given decimals.
std::string LiczbaOpisu(double v, int miejsca);

} // namespace wg
