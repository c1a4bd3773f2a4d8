#pragma once
// The plan view beside the profile (tabs "Profil" and "Plan" over the drawing area), the
// picking of objects by a click in either view, the status panel that describes what was
// picked, and the menu "Plan" with its windows. The window only calls in here from its
// view, its mouse and its output options.

#include "entry/PlanPrzejscia.h"
#include "entry/StronyWyjscia.h"

#include <QObject>
#include <QPoint>
#include <QString>

#include <array>
#include <memory>
#include <optional>

class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QTabBar;

namespace wg {

class TFORMA;
class TOknoWspolrzednych;
class TOknoWarstwPodkladu;
class TOknoUzbrojenia;
struct TStanWidoku;

// A click moving less than this (pixels) picks; a longer drag pans.
inline constexpr int ProgPrzeciagania = 3;
// How far from an object a click still picks it (pixels).
inline constexpr double ZasiegWyboru = 4.0;
// The highlight of a picked object in both views.
inline constexpr int32_t KolorWyroznienia = 0x0080FF;

class TWidokPlanu : public QObject {
    Q_OBJECT

  public:
    explicit TWidokPlanu(TFORMA& forma);
    ~TWidokPlanu() override;

    // The plan is in front.
    bool Aktywny() const;
    // Brings the profile (0) or the plan (1) to the front, each with its own zoom and offsets.
    void PokazZakladke(int zakladka);

    // The page the view paints when the plan is in front (the plan drawn anew when the
    // profile changed), with the picked object highlighted.
    GStrona Strona();
    // The highlight of the picked object in the profile view; null when none.
    const GGrafika* WyroznienieProfilu();
    // The pointer readout in the plan (logical units from the top-left).
    QString Odczyt(int32_t x, int32_t y);

    // The mouse in the view. A press of the left button is remembered; while the pointer
    // stays within ProgPrzeciagania of it, CzekaNaRuch is true and the window does not pan;
    // a release there picks.
    void Nacisniecie(Qt::MouseButtons przyciski, QPoint p, bool przesuwanie);
    bool CzekaNaRuch(Qt::MouseButtons przyciski, QPoint p);
    void Zwolnienie(QPoint p);
    // Picks what lies under a pixel of the view, as a click does; nothing clears the pick.
    void WybierzW(QPoint p);

    const TObiekt& Wybrany() const { return wybrany_; }
    // What print, preview, the PDF and the sheets show.
    TRysunekWyjscia RysunekWydruku() const;
    TPamiecPlanu* Pamiec() { return &pamiec_; }
    // The plan as the view shows it (after Strona); none without coordinates.
    const std::optional<TRysunekPlanu>& PlanWidoku() const { return plan_; }

    QTabBar* Zakladki = nullptr;
    QLabel* StanWyboru = nullptr; // the status panel of the picked object
    QMenu* Menu = nullptr;
    QAction *MENU_Plan_Wspolrzedne = nullptr, *MENU_Plan_Podklad = nullptr, *MENU_Plan_Warstwy = nullptr,
            *MENU_Plan_UsunPodklad = nullptr, *MENU_Plan_Uzbrojenie = nullptr, *MENU_Plan_EksportujDxf = nullptr;
    std::array<QAction*, 3> MENU_Plan_Rysunek{}; // profile, plan and profile, plan
    TOknoWspolrzednych* OknoWspolrzednych = nullptr;
    TOknoWarstwPodkladu* OknoWarstw = nullptr;
    TOknoUzbrojenia* OknoUzbrojenia = nullptr;

  public slots:
    void MENU_Plan_WspolrzedneClick();
    void MENU_Plan_PodkladClick();
    void MENU_Plan_WarstwyClick();
    void MENU_Plan_UsunPodkladClick();
    void MENU_Plan_UzbrojenieClick();
    void MENU_Plan_EksportujDxfClick();

  private:
    void ZmianaZakladki(int indeks);
    // The plan drawn again when what it shows changed.
    void Aktualizuj();
    void Wybierz(const TObiekt& o);
    void PokazOpis();
    // Drawing units of the view under a pixel.
    DPunkt Rysunek(QPoint p) const;

    TFORMA& forma_;
    TPamiecPlanu pamiec_;
    std::optional<TRysunekPlanu> plan_;
    bool planAktualny_ = false;
    // What the plan was drawn from.
    struct TKlucz {
        TOdcinki Odcinki;
        TRozszerzenia Rozszerzenia;
        uint16_t Skala = 0;
        TOpcjeRysowania Opcje;
        bool operator==(const TKlucz&) const = default;
    };
    std::optional<TKlucz> klucz_;
    // The profile's pick shapes and what they were made from.
    TObszaryWyboru profil_;
    std::optional<TKlucz> kluczProfilu_;
    double poziomProfilu_ = 0.0;
    uint16_t skalaPionowa_ = 0;
    GGrafika wyroznienieProfilu_, wyroznieniePlanu_;
    TObiekt wyroznionyProfil_, wyroznionyPlan_;
    TObiekt wybrany_;
    // The other tab's view: zoom, offsets and the scroll bars.
    struct TWidok {
        double Powiekszenie = 1.0;
        int32_t PrzesuniecieX = 10, PrzesuniecieY = 0;
        int PoziomMin = -500, PoziomMax = 300000, PionMin = -30000, PionMax = 1000;
        bool Dopasowany = false;
    };
    std::array<TWidok, 2> widoki_{};
    int zakladka_ = 0;
    // The press being followed.
    std::optional<QPoint> nacisk_;
    bool przeciagniety_ = false;
};

} // namespace wg
