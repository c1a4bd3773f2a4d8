// The design-check panel: findings of the open profile, a finding chosen in the data
// panel and the view, refresh after changes, the marks kept out of files, the settings
// dialog, the rod plan window and the report pages of the PDF export.
#include "app/Dialogi.h"
#include "tests/app/DialogiTestowe.h"
#include "app/Forma.h"
#include "app/OknoHydrauliki.h"
#include "app/OknoPlanuZerdzi.h"
#include "app/OknoWciagania.h"
#include "app/PanelSprawdzenia.h"
#include "malowanie/PlotnoQt.h"
#include "app/UstawieniaSprawdzenia.h"
#include "files/Profil.h"
#include "graphics/MiernikTekstu.h"
#include "model/NakladkaSprawdzenia.h"
#include "model/PlanZerdzi.h"
#include "model/Sprawdzenie.h"
#include "tests/model/ProfilSprawdzenia.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace wg;

namespace {

// The shared test dialogs, with this suite's answers when nothing is queued.
struct DialogiTestowe : test::DialogiTestowe {
    DialogiTestowe() {
        odpowiedz = true;
    }
};

QByteArray Bajty(const QString& plik) {
    QFile f(plik);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A bore with a 50 m sag from 20 to 60 m (rods need 60 m), a cable close above its bottom
// and a ditch that leaves too little cover.
TDokument ProfilZUwagami() {
    TDokument d = testy::ProfilZNiecka(50.0);
    const TOsPrzewiertu os(d.Odcinki);
    TOdcinek& h = d.Odcinki.front();
    // The hole's top 0.15 m above the axis, the cable's wall 0.1 m below its own: 0.3 m apart.
    h.Kolizje = {{200, 40.0, os.NaOdleglosci(40.0).Rzedna + 0.15 + 0.1 + 0.3, "Kabel"}};
    const double wierzch = os.NaOdleglosci(30.0).Rzedna + 0.15;
    h.Rzedne = {{25, 100, 100}, {30, wierzch + 0.5, wierzch + 0.5}, {35, 100, 100}};
    return d;
}

} // namespace

class SprawdzenieTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MiernikTekstu> miernik;
    QTemporaryDir katalog;
    DialogiTestowe dialogi;
    std::unique_ptr<TFORMA> forma;
    QString profil;

    TFORMA& F() { return *forma; }
    TPanelSprawdzenia& P() { return *forma->Sprawdzenie; }
    QString Plik(const char* nazwa) { return QDir(katalog.path()).filePath(nazwa); }
    void Otworz() {
        dialogi = DialogiTestowe();
        forma = std::make_unique<TFORMA>(dialogi, *miernik, katalog.path(), ',');
        forma->resize(1100, 700);
        forma->show();
        QVERIFY(QTest::qWaitForWindowExposed(forma.get()));
        F().OtworzPlik(profil);
    }

