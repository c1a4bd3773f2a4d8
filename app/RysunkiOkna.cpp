/*
 * Builds the dialogs for inserting, listing and moving drawings and for the title-block logo, and
 * wires them to four actions that TRysunkiOkna adds to the Narzędzia menu. Each action first asks
 * the window's PrzedPoleceniem. Each dialog is created on first use and reused after that, and it
 * is shown with open(), so its result arrives through signals rather than as a return value.
 * "Wstaw rysunek" keeps the chosen file in nowy_ until its dialog finishes. Choosing to point
 * instead hands the drawing to wskazywanie_, and from then on the event filter routes the paint
 * box's clicks to Klik until the placement completes or Escape or a right click aborts it.
 * Document changes end with PoZmianie, which runs the window's post-command step and then
 * repaints.
 */
#include "app/RysunkiOkna.h"

#include "app/Forma.h"
#include "graphics/Malowanie.h"
#include "model/Liczby.h"
#include "podstawa/Komunikaty.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace wg {

namespace {

// Shared builder for the numeric fields. It sets the object name, the accessible name from UTF-8
// text, the decimal places, the range, the prefix and the unit suffix. The Polish locale is fixed
// so that each field shows and parses a decimal comma whatever the system locale is.
QDoubleSpinBox* Pole(QWidget* rodzic, const char* nazwa, const char* opis, int miejsca, double min, double max,
                     const char* przedrostek, const char* jednostka) {
    auto* p = new QDoubleSpinBox(rodzic);
    p->setObjectName(nazwa);
    p->setAccessibleName(QString::fromUtf8(opis));
    p->setDecimals(miejsca);
    p->setRange(min, max);
    p->setPrefix(QString::fromUtf8(przedrostek));
    p->setSuffix(QString::fromUtf8(jednostka));
    p->setLocale(QLocale(QLocale::Polish, QLocale::Poland));
    return p;
}

// autoDefault is off, so Enter in a field triggers only the button that a dialog marks with
// setDefault, such as Wstaw or Zapisz, and not whichever button last had focus.
QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, const char* tekst, const char* opis) {
    auto* p = new QPushButton(QString::fromUtf8(tekst), rodzic);
    p->setObjectName(nazwa);
    p->setAccessibleName(QString::fromUtf8(opis));
    p->setAutoDefault(false);
    return p;
}

// The drawing and logo dialogs share this scale field. It holds the denominator n of 1:n, shown
// after a "1:" prefix with three decimals and limited to NajmniejszaSkala..NajwiekszaSkala.
QDoubleSpinBox* PoleSkali(QWidget* rodzic, const char* nazwa) {
    return Pole(rodzic, nazwa, "Skala rysunku na papierze, mianownik 1:n", 3, NajmniejszaSkala, NajwiekszaSkala,
                "1:", "");
}

// Angle field in degrees with one decimal, allowing a full turn either way, from -360 to 360.
QDoubleSpinBox* PoleKata(QWidget* rodzic, const char* nazwa) {
    return Pole(rodzic, nazwa, "Kąt obrotu rysunku w stopniach, przeciwnie do ruchu wskazówek zegara", 1, -360.0,
                360.0, "", " °");
}

// Builds one list line for an inserted drawing: the name, the distance and the level with two
// decimals, the scale, the layer and a hidden mark. All numbers use the window's decimal
// separator. The scale drops its decimals when it is a whole number: 500.0 shows as 1:500, while
// 250.5 keeps three places.
QString OpisRysunku(const TRysunekWstawiony& r, char separator) {
    const TMiejsceRysunku& m = r.Miejsce;
    const auto liczba = [&](double v, int miejsca) { return QString::fromStdString(FormatujLiczbe(v, miejsca, separator)); };
    QString s = QString::fromStdString(r.Nazwa) + " – " + liczba(m.Odleglosc, 2) + " m, " + liczba(m.Rzedna, 2) +
                " m n.p.m., 1:" + liczba(m.Skala, m.Skala == std::round(m.Skala) ? 0 : 3) +
                (m.NadRysunkiem ? ", nad profilem" : ", pod profilem");
    if (m.Ukryty) s += ", ukryty";
    return s;
}

} // namespace

