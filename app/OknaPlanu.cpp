/*
 * Builds the three dialogs of the plan. Each dialog is filled by its Pokaz and, once the user
 * accepts, is read back through its getters; the file-local helpers are shared by all three. The
 * coordinates dialog reparses its four fields on every edit and rewrites the length and WGS 84
 * labels through Odswiez. The layers dialog round-trips the layer list with its ticks. The
 * utilities dialog reruns the map search whenever a layer is ticked and keeps the crossings it
 * found in przeciecia_, row for row with its table, so that Wybrane can pair ticked rows with
 * them.
 */
#include "app/OknaPlanu.h"

#include "model/Liczby.h"
#include "podstawa/Komunikaty.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <set>

namespace wg {

namespace {

// The combo holds the named systems first, then "Inny kod EPSG", then "Nie podano". With three
// named systems, for example, the other-code item sits at 3 and the not-given item at 4; Pokaz,
// Uklad and Odswiez all rely on this order.
constexpr int PozycjaInnego = static_cast<int>(std::size(UkladyNazwane));
constexpr int PozycjaBrak = PozycjaInnego + 1;

// A plain text field keeps whatever digits the user types, and Liczba parses it later. The object
// name lets the field be found by name, and the description is what assistive tools read.
QLineEdit* Pole(QWidget* rodzic, const char* nazwa, const char* opis) {
    auto* p = new QLineEdit(rodzic);
    p->setObjectName(nazwa);
    p->setAccessibleName(QString::fromUtf8(opis));
    p->setMinimumWidth(130);
    return p;
}

// OK and Cancel are wired to accept and reject, so the dialog closes as Accepted or Rejected; only
// the OK button's text and accessible name differ between the dialogs.
QDialogButtonBox* Przyciski(QDialog* okno, const char* zapisz, const char* opis) {
    auto* p = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, okno);
    p->button(QDialogButtonBox::Ok)->setText(QString::fromUtf8(zapisz));
    p->button(QDialogButtonBox::Ok)->setAccessibleName(QString::fromUtf8(opis));
    p->button(QDialogButtonBox::Cancel)->setText("Anuluj");
    p->button(QDialogButtonBox::Cancel)->setAccessibleName("Anuluj");
    QObject::connect(p, &QDialogButtonBox::accepted, okno, &QDialog::accept);
    QObject::connect(p, &QDialogButtonBox::rejected, okno, &QDialog::reject);
    return p;
}

// Trims the text before converting it. A BladKonwersji and a non-finite result (infinity or NaN)
// both give nothing, so callers handle a single failure case.
std::optional<double> Liczba(const QLineEdit* p) {
    try {
        const double v = TekstNaLiczbe(p->text().trimmed().toStdString(), ',');
        if (std::isfinite(v)) return v;
    } catch (const BladKonwersji&) {
    }
    return std::nullopt;
}

} // namespace

// ---- Coordinates ----------------------------------------------------------------------

