// The manual the build made beside the executables: an A4 PDF with a table of contents
// naming every chapter, and every message of the program's list of messages in it.
#include "podstawa/Komunikaty.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

QString Uruchom(const QString& program, const QStringList& argumenty) {
    QProcess p;
    p.start(program, argumenty);
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString BezOdstepow(QString s) { return s.remove(QRegularExpression("\\s+")); }

} // namespace

class PomocTest : public QObject {
    Q_OBJECT

    QString pdf, tekst, surowy;

  private slots:
    void initTestCase() {
        pdf = QDir(QCoreApplication::applicationDirPath()).filePath("Pomoc.pdf");
        QVERIFY2(QFile::exists(pdf), qPrintable(pdf));
        tekst = Uruchom("pdftotext", {"-enc", "UTF-8", pdf, "-"});
        // In reading order, with a hyphen at a line end kept as written.
        surowy = Uruchom("pdftotext", {"-raw", "-enc", "UTF-8", pdf, "-"});
        QVERIFY(!tekst.isEmpty());
    }

    void a4ZeStronami() {
        const QString info = Uruchom("pdfinfo", {pdf});
        QVERIFY2(info.contains(QRegularExpression("Page size:\\s+595(\\.\\d+)? x 842")), qPrintable(info));
        const QRegularExpressionMatch strony = QRegularExpression("Pages:\\s+(\\d+)").match(info);
        QVERIFY(strony.hasMatch());
        QVERIFY(strony.captured(1).toInt() >= 10);
        // Page numbers at the foot of the pages after the title page.
        const QString ostatnia = Uruchom("pdftotext", {"-f", strony.captured(1), "-l", strony.captured(1), pdf, "-"});
        QVERIFY(ostatnia.trimmed().endsWith(strony.captured(1)));
    }

    void spisTresciWymieniaKazdyRozdzial() {
        QVERIFY(tekst.contains("Spis treści"));
        const QDir zrodla(WG_KATALOG_TESTOW "/../docs/pomoc");
        int numer = 0;
        for (const QString& nazwa : zrodla.entryList({"*.md"}, QDir::Files, QDir::Name)) {
            QFile f(zrodla.filePath(nazwa));
            QVERIFY(f.open(QIODevice::ReadOnly));
            for (const QString& w : QString::fromUtf8(f.readAll()).split('\n')) {
                if (!w.startsWith("# ")) continue;
                const QString naglowek = QString("%1. %2").arg(++numer).arg(w.mid(2).trimmed());
                // Once in the contents, once over the chapter.
                QVERIFY2(tekst.count(naglowek) >= 2, qPrintable(naglowek));
            }
        }
        QVERIFY(numer >= 10);
        QVERIFY(tekst.indexOf("Spis treści") < tekst.indexOf("1. "));
    }

    void kazdyKomunikatJestWPodreczniku() {
        const QString calosc = BezOdstepow(surowy);
        for (const wg::TOpisKomunikatu& o : wg::WszystkieKomunikaty) {
            QVERIFY2(calosc.contains(BezOdstepow(QString::fromUtf8(o.Tekst))), o.Tekst);
            QVERIFY2(calosc.contains(BezOdstepow(QString::fromUtf8(o.CoZrobic))), o.CoZrobic);
        }
    }
};

QTEST_GUILESS_MAIN(PomocTest)
#include "PomocTest.moc"
