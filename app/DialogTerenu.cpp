/*
 * Builds the terrain-import dialog over the data read from a file: a text listing, LandXML or a
 * DXF drawing. Only the group of controls that fits the data held is shown. Every control's change
 * ends in Przygotuj, which reads all controls through Ustawienia, runs PrzygotujTeren on the
 * stored data and refills the preview table, counts, ends' levels, spacing proposal and notes.
 * PokazKolumny, PokazPowierzchnie, PokazPlan and PokazPunktyZPliku refill or show controls before
 * Przygotuj reads them, blocking signals while they write values. A field that fails to parse
 * raises BladPolaDialogu, and Przygotuj catches it alongside BladPliku; either error disables OK.
 */
#include "DialogTerenu.h"

#include "files/BladPliku.h"
#include "model/Liczby.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace wg {

namespace {

// The literals hold Polish letters encoded as UTF-8, so they go through fromUtf8 rather than the
// plain QString constructor.
QString U(const char* t) { return QString::fromUtf8(t); }

// A named control with its accessible name (the label it stands by).
template <class T> T* Nazwij(T* w, const char* nazwa, const char* opis) {
    // The object name is what lookups by name find. The accessible name is also what Wartosc
    // reports when the field fails to parse.
    w->setObjectName(nazwa);
    w->setAccessibleName(U(opis));
    return w;
}

// Formats with a comma as the decimal separator, the way the fields, combo items and table show
// numbers.
QString Liczba(double v, int miejsca) { return QString::fromStdString(FormatujLiczbe(v, miejsca, ',')); }

// Carries the accessible name of the field that failed, so Przygotuj can name it in the message.
struct BladPolaDialogu {
    QString Pole;
};

// Throws instead of returning a default, so a bad field stops Ustawienia at the first failure.
// Callers that allow a blank field check for blank text before calling.
double Wartosc(const QLineEdit* e) {
    double v = 0.0;
    if (!LiczbaZPliku(e->text().toStdString(), v)) throw BladPolaDialogu{e->accessibleName()};
    return v;
}

} // namespace

// The file's survey points offered as the ends: enough to pick from, never a list the
// window cannot hold.
constexpr size_t NajwiecejPunktowDoWyboru = 2000;

