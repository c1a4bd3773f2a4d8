#pragma once
// The main window: menu, tool bar, scale bar, status bar, the profile view and the
// floating panels. It owns the document, the entry state and the view state, shows them
// and forwards the user's actions to entry/ and model/.

#include "app/Dialogi.h"
#include "app/EdytorWartosci.h"
#include "app/Odzyskiwanie.h"
#include "app/Panele.h"
#include "entry/Edycja.h"
#include "entry/Kontekst.h"
#include "entry/Stan.h"
#include "entry/StronyWyjscia.h"
#include "entry/Uzytkownik.h"
#include "graphics/MiernikTekstu.h"
#include "graphics/UkladArkuszy.h"
#include "model/Dokument.h"

#include <QImage>
#include <QMainWindow>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QScrollBar;
class QTabWidget;
class QTimer;
class QToolBar;

namespace wg {

// Mouse modes of the profile view; the numbers are those of their cursors.
namespace TrybMyszy {
inline constexpr uint8_t Brak = 0;
inline constexpr uint8_t Przesuwanie = 2;
inline constexpr uint8_t Powiekszanie = 14;
} // namespace TrybMyszy

struct TStanWidoku {
    double Powiekszenie = 1.0; // logical units per drawing unit
    int32_t PrzesuniecieX = 10;
    int32_t PrzesuniecieY = 0;
    uint8_t TrybMyszy = TrybMyszy::Brak;
    int32_t OstatniaMyszX = 0; // logical units from the left
    int32_t OstatniaMyszY = 0; // logical units from the top
    int32_t SzerokoscLogiczna = 0;
    int32_t WysokoscLogiczna = 0;
};

class TFORMA;
class TPanelSprawdzenia;
class TRysunkiOkna;
class TWidokPlanu;

// The paint box: shows the off-screen picture and hands the mouse to the window.
class TPoleProfilu : public QWidget {
  public:
    TPoleProfilu(TFORMA& forma, QWidget* rodzic);

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    // A click that does not move picks an object (PlanOkna.h).
    void WyborPrzyNacisnieciu(QMouseEvent* e);
    void WyborPrzyZwolnieniu(QMouseEvent* e);

  private:
    TFORMA& forma_;
};

class TFORMA : public QMainWindow, public IUzytkownik {
    Q_OBJECT

  public:
    // katalogProgramu: the executable's folder, without a trailing separator.
    // separator: the system's decimal separator. katalogOdzyskiwania: where recovery
    // copies are kept (empty: the user's data folder).
    TFORMA(TDialogi& dialogi, MiernikTekstu& miernik, const QString& katalogProgramu, char separator,
           QWidget* rodzic = nullptr, const QString& katalogOdzyskiwania = {});
    ~TFORMA() override;

    TDokument Dokument;
    TStanWprowadzania Stan;
    TStanWidoku StanWidoku;
    // The last sheet dialog's choice, for printing and the sheet export.
    TUstawieniaArkuszy UstawieniaArkuszy;
    const QString KatalogProgramu;
    const char Separator;

    QString TekstPanelu(int panel) const;
    // The document's selected items of the five colour boxes or of the five width boxes.
    std::array<int32_t*, 5> PozycjeOpcji(bool grubosci);
    // Opens a profile file as "Otwórz profil ..." does with that file chosen.
    void OtworzPlik(const QString& sciezka);
    // A profile of "Ostatnio otwierane": the save question, then the file; a file no
    // longer there leaves the list with a message.
    void OtworzOstatni(const QString& sciezka);
    // The recent profiles, newest first (kept in the settings).
    QStringList Ostatnie;
    const QImage& BitmapaRysunku() const { return bitmapa_; }
    // The title block as the view paints it (the elements print and export draw).
    const GGrafika& TabelkaNaWidoku() const { return tabelkaWidoku_; }
    // Layers added to the drawing (under or over it by their kind): the view, export and
    // print show them alike. The lists stay the caller's.
    std::vector<GWarstwa> WarstwyDodatkowe;
    // At start: kept copies past their days go; then copies left by runs that did not end
    // normally are offered one by one ("Tak" preselected) until one is restored, and every
    // copy not restored is kept for "Odzyskane profile ...". True when one was restored.
    bool ZaproponujOdzyskanie();
    // Writes the recovery copy when the profile has changes not yet in it (or the last
    // write failed).
    void ZapiszOdzyskiwanie();
    std::unique_ptr<TOdzyskiwanie> Odzyskiwanie;
    QTimer* CzasomierzOdzyskiwania = nullptr;
    // The recovery copy's interval.
    static constexpr int OdstepOdzyskiwaniaMs = 2 * 60 * 1000;
    // Looks for the end of a write in progress, so that a failure is told at once.
    QTimer* CzasomierzOdbioru = nullptr;
    static constexpr int OdstepOdbioruMs = 100;

