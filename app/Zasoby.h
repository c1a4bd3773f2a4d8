#pragma once
// The program's drawn pictures: tool-bar icons, the two view cursors, the program's
// own picture, and Qt's Polish texts for its standard dialogs and buttons.

#include <QCursor>
#include <QIcon>
#include <QPixmap>
#include <QString>

class QCoreApplication;
class QTranslator;

namespace wg {

// nazwa: the picture's name in the resources ("nowy", "otworz", ...).
QIcon Ikona(const char* nazwa);

// The cursor of a mouse mode: 2 the hand "REKA", 14 the magnifier "LUPA"; any other
// number the arrow.
QCursor Kursor(int numer);

// The program's picture (a bore under a river), for the "O programie" panel.
QPixmap ObrazProgramu(int rozmiar);

// Loads qtbase_pl from the program's "Lang" folder, else from Qt's own translations,
// and installs it. Returns false (texts stay English) when neither is there.
bool ZaladujTlumaczenie(QCoreApplication& aplikacja, QTranslator& tlumacz, const QString& katalogProgramu);

} // namespace wg
