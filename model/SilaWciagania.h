#pragma once
// Installation loads of a PE product pipe pulled back through the bore as designed, by
// the four-point "capstan" method of the standard practice for PE pipe in horizontal
// directional drilling, applied piece by piece along the real path: the pull force,
// the pipe's safe pull strength, the external pressure against collapse, buoyancy and
// ballast; and the simplified method for mini-HDD. Pure functions in SI units.

#include "model/Dokument.h"
#include "model/ParametrySprawdzenia.h"
#include "model/SciankaRury.h"

#include <optional>
#include <string>
#include <vector>

namespace wg {

enum class TGatunekPE { PE100, PE80 };

// Safe pull stress for about 12 h of load, and the apparent modulus for about 10 h.
inline constexpr double NaprezeniePE100 = 9.17e6; // Pa (1330 psi)
inline constexpr double NaprezeniePE80 = 7.93e6;  // Pa (1150 psi)
inline constexpr double ModulPE = 396e6;          // Pa

struct TParametryWciagania {
    TGatunekPE Gatunek = TGatunekPE::PE100;
    double NaprezenieDopuszczalne = 0.0; // Pa; 0: the grade's
    double Modul = ModulPE;              // Pa
    double Poisson = 0.45;
    double GestoscRury = 955.0;    // kg/m³
    double GestoscPluczki = 1500.0; // kg/m³
    bool Balast = false;            // the pipe filled with water while pulled
    double TarcieGrunt = 0.5;       // ν_a, on the ground
    double TarcieOtwor = 0.3;       // ν_b, in the hole
    double DlugoscNaGruncie = 0.0;  // m of the string on the ground beyond the bore
    double CisnienieHydrokinetyczne = 68.95e3; // Pa (10 psi)
    double Owalizacja = 0.03;
    double WspolczynnikZapadania = 2.0; // safety factor on the collapse pressure
    double Wiertnica = 0.0;          // the rig's pullback capacity, N; 0: not given
    double WspolczynnikWiertnicy = 1.5;
    double SrednicaZerdzi = 0.0; // m; 0: no simplified mini-HDD figure
    double Scianka = 0.0;        // m; 0: from the type text or the PE table
    bool Oslona = false;         // the casing pipe rather than the product pipe

    double Naprezenie() const;
    bool operator==(const TParametryWciagania&) const = default;
};

// Read from the profile's entries "wciaganie.*"; nothing when the profile has none.
std::optional<TParametryWciagania> CzytajParametryWciagania(const TRozszerzenia& r);
void ZapiszParametryWciagania(const TParametryWciagania& p, TRozszerzenia& r);

// One piece of the path in the pulling direction (from the exit towards the rig): its
// length along the axis, its drop in that direction and its change of angle (radians,
// > 0); a kink between two straights has length 0.
struct TKawalekCiagu {
    double Dlugosc = 0.0;
    double Spadek = 0.0;
    double Kat = 0.0;
};

// The tension (N) at the start and after every piece, by the four-point recursion:
// T_A = e^(ν_a·α)·ν_a·w_a·(L1 + L_bore), then T_i = e^(ν_b·θ_i)·(T_{i−1} + ν_b·|w_b|·s_i +
// w_b·Δz_i − ν_a·w_a·s_i·C_{i−1}) with C_0 = e^(ν_a·α), C_i = C_{i−1}·e^(ν_b·θ_i).
// `alfa`: the angle (radians) at which the pipe enters the hole.
std::vector<double> SilyWzdluzDrogi(const std::vector<TKawalekCiagu>& kawalki, double alfa, double wa, double wb,
                                    double nuA, double nuB, double dlugoscNaGruncie);

// The simplified mini-HDD figure: L·w_b/3·1,6^n, n = planned 90° bends + (L / 500 ft)·(2 in / rod diameter).
double SilaUproszczona(double dlugosc, double wb, double lukiPlanowane, double srednicaZerdzi);

// Safe pull strength (N) of a PE pipe: σ·π·D²·(1/DR − 1/DR²).
double WytrzymaloscRury(double srednica, double dr, double naprezenie);
// The ovality reduction of the collapse pressure: ((1 − Δ)/(1 + Δ)²)³.
double RedukcjaOwalizacji(double owalizacja);
// The tension reduction: √(5,57 − (r + 1,09)²) − 1,09, r = σ / (2·σ_safe).
double RedukcjaRozciagania(double naprezenie, double naprezenieDopuszczalne);
// The allowable external pressure (Pa): 2E/(1 − μ²)·(1/(DR − 1))³·f_o·f_R / N.
double CisnienieDopuszczalne(double modul, double poisson, double dr, double fo, double fr, double wspolczynnik);

struct TPunktSily {
    std::string Nazwa;       // "A".."D" where the path has the standard shape, else empty
    double Odleglosc = 0.0;  // from the entry, m
    double Sila = 0.0;       // N, without the hydrokinetic drag
};

struct TWynikWciagania {
    TParametryWciagania Parametry;
    TScianka Rura;
    bool Policzono = false;    // a PE pipe with a known wall on a path
    double Dr = 0.0;           // outside diameter / wall
    double CiezarRury = 0.0;   // w_a, N/m
    double Wypor = 0.0;        // w_b, N/m (positive: the pipe floats up)
    double WyporPustej = 0.0;  // w_b of the empty pipe
    double DlugoscDrogi = 0.0; // L_bore, m
    std::vector<TPunktSily> Punkty;
    double Hydrokinetyczna = 0.0; // N
    double Maksimum = 0.0;        // N, the peak with the hydrokinetic drag
    double MiejsceMaksimum = 0.0; // distance from the entry, m
    double MaksimumBalast = 0.0;  // the peak with the pipe ballasted, for comparison
    double Naprezenie = 0.0;      // Pa, the peak over the pipe's cross-section
    double Wytrzymalosc = 0.0;    // N
    double Cisnienie = 0.0;       // Pa, net external pressure at the deepest point
    double CisnienieDopuszczalne = 0.0; // Pa
    double Odksztalcenie = 0.0;   // D/(2R) at the tightest arc
    std::optional<double> Uproszczona; // N, the mini-HDD figure
    TWynikiSprawdzenia Uwagi;
};

// Everything on the document's bore; `p.Poszerzenie` widens the hole for the drag,
// `p.SdrDomyslne` gives the SDR of a PE pipe whose type names none.
TWynikWciagania ObliczWciaganie(const TDokument& d, const TParametryWciagania& w, const TParametrySprawdzenia& p);

// The loads of a profile that carries their parameters; nothing for one that does not.
std::optional<TWynikWciagania> WciaganieProfilu(const TDokument& d, const TParametrySprawdzenia& p);

// The inputs and results in Polish lines, for the report page and the command line.
std::vector<std::string> LinieWciagania(const TWynikWciagania& w);

} // namespace wg
