// Painting a display list on an off-screen image, checked by the image's pixels.
#include "malowanie/PlotnoQt.h"
#include "entry/StronyWyjscia.h"
#include "graphics/Malowanie.h"
#include "model/Dokument.h"
#include "wsparcie/Elementy.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <cmath>

using namespace wg;

namespace {

constexpr int W = 240;
constexpr int H = 160;
const QRgb Szary = qRgb(0x80, 0x80, 0x80);

// Forwards to test::Element with 0 for the parameter between the points and the pen width, so the
// lines, ellipses and polygons built in this file differ only in type, points, width and pen
// style.
GElement Element(uint8_t typ, std::vector<DPunkt> p, uint8_t grubosc = 1, int32_t styl = StylPiora::Ciagly) {
    return test::Element(typ, std::move(p), 0, grubosc, styl);
}

// Builds a text element whose four corners are the 400-unit-wide, wysokosc-high box turned about
// p0. They run from p0, up its height, across and back down. Kat is in tenths of a degree: 900
// gives r = 900·π/1800 = π/2, so the box stands upright, going up from p0 and lying to its left.
GElement Napis(DPunkt p0, uint16_t wysokosc, uint16_t kat = 0, const char* tekst = "WMW") {
    const double szer = 400;
    const double r = kat * 3.14159265358979 / 1800.0;
    auto obrot = [&](double dx, double dy) {
        return DPunkt{p0.x + dx * std::cos(r) - dy * std::sin(r), p0.y + dx * std::sin(r) + dy * std::cos(r)};
    };
    GElement e = Element(TypElementu::Napis, {p0, obrot(0, wysokosc), obrot(szer, wysokosc), obrot(szer, 0)});
    e.Wysokosc = wysokosc;
    e.KatNachylenia = e.KatObrotu = kat;
    e.Widoczny = 1;
    e.Tekst = tekst;
    e.Czcionka = CzcionkaDomyslna;
    // A clear brush, so only the glyphs and the white character cells painted by the canvas itself
    // mark the image.
    e.StylWypelnienia = StylPedzla::Brak;
    return e;
}

// Paints the list with culling onto a W x H image of the given background.
QImage Maluj(std::vector<GElement> elementy, double s = 1.0, int32_t ox = 0, int32_t oy = 0, QRgb tlo = qRgb(255, 255, 255)) {
    // 3780 dots per metre is 96 dpi. The canvas and NapisBezPamieci size fonts from the device's
    // logical dpi, so this value fixes the pixel size of every text.
    QImage obraz(W, H, QImage::Format_RGB32);
    obraz.setDotsPerMeterX(3780);
    obraz.setDotsPerMeterY(3780);
    obraz.fill(tlo);
    GGrafika g;
    g.Elementy = std::move(elementy);
    QPainter malarz(&obraz);
    // H is handed to the canvas so that logical y, which grows upward, is flipped against the
    // image's downward rows. osYWGore checks this.
    TPlotnoQt plotno(malarz, H);
    // The culling view is the image's size in logical units, rounded. For example W = 240 pixels
    // gives lround(240·JednostkiNaPiksel) units, the same right edge that
    // kadrowanieNaKrawedzi_data uses.
    NarysujWidoczne(g, plotno, ox, oy, s, int32_t(std::lround(W * JednostkiNaPiksel)),
                    int32_t(std::lround(H * JednostkiNaPiksel)));
    return obraz;
}

// Grey 0x80 has qGray 128, below 160, so on a Szary background every pixel counts as dark. Tests
// on grey therefore use LiczbaInnych or exact colours rather than this.
bool Ciemny(QRgb p) { return qGray(p) < 160; }

int LiczbaCiemnych(const QImage& obraz, QRect obszar) {
    int n = 0;
    // Clipped to the image first, so a rectangle hanging over an edge, like the 3×3 samples round
    // the ellipse, reads only pixels that exist.
    obszar &= obraz.rect();
    for (int y = obszar.top(); y <= obszar.bottom(); ++y)
        for (int x = obszar.left(); x <= obszar.right(); ++x) n += Ciemny(obraz.pixel(x, y));
    return n;
}

int LiczbaInnych(const QImage& obraz, QRgb tlo) {
    int n = 0;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x) n += obraz.pixel(x, y) != tlo;
    return n;
}

