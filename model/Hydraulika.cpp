/*
 * Reads and writes hydraulic parameters as the profile's "hydraulika.*" entries, and sizes the
 * pipe along the bore axis. ObliczHydraulike clamps the stretch, computes the slope of each axis
 * piece in the flow direction and samples axis levels. It then branches. For a pressure main it
 * reports velocity, head loss and crests that need an air valve. For a gravity sewer it reports
 * the governing slope, slope warnings, standing water, full-pipe capacity and the filling at the
 * design flow. Findings collect in Uwagi. HydraulikaProfilu runs the calculation only for a
 * profile that has parameters, and LinieHydrauliki turns a result into report lines.
 */
#include "Hydraulika.h"

#include "podstawa/Komunikaty.h"
#include "model/GeometriaOdcinka.h"
#include "model/Liczby.h"
#include "model/OsPrzewiertu.h"
#include "model/Sprawdzenie.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace wg {

namespace {

constexpr double Pi = std::numbers::pi;

// Standing water shallower than this is no pond; a crest lower than this above both
// sides traps no air worth a valve.
constexpr double NajmniejszeZastoisko = 1e-3;
constexpr double NajmniejszyGrzbiet = 0.05;
// A crest extends over the neighbouring samples that lie no more than this far below its top.
constexpr double PlaskoscGrzbietu = 0.01;
constexpr double KrokProbek = 0.1; // m along the profile

// Turns a fraction into percent text with the given number of decimals.
std::string Procent(double ulamek, int miejsca) { return LiczbaOpisu(ulamek * 100.0, miejsca); }
std::string LitrySek(double m3s) { return LiczbaOpisu(m3s * 1000.0, 1); }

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

// Keys of the profile's entries.
constexpr const char* KMedium = "hydraulika.medium";
constexpr const char* KPrzeplyw = "hydraulika.przeplyw";
constexpr const char* KKierunek = "hydraulika.kierunek";
constexpr const char* KChropowatosc = "hydraulika.chropowatosc";
constexpr const char* KTemperatura = "hydraulika.temperatura";
constexpr const char* KScianka = "hydraulika.scianka";
constexpr const char* KHazenWilliams = "hydraulika.hazen_williams";
constexpr const char* KNapelnienie = "hydraulika.napelnienie_max";
constexpr const char* KPredkosc = "hydraulika.predkosc_min";
constexpr const char* KSpadek = "hydraulika.spadek_min";
constexpr const char* KOd = "hydraulika.od";
constexpr const char* KDo = "hydraulika.do";

} // namespace

double TParametryHydrauliki::K() const {
    // An explicit roughness wins; 0 selects the medium's default.
    if (Chropowatosc > 0.0) return Chropowatosc;
    return Medium == TMedium::Kanal ? ChropowatoscKanalu : ChropowatoscWodociagu;
}

std::optional<TParametryHydrauliki> CzytajParametryHydrauliki(const TRozszerzenia& r) {
    const std::optional<std::string> medium = r.Tekst(KMedium);
    if (!medium) return std::nullopt;
    TParametryHydrauliki p;
    // Any medium text other than "wodociag" is read as a sewer.
    p.Medium = *medium == "wodociag" ? TMedium::Wodociag : TMedium::Kanal;
    // Only "wejscie" selects flow towards the entry; a missing or different value gives flow
    // towards the exit.
    p.Kierunek = r.Tekst(KKierunek) == std::optional<std::string>("wejscie") ? TKierunekPrzeplywu::DoWejscia
                                                                            : TKierunekPrzeplywu::DoWyjscia;
    // A value that does not convert, or is not a usable number, keeps the default.
    auto liczba = [&](const char* klucz, double& pole) {
        // A value is accepted only when it is finite and not negative; anything else keeps the
        // default.
        if (const std::optional<double> v = r.Liczba(klucz); v && std::isfinite(*v) && *v >= 0.0) pole = *v;
    };
    liczba(KPrzeplyw, p.Przeplyw);
    liczba(KChropowatosc, p.Chropowatosc);
    // Temperature is the one value that may be negative, but it is accepted only strictly between
    // -50 and 100 °C.
    if (const std::optional<double> t = r.Liczba(KTemperatura); t && *t > -50.0 && *t < 100.0) p.Temperatura = *t;
    liczba(KScianka, p.Scianka);
    liczba(KHazenWilliams, p.HazenWilliams);
    liczba(KNapelnienie, p.NapelnienieMaks);
    liczba(KPredkosc, p.PredkoscMin);
    liczba(KSpadek, p.SpadekMin);
    liczba(KOd, p.Od);
    liczba(KDo, p.Do);
    return p;
}

