// The terrain import dialog and its two entries in the window, under the off-screen
// platform.
#include "app/DialogTerenu.h"
#include "app/Dialogi.h"
#include "tests/app/DialogiTestowe.h"
#include "app/Forma.h"
#include "app/Ustawienia.h"
#include "graphics/MiernikTekstu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace wg;

namespace {

QString Dane(const char* nazwa) { return QString(WG_KATALOG_TESTOW) + "/files/dane/teren/" + nazwa; }

std::unique_ptr<TDialogTerenu> Dialog(const char* plik, double dlugosc) {
    return std::make_unique<TDialogTerenu>(WczytajDaneTerenu(Dane(plik).toStdString()), Dane(plik), dlugosc);
}

QStringList Wiersz(const QTableWidget* t, int w) {
    QStringList l;
    for (int j = 0; j < t->columnCount(); ++j) l << t->item(w, j)->text();
    return l;
}

bool OkDostepny(const TDialogTerenu& d) { return d.Przyciski->button(QDialogButtonBox::Ok)->isEnabled(); }

// The shared test dialogs, with this suite's answers when nothing is queued.
struct DialogiTestowe : test::DialogiTestowe {
    DialogiTestowe() {
        odpowiedz = true;
    }
};

// Runs f on the import dialog once it is shown modally.
void GdyDialog(std::function<void(TDialogTerenu&)> f) {
    QTimer::singleShot(0, [f] {
        auto* d = qobject_cast<TDialogTerenu*>(QApplication::activeModalWidget());
        if (!d) qFatal("the terrain dialog is not shown");
        f(*d);
    });
}

} // namespace

class DialogTerenuTest : public QObject {
    Q_OBJECT

  private slots:
    void listaPomiarowaZPodgladem() {
        auto d = Dialog("pomiar.txt", 100.0);
        QCOMPARE(d->Forma->currentIndex(), 1); // survey points detected
        QCOMPARE(d->KolumnyPomiaru[0]->value(), 2);
        QCOMPARE(d->KolumnyPomiaru[2]->value(), 4);
        // The line's ends are first taken from the file's first and last point.
        QCOMPARE(d->Wspolrzedne[0]->text(), QString("5567101,500"));
        QCOMPARE(d->Wspolrzedne[3]->text(), QString("7412380,750"));
        for (auto [i, t] : {std::pair{0, "5567100"}, {1, "7412300"}, {2, "5567100"}, {3, "7412400"}})
            d->Wspolrzedne[i]->setText(t);
        QCOMPARE(d->Tabela->rowCount(), 4);
        QCOMPARE(Wiersz(d->Tabela, 1), QStringList({"25,50", "100,87", "100,87"}));
        QCOMPARE(d->Liczniki->text(), QString("Punkty w pliku: 7, do wprowadzenia: 4, pominięte: 3 (poza przewiertem 1, "
                                              "za daleko od linii 1, połączone z sąsiednimi 1, przerzedzone 0)"));
        QVERIFY(OkDostepny(*d));
        QVERIFY(!d->Zastap());

        d->Odsuniecie->setText("1");
        QCOMPARE(d->Liczniki->text(), QString("Punkty w pliku: 7, do wprowadzenia: 2, pominięte: 5 (poza przewiertem 1, "
                                              "za daleko od linii 3, połączone z sąsiednimi 1, przerzedzone 0)"));
        d->Odsuniecie->setText("1,x");
        QVERIFY(!OkDostepny(*d));
        QCOMPARE(d->Uwagi->text(), QString("Nieprawidłowa liczba w polu „Odsunięcie od linii [m]”!"));
        QCOMPARE(d->Tabela->rowCount(), 0);

        // The profile form reads the same lines as distance; level columns, here refused
        // by the point-number column.
        d->Odsuniecie->setText("5");
        d->Forma->setCurrentIndex(0);
        QVERIFY(!d->Wspolrzedne[0]->isVisibleTo(d.get()));
        QCOMPARE(d->KolumnyProfilu[1]->value(), 2);
        d->KolumnyProfilu[0]->setValue(5);
        QCOMPARE(d->Uwagi->text(), QString("Nieprawidłowe dane w wierszu 3 pliku terenu!"));
        QVERIFY(!OkDostepny(*d));
    }

