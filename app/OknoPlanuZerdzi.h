#pragma once
// "Plan żerdzi": the rod-by-rod table of the current profile, saved as CSV on request.

#include "model/PlanZerdzi.h"

#include <QDialog>

#include <functional>
#include <optional>
#include <string>

class QLabel;
class QTableWidget;

namespace wg {

struct TOknoPliku;

class TOknoPlanuZerdzi : public QDialog {
    Q_OBJECT

  public:
    using TWyborPliku = std::function<std::optional<std::string>(const TOknoPliku&)>;
    using TKomunikat = std::function<void(const std::string&)>;

    TOknoPlanuZerdzi(TWyborPliku wybor, TKomunikat komunikat, QWidget* rodzic);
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
    TWyborPliku wybor_;
    TKomunikat komunikat_;
};

} // namespace wg