void ZapiszParametryHydrauliki(const TParametryHydrauliki& p, TRozszerzenia& r) {
    // The whole group is removed first so stale keys do not survive. Every field is then written,
    // defaults included.
    r.UsunGrupe("hydraulika.");
    r.Ustaw(KMedium, p.Medium == TMedium::Wodociag ? "wodociag" : "kanal");
    r.Ustaw(KKierunek, p.Kierunek == TKierunekPrzeplywu::DoWejscia ? "wejscie" : "wyjscie");
    r.UstawLiczbe(KPrzeplyw, p.Przeplyw);
    r.UstawLiczbe(KChropowatosc, p.Chropowatosc);
    r.UstawLiczbe(KTemperatura, p.Temperatura);
    r.UstawLiczbe(KScianka, p.Scianka);
    r.UstawLiczbe(KHazenWilliams, p.HazenWilliams);
    r.UstawLiczbe(KNapelnienie, p.NapelnienieMaks);
    r.UstawLiczbe(KPredkosc, p.PredkoscMin);
    r.UstawLiczbe(KSpadek, p.SpadekMin);
    r.UstawLiczbe(KOd, p.Od);
    r.UstawLiczbe(KDo, p.Do);
}

double LepkoscWody(double temperatura) {
    // At 20 °C the divisor is 1 + 0.674 + 0.0884 ≈ 1.762, giving about 1.01·10⁻⁶ m²/s.
    return 1.78e-6 / (1.0 + 0.0337 * temperatura + 0.000221 * temperatura * temperatura);
}

double PredkoscColebrooka(double D, double J, double k, double nu) {
    // The negated comparisons also catch NaN; an invalid diameter or a slope of zero or less gives
    // zero velocity.
    if (!(D > 0.0) || !(J > 0.0)) return 0.0;
    // λ is eliminated, so the velocity follows directly without iteration. For D = 0.3, J = 0.005,
    // k = 0.75 mm and ν = 1.31·10⁻⁶: s ≈ 0.1716, the log argument ≈ 6.74·10⁻⁴ + 6.39·10⁻⁵, log10 ≈
    // -3.13, so v ≈ 1.07 m/s.
    const double s = std::sqrt(2.0 * Grawitacja * D * J);
    return -2.0 * s * std::log10(k / (3.71 * D) + 2.51 * nu / (D * s));
}

double WspolczynnikTarcia(double reynolds, double wzglednaChropowatosc) {
    if (!(reynolds > 0.0)) return 0.0;
    // Below Re 2300 the flow is laminar and λ = 64/Re.
    if (reynolds < 2300.0) return 64.0 / reynolds;
    // 1/√λ by fixed-point iteration of Colebrook–White from the Swamee–Jain estimate.
    double x = -2.0 * std::log10(wzglednaChropowatosc / 3.7 + 5.74 / std::pow(reynolds, 0.9));
    // At most 100 iterations. The loop stops once the relative change drops below 1e-14; otherwise
    // the last iterate is used.
    for (int i = 0; i < 100; ++i) {
        const double nowe = -2.0 * std::log10(wzglednaChropowatosc / 3.71 + 2.51 * x / reynolds);
        const bool zbiezne = std::abs(nowe - x) < 1e-14 * std::abs(nowe);
        x = nowe;
        if (zbiezne) break;
    }
    // The iteration runs on x = 1/√λ, so λ = 1/x².
    return 1.0 / (x * x);
}

