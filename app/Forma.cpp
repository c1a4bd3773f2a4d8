/*
 * The main window: the constructor builds the menus, the toolbar, the scale bar, the status bar,
 * the profile view with its scroll bars and the floating panels on one central widget. After that
 * it loads the model, the recent-file list and the remembered folder, and starts the recovery
 * timer. Menu and toolbar items run TFORMA handlers through PodepnijPolecenie or
 * PodepnijPrzelacznik. The entry/ code reaches the window back through Komunikat, Pytanie,
 * WybierzPlik, Status, Skale and similar calls, which pass on to the TDialogi or set widgets.
 * Activation and closing follow a fixed order: showEvent runs FormActivate once, later activations
 * only show the state again, and closeEvent removes the recovery copy only after FormCloseQuery
 * agrees.
 */
#include "app/Forma.h"
#include "app/PanelSprawdzenia.h"
#include "app/RysunkiOkna.h"
#include "app/PlanOkna.h"

#include "malowanie/PlotnoQt.h"
#include "malowanie/RejestryWektorowe.h"
#include "app/UchwytTabelki.h"
#include "app/Ustawienia.h"
#include "app/Zasoby.h"
#include "entry/Edycja.h"
#include "entry/KomendyPlikow.h"
#include "entry/Niewprowadzone.h"
#include "entry/PanelDanych.h"
#include "entry/PasekSkali.h"
#include "entry/TabelkaOpisowa.h"
#include "files/PlikiProgramu.h"
#include "podstawa/Komunikaty.h"
#include "graphics/Malowanie.h"
#include "podstawa/Zaokraglanie.h"
#include "model/Generowanie.h"
#include "model/Liczby.h"
#include "model/WrysujTab.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace wg {

namespace {

// Used twice: as the window's first title and as the name label of the About panel.
const char* const TytulProgramu = "WIERTOGRAF 2.1";

// Fixed places of the bars (window pixels).
constexpr int WysokoscPaskow = 28;
// The toolbar spans x 0 to 380 and the scale bar starts at 378, so the two overlap by 2 pixels.
// Both are WysokoscPaskow high, and FormResize places the profile view just below that height.
constexpr QRect MiejsceNarzedzi(0, 0, 380, WysokoscPaskow);
constexpr QRect MiejscePaskaSkali(378, 0, 556, WysokoscPaskow);

// There are 17 items, which matches setMaxVisibleItems(17), so the whole list drops down without
// scrolling. Index 10 is "500", the scale that UstawWidokPoczatkowy selects.
const char* const SkalePoziome[] = {"10",  "15",  "20",  "25",   "50",   "75",   "100",  "150", "200",
                                    "250", "500", "750", "1000", "1500", "2000", "2500", "5000"};
// There are 11 items; index 6 is "100", which UstawWidokPoczatkowy pairs with
// Dokument.SkalaPionowa = 100.
const char* const SkalePionowe[] = {"10", "15", "20", "25", "50", "75", "100", "150", "200", "250", "500"};


// A checkable menu item whose handler decides the mark itself (from the mark as it was
// before the click), whichever control started the command.
void PodepnijPrzelacznik(QAction* pozycja, TFORMA* forma, void (TFORMA::*obsluga)()) {
    // Qt flips the mark before triggered fires, so zaznaczona is the mark after the click.
    // Example: "O programie" is unchecked and the user clicks it; zaznaczona is true, the mark
    // goes back to false, and the handler sees unchecked and opens the panel.
    pozycja->setCheckable(true);
    QObject::connect(pozycja, &QAction::triggered, forma, [pozycja, forma, obsluga](bool zaznaczona) {
        {
            // The blocker stops the restore from sending a second toggled signal.
            const QSignalBlocker blokada(pozycja);
            pozycja->setChecked(!zaznaczona);
        }
        // When PrzedPoleceniem refuses, the handler does not run and the mark stays as it was
        // before the click.
        if (forma->PrzedPoleceniem()) (forma->*obsluga)();
    });
}

// Help text for the title-block edit panel. UtworzPanelTabelki joins these lines with '\n' into a
// read-only memo.
const char* const LinieTrybuEdycji[] = {
    " Tabelka opisowa jest umieszczona domyślnie na dole, po prawej ",
    " stronie profilu.",
    " Aby edytować tekst umieść kursor w obrębie tabelki i kliknij ",
    " lewym przyciskiem myszki.",
    " Aby zmienić położenie tabelki, umieść kursor w obrębie tabelki, ",
    " naciśnij klawisz CTRL oraz lewy przycisk myszki i przesuwaj kursor.",
    " Aby zmienić rozmiar tabelki,  umieść kursor w obrębie tabelki, ",
    " naciśnij klawisz ALT oraz lewy przycisk myszki i przesuwaj kursor.",
};

} // namespace

// ---------------------------------------------------------------------------------------
// Start-up