// Bounding box of the dark pixels.
QRect Ciemne(const QImage& obraz) {
    // Starts as a null rectangle, and uniting with it yields the other rectangle. An image with no
    // dark pixel returns a null, invalid rectangle, which rysunekTrzymaSieLewegoDolnegoRogu relies
    // on.
    QRect r;
    for (int y = 0; y < obraz.height(); ++y)
        for (int x = 0; x < obraz.width(); ++x)
            if (Ciemny(obraz.pixel(x, y))) r |= QRect(x, y, 1, 1);
    return r;
}

// Dark/light along row y from x0 to x1, as a string of '#' and '.'.
QString Wzor(const QImage& obraz, int y, int x0, int x1) {
    QString s;
    // x0 and x1 are not clipped, so both must lie inside the image. The callers' 8..230 fits in
    // 240 columns.
    for (int x = x0; x <= x1; ++x) s += Ciemny(obraz.pixel(x, y)) ? '#' : '.';
    return s;
}

// A text painted with a font built on the spot and measured twice, as every text once
// was: the picture the cached fonts must give, pixel for pixel.
void NapisBezPamieci(QPainter& malarz, int wysokosc, const GNapis& n) {
    // Same conversion as the canvas: height and width from units to pixels, and the point size
    // from the target's logical dpi.
    const QFont f = TPlotnoQt::Czcionka(n, n.Wysokosc / JednostkiNaPiksel, n.Szerokosc / JednostkiNaPiksel,
                                        malarz.device()->logicalDpiY());
    const QString tekst = QString::fromStdString(n.Tekst);
    const QFontMetricsF m(f, malarz.device());
    malarz.save();
    malarz.setFont(f);
    // Moves to the base point with y flipped against the image height, then turns by the angle in
    // tenths of a degree. The minus makes a positive angle run counter-clockwise on the page.
    malarz.translate(n.X / JednostkiNaPiksel, wysokosc - n.Y / JednostkiNaPiksel);
    malarz.rotate(-n.Kat / 10.0);
    // The white cell spans the advance of the whole string by ascent plus descent, drawn before
    // the glyphs so it lies under them.
    malarz.fillRect(QRectF(0, 0, m.horizontalAdvance(tekst), m.ascent() + m.descent()), Qt::white);
    malarz.setPen(KolorQt(n.Kolor));
    // The baseline sits one ascent below the translated origin, so the origin is the cell's
    // top-left corner.
    malarz.drawText(QPointF(0, m.ascent()), tekst);
    malarz.restore();
}

QImage Obraz(QRgb tlo) {
    QImage obraz(W, H, QImage::Format_RGB32);
    obraz.setDotsPerMeterX(3780);
    obraz.setDotsPerMeterY(3780);
    obraz.fill(tlo);
    return obraz;
}

} // namespace

class MalowanieQtTest : public QObject {
    Q_OBJECT

  private slots:
    void kadrowanieNaKrawedzi_data() {
        QTest::addColumn<double>("x");
        QTest::addColumn<bool>("malowana");
        QTest::addColumn<int>("kolumna");
        // The right edge of the view in units, as Maluj computes it, so "touches the right edge"
        // is exactly on the culling boundary.
        const double prawa = std::lround(W * JednostkiNaPiksel);
        QTest::newRow("touches the left edge") << 0.0 << false << 0;
        QTest::newRow("one unit over the left edge") << 1.0 << true << 0;
        QTest::newRow("touches the right edge") << prawa << false << W - 1;
        QTest::newRow("one unit over the right edge") << prawa - 1 << true << W - 1;
    }
    void kadrowanieNaKrawedzi() {
        QFETCH(double, x);
        QFETCH(bool, malowana);
        QFETCH(int, kolumna);
        // A thick vertical line whose pen would reach into the view even when culled.
        const QImage obraz = Maluj({Element(TypElementu::Linia, {{x, 50}, {x, 300}}, 4)});
        // Only the edge column is checked for ink. In the culled rows, LiczbaInnych then checks
        // the whole image, since a 4-wide pen at the edge would reach into the view if drawn.
        QCOMPARE(LiczbaCiemnych(obraz, QRect(kolumna, 0, 1, H)) > 0, malowana);
        if (!malowana) QCOMPARE(LiczbaInnych(obraz, qRgb(255, 255, 255)), 0);
    }