    // IUzytkownik
    void Komunikat(const std::string& tekst) override;
    bool Pytanie(const std::string& tekst) override;
    TOdpowiedzZapisu PytanieOZapis(const std::string& tekst) override;
    TOdpowiedz PytanieTakNieAnuluj(const std::string& tekst) override;
    void Status(int panel, const std::string& tekst) override;
    std::optional<std::string> WybierzPlik(const TOknoPliku& okno) override;
    void Tytul(const std::string& tekst) override;
    void PoziomPorownawczy(const std::string& tekst) override;
    void Skale(int pozycjaPozioma, int pozycjaPionowa) override;
    void ResetujWidok(bool zPowiekszeniem) override;
    TWidokTabelki Widok() override;
    void Odswiez() override;

    // Repaints the view: the whole picture off screen, then one copy to the paint box.
    void OdswiezWidok();
    void UstawWidokPoczatkowy();

    // Profile view mouse (pixel position in the paint box).
    void PROF_pbxProfilMouseDown(Qt::MouseButtons przyciski, QPoint p);
    void PROF_pbxProfilMouseMove(Qt::MouseButtons przyciski, QPoint p);
    void PROF_pbxProfilMouseUp();
    // Title strips of the panels (screen position of the cursor).
    void ControlMouseDown(QWidget* nadawca, QPoint ekran);
    void ControlMouseMove(QWidget* nadawca, QPoint ekran);
    void ControlMouseUp(QWidget* nadawca);

    // Filters a character typed into the reference-level field at `pozycja` of `tekst` (the
    // text without the selection it replaces); false refuses it.
    static bool FiltrujZnakPoziomu(QChar& znak, const QString& tekst, int pozycja);

    // Before any command: the data panel's open cell is taken as its confirmation takes
    // it (no move to the next row); false when it was refused and the command must stop.
    bool PrzedPoleceniem();

  public slots:
    void FormActivate();
    void MENU_Plik_NowyClick();
    void MENU_Plik_OtworzClick();
    void MENU_Plik_ZapiszClick();
    void MENU_Plik_ZapiszJakoClick();
    void MENU_Plik_ImportujClick();
    void MENU_Plik_ImportujTerenClick();
    void GenerujPDF1Click();
    void MENU_Plik_EksportujClick();
    // Printing, sheets and pictures (Wydruk.cpp).
    void MENU_Plik_DrukujClick();
    void MENU_Plik_PodgladClick();
    void MENU_Plik_EksportujArkuszeClick();
    void MENU_Plik_EksportujObrazClick();
    void MENU_Plik_ZakonczClick();
    // "Odzyskane profile ...": a kept copy chosen from the list, after the save question.
    void MENU_Plik_OdzyskaneClick();
    void MENU_Edycja_CofnijClick();
    void MENU_Edycja_PonowClick();
    void MENU_Narzedzia_OpcjeClick();
    void MENU_Narzedzia_DaneClick();
    void Dodajopisprofilu1Click();
    void MENU_Zoom_PowiekszClick();
    void MENU_Zoom_PomniejszClick();
    void MENU_Zoom_DynamiczneClick();
    void MENU_Zoom_OryginalClick();
    void MENU_Zoom_DopasujClick();
    void MENU_Informacje_OProgramieClick();
    void MENU_Pomoc_PomocClick();
    void DANE_btnZamknijClick();
    void OPCJE_btnZamknijClick();
    void But_TabelkaOtworzClick();
    void But_TabelkaZapiszClick();
    void OPCJE_btnZmienClick();
    void Button1Click();
    void Button2Click();
    void But_TrybEdycTabClick();
    void TrybEdycTab_ButZamknijClick();
    void PROF_scbPoziomChange(int pozycja);
    void PROF_scbPionChange(int pozycja);
    void TOLP_cmbSkaPozChange(int indeks);
    void TOLP_cmbSkaPioChange(int indeks);
    void TOLP_edtPozPorExit();

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

  private:
    friend class TPoleProfilu;
    friend class TPanelSprawdzenia;
    friend class TRysunkiOkna;
    friend class TWidokPlanu;