TPrzekrojCzesciowy PrzekrojCzesciowy(double D, double napelnienie) {
    TPrzekrojCzesciowy p;
    // An empty pipe, or an invalid diameter or filling, gives zero area and radius.
    if (!(napelnienie > 0.0) || !(D > 0.0)) return p;
    // A filling of 1 or more counts as the full circle, whose hydraulic radius is D/4.
    if (napelnienie >= 1.0) return {Pi * D * D / 4.0, D / 4.0};
    // theta is the central angle of the wetted arc. At h/D = 0.5, acos 0 = π/2, so theta = π: the
    // area is half the circle, the wetted perimeter is πD/2 and R = D/4.
    const double theta = 2.0 * std::acos(1.0 - 2.0 * napelnienie);
    p.Pole = D * D / 8.0 * (theta - std::sin(theta));
    p.PromienHydrauliczny = p.Pole / (D * theta / 2.0);
    return p;
}

TPrzeplywCzesciowy PrzeplywCzesciowy(double D, double napelnienie, double J, double k, double nu) {
    const TPrzekrojCzesciowy p = PrzekrojCzesciowy(D, napelnienie);
    TPrzeplywCzesciowy w;
    w.Napelnienie = napelnienie;
    if (!(p.Pole > 0.0)) return w;
    // The part-full section is treated as a pipe of equivalent diameter 4R.
    w.Predkosc = PredkoscColebrooka(4.0 * p.PromienHydrauliczny, J, k, nu);
    w.Przeplyw = w.Predkosc * p.Pole;
    return w;
}

std::optional<double> NapelnienieDlaPrzeplywu(double D, double J, double k, double nu, double Q) {
    // No flow needs no filling, so this returns 0 rather than nothing.
    if (!(Q > 0.0)) return 0.0;
    auto q = [&](double y) { return PrzeplywCzesciowy(D, y, J, k, nu).Przeplyw; };
    // The peak of the flow (near 0,94) by golden sections; the flow rises up to it.
    double a = 0.5, b = 1.0;
    const double r = (std::sqrt(5.0) - 1.0) / 2.0;
    double c = b - r * (b - a), d = a + r * (b - a);
    for (int i = 0; i < 80; ++i) {
        if (q(c) > q(d))
            b = d;
        else
            a = c;
        c = b - r * (b - a);
        d = a + r * (b - a);
    }
    const double szczyt = (a + b) / 2.0;
    // A flow above the peak fits at no filling.
    if (Q > q(szczyt)) return std::nullopt;
    double lo = 0.0, hi = szczyt;
    // Bisection on [0, peak], where the flow rises with filling. The upper bound hi is returned,
    // so q(hi) ≥ Q.
    for (int i = 0; i < 100; ++i) {
        const double m = (lo + hi) / 2.0;
        (q(m) < Q ? lo : hi) = m;
    }
    return hi;
}

std::vector<TWierszCzesciowy> TabelaCzesciowegoWypelnienia(double D, double J, double k, double nu) {
    std::vector<TWierszCzesciowy> t;
    const TPrzeplywCzesciowy pelny = PrzeplywCzesciowy(D, 1.0, J, k, nu);
    // With no full-pipe flow (for example, a slope of zero or less) the table stays empty.
    if (!(pelny.Przeplyw > 0.0)) return t;
    // Ten rows at h/D 0.1 to 1.0; the last row has both ratios equal to 1.
    for (int i = 1; i <= 10; ++i) {
        const TPrzeplywCzesciowy c = PrzeplywCzesciowy(D, i / 10.0, J, k, nu);
        t.push_back({i / 10.0, c.Przeplyw / pelny.Przeplyw, c.Predkosc / pelny.Predkosc});
    }
    return t;
}

double StrataDarcyego(double L, double D, double Q, double k, double nu) {
    if (!(D > 0.0)) return 0.0;
    // The mean velocity is taken over the full bore. Re = vD/ν and the relative roughness is k/D.
    // Then h = λ·L/D·v²/2g.
    const double v = Q / (Pi * D * D / 4.0);
    const double lambda = WspolczynnikTarcia(v * D / nu, k / D);
    return lambda * L / D * v * v / (2.0 * Grawitacja);
}

