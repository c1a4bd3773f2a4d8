#pragma once
// The drawing of a profile written as DXF or PDF by the eksportuj subcommand, with the
// title block when --tabelka is given and the drawing made anew with --regeneruj.

#include "Polecenia.h"

#include "model/Dokument.h"

#include <string>

namespace wg::cli {

// --regeneruj: the drawing generated again from the profile's data, as after a change.
void RegenerujPrzedEksportem(TDokument& d, const TWywolanie& w);

void ZapiszDxf(const TDokument& d, const std::string& sciezka, const TWywolanie& w);
void ZapiszPdf(const TDokument& d, const std::string& sciezka, const TWywolanie& w);

} // namespace wg::cli