// Every group is built whatever the file holds, since the Pokaz helpers and Ustawienia read all
// the controls. Signals are connected only after the initial fill, so setting up runs Przygotuj
// once, at the end.
TDialogTerenu::TDialogTerenu(TDaneTerenu dane, const QString& plik, double dlugoscProfilu, int skalaPozioma,
                             QWidget* rodzic)
    : QDialog(rodzic), dane_(std::move(dane)), dlugosc_(dlugoscProfilu), skala_(skalaPozioma) {
    setObjectName("TERENDialog");
    setWindowTitle(U("Importuj rzędne terenu"));
    setAccessibleName(U("Importuj rzędne terenu"));
    auto* uklad = new QVBoxLayout(this);

    const auto* tekst = std::get_if<TTekstTerenu>(&dane_);
    const auto* xml = std::get_if<TLandXml>(&dane_);
    const auto* dxf = std::get_if<TDxfTerenu>(&dane_);
    // When neither text nor LandXML is held, the label falls back to DXF.
    const char* rodzaj = tekst ? "lista tekstowa" : xml ? "LandXML" : "rysunek DXF";
    auto* naglowek = Nazwij(new QLabel(U("Plik: ") + QFileInfo(plik).fileName() + U(" – ") + U(rodzaj), this),
                            "TERENPlik", "Plik danych terenu");
    uklad->addWidget(naglowek);

    // A text listing: its form and the column of each value (numbered from 1).
    grupaTekstu_ = new QGroupBox(U("Lista tekstowa"), this);
    {
        auto* f = new QFormLayout(grupaTekstu_);
        // Index 1 means survey points; everything else in this file treats only index 1 as
        // TFormaTekstu::Pomiar.
        Forma = Nazwij(new QComboBox(grupaTekstu_), "TERENForma", "Postać danych");
        Forma->addItems({U("odległość; rzędna istn.; rzędna proj."), U("punkty pomiaru: [nr;] x; y; z")});
        f->addRow(U("Postać danych:"), Forma);
        // Builds a row of three 1-based column spin boxes, up to 99. The third box's minimum comes
        // from the argument: 0 for the design level of a profile, shown as "brak". Ustawienia
        // subtracts 1, so "brak" reaches the settings as column -1.
        auto Kolumny = [&](std::array<QSpinBox*, 3>& pola, const char* const (&nazwy)[3], const char* const (&opisy)[3],
                           int minimum) {
            auto* w = new QWidget(grupaTekstu_);
            auto* h = new QHBoxLayout(w);
            h->setContentsMargins(0, 0, 0, 0);
            for (int i = 0; i < 3; ++i) {
                pola[i] = Nazwij(new QSpinBox(w), nazwy[i], opisy[i]);
                pola[i]->setRange(i == 2 ? minimum : 1, 99);
                if (i == 2 && minimum == 0) pola[i]->setSpecialValueText(U("brak"));
                h->addWidget(new QLabel(U(opisy[i]) + ":", w));
                h->addWidget(pola[i]);
            }
            return w;
        };
        kolumnyProfilu_ = Kolumny(KolumnyProfilu, {"TERENKolOdleglosc", "TERENKolIstn", "TERENKolProj"},
                                  {"Kolumna odległości", "Kolumna rzędnej istn.", "Kolumna rzędnej proj."}, 0);
        kolumnyPomiaru_ = Kolumny(KolumnyPomiaru, {"TERENKolX", "TERENKolY", "TERENKolZ"},
                                  {"Kolumna x", "Kolumna y", "Kolumna z"}, 1);
        f->addRow(kolumnyProfilu_);
        f->addRow(kolumnyPomiaru_);
        // Shown only for a text listing, the only data that reports skipped lines.
        if (tekst) {
            f->addRow(new QLabel(U("Pominięte wiersze nagłówka i komentarzy: ") +
                                     QString::number(tekst->PominieteLinie),
                                 grupaTekstu_));
        }
    }
    uklad->addWidget(grupaTekstu_);

    // Survey points: the line they are projected onto.
    grupaPlanu_ = new QGroupBox(U("Punkty pomiaru"), this);
    {
        auto* f = new QFormLayout(grupaPlanu_);
        const char* nazwy[] = {"TERENWejscieX", "TERENWejscieY", "TERENWyjscieX", "TERENWyjscieY"};
        const char* opisy[] = {"Wejście x", "Wejście y", "Wyjście x", "Wyjście y"};
        // Fields are paired by row: 0 and 1 are the entry's x and y, 2 and 3 the exit's.
        for (int i = 0; i < 4; ++i) Wspolrzedne[i] = Nazwij(new QLineEdit(grupaPlanu_), nazwy[i], opisy[i]);
        for (int i = 0; i < 2; ++i) {
            auto* w = new QWidget(grupaPlanu_);
            auto* h = new QHBoxLayout(w);
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(Wspolrzedne[2 * i]);
            h->addWidget(Wspolrzedne[2 * i + 1]);
            f->addRow(U(i == 0 ? "Wejście (x, y) [m]:" : "Wyjście (x, y) [m]:"), w);
        }
        const char* nazwyPunktow[] = {"TERENWejscieZPliku", "TERENWyjscieZPliku"};
        const char* opisyPunktow[] = {"Wejście z pliku", "Wyjście z pliku"};
        for (int i = 0; i < 2; ++i) {
            PunktyZPliku[i] = Nazwij(new QComboBox(grupaPlanu_), nazwyPunktow[i], opisyPunktow[i]);
            f->addRow(U(i == 0 ? "Wejście z pliku:" : "Wyjście z pliku:"), PunktyZPliku[i]);
            // activated fires only on the user's pick, not on programmatic changes. Item 0 is the
            // "(wybierz punkt)" placeholder, so item k is punktyPlanu_[k-1]. The range check skips
            // the placeholder. Setting the text fires textChanged, which prepares the preview
            // again.
            connect(PunktyZPliku[i], &QComboBox::activated, this, [this, i](int indeks) {
                if (indeks < 1 || indeks > static_cast<int>(punktyPlanu_.size())) return;
                const TPunktPlanu& p = punktyPlanu_[static_cast<size_t>(indeks - 1)];
                Wspolrzedne[2 * i]->setText(Liczba(p.X, 3));
                Wspolrzedne[2 * i + 1]->setText(Liczba(p.Y, 3));
            });
        }
        // Starts at 5 m. Ustawienia rejects a negative value.
        Odsuniecie = Nazwij(new QLineEdit("5", grupaPlanu_), "TERENOdsuniecie", "Odsunięcie od linii [m]");
        f->addRow(U("Odsunięcie od linii [m]:"), Odsuniecie);
    }
    uklad->addWidget(grupaPlanu_);

    // LandXML: alignment, surfaces and the entry's station.
    grupaXml_ = new QGroupBox(U("LandXML"), this);
    {
        auto* f = new QFormLayout(grupaXml_);
        Trasa = Nazwij(new QComboBox(grupaXml_), "TERENTrasa", "Trasa");
        Powierzchnia = Nazwij(new QComboBox(grupaXml_), "TERENPowierzchnia", "Powierzchnia terenu istniejącego");
        PowierzchniaProjektowana = Nazwij(new QComboBox(grupaXml_), "TERENPowierzchniaProj",
                                          "Powierzchnia terenu projektowanego");
        KilometrazWejscia = Nazwij(new QLineEdit(grupaXml_), "TERENKilometraz", "Kilometraż wejścia [m]");
        KilometrazWejscia->setPlaceholderText(U("pierwsza stacja"));
        f->addRow(U("Trasa:"), Trasa);
        f->addRow(U("Teren istniejący:"), Powierzchnia);
        f->addRow(U("Teren projektowany:"), PowierzchniaProjektowana);
        f->addRow(U("Kilometraż wejścia [m]:"), KilometrazWejscia);
        // Only the alignments' names are listed here. Their surfaces come from PokazPowierzchnie
        // for the alignment currently chosen.
        if (xml)
            for (const TTrasaXml& t : xml->Trasy) Trasa->addItem(QString::fromStdString(t.Nazwa));
    }
    uklad->addWidget(grupaXml_);

    // DXF: the layers taken and the drawing's unit.
    grupaDxf_ = new QGroupBox(U("Rysunek DXF"), this);
    {
        auto* f = new QFormLayout(grupaDxf_);
        Warstwy = Nazwij(new QListWidget(grupaDxf_), "TERENWarstwy", "Warstwy rysunku");
        Warstwy->setMaximumHeight(120);
        Jednostki = Nazwij(new QComboBox(grupaDxf_), "TERENJednostki", "Jednostki rysunku");
        // Index 0 leaves the unit to the drawing. Indices 1 to 3 pick a factor from the table in
        // Ustawienia.
        Jednostki->addItems({U("zapisane w rysunku"), U("metry"), U("stopy"), U("stopy amerykańskie")});
        f->addRow(U("Warstwy:"), Warstwy);
        f->addRow(U("Jednostki:"), Jednostki);
        // Every layer starts checked. Its bare name goes into UserRole because the shown text also
        // carries the counts. These checks are set before itemChanged is connected, so
        // warstwyWybrane_ stays false.
        if (dxf) {
            for (const TWarstwaDxf& w : dxf->Warstwy) {
                auto* p = new QListWidgetItem(U("%1 (punkty: %2, polilinie: %3, trójkąty: %4)")
                                                  .arg(QString::fromStdString(w.Nazwa))
                                                  .arg(w.Punkty)
                                                  .arg(w.Polilinie)
                                                  .arg(w.Trojkaty),
                                              Warstwy);
                p->setData(Qt::UserRole, QString::fromStdString(w.Nazwa));
                p->setFlags(p->flags() | Qt::ItemIsUserCheckable);
                p->setCheckState(Qt::Checked);
            }
        }
    }
    uklad->addWidget(grupaDxf_);

    auto* wspolne = new QFormLayout;
    // 0 keeps all points, as the tooltip says.
    Przerzedzenie = Nazwij(new QLineEdit("0", this), "TERENPrzerzedzenie", "Przerzedzenie [m]");
    Przerzedzenie->setToolTip(U("Zostają tylko punkty, w których teren załamuje się o więcej niż podana wartość; "
                                "0 – wszystkie punkty."));
    wspolne->addRow(U("Przerzedzenie [m]:"), Przerzedzenie);
    OdstepMin = Nazwij(new QLineEdit("0", this), "TERENOdstepMin", "Najmniejszy odstęp rzędnych [m]");
    OdstepMin->setToolTip(U("Rzędne bliższe sobie niż podany odstęp są pomijane (zostają większe załamania "
                            "terenu), aby ich opisy w tabeli się nie nakładały; 0 – wszystkie."));
    wspolne->addRow(U("Najmniejszy odstęp rzędnych [m]:"), OdstepMin);
    auto* gestosc = new QWidget(this);
    auto* hg = new QHBoxLayout(gestosc);
    hg->setContentsMargins(0, 0, 0, 0);
    Gestosc = Nazwij(new QLabel(gestosc), "TERENGestosc", "Gęstość rzędnych");
    Gestosc->setWordWrap(true);
    PrzyjmijOdstep = Nazwij(new QPushButton(U("Przyjmij odstęp"), gestosc), "TERENPrzyjmijOdstep", "Przyjmij odstęp");
    hg->addWidget(Gestosc, 1);
    hg->addWidget(PrzyjmijOdstep);
    wspolne->addRow(gestosc);
    Konce = Nazwij(new QCheckBox(U("Rzędne terenu wejścia i wyjścia z pomiaru"), this), "TERENKonce",
                   "Rzędne terenu wejścia i wyjścia z pomiaru");
    // Checked by default, so the ends' levels are taken from the survey unless the user opts out.
    Konce->setChecked(true);
    wspolne->addRow(Konce);
    PoziomyKoncow = Nazwij(new QLabel(this), "TERENPoziomyKoncow", "Rzędne terenu wejścia i wyjścia");
    wspolne->addRow(PoziomyKoncow);
    auto* tryb = new QWidget(this);
    auto* h = new QHBoxLayout(tryb);
    h->setContentsMargins(0, 0, 0, 0);
    ZastapIstniejace = Nazwij(new QRadioButton(U("zastąp istniejące rzędne"), tryb), "TERENZastap",
                              "zastąp istniejące rzędne");
    Dodaj = Nazwij(new QRadioButton(U("dodaj"), tryb), "TERENDodaj", "dodaj");
    // Adding is the default. Zastap reports the other choice.
    Dodaj->setChecked(true);
    h->addWidget(ZastapIstniejace);
    h->addWidget(Dodaj);
    h->addStretch();
    wspolne->addRow(tryb);
    uklad->addLayout(wspolne);

    // Read-only, three columns. Przygotuj refills it on every change.
    Tabela = Nazwij(new QTableWidget(0, 3, this), "TERENPodglad", "Podgląd rzędnych terenu");
    Tabela->setHorizontalHeaderLabels(
        {U("Odleg. od punktu wejścia [m]"), U("Rzędna terenu istn. [m.n.p.m.]"), U("Rzędna terenu proj. [m.n.p.m.]")});
    Tabela->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    Tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabela->setMinimumHeight(160);
    uklad->addWidget(Tabela, 1);
    Liczniki = Nazwij(new QLabel(this), "TERENLiczniki", "Liczba punktów");
    Uwagi = Nazwij(new QLabel(this), "TERENUwagi", "Uwagi");
    Uwagi->setWordWrap(true);
    Uwagi->setStyleSheet("color: #a00000");
    uklad->addWidget(Liczniki);
    uklad->addWidget(Uwagi);
    Przyciski = Nazwij(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this), "TERENPrzyciski",
                       "Przyciski okna");
    // The standard buttons get Polish captions, and accessible names to match.
    Przyciski->button(QDialogButtonBox::Ok)->setText("OK");
    Przyciski->button(QDialogButtonBox::Ok)->setAccessibleName("OK");
    Przyciski->button(QDialogButtonBox::Cancel)->setText("Anuluj");
    Przyciski->button(QDialogButtonBox::Cancel)->setAccessibleName("Anuluj");
    connect(Przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    uklad->addWidget(Przyciski);

    // What the file suggests: the form, the columns, the ends of the line.
    std::vector<TPunktPlanu> punkty;
    // For a listing, the detected form picks the combo entry. The plan points are read with the
    // default survey columns whatever form was detected. A parse error just leaves no points to
    // suggest ends from.
    if (tekst) {
        Forma->setCurrentIndex(WykryjFormeTekstu(*tekst) == TFormaTekstu::Pomiar ? 1 : 0);
        try {
            punkty = PunktyPomiaru(*tekst, DomyslneKolumny(*tekst, TFormaTekstu::Pomiar));
        } catch (const BladPliku&) {
        }
    } else if (dxf) {
        punkty = dxf->Punkty;
    }
    // Plan sources without points of their own to start from leave the ends to be typed.
    if (!punkty.empty() && !xml) {
        const TPunktPlanu& a = punkty.front();
        const TPunktPlanu& b = punkty.back();
        // Fields 0 and 1 take the first point's x and y; fields 2 and 3 take the last point's.
        for (auto [pole, v] : {std::pair{0, a.X}, {1, a.Y}, {2, b.X}, {3, b.Y}}) Wspolrzedne[pole]->setText(Liczba(v, 3));
    }
    // PokazKolumny also calls PokazPlan, but before the surfaces are listed. PokazPlan runs once
    // more after PokazPowierzchnie, because its decision depends on the surface combos.
    grupaTekstu_->setVisible(tekst != nullptr);
    grupaXml_->setVisible(xml != nullptr);
    grupaDxf_->setVisible(dxf != nullptr);
    PokazKolumny();
    PokazPowierzchnie();
    PokazPlan();

    connect(Forma, &QComboBox::currentIndexChanged, this, [this] {
        PokazKolumny();
        Przygotuj();
    });
    connect(Trasa, &QComboBox::currentIndexChanged, this, [this] {
        PokazPowierzchnie();
        Przygotuj();
    });
    for (QComboBox* c : {Powierzchnia, PowierzchniaProjektowana})
        connect(c, &QComboBox::currentIndexChanged, this, [this] {
            PokazPlan();
            Przygotuj();
        });
    connect(Jednostki, &QComboBox::currentIndexChanged, this, &TDialogTerenu::Przygotuj);
    // Any change of a layer's check marks the choice as the user's. From then on Ustawienia sends
    // an explicit list of layers instead of leaving the choice unset.
    connect(Warstwy, &QListWidget::itemChanged, this, [this] {
        warstwyWybrane_ = true;
        Przygotuj();
    });
    connect(Konce, &QCheckBox::toggled, this, &TDialogTerenu::Przygotuj);
    // Writing into OdstepMin fires textChanged, so the preview is prepared again with the proposed
    // spacing.
    connect(PrzyjmijOdstep, &QPushButton::clicked, this,
            [this] { OdstepMin->setText(Liczba(proponowany_, 2)); });
    for (QSpinBox* s : KolumnyProfilu) connect(s, &QSpinBox::valueChanged, this, &TDialogTerenu::Przygotuj);
    for (QSpinBox* s : KolumnyPomiaru)
        connect(s, &QSpinBox::valueChanged, this, [this] {
            PokazPunktyZPliku();
            Przygotuj();
        });
    for (QLineEdit* e : Wspolrzedne) connect(e, &QLineEdit::textChanged, this, &TDialogTerenu::Przygotuj);
    for (QLineEdit* e : {Odsuniecie, Przerzedzenie, KilometrazWejscia, OdstepMin})
        connect(e, &QLineEdit::textChanged, this, &TDialogTerenu::Przygotuj);
    // The first preview, with every control filled.
    Przygotuj();
}