    void landXmlDwiePowierzchnie() {
        auto d = Dialog("teren.xml", 120.0);
        QCOMPARE(d->Trasa->count(), 2);
        QCOMPARE(d->Powierzchnia->currentText(), QString("Teren istniejący"));
        QCOMPARE(d->PowierzchniaProjektowana->currentText(), QString("Teren projektowany"));
        // A profile surface needs no line in plan.
        QVERIFY(!d->Wspolrzedne[0]->isVisibleTo(d.get()));
        // The stations at 0 and 120 m give the ends' levels, not ordinates.
        QCOMPARE(d->Tabela->rowCount(), 3);
        QCOMPARE(Wiersz(d->Tabela, 0), QStringList({"10,00", "100,80", "100,90"}));
        QCOMPARE(d->PoziomyKoncow->text(), QString("Teren wejścia: 101,20 m; wyjścia: 99,40 m"));
        d->PowierzchniaProjektowana->setCurrentIndex(0);
        QCOMPARE(d->Tabela->rowCount(), 2);
        QCOMPARE(Wiersz(d->Tabela, 0), QStringList({"10,00", "100,80", "100,80"}));
        d->KilometrazWejscia->setText("1010");
        QCOMPARE(d->Liczniki->text(), QString("Punkty w pliku: 4, do wprowadzenia: 2, pominięte: 1 (poza przewiertem 1, "
                                              "za daleko od linii 0, połączone z sąsiednimi 0, przerzedzone 0)"));
        QCOMPARE(d->PoziomyKoncow->text(),
                 QString("Teren wejścia: 100,80 m; wyjścia: bez zmian (pomiar go nie obejmuje)"));
        // Without the ends the stations at them are ordinates.
        d->Konce->setChecked(false);
        QCOMPARE(d->Tabela->rowCount(), 3);
        QCOMPARE(d->PoziomyKoncow->text(), QString());
        d->Konce->setChecked(true);
        d->Trasa->setCurrentIndex(1);
        d->KilometrazWejscia->clear();
        QCOMPARE(d->Tabela->rowCount(), 1);
    }

    void dxfZOstrzezeniemDlugosci() {
        auto d = Dialog("teren.dxf", 110.0);
        for (auto [i, t] : {std::pair{0, "1000"}, {1, "2000"}, {2, "1100"}, {3, "2000"}}) d->Wspolrzedne[i]->setText(t);
        QCOMPARE(d->Tabela->rowCount(), 8);
        QCOMPARE(Wiersz(d->Tabela, 3), QStringList({"45,00", "100,13", "100,13"})); // the 3D polyline cut
        QCOMPARE(Wiersz(d->Tabela, 7), QStringList({"85,00", "99,25", "99,25"}));
        // The ends can be picked among the file's points: the second point becomes the entry.
        QCOMPARE(d->PunktyZPliku[0]->count(), 4); // the prompt and three points
        QCOMPARE(d->PunktyZPliku[0]->itemText(2), QString("2: 1020,000; 1997,000; 100,50"));
        d->PunktyZPliku[0]->setCurrentIndex(2);
        emit d->PunktyZPliku[0]->activated(2);
        QCOMPARE(d->Wspolrzedne[0]->text(), QString("1020,000"));
        QCOMPARE(d->Wspolrzedne[1]->text(), QString("1997,000"));
        QVERIFY(d->Tabela->rowCount() != 8);
        for (auto [i, t] : {std::pair{0, "1000"}, {1, "2000"}}) d->Wspolrzedne[i]->setText(t);
        QCOMPARE(d->Uwagi->text(), QString("Odległość wejścia od wyjścia w planie (100,00 m) różni się od długości "
                                           "profilu (110,00 m) o więcej niż 1%!"));
        QVERIFY(OkDostepny(*d)); // a warning only
        d->Przerzedzenie->setText("0,3");
        QCOMPARE(d->Tabela->rowCount(), 3);
    }

