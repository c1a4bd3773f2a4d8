// The window's saves and exports over a file the user made read-only, and the reasons the
// window gives when a file cannot be read or written.
#include "app/Dialogi.h"
#include "tests/app/DialogiTestowe.h"
#include "app/Forma.h"
#include "app/Ustawienia.h"
#include "podstawa/Komunikaty.h"
#include "graphics/MiernikTekstu.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

using namespace wg;

namespace {

// The shared test dialogs, with this suite's answers when nothing is queued.
struct DialogiTestowe : test::DialogiTestowe {
    DialogiTestowe() {
        arkusze = TUstawieniaArkuszy{};
    }
};

QByteArray Bajty(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class ZapisOknaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MiernikTekstu> miernik;
    QTemporaryDir katalog;
    DialogiTestowe dialogi;
    std::unique_ptr<TFORMA> forma;

    TFORMA& F() { return *forma; }
    QString Plik(const QString& nazwa) { return QDir(katalog.path()).filePath(nazwa); }

    // A command as the user gives it: a menu item, or a button (the title block's in its
    // editing mode, the rod plan's in its window).
    void Wykonaj(const QString& polecenie) {
        if (polecenie == "But_TabelkaZapisz" || polecenie == "But_TabelkaOtworz") {
            if (!F().Stan.Tabelka.TrybEdycji) F().Dodajopisprofilu1->trigger();
            QVERIFY(F().Stan.Tabelka.TrybEdycji);
        } else if (polecenie == "PlanZerdzi_Zapisz") {
            F().findChild<QAction*>("MENU_Narzedzia_PlanZerdzi")->trigger();
        }
        if (auto* a = F().findChild<QAction*>(polecenie))
            a->trigger();
        else if (auto* p = F().findChild<QPushButton*>(polecenie))
            QTest::mouseClick(p, Qt::LeftButton);
        else
            QFAIL(qPrintable("no command " + polecenie));
    }

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        UstawMiejsceUstawien(katalog.filePath("ustawienia"));
        miernik = std::make_unique<MiernikTekstu>();
    }
    void init() {
        dialogi = DialogiTestowe();
        // The program's folder of the build holds the default title block.
        forma = std::make_unique<TFORMA>(dialogi, *miernik, QCoreApplication::applicationDirPath(), ',');
        forma->resize(1100, 700);
        forma->show();
        QVERIFY(QTest::qWaitForWindowExposed(forma.get()));
        F().OtworzPlik(WG_KATALOG_TESTOW "/files/dane/profil_21.wgf");
        QVERIFY(dialogi.komunikaty.isEmpty());
        dialogi.pytania.clear();
    }
    void cleanup() {
        dialogi.odpowiedzi = {true};
        forma.reset();
    }

    void zapisyIEksporty_data() {
        QTest::addColumn<QString>("polecenie");
        QTest::addColumn<QString>("nazwa");      // of the target file
        QTest::addColumn<QByteArray>("poczatek"); // of what the command writes
        QTest::newRow("save as") << "MENU_Plik_ZapiszJako" << "profil.wgf" << QByteArray("WIERTOGRAF 2.1");
        QTest::newRow("PDF") << "GenerujPDF1" << "rysunek.pdf" << QByteArray("%PDF-");
        QTest::newRow("DXF") << "MENU_Plik_Eksportuj" << "rysunek.dxf" << QByteArray("0\r\nSECTION");
        QTest::newRow("PDF on sheets") << "MENU_Plik_EksportujArkusze" << "arkusze.pdf" << QByteArray("%PDF-");
        QTest::newRow("PNG") << "MENU_Plik_EksportujObraz" << "obraz.png" << QByteArray("\x89PNG");
        QTest::newRow("SVG") << "MENU_Plik_EksportujObraz" << "obraz.svg" << QByteArray("<?xml");
        QTest::newRow("title block") << "But_TabelkaZapisz" << "tabelka.tbl" << QByteArray("253");
        QTest::newRow("rod plan") << "PlanZerdzi_Zapisz" << "plan.csv" << QByteArray("\xEF\xBB\xBF");
    }