// The plan group is needed for a DXF drawing and for a listing of survey points, but not for a
// listing in profile form.
void TDialogTerenu::PokazPlan() {
    const auto* tekst = std::get_if<TTekstTerenu>(&dane_);
    bool plan = !tekst || Forma->currentIndex() == 1;
    // LandXML: a surface cut along the line or survey points need the line; a profile
    // surface of the alignment does not.
    if (const auto* xml = std::get_if<TLandXml>(&dane_)) {
        // Returns true when the chosen name is one of the alignment's profile surfaces. Matching
        // is by the shown name.
        const int t = Trasa->currentIndex();
        auto Profil = [&](const QComboBox* c) {
            if (t < 0 || t >= static_cast<int>(xml->Trasy.size())) return false;
            for (const TPowierzchniaXml& p : xml->Trasy[static_cast<size_t>(t)].Powierzchnie)
                if (QString::fromStdString(p.Nazwa) == c->currentText()) return true;
            return false;
        };
        // The line in plan is needed when the existing terrain is a surface or point group not on
        // the alignment's profile, or when a design surface is chosen (index above 0) that is not
        // a profile surface. If the existing combo is empty and no design surface is chosen, the
        // group stays hidden.
        plan = (Powierzchnia->count() > 0 && !Profil(Powierzchnia)) ||
               (PowierzchniaProjektowana->currentIndex() > 0 && !Profil(PowierzchniaProjektowana));
    }
    grupaPlanu_->setVisible(plan);
}

