/*
 * Reads and writes the window's remembered values through default-constructed QSettings: the
 * recent files, the last directory and the data panel's size. UstawMiejsceUstawien points
 * user-scope settings of both native and INI formats at one directory. It affects only QSettings
 * objects created afterwards, so it has to run before these functions are first used.
 */
#include "app/Ustawienia.h"

#include <QDir>
#include <QSettings>

namespace wg {

namespace {
const char* const KluczOstatnich = "pliki/ostatnie";
const char* const KluczKatalogu = "pliki/ostatni_katalog";
const char* const KluczPanelu = "okno/rozmiar_panelu_danych";
} // namespace

void UstawMiejsceUstawien(const QString& katalog) {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, katalog);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, katalog);
}

QStringList WczytajOstatnie() {
    QStringList wynik;
    // Whatever the file holds, the list stays a list of at most eight distinct names.
    for (const QString& p : QSettings().value(KluczOstatnich).toStringList())
        if (!p.isEmpty() && !wynik.contains(p) && wynik.size() < LiczbaOstatnich) wynik << p;
    return wynik;
}

void ZapiszOstatnie(const QStringList& pliki) { QSettings().setValue(KluczOstatnich, pliki); }

// Cleans the path so that "a/./b" and "a/b" count as one name, moves it to the front and trims the
// list to LiczbaOstatnich. Example: [x, y] with y added again gives [y, x].
QStringList DopiszOstatni(QStringList pliki, const QString& plik) {
    const QString nazwa = QDir::cleanPath(plik);
    pliki.removeAll(nazwa);
    pliki.prepend(nazwa);
    while (pliki.size() > LiczbaOstatnich) pliki.removeLast();
    return pliki;
}

QString WczytajOstatniKatalog() { return QSettings().value(KluczKatalogu).toString(); }
void ZapiszOstatniKatalog(const QString& katalog) { QSettings().setValue(KluczKatalogu, katalog); }

QSize WczytajRozmiarPanelu(QSize minimum) {
    // A stored size smaller than the minimum in either dimension is widened to it. Stored 200x500
    // with minimum 300x400 gives 300x500; with nothing stored the minimum itself is returned.
    return QSettings().value(KluczPanelu, minimum).toSize().expandedTo(minimum);
}

void ZapiszRozmiarPanelu(QSize rozmiar) { QSettings().setValue(KluczPanelu, rozmiar); }

} // namespace wg
