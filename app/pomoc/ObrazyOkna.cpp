/*
 * Drives a real TFORMA window the way a user would, to get the pictures for the manual. Every
 * message the window shows is recorded as an error, and every question is answered yes. Uzytkownik
 * turns tab changes, row picks, typing and button presses into mouse and key events on the form's
 * widgets. ZrobObrazyOkna enters one profile tab by tab, confirming each tab with its button, and
 * grabs the window after each step. Later pictures therefore show everything entered before them,
 * and the vector keeps the order in which the pictures were taken.
 */
#include "app/pomoc/ObrazyOkna.h"

#include "app/Dialogi.h"
#include "app/EdytorWartosci.h"
#include "app/Forma.h"
#include "graphics/Malowanie.h"
#include "graphics/MiernikTekstu.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace wg {

namespace {

// Nothing is asked in the walk-through; every message is an error of the walk-through.
class DialogiObrazow : public TDialogi {
  public:
    // A reference to the caller's list, which must outlive this object; the caller treats a
    // non-empty list as a failed run.
    QStringList& Bledy;
    explicit DialogiObrazow(QStringList& b) : Bledy(b) {}
    void Komunikat(const std::string& t) override { Bledy << QString::fromStdString(t); }
    // Answering yes lets every confirmation pass without stopping the walk-through; no file is
    // ever picked, since WybierzPlik returns nullopt.
    bool Pytanie(const std::string&) override { return true; }
    std::optional<std::string> WybierzPlik(const TOknoPliku&) override { return std::nullopt; }
    bool OtworzDokument(const std::string&) override { return true; }
};

// Typing: Qt's test keys know only ASCII, so Polish letters come as key events that carry
// just their text, as an input method delivers them.
void Pisz(QWidget* w, const QString& tekst) {
    for (QChar z : tekst) {
        // ASCII characters go through QTest::keyClick via toLatin1. Others, such as "ą", go as a
        // KeyPress/KeyRelease pair with Qt::Key_unknown and only the text set.
        if (z.unicode() < 0x80) {
            QTest::keyClick(w, z.toLatin1());
            continue;
        }
        QKeyEvent nacisniety(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(z));
        QKeyEvent puszczony(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(z));
        QApplication::sendEvent(w, &nacisniety);
        QApplication::sendEvent(w, &puszczony);
    }
}

// The user's actions on the window: tabs, rows, typing, picks and buttons.
class Uzytkownik {
  public:
    explicit Uzytkownik(TFORMA& f) : f_(f) {}

    void Zakladka(int indeks) {
        QTabBar* pasek = f_.DANE_pgcDane->tabBar();
        // Clicks the centre of the tab's rectangle, so the switch goes through the tab bar's mouse
        // handling rather than setting the index directly.
        QTest::mouseClick(pasek, Qt::LeftButton, {}, pasek->tabRect(indeks).center());
    }
    TEdytorWartosci* Edytor(const char* nazwa) { return f_.findChild<TEdytorWartosci*>(nazwa); }
    void Wiersz(TEdytorWartosci* e, int wiersz) {
        // Clicks the centre of the row's first-column cell, which selects the row and opens
        // whatever editor the row uses.
        QTest::mouseClick(e->viewport(), Qt::LeftButton, {}, e->visualRect(e->model()->index(wiersz, 0)).center());
    }
    // Replaces the row's value by typing, as the user selects the cell's text and types.
    void Wpisz(const char* edytor, int wiersz, const QString& tekst) {
        TEdytorWartosci* e = Edytor(edytor);
        Wiersz(e, wiersz);
        // Types only if the row shows a visible edit field after the click; otherwise nothing is
        // entered. selectAll makes the typed text replace the old value instead of adding to it.
        if (e->Pole() && e->Pole()->isVisible()) {
            e->Pole()->selectAll();
            Pisz(e->Pole(), tekst);
        }
    }
    void Wybierz(const char* edytor, int wiersz, const QString& pozycja) {
        TEdytorWartosci* e = Edytor(edytor);
        Wiersz(e, wiersz);
        QComboBox* l = e->Lista();
        // If the row has no list, or the item is not in it, nothing is changed.
        const int i = l ? l->findText(pozycja) : -1;
        if (i < 0) return;
        l->setCurrentIndex(i);
        // setCurrentIndex alone does not emit activated, Qt's user-choice signal, so it is emitted
        // by hand.
        emit l->activated(i);
    }
    void Przycisk(const char* nazwa) {
        if (QPushButton* b = f_.findChild<QPushButton*>(nazwa)) QTest::mouseClick(b, Qt::LeftButton);
    }
    QImage Obraz() {
        // The 20 ms wait lets pending events and repaints run, so the grab shows the state after
        // the last action.
        QTest::qWait(20);
        return f_.grab().toImage();
    }

