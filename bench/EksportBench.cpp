// DXF and PDF export of the regenerated 200-segment stress profile, each against a floor
// that formats as many numbers of the same forms with to_chars into a reused buffer (the
// numbers the writer formats from the drawing's data; constant texts do not count), and
// the PDF export of a one-segment profile against its DXF export (the fixed cost of a PDF
// document: the embedded font, its maps and widths).
//
// Both writers write into a stream whose buffer is emptied when full: what is measured is
// the writer, not a growing string nor the disk.
//
// Medians of 5 interleaved repetitions (wall time) on a shared, loaded 2-core machine,
// release build, December 2026; before: a string per number, the content copied about
// five times, the font read and compressed at every export:
//   Dxf                  before 53.1 ms vs 13.1 ms floor (4.05 x)   now 3.4 ms vs 5.0 ms (0.68 x)
//   Pdf                  before 76.8 ms vs  5.9 ms floor (13.0 x)   now 1.4 ms vs 1.3 ms (1.06 x)
//   PdfJednegoOdcinka    before 13.5 ms vs 0.42 ms DXF   (32 x)     now 22 us vs 22 us   (1.03 x)
// (The floors move with the machine's load, compare the ratios. The DXF export beats its
// floor: its reals get their digits in integers, the floor calls to_chars. The one-segment
// PDF writes the embedded font from the kept compression and finds its widths, glyph map
// and CMaps made for the same texts.)

#include "bench/DuzeProfile.h"
#include "graphics/EksportDxf.h"
#include "graphics/EksportPdf.h"
#include "graphics/MiernikTekstu.h"
#include "podstawa/Zaokraglanie.h"
#include "model/Generowanie.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cmath>
#include <ostream>
#include <streambuf>
#include <vector>

namespace {

using namespace wg;

// A stream that forgets what it is given, a buffer at a time, like a file without a disk.
class Odplyw : public std::streambuf {
  public:
    Odplyw() { setp(bufor_.data(), bufor_.data() + bufor_.size()); }
    long long Bajty() const { return oproznione_ + (pptr() - pbase()); }

  protected:
    int_type overflow(int_type c) override {
        oproznione_ += pptr() - pbase();
        setp(bufor_.data(), bufor_.data() + bufor_.size());
        if (!traits_type::eq_int_type(c, traits_type::eof())) sputc(traits_type::to_char_type(c));
        return traits_type::not_eof(c);
    }

  private:
    std::array<char, 1 << 16> bufor_{};
    long long oproznione_ = 0;
};

MiernikTekstu& Miernik() {
    static MiernikTekstu m;
    return m;
}

TDokument Wygenerowany(bench::TRozmiarProfilu r) {
    TDokument d = bench::DuzyProfil(r);
    RegenerujPoZmianieDanych(d, TSrodowiskoGeneracji{Miernik(), ',', {}});
    return d;
}

const TDokument& DuzyDokument() {
    static const TDokument d = Wygenerowany({});
    return d;
}

const TDokument& JedenOdcinek() {
    static const TDokument d = Wygenerowany(bench::RozmiarOElementach(72));
    return d;
}

// The numbers a writer formats from the data, by their form.
struct TLiczby {
    std::vector<double> Naukowe;      // DXF reals, 16 digits, 3-digit exponent
    std::vector<double> KatyNaukowe;  // DXF text rotation, 20 digits, 4-digit exponent
    std::vector<double> Zaokraglane;  // PDF coordinates: reals rounded to integers
    std::vector<double> Ulamki;       // PDF decimals of rotated texts, 6 places
    std::vector<int> Calkowite;       // widths, colour numbers, heights

