// Painting the view, as the window repaints it, against in-run baselines:
// - PelnyWidok: the whole 200-segment stress profile fitted into a 1920 x 1080 image,
//   against filling that image (informative: no target);
// - Powiekszenie5000: a 5000 % view of a profile of about 1 000 000 elements, against the
//   same view of a profile of about 4 000 elements (the repaint must cost what is visible);
// - Napisy: the texts of a view painted through the canvas, against the same texts drawn
//   with fonts prepared once (the cost of building fonts and shaping).
// Run with QT_QPA_PLATFORM=offscreen where there is no display.
//
// Medians of 5 repetitions on a shared, loaded 2-core machine (release, December 2026),
// wall time, stage / baseline:
//                       linear scan, font per text      index, cached fonts
//   PelnyWidok          49.1 ms / 0.171 ms (287)         37-54 ms / 0.19 ms (200-290)
//   Powiekszenie5000    17.9 ms / 0.99 ms (18)           0.77 ms / 0.81 ms (0.94)
//   Napisy              4.70 ms / 3.23 ms (1.46)         3.12 ms / 3.14 ms (0.99)

#include "malowanie/PlotnoQt.h"
#include "bench/DuzeProfile.h"
#include "graphics/Dopasowanie.h"
#include "graphics/GraniceEksportu.h"
#include "graphics/Malowanie.h"
#include "model/Generowanie.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <tuple>

