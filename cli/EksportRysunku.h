#pragma once
// The drawing of a profile written as DXF, PDF (one page or sheets), SVG or PNG by the eksportuj subcommand, with the
// title block when --tabelka is given and the drawing made anew with --regeneruj.

#include "Polecenia.h"

#include "model/Dokument.h"

#include <string>

namespace wg::cli {

// --regeneruj: the drawing generated again from the profile's data, as after a change.
void RegenerujPrzedEksportem(TDokument& d, const TWywolanie& w);

void ZapiszDxf(const TDokument& d, const std::string& sciezka, const TWywolanie& w);
void ZapiszPdf(const TDokument& d, const std::string& sciezka, const TWywolanie& w);
void ZapiszSvg(const TDokument& d, const std::string& sciezka, const TWywolanie& w);
void ZapiszPng(const TDokument& d, const std::string& sciezka, const TWywolanie& w);

// BladUzycia for sheet and picture options that do not fit the output format.
void SprawdzOpcjeFormatu(const TWywolanie& w, const std::string& rozszerzenie);

} // namespace wg::cli