    void testRozmiaru() {
        const GElement krotka = Element(TypElementu::Linia, {{100, 100}, {103, 100}}, 4);
        QCOMPARE(LiczbaInnych(Maluj({krotka}, 1.0), qRgb(255, 255, 255)), 0);
        QVERIFY(LiczbaCiemnych(Maluj({krotka}, 2.0), QRect(0, 0, W, H)) > 0);
    }

    void osYWGore() {
        const QImage obraz = Maluj({Element(TypElementu::Linia, {{20, 12}, {400, 12}}, 1)});
        const QRect c = Ciemne(obraz);
        // 12 units = 5.1 pixels above the bottom edge.
        QVERIFY2(c.top() >= H - 7 && c.bottom() <= H - 4, qPrintable(QString::number(c.top())));
        // At the ratio of 12 units to 5.1 pixels, 20 and 400 units land near pixels 8.5 and 170.
        QVERIFY(c.left() >= 8 && c.right() <= 171);
    }

    void gruboscPiora_data() {
        QTest::addColumn<int>("grubosc");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::newRow("width 1: 2 units") << 1 << 1 << 2;
        QTest::newRow("width 4: 9 units, 3.8 px") << 4 << 3 << 5;
    }
    void gruboscPiora() {
        QFETCH(int, grubosc);
        QFETCH(int, min);
        QFETCH(int, max);
        const QImage obraz = Maluj({Element(TypElementu::Linia, {{20, 200}, {400, 200}}, uint8_t(grubosc))});
        // Counting dark pixels in the single middle column gives the line's thickness in rows,
        // away from the rounded ends.
        const int wiersze = LiczbaCiemnych(obraz, QRect(W / 2, 0, 1, H));
        QVERIFY2(wiersze >= min && wiersze <= max, qPrintable(QString::number(wiersze)));
    }

    void kazdyStylPrzerywanyJestTakiSam() {
        // Dashes 15 pen widths, gaps 5 pen widths: with width 2 (5 units) 32 and 11 pixels.
        QString wzorce[3];
        const int32_t style[3] = {StylPiora::Kreskowy, StylPiora::Kropkowy, StylPiora::KreskaKropka};
        for (int i = 0; i < 3; ++i) {
            // The three dashed styles are painted with one and the same line, and their middle-row
            // patterns are compared character by character.
            const QImage obraz = Maluj({Element(TypElementu::Linia, {{10, 200}, {550, 200}}, 2, style[i])});
            const int y = Ciemne(obraz).center().y();
            wzorce[i] = Wzor(obraz, y, 8, 230);
        }
        // With a 32-pixel dash and an 11-pixel gap, a run of 25 '#' and one of 5 '.' must both
        // occur between columns 8 and 230.
        QVERIFY2(wzorce[0].contains("....."), qPrintable(wzorce[0]));
        QVERIFY(wzorce[0].contains(QString(25, '#')));
        QCOMPARE(wzorce[1], wzorce[0]);
        QCOMPARE(wzorce[2], wzorce[0]);
        const QImage ciagla = Maluj({Element(TypElementu::Linia, {{10, 200}, {550, 200}}, 2)});
        // The solid style must show no gap anywhere along the same row, so the gaps above come
        // from the style and not from sampling.
        QVERIFY(!Wzor(ciagla, Ciemne(ciagla).center().y(), 8, 230).contains('.'));
    }

