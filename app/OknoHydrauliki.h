#pragma once
// The pipe's hydraulic parameters of the crossing (kept with the profile) and the user's
// defaults for crossings that have none yet (kept in the settings, group "hydraulika").

#include "model/Hydraulika.h"

#include <QDialog>

class QComboBox;
class QDoubleSpinBox;
class QSettings;

namespace wg {

// The defaults for a crossing without parameters: the medium, roughness and temperature
// last confirmed; values missing or unusable in the settings fall back to the program's.
TParametryHydrauliki WczytajDomyslnaHydraulike(QSettings& s);
void ZapiszDomyslnaHydraulike(QSettings& s, const TParametryHydrauliki& p);

class TOknoHydrauliki : public QDialog {
    Q_OBJECT

  public:
    explicit TOknoHydrauliki(QWidget* rodzic);
    void Pokaz(const TParametryHydrauliki& p);
    // What the fields hold: flows in l/s and lengths in mm turned into SI units.
    TParametryHydrauliki Parametry() const;

    QComboBox* Medium = nullptr;
    QComboBox* Kierunek = nullptr;
    QDoubleSpinBox* Przeplyw = nullptr;     // l/s
    QDoubleSpinBox* Chropowatosc = nullptr; // mm; 0: the medium's default
    QDoubleSpinBox* Temperatura = nullptr;  // °C
    QDoubleSpinBox* Scianka = nullptr;      // mm; 0: from the pipe's type or the PE table
    QDoubleSpinBox* HazenWilliams = nullptr; // 0: Darcy–Weisbach
    QDoubleSpinBox* Od = nullptr;            // the stretch the flow takes, m; 0–0: the whole bore
    QDoubleSpinBox* Do = nullptr;

  private:
    TParametryHydrauliki podstawa_; // what the fields do not show stays as it was
};

} // namespace wg
