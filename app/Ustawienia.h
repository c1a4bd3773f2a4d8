#pragma once
// What the window keeps between runs in Qt's settings: the recent profiles, the folder of
// the last profile opened or saved (only where the file dialogs start) and the data
// panel's size. The core gets them as plain values.

#include <QSize>
#include <QString>
#include <QStringList>

namespace wg {

inline constexpr int LiczbaOstatnich = 8;

// Puts the settings file into `katalog` (tests use a scratch folder).
void UstawMiejsceUstawien(const QString& katalog);

QStringList WczytajOstatnie();
void ZapiszOstatnie(const QStringList& pliki);
// The file at the front, once, and at most LiczbaOstatnich files.
QStringList DopiszOstatni(QStringList pliki, const QString& plik);

QString WczytajOstatniKatalog();
void ZapiszOstatniKatalog(const QString& katalog);

// The data panel's size, never below `minimum`.
QSize WczytajRozmiarPanelu(QSize minimum);
void ZapiszRozmiarPanelu(QSize rozmiar);

} // namespace wg
