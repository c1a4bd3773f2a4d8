/*
 * Holds a rod plan in a table model that formats each cell only when the view asks for it, and
 * shows that model in a dialog with an explanatory label and a save button. Pokaz sets the label
 * from the rod radius, replaces the model's plan through Ustaw, and then sizes the columns from
 * the new rows. DopasujKolumny reads the plan back from the model and the size hints from the
 * view, so it must run after the reset. ZapiszCsv asks the user for a file and for consent through
 * the IUzytkownik given at construction, and writes whatever plan the model holds at that moment.
 */
#include "app/OknoPlanuZerdzi.h"

#include "entry/KomendyPlikow.h"
#include "entry/Uzytkownik.h"
#include "files/BladPliku.h"
#include "files/OperacjePlikowe.h"
#include "podstawa/Komunikaty.h"
#include "model/Liczby.h"

#include <QBrush>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace wg {

namespace {

// The numbers of a row in the order of the columns after the rod's number.
std::array<double, 7> Liczby(const TWierszPlanu& w) {
    // The order must match columns 1 to 7 of the header, because Tekst and DopasujKolumny find a
    // column's number at index kolumna - 1, leaving column 0 for the rod number.
    return {w.Droga, w.Odleglosc, w.Rzedna, w.Zaglebienie, w.NachylenieProc, w.NachylenieStopnie, w.ZmianaProc};
}

} // namespace

// The reset makes attached views drop all their indexes before the vector is swapped. The header
// captions are parsed from the CSV header only on the first call, so the table's captions always
// match the saved file's columns.
void TModelPlanuZerdzi::Ustaw(std::vector<TWierszPlanu> plan) {
    beginResetModel();
    plan_ = std::move(plan);
    if (naglowki_.isEmpty()) naglowki_ = QString::fromUtf8(NaglowekPlanuCsv).split(';');
    endResetModel();
}

int TModelPlanuZerdzi::rowCount(const QModelIndex& rodzic) const {
    // A flat table: any valid parent has no children.
    return rodzic.isValid() ? 0 : static_cast<int>(plan_.size());
}

int TModelPlanuZerdzi::columnCount(const QModelIndex& rodzic) const { return rodzic.isValid() ? 0 : Kolumny; }

QString TModelPlanuZerdzi::Tekst(int wiersz, int kolumna) const {
    // Any cell outside the plan or outside the 8 columns yields an empty string, so callers may
    // ask for any cell.
    if (wiersz < 0 || static_cast<size_t>(wiersz) >= plan_.size() || kolumna < 0 || kolumna >= Kolumny) return {};
    const TWierszPlanu& w = plan_[static_cast<size_t>(wiersz)];
    // For example, rod 12 flagged with ZaDuzaZmiana shows "12 !"; unflagged, it shows "12".
    if (kolumna == 0) return QString::number(w.Zerdz) + (w.ZaDuzaZmiana ? " !" : "");
    // The other columns go through FormatujLiczbe with 2 places and ',' as its third argument.
    return QString::fromStdString(FormatujLiczbe(Liczby(w)[static_cast<size_t>(kolumna - 1)], 2, ','));
}

QVariant TModelPlanuZerdzi::data(const QModelIndex& indeks, int rola) const {
    if (!indeks.isValid() || static_cast<size_t>(indeks.row()) >= plan_.size()) return {};
    switch (rola) {
    case Qt::DisplayRole:
        return Tekst(indeks.row(), indeks.column());
    case Qt::TextAlignmentRole:
        // Numbers are right-aligned; the rod number keeps the view's default alignment.
        if (indeks.column() > 0) return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return {};
    case Qt::BackgroundRole:
        // A flagged row is tinted light red in every column, not only in the column that carries
        // the mark.
        if (plan_[static_cast<size_t>(indeks.row())].ZaDuzaZmiana) return QBrush(QColor(255, 200, 200));
        return {};
    default:
        return {};
    }
}

QVariant TModelPlanuZerdzi::headerData(int sekcja, Qt::Orientation kierunek, int rola) const {
    // Only horizontal display captions come from the CSV header; other roles and orientations, and
    // sections past the parsed list, go to the base class.
    if (kierunek == Qt::Horizontal && rola == Qt::DisplayRole && sekcja >= 0 && sekcja < naglowki_.size())
        return naglowki_[sekcja];
    return QAbstractTableModel::headerData(sekcja, kierunek, rola);
}

TOknoPlanuZerdzi::TOknoPlanuZerdzi(IUzytkownik& uzytkownik, QWidget* rodzic)
    : QDialog(rodzic), uzytkownik_(uzytkownik) {
    setObjectName("PlanZerdzi");
    setWindowTitle("Plan żerdzi");
    setAccessibleName("Plan żerdzi");
    resize(820, 520);
    auto* uklad = new QVBoxLayout(this);
    opis_ = new QLabel(this);
    opis_->setObjectName("PlanZerdzi_Opis");
    opis_->setWordWrap(true);
    opis_->setAccessibleName("Objaśnienie planu żerdzi");
    uklad->addWidget(opis_);
    model_ = new TModelPlanuZerdzi(this);
    // An empty plan is set before the view gets the model, so the captions are already loaded when
    // the table first draws.
    model_->Ustaw({});
    Tabela = new QTableView(this);
    Tabela->setObjectName("PlanZerdzi_Tabela");
    Tabela->setAccessibleName("Tabela planu żerdzi");
    Tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Column 0 already carries the rod number, so the row header is hidden.
    Tabela->verticalHeader()->setVisible(false);
    Tabela->setModel(model_);
    uklad->addWidget(Tabela);
    auto* zapisz = new QPushButton("Zapisz CSV ...", this);
    zapisz->setObjectName("PlanZerdzi_Zapisz");
    zapisz->setAccessibleName("Zapisz plan żerdzi jako CSV");
    connect(zapisz, &QPushButton::clicked, this, &TOknoPlanuZerdzi::ZapiszCsv);
    uklad->addWidget(zapisz);
}

