// Undo, the save question and recovery in the window, and the data panel's habits that
// decide what a command takes: the open cell, its selection, the keys of a text field.
#include "../entry/ProjektTestowy.h"

#include "app/Dialogi.h"
#include "tests/app/DialogiTestowe.h"
#include "app/EdytorWartosci.h"
#include "app/Forma.h"
#include "app/OknoOdzyskanych.h"
#include "app/Ustawienia.h"
#include "files/Profil.h"
#include "podstawa/Komunikaty.h"
#include "graphics/MiernikTekstu.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <QDir>
#include <QLabel>
#include <QRegularExpression>

#include <cerrno>
#include <deque>
#include <fstream>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace wg;

namespace {

class DialogiTestowe : public test::DialogiTestowe {
  public:
    // "Odzyskane profile": the real list, shown and used with the mouse; a row clicked and
    // "Otwórz", or nothing and "Zamknij".
    std::optional<int> wierszOdzyskanego;
    std::vector<std::vector<TOdzyskanyProfil>> listyOdzyskanych;
    QStringList opisyOdzyskanych; // title, the list's accessible name, the buttons, the folder line
    std::optional<size_t> WybierzOdzyskany(const std::vector<TOdzyskanyProfil>& kopie,
                                           const std::string& katalog) override {
        listyOdzyskanych.push_back(kopie);
        TOknoOdzyskanych okno(kopie, QString::fromStdString(katalog));
        okno.show();
        if (!QTest::qWaitForWindowExposed(&okno)) return std::nullopt;
        auto* lista = okno.findChild<QTreeWidget*>("Lista");
        auto* otworz = okno.findChild<QPushButton*>("Otworz");
        auto* zamknij = okno.findChild<QPushButton*>("Zamknij");
        auto* folder = okno.findChild<QLabel*>("Folder");
        if (!lista || !otworz || !zamknij || !folder) return std::nullopt;
        opisyOdzyskanych = {okno.windowTitle(), lista->accessibleName(), otworz->text(), zamknij->text(),
                            folder->text()};
        if (wierszOdzyskanego && *wierszOdzyskanego < lista->topLevelItemCount()) {
            const QRect r = lista->visualItemRect(lista->topLevelItem(*wierszOdzyskanego));
            QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, r.center());
            QTest::mouseClick(otworz, Qt::LeftButton);
        } else {
            QTest::mouseClick(zamknij, Qt::LeftButton);
        }
        if (okno.result() != QDialog::Accepted) return std::nullopt;
        return okno.Wybrany();
    }
};

// Acts on the modal box or dialog that a call is about to show, once it is shown.
void GdyOknoModalne(std::function<void(QWidget*)> dzialanie) {
    auto* czasomierz = new QTimer;
    czasomierz->setInterval(10);
    QObject::connect(czasomierz, &QTimer::timeout, [czasomierz, dzialanie] {
        QWidget* okno = QApplication::activeModalWidget();
        if (!okno || !okno->isVisible()) return;
        czasomierz->stop();
        czasomierz->deleteLater();
        dzialanie(okno);
    });
    czasomierz->start();
}

} // namespace

class HistoriaOknaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<MiernikTekstu> miernik;
    QTemporaryDir katalog;
    QTemporaryDir odzysk;
    DialogiTestowe dialogi;
    std::unique_ptr<TFORMA> forma;

    TFORMA& F() { return *forma; }
    template <class T> T* Szukaj(const QString& nazwa) {
        T* w = forma->findChild<T*>(nazwa);
        if (!w) qFatal("no component %s", qPrintable(nazwa));
        return w;
    }
    TEdytorWartosci* Edytor(TEdytorId id) { return F().DANE_Edytory[size_t(id)]; }

    // A window keeping its recovery copies in `folder` (by default this suite's one).
    void Nowa(const QString& folder = {}) {
        forma.reset();
        forma = std::make_unique<TFORMA>(dialogi, *miernik, katalog.path(), ',', nullptr,
                                         folder.isEmpty() ? odzysk.path() : folder);
        forma->resize(1100, 700);
        forma->show();
        QApplication::setActiveWindow(forma.get());
        QVERIFY(QTest::qWaitForWindowActive(forma.get()));
    }
    void Zakladka(TZakladka z) {
        QTabBar* pasek = F().DANE_pgcDane->tabBar();
        QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(int(z)).center());
    }
    void KliknijWiersz(TEdytorWartosci* e, int wiersz) {
        QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, e->visualRect(e->model()->index(wiersz, 0)).center());
        QCoreApplication::processEvents();
    }
    void Pisz(TEdytorWartosci* e, const QString& tekst) { QTest::keyClicks(e->Fokus(), tekst); }
    void Kliknij(const char* przycisk) { QTest::mouseClick(Szukaj<QPushButton>(przycisk), Qt::LeftButton); }
    // Row by row with the mouse, then the button with the mouse.
    void Wpisz(TZakladka z, TEdytorId id, std::initializer_list<std::pair<int, const char*>> komorki,
               const char* przycisk) {
        Zakladka(z);
        for (auto [wiersz, tekst] : komorki) {
            KliknijWiersz(Edytor(id), wiersz);
            Pisz(Edytor(id), tekst);
        }
        Kliknij(przycisk);
    }
    // A header of 100 m and three straight segments of 30, 40 and 30 m.
    void Profil() {
        Wpisz(TZakladka::Wejscie, TEdytorId::Poczatek, {{2, "101"}, {3, "101"}, {4, "99"}}, "DANE_btnWejscieZmien");
        Wpisz(TZakladka::Wyjscie, TEdytorId::Koniec, {{2, "100"}, {3, "101"}, {4, "101"}}, "DANE_btnWyjscieZmien");
        for (const char* l : {"30", "40", "30"})
            Wpisz(TZakladka::Odcinki, TEdytorId::Odcinek, {{1, l}}, "DANE_btnOdcWprowadz");
        QCOMPARE(F().Dokument.Odcinki.size(), size_t(4));
        dialogi.komunikaty.clear();
    }
    QString Plik(const QString& nazwa, const std::string& tresc) {
        const QString p = katalog.filePath(nazwa);
        QFile f(p);
        f.open(QIODevice::WriteOnly);
        f.write(tresc.data(), qint64(tresc.size()));
        return p;
    }

    // A profile saved as `nazwa` and then changed, in a run killed before it was saved
    // again: its recovery copy stays in `folder`. Returns the changed segments.
    TOdcinki PorzuconyProfil(const QString& folder, const QString& nazwa) {
        Nowa(folder);
        Profil();
        dialogi.pliki = {katalog.filePath(nazwa).toStdString()};
        F().MENU_Plik_ZapiszJako->trigger();
        Zakladka(TZakladka::Odcinki);
        QTest::mouseClick(F().DANE_Selektory[2]->Strzalka(-1), Qt::LeftButton);
        Wpisz(TZakladka::Odcinki, TEdytorId::Odcinek, {{1, "12"}}, "DANE_btnOdcZmien");
        F().ZapiszOdzyskiwanie();
        F().Odzyskiwanie->Czekaj();
        const TOdcinki zmienione = F().Dokument.Odcinki;
        Zabij(*F().Odzyskiwanie);
        forma.reset();
        return zmienione;
    }
    // A process id that no process has any more.
    static qint64 MartwyProces() {
        const pid_t p = ::fork();
        if (p == 0) ::_exit(0);
        ::waitpid(p, nullptr, 0);
        return p;
    }
    // As a kill -9 leaves a program: its copy stays, and so does its lock file, which no
    // process holds any more.
    static void Zabij(TOdzyskiwanie& o) {
        o.Czekaj();
        QFile f(o.PlikBlokady());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray tresc = f.readAll();
        f.close();
        o.Porzuc();
        const qsizetype koniec = tresc.indexOf('\n');
        QVERIFY(koniec > 0);
        tresc.replace(0, koniec, QByteArray::number(MartwyProces()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(tresc);
    }
    // One step of the history: the vertical scale goes between 1:100 and 1:50.
    void Krok() {
        const int indeks = F().TOLP_cmbSkaPio->currentIndex() == 6 ? 4 : 6;
        F().TOLP_cmbSkaPio->setCurrentIndex(indeks);
        emit F().TOLP_cmbSkaPio->activated(indeks);
    }
    // A command that changes nothing (the scale chosen again): no step.
    void PolecenieBezZmiany() { emit F().TOLP_cmbSkaPio->activated(F().TOLP_cmbSkaPio->currentIndex()); }
    // The window's recovery copy.
    TDokument Kopia() {
        TDokument kopia;
        ZaladujProfil(F().Odzyskiwanie->PlikProfilu().toStdString(), kopia);
        return kopia;
    }

    static void UstawCzas(const QString& plik, const QDateTime& czas) {
        QFile f(plik);
        if (!f.open(QIODevice::ReadWrite) || !f.setFileTime(czas, QFileDevice::FileModificationTime))
            qFatal("cannot set the time of %s", qPrintable(plik));
    }

  private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        // Nothing a former run kept (recent files, the last folder) reaches these tests.
        UstawMiejsceUstawien(katalog.filePath("ustawienia"));
        miernik = std::make_unique<MiernikTekstu>();
    }
    void init() {
        dialogi = DialogiTestowe();
        Nowa();
    }
    void cleanup() {
        dialogi.odpowiedziZapisu = {TOdpowiedzZapisu::NieZapisuj};
        dialogi.odpowiedzi = {true};
        forma.reset();
    }

    // A typed but unconfirmed cell: the mouse and the keyboard give the same result, and
    // afterwards the cell shows what the model holds.
    void komorkaPoOperacjiPokazujeModel() {
        Profil();
        TEdytorWartosci* e = Edytor(TEdytorId::Odcinek);
        QTest::mouseClick(F().DANE_Selektory[2]->Strzalka(-1), Qt::LeftButton);
        QCOMPARE(F().Stan.Panel.OdcNumer.Pozycja, 3);
        KliknijWiersz(e, 1);
        Pisz(e, "60");
        Kliknij("DANE_btnOdcZmien");
        QCOMPARE(dialogi.komunikaty.size(), 1); // the length is cut to what is left
        QCOMPARE(F().Dokument.Odcinki[3].Dlugosc, 30.0);
        QCOMPARE(e->item(1, 1)->text(), QString("30,0"));
        QCOMPARE(e->Tekst(), QString("30,0"));
        // Appending past the exit: the next segment's cell shows the editor's text.
        QTest::mouseClick(F().DANE_Selektory[2]->Strzalka(1), Qt::LeftButton);
        KliknijWiersz(e, 1);
        Pisz(e, "25");
        Kliknij("DANE_btnOdcWprowadz");
        QCOMPARE(e->Tekst(), QString::fromStdString(F().Stan.Panel.Odcinek[1]));
        QCOMPARE(e->item(1, 1)->text(), e->Tekst());
    }

    // A menu command takes the open cell first: the import hangs the levels from the typed axis.
    void polecenieMenuBierzeOtwartaKomorke() {
        Zakladka(TZakladka::Wejscie);
        TEdytorWartosci* e = Edytor(TEdytorId::Poczatek);
        for (auto [w, t] : {std::pair{2, "101"}, std::pair{3, "101"}}) {
            KliknijWiersz(e, w);
            Pisz(e, t);
        }
        KliknijWiersz(e, 4);
        Pisz(e, "95,5");
        dialogi.pliki = {Plik("p.krw", Projekt{}.Korwit()).toStdString()};
        F().MENU_Plik_Importuj->trigger();
        QVERIFY2(F().Dokument.Odcinki.size() > 2, qPrintable(dialogi.komunikaty.join('|')));
        QCOMPARE(F().Dokument.Odcinki[1].WezelPoczatkowy.OsRury, 95.5);
        // A refused cell stops the command with its message.
        Zakladka(TZakladka::Odcinki);
        e = Edytor(TEdytorId::Odcinek);
        KliknijWiersz(e, 1);
        QTest::keyClick(e->Fokus(), Qt::Key_Backspace); // the selected text goes: an empty cell
        const size_t odcinki = F().Dokument.Odcinki.size();
        dialogi.komunikaty.clear();
        F().MENU_Zoom_Powieksz->trigger();
        QCOMPARE(dialogi.komunikaty, QStringList{"Pole „Długość w poziomie [m]” jest puste!"});
        QCOMPARE(F().TOLP_lblPow->text(), QString("100%"));
        QVERIFY(e->Pole()->hasFocus());
        QCOMPARE(F().Dokument.Odcinki.size(), odcinki);
    }

    // Entering a cell selects its text; Ctrl+A selects all; after a selector's arrow the
    // highlighted row takes the typing.
    void wejscieDoKomorkiZaznaczaTekst() {
        Zakladka(TZakladka::Wejscie);
        TEdytorWartosci* e = Edytor(TEdytorId::Poczatek);
        KliknijWiersz(e, 2);
        Pisz(e, "104,20");
        F().TOLP_edtPozPor->setFocus();
        QTest::mouseClick(e->Pole(), Qt::LeftButton, {}, QPoint(e->Pole()->width() - 3, 5));
        QCoreApplication::processEvents();
        QVERIFY(e->Pole()->hasFocus());
        QCOMPARE(e->Pole()->selectedText(), QString("104,20"));
        Pisz(e, "101.85");
        QCOMPARE(e->Tekst(), QString("101,85"));
        QTest::keyClick(e->Pole(), Qt::Key_A, Qt::ControlModifier);
        QCOMPARE(e->Pole()->selectedText(), QString("101,85"));
        Pisz(e, "7");
        QCOMPARE(e->Tekst(), QString("7"));
        // Ctrl+Z in a cell undoes the cell's typing, not a step of the document.
        QTest::keyClick(e->Pole(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(e->Tekst(), QString("101,85"));

        Profil();
        Wpisz(TZakladka::Teren, TEdytorId::Rzedna, {{1, "100"}, {2, "100"}, {3, "50"}}, "DANE_btnRzedWprowadz");
        QTest::mouseClick(F().DANE_Selektory[0]->Strzalka(-1), Qt::LeftButton);
        QCOMPARE(F().Stan.Panel.RzedNumer.Pozycja, 1);
        QTest::keyClicks(QApplication::focusWidget(), "99");
        TEdytorWartosci* t = Edytor(TEdytorId::Rzedna);
        QCOMPARE(t->Wiersz(), 1);
        QCOMPARE(t->Tekst(), QString("99"));
    }

    void nowyProfilNieZapisujeDoPoprzedniegoPliku() {
        Profil();
        const QString plik = katalog.filePath("a.wgf");
        dialogi.pliki = {plik.toStdString()};
        F().MENU_Plik_Zapisz->trigger();
        QVERIFY(QFile::exists(plik));
        QCOMPARE(F().windowTitle(), QString("WIERTOGRAF 2.1 otwarty plik: a.wgf"));
        F().MENU_Plik_Nowy->trigger();
        QCOMPARE(F().windowTitle(), QString("WIERTOGRAF 2.1"));
        Wpisz(TZakladka::Wyjscie, TEdytorId::Koniec, {{2, "50"}}, "DANE_btnWyjscieZmien");
        QCOMPARE(F().windowTitle(), QString("WIERTOGRAF 2.1 *"));
        const size_t okna = dialogi.okna.size();
        F().MENU_Plik_Zapisz->trigger(); // asks for a name; cancelled
        QCOMPARE(dialogi.okna.size(), okna + 1);
        QVERIFY(dialogi.okna.back().Zapis);
        TDokument z;
        ZaladujProfil(plik.toStdString(), z);
        QCOMPARE(z.Odcinki.size(), size_t(4));
    }

    void pytanieOZapis_data() {
        QTest::addColumn<QString>("polecenie");
        QTest::addColumn<int>("odpowiedz");
        for (const char* p : {"nowy", "otworz", "importuj", "zamknij"})
            for (int o : {int(TOdpowiedzZapisu::Zapisz), int(TOdpowiedzZapisu::NieZapisuj), int(TOdpowiedzZapisu::Anuluj)})
                QTest::newRow(qPrintable(QString("%1 %2").arg(p).arg(o))) << QString(p) << o;
    }
    void pytanieOZapis() {
        QFETCH(QString, polecenie);
        QFETCH(int, odpowiedz);
        Profil();
        const QString plik = katalog.filePath("zmieniony.wgf");
        dialogi.pliki = {plik.toStdString()};
        F().MENU_Plik_ZapiszJako->trigger();
        F().TOLP_cmbSkaPio->setCurrentIndex(4);
        emit F().TOLP_cmbSkaPio->activated(4);
        QCOMPARE(F().Dokument.SkalaPionowa, 50);
        QCOMPARE(F().windowTitle(), QString("WIERTOGRAF 2.1 otwarty plik: zmieniony.wgf *"));
        const TDokument przed = F().Dokument;

        dialogi.pytania.clear();
        dialogi.odpowiedziZapisu = {TOdpowiedzZapisu(odpowiedz)};
        dialogi.odpowiedzi = {true};
        if (polecenie == "nowy") F().MENU_Plik_Nowy->trigger();
        if (polecenie == "otworz") {
            dialogi.pliki = {WG_KATALOG_TESTOW "/files/dane/profil_21.wgf"};
            F().MENU_Plik_Otworz->trigger();
        }
        if (polecenie == "importuj") {
            dialogi.pliki = {Plik("p.krw", Projekt{}.Korwit()).toStdString()};
            F().MENU_Plik_Importuj->trigger();
        }
        if (polecenie == "zamknij") F().close();
        QCOMPARE(dialogi.pytaniaOZapis, QStringList{QString::fromUtf8(KomunikatPytanieOZapis)});
        QVERIFY(dialogi.pytania.isEmpty() || polecenie == "importuj"); // not the usual close question
        TDokument zapisany;
        ZaladujProfil(plik.toStdString(), zapisany);
        const bool zamkniete = !F().isVisible();
        if (TOdpowiedzZapisu(odpowiedz) == TOdpowiedzZapisu::Anuluj) {
            QVERIFY(F().Dokument == przed);
            QVERIFY(!zamkniete);
            QCOMPARE(zapisany.SkalaPionowa, 100);
        } else {
            QCOMPARE(zapisany.SkalaPionowa, TOdpowiedzZapisu(odpowiedz) == TOdpowiedzZapisu::Zapisz ? 50 : 100);
            if (polecenie == "zamknij") QVERIFY(zamkniete);
            else QVERIFY(!(F().Dokument.Odcinki == przed.Odcinki));
        }
    }

    void niezmienionyProfilMaZwyklePytanieOZamkniecie() {
        Profil();
        dialogi.odpowiedziZapisu = {TOdpowiedzZapisu::NieZapisuj};
        F().MENU_Plik_Nowy->trigger();
        dialogi.pytaniaOZapis.clear();
        dialogi.pytania.clear();
        dialogi.odpowiedzi = {false};
        F().close();
        QVERIFY(F().isVisible());
        QCOMPARE(dialogi.pytania, QStringList{"Zamknąć program? Pamiętaj o zapisaniu profilu!"});
        QVERIFY(dialogi.pytaniaOZapis.isEmpty());
    }

    void cofnijIPonowZMenuIKlawiszy() {
        Profil();
        QVERIFY(F().MENU_Edycja_Cofnij->isEnabled());
        QCOMPARE(F().MENU_Edycja_Cofnij->text().remove('&'), QString("Cofnij: wprowadzenie odcinka 3"));
        QCOMPARE(F().MENU_Edycja_Cofnij->shortcut(), QKeySequence(QKeySequence::Undo));
        QCOMPARE(F().MENU_Edycja_Ponow->shortcuts().value(0), QKeySequence("Ctrl+Y"));
        QCOMPARE(F().MENU_Edycja_Ponow->shortcuts().value(1), QKeySequence("Ctrl+Shift+Z"));
        Zakladka(TZakladka::Odcinki);
        QTest::mouseClick(F().DANE_Selektory[2]->Strzalka(-1), Qt::LeftButton);
        // The focus on the selector, no text field: Ctrl+Z is the document's.
        QTest::keyClick(F().DANE_Selektory[2], Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(F().Dokument.Odcinki.size(), size_t(3));
        QCOMPARE(F().MENU_Edycja_Ponow->text().remove('&'), QString("Ponów: wprowadzenie odcinka 3"));
        QCOMPARE(F().TekstPanelu(0), QString("Cofnięto: wprowadzenie odcinka 3"));
        // The selector showed segment 3, which is gone: it shows the next new one.
        QCOMPARE(F().Stan.Panel.OdcNumer, (TSelektor{3, 3}));
        QCOMPARE(F().DANE_pgcDane->currentIndex(), int(TZakladka::Odcinki));
        auto* ponow = qobject_cast<QToolButton*>(F().TOOL->widgetForAction(F().TOOL_btnPonow));
        QVERIFY(ponow && ponow->isEnabled());
        QTest::mouseClick(ponow, Qt::LeftButton);
        QCOMPARE(F().Dokument.Odcinki.size(), size_t(4));
        QVERIFY(!F().MENU_Edycja_Ponow->isEnabled());
        // Nothing to undo during title-block editing.
        std::ofstream(QDir(katalog.path()).filePath("tabelka.txt").toStdString()) << "253\r\n400\r\nINWESTOR\r\n";
        F().Dodajopisprofilu1->trigger();
        QVERIFY(F().Stan.Tabelka.TrybEdycji);
        QVERIFY(!F().MENU_Edycja_Cofnij->isEnabled());
    }

    // A copy written during one run, left behind by a crash, offered and restored at the next start.
    void odzyskanieProfiluPoAwarii() {
        Profil();
        const QString plik = katalog.filePath("droga.wgf");
        dialogi.pliki = {plik.toStdString()};
        F().MENU_Plik_ZapiszJako->trigger();
        QVERIFY(!F().Odzyskiwanie->MaKopie());
        Zakladka(TZakladka::Odcinki);
        QTest::mouseClick(F().DANE_Selektory[2]->Strzalka(-1), Qt::LeftButton);
        Wpisz(TZakladka::Odcinki, TEdytorId::Odcinek, {{1, "12"}}, "DANE_btnOdcZmien");
        QVERIFY(F().windowTitle().endsWith(" *"));
        // What the two-minute timer runs.
        QVERIFY(F().CzasomierzOdzyskiwania->isActive());
        QCOMPARE(F().CzasomierzOdzyskiwania->interval(), 120000);
        F().ZapiszOdzyskiwanie();
        QVERIFY(F().Odzyskiwanie->Czekaj());
        QVERIFY(F().Odzyskiwanie->MaKopie());
        const TOdcinki zmienione = F().Dokument.Odcinki;
        // Another program running meanwhile does not take this program's copy.
        {
            DialogiTestowe inne;
            TFORMA druga(inne, *miernik, katalog.path(), ',', nullptr, odzysk.path());
            QVERIFY(druga.Odzyskiwanie->Pozostawione().empty());
        }
        const QString blokada = F().Odzyskiwanie->PlikBlokady();
        Zabij(*F().Odzyskiwanie); // killed: the copy and the lock file stay
        forma.reset();
        QVERIFY(QFile::exists(blokada));

        dialogi = DialogiTestowe();
        dialogi.odpowiedzi = {true};
        Nowa();
        QVERIFY(F().ZaproponujOdzyskanie());
        QCOMPARE(dialogi.pytania.size(), 1);
        QVERIFY(dialogi.pytania[0].startsWith("Znaleziono niezapisany profil z "));
        QVERIFY(dialogi.pytania[0].endsWith(" (droga.wgf). Czy go przywrócić?"));
        QVERIFY(F().Dokument.Odcinki == zmienione);
        QCOMPARE(F().windowTitle(), QString("WIERTOGRAF 2.1 otwarty plik: droga.wgf *"));
        QCOMPARE(QString::fromStdString(F().Stan.Pliki.NazwaPliku), plik);
        // The old copy is gone, with its lock; this run keeps one of its own until the
        // profile is saved.
        F().Odzyskiwanie->Czekaj();
        QVERIFY(F().Odzyskiwanie->MaKopie());
        QVERIFY(F().Odzyskiwanie->Pozostawione().empty());
        QVERIFY(!QFile::exists(blokada));
        F().MENU_Plik_Zapisz->trigger();
        QVERIFY(!F().Odzyskiwanie->MaKopie());
        QVERIFY(!QFile::exists(F().Odzyskiwanie->PlikProfilu()));
    }

    // The recovery question as the user meets it: the real box, Enter takes "Tak".
    void odzyskaniePytaZTakDomyslnie() {
        QTemporaryDir folder;
        const TOdcinki zmienione = PorzuconyProfil(folder.path(), "droga.wgf");
        TDialogiQt prawdziwe;
        TFORMA okno(prawdziwe, *miernik, katalog.path(), ',', nullptr, folder.path());
        prawdziwe.UstawOkno(&okno);
        okno.resize(1100, 700);
        okno.show();
        QVERIFY(QTest::qWaitForWindowExposed(&okno));
        QString pytanie, domyslny, tytul;
        GdyOknoModalne([&](QWidget* w) {
            auto* pudelko = qobject_cast<QMessageBox*>(w);
            if (!pudelko) return;
            pytanie = pudelko->text();
            tytul = pudelko->windowTitle();
            domyslny = pudelko->defaultButton() ? pudelko->defaultButton()->text() : QString();
            QTest::keyClick(pudelko, Qt::Key_Return);
        });
        QVERIFY(okno.ZaproponujOdzyskanie());
        QVERIFY2(pytanie.startsWith("Znaleziono niezapisany profil z "), qPrintable(pytanie));
        QVERIFY(pytanie.endsWith(" (droga.wgf). Czy go przywrócić?"));
        QCOMPARE(tytul, QString("WIERTOGRAF 2.1"));
        QCOMPARE(domyslny, QString("Tak"));
        QVERIFY(okno.Dokument.Odcinki == zmienione);
        QCOMPARE(okno.windowTitle(), QString("WIERTOGRAF 2.1 otwarty plik: droga.wgf *"));
        okno.Odzyskiwanie->Czekaj();
        QVERIFY(okno.Odzyskiwanie->Pozostawione().empty());
        QVERIFY(okno.Odzyskiwanie->Zachowane().empty());
        // Other questions keep "Nie" preselected.
        GdyOknoModalne([&](QWidget* w) {
            auto* pudelko = qobject_cast<QMessageBox*>(w);
            domyslny = pudelko && pudelko->defaultButton() ? pudelko->defaultButton()->text() : QString();
            QTest::keyClick(w, Qt::Key_Return);
        });
        QVERIFY(!prawdziwe.Pytanie("Czy na pewno?"));
        QCOMPARE(domyslny, QString("Nie"));
    }

    // "Nie" loses nothing: the copy waits, renamed in its folder, in "Plik" -> "Odzyskane
    // profile ...", which opens it as the start would have, after the save question.
    void odrzuconaKopiaCzekaWOdzyskanychProfilach() {
        QTemporaryDir folder;
        const TOdcinki zmienione = PorzuconyProfil(folder.path(), "droga.wgf");
        const QDir d(folder.path());
        dialogi = DialogiTestowe();
        dialogi.odpowiedzi = {false};
        Nowa(folder.path());
        QVERIFY(!F().ZaproponujOdzyskanie());
        QCOMPARE(dialogi.pytania.size(), 1);
        QVERIFY(F().Dokument.Odcinki.empty());
        // Only this run's lock is left of the program's current names.
        QCOMPARE(d.entryList({"profil-*"}, QDir::Files),
                 QStringList{QFileInfo(F().Odzyskiwanie->PlikProfilu()).completeBaseName() + ".lock"});
        const QStringList zachowane = d.entryList({"zachowany-*"}, QDir::Files, QDir::Name);
        QCOMPARE(zachowane.size(), 2);
        QVERIFY(zachowane[0].endsWith(".txt") && zachowane[1].endsWith(".wgf"));
        QCOMPARE(zachowane[0].chopped(4), zachowane[1].chopped(4));
        // Not offered again at the next start, and still kept.
        dialogi.pytania.clear();
        Nowa(folder.path());
        QVERIFY(!F().ZaproponujOdzyskanie());
        QVERIFY(dialogi.pytania.isEmpty());
        QCOMPARE(d.entryList({"zachowany-*"}, QDir::Files, QDir::Name), zachowane);

        // Closing the list opens nothing.
        F().MENU_Plik_Odzyskane->trigger();
        QCOMPARE(dialogi.listyOdzyskanych.size(), size_t(1));
        QVERIFY(F().Dokument.Odcinki.empty());
        QCOMPARE(dialogi.opisyOdzyskanych.mid(0, 4),
                 QStringList({"Odzyskane profile", "Odzyskane profile", "Otwórz", "Zamknij"}));
        QVERIFY(dialogi.opisyOdzyskanych[4].endsWith(QDir::toNativeSeparators(folder.path())));

        // A changed profile in the window: the save question comes first; "Anuluj" keeps it.
        Profil();
        const TOdcinki biezace = F().Dokument.Odcinki;
        dialogi.wierszOdzyskanego = 0;
        dialogi.odpowiedziZapisu = {TOdpowiedzZapisu::Anuluj};
        F().MENU_Plik_Odzyskane->trigger();
        QCOMPARE(dialogi.pytaniaOZapis.size(), 1);
        QVERIFY(F().Dokument.Odcinki == biezace);
        QCOMPARE(d.entryList({"zachowany-*"}, QDir::Files, QDir::Name), zachowane);

        dialogi.odpowiedziZapisu = {TOdpowiedzZapisu::NieZapisuj};
        F().MENU_Plik_Odzyskane->trigger();
        QCOMPARE(dialogi.pytaniaOZapis.size(), 2);
        const std::vector<TOdzyskanyProfil>& lista = dialogi.listyOdzyskanych.back();
        QCOMPARE(lista.size(), size_t(1));
        QCOMPARE(QString::fromStdString(lista[0].Profil), QString("droga.wgf"));
        QCOMPARE(QString::fromStdString(lista[0].Sciezka), katalog.filePath("droga.wgf"));
        QVERIFY2(QRegularExpression(R"(^\d\d\.\d\d\.\d{4}, \d\d:\d\d$)")
                     .match(QString::fromStdString(lista[0].Czas))
                     .hasMatch(),
                 lista[0].Czas.c_str());
        QVERIFY(F().Dokument.Odcinki == zmienione);
        QCOMPARE(F().windowTitle(), QString("WIERTOGRAF 2.1 otwarty plik: droga.wgf *"));
        QCOMPARE(QString::fromStdString(F().Stan.Pliki.NazwaPliku), katalog.filePath("droga.wgf"));
        // The copy is now this run's own; the kept one is gone.
        QVERIFY(F().Odzyskiwanie->MaKopie());
        QVERIFY(QFile::exists(F().Odzyskiwanie->PlikProfilu()));
        QVERIFY(d.entryList({"zachowany-*"}, QDir::Files).isEmpty());
        F().MENU_Plik_Odzyskane->trigger();
        QCOMPARE(dialogi.komunikaty, QStringList{QString::fromUtf8(KomunikatBrakOdzyskanych)});
        QCOMPARE(dialogi.listyOdzyskanych.size(), size_t(3));
        forma.reset(); // its lock lies in the folder
    }

    // The real list with the keyboard: the newest row is current, Down and Enter open the next.
    void listaOdzyskanychZKlawiatury() {
        const std::vector<TOdzyskanyProfil> kopie = {{"02.03.2025, 10:15", "b.wgf", "/x/b.wgf"},
                                                     {"01.03.2025, 09:00", "„nowy profil”", ""}};
        TDialogiQt prawdziwe;
        QString biezacy;
        GdyOknoModalne([&](QWidget* w) {
            auto* lista = w->findChild<QTreeWidget*>("Lista");
            if (!lista) return;
            biezacy = lista->currentItem() ? lista->currentItem()->text(1) : QString();
            QTest::keyClick(lista, Qt::Key_Down);
            QTest::keyClick(lista, Qt::Key_Return);
        });
        QCOMPARE(prawdziwe.WybierzOdzyskany(kopie, "/x"), std::optional<size_t>(1));
        QCOMPARE(biezacy, QString("b.wgf"));
        GdyOknoModalne([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
        QCOMPARE(prawdziwe.WybierzOdzyskany(kopie, "/x"), std::optional<size_t>());
    }

    // At a start, a copy kept past its 14 days goes; a younger one stays, and no file of
    // the folder that the program did not make is touched, however like its names.
    void staraKopiaZnikaObcePlikiZostaja() {
        QTemporaryDir folder;
        const QDir d(folder.path());
        PorzuconyProfil(folder.path(), "stary.wgf");
        PorzuconyProfil(folder.path(), "mlody.wgf");
        dialogi = DialogiTestowe();
        dialogi.odpowiedzi = {false, false};
        Nowa(folder.path());
        QVERIFY(!F().ZaproponujOdzyskanie());
        QCOMPARE(dialogi.pytania.size(), 2);
        const std::vector<TOdzyskiwanie::TKopia> zachowane = F().Odzyskiwanie->Zachowane();
        QCOMPARE(zachowane.size(), size_t(2));
        const QDateTime teraz = QDateTime::currentDateTime();
        for (const TOdzyskiwanie::TKopia& k : zachowane) {
            const int dni = QFileInfo(k.NazwaPliku).fileName() == "stary.wgf" ? 15 : 13;
            for (const QString& plik : {k.Profil, k.Opis}) UstawCzas(plik, teraz.addDays(-dni));
        }
        const QStringList obce = {"notatki.txt",       "profil-stary.wgf",  "profil-stary.txt",
                                  "zachowany-x-2.wgf", "Zachowany-1-2.wgf", "zachowany-1-2.lock",
                                  "profil-1-2.WGF",    "zachowany-1-2",     "zachowany-1-2-3.txt",
                                  "zachowany-1-2.wgf.bak"};
        for (const QString& nazwa : obce) {
            QFile f(d.filePath(nazwa));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Written as the program writes a side file, and made old.
            f.write(teraz.addDays(-40).toString(Qt::ISODate).toUtf8() + "\nobcy.wgf\n");
            f.close();
            UstawCzas(d.filePath(nazwa), teraz.addDays(-40));
        }
        dialogi.pytania.clear();
        Nowa(folder.path());
        QVERIFY(!F().ZaproponujOdzyskanie());
        QVERIFY2(dialogi.pytania.isEmpty(), qPrintable(dialogi.pytania.join('|')));
        const std::vector<TOdzyskiwanie::TKopia> pozostale = F().Odzyskiwanie->Zachowane();
        QCOMPARE(pozostale.size(), size_t(1));
        QCOMPARE(QFileInfo(pozostale[0].NazwaPliku).fileName(), QString("mlody.wgf"));
        for (const TOdzyskiwanie::TKopia& k : zachowane) {
            const bool stary = QFileInfo(k.NazwaPliku).fileName() == "stary.wgf";
            QCOMPARE(QFile::exists(k.Profil), !stary);
            QCOMPARE(QFile::exists(k.Opis), !stary);
        }
        for (const QString& nazwa : obce) QVERIFY2(QFile::exists(d.filePath(nazwa)), qPrintable(nazwa));
        dialogi.wierszOdzyskanego = 0;
        F().MENU_Plik_Odzyskane->trigger();
        QCOMPARE(dialogi.listyOdzyskanych.back().size(), size_t(1));
        QCOMPARE(QString::fromStdString(dialogi.listyOdzyskanych.back()[0].Profil), QString("mlody.wgf"));
        QCOMPARE(QFileInfo(QString::fromStdString(F().Stan.Pliki.NazwaPliku)).fileName(),
                 QString("mlody.wgf"));
        forma.reset(); // its lock lies in the folder
    }

    // A left copy that does not read is reported with its reason under the message, as
    // the command line gives it; a pipe in its place is refused without waiting on it.
    void kopiaKtoraSieNieWczytujePodajePowod_data() {
        QTest::addColumn<bool>("potok");
        QTest::newRow("damaged copy") << false;
        QTest::newRow("a pipe in place of the copy") << true;
    }
    void kopiaKtoraSieNieWczytujePodajePowod() {
        QFETCH(bool, potok);
        const QString id = potok ? "profil-1-2" : "profil-1-3";
        const QString kopia = QDir(odzysk.path()).filePath(id + ".wgf");
        if (potok)
            QCOMPARE(::mkfifo(kopia.toLocal8Bit().constData(), 0644), 0);
        else
            std::ofstream(kopia.toStdString(), std::ios::binary) << "WIERTOGRAF 9.9\r\n";
        std::ofstream(QDir(odzysk.path()).filePath(id + ".txt").toStdString()) << "2024-05-06T07:08:09\n\n";
        dialogi.odpowiedzi = {true};
        ::alarm(60); // a reader waiting on the pipe ends the test instead of hanging it
        QVERIFY(!F().ZaproponujOdzyskanie());
        ::alarm(0);
        QCOMPARE(dialogi.pytania.size(), 1);
        const QString powod = potok ? ": to nie jest zwykły plik" : ", nierozpoznany wiersz wersji „WIERTOGRAF 9.9”";
        QCOMPARE(dialogi.komunikaty, QStringList({"Błąd odczytu pliku!\n" + kopia + powod}));
        QVERIFY(F().Dokument.Odcinki.empty());
    }

    // A recovery copy that cannot be written: the status bar says so, the message with
    // the system's reason comes once, the next step (or the timer) tries again, and the
    // warning goes when a write succeeds. The folder lies under a regular file (which no
    // user, root included, can make a folder in), or the disk is full.
    void kopiaNieDoZapisania_data() {
        QTest::addColumn<bool>("pelnyDysk");
        QTest::addColumn<bool>("czasomierz");
        QTest::addColumn<QString>("przyczyna");
        QTest::newRow("folder pod plikiem, ponownie po kroku") << false << false << PrzyczynaNieKatalog;
        QTest::newRow("folder pod plikiem, ponownie z czasomierza") << false << true << PrzyczynaNieKatalog;
        QTest::newRow("pełny dysk, ponownie po kroku") << true << false << PrzyczynaBrakMiejsca;
        QTest::newRow("pełny dysk, ponownie z czasomierza") << true << true << PrzyczynaBrakMiejsca;
    }
    void kopiaNieDoZapisania() {
        QFETCH(bool, pelnyDysk);
        QFETCH(bool, czasomierz);
        QFETCH(QString, przyczyna);
        QTemporaryDir miejsce;
        const QString plik = miejsce.filePath("plik");
        QVERIFY(QFile(plik).open(QIODevice::WriteOnly));
        Nowa(pelnyDysk ? miejsce.filePath("odzysk") : plik + "/odzysk");
        int proby = 0;
        const FunkcjaZapisu pelny = [&proby](int, const char*, size_t) -> long {
            ++proby;
            errno = ENOSPC;
            return -1;
        };
        Profil();
        const uint16_t skala = F().Dokument.SkalaPionowa;
        if (pelnyDysk) {
            // An earlier copy was written; then the disk filled up.
            F().ZapiszOdzyskiwanie();
            QVERIFY(F().Odzyskiwanie->Czekaj());
            QCOMPARE(Kopia().SkalaPionowa, skala);
            F().Odzyskiwanie->UstawZapis(pelny);
        }
        Krok();
        F().ZapiszOdzyskiwanie(); // what the two-minute timer runs
        const QString ostrzezenie = QString::fromUtf8(StatusBleduOdzyskiwania);
        QTRY_COMPARE(F().TekstPanelu(2), ostrzezenie);
        // It fits its panel of the status bar.
        QVERIFY(F().STAN[2]->fontMetrics().horizontalAdvance(ostrzezenie) <=
                F().STAN[2]->contentsRect().width());
        const QStringList komunikat = {QString::fromUtf8("Nie można zapisać kopii odzyskiwania: ") + przyczyna +
                                       QString::fromUtf8(". Zapisz profil.")};
        QCOMPARE(dialogi.komunikaty, komunikat);
        QVERIFY(!F().Odzyskiwanie->Oczekuje());
        if (pelnyDysk) {
            // The earlier copy is untouched, and older than the profile: as told.
            QVERIFY(proby > 0);
            QCOMPARE(Kopia().SkalaPionowa, skala);
            QVERIFY(F().Dokument.SkalaPionowa != skala);
        }

        // A command that is no step writes nothing; the next step tries again, which fails
        // again: the warning stays, the message is not repeated.
        PolecenieBezZmiany();
        QVERIFY(!F().Odzyskiwanie->Oczekuje());
        const int probyPrzed = proby;
        Krok();
        QVERIFY(F().Odzyskiwanie->Oczekuje());
        F().Odzyskiwanie->Czekaj();
        QTRY_VERIFY(!F().Odzyskiwanie->Oczekuje());
        QCOMPARE(F().TekstPanelu(2), ostrzezenie);
        QCOMPARE(dialogi.komunikaty, komunikat);
        if (pelnyDysk) QVERIFY(proby > probyPrzed);

        // The folder can be written again: the next step, or the timer without one, writes
        // the profile as it is, under this program's lock; the warning goes.
        if (pelnyDysk)
            F().Odzyskiwanie->UstawZapis({});
        else
            QVERIFY(QFile::remove(plik));
        if (czasomierz)
            F().ZapiszOdzyskiwanie();
        else
            Krok();
        QTRY_COMPARE(F().TekstPanelu(2), QString());
        QVERIFY(F().Odzyskiwanie->Czekaj());
        QVERIFY(Kopia().Odcinki == F().Dokument.Odcinki);
        QCOMPARE(Kopia().SkalaPionowa, F().Dokument.SkalaPionowa);
        QVERIFY(QFile::exists(F().Odzyskiwanie->PlikBlokady()));
        QCOMPARE(dialogi.komunikaty, komunikat);
        QCOMPARE(F().STAN[2]->accessibleName(), QString::fromUtf8("Stan kopii odzyskiwania"));
        forma.reset(); // its files lie in the folder
    }

    // The folder removed while the program runs: the next copy makes it again, with the
    // lock, and nothing needs to be told.
    void usunietyFolderPowstajeZnowu() {
        QTemporaryDir miejsce;
        const QString folder = miejsce.filePath("odzysk");
        Nowa(folder);
        Profil();
        QVERIFY(QFile::exists(F().Odzyskiwanie->PlikBlokady()));
        QVERIFY(QDir(folder).removeRecursively());
        F().ZapiszOdzyskiwanie();
        QVERIFY(F().Odzyskiwanie->Czekaj());
        QVERIFY(Kopia().Odcinki == F().Dokument.Odcinki);
        QVERIFY(QFile::exists(F().Odzyskiwanie->PlikBlokady()));
        QTRY_VERIFY(!F().Odzyskiwanie->Oczekuje());
        QVERIFY(dialogi.komunikaty.isEmpty());
        QCOMPARE(F().TekstPanelu(2), QString());
        forma.reset();
    }

    // Locks of programs that are gone go with their copies: a copy restored or declined
    // takes its lock along, a killed program that had no copy leaves none for good. The
    // lock of a program still running and every name the program does not make stay.
    void martweBlokadyZnikaja_data() {
        QTest::addColumn<bool>("przywroc");
        QTest::newRow("kopia przywrócona") << true;
        QTest::newRow("kopia odłożona") << false;
    }
    void martweBlokadyZnikaja() {
        QFETCH(bool, przywroc);
        QTemporaryDir folder;
        const QDir d(folder.path());
        PorzuconyProfil(folder.path(), "droga.wgf");
        // A program killed with nothing to recover, and a side file alone, of a program
        // killed while it removed its copy.
        Nowa(folder.path());
        Zabij(*F().Odzyskiwanie);
        forma.reset();
        const QString samOpis = d.filePath(QStringLiteral("profil-%1-7.txt").arg(MartwyProces()));
        QVERIFY(QFile(samOpis).open(QIODevice::WriteOnly));
        QCOMPARE(d.entryList({"profil-*.lock"}, QDir::Files).size(), 2);
        // A program still running, without a copy.
        TOdzyskiwanie zywy(folder.path());
        const QStringList obce = {"profil-1-2.lock.bak", "profil-x-2.lock", "zachowany-1-2.lock", "Profil-1-2.lock",
                                  "profil-1-2-3.lock"};
        for (const QString& nazwa : obce) QVERIFY(QFile(d.filePath(nazwa)).open(QIODevice::WriteOnly));

        dialogi = DialogiTestowe();
        dialogi.odpowiedzi = {przywroc};
        Nowa(folder.path());
        QCOMPARE(F().ZaproponujOdzyskanie(), przywroc);
        F().Odzyskiwanie->Czekaj();
        QStringList blokady = {QFileInfo(zywy.PlikBlokady()).fileName(),
                               QFileInfo(F().Odzyskiwanie->PlikBlokady()).fileName()};
        blokady.sort();
        QStringList wlasne = d.entryList({"profil-*.lock"}, QDir::Files, QDir::Name);
        for (const QString& nazwa : obce) wlasne.removeAll(nazwa);
        QCOMPARE(wlasne, blokady);
        QVERIFY(!QFile::exists(samOpis));
        // Of the program's current names only the two programs' locks are left, and this
        // run's copy of the restored profile.
        QStringList biezace = d.entryList({"profil-*"}, QDir::Files, QDir::Name);
        for (const QString& nazwa : obce) biezace.removeAll(nazwa);
        QStringList oczekiwane = blokady;
        const QString id = QFileInfo(F().Odzyskiwanie->PlikProfilu()).completeBaseName();
        if (przywroc) oczekiwane << id + ".txt" << id + ".wgf";
        oczekiwane.sort();
        QCOMPARE(biezace, oczekiwane);
        QCOMPARE(d.entryList({"zachowany-*.wgf"}, QDir::Files).size(), przywroc ? 0 : 1);
        QCOMPARE(QFile::exists(F().Odzyskiwanie->PlikProfilu()), przywroc);
        for (const QString& nazwa : obce) QVERIFY2(QFile::exists(d.filePath(nazwa)), qPrintable(nazwa));
        forma.reset();
    }

    void dziesiatyKrokZapisujeKopie() {
        Profil();
        F().Odzyskiwanie->Usun();
        // A new profile's steps: the tenth one since the copy was last written writes it.
        for (int i = 0; i < 9 && !F().Odzyskiwanie->MaKopie(); ++i) {
            const int indeks = i % 2 ? 6 : 4;
            F().TOLP_cmbSkaPio->setCurrentIndex(indeks);
            emit F().TOLP_cmbSkaPio->activated(indeks);
        }
        QVERIFY(F().Odzyskiwanie->MaKopie());
        F().Odzyskiwanie->Czekaj();
        TDokument kopia;
        ZaladujProfil(F().Odzyskiwanie->PlikProfilu().toStdString(), kopia);
        QCOMPARE(kopia.Odcinki, F().Dokument.Odcinki);
        // "Nowy profil" removes it.
        dialogi.odpowiedziZapisu = {TOdpowiedzZapisu::NieZapisuj};
        F().MENU_Plik_Nowy->trigger();
        QVERIFY(!QFile::exists(F().Odzyskiwanie->PlikProfilu()));
    }
};

QTEST_MAIN(HistoriaOknaTest)
#include "HistoriaOknaTest.moc"
