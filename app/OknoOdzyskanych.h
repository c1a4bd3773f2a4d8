#pragma once
// "Odzyskane profile": the recovery copies declined at a start and kept for a while, each
// with the time it was written and the profile it belongs to; the one chosen is opened.

#include "app/Dialogi.h"

#include <QDialog>

#include <cstddef>
#include <optional>
#include <vector>

class QPushButton;
class QTreeWidget;

namespace wg {

class TOknoOdzyskanych : public QDialog {
  public:
    // katalog: the folder of the copies, shown so that the user can find them.
    TOknoOdzyskanych(const std::vector<TOdzyskanyProfil>& kopie, const QString& katalog,
                     QWidget* rodzic = nullptr);
    // The copy chosen (the current row), nothing when none is.
    std::optional<size_t> Wybrany() const;

  private:
    QTreeWidget* lista_;
    QPushButton* otworz_;
};

} // namespace wg
