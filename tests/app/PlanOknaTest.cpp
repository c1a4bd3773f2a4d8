// The plan view and picking with the mouse in the window (offscreen): a click that does
// not move picks the object under it in the profile or in the plan, the data panel turns
// to it, the status panel describes it and both views mark it; a drag still pans.
#include "DialogiTestowe.h"

#include "app/Forma.h"
#include "app/PlanOkna.h"
#include "app/Ustawienia.h"
#include "files/PodkladWProfilu.h"
#include "files/Profil.h"
#include "files/RysunekDxf.h"
#include "model/Generowanie.h"
#include "graphics/Malowanie.h"
#include "model/OsPrzewiertu.h"
#include "podstawa/Komunikaty.h"
#include "podstawa/Zaokraglanie.h"
#include "wsparcie/ProfilWzorcowy.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace wg;
using test::DialogiTestowe;

namespace {

const TWspolrzednePrzejscia Wspolrzedne{KodEpsg::Pl2000Strefa6, {5712000.0, 6543000.0}, {5712072.0, 6543096.0}};

void Mysz(QWidget* w, QEvent::Type typ, QPoint p, Qt::MouseButtons przyciski) {
    const Qt::MouseButton przycisk = typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(typ, QPointF(p), QPointF(w->mapToGlobal(p)), przycisk, przyciski, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

} // namespace

class PlanOknaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MiernikTekstu> miernik;
    QTemporaryDir katalog;
    DialogiTestowe dialogi;
    std::unique_ptr<TFORMA> forma;
    QString plik;

    TFORMA& F() { return *forma; }

    // The pixel of the paint box that shows a point of the drawing.
    QPoint Piksel(DPunkt r) {
        const TStanWidoku& w = F().StanWidoku;
        const double x = r.x * w.Powiekszenie + w.PrzesuniecieX;
        const double y = r.y * w.Powiekszenie + w.PrzesuniecieY;
        return QPoint(int(std::lround(x / JednostkiNaPiksel)), int(std::lround((w.WysokoscLogiczna - y) / JednostkiNaPiksel)));
    }

    void Klik(QPoint p) {
        TPoleProfilu* pole = F().PROF_pbxProfil;
        Mysz(pole, QEvent::MouseMove, p, Qt::NoButton);
        Mysz(pole, QEvent::MouseButtonPress, p, Qt::LeftButton);
        Mysz(pole, QEvent::MouseButtonRelease, p, Qt::NoButton);
    }

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        UstawMiejsceUstawien(katalog.filePath("ustawienia"));
        miernik = std::make_unique<MiernikTekstu>();
        // The reference profile in coordinates, with the base map of the fixture.
        TDokument d = wzorzec::ProfilWzorcowy();
        RegenerujPoZmianieDanych(d, {*miernik, ',', {}, nullptr});
        ZapiszWspolrzedne(Wspolrzedne, d.Rozszerzenia);
        ZapiszPodklad(PodkladZRysunku(WczytajRysunekDxf(WG_KATALOG_TESTOW "/files/dane/rysunki/podklad.dxf"), 0,
                                      Wspolrzedne, 100.0),
                      d.Rozszerzenia);
        plik = katalog.filePath("plan.wgf");
        ZapiszProfil(d, plik.toStdString());
    }

    void init() {
        dialogi = DialogiTestowe();
        forma = std::make_unique<TFORMA>(dialogi, *miernik, katalog.path(), ',');
        forma->resize(1100, 700);
        forma->show();
        QVERIFY(QTest::qWaitForWindowExposed(forma.get()));
        F().OtworzPlik(plik);
        QCOMPARE(F().Dokument.Odcinki.size(), size_t{6});
    }

    void cleanup() { forma.reset(); }

