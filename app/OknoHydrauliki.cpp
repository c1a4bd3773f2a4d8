/*
 * Keeps the user's hydraulic defaults in the settings group "hydraulika" and shows one crossing's
 * parameters in a dialog. The two settings functions store and load only the medium, roughness and
 * temperature, and loading rejects stored values that cannot be used. Pokaz copies a
 * TParametryHydrauliki into the fields, turning SI units into l/s and mm. Parametry converts back
 * on top of the copy Pokaz kept, so Pokaz must run first for members the dialog does not show to
 * keep their values.
 */
#include "app/OknoHydrauliki.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <cmath>

namespace wg {

namespace {

constexpr const char* Grupa = "hydraulika";

// Every numeric field starts at 0, so a special value text set on one replaces the display of
// exactly 0; the Polish locale makes the field show and accept a decimal comma.
QDoubleSpinBox* Pole(QWidget* rodzic, const char* nazwa, const char* opis, int miejsca, double max,
                     const char* jednostka) {
    auto* p = new QDoubleSpinBox(rodzic);
    p->setObjectName(nazwa);
    p->setAccessibleName(QString::fromUtf8(opis));
    p->setDecimals(miejsca);
    p->setRange(0.0, max);
    p->setSuffix(QString::fromUtf8(jednostka));
    p->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    return p;
}

} // namespace

TParametryHydrauliki WczytajDomyslnaHydraulike(QSettings& s) {
    TParametryHydrauliki p;
    s.beginGroup(Grupa);
    // Only the stored word "wodociag" selects Wodociag; a missing or any other value gives Kanal.
    p.Medium = s.value("medium").toString() == "wodociag" ? TMedium::Wodociag : TMedium::Kanal;
    bool ok = false;
    const double k = s.value("chropowatosc").toDouble(&ok);
    // Roughness, held in metres, is taken only if it is finite and in [0, 0.1); otherwise the
    // program's default stays.
    if (ok && std::isfinite(k) && k >= 0.0 && k < 0.1) p.Chropowatosc = k;
    const double t = s.value("temperatura").toDouble(&ok);
    // NaN fails both comparisons and infinity fails the upper bound, so only 0 to 60 °C is taken.
    if (ok && t >= 0.0 && t <= 60.0) p.Temperatura = t;
    s.endGroup();
    return p;
}

void ZapiszDomyslnaHydraulike(QSettings& s, const TParametryHydrauliki& p) {
    s.beginGroup(Grupa);
    // The medium is stored as a word that WczytajDomyslnaHydraulike matches; flow, direction,
    // wall, Hazen–Williams C and the stretch are not saved.
    s.setValue("medium", p.Medium == TMedium::Wodociag ? "wodociag" : "kanal");
    s.setValue("chropowatosc", p.Chropowatosc);
    s.setValue("temperatura", p.Temperatura);
    s.endGroup();
}

TOknoHydrauliki::TOknoHydrauliki(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName("Hydraulika");
    setWindowTitle("Hydraulika rury");
    setAccessibleName("Hydraulika rury");
    auto* uklad = new QVBoxLayout(this);
    auto* formularz = new QFormLayout;
    Medium = new QComboBox(this);
    Medium->setObjectName("HYDR_cmbMedium");
    Medium->setAccessibleName("Medium");
    // The order of the items matters: Pokaz and Parametry map index 0 to Kanal and index 1 to
    // Wodociag, and for Kierunek map index 1 to DoWejscia.
    Medium->addItems({"kanał grawitacyjny", "przewód ciśnieniowy"});
    formularz->addRow("Medium:", Medium);
    Przeplyw = Pole(this, "HYDR_edtPrzeplyw", "Przepływ obliczeniowy w litrach na sekundę", 2, 100000.0, " l/s");
    formularz->addRow("Przepływ obliczeniowy:", Przeplyw);
    Kierunek = new QComboBox(this);
    Kierunek->setObjectName("HYDR_cmbKierunek");
    Kierunek->setAccessibleName("Kierunek przepływu");
    Kierunek->addItems({"od wejścia do wyjścia", "od wyjścia do wejścia"});
    formularz->addRow("Kierunek przepływu:", Kierunek);
    Chropowatosc = Pole(this, "HYDR_edtChropowatosc", "Chropowatość w milimetrach, 0 – domyślna", 3, 100.0, " mm");
    Chropowatosc->setSpecialValueText("domyślna");
    formularz->addRow("Chropowatość k:", Chropowatosc);
    Temperatura = Pole(this, "HYDR_edtTemperatura", "Temperatura wody w stopniach Celsjusza", 1, 60.0, " °C");
    formularz->addRow("Temperatura wody:", Temperatura);
    Scianka = Pole(this, "HYDR_edtScianka", "Grubość ścianki rury w milimetrach, 0 – z typu rury lub tabeli PE", 1,
                   500.0, " mm");
    Scianka->setSpecialValueText("z typu rury lub tabeli PE");
    formularz->addRow("Grubość ścianki:", Scianka);
    HazenWilliams = Pole(this, "HYDR_edtHazenWilliams", "Współczynnik C Hazena–Williamsa, 0 – wzór Colebrooka–Whitea",
                         0, 200.0, "");
    HazenWilliams->setSpecialValueText("nie (Colebrook–White)");
    formularz->addRow("Hazen–Williams C:", HazenWilliams);
    Od = Pole(this, "HYDR_edtOd", "Początek odcinka przepływu w metrach od punktu wejścia", 1, 1e7, " m");
    formularz->addRow("Przepływ od:", Od);
    Do = Pole(this, "HYDR_edtDo", "Koniec odcinka przepływu w metrach od punktu wejścia, 0 – cały przewiert", 1, 1e7,
              " m");
    Do->setSpecialValueText("do końca przewiertu");
    formularz->addRow("Przepływ do:", Do);
    uklad->addLayout(formularz);
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    przyciski->button(QDialogButtonBox::Ok)->setText("Zapisz");
    przyciski->button(QDialogButtonBox::Ok)->setAccessibleName("Zapisz parametry hydrauliki");
    przyciski->button(QDialogButtonBox::Cancel)->setText("Anuluj");
    przyciski->button(QDialogButtonBox::Cancel)->setAccessibleName("Anuluj");
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    uklad->addWidget(przyciski);
}

// Kept whole so that Parametry returns the members not shown here unchanged. Flow goes from m³/s
// to l/s, and roughness and wall from m to mm; for example, 0.025 m³/s shows as 25.00 l/s. A value
// above a field's maximum is clamped by the spin box.
void TOknoHydrauliki::Pokaz(const TParametryHydrauliki& p) {
    podstawa_ = p;
    Medium->setCurrentIndex(p.Medium == TMedium::Wodociag ? 1 : 0);
    Kierunek->setCurrentIndex(p.Kierunek == TKierunekPrzeplywu::DoWejscia ? 1 : 0);
    Przeplyw->setValue(p.Przeplyw * 1000.0);
    Chropowatosc->setValue(p.Chropowatosc * 1000.0);
    Temperatura->setValue(p.Temperatura);
    Scianka->setValue(p.Scianka * 1000.0);
    HazenWilliams->setValue(p.HazenWilliams);
    Od->setValue(p.Od);
    Do->setValue(p.Do);
}

// Reverses the conversions of Pokaz, so 1.5 mm of roughness becomes 0.0015 m. Values are first
// rounded to the field's decimals: a flow of 0.0123456 m³/s shows as 12.35 l/s and comes back as
// 0.01235.
TParametryHydrauliki TOknoHydrauliki::Parametry() const {
    TParametryHydrauliki p = podstawa_;
    p.Medium = Medium->currentIndex() == 1 ? TMedium::Wodociag : TMedium::Kanal;
    p.Kierunek = Kierunek->currentIndex() == 1 ? TKierunekPrzeplywu::DoWejscia : TKierunekPrzeplywu::DoWyjscia;
    p.Przeplyw = Przeplyw->value() / 1000.0;
    p.Chropowatosc = Chropowatosc->value() / 1000.0;
    p.Temperatura = Temperatura->value();
    p.Scianka = Scianka->value() / 1000.0;
    p.HazenWilliams = HazenWilliams->value();
    p.Od = Od->value();
    p.Do = Do->value();
    return p;
}

} // namespace wg
