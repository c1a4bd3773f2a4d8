// Memory and reading figures of the file and export paths:
// - the PDF export of one very long text: time, and the peak of live heap bytes per
//   byte of text (counted by replacing the global allocation functions of this binary);
// - the refusal of a huge file (a 2 GiB sparse file) whose first line is no version
//   line: time, and the bytes actually read.
//
// Figures on a shared 2-core machine (release build, December 2026; the first figures
// in brackets):
//   PdfDlugiegoTekstu/20   0.3-0.44 s (1.1 s), peak 80 MB for a 20 MB text: 4.0 bytes per
//                          byte (70.8 MB, 3.5; one string per character took about 57
//                          bytes per byte, 1.15 GB)
//   PdfDlugiegoTekstu/1    15-18 ms (22 ms), 5.1 bytes per byte (4.4; the font's share
//                          weighs more)
//   OdmowaDuzegoPliku      64-71 us, 4 214 bytes read, 1 MB of heap (the read buffer) for
//                          a 2 GiB file (reading it whole first took 12 s and 4 GB)

#include "files/BladPliku.h"
#include "files/Profil.h"
#include "graphics/EksportPdf.h"
#include "graphics/MiernikTekstu.h"

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <new>
#include <sstream>
#include <unistd.h>

#include "wsparcie/LicznikPamieci.h"

namespace {

using namespace wg;

void PdfDlugiegoTekstu(benchmark::State& state) {
    static MiernikTekstu miernik;
    const size_t megabajty = static_cast<size_t>(state.range(0));
    GGrafika g;
    GElement e;
    e.Typ = TypElementu::Napis;
    e.Wysokosc = 36;
    while (e.Tekst.size() < (megabajty << 20)) e.Tekst += "Rzędna (łuk) W";
    UstawPunkty(e, {{0, 0}});
    g.Elementy.push_back(std::move(e));
    const double rozmiar = double(g.Elementy[0].Tekst.size());
    long long najwiecej = 0;
    for (auto _ : state) {
        std::ostringstream wy;
        const long long przed = zajete.load();
        szczyt = przed;
        ZapiszDokumentPDF(wy, {&g}, miernik.SciezkaCzcionki());
        najwiecej = std::max(najwiecej, szczyt.load() - przed);
        benchmark::DoNotOptimize(wy.tellp());
    }
    state.counters["szczyt_MB"] = double(najwiecej) / (1 << 20);
    state.counters["bajty_na_bajt_tekstu"] = double(najwiecej) / rozmiar;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(rozmiar));
}
BENCHMARK(PdfDlugiegoTekstu)->Arg(1)->Arg(20)->Unit(benchmark::kMillisecond);

long long PrzeczytaneBajty() {
    std::ifstream io("/proc/self/io");
    std::string klucz;
    long long v = -1;
    while (io >> klucz >> v)
        if (klucz == "rchar:") return v;
    return -1;
}

void OdmowaDuzegoPliku(benchmark::State& state) {
    const auto plik = std::filesystem::temp_directory_path() / ("wg-bench-" + std::to_string(::getpid()) + ".wgf");
    {
        std::ofstream f(plik, std::ios::binary);
        f << std::string("\0\0\0\x01 sparse\r\n", 12);
    }
    std::filesystem::resize_file(plik, 2ull << 30);
    long long przeczytane = 0;
    const long long zajetePrzed = zajete.load();
    szczyt = zajetePrzed;
    for (auto _ : state) {
        TDokument d;
        const long long przed = PrzeczytaneBajty();
        try {
            ZaladujProfil(plik, d);
        } catch (const BladPliku&) {
        }
        przeczytane = PrzeczytaneBajty() - przed;
    }
    std::filesystem::remove(plik);
    state.counters["przeczytane_bajty"] = double(przeczytane);
    state.counters["szczyt_MB"] = double(szczyt.load() - zajetePrzed) / (1 << 20);
}
BENCHMARK(OdmowaDuzegoPliku)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
