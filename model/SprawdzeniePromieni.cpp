// Bend radius of the product pipe, of the casing and of the drill rods, taken from each
// segment's length and angles; and a stored radius that disagrees with them.

#include "Sprawdzenie.h"

#include "podstawa/Komunikaty.h"
#include "model/GeometriaOdcinka.h"
#include "model/Liczby.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace wg {

namespace {

std::string Male(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// A factor or a diameter without trailing zeros: "1200", "0,4064", "13,6".
std::string Zwiezla(double v, int miejsca) {
    std::string s = LiczbaOpisu(v, miejsca);
    if (s.find(',') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == ',') s.pop_back();
    }
    return s;
}

void SprawdzRure(const TDaneSprawdzenia& d, const TKawalekOsi& k, double R, bool oslona, TWynikiSprawdzenia& w) {
    const TOdcinek& h = d.Naglowek();
    const double D = oslona ? h.SrednicaOslony / 1000.0 : h.SrednicaZewnetrzna;
    if (!std::isfinite(D) || D <= 0.0) return;
    std::string opis;
    double wsp = 0.0;
    const double rmin = PromienMinimalnyRury(oslona ? h.OpisOslony : h.TypRury, D, oslona, d.Parametry, opis, wsp);
    TWynikSprawdzenia r;
    r.Regula = oslona ? TRegula::PromienOslony : TRegula::PromienRury;
    r.Odcinek = k.Numer;
    r.Od = k.Od;
    r.Do = k.Od + k.Dlugosc;
    r.Wartosc = R;
    const std::string nr = std::to_string(k.Numer), rt = LiczbaOpisu(R, 1), mm = LiczbaOpisu(D * 1000.0, 1);
    if (R < rmin) {
        r.Poziom = TPoziom::Blad;
        r.Granica = rmin;
        r.Opis = TekstKomunikatu(KomunikatPromienRury,
                                   {nr, rt, opis, mm, Zwiezla(wsp, 1), Zwiezla(D, 4), LiczbaOpisu(rmin, 1)});
    } else if (R < 1.2 * rmin) {
        r.Poziom = TPoziom::Ostrzezenie;
        r.Granica = 1.2 * rmin;
        r.Opis = TekstKomunikatu(KomunikatPromienRuryZalecany,
                                   {nr, rt, opis, mm, Zwiezla(wsp, 1), Zwiezla(D, 4), LiczbaOpisu(1.2 * rmin, 1)});
    } else {
        return;
    }
    w.push_back(std::move(r));
}

} // namespace

bool OdczytajSdr(const std::string& typ, double& sdr) {
    const std::string m = Male(typ);
    for (size_t p = m.find("sdr"); p != std::string::npos; p = m.find("sdr", p + 1)) {
        size_t i = p + 3;
        if (i < m.size() && m[i] == ' ') ++i;
        size_t j = i;
        while (j < m.size() && (std::isdigit(static_cast<unsigned char>(m[j])) || m[j] == ',' || m[j] == '.')) ++j;
        // A trailing separator belongs to the sentence, not to the number.
        while (j > i && (m[j - 1] == ',' || m[j - 1] == '.')) --j;
        if (j == i || !std::isdigit(static_cast<unsigned char>(m[i]))) continue;
        try {
            const double v = TekstNaLiczbe(m.substr(i, j - i), '.');
            if (v > 0.0) {
                sdr = v;
                return true;
            }
        } catch (const BladKonwersji&) {
        }
    }
    return false;
}

double WspolczynnikPe(double sdr) {
    if (sdr <= 9.0) return 20.0;
    if (sdr <= 13.6) return 25.0;
    if (sdr <= 21.0) return 27.0;
    if (sdr <= 26.0) return 34.0;
    if (sdr <= 33.0) return 42.0;
    return 52.0;
}