TFORMA::TFORMA(TDialogi& dialogi, MiernikTekstu& miernik, const QString& katalogProgramu, char separator,
               QWidget* rodzic, const QString& katalogOdzyskiwania)
    : QMainWindow(rodzic), KatalogProgramu(katalogProgramu), Separator(separator), dialogi_(dialogi),
      miernik_(miernik) {
    // An empty katalogOdzyskiwania means the "odzyskiwanie" folder under the application data
    // location. A non-empty one replaces it, for example for a test run.
    Odzyskiwanie = std::make_unique<TOdzyskiwanie>(
        katalogOdzyskiwania.isEmpty()
            ? QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath("odzyskiwanie")
            : katalogOdzyskiwania);
    // The recovery copy is written on every OdstepOdzyskiwaniaMs tick from start-up on, whether or
    // not a file is open.
    CzasomierzOdzyskiwania = new QTimer(this);
    CzasomierzOdzyskiwania->setInterval(OdstepOdzyskiwaniaMs);
    connect(CzasomierzOdzyskiwania, &QTimer::timeout, this, &TFORMA::ZapiszOdzyskiwanie);
    CzasomierzOdzyskiwania->start();
    // The receive timer is created with its interval and handler here but is left stopped.
    CzasomierzOdbioru = new QTimer(this);
    CzasomierzOdbioru->setInterval(OdstepOdbioruMs);
    connect(CzasomierzOdbioru, &QTimer::timeout, this, &TFORMA::CzasomierzOdbioruTimeout);
    setObjectName("FORMA");
    setWindowTitle(TytulProgramu);
    // Every handler starts with the vector registers as the baseline code needs them.
    qApp->installEventFilter(new TCzyszczenieRejestrow(this));
    // A small sans-serif face keeps the fixed-width bars readable.
    QFont czcionka("Arial");
    czcionka.setPointSize(8);
    setFont(czcionka);
    resize(1231, 700);

    // The bars and panels sit on Klient at fixed places rather than in a layout, so FormResize
    // must place them again on every resize.
    Klient = new QWidget(this);
    Klient->setObjectName("Klient");
    setCentralWidget(Klient);
    // Every widget must exist before the model is initialised below, because the calls after
    // InicjujModel write into the combo boxes, scroll bars and status panels.
    UtworzMenu();
    UtworzWidokProfilu();
    UtworzNarzedzia();
    UtworzPasekSkali();
    UtworzPasekStanu();
    UtworzPanelDanych();
    UtworzPanelOpcji();
    UtworzPanelTabelki();
    UtworzPanelOProgramie();
    // The drawings helper watches the profile view's events, as the destructor notes, so it is
    // created only after UtworzWidokProfilu has built that view.
    Sprawdzenie = new TPanelSprawdzenia(*this);
    Rysunki = new TRysunkiOkna(*this);
    Plan = new TWidokPlanu(*this);

    InicjujModel(Stan.Pliki, KatalogProgramu.toStdString());
    // The recent list is read once here; PokazOstatnie fills the submenu from it.
    Ostatnie = WczytajOstatnie();
    PokazOstatnie();
    // Only where the file dialogs start: a profile without a name still asks for one.
    zapamietanyKatalog_ = WczytajOstatniKatalog().toStdString();
    // The remembered folder becomes where the file dialogs start, while NazwaPliku stays empty.
    Stan.Pliki.OstatniKatalog = zapamietanyKatalog_;
    // Status panel 0 first shows the program folder, with the platform's separators.
    Status(0, QDir::toNativeSeparators(KatalogProgramu).toStdString());
    UstawWidokPoczatkowy();
    UstawNazwyKolorow();
    // Regeneruj comes after UstawNazwyKolorow, so the legend is drawn with the colour names in
    // place.
    Regeneruj(); // the empty legend
    UstawDaneDomyslne(Stan.Panel);
    {
        // The context lives only for this block. The history is cleared after the defaults are
        // set.
        TKontekst k = Kontekst();
        WyczyscHistorie(k);
    }
    // Each floating panel's title strip forwards its presses, moves and releases to the window's
    // drag handlers. The mouse buttons are ignored, so any button drags.
    for (TPanelPlywajacy* panel : {DANE, OPCJE, Panel_TrybEdycTab}) {
        TPasekTytulu* pasek = panel->Pasek();
        pasek->NaciskMyszy = [this](QWidget* n, Qt::MouseButtons, QPoint p) { ControlMouseDown(n, p); };
        pasek->RuchMyszy = [this](QWidget* n, Qt::MouseButtons, QPoint p) { ControlMouseMove(n, p); };
        pasek->ZwolnienieMyszy = [this](QWidget* n, Qt::MouseButtons, QPoint) { ControlMouseUp(n); };
    }

    // One filter for the whole program: the wheel anywhere over the window, the reference
    // level field and the title-block memo. A second filter on those controls would run
    // their handlers twice.
    qApp->installEventFilter(this);
    // Each switch to inactive clears the flag, so only an activation that directly follows the
    // first showing is treated as already done.
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState s) {
        if (s != Qt::ApplicationActive) {
            pierwszaAktywacjaWykonana_ = false;
            return;
        }
        // Trace: show, then showEvent runs FormActivate and sets the flag; the first
        // ApplicationActive only places the data panel. After the user leaves and comes back,
        // FormActivate runs again.
        if (pierwszaAktywacjaWykonana_) {
            // The window manager may have resized the window since it was shown.
            pierwszaAktywacjaWykonana_ = false;
            UmiescPanelDanych();
            return;
        }
        // Before the first showing, aktywowano_ is false and activations are ignored; showEvent
        // does the first one.
        if (aktywowano_) FormActivate();
    });
}

TFORMA::~TFORMA() {
    // The window was installed as a filter on the whole application, so it is removed before any
    // member is torn down.
    qApp->removeEventFilter(this);
    // The drawings' helper watches the view's events and reads this window: it goes before
    // the widgets, whose own destruction still sends the view events.
    delete Rysunki;
    // Set to null so nothing run by the later widget destruction reaches a deleted helper.
    Rysunki = nullptr;
}