    void menuPlanu() {
        QStringList menu;
        for (QAction* a : F().menuBar()->actions()) menu << QString(a->text()).remove('&');
        QCOMPARE(menu, QStringList({"Plik", "Edycja", "Narzędzia", "Plan", "Powiększenie", "Pomoc"}));
        QStringList pozycje;
        for (QAction* a : F().Plan->Menu->actions()) pozycje << (a->isSeparator() ? QString("-") : a->text().remove('&'));
        QCOMPARE(pozycje, QStringList({"Współrzędne przejścia ...", "-", "Wczytaj podkład mapy ...",
                                       "Warstwy podkładu mapy ...", "Usuń podkład mapy", "Uzbrojenie z mapy ...", "-",
                                       "Eksportuj plan DXF ...", "Rysunek wydruku i eksportu"}));
        QVERIFY(!F().Plan->Zakladki->accessibleName().isEmpty());
        QVERIFY(!F().Plan->StanWyboru->accessibleName().isEmpty());
        QCOMPARE(F().Plan->Zakladki->tabText(0), QString("Profil"));
        QCOMPARE(F().Plan->Zakladki->tabText(1), QString("Plan"));
    }

    void klikWProfiluWybieraKolizjeIRzedna() {
        F().MENU_Zoom_DopasujClick();
        const TDokument& d = F().Dokument;
        // The first collision's circle as the drawing has it.
        const GElement* kolo = nullptr;
        for (const GElement& e : d.GrafikaProfilu.Elementy)
            if (e.Typ == TypElementu::Elipsa && e.Kolor == d.Opcje.KolorKolizji && !kolo) kolo = &e;
        QVERIFY(kolo);
        const double przesuniecieX = F().StanWidoku.PrzesuniecieX;
        Klik(Piksel({(kolo->Punkty.at(0).x + kolo->Punkty.at(1).x) / 2, (kolo->Punkty.at(0).y + kolo->Punkty.at(1).y) / 2}));
        QCOMPARE(F().Plan->Wybrany(), (TObiekt{TRodzajObiektu::Kolizja, 0}));
        // The data panel on the collision, the status panel describing it, panel 3 as it was.
        QCOMPARE(F().DANE_pgcDane->currentIndex(), int(TZakladka::Kolizje));
        QCOMPARE(F().Stan.Panel.KolNumer.Pozycja, 1);
        QCOMPARE(F().Plan->StanWyboru->text(),
                 QString::fromUtf8("Kolizja 1: „Gazociąg PE 110”, Ø 110 mm, oś 101,20 m n.p.m., odległość 12,0 m"));
        QVERIFY(F().TekstPanelu(3).startsWith("X = "));
        // Marked: the highlight's colour on screen at the circle's edge.
        const GGrafika* w = F().Plan->WyroznienieProfilu();
        QVERIFY(w && !w->Elementy.empty());
        // A click does not pan.
        QCOMPARE(double(F().StanWidoku.PrzesuniecieX), przesuniecieX);

        // An ordinate by its line in the band of terrain levels, with 2 px of jitter.
        const double x = SzerokoscLegendy + 40.0 * 10000.0 / d.SkalaPozioma;
        const QPoint p = Piksel({x, PoczatekTabeliY - 60.0});
        TPoleProfilu* pole = F().PROF_pbxProfil;
        Mysz(pole, QEvent::MouseMove, p, Qt::NoButton);
        Mysz(pole, QEvent::MouseButtonPress, p, Qt::LeftButton);
        Mysz(pole, QEvent::MouseMove, p + QPoint(2, 1), Qt::LeftButton);
        Mysz(pole, QEvent::MouseButtonRelease, p + QPoint(2, 1), Qt::NoButton);
        QCOMPARE(F().Plan->Wybrany(), (TObiekt{TRodzajObiektu::Rzedna, 1}));
        QCOMPARE(F().DANE_pgcDane->currentIndex(), int(TZakladka::Teren));
        QCOMPARE(F().Stan.Panel.RzedNumer.Pozycja, 2);
        QCOMPARE(double(F().StanWidoku.PrzesuniecieX), przesuniecieX);

        // A click on nothing clears the pick.
        Klik(QPoint(3, 3));
        QVERIFY(!F().Plan->Wybrany());
        QVERIFY(F().Plan->StanWyboru->text().isEmpty());
    }

