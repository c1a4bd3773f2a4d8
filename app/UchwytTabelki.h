#pragma once
// The size grip at the lower right corner of the title-block memo: dragging it resizes
// the memo as ALT + drag does, for desktops whose window manager takes ALT + drag for
// moving the whole window.

#include <QWidget>

#include <functional>

namespace wg {

class TUchwytTabelki : public QWidget {
  public:
    // A child of the memo, kept at its lower right corner.
    explicit TUchwytTabelki(QWidget* memo);
    // The size the drag asks for (the memo's size at the press plus the pointer's way);
    // the owner applies its limits.
    std::function<void(QSize)> NaRozmiar;

  protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

  private:
    void UstawWRogu();

    QWidget* memo_;
    bool przeciaganie_ = false;
    QPoint start_;  // screen position of the press
    QSize rozmiar_; // the memo's size at the press
};

} // namespace wg