namespace {

using namespace wg;

// The view's page of a profile: its drawing and its title block.
GStrona StronaProfilu(const TDokument& d) {
    return {{GWarstwa(&d.GrafikaProfilu), GWarstwa(&d.GrafikaTabelki, TRodzajWarstwy::Tabelka)}, std::nullopt};
}

constexpr int Szerokosc = 1920;
constexpr int Wysokosc = 1080;

QImage Obraz() {
    QImage obraz(Szerokosc, Wysokosc, QImage::Format_RGB32);
    obraz.setDotsPerMeterX(3780); // as the window's bitmap: 96 dpi
    obraz.setDotsPerMeterY(3780);
    return obraz;
}

TDokument Wygenerowany(bench::TRozmiarProfilu r) {
    static MiernikTekstu miernik;
    TDokument d = bench::DuzyProfil(r);
    RegenerujPoZmianieDanych(d, {miernik, ',', {}});
    return d;
}

TDokument& ProfilStresowy() {
    static TDokument d = Wygenerowany({});
    return d;
}

TDokument& ProfilOElementach(long long n) {
    static std::map<long long, TDokument> profile;
    auto it = profile.find(n);
    if (it == profile.end()) it = profile.emplace(n, Wygenerowany(bench::RozmiarOElementach(n))).first;
    return it->second;
}

// Counts what a paint would paint, for the counters.
struct PlotnoLiczace : GPlotno {
    long long n = 0;
    void RysujLinie(const GPioro&, DPunkt, DPunkt) override { ++n; }
    void RysujElipse(const GPioro&, int32_t, int32_t, int32_t, int32_t) override { ++n; }
    void RysujLamana(const GPioro&, const std::vector<TPoint>&) override { ++n; }
    void RysujNapis(const GNapis&) override { ++n; }
};

long long Malowane(TDokument& d, int32_t ox, int32_t oy, double s) {
    PlotnoLiczace p;
    const int32_t pw = rnd(Szerokosc * JednostkiNaPiksel), ph = rnd(Wysokosc * JednostkiNaPiksel);
    NarysujWidoczne(d.GrafikaProfilu, p, ox, oy, s, pw, ph);
    NarysujWidoczne(d.GrafikaTabelki, p, ox, oy, s, pw, ph);
    return p.n;
}

// --- The whole profile in view --------------------------------------------------------

void PelnyWidok_Etap(benchmark::State& stan) {
    TDokument& d = ProfilStresowy();
    const TDopasowanie w = Dopasuj(GraniceEksportu({&d.GrafikaProfilu}), rnd(Szerokosc * JednostkiNaPiksel),
                                   rnd(Wysokosc * JednostkiNaPiksel), 20 * JednostkiNaPiksel, 0.01, 50.0);
    QImage obraz = Obraz();
    for (auto _ : stan) {
        NamalujWidok(obraz, StronaProfilu(d), w.PrzesuniecieX, w.PrzesuniecieY, w.Powiekszenie);
        benchmark::DoNotOptimize(obraz.constBits());
    }
    stan.counters["elementy"] = double(d.GrafikaProfilu.Elementy.size());
    stan.counters["malowane"] = double(Malowane(d, w.PrzesuniecieX, w.PrzesuniecieY, w.Powiekszenie));
    stan.counters["cel"] = 0; // informative
}
BENCHMARK(PelnyWidok_Etap)->Unit(benchmark::kMillisecond);

void PelnyWidok_Podstawa(benchmark::State& stan) {
    QImage obraz = Obraz();
    for (auto _ : stan) {
        obraz.fill(Qt::white);
        benchmark::DoNotOptimize(obraz.constBits());
    }
}
BENCHMARK(PelnyWidok_Podstawa)->Unit(benchmark::kMillisecond);

// --- 5000 % on a huge profile and on a small one ----------------------------------------

// A view at 5000 % on the top rows of the table, 100 m along the crossing: a place that
// both profiles draw alike (their first segments are the same).
constexpr double Powiekszenie = 50.0;
constexpr int32_t WidokX = -2650 * 50;
constexpr int32_t WidokY = -700 * 50;

void Maluj5000(benchmark::State& stan, TDokument& d) {
    QImage obraz = Obraz();
    for (auto _ : stan) {
        NamalujWidok(obraz, StronaProfilu(d), WidokX, WidokY, Powiekszenie);
        benchmark::DoNotOptimize(obraz.constBits());
    }
    stan.counters["elementy"] = double(d.GrafikaProfilu.Elementy.size());
    stan.counters["malowane"] = double(Malowane(d, WidokX, WidokY, Powiekszenie));
}

void Powiekszenie5000_Etap(benchmark::State& stan) {
    Maluj5000(stan, ProfilOElementach(1'000'000));
    stan.counters["cel"] = 2.0;
}
BENCHMARK(Powiekszenie5000_Etap)->Unit(benchmark::kMicrosecond);

void Powiekszenie5000_Podstawa(benchmark::State& stan) { Maluj5000(stan, ProfilOElementach(4'000)); }
BENCHMARK(Powiekszenie5000_Podstawa)->Unit(benchmark::kMicrosecond);

// --- Texts ----------------------------------------------------------------------------

// The texts that the stress profile's start view paints, in painting order.
struct PlotnoNapisow : GPlotno {
    std::vector<GNapis> napisy;
    void RysujLinie(const GPioro&, DPunkt, DPunkt) override {}
    void RysujElipse(const GPioro&, int32_t, int32_t, int32_t, int32_t) override {}
    void RysujLamana(const GPioro&, const std::vector<TPoint>&) override {}
    void RysujNapis(const GNapis& n) override { napisy.push_back(n); }
};

const std::vector<GNapis>& NapisyWidoku() {
    static const std::vector<GNapis> napisy = [] {
        PlotnoNapisow p;
        NarysujWidoczne(ProfilStresowy().GrafikaProfilu, p, 10, 0, 1.0, rnd(Szerokosc * JednostkiNaPiksel),
                        rnd(Wysokosc * JednostkiNaPiksel));
        return p.napisy;
    }();
    return napisy;
}

void Napisy_Etap(benchmark::State& stan) {
    const std::vector<GNapis>& napisy = NapisyWidoku();
    QImage obraz = Obraz();
    obraz.fill(Qt::white);
    QPainter malarz(&obraz);
    TPlotnoQt plotno(malarz, Wysokosc);
    for (auto _ : stan) {
        for (const GNapis& n : napisy) plotno.RysujNapis(n);
        benchmark::DoNotOptimize(obraz.constBits());
    }
    stan.counters["napisy"] = double(napisy.size());
    stan.counters["cel"] = 1.2;
}
BENCHMARK(Napisy_Etap)->Unit(benchmark::kMicrosecond);

// The floor: every font built once beforehand, each text's width known; what is left is
// drawing the cell and the glyphs where the canvas draws them.
void Napisy_Podstawa(benchmark::State& stan) {
    const std::vector<GNapis>& napisy = NapisyWidoku();
    QImage obraz = Obraz();
    obraz.fill(Qt::white);
    QPainter malarz(&obraz);
    malarz.setRenderHint(QPainter::Antialiasing, true);
    malarz.setRenderHint(QPainter::TextAntialiasing, true);
    struct Gotowy {
        QFont czcionka;
        QString tekst;
        double szerokosc, wznios, komorka;
    };
    std::vector<Gotowy> gotowe;
    std::map<std::tuple<std::string, int32_t, int32_t, int32_t, bool, bool, bool>, QFont> czcionki;
    for (const GNapis& n : napisy) {
        const auto klucz =
            std::make_tuple(n.Czcionka, n.Wysokosc, n.Szerokosc, n.Waga, n.Kursywa, n.Podkreslenie, n.Przekreslenie);
        auto it = czcionki.find(klucz);
        if (it == czcionki.end())
            it = czcionki
                     .emplace(klucz, TPlotnoQt::Czcionka(n, n.Wysokosc / JednostkiNaPiksel,
                                                          n.Szerokosc / JednostkiNaPiksel, obraz.logicalDpiY()))
                     .first;
        const QFontMetricsF m(it->second, &obraz);
        const QString t = QString::fromStdString(n.Tekst);
        gotowe.push_back({it->second, t, m.horizontalAdvance(t), m.ascent(), m.ascent() + m.descent()});
    }
    for (auto _ : stan) {
        for (size_t i = 0; i < napisy.size(); ++i) {
            const GNapis& n = napisy[i];
            const Gotowy& g = gotowe[i];
            malarz.save();
            malarz.setFont(g.czcionka);
            malarz.translate(n.X / JednostkiNaPiksel, Wysokosc - n.Y / JednostkiNaPiksel);
            malarz.rotate(-n.Kat / 10.0);
            malarz.fillRect(QRectF(0, 0, g.szerokosc, g.komorka), Qt::white);
            malarz.setPen(KolorQt(n.Kolor));
            malarz.drawText(QPointF(0, g.wznios), g.tekst);
            malarz.restore();
        }
        benchmark::DoNotOptimize(obraz.constBits());
    }
    stan.counters["napisy"] = double(napisy.size());
    stan.counters["czcionki"] = double(czcionki.size());
}
BENCHMARK(Napisy_Podstawa)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