TOknoWspolrzednych::TOknoWspolrzednych(QWidget* rodzic, char separator) : QDialog(rodzic), separator_(separator) {
    setObjectName("Wspolrzedne");
    setWindowTitle(QString::fromUtf8("Współrzędne przejścia"));
    setAccessibleName(QString::fromUtf8("Współrzędne przejścia"));
    auto* uklad = new QVBoxLayout(this);
    auto* f = new QFormLayout;
    UkladNazwany = new QComboBox(this);
    UkladNazwany->setObjectName("WSP_cmbUklad");
    UkladNazwany->setAccessibleName(QString::fromUtf8("Układ współrzędnych"));
    for (const TUkladNazwany& u : UkladyNazwane) UkladNazwany->addItem(QString::fromUtf8(u.Nazwa), u.Epsg);
    UkladNazwany->addItem("Inny kod EPSG", -1);
    UkladNazwany->addItem("Nie podano", 0);
    f->addRow(QString::fromUtf8("Układ współrzędnych:"), UkladNazwany);
    KodEpsg = new QSpinBox(this);
    KodEpsg->setObjectName("WSP_edtEpsg");
    KodEpsg->setAccessibleName("Kod EPSG innego układu");
    KodEpsg->setRange(1000, 999999);
    KodEpsg->setValue(KodEpsg::Pl2000Strefa6);
    f->addRow("Kod EPSG:", KodEpsg);
    WejscieX = Pole(this, "WSP_edtWejscieX", "Wejście X (północ) w metrach");
    WejscieY = Pole(this, "WSP_edtWejscieY", "Wejście Y (wschód) w metrach");
    WyjscieX = Pole(this, "WSP_edtWyjscieX", "Wyjście X (północ) w metrach");
    WyjscieY = Pole(this, "WSP_edtWyjscieY", "Wyjście Y (wschód) w metrach");
    f->addRow(QString::fromUtf8("Wejście X (północ) [m]:"), WejscieX);
    f->addRow(QString::fromUtf8("Wejście Y (wschód) [m]:"), WejscieY);
    f->addRow(QString::fromUtf8("Wyjście X (północ) [m]:"), WyjscieX);
    f->addRow(QString::fromUtf8("Wyjście Y (wschód) [m]:"), WyjscieY);
    Pas = new QDoubleSpinBox(this);
    Pas->setObjectName("WSP_edtPas");
    Pas->setAccessibleName(QString::fromUtf8("Szerokość pasa roboczego w metrach, 0 – bez pasa"));
    Pas->setRange(0, 1000);
    Pas->setDecimals(1);
    Pas->setSuffix(" m");
    Pas->setSpecialValueText("bez pasa");
    Pas->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    f->addRow(QString::fromUtf8("Pas roboczy:"), Pas);
    Wgs84 = new QLabel(this);
    Wgs84->setObjectName("WSP_lblWgs84");
    Wgs84->setAccessibleName(QString::fromUtf8("Położenie wejścia i wyjścia w WGS 84"));
    Wgs84->setTextInteractionFlags(Qt::TextSelectableByMouse);
    f->addRow("WGS 84:", Wgs84);
    Dlugosc = new QLabel(this);
    Dlugosc->setObjectName("WSP_lblDlugosc");
    Dlugosc->setAccessibleName(QString::fromUtf8("Długość w planie i długość profilu"));
    f->addRow(QString::fromUtf8("Długość:"), Dlugosc);
    uklad->addLayout(f);
    uklad->addWidget(Przyciski(this, "Zapisz", "Zapisz współrzędne przejścia"));
    for (QLineEdit* p : {WejscieX, WejscieY, WyjscieX, WyjscieY})
        connect(p, &QLineEdit::textChanged, this, &TOknoWspolrzednych::Odswiez);
    connect(UkladNazwany, &QComboBox::currentIndexChanged, this, &TOknoWspolrzednych::Odswiez);
    connect(KodEpsg, &QSpinBox::valueChanged, this, &TOknoWspolrzednych::Odswiez);
}

// Without coordinates the code falls back to KodEpsg::Pl2000Strefa6 and the fields stay empty. A
// code found among the named systems selects that item, the last match if it is listed twice. Any
// other nonzero code selects "Inny kod EPSG" and goes into the spin box, and 0 selects "Nie
// podano". dlugoscProfilu_ is set first so that the refreshes the setText calls trigger already
// use the new length.
void TOknoWspolrzednych::Pokaz(const std::optional<TWspolrzednePrzejscia>& w, const TUstawieniaPlanu& u,
                               double dlugoscProfilu) {
    dlugoscProfilu_ = dlugoscProfilu;
    int pozycja = PozycjaBrak;
    const int kod = w ? w->Uklad : KodEpsg::Pl2000Strefa6;
    for (int i = 0; i < PozycjaInnego; ++i)
        if (UkladyNazwane[i].Epsg == kod) pozycja = i;
    if (pozycja == PozycjaBrak && kod != 0) {
        pozycja = PozycjaInnego;
        KodEpsg->setValue(kod);
    }
    UkladNazwany->setCurrentIndex(pozycja);
    // Without coordinates every field is left empty, so Odswiez finds no number and clears both
    // labels; with coordinates each value is written with three decimals and the dialog's
    // separator.
    const auto tekst = [&](double v) { return w ? QString::fromStdString(FormatujLiczbe(v, 3, separator_)) : QString(); };
    WejscieX->setText(tekst(w ? w->Wejscie.X : 0));
    WejscieY->setText(tekst(w ? w->Wejscie.Y : 0));
    WyjscieX->setText(tekst(w ? w->Wyjscie.X : 0));
    WyjscieY->setText(tekst(w ? w->Wyjscie.Y : 0));
    Pas->setValue(u.SzerokoscPasa);
    // textChanged and currentIndexChanged fire only on a real change, so reopening the dialog with
    // the same values would leave stale labels without this call.
    Odswiez();
}