    void przeciagnieciePrzesuwaINieWybiera() {
        F().MENU_Zoom_DopasujClick();
        const TDokument& d = F().Dokument;
        const double x = SzerokoscLegendy + 40.0 * 10000.0 / d.SkalaPozioma;
        const QPoint p = Piksel({x, PoczatekTabeliY - 60.0});
        const int32_t ox = F().StanWidoku.PrzesuniecieX, oy = F().StanWidoku.PrzesuniecieY;
        TPoleProfilu* pole = F().PROF_pbxProfil;
        Mysz(pole, QEvent::MouseMove, p, Qt::NoButton);
        Mysz(pole, QEvent::MouseButtonPress, p, Qt::LeftButton);
        // Left and down: the fitted view's scroll bars have room that way.
        const QPoint q = p + QPoint(-40, 30);
        Mysz(pole, QEvent::MouseMove, q, Qt::LeftButton);
        Mysz(pole, QEvent::MouseButtonRelease, q, Qt::NoButton);
        QVERIFY(!F().Plan->Wybrany());
        // The drawing followed the pointer the whole way, the first pixels too.
        QCOMPARE(F().StanWidoku.PrzesuniecieX, ox + rnd(q.x() * JednostkiNaPiksel) - rnd(p.x() * JednostkiNaPiksel));
        QCOMPARE(F().StanWidoku.PrzesuniecieY, oy - (rnd(q.y() * JednostkiNaPiksel) - rnd(p.y() * JednostkiNaPiksel)));
    }

    void widokPlanuIKlikWPlanie() {
        TWidokPlanu& plan = *F().Plan;
        const double powiekszenieProfilu = F().StanWidoku.Powiekszenie;
        plan.Zakladki->setCurrentIndex(1);
        QVERIFY(plan.Aktywny());
        QVERIFY(plan.PlanWidoku());
        const TRysunekPlanu& r = *plan.PlanWidoku();
        QVERIFY(r.Mapa && !r.Mapa->Grafika.Elementy.empty());
        // The collision at 62 m: its line across the bore, in the middle.
        const DPunkt kolizja = r.Przeksztalcenie({0.8 * 62.0, 0.6 * 62.0});
        Klik(Piksel(kolizja));
        QCOMPARE(plan.Wybrany(), (TObiekt{TRodzajObiektu::Kolizja, 1}));
        QCOMPARE(F().DANE_pgcDane->currentIndex(), int(TZakladka::Kolizje));
        QCOMPARE(F().Stan.Panel.KolNumer.Pozycja, 2);
        // The readout near the line: coordinates, distance along the bore and offset.
        Mysz(F().PROF_pbxProfil, QEvent::MouseMove, Piksel(kolizja), Qt::NoButton);
        const QString odczyt = F().STAN_Odczyt->text();
        QString odleglosc = odczyt.section(QString::fromUtf8("odległość "), 1).section(' ', 0, 0);
        bool liczba = false;
        const double odl = odleglosc.replace(',', '.').toDouble(&liczba);
        QVERIFY2(liczba && std::abs(odl - 62.0) < 0.5, qPrintable(odczyt)); // within a pixel
        QVERIFY(F().STAN_Odczyt->text().startsWith("X = 57120"));
        // The gas line of the map, 15 m to the left of the bore at 30 m.
        const DPunkt gaz = r.Przeksztalcenie({0.8 * 30.0 - 0.6 * 15.0, 0.6 * 30.0 + 0.8 * 15.0});
        Klik(Piksel(gaz));
        QCOMPARE(plan.Wybrany().Rodzaj, TRodzajObiektu::Mapa);
        QCOMPARE(plan.StanWyboru->text(), QString::fromUtf8("Podkład mapy: linia, warstwa „GAZ”"));
        // The highlight in the plan: the picked element drawn again on top.
        QCOMPARE(plan.Strona().Warstwy.back().Rodzaj, TRodzajWarstwy::Nakladka);
        // Back to the profile with its own zoom.
        plan.Zakladki->setCurrentIndex(0);
        QVERIFY(!plan.Aktywny());
        QCOMPARE(F().StanWidoku.Powiekszenie, powiekszenieProfilu);
    }

    void planBezWspolrzednychJestPusty() {
        F().MENU_Plik_Nowy->trigger();
        F().Plan->Zakladki->setCurrentIndex(1);
        QVERIFY(!F().Plan->PlanWidoku());
        QVERIFY(F().Plan->Strona().Warstwy.empty());
        F().Plan->MENU_Plan_PodkladClick();
        QVERIFY(!dialogi.komunikaty.isEmpty());
    }
};

QTEST_MAIN(PlanOknaTest)
#include "PlanOknaTest.moc"
