#pragma once
// The check parameters between runs (Qt settings, group "sprawdzenie") and the dialog
// that edits them.

#include "model/ParametrySprawdzenia.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QDoubleSpinBox;
class QSettings;

namespace wg {

// Values missing or unusable in the settings fall back to the defaults.
TParametrySprawdzenia WczytajParametrySprawdzenia(QSettings& s);
void ZapiszParametrySprawdzenia(QSettings& s, const TParametrySprawdzenia& p);

class TOknoUstawienSprawdzenia : public QDialog {
    Q_OBJECT

  public:
    // komunikat shows why the values were refused.
    TOknoUstawienSprawdzenia(const TParametrySprawdzenia& p, std::function<void(const std::string&)> komunikat,
                             QWidget* rodzic);
    // What the fields hold now.
    TParametrySprawdzenia Parametry() const;
    // The defaults back into the fields; the given settings into them.
    void Domyslne();
    void Pokaz(const TParametrySprawdzenia& p);

  public slots:
    // Accepts only settings the checks can use.
    void accept() override;

  private:
    std::vector<QDoubleSpinBox*> pola_; // in the order of OpisyParametrow()
    QCheckBox* ksztaltka_ = nullptr;
    std::function<void(const std::string&)> komunikat_;
};

} // namespace wg