// For non-text data the survey-column row is the one shown, inside whatever group holds it. For a
// listing, both rows are reset to DomyslneKolumny for the chosen form, so switching the form
// discards the user's column choices.
void TDialogTerenu::PokazKolumny() {
    const auto* tekst = std::get_if<TTekstTerenu>(&dane_);
    const bool pomiar = !tekst || Forma->currentIndex() == 1;
    PokazPlan();
    kolumnyProfilu_->setVisible(!pomiar);
    kolumnyPomiaru_->setVisible(pomiar);
    if (tekst) {
        const TKolumnyTekstu k = DomyslneKolumny(*tekst, pomiar ? TFormaTekstu::Pomiar : TFormaTekstu::Profil);
        // Blocked so that six setValue calls do not each rebuild the point list and the preview.
        // PokazPunktyZPliku then runs once, and the caller runs Przygotuj.
        const QSignalBlocker b0(KolumnyProfilu[0]), b1(KolumnyProfilu[1]), b2(KolumnyProfilu[2]), b3(KolumnyPomiaru[0]),
            b4(KolumnyPomiaru[1]), b5(KolumnyPomiaru[2]);
        // Columns are 0-based in the settings and 1-based in the boxes, hence the +1.
        KolumnyProfilu[0]->setValue(k.Odleglosc + 1);
        KolumnyProfilu[1]->setValue(k.Istniejacy + 1);
        KolumnyProfilu[2]->setValue(k.Projektowany + 1);
        KolumnyPomiaru[0]->setValue(k.X + 1);
        KolumnyPomiaru[1]->setValue(k.Y + 1);
        KolumnyPomiaru[2]->setValue(k.Z + 1);
    }
    PokazPunktyZPliku();
}