// ---------------------------------------------------------------------------------------
// The dialogs

TPolaMiejsca::TPolaMiejsca(QWidget* rodzic) : QWidget(rodzic) {
    setObjectName("RYS_Pola");
    setAccessibleName("Położenie rysunku");
    auto* f = new QFormLayout(this);
    // Zero margins let the same field group sit flush inside both the insert dialog and the list
    // dialog.
    f->setContentsMargins(0, 0, 0, 0);
    // The distance may be negative, down to -1e6 m, and the level ranges from -1e4 to 1e5 m.
    // Values beyond these ranges cannot be typed.
    Odleglosc = Pole(this, "RYS_edtOdleglosc", "Odległość punktu wstawienia od punktu wejścia w metrach", 2, -1e6, 1e6,
                     "", " m");
    f->addRow("Odległość od wejścia:", Odleglosc);
    Rzedna = Pole(this, "RYS_edtRzedna", "Rzędna punktu wstawienia w metrach nad poziomem morza", 2, -1e4, 1e5, "",
                  " m n.p.m.");
    f->addRow("Rzędna:", Rzedna);
    Skala = PoleSkali(this, "RYS_edtSkala");
    f->addRow("Skala:", Skala);
    Kat = PoleKata(this, "RYS_edtKat");
    f->addRow("Kąt obrotu:", Kat);
    Warstwa = new QComboBox(this);
    Warstwa->setObjectName("RYS_cmbWarstwa");
    Warstwa->setAccessibleName("Rysunek nad czy pod rysunkiem profilu");
    // The item order is relied on by Pokaz and Miejsce: index 0 means over the profile drawing and
    // index 1 means under it.
    Warstwa->addItems({"nad rysunkiem profilu", "pod rysunkiem profilu"});
    f->addRow("Rysunek:", Warstwa);
    Ukryty = new QCheckBox("Ukryty", this);
    Ukryty->setObjectName("RYS_chkUkryty");
    Ukryty->setAccessibleName("Rysunek ukryty");
    // The empty label puts the checkbox in the field column, under the other fields.
    f->addRow("", Ukryty);
}

// Copies a place into the fields. setValue clamps to each field's range and rounds to its
// decimals, so a stored place outside them reads back changed through Miejsce.
void TPolaMiejsca::Pokaz(const TMiejsceRysunku& m) {
    Odleglosc->setValue(m.Odleglosc);
    Rzedna->setValue(m.Rzedna);
    Skala->setValue(m.Skala);
    Kat->setValue(m.Kat);
    Warstwa->setCurrentIndex(m.NadRysunkiem ? 0 : 1);
    Ukryty->setChecked(m.Ukryty);
}

// Inverse of Pokaz. Every value comes back as the widgets hold it, so a scale typed with more than
// three decimals returns rounded to three.
TMiejsceRysunku TPolaMiejsca::Miejsce() const {
    TMiejsceRysunku m;
    m.Odleglosc = Odleglosc->value();
    m.Rzedna = Rzedna->value();
    m.Skala = Skala->value();
    m.Kat = Kat->value();
    m.NadRysunkiem = Warstwa->currentIndex() == 0;
    m.Ukryty = Ukryty->isChecked();
    return m;
}