// Every item gets an object name and, when one is given, an icon. A null handler leaves the item
// unbound so that PodepnijPrzelacznik can bind it instead, once.
void TFORMA::UtworzMenu() {
    auto pozycja = [this](QMenu* menu, const char* nazwa, const char* tekst, void (TFORMA::*obsluga)(),
                          const char* ikona = nullptr) {
        QAction* a = menu->addAction(QString::fromUtf8(tekst));
        a->setObjectName(nazwa);
        if (ikona) a->setIcon(Ikona(ikona));
        if (obsluga) PodepnijPolecenie(a, obsluga);
        return a;
    };
    MENU_Plik = menuBar()->addMenu("&Plik");
    MENU_Plik->setObjectName("MENU_Plik");
    MENU_Plik_Nowy = pozycja(MENU_Plik, "MENU_Plik_Nowy", "&Nowy profil", &TFORMA::MENU_Plik_NowyClick, "nowy");
    MENU_Plik_Otworz =
        pozycja(MENU_Plik, "MENU_Plik_Otworz", "&Otwórz profil ...", &TFORMA::MENU_Plik_OtworzClick, "otworz");
    MENU_Plik_Zapisz = pozycja(MENU_Plik, "MENU_Plik_Zapisz", "&Zapisz profil", &TFORMA::MENU_Plik_ZapiszClick, "zapisz");
    MENU_Plik_ZapiszJako =
        pozycja(MENU_Plik, "MENU_Plik_ZapiszJako", "Zapisz profil &jako ...", &TFORMA::MENU_Plik_ZapiszJakoClick);
    MENU_Plik->addSeparator();
    MENU_Plik_Importuj = pozycja(MENU_Plik, "MENU_Plik_Importuj", "&Importuj profil", &TFORMA::MENU_Plik_ImportujClick);
    MENU_Plik_ImportujTeren = pozycja(MENU_Plik, "MENU_Plik_ImportujTeren", "Importuj rzędne &terenu ...",
                                      &TFORMA::MENU_Plik_ImportujTerenClick);
    MENU_Plik->addSeparator();
    GenerujPDF1 = pozycja(MENU_Plik, "GenerujPDF1", "Eksportuj &PDF", &TFORMA::GenerujPDF1Click, "pdf");
    MENU_Plik_Eksportuj =
        pozycja(MENU_Plik, "MENU_Plik_Eksportuj", "Eksportuj D&XF", &TFORMA::MENU_Plik_EksportujClick, "dxf");
    MENU_Plik_EksportujArkusze = pozycja(MENU_Plik, "MENU_Plik_EksportujArkusze", "Eksportuj PDF na &arkuszach ...",
                                         &TFORMA::MENU_Plik_EksportujArkuszeClick);
    MENU_Plik_EksportujObraz = pozycja(MENU_Plik, "MENU_Plik_EksportujObraz", "Eksportuj o&braz (PNG, SVG) ...",
                                       &TFORMA::MENU_Plik_EksportujObrazClick);
    MENU_Plik->addSeparator();
    MENU_Plik_Drukuj = pozycja(MENU_Plik, "MENU_Plik_Drukuj", "&Drukuj ...", &TFORMA::MENU_Plik_DrukujClick);
    MENU_Plik_Podglad =
        pozycja(MENU_Plik, "MENU_Plik_Podglad", "Podgląd &wydruku ...", &TFORMA::MENU_Plik_PodgladClick);
    MENU_Plik->addSeparator();
    // A submenu rather than an action, so its entries are rebuilt by PokazOstatnie instead of
    // being bound to one handler.
    MENU_Plik_Ostatnie = MENU_Plik->addMenu(QString::fromUtf8("O&statnio otwierane"));
    MENU_Plik_Ostatnie->setObjectName("MENU_Plik_Ostatnie");
    // The submenu's own action gets a name of its own, apart from the menu's name.
    MENU_Plik_Ostatnie->menuAction()->setObjectName("MENU_Plik_OstatnieMenu");
    // Files may have gone since the list was made: their items are greyed at every showing.
    connect(MENU_Plik_Ostatnie, &QMenu::aboutToShow, this, &TFORMA::PokazOstatnie);
    MENU_Plik_Odzyskane = pozycja(MENU_Plik, "MENU_Plik_Odzyskane", "Odz&yskane profile ...",
                                  &TFORMA::MENU_Plik_OdzyskaneClick);
    MENU_Plik->addSeparator();
    MENU_Plik_Zakoncz = pozycja(MENU_Plik, "MENU_Plik_Zakoncz", "Za&kończ program", &TFORMA::MENU_Plik_ZakonczClick);

    MENU_Edycja = menuBar()->addMenu("&Edycja");
    MENU_Edycja->setObjectName("MENU_Edycja");
    MENU_Edycja_Cofnij =
        pozycja(MENU_Edycja, "MENU_Edycja_Cofnij", TekstMenuCofnij, &TFORMA::MENU_Edycja_CofnijClick, "cofnij");
    // Undo uses the platform's standard key; redo takes both Ctrl+Y and Ctrl+Shift+Z.
    MENU_Edycja_Cofnij->setShortcut(QKeySequence::Undo);
    MENU_Edycja_Ponow =
        pozycja(MENU_Edycja, "MENU_Edycja_Ponow", TekstMenuPonow, &TFORMA::MENU_Edycja_PonowClick, "ponow");
    MENU_Edycja_Ponow->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // The whole window: a text field with the focus keeps the keys for its own typing.
    for (QAction* a : {MENU_Edycja_Cofnij, MENU_Edycja_Ponow}) a->setShortcutContext(Qt::WindowShortcut);

    MENU_Narzedzia = menuBar()->addMenu("&Narzędzia");
    MENU_Narzedzia->setObjectName("MENU_Narzedzia");
    // The toggle items are created without a handler. PodepnijPrzelacznik then binds them so their
    // handler sees the mark as it was before the click.
    MENU_Narzedzia_Opcje = pozycja(MENU_Narzedzia, "MENU_Narzedzia_Opcje", "&Opcje rysowania ...", nullptr, "opcje");
    PodepnijPrzelacznik(MENU_Narzedzia_Opcje, this, &TFORMA::MENU_Narzedzia_OpcjeClick);
    MENU_Narzedzia_Dane = pozycja(MENU_Narzedzia, "MENU_Narzedzia_Dane", "&Dane profilu", nullptr, "dane");
    PodepnijPrzelacznik(MENU_Narzedzia_Dane, this, &TFORMA::MENU_Narzedzia_DaneClick);
    // Checked from the start because FormActivate shows the data panel unless the title block is
    // being edited.
    MENU_Narzedzia_Dane->setChecked(true);
    Dodajopisprofilu1 = pozycja(MENU_Narzedzia, "Dodajopisprofilu1", "&Edycja tabelki opisowej",
                                &TFORMA::Dodajopisprofilu1Click, "tabelka");

    MENU_Zoom = menuBar()->addMenu("Po&większenie");
    MENU_Zoom->setObjectName("MENU_Zoom");
    MENU_Zoom_Powieksz =
        pozycja(MENU_Zoom, "MENU_Zoom_Powieksz", "&Powiększ", &TFORMA::MENU_Zoom_PowiekszClick, "powieksz");
    MENU_Zoom_Pomniejsz =
        pozycja(MENU_Zoom, "MENU_Zoom_Pomniejsz", "Po&mniejsz", &TFORMA::MENU_Zoom_PomniejszClick, "pomniejsz");
    MENU_Zoom_Dynamiczne = pozycja(MENU_Zoom, "MENU_Zoom_Dynamiczne", "Powiększanie &dynamiczne",
                                   &TFORMA::MENU_Zoom_DynamiczneClick, "dynamiczne");
    MENU_Zoom_Oryginal = pozycja(MENU_Zoom, "MENU_Zoom_Oryginal", "&Rozmiar oryginalny",
                                 &TFORMA::MENU_Zoom_OryginalClick, "oryginal");
    MENU_Zoom_Dopasuj = pozycja(MENU_Zoom, "MENU_Zoom_Dopasuj", "Dopasuj do &okna", &TFORMA::MENU_Zoom_DopasujClick,
                                "dopasuj");

    MENU_Pomoc = menuBar()->addMenu("Po&moc");
    MENU_Pomoc->setObjectName("MENU_Pomoc");
    MENU_Informacje_OProgramie = pozycja(MENU_Pomoc, "MENU_Informacje_OProgramie", "&O programie ...", nullptr);
    PodepnijPrzelacznik(MENU_Informacje_OProgramie, this, &TFORMA::MENU_Informacje_OProgramieClick);
    MENU_Pomoc_Pomoc = pozycja(MENU_Pomoc, "MENU_Pomoc_Pomoc", "O&bsługa programu", &TFORMA::MENU_Pomoc_PomocClick);
    // Called last, once every action it may give keys to exists.
    UstawSkroty();
}