    void elipsaZawszeCiagla() {
        // Box 100..460 x 40..320 units; outline sampled all the way round.
        const QImage obraz = Maluj({Element(TypElementu::Elipsa, {{100, 40}, {460, 320}}, 2, StylPiora::Kreskowy)});
        // Centre (100+460)/2 = 280 and (40+320)/2 = 180 units, with y flipped. Radii are half the
        // box: 180 and 140 units.
        const double cx = 280 / JednostkiNaPiksel, cy = H - 180 / JednostkiNaPiksel;
        const double rx = 180 / JednostkiNaPiksel, ry = 140 / JednostkiNaPiksel;
        // 72 steps of 5 degrees. Sine's sign does not matter, because the outline is symmetric
        // about its centre row.
        for (int k = 0; k < 72; ++k) {
            const double t = k * 2 * 3.14159265358979 / 72;
            // A 3×3 neighbourhood round each sampled point absorbs rounding of the outline's pixel
            // position.
            const QRect wokol(int(std::lround(cx + rx * std::cos(t))) - 1, int(std::lround(cy + ry * std::sin(t))) - 1, 3, 3);
            QVERIFY2(LiczbaCiemnych(obraz, wokol) > 0, qPrintable(QString("angle step %1").arg(k)));
        }
        QCOMPARE(LiczbaCiemnych(obraz, QRect(int(cx) - 10, int(cy) - 10, 20, 20)), 0); // not filled
    }

    void napisy_data() {
        QTest::addColumn<int>("wysokosc");
        QTest::addColumn<int>("widoczny");
        QTest::addColumn<double>("s");
        QTest::addColumn<bool>("malowany");
        QTest::newRow("visible") << 60 << 1 << 1.0 << true;
        QTest::newRow("Widoczny 0") << 60 << 0 << 1.0 << false;
        // A 2-unit text at scale 0.5 is 1 unit high and expected to leave the grey untouched. The
        // same text at scale 30 is 60 units high and must paint.
        QTest::newRow("one unit high") << 2 << 1 << 0.5 << false;
        QTest::newRow("the same text zoomed in") << 2 << 1 << 30.0 << true;
    }
    void napisy() {
        QFETCH(int, wysokosc);
        QFETCH(int, widoczny);
        QFETCH(double, s);
        QFETCH(bool, malowany);
        // The text starts at (4, 2) units, close to the bottom-left corner, so only its height and
        // visibility decide whether it shows.
        GElement n = Napis({4, 2}, uint16_t(wysokosc));
        n.Widoczny = uint8_t(widoczny);
        // On grey, the white character cells show as well as the glyphs.
        const QImage obraz = Maluj({n}, s, 0, 0, Szary);
        QCOMPARE(LiczbaInnych(obraz, Szary) > 0, malowany);
    }

    void napisNaBialymTle() {
        // A text with a clear brush over a thick black line: its cells are white.
        GElement pas = Element(TypElementu::Linia, {{0, 150}, {560, 150}}, 40);
        // The text runs from y 100 to 200 units, so its cell crosses the 40-unit line centred at
        // 150.
        GElement n = Napis({20, 100}, 100, 0, "iii");
        const QImage obraz = Maluj({pas, n}, 1.0, 0, 0, Szary);
        int biale = 0;
        // The sampled row is the line's centre row. Exact white is counted, because the line is
        // black and the background grey, so only the text's cells can give white there.
        for (int x = 8; x < 60; ++x) biale += obraz.pixel(x, H - int(150 / JednostkiNaPiksel)) == qRgb(255, 255, 255);
        QVERIFY2(biale > 5, qPrintable(QString::number(biale)));
    }

    void napisPionowyBiegnieWGore() {
        const QRect poziomy = Ciemne(Maluj({Napis({100, 40}, 60, 0)}));
        const QRect pionowy = Ciemne(Maluj({Napis({100, 40}, 60, 900)}));
        QVERIFY(poziomy.width() > poziomy.height());
        QVERIFY(pionowy.height() > pionowy.width());
        // Runs upward from its base point, lying left of it.
        QVERIFY(pionowy.bottom() <= H - int(40 / JednostkiNaPiksel) + 1);
        QVERIFY(pionowy.right() <= int(100 / JednostkiNaPiksel) + 1);
    }

