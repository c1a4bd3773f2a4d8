// The data panel driven with the keyboard and the mouse: typed keys go through the key
// filters, Enter moves rows and copies down, buttons, selectors and tabs run their
// handlers, and the widgets show what came of it.
//
// With WG_ZRZUT_OKNA=<file.png> the test zrzutOkna writes a picture of the window with
// the example profile and the filled data panel (docs/okno.png is made this way).
#include "app/Dialogi.h"
#include "tests/app/DialogiTestowe.h"
#include "app/EdytorWartosci.h"
#include "app/Forma.h"
#include "app/Ustawienia.h"
#include "graphics/MiernikTekstu.h"

#include <QApplication>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <memory>

using namespace wg;

namespace {

// The shared test dialogs, with this suite's answers when nothing is queued.
struct DialogiTestowe : test::DialogiTestowe {
    DialogiTestowe() {
        odpowiedz = true;
        odpowiedzZapisu = TOdpowiedzZapisu::NieZapisuj;
    }
};

} // namespace

class PanelDanychTest : public QObject {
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
    TEdytorWartosci* Edytor(const char* nazwa) { return Szukaj<TEdytorWartosci>(nazwa); }

    void Otworz(char separator) {
        forma.reset();
        dialogi = DialogiTestowe();
        forma = std::make_unique<TFORMA>(dialogi, *miernik, katalog.path(), separator);
        forma->resize(1100, 700);
        forma->show();
        QApplication::setActiveWindow(forma.get());
        QVERIFY(QTest::qWaitForWindowActive(forma.get()));
    }

