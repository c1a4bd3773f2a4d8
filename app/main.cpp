// Start-up: the application, Qt's Polish texts, the text measurer, the main window
// maximised, and a profile file named on the command line.
#include "app/Dialogi.h"
#include "app/Forma.h"
#include "app/Zasoby.h"
#include "files/BladPliku.h"

#include <QApplication>
#include <QLocale>
#include <QMessageBox>
#include <QScreen>
#include <QTranslator>

#include <exception>
#include <memory>

namespace {

const char* const TytulProgramu = "WIERTOGRAF 2.1";

// An error no handler caught is shown and the program goes on with the state reached.
class TAplikacja : public QApplication {
  public:
    using QApplication::QApplication;
    bool notify(QObject* odbiorca, QEvent* e) override {
        try {
            return QApplication::notify(odbiorca, e);
        } catch (const std::exception& b) {
            QMessageBox::critical(activeWindow(), TytulProgramu, QString::fromStdString(wg::KomunikatBledu(b)));
        }
        return false;
    }
};

// The program works with a decimal comma or point only.
char SeparatorSystemu() {
    const QString s = QLocale::system().decimalPoint();
    return s == QStringLiteral(".") ? '.' : ',';
}

} // namespace

int main(int argc, char** argv) {
    TAplikacja aplikacja(argc, argv);
    aplikacja.setApplicationName("wiertograf");
    // The settings file then is ~/.config/wiertograf/wiertograf.conf.
    aplikacja.setOrganizationName("wiertograf");
    aplikacja.setDesktopFileName("wiertograf");
    const QString katalog = QCoreApplication::applicationDirPath();
    QTranslator tlumacz;
    wg::ZaladujTlumaczenie(aplikacja, tlumacz, katalog);
    aplikacja.setWindowIcon(wg::Ikona("ikona"));

    std::unique_ptr<wg::MiernikTekstu> miernik;
    try {
        miernik = std::make_unique<wg::MiernikTekstu>();
    } catch (const std::exception& b) {
        QMessageBox::critical(nullptr, TytulProgramu, QString::fromUtf8(b.what()));
        return 1;
    }

    wg::TDialogiQt dialogi;
    wg::TFORMA forma(dialogi, *miernik, katalog, SeparatorSystemu());
    dialogi.UstawOkno(&forma);
    // Maximised; without a window manager to do it, the whole screen's free area.
    if (const QScreen* ekran = aplikacja.primaryScreen()) forma.setGeometry(ekran->availableGeometry());
    forma.showMaximized();
    // Work left unsaved by a run that did not end normally is offered first; otherwise a
    // profile file named on the command line (a double-clicked *.wgf) is opened.
    const QStringList argumenty = aplikacja.arguments();
    if (!forma.ZaproponujOdzyskanie() && argumenty.size() > 1) forma.OtworzPlik(argumenty.at(1));
    return aplikacja.exec();
}
