#pragma once
// Floating child panels over the profile view: a framed panel with a title strip that
// drags it and an "X" that closes it. The owner decides what dragging and closing do.

#include <QFrame>
#include <QLabel>
#include <QToolButton>

#include <functional>

class QComboBox;

namespace wg {

// The title strip; hands its mouse events (with the screen position) to the owner.
class TPasekTytulu : public QLabel {
  public:
    explicit TPasekTytulu(const QString& tekst, QWidget* rodzic);
    std::function<void(QWidget*, Qt::MouseButtons, QPoint)> NaciskMyszy, RuchMyszy, ZwolnienieMyszy;

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

class TPanelPlywajacy : public QFrame {
  public:
    // nazwaPaska and nazwaZamknij are the object names of the strip and of its "X".
    TPanelPlywajacy(const QString& nazwa, const QString& tytul, const QString& nazwaPaska,
                    const QString& nazwaZamknij, QSize rozmiar, QWidget* rodzic);
    TPasekTytulu* Pasek() const { return pasek_; }
    QToolButton* Zamknij() const { return zamknij_; }
    // The area below the title strip.
    QWidget* Wnetrze() const { return wnetrze_; }
    // The left and bottom edges (and their corner) resize the panel, never below minimum;
    // the right edge stays where it is. NaZmianeRozmiaru gets the size when the drag ends.
    void PozwolNaZmianeRozmiaru(QSize minimum);
    std::function<void(QSize)> NaZmianeRozmiaru;

  protected:
    void resizeEvent(QResizeEvent* e) override;

  private:
    friend class TUchwytPanelu;
    TPasekTytulu* pasek_;
    QToolButton* zamknij_;
    QWidget* wnetrze_;
    QWidget* uchwyty_[3]{}; // left edge, bottom edge, bottom-left corner
};

// A colour box: the sixteen colours with swatches; the names come from UstawNazwyKolorow.
void WypelnijPoleKoloru(QComboBox* pole);
// A width box: four line images 80 x 16, line i + 1 pixels thick, no text, nothing selected.
void WypelnijPoleGrubosci(QComboBox* pole);
// The picture of line width i + 1 (black on white, 70 pixels long).
QPixmap ObrazGrubosci(int indeks);

} // namespace wg