double PromienMinimalnyRury(const std::string& typ, double srednica, bool oslona, const TParametrySprawdzenia& p,
                            std::string& opis, double& wspolczynnik) {
    if (typ.find("PE") != std::string::npos) {
        if (p.KsztaltkaWLuku) {
            wspolczynnik = 100.0;
            opis = oslona ? TekstOslonyPeKsztaltka : TekstRuryPeKsztaltka;
        } else {
            double sdr = p.SdrDomyslne;
            OdczytajSdr(typ, sdr);
            wspolczynnik = WspolczynnikPe(sdr);
            opis = TekstKomunikatu(oslona ? TekstOslonyPe : TekstRuryPe, {Zwiezla(sdr, 2)});
        }
    } else if (Male(typ).find("stal") != std::string::npos) {
        wspolczynnik = p.WspolczynnikStali;
        opis = oslona ? TekstOslonyStalowej : TekstRuryStalowej;
    } else {
        wspolczynnik = p.WspolczynnikInnych;
        opis = oslona ? TekstOslonyInnej : TekstRuryInnej;
    }
    return wspolczynnik * srednica;
}

namespace {

// The editor stores the radius as it shows it, to 0.001 m; a change carried through later
// segments stores it as computed.
bool PromienZgodny(double zapisany, double wyliczony) {
    return std::abs(zapisany - wyliczony) <= 0.0005 + 1e-9 * wyliczony;
}

// A stored radius that the segment's own length and angles do not give: the drawing
// follows the stored one, the checks the geometry, so the two would tell different stories.
void SprawdzZapisanyPromien(const TOdcinek& s, const TKawalekOsi& k, TWynikiSprawdzenia& w) {
    if (s.Rodzaj != RodzajKrzywy) return;
    const double zapisany = s.Promien;
    const double wyliczony = PromienLuku(s.Dlugosc, s.KatPoczatku, s.KatKonca);
    std::string wyliczonyTekst;
    if (std::isfinite(wyliczony)) {
        if (PromienZgodny(zapisany, wyliczony)) return;
        wyliczonyTekst = LiczbaOpisu(wyliczony, 3) + " m";
    } else if (std::isinf(wyliczony) && std::isfinite(zapisany) && zapisany > 0.0) {
        // Equal angles: a straight line that the drawing would bend.
        wyliczonyTekst = TekstPromienProstego;
    } else {
        return;
    }
    TWynikSprawdzenia r;
    r.Regula = TRegula::PromienNiezgodny;
    r.Poziom = TPoziom::Ostrzezenie;
    r.Odcinek = k.Numer;
    r.Od = k.Od;
    r.Do = k.Od + k.Dlugosc;
    r.Wartosc = zapisany;
    r.Granica = wyliczony; // infinite for a straight line
    const std::string zapisanyTekst =
        std::isfinite(zapisany) ? LiczbaOpisu(zapisany, 3) + " m" : std::string(TekstPromienNieLiczba);
    r.Opis = TekstKomunikatu(KomunikatPromienNiezgodny, {std::to_string(k.Numer), zapisanyTekst, wyliczonyTekst});
    w.push_back(std::move(r));
}

} // namespace

void SprawdzPromienie(const TDaneSprawdzenia& d, TWynikiSprawdzenia& w) {
    const TOdcinki& odc = d.Dokument.Odcinki;
    const auto& kawalki = d.Os.Kawalki();
    for (size_t i = 1; i < odc.size() && i - 1 < kawalki.size(); ++i) {
        const TKawalekOsi& k = kawalki[i - 1];
        // The bend as the axis follows it, from the length and the angles: a radius stored
        // as 0 or lost on the way is no reason to pass a tight arc.
        const double R = k.Promien;
        if (k.Luk && std::isfinite(R) && R > 0.0) {
            SprawdzRure(d, k, R, false, w);
            if (d.Naglowek().RuraOslonowa) SprawdzRure(d, k, R, true, w);
            if (R < d.Parametry.PromienZerdzi) {
                TWynikSprawdzenia r;
                r.Regula = TRegula::PromienZerdzi;
                r.Poziom = TPoziom::Blad;
                r.Odcinek = k.Numer;
                r.Od = k.Od;
                r.Do = k.Od + k.Dlugosc;
                r.Wartosc = R;
                r.Granica = d.Parametry.PromienZerdzi;
                r.Opis = TekstKomunikatu(KomunikatPromienZerdzi,
                                         {std::to_string(k.Numer), LiczbaOpisu(R, 1),
                                          LiczbaOpisu(d.Parametry.PromienZerdzi, 1)});
                w.push_back(std::move(r));
            }
        }
        SprawdzZapisanyPromien(odc[i], k, w);
    }
}

} // namespace wg
