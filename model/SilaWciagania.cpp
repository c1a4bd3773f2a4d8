/*
 * Computes the pullback loads of a PE pipe on the document's bore, and keeps their parameters
 * among the profile's "wciaganie.*" entries. ObliczWciaganie takes the header segment's pipe or
 * casing and finds its wall. It turns the axis into pieces ordered from the exit towards the rig,
 * with each kink between straights as a zero-length piece, and feeds them to SilyWzdluzDrogi. The
 * peak tension then drives the strength, collapse-pressure and rig checks, whose failures and
 * notes go into Uwagi. LinieWciagania formats a result and relies on Policzono to decide how much
 * of it to print.
 */
#include "SilaWciagania.h"

#include "podstawa/Komunikaty.h"
#include "model/GeometriaOdcinka.h"
#include "model/Hydraulika.h"
#include "model/Liczby.h"
#include "model/OsPrzewiertu.h"
#include "model/Sprawdzenie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wg {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr double GestoscWody = 1000.0;
// Stopa and Cal turn the feet and inches of the simplified mini-HDD formula into metres.
constexpr double Stopa = 0.3048;
constexpr double Cal = 0.0254;
// Junctions whose angles differ by less than this are no kink; angles this close to 0
// are level.
constexpr double KatPomijalny = 0.05; // degrees

// Each parameter's key among the profile's entries; on reading, a key that is missing or holds an
// unusable number leaves that field at its default.
constexpr const char* KGatunek = "wciaganie.gatunek";
constexpr const char* KNaprezenie = "wciaganie.naprezenie";
constexpr const char* KModul = "wciaganie.modul";
constexpr const char* KPoisson = "wciaganie.poisson";
constexpr const char* KGestoscRury = "wciaganie.gestosc_rury";
constexpr const char* KGestoscPluczki = "wciaganie.gestosc_pluczki";
constexpr const char* KBalast = "wciaganie.balast";
constexpr const char* KTarcieGrunt = "wciaganie.tarcie_grunt";
constexpr const char* KTarcieOtwor = "wciaganie.tarcie_otwor";
constexpr const char* KDlugoscNaGruncie = "wciaganie.dlugosc_na_gruncie";
constexpr const char* KCisnienie = "wciaganie.cisnienie_hydrokinetyczne";
constexpr const char* KOwalizacja = "wciaganie.owalizacja";
constexpr const char* KZapadanie = "wciaganie.wspolczynnik_zapadania";
constexpr const char* KWiertnica = "wciaganie.wiertnica";
constexpr const char* KWspolczynnikWiertnicy = "wciaganie.wspolczynnik_wiertnicy";
constexpr const char* KZerdz = "wciaganie.srednica_zerdzi";
constexpr const char* KScianka = "wciaganie.scianka";
constexpr const char* KOslona = "wciaganie.oslona";

// Newtons and pascals shown as kN and kPa with one decimal, as the messages and report lines print
// them.
std::string KiloNiutony(double n) { return LiczbaOpisu(n / 1000.0, 1); }
std::string KiloPaskale(double pa) { return LiczbaOpisu(pa / 1000.0, 1); }

// Builds a finding spanning od..doo metres from the entry; Odcinek keeps its default, so a caller
// that ties a finding to a segment sets it afterwards.
TWynikSprawdzenia Uwaga(TRegula regula, TPoziom poziom, double od, double doo, double wartosc, double granica,
                        std::string opis) {
    TWynikSprawdzenia r;
    r.Regula = regula;
    r.Poziom = poziom;
    r.Od = od;
    r.Do = doo;
    r.Wartosc = wartosc;
    r.Granica = granica;
    r.Opis = std::move(opis);
    return r;
}

// The path's pieces in the pulling direction, with the distance (from the entry) where
// each ends and whether it closes a segment.
struct TKawalekDrogi {
    TKawalekCiagu Kawalek;
    // The piece's Od on the axis: walking from the exit, a piece ends where it starts in the
    // entry-to-exit order.
    double Koniec = 0.0;
    // Set for every axis piece and never for a kink, so the force points get exactly one entry per
    // axis piece.
    bool KoniecOdcinka = false;
    double KatNaKoncu = 0.0; // degrees, the axis's angle where the piece ends
};