  private:
    TFORMA& f_;
};

} // namespace

std::vector<TObrazOkna> ZrobObrazyOkna(const QString& katalogProgramu, QStringList& bledy) {
    MiernikTekstu miernik;
    DialogiObrazow dialogi(bledy);
    TFORMA forma(dialogi, miernik, katalogProgramu, ',');
    // A fixed size gives pictures of the same size on every run.
    forma.resize(1280, 760);
    forma.show();
    QApplication::setActiveWindow(&forma);
    // A window that is not exposed is recorded as an error, but the walk-through still goes on.
    if (!QTest::qWaitForWindowExposed(&forma)) bledy << QStringLiteral("okno nie zostało pokazane");
    Uzytkownik u(forma);
    std::vector<TObrazOkna> obrazy;
    // Taken before the zoom-out and before any data is entered.
    obrazy.push_back({"okno_puste.png", u.Obraz()});
    // The whole height of the drawing in view.
    for (int i = 0; i < 3; ++i) forma.MENU_Zoom_Pomniejsz->trigger();

    // The first profile: a water main under a county road and a ditch.
    u.Zakladka(0);
    u.Wpisz("DANE_vleRura", 0, "PE100RC SDR11");
    u.Wpisz("DANE_vleRura", 1, "225");
    u.Wpisz("DANE_vleRura", 2, "225");
    u.Przycisk("DANE_btnRuraZmien");
    obrazy.push_back({"krok_rura.png", u.Obraz()});

    u.Zakladka(1);
    u.Wpisz("DANE_vlePoczatek", 0, "Punkt wejścia W1");
    u.Wpisz("DANE_vlePoczatek", 1, "Dz. nr 112/4");
    u.Wpisz("DANE_vlePoczatek", 2, "104,20");
    u.Wpisz("DANE_vlePoczatek", 3, "104,20");
    u.Wpisz("DANE_vlePoczatek", 4, "102,90");
    u.Wybierz("DANE_vlePoczatek", 5, "Tak");
    u.Wpisz("DANE_vlePoczatek", 6, "1,80");
    u.Wpisz("DANE_vlePoczatek", 7, "Komora startowa 4,0x2,5 m");
    u.Przycisk("DANE_btnWejscieZmien");
    obrazy.push_back({"krok_wejscie.png", u.Obraz()});

    u.Zakladka(2);
    u.Wpisz("DANE_vleKoniec", 0, "Punkt wyjścia W2");
    u.Wpisz("DANE_vleKoniec", 1, "Dz. nr 98/1");
    u.Wpisz("DANE_vleKoniec", 2, "150");
    u.Wpisz("DANE_vleKoniec", 3, "103,40");
    u.Wpisz("DANE_vleKoniec", 4, "103,40");
    u.Wybierz("DANE_vleKoniec", 5, "Tak");
    u.Wpisz("DANE_vleKoniec", 6, "1,50");
    u.Wpisz("DANE_vleKoniec", 7, "Komora odbiorcza 3,0x2,0 m");
    u.Przycisk("DANE_btnWyjscieZmien");
    obrazy.push_back({"krok_wyjscie.png", u.Obraz()});

    u.Zakladka(3);
    const char* const rzedne[][3] = {{"104,00", "104,00", "18"},  {"104,60", "104,60", "30"},
                                     {"104,75", "104,75", "38"},  {"104,60", "104,60", "46"},
                                     {"103,70", "103,70", "55"},  {"102,30", "102,30", "70"},
                                     {"101,10", "101,10", "76"},  {"102,20", "102,20", "82"},
                                     {"102,90", "103,30", "100"}, {"103,00", "103,40", "125"}};
    for (const auto& r : rzedne) {
        // Each ordinate fills rows 1 to 3; row 0 is never typed into.
        for (int i = 0; i < 3; ++i) u.Wpisz("DANE_vleRzedna", i + 1, r[i]);
        u.Przycisk("DANE_btnRzedWprowadz");
    }
    obrazy.push_back({"krok_teren.png", u.Obraz()});

    u.Zakladka(4);
    u.Wybierz("DANE_vleWoda", 0, "Tak");
    u.Wpisz("DANE_vleWoda", 1, "100,60");
    u.Wybierz("DANE_vleWoda", 2, "Tak");
    u.Wpisz("DANE_vleWoda", 3, "101,60");
    u.Przycisk("DANE_btnWodaZmien");
    obrazy.push_back({"krok_woda.png", u.Obraz()});

    u.Zakladka(5);
    const char* const kolizje[][4] = {{"Gazociąg PE 110", "110", "103,30", "24"},
                                      {"Kanalizacja deszczowa DN400", "400", "102,50", "50"},
                                      {"Wodociąg PE 160", "160", "101,60", "112"}};
    for (const auto& c : kolizje) {
        for (int i = 0; i < 4; ++i) u.Wpisz("DANE_vleKolizja", i + 1, c[i]);
        u.Przycisk("DANE_btnKolWprowadz");
    }
    obrazy.push_back({"krok_kolizje.png", u.Obraz()});

    u.Zakladka(6);
    const char* const odcinki[][3] = {{"10", "8", "8"}, {"30", "8", "0"}, {"45", "0", "0"}, {"30", "0", "-4"},
                                      {"35", "-4", "-4"}};
    bool pierwszy = true;
    for (const auto& o : odcinki) {
        u.Wpisz("DANE_vleOdcinek", 1, o[0]);
        if (pierwszy) u.Wpisz("DANE_vleOdcinek", 2, o[1]); // later ones start at the previous end
        u.Wpisz("DANE_vleOdcinek", 3, o[2]);
        u.Przycisk("DANE_btnOdcWprowadz");
        pierwszy = false;
        // Only after the first segment is the last picture krok_kolizje.png, so krok_odcinek1.png
        // is taken once. After that the last name is krok_odcinek1.png and the test fails.
        if (obrazy.back().Nazwa == "krok_kolizje.png") obrazy.push_back({"krok_odcinek1.png", u.Obraz()});
    }
    obrazy.push_back({"krok_odcinki.png", u.Obraz()});

    // The title block in its editing mode, then the drawing options.
    forma.Dodajopisprofilu1->trigger();
    // The title block stands beyond the end of the profile: scrolled into view.
    if (const QWidget* memo = forma.findChild<QWidget*>("Tytul")) {
        // Pixels by which the title block's right edge, plus 30, overshoots PROF. Example: x 1500,
        // width 200, PROF 1000 gives 1500 + 200 + 30 − 1000 = 730, converted by JednostkiNaPiksel
        // into scroll-bar units.
        const int piksele = memo->x() + memo->width() + 30 - forma.PROF->width();
        if (piksele > 0)
            forma.PROF_scbPoziom->setValue(forma.PROF_scbPoziom->value() + int(piksele * JednostkiNaPiksel));
    }
    obrazy.push_back({"tabelka.png", u.Obraz()});
    // Pressed only after tabelka.png is grabbed, so that picture shows the state Dodajopisprofilu1
    // set.
    u.Przycisk("But_TrybEdycTab");
    forma.MENU_Narzedzia_Opcje->trigger();
    obrazy.push_back({"opcje.png", u.Obraz()});
    return obrazy;
}

} // namespace wg
