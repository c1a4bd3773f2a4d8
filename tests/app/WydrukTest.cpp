// Printing, the print preview, the sheet PDF and the pictures from the window, with the
// dialogs answered by the test: what reaches paper is measured on a rendered page.
#include "app/Dialogi.h"
#include "tests/app/DialogiTestowe.h"
#include "malowanie/EksportObrazu.h"
#include "app/Forma.h"
#include "entry/TabelkaOpisowa.h"
#include "graphics/EksportDxf.h"
#include "graphics/EksportPdf.h"
#include "graphics/GraniceEksportu.h"
#include "graphics/Malowanie.h"
#include "graphics/MiernikTekstu.h"
#include "wsparcie/Elementy.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPrinter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>
#include <memory>
#include <sstream>
#include <tuple>

using namespace wg;
using test::Linia;

namespace {

// The shared test dialogs, with this suite's answers when nothing is queued.
struct DialogiTestowe : test::DialogiTestowe {
    // Each question the window asks gets this answer when the test has queued no other.
    DialogiTestowe() {
        odpowiedz = true;
    }
};

// Returns the program's standard output only when it exits with code 0, and an empty string
// otherwise, so a failed run shows up as empty output rather than an error. The wait is capped at
// 60 s.
QString Uruchom(const QString& program, const QStringList& argumenty) {
    QProcess p;
    p.start(program, argumenty);
    p.waitForFinished(60000);
    return p.exitCode() == 0 ? QString::fromUtf8(p.readAllStandardOutput()) : QString();
}

// Reads the "Pages:" line of pdfinfo's report. It returns -1 when there is no such line, for
// example when pdfinfo failed and Uruchom gave an empty string, so a page-count comparison then
// fails visibly.
int Strony(const QString& pdf) {
    const QString info = Uruchom("pdfinfo", {pdf});
    for (const QString& w : info.split('\n'))
        if (w.startsWith("Pages:")) return w.mid(6).trimmed().toInt();
    return -1;
}

// The page rendered at 254 dpi, a pixel a tenth of a millimetre.
QImage Strona(const QString& pdf, int numer, const QString& katalog) {
    // With -singlefile, pdftoppm writes the one chosen page to the given name plus ".png", with no
    // page-number suffix. That is why the image is read back from cel + ".png".
    const QString cel = QDir(katalog).filePath("strona");
    Uruchom("pdftoppm", {"-r", "254", "-gray", "-f", QString::number(numer), "-l", QString::number(numer),
                         "-singlefile", "-png", pdf, cel});
    return QImage(cel + ".png");
}

// Longest dark run along the rows y-3..y+3.
int NajdluzszyBieg(const QImage& o, int y) {
    int najdluzszy = 0;
    // The band of seven rows is clamped to the image, and the maximum is taken over all of them.
    // This lets a row computed from drawing coordinates be off by up to 3 pixels and still hit the
    // line.
    for (int yy = std::max(0, y - 3); yy <= std::min(o.height() - 1, y + 3); ++yy) {
        int bieg = 0;
        for (int x = 0; x < o.width(); ++x) {
            // A pixel counts as dark when its gray level is below 128, and any lighter pixel
            // restarts the run at zero.
            bieg = qGray(o.pixel(x, yy)) < 128 ? bieg + 1 : 0;
            najdluzszy = std::max(najdluzszy, bieg);
        }
    }
    return najdluzszy;
}

} // namespace

class WydrukTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MiernikTekstu> miernik;
    // Holds the settings, the written files and the rendered pages. The directory is deleted with
    // the test object.
    QTemporaryDir katalog;
    DialogiTestowe dialogi;
    // A new window is built in init for each test and destroyed in cleanup, so no test sees
    // another's drawing or view.
    std::unique_ptr<TFORMA> forma;

    TFORMA& F() { return *forma; }
    // The title block the picture export draws: the view's, at the view's height.
    const GGrafika& TabelkaEksportu() {
        // Each call starts from an empty graphic, and the result is kept in the member below so
        // the returned reference stays valid for GraniceEksportu and ObrazRysunku's callers.
        tabelka_ = GGrafika();
        NarysujTabelkeDoEksportu(F().Dokument, F().StanWidoku.WysokoscLogiczna, tabelka_);
        return tabelka_;
    }
    GGrafika tabelka_;
    QString Plik(const char* nazwa) { return QDir(katalog.path()).filePath(nazwa); }
    QAction* Akcja(const char* nazwa) { return F().findChild<QAction*>(nazwa); }

  private slots:
    void initTestCase() {
        // Both settings formats are pointed into the temporary directory, so the window reads and
        // writes settings only there.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, katalog.filePath("ustawienia"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, katalog.filePath("ustawienia"));
        miernik = std::make_unique<MiernikTekstu>();
    }

    void init() {
        // Emptying the settings before each window is built makes every test start from the same
        // stored state.
        QSettings().clear();
        // Fresh dialogs drop the answers, files and messages the previous test left.
        dialogi = DialogiTestowe();
        forma = std::make_unique<TFORMA>(dialogi, *miernik, katalog.path(), ',');
        // The size sets the view's bitmap. pngMatchesTheViewPixelForPixel needs that bitmap to
        // cover at least 80 % of the exported picture.
        forma->resize(1700, 1650);
        forma->show();
        // The window is exposed before the file is opened, so the view has its real size when it
        // is first drawn.
        QVERIFY(QTest::qWaitForWindowExposed(forma.get()));
        F().OtworzPlik(WG_KATALOG_TESTOW "/../examples/przyklad.wgf");
        // The title block goes into the outputs, which is why the sheet PDF of the example has 4
        // sheets. printedSheetsAreAtTrueScale turns it off.
        F().Stan.Tabelka.EksportujDoPDF = true;
    }
    void cleanup() { forma.reset(); }

    // A layer added to the drawing in the one place that lists the drawing's layers goes
    // to the view, the PDF and the DXF, with no output told about it.
    void anAddedLayerGoesToEveryOutput() {
        const TGraniceEksportu g = GraniceEksportu({&F().Dokument.GrafikaProfilu});
        GGrafika dodana;
        // The line sits 400 units above the drawing's top edge, so its row in the view holds
        // nothing of the drawing itself.
        const double y = g.MaxY + 400.0;
        dodana.Elementy = {Linia({double(g.MinX), y}, {double(g.MaxX), y}, 5)};
        WyliczGranice(dodana.Elementy[0]);

        const auto ciemneWWierszu = [&](double yRysunku) {
            const TStanWidoku& w = F().StanWidoku;
            const QImage& obraz = F().BitmapaRysunku();
            // Drawing y is scaled by the zoom, shifted by the vertical offset and turned into
            // pixels. Because image rows count down from the top, the result is subtracted from
            // the height.
            const int wiersz = obraz.height() - int(std::lround((yRysunku * w.Powiekszenie + w.PrzesuniecieY) / JednostkiNaPiksel));
            return NajdluzszyBieg(obraz, wiersz);
        };
        F().WarstwyDodatkowe = {GWarstwa(&dodana, TRodzajWarstwy::NadRysunkiem)};
        F().MENU_Zoom_DopasujClick(); // the fit takes the added layer in
        const int zWarstwa = ciemneWWierszu(y);
        F().WarstwyDodatkowe.clear();
        F().OdswiezWidok();
        const int bezWarstwy = ciemneWWierszu(y);
        // With the layer, the run must span over a third of the bitmap's width. Without it, the
        // same row must hold less than a quarter of that run, which shows the line came only from
        // the layer.
        QVERIFY2(zWarstwa > F().BitmapaRysunku().width() / 3 && bezWarstwy < zWarstwa / 4,
                 qPrintable(QString("%1 %2").arg(zWarstwa).arg(bezWarstwy)));

        F().WarstwyDodatkowe = {GWarstwa(&dodana, TRodzajWarstwy::NadRysunkiem)};
        std::ostringstream pdf, dxf;
        DopiszDoPDF(dodana, pdf);
        DopiszDoDXF(dodana, dxf, 0.0, 0.0);
        // The window's PDF and DXF are each expected to contain, byte for byte, what DopiszDoPDF
        // and DopiszDoDXF write for the added layer alone, with the DXF at offsets 0, 0.
        for (const auto& [akcja, nazwa, tresc] : {std::tuple{"GenerujPDF1", "warstwa.pdf", pdf.str()},
                                                  std::tuple{"MENU_Plik_Eksportuj", "warstwa.dxf", dxf.str()}}) {
            dialogi.plik = Plik(nazwa).toStdString();
            Akcja(akcja)->trigger();
            QVERIFY2(dialogi.komunikaty.isEmpty(), qPrintable(dialogi.komunikaty.join('\n')));
            QFile f(Plik(nazwa));
            QVERIFY(f.open(QIODevice::ReadOnly));
            QVERIFY2(f.readAll().contains(QByteArray::fromStdString(tresc)), nazwa);
        }
        F().WarstwyDodatkowe.clear();
    }

    void fileMenuHoldsTheCommands() {
        // The '&' mnemonic markers are removed before the texts are compared.
        QCOMPARE(Akcja("MENU_Plik_Drukuj")->text().remove('&'), QString("Drukuj ..."));
        QCOMPARE(Akcja("MENU_Plik_Drukuj")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
        QCOMPARE(Akcja("MENU_Plik_Podglad")->text().remove('&'), QString("Podgląd wydruku ..."));
        QCOMPARE(Akcja("MENU_Plik_EksportujArkusze")->text().remove('&'), QString("Eksportuj PDF na arkuszach ..."));
        // Each of the four commands must be an action of the File menu itself, not only reachable
        // by its name.
        for (const char* n : {"MENU_Plik_Drukuj", "MENU_Plik_Podglad", "MENU_Plik_EksportujArkusze", "MENU_Plik_EksportujObraz"})
            QVERIFY(F().MENU_Plik->actions().contains(Akcja(n)));
    }

    void cancelledDialogsWriteNothing() {
        dialogi.wydrukDo = Plik("anulowany.pdf");
        Akcja("MENU_Plik_Drukuj")->trigger(); // the sheet dialog cancelled
        dialogi.arkusze = TUstawieniaArkuszy{};
        dialogi.wydrukDo.clear();
        Akcja("MENU_Plik_Drukuj")->trigger(); // the print dialog cancelled
        Akcja("MENU_Plik_EksportujArkusze")->trigger(); // no file chosen
        // None of the three cancelled paths may create the file, and none may show a message.
        QVERIFY(!QFile::exists(Plik("anulowany.pdf")));
        QVERIFY(dialogi.komunikaty.isEmpty());
    }

    void printedSheetsAreAtTrueScale() {
        // A bar of 10 m at 1:500 (200 units) with a long line that makes two sheets.
        F().Stan.Tabelka.EksportujDoPDF = false;
        // The long line is 4000 units wide. That is more than one A4 landscape page of 2970 units,
        // so the drawing needs two sheets.
        F().Dokument.GrafikaProfilu.Elementy = {Linia({1000, 1000}, {1200, 1000}, 8), Linia({0, 0}, {4000, 1500}, 1)};
        TUstawieniaArkuszy u;
        u.Format = "A4";
        dialogi.arkusze = u;
        dialogi.wydrukDo = Plik("wydruk.pdf");
        // The Ctrl+P shortcut, sent as a key press, starts the same printing as the menu item.
        QTest::keyClick(&F(), Qt::Key_P, Qt::ControlModifier);
        QVERIFY2(dialogi.komunikaty.isEmpty(), qPrintable(dialogi.komunikaty.join('\n')));
        QCOMPARE(Strony(dialogi.wydrukDo), 2);
        QCOMPARE(F().TekstPanelu(0), QString("Wysłano do drukarki 2 arkuszy."));
        const QImage o = Strona(dialogi.wydrukDo, 1, katalog.path());
        // At 254 dpi a pixel is 0.1 mm, so A4 landscape (297 × 210 mm) renders as 2970 × 2100
        // pixels, within one pixel of rounding.
        QVERIFY(std::abs(o.width() - 2970) <= 1 && std::abs(o.height() - 2100) <= 1);
        const TUkladArkuszy uklad = UkladArkuszy(GraniceEksportu({&F().Dokument.GrafikaProfilu}), u);
        // The bar's row is its drawing y of 1000, shifted by the first sheet's lower edge and the
        // margin, counted from the bottom of the page.
        const int y = o.height() - int(std::lround(uklad.Margines + 1000 - uklad.Arkusze[0].MinY));
        const int dlugosc = NajdluzszyBieg(o, y);
        // 200 units at 0.1 mm each are 20 mm, the 10 m bar at 1:500. It must measure 200 pixels,
        // give or take 2.
        QVERIFY2(std::abs(dlugosc - 200) <= 2, qPrintable(QString::number(dlugosc)));
        // The label of the sheet is text on the page.
        const QString tekst = Uruchom("pdftotext", {dialogi.wydrukDo, "-"});
        // Because pdftotext finds the label, it was written as text and not as outlines.
        QVERIFY2(tekst.contains("Arkusz 1 z 2 – przyklad.wgf"), qPrintable(tekst));
    }

    void previewPaintsTheSameSheets() {
        TUstawieniaArkuszy u;
        u.Format = "A3";
        u.Pionowo = true;
        dialogi.arkusze = u;
        dialogi.wydrukDo = Plik("podglad.pdf");
        Akcja("MENU_Plik_Podglad")->trigger();
        // The preview dialog is shown exactly once.
        QCOMPARE(dialogi.podglady, 1);
        QCOMPARE(Strony(dialogi.wydrukDo), 2); // the example on A3 portrait
        // The format and orientation chosen in the sheet dialog stay in the window after the
        // preview.
        QCOMPARE(F().UstawieniaArkuszy.Format, std::string("A3"));
        QVERIFY(F().UstawieniaArkuszy.Pionowo);
    }

    void sheetPdfFromTheWindow() {
        dialogi.arkusze = TUstawieniaArkuszy{};
        dialogi.plik = Plik("arkusze.pdf").toStdString();
        Akcja("MENU_Plik_EksportujArkusze")->trigger();
        QVERIFY2(dialogi.komunikaty.isEmpty(), qPrintable(dialogi.komunikaty.join('\n')));
        QCOMPARE(Strony(Plik("arkusze.pdf")), 4); // the example with its title block on A4 landscape
        QCOMPARE(F().TekstPanelu(0), QString("Rysunek został wyeksportowany do pliku PDF na 4 arkuszach!"));
        // qpdf --check validates the file's structure and exits with 0 only when it finds no
        // errors.
        QProcess qpdf;
        qpdf.start("qpdf", {"--check", Plik("arkusze.pdf")});
        qpdf.waitForFinished(60000);
        QCOMPARE(qpdf.exitCode(), 0);
    }

    void pngMatchesTheViewPixelForPixel() {
        dialogi.plik = Plik("widok.png").toStdString();
        Akcja("MENU_Plik_EksportujObraz")->trigger();
        QVERIFY2(dialogi.komunikaty.isEmpty(), qPrintable(dialogi.komunikaty.join('\n')));
        const QImage png(Plik("widok.png"));
        QVERIFY(!png.isNull());
        // The view at 100 % with the offsets that put the drawing where the picture has it.
        const TPolozenieObrazu p = PolozenieObrazu(GraniceEksportu({&F().Dokument.GrafikaProfilu, &TabelkaEksportu()}));
        QCOMPARE(png.width(), p.Szerokosc);
        QCOMPARE(png.height(), p.Wysokosc);
        // At zoom 1 with the picture's offsets, a view pixel lands on the same drawing point as
        // the picture pixel in the same place.
        F().StanWidoku.Powiekszenie = 1.0;
        F().StanWidoku.PrzesuniecieX = p.PrzesuniecieX;
        F().StanWidoku.PrzesuniecieY = p.PrzesuniecieY;
        F().OdswiezWidok();
        const QImage& widok = F().BitmapaRysunku();
        // The view's origin is its bottom-left corner, as the picture's.
        const int w = std::min(widok.width(), png.width()), h = std::min(widok.height(), png.height());
        // The compared overlap must cover at least 80 % of the picture, so a small window cannot
        // pass by comparing only a corner.
        QVERIFY2(w * h >= png.width() * png.height() * 8 / 10,
                 qPrintable(QString("view %1 x %2").arg(widok.width()).arg(widok.height())));
        int rozne = 0, ciemne = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Both images are read from the bottom row upward, matching their shared
                // bottom-left origin even when their heights differ.
                const QRgb a = png.pixel(x, png.height() - 1 - y), b = widok.pixel(x, widok.height() - 1 - y);
                // Only the colour channels are compared, and alpha is ignored.
                rozne += qRed(a) != qRed(b) || qGreen(a) != qGreen(b) || qBlue(a) != qBlue(b);
                ciemne += qGray(a) < 128;
            }
        QCOMPARE(rozne, 0);
        // More than 10 000 dark pixels are required, so two blank images cannot pass as equal.
        QVERIFY(ciemne > 10000);
        // White background, and the real resolution in the file (about 108 dpi).
        QCOMPARE(png.pixel(0, 0), qRgb(255, 255, 255));
        // 4252 dots per metre is about 108 dpi, with one dot per metre allowed for rounding.
        QVERIFY(std::abs(png.dotsPerMeterX() - 4252) <= 1);
        QCOMPARE(F().TekstPanelu(0), QString("Rysunek został wyeksportowany do pliku PNG!"));
    }

    void svgHasThePolishTextsAsText() {
        dialogi.plik = Plik("widok.svg").toStdString();
        Akcja("MENU_Plik_EksportujObraz")->trigger();
        QFile f(Plik("widok.svg"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        QStringList teksty;
        QString szerokosc;
        while (!xml.atEnd()) {
            // Only opening tags matter: the root's width and the content of each text element.
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == QLatin1String("svg")) szerokosc = xml.attributes().value("width").toString();
            // The text is read including child elements, so words inside nested elements are kept
            // too.
            if (xml.name() == QLatin1String("text")) teksty << xml.readElementText(QXmlStreamReader::IncludeChildElements);
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        const QString wszystkie = teksty.join('\n');
        for (const char* t : {"RZĘDNA OSI RUROCIĄGU [m.n.p.m.]", "Punkt wejścia W1", "DATA: marzec 2025"})
            QVERIFY2(wszystkie.contains(QString::fromUtf8(t)), qPrintable(wszystkie.left(2000)));
        // Sized at true scale: the drawing's width plus the margins, in millimetres.
        const TGraniceEksportu g = GraniceEksportu({&F().Dokument.GrafikaProfilu, &TabelkaEksportu()});
        QVERIFY2(szerokosc.endsWith("mm"), qPrintable(szerokosc));
        // Units are tenths of a millimetre, so the width in mm is the drawing's span plus 200
        // units of margin (10 mm a side), divided by 10. It must match within 1 mm.
        QVERIFY2(std::abs(szerokosc.chopped(2).toDouble() - (g.MaxX - g.MinX + 200) / 10.0) < 1.0, qPrintable(szerokosc));
    }

    // A picture too large is refused with advice that fits its format: an SVG has no
    // resolution to lower and holds no pixels, so only its sides bound it.
    void obrazZaDuzyRadziToCoMozliwe() {
        // Builds a graphic with one line from 0, 0 to the given corner, with its bounds computed
        // so the export can size the picture.
        const auto rysunek = [](double szerokosc, double wysokosc) {
            GGrafika g;
            GElement& e = g.DodajElement();
            e.Typ = TypElementu::Linia;
            UstawPunkty(e, {{0, 0}, {szerokosc, wysokosc}});
            WyliczGranice(e);
            return g;
        };
        // 85 000 pixels long: the sides of either format are exceeded.
        const GGrafika dlugi = rysunek(200000, 1000);
        for (const TFormatObrazu f : {TFormatObrazu::Svg, TFormatObrazu::Png}) {
            try {
                ObrazRysunku(GStrona{{GWarstwa(&dlugi)}, std::nullopt}, f);
                // Reached only if the export did not throw.
                QFAIL("made");
            } catch (const std::runtime_error& b) {
                const QString tekst = QString::fromUtf8(b.what());
                // Each format has its own message. Only the PNG message mentions resolution, since
                // an SVG has none to lower.
                QVERIFY2(tekst.startsWith(f == TFormatObrazu::Svg ? "Rysunek jest za duży na obraz SVG (" : "Obraz miałby "),
                         qPrintable(tekst));
                QCOMPARE(tekst.contains("rozdzielczość"), f == TFormatObrazu::Png);
            }
        }
        // 20 000 pixels square: too many pixels for a PNG, a plain SVG.
        const GGrafika kwadrat = rysunek(47000, 47000);
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, ObrazRysunku(GStrona{{GWarstwa(&kwadrat)}, std::nullopt}, TFormatObrazu::Png));
        const std::string svg = ObrazRysunku(GStrona{{GWarstwa(&kwadrat)}, std::nullopt}, TFormatObrazu::Svg);
        QVERIFY(svg.find("<svg") != std::string::npos);
        // The SVG of the same square stays under 100 000 bytes, because its size does not grow
        // with pixels.
        QVERIFY(svg.size() < 100000);
    }
};

// Creates the application and runs the private slots: initTestCase once, then init, the test and
// cleanup for each test.
QTEST_MAIN(WydrukTest)
#include "WydrukTest.moc"