void TFORMA::UtworzNarzedzia() {
    // The toolbar is a plain child of Klient at a fixed rectangle rather than a main-window
    // toolbar, so it can neither move nor float.
    TOOL = new QToolBar(Klient);
    TOOL->setObjectName("TOOL");
    TOOL->setIconSize(QSize(16, 16));
    TOOL->setMovable(false);
    TOOL->setFloatable(false);
    TOOL->setContentsMargins(0, 0, 0, 0);
    TOOL->setStyleSheet("QToolBar { spacing: 0px; padding: 0px; border: none; } QToolButton { padding: 1px; }");
    TOOL->setGeometry(MiejsceNarzedzi);
    // Toolbar buttons are actions separate from the menu items but bound to the same handlers.
    // Only undo and redo are kept in members.
    auto przycisk = [this](const char* nazwa, const char* podpowiedz, const char* ikona, void (TFORMA::*obsluga)()) {
        QAction* a = TOOL->addAction(Ikona(ikona), QString::fromUtf8(podpowiedz));
        a->setObjectName(nazwa);
        a->setToolTip(QString::fromUtf8(podpowiedz));
        PodepnijPolecenie(a, obsluga);
        return a;
    };
    przycisk("TOOL_btnNowy", "Nowy profil (Ctrl+N)", "nowy", &TFORMA::MENU_Plik_NowyClick);
    przycisk("TOOL_btnOtworz", "Otwórz profil (Ctrl+O)", "otworz", &TFORMA::MENU_Plik_OtworzClick);
    przycisk("TOOL_btnZapisz", "Zapisz profil (Ctrl+S)", "zapisz", &TFORMA::MENU_Plik_ZapiszClick);
    przycisk("TOOL_btnPDF", "Eksportuj do PDF (Ctrl+E)", "pdf", &TFORMA::GenerujPDF1Click);
    przycisk("TOOL_btnDXF", "Eksportuj do DXF (Ctrl+Shift+E)", "dxf", &TFORMA::MENU_Plik_EksportujClick);
    TOOL->addSeparator();
    TOOL_btnCofnij = przycisk("TOOL_btnCofnij", "Cofnij (Ctrl+Z)", "cofnij", &TFORMA::MENU_Edycja_CofnijClick);
    TOOL_btnPonow = przycisk("TOOL_btnPonow", "Ponów (Ctrl+Y)", "ponow", &TFORMA::MENU_Edycja_PonowClick);
    TOOL->addSeparator();
    // This button calls the options handler directly rather than through the menu's check item.
    // The handler sets the mark itself, whichever control started it.
    przycisk("TOOL_btnOpcje", "Opcje rysowania", "opcje", &TFORMA::MENU_Narzedzia_OpcjeClick);
    przycisk("TOOL_btnDane", "Dane profilu (Ctrl+D)", "dane", &TFORMA::MENU_Narzedzia_DaneClick);
    przycisk("TOOL_btnEdycjaTab", "Edycja tabelki opisowej", "tabelka", &TFORMA::Dodajopisprofilu1Click);
    TOOL->addSeparator();
    przycisk("TOOL_btnPowieksz", "Powiększ (Ctrl++)", "powieksz", &TFORMA::MENU_Zoom_PowiekszClick);
    przycisk("TOOL_btnPomniejsz", "Pomniejsz (Ctrl+-)", "pomniejsz", &TFORMA::MENU_Zoom_PomniejszClick);
    przycisk("TOOL_btnDynamiczne", "Powiększanie dynamiczne", "dynamiczne", &TFORMA::MENU_Zoom_DynamiczneClick);
    przycisk("TOOL_btnBezPowieksz", "Rozmiar oryginalny (Ctrl+0)", "oryginal", &TFORMA::MENU_Zoom_OryginalClick);
    przycisk("TOOL_btnDopasuj", "Dopasuj do okna (Ctrl+F)", "dopasuj", &TFORMA::MENU_Zoom_DopasujClick);
}

void TFORMA::UtworzPasekSkali() {
    TOLP = new QFrame(Klient);
    TOLP->setObjectName("TOLP");
    TOLP->setGeometry(MiejscePaskaSkali);
    auto* uklad = new QHBoxLayout(TOLP);
    uklad->setContentsMargins(4, 2, 2, 2);
    uklad->setSpacing(3);

    TOLP_cmbSkaPoz = new QComboBox(TOLP);
    TOLP_cmbSkaPoz->setObjectName("TOLP_cmbSkaPoz");
    for (const char* s : SkalePoziome) TOLP_cmbSkaPoz->addItem(s);
    TOLP_cmbSkaPoz->setFixedWidth(60);
    TOLP_cmbSkaPoz->setMaxVisibleItems(17);
    TOLP_cmbSkaPio = new QComboBox(TOLP);
    TOLP_cmbSkaPio->setObjectName("TOLP_cmbSkaPio");
    for (const char* s : SkalePionowe) TOLP_cmbSkaPio->addItem(s);
    TOLP_cmbSkaPio->setFixedWidth(52);
    // The reference level starts as "0,00" with a decimal comma. With no context menu and no
    // drops, text gets in only by keys, which eventFilter hands to TOLP_edtPozPorKeyPress.
    TOLP_edtPozPor = new QLineEdit("0,00", TOLP);
    TOLP_edtPozPor->setObjectName("TOLP_edtPozPor");
    TOLP_edtPozPor->setToolTip("w m.n.p.m.");
    TOLP_edtPozPor->setFixedWidth(58);
    TOLP_edtPozPor->setContextMenuPolicy(Qt::NoContextMenu);
    TOLP_edtPozPor->setAcceptDrops(false);
    TOLP_lblPow = new QLabel("100%", TOLP);
    TOLP_lblPow->setObjectName("TOLP_lblPow");
    TOLP_lblPow->setMinimumWidth(36);

    uklad->addWidget(new QLabel("Skala pozioma 1:", TOLP));
    uklad->addWidget(TOLP_cmbSkaPoz);
    uklad->addWidget(new QLabel("Skala pionowa 1:", TOLP));
    uklad->addWidget(TOLP_cmbSkaPio);
    uklad->addWidget(new QLabel("Poziom porówn.:", TOLP));
    uklad->addWidget(TOLP_edtPozPor);
    uklad->addWidget(new QLabel("Powiększenie", TOLP));
    uklad->addWidget(TOLP_lblPow);
    uklad->addStretch();

    // activated fires only on the user's pick. A setCurrentIndex from Skale or
    // UstawWidokPoczatkowy therefore does not run the change handlers.
    connect(TOLP_cmbSkaPoz, &QComboBox::activated, this, &TFORMA::TOLP_cmbSkaPozChange);
    connect(TOLP_cmbSkaPio, &QComboBox::activated, this, &TFORMA::TOLP_cmbSkaPioChange);
}

