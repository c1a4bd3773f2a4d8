#pragma once
// Title-block files: the default title block "tabelka.txt" (height, width, lines) and
// the title-block files *.tbl (height, width, number of lines, lines). Reading returns
// the values; applying them to the title block is a separate step, so a file that fails
// to read changes nothing.

#include "files/OperacjePlikowe.h"
#include "model/Dokument.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace wg {

struct TTabelkaZPliku {
    int32_t Wysokosc = 0;
    int32_t Szerokosc = 0;
    std::vector<std::string> Linie;

    bool operator==(const TTabelkaZPliku&) const = default;
};

// "tabelka.txt": every line after the two numbers. UTF-8, or Windows-1250 when the
// file is not valid UTF-8 (an older copy of the file). Throws BladPliku.
TTabelkaZPliku CzytajTabelkeDomyslna(std::string_view tresc);
TTabelkaZPliku WczytajTabelkeDomyslna(const std::filesystem::path& sciezka);

// The default placement: the memo takes the height and width and keeps its number of
// lines; each line is replaced by the file's line of the same place, or emptied.
void UstawTabelkeDomyslna(TTabelka& t, const TTabelkaZPliku& z);

// *.tbl: at least one line, also when the count is 0 or negative; lines that would lie
// past the end of the file are not created. Throws BladPliku("Błąd odczytu pliku!").
TTabelkaZPliku CzytajTbl(std::string_view tresc);
TTabelkaZPliku WczytajTbl(const std::filesystem::path& sciezka);

// The memo's height, width and lines.
void UstawTabelkeZTbl(TTabelka& t, const TTabelkaZPliku& z);

std::string TekstTbl(const TTabelka& t);
// Throws BladPliku("Błąd zapisu do pliku!"); an earlier file stays intact.
void ZapiszTbl(const TTabelka& t, const std::filesystem::path& sciezka, const TOpcjeZapisu& opcje = {});

} // namespace wg
