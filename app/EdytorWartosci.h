#pragma once
// Widgets of the data panel: the two-column key/value grid that shows an editor of
// entry/ (one in-place field over the current row's value cell: a line edit, or a
// drop-down for rows with a pick list, none for read-only rows) and the horizontal
// up-down number selector. They keep no data of their own: the owner shows entry's state
// in them and gets the user's keys, row moves, choices and clicks back.

#include "entry/Edytor.h"

#include <QTableWidget>

#include <functional>

class QComboBox;
class QLineEdit;
class QToolButton;

namespace wg {

class TEdytorWartosci : public QTableWidget {
  public:
    explicit TEdytorWartosci(const QString& nazwa, QWidget* rodzic);

    // Shows the editor's rows and current row. The in-place field keeps what the user
    // typed as long as the row and its value in the editor stay as they were loaded.
    void Pokaz(const TEdytor& edytor);
    // The field's text was handed to entry: the next Pokaz shows entry's cell again.
    void Przeladuj() { przeladuj_ = true; }
    int Wiersz() const { return wiersz_; }
    // The text of the current cell as the user sees it (typed, not yet confirmed).
    QString Tekst() const;
    // Puts text in place of the selection of the in-place line edit.
    void Wstaw(const QString& tekst);
    // The control that takes the focus for the editor: the in-place field or the grid.
    QWidget* Fokus();
    QLineEdit* Pole() const { return pole_; }
    QComboBox* Lista() const { return lista_; }

    // A key pressed in the grid or its in-place field; true consumes it.
    std::function<bool(QKeyEvent*)> NaKlawisz;
    // The user moved to another row (mouse or arrow keys).
    std::function<void(int)> NaWiersz;
    // An item of the drop-down was picked.
    std::function<void(const QString&)> NaWybor;

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    // The mouse only picks a row; the grid's own selecting and dragging stay out.
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void updateGeometries() override;

  private:
    enum class TPole { Brak, Tekst, Lista };
    void UstawPole();
    void Rozmiesc();
    void UstawKolumny();
    bool Klawisz(QKeyEvent* e);

    QLineEdit* pole_ = nullptr;
    QComboBox* lista_ = nullptr;
    TPole rodzaj_ = TPole::Brak;
    int wiersz_ = -1;
    QString zaladowany_; // the value the in-place field was loaded with
    bool pokazywanie_ = false;
    bool przeladuj_ = false;
    bool przekazywanie_ = false; // a key is being passed on to the field
    unsigned klawisze_ = 0;      // keys that reached the field
    int szerokoscKluczy_ = 0; // of the widest key text
};

// Horizontal up-down selector with minimum 1: two arrows, the number is shown elsewhere.
class TSelektorQt : public QWidget {
  public:
    // opis names the selector, poprzedni and nastepny its arrows, for screen readers.
    TSelektorQt(const QString& nazwa, const QString& opis, const QString& poprzedni, const QString& nastepny,
                QWidget* rodzic);
    void Pokaz(const TSelektor& selektor);
    int Maksimum() const { return stan_.Maksimum; }
    int Pozycja() const { return stan_.Pozycja; }
    QToolButton* Strzalka(int krok) const { return krok < 0 ? w_lewo_ : w_prawo_; }

    // An arrow was clicked (or a left/right key pressed): -1 or +1.
    std::function<void(int)> NaKlik;

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    TSelektor stan_;
    QToolButton* w_lewo_ = nullptr;
    QToolButton* w_prawo_ = nullptr;
};

} // namespace wg