void TFORMA::UtworzPasekStanu() {
    QStatusBar* pasek = statusBar();
    pasek->setObjectName("STAN");
    pasek->setSizeGripEnabled(false);
    // The four fixed panels take 350 + 200 + 200 + 200 = 950 pixels; Status and TekstPanelu reach
    // only these four.
    const int szerokosci[4] = {350, 200, 200, 200};
    for (int i = 0; i < 4; ++i) {
        STAN[i] = new QLabel(pasek);
        STAN[i]->setObjectName(QStringLiteral("STAN_%1").arg(i));
        STAN[i]->setFixedWidth(szerokosci[i]);
        STAN[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // Panel 1 alone is right-aligned.
        STAN[i]->setAlignment((i == 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        pasek->addWidget(STAN[i]);
    }
    STAN[PanelOdzyskiwania]->setAccessibleName(QString::fromUtf8("Stan kopii odzyskiwania"));
    // Takes what room is left: the window's smallest width stays what the four panels need.
    STAN_Odczyt = new QLabel(pasek);
    STAN_Odczyt->setObjectName("STAN_Odczyt");
    STAN_Odczyt->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // An Ignored horizontal policy lets a long reading be cut off instead of widening the window;
    // the stretch of 1 gives it all the leftover width.
    STAN_Odczyt->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    STAN_Odczyt->setAccessibleName(QString::fromUtf8("Odległość i rzędna pod kursorem"));
    pasek->addWidget(STAN_Odczyt, 1);
}

void TFORMA::UtworzWidokProfilu() {
    PROF = new QWidget(Klient);
    PROF->setObjectName("PROF");
    // The view takes the focus only by a click, never by Tab.
    PROF->setFocusPolicy(Qt::ClickFocus);
    auto* uklad = new QGridLayout(PROF);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);
    PROF_pbxProfil = new TPoleProfilu(*this, PROF);
    PROF_scbPoziom = new QScrollBar(Qt::Horizontal, PROF);
    PROF_scbPoziom->setObjectName("PROF_scbPoziom");
    // The horizontal offset is the negative of this bar: value -10 goes with PrzesuniecieX 10 in
    // UstawWidokPoczatkowy and ResetujWidok.
    PROF_scbPoziom->setRange(-500, 300000);
    PROF_scbPoziom->setSingleStep(50);
    PROF_scbPoziom->setPageStep(500);
    PROF_scbPoziom->setValue(-10);
    // Neither scroll bar takes the focus, so keys stay with the panel or field the user was in.
    PROF_scbPoziom->setFocusPolicy(Qt::NoFocus);
    PROF_scbPion = new QScrollBar(Qt::Vertical, PROF);
    PROF_scbPion->setObjectName("PROF_scbPion");
    PROF_scbPion->setRange(-30000, 1000);
    PROF_scbPion->setSingleStep(40);
    PROF_scbPion->setPageStep(400);
    PROF_scbPion->setValue(0);
    PROF_scbPion->setFocusPolicy(Qt::NoFocus);
    uklad->addWidget(PROF_pbxProfil, 0, 0);
    uklad->addWidget(PROF_scbPion, 0, 1);
    uklad->addWidget(PROF_scbPoziom, 1, 0);
    // valueChanged fires for changes made in code too, not only for the user's drags, but only
    // when the value actually changes.
    connect(PROF_scbPoziom, &QScrollBar::valueChanged, this, &TFORMA::PROF_scbPoziomChange);
    connect(PROF_scbPion, &QScrollBar::valueChanged, this, &TFORMA::PROF_scbPionChange);

    // The title-block memo lives on the profile view, placed on the document's title-block
    // rectangle with the document's lines as its text.
    MemoTytul = new QPlainTextEdit(PROF);
    MemoTytul->setObjectName("Tytul");
    QFont f(CzcionkaDomyslna);
    f.setPixelSize(13);
    MemoTytul->setFont(f);
    MemoTytul->setLineWrapMode(QPlainTextEdit::NoWrap);
    MemoTytul->setFocusPolicy(Qt::ClickFocus);
    QPalette p = MemoTytul->palette();
    p.setColor(QPalette::Base, Qt::white);
    MemoTytul->setPalette(p);
    MemoTytul->setGeometry(Dokument.Tabelka.Lewa, Dokument.Tabelka.Gora, Dokument.Tabelka.Szerokosc,
                       Dokument.Tabelka.Wysokosc);
    QStringList linie;
    for (const std::string& l : Dokument.Tabelka.Linie) linie << QString::fromStdString(l);
    MemoTytul->setPlainText(linie.join('\n'));
    // No scroll bars: the memo stands for the drawn frame, which shows no more than fits,
    // and its lower right corner is the size grip's.
    MemoTytul->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    MemoTytul->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The grip in the memo's corner reports a new size. The document's title block is resized
    // through a context, and PokazTytul then shows the memo again.
    auto* uchwyt = new TUchwytTabelki(MemoTytul);
    uchwyt->NaRozmiar = [this](QSize rozmiar) {
        TKontekst k = Kontekst();
        ZmienRozmiarTabelki(k, rozmiar.width(), rozmiar.height());
        PokazTytul();
    };
    // The memo stays hidden until the title block is edited.
    MemoTytul->hide();
    // Every edit rewrites Dokument.Tabelka.Linie. An empty memo gives one empty line, because
    // splitting an empty string yields one empty part.
    connect(MemoTytul, &QPlainTextEdit::textChanged, this, [this] {
        std::vector<std::string> linie;
        for (const QString& l : MemoTytul->toPlainText().split('\n')) linie.push_back(l.toStdString());
        Dokument.Tabelka.Linie = std::move(linie);
    });
}

void TFORMA::UtworzPanelOpcji() {
    OPCJE = new TPanelPlywajacy("OPCJE", "Opcje rysowania", "OPCJE_pnlTytul", "OPCJE_btnZamknij", QSize(230, 436),
                                Klient);
    auto* uklad = new QVBoxLayout(OPCJE->Wnetrze());
    uklad->setContentsMargins(8, 8, 8, 8);
    // The three arrays run in parallel: index i is the same line kind in the labels, the colour
    // boxes' names and the width boxes' names.
    const char* const wiersze[5] = {"Rurociąg", "Rura osłonowa", "Teren", "Kolizje", "Woda"};
    const char* const kolory[5] = {"OPCJE_clbRurKolor", "OPCJE_clbOslonKolor", "OPCJE_clbTerKolor",
                                   "OPCJE_clbKolKolor", "OPCJE_clbLWKolor"};
    const char* const grubosci[5] = {"OPCJE_CBexGl_Rura", "OPCJE_CBexGl_Oslon", "OPCJE_CBexGl_Teren",
                                     "OPCJE_CBexGl_Kolizje", "OPCJE_CBexGl_Woda"};
    auto* grbKolory = new QGroupBox("Kolor rysowania:", OPCJE->Wnetrze());
    grbKolory->setObjectName("OPCJE_grbKolory");
    auto* grbLinie = new QGroupBox("Grubość linii:", OPCJE->Wnetrze());
    grbLinie->setObjectName("OPCJE_grbLinie");
    auto* ukladKolorow = new QGridLayout(grbKolory);
    auto* ukladLinii = new QGridLayout(grbLinie);
    for (int i = 0; i < 5; ++i) {
        OPCJE_Kolory[i] = new QComboBox(grbKolory);
        OPCJE_Kolory[i]->setObjectName(kolory[i]);
        WypelnijPoleKoloru(OPCJE_Kolory[i]);
        ukladKolorow->addWidget(new QLabel(QString::fromUtf8(wiersze[i]), grbKolory), i, 0);
        ukladKolorow->addWidget(OPCJE_Kolory[i], i, 1);
        OPCJE_Grubosci[i] = new QComboBox(grbLinie);
        OPCJE_Grubosci[i]->setObjectName(grubosci[i]);
        WypelnijPoleGrubosci(OPCJE_Grubosci[i]);
        ukladLinii->addWidget(new QLabel(QString::fromUtf8(wiersze[i]), grbLinie), i, 0);
        ukladLinii->addWidget(OPCJE_Grubosci[i], i, 1);
    }
    // Only the terrain colour list is limited to five visible items.
    OPCJE_Kolory[2]->setMaxVisibleItems(5);
    // The boxes' selections belong to the document's options (the profile file keeps them).
    for (int i = 0; i < 5; ++i) {
        // Index i writes through the i-th pointer of PozycjeOpcji: false gives the colour slots
        // and true the width slots. currentIndexChanged fires for programmatic changes as well as
        // for picks.
        connect(OPCJE_Kolory[i], &QComboBox::currentIndexChanged, this,
                [this, i](int pozycja) { *PozycjeOpcji(false)[i] = pozycja; });
        connect(OPCJE_Grubosci[i], &QComboBox::currentIndexChanged, this,
                [this, i](int pozycja) { *PozycjeOpcji(true)[i] = pozycja; });
    }
    auto* zmien = new QPushButton("Zmień", OPCJE->Wnetrze());
    zmien->setObjectName("OPCJE_btnZmien");
    uklad->addWidget(grbKolory);
    uklad->addWidget(grbLinie);
    uklad->addStretch();
    uklad->addWidget(zmien, 0, Qt::AlignHCenter);
    // Closing the panel and pressing "Zmień" are separate handlers; only "Zmień" is the button
    // inside the panel.
    connect(zmien, &QPushButton::clicked, this, &TFORMA::OPCJE_btnZmienClick);
    connect(OPCJE->Zamknij(), &QToolButton::clicked, this, &TFORMA::OPCJE_btnZamknijClick);
}

void TFORMA::UtworzPanelOProgramie() {
    OPRO = new TPanelPlywajacy("OPRO", "O programie", "L_Oprogramie", "Button2", QSize(474, 273), Klient);
    auto* uklad = new QGridLayout(OPRO->Wnetrze());
    uklad->setContentsMargins(16, 16, 16, 12);
    auto* obraz = new QLabel(OPRO->Wnetrze());
    obraz->setObjectName("Image2");
    // The program picture, at the size 120 passed to ObrazProgramu.
    obraz->setPixmap(ObrazProgramu(120));
    auto* opis = new QLabel("Program wspomagający kreślenie profili przewiertów horyzontalnych", OPRO->Wnetrze());
    opis->setObjectName("L_Opis");
    opis->setWordWrap(true);
    auto* nazwa = new QLabel(TytulProgramu, OPRO->Wnetrze());
    nazwa->setObjectName("L_Wersja");
    QFont f = nazwa->font();
    f.setBold(true);
    // The name is shown bold at 1.6 times the label's normal point size.
    f.setPointSizeF(f.pointSizeF() * 1.6);
    nazwa->setFont(f);
    auto* przejdz = new QPushButton("Przejdź do programu", OPRO->Wnetrze());
    przejdz->setObjectName("Button1");
    uklad->addWidget(obraz, 0, 0, 2, 1, Qt::AlignTop);
    uklad->addWidget(opis, 0, 1);
    uklad->addWidget(nazwa, 1, 1, Qt::AlignTop);
    uklad->addWidget(przejdz, 2, 0, 1, 2, Qt::AlignHCenter);
    uklad->setColumnStretch(1, 1);
    connect(przejdz, &QPushButton::clicked, this, &TFORMA::Button1Click);
    // The close button and "Przejdź do programu" do the same thing, because Button2Click calls
    // Button1Click.
    connect(OPRO->Zamknij(), &QToolButton::clicked, this, &TFORMA::Button2Click);
}

void TFORMA::UtworzPanelTabelki() {
    Panel_TrybEdycTab = new TPanelPlywajacy("Panel_TrybEdycTab", "Tryb edycji tabelki", "TrybEdycTab_PnlTytul",
                                            "TrybEdycTab_ButZamknij", QSize(440, 250), Klient);
    auto* uklad = new QGridLayout(Panel_TrybEdycTab->Wnetrze());
    auto* pomoc = new QPlainTextEdit(Panel_TrybEdycTab->Wnetrze());
    pomoc->setObjectName("Memo_TrybEdycTab");
    pomoc->setReadOnly(true);
    pomoc->setLineWrapMode(QPlainTextEdit::NoWrap);
    QStringList linie;
    for (const char* l : LinieTrybuEdycji) linie << QString::fromUtf8(l);
    pomoc->setPlainText(linie.join('\n'));
    auto* pdf = new QCheckBox("Eksportuj tabelkę do PDF", Panel_TrybEdycTab->Wnetrze());
    pdf->setObjectName("CB_TrybEdycTab");
    auto* dxf = new QCheckBox("Eksportuj tabelkę do DXF", Panel_TrybEdycTab->Wnetrze());
    dxf->setObjectName("CB_DXF");
    // The two boxes write straight into Stan.Tabelka. Eksportuj reads EksportujDoPDF or
    // EksportujDoDXF when it builds the output options.
    connect(pdf, &QCheckBox::toggled, this, [this](bool z) { Stan.Tabelka.EksportujDoPDF = z; });
    connect(dxf, &QCheckBox::toggled, this, [this](bool z) { Stan.Tabelka.EksportujDoDXF = z; });
    auto przycisk = [this](const char* nazwa, const char* tekst, const char* podpowiedz) {
        auto* b = new QPushButton(QString::fromUtf8(tekst), Panel_TrybEdycTab->Wnetrze());
        b->setObjectName(nazwa);
        b->setToolTip(QString::fromUtf8(podpowiedz));
        return b;
    };
    QPushButton* otworz = przycisk("But_TabelkaOtworz", "Otwórz", "Otwiera zapisaną tabelkę");
    QPushButton* zapisz = przycisk("But_TabelkaZapisz", "Zapisz", "Zapisuje tabelkę do pliku");
    QPushButton* zakoncz = przycisk("But_TrybEdycTab", "Zakończ edycję", "Kończy tryb edycji tabelki");
    uklad->addWidget(pomoc, 0, 0, 1, 3);
    uklad->addWidget(pdf, 1, 0, 1, 3);
    uklad->addWidget(dxf, 2, 0, 1, 3);
    uklad->addWidget(otworz, 3, 0);
    uklad->addWidget(zapisz, 3, 1);
    uklad->addWidget(zakoncz, 3, 2);
    connect(zakoncz, &QPushButton::clicked, this, &TFORMA::But_TrybEdycTabClick);
    connect(otworz, &QPushButton::clicked, this, &TFORMA::But_TabelkaOtworzClick);
    connect(zapisz, &QPushButton::clicked, this, &TFORMA::But_TabelkaZapiszClick);
    connect(Panel_TrybEdycTab->Zamknij(), &QToolButton::clicked, this, &TFORMA::TrybEdycTab_ButZamknijClick);
}

// The scroll bars, the view offsets, the document scales and the scale boxes are set together.
// Index 10 shows "500" and index 6 shows "100", matching SkalaPozioma and SkalaPionowa.
void TFORMA::UstawWidokPoczatkowy() {
    PROF_scbPion->setValue(0);
    StanWidoku.PrzesuniecieY = 0;
    PROF_scbPoziom->setValue(-10);
    // Set after the scroll bar so the offset ends at 10, whatever the scroll handler did on the
    // way.
    StanWidoku.PrzesuniecieX = 10;
    Dokument.SkalaPozioma = 500;
    Dokument.SkalaPionowa = 100;
    TOLP_cmbSkaPoz->setCurrentIndex(10);
    TOLP_cmbSkaPio->setCurrentIndex(6);
}

// ---------------------------------------------------------------------------------------
// The window's own events

void TFORMA::showEvent(QShowEvent* e) {
    QMainWindow::showEvent(e);
    // The first showing is the first activation, with or without a window manager.
    if (!aktywowano_) {
        aktywowano_ = true;
        pierwszaAktywacjaWykonana_ = true;
        FormActivate();
    }
}

void TFORMA::FormActivate() {
    // The data panel stays away while the title block is being edited.
    if (!Stan.Tabelka.TrybEdycji) Stan.Panel.Widoczny = true;
    UmiescPanelDanych();
    // Only the first call sets up the editors; every later call only shows the state.
    if (formActivateWykonane_) {
        // Coming back from another window: the editors, their typed text, the tab, the
        // selectors and the focus stay as the user left them.
        PokazStan();
        return;
    }
    formActivateWykonane_ = true;
    // Start-up: the editors at the new-profile defaults on the pipe tab.
    UstawDaneDomyslne(Stan.Panel);
    TKontekst k = Kontekst();
    PokazZakladke(k, TZakladka::Rura);
    PokazStan();
    PokazFokus();
}

void TFORMA::UmiescPanelDanych() {
    // During title-block editing the panel keeps its place. Otherwise it goes to 22 pixels from
    // Klient's right edge, level with the bars' lower edge.
    if (!Stan.Tabelka.TrybEdycji) DANE->move(Klient->width() - DANE->width() - 22, 28);
}

void TFORMA::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    FormResize();
}

void TFORMA::FormResize() {
    // Klient is null until the constructor creates it, and a resize before that has nothing to
    // place.
    if (!Klient) return;
    const int w = Klient->width();
    const int h = Klient->height();
    // The view takes everything below the bars. Its height never drops under 1: with Klient 20
    // pixels high, 20 - 28 gives -8, raised to 1.
    PROF->setGeometry(0, WysokoscPaskow, w, std::max(h - WysokoscPaskow, 1));
    TOOL->setGeometry(MiejsceNarzedzi);
    TOLP->setGeometry(MiejscePaskaSkali);
    DANE->move(w - DANE->width() - 26, 30);
    OPCJE->move(260, 28);
    // The About panel is centred. With Klient 1231 wide, x = 615 - 237 = 378.
    OPRO->move(w / 2 - OPRO->width() / 2, h / 2 - OPRO->height() / 2);
    // The floating panels are raised above the profile view, and the About panel last, so it lies
    // on top.
    for (QWidget* panel : {static_cast<QWidget*>(DANE), static_cast<QWidget*>(OPCJE),
                           static_cast<QWidget*>(Panel_TrybEdycTab), static_cast<QWidget*>(OPRO)})
        panel->raise();
}

void TFORMA::closeEvent(QCloseEvent* e) {
    // A refused close keeps the window open and its recovery copy in place.
    if (!FormCloseQuery()) {
        e->ignore();
        return;
    }
    e->accept();
    // A normal end: this run's recovery copy is not needed.
    Odzyskiwanie->Usun();
}

bool TFORMA::FormCloseQuery() {
    // PrzedPoleceniem is asked first, as for every command; when it says no, nothing else is
    // asked.
    if (!PrzedPoleceniem()) return false;
    TKontekst k = Kontekst();
    // What an open title-block stay changed so far counts.
    if (Stan.Tabelka.TrybEdycji && Stan.Historia.WToku()) {
        // The open step is closed under NazwaKrokuTabelki and a new one is started, so the change
        // test below sees the edits made so far.
        ZakonczKrok(k, NazwaKrokuTabelki);
        RozpocznijKrok(k);
    }
    // Values typed in the panel but not entered are asked about first; then a changed
    // profile is offered for saving, an unchanged one gets the usual question.
    const bool wprowadzone = WprowadzNiewprowadzone(k);
    PokazStan();
    // Refusing to enter the typed values, or cancelling that question, keeps the window open.
    if (!wprowadzone) return false;
    if (ProfilZmieniony(k)) {
        // The answer to the save question decides alone; the plain closing question is not asked
        // as well.
        const bool dalej = ZapytajOZapisZmian(k);
        PokazStan();
        return dalej;
    }
    // An unchanged profile still asks before closing; "Tak" closes.
    return dialogi_.Pytanie(PytanieZamkniecia);
}

bool TFORMA::eventFilter(QObject* obiekt, QEvent* e) {
    // ShortcutOverride comes before the focused widget's own key handling. Consuming it lets the
    // window's keys win over any control.
    if (e->type() == QEvent::ShortcutOverride && SkrotOkna(obiekt, static_cast<QKeyEvent*>(e))) return true;
    if (e->type() == QEvent::Wheel) {
        auto* w = qobject_cast<QWidget*>(obiekt);
        // The filter sits on the whole application, so this check limits the wheel to widgets of
        // this window. Wheels in dialogs and other windows pass on.
        if (w && w->window() == this) {
            const auto* k = static_cast<QWheelEvent*>(e);
            // The vertical delta is used, or the horizontal one when the vertical is zero.
            // FormMouseWheel's result decides whether the event is used up.
            return FormMouseWheel(k->angleDelta().y() != 0 ? k->angleDelta().y() : k->angleDelta().x());
        }
    }
    // A QPlainTextEdit gets its mouse events on its viewport, so presses, moves and releases are
    // caught there for TytulMysz.
    if (MemoTytul && obiekt == MemoTytul->viewport()) {
        if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseMove ||
            e->type() == QEvent::MouseButtonRelease)
            return TytulMysz(static_cast<QMouseEvent*>(e));
    }
    if (obiekt == TOLP_edtPozPor) {
        if (e->type() == QEvent::KeyPress) {
            bool obsluzony = false;
            // The key handler sets obsluzony; only a handled key is kept from the field.
            TOLP_edtPozPorKeyPress(static_cast<QKeyEvent*>(e), obsluzony);
            return obsluzony;
        }
        if (e->type() == QEvent::FocusOut) {
            // Leaving the field, not the window (a message box or a menu takes it back).
            const auto powod = static_cast<QFocusEvent*>(e)->reason();
            // Only a real leave of the field confirms the level, so a dialog opened from the field
            // does not run the exit handler.
            if (powod != Qt::ActiveWindowFocusReason && powod != Qt::PopupFocusReason) TOLP_edtPozPorExit();
        }
    }
    // Everything not taken above goes on to the widget it was sent to.
    return QMainWindow::eventFilter(obiekt, e);
}

