// The terrain import dialog and its two entries in the window, under the off-screen
// platform.
#include "app/DialogTerenu.h"
#include "app/Dialogi.h"
#include "app/Forma.h"
#include "app/Ustawienia.h"
#include "graphics/MiernikTekstu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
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

class DialogiTestowe : public TDialogi {
  public:
    QStringList komunikaty;
    std::optional<std::string> plik;
    void Komunikat(const std::string& t) override { komunikaty << QString::fromStdString(t); }
    bool Pytanie(const std::string&) override { return true; }
    std::optional<std::string> WybierzPlik(const TOknoPliku&) override { return plik; }
    bool OtworzDokument(const std::string&) override { return true; }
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
        QCOMPARE(d->Liczniki->text(), QString("Punkty w pliku: 7, do wprowadzenia: 4, pominięte: 3"));
        QVERIFY(OkDostepny(*d));
        QVERIFY(!d->Zastap());

        d->Odsuniecie->setText("1");
        QCOMPARE(d->Liczniki->text(), QString("Punkty w pliku: 7, do wprowadzenia: 2, pominięte: 5"));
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
        QCOMPARE(d->Tabela->rowCount(), 5);
        QCOMPARE(Wiersz(d->Tabela, 1), QStringList({"10,00", "100,80", "100,90"}));
        d->PowierzchniaProjektowana->setCurrentIndex(0);
        QCOMPARE(d->Tabela->rowCount(), 4);
        QCOMPARE(Wiersz(d->Tabela, 1), QStringList({"10,00", "100,80", "100,80"}));
        d->KilometrazWejscia->setText("1010");
        QCOMPARE(d->Liczniki->text(), QString("Punkty w pliku: 4, do wprowadzenia: 3, pominięte: 1"));
        d->Trasa->setCurrentIndex(1);
        d->KilometrazWejscia->clear();
        QCOMPARE(d->Tabela->rowCount(), 2);
    }

    void dxfZOstrzezeniemDlugosci() {
        auto d = Dialog("teren.dxf", 110.0);
        for (auto [i, t] : {std::pair{0, "1000"}, {1, "2000"}, {2, "1100"}, {3, "2000"}}) d->Wspolrzedne[i]->setText(t);
        QCOMPARE(d->Tabela->rowCount(), 7);
        QCOMPARE(Wiersz(d->Tabela, 6), QStringList({"85,00", "99,25", "99,25"}));
        // The ends can be picked among the file's points: the second point becomes the entry.
        QCOMPARE(d->PunktyZPliku[0]->count(), 7); // the prompt and six points
        QCOMPARE(d->PunktyZPliku[0]->itemText(2), QString("2: 1020,000; 1997,000; 100,50"));
        d->PunktyZPliku[0]->setCurrentIndex(2);
        emit d->PunktyZPliku[0]->activated(2);
        QCOMPARE(d->Wspolrzedne[0]->text(), QString("1020,000"));
        QCOMPARE(d->Wspolrzedne[1]->text(), QString("1997,000"));
        QVERIFY(d->Tabela->rowCount() != 7);
        for (auto [i, t] : {std::pair{0, "1000"}, {1, "2000"}}) d->Wspolrzedne[i]->setText(t);
        QCOMPARE(d->Uwagi->text(), QString("Odległość wejścia od wyjścia w planie (100,00 m) różni się od długości "
                                           "profilu (110,00 m) o więcej niż 1%!"));
        QVERIFY(OkDostepny(*d)); // a warning only
        d->Przerzedzenie->setText("0,3");
        QCOMPARE(d->Tabela->rowCount(), 3);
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
        QCOMPARE(r.size(), size_t{3});
        QCOMPARE(r[1].Odleglosc, 12.5);
        QCOMPARE(r[1].TerenProjektowany, 100.90);
        QCOMPARE(forma.TekstPanelu(0), QString("Wczytano 3 rzędnych terenu (pominięto 0)"));
        QVERIFY(!(forma.Dokument.GrafikaProfilu == TDokument{}.GrafikaProfilu));
        // The drawing was made from the new levels: the example's groundwater now lies above
        // the design terrain, which the drawing reports.
        QCOMPARE(dialogi.komunikaty,
                 QStringList({"Rzędna wody gruntowej nie może być większa od rzędnej terenu projektowanego!"}));
    }
};

QTEST_MAIN(DialogTerenuTest)
#include "DialogTerenuTest.moc"