// Rebuilds the points from scratch on each call. A listing whose chosen columns fail to parse
// yields an empty list, leaving only the placeholder.
void TDialogTerenu::PokazPunktyZPliku() {
    punktyPlanu_.clear();
    if (const auto* t = std::get_if<TTekstTerenu>(&dane_)) {
        try {
            TKolumnyTekstu k;
            k.X = KolumnyPomiaru[0]->value() - 1;
            k.Y = KolumnyPomiaru[1]->value() - 1;
            k.Z = KolumnyPomiaru[2]->value() - 1;
            punktyPlanu_ = PunktyPomiaru(*t, k);
        } catch (const BladPliku&) {
        }
    } else if (const auto* d = std::get_if<TDxfTerenu>(&dane_)) {
        punktyPlanu_ = d->Punkty;
    }
    // Only the first NajwiecejPunktowDoWyboru points are kept for picking.
    if (punktyPlanu_.size() > NajwiecejPunktowDoWyboru) punktyPlanu_.resize(NajwiecejPunktowDoWyboru);
    for (QComboBox* c : PunktyZPliku) {
        // Blocked so that clearing and refilling does not emit index changes while the list is
        // half built.
        const QSignalBlocker b(c);
        c->clear();
        c->addItem(U("(wybierz punkt)"));
        for (size_t i = 0; i < punktyPlanu_.size(); ++i) {
            const TPunktPlanu& p = punktyPlanu_[i];
            c->addItem(QString::number(i + 1) + U(": ") + Liczba(p.X, 3) + U("; ") + Liczba(p.Y, 3) + U("; ") +
                       Liczba(p.Z, 2));
        }
    }
}