    void nieMalowane_data() {
        QTest::addColumn<int>("typ");
        QTest::addColumn<int>("punkty");
        QTest::newRow("Prostokat") << int(TypElementu::Prostokat) << 2;
        QTest::newRow("Wielobok") << int(TypElementu::Wielobok) << 4;
        QTest::newRow("one-point Lamana") << int(TypElementu::Lamana) << 1;
    }
    void nieMalowane() {
        QFETCH(int, typ);
        QFETCH(int, punkty);
        const std::vector<DPunkt> p = {{50, 50}, {300, 250}, {300, 50}, {50, 250}};
        // Only the first 'punkty' points are kept: 2 for the rectangle, 4 for the polygon, 1 for
        // the polyline.
        GElement e = Element(uint8_t(typ), std::vector<DPunkt>(p.begin(), p.begin() + punkty), 4);
        e.StylWypelnienia = StylPedzla::Pelny;
        e.MinX = e.MinY = 50; // bounds as a file may give them
        e.MaxX = e.MaxY = 300;
        // Even with a full brush and bounds inside the view, nothing may be painted on the grey.
        QCOMPARE(LiczbaInnych(Maluj({e}, 1.0, 0, 0, Szary), Szary), 0);
    }

    void czcionkiNapisowRozniaSieWagaIKatem() {
        const QImage obraz = Obraz(qRgb(255, 255, 255));
        GNapis zwykly;
        zwykly.Wysokosc = 60;
        zwykly.Czcionka = CzcionkaDomyslna;
        zwykly.Tekst = "WMW";
        GNapis pogrubiony = zwykly, pionowy = zwykly;
        pogrubiony.Waga = 700;
        pionowy.Kat = 900;
        // CzcionkaNapisu returns a reference. The address comparisons below show that a record
        // differing in weight or angle gets its own font object.
        const QFont& f = TPlotnoQt::CzcionkaNapisu(zwykly, obraz);
        const QFont& fp = TPlotnoQt::CzcionkaNapisu(pogrubiony, obraz);
        const QFont& fk = TPlotnoQt::CzcionkaNapisu(pionowy, obraz);
        QVERIFY(&fp != &f && &fk != &f && &fk != &fp);
        QCOMPARE(f.weight(), QFont::Normal);
        QCOMPARE(fp.weight(), QFont::Bold);
        QCOMPARE(fk.weight(), QFont::Normal);
        // The same record again is the font already built.
        QCOMPARE(&TPlotnoQt::CzcionkaNapisu(zwykly, obraz), &f);
        QCOMPARE(&TPlotnoQt::CzcionkaNapisu(pogrubiony, obraz), &fp);
    }