// Walks the axis pieces from the last (exit) to the first. Spadek is end minus start elevation, so
// it is positive where the pull goes down: a piece rising from −5 m to 0 m gives Spadek 5.
// Straights get Kat 0; only arcs carry their change of angle.
std::vector<TKawalekDrogi> KawalkiWciagania(const TOsPrzewiertu& os) {
    std::vector<TKawalekDrogi> w;
    const auto& k = os.Kawalki();
    for (size_t i = k.size(); i-- > 0;) {
        const TKawalekOsi& x = k[i];
        TKawalekDrogi d;
        d.Kawalek.Dlugosc = x.Droga;
        d.Kawalek.Spadek = x.RzednaKonca - x.RzednaPoczatku;
        d.Kawalek.Kat = x.Luk ? std::abs(x.KatPoczatku - x.KatKonca) * KatNaRadiany : 0.0;
        d.Koniec = x.Od;
        d.KoniecOdcinka = true;
        d.KatNaKoncu = x.KatPoczatku;
        w.push_back(d);
        // Where the pipe turns from this piece into the one before it without an arc.
        if (i > 0 && std::abs(k[i - 1].KatKonca - x.KatPoczatku) > KatPomijalny) {
            // The kink is a zero-length piece at the same distance, after the piece it follows, so
            // only the factor e^(ν_b·θ) acts there. Example: a piece ending at −10° meeting one
            // starting at −4° gives θ = 6° ≈ 0,105 rad.
            TKawalekDrogi z;
            z.Kawalek.Kat = std::abs(k[i - 1].KatKonca - x.KatPoczatku) * KatNaRadiany;
            z.Koniec = x.Od;
            z.KatNaKoncu = k[i - 1].KatKonca;
            w.push_back(z);
        }
    }
    return w;
}

} // namespace

// A user-given stress above 0 wins; 0, the default, falls back to the grade's safe pull stress.
double TParametryWciagania::Naprezenie() const {
    if (NaprezenieDopuszczalne > 0.0) return NaprezenieDopuszczalne;
    return Gatunek == TGatunekPE::PE80 ? NaprezeniePE80 : NaprezeniePE100;
}

// No grade text means the profile carries no pullback parameters; any grade text other than
// exactly "PE80" is read as PE100.
std::optional<TParametryWciagania> CzytajParametryWciagania(const TRozszerzenia& r) {
    const std::optional<std::string> gatunek = r.Tekst(KGatunek);
    if (!gatunek) return std::nullopt;
    TParametryWciagania p;
    p.Gatunek = *gatunek == "PE80" ? TGatunekPE::PE80 : TGatunekPE::PE100;
    auto liczba = [&](const char* klucz, double& pole) {
        // Only finite, non-negative numbers are taken; anything else keeps the default already in
        // the field.
        if (const std::optional<double> v = r.Liczba(klucz); v && std::isfinite(*v) && *v >= 0.0) pole = *v;
    };
    liczba(KNaprezenie, p.NaprezenieDopuszczalne);
    liczba(KModul, p.Modul);
    liczba(KPoisson, p.Poisson);
    liczba(KGestoscRury, p.GestoscRury);
    liczba(KGestoscPluczki, p.GestoscPluczki);
    liczba(KTarcieGrunt, p.TarcieGrunt);
    liczba(KTarcieOtwor, p.TarcieOtwor);
    liczba(KDlugoscNaGruncie, p.DlugoscNaGruncie);
    liczba(KCisnienie, p.CisnienieHydrokinetyczne);
    liczba(KOwalizacja, p.Owalizacja);
    liczba(KZapadanie, p.WspolczynnikZapadania);
    liczba(KWiertnica, p.Wiertnica);
    liczba(KWspolczynnikWiertnicy, p.WspolczynnikWiertnicy);
    liczba(KZerdz, p.SrednicaZerdzi);
    liczba(KScianka, p.Scianka);
    // Only the exact text "tak" turns these on; a missing or different value leaves them false.
    p.Balast = r.Tekst(KBalast) == std::optional<std::string>("tak");
    p.Oslona = r.Tekst(KOslona) == std::optional<std::string>("tak");
    // A Poisson ratio of 0,5 or more is replaced by the default 0,45.
    if (!(p.Poisson < 0.5)) p.Poisson = 0.45;
    return p;
}

