// SVG and PNG through the view's canvas. Usable without a window: a program without a
// GUI application (wiertograf-cli) gets an off-screen one for the fonts.
#include "malowanie/EksportObrazu.h"

#include "malowanie/PlotnoQt.h"
#include "graphics/EksportPdf.h"
#include "podstawa/Komunikaty.h"
#include "graphics/Malowanie.h"
#include "podstawa/Zaokraglanie.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cmath>
#include <memory>
#include <stdexcept>

namespace wg {

namespace {

// Sides beyond this many pixels (or this many pixels in all) are refused.
constexpr double NajwiekszyBok = 30000.0, NajwiecejPikseli = 250e6;

void ZapewnijAplikacje() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tool speaks Polish on its own: Qt's English notes about its session stay out.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static int argc = 1;
    static char nazwa[] = "wiertograf";
    static char* argv[] = {nazwa, nullptr};
    static std::unique_ptr<QGuiApplication> aplikacja = std::make_unique<QGuiApplication>(argc, argv);
}

void Maluj(QPainter& malarz, const GStrona& strona, const TPolozenieObrazu& p) {
    TWyjscieQt wyjscie(malarz, p.Wysokosc, p.PrzesuniecieX, p.PrzesuniecieY, 1.0, false);
    wyjscie.Widoczne(rnd(p.Szerokosc * JednostkiNaPiksel), rnd(p.Wysokosc * JednostkiNaPiksel));
    Wyprowadz({strona}, wyjscie);
}

} // namespace

TPolozenieObrazu PolozenieObrazu(const TGraniceEksportu& g) {
    TPolozenieObrazu p;
    const double minX = g.Puste ? 0.0 : g.MinX, minY = g.Puste ? 0.0 : g.MinY;
    const double maxX = g.Puste ? 0.0 : g.MaxX, maxY = g.Puste ? 0.0 : g.MaxY;
    p.PrzesuniecieX = rnd(MarginesPDF - minX);
    p.PrzesuniecieY = rnd(MarginesPDF - minY);
    p.Szerokosc = int(std::clamp(std::ceil((maxX - minX + 2.0 * MarginesPDF) / JednostkiNaPiksel), 1.0, 1e9));
    p.Wysokosc = int(std::clamp(std::ceil((maxY - minY + 2.0 * MarginesPDF) / JednostkiNaPiksel), 1.0, 1e9));
    return p;
}

std::string ObrazRysunku(const GStrona& strona, TFormatObrazu format, double dpi) {
    ZapewnijAplikacje();
    const TPolozenieObrazu p = PolozenieObrazu(GraniceEksportu(ListyStrony(strona)));
    const double k = format == TFormatObrazu::Png && dpi > 0 ? dpi / DpiWidoku : 1.0;
    const double szer = std::ceil(p.Szerokosc * k), wys = std::ceil(p.Wysokosc * k);
    const std::string wymiary[] = {std::to_string(int64_t(szer)), std::to_string(int64_t(wys))};
    // An SVG has no resolution to lower and holds no pixels: only its sides are bounded.
    if (format == TFormatObrazu::Svg) {
        if (szer > NajwiekszyBok || wys > NajwiekszyBok)
            throw std::runtime_error(TekstKomunikatu(KomunikatObrazSvgZaDuzy, {wymiary[0], wymiary[1]}));
    } else if (szer > NajwiekszyBok || wys > NajwiekszyBok || szer * wys > NajwiecejPikseli) {
        throw std::runtime_error(TekstKomunikatu(KomunikatObrazZaDuzy, {wymiary[0], wymiary[1]}));
    }

    QBuffer bufor;
    bufor.open(QIODevice::WriteOnly);
    if (format == TFormatObrazu::Svg) {
        QSvgGenerator svg;
        svg.setOutputDevice(&bufor);
        svg.setSize(QSize(p.Szerokosc, p.Wysokosc));
        svg.setViewBox(QRect(0, 0, p.Szerokosc, p.Wysokosc));
        // Millimetres in the header at true scale.
        svg.setResolution(int(std::lround(DpiWidoku)));
        svg.setTitle("Profil przewiertu");
        svg.setDescription("WIERTOGRAF 2.1");
        QPainter malarz(&svg);
        malarz.fillRect(QRectF(0, 0, p.Szerokosc, p.Wysokosc), Qt::white);
        Maluj(malarz, strona, p);
        malarz.end();
    } else {
        QImage obraz(int(szer), int(wys), QImage::Format_RGB32);
        if (obraz.isNull()) throw std::runtime_error(TekstKomunikatu(KomunikatObrazZaDuzy, {wymiary[0], wymiary[1]}));
        // The view's 96 dpi while painting, as the window's picture has it.
        obraz.setDotsPerMeterX(3780);
        obraz.setDotsPerMeterY(3780);
        obraz.fill(Qt::white);
        {
            QPainter malarz(&obraz);
            if (k != 1.0) malarz.scale(k, k);
            Maluj(malarz, strona, p);
        }
        // The file says its real resolution, so it prints at true scale.
        const int dpm = int(std::lround(DpiWidoku * k / 0.0254));
        obraz.setDotsPerMeterX(dpm);
        obraz.setDotsPerMeterY(dpm);
        if (!obraz.save(&bufor, "PNG")) throw std::runtime_error(KomunikatBleduZapisu);
    }
    return bufor.data().toStdString();
}

} // namespace wg
