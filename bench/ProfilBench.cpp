// Load and save of a profile of about a million elements, the file written once per
// process:
// - ZapisOdczyt_Etap: load the file and save it again, against a floor that reads the
//   same file, converts every number line with from_chars and writes as many numbers
//   with to_chars (ZapisOdczyt_Podstawa);
// - ZapisOdczyt_Pamiec: the peak of live heap bytes during load and save, against the
//   display list's own bytes; ZapisOdczytPliku_Pamiec: the same peak against the size of
//   the file.
//
// `bench_profil --zapisz-duzy PATH` only writes that profile to PATH and ends, so that a
// script can time whole commands on it (e.g. `wiertograf-cli eksportuj PATH OUT.wgf`); it
// prints the display list's bytes as a program that opens the file holds them.
//
// Figures on a shared, busy 2-core machine (release build, December 2026; medians of 5,
// interleaved; wall time there is noisy, compare the ratios); the file is 508 MB, the
// display list 336 MB:
//   ZapisOdczyt_Etap      1.61 s against the floor's 1.27 s: 1.27 x (10 x with whole-file
//                         strings and a string per number); the rest is mostly building
//                         the list (fresh pages, one allocation per point list), which the
//                         floor never does, while the reals are formatted for less than
//                         the floor's to_chars
//   ZapisOdczyt_Pamiec    peak 345 MiB: 1.08 x the display list, 0.71 x the file
//                         (whole-file strings: 1.38 GB, 3.5 x and 2.7 x)

#include "wsparcie/DuzeProfile.h"
#include "files/Profil.h"
#include "graphics/MiernikTekstu.h"
#include "graphics/PamiecGrafiki.h"
#include "model/Generowanie.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "wsparcie/LicznikPamieci.h"

namespace {

using namespace wg;
namespace fs = std::filesystem;

void ZapiszDuzyProfil(const fs::path& sciezka) {
    MiernikTekstu miernik;
    TDokument d = bench::DuzyProfil(bench::RozmiarOElementach(1'000'000));
    RegenerujPoZmianieDanych(d, {miernik, ',', {}});
    ZapiszProfil(d, sciezka);
}

// Memory-backed where there is such a folder: the figures are of the program, not of the disk.
fs::path Katalog() {
    std::error_code ec;
    return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
}

struct TPlikTymczasowy {
    fs::path Sciezka;
    explicit TPlikTymczasowy(const std::string& nazwa)
        : Sciezka(Katalog() / ("wg-bench-" + std::to_string(::getpid()) + "-" + nazwa)) {}
    ~TPlikTymczasowy() {
        std::error_code ec;
        fs::remove(Sciezka, ec);
    }
};

const fs::path& DuzyPlik() {
    static const TPlikTymczasowy plik("duzy.wgf");
    static const bool zapisany = (ZapiszDuzyProfil(plik.Sciezka), true);
    (void)zapisany;
    return plik.Sciezka;
}

const fs::path& PlikWyjsciowy() {
    static const TPlikTymczasowy plik("wyjscie.wgf");
    return plik.Sciezka;
}

void ZapisOdczyt_Etap(benchmark::State& stan) {
    const fs::path& we = DuzyPlik();
    for (auto _ : stan) {
        std::optional<TDokument> d(std::in_place);
        ZaladujProfil(we, *d);
        ZapiszProfil(*d, PlikWyjsciowy());
        stan.PauseTiming(); // freeing the document is neither loading nor saving
        d.reset();
        stan.ResumeTiming();
    }
    stan.counters["cel"] = 1.5;
}
BENCHMARK(ZapisOdczyt_Etap)->Unit(benchmark::kMillisecond);

// One line of the file: a number is formatted again into `wy`, a text is only passed over.
void PrzepiszWiersz(const char* p, const char* k, std::vector<char>& wy, size_t& n) {
    if (k > p && k[-1] == '\r') --k;
    if (p < k && *p == ' ') ++p; // the sign position of a real
    if (p == k) return;
    char* cel = wy.data() + n;
    long long c = 0;
    auto rc = std::from_chars(p, k, c);
    if (rc.ec == std::errc() && rc.ptr == k) {
        n += static_cast<size_t>(std::to_chars(cel, cel + 32, c).ptr - cel);
    } else {
        double v = 0.0;
        auto rr = std::from_chars(p, k, v);
        if (rr.ec != std::errc() || rr.ptr != k) return;
        n += static_cast<size_t>(std::to_chars(cel, cel + 32, v, std::chars_format::scientific, 16).ptr - cel);
    }
    wy[n++] = '\r';
    wy[n++] = '\n';
}

void ZapisOdczyt_Podstawa(benchmark::State& stan) {
    const fs::path& we = DuzyPlik();
    constexpr size_t Blok = 1 << 20;
    std::vector<char> bufor(2 * Blok), wy(Blok + 64);
    long long liczby = 0;
    for (auto _ : stan) {
        const int fd = ::open(we.c_str(), O_RDONLY | O_CLOEXEC);
        const int fdWy = ::open(PlikWyjsciowy().c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        size_t zostalo = 0, n = 0;
        liczby = 0;
        for (;;) {
            const ssize_t r = ::read(fd, bufor.data() + zostalo, Blok);
            if (r <= 0) break;
            const char* p = bufor.data();
            const char* koniec = p + zostalo + static_cast<size_t>(r);
            while (const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(koniec - p)))) {
                PrzepiszWiersz(p, lf, wy, n);
                ++liczby;
                p = lf + 1;
                if (n > Blok) {
                    (void)!::write(fdWy, wy.data(), n);
                    n = 0;
                }
            }
            zostalo = static_cast<size_t>(koniec - p);
            std::memmove(bufor.data(), p, zostalo);
        }
        (void)!::write(fdWy, wy.data(), n);
        ::close(fd);
        ::close(fdWy);
    }
    stan.counters["wiersze"] = static_cast<double>(liczby);
}
BENCHMARK(ZapisOdczyt_Podstawa)->Unit(benchmark::kMillisecond);

