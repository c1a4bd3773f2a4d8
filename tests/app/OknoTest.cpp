// The main window under the off-screen platform: start-up state, the close question,
// zoom, pointer coordinates, panning, scales, the reference-level field and the panels.
#include "app/Dialogi.h"
#include "tests/app/DialogiTestowe.h"
#include "app/Forma.h"
#include "malowanie/PlotnoQt.h"
#include "app/Ustawienia.h"
#include "app/Zasoby.h"
#include "entry/TabelkaOpisowa.h"
#include "graphics/EksportDxf.h"
#include "graphics/EksportPdf.h"
#include "graphics/Malowanie.h"
#include "graphics/MiernikTekstu.h"
#include "podstawa/Zaokraglanie.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <QWheelEvent>

#include <cmath>
#include <deque>
#include <memory>
#include <sstream>

using namespace wg;

namespace {

// Answers the window's dialogs and remembers what was asked.
using test::DialogiTestowe;

// Converts a pixel count into the window's logical units by multiplying by JednostkiNaPiksel and
// rounding with rnd. The tests use it to predict offsets and readouts from the pixel steps they
// send.
int32_t Logiczne(int piksele) { return rnd(piksele * JednostkiNaPiksel); }

// Builds one mouse event at a screen point and delivers it with sendEvent, so the handler has run
// before the next line of the test. The widget-local position is derived from the global one, so
// both always agree.
void Mysz(QWidget* w, QEvent::Type typ, QPoint ekran, Qt::MouseButtons przyciski) {
    // Qt puts the button that caused the event here: none for a move, the left button for a press
    // or release. The held buttons travel separately in `przyciski`, so a release is sent with an
    // empty mask.
    const Qt::MouseButton przycisk = typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(typ, QPointF(w->mapFromGlobal(ekran)), QPointF(ekran), przycisk, przyciski, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Takes a point in the field's own coordinates and turns it into a screen point. Mysz maps it
// back, so callers can think in pixels of the field.
void MyszNaPolu(QWidget* pole, QEvent::Type typ, QPoint p, Qt::MouseButtons przyciski) {
    Mysz(pole, typ, pole->mapToGlobal(p), przyciski);
}

// Sends one vertical wheel step at the widget's centre. A QEvent starts out accepted, so this
// returns true unless a handler ignored the wheel. That is how the tests tell a wheel the window
// refused from one it took.
bool Kolko(QWidget* w, int delta) {
    const QPointF p(w->width() / 2.0, w->height() / 2.0);
    // Only the angle delta is set; 120 is one notch of a standard wheel and -120 one notch back.
    // The pixel delta stays empty and the delta is not inverted.
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(w, &e);
    return e.isAccepted();
}

// Turns a menu's actions into a list of texts that can be compared, writing "-" for each separator
// so that the menu's layout is checked as well as its items.
QStringList Pozycje(const QList<QAction*>& akcje) {
    QStringList s;
    // Compared without the accelerator marks.
    for (QAction* a : akcje) s << (a->isSeparator() ? QString("-") : QString(a->text()).remove('&'));
    // An empty action list gives an empty list.
    return s;
}

} // namespace

// Every slot gets a new window from init() and loses it in cleanup(), so no test sees zoom, panels
// or answers left over from another.
class OknoTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MiernikTekstu> miernik;
    // Serves both as the program folder handed to the window and as the home of the settings. It
    // lives as long as the test object, so files written here stay visible to later slots.
    QTemporaryDir katalog;
    // The window holds a reference to this object. Because it is declared before `forma`, the
    // window is destroyed first.
    DialogiTestowe dialogi;
    // Non-null only between init() and cleanup().
    std::unique_ptr<TFORMA> forma;

    // Dereferences without a check, so it may only be called while a test slot runs.
    TFORMA& F() { return *forma; }
    // Searches the whole widget tree by object name. A missing component stops the run with
    // qFatal, so a renamed widget fails loudly instead of giving a null pointer.
    template <class T> T* Szukaj(const char* nazwa) {
        T* w = forma->findChild<T*>(nazwa);
        if (!w) qFatal("no component %s", nazwa);
        return w;
    }

  private slots:
    // Runs once, before the first slot and before any window exists.
    void initTestCase() {
        // Recovery copies go to a scratch data folder.
        QStandardPaths::setTestModeEnabled(true);
        // Nothing a former run kept (recent files, the last folder) reaches these tests.
        UstawMiejsceUstawien(katalog.filePath("ustawienia"));
        // One text measurer is shared by every window the slots create, and it outlives them all.
        miernik = std::make_unique<MiernikTekstu>();
    }

    // The answers are reset before the window is built, because the window keeps a reference to
    // them. The window gets the scratch folder as its program folder and a comma, the separator
    // that every number text compared below uses.
    void init() {
        dialogi = DialogiTestowe();
        forma = std::make_unique<TFORMA>(dialogi, *miernik, katalog.path(), ',');
        // A fixed size makes the pixel expectations repeatable: panel places, status widths and
        // the bitmap size.
        forma->resize(1100, 700);
        forma->show();
        // Waits only for the window to be exposed, not activated. Tests that need the keyboard
        // focus wait for activation themselves.
        QVERIFY(QTest::qWaitForWindowExposed(forma.get()));
    }

    // One yes answer is put back before the window goes, so nothing a test left in the queue
    // reaches the teardown.
    void cleanup() {
        dialogi.odpowiedzi = {true};
        forma.reset();
    }

    // Checks the whole start-up state in one pass: the menus and their order, the toolbar, which
    // panels are visible, the status bar, the scale lists, the scroll ranges and the options
    // boxes.
    void stanPoUruchomieniu() {
        QCOMPARE(F().windowTitle(), QString("WIERTOGRAF 2.1"));
        QStringList menu;
        // The menu-bar titles, in order, without their accelerator marks.
        for (QAction* a : F().menuBar()->actions()) menu << QString(a->text()).remove('&');
        QCOMPARE(menu, QStringList({"Plik", "Edycja", "Narzędzia", "Plan", "Powiększenie", "Pomoc"}));
        QCOMPARE(Pozycje(F().MENU_Edycja->actions()), QStringList({"Cofnij", "Ponów"}));
        // With an empty history, neither undo nor redo is offered.
        QVERIFY(!F().MENU_Edycja_Cofnij->isEnabled());
        QVERIFY(!F().MENU_Edycja_Ponow->isEnabled());
        // Separators appear as "-", so moving an item across a group breaks this comparison.
        QCOMPARE(Pozycje(F().MENU_Plik->actions()),
                 QStringList({"Nowy profil", "Otwórz profil ...", "Zapisz profil", "Zapisz profil jako ...", "-",
                              "Importuj profil", "Importuj rzędne terenu ...", "-", "Eksportuj PDF", "Eksportuj DXF",
                              "Eksportuj PDF na arkuszach ...", "Eksportuj obraz (PNG, SVG) ...", "-", "Drukuj ...",
                              "Podgląd wydruku ...", "-", "Ostatnio otwierane", "Odzyskane profile ...", "-",
                              "Zakończ program"}));
        QCOMPARE(Pozycje(F().MENU_Narzedzia->actions()),
                 QStringList({"Opcje rysowania ...", "Dane profilu", "Edycja tabelki opisowej", "-",
                              "Sprawdzenie projektu", "Plan żerdzi ...", "Ustawienia sprawdzenia ...", "-",
                              "Wstaw rysunek ...", "Rysunki wstawione ...", "Zapisz rysunek ...", "Logo tabelki ..."}));
        QCOMPARE(Pozycje(F().MENU_Zoom->actions()),
                 QStringList({"Powiększ", "Pomniejsz", "Powiększanie dynamiczne", "Rozmiar oryginalny",
                              "Dopasuj do okna"}));
        QCOMPARE(Pozycje(F().MENU_Pomoc->actions()), QStringList({"O programie ...", "Obsługa programu"}));
        // The data-panel item starts checked, because the panel itself starts visible (checked
        // further down).
        QVERIFY(F().MENU_Narzedzia_Dane->isChecked());
        QVERIFY(!F().MENU_Narzedzia_Opcje->isChecked());
        QVERIFY(!F().MENU_Informacje_OProgramie->isChecked());

        QStringList narzedzia;
        // Each toolbar entry as objectName=toolTip. The tool tips carry the shortcut texts, so a
        // changed shortcut must also change its tip.
        for (QAction* a : F().TOOL->actions()) narzedzia << (a->isSeparator() ? "-" : a->objectName() + "=" + a->toolTip());
        QCOMPARE(narzedzia,
                 QStringList({"TOOL_btnNowy=Nowy profil (Ctrl+N)", "TOOL_btnOtworz=Otwórz profil (Ctrl+O)",
                              "TOOL_btnZapisz=Zapisz profil (Ctrl+S)", "TOOL_btnPDF=Eksportuj do PDF (Ctrl+E)",
                              "TOOL_btnDXF=Eksportuj do DXF (Ctrl+Shift+E)", "-",
                              "TOOL_btnCofnij=Cofnij (Ctrl+Z)", "TOOL_btnPonow=Ponów (Ctrl+Y)", "-",
                              "TOOL_btnOpcje=Opcje rysowania", "TOOL_btnDane=Dane profilu (Ctrl+D)",
                              "TOOL_btnEdycjaTab=Edycja tabelki opisowej", "-", "TOOL_btnPowieksz=Powiększ (Ctrl++)",
                              "TOOL_btnPomniejsz=Pomniejsz (Ctrl+-)", "TOOL_btnDynamiczne=Powiększanie dynamiczne",
                              "TOOL_btnBezPowieksz=Rozmiar oryginalny (Ctrl+0)",
                              "TOOL_btnDopasuj=Dopasuj do okna (Ctrl+F)"}));
        // Every button has an icon; separators are skipped.
        for (QAction* a : F().TOOL->actions()) QVERIFY(a->isSeparator() || !a->icon().isNull());

        QVERIFY(F().DANE->isVisible());
        QVERIFY(!F().OPCJE->isVisible());
        QVERIFY(!F().OPRO->isVisible());
        QVERIFY(!F().Panel_TrybEdycTab->isVisible());
        // The title-block memo is shown only in its editing mode.
        QVERIFY(!Szukaj<QPlainTextEdit>("Tytul")->isVisible());
        QCOMPARE(Szukaj<QLabel>("Panel1")->text(), QString("Dane profilu"));

        // At start, status field 0 shows the program folder with native separators.
        QCOMPARE(F().TekstPanelu(0), QDir::toNativeSeparators(katalog.path()));
        // The first status field is 350 pixels wide and the other three 200.
        for (int i = 0; i < 4; ++i) QCOMPARE(F().STAN[i]->width(), i == 0 ? 350 : 200);

        // The scale lists start on 500 and 100 and hold 17 and 11 entries; the document's scales
        // below match the shown texts.
        QCOMPARE(F().TOLP_cmbSkaPoz->currentText(), QString("500"));
        QCOMPARE(F().TOLP_cmbSkaPoz->count(), 17);
        QCOMPARE(F().TOLP_cmbSkaPio->currentText(), QString("100"));
        QCOMPARE(F().TOLP_cmbSkaPio->count(), 11);
        QCOMPARE(F().TOLP_edtPozPor->text(), QString("0,00"));
        QCOMPARE(F().TOLP_lblPow->text(), QString("100%"));
        QCOMPARE(F().Dokument.SkalaPozioma, 500);
        QCOMPARE(F().Dokument.SkalaPionowa, 100);

        // The scroll bars' value is the negated horizontal offset: a value of -10 stands for
        // PrzesuniecieX = 10.
        QCOMPARE(F().PROF_scbPoziom->minimum(), -500);
        QCOMPARE(F().PROF_scbPoziom->maximum(), 300000);
        QCOMPARE(F().PROF_scbPoziom->value(), -10);
        QCOMPARE(F().PROF_scbPion->minimum(), -30000);
        QCOMPARE(F().PROF_scbPion->maximum(), 1000);
        QCOMPARE(F().PROF_scbPion->value(), 0);
        QCOMPARE(F().StanWidoku.PrzesuniecieX, 10);
        QCOMPARE(F().StanWidoku.PrzesuniecieY, 0);

        // The options panel: Polish colour names and the start selections; widths unset.
        QStringList nazwy;
        // The first 16 names of the first colour box, in list order.
        for (int i = 0; i < 16; ++i) nazwy << F().OPCJE_Kolory[0]->itemText(i);
        QCOMPARE(nazwy, QStringList({"Czarny", "Brązowy", "Zielony", "Oliwkowy", "Granatowy", "Rubinowy",
                                     "Szmaragdowy", "Ciemnoszary", "Srebrny", "Czerwony", "Jasnozielony", "Żółty",
                                     "Niebieski", "Purpurowy", "Jasnoniebieski", "Biały"}));
        QStringList wybrane;
        // There are five colour boxes, each with its own start selection.
        for (QComboBox* k : F().OPCJE_Kolory) wybrane << k->currentText();
        QCOMPARE(wybrane, QStringList({"Rubinowy", "Purpurowy", "Zielony", "Czerwony", "Niebieski"}));
        // The width boxes hold four entries but have no selection until the panel is first shown
        // (see panelePokazywaneIUkrywane).
        for (QComboBox* g : F().OPCJE_Grubosci) {
            QCOMPARE(g->count(), 4);
            QCOMPARE(g->currentIndex(), -1);
        }
        // The empty legend is drawn and painted.
        QVERIFY(!F().Dokument.GrafikaProfilu.Elementy.empty());
        // The painted bitmap always has the size of the drawing field.
        QCOMPARE(F().BitmapaRysunku().size(), F().PROF_pbxProfil->size());
    }

    // Answering no makes close() return false, and the window stays. Each attempt to close asks
    // again, so the yes given through the menu is the second question.
    void pytanieONieZamykaOkna() {
        dialogi.odpowiedzi = {false};
        QVERIFY(!F().close());
        QVERIFY(F().isVisible());
        QCOMPARE(dialogi.pytania, QStringList({"Zamknąć program? Pamiętaj o zapisaniu profilu!"}));
        dialogi.odpowiedzi = {true};
        F().MENU_Plik_Zakoncz->trigger();
        QVERIFY(!F().isVisible());
        QCOMPARE(dialogi.pytania.size(), 2);
    }

    // The rows show the limits. The buttons step 10 percentage points between 10% and 200%; the
    // wheel steps the same way between 1% and 5000%, and a button pressed outside its range snaps
    // to the nearest end of it. For example, 12 notches give 100 + 12 × 10 = 220%, and 520 notches
    // would give 5300% but stop at 5000%.
    void powiekszenie_data() {
        // p "Powiększ", m "Pomniejsz", u/d wheel up/down, o "Rozmiar oryginalny".
        QTest::addColumn<QString>("kroki");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("10 x Powiększ") << QString(10, 'p') << "200%";
        QTest::newRow("11 x Powiększ stays") << QString(11, 'p') << "200%";
        QTest::newRow("8 x Pomniejsz") << QString(8, 'm') << "20%";
        QTest::newRow("10 x Pomniejsz stays at 10") << QString(10, 'm') << "10%";
        QTest::newRow("wheel past 200") << QString(12, 'u') << "220%";
        QTest::newRow("Powiększ from 300 gives 200") << QString(20, 'u') + "p" << "200%";
        QTest::newRow("Pomniejsz from 1 gives 10") << QString(10, 'd') + "m" << "10%";
        QTest::newRow("wheel down to 1") << QString(12, 'd') << "1%";
        QTest::newRow("wheel up to 5000") << QString(520, 'u') << "5000%";
        QTest::newRow("Rozmiar oryginalny") << "pppuuo" << "100%";
    }
    // Replays the steps of one data row, then compares the label and the stored zoom factor.
    void powiekszenie() {
        QFETCH(QString, kroki);
        QFETCH(QString, wynik);
        for (QChar k : kroki) {
            switch (k.toLatin1()) {
            case 'p': F().MENU_Zoom_Powieksz->trigger(); break;
            case 'm': Szukaj<QAction>("TOOL_btnPomniejsz")->trigger(); break;
            // QVERIFY returns from the slot if the wheel was ignored, so a refused step fails at
            // once.
            case 'u': QVERIFY(Kolko(F().PROF_pbxProfil, 120)); break;
            case 'd': QVERIFY(Kolko(F().DANE, -120)); break; // the wheel anywhere over the window
            case 'o': Szukaj<QAction>("TOOL_btnBezPowieksz")->trigger(); break;
            }
        }
        QCOMPARE(F().TOLP_lblPow->text(), wynik);
        // chopped(1) drops the "%" sign, so the label and the stored factor must agree to the
        // whole percent.
        QCOMPARE(std::lround(F().StanWidoku.Powiekszenie * 100), wynik.chopped(1).toLong());
    }

    // After zooming, scrolling and switching to dynamic zoom, "Rozmiar oryginalny" must put back
    // all of the start state: zoom 1, offsets (10, 0), both scroll bars, no mouse mode and the
    // arrow cursor.
    void rozmiarOryginalny() {
        F().MENU_Zoom_Powieksz->trigger();
        // The horizontal bar is negated into the offset (700 → -700), but the vertical one is not
        // (-300 → -300).
        F().PROF_scbPoziom->setValue(700);
        F().PROF_scbPion->setValue(-300);
        F().MENU_Zoom_Dynamiczne->trigger();
        QCOMPARE(F().StanWidoku.TrybMyszy, TrybMyszy::Powiekszanie);
        QCOMPARE(F().StanWidoku.PrzesuniecieX, -700);
        QCOMPARE(F().StanWidoku.PrzesuniecieY, -300);
        F().MENU_Zoom_Oryginal->trigger();
        QCOMPARE(F().StanWidoku.Powiekszenie, 1.0);
        QCOMPARE(F().StanWidoku.PrzesuniecieX, 10);
        QCOMPARE(F().StanWidoku.PrzesuniecieY, 0);
        QCOMPARE(F().PROF_scbPoziom->value(), -10);
        QCOMPARE(F().PROF_scbPion->value(), 0);
        QCOMPARE(F().StanWidoku.TrybMyszy, TrybMyszy::Brak);
        QCOMPARE(F().PROF_pbxProfil->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(F().TOLP_lblPow->text(), QString("100%"));
    }

    // The flag is set directly, without entering the mode through its menu item, so this checks
    // only the wheel handler's guard. Once the flag is cleared, one notch gives 110%.
    void kolkoNieDzialaPodczasEdycjiTabelki() {
        F().Stan.Tabelka.TrybEdycji = true;
        QVERIFY(!Kolko(F().PROF_pbxProfil, 120));
        QCOMPARE(F().StanWidoku.Powiekszenie, 1.0);
        F().Stan.Tabelka.TrybEdycji = false;
        QVERIFY(Kolko(F().PROF_pbxProfil, 120));
        QCOMPARE(F().TOLP_lblPow->text(), QString("110%"));
    }

    // At pixel x = 0 the readout is (Logiczne(0) − 10) / 100 = -0,10 cm. X is the logical position
    // less the horizontal offset, in hundredths, with two decimals and a comma.
    void wspolrzedneWskaznika() {
        TPoleProfilu* pole = F().PROF_pbxProfil;
        MyszNaPolu(pole, QEvent::MouseMove, QPoint(0, 40), Qt::NoButton);
        QVERIFY2(F().TekstPanelu(3).startsWith("X = -0,10 cm   Y = "), qPrintable(F().TekstPanelu(3)));
        // The bottom row of the field lies at the logical level y ≈ 0, so Y must come out within
        // 0.03 cm of zero.
        MyszNaPolu(pole, QEvent::MouseMove, QPoint(200, pole->height() - 1), Qt::NoButton);
        const QString t = F().TekstPanelu(3);
        // The same formula as at pixel 0: pixel 200 in logical units, less the offset of 10,
        // printed as centimetres with a comma.
        QVERIFY2(t.startsWith(QString("X = %1 cm").arg(QString::number((Logiczne(200) - 10) / 100.0, 'f', 2).replace('.', ','))),
                 qPrintable(t));
        bool liczba = false;
        // Takes the text after "Y = " and drops the trailing " cm" before parsing it.
        const double y = t.section("Y = ", 1).chopped(3).replace(',', '.').toDouble(&liczba);
        QVERIFY2(liczba && std::fabs(y) <= 0.03, qPrintable(t));
        // Zoom does not enter the coordinates.
        F().MENU_Zoom_Powieksz->trigger();
        // After zooming, pixel 0 still reads -0,10, so the offset of 10 is not divided by the zoom
        // factor.
        MyszNaPolu(pole, QEvent::MouseMove, QPoint(0, 40), Qt::NoButton);
        QVERIFY(F().TekstPanelu(3).startsWith("X = -0,10 cm"));
    }

    // A left press with no mode active starts panning and shows the hand cursor, which is a bitmap
    // cursor. Moving by (40, 30) pixels adds the logical x step to the offset and subtracts the y
    // step, because screen y grows downwards and logical y upwards.
    void przesuwanieReka() {
        TPoleProfilu* pole = F().PROF_pbxProfil;
        MyszNaPolu(pole, QEvent::MouseMove, QPoint(100, 100), Qt::NoButton);
        MyszNaPolu(pole, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton);
        QCOMPARE(F().StanWidoku.TrybMyszy, TrybMyszy::Przesuwanie);
        QCOMPARE(pole->cursor().shape(), Qt::BitmapCursor);
        MyszNaPolu(pole, QEvent::MouseMove, QPoint(140, 130), Qt::LeftButton);
        // The drawing follows the pointer: right by the x step, down by the y step.
        QCOMPARE(F().StanWidoku.PrzesuniecieX, 10 + Logiczne(140) - Logiczne(100));
        QCOMPARE(F().StanWidoku.PrzesuniecieY, -(Logiczne(130) - Logiczne(100)));
        // The scroll bar follows the drag and keeps value = -offset.
        QCOMPARE(F().PROF_scbPoziom->value(), -F().StanWidoku.PrzesuniecieX);
        MyszNaPolu(pole, QEvent::MouseButtonRelease, QPoint(140, 130), Qt::NoButton);
        QCOMPARE(F().StanWidoku.TrybMyszy, TrybMyszy::Brak);
        QCOMPARE(pole->cursor().shape(), Qt::ArrowCursor);
        // Without a button the view stays.
        MyszNaPolu(pole, QEvent::MouseMove, QPoint(10, 10), Qt::NoButton);
        QCOMPARE(F().StanWidoku.PrzesuniecieX, 10 + Logiczne(140) - Logiczne(100));
    }

    // While the button is held, vertical moves change the zoom. The moves go up 10, 10 and 10
    // pixels and then down 5, which ends 25 pixels above the press and shows 102%. Releasing keeps
    // the zoom but ends the mode.
    void powiekszanieDynamiczneKonczySiePoZwolnieniu() {
        TPoleProfilu* pole = F().PROF_pbxProfil;
        Szukaj<QAction>("TOOL_btnDynamiczne")->trigger();
        QCOMPARE(F().StanWidoku.TrybMyszy, TrybMyszy::Powiekszanie);
        QCOMPARE(pole->cursor().shape(), Qt::BitmapCursor);
        MyszNaPolu(pole, QEvent::MouseMove, QPoint(100, 100), Qt::NoButton);
        MyszNaPolu(pole, QEvent::MouseButtonPress, QPoint(100, 100), Qt::LeftButton);
        QCOMPARE(F().StanWidoku.TrybMyszy, TrybMyszy::Powiekszanie);
        for (int y : {90, 80, 70, 75}) MyszNaPolu(pole, QEvent::MouseMove, QPoint(100, y), Qt::LeftButton);
        QCOMPARE(F().TOLP_lblPow->text(), QString("102%"));
        QCOMPARE(F().StanWidoku.PrzesuniecieX, 10); // zooming does not scroll
        MyszNaPolu(pole, QEvent::MouseButtonRelease, QPoint(100, 75), Qt::NoButton);
        QCOMPARE(F().StanWidoku.TrybMyszy, TrybMyszy::Brak);
        // The next drag pans.
        MyszNaPolu(pole, QEvent::MouseButtonPress, QPoint(100, 75), Qt::LeftButton);
        MyszNaPolu(pole, QEvent::MouseMove, QPoint(100, 50), Qt::LeftButton);
        QCOMPARE(F().TOLP_lblPow->text(), QString("102%"));
        QCOMPARE(F().StanWidoku.TrybMyszy, TrybMyszy::Przesuwanie);
    }

    // Without a profile, a scale change only stores the new scale. The drawing stays equal to the
    // one copied before and the status text is untouched. Key_Down moves the horizontal scale from
    // 500 to 750, and Key_Up moves the vertical one from 100 to 75.
    void zmianaSkaliBezProfiluZapamietujeTylkoSkale() {
        const GGrafika przed = F().Dokument.GrafikaProfilu;
        const QString status = F().TekstPanelu(0);
        F().TOLP_cmbSkaPoz->setFocus();
        QTest::keyClick(F().TOLP_cmbSkaPoz, Qt::Key_Down);
        QCOMPARE(F().Dokument.SkalaPozioma, 750);
        QTest::keyClick(F().TOLP_cmbSkaPio, Qt::Key_Up);
        QCOMPARE(F().Dokument.SkalaPionowa, 75);
        QVERIFY(F().Dokument.GrafikaProfilu == przed);
        QCOMPARE(F().TekstPanelu(0), status);
    }

    // With a profile open, the same key also redraws the drawing and reports the change in status
    // field 0.
    void zmianaSkaliIPoziomuZProfilemRegeneruje() {
        F().OtworzPlik(WG_KATALOG_TESTOW "/files/dane/profil_21.wgf");
        const GGrafika zPliku = F().Dokument.GrafikaProfilu;
        QTest::keyClick(F().TOLP_cmbSkaPoz, Qt::Key_Down);
        QCOMPARE(F().Dokument.SkalaPozioma, 750);
        QCOMPARE(F().TekstPanelu(0), QString("Parametry zostały zmienione"));
        QVERIFY(!(F().Dokument.GrafikaProfilu == zPliku));
        // The title block goes 60 units past the new end of the profile.
        const int32_t l = rnd(F().Dokument.Odcinki.front().Dlugosc * 10000.0 / 750);
        QCOMPARE(F().Dokument.Tabelka.Lewa, rnd((10.0 + l + 650 + 60) / JednostkiNaPiksel));
        // The inner left edge lies 10 pixels' worth of units to the left of Lewa.
        QCOMPARE(F().Dokument.Tabelka.TabelkaLewa, F().Dokument.Tabelka.Lewa - rnd(10 / JednostkiNaPiksel));

        // The status is cleared so that the next check proves the change of level wrote it again.
        F().Status(0, "");
        const GGrafika poSkali = F().Dokument.GrafikaProfilu;
        F().TOLP_edtPozPor->setText("87,5");
        F().TOLP_edtPozPorExit();
        // The comma in "87,5" is read as the decimal separator.
        QCOMPARE(F().Dokument.PoziomPorownawczy, 87.5);
        QCOMPARE(F().TekstPanelu(0), QString("Parametry zostały zmienione"));
        QVERIFY(!(F().Dokument.GrafikaProfilu == poSkali));
        // A text that is no number is reported and changes nothing.
        F().TOLP_edtPozPor->setText(",");
        F().TOLP_edtPozPorExit();
        QCOMPARE(dialogi.komunikaty.size(), 1);
        // The message quotes the rejected text inside Polish quotation marks.
        QVERIFY(dialogi.komunikaty[0].contains("„,”"));
        QCOMPARE(F().Dokument.PoziomPorownawczy, 87.5);
    }

    // Each row gives the starting text, the keys typed at its end and the text that must result.
    // The last character of the result is then removed by Backspace.
    void filtrPoziomuPorownawczego_data() {
        QTest::addColumn<QString>("poczatek");
        QTest::addColumn<QString>("pisane");
        QTest::addColumn<QString>("wynik");
        QTest::newRow("digits and a point become a comma") << "" << "12.5" << "12,5";
        QTest::newRow("a second point is refused") << "" << "1.2.3" << "1,23";
        QTest::newRow("a second comma is refused") << "4,5" << ",6" << "4,56";
        QTest::newRow("letters are refused") << "" << "7a b;" << "7";
        QTest::newRow("a leading minus is taken") << "" << "-7,5" << "-7,5";
        QTest::newRow("a minus inside is refused") << "" << "7-5" << "75";
        QTest::newRow("a second minus is refused") << "-" << "-3" << "-3";
        QTest::newRow("a point after a comma is refused") << "0,00" << "." << "0,00";
    }
    void filtrPoziomuPorownawczego() {
        QFETCH(QString, poczatek);
        QFETCH(QString, pisane);
        QFETCH(QString, wynik);
        F().TOLP_edtPozPor->setText(poczatek);
        // The cursor goes to the end, so the typed keys append to the starting text.
        F().TOLP_edtPozPor->setCursorPosition(int(poczatek.size()));
        QTest::keyClicks(F().TOLP_edtPozPor, pisane);
        QCOMPARE(F().TOLP_edtPozPor->text(), wynik);
        QTest::keyClick(F().TOLP_edtPozPor, Qt::Key_Backspace);
        // Backspace still works after filtering, and the cursor stays at the end.
        QCOMPARE(F().TOLP_edtPozPor->text(), wynik.chopped(1));
    }

    void klawiszDeleteUsuwaZnakJakWszedzie() {
        // Under X11 Delete carries the character DEL; it edits, it is not typed.
        auto usun = [](QWidget* w) {
            // The event carries the DEL character as its text, as it does under X11. The field
            // must still treat it as the Delete key.
            QKeyEvent e(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier, QString(QChar(0x7f)));
            QApplication::sendEvent(w, &e);
        };
        F().TOLP_edtPozPor->setText("12,5");
        F().TOLP_edtPozPor->setCursorPosition(0);
        // With the cursor at 0, Delete removes the "1" of "12,5".
        usun(F().TOLP_edtPozPor);
        QCOMPARE(F().TOLP_edtPozPor->text(), QString("2,5"));
        // The editors are indexed by TEdytorId.
        TEdytorWartosci* rura = F().DANE_Edytory[static_cast<size_t>(TEdytorId::Rura)];
        QLineEdit* pole = rura->Pole();
        QTest::keyClick(pole, Qt::Key_Down); // a number row, whose key filter takes digits only
        // Row 1 of the pipe editor is a number row.
        QCOMPARE(rura->Wiersz(), 1);
        QVERIFY(pole->isVisible());
        pole->setText("160");
        pole->setCursorPosition(0);
        usun(pole);
        QCOMPARE(pole->text(), QString("60"));
    }

    void wklejanieNieOmijaFiltruKlawiszy() {
        // Shift+Insert pastes without a typed character; the key filters still decide.
        QGuiApplication::clipboard()->setText("-7x");
        auto wklej = [](QWidget* w) {
            QKeyEvent e(QEvent::KeyPress, Qt::Key_Insert, Qt::ShiftModifier);
            QApplication::sendEvent(w, &e);
        };
        F().TOLP_edtPozPor->setText("1");
        F().TOLP_edtPozPor->setCursorPosition(1);
        wklej(F().TOLP_edtPozPor);
        // With "1" as the text, the paste would have given "1-7x", which has a minus inside and a
        // letter, so nothing is inserted.
        QCOMPARE(F().TOLP_edtPozPor->text(), QString("1"));
        TEdytorWartosci* rura = F().DANE_Edytory[static_cast<size_t>(TEdytorId::Rura)];
        QLineEdit* pole = rura->Pole();
        pole->setText("PE");
        pole->setCursorPosition(2);
        wklej(pole); // a text row takes any character
        QCOMPARE(pole->text(), QString("PE-7x"));
        QTest::keyClick(pole, Qt::Key_Down); // a number row takes digits only
        pole->setText("160");
        pole->setCursorPosition(3);
        wklej(pole);
        // The number row refuses the whole pasted text; no part of it gets in.
        QCOMPARE(pole->text(), QString("160"));
    }

    // Focus and Enter need an active window, hence the wait. Enter stores the level, writes it
    // back with a comma and moves the focus on to the horizontal scale box.
    void enterWPoluPoziomuPrzenosiFokusIZapamietujePoziom() {
        QApplication::setActiveWindow(forma.get());
        QVERIFY(QTest::qWaitForWindowActive(forma.get()));
        F().TOLP_edtPozPor->setFocus();
        F().TOLP_edtPozPor->setText("");
        QTest::keyClicks(F().TOLP_edtPozPor, "123.45");
        QTest::keyClick(F().TOLP_edtPozPor, Qt::Key_Return);
        QVERIFY(F().TOLP_cmbSkaPoz->hasFocus());
        QCOMPARE(F().Dokument.PoziomPorownawczy, 123.45);
        QCOMPARE(F().TOLP_edtPozPor->text(), QString("123,45"));
        QVERIFY(dialogi.komunikaty.isEmpty());
        // Leaving the field runs its exit handler once: one message for a text that is no number.
        F().TOLP_edtPozPor->setFocus();
        F().TOLP_edtPozPor->setText(",");
        // Enter and the loss of focus it causes both end the editing, and the test counts exactly
        // one message between them.
        QTest::keyClick(F().TOLP_edtPozPor, Qt::Key_Return);
        QCOMPARE(dialogi.komunikaty.size(), 1);
        QCOMPARE(F().Dokument.PoziomPorownawczy, 123.45);
        // Tab leaves the field as in any other field, through its exit handler.
        F().TOLP_edtPozPor->setFocus();
        F().TOLP_edtPozPor->setText("7");
        // Tab stores the value like Enter: 7 becomes the level.
        QTest::keyClick(F().TOLP_edtPozPor, Qt::Key_Tab);
        QVERIFY(!F().TOLP_edtPozPor->hasFocus());
        QCOMPARE(F().TOLP_edtPozPor->text(), QString("7"));
        QCOMPARE(F().Dokument.PoziomPorownawczy, 7.0);
    }

    // The panel follows the whole mouse vector measured from the press, not the step since the
    // last move. After moves to (-37, 21) and (-50, 25) it stands exactly 50 pixels left and 25
    // pixels down.
    void przeciaganiePaneluOWektorMyszy() {
        QWidget* pasek = Szukaj<QWidget>("Panel1");
        const QPoint przed = F().DANE->pos();
        const QPoint start = pasek->mapToGlobal(QPoint(40, 8));
        Mysz(pasek, QEvent::MouseButtonPress, start, Qt::LeftButton);
        Mysz(pasek, QEvent::MouseMove, start + QPoint(-37, 21), Qt::LeftButton);
        Mysz(pasek, QEvent::MouseMove, start + QPoint(-50, 25), Qt::LeftButton);
        QCOMPARE(F().DANE->pos(), przed + QPoint(-50, 25));
        Mysz(pasek, QEvent::MouseButtonRelease, start + QPoint(-50, 25), Qt::NoButton);
        // After the release, a move without a button no longer drags.
        Mysz(pasek, QEvent::MouseMove, start + QPoint(100, 100), Qt::NoButton);
        QCOMPARE(F().DANE->pos(), przed + QPoint(-50, 25));
        // The options panel's strip drags its own panel.
        Szukaj<QAction>("TOOL_btnOpcje")->trigger();
        QWidget* pasekOpcji = Szukaj<QWidget>("OPCJE_pnlTytul");
        const QPoint s2 = pasekOpcji->mapToGlobal(QPoint(20, 8));
        Mysz(pasekOpcji, QEvent::MouseButtonPress, s2, Qt::LeftButton);
        Mysz(pasekOpcji, QEvent::MouseMove, s2 + QPoint(30, 40), Qt::LeftButton);
        Mysz(pasekOpcji, QEvent::MouseButtonRelease, s2 + QPoint(30, 40), Qt::NoButton);
        // The options panel opens at (25, 30); adding the drag of (30, 40) gives (55, 70).
        QCOMPARE(F().OPCJE->pos(), QPoint(55, 70));
        // Dragging one panel leaves the other where it was.
        QCOMPARE(F().DANE->pos(), przed + QPoint(-50, 25));
    }

    // These expectations rely on the 1100 × 700 size that init() gives the window.
    void polozeniePaneluDanych() {
        // Activation: 22 px from the right and 28 from the top; a resize: 26 and 30.
        QCOMPARE(F().DANE->geometry().right() + 1, F().Klient->width() - 22);
        QCOMPARE(F().DANE->y(), 28);
        F().resize(900, 640);
        QTRY_COMPARE(F().Klient->width(), 900);
        QCOMPARE(F().DANE->geometry().right() + 1, F().Klient->width() - 26);
        QCOMPARE(F().DANE->y(), 30);
        // After the resize the options panel stands at (260, 28), and the about panel is centred
        // in the client area.
        QCOMPARE(F().OPCJE->pos(), QPoint(260, 28));
        QCOMPARE(F().OPRO->pos(), QPoint(F().Klient->width() / 2 - F().OPRO->width() / 2,
                                         F().Klient->height() / 2 - F().OPRO->height() / 2));
        // FormActivate is called directly to bring back the placement used on activation.
        F().FormActivate();
        QCOMPARE(F().DANE->geometry().right() + 1, F().Klient->width() - 22);
    }

    // Typed but unconfirmed values in the data panel must survive the application losing and
    // regaining activation. The value 77 goes into the value column of row 3 of the exit editor.
    void aktywacjaNieZmieniaEdytorow() {
        F().OtworzPlik(WG_KATALOG_TESTOW "/files/dane/profil_21.wgf");
        const TOdcinki profil = F().Dokument.Odcinki;
        // Typed on the exit tab, not confirmed, then another window and back.
        F().DANE_pgcDane->setCurrentIndex(int(TZakladka::Wyjscie));
        TEdytorWartosci* e = F().DANE_Edytory[size_t(TEdytorId::Koniec)];
        // Clicking the value cell opens the row's line editor, which takes the typed "77".
        QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, e->visualRect(e->model()->index(3, 1)).center());
        QTest::keyClicks(e->Pole(), "77");
        const TPanelDanych panel = F().Stan.Panel;
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        // The whole panel state is compared, not just the typed row.
        QVERIFY(F().Stan.Panel == panel);
        QCOMPARE(F().DANE_pgcDane->currentIndex(), int(TZakladka::Wyjscie));
        QCOMPARE(e->Tekst(), QString("77"));
        // "Zmień" then takes what was typed, not the new-profile defaults.
        QTest::mouseClick(F().findChild<QPushButton*>("DANE_btnWyjscieZmien"), Qt::LeftButton);
        // "Zmień" stores 77 as the existing ground level at the exit and keeps the length and pipe
        // type of the opened profile.
        QCOMPARE(F().Dokument.Odcinki.front().WezelKoncowy.TerenIstniejacy, 77.0);
        QCOMPARE(F().Dokument.Odcinki.front().Dlugosc, profil.front().Dlugosc);
        QCOMPARE(F().Dokument.Odcinki.front().TypRury, profil.front().TypRury);
    }

    // Builds its own window without init()'s resize and without waiting for exposure, to copy the
    // order of events at program start.
    void pierwszaAktywacjaPoPokazaniuNieResetujeEdytorow() {
        // As at start-up: the window shown, a file from the command line opened, and only
        // then the report that the program became active. The showing stood in for that
        // activation, so the editors keep the file's data.
        forma.reset();
        // The old window is destroyed first; the new one takes the same fake dialogs and measurer.
        forma = std::make_unique<TFORMA>(dialogi, *miernik, katalog.path(), ',');
        forma->show();
        F().OtworzPlik(WG_KATALOG_TESTOW "/files/dane/profil_21.wgf");
        const TEdytor rura = F().Stan.Panel.Rura;
        F().Stan.Panel.Zakladka = TZakladka::Odcinki;
        // The window manager maximises the window before it reports the activation.
        F().resize(900, 640);
        QTRY_COMPARE(F().Klient->width(), 900);
        // Before activation the panel takes its resize place: 30 pixels from the top.
        QCOMPARE(F().DANE->y(), 30);
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(F().Stan.Panel.Rura == rura);
        QVERIFY(F().Stan.Panel.Zakladka == TZakladka::Odcinki);
        // The data panel still takes its place of an activation.
        QCOMPARE(F().DANE->geometry().right() + 1, F().Klient->width() - 22);
        QCOMPARE(F().DANE->y(), 28);
        // Coming back from another program places the panel again and leaves the editors.
        F().DANE->move(10, 300);
        emit qApp->applicationStateChanged(Qt::ApplicationInactive);
        emit qApp->applicationStateChanged(Qt::ApplicationActive);
        QVERIFY(F().Stan.Panel.Zakladka == TZakladka::Odcinki);
        QVERIFY(F().Stan.Panel.Rura == rura);
        // The return to 28 shows the activation placement ran again, while the editors kept their
        // data.
        QCOMPARE(F().DANE->y(), 28);
    }

    // Whichever control hides or shows a panel, the check mark of its menu item follows the
    // panel's visibility.
    void panelePokazywaneIUkrywane() {
        // Data panel: menu item, tool button and its "X"; the mark follows the panel.
        F().MENU_Narzedzia_Dane->trigger();
        QVERIFY(!F().DANE->isVisible());
        QVERIFY(!F().MENU_Narzedzia_Dane->isChecked());
        Szukaj<QAction>("TOOL_btnDane")->trigger();
        QVERIFY(F().DANE->isVisible());
        QVERIFY(F().MENU_Narzedzia_Dane->isChecked());
        QTest::mouseClick(Szukaj<QToolButton>("DANE_btnZamknij"), Qt::LeftButton);
        QVERIFY(!F().DANE->isVisible());
        QVERIFY(!F().MENU_Narzedzia_Dane->isChecked());
        // Activation shows it again, with its mark.
        F().FormActivate();
        QVERIFY(F().DANE->isVisible());
        QVERIFY(F().MENU_Narzedzia_Dane->isChecked());

        // Options: shown at (25, 30); width boxes get width 1 when first shown.
        Szukaj<QAction>("TOOL_btnOpcje")->trigger();
        QVERIFY(F().OPCJE->isVisible());
        QCOMPARE(F().OPCJE->pos(), QPoint(25, 30));
        QVERIFY(F().MENU_Narzedzia_Opcje->isChecked());
        // On first show, the width boxes go from no selection (-1) to the first entry.
        for (QComboBox* g : F().OPCJE_Grubosci) QCOMPARE(g->currentIndex(), 0);
        F().OPCJE_Grubosci[3]->setCurrentIndex(2);
        F().MENU_Narzedzia_Opcje->trigger();
        QVERIFY(!F().OPCJE->isVisible());
        QVERIFY(!F().MENU_Narzedzia_Opcje->isChecked());
        F().MENU_Narzedzia_Opcje->trigger();
        // Hiding and showing the panel keeps an unapplied choice in its box.
        QCOMPARE(F().OPCJE_Grubosci[3]->currentIndex(), 2);
        QTest::mouseClick(Szukaj<QToolButton>("OPCJE_btnZamknij"), Qt::LeftButton);
        QVERIFY(!F().OPCJE->isVisible());
        QVERIFY(!F().MENU_Narzedzia_Opcje->isChecked());

        // About: the menu item toggles; "Przejdź do programu" and "X" close.
        F().MENU_Informacje_OProgramie->trigger();
        QVERIFY(F().OPRO->isVisible());
        QVERIFY(F().MENU_Informacje_OProgramie->isChecked());
        QTest::mouseClick(Szukaj<QPushButton>("Button1"), Qt::LeftButton);
        QVERIFY(!F().OPRO->isVisible());
        QVERIFY(!F().MENU_Informacje_OProgramie->isChecked());
        F().MENU_Informacje_OProgramie->trigger();
        QTest::mouseClick(Szukaj<QToolButton>("Button2"), Qt::LeftButton);
        QVERIFY(!F().OPRO->isVisible());
        F().MENU_Informacje_OProgramie->trigger();
        // Two triggers in a row open the panel and close it again.
        F().MENU_Informacje_OProgramie->trigger();
        QVERIFY(!F().OPRO->isVisible());
        QVERIFY(!F().MENU_Informacje_OProgramie->isChecked());
    }

    // The window looks for Pomoc.pdf in the folder given as the program folder. The file is
    // created empty, and only its path is checked, in the list of documents the fake dialogs were
    // asked to open.
    void pomocOtwieraPlikZKataloguProgramu() {
        QFile pomoc(QDir(katalog.path()).filePath("Pomoc.pdf"));
        QVERIFY(pomoc.open(QIODevice::WriteOnly));
        // The file is closed before the help command runs.
        pomoc.close();
        F().MENU_Pomoc_Pomoc->trigger();
        QCOMPARE(dialogi.dokumenty, QStringList({QDir(katalog.path()).filePath("Pomoc.pdf")}));
        QVERIFY(dialogi.komunikaty.isEmpty());
    }

    // The memo stands at the title block's position less the scroll offset in pixels. For example,
    // a horizontal value of 1000 gives an offset of -1000, so x = 500 + rnd(-1000 /
    // JednostkiNaPiksel). A vertical value of 200 gives y = 300 − rnd(200 / JednostkiNaPiksel).
    void tabelkaIdzieZPaskamiPrzewijaniaNieZPowiekszeniem() {
        F().Dokument.Tabelka.TabelkaLewa = 500;
        F().Dokument.Tabelka.TabelkaGora = 300;
        F().PROF_scbPoziom->setValue(1000);
        F().PROF_scbPion->setValue(200);
        QWidget* memo = Szukaj<QWidget>("Tytul");
        const QPoint miejsce(500 + rnd(-1000 / JednostkiNaPiksel), 300 - rnd(200 / JednostkiNaPiksel));
        QCOMPARE(memo->pos(), miejsce);
        // Zooming leaves the memo where it is; only scrolling moves it.
        F().MENU_Zoom_Powieksz->trigger();
        QCOMPARE(memo->pos(), miejsce);
    }

    // Opening by path, as at start-up from the command line, shows no dialog and puts the file
    // name into the title.
    void plikZLiniiPolecen() {
        const QString plik = WG_KATALOG_TESTOW "/files/dane/profil_21.wgf";
        F().OtworzPlik(plik);
        QVERIFY(dialogi.okna.empty()); // no dialog
        QVERIFY(dialogi.komunikaty.isEmpty());
        QVERIFY(!F().Dokument.Odcinki.empty());
        QCOMPARE(F().windowTitle(), QString("WIERTOGRAF 2.1 otwarty plik: profil_21.wgf"));
        QCOMPARE(F().TekstPanelu(0), QString("Profil został wczytany!"));
        QCOMPARE(QString::fromStdString(F().Stan.Pliki.NazwaPliku), plik);
        // A file that is not a profile changes nothing.
        const std::size_t odcinki = F().Dokument.Odcinki.size();
        // This test's own source serves as a file that is not a profile. The document and the
        // title keep the profile opened before.
        F().OtworzPlik(WG_KATALOG_TESTOW "/app/OknoTest.cpp");
        QCOMPARE(dialogi.komunikaty.size(), 1);
        QVERIFY(dialogi.komunikaty[0].startsWith("Błąd odczytu pliku!\n" WG_KATALOG_TESTOW
                                                 "/app/OknoTest.cpp, nierozpoznany wiersz wersji „"));
        QCOMPARE(F().Dokument.Odcinki.size(), odcinki);
        QCOMPARE(F().windowTitle(), QString("WIERTOGRAF 2.1 otwarty plik: profil_21.wgf"));
    }

    // Each row gives the command, the name of the check box that adds the title block (empty for
    // none) and the bytes the file must start with.
    void eksport_data() {
        QTest::addColumn<QString>("polecenie");
        QTest::addColumn<QString>("tabelka"); // its check box
        QTest::addColumn<QByteArray>("poczatek");
        QTest::newRow("PDF") << "GenerujPDF1" << "" << QByteArray("%PDF-");
        QTest::newRow("PDF with the title block") << "TOOL_btnPDF" << "CB_TrybEdycTab" << QByteArray("%PDF-");
        QTest::newRow("DXF with the title block") << "MENU_Plik_Eksportuj" << "CB_DXF" << QByteArray("0\r\nSECTION");
    }
    // The exported file must equal, byte for byte, what the export functions write for the same
    // drawing and the same title block.
    void eksport() {
        QFETCH(QString, polecenie);
        QFETCH(QString, tabelka);
        QFETCH(QByteArray, poczatek);
        F().OtworzPlik(WG_KATALOG_TESTOW "/files/dane/profil_21.wgf");
        if (!tabelka.isEmpty()) Szukaj<QCheckBox>(qPrintable(tabelka))->setChecked(true);
        // The extension follows the first byte of the expected start: "%" gives pdf, anything else
        // gives dxf.
        const QString plik = QDir(katalog.path()).filePath("wynik." + QString(poczatek.startsWith('%') ? "pdf" : "dxf"));
        dialogi.plik = plik.toStdString();
        Szukaj<QAction>(qPrintable(polecenie))->trigger();
        QVERIFY(dialogi.komunikaty.isEmpty());
        // Exactly one dialog was shown, a save dialog, and it suggested the profile's file name
        // without its extension.
        QCOMPARE(dialogi.okna.size(), 1u);
        QVERIFY(dialogi.okna[0].Zapis);
        QCOMPARE(dialogi.okna[0].Nazwa, std::string("profil_21"));
        QFile f(plik);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray tresc = f.readAll();
        QVERIFY(tresc.startsWith(poczatek));
        // The file is the drawing and, when asked for, the title block as the view places it.
        GGrafika tabelkaEksportu;
        // The title block is drawn only when the row checks its box, at the view's logical height.
        // An empty GGrafika stands for no title block.
        if (!tabelka.isEmpty()) NarysujTabelkeDoEksportu(F().Dokument, F().StanWidoku.WysokoscLogiczna, tabelkaEksportu);
        QCOMPARE(tabelkaEksportu.Elementy.empty(), tabelka.isEmpty());
        std::ostringstream oczekiwany;
        if (poczatek.startsWith('%'))
            ZapiszDokumentPDF(oczekiwany, {&F().Dokument.GrafikaProfilu, &tabelkaEksportu}, miernik->SciezkaCzcionki());
        else
            ZapiszDokumentDXF(oczekiwany, {&F().Dokument.GrafikaProfilu, &tabelkaEksportu});
        QVERIFY(tresc == QByteArray::fromStdString(oczekiwany.str()));
        QVERIFY(F().TekstPanelu(0).startsWith("Rysunek został wyeksportowany"));
        // A file that cannot be written is reported; cancelling says nothing.
        dialogi.plik = QDir(katalog.path()).filePath("brak/wynik.pdf").toStdString();
        Szukaj<QAction>(qPrintable(polecenie))->trigger();
        QCOMPARE(dialogi.komunikaty, QStringList({"Błąd zapisu do pliku!\n" + QString::fromStdString(*dialogi.plik) +
                                                  ": plik lub katalog nie istnieje"}));
        // With no file chosen, the dialog counts as cancelled and the message count stays at one.
        dialogi.plik.reset();
        Szukaj<QAction>(qPrintable(polecenie))->trigger();
        QCOMPARE(dialogi.komunikaty.size(), 1);
    }

    // "Zmień" applies what the boxes show. Untouched boxes count as their shown selections, and
    // the panel stays open for more changes.
    void opcjeRysowania() {
        Szukaj<QAction>("TOOL_btnOpcje")->trigger();
        QPushButton* zmien = Szukaj<QPushButton>("OPCJE_btnZmien");
        // Untouched boxes: the casing colour shown (purple-pink) and width 1 come into force.
        QTest::mouseClick(zmien, Qt::LeftButton);
        QCOMPARE(F().Dokument.Opcje.KolorOslony, 0xFF00FF);
        QCOMPARE(F().Dokument.Opcje.GruboscKolizji, 1);
        QCOMPARE(F().Dokument.Opcje.GruboscWody, 1);
        QVERIFY(F().OPCJE->isVisible()); // the panel stays open
        F().OPCJE_Grubosci[0]->setCurrentIndex(3);
        F().OPCJE_Kolory[2]->setCurrentIndex(0);
        QTest::mouseClick(zmien, Qt::LeftButton);
        // The fourth width entry, index 3, is stored as width 4.
        QCOMPARE(F().Dokument.Opcje.GruboscRurociagu, 4);
        QCOMPARE(F().Dokument.Opcje.KolorTerenu, 0x000000);
        // A choice closed with "X" is not applied but stays in its box.
        F().OPCJE_Kolory[0]->setCurrentIndex(15);
        QTest::mouseClick(Szukaj<QToolButton>("OPCJE_btnZamknij"), Qt::LeftButton);
        // Closing with "X" leaves the document's pipe colour as it was.
        QCOMPARE(F().Dokument.Opcje.KolorRurociagu, 0x800080);
        Szukaj<QAction>("TOOL_btnOpcje")->trigger();
        QCOMPARE(F().OPCJE_Kolory[0]->currentText(), QString("Biały"));
        // A profile file brings its own selections into the boxes.
        F().OtworzPlik(WG_KATALOG_TESTOW "/files/dane/profil_21.wgf");
        for (int i = 0; i < 5; ++i) {
            // PozycjeOpcji gives the optional box positions for the colours (false) or the widths
            // (true). They are dereferenced here because the opened profile sets them all.
            QCOMPARE(F().OPCJE_Kolory[i]->currentIndex(), *F().PozycjeOpcji(false)[i]);
            QCOMPARE(F().OPCJE_Grubosci[i]->currentIndex(), *F().PozycjeOpcji(true)[i]);
        }
    }

    // Without a profile, the title-block mode is refused with one message, and its panel stays
    // hidden.
    void trybEdycjiTabelki() {
        F().Dodajopisprofilu1->trigger();
        QCOMPARE(dialogi.komunikaty, QStringList({"Profil jeszcze nie istnieje!"}));
        QVERIFY(!F().Panel_TrybEdycTab->isVisible());

        QFile tabelka(QDir(katalog.path()).filePath("tabelka.txt"));
        QVERIFY(tabelka.open(QIODevice::WriteOnly));
        // The first two lines are numbers, 120 and 300, and the memo opens 300 wide and 120 high.
        // The line after them is where the memo's text begins.
        tabelka.write("120\r\n300\r\nINWESTOR: Gmina\r\n");
        tabelka.close();
        F().OtworzPlik(WG_KATALOG_TESTOW "/files/dane/profil_21.wgf");
        F().Dokument.Tabelka.TabelkaUstawiona = false; // placed by default on entry
        // The zoom and scroll set here are undone when the mode is entered: 100% and -10.
        F().MENU_Zoom_Powieksz->trigger();
        F().PROF_scbPoziom->setValue(400);
        Szukaj<QAction>("TOOL_btnEdycjaTab")->trigger();
        QPlainTextEdit* memo = Szukaj<QPlainTextEdit>("Tytul");
        QVERIFY(memo->isVisible());
        QCOMPARE(memo->size(), QSize(300, 120));
        QVERIFY(memo->toPlainText().startsWith("INWESTOR: Gmina"));
        QCOMPARE(F().TOLP_lblPow->text(), QString("100%"));
        QCOMPARE(F().PROF_scbPoziom->value(), -10);
        QVERIFY(F().Panel_TrybEdycTab->isVisible());
        QCOMPARE(F().Panel_TrybEdycTab->pos(), QPoint(5, 5));
        QVERIFY(!F().DANE->isVisible());
        QVERIFY(!F().TOOL->isVisible());
        QVERIFY(!F().TOLP->isVisible());
        // While the mode lasts, the menus are disabled, except Edycja, which is not in this list.
        for (QMenu* m : {F().MENU_Plik, F().MENU_Narzedzia, F().MENU_Zoom, F().MENU_Pomoc})
            QVERIFY(!m->menuAction()->isEnabled());
        // The wheel is refused in the mode as well.
        QVERIFY(!Kolko(F().PROF_pbxProfil, 120));

        // CTRL drags the memo by the mouse movement; ALT resizes it from its corner.
        QWidget* pole = memo->viewport();
        const QPoint przed = memo->pos();
        const QPoint start = pole->mapToGlobal(QPoint(30, 30));
        auto mysz = [&](QEvent::Type t, QPoint ekran, Qt::MouseButtons b, Qt::KeyboardModifiers m) {
            QMouseEvent e(t, QPointF(pole->mapFromGlobal(ekran)), QPointF(ekran),
                          t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, b, m);
            // Returns whether the event was delivered and left accepted.
            return QApplication::sendEvent(pole, &e) && e.isAccepted();
        };
        mysz(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::ControlModifier);
        // During a Ctrl drag the memo is read-only, so the press does not select text. It becomes
        // editable again after the release.
        QVERIFY(memo->isReadOnly());
        mysz(QEvent::MouseMove, start + QPoint(25, -12), Qt::LeftButton, Qt::ControlModifier);
        mysz(QEvent::MouseButtonRelease, start + QPoint(25, -12), Qt::NoButton, Qt::ControlModifier);
        // The memo moves by the whole vector of the drag.
        QCOMPARE(memo->pos(), przed + QPoint(25, -12));
        QVERIFY(!memo->isReadOnly());
        const QPoint rog = memo->mapToGlobal(QPoint(100, 50));
        mysz(QEvent::MouseButtonPress, rog, Qt::LeftButton, Qt::AltModifier);
        // With Alt, the pointer's place in the memo becomes its new bottom-right corner: the move
        // to (200, 90) gives a size of 200 × 90.
        mysz(QEvent::MouseMove, memo->mapToGlobal(QPoint(200, 90)), Qt::LeftButton, Qt::AltModifier);
        mysz(QEvent::MouseButtonRelease, memo->mapToGlobal(QPoint(200, 90)), Qt::NoButton, Qt::AltModifier);
        QCOMPARE(memo->size(), QSize(200, 90));
        QCOMPARE(memo->pos(), przed + QPoint(25, -12));
        // Scrolling carries the memo with the drawing.
        F().PROF_scbPion->setValue(100);
        // Scrolling the vertical bar by 100 lifts the memo by rnd(100 / JednostkiNaPiksel) pixels.
        QCOMPARE(memo->pos(), przed + QPoint(25, -12 - rnd(100 / JednostkiNaPiksel)));

        // Ending the mode brings back the panel, the toolbars and the menus, and stores the memo's
        // first line in the document.
        QTest::mouseClick(Szukaj<QPushButton>("But_TrybEdycTab"), Qt::LeftButton);
        QVERIFY(!memo->isVisible());
        QVERIFY(!F().Panel_TrybEdycTab->isVisible());
        QVERIFY(F().DANE->isVisible());
        QVERIFY(F().TOOL->isVisible() && F().TOLP->isVisible());
        QVERIFY(F().MENU_Plik->menuAction()->isEnabled());
        QCOMPARE(F().Dokument.Tabelka.Linie.front(), std::string("INWESTOR: Gmina"));
    }

    // Pixels of the view that an element's bounds cover, one pixel of rounding around.
    QRect PikseleElementu(const GElement& e) {
        const TStanWidoku& w = F().StanWidoku;
        const int h = F().BitmapaRysunku().height();
        auto x = [&](double v) { return (v * w.Powiekszenie + w.PrzesuniecieX) / JednostkiNaPiksel; };
        auto y = [&](double v) { return h - (v * w.Powiekszenie + w.PrzesuniecieY) / JednostkiNaPiksel; };
        return QRect(QPoint(int(std::floor(x(e.MinX))) - 1, int(std::floor(y(e.MaxY))) - 1),
                     QPoint(int(std::ceil(x(e.MaxX))) + 1, int(std::ceil(y(e.MinY))) + 1));
    }
    // The view's picture against the drawing alone: the pixels that differ, all inside `ramka`.
    int RozneOdSamegoRysunku(const QRect& ramka) {
        const QImage& widok = F().BitmapaRysunku();
        QImage bez(widok.size(), widok.format());
        // The resolution is copied so that anything scaled by it paints the same in both pictures.
        bez.setDotsPerMeterX(widok.dotsPerMeterX());
        bez.setDotsPerMeterY(widok.dotsPerMeterY());
        const TStanWidoku& w = F().StanWidoku;
        NamalujWidok(bez, StronaWidoku(F().Dokument, nullptr, nullptr, {}), w.PrzesuniecieX, w.PrzesuniecieY,
                     w.Powiekszenie);
        int rozne = 0;
        for (int y = 0; y < widok.height(); ++y)
            for (int x = 0; x < widok.width(); ++x) {
                if (widok.pixel(x, y) == bez.pixel(x, y)) continue;
                ++rozne;
                if (!ramka.contains(x, y)) return -1;
            }
        return rozne;
    }

    // Outside its editing mode the title block is on the drawing as it prints: the view
    // paints its elements where they lie, fixed to the drawing while the view scrolls and
    // zooms, with what was typed into the memo; print and export take the same elements.
    void tabelkaNaRysunkuPozaTrybemEdycji() {
        F().OtworzPlik(WG_KATALOG_TESTOW "/files/dane/profil_21.wgf");
        QPlainTextEdit* memo = Szukaj<QPlainTextEdit>("Tytul");
        QVERIFY(!memo->isVisible());
        const std::vector<GElement> tabelka = F().TabelkaNaWidoku().Elementy;
        QCOMPARE(tabelka.size(), size_t(4)); // three lines and the frame
        QCOMPARE(tabelka[0].Tekst, std::string("INWESTOR: Gmina Wąchock"));
        QCOMPARE(tabelka[2].Tekst, std::string("DATA: 2024"));
        QCOMPARE(tabelka.back().Typ, TypElementu::Prostokat);
        // More than 200 differing pixels, all inside the frame's bounds, show that the title block
        // was painted and painted nowhere else.
        int rozne = RozneOdSamegoRysunku(PikseleElementu(tabelka.back()));
        QVERIFY2(rozne > 200, qPrintable(QString::number(rozne)));

        // Zoomed and scrolled: the same elements, painted where the drawing now is.
        QTest::mouseClick(F().TOOL->widgetForAction(Szukaj<QAction>("TOOL_btnPowieksz")), Qt::LeftButton);
        F().PROF_scbPoziom->setValue(F().PROF_scbPoziom->value() + 37);
        F().PROF_scbPion->setValue(F().PROF_scbPion->value() - 23);
        QVERIFY(F().StanWidoku.Powiekszenie > 1.0);
        // Zoom and scrolling leave the title block's elements unchanged; only where they are
        // painted changes.
        QVERIFY(F().TabelkaNaWidoku().Elementy == tabelka);
        rozne = RozneOdSamegoRysunku(PikseleElementu(tabelka.back()));
        QVERIFY2(rozne > 200, qPrintable(QString::number(rozne)));

        // Edited: the memo stands in its place, the drawn one is away until the mode ends.
        Szukaj<QAction>("TOOL_btnEdycjaTab")->trigger();
        QVERIFY(memo->isVisible());
        QVERIFY(F().TabelkaNaWidoku().Elementy.empty());
        // In the mode, the view paints exactly the drawing alone.
        QCOMPARE(RozneOdSamegoRysunku(QRect()), 0);
        // The click puts the cursor into the memo. Ctrl+Home and End then move it to the end of
        // the first line, where the text is appended.
        QTest::mouseClick(memo->viewport(), Qt::LeftButton, {}, QPoint(20, 8));
        QTest::keyClick(memo, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_End);
        QTest::keyClicks(memo, " i Bodzentyn");
        QCheckBox* pdf = Szukaj<QCheckBox>("CB_TrybEdycTab");
        QTest::mouseClick(pdf, Qt::LeftButton, {}, QPoint(8, pdf->height() / 2)); // on its box
        QVERIFY(pdf->isChecked());
        QTest::mouseClick(Szukaj<QPushButton>("But_TrybEdycTab"), Qt::LeftButton);
        QVERIFY(!memo->isVisible());
        QCOMPARE(F().TabelkaNaWidoku().Elementy.size(), size_t(4));
        QCOMPARE(F().TabelkaNaWidoku().Elementy[0].Tekst, std::string("INWESTOR: Gmina Wąchock i Bodzentyn"));
        QVERIFY(RozneOdSamegoRysunku(PikseleElementu(F().TabelkaNaWidoku().Elementy.back())) > 200);

        // The PDF takes what the view shows, whatever the view's zoom and scrolling.
        F().MENU_Zoom_Powieksz->trigger();
        F().PROF_scbPoziom->setValue(F().PROF_scbPoziom->value() + 51);
        dialogi.plik = QDir(katalog.path()).filePath("z_tabelka.pdf").toStdString();
        F().GenerujPDF1->trigger();
        QVERIFY(dialogi.komunikaty.isEmpty());
        std::ostringstream oczekiwany;
        // The expected bytes are written from the title block the view now holds, so they include
        // the typed text.
        ZapiszDokumentPDF(oczekiwany, {&F().Dokument.GrafikaProfilu, &F().TabelkaNaWidoku()}, miernik->SciezkaCzcionki());
        QFile plikPdf(QString::fromStdString(*dialogi.plik));
        QVERIFY(plikPdf.open(QIODevice::ReadOnly));
        QVERIFY(plikPdf.readAll() == QByteArray::fromStdString(oczekiwany.str()));
    }

    // The size grip at the memo's lower right corner resizes it as ALT + drag does, down
    // to 41 x 21 pixels, and goes with the memo.
    void uchwytZmieniaRozmiarTabelki() {
        F().OtworzPlik(WG_KATALOG_TESTOW "/files/dane/profil_21.wgf");
        Szukaj<QAction>("TOOL_btnEdycjaTab")->trigger();
        QPlainTextEdit* memo = Szukaj<QPlainTextEdit>("Tytul");
        QWidget* uchwyt = memo->findChild<QWidget*>("Tytul_Uchwyt");
        QVERIFY(uchwyt);
        QVERIFY(uchwyt->isVisible());
        QCOMPARE(uchwyt->accessibleName(), QString("Zmień rozmiar tabelki"));
        // The grip sits in the memo's bottom-right corner.
        QCOMPARE(uchwyt->geometry().bottomRight(), memo->rect().bottomRight());
        const QPoint miejsce = memo->pos();
        const QSize przed = memo->size();
        QCOMPARE(przed, QSize(400, 253));
        auto ciagnij = [&](QPoint o) {
            const QPoint start = uchwyt->mapToGlobal(uchwyt->rect().center());
            Mysz(uchwyt, QEvent::MouseButtonPress, start, Qt::LeftButton);
            // The drag goes in two moves, half the vector and then all of it. The final size
            // follows the whole vector from the press.
            Mysz(uchwyt, QEvent::MouseMove, start + o / 2, Qt::LeftButton);
            Mysz(uchwyt, QEvent::MouseMove, start + o, Qt::LeftButton);
            Mysz(uchwyt, QEvent::MouseButtonRelease, start + o, Qt::NoButton);
        };
        ciagnij(QPoint(60, 35));
        QCOMPARE(memo->size(), przed + QSize(60, 35));
        QCOMPARE(memo->pos(), miejsce); // the top-left corner stays
        // The new size is stored in the document as it is dragged: 400 + 60 = 460 and 253 + 35 =
        // 288.
        QCOMPARE(F().Dokument.Tabelka.Szerokosc, 460);
        QCOMPARE(F().Dokument.Tabelka.Wysokosc, 288);
        QCOMPARE(uchwyt->geometry().bottomRight(), memo->rect().bottomRight());
        ciagnij(QPoint(-1000, -1000));
        // Dragging far up and left stops at the smallest size.
        QCOMPARE(memo->size(), QSize(41, 21));
        QCOMPARE(uchwyt->geometry().bottomRight(), memo->rect().bottomRight());
        ciagnij(QPoint(100, 200));
        // This drag starts from the clamped 41 × 21, so it gives 141 × 221 rather than the size
        // the pointer offset alone would suggest.
        QCOMPARE(memo->size(), QSize(141, 221));
        // The stay is one step: undone whole after the mode ends.
        QTest::mouseClick(Szukaj<QPushButton>("But_TrybEdycTab"), Qt::LeftButton);
        QVERIFY(!uchwyt->isVisible());
        // The whole stay in the mode is a single undo step, with its name in the menu text.
        QCOMPARE(F().MENU_Edycja_Cofnij->text().remove('&'), QString("Cofnij: edycja tabelki opisowej"));
        F().MENU_Edycja_Cofnij->trigger();
        QCOMPARE(QSize(F().Dokument.Tabelka.Szerokosc, F().Dokument.Tabelka.Wysokosc), przed);
    }

    void polskieTlumaczenieQt() {
        QTranslator tlumacz;
        // Loads Qt's Polish translation with the scratch folder as the program folder.
        QVERIFY(ZaladujTlumaczenie(*qApp, tlumacz, katalog.path()));
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Anuluj"));
        // Removing the translator restores the English text, so later slots are not affected.
        QCoreApplication::removeTranslator(&tlumacz);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel"));
    }
};

// Creates the application and runs the private slots in the order they are declared, each framed
// by init() and cleanup().
QTEST_MAIN(OknoTest)
#include "OknoTest.moc"
