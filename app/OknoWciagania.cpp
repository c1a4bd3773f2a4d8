/*
 * Edits the pullback parameters of a crossing in a form of one combo box, seven spin boxes and two
 * check boxes. Pokaz loads a parameter set and converts its SI values into the units the fields
 * show. Parametry converts back onto a copy of the set last passed to Pokaz, so any member without
 * a field keeps its value. If Pokaz has not been called, Parametry starts from a
 * default-constructed set. The Zapisz and Anuluj buttons end the dialog through accept and reject,
 * so the caller learns the outcome from the dialog's result.
 */
#include "app/OknoWciagania.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace wg {

namespace {

// Builds a spin box with its range, decimals and unit suffix, using the Polish locale so that a
// comma is shown and accepted as the decimal separator. QDoubleSpinBox clamps values to the range
// and rounds them to the given decimals, so a value loaded by Pokaz can come back changed.
QDoubleSpinBox* Pole(QWidget* rodzic, const char* nazwa, const char* opis, int miejsca, double min, double max,
                     const char* jednostka) {
    auto* p = new QDoubleSpinBox(rodzic);
    p->setObjectName(nazwa);
    p->setAccessibleName(QString::fromUtf8(opis));
    p->setDecimals(miejsca);
    p->setRange(min, max);
    p->setSuffix(QString::fromUtf8(jednostka));
    p->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    return p;
}

} // namespace

TOknoWciagania::TOknoWciagania(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName("Wciaganie");
    setWindowTitle("Siła wciągania rury");
    setAccessibleName("Siła wciągania rury");
    auto* uklad = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    Gatunek = new QComboBox(this);
    Gatunek->setObjectName("WCI_cmbGatunek");
    Gatunek->setAccessibleName("Gatunek polietylenu");
    // Index 0 is PE100 and index 1 is PE80; Pokaz and Parametry both depend on this order.
    Gatunek->addItems({"PE100", "PE80"});
    f->addRow("Gatunek PE:", Gatunek);
    GestoscPluczki = Pole(this, "WCI_edtPluczka", "Gęstość płuczki w kilogramach na metr sześcienny", 0, 900, 3000,
                          " kg/m³");
    f->addRow("Gęstość płuczki:", GestoscPluczki);
    Balast = new QCheckBox("Rura wypełniona wodą (balast)", this);
    Balast->setObjectName("WCI_chkBalast");
    Balast->setAccessibleName("Rura wypełniona wodą (balast)");
    f->addRow(Balast);
    TarcieGrunt = Pole(this, "WCI_edtTarcieGrunt", "Współczynnik tarcia na gruncie", 2, 0, 2, "");
    f->addRow("Tarcie na gruncie ν_a:", TarcieGrunt);
    TarcieOtwor = Pole(this, "WCI_edtTarcieOtwor", "Współczynnik tarcia w otworze", 2, 0, 2, "");
    f->addRow("Tarcie w otworze ν_b:", TarcieOtwor);
    DlugoscNaGruncie = Pole(this, "WCI_edtNaGruncie", "Długość rury na gruncie za przewiertem w metrach", 1, 0, 100000,
                            " m");
    f->addRow("Rura na gruncie:", DlugoscNaGruncie);
    // At its minimum, 0, the box shows "nie podano" instead of a number, which tells the user the
    // figure was not given.
    Wiertnica = Pole(this, "WCI_edtWiertnica", "Siła uciągu wiertnicy w kiloniutonach, 0 – nie podano", 0, 0, 1e6,
                     " kN");
    Wiertnica->setSpecialValueText("nie podano");
    f->addRow("Uciąg wiertnicy:", Wiertnica);
    Owalizacja = Pole(this, "WCI_edtOwalizacja", "Owalizacja rury w procentach", 1, 0, 20, " %");
    f->addRow("Owalizacja:", Owalizacja);
    SrednicaZerdzi = Pole(this, "WCI_edtZerdz", "Średnica żerdzi w milimetrach, 0 – bez metody uproszczonej", 1, 0, 500,
                          " mm");
    SrednicaZerdzi->setSpecialValueText("bez metody uproszczonej");
    f->addRow("Średnica żerdzi:", SrednicaZerdzi);
    Oslona = new QCheckBox("Liczyć rurę osłonową (wciąganą osobno)", this);
    Oslona->setObjectName("WCI_chkOslona");
    Oslona->setAccessibleName("Liczyć rurę osłonową");
    f->addRow(Oslona);
    uklad->addLayout(f);
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Zapisz is the Ok role, so pressing it emits accepted and closes the dialog through accept.
    przyciski->button(QDialogButtonBox::Ok)->setText("Zapisz");
    przyciski->button(QDialogButtonBox::Ok)->setAccessibleName("Zapisz parametry wciągania");
    przyciski->button(QDialogButtonBox::Cancel)->setText("Anuluj");
    przyciski->button(QDialogButtonBox::Cancel)->setAccessibleName("Anuluj");
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    uklad->addWidget(przyciski);
}

void TOknoWciagania::Pokaz(const TParametryWciagania& p) {
    podstawa_ = p;
    // Any grade other than PE80 is shown as PE100.
    Gatunek->setCurrentIndex(p.Gatunek == TGatunekPE::PE80 ? 1 : 0);
    GestoscPluczki->setValue(p.GestoscPluczki);
    Balast->setChecked(p.Balast);
    TarcieGrunt->setValue(p.TarcieGrunt);
    TarcieOtwor->setValue(p.TarcieOtwor);
    DlugoscNaGruncie->setValue(p.DlugoscNaGruncie);
    // The stored values are converted to the units shown: 250000 N becomes 250 kN, an ovality of
    // 0.05 becomes 5 %, and a rod diameter of 0.1 m becomes 100 mm. With 0 decimals, a pull of
    // 250400 N shows as 250 kN.
    Wiertnica->setValue(p.Wiertnica / 1000.0);
    Owalizacja->setValue(p.Owalizacja * 100.0);
    SrednicaZerdzi->setValue(p.SrednicaZerdzi * 1000.0);
    Oslona->setChecked(p.Oslona);
}

TParametryWciagania TOknoWciagania::Parametry() const {
    // Starting from podstawa_ keeps any members that have no field in this dialog.
    TParametryWciagania p = podstawa_;
    p.Gatunek = Gatunek->currentIndex() == 1 ? TGatunekPE::PE80 : TGatunekPE::PE100;
    p.GestoscPluczki = GestoscPluczki->value();
    p.Balast = Balast->isChecked();
    p.TarcieGrunt = TarcieGrunt->value();
    p.TarcieOtwor = TarcieOtwor->value();
    p.DlugoscNaGruncie = DlugoscNaGruncie->value();
    // These are the inverse conversions: 250 kN becomes 250000 N, 5 % becomes 0.05, and 100 mm
    // becomes 0.1 m.
    p.Wiertnica = Wiertnica->value() * 1000.0;
    p.Owalizacja = Owalizacja->value() / 100.0;
    p.SrednicaZerdzi = SrednicaZerdzi->value() / 1000.0;
    p.Oslona = Oslona->isChecked();
    return p;
}

} // namespace wg
