#pragma once
// "Plan żerdzi": the rod-by-rod table of the current profile, saved as CSV on request.

#include "model/PlanZerdzi.h"

#include <QDialog>


class QLabel;
class QTableWidget;

namespace wg {

class IUzytkownik;

class TOknoPlanuZerdzi : public QDialog {
    Q_OBJECT

  public:
    // The file dialog, the question about a read-only file and the messages go through
    // `uzytkownik` (the main window).
    TOknoPlanuZerdzi(IUzytkownik& uzytkownik, QWidget* rodzic);
    // The table of a plan made with the given rod radius.
    void Pokaz(const std::vector<TWierszPlanu>& plan, double promienZerdzi);
    const std::vector<TWierszPlanu>& Plan() const { return plan_; }
    QTableWidget* Tabela = nullptr;

  public slots:
    // Asks for a file and writes the plan; a failed write leaves the earlier file.
    void ZapiszCsv();

  private:
    std::vector<TWierszPlanu> plan_;
    QLabel* opis_ = nullptr;
    IUzytkownik& uzytkownik_;
};

} // namespace wg