    void UtworzMenu();
    // The keys of the menu commands; they follow their items' enabled state.
    void UstawSkroty();
    // A key of a menu command pressed in a field of the window: the field does not take it.
    bool SkrotOkna(QObject* obiekt, QKeyEvent* e);
    // The items of "Ostatnio otwierane" from Ostatnie (a missing file greyed out).
    void PokazOstatnie();
    // After a command: a profile opened or saved joins the recent list; the folder used
    // is kept for the next run's dialogs.
    void ZapamietajPliki();
    // The distance and level under the pointer (logical units from the top-left).
    void PokazOdczyt(int32_t x, int32_t y);
    // Every command first takes the data panel's open cell; a refused cell stops it.
    void PodepnijPolecenie(QAction* a, void (TFORMA::*obsluga)());
    // After every command: the undo items, the caption, the recovery copy's schedule.
    void PoPoleceniu();
    // The end of a recovery write, taken in the window's thread: a failure is shown, a
    // success takes the warning away.
    void OdbierzOdzyskiwanie();
    // The result-polling timer's tick: waits while a modal window is open.
    void CzasomierzOdbioruTimeout();
    // Opens a recovery copy as a changed profile and makes it this run's own copy; the old
    // copy is removed only once that is written. False when it could not be opened.
    bool PrzywrocKopie(const TOdzyskiwanie::TKopia& kopia, bool& usunieta);
    void UtworzNarzedzia();
    void UtworzPasekSkali();
    void UtworzPasekStanu();
    void UtworzWidokProfilu();
    void UtworzPanelDanych();
    void UtworzPanelOpcji();
    void UtworzPanelOProgramie();
    void UtworzPanelTabelki();
    void UstawNazwyKolorow();
    void FormResize();
    // The data panel at its place after an activation (not while the title block is edited).
    void UmiescPanelDanych();
    bool FormCloseQuery();
    // The mouse wheel anywhere over the window; false leaves the event to the control.
    bool FormMouseWheel(int delta);
    void TOLP_edtPozPorKeyPress(QKeyEvent* e, bool& obsluzony);
    void PokazPowiekszenie();
    void UstawKursor(uint8_t tryb);
    // The title-block memo at its place for the current offsets (scrolling moves it
    // with the drawing; the zoom does not).
    void UstawTytul();
    void Regeneruj();
    void Eksportuj(bool pdf);
    // The output options every export and print starts from: the title block as the view
    // shows it when its box (PDF or DXF) asks for it, the file's name for the sheets' labels
    // and the layers added to the drawing.
    TOpcjeWyjscia OpcjeWyjscia(bool tabelka) const;
    std::string NazwaDoOpisu() const;
    void UstawDrukarke(QPrinter& drukarka) const;
    // Paints every sheet on the printer's pages; the number of sheets.
    int DrukujArkusze(QPrinter& drukarka);
    TKontekst Kontekst();
    // The memo: place, text, visibility and whether it takes typing, from the document.
    void PokazTytul();
    // The memo's mouse (move with CTRL, resize with ALT); true swallows the event.
    bool TytulMysz(QMouseEvent* e);
    // Shows what entry/ changed: the data panel, its tab and its menu mark.
    void PokazStan();
    // The data panel's editors, selectors, buttons and tab from entry's state.
    void PokazPanelDanych();
    // The keyboard focus to the data panel's control that entry names.
    void PokazFokus();
    // The data panel's events, forwarded to entry/ and shown back.
    // The current cell's typed text into entry; false when it was refused.
    bool ZatwierdzPoleDanych();
    bool DANE_Klawisz(TEdytorId edytor, QKeyEvent* e);
    void DANE_Wiersz(TEdytorId edytor, int wiersz);
    void DANE_Wybor(TEdytorId edytor, const QString& tekst);
    void DANE_Przycisk(TKontrolka przycisk);
    void DANE_Selektor(TKontrolka selektor, int krok);
    void DANE_pgcDaneChange(int indeks);
    void PoOperacjiPanelu();
    QString Liczba(double wartosc, int miejsca) const;

    TDialogi& dialogi_;
    MiernikTekstu& miernik_;
    QImage bitmapa_;
    GGrafika tabelkaWidoku_;
    bool aktywowano_ = false;
    // FormActivate ran for the start-up: later activations leave the editors alone.
    bool formActivateWykonane_ = false;
    // The recovery copy's schedule and what the user was told about failed writes.
    TStanOdzyskiwania odzyskiwanie_;
    // The first showing ran FormActivate for the activation the window system reports
    // later (after a file from the command line may have been opened): that report is
    // not a second activation.
    bool pierwszaAktywacjaWykonana_ = false;
    // A data-panel event is being handled: focus moves made meanwhile (a message box
    // closing) are not the user's.
    int operacjaPanelu_ = 0;
    bool przeladujPola_ = false;
    std::vector<QAction*> skroty_; // the menu items given keys (undo and redo aside)
    uint64_t licznikPlikow_ = 0;
    std::string zapamietanyKatalog_;
    // Dragging a panel by its title strip.
    bool Przeciaganie = false;
    QPoint OstatniPunkt;