    void napisyJakZCzcionkaBudowanaNaNowo() {
        // Texts that differ in one part of the font record at a time, each painted twice
        // in turn (the second time from what the first left behind), on grey so that the
        // white cells count as well.
        GNapis n;
        n.X = 20;
        n.Y = 250;
        n.Wysokosc = 48;
        n.Kolor = 0x402010;
        n.Czcionka = CzcionkaDomyslna;
        n.Tekst = "Rzędna 12,5 WMW";
        std::vector<GNapis> napisy;
        for (int i = 0; i < 10; ++i) {
            GNapis m = n;
            switch (i) {
            case 1: m.Waga = 700; break;
            // The vertical text is moved to x 300 units so that, running up and to the left of its
            // base point, it stays inside the view.
            case 2: m.Kat = 900, m.X = 300; break;
            case 3: m.Kat = 450; break;
            case 4: m.Kursywa = true; break;
            case 5: m.Podkreslenie = m.Przekreslenie = true; break;
            case 6: m.Szerokosc = 40; break;
            case 7: m.Wysokosc = 20, m.Tekst = "iii"; break;
            // Case 0 is left as the base record. Each other case changes one part of it, or a
            // related pair as in cases 7 and 9.
            case 8: m.Czcionka.clear(); break;
            case 9: m.Waga = 300, m.Kat = 2700, m.X = 200, m.Y = 300; break;
            }
            napisy.push_back(m);
        }
        // Round 1 repeats every text after round 0 has built its fonts and layouts. Both drawing
        // from scratch and drawing from what is kept must match the reference.
        for (int runda = 0; runda < 2; ++runda)
            for (const GNapis& m : napisy) {
                QImage wzor = Obraz(Szary), obraz = Obraz(Szary);
                {
                    QPainter malarz(&wzor);
                    // The reference sets these hints itself. The canvas is given a painter without
                    // them, so equality needs the canvas to paint with matching hints.
                    malarz.setRenderHint(QPainter::Antialiasing, true);
                    malarz.setRenderHint(QPainter::TextAntialiasing, true);
                    NapisBezPamieci(malarz, H, m);
                }
                {
                    QPainter malarz(&obraz);
                    TPlotnoQt plotno(malarz, H);
                    plotno.RysujNapis(m);
                }
                // Guards against a vacuous match where both images stay plain grey.
                QVERIFY(LiczbaInnych(wzor, Szary) > 0);
                QVERIFY2(obraz == wzor, qPrintable(QString("weight %1 angle %2 round %3").arg(m.Waga).arg(m.Kat).arg(runda)));
            }
    }

    void napisyUlozoneJakRysowaneWprost() {
        // Every readable height (3 pixels and up), texts of digits, Polish letters and
        // blanks, along and up the page: a text laid out once and drawn again is the text
        // drawn from scratch, pixel for pixel, the first time and every time after.
        const char* teksty[] = {"123,45", "Rzędna terenu istn.", "Ø 400 / PE100RC", "Żółć gęślą jaźń"};
        for (int runda = 0; runda < 2; ++runda)
            for (int32_t wysokosc : {8, 9, 10, 12, 15, 18, 23, 30, 36, 48, 72, 100})
                for (const char* tekst : teksty)
                    for (int32_t kat : {0, 900}) {
                        GNapis n;
                        // Vertical texts start further right and near the bottom so that, running
                        // upward to the left, they stay in the view.
                        n.X = kat ? 200 : 10;
                        n.Y = kat ? 20 : 250;
                        n.Wysokosc = wysokosc;
                        n.Kat = kat;
                        n.Kolor = 0x204080;
                        n.Czcionka = CzcionkaDomyslna;
                        n.Tekst = tekst;
                        QImage wzor = Obraz(Szary), obraz = Obraz(Szary);
                        {
                            QPainter malarz(&wzor);
                            malarz.setRenderHint(QPainter::Antialiasing, true);
                            malarz.setRenderHint(QPainter::TextAntialiasing, true);
                            NapisBezPamieci(malarz, H, n);
                        }
                        {
                            QPainter malarz(&obraz);
                            TPlotnoQt plotno(malarz, H);
                            plotno.RysujNapis(n);
                        }
                        QVERIFY(LiczbaInnych(wzor, Szary) > 0);
                        QVERIFY2(obraz == wzor, qPrintable(QString("%1 height %2 angle %3 round %4")
                                                               .arg(tekst).arg(wysokosc).arg(kat).arg(runda)));
                    }
    }