// Maps the combo position back to a code: "Inny" gives the spin box's value, "Nie podano" or no
// selection (index -1) gives 0, and any other position gives that named system's code.
int TOknoWspolrzednych::Uklad() const {
    const int i = UkladNazwany->currentIndex();
    if (i == PozycjaInnego) return KodEpsg->value();
    if (i == PozycjaBrak || i < 0) return 0;
    return UkladyNazwane[i].Epsg;
}

// Parses the fields in the order entry X, entry Y, exit X, exit Y and stops at the first that
// fails. The message built from KomunikatWspolrzedneLiczba gets that field's raw text, and blad
// may be null when only success matters, as in Odswiez.
std::optional<TWspolrzednePrzejscia> TOknoWspolrzednych::Wspolrzedne(std::string* blad) const {
    TWspolrzednePrzejscia w;
    w.Uklad = Uklad();
    double* cele[] = {&w.Wejscie.X, &w.Wejscie.Y, &w.Wyjscie.X, &w.Wyjscie.Y};
    const QLineEdit* pola[] = {WejscieX, WejscieY, WyjscieX, WyjscieY};
    for (size_t i = 0; i < 4; ++i) {
        const std::optional<double> v = Liczba(pola[i]);
        if (!v) {
            if (blad) *blad = TekstKomunikatu(KomunikatWspolrzedneLiczba, {pola[i]->text().toStdString()});
            return std::nullopt;
        }
        *cele[i] = *v;
    }
    return w;
}

// Only the working-strip width comes from this dialog; a value of 0 shows as "bez pasa" through
// the spin box's special value text.
TUstawieniaPlanu TOknoWspolrzednych::Ustawienia() const { return {Pas->value()}; }

void TOknoWspolrzednych::Odswiez() {
    // The EPSG spin box is editable only while "Inny kod EPSG" is chosen, but its value is kept
    // for when that item is chosen again.
    KodEpsg->setEnabled(UkladNazwany->currentIndex() == PozycjaInnego);
    const std::optional<TWspolrzednePrzejscia> w = Wspolrzedne();
    // Any unparsable field clears both labels instead of leaving results from earlier values.
    if (!w) {
        Wgs84->clear();
        Dlugosc->clear();
        return;
    }
    // The plan length is computed from the two ends and shown beside the profile length; when
    // TLiniaPrzejscia reports them as disagreeing, a note is appended.
    const TLiniaPrzejscia l(w->Wejscie, w->Wyjscie, dlugoscProfilu_);
    QString d = QString::fromStdString("w planie " + FormatujLiczbe(l.DlugoscPlanu(), 2, separator_) + " m, profil " +
                                       FormatujLiczbe(dlugoscProfilu_, 2, separator_) + " m");
    if (l.Niezgodna()) d += QString::fromUtf8(" – różnica ponad 1%");
    Dlugosc->setText(d);
    // Without a system the lengths can still be shown, but there is nothing to convert from, so
    // the WGS 84 label asks for one.
    if (w->Uklad == 0) {
        Wgs84->setText(QString::fromUtf8("podaj układ współrzędnych"));
        return;
    }
    // A BladUkladu from the conversion puts its message in the label in place of the positions; X
    // is shown as north and Y as east, with six decimals.
    try {
        const TPrzeliczenieUkladow p(w->Uklad, KodEpsg::Wgs84);
        const TPunktGeodezyjny a = p.Przelicz(w->Wejscie), b = p.Przelicz(w->Wyjscie);
        const auto st = [&](double v) { return FormatujLiczbe(v, 6, separator_) + "°"; };
        Wgs84->setText(QString::fromStdString("wejście " + st(a.X) + " N, " + st(a.Y) + " E\nwyjście " + st(b.X) +
                                              " N, " + st(b.Y) + " E"));
    } catch (const BladUkladu& b) {
        Wgs84->setText(QString::fromUtf8(b.what()));
    }
}

// ---- Layers ----------------------------------------------------------------------------