void ZapiszParametryWciagania(const TParametryWciagania& p, TRozszerzenia& r) {
    // Clears the whole group first so no stale key survives. Every field is then written,
    // including zeros and false flags.
    r.UsunGrupe("wciaganie.");
    r.Ustaw(KGatunek, p.Gatunek == TGatunekPE::PE80 ? "PE80" : "PE100");
    r.UstawLiczbe(KNaprezenie, p.NaprezenieDopuszczalne);
    r.UstawLiczbe(KModul, p.Modul);
    r.UstawLiczbe(KPoisson, p.Poisson);
    r.UstawLiczbe(KGestoscRury, p.GestoscRury);
    r.UstawLiczbe(KGestoscPluczki, p.GestoscPluczki);
    r.Ustaw(KBalast, p.Balast ? "tak" : "nie");
    r.UstawLiczbe(KTarcieGrunt, p.TarcieGrunt);
    r.UstawLiczbe(KTarcieOtwor, p.TarcieOtwor);
    r.UstawLiczbe(KDlugoscNaGruncie, p.DlugoscNaGruncie);
    r.UstawLiczbe(KCisnienie, p.CisnienieHydrokinetyczne);
    r.UstawLiczbe(KOwalizacja, p.Owalizacja);
    r.UstawLiczbe(KZapadanie, p.WspolczynnikZapadania);
    r.UstawLiczbe(KWiertnica, p.Wiertnica);
    r.UstawLiczbe(KWspolczynnikWiertnicy, p.WspolczynnikWiertnicy);
    r.UstawLiczbe(KZerdz, p.SrednicaZerdzi);
    r.UstawLiczbe(KScianka, p.Scianka);
    r.Ustaw(KOslona, p.Oslona ? "tak" : "nie");
}

// Returns kawalki.size() + 1 values: t[0] is the tension at A and t[i+1] the tension after piece
// i. C carries the ground-friction factor compounded through every bend so far. Example: ν_a =
// 0,5, w_a = 100 N/m, α = 0, no ground length, one level 100 m straight, ν_b = 0,3, w_b = 50 N/m:
// T_A = 0,5·100·100 = 5000 N, then T_1 = 5000 + 1500 + 0 − 5000 = 1500 N.
std::vector<double> SilyWzdluzDrogi(const std::vector<TKawalekCiagu>& kawalki, double alfa, double wa, double wb,
                                    double nuA, double nuB, double dlugoscNaGruncie) {
    double droga = 0.0;
    for (const TKawalekCiagu& k : kawalki) droga += k.Dlugosc;
    std::vector<double> t;
    t.reserve(kawalki.size() + 1);
    double C = std::exp(nuA * alfa);
    t.push_back(C * nuA * wa * (dlugoscNaGruncie + droga));
    for (const TKawalekCiagu& k : kawalki) {
        const double e = std::exp(nuB * k.Kat);
        // |wb| makes hole friction drag whether the pipe floats or sinks, while wb·Spadek adds or
        // subtracts by the sign of buoyancy and slope.
        t.push_back(e * (t.back() + nuB * std::abs(wb) * k.Dlugosc + wb * k.Spadek - nuA * wa * k.Dlugosc * C));
        C *= e;
    }
    return t;
}

// Example: L = 152,4 m (500 ft) with a 2 in (0,0508 m) rod and no planned bends gives n = 1, so
// the force is L·w_b/3·1,6.
double SilaUproszczona(double dlugosc, double wb, double lukiPlanowane, double srednicaZerdzi) {
    const double n = lukiPlanowane + (dlugosc / (500.0 * Stopa)) * (2.0 * Cal / srednicaZerdzi);
    return dlugosc * wb / 3.0 * std::pow(1.6, n);
}

// π·D²·(1/DR − 1/DR²) equals π·(D·t − t²), the exact annulus area, so this is stress times the
// wall's cross-section.
double WytrzymaloscRury(double srednica, double dr, double naprezenie) {
    return naprezenie * Pi * srednica * srednica * (1.0 / dr - 1.0 / (dr * dr));
}

// Example: Δ = 0,03 gives (0,97/1,0609)³ ≈ 0,764.
double RedukcjaOwalizacji(double owalizacja) {
    const double f = (1.0 - owalizacja) / ((1.0 + owalizacja) * (1.0 + owalizacja));
    return f * f * f;
}