// ---------------------------------------------------------------------------------------
// What entry/ asks of the window

void TFORMA::Komunikat(const std::string& tekst) { dialogi_.Komunikat(tekst); }
// Questions and file choices go through dialogi_ rather than straight to Qt, so a test's TDialogi
// can answer them.
bool TFORMA::Pytanie(const std::string& tekst) { return dialogi_.Pytanie(tekst); }
std::optional<std::string> TFORMA::WybierzPlik(const TOknoPliku& okno) {
    return dialogi_.WybierzPlik(okno);
}

void TFORMA::Status(int panel, const std::string& tekst) {
    // A panel index outside 0..3 is ignored, so Status never reaches the reading label
    // STAN_Odczyt.
    if (panel >= 0 && panel < 4) STAN[panel]->setText(QString::fromStdString(tekst));
}

QString TFORMA::TekstPanelu(int panel) const { return panel >= 0 && panel < 4 ? STAN[panel]->text() : QString(); }

void TFORMA::Tytul(const std::string& tekst) { setWindowTitle(QString::fromStdString(tekst)); }

void TFORMA::PoziomPorownawczy(const std::string& tekst) { TOLP_edtPozPor->setText(QString::fromStdString(tekst)); }

// Example: horizontal position 17 with 17 items gives -1, and the box goes blank. No activated
// signal is sent, so the scale handlers do not run.
void TFORMA::Skale(int pozycjaPozioma, int pozycjaPionowa) {
    // A scale that is not among the items leaves the box showing nothing.
    TOLP_cmbSkaPoz->setCurrentIndex(pozycjaPozioma < TOLP_cmbSkaPoz->count() ? pozycjaPozioma : -1);
    TOLP_cmbSkaPio->setCurrentIndex(pozycjaPionowa < TOLP_cmbSkaPio->count() ? pozycjaPionowa : -1);
}