TOknoWarstwPodkladu::TOknoWarstwPodkladu(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName("WarstwyPodkladu");
    setWindowTitle(QString::fromUtf8("Warstwy podkładu mapy"));
    setAccessibleName(QString::fromUtf8("Warstwy podkładu mapy"));
    auto* uklad = new QVBoxLayout(this);
    Lista = new QListWidget(this);
    Lista->setObjectName("WAR_lstWarstwy");
    Lista->setAccessibleName(QString::fromUtf8("Warstwy podkładu mapy; zaznaczone są widoczne"));
    uklad->addWidget(Lista);
    uklad->addWidget(Przyciski(this, "Zapisz", "Zapisz widoczność warstw"));
}

// Replaces every item, and each layer becomes a checkable item that is ticked when visible, so
// Warstwy returns the same layers in the same order with the user's ticks.
void TOknoWarstwPodkladu::Pokaz(const std::vector<TWarstwaPodkladu>& w) {
    Lista->clear();
    for (const TWarstwaPodkladu& x : w) {
        auto* p = new QListWidgetItem(QString::fromStdString(x.Nazwa), Lista);
        p->setFlags(p->flags() | Qt::ItemIsUserCheckable);
        p->setCheckState(x.Widoczna ? Qt::Checked : Qt::Unchecked);
    }
}

// The name comes back from the item's text and the visibility from its tick.
std::vector<TWarstwaPodkladu> TOknoWarstwPodkladu::Warstwy() const {
    std::vector<TWarstwaPodkladu> w;
    for (int i = 0; i < Lista->count(); ++i)
        w.push_back({Lista->item(i)->text().toStdString(), Lista->item(i)->checkState() == Qt::Checked});
    return w;
}

// ---- Utilities -------------------------------------------------------------------------

TOknoUzbrojenia::TOknoUzbrojenia(QWidget* rodzic, char separator) : QDialog(rodzic), separator_(separator) {
    setObjectName("Uzbrojenie");
    setWindowTitle(QString::fromUtf8("Uzbrojenie z mapy"));
    setAccessibleName(QString::fromUtf8("Uzbrojenie z mapy"));
    resize(560, 460);
    auto* uklad = new QVBoxLayout(this);
    uklad->addWidget(new QLabel(QString::fromUtf8("Warstwy z liniami uzbrojenia:"), this));
    Warstwy = new QListWidget(this);
    Warstwy->setObjectName("UZB_lstWarstwy");
    Warstwy->setAccessibleName(QString::fromUtf8("Warstwy podkładu, na których szukać przecięć z przewiertem"));
    Warstwy->setMaximumHeight(130);
    uklad->addWidget(Warstwy);
    uklad->addWidget(new QLabel(QString::fromUtf8("Linie przecinające przewiert:"), this));
    Przeciecia = new QTableWidget(0, 3, this);
    Przeciecia->setObjectName("UZB_tblPrzeciecia");
    Przeciecia->setAccessibleName(QString::fromUtf8("Przecięcia linii mapy z przewiertem: odległość, warstwa, opis"));
    Przeciecia->setHorizontalHeaderLabels({QString::fromUtf8("Odległość [m]"), "Warstwa", "Opis"});
    Przeciecia->horizontalHeader()->setStretchLastSection(true);
    Przeciecia->verticalHeader()->hide();
    uklad->addWidget(Przeciecia);
    auto* f = new QFormLayout;
    PoleSrednicy = new QSpinBox(this);
    PoleSrednicy->setObjectName("UZB_edtSrednica");
    PoleSrednicy->setAccessibleName(QString::fromUtf8("Średnica kolizji w milimetrach"));
    PoleSrednicy->setRange(1, 65535);
    PoleSrednicy->setValue(100);
    PoleSrednicy->setSuffix(" mm");
    f->addRow(QString::fromUtf8("Średnica:"), PoleSrednicy);
    PoleGlebokosci = new QDoubleSpinBox(this);
    PoleGlebokosci->setObjectName("UZB_edtGlebokosc");
    PoleGlebokosci->setAccessibleName(QString::fromUtf8("Głębokość osi kolizji pod terenem istniejącym w metrach"));
    PoleGlebokosci->setRange(0, 100);
    PoleGlebokosci->setDecimals(2);
    PoleGlebokosci->setValue(1.0);
    PoleGlebokosci->setSuffix(" m");
    PoleGlebokosci->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    f->addRow(QString::fromUtf8("Głębokość osi pod terenem:"), PoleGlebokosci);
    uklad->addLayout(f);
    auto* p = Przyciski(this, "Dodaj jako kolizje", "Dodaj zaznaczone przecięcia jako kolizje");
    Dodaj = p->button(QDialogButtonBox::Ok);
    Dodaj->setObjectName("UZB_btnDodaj");
    uklad->addWidget(p);
    // Ticking or unticking a layer reruns the search at once.
    connect(Warstwy, &QListWidget::itemChanged, this, &TOknoUzbrojenia::Szukaj);
}

