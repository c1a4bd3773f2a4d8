#pragma once
// Hydraulic sizing of the crossing's pipe on the bore as designed: a gravity sewer (its
// slopes, full-pipe and part-full flow by Colebrook–White, counter-slopes where sewage
// stands) or a pressure main (velocity, head loss, high points where air collects). Pure
// functions in SI units; the parameters travel with the profile.

#include "model/Dokument.h"
#include "model/ParametrySprawdzenia.h"
#include "model/SciankaRury.h"

#include <optional>
#include <string>
#include <vector>

namespace wg {

inline constexpr double Grawitacja = 9.81; // m/s²

enum class TMedium { Kanal, Wodociag };
// Where the flow goes: from the entry to the exit, or back.
enum class TKierunekPrzeplywu { DoWyjscia, DoWejscia };

inline constexpr double ChropowatoscKanalu = 0.75e-3;    // m, operational roughness of a sewer
inline constexpr double ChropowatoscWodociagu = 0.1e-3;  // m, of a pressure main

struct TParametryHydrauliki {
    TMedium Medium = TMedium::Kanal;
    double Przeplyw = 0.0; // design flow, m³/s; 0: none given
    TKierunekPrzeplywu Kierunek = TKierunekPrzeplywu::DoWyjscia;
    double Chropowatosc = 0.0; // m; 0: the medium's default
    double Temperatura = 10.0; // °C
    double Scianka = 0.0;      // m; 0: from the type text or the PE table
    double HazenWilliams = 0.0; // C; 0: Darcy–Weisbach with Colebrook–White
    double NapelnienieMaks = 0.7;
    double PredkoscMin = 0.8; // m/s at full flow
    double SpadekMin = 0.0;   // fraction; 0: 1 / nominal diameter in mm
    double Od = 0.0, Do = 0.0; // the stretch the flow takes; Do <= Od: the whole bore

    double K() const;
    bool operator==(const TParametryHydrauliki&) const = default;
};

// Read from the profile's entries "hydraulika.*": nothing when the profile has none.
std::optional<TParametryHydrauliki> CzytajParametryHydrauliki(const TRozszerzenia& r);
// Written back, replacing what was there.
void ZapiszParametryHydrauliki(const TParametryHydrauliki& p, TRozszerzenia& r);

// Kinematic viscosity of water (m²/s) at a temperature in °C (Poiseuille's formula:
// 1,78·10⁻⁶ / (1 + 0,0337 T + 0,000221 T²); 1,31·10⁻⁶ at 10 °C).
double LepkoscWody(double temperatura);

// Colebrook–White: the full-pipe velocity (m/s) at a slope J of a pipe of inner diameter
// D, roughness k, viscosity nu. Any hydraulic radius R goes for D as 4R.
double PredkoscColebrooka(double D, double J, double k, double nu);
// The friction factor λ of a pipe at a Reynolds number (turbulent; Colebrook–White).
double WspolczynnikTarcia(double reynolds, double wzglednaChropowatosc);

// A circular pipe filled to h/D: flow area and hydraulic radius (closed forms).
struct TPrzekrojCzesciowy {
    double Pole = 0.0;
    double PromienHydrauliczny = 0.0;
};
TPrzekrojCzesciowy PrzekrojCzesciowy(double D, double napelnienie);

// Part-full flow by Colebrook–White with the hydraulic radius: velocity and flow.
struct TPrzeplywCzesciowy {
    double Napelnienie = 0.0;
    double Predkosc = 0.0;
    double Przeplyw = 0.0;
};
TPrzeplywCzesciowy PrzeplywCzesciowy(double D, double napelnienie, double J, double k, double nu);
// The smallest filling that carries Q (part-full flow peaks near h/D 0,94); nothing when
// Q is more than the pipe carries at any filling.
std::optional<double> NapelnienieDlaPrzeplywu(double D, double J, double k, double nu, double Q);

// The part-full relation for the report: h/D → Q/Q_full, v/v_full.
struct TWierszCzesciowy {
    double Napelnienie = 0.0;
    double StosunekPrzeplywu = 0.0;
    double StosunekPredkosci = 0.0;
};
std::vector<TWierszCzesciowy> TabelaCzesciowegoWypelnienia(double D, double J, double k, double nu);

// Head loss (m) of a full pipe over a length: Darcy–Weisbach with Colebrook–White, or
// Hazen–Williams with its C.
double StrataDarcyego(double L, double D, double Q, double k, double nu);
double StrataHazenaWilliamsa(double L, double D, double Q, double C);

struct TOdcinekHydrauliki {
    int Numer = 0;
    double Od = 0.0, Do = 0.0; // the part of the segment in the stretch (distances)
    double Spadek = 0.0;       // in the flow direction, fraction (negative: rises)
};

// A stretch where sewage stands: the water surface is the highest invert downstream.
struct TZastoisko {
    double Od = 0.0, Do = 0.0;
    double Glebokosc = 0.0; // the largest depth of standing water, m
    bool Pelne = false;     // reaches the inner diameter: the pipe is full (a siphon)
};

struct TWynikHydrauliki {
    TParametryHydrauliki Parametry;
    TScianka Rura;
    double Chropowatosc = 0.0; // m, used
    double Lepkosc = 0.0;      // m²/s
    double Od = 0.0, Do = 0.0; // the stretch computed
    double DlugoscDrogi = 0.0; // along the axis, m
    std::vector<TOdcinekHydrauliki> Odcinki;
    std::optional<double> SpadekCaly;    // of the whole stretch
    std::optional<double> SpadekMin;     // the governing (smallest) slope
    std::optional<double> SpadekWymagany; // the minimum slope used
    std::optional<double> PredkoscPelna; // m/s at the governing slope
    std::optional<double> PrzeplywPelny; // m³/s
    std::optional<double> Napelnienie;   // h/D at the design flow
    std::optional<double> Predkosc;      // m/s at the design flow
    std::optional<double> Strata;        // m over the axis
    std::optional<double> StrataNaKm;    // m/km
    std::vector<TZastoisko> Zastoiska;
    std::vector<TWierszCzesciowy> Tabela;
    TWynikiSprawdzenia Uwagi;
};

// Everything on the document's bore; nothing (an empty result) without segments.
// `sdrDomyslne`: the SDR of a PE pipe whose type text names none.
TWynikHydrauliki ObliczHydraulike(const TDokument& d, const TParametryHydrauliki& p, double sdrDomyslne);

} // namespace wg

namespace wg {

// The hydraulics of a profile that carries its parameters; nothing for one that does not.
std::optional<TWynikHydrauliki> HydraulikaProfilu(const TDokument& d, const TParametrySprawdzenia& p);

// The inputs and results in Polish lines, as the report page and the command line show
// them (numbers with a decimal comma).
std::vector<std::string> LinieHydrauliki(const TWynikHydrauliki& w);

} // namespace wg
