/*
 * Lists the recovered profiles that were not restored at start, one row per entry of kopie in the
 * given order, and tells the user where they are kept and for how long. The row the user opens, by
 * the button or by activating it, is reported by Wybrany as an index into that same vector.
 */
#include "app/OknoOdzyskanych.h"

#include "entry/KopieOdzyskiwania.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace wg {

TOknoOdzyskanych::TOknoOdzyskanych(const std::vector<TOdzyskanyProfil>& kopie, const QString& katalog,
                                   QWidget* rodzic)
    : QDialog(rodzic) {
    setObjectName("OknoOdzyskanych");
    setWindowTitle(QString::fromUtf8("Odzyskane profile"));
    auto* uklad = new QVBoxLayout(this);
    auto* opis = new QLabel(QString::fromUtf8("Kopie niezapisanych profili, których nie przywrócono przy "
                                              "uruchomieniu programu. Program przechowuje je przez %1 dni.")
                                .arg(DniPrzechowaniaKopii),
                            this);
    opis->setObjectName("Opis");
    opis->setWordWrap(true);
    auto* folder =
        new QLabel(QString::fromUtf8("Folder kopii: %1").arg(QDir::toNativeSeparators(katalog)), this);
    folder->setObjectName("Folder");
    folder->setWordWrap(true);
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse);

    lista_ = new QTreeWidget(this);
    lista_->setObjectName("Lista");
    lista_->setAccessibleName(QString::fromUtf8("Odzyskane profile"));
    lista_->setHeaderLabels({QString::fromUtf8("Zapisano"), QString::fromUtf8("Profil")});
    lista_->setRootIsDecorated(false);
    lista_->setItemsExpandable(false);
    lista_->setSelectionMode(QAbstractItemView::SingleSelection);
    lista_->setAllColumnsShowFocus(true);
    // Items are appended and sorting is never turned on, so row i is kopie[i], which Wybrany
    // depends on. The full path appears as a tooltip only when the copy has one.
    for (const TOdzyskanyProfil& k : kopie) {
        auto* w =
            new QTreeWidgetItem(lista_, {QString::fromStdString(k.Czas), QString::fromStdString(k.Profil)});
        if (!k.Sciezka.empty()) w->setToolTip(1, QDir::toNativeSeparators(QString::fromStdString(k.Sciezka)));
    }
    lista_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    lista_->header()->setStretchLastSection(true);

    auto* przyciski = new QDialogButtonBox(this);
    otworz_ = przyciski->addButton(QString::fromUtf8("Otwórz"), QDialogButtonBox::AcceptRole);
    otworz_->setObjectName("Otworz");
    otworz_->setDefault(true);
    QPushButton* zamknij = przyciski->addButton(QString::fromUtf8("Zamknij"), QDialogButtonBox::RejectRole);
    zamknij->setObjectName("Zamknij");
    connect(przyciski, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(przyciski, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Activating a row (by double-click or Enter) accepts the dialog only when a row is current.
    connect(lista_, &QTreeWidget::itemActivated, this, [this] {
        if (Wybrany()) accept();
    });
    // The open button follows the current row, so it stays disabled while nothing is current.
    connect(lista_, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* biezacy) { otworz_->setEnabled(biezacy != nullptr); });

    uklad->addWidget(opis);
    uklad->addWidget(folder);
    uklad->addWidget(lista_, 1);
    uklad->addWidget(przyciski);
    // The newest copy is the likeliest choice: Enter opens it.
    if (lista_->topLevelItemCount() > 0) lista_->setCurrentItem(lista_->topLevelItem(0));
    otworz_->setEnabled(lista_->currentItem() != nullptr);
    lista_->setFocus();
    resize(520, 300);
}

// The position of the current row, which equals its index in the vector given to the constructor;
// nothing when no row is current.
std::optional<size_t> TOknoOdzyskanych::Wybrany() const {
    const int wiersz = lista_->currentItem() ? lista_->indexOfTopLevelItem(lista_->currentItem()) : -1;
    if (wiersz < 0) return std::nullopt;
    return size_t(wiersz);
}

} // namespace wg