    void dxfWarstwyIJednostki() {
        auto d = Dialog("powierzchnia.dxf", 16.0);
        QVERIFY(d->Warstwy->isVisibleTo(d.get()));
        QCOMPARE(d->Warstwy->count(), 5);
        QCOMPARE(d->Warstwy->item(0)->text(), QString("TEREN (punkty: 0, polilinie: 0, trójkąty: 4)"));
        QVERIFY(!d->Warstwy->accessibleName().isEmpty());
        for (auto [i, t] : {std::pair{0, "1002"}, {1, "2000"}, {2, "1018"}, {3, "2000"}}) d->Wspolrzedne[i]->setText(t);
        QCOMPARE(d->Tabela->rowCount(), 6);
        QCOMPARE(d->PoziomyKoncow->text(), QString("Teren wejścia: 101,10 m; wyjścia: 100,80 m"));
        // Only the frame's layer: its lines at elevation 0 become contours, as chosen.
        for (int i = 0; i < d->Warstwy->count(); ++i)
            d->Warstwy->item(i)->setCheckState(i == 1 ? Qt::Checked : Qt::Unchecked);
        QCOMPARE(d->Tabela->rowCount(), 2);
        QCOMPARE(Wiersz(d->Tabela, 0), QStringList({"3,00", "0,00", "0,00"}));

        // An imperial drawing without a unit: refused until the unit is chosen.
        auto b = Dialog("bez_jednostki.dxf", 30.48);
        QVERIFY(!OkDostepny(*b));
        QCOMPARE(b->Uwagi->text(), QString::fromUtf8(KomunikatTerenuDxfImperialny));
        b->Jednostki->setCurrentIndex(2); // feet
        QVERIFY(OkDostepny(*b));
        QCOMPARE(Wiersz(b->Tabela, 0), QStringList({"15,24", "100,58", "100,58"}));
    }

    void gesteRzedneIProponowanyOdstep() {
        // Points every metre over 20 m at 1:500: labels need 2 m.
        QTemporaryDir katalog;
        const QString plik = katalog.filePath("gesty.csv");
        {
            QFile f(plik);
            QVERIFY(f.open(QIODevice::WriteOnly));
            for (int i = 0; i <= 20; ++i) f.write(QString("%1;%2\n").arg(i).arg(100 + (i % 3) * 0.1).toUtf8());
        }
        TDialogTerenu d(WczytajDaneTerenu(plik.toStdString()), plik, 20.0, 500);
        QCOMPARE(d.Tabela->rowCount(), 19);
        QVERIFY(d.Gestosc->isVisibleTo(&d));
        QVERIFY(d.Gestosc->text().startsWith(QString("Rzędne leżą gęściej niż 2,00 m")));
        QVERIFY(d.Gestosc->text().contains(QString("w skali 1:500")));
        const QString propozycja = d.Gestosc->text();
        d.PrzyjmijOdstep->click();
        QCOMPARE(d.OdstepMin->text(), QString("2,00"));
        // The count the proposal named is what remains; none of them 2 m from another.
        QVERIFY(d.Tabela->rowCount() >= 5 && d.Tabela->rowCount() <= 9);
        QVERIFY(propozycja.endsWith(QString("(zostanie %1 rzędnych).").arg(d.Tabela->rowCount())) ||
                propozycja.endsWith(QString("(zostanie %1 rzędne).").arg(d.Tabela->rowCount())));
        for (int i = 1; i < d.Tabela->rowCount(); ++i)
            QVERIFY(d.Tabela->item(i, 0)->text().replace(',', '.').toDouble() -
                        d.Tabela->item(i - 1, 0)->text().replace(',', '.').toDouble() >=
                    2.0 - 1e-9);
        QVERIFY(!d.Gestosc->isVisibleTo(&d));
        // At 1:100 the same points stand clear.
        TDialogTerenu rzadziej(WczytajDaneTerenu(plik.toStdString()), plik, 20.0, 100);
        QVERIFY(!rzadziej.Gestosc->isVisibleTo(&rzadziej));
    }