void TOknoPlanuZerdzi::Pokaz(std::vector<TWierszPlanu> plan, double promienZerdzi) {
    opis_->setText(QString::fromUtf8("Nachylenie dodatnie – oś rury opada od punktu wejścia, ujemne – wznosi się. "
                                     "Zagłębienie – pod terenem istniejącym. Wiersze oznaczone „!” – zmiana kąta "
                                     "większa, niż pozwala promień gięcia żerdzi ") +
                   QString::fromStdString(FormatujLiczbe(promienZerdzi, 1, ',')) + " m.");
    // The model is reset before the columns are measured, because DopasujKolumny reads both the
    // model's rows and the view's size hints.
    model_->Ustaw(std::move(plan));
    DopasujKolumny();
}

void TOknoPlanuZerdzi::DopasujKolumny() {
    const std::vector<TWierszPlanu>& plan = model_->Plan();
    const int n = static_cast<int>(plan.size());
    // An even sample, ends included.
    constexpr int Probka = 48;
    std::vector<int> wiersze;
    // With n ≤ 48, every row is taken. Otherwise row i * (n - 1) / 47 is taken; for n = 1000 that
    // gives 0, 21, 42, … up to 999, so both ends are included. The long long keeps the product
    // from overflowing on very long plans.
    for (int i = 0; i < std::min(n, Probka); ++i)
        wiersze.push_back(n <= Probka ? i : static_cast<int>(static_cast<long long>(i) * (n - 1) / (Probka - 1)));
    // The longest text of a column of numbers is that of its largest or its smallest
    // value (more digits, or a minus sign); of the rod numbers, the last one, marked or not.
    std::array<int, TModelPlanuZerdzi::Kolumny> najmniejszy{}, najwiekszy{};
    int ostatniOznaczony = -1;
    for (int r = 0; r < n; ++r) {
        const TWierszPlanu& w = plan[static_cast<size_t>(r)];
        if (w.ZaDuzaZmiana) ostatniOznaczony = r;
        const std::array<double, 7> v = Liczby(w);
        for (size_t k = 0; k < v.size(); ++k) {
            // Both arrays start at row 0, and only a strictly smaller or larger value moves them,
            // so on a tie the earliest row is kept. The index is shifted by one because slot 0
            // belongs to the rod-number column.
            if (v[k] < Liczby(plan[static_cast<size_t>(najmniejszy[k + 1])])[k]) najmniejszy[k + 1] = r;
            if (v[k] > Liczby(plan[static_cast<size_t>(najwiekszy[k + 1])])[k]) najwiekszy[k + 1] = r;
        }
    }
    // For column 0, the code measures the last row and the last flagged row. That row is -1 when
    // nothing is flagged, and Zmierz then skips it.
    najwiekszy[0] = n - 1;
    najmniejszy[0] = ostatniOznaczony;
    QHeaderView* naglowek = Tabela->horizontalHeader();
    // One extra pixel for the grid line when the grid is drawn.
    const int siatka = Tabela->showGrid() ? 1 : 0;
    for (int k = 0; k < TModelPlanuZerdzi::Kolumny; ++k) {
        // The column starts from its caption's hint, so it is never narrower than its header.
        int szerokosc = naglowek->sectionSizeHint(k);
        auto Zmierz = [&](int r) {
            if (r >= 0 && r < n)
                szerokosc = std::max(szerokosc, Tabela->sizeHintForIndex(model_->index(r, k)).width() + siatka);
        };
        for (int r : wiersze) Zmierz(r);
        if (n > 0) {
            Zmierz(najmniejszy[static_cast<size_t>(k)]);
            Zmierz(najwiekszy[static_cast<size_t>(k)]);
        }
        naglowek->resizeSection(k, szerokosc);
    }
}

// Either refusal, of the file or of the write, returns silently. Any std::exception from the write
// becomes a message to the user instead of escaping the slot.
void TOknoPlanuZerdzi::ZapiszCsv() {
    TOknoPliku okno;
    okno.Zapis = true;
    okno.Tytul = "Zapisz plan żerdzi";
    okno.Filtr = "Pliki CSV (*.csv)|*.CSV";
    okno.DomyslneRozszerzenie = "csv";
    const std::optional<std::string> plik = uzytkownik_.WybierzPlik(okno);
    if (!plik) return;
    const std::optional<TOpcjeZapisu> opcje = ZgodaNaZapis(uzytkownik_, *plik);
    if (!opcje) return;
    try {
        // The CSV is built from the plan the model holds when the button is clicked.
        ZapiszPlik(*plik, PlanZerdziCsv(Plan()), KomunikatBleduZapisu, *opcje);
    } catch (const std::exception& b) {
        uzytkownik_.Komunikat(KomunikatBledu(b));
    }
}

} // namespace wg
