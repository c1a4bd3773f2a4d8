// The files the program ships (the default title block, the manual) as the window finds
// them, and faults of the window found by trying it as a new user.
#include "app/Dialogi.h"
#include "tests/app/DialogiTestowe.h"
#include "app/EdytorWartosci.h"
#include "app/Forma.h"
#include "podstawa/Komunikaty.h"
#include "graphics/MiernikTekstu.h"
#include "model/Dokument.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include <memory>

using namespace wg;

namespace {

using test::DialogiTestowe;

QString Tekst(const char* wzor, const QString& czesc) {
    return QString::fromStdString(TekstKomunikatu(wzor, {czesc.toStdString()}));
}

// Creates the missing folders first, then writes the content; the default is a bare PDF header, so
// the file looks like a manual to whatever checks it. If the open fails, the test is failed and
// the helper returns without writing.
void Utworz(const QString& sciezka, const QByteArray& tresc = "%PDF-1.4\n") {
    QDir().mkpath(QFileInfo(sciezka).path());
    QFile f(sciezka);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(tresc);
}

// Runs `co` on the modal dialog that the next call opens, as soon as it is shown.
template <class F> void NaDialogu(F co) {
    // A zero timer fires only once the event loop runs, and the next call's modal dialog runs its
    // own loop, so `co` sees the dialog while it is shown. The call then returns when `co` closes
    // it.
    QTimer::singleShot(0, [co] {
        QWidget* w = QApplication::activeModalWidget();
        QVERIFY(w);
        co(w);
    });
}

} // namespace

class PlikiProgramuTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MiernikTekstu> miernik;
    QTemporaryDir katalog;
    // The recorder of messages, opened documents and file windows. Each new window gets a fresh
    // one, so each check sees only what that window produced.
    DialogiTestowe dialogi;
    std::unique_ptr<TFORMA> forma;

    TFORMA& F() { return *forma; }
    // A missing name calls qFatal, which stops the whole run rather than failing one test.
    template <class T> T* Szukaj(const char* nazwa) {
        T* w = forma->findChild<T*>(nazwa);
        if (!w) qFatal("no component %s", nazwa);
        return w;
    }
    // The old window is destroyed before the recorder is reset and a new window is built on the
    // given folder as the program's folder.
    void Otworz(const QString& katalogProgramu) {
        forma.reset();
        dialogi = DialogiTestowe();
        forma = std::make_unique<TFORMA>(dialogi, *miernik, katalogProgramu, ',');
        forma->resize(1100, 700);
        forma->show();
        // The window must be active so that focusWidget reports a real focus, which
        // nowyIOtworzDajaFokusEdytorowiRury depends on.
        QApplication::setActiveWindow(forma.get());
        QVERIFY(QTest::qWaitForWindowActive(forma.get()));
    }
    // Clicks the tab at its centre, as a user would, so the window's own tab-change handling runs.
    void Zakladka(int indeks) {
        QTabBar* pasek = F().DANE_pgcDane->tabBar();
        QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(indeks).center());
    }
    // A new profile as a user starts it: the exit 120 m away, confirmed with its "Zmień".
    void NowyProfil() {
        F().MENU_Plik_Nowy->trigger();
        Zakladka(2);
        TEdytorWartosci* e = Szukaj<TEdytorWartosci>("DANE_vleKoniec");
        // Clicking row 2 starts editing. The typed 120 then goes to whichever widget the editor
        // reports as taking the input.
        QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, e->visualRect(e->model()->index(2, 0)).center());
        QTest::keyClicks(e->Fokus(), "120");
        QTest::mouseClick(Szukaj<QPushButton>("DANE_btnWyjscieZmien"), Qt::LeftButton);
        QVERIFY(!F().Dokument.Odcinki.empty());
        QVERIFY(dialogi.komunikaty.isEmpty());
    }

  private slots:
    void initTestCase() { miernik = std::make_unique<MiernikTekstu>(); }
    // The build places the shipped files beside the test binaries as beside the program.
    void init() { Otworz(QCoreApplication::applicationDirPath()); }
    void cleanup() { forma.reset(); }

    void domyslnaTabelkaZBudowy() {
        NowyProfil();
        F().Dodajopisprofilu1->trigger();
        QVERIFY2(dialogi.komunikaty.isEmpty(), qPrintable(dialogi.komunikaty.join('\n')));
        QVERIFY(F().Stan.Tabelka.TrybEdycji);
        QPlainTextEdit* memo = Szukaj<QPlainTextEdit>("Tytul");
        QVERIFY(memo->isVisible());
        // The memo's expected size in pixels, checked together with the scroll test below: the
        // last line's bottom must lie inside the viewport at scroll position 0.
        QCOMPARE(memo->size(), QSize(400, 277));
        QStringList domyslne;
        for (const std::string& l : TTabelka::LinieDomyslne()) domyslne << QString::fromStdString(l);
        QCOMPARE(memo->toPlainText().split('\n'), domyslne);
        QVERIFY(F().Dokument.Tabelka.TabelkaUstawiona);
        // The memo shows all 17 lines at once.
        QCOMPARE(memo->document()->blockCount(), 17);
        QCOMPARE(memo->verticalScrollBar()->value(), 0);
        QTextCursor koniec(memo->document());
        koniec.movePosition(QTextCursor::End);
        QVERIFY2(memo->cursorRect(koniec).bottom() < memo->viewport()->height(),
                 qPrintable(QString::number(memo->cursorRect(koniec).bottom())));
        // Drawn, every line stays inside the frame: none falls below its bottom edge.
        QTest::mouseClick(Szukaj<QPushButton>("But_TrybEdycTab"), Qt::LeftButton);
        const std::vector<GElement>& tabelka = F().TabelkaNaWidoku().Elementy;
        // 17 text lines plus the frame as the last element; so index 16 is the last line and 15
        // the one before it. Each line's MinY must exceed the frame's, meaning no text reaches the
        // frame's lowest edge.
        QCOMPARE(tabelka.size(), size_t(18)); // the lines and the frame
        QCOMPARE(tabelka[16].Tekst, std::string("DATA:"));
        QCOMPARE(tabelka[15].Tekst, std::string("NR. RYSUNKU:"));
        QCOMPARE(tabelka.back().Typ, TypElementu::Prostokat);
        for (size_t i = 0; i + 1 < tabelka.size(); ++i) QVERIFY(tabelka[i].MinY > tabelka.back().MinY);
    }

    // An empty path means no manual is created; the window is still expected to name the file
    // beside the program in its message.
    void pomoc_data() {
        QTest::addColumn<QString>("gdzie"); // where the manual lies, relative to the program's folder
        QTest::addColumn<bool>("otwiera");
        QTest::addColumn<QString>("komunikat");
        QTest::newRow("beside the program") << "Pomoc.pdf" << true << "";
        QTest::newRow("installed") << "../share/wiertograf/Pomoc.pdf" << true << "";
        QTest::newRow("missing") << "" << true << KomunikatBrakPomocy;
        QTest::newRow("no viewer") << "Pomoc.pdf" << false << KomunikatPomocNieOtwarta;
    }
    void pomoc() {
        QFETCH(QString, gdzie);
        QFETCH(bool, otwiera);
        QFETCH(QString, komunikat);
        QTemporaryDir drzewo;
        const QString bin = drzewo.filePath("bin");
        QDir().mkpath(bin);
        // cleanPath collapses the relative part. For example, bin/../share/wiertograf/Pomoc.pdf
        // becomes share/wiertograf/Pomoc.pdf under the temporary tree, the form in which the
        // window is expected to report the path.
        const QString plik = gdzie.isEmpty() ? QDir(bin).filePath("Pomoc.pdf") : QDir::cleanPath(QDir(bin).filePath(gdzie));
        if (!gdzie.isEmpty()) Utworz(plik);
        Otworz(bin);
        dialogi.otwiera = otwiera;
        F().MENU_Pomoc_Pomoc->trigger();
        // Nothing is opened when the manual is missing. Otherwise exactly that file is passed on,
        // even when the viewer then fails to open it.
        QCOMPARE(dialogi.dokumenty, gdzie.isEmpty() ? QStringList() : QStringList({plik}));
        QCOMPARE(dialogi.komunikaty,
                 komunikat.isEmpty() ? QStringList() : QStringList({Tekst(qPrintable(komunikat), plik)}));
    }

    void trybTabelkiMalujeWidokPoPowrocieDo100() {
        F().OtworzPlik(WG_KATALOG_TESTOW "/files/dane/profil_21.wgf");
        F().MENU_Zoom_Powieksz->trigger();
        F().MENU_Zoom_Powieksz->trigger();
        // copy() takes a separate image, so later painting into the window's bitmap cannot change
        // this reference.
        const QImage powiekszony = F().BitmapaRysunku().copy();
        F().Dodajopisprofilu1->trigger();
        // Entering title block mode returns the zoom to 100%. Comparing the bitmap before and
        // after refreshing shows the view was already repainted at that zoom on entry.
        QCOMPARE(F().TOLP_lblPow->text(), QString("100%"));
        const QImage poWejsciu = F().BitmapaRysunku().copy();
        QVERIFY(poWejsciu != powiekszony);
        F().OdswiezWidok();
        QVERIFY(F().BitmapaRysunku() == poWejsciu); // nothing left to repaint
    }

    void nowyIOtworzDajaFokusEdytorowiRury() {
        TEdytorWartosci* rura = Szukaj<TEdytorWartosci>("DANE_vleRura");
        const auto naRurze = [&] {
            QWidget* f = F().focusWidget();
            return f && (f == rura || rura->isAncestorOf(f));
        };
        // The same check runs for New and for Open. dialogi.plik answers Open's file window with a
        // test profile.
        for (QAction* polecenie : {F().MENU_Plik_Nowy, F().MENU_Plik_Otworz}) {
            // Starting on tab 3 with focus on the profile means the check proves that the command
            // itself switches to tab 0 and puts focus into the pipe editor at row 0.
            Zakladka(3);
            F().PROF->setFocus();
            QVERIFY(!naRurze());
            dialogi.plik = WG_KATALOG_TESTOW "/files/dane/profil_21.wgf";
            polecenie->trigger();
            QCOMPARE(F().DANE_pgcDane->currentIndex(), 0);
            QVERIFY2(naRurze(), qPrintable(polecenie->text()));
            QCOMPARE(rura->Wiersz(), 0);
        }
    }

    void pytanieWybieraNie() {
        // The real dialogs, not the recorder. Return presses the default button, so a false answer
        // together with "Nie" shows that No is the default.
        TDialogiQt prawdziwe;
        QString domyslny;
        NaDialogu([&](QWidget* w) {
            auto* okno = qobject_cast<QMessageBox*>(w);
            QVERIFY(okno);
            domyslny = okno->defaultButton() ? okno->defaultButton()->text() : QString();
            QTest::keyClick(okno, Qt::Key_Return);
        });
        QVERIFY(!prawdziwe.Pytanie(PytanieImportu));
        QCOMPARE(domyslny, QString("Nie"));
    }

    void filtrImportuTylkoPrzyjmowaneRozszerzenia() {
        // With the question answered yes, the import records exactly one file window. That window
        // is then shown through the real dialogs to read the filters they build from it.
        dialogi.odpowiedz = true; // "continue the import?"
        F().MENU_Plik_Importuj->trigger();
        QCOMPARE(dialogi.okna.size(), 1u);
        TDialogiQt prawdziwe;
        QStringList filtry;
        NaDialogu([&](QWidget* w) {
            auto* okno = qobject_cast<QFileDialog*>(w);
            QVERIFY(okno);
            filtry = okno->nameFilters();
            okno->reject();
        });
        QVERIFY(!prawdziwe.WybierzPlik(dialogi.okna[0]));
        QCOMPARE(filtry, QStringList({"Projekty KORWIT (*.krw)", "Projekty MOLDERAN (*.mlx)"}));
        // Profile files are read whatever the case of their extension, so both are offered.
        TOknoPliku profil;
        // The description, then the pattern, separated by '|'. The pattern is written in upper
        // case, yet both cases appear in the built filter.
        profil.Filtr = "Pliki \"WIERTOGRAF\" (*.wgf)|*.WGF|";
        NaDialogu([&](QWidget* w) {
            filtry = qobject_cast<QFileDialog*>(w)->nameFilters();
            qobject_cast<QFileDialog*>(w)->reject();
        });
        prawdziwe.WybierzPlik(profil);
        QCOMPARE(filtry, QStringList({"Pliki \"WIERTOGRAF\" (*.wgf *.WGF)"}));
    }

    void skalaPoziomaNieUstawiaTabelki() {
        NowyProfil();
        QComboBox* skala = F().TOLP_cmbSkaPoz;
        const auto wybierz = [skala] {
            // Always picks an index different from the current one, so each call really changes
            // the scale.
            const int i = skala->currentIndex() == 0 ? 1 : 0;
            skala->setCurrentIndex(i);
            emit skala->activated(i); // as the user's choice
        };
        wybierz();
        const TTabelka& t = F().Dokument.Tabelka;
        QVERIFY(!t.TabelkaUstawiona);
        QCOMPARE(t.TabelkaGora, 0);
        QCOMPARE(t.TabelkaLewa, 0);
        // Once placed, a scale change takes it to the profile's new end.
        F().Dodajopisprofilu1->trigger();
        Szukaj<QPushButton>("But_TrybEdycTab")->click();
        // `t` refers to the document's title block, so later reads see the changed position. This
        // value is taken only after the block has been placed.
        const int32_t lewa = t.TabelkaLewa;
        QVERIFY(t.TabelkaUstawiona);
        wybierz();
        QVERIFY(t.TabelkaLewa != lewa);
    }
};

QTEST_MAIN(PlikiProgramuTest)
#include "PlikiProgramuTest.moc"