// Does nothing for text or DXF data. The design combo starts with a "none" entry, so its indices
// run one ahead of those in the existing-terrain combo.
void TDialogTerenu::PokazPowierzchnie() {
    const auto* xml = std::get_if<TLandXml>(&dane_);
    if (!xml) return;
    // Blocked so that refilling triggers neither PokazPlan nor Przygotuj. The callers run those
    // afterwards.
    const QSignalBlocker b1(Powierzchnia), b2(PowierzchniaProjektowana);
    Powierzchnia->clear();
    PowierzchniaProjektowana->clear();
    PowierzchniaProjektowana->addItem(U("(brak – jak istniejący)"));
    const int t = Trasa->currentIndex();
    // The alignment's profile surfaces first, then the surfaces to cut, then survey points.
    if (t >= 0 && t < static_cast<int>(xml->Trasy.size()))
        for (const TPowierzchniaXml& p : xml->Trasy[static_cast<size_t>(t)].Powierzchnie) {
            Powierzchnia->addItem(QString::fromStdString(p.Nazwa));
            PowierzchniaProjektowana->addItem(QString::fromStdString(p.Nazwa));
        }
    const int profile = Powierzchnia->count();
    for (const TPowierzchniaTin& p : xml->Powierzchnie) {
        Powierzchnia->addItem(QString::fromStdString(p.Nazwa));
        PowierzchniaProjektowana->addItem(QString::fromStdString(p.Nazwa));
    }
    // Point groups can only stand for the existing terrain, so the design combo does not get them.
    for (const TPunktyXml& g : xml->GrupyPunktow) Powierzchnia->addItem(QString::fromStdString(g.Nazwa));
    // A second profile surface is most likely the design one.
    if (profile > 1) PowierzchniaProjektowana->setCurrentIndex(2);
}

