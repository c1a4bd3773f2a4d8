#pragma once
// The profile file (*.wgf): the title block, the settings, the profile model and the
// finished drawing, one value per line. Written in version 2.1 only; versions 1.0
// (Windows-1250 texts) and 2.0 are read as well.

#include "files/OperacjePlikowe.h"
#include "model/Dokument.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace wg {

// File versions as the loader reports them; 0 means no file has been read.
namespace WersjaPliku {
inline constexpr int Brak = 0;
inline constexpr int W10 = 1;
inline constexpr int W20 = 2;
inline constexpr int W21 = 3;
} // namespace WersjaPliku

// The whole file as text (UTF-8, CR LF line ends).
std::string TekstProfilu(const TDokument& d);

// Saves through a temporary file, written as it is formatted; on failure throws BladPliku("Błąd zapisu do pliku!")
// and the earlier file is untouched.
void ZapiszProfil(const TDokument& d, const std::filesystem::path& sciezka, const TOpcjeZapisu& opcje = {});
// The same with the profile's drawing taken from `grafikaProfilu` in place of d's own (a
// state the undo history keeps holds its drawing apart from its data).
void ZapiszProfil(const TDokument& d, const GGrafika& grafikaProfilu, const std::filesystem::path& sciezka,
                  const TOpcjeZapisu& opcje = {});

// Reads a file's text into d and returns its version (1, 2 or 3). Reading goes into a
// copy of d that replaces d only at the end, so an unrecognised version line or a number
// that does not convert throws BladPliku("Błąd odczytu pliku!") and leaves d as it was.
// What the file does not hold (the title-block drawing, the casing settings of a 1.0
// file, the groundwater level of a file without a header) keeps its value from d.
int CzytajProfil(std::string_view tresc, TDokument& d);

// CzytajProfil on a text that comes piece by piece from a source.
int CzytajProfil(ZrodloWKR& zrodlo, TDokument& d);

// CzytajProfil on a file, streamed through a buffer (never held whole); a file that
// cannot be read gives the same error. A caller that keeps the version of the last file
// read sets it to WersjaPliku::Brak when this throws.
int ZaladujProfil(const std::filesystem::path& sciezka, TDokument& d);

} // namespace wg