    void Zakladka(int indeks) {
        QTabBar* pasek = F().DANE_pgcDane->tabBar();
        QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(indeks).center());
    }
    void KliknijWiersz(TEdytorWartosci* e, int wiersz) {
        QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, e->visualRect(e->model()->index(wiersz, 0)).center());
    }
    // Types into the current cell as the user does: the keys go to the focused field.
    void Pisz(TEdytorWartosci* e, const QString& tekst) { QTest::keyClicks(e->Fokus(), tekst); }
    void Enter(TEdytorWartosci* e) { QTest::keyClick(e->Fokus(), Qt::Key_Return); }
    void Kliknij(const char* przycisk) { QTest::mouseClick(Szukaj<QPushButton>(przycisk), Qt::LeftButton); }
    static QString Komorka(TEdytorWartosci* e, int wiersz) { return e->item(wiersz, 1)->text(); }

    // Keys as a user types them: each to whatever has the focus then, with the window's
    // events handled in between. "\n" is Enter.
    static void Klawisze(const QString& tekst) {
        for (QChar z : tekst) {
            QWidget* w = QApplication::focusWidget();
            QVERIFY(w);
            if (z == '\n')
                QTest::keyClick(w, Qt::Key_Return);
            else
                QTest::keyClick(w, z.toLatin1());
            QCoreApplication::processEvents();
        }
    }
    void Strzalka(const char* selektor, int krok) {
        QTest::mouseClick(Szukaj<TSelektorQt>(selektor)->Strzalka(krok), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    // The exit tab with distance `odleglosc`, confirmed with its "Zmień".
    void Naglowek(const QString& odleglosc) {
        Zakladka(2);
        TEdytorWartosci* e = Edytor("DANE_vleKoniec");
        KliknijWiersz(e, 2);
        Pisz(e, odleglosc);
        Kliknij("DANE_btnWyjscieZmien");
    }

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // Nothing a former run kept (recent files, the last folder) reaches these tests.
        UstawMiejsceUstawien(katalog.filePath("ustawienia"));
        miernik = std::make_unique<MiernikTekstu>();
    }
    void init() { Otworz(','); }
    void cleanup() { forma.reset(); }

    void zakladkiIKontrolki() {
        QStringList zakladki;
        for (int i = 0; i < F().DANE_pgcDane->count(); ++i) zakladki << F().DANE_pgcDane->tabText(i);
        QCOMPARE(zakladki, QStringList({"Rura", "Wejście", "Wyjście", "Teren", "Woda", "Kolizje", "Odcinki"}));
        // All tabs fit the panel's width.
        QTabBar* pasek = F().DANE_pgcDane->tabBar();
        QVERIFY(pasek->tabRect(6).right() < F().DANE_pgcDane->width());
        TEdytorWartosci* rura = Edytor("DANE_vleRura");
        QCOMPARE(rura->rowCount(), 6);
        QCOMPARE(rura->item(2, 0)->text(), QString("Średnica zewnętrzna [mm]"));
        QCOMPARE(Komorka(rura, 0), QString("PE100RC Typ1"));
        QCOMPARE(rura->Wiersz(), 0);
        QVERIFY(rura->Pole()->isVisible());
        QCOMPARE(rura->Pole()->text(), QString("PE100RC Typ1"));
        QVERIFY(rura->Pole()->hasFocus());
        // Keys that reach the grid itself go on in the field, through the same filter.
        rura->setFocus();
        QTest::keyClick(rura, Qt::Key_End);
        QTest::keyClicks(rura, "<x");
        QCOMPARE(rura->Pole()->text(), QString("PE100RC Typ1<x"));
        QVERIFY(rura->Pole()->hasFocus());
        QCOMPARE(Szukaj<QPushButton>("DANE_btnRuraZmien")->text(), QString("Zmień"));
        QCOMPARE(Szukaj<QPushButton>("DANE_btnRzedWprowadz")->toolTip(),
                 QString("Wprowadza dodatkową rzędną do projektu."));
        QCOMPARE(Szukaj<QPushButton>("DANE_btnRzedZmien")->toolTip(), QString("Zmień dane"));
        QCOMPARE(Szukaj<QPushButton>("DANE_btnKolWprowadz")->toolTip(), QString("Wprowadza kolizję do projektu."));
        for (const char* lista : {"Rzed", "Kol", "Odc"}) {
            QVERIFY(Szukaj<QPushButton>(QString("DANE_btn%1Wprowadz").arg(lista))->isEnabled());
            QVERIFY(!Szukaj<QPushButton>(QString("DANE_btn%1Zmien").arg(lista))->isEnabled());
            QVERIFY(!Szukaj<QPushButton>(QString("DANE_btn%1Usun").arg(lista))->isEnabled());
            QCOMPARE(Szukaj<TSelektorQt>(QString("DANE_upd%1Numer").arg(lista))->Maksimum(), 1);
        }
        // Read-only rows have no field; a key there moves to row 1.
        Zakladka(6);
        TEdytorWartosci* odcinek = Edytor("DANE_vleOdcinek");
        QCOMPARE(odcinek->Wiersz(), 1);
        KliknijWiersz(odcinek, 0);
        QCOMPARE(odcinek->Wiersz(), 0);
        QVERIFY(!odcinek->Pole()->isVisible());
        QTest::keyClick(odcinek, Qt::Key_7);
        QCOMPARE(odcinek->Wiersz(), 1);
        QCOMPARE(Komorka(odcinek, 0), QString("1"));
        QVERIFY(odcinek->Pole()->hasFocus());
        // ... and is typed there, over the cell's text, as if the row had been chosen first.
        QCOMPARE(odcinek->Pole()->text(), QString("7"));
        QTest::keyClick(odcinek->Pole(), Qt::Key_5);
        QCOMPARE(odcinek->Pole()->text(), QString("75"));
    }

    void pisanieRuryWejsciaIWyjsciaTworzyNaglowek() {
        const size_t elementyPrzed = F().Dokument.GrafikaProfilu.Elementy.size();
        TEdytorWartosci* rura = Edytor("DANE_vleRura");
        Pisz(rura, "PE100 SDR11");
        Enter(rura);
        QCOMPARE(rura->Wiersz(), 1);
        QCOMPARE(Komorka(rura, 0), QString("PE100 SDR11"));
        // Number rows: letters dropped, the point becomes the separator, a second one dropped.
        Pisz(rura, "2a2.5.1");
        QCOMPARE(rura->Pole()->text(), QString("22,51"));
        Enter(rura);

        Zakladka(1);
        TEdytorWartosci* wejscie = Edytor("DANE_vlePoczatek");
        QVERIFY(F().Stan.Panel.Zakladka == TZakladka::Wejscie);
        QCOMPARE(wejscie->Wiersz(), 0);
        QVERIFY(wejscie->Pole()->hasFocus());
        QTest::keyClick(wejscie->Pole(), Qt::Key_Down);
        Pisz(wejscie, "a<b>c");
        QCOMPARE(wejscie->Pole()->text(), QString("a‰b°c"));
        Enter(wejscie);
        QCOMPARE(Komorka(wejscie, 1), QString("a‰b°c"));
        // Existing terrain copied down into the design terrain and on into the pipe axis.
        Pisz(wejscie, "102.5");
        Enter(wejscie);
        QCOMPARE(wejscie->Wiersz(), 3);
        QCOMPARE(wejscie->Pole()->text(), QString("102,5"));
        Enter(wejscie);
        QCOMPARE(wejscie->Wiersz(), 4);
        QCOMPARE(Komorka(wejscie, 4), QString("102,5"));
        // A value that is not zero is not overwritten.
        KliknijWiersz(wejscie, 3);
        Pisz(wejscie, "101");
        KliknijWiersz(wejscie, 2);
        QCOMPARE(Komorka(wejscie, 3), QString("101")); // moving away confirmed the cell
        Enter(wejscie);
        QCOMPARE(Komorka(wejscie, 3), QString("101"));

        Naglowek("150");
        QCOMPARE(F().Dokument.Odcinki.size(), 1u);
        const TOdcinek& n = F().Dokument.Odcinki[0];
        QCOMPARE(n.Dlugosc, 150.0);
        QCOMPARE(n.TypRury, std::string("PE100 SDR11"));
        QCOMPARE(n.SrednicaNominalna, std::string("22,51"));
        QCOMPARE(n.WezelPoczatkowy.Opis, std::string("a‰b°c"));
        QCOMPARE(n.WezelPoczatkowy.TerenIstniejacy, 102.5);
        QCOMPARE(n.WezelPoczatkowy.TerenProjektowany, 101.0);
        QVERIFY(F().Dokument.GrafikaProfilu.Elementy.size() > elementyPrzed);
        QVERIFY(dialogi.komunikaty.isEmpty());
    }

    void listaWyboru() {
        TEdytorWartosci* rura = Edytor("DANE_vleRura");
        KliknijWiersz(rura, 3);
        QComboBox* lista = rura->Lista();
        QVERIFY(lista->isVisible());
        QVERIFY(!rura->Pole()->isVisible());
        QCOMPARE(lista->count(), 2);
        QCOMPARE(lista->currentText(), QString("Nie"));
        lista->setCurrentIndex(1);
        emit lista->activated(1);
        QCOMPARE(F().Stan.Panel.Rura[3], std::string("Tak"));
        QCOMPARE(Komorka(rura, 3), QString("Tak"));
        // Any key in this row moves on and leaves the choice; arrows walk the rows.
        QTest::keyClick(lista, Qt::Key_N);
        QCOMPARE(rura->Wiersz(), 4);
        QCOMPARE(Komorka(rura, 3), QString("Tak"));
        QTest::keyClick(rura->Pole(), Qt::Key_Up);
        QCOMPARE(rura->Wiersz(), 3);
        QTest::keyClick(lista, Qt::Key_Up);
        QCOMPARE(rura->Wiersz(), 2);
        QCOMPARE(F().Stan.Panel.Rura[3], std::string("Tak"));
    }

    void opuszczenieWyjscia() {
        Zakladka(2);
        TEdytorWartosci* e = Edytor("DANE_vleKoniec");
        KliknijWiersz(e, 2);
        QTest::keyClick(e->Pole(), Qt::Key_Backspace); // the selected "100,0" goes
        QCOMPARE(e->Pole()->text(), QString());
        const GGrafika przed = F().Dokument.GrafikaProfilu;
        // A refused cell: the message, the tab stays, nothing is created.
        Zakladka(3);
        QCOMPARE(dialogi.komunikaty.size(), 1);
        QVERIFY(dialogi.komunikaty[0].contains("Odleg. od punktu wejścia [m]"));
        QCOMPARE(F().DANE_pgcDane->currentIndex(), 2);
        QCOMPARE(e->Wiersz(), 2);
        QVERIFY(F().Dokument.Odcinki.empty());
        QVERIFY(F().Dokument.GrafikaProfilu == przed);
        Pisz(e, "80");
        Zakladka(3);
        QCOMPARE(F().DANE_pgcDane->currentIndex(), 3);
        QCOMPARE(F().Dokument.Odcinki.size(), 1u);
        QCOMPARE(F().Dokument.Odcinki[0].Dlugosc, 80.0);
        QCOMPARE(dialogi.komunikaty.size(), 1);
        // The ordinate tab shows its editor on row 1.
        QCOMPARE(Edytor("DANE_vleRzedna")->Wiersz(), 1);
    }

    void odcinki_data() {
        QTest::addColumn<char>("separator");
        QTest::newRow("comma") << ',';
        QTest::newRow("point") << '.';
    }
    void odcinki() {
        QFETCH(char, separator);
        Otworz(separator);
        const QString s(QChar::fromLatin1(separator));
        auto liczba = [&](const char* t) { return QString(t).replace(',', s); };
        Naglowek("100");
        Zakladka(6);
        TEdytorWartosci* e = Edytor("DANE_vleOdcinek");
        QCOMPARE(e->Wiersz(), 1);
        Pisz(e, "20,");
        Enter(e);
        Pisz(e, "10");
        Enter(e);
        Pisz(e, "10");
        Enter(e); // the focus goes to "Wprowadź"
        QCOMPARE(Komorka(e, 1), liczba("20,0"));
        QVERIFY(Szukaj<QPushButton>("DANE_btnOdcWprowadz")->hasFocus());
        QTest::keyClick(Szukaj<QPushButton>("DANE_btnOdcWprowadz"), Qt::Key_Return);
        QCOMPARE(F().Dokument.Odcinki.size(), 2u);
        TSelektorQt* numer = Szukaj<TSelektorQt>("DANE_updOdcNumer");
        QCOMPARE(numer->Maksimum(), 2);
        QCOMPARE(numer->Pozycja(), 2);
        QCOMPARE(Komorka(e, 0), QString("2"));
        QCOMPARE(Komorka(e, 2), liczba("10,0")); // the next segment starts at the end angle
        QCOMPARE(e->Wiersz(), 1);
        QVERIFY(e->Pole()->hasFocus());

        // Segment 2 is an arc; its start angle row is read-only, Enter passes over it.
        Pisz(e, "50");
        Enter(e);
        QCOMPARE(e->Wiersz(), 3);
        QVERIFY(e->Pole()->hasFocus());
        Pisz(e, "0");
        Enter(e);
        QCOMPARE(Komorka(e, 4), liczba("287,939"));
        Kliknij("DANE_btnOdcWprowadz");
        QCOMPARE(F().Dokument.Odcinki.size(), 3u);
        QCOMPARE(numer->Maksimum(), 3);
        QCOMPARE(F().TekstPanelu(0), QString("Wprowadzono odcinek 2"));

        // Back to segment 2: its values, and the buttons of an existing last segment.
        QTest::mouseClick(numer->Strzalka(-1), Qt::LeftButton);
        QCOMPARE(numer->Pozycja(), 2);
        QCOMPARE(Komorka(e, 0), QString("2"));
        QCOMPARE(Komorka(e, 1), liczba("50,0"));
        QCOMPARE(Komorka(e, 4), liczba("287,9"));
        QVERIFY(!Szukaj<QPushButton>("DANE_btnOdcWprowadz")->isEnabled());
        QVERIFY(Szukaj<QPushButton>("DANE_btnOdcZmien")->isEnabled());
        QVERIFY(Szukaj<QPushButton>("DANE_btnOdcUsun")->isEnabled());
        QTest::mouseClick(numer->Strzalka(-1), Qt::LeftButton);
        QVERIFY(!Szukaj<QPushButton>("DANE_btnOdcUsun")->isEnabled());
        // A zero length is refused with a message; nothing changes.
        KliknijWiersz(e, 1);
        Pisz(e, "0");
        const TOdcinki przed = F().Dokument.Odcinki;
        Kliknij("DANE_btnOdcZmien");
        QCOMPARE(dialogi.komunikaty, QStringList({"Długość w poziomie odcinka musi być większa od zera!"}));
        QVERIFY(F().Dokument.Odcinki == przed);
        // The last one removed: back to the new-segment place.
        QTest::mouseClick(numer->Strzalka(1), Qt::LeftButton);
        Kliknij("DANE_btnOdcUsun");
        QCOMPARE(F().Dokument.Odcinki.size(), 2u);
        QCOMPARE(numer->Maksimum(), 2);
        QCOMPARE(F().TekstPanelu(0), QString("Usunięto odcinek Krzywy"));
        QVERIFY(Szukaj<QPushButton>("DANE_btnOdcWprowadz")->isEnabled());
    }

    void odrzuconaKomorkaZatrzymujeWiersz() {
        Zakladka(6);
        TEdytorWartosci* e = Edytor("DANE_vleOdcinek");
        KliknijWiersz(e, 3);
        Pisz(e, "-");
        KliknijWiersz(e, 1);
        QCOMPARE(dialogi.komunikaty.size(), 1);
        QVERIFY(dialogi.komunikaty[0].contains("„-”"));
        QCOMPARE(e->Wiersz(), 3);
        QVERIFY(e->selectionModel()->isRowSelected(3, {}));
        QVERIFY(!e->selectionModel()->isRowSelected(1, {}));
        QCOMPARE(e->Pole()->text(), QString("-"));
        // Retyped over the selected text, the move goes through; the cell comes back formatted.
        Pisz(e, "-2.5");
        KliknijWiersz(e, 1);
        QCOMPARE(e->Wiersz(), 1);
        QVERIFY(e->selectionModel()->isRowSelected(1, {}));
        QCOMPARE(Komorka(e, 3), QString("-2,5"));
        QCOMPARE(dialogi.komunikaty.size(), 1);
    }

    void rzedneWprowadzaneIZmieniane() {
        Naglowek("100");
        Zakladka(3);
        TEdytorWartosci* e = Edytor("DANE_vleRzedna");
        for (const char* odleglosc : {"50", "10"}) {
            Pisz(e, "104");
            Enter(e); // copied into the design terrain
            Enter(e);
            Pisz(e, odleglosc);
            Enter(e);
            QVERIFY(Szukaj<QPushButton>("DANE_btnRzedWprowadz")->hasFocus());
            Kliknij("DANE_btnRzedWprowadz");
        }
        QCOMPARE(F().Dokument.Odcinki[0].Rzedne.size(), 2u);
        QCOMPARE(F().Dokument.Odcinki[0].Rzedne[0].Odleglosc, 10.0);
        // Back from the button into the cell with the mouse: entry hears of it, so the
        // button's check runs again when it is clicked.
        Pisz(e, "104");
        Enter(e);
        Enter(e);
        Pisz(e, "5");
        Enter(e);
        QVERIFY(Szukaj<QPushButton>("DANE_btnRzedWprowadz")->hasFocus());
        QVERIFY(F().Stan.Panel.Fokus == TKontrolka::btnRzedWprowadz);
        QTest::mouseClick(e->Pole(), Qt::LeftButton);
        QVERIFY(e->Pole()->hasFocus());
        QVERIFY(F().Stan.Panel.Fokus == TKontrolka::vleRzedna);
        QTest::keyClick(e->Pole(), Qt::Key_Home);
        QTest::keyClick(e->Pole(), Qt::Key_End, Qt::ShiftModifier);
        QTest::keyClick(e->Pole(), Qt::Key_Backspace);
        Kliknij("DANE_btnRzedWprowadz");
        QCOMPARE(dialogi.komunikaty, QStringList({"Wpisz odległość od punktu wejścia!"}));
        QCOMPARE(F().Dokument.Odcinki[0].Rzedne.size(), 2u);
        dialogi.komunikaty.clear();
        TSelektorQt* numer = Szukaj<TSelektorQt>("DANE_updRzedNumer");
        QCOMPARE(numer->Pozycja(), 3);
        QTest::mouseClick(numer->Strzalka(-1), Qt::LeftButton);
        QTest::mouseClick(numer->Strzalka(-1), Qt::LeftButton);
        QCOMPARE(Komorka(e, 3), QString("10,0"));
        QCOMPARE(Komorka(e, 2), QString("104,00"));
        // An emptied cell named by the pre-check when the focus reaches "Zmień".
        KliknijWiersz(e, 2);
        QTest::keyClick(e->Pole(), Qt::Key_Backspace);
        Kliknij("DANE_btnRzedZmien");
        QCOMPARE(dialogi.komunikaty, QStringList({"Wpisz rzędną terenu projektowanego!"}));
        QCOMPARE(e->Wiersz(), 2);
        QCOMPARE(F().Dokument.Odcinki[0].Rzedne[0].TerenProjektowany, 104.0);
        Pisz(e, "103");
        Kliknij("DANE_btnRzedZmien");
        QCOMPARE(F().Dokument.Odcinki[0].Rzedne[0].TerenProjektowany, 103.0);
    }

    // Typing right after the selector's arrows: nothing of it is lost, whatever row the
    // editor was on; the arrows are named for screen readers.
    void pisaniePoStrzalkachSelektora() {
        Naglowek("180");
        Zakladka(3);
        TEdytorWartosci* e = Edytor("DANE_vleRzedna");
        Klawisze("104\n\n10\n");
        Kliknij("DANE_btnRzedWprowadz");
        Strzalka("DANE_updRzedNumer", -1);
        Klawisze("112,30\n");
        QCOMPARE(Komorka(e, 1), QString("112,30"));
        // From the number row too: the key goes into the first value, over its text.
        KliknijWiersz(e, 0);
        Klawisze("7");
        QCOMPARE(e->Wiersz(), 1);
        QCOMPARE(e->Pole()->text(), QString("7"));
        Kliknij("DANE_btnRzedZmien");
        QCOMPARE(F().Dokument.Odcinki[0].Rzedne[0].TerenIstniejacy, 7.0);

        Zakladka(5);
        TEdytorWartosci* kolizja = Edytor("DANE_vleKolizja");
        Klawisze("Gazociag\n100\n98\n20\n");
        Kliknij("DANE_btnKolWprowadz");
        Strzalka("DANE_updKolNumer", -1);
        Strzalka("DANE_updKolNumer", 1);
        Klawisze("Kanalizacja deszczowa DN 300\n300\n97,5\n40\n");
        QVERIFY(Szukaj<QPushButton>("DANE_btnKolWprowadz")->hasFocus());
        Kliknij("DANE_btnKolWprowadz");
        QCOMPARE(F().Dokument.Odcinki[0].Kolizje.size(), 2u);
        QCOMPARE(F().Dokument.Odcinki[0].Kolizje[1].Opis, std::string("Kanalizacja deszczowa DN 300"));
        QCOMPARE(Komorka(kolizja, 0), QString("3"));
        QVERIFY(dialogi.komunikaty.isEmpty());

        const std::pair<const char*, QStringList> nazwy[] = {
            {"DANE_updRzedNumer", {"Numer rzędnej", "Poprzednia rzędna", "Następna rzędna"}},
            {"DANE_updKolNumer", {"Numer kolizji", "Poprzednia kolizja", "Następna kolizja"}},
            {"DANE_updOdcNumer", {"Numer odcinka", "Poprzedni odcinek", "Następny odcinek"}},
        };
        for (const auto& [nazwa, teksty] : nazwy) {
            TSelektorQt* s = Szukaj<TSelektorQt>(nazwa);
            QCOMPARE(QStringList({s->accessibleName(), s->Strzalka(-1)->accessibleName(),
                                  s->Strzalka(1)->accessibleName()}),
                     teksty);
        }
    }

    // "45 Enter 0 Enter Enter" on segment 2 makes an arc from the previous end angle to 0°:
    // Enter passes over the read-only start angle. A zero length brings the cursor back.
    void enterOmijaKatPoczatku() {
        Naglowek("180");
        Zakladka(6);
        TEdytorWartosci* e = Edytor("DANE_vleOdcinek");
        Klawisze("20\n10\n10\n\n");
        QCOMPARE(F().Dokument.Odcinki.size(), 2u);
        Klawisze("45\n0\n\n");
        QCOMPARE(F().Dokument.Odcinki.size(), 3u);
        const TOdcinek& o = F().Dokument.Odcinki[2];
        QCOMPARE(o.Dlugosc, 45.0);
        QCOMPARE(o.KatPoczatku, 10.0);
        QCOMPARE(o.KatKonca, 0.0);
        QCOMPARE(o.Rodzaj, std::string("Krzywy"));
        QVERIFY(dialogi.komunikaty.isEmpty());
        // Enter on "Wprowadź" with the length left at 0.
        Klawisze("\n\n\n");
        QCOMPARE(dialogi.komunikaty, QStringList({"Długość w poziomie odcinka musi być większa od zera!"}));
        QCOMPARE(F().Dokument.Odcinki.size(), 3u);
        QCOMPARE(e->Wiersz(), 1);
        QVERIFY(e->Pole()->hasFocus());
    }

    // What cannot be on a crossing is refused with the limit named and nothing changed.
    void niemozliweDaneOdrzucone() {
        Naglowek("180");
        Zakladka(3);
        TEdytorWartosci* rzedna = Edytor("DANE_vleRzedna");
        const TOdcinki pusty = F().Dokument.Odcinki;
        Klawisze("104\n\n200\n");
        Kliknij("DANE_btnRzedWprowadz");
        QCOMPARE(dialogi.komunikaty,
                 QStringList({"Odległość od punktu wejścia musi wynosić od 0,0 m do 180,0 m (punkt wyjścia)!"}));
        QVERIFY(F().Dokument.Odcinki == pusty);
        QCOMPARE(rzedna->Wiersz(), 3);
        Klawisze("60\n");
        Kliknij("DANE_btnRzedWprowadz");
        QCOMPARE(F().Dokument.Odcinki[0].Rzedne.size(), 1u);
        // A second ordinate at 60 m asks to replace the first; "Nie" leaves it.
        dialogi.odpowiedzi = {false};
        Klawisze("103\n\n60\n");
        Kliknij("DANE_btnRzedWprowadz");
        QCOMPARE(dialogi.pytania.size(), 1);
        QVERIFY(dialogi.pytania[0].startsWith("Rzędna terenu nr 1 leży już w odległości 60,0 m"));
        QCOMPARE(F().Dokument.Odcinki[0].Rzedne.size(), 1u);
        QCOMPARE(F().Dokument.Odcinki[0].Rzedne[0].TerenIstniejacy, 104.0);

        Zakladka(5);
        dialogi.komunikaty.clear();
        Klawisze("Kabel\n50\n99\n181\n");
        Kliknij("DANE_btnKolWprowadz");
        QCOMPARE(dialogi.komunikaty.size(), 1);
        QVERIFY(F().Dokument.Odcinki[0].Kolizje.empty());

        // An end angle of 95° is refused in its cell.
        Zakladka(6);
        TEdytorWartosci* e = Edytor("DANE_vleOdcinek");
        dialogi.komunikaty.clear();
        Klawisze("100\n10\n95\n");
        QCOMPARE(dialogi.komunikaty, QStringList({"Kąt nachylenia musi być większy od -90° i mniejszy od 90°!"}));
        QCOMPARE(e->Wiersz(), 3);
        Kliknij("DANE_btnOdcWprowadz");
        QCOMPARE(F().Dokument.Odcinki.size(), 1u);
        // Up to the exit, then no further segment.
        dialogi.komunikaty.clear();
        Klawisze("10\n");
        Kliknij("DANE_btnOdcWprowadz");
        Klawisze("80\n10\n\n");
        QCOMPARE(F().Dokument.Odcinki.size(), 3u);
        Klawisze("5\n10\n\n");
        QCOMPARE(dialogi.komunikaty,
                 QStringList({"Przewiert dochodzi już do punktu wyjścia – nie można dodać odcinka."}));
        QCOMPARE(F().Dokument.Odcinki.size(), 3u);

        // A shorter exit that would leave the path and the ordinate past it asks first.
        const TOdcinki przed = F().Dokument.Odcinki;
        dialogi.odpowiedzi = {false};
        dialogi.pytania.clear();
        Zakladka(2);
        TEdytorWartosci* koniec = Edytor("DANE_vleKoniec");
        KliknijWiersz(koniec, 2);
        Klawisze("50");
        Kliknij("DANE_btnWyjscieZmien");
        QCOMPARE(dialogi.pytania,
                 QStringList({"Za punktem wyjścia (50,0 m) znajdą się: koniec przewiertu (180,0 m), rzędne terenu "
                              "nr 1. Nie będą one rysowane. Czy mimo to zmienić odległość punktu wyjścia?"}));
        QVERIFY(F().Dokument.Odcinki == przed);
        QCOMPARE(koniec->Wiersz(), 2);
        dialogi.odpowiedzi = {true};
        Kliknij("DANE_btnWyjscieZmien");
        QCOMPARE(F().Dokument.Odcinki[0].Dlugosc, 50.0);
    }

    // Filled in but never entered: saving, closing, a new profile ask about it by its tab.
    void niewprowadzoneDanePrzedZapisem() {
        Naglowek("180");
        Zakladka(5);
        Klawisze("Kanalizacja\n300\n97,5\n40");
        const QString pytanie = "Dane na zakładce „Kolizje” nie zostały wprowadzone. Wprowadzić je przed zapisem?";
        dialogi.plik = katalog.filePath("niewprowadzone.wgf").toStdString();
        // "Anuluj": nothing saved, the values stay.
        dialogi.odpowiedziTrzy = {TOdpowiedz::Anuluj};
        F().MENU_Plik_Zapisz->trigger();
        QCOMPARE(dialogi.pytania, QStringList({pytanie}));
        QVERIFY(!QFile::exists(katalog.filePath("niewprowadzone.wgf")));
        QCOMPARE(Komorka(Edytor("DANE_vleKolizja"), 4), QString("40"));
        // "Tak": entered, then saved.
        dialogi.pytania.clear();
        dialogi.odpowiedziTrzy = {TOdpowiedz::Tak};
        F().MENU_Plik_Zapisz->trigger();
        QCOMPARE(dialogi.pytania, QStringList({pytanie}));
        QCOMPARE(F().Dokument.Odcinki[0].Kolizje.size(), 1u);
        QVERIFY(QFile::exists(katalog.filePath("niewprowadzone.wgf")));
        // A segment typed, then closing: asked again, by the segment tab's name.
        Zakladka(6);
        Klawisze("30\n");
        dialogi.pytania.clear();
        dialogi.odpowiedziTrzy = {TOdpowiedz::Anuluj};
        QVERIFY(!F().close());
        QCOMPARE(dialogi.pytania,
                 QStringList({"Dane na zakładce „Odcinki” nie zostały wprowadzone. Wprowadzić je przed zapisem?"}));
        // "Nie": the command goes on without them.
        dialogi.pytania.clear();
        dialogi.odpowiedziTrzy = {TOdpowiedz::Nie};
        F().MENU_Plik_Nowy->trigger();
        QVERIFY(F().Dokument.Odcinki.empty());
    }

    // Right after "Wprowadź" or "Zmień" the undo keys undo the step, not the untouched cell.
    void cofanieZarazPoWprowadzeniu() {
        Naglowek("180");
        Zakladka(3);
        Klawisze("104\n\n60\n\n"); // the last Enter presses "Wprowadź"
        QCOMPARE(F().Dokument.Odcinki[0].Rzedne.size(), 1u);
        TEdytorWartosci* e = Edytor("DANE_vleRzedna");
        QVERIFY(e->Pole()->hasFocus());
        QTest::keyClick(e->Pole(), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(F().Dokument.Odcinki[0].Rzedne.empty());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(F().Dokument.Odcinki[0].Rzedne.size(), 1u);
        // Once typed into, the cell's own undo takes the key.
        QWidget* pole = QApplication::focusWidget();
        QTest::keyClicks(pole, "12");
        QTest::keyClick(pole, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(F().Dokument.Odcinki[0].Rzedne.size(), 1u);
        // After "Zmień" too.
        Strzalka("DANE_updRzedNumer", -1);
        Klawisze("105\n");
        Kliknij("DANE_btnRzedZmien");
        QCOMPARE(F().Dokument.Odcinki[0].Rzedne[0].TerenIstniejacy, 105.0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(F().Dokument.Odcinki[0].Rzedne[0].TerenIstniejacy, 104.0);
    }

    void zrzutOkna() {
        const QString plik = qEnvironmentVariable("WG_ZRZUT_OKNA");
        if (plik.isEmpty()) QSKIP("WG_ZRZUT_OKNA not set");
        F().resize(1600, 1000);
        F().OtworzPlik(WG_KATALOG_TESTOW "/../examples/przyklad.wgf");
        QVERIFY(dialogi.komunikaty.isEmpty());
        Zakladka(1);
        QTest::qWait(50);
        QVERIFY(F().grab().save(plik));
    }
};

QTEST_MAIN(PanelDanychTest)
#include "PanelDanychTest.moc"