void TFORMA::ResetujWidok(bool zPowiekszeniem) {
    // Only with zPowiekszeniem does the zoom go back to 1.0 and the zoom label change.
    if (zPowiekszeniem) {
        StanWidoku.Powiekszenie = 1.0;
        PokazPowiekszenie();
    }
    StanWidoku.PrzesuniecieX = 10;
    StanWidoku.PrzesuniecieY = 0;
    // The scroll bars are set to the same pair as the offsets: -10 with PrzesuniecieX 10, and 0
    // with 0.
    PROF_scbPoziom->setValue(-10);
    PROF_scbPion->setValue(0);
    // Any mouse mode in progress is ended, both the cursor and the stored mode.
    UstawKursor(TrybMyszy::Brak);
    StanWidoku.TrybMyszy = TrybMyszy::Brak;
    UstawTytul();
    // The title block is placed on the new picture's height, and the old zoom's picture
    // must not stay on screen.
    if (zPowiekszeniem) OdswiezWidok();
}

TWidokTabelki TFORMA::Widok() {
    // Gives the title-block code the current offsets and logical height, so it can turn window
    // positions into drawing positions.
    return {StanWidoku.PrzesuniecieX, StanWidoku.PrzesuniecieY, StanWidoku.WysokoscLogiczna};
}