double StrataHazenaWilliamsa(double L, double D, double Q, double C) {
    if (!(D > 0.0) || !(C > 0.0)) return 0.0;
    // The SI form of Hazen–Williams. A zero flow gives zero loss.
    return 10.67 * L * std::pow(Q, 1.852) / (std::pow(C, 1.852) * std::pow(D, 4.8704));
}

namespace {

// Distances to sample the axis at within the stretch: a fine grid, every segment end and
// the lowest or highest point of every arc whose angle changes sign.
std::vector<double> Probki(const TOsPrzewiertu& os, double od, double doo) {
    // Both stretch ends are always sampled.
    std::vector<double> dodatkowe{od, doo};
    for (const TKawalekOsi& k : os.Kawalki()) {
        const double s1 = std::sin(k.KatPoczatku * KatNaRadiany), s2 = std::sin(k.KatKonca * KatNaRadiany);
        // Along a circular arc the sine of the inclination varies linearly with horizontal
        // distance, so the horizontal point is found by interpolation. With s1 = 0.1 and s2 = -0.1
        // it lies at mid-length.
        if (k.Luk && s1 * s2 < 0.0) dodatkowe.push_back(k.Od + k.Dlugosc * s1 / (s1 - s2));
    }
    std::vector<double> x = PunktyProbkowania(os, KrokProbek, dodatkowe);
    // Only samples inside [od, doo] are kept.
    std::erase_if(x, [&](double v) { return v < od || v > doo; });
    return x;
}

void Zastoiska(const TOsPrzewiertu& os, const std::vector<double>& x, const std::vector<double>& dno, double Di,
               bool doWyjscia, TWynikHydrauliki& w) {
    const size_t n = x.size();
    if (n < 2) return;
    // The water surface at a point is the highest invert downstream of it.
    std::vector<double> glebokosc(n, 0.0);
    // The sweep starts at the downstream end: the last sample when flow goes to the exit. Each
    // point's depth is the highest invert seen downstream minus its own. For
    // downstream-to-upstream inverts of 1.0, 1.2 and 0.9, the third point gets a depth of 0.3.
    double najwyzej = -HUGE_VAL;
    for (size_t m = 0; m < n; ++m) {
        const size_t i = doWyjscia ? n - 1 - m : m;
        if (m > 0) glebokosc[i] = std::max(0.0, najwyzej - dno[i]);
        najwyzej = std::max(najwyzej, dno[i]);
    }
    for (size_t i = 0; i < n;) {
        // Shallow or dry samples start no pond.
        if (!(glebokosc[i] > NajmniejszeZastoisko)) {
            ++i;
            continue;
        }
        size_t j = i, najglebszy = i;
        // The pond is the run of consecutive samples deeper than the threshold, with its deepest
        // sample tracked.
        while (j + 1 < n && glebokosc[j + 1] > NajmniejszeZastoisko) {
            ++j;
            if (glebokosc[j] > glebokosc[najglebszy]) najglebszy = j;
        }
        // The pond reaches to the neighbouring samples, where its depth runs out.
        TZastoisko z;
        z.Od = x[i > 0 ? i - 1 : i];
        z.Do = x[j + 1 < n ? j + 1 : j];
        z.Glebokosc = glebokosc[najglebszy];
        // A pond as deep as the inner diameter fills the pipe, which selects the siphon message.
        z.Pelne = z.Glebokosc >= Di;
        w.Zastoiska.push_back(z);
        TWynikSprawdzenia r =
            Uwaga(TRegula::Przeciwspadek, TPoziom::Blad, z.Od, z.Do, z.Glebokosc, Di,
                  TekstKomunikatu(z.Pelne ? KomunikatHydrPrzeciwspadekSyfon : KomunikatHydrPrzeciwspadek,
                                  {LiczbaOpisu(z.Od, 1), LiczbaOpisu(z.Do, 1), LiczbaOpisu(z.Glebokosc, 2),
                                   LiczbaOpisu(Di * 1000.0, 1)}));
        // The finding is tied to the segment at the deepest sample.
        r.Odcinek = os.KawalekNaOdleglosci(x[najglebszy]).Numer;
        w.Uwagi.push_back(std::move(r));
        // Scanning resumes after the pond, so each pond is reported once.
        i = j + 1;
    }
}

void PunktyWysokie(const TOsPrzewiertu& os, const std::vector<double>& x, const std::vector<double>& z,
                   TWynikHydrauliki& w) {
    const size_t n = x.size();
    for (size_t i = 1; i + 1 < n; ++i) {
        // For a flat top, the test picks the last sample of the flat.
        if (!(z[i] >= z[i - 1] && z[i] > z[i + 1])) continue;
        // How far the axis falls on either side before it rises above the crest again;
        // the ends of the stretch are pits, where air leaves anyway.
        double lewe = z[i], prawe = z[i];
        size_t a = i, b = i;
        while (a > 0 && z[a - 1] <= z[i]) lewe = std::min(lewe, z[--a]);
        while (b + 1 < n && z[b + 1] <= z[i]) prawe = std::min(prawe, z[++b]);
        // Both sides must fall at least 5 cm below the crest.
        if (z[i] - lewe < NajmniejszyGrzbiet || z[i] - prawe < NajmniejszyGrzbiet) continue;
        size_t p = i, k = i;
        while (p > 0 && z[p - 1] >= z[i] - PlaskoscGrzbietu) --p;
        while (k + 1 < n && z[k + 1] >= z[i] - PlaskoscGrzbietu) ++k;
        // A crest that reaches a stretch end is skipped.
        if (p == 0 || k + 1 == n) continue;
        TWynikSprawdzenia r = Uwaga(TRegula::Odpowietrzenie, TPoziom::Ostrzezenie, x[p], x[k], z[i], 0.0,
                                    TekstKomunikatu(KomunikatHydrOdpowietrzenie,
                                                    {LiczbaOpisu(x[p], 1), LiczbaOpisu(x[k], 1), LiczbaOpisu(z[i], 2)}));
        r.Odcinek = os.KawalekNaOdleglosci(x[i]).Numer;
        w.Uwagi.push_back(std::move(r));
        // Scanning skips past the crest, so each crest gets one warning.
        i = k;
    }
}

double SrednicaNominalnaMm(const TOdcinek& h) {
    try {
        // The nominal diameter text is used when it parses to a positive number. Otherwise the
        // outer diameter in mm is used, for example DN 200 gives a default minimum slope of 1/200
        // = 0.5 %.
        const double dn = TekstNaLiczbe(h.SrednicaNominalna, '.');
        if (dn > 0.0) return dn;
    } catch (const BladKonwersji&) {
    }
    return h.SrednicaZewnetrzna * 1000.0;
}

} // namespace

