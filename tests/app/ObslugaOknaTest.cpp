// The window's everyday habits: the menu keys, the recent files kept between runs, fit to
// window, the readout in metres, the pick lists by keyboard and the resizable data panel.
// Settings go to a scratch folder.
#include "app/Dialogi.h"
#include "tests/app/DialogiTestowe.h"
#include "app/EdytorWartosci.h"
#include "app/Forma.h"
#include "app/Panele.h"
#include "app/Ustawienia.h"
#include "graphics/GraniceEksportu.h"
#include "graphics/Malowanie.h"
#include "graphics/MiernikTekstu.h"
#include "model/Generowanie.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <deque>
#include <fstream>
#include <memory>

using namespace wg;

namespace {

const QString Przyklad = QStringLiteral(WG_KATALOG_TESTOW "/../examples/przyklad.wgf");

using test::DialogiTestowe;

// Distance and level of the readout, or nothing when it is empty.
std::optional<std::pair<double, double>> Odczyt(const QString& tekst) {
    static const QRegularExpression wzor(QString::fromUtf8("^Odległość (-?[0-9]+,[0-9]+) m, rzędna (-?[0-9]+,[0-9]+) m n\\.p\\.m\\.$"));
    const QRegularExpressionMatch m = wzor.match(tekst);
    if (!m.hasMatch()) return std::nullopt;
    return std::pair{m.captured(1).replace(',', '.').toDouble(), m.captured(2).replace(',', '.').toDouble()};
}

} // namespace

class ObslugaOknaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MiernikTekstu> miernik;
    QTemporaryDir katalog;
    DialogiTestowe dialogi;
    std::unique_ptr<TFORMA> forma;

    TFORMA& F() { return *forma; }
    template <class T> T* Szukaj(const QString& nazwa) {
        T* w = forma->findChild<T*>(nazwa);
        if (!w) qFatal("no component %s", qPrintable(nazwa));
        return w;
    }
    // A new run of the program: the window made again, the settings kept.
    void Uruchom() {
        forma.reset();
        forma = std::make_unique<TFORMA>(dialogi, *miernik, katalog.path(), ',');
        forma->resize(1231, 700);
        forma->show();
        QApplication::setActiveWindow(forma.get());
        QVERIFY(QTest::qWaitForWindowActive(forma.get()));
    }
    QString Kopia(const QString& nazwa) {
        const QString p = QDir(katalog.path()).filePath(nazwa);
        QFile::remove(p);
        if (!QFile::copy(Przyklad, p)) qFatal("cannot copy the example");
        return p;
    }
    QWidget* Fokus() { return QApplication::focusWidget() ? QApplication::focusWidget() : forma.get(); }
    // The logical point (from the top-left) of a place in the crossing: distance and level.
    QPoint Piksel(double odleglosc, double rzedna) {
        const TStanWidoku& w = F().StanWidoku;
        const double xr = SzerokoscLegendy + odleglosc * 10000.0 / F().Dokument.SkalaPozioma;
        const double yr = PoczatekTabeliY + (rzedna - F().Dokument.PoziomPorownawczy) * 10000.0 / F().Dokument.SkalaPionowa;
        const double x = (xr * w.Powiekszenie + w.PrzesuniecieX) / JednostkiNaPiksel;
        const double y = (w.WysokoscLogiczna - (yr * w.Powiekszenie + w.PrzesuniecieY)) / JednostkiNaPiksel;
        return QPoint(int(std::lround(x)), int(std::lround(y)));
    }

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        UstawMiejsceUstawien(katalog.filePath("ustawienia"));
        miernik = std::make_unique<MiernikTekstu>();
    }
    void init() {
        QSettings().clear();
        dialogi = DialogiTestowe();
        Uruchom();
    }
    void cleanup() {
        dialogi.odpowiedzi = {true};
        dialogi.odpowiedzZapisu = TOdpowiedzZapisu::NieZapisuj;
        forma.reset();
    }

    // Each key runs its menu command, also while a field of the data panel has the focus.
    void skrotyUruchamiajaPolecenia_data() {
        QTest::addColumn<QKeySequence>("klawisz");
        QTest::addColumn<QString>("pozycja");
        QTest::newRow("Ctrl+N") << QKeySequence(Qt::CTRL | Qt::Key_N) << "MENU_Plik_Nowy";
        QTest::newRow("Ctrl+O") << QKeySequence(Qt::CTRL | Qt::Key_O) << "MENU_Plik_Otworz";
        QTest::newRow("Ctrl+S") << QKeySequence(Qt::CTRL | Qt::Key_S) << "MENU_Plik_Zapisz";
        QTest::newRow("Ctrl+Shift+S") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) << "MENU_Plik_ZapiszJako";
        QTest::newRow("Ctrl+I") << QKeySequence(Qt::CTRL | Qt::Key_I) << "MENU_Plik_Importuj";
        QTest::newRow("Ctrl+E") << QKeySequence(Qt::CTRL | Qt::Key_E) << "GenerujPDF1";
        QTest::newRow("Ctrl+Shift+E") << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E) << "MENU_Plik_Eksportuj";
        QTest::newRow("Ctrl+D") << QKeySequence(Qt::CTRL | Qt::Key_D) << "MENU_Narzedzia_Dane";
        QTest::newRow("Ctrl++") << QKeySequence(Qt::CTRL | Qt::Key_Plus) << "MENU_Zoom_Powieksz";
        QTest::newRow("Ctrl+=") << QKeySequence(Qt::CTRL | Qt::Key_Equal) << "MENU_Zoom_Powieksz";
        QTest::newRow("Ctrl+-") << QKeySequence(Qt::CTRL | Qt::Key_Minus) << "MENU_Zoom_Pomniejsz";
        QTest::newRow("Ctrl+0") << QKeySequence(Qt::CTRL | Qt::Key_0) << "MENU_Zoom_Oryginal";
        QTest::newRow("Ctrl+F") << QKeySequence(Qt::CTRL | Qt::Key_F) << "MENU_Zoom_Dopasuj";
        QTest::newRow("F1") << QKeySequence(Qt::Key_F1) << "MENU_Pomoc_Pomoc";
        QTest::newRow("Ctrl+Q") << QKeySequence(Qt::CTRL | Qt::Key_Q) << "MENU_Plik_Zakoncz";
        QTest::newRow("Ctrl+Z") << QKeySequence(Qt::CTRL | Qt::Key_Z) << "MENU_Edycja_Cofnij";
    }
    void skrotyUruchamiajaPolecenia() {
        QFETCH(QKeySequence, klawisz);
        QFETCH(QString, pozycja);
        auto* akcja = Szukaj<QAction>(pozycja);
        // Shown in the menu.
        QVERIFY(akcja->shortcuts().contains(klawisz));
        // Undo needs something to undo, and the focus outside the data panel's fields,
        // which keep Ctrl+Z for their own typing.
        if (pozycja == "MENU_Edycja_Cofnij") {
            F().OtworzPlik(Kopia("a.wgf"));
            F().TOLP_cmbSkaPozChange(5);
            F().PROF->setFocus();
            QVERIFY(F().PROF->hasFocus());
        }
        if (pozycja == "MENU_Pomoc_Pomoc") {
            QFile pomoc(QDir(katalog.path()).filePath("Pomoc.pdf"));
            QVERIFY(pomoc.open(QIODevice::WriteOnly));
        }
        auto* pole = qobject_cast<QLineEdit*>(Fokus());
        if (pozycja != "MENU_Edycja_Cofnij") QVERIFY2(pole, "a field of the data panel has the focus");
        QSignalSpy uruchomienia(akcja, &QAction::triggered);
        QTest::keySequence(Fokus(), klawisz);
        QCOMPARE(uruchomienia.count(), 1);
        // A few of the commands' visible effects.
        if (pozycja == "MENU_Zoom_Powieksz") QCOMPARE(F().TOLP_lblPow->text(), QString("110%"));
        if (pozycja == "MENU_Zoom_Pomniejsz") QCOMPARE(F().TOLP_lblPow->text(), QString("90%"));
        if (pozycja == "MENU_Narzedzia_Dane") QVERIFY(!F().DANE->isVisible());
        if (pozycja == "MENU_Plik_Otworz") QCOMPARE(dialogi.okna.size(), size_t(1));
        if (pozycja == "MENU_Pomoc_Pomoc") QCOMPARE(dialogi.dokumenty.size(), 1);
        if (pozycja == "MENU_Plik_Zakoncz") {
            QCOMPARE(dialogi.pytania, QStringList({"Zamknąć program? Pamiętaj o zapisaniu profilu!"}));
            QVERIFY(F().isVisible());
        }
        if (pozycja == "MENU_Edycja_Cofnij") QCOMPARE(F().Dokument.SkalaPozioma, 500);
    }

    // While the title block is edited, no key of a menu command does anything.
    void brakSkrotowPodczasEdycjiTabelki() {
        F().OtworzPlik(Kopia("a.wgf"));
        std::ofstream(QDir(katalog.path()).filePath("tabelka.txt").toStdString()) << "253\r\n400\r\nINWESTOR\r\n";
        F().Dodajopisprofilu1->trigger();
        QVERIFY(F().Stan.Tabelka.TrybEdycji);
        int klawiszy = 0;
        for (QAction* a : F().findChildren<QAction*>()) {
            if (a->shortcuts().isEmpty()) continue;
            QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
            QSignalSpy uruchomienia(a, &QAction::triggered);
            for (const QKeySequence& k : a->shortcuts()) {
                QTest::keySequence(F().MemoTytul, k);
                QTest::keySequence(&F(), k);
                ++klawiszy;
            }
            QVERIFY2(uruchomienia.isEmpty(), qPrintable(a->objectName()));
        }
        QVERIFY(klawiszy >= 16);
        QVERIFY(F().Stan.Tabelka.TrybEdycji);
        QVERIFY(dialogi.okna.empty() && dialogi.dokumenty.isEmpty());
    }

    void listaOstatnichMaOsiemRoznychPlikow() {
        QStringList l;
        for (int i = 1; i <= 10; ++i) l = DopiszOstatni(l, QString("/p/%1.wgf").arg(i));
        QCOMPARE(l.size(), 8);
        QCOMPARE(l.front(), QString("/p/10.wgf"));
        QCOMPARE(l.back(), QString("/p/3.wgf"));
        l = DopiszOstatni(l, "/p/5.wgf");
        QCOMPARE(l.size(), 8);
        QCOMPARE(l.mid(0, 3), QStringList({"/p/5.wgf", "/p/10.wgf", "/p/9.wgf"}));
        QCOMPARE(l.count("/p/5.wgf"), 1);
    }

    // Opened and saved profiles survive a restart; the folder only sets where dialogs start.
    void ostatniePlikiMiedzyUruchomieniami() {
        const QString a = Kopia("a.wgf");
        const QString b = QDir(katalog.path()).filePath("b.wgf");
        QFile::remove(b);
        F().OtworzPlik(a);
        QCOMPARE(F().Ostatnie, QStringList({a}));
        dialogi.plik = b.toStdString();
        F().MENU_Plik_ZapiszJako->trigger();
        QCOMPARE(F().Ostatnie, QStringList({b, a}));

        Uruchom();
        QCOMPARE(F().Ostatnie, QStringList({b, a}));
        const QList<QAction*> pozycje = F().MENU_Plik_Ostatnie->actions();
        QCOMPARE(pozycje.size(), 2);
        QVERIFY(pozycje[0]->text().contains("b.wgf") && pozycje[0]->isEnabled());
        QVERIFY(pozycje[1]->text().contains("a.wgf") && pozycje[1]->isEnabled());
        pozycje[1]->trigger();
        QCOMPARE(QString::fromStdString(F().Stan.Pliki.NazwaPliku), a);
        QVERIFY(!F().Dokument.Odcinki.empty());
        QCOMPARE(F().Ostatnie, QStringList({a, b}));
        // A named profile is saved in place whatever folder was used last.
        dialogi.okna.clear();
        QVERIFY(F().MENU_Plik_Zapisz->isEnabled());
        F().MENU_Plik_Zapisz->trigger();
        QVERIFY(dialogi.okna.empty());

        // The remembered folder is only where a new profile's dialog starts.
        Uruchom();
        F().MENU_Plik_Nowy->trigger();
        QVERIFY(!F().Stan.Pliki.Nazwany);
        dialogi.plik.reset();
        F().MENU_Plik_Otworz->trigger();
        QCOMPARE(dialogi.okna.size(), size_t(1));
        QCOMPARE(QDir(QString::fromStdString(dialogi.okna[0].Katalog)).canonicalPath(),
                 QDir(katalog.path()).canonicalPath());
    }

    void brakujacyPlikZListy() {
        const QString a = Kopia("a.wgf");
        const QString b = Kopia("b.wgf");
        F().OtworzPlik(a);
        F().OtworzPlik(b);
        QVERIFY(QFile::remove(a));
        Uruchom();
        const QList<QAction*> pozycje = F().MENU_Plik_Ostatnie->actions();
        QCOMPARE(pozycje.size(), 2);
        QVERIFY(pozycje[0]->isEnabled());
        QVERIFY(!pozycje[1]->isEnabled()); // greyed out
        // Chosen anyway (it went after the menu was shown): a message, and it leaves the list.
        F().OtworzOstatni(a);
        QCOMPARE(dialogi.komunikaty.size(), 1);
        QVERIFY(dialogi.komunikaty[0].contains(QDir::toNativeSeparators(a)));
        QVERIFY(dialogi.komunikaty[0].contains("nie istnieje"));
        QVERIFY(F().Dokument.Odcinki.empty());
        QCOMPARE(F().Ostatnie, QStringList({b}));
        QCOMPARE(F().MENU_Plik_Ostatnie->actions().size(), 1);
        Uruchom();
        QCOMPARE(F().Ostatnie, QStringList({b}));
    }

    // With unsaved changes the save question comes first; "Anuluj" keeps the profile.
    void ostatniPlikPytaOZapis() {
        const QString a = Kopia("a.wgf");
        const QString b = Kopia("b.wgf");
        F().OtworzPlik(b);
        F().OtworzPlik(a);
        F().TOLP_cmbSkaPozChange(5); // a change that is not saved
        QVERIFY(F().Dokument.SkalaPozioma != 500);
        const uint16_t skala = F().Dokument.SkalaPozioma;
        dialogi.odpowiedzZapisu = TOdpowiedzZapisu::Anuluj;
        F().MENU_Plik_Ostatnie->actions()[1]->trigger();
        QCOMPARE(dialogi.pytaniaOZapis.size(), 1);
        QCOMPARE(QString::fromStdString(F().Stan.Pliki.NazwaPliku), a);
        QCOMPARE(F().Dokument.SkalaPozioma, skala);
        dialogi.odpowiedzZapisu = TOdpowiedzZapisu::NieZapisuj;
        F().MENU_Plik_Ostatnie->actions()[1]->trigger();
        QCOMPARE(dialogi.pytaniaOZapis.size(), 2);
        QCOMPARE(QString::fromStdString(F().Stan.Pliki.NazwaPliku), b);
        QCOMPARE(F().Dokument.SkalaPozioma, 500);
    }

    void dopasowanieDoOkna() {
        F().OtworzPlik(Przyklad);
        QTest::keySequence(Fokus(), QKeySequence(Qt::CTRL | Qt::Key_F));
        // What the view paints: the drawing and the example's title block.
        QVERIFY(!F().TabelkaNaWidoku().Elementy.empty());
        const TGraniceEksportu g = GraniceEksportu({&F().Dokument.GrafikaProfilu, &F().TabelkaNaWidoku()});
        QVERIFY(!g.Puste);
        const TStanWidoku& w = F().StanWidoku;
        const double s = w.Powiekszenie;
        QVERIFY(s >= 0.01 && s <= 50.0);
        QCOMPARE(F().TOLP_lblPow->text(), QString::number(std::lround(s * 100)) + "%");
        const double margines = 20 * JednostkiNaPiksel;
        // The whole extent inside the view, 20 pixels from its edges (one logical unit of rounding).
        QVERIFY(g.MinX * s + w.PrzesuniecieX >= margines - 1);
        QVERIFY(g.MaxX * s + w.PrzesuniecieX <= w.SzerokoscLogiczna - margines + 1);
        QVERIFY(g.MinY * s + w.PrzesuniecieY >= margines - 1);
        QVERIFY(g.MaxY * s + w.PrzesuniecieY <= w.WysokoscLogiczna - margines + 1);
        // One percent more and it would not fit.
        const double wiecej = s + 0.01;
        QVERIFY((g.MaxX - g.MinX) * wiecej > w.SzerokoscLogiczna - 2 * margines ||
                (g.MaxY - g.MinY) * wiecej > w.WysokoscLogiczna - 2 * margines);
        // What is painted keeps off the view's edges.
        const QImage& obraz = F().BitmapaRysunku();
        int rysowane = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x) {
                if (obraz.pixel(x, y) == qRgb(255, 255, 255)) continue;
                ++rysowane;
                QVERIFY2(x >= 10 && y >= 10 && x < obraz.width() - 10 && y < obraz.height() - 10,
                         qPrintable(QString("%1,%2").arg(x).arg(y)));
            }
        QVERIFY(rysowane > 1000);
    }

    // Entry and exit of the example read back as their distances and levels, within a pixel.
    void odczytWMetrach() {
        F().OtworzPlik(Przyklad);
        const TOdcinek& n = F().Dokument.Odcinki.front();
        for (double powiekszenie : {1.0, 0.4}) {
            F().StanWidoku.Powiekszenie = powiekszenie;
            F().OdswiezWidok();
            const TStanWidoku& w = F().StanWidoku;
            const double metrPoziomo = JednostkiNaPiksel / w.Powiekszenie * F().Dokument.SkalaPozioma / 10000.0;
            const double metrPionowo = JednostkiNaPiksel / w.Powiekszenie * F().Dokument.SkalaPionowa / 10000.0;
            for (auto [odleglosc, rzedna] :
                 {std::pair{0.0, n.WezelPoczatkowy.OsRury}, std::pair{n.Dlugosc, F().Dokument.Odcinki.back().WezelKoncowy.OsRury},
                  std::pair{n.Dlugosc / 2, n.WezelPoczatkowy.TerenIstniejacy}}) {
                F().PROF_pbxProfilMouseMove(Qt::NoButton, Piksel(odleglosc, rzedna));
                const auto o = Odczyt(F().STAN_Odczyt->text());
                QVERIFY2(o, qPrintable(QString("%1 %2 [%3]").arg(odleglosc).arg(rzedna).arg(F().TekstPanelu(3))));
                QVERIFY2(std::abs(o->first - odleglosc) <= metrPoziomo, qPrintable(F().STAN_Odczyt->text()));
                QVERIFY2(std::abs(o->second - rzedna) <= metrPionowo, qPrintable(F().STAN_Odczyt->text()));
            }
            // Beyond the exit, over the legend and down in the table: nothing.
            for (QPoint p : {Piksel(n.Dlugosc, F().Dokument.Odcinki.back().WezelKoncowy.OsRury) + QPoint(5, 0),
                             Piksel(0, n.WezelPoczatkowy.OsRury) - QPoint(5, 0),
                             Piksel(n.Dlugosc / 2, F().Dokument.PoziomPorownawczy) + QPoint(0, 5)}) {
                F().PROF_pbxProfilMouseMove(Qt::NoButton, p);
                QCOMPARE(F().STAN_Odczyt->text(), QString());
            }
        }
        // The paper coordinates stay where they were.
        QVERIFY(F().TekstPanelu(3).startsWith("X = "));
    }

    // A Tak/Nie row changed and confirmed by keyboard only; Escape leaves it.
    void listaWyboruKlawiatura() {
        auto* rura = Szukaj<TEdytorWartosci>("DANE_vleRura");
        QWidget* w = rura->Fokus();
        QVERIFY(w->hasFocus());
        for (int i = 0; i < 3; ++i) QTest::keyClick(rura->Fokus(), Qt::Key_Down);
        QCOMPARE(rura->Wiersz(), 3);
        QComboBox* lista = rura->Lista();
        QVERIFY(lista->hasFocus());
        QCOMPARE(lista->currentText(), QString("Nie"));
        for (auto [klawisz, modyfikator, koniec, wynik] :
             {std::tuple{Qt::Key_F4, Qt::NoModifier, Qt::Key_Escape, "Nie"},
              std::tuple{Qt::Key_Down, Qt::AltModifier, Qt::Key_Return, "Tak"}}) {
            QTest::keyClick(lista, klawisz, modyfikator);
            QTRY_VERIFY(lista->view()->isVisible());
            QCOMPARE(rura->Wiersz(), 3); // the row stays
            QTest::keyClick(lista->view(), Qt::Key_Down);
            QTest::keyClick(lista->view(), koniec);
            QTRY_VERIFY(!lista->view()->isVisible());
            QCOMPARE(F().Stan.Panel.Rura[3], std::string(wynik));
            QCOMPARE(rura->item(3, 1)->text(), QString(wynik));
        }
        // The row's other keys keep their meaning: an arrow walks on.
        QTest::keyClick(rura->Fokus(), Qt::Key_Down);
        QCOMPARE(rura->Wiersz(), 4);
        QCOMPARE(F().Stan.Panel.Rura[3], std::string("Tak"));
    }

    // A whole profile segment typed and entered without the mouse: the exit distance, the
    // tabs by Ctrl+Tab, the segment's rows, Enter on "Wprowadź".
    void odcinekBezMyszy() {
        auto naZakladke = [this](TZakladka z) {
            for (int i = 0; i < 7 && F().DANE_pgcDane->currentIndex() != int(z); ++i)
                QTest::keyClick(Fokus(), Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(F().DANE_pgcDane->currentIndex(), int(z));
        };
        QVERIFY(qobject_cast<QLineEdit*>(Fokus()));
        naZakladke(TZakladka::Wyjscie);
        auto* koniec = Szukaj<TEdytorWartosci>("DANE_vleKoniec");
        QVERIFY(koniec->Fokus()->hasFocus());
        while (koniec->Wiersz() < 2) QTest::keyClick(koniec->Fokus(), Qt::Key_Down);
        QTest::keyClicks(koniec->Fokus(), "100");
        naZakladke(TZakladka::Odcinki); // leaving the exit tab makes the profile
        QCOMPARE(F().Dokument.Odcinki.size(), size_t(1));
        auto* e = Szukaj<TEdytorWartosci>("DANE_vleOdcinek");
        QVERIFY(e->Fokus()->hasFocus());
        QCOMPARE(e->Wiersz(), 1);
        for (const char* wartosc : {"20", "10", "10"}) {
            QTest::keyClicks(e->Fokus(), wartosc);
            QTest::keyClick(e->Fokus(), Qt::Key_Return);
        }
        auto* wprowadz = Szukaj<QPushButton>("DANE_btnOdcWprowadz");
        QVERIFY(wprowadz->hasFocus());
        QTest::keyClick(wprowadz, Qt::Key_Return);
        QCOMPARE(F().Dokument.Odcinki.size(), size_t(2));
        QCOMPARE(F().Dokument.Odcinki.back().Dlugosc, 20.0);
        QCOMPARE(F().Dokument.Odcinki.back().KatPoczatku, 10.0);
        QVERIFY(dialogi.komunikaty.isEmpty());
        // Tab walks on from the editor to the selector and the buttons, and back into the editor.
        QStringList kolejnosc;
        for (int i = 0; i < 8; ++i) {
            QTest::keyClick(Fokus(), Qt::Key_Tab);
            kolejnosc << Fokus()->objectName();
        }
        const QString k = kolejnosc.join(' ');
        QVERIFY2(k.startsWith("DANE_updOdcNumer DANE_btnOdcWprowadz "), qPrintable(k));
        QVERIFY2(k.contains("qt_tabwidget_tabbar DANE_vleOdcinek_pole"), qPrintable(k));
    }

    // The panel grows by its left and bottom edges, never below its size, and keeps it.
    void panelDanychZmieniaRozmiar() {
        const QSize projekt = F().DANE->size();
        const int prawa = F().DANE->geometry().right();
        auto ciagnij = [this](const char* uchwyt, QPoint o) {
            auto* u = Szukaj<QWidget>(QString("DANE_") + uchwyt);
            const QPoint start = u->rect().center();
            QTest::mousePress(u, Qt::LeftButton, {}, start);
            QMouseEvent ruch(QEvent::MouseMove, QPointF(start + o), QPointF(u->mapToGlobal(start + o)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(u, &ruch);
            QTest::mouseRelease(u, Qt::LeftButton, {}, start + o);
        };
        ciagnij("uchwytLewy", QPoint(-120, 0));
        QCOMPARE(F().DANE->width(), projekt.width() + 120);
        QCOMPARE(F().DANE->geometry().right(), prawa); // its place stays on the right
        ciagnij("uchwytDolny", QPoint(0, 80));
        QCOMPARE(F().DANE->height(), projekt.height() + 80);
        auto* rura = Szukaj<TEdytorWartosci>("DANE_vleRura");
        QVERIFY(rura->width() > 300);
        ciagnij("uchwytNarozny", QPoint(500, -500));
        QCOMPARE(F().DANE->size(), projekt);
        ciagnij("uchwytLewy", QPoint(-60, 0));
        Uruchom();
        QCOMPARE(F().DANE->size(), QSize(projekt.width() + 60, projekt.height()));
        QCOMPARE(F().DANE->geometry().right() + 1, F().Klient->width() - 22);
        // Keys and values show in full in their tooltips.
        rura = Szukaj<TEdytorWartosci>("DANE_vleRura");
        QCOMPARE(rura->item(2, 0)->toolTip(), QString("Średnica zewnętrzna [mm]"));
        QCOMPARE(rura->item(0, 1)->toolTip(), rura->item(0, 1)->text());
    }
};

QTEST_MAIN(ObslugaOknaTest)
#include "ObslugaOknaTest.moc"