// Redraws the view and then shows the panels' state.
void TFORMA::Odswiez() {
    OdswiezWidok();
    PokazStan();
}

// ---------------------------------------------------------------------------------------
// Panels

void TFORMA::ControlMouseDown(QWidget*, QPoint ekran) {
    // The strip holds the mouse until release (Qt grabs it for the pressed widget).
    Przeciaganie = true;
    // Screen coordinates are stored, so moving the panel under the mouse does not shift the
    // reference point.
    OstatniPunkt = ekran;
}

void TFORMA::ControlMouseMove(QWidget* nadawca, QPoint ekran) {
    if (!Przeciaganie || !nadawca || !nadawca->parentWidget()) return;
    QWidget* panel = nadawca->parentWidget();
    // The strip's parent, the panel, moves by the change since the last event. From (100,50) to
    // (110,47), for example, it moves by (10,-3).
    panel->move(panel->pos() + (ekran - OstatniPunkt));
    OstatniPunkt = ekran;
}

void TFORMA::ControlMouseUp(QWidget* nadawca) {
    if (!Przeciaganie) return;
    // The sender's own cursor is dropped at the end of a drag.
    if (nadawca) nadawca->unsetCursor();
    Przeciaganie = false;
}

void TFORMA::MENU_Narzedzia_DaneClick() {
    // The toggle follows whether the panel is visible, not the menu mark, which
    // PodepnijPrzelacznik has left as it was before the click.
    if (DANE->isVisible()) {
        DANE->hide();
        MENU_Narzedzia_Dane->setChecked(false);
    } else {
        DANE->show();
        DANE->raise();
        MENU_Narzedzia_Dane->setChecked(true);
    }
    // Stan.Panel.Widoczny follows the panel's real visibility, so FormActivate and the state
    // display agree with it.
    Stan.Panel.Widoczny = DANE->isVisible();
    OdswiezWidok();
}

void TFORMA::DANE_btnZamknijClick() {
    // The close button does the same as hiding the panel from the menu, and also clears the mark.
    DANE->hide();
    Stan.Panel.Widoczny = false;
    MENU_Narzedzia_Dane->setChecked(false);
    OdswiezWidok();
}

void TFORMA::MENU_Informacje_OProgramieClick() {
    // The About panel toggles on its own mark. After PodepnijPrzelacznik that mark is the one from
    // before the click.
    if (MENU_Informacje_OProgramie->isChecked()) {
        MENU_Informacje_OProgramie->setChecked(false);
        OPRO->hide();
        // Only hiding the panel redraws the view; showing it does not.
        OdswiezWidok();
    } else {
        MENU_Informacje_OProgramie->setChecked(true);
        OPRO->raise();
        OPRO->show();
    }
}

void TFORMA::Button1Click() {
    MENU_Informacje_OProgramie->setChecked(false);
    OPRO->hide();
}

// The panel's close button and "Przejdź do programu" both hide it and clear the mark.
void TFORMA::Button2Click() { Button1Click(); }

void TFORMA::MENU_Pomoc_PomocClick() {
    // A command that does nothing would look like a fault: say why the manual is not shown.
    const std::string plik = PlikProgramu(KatalogProgramu.toStdString(), "Pomoc.pdf").string();
    if (!QFileInfo::exists(QString::fromStdString(plik)))
        Komunikat(TekstKomunikatu(KomunikatBrakPomocy, {plik}));
    else if (!dialogi_.OtworzDokument(plik))
        Komunikat(TekstKomunikatu(KomunikatPomocNieOtwarta, {plik}));
}

// close() goes through closeEvent, so "Zakończ program" asks the same questions as closing the
// window.
void TFORMA::MENU_Plik_ZakonczClick() { close(); }

} // namespace wg
