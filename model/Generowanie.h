#pragma once
// Generation of the profile drawing from the model. Every change of data, scale,
// reference level or options empties GrafikaProfilu and builds it again in full.

#include "graphics/MiernikTekstu.h"
#include "model/Dokument.h"

#include <functional>
#include <string>

namespace wg {

// A message found while drawing (for example a missing watercourse bank); the caller
// shows it, the generation goes on.
using TKomunikat = std::function<void(const std::string&)>;

// What a generation needs besides the document: the text measurer, the system decimal
// separator for the numbers written into the drawing, and where messages go.
struct TSrodowiskoGeneracji {
    MiernikTekstu& Miernik;
    char Separator = ',';
    TKomunikat Komunikat; // may be empty
};

// Recomputes PoziomPorownawczy from the model.
void WyznaczPoziomPorownawczy(TDokument& d, MiernikTekstu& miernik, char separator);

// After a confirmed change of profile data: reference level, empty list, legend, drawing.
void RegenerujPoZmianieDanych(TDokument& d, const TSrodowiskoGeneracji& s);

// After a change of scale, typed reference level or options: the reference level is kept.
void Regeneruj(TDokument& d, const TSrodowiskoGeneracji& s);

} // namespace wg