// At r = 0 the factor is about 1,00; it falls to 0 near r ≈ 1,0, that is at tension about twice
// the safe stress. Both clamps keep it at 0 beyond that point, where the root's argument would
// otherwise turn negative.
double RedukcjaRozciagania(double naprezenie, double naprezenieDopuszczalne) {
    const double r = naprezenie / (2.0 * naprezenieDopuszczalne);
    return std::max(0.0, std::sqrt(std::max(0.0, 5.57 - (r + 1.09) * (r + 1.09))) - 1.09);
}

// Needs DR above 1. Example: E = 396 MPa, μ = 0,45, DR 11 (a = 0,1), f_o = 0,764, f_R = 1 and N =
// 2 give 993 kPa·0,764/2 ≈ 379 kPa.
double CisnienieDopuszczalne(double modul, double poisson, double dr, double fo, double fr, double wspolczynnik) {
    const double a = 1.0 / (dr - 1.0);
    return 2.0 * modul / (1.0 - poisson * poisson) * a * a * a * fo * fr / wspolczynnik;
}

TWynikWciagania ObliczWciaganie(const TDokument& d, const TParametryWciagania& p, const TParametrySprawdzenia& ps) {
    TWynikWciagania w;
    w.Parametry = p;
    // Needs the header segment plus at least one more. w.Rura is filled before the later early
    // returns, so LinieWciagania can still print the pipe line.
    if (d.Odcinki.size() < 2) return w;
    const TOdcinek& h = d.Odcinki.front();
    const std::string typ = p.Oslona ? h.OpisOslony : h.TypRury;
    // The casing diameter is held in mm, the product pipe's in m.
    const double D = p.Oslona ? h.SrednicaOslony / 1000.0 : h.SrednicaZewnetrzna;
    w.Rura = SciankaRury(typ, D, p.Scianka, ps.SdrDomyslne);
    const TOsPrzewiertu os(d.Odcinki);
    if (os.Pusta()) return w;
    const double L = os.Dlugosc();
    // A non-PE pipe gets one information note over the whole bore, and Policzono stays false.
    if (w.Rura.Material != TMaterialRury::PE) {
        w.Uwagi.push_back(Uwaga(TRegula::MetodaPE, TPoziom::Informacja, 0.0, L, 0.0, 0.0,
                                TekstKomunikatu(KomunikatWciaganieTylkoPE, {typ})));
        return w;
    }
    const double Di = w.Rura.SrednicaWewnetrzna();
    // An unknown wall gives an inner diameter of 0, and a wall of half the diameter or more gives
    // none positive; both stop here uncomputed.
    if (!(Di > 0.0)) return w;
    w.Policzono = true;
    w.Dr = D / w.Rura.Grubosc;
    const double g = Grawitacja;
    // Per metre: the pipe's own weight from the annulus, the weight of fluid displaced by the full
    // outside diameter, and the water filling a ballasted pipe's bore.
    w.CiezarRury = p.GestoscRury * g * Pi / 4.0 * (D * D - Di * Di);
    const double wyparta = p.GestoscPluczki * g * Pi / 4.0 * D * D;
    const double woda = GestoscWody * g * Pi / 4.0 * Di * Di;
    w.WyporPustej = wyparta - w.CiezarRury;
    w.Wypor = w.WyporPustej - (p.Balast ? woda : 0.0);
    w.DlugoscDrogi = os.DlugoscDrogi();

    const std::vector<TKawalekDrogi> droga = KawalkiWciagania(os);
    std::vector<TKawalekCiagu> kawalki;
    for (const TKawalekDrogi& x : droga) kawalki.push_back(x.Kawalek);
    // The exit angle, where the string on the ground enters the hole in the pulling direction.
    const double alfa = std::abs(os.Kawalki().back().KatKonca) * KatNaRadiany;
    const auto sily = [&](double wb) {
        return SilyWzdluzDrogi(kawalki, alfa, w.CiezarRury, wb, p.TarcieGrunt, p.TarcieOtwor, p.DlugoscNaGruncie);
    };
    const std::vector<double> t = sily(w.Wypor);

    // A, then every segment end towards the rig; B and C where the path is level at the foot
    // of its slopes, when it has the standard shape (down from the entry, up to the exit).
    w.Punkty.push_back({"A", L, t.front()});
    // t is offset by one from droga, since t[0] is the tension at A.
    for (size_t i = 0; i < droga.size(); ++i)
        if (droga[i].KoniecOdcinka) w.Punkty.push_back({"", droga[i].Koniec, t[i + 1]});
    // The last piece walked is the first axis piece, so the last point lies at the entry side.
    w.Punkty.back().Nazwa = "D";
    // Skipping the kinks, the pieces in order from the exit and the angle at each point.
    const auto& k = os.Kawalki();
    bool doWyjscia = true; // every piece from here to the exit rises towards it
    // Point j (0 < j < last) is where piece k[size − j] starts. Walking from the exit, B is the
    // first point whose exit-side piece starts level while every piece so far stays at or below
    // KatPomijalny. Once a piece breaks that, no later point can become B.
    for (size_t j = 1; j + 1 < w.Punkty.size(); ++j) {
        const TKawalekOsi& za = k[k.size() - j]; // the piece between this point and the exit side
        doWyjscia = doWyjscia && za.KatPoczatku <= KatPomijalny && za.KatKonca <= KatPomijalny;
        if (doWyjscia && std::abs(za.KatPoczatku) <= KatPomijalny) {
            w.Punkty[j].Nazwa = "B";
            break;
        }
    }
    bool odWejscia = true;
    // Mirrored from the entry side: C is the first point whose entry-side piece ends level while
    // every piece back to the entry is at or above −KatPomijalny. A point that is both is named
    // "B, C"; middle points matching neither keep an empty name.
    for (size_t j = w.Punkty.size() - 1; j-- > 1;) {
        const TKawalekOsi& przed = k[k.size() - j - 1]; // the piece between this point and the entry side
        odWejscia = odWejscia && przed.KatPoczatku >= -KatPomijalny && przed.KatKonca >= -KatPomijalny;
        if (odWejscia && std::abs(przed.KatKonca) <= KatPomijalny) {
            w.Punkty[j].Nazwa = w.Punkty[j].Nazwa == "B" ? "B, C" : "C";
            break;
        }
    }

    const double Dh = ps.Poszerzenie * D;
    // Fluid pressure over the ring between the reamed hole and the pipe. Example: D = 0,315 m,
    // widening 1,5 and 68,95 kPa give about 3,36 kN.
    w.Hydrokinetyczna = p.CisnienieHydrokinetyczne * Pi / 8.0 * (Dh * Dh - D * D);
    // The peak over every piece, kinks included.
    const size_t szczyt = static_cast<size_t>(std::max_element(t.begin(), t.end()) - t.begin());
    w.Maksimum = t[szczyt] + w.Hydrokinetyczna;
    // Index 0 is A at the exit end, distance L; index i+1 is where droga[i] ends. Of equal peaks
    // the first is kept.
    w.MiejsceMaksimum = szczyt == 0 ? L : droga[szczyt - 1].Koniec;
    // The same run as though ballasted, whatever Balast says; when Balast is set this equals
    // Maksimum.
    const std::vector<double> zBalastem = sily(w.WyporPustej - woda);
    w.MaksimumBalast = *std::max_element(zBalastem.begin(), zBalastem.end()) + w.Hydrokinetyczna;

    // The pipe's tension and strength.
    const double przekroj = Pi * D * D * (1.0 / w.Dr - 1.0 / (w.Dr * w.Dr));
    // Same annulus area as WytrzymaloscRury, so this stress and the safe stress compare like with
    // like.
    w.Naprezenie = w.Maksimum / przekroj;
    w.Wytrzymalosc = WytrzymaloscRury(D, w.Dr, p.Naprezenie());
    if (w.Maksimum > w.Wytrzymalosc)
        w.Uwagi.push_back(Uwaga(TRegula::WytrzymaloscRury, TPoziom::Blad, w.MiejsceMaksimum, w.MiejsceMaksimum,
                                w.Maksimum / 1000.0, w.Wytrzymalosc / 1000.0,
                                TekstKomunikatu(KomunikatWciaganieWytrzymalosc,
                                                {KiloNiutony(w.Maksimum), KiloNiutony(w.Wytrzymalosc)})));

    // External pressure at the deepest point of the axis.
    double najnizej = HUGE_VAL, miejsce = 0.0;
    // If sampling yields no point, najnizej stays HUGE_VAL and the depth clamps to 0.
    for (double x : PunktyProbkowania(os, 0.5, {})) {
        const double z = os.NaOdleglosci(x).Rzedna;
        if (z < najnizej) najnizej = z, miejsce = x;
    }
    // Depth is measured below the lower of the entry and exit elevations and is never negative.
    const double koniec = std::min(k.front().RzednaPoczatku, k.back().RzednaKonca);
    const double glebokosc = std::max(0.0, koniec - najnizej);
    // The fluid head plus the hydrokinetic pressure, less the inner water head when ballasted.
    w.Cisnienie = p.GestoscPluczki * g * glebokosc + p.CisnienieHydrokinetyczne -
                  (p.Balast ? GestoscWody * g * glebokosc : 0.0);
    // The tension reduction uses the peak stress, so a pipe pulled near its limit is allowed far
    // less external pressure.
    w.CisnienieDopuszczalne =
        CisnienieDopuszczalne(p.Modul, p.Poisson, w.Dr, RedukcjaOwalizacji(p.Owalizacja),
                              RedukcjaRozciagania(w.Naprezenie, p.Naprezenie()), p.WspolczynnikZapadania);
    if (w.Cisnienie > w.CisnienieDopuszczalne)
        w.Uwagi.push_back(Uwaga(TRegula::Zapadanie, TPoziom::Blad, miejsce, miejsce, w.Cisnienie / 1000.0,
                                w.CisnienieDopuszczalne / 1000.0,
                                TekstKomunikatu(KomunikatWciaganieZapadanie,
                                                {LiczbaOpisu(miejsce, 1), KiloPaskale(w.Cisnienie),
                                                 KiloPaskale(w.CisnienieDopuszczalne)})));

    // The rig.
    if (p.Wiertnica > 0.0 && w.Maksimum * p.WspolczynnikWiertnicy > p.Wiertnica)
        w.Uwagi.push_back(Uwaga(TRegula::Wiertnica, TPoziom::Blad, 0.0, 0.0, w.Maksimum / 1000.0, p.Wiertnica / 1000.0,
                                TekstKomunikatu(KomunikatWciaganieWiertnica,
                                                {KiloNiutony(w.Maksimum), LiczbaOpisu(p.WspolczynnikWiertnicy, 1),
                                                 KiloNiutony(p.Wiertnica)})));

    // The tightest arc.
    const TKawalekOsi* ciasny = nullptr;
    // Smallest radius among the arcs; on a tie the first arc wins. Example: D = 0,315 m at R = 200
    // m gives 0,079 %.
    for (const TKawalekOsi& x : k)
        if (x.Luk && (!ciasny || x.Promien < ciasny->Promien)) ciasny = &x;
    if (ciasny) {
        w.Odksztalcenie = D / (2.0 * ciasny->Promien);
        TWynikSprawdzenia r = Uwaga(TRegula::OdksztalcenieGiecia, TPoziom::Informacja, ciasny->Od,
                                    ciasny->Od + ciasny->Dlugosc, w.Odksztalcenie * 100.0, 0.0,
                                    TekstKomunikatu(KomunikatWciaganieOdksztalcenie,
                                                    {LiczbaOpisu(w.Odksztalcenie * 100.0, 2),
                                                     std::to_string(ciasny->Numer), LiczbaOpisu(ciasny->Promien, 1)}));
        r.Odcinek = ciasny->Numer;
        w.Uwagi.push_back(std::move(r));
    }

    // Ballast: a floating pipe pulls against the roof of the hole.
    if (!p.Balast && w.WyporPustej > 0.0 && w.MaksimumBalast < w.Maksimum)
        w.Uwagi.push_back(Uwaga(TRegula::Balast, TPoziom::Informacja, 0.0, L, w.WyporPustej, 0.0,
                                TekstKomunikatu(KomunikatWciaganieBalast,
                                                {LiczbaOpisu(w.WyporPustej, 1), KiloNiutony(w.MaksimumBalast)})));

    if (p.SrednicaZerdzi > 0.0) {
        double luki = 0.0;
        // Arc and kink angles summed in radians and divided by π/2 count the 90° bends, so two 45°
        // arcs add 1 to n.
        for (const TKawalekCiagu& x : kawalki) luki += x.Kat;
        w.Uproszczona = SilaUproszczona(w.DlugoscDrogi, std::abs(w.Wypor), luki / (Pi / 2.0), p.SrednicaZerdzi);
    }
    return w;
}

