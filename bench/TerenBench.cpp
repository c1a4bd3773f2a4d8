// Peak memory of reading surveyors' terrain files, as the system counts it (resident set,
// /proc/self/status VmHWM), against the size of the file. Each measurement runs in a
// child process whose peak is reset first (/proc/self/clear_refs), so that one reading
// does not hide in pages a former one left:
// - TerenTekst_Pamiec: a text listing of 2 000 000 ordinates (distance; existing; design,
//   decimal commas), read into its listing;
// - TerenPomiar_Pamiec: a survey listing (number; x; y; z) of 1 200 000 points;
// - TerenXml_Pamiec: a LandXML profile surface of 1 900 000 stations (the readers take at
//   most 2 000 000 points);
// - TerenDxf_Pamiec: a DXF drawing of 700 000 points;
// - TerenTekstPodglad_Pamiec: the text listing read and prepared into the ordinates to
//   enter (the import's whole way up to the document; informative).
// Target for each reader: 1,5 x its file.
//
// Figures on a shared, busy 2-core machine (files of 36-52 MB):
//                          whole file, then its pieces     streamed / parsed in place
//   TerenTekst_Pamiec      11 x (a string per field)       0.97 x
//   TerenPomiar_Pamiec                                     1.02 x
//   TerenXml_Pamiec        4.5 x (copies, number lists)    2.1 x (its buffer, a bit per byte
//                                                          for the lines of messages, and the
//                                                          stations: the parser needs the
//                                                          whole file)
//   TerenDxf_Pamiec        1.83 x                          0.84 x (one entity held at a time)
//   TerenTekstPodglad                                      5.3 x (points of 32 bytes, copied
//                                                          while merged and thinned)

#include "entry/ImportTerenu.h"
#include "files/DaneTerenu.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <malloc.h>
#include <map>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace wg;
namespace fs = std::filesystem;

