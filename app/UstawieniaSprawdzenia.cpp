/*
 * Stores the check parameters in a QSettings group and edits them in a dialog. Loading and saving
 * both walk OpisyParametrow(), whose entries pair a settings key and label with a pointer to a
 * TParametrySprawdzenia member, so adding a descriptor adds the parameter to both, while the
 * PE-bend flag is handled apart. The dialog builds one spin box per descriptor in that same order,
 * and Pokaz and Parametry rely on that order to match fields to members.
 */
#include "app/UstawieniaSprawdzenia.h"

#include "podstawa/Komunikaty.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

#include <cmath>

namespace wg {

namespace {
constexpr const char* Grupa = "sprawdzenie";
constexpr const char* KluczKsztaltki = "ksztaltka_w_luku";
} // namespace

TParametrySprawdzenia WczytajParametrySprawdzenia(QSettings& s) {
    TParametrySprawdzenia p;
    s.beginGroup(Grupa);
    for (const TOpisParametru& o : OpisyParametrow()) {
        bool ok = false;
        // An absent key gives an invalid QVariant, so ok is false and the member keeps its
        // default; text that is not a number is refused the same way, and NaN or infinity by the
        // isfinite test.
        const double v = s.value(o.Klucz).toDouble(&ok);
        if (ok && std::isfinite(v)) p.*o.Pole = v;
    }
    // A missing key reads as false.
    p.KsztaltkaWLuku = s.value(KluczKsztaltki, false).toBool();
    s.endGroup();
    // A settings file edited by hand into nonsense gives the defaults, not a broken check.
    if (!BladParametrow(p).empty()) p = {};
    return p;
}

void ZapiszParametrySprawdzenia(QSettings& s, const TParametrySprawdzenia& p) {
    s.beginGroup(Grupa);
    // Writes through the same member pointers and keys that loading reads.
    for (const TOpisParametru& o : OpisyParametrow()) s.setValue(o.Klucz, p.*o.Pole);
    s.setValue(KluczKsztaltki, p.KsztaltkaWLuku);
    s.endGroup();
}

TOknoUstawienSprawdzenia::TOknoUstawienSprawdzenia(const TParametrySprawdzenia& p,
                                                   std::function<void(const std::string&)> komunikat,
                                                   QWidget* rodzic)
    : QDialog(rodzic), komunikat_(std::move(komunikat)) {
    setObjectName("UstawieniaSprawdzenia");
    setWindowTitle("Ustawienia sprawdzenia");
    setAccessibleName("Ustawienia sprawdzenia");
    auto* uklad = new QVBoxLayout(this);
    auto* formularz = new QFormLayout;
    for (const TOpisParametru& o : OpisyParametrow()) {
        auto* pole = new QDoubleSpinBox(this);
        pole->setObjectName(o.Klucz);
        pole->setAccessibleName(QString::fromUtf8(o.Etykieta));
        pole->setDecimals(2);
        // Values outside 0 to 100000 are clamped by the spin box when Pokaz sets them, so 150000
        // from the settings shows as 100000; the Polish locale gives the decimal comma.
        pole->setRange(0.0, 100000.0);
        pole->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
        formularz->addRow(QString::fromUtf8(o.Etykieta), pole);
        pola_.push_back(pole);
    }
    ksztaltka_ = new QCheckBox("Kształtka w łuku rury PE (promień 100 × średnica)", this);
    ksztaltka_->setObjectName(KluczKsztaltki);
    ksztaltka_->setAccessibleName("Kształtka w łuku rury PE");
    formularz->addRow(ksztaltka_);
    uklad->addLayout(formularz);
    // RestoreDefaults has the reset role, which emits neither accepted nor rejected, hence its own
    // connection to Domyslne below.
    auto* przyciski = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                                           QDialogButtonBox::RestoreDefaults, this);
    przyciski->button(QDialogButtonBox::Ok)->setText("Zapisz");
    przyciski->button(QDialogButtonBox::Ok)->setAccessibleName("Zapisz ustawienia");
    przyciski->button(QDialogButtonBox::Cancel)->setText("Anuluj");
    przyciski->button(QDialogButtonBox::Cancel)->setAccessibleName("Anuluj");
    przyciski->button(QDialogButtonBox::RestoreDefaults)->setText("Domyślne");
    przyciski->button(QDialogButtonBox::RestoreDefaults)->setAccessibleName("Przywróć wartości domyślne");
    // Goes to the overridden accept, so OK always passes through the validation.
    connect(przyciski, &QDialogButtonBox::accepted, this, &TOknoUstawienSprawdzenia::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(przyciski->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            &TOknoUstawienSprawdzenia::Domyslne);
    uklad->addWidget(przyciski);
    Pokaz(p);
}

void TOknoUstawienSprawdzenia::Pokaz(const TParametrySprawdzenia& p) {
    const auto& opisy = OpisyParametrow();
    // Field i belongs to descriptor i, as built in the constructor.
    for (size_t i = 0; i < opisy.size(); ++i) pola_[i]->setValue(p.*opisy[i].Pole);
    ksztaltka_->setChecked(p.KsztaltkaWLuku);
}

// A value-initialised TParametrySprawdzenia carries the defaults.
void TOknoUstawienSprawdzenia::Domyslne() { Pokaz({}); }

TParametrySprawdzenia TOknoUstawienSprawdzenia::Parametry() const {
    TParametrySprawdzenia p;
    const auto& opisy = OpisyParametrow();
    for (size_t i = 0; i < opisy.size(); ++i) p.*opisy[i].Pole = pola_[i]->value();
    p.KsztaltkaWLuku = ksztaltka_->isChecked();
    return p;
}

void TOknoUstawienSprawdzenia::accept() {
    const std::string blad = BladParametrow(Parametry());
    // On a refused value the dialog stays open with the fields as they are; without a komunikat
    // callback the refusal shows nothing.
    if (!blad.empty()) {
        if (komunikat_) komunikat_(TekstKomunikatu(KomunikatBledneParametry, {blad}));
        return;
    }
    QDialog::accept();
}

} // namespace wg