// Reads the controls in order, so the first field that fails to parse or is out of range decides
// the message. It throws BladPolaDialogu instead of returning partial settings.
TUstawieniaTerenu TDialogTerenu::Ustawienia() const {
    TUstawieniaTerenu u;
    u.Forma = Forma->currentIndex() == 1 ? TFormaTekstu::Pomiar : TFormaTekstu::Profil;
    u.Kolumny.Odleglosc = KolumnyProfilu[0]->value() - 1;
    u.Kolumny.Istniejacy = KolumnyProfilu[1]->value() - 1;
    u.Kolumny.Projektowany = KolumnyProfilu[2]->value() - 1;
    u.Kolumny.X = KolumnyPomiaru[0]->value() - 1;
    u.Kolumny.Y = KolumnyPomiaru[1]->value() - 1;
    u.Kolumny.Z = KolumnyPomiaru[2]->value() - 1;
    const bool podane = std::any_of(Wspolrzedne.begin(), Wspolrzedne.end(),
                                    [](const QLineEdit* e) { return !e->text().trimmed().isEmpty(); });
    // isHidden reflects only explicit hiding, so this also holds before the dialog is shown, when
    // isVisible would be false. Once any of the four fields is filled, all four go through
    // Wartosc.
    if (podane && !grupaPlanu_->isHidden()) {
        u.Wejscie = TPunktPlanu{Wartosc(Wspolrzedne[0]), Wartosc(Wspolrzedne[1]), 0.0};
        u.Wyjscie = TPunktPlanu{Wartosc(Wspolrzedne[2]), Wartosc(Wspolrzedne[3]), 0.0};
    }
    // Tolerance and thinning are parsed even while the plan group is hidden, so a bad value there
    // still blocks OK.
    u.Odsuniecie = Wartosc(Odsuniecie);
    u.Przerzedzenie = Wartosc(Przerzedzenie);
    if (u.Odsuniecie < 0) throw BladPolaDialogu{Odsuniecie->accessibleName()};
    if (u.Przerzedzenie < 0) throw BladPolaDialogu{Przerzedzenie->accessibleName()};
    u.Trasa = Trasa->currentText().toStdString();
    u.Powierzchnia = Powierzchnia->currentText().toStdString();
    if (PowierzchniaProjektowana->currentIndex() > 0)
        u.PowierzchniaProjektowana = PowierzchniaProjektowana->currentText().toStdString();
    // A blank station leaves KilometrazWejscia unset, which the field's placeholder describes as
    // the first station.
    if (!KilometrazWejscia->text().trimmed().isEmpty()) u.KilometrazWejscia = Wartosc(KilometrazWejscia);
    u.OdstepMin = Wartosc(OdstepMin);
    if (u.OdstepMin < 0) throw BladPolaDialogu{OdstepMin->accessibleName()};
    u.Konce = Konce->isChecked();
    // Until the user changes a check, Warstwy stays unset rather than listing every layer.
    if (warstwyWybrane_) {
        u.Warstwy.emplace();
        for (int i = 0; i < Warstwy->count(); ++i)
            if (Warstwy->item(i)->checkState() == Qt::Checked)
                u.Warstwy->push_back(Warstwy->item(i)->data(Qt::UserRole).toString().toStdString());
    }
    // Metres per unit: metre, international foot, and US survey foot (1200/3937 m). Index 0 leaves
    // Jednostka unset, and index k uses entry k-1.
    constexpr double jednostki[] = {1.0, 0.3048, 1200.0 / 3937.0};
    if (Jednostki->currentIndex() > 0) u.Jednostka = jednostki[Jednostki->currentIndex() - 1];
    return u;
}

bool TDialogTerenu::Zastap() const { return ZastapIstniejace->isChecked(); }