TWynikHydrauliki ObliczHydraulike(const TDokument& d, const TParametryHydrauliki& p, double sdrDomyslne) {
    TWynikHydrauliki w;
    w.Parametry = p;
    // A profile with only its header segment gives a result holding just the parameters.
    if (d.Odcinki.size() < 2) return w;
    const TOdcinek& h = d.Odcinki.front();
    w.Rura = SciankaRury(h.TypRury, h.SrednicaZewnetrzna, p.Scianka, sdrDomyslne);
    w.Chropowatosc = p.K();
    w.Lepkosc = LepkoscWody(p.Temperatura);
    const TOsPrzewiertu os(d.Odcinki);
    const double L = os.Dlugosc();
    // For L = 120: Od 50 with Do 0 gives 50–120. Od 150 with Do 200 clamps both to 120, so the
    // stretch resets to 0–120.
    w.Od = std::clamp(p.Od, 0.0, L);
    w.Do = p.Do > p.Od ? std::clamp(p.Do, 0.0, L) : L;
    if (!(w.Do > w.Od)) w.Od = 0.0, w.Do = L;
    // Length along the pipe axis, as opposed to the horizontal distance between the ends.
    w.DlugoscDrogi = os.NaOdleglosci(w.Do).Droga - os.NaOdleglosci(w.Od).Droga;
    // The sign makes a positive slope mean falling in the flow direction.
    const double znak = p.Kierunek == TKierunekPrzeplywu::DoWyjscia ? 1.0 : -1.0;
    auto rzedna = [&](double x) { return os.NaOdleglosci(x).Rzedna; };

    for (const TKawalekOsi& k : os.Kawalki()) {
        // The overlap of the piece with the stretch; a slivers under 1e-9 is ignored.
        const double a = std::max(k.Od, w.Od), b = std::min(k.Od + k.Dlugosc, w.Do);
        if (!(b - a > 1e-9)) continue;
        // The piece's own ends: at a shared end the axis lookup takes the earlier piece.
        const double za = a == k.Od ? k.RzednaPoczatku : rzedna(a);
        const double zb = b == k.Od + k.Dlugosc ? k.RzednaKonca : rzedna(b);
        // The slope per horizontal metre: a 0.5 m fall over 100 m gives 0.005.
        w.Odcinki.push_back({k.Numer, a, b, znak * (za - zb) / (b - a)});
    }
    if (w.Odcinki.empty()) return w;
    w.SpadekCaly = znak * (rzedna(w.Od) - rzedna(w.Do)) / (w.Do - w.Od);

    const double Di = w.Rura.SrednicaWewnetrzna();
    // Without a known wall no hydraulics follows; the slopes computed so far stay in the result.
    if (!(Di > 0.0)) {
        w.Uwagi.push_back(Uwaga(TRegula::Przepustowosc, TPoziom::Ostrzezenie, w.Od, w.Do, 0.0, 0.0,
                                TekstKomunikatu(KomunikatHydrBrakScianki, {h.TypRury})));
        return w;
    }
    const std::vector<double> x = Probki(os, w.Od, w.Do);
    std::vector<double> z(x.size());
    for (size_t i = 0; i < x.size(); ++i) z[i] = rzedna(x[i]);
    const double k = w.Chropowatosc, nu = w.Lepkosc, Q = p.Przeplyw;

    if (p.Medium == TMedium::Wodociag) {
        if (Q > 0.0) {
            w.Predkosc = Q / (Pi * Di * Di / 4.0);
            // A positive Hazen–Williams C selects that formula; otherwise Darcy–Weisbach is used.
            w.Strata = p.HazenWilliams > 0.0 ? StrataHazenaWilliamsa(w.DlugoscDrogi, Di, Q, p.HazenWilliams)
                                             : StrataDarcyego(w.DlugoscDrogi, Di, Q, k, nu);
            // Loss per km is computed only for a positive axis length.
            if (w.DlugoscDrogi > 0.0) w.StrataNaKm = *w.Strata / w.DlugoscDrogi * 1000.0;
        }
        // Crests are found from axis levels. Pressure mains stop here, with no sewer checks.
        PunktyWysokie(os, x, z, w);
        return w;
    }

    // A gravity sewer: the governing slope, the minimum slope, standing water.
    double jmin = HUGE_VAL;
    for (const TOdcinekHydrauliki& o : w.Odcinki) jmin = std::min(jmin, o.Spadek);
    w.SpadekMin = jmin;
    // The default minimum slope is 1 over the nominal diameter in mm.
    w.SpadekWymagany = p.SpadekMin > 0.0 ? p.SpadekMin : 1.0 / SrednicaNominalnaMm(h);
    std::vector<double> dno(z.size());
    // The invert lies half the inner diameter below the axis.
    for (size_t i = 0; i < z.size(); ++i) dno[i] = z[i] - Di / 2.0;
    Zastoiska(os, x, dno, Di, p.Kierunek == TKierunekPrzeplywu::DoWyjscia, w);
    for (const TOdcinekHydrauliki& o : w.Odcinki) {
        // Only falling pieces below the required slope are warned about here; flat or rising ones
        // are not.
        if (!(o.Spadek > 0.0) || o.Spadek >= *w.SpadekWymagany) continue;
        TWynikSprawdzenia r = Uwaga(TRegula::SpadekMinimalny, TPoziom::Ostrzezenie, o.Od, o.Do, o.Spadek * 100.0,
                                    *w.SpadekWymagany * 100.0,
                                    TekstKomunikatu(KomunikatHydrSpadek, {std::to_string(o.Numer), Procent(o.Spadek, 2),
                                                                          Procent(*w.SpadekWymagany, 2)}));
        r.Odcinek = o.Numer;
        w.Uwagi.push_back(std::move(r));
    }
    // With a governing slope of zero or less, Colebrook gives no flow, so capacity is not
    // computed.
    if (!(jmin > 0.0)) return w;

    // The smallest piece slope governs the capacity of the whole stretch.
    const TPrzeplywCzesciowy pelny = PrzeplywCzesciowy(Di, 1.0, jmin, k, nu);
    w.PredkoscPelna = pelny.Predkosc;
    w.PrzeplywPelny = pelny.Przeplyw;
    w.Tabela = TabelaCzesciowegoWypelnienia(Di, jmin, k, nu);
    if (pelny.Predkosc < p.PredkoscMin)
        w.Uwagi.push_back(Uwaga(TRegula::PredkoscSamooczyszczania, TPoziom::Ostrzezenie, w.Od, w.Do, pelny.Predkosc,
                                p.PredkoscMin,
                                TekstKomunikatu(KomunikatHydrPredkosc, {LiczbaOpisu(pelny.Predkosc, 2),
                                                                        LiczbaOpisu(p.PredkoscMin, 2)})));
    if (Q > 0.0) {
        // The capacity error is compared in l/s.
        if (pelny.Przeplyw < Q)
            w.Uwagi.push_back(Uwaga(TRegula::Przepustowosc, TPoziom::Blad, w.Od, w.Do, pelny.Przeplyw * 1000.0,
                                    Q * 1000.0,
                                    TekstKomunikatu(KomunikatHydrPrzepustowosc,
                                                    {LitrySek(pelny.Przeplyw), Procent(jmin, 2), LitrySek(Q)})));
        // When Q exceeds the peak, there is no filling to report; the capacity error above already
        // covers that case.
        if (const std::optional<double> y = NapelnienieDlaPrzeplywu(Di, jmin, k, nu, Q)) {
            w.Napelnienie = *y;
            // The velocity at the design flow is taken over the part-full area.
            w.Predkosc = Q / PrzekrojCzesciowy(Di, *y).Pole;
            if (*y > p.NapelnienieMaks)
                w.Uwagi.push_back(Uwaga(TRegula::Napelnienie, TPoziom::Blad, w.Od, w.Do, *y, p.NapelnienieMaks,
                                        TekstKomunikatu(KomunikatHydrNapelnienie,
                                                        {LiczbaOpisu(*y, 2), LiczbaOpisu(p.NapelnienieMaks, 2)})));
        }
    }
    return w;
}

} // namespace wg