// Memory-backed where there is such a folder: the figures are of the program, not of the disk.
fs::path Katalog() {
    static const fs::path k = [] {
        std::error_code ec;
        const fs::path baza = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        fs::path p = baza / ("wg-bench-teren-" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    return k;
}

// Writes a file once per process, from its lines.
const fs::path& Plik(const std::string& nazwa, const std::function<void(std::FILE*)>& pisz) {
    static std::map<std::string, fs::path> pliki;
    auto it = pliki.find(nazwa);
    if (it != pliki.end()) return it->second;
    const fs::path p = Katalog() / nazwa;
    std::FILE* f = std::fopen(p.c_str(), "wb");
    if (!f) throw std::runtime_error("nie można utworzyć " + p.string());
    pisz(f);
    std::fclose(f);
    return pliki.emplace(nazwa, p).first->second;
}

const fs::path& ListaProfilu() {
    return Plik("profil.csv", [](std::FILE* f) {
        std::fputs("Odległość;Rzędna istn.;Rzędna proj.\r\n", f);
        for (int i = 0; i < 2'000'000; ++i) {
            const double x = i * 0.05, z = 120.0 + (i % 1000) / 100.0;
            char l[64];
            const int n = std::snprintf(l, sizeof l, "%.2f;%.2f;%.2f\r\n", x, z, z - 0.25);
            for (int j = 0; j < n; ++j)
                if (l[j] == '.') l[j] = ',';
            std::fwrite(l, 1, size_t(n), f);
        }
    });
}

const fs::path& ListaPomiaru() {
    return Plik("pomiar.txt", [](std::FILE* f) {
        std::fputs("# Pomiar sytuacyjno-wysokościowy\nNr\tX\tY\tH\n", f);
        for (int i = 0; i < 1'200'000; ++i)
            std::fprintf(f, "%d\t%.3f\t%.3f\t%.2f\n", i + 1, 5567000.0 + i * 0.04, 7412000.0 + i * 0.03,
                         100.0 + (i % 500) / 100.0);
    });
}

const fs::path& LandXml() {
    return Plik("teren.xml", [](std::FILE* f) {
        std::fputs("<?xml version=\"1.0\"?>\n<LandXML><Units><Metric linearUnit=\"meter\"/></Units>"
                   "<Alignments><Alignment name=\"Oś\"><Profile><ProfSurf name=\"Teren\"><PntList2D>\n",
                   f);
        for (int i = 0; i < 1'900'000; ++i) std::fprintf(f, "%.3f %.2f\n", i * 0.05, 120.0 + (i % 1000) / 100.0);
        std::fputs("</PntList2D></ProfSurf></Profile></Alignment></Alignments></LandXML>\n", f);
    });
}

const fs::path& RysunekDxf() {
    return Plik("teren.dxf", [](std::FILE* f) {
        std::fputs("0\nSECTION\n2\nENTITIES\n", f);
        for (int i = 0; i < 700'000; ++i)
            std::fprintf(f, "0\nPOINT\n8\n0\n10\n%.3f\n20\n%.3f\n30\n%.2f\n", 5567000.0 + i * 0.04,
                         7412000.0 + i * 0.03, 100.0 + (i % 500) / 100.0);
        std::fputs("0\nENDSEC\n0\nEOF\n", f);
    });
}

long long PoleStatusu(const char* nazwa) {
    std::ifstream f("/proc/self/status");
    std::string linia;
    while (std::getline(f, linia))
        if (linia.rfind(nazwa, 0) == 0) return std::stoll(linia.substr(std::strlen(nazwa))) * 1024;
    return -1;
}

// The growth of the resident set over what it was before `f`, at its highest, measured in
// a child process; -1 when it could not be measured.
long long SzczytPamieci(const std::function<void()>& f) {
    int rura[2];
    if (::pipe(rura) != 0) return -1;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(rura[0]);
        long long wynik = -1;
        malloc_trim(0);
        std::FILE* c = std::fopen("/proc/self/clear_refs", "w");
        if (c && std::fputs("5", c) >= 0 && std::fclose(c) == 0) {
            const long long przed = PoleStatusu("VmRSS:");
            try {
                f();
                wynik = PoleStatusu("VmHWM:") - przed;
            } catch (const std::exception& e) {
                std::fprintf(stderr, "%s\n", e.what()); // the reader refused the file
            } catch (...) {
            }
        }
        [[maybe_unused]] const auto n = ::write(rura[1], &wynik, sizeof wynik);
        ::_exit(0);
    }
    ::close(rura[1]);
    long long wynik = -1;
    if (pid < 0 || ::read(rura[0], &wynik, sizeof wynik) != sizeof wynik) wynik = -1;
    ::close(rura[0]);
    if (pid > 0) ::waitpid(pid, nullptr, 0);
    return wynik;
}

void Pamiec(benchmark::State& stan, const fs::path& plik, const std::function<void()>& f, double cel) {
    long long szczyt = -1;
    for (auto _ : stan) szczyt = std::max(szczyt, SzczytPamieci(f));
    if (szczyt < 0) stan.SkipWithError("nie można zmierzyć szczytu pamięci (/proc/self/clear_refs)");
    stan.counters["szczyt_bajty"] = static_cast<double>(szczyt);
    stan.counters["podstawa_bajty"] = static_cast<double>(fs::file_size(plik));
    stan.counters["cel"] = cel;
}

void TerenTekst_Pamiec(benchmark::State& stan) {
    const fs::path& p = ListaProfilu();
    Pamiec(stan, p, [&] { benchmark::DoNotOptimize(WczytajDaneTerenu(p)); }, 1.5);
}
BENCHMARK(TerenTekst_Pamiec)->Iterations(1)->Unit(benchmark::kMillisecond);

void TerenPomiar_Pamiec(benchmark::State& stan) {
    const fs::path& p = ListaPomiaru();
    Pamiec(stan, p, [&] { benchmark::DoNotOptimize(WczytajDaneTerenu(p)); }, 1.5);
}
BENCHMARK(TerenPomiar_Pamiec)->Iterations(1)->Unit(benchmark::kMillisecond);

void TerenTekstPodglad_Pamiec(benchmark::State& stan) {
    const fs::path& p = ListaProfilu();
    Pamiec(
        stan, p,
        [&] {
            const TDaneTerenu dane = WczytajDaneTerenu(p);
            TUstawieniaTerenu u;
            u.Kolumny = DomyslneKolumny(std::get<TTekstTerenu>(dane), TFormaTekstu::Profil);
            benchmark::DoNotOptimize(PrzygotujTeren(dane, u, 0.0));
        },
        0);
}
BENCHMARK(TerenTekstPodglad_Pamiec)->Iterations(1)->Unit(benchmark::kMillisecond);

void TerenXml_Pamiec(benchmark::State& stan) {
    const fs::path& p = LandXml();
    Pamiec(stan, p, [&] { benchmark::DoNotOptimize(WczytajDaneTerenu(p)); }, 1.5);
}
BENCHMARK(TerenXml_Pamiec)->Iterations(1)->Unit(benchmark::kMillisecond);

void TerenDxf_Pamiec(benchmark::State& stan) {
    const fs::path& p = RysunekDxf();
    Pamiec(stan, p, [&] { benchmark::DoNotOptimize(WczytajDaneTerenu(p)); }, 1.5);
}
BENCHMARK(TerenDxf_Pamiec)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    fs::remove_all(Katalog(), ec);
    return 0;
}
