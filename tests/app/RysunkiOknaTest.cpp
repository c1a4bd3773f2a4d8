// Drawings placed into the profile in the window: "Wstaw rysunek ..." by typed values and by
// two clicks on the view, the list that moves, scales, hides, removes and saves them, the
// title block's logo, each change one step of the history, and what the view paints.
#include "app/Forma.h"
#include "app/RysunkiOkna.h"
#include "entry/StronyWyjscia.h"
#include "files/RysunekWgr.h"
#include "files/RysunkiProfilu.h"
#include "graphics/Malowanie.h"
#include "podstawa/Komunikaty.h"
#include "tests/app/DialogiTestowe.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <memory>

using namespace wg;

namespace {

// The example profile that init opens in every new window, so each test starts with a profile in
// place.
const char* const Przyklad = WG_KATALOG_TESTOW "/../examples/przyklad.wgf";
const char* const Dxf = WG_KATALOG_TESTOW "/files/dane/rysunki/rysunek.dxf";
// The DXF drawing is used for placements and the WMF drawing for the second placement and the
// logo.
const char* const Wmf = WG_KATALOG_TESTOW "/files/dane/rysunki/rysunek.wmf";

} // namespace

// init builds each test's window on the example profile and cleanup destroys it, so no test sees
// another's drawings, history or dialog answers. initTestCase points the settings into the
// temporary directory once.
class RysunkiOknaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MiernikTekstu> miernik;
    // Holds this run's settings file, the window's directory and every saved file; it is removed
    // with the test object.
    QTemporaryDir katalog;
    // Replaced in init. Tests set plik to answer the next file dialog, queue save answers, and
    // read back komunikaty and okna.
    test::DialogiTestowe dialogi;
    std::unique_ptr<TFORMA> forma;

    // F and R dereference without a check, so they are valid only between init and cleanup.
    TFORMA& F() { return *forma; }
    TRysunkiOkna& R() { return *forma->Rysunki; }
    QString Plik(const char* nazwa) { return QDir(katalog.path()).filePath(nazwa); }

    // The pixel of the paint box where a point of the drawing is painted.
    QPoint Piksel(DPunkt p) {
        // Drawing units are scaled by Powiekszenie, shifted, and then divided by
        // JednostkiNaPiksel. y is flipped from WysokoscLogiczna because the drawing's y grows
        // upwards and the image's grows downwards. With zoom 1 and no shift, x equal to 2 ×
        // JednostkiNaPiksel lands on column 2.
        const TStanWidoku& w = F().StanWidoku;
        return {int(std::lround((p.x * w.Powiekszenie + w.PrzesuniecieX) / JednostkiNaPiksel)),
                int(std::lround((w.WysokoscLogiczna - (p.y * w.Powiekszenie + w.PrzesuniecieY)) / JednostkiNaPiksel))};
    }
    bool Czerwony(DPunkt p) {
        const QImage& o = F().BitmapaRysunku();
        const QPoint c = Piksel(p);
        // Searches the 3×3 square around the pixel so that a one-pixel rounding difference does
        // not fail the test. Pixels outside the image are skipped, so a point at the edge can
        // still be checked.
        for (int y = c.y() - 1; y <= c.y() + 1; ++y)
            for (int x = c.x() - 1; x <= c.x() + 1; ++x) {
                if (!o.rect().contains(x, y)) continue;
                const QColor k = o.pixelColor(x, y);
                // Counts as red only with red above 180 and both green and blue below 140.
                if (k.red() > 180 && k.green() < 140 && k.blue() < 140) return true;
            }
        return false;
    }
    // "Wstaw rysunek ..." with the file chosen, its dialog left open.
    TOknoWstawienia* Wstaw(const char* plik) {
        dialogi.plik = plik;
        R().AkcjaWstaw->trigger();
        // This can be null when the action refuses, as it does without a profile, so callers check
        // before use.
        return R().OknoWstawienia;
    }
    // Types the place into the dialog and presses Wstaw. The dialog closing is what shows the
    // values were accepted.
    void WstawWpisane(const char* plik, double odleglosc, double rzedna, double skala) {
        TOknoWstawienia* o = Wstaw(plik);
        QVERIFY(o && o->isVisible());
        o->Pola->Odleglosc->setValue(odleglosc);
        o->Pola->Rzedna->setValue(rzedna);
        o->Pola->Skala->setValue(skala);
        QTest::mouseClick(o->Wstaw, Qt::LeftButton);
        QVERIFY(!o->isVisible());
    }
    // Requires a name on the dialog itself and on every named control of these kinds. Controls
    // without an objectName are not checked.
    void KazdaKontrolkaMaNazwe(QWidget* okno) {
        QVERIFY(!okno->accessibleName().isEmpty());
        for (QWidget* w : okno->findChildren<QWidget*>())
            if (qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QListWidget*>(w) ||
                qobject_cast<QDoubleSpinBox*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QLabel*>(w))
                if (!w->objectName().isEmpty())
                    QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
    }

  private slots:
    void initTestCase() {
        // Both formats point into the temporary directory, so QSettings never touches the user's
        // settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, katalog.filePath("ustawienia"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, katalog.filePath("ustawienia"));
        // One text measurer is created for the whole run and shared by every window built in init.
        miernik = std::make_unique<MiernikTekstu>();
    }
    void init() {
        // Clearing the settings starts every test from defaults, whatever the test before it
        // remembered.
        QSettings().clear();
        dialogi = test::DialogiTestowe();
        forma = std::make_unique<TFORMA>(dialogi, *miernik, katalog.path(), ',');
        forma->resize(1100, 700);
        forma->show();
        // The window must be exposed before painting results and mouse clicks can be checked.
        QVERIFY(QTest::qWaitForWindowExposed(forma.get()));
        F().OtworzPlik(Przyklad);
    }
    void cleanup() { forma.reset(); }

    void itemsOfTheToolsMenu() {
        QStringList teksty;
        // '&' is removed so that menu mnemonics do not affect the comparison.
        for (QAction* a : F().MENU_Narzedzia->actions()) teksty << a->text().remove('&');
        for (const char* t : {"Wstaw rysunek ...", "Rysunki wstawione ...", "Zapisz rysunek ...", "Logo tabelki ..."})
            QVERIFY2(teksty.contains(QString::fromUtf8(t)), t);
        // Nothing placed yet: saving tells so; without a profile nothing is placed.
        R().AkcjaZapisz->trigger();
        QCOMPARE(dialogi.komunikaty.last().toStdString(), std::string(KomunikatBrakRysunkow));
        // Queued in case "Nowy" asks about unsaved changes, so the example profile is not written.
        dialogi.odpowiedziZapisu.push_back(TOdpowiedzZapisu::NieZapisuj);
        F().MENU_Plik_Nowy->trigger();
        dialogi.plik = Dxf;
        R().AkcjaWstaw->trigger();
        QCOMPARE(dialogi.komunikaty.last().toStdString(), std::string(KomunikatBrakProfilu));
        // Without a profile, the placement dialog is either never created or left hidden.
        QVERIFY(!R().OknoWstawienia || !R().OknoWstawienia->isVisible());
    }

    void placedByTypedValuesAsOneStepAndPainted() {
        TOknoWstawienia* o = Wstaw(Dxf);
        QVERIFY(o && o->isVisible());
        KazdaKontrolkaMaNazwe(o);
        QCOMPARE(o->Nazwa->text(), QString("rysunek.dxf"));
        // Proposed: the middle of the profile at the entry's design terrain, over the drawing.
        QCOMPARE(o->Pola->Odleglosc->value(), 75.0);
        QCOMPARE(o->Pola->Warstwa->currentIndex(), 0);
        // Anuluj must leave the document without any drawing and without a history step.
        QTest::mouseClick(o->Anuluj, Qt::LeftButton);
        QVERIFY(F().Dokument.Rysunki.Puste());

        // Taken before placing, so the image after undo can be compared pixel for pixel.
        const QImage przed = F().BitmapaRysunku();
        WstawWpisane(Dxf, 50.0, 100.0, 100.0);
        const TRysunkiProfilu& w = F().Dokument.Rysunki;
        QCOMPARE(w.Wstawione.size(), size_t(1));
        QCOMPARE(w.Wstawione[0].Miejsce, (TMiejsceRysunku{50.0, 100.0, 100.0, 0.0, true, false}));
        QCOMPARE(F().Stan.Historia.NazwaCofniecia(), std::string(NazwaKrokuWstawieniaRysunku));
        QVERIFY(F().windowTitle().endsWith(" *"));
        QCOMPARE(F().TekstPanelu(0).toStdString(),
                 TekstKomunikatu(StatusRysunekWstawiony, {"rysunek.dxf", "9", "2 × 3DFACE, 1 × XLINE"}));
        // The view paints its red line 10 m long at 1:100, from -5 m to 5 m of its base point.
        QVERIFY(F().BitmapaRysunku() != przed);
        const DPunkt p = PunktProfilu(F().Dokument, 50.0, 100.0);
        // t of 0.2, 0.5 and 0.8 gives points 300 units left of p.x, at p.x, and 300 right, all 500
        // units below p.y. Sampling inside the line keeps its rounded ends out of the check.
        for (double t : {0.2, 0.5, 0.8}) QVERIFY(Czerwony({p.x - 500.0 + 1000.0 * t, p.y - 500.0}));

        // Undo removes the drawing and restores the exact earlier image; redo brings the drawing
        // back.
        F().MENU_Edycja_Cofnij->trigger();
        QVERIFY(F().Dokument.Rysunki.Puste());
        QVERIFY(F().BitmapaRysunku() == przed);
        F().MENU_Edycja_Ponow->trigger();
        QCOMPARE(F().Dokument.Rysunki.Wstawione.size(), size_t(1));
    }

    void placedByTwoClicksOnTheView() {
        TOknoWstawienia* o = Wstaw(Dxf);
        o->Pola->Warstwa->setCurrentIndex(1); // under the drawing
        QTest::mouseClick(o->Wskaz, Qt::LeftButton);
        QVERIFY(!o->isVisible());
        QVERIFY(R().Wskazywanie());
        QCOMPARE(F().TekstPanelu(0).toStdString(), std::string(StatusWskazPunktWstawienia));
        // Saved to show that the two clicks below do not pan the view.
        const TStanWidoku widok = F().StanWidoku;
        // The points are 100 pixels apart on one row: the first fixes the base point, and the
        // distance to the second sets the scale.
        const QPoint a(300, 200), b(400, 200);
        QTest::mouseClick(F().PROF_pbxProfil, Qt::LeftButton, {}, a);
        QCOMPARE(F().TekstPanelu(0).toStdString(), std::string(StatusWskazDrugiPunkt));
        // The first click only records the base point; nothing is placed until the second.
        QVERIFY(F().Dokument.Rysunki.Puste());
        QTest::mouseClick(F().PROF_pbxProfil, Qt::LeftButton, {}, b);
        QVERIFY(!R().Wskazywanie());
        QCOMPARE(F().Dokument.Rysunki.Wstawione.size(), size_t(1));
        const TMiejsceRysunku& m = F().Dokument.Rysunki.Wstawione[0].Miejsce;
        // The expected place converts click a through PunktRysunku and then OdlegloscRzedna, the
        // same path the window uses.
        const TOdlegloscRzedna o1 = OdlegloscRzedna(F().Dokument, R().PunktRysunku(a));
        QVERIFY(std::abs(m.Odleglosc - o1.Odleglosc) < 1e-9);
        QVERIFY(std::abs(m.Rzedna - o1.Rzedna) < 1e-9);
        QCOMPARE(m.Kat, 0.0);
        QVERIFY(!m.NadRysunkiem);
        // 100 pixels of the view at 100 % are 235.16 units of paper for the drawing's width.
        const std::optional<TZakresWlasny> z = ZakresWlasny(F().Dokument.Rysunki.Wstawione[0].Rysunek->Grafika);
        // The drawing's own width, times 10000 and divided by the 100 pixels expressed in units,
        // gives the scale before ZaokraglonaSkala rounds it.
        QCOMPARE(m.Skala, ZaokraglonaSkala((z->MaxX - z->MinX) * 10000.0 / (100 * JednostkiNaPiksel)));
        // The clicks did not pan the view.
        QCOMPARE(F().StanWidoku.PrzesuniecieX, widok.PrzesuniecieX);
        QCOMPARE(F().StanWidoku.PrzesuniecieY, widok.PrzesuniecieY);

        // Escape (or the right button) ends it without a step.
        const size_t kroki = F().Stan.Historia.LiczbaKrokow();
        o = Wstaw(Dxf);
        QTest::mouseClick(o->Wskaz, Qt::LeftButton);
        QTest::mouseClick(F().PROF_pbxProfil, Qt::LeftButton, {}, a);
        F().activateWindow();
        // The key click only reaches the paint box once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(&F()));
        QTest::keyClick(F().PROF_pbxProfil, Qt::Key_Escape);
        QVERIFY(!R().Wskazywanie());
        // A click after Escape must not place anything, which the drawing count checks below.
        QTest::mouseClick(F().PROF_pbxProfil, Qt::LeftButton, {}, b);
        o = Wstaw(Dxf);
        QTest::mouseClick(o->Wskaz, Qt::LeftButton);
        QTest::mouseClick(F().PROF_pbxProfil, Qt::RightButton, {}, a);
        QVERIFY(!R().Wskazywanie());
        QCOMPARE(F().Stan.Historia.LiczbaKrokow(), kroki);
        QCOMPARE(F().Dokument.Rysunki.Wstawione.size(), size_t(1));
    }

    void theListMovesScalesHidesRemovesAndSaves() {
        WstawWpisane(Dxf, 50.0, 100.0, 100.0);
        // The WMF drawing goes in at 20 m and 101 m at 1:1, as row 1 of the list reads.
        WstawWpisane(Wmf, 20.0, 101.0, 1.0);
        R().AkcjaRysunki->trigger();
        TOknoRysunkow* o = R().OknoRysunkow;
        QVERIFY(o && o->isVisible());
        KazdaKontrolkaMaNazwe(o);
        QCOMPARE(o->Lista->count(), 2);
        QVERIFY(o->Lista->item(1)->text().startsWith("rysunek.wmf – 20,00 m, 101,00 m n.p.m., 1:1"));
        // Choosing a row loads its placement into the fields, so the scale shows 100 before
        // editing.
        o->Lista->setCurrentRow(0);
        QCOMPARE(o->Pola->Skala->value(), 100.0);
        o->Pola->Skala->setValue(50.0);
        o->Pola->Kat->setValue(90.0);
        // The scale and angle are applied together as one step named for the placement.
        QTest::mouseClick(o->Zastosuj, Qt::LeftButton);
        QCOMPARE(F().Dokument.Rysunki.Wstawione[0].Miejsce.Skala, 50.0);
        QCOMPARE(F().Dokument.Rysunki.Wstawione[0].Miejsce.Kat, 90.0);
        QCOMPARE(F().Stan.Historia.NazwaCofniecia(), std::string(NazwaKrokuMiejscaRysunku));
        // Hiding is its own kind of step, distinct from a placement change.
        o->Pola->Ukryty->setChecked(true);
        QTest::mouseClick(o->Zastosuj, Qt::LeftButton);
        QCOMPARE(F().Stan.Historia.NazwaCofniecia(), std::string(NazwaKrokuUkryciaRysunku));
        QVERIFY(o->Lista->item(0)->text().endsWith(", ukryty"));
        // Hidden: not on the view's page.
        const GStrona s = StronaWidoku(F().Dokument, &F().TabelkaNaWidoku(), nullptr, {});
        int wstawione = 0;
        // Both drawings were placed over the drawing and one is now hidden, so exactly one layer
        // of that kind remains.
        for (const GWarstwa& x : s.Warstwy) wstawione += x.Rodzaj == TRodzajWarstwy::NadRysunkiem;
        QCOMPARE(wstawione, 1);

        // Saved as a drawing file, the same drawing.
        o->Lista->setCurrentRow(1);
        dialogi.plik = Plik("obraz.wgr").toStdString();
        QTest::mouseClick(o->Zapisz, Qt::LeftButton);
        // The save dialog proposes a name taken from the source file, while the test answers with
        // obraz.wgr.
        QCOMPARE(dialogi.okna.back().Nazwa, std::string("rysunek.wgr"));
        QCOMPARE(TekstRysunkuWgr(WczytajRysunekWgr(Plik("obraz.wgr").toStdString())),
                 TekstRysunkuWgr(RysunekDoPliku(*F().Dokument.Rysunki.Wstawione[1].Rysunek)));

        // Usun acts on the selected row 1, the WMF drawing, leaving the DXF drawing.
        QTest::mouseClick(o->Usun, Qt::LeftButton);
        QCOMPARE(F().Dokument.Rysunki.Wstawione.size(), size_t(1));
        QCOMPARE(F().Stan.Historia.NazwaCofniecia(), std::string(NazwaKrokuUsunieciaRysunku));
        QCOMPARE(o->Lista->count(), 1);
        QTest::mouseClick(o->Zamknij, Qt::LeftButton);
        QVERIFY(!o->isVisible());

        // With one drawing, "Zapisz rysunek ..." saves it at once.
        dialogi.plik = Plik("jeden.wgr").toStdString();
        // With one drawing left, the action writes at once without opening the list.
        R().AkcjaZapisz->trigger();
        QVERIFY(QFile::exists(Plik("jeden.wgr")));
        QCOMPARE(F().TekstPanelu(0).toStdString(),
                 TekstKomunikatu(StatusRysunekZapisanyDoPliku, {Plik("jeden.wgr").toStdString()}));
    }

    void theLogoInTheTitleBlocksBox() {
        R().AkcjaLogo->trigger();
        TOknoLogo* o = R().OknoLogo;
        QVERIFY(o && o->isVisible());
        KazdaKontrolkaMaNazwe(o);
        // The example profile has no logo, so nothing can be saved or removed yet.
        QVERIFY(!o->Zapisz->isEnabled()); // no file yet
        QVERIFY(!o->Usun->isEnabled());
        dialogi.plik = Wmf;
        QTest::mouseClick(o->Wybierz, Qt::LeftButton);
        QCOMPARE(o->Plik->text(), QString("rysunek.wmf"));
        QVERIFY(o->Zapisz->isEnabled());
        QCOMPARE(o->Skala->value(), 5.0); // 100 mm brought to about 20 mm
        QTest::mouseClick(o->Zapisz, Qt::LeftButton);
        QVERIFY(F().Dokument.Rysunki.Logo);
        QCOMPARE(F().Stan.Historia.NazwaCofniecia(), std::string(NazwaKrokuLogo));
        // The view's title block carries it, inside its box.
        const GStrona s = StronaWidoku(F().Dokument, &F().TabelkaNaWidoku(), nullptr, {});
        // The logo's layer comes last, of kind Tabelka, and carries its own list rather than the
        // bare title block.
        QCOMPARE(s.Warstwy.back().Rodzaj, TRodzajWarstwy::Tabelka);
        const GGrafika* logo = s.Warstwy.back().Lista;
        QVERIFY(logo != &F().TabelkaNaWidoku());
        QCOMPARE(logo, UmieszczoneLogo(*F().Dokument.Rysunki.Logo, F().TabelkaNaWidoku()));
        const std::optional<TZakresWlasny> ramka = RamkaTabelki(F().TabelkaNaWidoku());
        QVERIFY(ramka);
        // Every point of every element must lie inside the frame, bounds included.
        for (const GElement& e : logo->Elementy)
            for (const DPunkt& p : e.Punkty) {
                QVERIFY(p.x >= ramka->MinX && p.x <= ramka->MaxX);
                QVERIFY(p.y >= ramka->MinY && p.y <= ramka->MaxY);
            }
        // Moved and removed, a step each.
        R().AkcjaLogo->trigger();
        // Reopening the dialog shows the stored logo's file name.
        QCOMPARE(o->Plik->text(), QString("rysunek.wmf"));
        o->OdLewej->setValue(10.0);
        QTest::mouseClick(o->Zapisz, Qt::LeftButton);
        QCOMPARE(F().Dokument.Rysunki.Logo->Miejsce.OdLewej, 10.0);
        QCOMPARE(F().Stan.Historia.NazwaCofniecia(), std::string(NazwaKrokuMiejscaLogo));
        R().AkcjaLogo->trigger();
        // Removing the logo is a separate step from moving it.
        QTest::mouseClick(o->Usun, Qt::LeftButton);
        QVERIFY(!F().Dokument.Rysunki.Logo);
        QCOMPARE(F().Stan.Historia.NazwaCofniecia(), std::string(NazwaKrokuUsunieciaLogo));
    }
};

// QTEST_MAIN creates the application and runs the slots in order, with init and cleanup around
// each test.
QTEST_MAIN(RysunkiOknaTest)
#include "RysunkiOknaTest.moc"