TOknoWstawienia::TOknoWstawienia(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName("WstawRysunek");
    setWindowTitle("Wstaw rysunek");
    setAccessibleName("Wstaw rysunek");
    auto* uklad = new QVBoxLayout(this);
    Nazwa = new QLabel(this);
    Nazwa->setObjectName("WSTAW_lblNazwa");
    Nazwa->setAccessibleName("Plik rysunku");
    uklad->addWidget(Nazwa);
    Pola = new TPolaMiejsca(this);
    // The checkbox is hidden in the insert dialog, but Miejsce still reads it, so the hidden flag
    // of a new drawing is whatever the place passed to Pokaz carried.
    Pola->Ukryty->hide();
    uklad->addWidget(Pola);
    auto* przyciski = new QHBoxLayout;
    Wstaw = Przycisk(this, "WSTAW_btnWstaw", "Wstaw", "Wstaw rysunek w podanym miejscu");
    Wstaw->setDefault(true);
    Wskaz = Przycisk(this, "WSTAW_btnWskaz", "Wskaż na rysunku", "Wskaż miejsce, kierunek i szerokość rysunku myszą");
    Anuluj = Przycisk(this, "WSTAW_btnAnuluj", "Anuluj", "Anuluj wstawianie rysunku");
    przyciski->addWidget(Wstaw);
    przyciski->addWidget(Wskaz);
    przyciski->addStretch();
    przyciski->addWidget(Anuluj);
    uklad->addLayout(przyciski);
    connect(Wstaw, &QPushButton::clicked, this, &QDialog::accept);
    // Pointing closes the dialog with the code WynikWskaz instead of accept or reject, so the
    // finished handler set up in TRysunkiOkna::WstawRysunek can tell the three outcomes apart.
    connect(Wskaz, &QPushButton::clicked, this, [this] { done(WynikWskaz); });
    connect(Anuluj, &QPushButton::clicked, this, &QDialog::reject);
}

// Shows the file name and fills the fields before open().
void TOknoWstawienia::Pokaz(const QString& nazwa, const TMiejsceRysunku& m) {
    Nazwa->setText(nazwa);
    Pola->Pokaz(m);
}

TOknoRysunkow::TOknoRysunkow(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName("RysunkiWstawione");
    setWindowTitle("Rysunki wstawione");
    setAccessibleName("Rysunki wstawione");
    auto* uklad = new QVBoxLayout(this);
    Lista = new QListWidget(this);
    Lista->setObjectName("RYSUNKI_Lista");
    Lista->setAccessibleName("Rysunki wstawione do profilu");
    uklad->addWidget(Lista);
    Pola = new TPolaMiejsca(this);
    uklad->addWidget(Pola);
    auto* przyciski = new QHBoxLayout;
    Zastosuj = Przycisk(this, "RYSUNKI_btnZastosuj", "Zastosuj", "Zastosuj położenie wybranego rysunku");
    Wskaz = Przycisk(this, "RYSUNKI_btnWskaz", "Wskaż na rysunku", "Wskaż nowe miejsce wybranego rysunku myszą");
    Usun = Przycisk(this, "RYSUNKI_btnUsun", "Usuń", "Usuń wybrany rysunek z profilu");
    Zapisz = Przycisk(this, "RYSUNKI_btnZapisz", "Zapisz rysunek ...", "Zapisz wybrany rysunek do pliku rysunku");
    Zamknij = Przycisk(this, "RYSUNKI_btnZamknij", "Zamknij", "Zamknij listę rysunków");
    // Only Zamknij is connected here. The list and the four action buttons are wired in
    // TRysunkiOkna::PokazRysunki, which also enables the buttons only while a valid row is chosen.
    for (QPushButton* p : {Zastosuj, Wskaz, Usun, Zapisz}) przyciski->addWidget(p);
    przyciski->addStretch();
    przyciski->addWidget(Zamknij);
    uklad->addLayout(przyciski);
    connect(Zamknij, &QPushButton::clicked, this, &QDialog::reject);
}

