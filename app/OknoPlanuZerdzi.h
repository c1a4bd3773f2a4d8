#pragma once
// "Plan żerdzi": the rod-by-rod table of the current profile, saved as CSV on request.

#include "model/PlanZerdzi.h"

#include <QAbstractTableModel>
#include <QDialog>


class QLabel;
class QTableView;

namespace wg {

class IUzytkownik;

// The plan as a table model: a cell's text is made when the view asks for it, so a plan
// of tens of thousands of rods costs only the rows on screen.
class TModelPlanuZerdzi : public QAbstractTableModel {
    Q_OBJECT

  public:
    using QAbstractTableModel::QAbstractTableModel;
    static constexpr int Kolumny = 8;

    void Ustaw(std::vector<TWierszPlanu> plan);
    const std::vector<TWierszPlanu>& Plan() const { return plan_; }
    // The text of a cell as the table shows it.
    QString Tekst(int wiersz, int kolumna) const;

    int rowCount(const QModelIndex& rodzic = {}) const override;
    int columnCount(const QModelIndex& rodzic = {}) const override;
    QVariant data(const QModelIndex& indeks, int rola = Qt::DisplayRole) const override;
    QVariant headerData(int sekcja, Qt::Orientation kierunek, int rola = Qt::DisplayRole) const override;

  private:
    std::vector<TWierszPlanu> plan_;
    QStringList naglowki_;
};

class TOknoPlanuZerdzi : public QDialog {
    Q_OBJECT

  public:
    // The file dialog, the question about a read-only file and the messages go through
    // `uzytkownik` (the main window).
    TOknoPlanuZerdzi(IUzytkownik& uzytkownik, QWidget* rodzic);
    // The table of a plan made with the given rod radius.
    void Pokaz(std::vector<TWierszPlanu> plan, double promienZerdzi);
    const std::vector<TWierszPlanu>& Plan() const { return model_->Plan(); }
    const TModelPlanuZerdzi& Model() const { return *model_; }
    QTableView* Tabela = nullptr;

  public slots:
    // Asks for a file and writes the plan; a failed write leaves the earlier file.
    void ZapiszCsv();

  private:
    // Each column as wide as its widest text, measured on the rows that can hold it
    // (the extremes of each column) and an even sample of the rest, not on every row.
    void DopasujKolumny();

    TModelPlanuZerdzi* model_ = nullptr;
    QLabel* opis_ = nullptr;
    IUzytkownik& uzytkownik_;
};

} // namespace wg
