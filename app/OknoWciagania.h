#pragma once
// The pullback parameters of the crossing (kept with the profile).

#include "model/SilaWciagania.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;

namespace wg {

class TOknoWciagania : public QDialog {
    Q_OBJECT

  public:
    explicit TOknoWciagania(QWidget* rodzic);
    void Pokaz(const TParametryWciagania& p);
    // What the fields hold, in SI units.
    TParametryWciagania Parametry() const;

    QComboBox* Gatunek = nullptr;
    QDoubleSpinBox* GestoscPluczki = nullptr; // kg/m³
    QCheckBox* Balast = nullptr;
    QDoubleSpinBox* TarcieGrunt = nullptr;
    QDoubleSpinBox* TarcieOtwor = nullptr;
    QDoubleSpinBox* DlugoscNaGruncie = nullptr; // m
    QDoubleSpinBox* Wiertnica = nullptr;        // kN; 0: not given
    QDoubleSpinBox* Owalizacja = nullptr;       // %
    QDoubleSpinBox* SrednicaZerdzi = nullptr;   // mm; 0: no simplified figure
    QCheckBox* Oslona = nullptr;

  private:
    TParametryWciagania podstawa_;
};

} // namespace wg