// The peak of live heap bytes of one load and save, beyond what was live before.
struct TSzczyt {
    long long Bajty = 0;
    long long BajtyGrafiki = 0;
};

TSzczyt SzczytZapisuOdczytu() {
    const fs::path& we = DuzyPlik();
    const long long przed = zajete.load();
    szczyt = przed;
    TSzczyt w;
    {
        TDokument d;
        ZaladujProfil(we, d);
        ZapiszProfil(d, PlikWyjsciowy());
        w.Bajty = szczyt.load() - przed;
        w.BajtyGrafiki = static_cast<long long>(BajtyGrafiki(d.GrafikaProfilu));
    }
    return w;
}

void ZapisOdczyt_Pamiec(benchmark::State& stan) {
    TSzczyt s;
    for (auto _ : stan) s = SzczytZapisuOdczytu();
    stan.counters["szczyt_bajty"] = static_cast<double>(s.Bajty);
    stan.counters["podstawa_bajty"] = static_cast<double>(s.BajtyGrafiki);
    stan.counters["cel"] = 1.3;
}
BENCHMARK(ZapisOdczyt_Pamiec)->Unit(benchmark::kMillisecond);

void ZapisOdczytPliku_Pamiec(benchmark::State& stan) {
    TSzczyt s;
    for (auto _ : stan) s = SzczytZapisuOdczytu();
    stan.counters["szczyt_bajty"] = static_cast<double>(s.Bajty);
    stan.counters["podstawa_bajty"] = static_cast<double>(fs::file_size(DuzyPlik()));
    stan.counters["cel"] = 1.5;
}
BENCHMARK(ZapisOdczytPliku_Pamiec)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--zapisz-duzy") == 0) {
        ZapiszDuzyProfil(argv[2]);
        // What a program that opens the file holds: the display list as read back.
        TDokument d;
        ZaladujProfil(argv[2], d);
        std::printf("lista_bajty=%zu\n", BajtyGrafiki(d.GrafikaProfilu));
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
