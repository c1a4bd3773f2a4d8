#pragma once
// The dialog of "Importuj rzędne terenu ...": what the file holds, how to read it (form
// and columns of a listing, entry and exit in plan, tolerance, LandXML alignment and
// surfaces, DXF layers and unit, thinning and the least spacing, the ends' levels),
// replace or add, and a preview of the ordinates that "OK" enters with the counts of kept
// and skipped points. Every change of a setting prepares the preview again; "OK" is
// enabled only while the file gives ordinates or the ends' levels. Where the ordinates
// stand too dense for their labels at the horizontal scale, a spacing is proposed.

#include "entry/ImportTerenu.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QListWidget;
class QPushButton;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class QTableWidget;

namespace wg {

class TDialogTerenu : public QDialog {
    Q_OBJECT

  public:
    TDialogTerenu(TDaneTerenu dane, const QString& plik, double dlugoscProfilu, int skalaPozioma = 500,
                  QWidget* rodzic = nullptr);

    TUstawieniaTerenu Ustawienia() const;
    bool Zastap() const;
    // The preview as last prepared; empty while the settings give no ordinates.
    const TPodgladTerenu& Podglad() const { return podglad_; }
    // Empty, or why the settings give no ordinates.
    QString Blad() const { return blad_; }

    // Controls, by the names the tests look for.
    QComboBox* Forma = nullptr;
    std::array<QSpinBox*, 3> KolumnyProfilu{}; // distance, existing, design (0: none)
    std::array<QSpinBox*, 3> KolumnyPomiaru{}; // x, y, z
    std::array<QLineEdit*, 4> Wspolrzedne{};   // entry x, y; exit x, y
    std::array<QComboBox*, 2> PunktyZPliku{};  // entry, exit picked among the file's points
    QLineEdit* Odsuniecie = nullptr;
    QLineEdit* Przerzedzenie = nullptr;
    QComboBox* Trasa = nullptr;
    QComboBox* Powierzchnia = nullptr;
    QComboBox* PowierzchniaProjektowana = nullptr;
    QLineEdit* KilometrazWejscia = nullptr;
    QListWidget* Warstwy = nullptr;  // DXF layers, checked when taken
    QComboBox* Jednostki = nullptr;  // DXF unit: the drawing's own, m, ft, US ft
    QCheckBox* Konce = nullptr;      // the ends' levels from the survey
    QLabel* PoziomyKoncow = nullptr; // what the ends would get
    QLineEdit* OdstepMin = nullptr;
    QLabel* Gestosc = nullptr;            // the spacing proposed, when the ordinates are too dense
    QPushButton* PrzyjmijOdstep = nullptr; // puts the proposed spacing into OdstepMin
    QRadioButton* ZastapIstniejace = nullptr;
    QRadioButton* Dodaj = nullptr;
    QTableWidget* Tabela = nullptr;
    QLabel* Liczniki = nullptr;
    QLabel* Uwagi = nullptr;
    QDialogButtonBox* Przyciski = nullptr;

  private:
    void Przygotuj();
    void PokazPowierzchnie();
    void PokazKolumny();
    // The file's survey points as the columns chosen read them, for picking the ends.
    void PokazPunktyZPliku();
    void PokazPlan();
    std::vector<TPunktPlanu> punktyPlanu_;

    TDaneTerenu dane_;
    double dlugosc_;
    int skala_;
    bool warstwyWybrane_ = false; // the user changed the layers' checks
    double proponowany_ = 0.0;
    TPodgladTerenu podglad_;
    QString blad_;
    QWidget* grupaTekstu_ = nullptr;
    QWidget* grupaPlanu_ = nullptr;
    QWidget* grupaXml_ = nullptr;
    QWidget* grupaDxf_ = nullptr;
    QWidget* kolumnyProfilu_ = nullptr;
    QWidget* kolumnyPomiaru_ = nullptr;
};

} // namespace wg