    // The rename of a save needs only the folder's permission: a read-only file is replaced
    // only after "Tak" to the question, and stays read-only.
    void zapisyIEksporty() {
        QFETCH(QString, polecenie);
        QFETCH(QString, nazwa);
        QFETCH(QByteArray, poczatek);
        const QString plik = Plik(nazwa);
        QFile::remove(plik);
        {
            QFile f(plik);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("chroniony");
        }
        QCOMPARE(::chmod(plik.toLocal8Bit().constData(), 0444), 0);
        dialogi.plik = plik.toStdString();
        const QString pytanie = "Plik „" + plik + "” jest tylko do odczytu. Czy mimo to go zastąpić?";

        dialogi.odpowiedzi = {false};
        Wykonaj(polecenie);
        QCOMPARE(dialogi.pytania, QStringList({pytanie}));
        QCOMPARE(dialogi.komunikaty, QStringList());
        QCOMPARE(Bajty(plik), QByteArray("chroniony"));

        dialogi.odpowiedzi = {true};
        Wykonaj(polecenie);
        QCOMPARE(dialogi.pytania, QStringList({pytanie, pytanie}));
        QCOMPARE(dialogi.komunikaty, QStringList());
        QVERIFY2(Bajty(plik).startsWith(poczatek), Bajty(plik).left(20).constData());
        struct stat st {};
        QCOMPARE(::stat(plik.toLocal8Bit().constData(), &st), 0);
        QCOMPARE(st.st_mode & 07777, 0444u);

        // Into a folder that does not exist: the message, and under it the file and why.
        const QString brak = Plik("brak/" + nazwa);
        dialogi.plik = brak.toStdString();
        Wykonaj(polecenie);
        QCOMPARE(dialogi.pytania.size(), 2);
        QCOMPARE(dialogi.komunikaty, QStringList({"Błąd zapisu do pliku!\n" + brak + ": plik lub katalog nie istnieje"}));
    }

    void odczytyPodajaPowod_data() {
        QTest::addColumn<QString>("polecenie");
        QTest::addColumn<QString>("nazwa");
        QTest::addColumn<bool>("potok"); // a FIFO in the file's place, else no file at all
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("open") << "MENU_Plik_Otworz" << "brak.wgf" << false << "Błąd odczytu pliku!";
        QTest::newRow("open a pipe") << "MENU_Plik_Otworz" << "potok.wgf" << true << "Błąd odczytu pliku!";
        QTest::newRow("title block") << "But_TabelkaOtworz" << "brak.tbl" << false << "Błąd odczytu pliku!";
        QTest::newRow("title block from a pipe") << "But_TabelkaOtworz" << "potok.tbl" << true << "Błąd odczytu pliku!";
        QTest::newRow("terrain") << "MENU_Plik_ImportujTeren" << "brak.csv" << false << "Błąd otwarcia pliku!";
        QTest::newRow("terrain from a pipe") << "MENU_Plik_ImportujTeren" << "potok.xml" << true << "Błąd otwarcia pliku!";
        QTest::newRow("project from a pipe") << "MENU_Plik_Importuj" << "potok.krw" << true << "Błąd otwarcia pliku!";
    }

    // What cannot be read is named with its reason, as the command line names it; a pipe is
    // refused at once instead of the window waiting on it for ever.
    void odczytyPodajaPowod() {
        QFETCH(QString, polecenie);
        QFETCH(QString, nazwa);
        QFETCH(bool, potok);
        QFETCH(QString, komunikat);
        const QString plik = Plik(nazwa);
        QFile::remove(plik);
        if (potok) QCOMPARE(::mkfifo(plik.toLocal8Bit().constData(), 0644), 0);
        dialogi.plik = plik.toStdString();
        dialogi.odpowiedzi = {true}; // the import's question about the entry levels
        ::alarm(60);                 // a reader waiting on the pipe ends the test instead of hanging it
        Wykonaj(polecenie);
        ::alarm(0);
        const QString powod = potok ? "to nie jest zwykły plik" : "plik lub katalog nie istnieje";
        QCOMPARE(dialogi.komunikaty, QStringList({komunikat + "\n" + plik + ": " + powod}));
        QCOMPARE(F().windowTitle(), QString("WIERTOGRAF 2.1 otwarty plik: profil_21.wgf"));
    }
};

QTEST_MAIN(ZapisOknaTest)
#include "ZapisOknaTest.moc"