    size_t Ile() const {
        return Naukowe.size() + KatyNaukowe.size() + Zaokraglane.size() + Ulamki.size() + Calkowite.size();
    }
};

std::vector<DPunkt> PunktyElipsy(const GElement& e) {
    const auto& p = e.Punkty;
    const double cx = (p[0].x + p[1].x) / 2, cy = (p[0].y + p[1].y) / 2;
    const double rx = (p[1].x - p[0].x) / 2, ry = (p[1].y - p[0].y) / 2;
    std::vector<DPunkt> q;
    for (int i = 0; i < 62; ++i) q.push_back({cx + rx * std::cos(i / 10.0), cy + ry * std::sin(i / 10.0)});
    return q;
}

TLiczby LiczbyDxf(const GGrafika& g) {
    TLiczby l;
    for (int i = 0; i < 8; ++i) l.Naukowe.push_back(100.0 * i + 0.5); // extents and limits
    for (const GElement& e : g.Elementy) {
        const auto& p = e.Punkty;
        const auto punkty = [&](const std::vector<DPunkt>& q) {
            l.Calkowite.push_back(e.Grubosc);
            l.Calkowite.push_back(KolorDXF(e.Kolor));
            for (const DPunkt& a : q) l.Naukowe.insert(l.Naukowe.end(), {a.x, a.y});
        };
        switch (e.Typ) {
        case TypElementu::Linia:
            if (p.size() >= 2) punkty({p[0], p[1]});
            break;
        case TypElementu::Elipsa:
            if (p.size() >= 2) punkty(PunktyElipsy(e));
            break;
        case TypElementu::Prostokat:
            if (p.size() >= 2) punkty({p[0], {p[0].x, p[1].y}, p[1], {p[1].x, p[0].y}});
            break;
        case TypElementu::Lamana:
        case TypElementu::Wielobok:
            if (!p.empty()) punkty(p);
            break;
        case TypElementu::Napis:
            if (p.empty()) break;
            l.Calkowite.push_back(KolorDXF(e.Kolor));
            l.Naukowe.insert(l.Naukowe.end(), {p[0].x - 5, p[0].y + 5});
            l.KatyNaukowe.push_back(e.KatObrotu / 10.0);
            break;
        default:
            break;
        }
    }
    return l;
}

TLiczby LiczbyPdf(const GGrafika& g) {
    TLiczby l;
    for (int i = 0; i < 8; ++i) l.Ulamki.push_back(100.0 * i + 0.25); // the page and its transformation
    for (const GElement& e : g.Elementy) {
        const auto& p = e.Punkty;
        const auto odcinki = [&](const std::vector<DPunkt>& q) {
            l.Calkowite.push_back(e.Grubosc);
            for (size_t i = 1; i < q.size(); ++i)
                l.Zaokraglane.insert(l.Zaokraglane.end(), {q[i - 1].x, q[i - 1].y, q[i].x, q[i].y});
        };
        switch (e.Typ) {
        case TypElementu::Linia:
            if (p.size() >= 2) odcinki({p[0], p[1]});
            break;
        case TypElementu::Elipsa:
            if (p.size() >= 2) odcinki(PunktyElipsy(e));
            break;
        case TypElementu::Prostokat:
            if (p.size() >= 2) odcinki({p[0], {p[0].x, p[1].y}, p[1], {p[1].x, p[0].y}, p[0]});
            break;
        case TypElementu::Lamana:
            odcinki(p);
            break;
        case TypElementu::Napis:
            if (p.empty()) break;
            l.Calkowite.push_back(e.Wysokosc);
            l.Zaokraglane.insert(l.Zaokraglane.end(), {p[0].x, p[0].y});
            if (e.KatObrotu != 0) l.Ulamki.insert(l.Ulamki.end(), {0.5, 0.5, -0.5, 0.5});
            break;
        default:
            break;
        }
    }
    return l;
}

// Formats every number with to_chars into a buffer that is reused when full.
size_t Formatuj(const TLiczby& l) {
    static std::array<char, 1 << 16> bufor;
    char* p = bufor.data();
    char* const koniec = bufor.data() + bufor.size();
    size_t razem = 0;
    const auto miejsce = [&] {
        if (koniec - p < 64) {
            razem += static_cast<size_t>(p - bufor.data());
            p = bufor.data();
        }
    };
    for (double x : l.Naukowe) {
        miejsce();
        p = std::to_chars(p, koniec, x, std::chars_format::scientific, 16).ptr;
    }
    for (double x : l.KatyNaukowe) {
        miejsce();
        p = std::to_chars(p, koniec, x, std::chars_format::scientific, 20).ptr;
    }
    for (double x : l.Zaokraglane) {
        miejsce();
        p = std::to_chars(p, koniec, rnd(x)).ptr;
    }
    for (double x : l.Ulamki) {
        miejsce();
        p = std::to_chars(p, koniec, x, std::chars_format::fixed, 6).ptr;
    }
    for (int x : l.Calkowite) {
        miejsce();
        p = std::to_chars(p, koniec, x).ptr;
    }
    benchmark::DoNotOptimize(bufor.data());
    return razem + static_cast<size_t>(p - bufor.data());
}

void Dxf(benchmark::State& state, const TDokument& d) {
    Odplyw odplyw;
    std::ostream wy(&odplyw);
    for (auto _ : state) ZapiszDokumentDXF(wy, {&d.GrafikaProfilu});
    state.counters["bajty"] = double(odplyw.Bajty()) / double(state.iterations());
}

void Pdf(benchmark::State& state, const TDokument& d) {
    const std::string czcionka = Miernik().SciezkaCzcionki();
    Odplyw odplyw;
    std::ostream wy(&odplyw);
    for (auto _ : state) ZapiszDokumentPDF(wy, {&d.GrafikaProfilu}, czcionka);
    state.counters["bajty"] = double(odplyw.Bajty()) / double(state.iterations());
}

void Podstawa(benchmark::State& state, const TLiczby& l) {
    for (auto _ : state) benchmark::DoNotOptimize(Formatuj(l));
    state.counters["liczby"] = double(l.Ile());
}

void Dxf_Etap(benchmark::State& state) {
    Dxf(state, DuzyDokument());
    state.counters["cel"] = 1.5;
}
void Dxf_Podstawa(benchmark::State& state) {
    static const TLiczby l = LiczbyDxf(DuzyDokument().GrafikaProfilu);
    Podstawa(state, l);
}

void Pdf_Etap(benchmark::State& state) {
    Pdf(state, DuzyDokument());
    state.counters["cel"] = 1.5;
}
void Pdf_Podstawa(benchmark::State& state) {
    static const TLiczby l = LiczbyPdf(DuzyDokument().GrafikaProfilu);
    Podstawa(state, l);
}

void PdfJednegoOdcinka_Etap(benchmark::State& state) {
    Pdf(state, JedenOdcinek());
    state.counters["cel"] = 2.0;
}
void PdfJednegoOdcinka_Podstawa(benchmark::State& state) { Dxf(state, JedenOdcinek()); }

BENCHMARK(Dxf_Podstawa)->Unit(benchmark::kMicrosecond);
BENCHMARK(Dxf_Etap)->Unit(benchmark::kMicrosecond);
BENCHMARK(Pdf_Podstawa)->Unit(benchmark::kMicrosecond);
BENCHMARK(Pdf_Etap)->Unit(benchmark::kMicrosecond);
BENCHMARK(PdfJednegoOdcinka_Podstawa)->Unit(benchmark::kMicrosecond);
BENCHMARK(PdfJednegoOdcinka_Etap)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