  public:
    // Components, named as in the program's layout.
    QWidget* Klient = nullptr;
    QMenu* MENU_Plik = nullptr;
    QMenu* MENU_Edycja = nullptr;
    QAction *MENU_Edycja_Cofnij = nullptr, *MENU_Edycja_Ponow = nullptr;
    QAction *TOOL_btnCofnij = nullptr, *TOOL_btnPonow = nullptr;
    QMenu* MENU_Narzedzia = nullptr;
    QMenu* MENU_Zoom = nullptr;
    QMenu* MENU_Pomoc = nullptr;
    QAction *MENU_Plik_Nowy = nullptr, *MENU_Plik_Otworz = nullptr, *MENU_Plik_Zapisz = nullptr,
            *MENU_Plik_ZapiszJako = nullptr, *MENU_Plik_Importuj = nullptr, *GenerujPDF1 = nullptr,
            *MENU_Plik_Eksportuj = nullptr, *MENU_Plik_Zakoncz = nullptr;
    QAction* MENU_Plik_ImportujTeren = nullptr;
    QAction *MENU_Plik_Drukuj = nullptr, *MENU_Plik_Podglad = nullptr, *MENU_Plik_EksportujArkusze = nullptr,
            *MENU_Plik_EksportujObraz = nullptr;
    QMenu* MENU_Plik_Ostatnie = nullptr;
    QAction* MENU_Plik_Odzyskane = nullptr;
    QAction *MENU_Narzedzia_Opcje = nullptr, *MENU_Narzedzia_Dane = nullptr, *Dodajopisprofilu1 = nullptr;
    QAction *MENU_Zoom_Powieksz = nullptr, *MENU_Zoom_Pomniejsz = nullptr, *MENU_Zoom_Dynamiczne = nullptr,
            *MENU_Zoom_Oryginal = nullptr, *MENU_Zoom_Dopasuj = nullptr;
    QAction *MENU_Informacje_OProgramie = nullptr, *MENU_Pomoc_Pomoc = nullptr;
    QToolBar* TOOL = nullptr;
    QWidget* TOLP = nullptr;
    QComboBox* TOLP_cmbSkaPoz = nullptr;
    QComboBox* TOLP_cmbSkaPio = nullptr;
    QLineEdit* TOLP_edtPozPor = nullptr;
    QLabel* TOLP_lblPow = nullptr;
    std::array<QLabel*, 4> STAN{};
    QLabel* STAN_Odczyt = nullptr; // distance and level under the pointer
    QWidget* PROF = nullptr;
    TPoleProfilu* PROF_pbxProfil = nullptr;
    QScrollBar* PROF_scbPoziom = nullptr;
    QScrollBar* PROF_scbPion = nullptr;
    QPlainTextEdit* MemoTytul = nullptr; // the title-block memo "Tytul"
    TPanelPlywajacy* DANE = nullptr;
    QTabWidget* DANE_pgcDane = nullptr;
    std::array<TEdytorWartosci*, 7> DANE_Edytory{}; // by TEdytorId
    std::array<TSelektorQt*, 3> DANE_Selektory{};   // ordinates, collisions, segments
    // The panel's focusable controls by TKontrolka (editors excluded: they focus their field).
    std::array<QWidget*, static_cast<size_t>(TKontrolka::updOdcNumer) + 1> DANE_Kontrolki{};
    TPanelPlywajacy* OPCJE = nullptr;
    std::array<QComboBox*, 5> OPCJE_Kolory{}; // pipeline, casing, terrain, collisions, water
    std::array<QComboBox*, 5> OPCJE_Grubosci{};
    TPanelPlywajacy* OPRO = nullptr;
    TPanelPlywajacy* Panel_TrybEdycTab = nullptr;
    TPanelSprawdzenia* Sprawdzenie = nullptr; // design checks, their marks and the rod plan
    TRysunkiOkna* Rysunki = nullptr;          // drawings placed into the profile, the logo
    TWidokPlanu* Plan = nullptr;              // the plan view, picking and the menu "Plan"
};

} // namespace wg