// The preview and error are reset first, so after a failure the table empties and OK is disabled.
// Only BladPliku and BladPolaDialogu are caught here.
void TDialogTerenu::Przygotuj() {
    podglad_ = {};
    blad_.clear();
    try {
        podglad_ = PrzygotujTeren(dane_, Ustawienia(), dlugosc_);
    } catch (const BladPliku& b) {
        blad_ = QString::fromUtf8(b.what());
    } catch (const BladPolaDialogu& b) {
        blad_ = QString::fromStdString(TekstKomunikatu(KomunikatTerenuPole, {b.Pole.toStdString()}));
    }
    // setItem gives each new item to the table, which owns it. setRowCount drops rows beyond the
    // new count.
    Tabela->setRowCount(static_cast<int>(podglad_.Rzedne.size()));
    for (int i = 0; i < Tabela->rowCount(); ++i) {
        const TRzedna& r = podglad_.Rzedne[static_cast<size_t>(i)];
        const QString komorki[] = {Liczba(r.Odleglosc, 2), Liczba(r.TerenIstniejacy, 2), Liczba(r.TerenProjektowany, 2)};
        for (int j = 0; j < 3; ++j) {
            auto* p = new QTableWidgetItem(komorki[j]);
            p->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Tabela->setItem(i, j, p);
        }
    }
    Liczniki->setText(blad_.isEmpty()
                          ? U("Punkty w pliku: %1, do wprowadzenia: %2, pominięte: %3 (poza przewiertem %4, za daleko "
                              "od linii %5, połączone z sąsiednimi %6, przerzedzone %7)")
                                .arg(podglad_.Odczytane)
                                .arg(podglad_.Rzedne.size())
                                .arg(podglad_.Pominiete)
                                .arg(podglad_.PozaPrzewiertem)
                                .arg(podglad_.ZaDaleko)
                                .arg(podglad_.Polaczone)
                                .arg(podglad_.Przerzedzone)
                          : QString());
    // An end the survey does not reach keeps its level, and the label says so.
    auto Koniec = [](const std::optional<TKoniecTerenu>& k) {
        return k ? Liczba(k->Istniejacy, 2) + U(" m") : U("bez zmian (pomiar go nie obejmuje)");
    };
    PoziomyKoncow->setText(blad_.isEmpty() && Konce->isChecked()
                               ? U("Teren wejścia: ") + Koniec(podglad_.Wejscie) + U("; wyjścia: ") +
                                     Koniec(podglad_.Wyjscie)
                               : QString());
    // Labels of band 1 stand clear of each other only so far apart at this scale.
    QString gestosc;
    proponowany_ = 0.0;
    if (blad_.isEmpty() && !podglad_.Rzedne.empty()) {
        // Proposes a spacing only when RzedneZaGesto finds the rows too dense for band 1's labels
        // at the horizontal scale. A second PrzygotujTeren, with OdstepMin raised to at least that
        // spacing, counts how many ordinates would remain.
        const double odstep = OdstepEtykiet(podglad_.Rzedne, skala_);
        if (RzedneZaGesto(podglad_.Rzedne, dlugosc_, odstep)) {
            try {
                TUstawieniaTerenu u = Ustawienia();
                u.OdstepMin = std::max(u.OdstepMin, odstep);
                const size_t zostaje = PrzygotujTeren(dane_, u, dlugosc_).Rzedne.size();
                // Set only after the second run succeeds, so the button never applies a spacing
                // whose count failed. An error in that run just leaves no proposal.
                proponowany_ = odstep;
                gestosc = QString::fromStdString(TekstKomunikatu(
                    KomunikatTerenuGesto, {FormatujLiczbe(odstep, 2, ','), std::to_string(skala_),
                                           FormatujLiczbe(odstep, 2, ','),
                                           LiczbaZRzeczownikiem(static_cast<long long>(zostaje), "rzędna", "rzędne",
                                                                "rzędnych")}));
            } catch (const BladPliku&) {
            } catch (const BladPolaDialogu&) {
            }
        }
    }
    Gestosc->setText(gestosc);
    Gestosc->setVisible(!gestosc.isEmpty());
    PrzyjmijOdstep->setVisible(!gestosc.isEmpty());
    // The error, if any, comes first, followed by the notes PrzygotujTeren gave.
    QStringList uwagi;
    if (!blad_.isEmpty()) uwagi << blad_;
    for (const std::string& u : podglad_.Uwagi) uwagi << QString::fromStdString(u);
    Uwagi->setText(uwagi.join('\n'));
    // OK needs no error and something to enter: at least one ordinate, or an end level.
    Przyciski->button(QDialogButtonBox::Ok)
        ->setEnabled(blad_.isEmpty() && (!podglad_.Rzedne.empty() || podglad_.Wejscie || podglad_.Wyjscie));
}

} // namespace wg