namespace wg {

namespace {

// "11", "13,6": no trailing zeros.
std::string Zwiezla(double v) {
    // The value is formatted with two decimals, then trailing zeros are stripped, followed by the
    // comma if it is left last.
    std::string s = LiczbaOpisu(v, 2);
    while (s.back() == '0') s.pop_back();
    if (s.back() == ',') s.pop_back();
    return s;
}

std::string OpisScianki(const TScianka& s) {
    // Brak, and any other value, falls through to "nieznana".
    switch (s.Zrodlo) {
    case TZrodloScianki::Tabela: return "z tabeli rur PE dla SDR " + Zwiezla(s.Sdr);
    case TZrodloScianki::Obliczona: return "obliczona ze SDR " + Zwiezla(s.Sdr) + ", średnica spoza tabeli";
    case TZrodloScianki::TypRury: return "z typu rury";
    case TZrodloScianki::Uzytkownik: return "podana w parametrach";
    case TZrodloScianki::Brak: break;
    }
    return "nieznana";
}

} // namespace

std::optional<TWynikHydrauliki> HydraulikaProfilu(const TDokument& d, const TParametrySprawdzenia& p) {
    const std::optional<TParametryHydrauliki> h = CzytajParametryHydrauliki(d.Rozszerzenia);
    if (!h) return std::nullopt;
    return ObliczHydraulike(d, *h, p.SdrDomyslne);
}

std::vector<std::string> LinieHydrauliki(const TWynikHydrauliki& w) {
    const TParametryHydrauliki& p = w.Parametry;
    const bool kanal = p.Medium == TMedium::Kanal;
    std::vector<std::string> l;
    l.push_back(std::string("Medium: ") + (kanal ? "kanał grawitacyjny" : "przewód ciśnieniowy"));
    l.push_back(std::string("Kierunek przepływu: ") +
                (p.Kierunek == TKierunekPrzeplywu::DoWyjscia ? "od wejścia do wyjścia" : "od wyjścia do wejścia"));
    // Without slope pieces, only the medium and direction lines are produced.
    if (w.Odcinki.empty()) return l;
    l.push_back("Obliczany odcinek przewiertu: od " + LiczbaOpisu(w.Od, 1) + " m do " + LiczbaOpisu(w.Do, 1) +
                " m od punktu wejścia, długość po osi " + LiczbaOpisu(w.DlugoscDrogi, 2) + " m");
    std::string rura = "Rura: średnica zewnętrzna " + LiczbaOpisu(w.Rura.SrednicaZewnetrzna * 1000.0, 1) + " mm";
    if (w.Rura.Znana())
        rura += ", ścianka " + LiczbaOpisu(w.Rura.Grubosc * 1000.0, 1) + " mm (" + OpisScianki(w.Rura) +
                "), średnica wewnętrzna " + LiczbaOpisu(w.Rura.SrednicaWewnetrzna() * 1000.0, 1) + " mm";
    else
        rura += ", ścianka nieznana";
    l.push_back(rura);
    if (!kanal && p.HazenWilliams > 0.0)
        l.push_back("Straty liniowe wzorem Hazena–Williamsa, C = " + LiczbaOpisu(p.HazenWilliams, 0));
    else
        l.push_back("Chropowatość k = " + LiczbaOpisu(w.Chropowatosc * 1000.0, 2) + " mm, temperatura wody " +
                    LiczbaOpisu(p.Temperatura, 1) + " °C, lepkość kinematyczna " + LiczbaOpisu(w.Lepkosc * 1e6, 3) +
                    " mm²/s (Colebrook–White)");
    l.push_back(p.Przeplyw > 0.0 ? "Przepływ obliczeniowy: " + LitrySek(p.Przeplyw) + " l/s"
                                 : std::string("Przepływ obliczeniowy: nie podano"));
    if (kanal) {
        // SpadekMin is set only after SpadekCaly and together with SpadekWymagany, so
        // dereferencing both here is valid.
        if (w.SpadekMin)
            l.push_back("Spadek decydujący (najmniejszy): " + Procent(*w.SpadekMin, 2) + " %, spadek całego odcinka: " +
                        Procent(*w.SpadekCaly, 2) + " %, spadek minimalny: " + Procent(*w.SpadekWymagany, 2) + " %");
        // PredkoscPelna is set together with PrzeplywPelny.
        if (w.PrzeplywPelny)
            l.push_back("Przy pełnym wypełnieniu: prędkość " + LiczbaOpisu(*w.PredkoscPelna, 2) +
                        " m/s, przepustowość " + LitrySek(*w.PrzeplywPelny) + " l/s");
        // Predkosc is set together with Napelnienie.
        if (w.Napelnienie)
            l.push_back("Przy przepływie obliczeniowym: napełnienie h/D = " + LiczbaOpisu(*w.Napelnienie, 2) +
                        ", prędkość " + LiczbaOpisu(*w.Predkosc, 2) + " m/s");
    } else if (w.Strata) {
        // Predkosc is set together with Strata; StrataNaKm is missing for a zero axis length and
        // shows as 0.
        l.push_back("Prędkość: " + LiczbaOpisu(*w.Predkosc, 2) + " m/s, strata ciśnienia na długości osi: " +
                    LiczbaOpisu(*w.Strata, 3) + " m (" + LiczbaOpisu(w.StrataNaKm.value_or(0.0), 2) + " m/km)");
    }
    return l;
}

} // namespace wg