TOknoLogo::TOknoLogo(QWidget* rodzic) : QDialog(rodzic) {
    setObjectName("LogoTabelki");
    setWindowTitle("Logo tabelki");
    setAccessibleName("Logo tabelki");
    auto* uklad = new QVBoxLayout(this);
    auto* plik = new QHBoxLayout;
    Plik = new QLabel(this);
    Plik->setObjectName("LOGO_lblPlik");
    Plik->setAccessibleName("Plik logo");
    Wybierz = Przycisk(this, "LOGO_btnWybierz", "Wybierz plik ...", "Wybierz plik rysunku logo");
    plik->addWidget(Plik, 1);
    plik->addWidget(Wybierz);
    uklad->addLayout(plik);
    auto* f = new QFormLayout;
    OdLewej = Pole(this, "LOGO_edtOdLewej", "Odległość punktu wstawienia logo od lewej krawędzi tabelki w milimetrach", 1,
                   -1000.0, 1000.0, "", " mm");
    f->addRow("Od lewej krawędzi:", OdLewej);
    OdGory = Pole(this, "LOGO_edtOdGory", "Odległość punktu wstawienia logo od górnej krawędzi tabelki w milimetrach", 1,
                  -1000.0, 1000.0, "", " mm");
    f->addRow("Od górnej krawędzi:", OdGory);
    Skala = PoleSkali(this, "LOGO_edtSkala");
    f->addRow("Skala:", Skala);
    Kat = PoleKata(this, "LOGO_edtKat");
    f->addRow("Kąt obrotu:", Kat);
    Ukryte = new QCheckBox("Ukryte", this);
    Ukryte->setObjectName("LOGO_chkUkryte");
    Ukryte->setAccessibleName("Logo ukryte");
    f->addRow("", Ukryte);
    uklad->addLayout(f);
    auto* przyciski = new QHBoxLayout;
    Zapisz = Przycisk(this, "LOGO_btnZapisz", "Zapisz", "Zapisz logo tabelki");
    // Zapisz is the Enter button. It accepts the dialog, and TRysunkiOkna connects accepted to
    // UstawLogoZOkna.
    Zapisz->setDefault(true);
    Usun = Przycisk(this, "LOGO_btnUsun", "Usuń logo", "Usuń logo z tabelki");
    Anuluj = Przycisk(this, "LOGO_btnAnuluj", "Anuluj", "Anuluj zmiany logo");
    przyciski->addWidget(Zapisz);
    przyciski->addWidget(Usun);
    przyciski->addStretch();
    przyciski->addWidget(Anuluj);
    uklad->addLayout(przyciski);
    // Wybierz and Usun are wired by TRysunkiOkna::PokazLogo, and only there.
    connect(Zapisz, &QPushButton::clicked, this, &QDialog::accept);
    connect(Anuluj, &QPushButton::clicked, this, &QDialog::reject);
}

// ---------------------------------------------------------------------------------------
// The window's part

TRysunkiOkna::TRysunkiOkna(TFORMA& forma) : QObject(&forma), forma_(forma) {
    setObjectName("RYSUNKI");
    QMenu* menu = forma_.MENU_Narzedzia;
    menu->addSeparator();
    // Makes one menu action. Its handler, a member-function pointer captured together with this,
    // runs only when the window's PrzedPoleceniem returns true.
    const auto akcja = [&](const char* nazwa, const char* tekst, void (TRysunkiOkna::*obsluga)()) {
        QAction* a = menu->addAction(QString::fromUtf8(tekst));
        a->setObjectName(nazwa);
        connect(a, &QAction::triggered, this, [this, obsluga] {
            if (forma_.PrzedPoleceniem()) (this->*obsluga)();
        });
        return a;
    };
    AkcjaWstaw = akcja("MENU_Narzedzia_WstawRysunek", "&Wstaw rysunek ...", &TRysunkiOkna::WstawRysunek);
    AkcjaRysunki = akcja("MENU_Narzedzia_Rysunki", "R&ysunki wstawione ...", &TRysunkiOkna::PokazRysunki);
    AkcjaZapisz = akcja("MENU_Narzedzia_ZapiszRysunek", "Zapisz &rysunek ...", &TRysunkiOkna::ZapiszRysunek);
    AkcjaLogo = akcja("MENU_Narzedzia_Logo", "&Logo tabelki ...", &TRysunkiOkna::PokazLogo);

    // The filter sees the paint box's mouse events before the box does, which lets a running
    // placement take the clicks away from the view.
    forma_.PROF_pbxProfil->installEventFilter(this);
    // Escape aborts a placement. The shortcut covers the whole window but stays disabled except
    // while pointing, so it takes no Escape presses otherwise.
    przerwij_ = new QShortcut(QKeySequence(Qt::Key_Escape), &forma_);
    przerwij_->setContext(Qt::WindowShortcut);
    przerwij_->setEnabled(false);
    connect(przerwij_, &QShortcut::activated, this, &TRysunkiOkna::PrzerwijWskazywanie);
}

