#pragma once
// "Sprawdzenie projektu": the findings of the design checks as a list beside the view,
// their marks over the drawing, the rod plan and the report pages of the PDF export.
// The main window only creates it and asks it for the marks when it paints.

#include "graphics/Grafika.h"
#include "model/Dokument.h"
#include "model/Hydraulika.h"
#include "model/RaportSprawdzenia.h"
#include "model/ParametrySprawdzenia.h"

#include <QDockWidget>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

class QAction;
class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace wg {

class TFORMA;
class TOknoHydrauliki;
class TOknoWciagania;
class TOknoPlanuZerdzi;
class TOknoUstawienSprawdzenia;

class TPanelSprawdzenia : public QDockWidget {
    Q_OBJECT

  public:
    // Adds its items to the window's "Narzędzia" menu; starts hidden.
    explicit TPanelSprawdzenia(TFORMA& forma);

    // The marks to paint over the profile: none while the panel is hidden. Checks the
    // document again when it changed since the last call.
    GGrafika* NakladkaWidoku();
    // Runs the checks again if the document or the settings changed, and shows them.
    void Odswiez();

    // The report pages that follow the drawing in a PDF when the box asks for them;
    // none otherwise.
    std::vector<GGrafika> StronyRaportuPdf();

    const TParametrySprawdzenia& Parametry() const { return parametry_; }
    void UstawParametry(const TParametrySprawdzenia& p); // and keeps them in the settings
    const TWynikiSprawdzenia& Wyniki() const { return wyniki_; }
    // The pipe's hydraulics when the profile carries its parameters.
    const std::optional<TWynikHydrauliki>& Hydraulika() const { return dodatki_.Hydraulika; }
    // The pipe's pullback loads when the profile carries their parameters.
    const std::optional<TWynikWciagania>& Wciaganie() const { return dodatki_.Wciaganie; }

    QListWidget* Lista = nullptr;
    QLabel* Podsumowanie = nullptr;
    QCheckBox* RaportDoPdf = nullptr;
    QPushButton* Ustawienia = nullptr;
    QPushButton* Plan = nullptr;
    QPushButton* Hydraulika_ = nullptr; // "Hydraulika ..."
    QPushButton* Wciaganie_ = nullptr;  // "Wciąganie ..."
    QAction* AkcjaSprawdzenia = nullptr; // "Sprawdzenie projektu", checked while shown
    QAction* AkcjaPlanu = nullptr;       // "Plan żerdzi ..."
    QAction* AkcjaUstawien = nullptr;    // "Ustawienia sprawdzenia ..."
    TOknoPlanuZerdzi* OknoPlanu = nullptr;
    TOknoUstawienSprawdzenia* OknoUstawien = nullptr;
    TOknoHydrauliki* OknoHydrauliki = nullptr;
    TOknoWciagania* OknoWciagania = nullptr;

  public slots:
    // A finding chosen: its segment, collision or ordinate in the data panel, the view on it.
    void Wybierz(int wiersz);
    void PokazPlan();
    void PokazUstawienia();
    // The crossing's hydraulic parameters; confirmed, they are one step of the history.
    void PokazHydraulike();
    void PokazWciaganie();

  protected:
    void showEvent(QShowEvent* e) override;
    void hideEvent(QHideEvent* e) override;

  private:
    void Przelicz();
    void OdswiezWidokPozniej();
    TFORMA& forma_;
    TParametrySprawdzenia parametry_;
    TWynikiSprawdzenia wyniki_;
    TObliczeniaDodatkowe dodatki_;
    // The findings in the list's rows; a group's heading row has none.
    std::vector<const TWynikSprawdzenia*> wiersze_;
    GGrafika nakladka_;
    // What the findings were computed from.
    bool policzono_ = false;
    TOdcinki odcinki_;
    TRozszerzenia rozszerzenia_;
    double poziom_ = 0.0;
    uint16_t skalaPozioma_ = 0, skalaPionowa_ = 0;
    TParametrySprawdzenia parametryPoliczone_;
};

} // namespace wg
