// Printing and sheets: "Drukuj ...", "Podgląd wydruku ...", "Eksportuj PDF na arkuszach
// ..." and the picture export (SVG, PNG), with the sheet dialog and Qt's print dialogs.
// The layout is graphics/'s; this file only asks, paints and writes.
#include "app/Dialogi.h"
#include "malowanie/EksportObrazu.h"
#include "app/Forma.h"
#include "app/PlanOkna.h"
#include "malowanie/PlotnoQt.h"
#include "app/PanelSprawdzenia.h"

#include "entry/KomendyPlikow.h"
#include "files/BladPliku.h"
#include "files/OperacjePlikowe.h"
#include "graphics/EksportPdf.h"
#include "podstawa/Komunikaty.h"
#include "model/ParametrySprawdzenia.h"
#include "model/RaportSprawdzenia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>

#include <filesystem>
#include <sstream>

namespace wg {

namespace {

// Paper sizes from FormatPapieru are in tenths of a millimetre, hence the division by 10; an
// unknown format name gives a 210 × 297 mm page. ExactMatch keeps that size instead of snapping to
// the nearest standard one, and the format's name becomes the page size's name.
QPageSize RozmiarStrony(const std::string& format) {
    const std::optional<TFormatPapieru> f = FormatPapieru(format);
    return QPageSize(QSizeF(f ? f->Szerokosc / 10 : 210.0, f ? f->Wysokosc / 10 : 297.0), QPageSize::Millimeter,
                     QString::fromStdString(format), QPageSize::ExactMatch);
}

} // namespace

// Writes to u only when the user confirms: on Cancel it returns false with u untouched, so callers
// pass a copy and store it back only on true.
bool TDialogiQt::UstawArkusze(const std::string& tytul, TUstawieniaArkuszy& u) {
    QDialog d(okno_);
    d.setObjectName("ARKUSZE");
    d.setWindowTitle(QString::fromStdString(tytul));
    auto* uklad = new QFormLayout(&d);
    auto* format = new QComboBox(&d);
    format->setObjectName("ARKUSZE_cmbFormat");
    format->setAccessibleName("Format papieru");
    for (const TFormatPapieru& f : FormatyPapieru) format->addItem(f.Nazwa);
    // A name not in the list leaves the current item, the first format, selected.
    format->setCurrentText(QString::fromStdString(u.Format));
    auto* orientacja = new QComboBox(&d);
    orientacja->setObjectName("ARKUSZE_cmbOrientacja");
    orientacja->setAccessibleName("Orientacja arkusza");
    orientacja->addItems({"Pozioma", "Pionowa"});
    orientacja->setCurrentIndex(u.Pionowo ? 1 : 0);
    // The overlap is kept in tenths of a millimetre and shown in whole millimetres: 150 appears as
    // 15 mm and is read back as 150, while 153 comes back as 150 because the field rounds to no
    // decimals.
    auto* zakladka = new QDoubleSpinBox(&d);
    zakladka->setObjectName("ARKUSZE_edtZakladka");
    zakladka->setAccessibleName("Zakładka w milimetrach");
    zakladka->setRange(0.0, 100.0);
    zakladka->setDecimals(0);
    zakladka->setSuffix(" mm");
    zakladka->setValue(u.Zakladka / 10.0);
    auto* dopasuj = new QCheckBox("Dopasuj do jednego arkusza", &d);
    dopasuj->setObjectName("ARKUSZE_chkDopasuj");
    dopasuj->setAccessibleName("Dopasuj do jednego arkusza");
    dopasuj->setChecked(u.Dopasuj);
    // Fitting onto one sheet makes the overlap meaningless, so the field is disabled whenever the
    // box is ticked, both now and on each toggle.
    QObject::connect(dopasuj, &QCheckBox::toggled, zakladka, &QWidget::setDisabled);
    zakladka->setDisabled(u.Dopasuj);
    uklad->addRow("Format papieru:", format);
    uklad->addRow("Orientacja:", orientacja);
    uklad->addRow("Zakładka:", zakladka);
    uklad->addRow(dopasuj);
    auto* przyciski = new QDialogButtonBox(&d);
    przyciski->addButton("OK", QDialogButtonBox::AcceptRole)->setAccessibleName("OK");
    przyciski->addButton("Anuluj", QDialogButtonBox::RejectRole)->setAccessibleName("Anuluj");
    QObject::connect(przyciski, &QDialogButtonBox::accepted, &d, &QDialog::accept);
    QObject::connect(przyciski, &QDialogButtonBox::rejected, &d, &QDialog::reject);
    uklad->addRow(przyciski);
    if (d.exec() != QDialog::Accepted) return false;
    u.Format = format->currentText().toStdString();
    u.Pionowo = orientacja->currentIndex() == 1;
    u.Zakladka = zakladka->value() * 10.0;
    u.Dopasuj = dopasuj->isChecked();
    return true;
}

bool TDialogiQt::WybierzDrukarke(QPrinter& drukarka) {
    QPrintDialog d(&drukarka, okno_);
    d.setWindowTitle("Drukuj");
    return d.exec() == QDialog::Accepted;
}

void TDialogiQt::PodgladWydruku(QPrinter& drukarka, const std::function<void(QPrinter*)>& maluj) {
    QPrintPreviewDialog d(&drukarka, okno_);
    d.setWindowTitle("Podgląd wydruku");
    // The preview may ask for painting more than once, for instance after its page setup changes,
    // and each time maluj paints the whole job again. Capturing maluj by reference holds because
    // exec blocks until the dialog closes.
    QObject::connect(&d, &QPrintPreviewDialog::paintRequested, &d, [&maluj](QPrinter* p) { maluj(p); });
    d.exec();
}

// Collects what every output shares: whether the title block goes along, the view's logical
// height, the file's bare name, the extra layers and, when a plan exists, its drawing and memory.
TOpcjeWyjscia TFORMA::OpcjeWyjscia(bool tabelka) const {
    TOpcjeWyjscia o;
    o.Tabelka = tabelka;
    o.WysokoscWidoku = StanWidoku.WysokoscLogiczna;
    o.NazwaPliku = NazwaDoOpisu();
    o.Dodatkowe = WarstwyDodatkowe;
    if (Plan) {
        o.Rysunek = Plan->RysunekWydruku();
        o.PamiecPlanu = Plan->Pamiec();
    }
    o.Separator = Separator;
    return o;
}

// Only the file name, without folders, goes on the output; an unsaved profile gives an empty name.
std::string TFORMA::NazwaDoOpisu() const {
    return Stan.Pliki.NazwaPliku.empty() ? std::string()
                                         : std::filesystem::path(Stan.Pliki.NazwaPliku).filename().string();
}

int TFORMA::DrukujArkusze(QPrinter& drukarka) {
    // fullRect, together with setFullPage(true) in UstawDrukarke, measures the whole sheet rather
    // than the printable area.
    const QRectF papier = drukarka.pageLayout().fullRect(QPageLayout::Millimeter);
    TOpcjeWyjscia o = OpcjeWyjscia(Stan.Tabelka.EksportujDoPDF);
    o.Arkusze = UstawieniaArkuszy;
    // Millimetres times 10 give the tenths of a millimetre the sheet layout works in.
    o.SzerokoscPapieru = papier.width() * 10.0;
    o.WysokoscPapieru = papier.height() * 10.0;
    const TZadanieWyjscia zadanie(Dokument, std::move(o), &miernik_);
    QPainter malarz;
    // A painter that cannot open the printer becomes an exception, which the menu handlers turn
    // into a message.
    if (!malarz.begin(&drukarka)) throw std::runtime_error(KomunikatBleduWydruku);
    // Device dots per tenth of a millimetre: resolution is in dots per inch and an inch is 254
    // tenths, so 1200 dpi gives about 4.72. newPage is called between sheets.
    TWyjsciePapieru wyjscie(malarz, drukarka.resolution() / 254.0, [&drukarka] { drukarka.newPage(); });
    Wyprowadz(zadanie.Strony(), wyjscie);
    malarz.end();
    // The sheet count is reported on the status line by the print command.
    return int(zadanie.Uklad()->Arkusze.size());
}

void TFORMA::UstawDrukarke(QPrinter& drukarka) const {
    drukarka.setFullPage(true);
    drukarka.setPageSize(RozmiarStrony(UstawieniaArkuszy.Format));
    drukarka.setPageOrientation(UstawieniaArkuszy.Pionowo ? QPageLayout::Portrait : QPageLayout::Landscape);
    drukarka.setDocName("Profil przewiertu");
}

void TFORMA::MENU_Plik_DrukujClick() {
    // Works on a copy; the settings are replaced once the sheet dialog is confirmed and stay
    // replaced even if the printer dialog is then cancelled.
    TUstawieniaArkuszy u = UstawieniaArkuszy;
    if (!dialogi_.UstawArkusze("Drukuj", u)) return;
    UstawieniaArkuszy = u;
    QPrinter drukarka(QPrinter::HighResolution);
    UstawDrukarke(drukarka);
    if (!dialogi_.WybierzDrukarke(drukarka)) return;
    try {
        const int n = DrukujArkusze(drukarka);
        Status(0, TekstKomunikatu(StatusWydruku, {std::to_string(n)}));
    } catch (const std::exception& b) {
        Komunikat(KomunikatBledu(b));
    }
    OdswiezWidok();
}

void TFORMA::MENU_Plik_PodgladClick() {
    TUstawieniaArkuszy u = UstawieniaArkuszy;
    if (!dialogi_.UstawArkusze("Podgląd wydruku", u)) return;
    UstawieniaArkuszy = u;
    QPrinter drukarka(QPrinter::HighResolution);
    UstawDrukarke(drukarka);
    std::string blad;
    // Errors are caught inside the paint callback, since it runs from within the preview dialog;
    // the message is kept and shown once the dialog has closed, a later failure replacing an
    // earlier one.
    dialogi_.PodgladWydruku(drukarka, [this, &blad](QPrinter* p) {
        try {
            DrukujArkusze(*p);
        } catch (const std::exception& b) {
            blad = KomunikatBledu(b);
        }
    });
    if (!blad.empty()) Komunikat(blad);
    OdswiezWidok();
}

void TFORMA::MENU_Plik_EksportujArkuszeClick() {
    TUstawieniaArkuszy u = UstawieniaArkuszy;
    if (!dialogi_.UstawArkusze("Eksportuj PDF na arkuszach", u)) return;
    UstawieniaArkuszy = u;
    TOknoPliku okno;
    okno.Zapis = true;
    okno.Tytul = "Eksportuj PDF na arkuszach";
    okno.Filtr = "Pliki PDF (*.pdf)|*.PDF";
    okno.DomyslneRozszerzenie = "pdf";
    okno.Katalog = Stan.Pliki.OstatniKatalog;
    okno.Nazwa = std::filesystem::path(Stan.Pliki.NazwaPliku).stem().string();
    const std::optional<std::string> plik = WybierzPlik(okno);
    if (!plik) {
        OdswiezWidok();
        return;
    }
    const std::optional<TOpcjeZapisu> opcje = ZgodaNaZapis(*this, *plik);
    if (!opcje) {
        OdswiezWidok();
        return;
    }
    try {
        TOpcjeWyjscia o = OpcjeWyjscia(Stan.Tabelka.EksportujDoPDF);
        o.Arkusze = u;
        // The check report's PDF pages are added only when a check panel exists.
        if (Sprawdzenie) o.Raport = Sprawdzenie->StronyRaportuPdf();
        const TZadanieWyjscia zadanie(Dokument, std::move(o), &miernik_);
        // The PDF is written straight into the stream the save call provides, with fonts taken
        // from the measurer's font path.
        ZapiszPlikZeStrumienia(
            *plik,
            [&](std::ostream& tresc) {
                GWyjsciePdf wy(tresc, miernik_.SciezkaCzcionki());
                Wyprowadz(zadanie.Strony(), wy);
            },
            KomunikatBleduZapisu, *opcje);
        const TUkladArkuszy& uklad = *zadanie.Uklad();
        // The sheet count comes from the same job's layout that was written.
        Status(0, TekstKomunikatu(StatusEksportArkuszy, {std::to_string(uklad.Arkusze.size())}));
    } catch (const std::exception& b) {
        // The earlier file stays as it was.
        Komunikat(KomunikatBledu(b));
    }
    OdswiezWidok();
}

void TFORMA::MENU_Plik_EksportujObrazClick() {
    TOknoPliku okno;
    okno.Zapis = true;
    okno.Tytul = "Eksportuj obraz";
    okno.Filtr = "Obrazy PNG (*.png)|*.PNG|Obrazy SVG (*.svg)|*.SVG";
    okno.DomyslneRozszerzenie = "png";
    okno.Katalog = Stan.Pliki.OstatniKatalog;
    okno.Nazwa = std::filesystem::path(Stan.Pliki.NazwaPliku).stem().string();
    const std::optional<std::string> plik = WybierzPlik(okno);
    if (!plik) {
        OdswiezWidok();
        return;
    }
    std::string rozszerzenie = std::filesystem::path(*plik).extension().string();
    // Lower-cased so ".PNG" or ".Svg" are accepted too.
    for (char& c : rozszerzenie) c = char(std::tolower(static_cast<unsigned char>(c)));
    // Other extensions are refused before asking whether to overwrite, so no file is touched.
    if (rozszerzenie != ".png" && rozszerzenie != ".svg") {
        Komunikat(KomunikatZlegoFormatu);
        OdswiezWidok();
        return;
    }
    const bool svg = rozszerzenie == ".svg";
    const std::optional<TOpcjeZapisu> opcje = ZgodaNaZapis(*this, *plik);
    if (!opcje) {
        OdswiezWidok();
        return;
    }
    try {
        const TZadanieWyjscia zadanie(Dokument, OpcjeWyjscia(Stan.Tabelka.EksportujDoPDF), &miernik_);
        const std::string obraz =
            ObrazRysunku(zadanie.Strony().front(), svg ? TFormatObrazu::Svg : TFormatObrazu::Png);
        ZapiszPlik(*plik, obraz, KomunikatBleduZapisu, *opcje);
        Status(0, TekstKomunikatu(StatusEksportObrazu, {svg ? "SVG" : "PNG"}));
    } catch (const std::exception& b) {
        Komunikat(KomunikatBledu(b));
    }
    OdswiezWidok();
}

} // namespace wg
