#pragma once
// Drawings placed into the profile, in the window: "Wstaw rysunek ...", "Rysunki wstawione
// ...", "Zapisz rysunek ..." and "Logo tabelki ..." in the menu "Narzędzia", their small
// dialogs, and the two-click placement on the view (taken from the paint box by an event
// filter of this object, before the view's own mouse handling sees the clicks). The main
// window only creates it.

#include "entry/WstawianieRysunkow.h"

#include <QDialog>
#include <QObject>

#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QListWidget;
class QPushButton;
class QShortcut;

namespace wg {

class TFORMA;

// The fields of a drawing's place: distance, level, scale, angle, under or over, hidden.
class TPolaMiejsca : public QWidget {
  public:
    explicit TPolaMiejsca(QWidget* rodzic);
    void Pokaz(const TMiejsceRysunku& m);
    TMiejsceRysunku Miejsce() const;

    QDoubleSpinBox* Odleglosc = nullptr; // m from the entry point
    QDoubleSpinBox* Rzedna = nullptr;    // m a.s.l.
    QDoubleSpinBox* Skala = nullptr;     // 1:n
    QDoubleSpinBox* Kat = nullptr;       // degrees
    QComboBox* Warstwa = nullptr;        // over / under the profile drawing
    QCheckBox* Ukryty = nullptr;
};

// "Wstaw rysunek": the place of a drawing just read, typed or pointed on the view.
class TOknoWstawienia : public QDialog {
    Q_OBJECT

  public:
    explicit TOknoWstawienia(QWidget* rodzic);
    void Pokaz(const QString& nazwa, const TMiejsceRysunku& m);

    QLabel* Nazwa = nullptr;
    TPolaMiejsca* Pola = nullptr;
    QPushButton* Wstaw = nullptr;
    QPushButton* Wskaz = nullptr; // "Wskaż na rysunku": closes with WynikWskaz
    QPushButton* Anuluj = nullptr;
    static constexpr int WynikWskaz = 2;
};

// "Rysunki wstawione": the list of the profile's drawings; the chosen one is moved,
// scaled, hidden, removed or saved as a drawing file.
class TOknoRysunkow : public QDialog {
    Q_OBJECT

  public:
    explicit TOknoRysunkow(QWidget* rodzic);

    QListWidget* Lista = nullptr;
    TPolaMiejsca* Pola = nullptr;
    QPushButton* Zastosuj = nullptr;
    QPushButton* Wskaz = nullptr;
    QPushButton* Usun = nullptr;
    QPushButton* Zapisz = nullptr;
    QPushButton* Zamknij = nullptr;
};

// "Logo tabelki": the logo's file and its place in the title block's box.
class TOknoLogo : public QDialog {
    Q_OBJECT

  public:
    explicit TOknoLogo(QWidget* rodzic);

    QLabel* Plik = nullptr;
    QPushButton* Wybierz = nullptr; // "Wybierz plik ..."
    QDoubleSpinBox* OdLewej = nullptr; // mm
    QDoubleSpinBox* OdGory = nullptr;  // mm
    QDoubleSpinBox* Skala = nullptr;
    QDoubleSpinBox* Kat = nullptr;
    QCheckBox* Ukryte = nullptr;
    QPushButton* Zapisz = nullptr;
    QPushButton* Usun = nullptr;
    QPushButton* Anuluj = nullptr;
};

class TRysunkiOkna : public QObject {
    Q_OBJECT

  public:
    // Adds its items to the window's "Narzędzia" menu.
    explicit TRysunkiOkna(TFORMA& forma);

    QAction* AkcjaWstaw = nullptr;     // "Wstaw rysunek ..."
    QAction* AkcjaRysunki = nullptr;   // "Rysunki wstawione ..."
    QAction* AkcjaZapisz = nullptr;    // "Zapisz rysunek ..."
    QAction* AkcjaLogo = nullptr;      // "Logo tabelki ..."
    TOknoWstawienia* OknoWstawienia = nullptr;
    TOknoRysunkow* OknoRysunkow = nullptr;
    TOknoLogo* OknoLogo = nullptr;

    // The two-click placement is waiting for its clicks.
    bool Wskazywanie() const { return wskazywanie_.Aktywne(); }
    // A point of the paint box (pixels) as a point of the profile drawing.
    DPunkt PunktRysunku(QPoint piksel) const;
    // A click of the view at that point, as the paint box hands it on; true when taken.
    bool Klik(QPoint piksel, Qt::MouseButton przycisk);
    void PrzerwijWskazywanie();

  public slots:
    void WstawRysunek();
    void PokazRysunki();
    void ZapiszRysunek();
    void PokazLogo();

  protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;

  private:
    void PoZmianie();
    void OdswiezListe(int wybrany);
    void PokazWybrany();
    int Wybrany() const;
    void UstawLogoZOkna();

    TFORMA& forma_;
    TWskazywanieRysunku wskazywanie_;
    QShortcut* przerwij_ = nullptr;
    // The drawing read by "Wstaw rysunek ..." while its dialog is open.
    std::optional<TWybranyRysunek> nowy_;
    // The logo file chosen in its dialog, not yet confirmed.
    std::optional<TWybranyRysunek> noweLogo_;
};

} // namespace wg