std::optional<TWynikWciagania> WciaganieProfilu(const TDokument& d, const TParametrySprawdzenia& p) {
    const std::optional<TParametryWciagania> w = CzytajParametryWciagania(d.Rozszerzenia);
    // A profile without pullback parameters yields nothing, not an empty result.
    if (!w) return std::nullopt;
    return ObliczWciaganie(d, *w, p);
}

std::vector<std::string> LinieWciagania(const TWynikWciagania& w) {
    const TParametryWciagania& p = w.Parametry;
    std::vector<std::string> l;
    std::string rura = std::string(p.Oslona ? "Rura osłonowa" : "Rura przewodowa") + ": średnica zewnętrzna " +
                       LiczbaOpisu(w.Rura.SrednicaZewnetrzna * 1000.0, 1) + " mm";
    // The wall and DR appear only when the wall is known.
    if (w.Rura.Znana())
        rura += ", ścianka " + LiczbaOpisu(w.Rura.Grubosc * 1000.0, 1) + " mm (DR " + LiczbaOpisu(w.Dr, 1) + ")";
    l.push_back(rura);
    // An uncomputed result stops after the pipe line.
    if (!w.Policzono) return l;
    l.push_back(std::string(p.Gatunek == TGatunekPE::PE80 ? "PE80" : "PE100") + ": naprężenie dopuszczalne przy "
                "wciąganiu " + LiczbaOpisu(p.Naprezenie() / 1e6, 2) + " MPa, moduł " + LiczbaOpisu(p.Modul / 1e6, 0) +
                " MPa, liczba Poissona " + LiczbaOpisu(p.Poisson, 2));
    l.push_back("Gęstość rury " + LiczbaOpisu(p.GestoscRury, 0) + " kg/m³, płuczki " + LiczbaOpisu(p.GestoscPluczki, 0) +
                " kg/m³; rura " + (p.Balast ? "wypełniona wodą (balast)" : "pusta"));
    l.push_back("Ciężar rury w_a = " + LiczbaOpisu(w.CiezarRury, 1) + " N/m, wypór netto w_b = " +
                LiczbaOpisu(w.Wypor, 1) + " N/m");
    l.push_back("Tarcie na gruncie ν_a = " + LiczbaOpisu(p.TarcieGrunt, 2) + ", w otworze ν_b = " +
                LiczbaOpisu(p.TarcieOtwor, 2) + "; długość rury na gruncie " + LiczbaOpisu(p.DlugoscNaGruncie, 1) +
                " m; długość przewiertu po osi " + LiczbaOpisu(w.DlugoscDrogi, 2) + " m");
    l.push_back("Opór hydrokinetyczny " + KiloNiutony(w.Hydrokinetyczna) + " kN (ciśnienie " +
                KiloPaskale(p.CisnienieHydrokinetyczne) + " kPa)");
    l.push_back("Siła maksymalna " + KiloNiutony(w.Maksimum) + " kN w odległości " + LiczbaOpisu(w.MiejsceMaksimum, 1) +
                " m od punktu wejścia; wytrzymałość rury na rozciąganie " + KiloNiutony(w.Wytrzymalosc) +
                " kN (zapas " + LiczbaOpisu(w.Wytrzymalosc / w.Maksimum, 2) + ")");
    l.push_back("Naprężenie rozciągające " + LiczbaOpisu(w.Naprezenie / 1e6, 2) + " MPa");
    l.push_back("Ciśnienie zewnętrzne w najgłębszym punkcie " + KiloPaskale(w.Cisnienie) + " kPa, dopuszczalne " +
                KiloPaskale(w.CisnienieDopuszczalne) + " kPa (zapas " +
                LiczbaOpisu(w.CisnienieDopuszczalne / w.Cisnienie, 2) + ")");
    // Only when the path has an arc.
    if (w.Odksztalcenie > 0.0)
        l.push_back("Odkształcenie gięcia w najciaśniejszym łuku " + LiczbaOpisu(w.Odksztalcenie * 100.0, 2) + " %");
    if (p.Wiertnica > 0.0)
        l.push_back("Wiertnica " + KiloNiutony(p.Wiertnica) + " kN; wymagane " +
                    KiloNiutony(w.Maksimum * p.WspolczynnikWiertnicy) + " kN (" +
                    LiczbaOpisu(p.WspolczynnikWiertnicy, 1) + " × siła maksymalna)");
    // Only when a rod diameter was given.
    if (w.Uproszczona)
        l.push_back("Metoda uproszczona (mini-HDD): " + KiloNiutony(*w.Uproszczona) + " kN");
    return l;
}

} // namespace wg