// Stores a pointer to the map, so the map must stay alive while the dialog can search; the line is
// held by value. Signals are blocked while the list is rebuilt, so adding each unticked layer does
// not start a search of its own. The single Szukaj afterwards empties any table left from an
// earlier showing, since no layer is ticked yet.
void TOknoUzbrojenia::Pokaz(const TPodkladMapy& m, const TLiniaPrzejscia& linia) {
    mapa_ = &m;
    linia_ = linia;
    {
        const QSignalBlocker b(Warstwy);
        Warstwy->clear();
        for (const TWarstwaPodkladu& w : m.Warstwy) {
            auto* p = new QListWidgetItem(QString::fromStdString(w.Nazwa), Warstwy);
            p->setFlags(p->flags() | Qt::ItemIsUserCheckable);
            p->setCheckState(Qt::Unchecked);
        }
    }
    Szukaj();
}

// The names of the ticked layers in list order; empty when none is ticked.
std::vector<std::string> TOknoUzbrojenia::WybraneWarstwy() const {
    std::vector<std::string> w;
    for (int i = 0; i < Warstwy->count(); ++i)
        if (Warstwy->item(i)->checkState() == Qt::Checked) w.push_back(Warstwy->item(i)->text().toStdString());
    return w;
}

// Searches only when a map and a line were given and at least one layer is ticked, otherwise
// leaves the table empty; setRowCount drops rows left from the previous search.
void TOknoUzbrojenia::Szukaj() {
    przeciecia_.clear();
    const std::vector<std::string> warstwy = WybraneWarstwy();
    if (mapa_ && linia_ && !warstwy.empty()) przeciecia_ = PrzecieciaZMapa(*mapa_, *linia_, warstwy);
    Przeciecia->setRowCount(static_cast<int>(przeciecia_.size()));
    // Each row holds three columns. Column 0 is the distance, tickable but not editable and ticked
    // by default; column 1 is the layer, read-only; column 2 is the description, left editable so
    // the user can change it before the crossing is added.
    for (int i = 0; i < static_cast<int>(przeciecia_.size()); ++i) {
        const TPrzeciecieMapy& p = przeciecia_[static_cast<size_t>(i)];
        auto* odl = new QTableWidgetItem(QString::fromStdString(FormatujLiczbe(p.Odleglosc, 2, separator_)));
        odl->setFlags((odl->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        odl->setCheckState(Qt::Checked);
        Przeciecia->setItem(i, 0, odl);
        auto* w = new QTableWidgetItem(QString::fromStdString(p.Warstwa));
        w->setFlags(w->flags() & ~Qt::ItemIsEditable);
        Przeciecia->setItem(i, 1, w);
        Przeciecia->setItem(i, 2, new QTableWidgetItem(QString::fromStdString(p.Opis)));
    }
    // With nothing found the add button is disabled.
    Dodaj->setEnabled(!przeciecia_.empty());
}

// Rows match przeciecia_ index for index because Szukaj fills both together; the loop stops at the
// shorter of the two.
std::vector<TPrzeciecieMapy> TOknoUzbrojenia::Wybrane() const {
    std::vector<TPrzeciecieMapy> w;
    for (int i = 0; i < Przeciecia->rowCount() && i < static_cast<int>(przeciecia_.size()); ++i) {
        if (Przeciecia->item(i, 0)->checkState() != Qt::Checked) continue;
        TPrzeciecieMapy p = przeciecia_[static_cast<size_t>(i)];
        p.Opis = Przeciecia->item(i, 2)->text().toStdString(); // as the user may have changed it
        w.push_back(std::move(p));
    }
    return w;
}

// The field's range of 1 to 65535 fits uint16_t, so the cast keeps the value.
uint16_t TOknoUzbrojenia::Srednica() const { return static_cast<uint16_t>(PoleSrednicy->value()); }
double TOknoUzbrojenia::Glebokosc() const { return PoleGlebokosci->value(); }

} // namespace wg