    void powierzchniaLandXml() {
        auto d = Dialog("powierzchnia.xml", 16.0);
        QCOMPARE(d->Powierzchnia->count(), 2);
        QCOMPARE(d->Powierzchnia->currentText(), QString("Teren istniejący"));
        // A surface is cut along the line: the ends are asked for.
        QVERIFY(d->Wspolrzedne[0]->isVisibleTo(d.get()));
        QVERIFY(!OkDostepny(*d));
        for (auto [i, t] : {std::pair{0, "5567102"}, {1, "7412300"}, {2, "5567118"}, {3, "7412300"}})
            d->Wspolrzedne[i]->setText(t);
        QCOMPARE(d->Tabela->rowCount(), 3);
        QCOMPARE(Wiersz(d->Tabela, 1), QStringList({"8,00", "103,00", "103,00"}));
        QCOMPARE(d->PoziomyKoncow->text(), QString("Teren wejścia: 101,10 m; wyjścia: 100,80 m"));
        QVERIFY(OkDostepny(*d));
    }

    void oknoWprowadzaZaakceptowaneRzedne() {
        MiernikTekstu miernik;
        QTemporaryDir katalog;
        UstawMiejsceUstawien(katalog.filePath("ustawienia"));
        DialogiTestowe dialogi;
        TFORMA forma(dialogi, miernik, katalog.path(), ',');
        forma.show();
        QVERIFY(QTest::qWaitForWindowExposed(&forma));
        forma.OtworzPlik(QString(WG_KATALOG_TESTOW) + "/../examples/przyklad.wgf");
        QVERIFY(!forma.Dokument.Odcinki.empty());
        const TOdcinki przed = forma.Dokument.Odcinki;

        // Cancelled from the "Teren" tab's button: nothing changes.
        dialogi.plik = Dane("profil.csv").toStdString();
        auto* przycisk = forma.findChild<QPushButton*>("DANE_btnRzedImportuj");
        QVERIFY(przycisk);
        QVERIFY(!przycisk->accessibleName().isEmpty());
        GdyDialog([](TDialogTerenu& d) { d.reject(); });
        przycisk->click();
        QVERIFY(forma.Dokument.Odcinki == przed);

        // Accepted from the menu, replacing: the list, the drawing and the status bar.
        GdyDialog([](TDialogTerenu& d) {
            d.ZastapIstniejace->setChecked(true);
            d.Przyciski->button(QDialogButtonBox::Ok)->click();
        });
        forma.MENU_Plik_ImportujTeren->trigger();
        const auto& r = forma.Dokument.Odcinki.at(0).Rzedne;
        QCOMPARE(r.size(), size_t{2});
        QCOMPARE(r[0].Odleglosc, 12.5);
        QCOMPARE(r[0].TerenProjektowany, 100.90);
        QCOMPARE(forma.Dokument.Odcinki.at(0).WezelPoczatkowy.TerenIstniejacy, 101.20);
        QCOMPARE(forma.TekstPanelu(0), QString("Wczytano 2 rzędne terenu (pominięto: poza przewiertem 0, za daleko od "
                                               "linii 0, połączone z sąsiednimi 0); teren wejścia 101,20 m"));
        QVERIFY(!(forma.Dokument.GrafikaProfilu == TDokument{}.GrafikaProfilu));
        // The drawing was made from the new levels: the example's groundwater now lies above
        // the design terrain, and its ditch has no left bank under the new entry level, which
        // the drawing reports.
        QCOMPARE(dialogi.komunikaty,
                 QStringList({"Rzędna wody gruntowej nie może być większa od rzędnej terenu projektowanego!",
                              "Nie znaleziono lewego brzegu cieku lub zbiornika dla podanej rzędnej lustra wody"}));
    }
};

QTEST_MAIN(DialogTerenuTest)
#include "DialogTerenuTest.moc"
