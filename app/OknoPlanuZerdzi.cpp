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
#include <QTableWidget>
#include <QVBoxLayout>

namespace wg {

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
    Tabela = new QTableWidget(this);
    Tabela->setObjectName("PlanZerdzi_Tabela");
    Tabela->setAccessibleName("Tabela planu żerdzi");
    Tabela->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Tabela->verticalHeader()->setVisible(false);
    const QStringList naglowki = QString::fromUtf8(NaglowekPlanuCsv).split(';');
    Tabela->setColumnCount(static_cast<int>(naglowki.size()));
    Tabela->setHorizontalHeaderLabels(naglowki);
    uklad->addWidget(Tabela);
    auto* zapisz = new QPushButton("Zapisz CSV ...", this);
    zapisz->setObjectName("PlanZerdzi_Zapisz");
    zapisz->setAccessibleName("Zapisz plan żerdzi jako CSV");
    connect(zapisz, &QPushButton::clicked, this, &TOknoPlanuZerdzi::ZapiszCsv);
    uklad->addWidget(zapisz);
}

void TOknoPlanuZerdzi::Pokaz(const std::vector<TWierszPlanu>& plan, double promienZerdzi) {
    plan_ = plan;
    opis_->setText(QString::fromUtf8("Nachylenie dodatnie – oś rury opada od punktu wejścia, ujemne – wznosi się. "
                                     "Zagłębienie – pod terenem istniejącym. Wiersze oznaczone „!” – zmiana kąta "
                                     "większa, niż pozwala promień gięcia żerdzi ") +
                   QString::fromStdString(FormatujLiczbe(promienZerdzi, 1, ',')) + " m.");
    Tabela->setRowCount(static_cast<int>(plan.size()));
    for (size_t i = 0; i < plan.size(); ++i) {
        const TWierszPlanu& w = plan[i];
        const double liczby[] = {w.Droga, w.Odleglosc, w.Rzedna, w.Zaglebienie, w.NachylenieProc,
                                 w.NachylenieStopnie, w.ZmianaProc};
        const int r = static_cast<int>(i);
        Tabela->setItem(r, 0, new QTableWidgetItem(QString::number(w.Zerdz) + (w.ZaDuzaZmiana ? " !" : "")));
        for (int k = 0; k < 7; ++k) {
            auto* pole = new QTableWidgetItem(QString::fromStdString(FormatujLiczbe(liczby[k], 2, ',')));
            pole->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            Tabela->setItem(r, k + 1, pole);
        }
        if (w.ZaDuzaZmiana)
            for (int k = 0; k < 8; ++k) Tabela->item(r, k)->setBackground(QBrush(QColor(255, 200, 200)));
    }
    Tabela->resizeColumnsToContents();
}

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
        ZapiszPlik(*plik, PlanZerdziCsv(plan_), KomunikatBleduZapisu, *opcje);
    } catch (const std::exception& b) {
        uzytkownik_.Komunikat(KomunikatBledu(b));
    }
}

} // namespace wg