  private slots:
    void initTestCase() {
        // The settings of this run only, never the user's.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, katalog.filePath("ustawienia"));
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, katalog.filePath("ustawienia"));
        miernik = std::make_unique<MiernikTekstu>();
        profil = Plik("uwagi.wgf");
        ZapiszProfil(ProfilZUwagami(), profil.toStdString());
    }

    void init() {
        QSettings().clear();
        Otworz();
    }
    void cleanup() { forma.reset(); }

    void panelListsTheFindings() {
        QVERIFY(!P().isVisible());
        QVERIFY(!P().NakladkaWidoku()); // hidden: nothing painted over the profile
        F().findChild<QAction*>("MENU_Narzedzia_Sprawdzenie")->trigger();
        QVERIFY(P().isVisible());
        QVERIFY(P().AkcjaSprawdzenia->isChecked());
        const TWynikiSprawdzenia oczekiwane = SprawdzProjekt(F().Dokument, {});
        QVERIFY(LiczbaWynikow(oczekiwane, TPoziom::Blad) >= 3); // bend, cable, cover
        QCOMPARE(P().Lista->count(), static_cast<int>(oczekiwane.size()));
        for (int i = 0; i < P().Lista->count(); ++i) {
            QCOMPARE(P().Lista->item(i)->text().toStdString(), oczekiwane[static_cast<size_t>(i)].Opis);
            QVERIFY(!P().Lista->item(i)->icon().isNull());
        }
        QCOMPARE(P().Podsumowanie->text().toStdString(), PodsumowanieSprawdzenia(oczekiwane));
        // Every control says what it is.
        for (QWidget* w : P().findChildren<QWidget*>())
            if (qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QListWidget*>(w))
                QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        P().hide();
        QVERIFY(!P().AkcjaSprawdzenia->isChecked());
    }

    void findingSelectsItsSegmentOrCollisionAndScrollsTheView() {
        P().show();
        const TWynikiSprawdzenia& w = P().Wyniki();
        int odcinek = -1, kolizja = -1;
        for (size_t i = 0; i < w.size(); ++i) {
            if (w[i].Regula == TRegula::PromienZerdzi) odcinek = static_cast<int>(i);
            if (w[i].Regula == TRegula::OdstepOdKolizji) kolizja = static_cast<int>(i);
        }
        QVERIFY(odcinek >= 0 && kolizja >= 0);
        F().Stan.Panel.Widoczny = false;
        QTest::mouseClick(P().Lista->viewport(), Qt::LeftButton, {},
                          P().Lista->visualItemRect(P().Lista->item(odcinek)).center());
        QCOMPARE(F().Stan.Panel.Zakladka, TZakladka::Odcinki);
        QCOMPARE(F().Stan.Panel.OdcNumer.Pozycja, 2);
        QVERIFY(F().DANE->isVisible());
        QCOMPARE(F().DANE_pgcDane->currentIndex(), static_cast<int>(TZakladka::Odcinki));
        // The middle of segment 2 (20..60 m at 1:500, 20 units a metre) is in the view's middle.
        const double x = (650 + 40 * 20) * F().StanWidoku.Powiekszenie + F().StanWidoku.PrzesuniecieX;
        QVERIFY2(std::abs(x - F().StanWidoku.SzerokoscLogiczna / 2.0) < 5, qPrintable(QString::number(x)));

        P().Wybierz(kolizja);
        QCOMPARE(F().Stan.Panel.Zakladka, TZakladka::Kolizje);
        QCOMPARE(F().Stan.Panel.KolNumer.Pozycja, 1);
        QCOMPARE(F().DANE_pgcDane->currentIndex(), static_cast<int>(TZakladka::Kolizje));
    }

    void panelFollowsEveryChange() {
        P().show();
        const int przed = P().Lista->count();
        // A change through the window's common refresh: the cable is gone.
        F().Dokument.Odcinki.front().Kolizje.clear();
        F().Odswiez();
        QCOMPARE(P().Lista->count(), przed - 1);
        // Another profile opened: its findings (a clean straight bore has none but water).
        ZapiszProfil(testy::ProfilProbny({{30, 10, 10}, {40, 0, 0}, {30, -8, -8}}), Plik("czysty.wgf").toStdString());
        F().OtworzPlik(Plik("czysty.wgf"));
        QCOMPARE(P().Wyniki().size(), SprawdzProjekt(F().Dokument, {}).size());
        QCOMPARE(P().Lista->count(), std::max<int>(1, static_cast<int>(P().Wyniki().size())));
        // A new, empty profile says there is nothing to check.
        F().MENU_Plik_NowyClick();
        QCOMPARE(P().Lista->count(), 1);
        QVERIFY(P().Lista->item(0)->text().contains("nie ma czego sprawdzić"));
    }

    void marksStayOutOfTheFileAndTheExport() {
        dialogi.plik = Plik("bez.wgf").toStdString();
        F().MENU_Plik_ZapiszJakoClick();
        dialogi.plik = Plik("bez.pdf").toStdString();
        F().GenerujPDF1Click();
        P().show();
        QVERIFY(P().NakladkaWidoku() && !P().NakladkaWidoku()->Elementy.empty());
        dialogi.plik = Plik("z.wgf").toStdString();
        F().MENU_Plik_ZapiszJakoClick();
        dialogi.plik = Plik("z.pdf").toStdString();
        F().GenerujPDF1Click();
        QVERIFY(dialogi.komunikaty.isEmpty());
        QVERIFY(!Bajty(Plik("bez.wgf")).isEmpty());
        QCOMPARE(Bajty(Plik("z.wgf")), Bajty(Plik("bez.wgf")));
        QVERIFY(Bajty(Plik("bez.pdf")).startsWith("%PDF-"));
        QCOMPARE(Bajty(Plik("z.pdf")), Bajty(Plik("bez.pdf")));
        // The marks are painted over the profile: the same view differs with them.
        QImage z(600, 400, QImage::Format_RGB32), bez(600, 400, QImage::Format_RGB32);
        NamalujWidok(bez, StronaWidoku(F().Dokument, nullptr, nullptr, {}), 10, 0, 0.5);
        NamalujWidok(z, StronaWidoku(F().Dokument, nullptr, P().NakladkaWidoku(), {}), 10, 0, 0.5);
        QVERIFY(z != bez);
    }

    void reportPagesInThePdfExportOnRequest() {
        P().show();
        P().RaportDoPdf->setChecked(true);
        dialogi.plik = Plik("raport.pdf").toStdString();
        F().GenerujPDF1Click();
        const QByteArray pdf = Bajty(Plik("raport.pdf"));
        QVERIFY(pdf.contains("/Count 3 >>"));
        QVERIFY(QSettings().value("sprawdzenie/raport_do_pdf").toBool());
        // The box is remembered, and the export without it is one page.
        cleanup();
        Otworz();
        QVERIFY(P().RaportDoPdf->isChecked());
        P().RaportDoPdf->setChecked(false);
        dialogi.plik = Plik("rysunek.pdf").toStdString();
        F().GenerujPDF1Click();
        QVERIFY(Bajty(Plik("rysunek.pdf")).contains("/Count 1 >>"));
    }

    void settingsDialogKeepsValuesBetweenRuns() {
        P().show();
        P().AkcjaUstawien->trigger();
        TOknoUstawienSprawdzenia* okno = P().OknoUstawien;
        QVERIFY(okno && okno->isVisible());
        // Minimum above maximum: refused with a message, the dialog stays.
        okno->findChild<QDoubleSpinBox*>("kat_wejscia_min")->setValue(30);
        okno->accept();
        QVERIFY(okno->isVisible());
        QCOMPARE(dialogi.komunikaty.size(), 1);
        QVERIFY(dialogi.komunikaty[0].startsWith("Nieprawidłowe parametry sprawdzenia: "));
        okno->findChild<QDoubleSpinBox*>("kat_wejscia_min")->setValue(8);
        okno->findChild<QDoubleSpinBox*>("promien_zerdzi")->setValue(40);
        okno->accept();
        QVERIFY(!okno->isVisible());
        QCOMPARE(P().Parametry().PromienZerdzi, 40.0);
        for (const TWynikSprawdzenia& r : P().Wyniki()) QVERIFY(r.Regula != TRegula::PromienZerdzi);
        // The next window starts with them.
        cleanup();
        Otworz();
        QCOMPARE(P().Parametry().PromienZerdzi, 40.0);
        QSettings s;
        QCOMPARE(WczytajParametrySprawdzenia(s).PromienZerdzi, 40.0);
        // A settings file with nonsense gives the defaults.
        s.setValue("sprawdzenie/zerdz", -3);
        QCOMPARE(WczytajParametrySprawdzenia(s), TParametrySprawdzenia{});
    }

    // The pipe's hydraulics: parameters set in their form are one undoable step kept with
    // the profile; their findings form a group of the list, chosen like the others.
    void hydraulicsParametersAndTheirGroup() {
        P().show();
        const int bezHydrauliki = P().Lista->count();
        QTest::mouseClick(P().Hydraulika_, Qt::LeftButton);
        TOknoHydrauliki* okno = P().OknoHydrauliki;
        QVERIFY(okno && okno->isVisible());
        QCOMPARE(okno->Medium->currentIndex(), 0); // the defaults: a gravity sewer
        okno->Przeplyw->setValue(12.5);
        QTest::mouseClick(okno->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        QVERIFY(!okno->isVisible());
        const std::optional<TParametryHydrauliki> h = CzytajParametryHydrauliki(F().Dokument.Rozszerzenia);
        QVERIFY(h);
        QCOMPARE(h->Przeplyw, 0.0125);
        QCOMPARE(F().Stan.Historia.NazwaCofniecia(), std::string("zmiana danych hydrauliki"));
        QVERIFY(F().windowTitle().endsWith(" *"));
        // The bore is a U: a siphon for a sewer, listed under its heading.
        QVERIFY(P().Hydraulika());
        const TWynikiSprawdzenia& uwagi = P().Hydraulika()->Uwagi;
        QVERIFY(!uwagi.empty());
        QCOMPARE(P().Lista->count(), bezHydrauliki + 1 + static_cast<int>(uwagi.size()));
        QCOMPARE(P().Lista->item(bezHydrauliki)->text(), QString("Hydraulika"));
        QCOMPARE(P().Lista->item(bezHydrauliki + 1)->text().toStdString(), uwagi.front().Opis);
        P().Wybierz(bezHydrauliki + 1);
        QCOMPARE(F().DANE_pgcDane->currentIndex(), 6); // its segment on "Odcinki"
        P().Wybierz(bezHydrauliki);                    // the heading chooses nothing
        // Saved with the profile, gone with the step's undo.
        dialogi.plik = Plik("hydraulika.wgf").toStdString();
        F().MENU_Plik_ZapiszJako->trigger();
        QVERIFY(Bajty(Plik("hydraulika.wgf")).contains("\r\nhydraulika.przeplyw= 1.25"));
        F().MENU_Edycja_Cofnij->trigger();
        QVERIFY(!CzytajParametryHydrauliki(F().Dokument.Rozszerzenia));
        QCOMPARE(P().Lista->count(), bezHydrauliki);
        // The next crossing's form starts from what was confirmed last.
        QSettings ustawienia;
        QCOMPARE(WczytajDomyslnaHydraulike(ustawienia).Medium, TMedium::Kanal);
    }

    // The pullback parameters the same way: a step, and a group of their own.
    void pullbackParametersAndTheirGroup() {
        P().show();
        QTest::mouseClick(P().Wciaganie_, Qt::LeftButton);
        TOknoWciagania* okno = P().OknoWciagania;
        QVERIFY(okno && okno->isVisible());
        okno->Balast->setChecked(true);
        okno->Wiertnica->setValue(1.0); // far too weak
        QTest::mouseClick(okno->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        const std::optional<TParametryWciagania> w = CzytajParametryWciagania(F().Dokument.Rozszerzenia);
        QVERIFY(w && w->Balast);
        QCOMPARE(w->Wiertnica, 1000.0);
        QCOMPARE(F().Stan.Historia.NazwaCofniecia(), std::string("zmiana danych wciągania rury"));
        QVERIFY(P().Wciaganie());
        QStringList teksty;
        for (int i = 0; i < P().Lista->count(); ++i) teksty << P().Lista->item(i)->text();
        QVERIFY(teksty.contains("Wciąganie rury"));
        bool wiertnica = false;
        for (const QString& t : teksty) wiertnica = wiertnica || t.startsWith("Siła wciągania ");
        QVERIFY(wiertnica);
        for (QWidget* x : okno->findChildren<QWidget*>())
            if (qobject_cast<QDoubleSpinBox*>(x) || qobject_cast<QCheckBox*>(x) || qobject_cast<QComboBox*>(x))
                QVERIFY2(!x->accessibleName().isEmpty(), qPrintable(x->objectName()));
    }

    void rodPlanShownAndSavedAsCsv() {
        F().findChild<QAction*>("MENU_Narzedzia_PlanZerdzi")->trigger();
        TOknoPlanuZerdzi* okno = P().OknoPlanu;
        QVERIFY(okno && okno->isVisible());
        const auto plan = PlanZerdzi(F().Dokument, P().Parametry());
        const QAbstractItemModel* m = okno->Tabela->model();
        QCOMPARE(m->rowCount(), static_cast<int>(plan.size()));
        QCOMPARE(m->columnCount(), 8);
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QString("Żerdź"));
        QCOMPARE(m->headerData(7, Qt::Horizontal).toString(), QString("Zmiana nachylenia [%/żerdź]"));
        QCOMPARE(m->index(0, 1).data().toString(), QString("3,00"));
        int oznaczone = 0;
        for (int r = 0; r < m->rowCount(); ++r) {
            const bool znak = m->index(r, 0).data().toString().endsWith("!");
            oznaczone += znak;
            QCOMPARE(znak, plan[static_cast<size_t>(r)].ZaDuzaZmiana);
            // A marked row is tinted across, the numbers lean right.
            QCOMPARE(m->index(r, 5).data(Qt::BackgroundRole).isValid(), znak);
            QCOMPARE(m->index(r, 3).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                     Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        }
        QVERIFY(oznaczone > 0); // the corners of the straights
        // The cells are the CSV's fields, row by row (the CSV has no marks).
        const QStringList linie = QString::fromStdString(PlanZerdziCsv(plan)).remove(QChar(0xFEFF)).split("\r\n");
        for (int r = 0; r < m->rowCount(); ++r) {
            const QStringList pola = linie[r + 1].split(';');
            for (int k = 1; k < 8; ++k) QCOMPARE(m->index(r, k).data().toString(), pola[k]);
        }
        // The columns measured on a sample fit every text as sizing on all rows would.
        QHeaderView* naglowek = okno->Tabela->horizontalHeader();
        std::vector<int> szerokosci;
        for (int k = 0; k < 8; ++k) szerokosci.push_back(naglowek->sectionSize(k));
        okno->Tabela->resizeColumnsToContents();
        for (int k = 0; k < 8; ++k) QVERIFY2(szerokosci[size_t(k)] >= naglowek->sectionSize(k), qPrintable(QString::number(k)));
        dialogi.plik = Plik("plan.csv").toStdString();
        QTest::mouseClick(okno->findChild<QPushButton*>("PlanZerdzi_Zapisz"), Qt::LeftButton);
        QCOMPARE(Bajty(Plik("plan.csv")).toStdString(), PlanZerdziCsv(plan));
        dialogi.plik = Plik("brak/plan.csv").toStdString();
        QTest::mouseClick(okno->findChild<QPushButton*>("PlanZerdzi_Zapisz"), Qt::LeftButton);
        QCOMPARE(dialogi.komunikaty,
                 QStringList({"Błąd zapisu do pliku!\n" + Plik("brak/plan.csv") + ": plik lub katalog nie istnieje"}));
    }

    void pathThatMissesTheExitIsListedAndShown() {
        // The 80 m trough path under an exit 107 m from the entry, one ordinate past it.
        TDokument d = testy::ProfilKorytowy();
        d.Odcinki.front().Dlugosc = 107.0;
        d.Odcinki.front().Rzedne = {{40, 100, 100}, {120, 100, 100}};
        ZapiszProfil(d, Plik("krotki.wgf").toStdString());
        F().OtworzPlik(Plik("krotki.wgf"));
        P().show();
        auto wiersz = [&](const QString& tekst) {
            for (int i = 0; i < P().Lista->count(); ++i)
                if (P().Lista->item(i)->text() == tekst) return i;
            return -1;
        };
        const int koniec = wiersz("Oś przewiertu kończy się 80,00 m od punktu wejścia, 27,00 m przed punktem wyjścia "
                                  "(107,00 m)");
        const int rzedna = wiersz("Rzędna terenu nr 2 leży 120,00 m od punktu wejścia, poza profilem (od 0 do "
                                  "107,00 m), i nie jest rysowana");
        QVERIFY(koniec >= 0 && rzedna >= 0);
        QCOMPARE(P().Lista->item(koniec)->toolTip(), QString("błąd"));
        QCOMPARE(P().Lista->item(rzedna)->toolTip(), QString("ostrzeżenie"));
        QCOMPARE(P().Podsumowanie->text(), QString("Błędy: 1, ostrzeżenia: 1, informacje: 0"));

        // The error: the last segment in the data panel, the gap in the middle of the view.
        F().Stan.Panel.Widoczny = false;
        QTest::mouseClick(P().Lista->viewport(), Qt::LeftButton, {},
                          P().Lista->visualItemRect(P().Lista->item(koniec)).center());
        QCOMPARE(F().Stan.Panel.Zakladka, TZakladka::Odcinki);
        QCOMPARE(F().Stan.Panel.OdcNumer.Pozycja, 3);
        QVERIFY(F().DANE->isVisible());
        const double x = (650 + 93.5 * 20) * F().StanWidoku.Powiekszenie + F().StanWidoku.PrzesuniecieX;
        QVERIFY2(std::abs(x - F().StanWidoku.SzerokoscLogiczna / 2.0) < 5, qPrintable(QString::number(x)));
        // Marked where the path stops: a red ring on its end (80 m, 100 m a.s.l.).
        const GGrafika* znaki = P().NakladkaWidoku();
        QVERIFY(znaki);
        const double yKonca = YRysunku(F().Dokument, 100.0);
        bool pierscien = false;
        for (const GElement& e : znaki->Elementy)
            pierscien = pierscien || (e.Typ == TypElementu::Elipsa && e.Kolor == KolorBledu &&
                                      (e.Punkty[0].x + e.Punkty[1].x) / 2 == 650 + 80 * 20 &&
                                      (e.Punkty[0].y + e.Punkty[1].y) / 2 == yKonca);
        QVERIFY(pierscien);

        // The ordinate past the exit: the terrain tab on it.
        P().Wybierz(rzedna);
        QCOMPARE(F().Stan.Panel.Zakladka, TZakladka::Teren);
        QCOMPARE(F().Stan.Panel.RzedNumer.Pozycja, 2);
        QCOMPARE(F().DANE_pgcDane->currentIndex(), static_cast<int>(TZakladka::Teren));
    }

    void zrzutOkna() {
        const QString plik = qEnvironmentVariable("WG_ZRZUT_SPRAWDZENIA");
        if (plik.isEmpty()) QSKIP("WG_ZRZUT_SPRAWDZENIA not set");
        F().resize(1600, 1000);
        F().OtworzPlik(WG_KATALOG_TESTOW "/../examples/przyklad.wgf");
        P().show();
        int przykrycie = 0;
        for (size_t i = 0; i < P().Wyniki().size(); ++i)
            if (P().Wyniki()[i].Regula == TRegula::Przykrycie) przykrycie = static_cast<int>(i);
        P().Lista->setCurrentRow(przykrycie);
        P().Wybierz(przykrycie);
        QTest::qWait(50);
        QVERIFY(F().grab().save(plik));
    }
};

QTEST_MAIN(SprawdzenieTest)
#include "SprawdzenieTest.moc"
