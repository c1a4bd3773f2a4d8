/*
 * Implements TDialogiQt's messages, questions and file pickers with Qt. Each box is parented to
 * okno_ and titled Tytul. Questions add Polish-labelled buttons and map the clicked button to an
 * answer, with Escape mapped to the answer that changes nothing. WybierzPlik keeps separate
 * remembered settings for opening and for saving, merges each request into them with Uzupelnij,
 * and turns the "description|patterns" filter into Qt's filters.
 */
#include "app/Dialogi.h"
#include "app/OknoOdzyskanych.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QUrl>

namespace wg {

namespace {

const char* const Tytul = "WIERTOGRAF 2.1";

// "description|pattern|..." into Qt's "description (patterns)" filters. Patterns are
// offered in both cases, since the folder may hold either, unless the reader takes only
// the case written.
QStringList FiltryQt(const std::string& filtr, bool dokladne) {
    // Elements go in pairs of description and patterns; an odd trailing element is dropped. The
    // description's trailing "(...)" is removed, because Qt's form appends the patterns. For
    // example, "Profil (*.wg)|*.wg;*.WG" becomes "Profil (*.wg *.WG)", since duplicates are
    // skipped.
    const QStringList czesci = QString::fromStdString(filtr).split('|');
    QStringList wynik;
    for (qsizetype i = 0; i + 1 < czesci.size(); i += 2) {
        QString opis = czesci[i].trimmed();
        opis.remove(QRegularExpression(R"(\s*\([^()]*\)\s*$)"));
        QStringList wzorce;
        for (const QString& w : czesci[i + 1].split(';', Qt::SkipEmptyParts)) {
            for (const QString& v : dokladne ? QStringList{w} : QStringList{w.toLower(), w.toUpper()})
                if (!wzorce.contains(v)) wzorce << v;
        }
        wynik << opis + " (" + wzorce.join(' ') + ")";
    }
    return wynik;
}

// Empty or zero fields keep the remembered value, so a request without a folder opens in the last
// one. Nazwa is always replaced, even by an empty name, so a name is never carried over to another
// request. WzorceDokladne belongs to the filter and changes only along with it.
void Uzupelnij(TOknoPliku& pamiec, const TOknoPliku& okno) {
    pamiec.Zapis = okno.Zapis;
    if (!okno.Tytul.empty()) pamiec.Tytul = okno.Tytul;
    if (!okno.Filtr.empty()) pamiec.Filtr = okno.Filtr;
    if (!okno.DomyslneRozszerzenie.empty()) pamiec.DomyslneRozszerzenie = okno.DomyslneRozszerzenie;
    if (!okno.Katalog.empty()) pamiec.Katalog = okno.Katalog;
    pamiec.Nazwa = okno.Nazwa;
    if (okno.IndeksFiltru > 0) pamiec.IndeksFiltru = okno.IndeksFiltru;
    if (!okno.Filtr.empty()) pamiec.WzorceDokladne = okno.WzorceDokladne;
}

} // namespace

void TDialogiQt::Komunikat(const std::string& tekst) {
    QMessageBox::information(okno_, Tytul, QString::fromStdString(tekst));
}

// Only a click on "Tak" gives true. Escape, or closing the box, answers "Nie".
bool TDialogiQt::Zapytaj(const std::string& tekst, bool takDomyslnie) {
    QMessageBox pytanie(QMessageBox::Warning, Tytul, QString::fromStdString(tekst), QMessageBox::NoButton, okno_);
    QPushButton* tak = pytanie.addButton("Tak", QMessageBox::YesRole);
    QPushButton* nie = pytanie.addButton("Nie", QMessageBox::NoRole);
    pytanie.setDefaultButton(takDomyslnie ? tak : nie);
    pytanie.setEscapeButton(nie);
    pytanie.exec();
    return pytanie.clickedButton() == tak;
}

// A slip of Enter must not start what the question warns about.
bool TDialogiQt::Pytanie(const std::string& tekst) { return Zapytaj(tekst, false); }

// Enter answers "Tak", for questions where going on is the usual choice.
bool TDialogiQt::PytanieDomyslnieTak(const std::string& tekst) { return Zapytaj(tekst, true); }

// Cancelling the list gives no copy.
std::optional<size_t> TDialogiQt::WybierzOdzyskany(const std::vector<TOdzyskanyProfil>& kopie,
                                                   const std::string& katalog) {
    TOknoOdzyskanych okno(kopie, QString::fromStdString(katalog), okno_);
    if (okno.exec() != QDialog::Accepted) return std::nullopt;
    return okno.Wybrany();
}

// Enter saves and Escape cancels. Any outcome other than the two buttons counts as cancel.
TOdpowiedzZapisu TDialogiQt::PytanieOZapis(const std::string& tekst) {
    QMessageBox pytanie(QMessageBox::Warning, Tytul, QString::fromStdString(tekst), QMessageBox::NoButton, okno_);
    QPushButton* zapisz = pytanie.addButton("Zapisz", QMessageBox::AcceptRole);
    QPushButton* nie = pytanie.addButton("Nie zapisuj", QMessageBox::DestructiveRole);
    QPushButton* anuluj = pytanie.addButton("Anuluj", QMessageBox::RejectRole);
    pytanie.setDefaultButton(zapisz);
    pytanie.setEscapeButton(anuluj);
    pytanie.exec();
    if (pytanie.clickedButton() == zapisz) return TOdpowiedzZapisu::Zapisz;
    if (pytanie.clickedButton() == nie) return TOdpowiedzZapisu::NieZapisuj;
    return TOdpowiedzZapisu::Anuluj;
}

// Enter answers yes and Escape cancels. Anything but "Tak" or "Nie" counts as cancel.
TOdpowiedz TDialogiQt::PytanieTakNieAnuluj(const std::string& tekst) {
    QMessageBox pytanie(QMessageBox::Question, Tytul, QString::fromStdString(tekst), QMessageBox::NoButton, okno_);
    QPushButton* tak = pytanie.addButton("Tak", QMessageBox::YesRole);
    QPushButton* nie = pytanie.addButton("Nie", QMessageBox::NoRole);
    QPushButton* anuluj = pytanie.addButton("Anuluj", QMessageBox::RejectRole);
    pytanie.setDefaultButton(tak);
    pytanie.setEscapeButton(anuluj);
    pytanie.exec();
    if (pytanie.clickedButton() == tak) return TOdpowiedz::Tak;
    if (pytanie.clickedButton() == nie) return TOdpowiedz::Nie;
    return TOdpowiedz::Anuluj;
}

std::optional<std::string> TDialogiQt::WybierzPlik(const TOknoPliku& okno) {
    TOknoPliku& pamiec = okno.Zapis ? zapis_ : otwieranie_;
    Uzupelnij(pamiec, okno);
    QFileDialog d(okno_, QString::fromStdString(pamiec.Tytul));
    d.setAcceptMode(pamiec.Zapis ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d.setFileMode(pamiec.Zapis ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    const QStringList filtry = FiltryQt(pamiec.Filtr, pamiec.WzorceDokladne);
    d.setNameFilters(filtry);
    // IndeksFiltru is 1-based and is used only when it falls within the filters built.
    if (pamiec.IndeksFiltru > 0 && pamiec.IndeksFiltru <= filtry.size()) d.selectNameFilter(filtry[pamiec.IndeksFiltru - 1]);
    QString rozszerzenie = QString::fromStdString(pamiec.DomyslneRozszerzenie);
    while (rozszerzenie.startsWith('.')) rozszerzenie.remove(0, 1);
    d.setDefaultSuffix(rozszerzenie);
    if (!pamiec.Katalog.empty()) d.setDirectory(QString::fromStdString(pamiec.Katalog));
    if (!pamiec.Nazwa.empty()) d.selectFile(QString::fromStdString(pamiec.Nazwa));
    // Cancelling, or accepting with no file, gives nothing. Otherwise the first selected file is
    // returned.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return d.selectedFiles().front().toStdString();
}

// Opens the file in the system's default application, returning whether Qt could start it.
bool TDialogiQt::OtworzDokument(const std::string& sciezka) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(sciezka)));
}

} // namespace wg