// Undoes the view transform. Pixels are scaled to logical units by JednostkiNaPiksel, the pan is
// subtracted, the zoom is divided out, and y is flipped against WysokoscLogiczna so that it grows
// upward. A zoom that is not positive counts as 1. Example with 10 units per pixel, pixel (5, 20),
// zoom 2, pan (10, 0) and logical height 1000: x = (50 - 10) / 2 = 20 and y = (1000 - 200 - 0) / 2
// = 400.
DPunkt TRysunkiOkna::PunktRysunku(QPoint piksel) const {
    const TStanWidoku& w = forma_.StanWidoku;
    const double x = piksel.x() * JednostkiNaPiksel, y = piksel.y() * JednostkiNaPiksel;
    const double s = w.Powiekszenie > 0 ? w.Powiekszenie : 1.0;
    return {(x - w.PrzesuniecieX) / s, (double(w.WysokoscLogiczna) - y - w.PrzesuniecieY) / s};
}

bool TRysunkiOkna::eventFilter(QObject* obiekt, QEvent* e) {
    // Outside a placement, or for any other object, events pass through untouched.
    if (obiekt != forma_.PROF_pbxProfil || !Wskazywanie()) return QObject::eventFilter(obiekt, e);
    switch (e->type()) {
    case QEvent::MouseButtonPress: {
        const auto* m = static_cast<QMouseEvent*>(e);
        // The position is in the paint box's own coordinates, rounded to whole pixels before the
        // conversion.
        return Klik(m->position().toPoint(), m->button());
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick: return true; // the view does not pan meanwhile
    default: return QObject::eventFilter(obiekt, e);
    }
}

bool TRysunkiOkna::Klik(QPoint piksel, Qt::MouseButton przycisk) {
    if (!Wskazywanie()) return false;
    // A right click aborts the placement and is consumed, so the view does not react to it.
    if (przycisk == Qt::RightButton) {
        PrzerwijWskazywanie();
        return true;
    }
    // Middle and other buttons are swallowed while pointing and do nothing.
    if (przycisk != Qt::LeftButton) return true;
    TKontekst k = forma_.Kontekst();
    // Returns whether the click completed an insert or a move; the click itself may also have
    // ended the placement.
    const bool wstawiony = wskazywanie_.Klik(k, PunktRysunku(piksel));
    // Still active means this was a click that leaves the placement waiting, such as the first of
    // two, so the UI stays in pointing mode.
    if (Wskazywanie()) return true;
    przerwij_->setEnabled(false);
    forma_.UstawKursor(TrybMyszy::Brak);
    // nowy_ is set only when the placement began from the insert dialog. Moving a listed drawing
    // leaves it empty, so no status line is shown then.
    if (wstawiony && nowy_) forma_.Status(0, TekstWstawienia(*nowy_));
    nowy_.reset();
    PoZmianie();
    return true;
}

// Does nothing unless a placement is running. Otherwise it cancels the placement through the
// context and restores the same UI state as a finished click: Escape off, cursor reset, nowy_
// cleared. It does not call PoZmianie.
void TRysunkiOkna::PrzerwijWskazywanie() {
    if (!Wskazywanie()) return;
    TKontekst k = forma_.Kontekst();
    wskazywanie_.Przerwij(k);
    nowy_.reset();
    przerwij_->setEnabled(false);
    forma_.UstawKursor(TrybMyszy::Brak);
}

// Runs the window's post-command step first, then repaints the view.
void TRysunkiOkna::PoZmianie() {
    forma_.PoPoleceniu();
    forma_.OdswiezWidok();
}

void TRysunkiOkna::WstawRysunek() {
    // Aborting any running placement first means nowy_ and wskazywanie_ start fresh.
    PrzerwijWskazywanie();
    TKontekst k = forma_.Kontekst();
    // Inserting needs a profile with at least one segment; otherwise the user gets a message and
    // nothing else happens.
    if (forma_.Dokument.Odcinki.empty()) {
        k.Uzytkownik.Komunikat(KomunikatBrakProfilu);
        return;
    }
    nowy_ = WybierzRysunek(k, "Wstaw rysunek");
    // An empty result from WybierzRysunek ends the command with nothing changed.
    if (!nowy_) return;
    // The dialog and its finished handler are made once. The handler reads nowy_ when the dialog
    // finishes, so the same handler serves every later insert.
    if (!OknoWstawienia) {
        OknoWstawienia = new TOknoWstawienia(&forma_);
        connect(OknoWstawienia, &QDialog::finished, this, [this](int wynik) {
            // A rejection, or an empty nowy_, drops the chosen file.
            if (!nowy_ || wynik == QDialog::Rejected) {
                nowy_.reset();
                return;
            }
            TRysunekWstawiony r;
            r.Nazwa = nowy_->Nazwa;
            r.Miejsce = OknoWstawienia->Pola->Miejsce();
            r.Rysunek = nowy_->Wczytany.Rysunek;
            TKontekst k = forma_.Kontekst();
            // Pointing: the place typed so far becomes the placement's start, Escape is enabled
            // and the cursor turns into a cross. nowy_ stays set so that Klik can report the
            // insert when it completes.
            if (wynik == TOknoWstawienia::WynikWskaz) {
                wskazywanie_.Rozpocznij(k, std::move(r));
                przerwij_->setEnabled(true);
                forma_.PROF_pbxProfil->setCursor(Qt::CrossCursor);
                return;
            }
            // Inserting straight from the fields reports success in the status bar. nowy_ is
            // cleared either way.
            if (WstawRysunekDoProfilu(k, std::move(r))) forma_.Status(0, TekstWstawienia(*nowy_));
            nowy_.reset();
            PoZmianie();
        });
    }
    // The starting place comes from MiejscePoczatkowe for the document and the loaded drawing.
    // open() returns at once, and the outcome arrives through finished.
    OknoWstawienia->Pokaz(QString::fromStdString(nowy_->Nazwa), MiejscePoczatkowe(forma_.Dokument, *nowy_->Wczytany.Rysunek));
    OknoWstawienia->open();
}

// Returns -1 when the list dialog was never created or no row is current.
int TRysunkiOkna::Wybrany() const { return OknoRysunkow ? OknoRysunkow->Lista->currentRow() : -1; }

// Rebuilds the list from the document with signals blocked, so clearing and refilling do not call
// PokazWybrany on every row change. The requested row is clamped into range and PokazWybrany runs
// once. Example: after removing the last of three drawings with i = 2, two remain and row 1 is
// chosen; with none left the row is -1.
void TRysunkiOkna::OdswiezListe(int wybrany) {
    QListWidget* l = OknoRysunkow->Lista;
    const QSignalBlocker b(l);
    l->clear();
    for (const TRysunekWstawiony& r : forma_.Dokument.Rysunki.Wstawione) l->addItem(OpisRysunku(r, forma_.Separator));
    const int n = l->count();
    l->setCurrentRow(n == 0 ? -1 : std::clamp(wybrany, 0, n - 1));
    PokazWybrany();
}

// The fields and action buttons are enabled only for a row that indexes the document's list, and
// only then do the fields show that drawing's place.
void TRysunkiOkna::PokazWybrany() {
    const int i = Wybrany();
    const auto& w = forma_.Dokument.Rysunki.Wstawione;
    const bool jest = i >= 0 && static_cast<size_t>(i) < w.size();
    for (QWidget* x : std::initializer_list<QWidget*>{OknoRysunkow->Pola, OknoRysunkow->Zastosuj, OknoRysunkow->Wskaz,
                                                      OknoRysunkow->Usun, OknoRysunkow->Zapisz})
        x->setEnabled(jest);
    if (jest) OknoRysunkow->Pola->Pokaz(w[static_cast<size_t>(i)].Miejsce);
}

void TRysunkiOkna::PokazRysunki() {
    PrzerwijWskazywanie();
    if (!OknoRysunkow) {
        OknoRysunkow = new TOknoRysunkow(&forma_);
        TOknoRysunkow* o = OknoRysunkow;
        // Choosing another row reloads the fields from the document, which discards any unapplied
        // edits.
        connect(o->Lista, &QListWidget::currentRowChanged, this, [this](int) { PokazWybrany(); });
        // Applies the fields to the chosen drawing, then rebuilds the list with the same row so
        // its line shows the new place.
        connect(o->Zastosuj, &QPushButton::clicked, this, [this] {
            const int i = Wybrany();
            TKontekst k = forma_.Kontekst();
            UstawMiejsceRysunku(k, static_cast<size_t>(i), OknoRysunkow->Pola->Miejsce());
            PoZmianie();
            OdswiezListe(i);
        });
        // Keeping index i after the removal selects the drawing that followed, or the new last
        // one.
        connect(o->Usun, &QPushButton::clicked, this, [this] {
            const int i = Wybrany();
            TKontekst k = forma_.Kontekst();
            UsunRysunek(k, static_cast<size_t>(i));
            PoZmianie();
            OdswiezListe(i);
        });
        // Saving a file leaves the document unchanged, so only PoPoleceniu runs and there is no
        // repaint.
        connect(o->Zapisz, &QPushButton::clicked, this, [this] {
            TKontekst k = forma_.Kontekst();
            ZapiszRysunekDoPliku(k, static_cast<size_t>(Wybrany()));
            forma_.PoPoleceniu();
        });
        // Moves a drawing by pointing. A new record with the chosen drawing's name and picture and
        // the place typed in the fields starts a placement that carries index i. The dialog closes
        // so that the clicks reach the view.
        connect(o->Wskaz, &QPushButton::clicked, this, [this] {
            const int i = Wybrany();
            const auto& w = forma_.Dokument.Rysunki.Wstawione;
            if (i < 0 || static_cast<size_t>(i) >= w.size()) return;
            TRysunekWstawiony r;
            r.Nazwa = w[static_cast<size_t>(i)].Nazwa;
            r.Rysunek = w[static_cast<size_t>(i)].Rysunek;
            r.Miejsce = OknoRysunkow->Pola->Miejsce();
            OknoRysunkow->reject();
            TKontekst k = forma_.Kontekst();
            wskazywanie_.Rozpocznij(k, std::move(r), static_cast<size_t>(i));
            przerwij_->setEnabled(true);
            forma_.PROF_pbxProfil->setCursor(Qt::CrossCursor);
        });
    }
    // Each opening rebuilds the list and selects the first row.
    OdswiezListe(0);
    OknoRysunkow->open();
}

void TRysunkiOkna::ZapiszRysunek() {
    const TRysunkiProfilu& w = forma_.Dokument.Rysunki;
    TKontekst k = forma_.Kontekst();
    // The logo counts as one more drawing on top of the inserted ones.
    const size_t ile = w.Wstawione.size() + (w.Logo ? 1 : 0);
    if (ile == 0) {
        k.Uzytkownik.Komunikat(KomunikatBrakRysunkow);
        return;
    }
    if (ile == 1) {
        // The one drawing, or the logo (which stands after the list).
        ZapiszRysunekDoPliku(k, 0);
        forma_.PoPoleceniu();
        return;
    }
    // Several: chosen in the list.
    PokazRysunki();
}

void TRysunkiOkna::PokazLogo() {
    PrzerwijWskazywanie();
    TKontekst k = forma_.Kontekst();
    if (forma_.Dokument.Odcinki.empty()) {
        k.Uzytkownik.Komunikat(KomunikatBrakProfilu);
        return;
    }
    if (!OknoLogo) {
        OknoLogo = new TOknoLogo(&forma_);
        // A chosen file is only held in noweLogo_, with its suggested place shown in the fields.
        // The document changes only through UstawLogoZOkna on Zapisz, which is enabled now because
        // there is a logo to save.
        connect(OknoLogo->Wybierz, &QPushButton::clicked, this, [this] {
            TKontekst k = forma_.Kontekst();
            std::optional<TWybranyRysunek> r = WybierzRysunek(k, "Logo tabelki");
            if (!r) return;
            noweLogo_ = std::move(r);
            OknoLogo->Plik->setText(QString::fromStdString(noweLogo_->Nazwa));
            // The hidden checkbox keeps its current state; only the place fields take the
            // suggestion.
            const TMiejsceLogo m = MiejscePoczatkoweLogo(*noweLogo_->Wczytany.Rysunek);
            OknoLogo->OdLewej->setValue(m.OdLewej);
            OknoLogo->OdGory->setValue(m.OdGory);
            OknoLogo->Skala->setValue(m.Skala);
            OknoLogo->Kat->setValue(m.Kat);
            OknoLogo->Zapisz->setEnabled(true);
        });
        connect(OknoLogo, &QDialog::accepted, this, &TRysunkiOkna::UstawLogoZOkna);
        // Closes the dialog with reject, so UstawLogoZOkna does not run. It then drops any chosen
        // file and removes the logo from the document.
        connect(OknoLogo->Usun, &QPushButton::clicked, this, [this] {
            OknoLogo->reject();
            noweLogo_.reset();
            TKontekst k = forma_.Kontekst();
            UsunLogo(k);
            PoZmianie();
        });
    }
    // Drops a file picked in an earlier, cancelled session of the dialog.
    noweLogo_.reset();
    const std::optional<TLogoTabelki>& logo = forma_.Dokument.Rysunki.Logo;
    // Without a logo the fields show a default TMiejsceLogo, and Zapisz and Usun stay off until a
    // file is chosen.
    const TMiejsceLogo m = logo ? logo->Miejsce : TMiejsceLogo{};
    OknoLogo->Plik->setText(logo ? QString::fromStdString(logo->Nazwa) : QString::fromUtf8("(brak logo)"));
    OknoLogo->OdLewej->setValue(m.OdLewej);
    OknoLogo->OdGory->setValue(m.OdGory);
    OknoLogo->Skala->setValue(m.Skala);
    OknoLogo->Kat->setValue(m.Kat);
    OknoLogo->Ukryte->setChecked(m.Ukryte);
    OknoLogo->Usun->setEnabled(logo.has_value());
    OknoLogo->Zapisz->setEnabled(logo.has_value());
    OknoLogo->open();
}

// Runs on accept. A newly chosen file becomes the logo with the field values as its place.
// Otherwise an existing logo only gets the new place. With neither, the document is left alone but
// PoZmianie still runs.
void TRysunkiOkna::UstawLogoZOkna() {
    TMiejsceLogo m;
    m.OdLewej = OknoLogo->OdLewej->value();
    m.OdGory = OknoLogo->OdGory->value();
    m.Skala = OknoLogo->Skala->value();
    m.Kat = OknoLogo->Kat->value();
    m.Ukryte = OknoLogo->Ukryte->isChecked();
    TKontekst k = forma_.Kontekst();
    if (noweLogo_) {
        TLogoTabelki l;
        l.Nazwa = noweLogo_->Nazwa;
        l.Miejsce = m;
        l.Rysunek = noweLogo_->Wczytany.Rysunek;
        noweLogo_.reset();
        UstawLogo(k, std::move(l));
    } else if (forma_.Dokument.Rysunki.Logo) {
        UstawMiejsceLogo(k, m);
    }
    PoZmianie();
}

} // namespace wg