    void widokWiekszyNizPamiecNapisow() {
        // One paint of more different texts than are kept laid out, twice: the ones kept
        // and the ones drawn without being kept give the picture drawn from scratch.
        std::vector<GNapis> napisy;
        for (int i = 0; i < 10000; ++i) {
            GNapis n;
            // Positions spread over x 0..499 and y 40..339 units. Every fifth text is vertical.
            n.X = (i * 37) % 500;
            n.Y = 40 + (i * 53) % 300;
            n.Wysokosc = 12 + i % 3;
            n.Kat = i % 5 == 0 ? 900 : 0;
            // The colour is masked to 24 bits. For example i = 1 gives 0x010101, and its text is
            // "100007,5".
            n.Kolor = (i * 0x10101) & 0xFFFFFF;
            n.Czcionka = CzcionkaDomyslna;
            n.Tekst = std::to_string(100000 + i * 7) + ",5";
            napisy.push_back(n);
        }
        QImage wzor = Obraz(Szary);
        {
            QPainter malarz(&wzor);
            malarz.setRenderHint(QPainter::Antialiasing, true);
            malarz.setRenderHint(QPainter::TextAntialiasing, true);
            // All texts go onto one image in list order. The canvas draws in the same order, so
            // overlaps resolve alike.
            for (const GNapis& n : napisy) NapisBezPamieci(malarz, H, n);
        }
        for (int runda = 0; runda < 2; ++runda) {
            QImage obraz = Obraz(Szary);
            {
                QPainter malarz(&obraz);
                TPlotnoQt plotno(malarz, H);
                for (const GNapis& n : napisy) plotno.RysujNapis(n);
            }
            QVERIFY2(obraz == wzor, qPrintable(QString("round %1").arg(runda)));
        }
    }

    void rysunekTrzymaSieLewegoDolnegoRogu() {
        // The same logical point stays at the same distance from the bottom and left edges.
        TDokument d;
        d.GrafikaProfilu.Elementy.push_back(Element(TypElementu::Linia, {{100, 100}, {100, 200}}, 2));
        QRect ciemne[2];
        for (int i = 0; i < 2; ++i) {
            // The second image is twice as tall. The line must keep the same offsets from the
            // bottom and left edges.
            QImage obraz(W, i == 0 ? H : 2 * H, QImage::Format_RGB32);
            NamalujWidok(obraz, StronaWidoku(d, &d.GrafikaTabelki, nullptr, {}), 10, 0, 1.0);
            ciemne[i] = Ciemne(obraz);
            // Shifting by the image height makes the rectangle's rows relative to the bottom edge,
            // so the two heights compare directly.
            ciemne[i].translate(0, -obraz.height());
        }
        QVERIFY(ciemne[0].isValid());
        QCOMPARE(ciemne[1], ciemne[0]);
    }

    void widokMalujeProfilITabelke() {
        TDokument d;
        d.GrafikaProfilu.Elementy.push_back(Element(TypElementu::Linia, {{0, 100}, {200, 100}}, 2));
        d.GrafikaTabelki.Elementy.push_back(Element(TypElementu::Linia, {{0, 300}, {200, 300}}, 2));
        QImage obraz(W, H, QImage::Format_RGB32);
        obraz.fill(Qt::black);
        // The image is filled black first. The empty top rows must come out light, so the view
        // paints its own background.
        const TObrazWidoku o = NamalujWidok(obraz, StronaWidoku(d, &d.GrafikaTabelki, nullptr, {}), 10, 0, 1.0);
        QCOMPARE(o.SzerokoscLogiczna, int32_t(std::lround(W * JednostkiNaPiksel)));
        QCOMPARE(o.WysokoscLogiczna, int32_t(std::lround(H * JednostkiNaPiksel)));
        // 100 units is about 42.5 pixels up, inside rows H-45..H-41. The title block's 300-unit
        // line at about 127.5 pixels falls in rows H-130..H-126.
        QVERIFY(LiczbaCiemnych(obraz, QRect(0, H - 45, W, 5)) > 0);  // the profile's line
        QVERIFY(LiczbaCiemnych(obraz, QRect(0, H - 130, W, 5)) > 0); // the title block's
        QCOMPARE(LiczbaCiemnych(obraz, QRect(0, 0, W, 20)), 0);      // white elsewhere
    }
};

// Creates the application object the text and font code needs and runs every private slot, each
// _data slot feeding the test of the same name.
QTEST_MAIN(MalowanieQtTest)
#include "MalowanieQtTest.moc"
