#include "ImportTerenu.h"

#include "entry/DaneOgolne.h"
#include "entry/Edycja.h"
#include "entry/Niewprowadzone.h"
#include "entry/RzedneKolizje.h"
#include "files/BladPliku.h"
#include "model/Liczby.h"
#include "model/RzedneZPomiaru.h"
#include "model/Wspolrzedne.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace wg {

namespace {

constexpr const char* BrakNaglowkaRzednych = "Najpierw wprowadź dane wejścia i wyjścia!";

std::string Metry(double v) { return FormatujLiczbe(v, 2, ','); }

// Names of a file for a message: „A”, „B”; or that there are none.
std::string Nazwy(const std::vector<std::string>& nazwy) {
    std::string s;
    for (const std::string& n : nazwy) s += (s.empty() ? "„" : ", „") + n + "”";
    return s.empty() ? TekstTerenuBrakNazw : s;
}

// The points of one source along the profile, before they are clipped to it.
struct TZrodlo {
    std::vector<TPunktTerenu> Punkty; // distance from the entry (m), levels
    std::vector<double> Odsuniecia;   // of each point from the line in plan (m), 0 on it
    // Levels the source holds exactly at the entry (0) and at the exit (the profile's
    // length): a section that covers them.
    std::optional<TKoniecTerenu> Wejscie, Wyjscie;
    // Where the source ends along the line: the exit in plan for plan sources.
    double Koniec = std::numeric_limits<double>::infinity();
    bool ZPlanu = false;
    bool ZProjektowanym = false;
    // The line in plan (metres, the file's axis order) and the survey points near it.
    std::optional<TPunktPlanu> WejsciePlanu, WyjsciePlanu;
    std::vector<TPunktPlanu> PunktyPlanu;
    bool OsieDxf = false; // x the easting, y the northing

    void Dodaj(const TPunktTerenu& p, double odsuniecie = 0.0) {
        Punkty.push_back(p);
        Odsuniecia.push_back(odsuniecie);
    }
};

// The line the plan points are projected onto, in metres.
struct TLinia {
    TPunktPlanu Wejscie, Wyjscie;
};

// The entry and the exit given (in the file's unit, metry metres each), else the first and
// the last survey point of the file (in metres).
TLinia LiniaPlanu(const TUstawieniaTerenu& u, double metry, const std::vector<TPunktPlanu>& punkty) {
    std::optional<TPunktPlanu> we, wy;
    if (u.Wejscie) we = TPunktPlanu{u.Wejscie->X * metry, u.Wejscie->Y * metry, 0.0};
    if (u.Wyjscie) wy = TPunktPlanu{u.Wyjscie->X * metry, u.Wyjscie->Y * metry, 0.0};
    if (!we && !punkty.empty()) we = TPunktPlanu{punkty.front().X, punkty.front().Y, 0.0};
    if (!wy && !punkty.empty()) wy = TPunktPlanu{punkty.back().X, punkty.back().Y, 0.0};
    if (!we || !wy) throw BladPliku(KomunikatTerenuBrakWejscia);
    if (we->X == wy->X && we->Y == wy->Y) throw BladPliku(KomunikatTerenuPlan);
    return {*we, *wy};
}

// The line a plan source was projected onto, for the crossing's coordinates.
void ZapamietajLinie(TZrodlo& z, const TLinia& l) {
    z.WejsciePlanu = l.Wejscie;
    z.WyjsciePlanu = l.Wyjscie;
}

// Survey points projected: those within the tolerance, at their distance along the line;
// those lying by the line between its ends are kept for the plan.
void DodajRzut(TZrodlo& z, const std::vector<TPunktPlanu>& punkty, const TLinia& l, double odsuniecie, int& zaDaleko) {
    const TRzutPunktow r = RzutujNaLinie(punkty, l.Wejscie, l.Wyjscie, odsuniecie);
    zaDaleko += r.PozaOdsunieciem;
    for (size_t i = 0; i < r.Punkty.size(); ++i) z.Dodaj(r.Punkty[i], r.Odsuniecia[i]);
    ZapamietajLinie(z, l);
    const double dx = l.Wyjscie.X - l.Wejscie.X, dy = l.Wyjscie.Y - l.Wejscie.Y, d = std::hypot(dx, dy);
    if (!(d > 0)) return;
    for (const TPunktPlanu& p : punkty) {
        if (z.PunktyPlanu.size() >= NajwiecejPunktowPomiaru) break;
        const double ax = p.X - l.Wejscie.X, ay = p.Y - l.Wejscie.Y;
        const double t = (ax * dx + ay * dy) / d, bok = std::abs(ax * dy - ay * dx) / d;
        if (bok <= odsuniecie + 1e-6 && t >= -odsuniecie && t <= d + odsuniecie && std::isfinite(p.Z)) z.PunktyPlanu.push_back(p);
    }
}

// Points lying on the line (crossings): their distance from the entry.
void DodajNaLinii(TZrodlo& z, const std::vector<TPunktPlanu>& punkty, const TLinia& l) {
    const double dx = l.Wyjscie.X - l.Wejscie.X, dy = l.Wyjscie.Y - l.Wejscie.Y;
    const double d = std::hypot(dx, dy);
    for (const TPunktPlanu& p : punkty)
        z.Dodaj({((p.X - l.Wejscie.X) * dx + (p.Y - l.Wejscie.Y) * dy) / d, p.Z, std::nullopt});
}

std::string Luki(const std::vector<std::pair<double, double>>& luki) {
    std::string s;
    for (const auto& [od, ku] : luki) {
        if (!s.empty()) s += ", ";
        s += TekstKomunikatu(TekstTerenuOdcinekLinii, {Metry(od), Metry(ku)});
    }
    return s;
}

void DodajPrzekroj(TZrodlo& z, const TPrzekrojSiatki& p, const std::string& nazwa, TPodgladTerenu& podglad) {
    for (const TPunktTerenu& q : p.Punkty) z.Dodaj(q);
    if (p.PoziomWejscia) z.Wejscie = TKoniecTerenu{*p.PoziomWejscia, std::nullopt};
    if (!p.Luki.empty())
        podglad.Uwagi.push_back(TekstKomunikatu(KomunikatTerenuPozaPowierzchnia, {nazwa, Luki(p.Luki)}));
}

void UwagaDlugosci(const TLinia& l, double dlugoscProfilu, TPodgladTerenu& p) {
    const double plan = std::hypot(l.Wyjscie.X - l.Wejscie.X, l.Wyjscie.Y - l.Wejscie.Y);
    if (dlugoscProfilu > 0.0 && DlugoscNiezgodna(plan, dlugoscProfilu))
        p.Uwagi.push_back(TekstKomunikatu(KomunikatTerenuDlugosc, {Metry(plan), Metry(dlugoscProfilu)}));
}

double DlugoscLinii(const TLinia& l) { return std::hypot(l.Wyjscie.X - l.Wejscie.X, l.Wyjscie.Y - l.Wejscie.Y); }

// ---- Text listings -------------------------------------------------------------------

TZrodlo ZTekstu(const TTekstTerenu& t, const TUstawieniaTerenu& u, double dlugoscProfilu, TPodgladTerenu& p) {
    TZrodlo z;
    p.PominieteLinie = t.PominieteLinie;
    if (u.Forma == TFormaTekstu::Pomiar) {
        const std::vector<TPunktPlanu> punkty = PunktyPomiaru(t, u.Kolumny);
        const TLinia l = LiniaPlanu(u, 1.0, punkty);
        p.Odczytane = static_cast<int>(punkty.size());
        DodajRzut(z, punkty, l, u.Odsuniecie, p.ZaDaleko);
        if (z.Punkty.empty()) throw BladPliku(KomunikatTerenuNicNaLinii);
        UwagaDlugosci(l, dlugoscProfilu, p);
        z.ZPlanu = true;
        z.Koniec = DlugoscLinii(l);
        return z;
    }
    for (const TPunktTerenu& q : PunktyProfilu(t, u.Kolumny)) z.Dodaj(q);
    p.Odczytane = static_cast<int>(z.Punkty.size());
    z.ZProjektowanym = u.Kolumny.Projektowany >= 0;
    // The ends' levels where the listing's section runs across them.
    std::vector<TStacja> istn, proj;
    for (const TPunktTerenu& q : z.Punkty) {
        istn.push_back({q.Odleglosc, q.TerenIstniejacy});
        proj.push_back({q.Odleglosc, q.TerenProjektowany.value_or(q.TerenIstniejacy)});
    }
    auto Po = [](std::vector<TStacja>& v) {
        std::stable_sort(v.begin(), v.end(), [](const TStacja& a, const TStacja& b) { return a.Kilometraz < b.Kilometraz; });
    };
    Po(istn);
    Po(proj);
    auto Koniec = [&](double e) -> std::optional<TKoniecTerenu> {
        const std::optional<double> i = PoziomPrzekroju(istn, e);
        if (!i) return std::nullopt;
        return TKoniecTerenu{*i, z.ZProjektowanym ? PoziomPrzekroju(proj, e) : std::nullopt};
    };
    z.Wejscie = Koniec(0.0);
    if (dlugoscProfilu > 0.0) z.Wyjscie = Koniec(dlugoscProfilu);
    return z;
}

// ---- LandXML -------------------------------------------------------------------------

std::vector<TStacja> Stacje(const std::vector<TPunktTerenu>& punkty) {
    std::vector<TStacja> s;
    for (const TPunktTerenu& q : punkty) s.push_back({q.Odleglosc, q.TerenIstniejacy});
    std::stable_sort(s.begin(), s.end(), [](const TStacja& a, const TStacja& b) { return a.Kilometraz < b.Kilometraz; });
    return s;
}

// One named source of a LandXML file as a section along the profile (distance, level):
// a profile surface of the alignment, or a TIN surface cut along the line.
struct TZrodloXml {
    const TPowierzchniaXml* Profil = nullptr;
    const TPowierzchniaTin* Tin = nullptr;
    const TPunktyXml* Punkty = nullptr;
};

TZrodloXml ZnajdzXml(const TLandXml& x, const TTrasaXml* trasa, const std::string& nazwa) {
    if (trasa)
        for (const TPowierzchniaXml& p : trasa->Powierzchnie)
            if (p.Nazwa == nazwa) return {&p, nullptr, nullptr};
    for (const TPowierzchniaTin& p : x.Powierzchnie)
        if (p.Nazwa == nazwa) return {nullptr, &p, nullptr};
    for (const TPunktyXml& g : x.GrupyPunktow)
        if (g.Nazwa == nazwa) return {nullptr, nullptr, &g};
    std::vector<std::string> nazwy;
    if (trasa)
        for (const TPowierzchniaXml& p : trasa->Powierzchnie) nazwy.push_back(p.Nazwa);
    for (const TPowierzchniaTin& p : x.Powierzchnie) nazwy.push_back(p.Nazwa);
    for (const TPunktyXml& g : x.GrupyPunktow) nazwy.push_back(g.Nazwa);
    throw BladPliku(TekstKomunikatu(KomunikatTerenuPowierzchnia, {nazwa, Nazwy(nazwy)}));
}

// The section of a profile surface or a TIN: distance from the entry and level, sorted;
// with the levels at the entry and at the exit where it covers them.
struct TPrzekrojXml {
    std::vector<TStacja> Stacje;
    std::optional<double> Wejscie, Wyjscie;
};

TPrzekrojXml PrzekrojXml(const TZrodloXml& z, const TUstawieniaTerenu& u, double dlugosc,
                         const std::optional<TLinia>& linia, TPodgladTerenu& p) {
    TPrzekrojXml w;
    if (z.Profil) {
        if (z.Profil->Punkty.empty()) throw BladPliku(KomunikatTerenuBrakDanych);
        double start = z.Profil->Punkty.front().Kilometraz;
        for (const TStacja& s : z.Profil->Punkty) start = std::min(start, s.Kilometraz);
        const double kilometraz = u.KilometrazWejscia.value_or(start);
        for (const TStacja& s : z.Profil->Punkty) w.Stacje.push_back({s.Kilometraz - kilometraz, s.Rzedna});
        std::stable_sort(w.Stacje.begin(), w.Stacje.end(),
                         [](const TStacja& a, const TStacja& b) { return a.Kilometraz < b.Kilometraz; });
        w.Wejscie = PoziomPrzekroju(w.Stacje, 0.0);
        if (dlugosc > 0.0) w.Wyjscie = PoziomPrzekroju(w.Stacje, dlugosc);
        return w;
    }
    const TPrzekrojSiatki s = PrzekrojSiatki(z.Tin->Siatka, linia->Wejscie, linia->Wyjscie);
    TZrodlo pomocnicze;
    std::vector<TPunktTerenu> punkty = s.Punkty;
    // Breaklines of a surface without faces are cut as lines.
    DodajNaLinii(pomocnicze, PrzecieciaLinii3D(z.Tin->Linie, linia->Wejscie, linia->Wyjscie), *linia);
    punkty.insert(punkty.end(), pomocnicze.Punkty.begin(), pomocnicze.Punkty.end());
    if (!s.Luki.empty() && !z.Tin->Siatka.Trojkaty.empty())
        p.Uwagi.push_back(TekstKomunikatu(KomunikatTerenuPozaPowierzchnia, {z.Tin->Nazwa, Luki(s.Luki)}));
    w.Stacje = Stacje(punkty);
    w.Wejscie = s.PoziomWejscia;
    const double l = DlugoscLinii(*linia);
    if (s.PoziomWyjscia && (dlugosc <= 0.0 || std::abs(dlugosc - l) <= 1e-6)) w.Wyjscie = s.PoziomWyjscia;
    else if (dlugosc > 0.0 && dlugosc < l && !z.Tin->Siatka.Trojkaty.empty())
        w.Wyjscie = PoziomPrzekroju(w.Stacje, dlugosc);
    return w;
}

TZrodlo ZLandXml(const TLandXml& x, const TUstawieniaTerenu& u, double dlugoscProfilu, TPodgladTerenu& p) {
    if (x.BezJednostek) p.Uwagi.push_back(KomunikatTerenuXmlBezJednostek);
    const TTrasaXml* trasa = nullptr;
    if (!u.Trasa.empty()) {
        for (const TTrasaXml& t : x.Trasy)
            if (t.Nazwa == u.Trasa) {
                trasa = &t;
                break;
            }
        if (!trasa) {
            std::vector<std::string> nazwy;
            for (const TTrasaXml& t : x.Trasy) nazwy.push_back(t.Nazwa);
            throw BladPliku(TekstKomunikatu(KomunikatTerenuTrasa, {u.Trasa, Nazwy(nazwy)}));
        }
    } else {
        for (const TTrasaXml& t : x.Trasy)
            if (!t.Powierzchnie.empty()) {
                trasa = &t;
                break;
            }
    }
    // The source named, or the first there is: a profile surface, a TIN, survey points.
    TZrodloXml istn;
    if (!u.Powierzchnia.empty()) istn = ZnajdzXml(x, trasa, u.Powierzchnia);
    else if (trasa && !trasa->Powierzchnie.empty()) istn.Profil = &trasa->Powierzchnie.front();
    else if (!x.Powierzchnie.empty()) istn.Tin = &x.Powierzchnie.front();
    else if (!x.GrupyPunktow.empty()) istn.Punkty = &x.GrupyPunktow.front();
    else throw BladPliku(KomunikatTerenuBrakDanych);
    TZrodloXml proj;
    if (!u.PowierzchniaProjektowana.empty()) {
        proj = ZnajdzXml(x, trasa, u.PowierzchniaProjektowana);
        // Survey points are no design surface: the surfaces that can be are named.
        if (proj.Punkty) {
            std::vector<std::string> nazwy;
            if (trasa)
                for (const TPowierzchniaXml& q : trasa->Powierzchnie) nazwy.push_back(q.Nazwa);
            for (const TPowierzchniaTin& q : x.Powierzchnie) nazwy.push_back(q.Nazwa);
            throw BladPliku(TekstKomunikatu(KomunikatTerenuPowierzchnia, {u.PowierzchniaProjektowana, Nazwy(nazwy)}));
        }
    }

    TZrodlo z;
    std::optional<TLinia> linia;
    if (!istn.Profil || (proj.Tin != nullptr)) {
        linia = LiniaPlanu(u, x.Jednostka, istn.Punkty ? istn.Punkty->Punkty : std::vector<TPunktPlanu>{});
        ZapamietajLinie(z, *linia);
        UwagaDlugosci(*linia, dlugoscProfilu, p);
        z.ZPlanu = !istn.Profil;
        if (z.ZPlanu) z.Koniec = DlugoscLinii(*linia);
    }
    if (istn.Punkty) {
        p.Odczytane = static_cast<int>(istn.Punkty->Punkty.size());
        DodajRzut(z, istn.Punkty->Punkty, *linia, u.Odsuniecie, p.ZaDaleko);
        if (z.Punkty.empty()) throw BladPliku(KomunikatTerenuNicNaLinii);
    } else {
        const TPrzekrojXml s = PrzekrojXml(istn, u, dlugoscProfilu, linia, p);
        if (s.Wejscie) z.Wejscie = TKoniecTerenu{*s.Wejscie, std::nullopt};
        if (s.Wyjscie) z.Wyjscie = TKoniecTerenu{*s.Wyjscie, std::nullopt};
        if (!proj.Profil && !proj.Tin) {
            for (const TStacja& q : s.Stacje) z.Dodaj({q.Kilometraz, q.Rzedna, std::nullopt});
        } else {
            // Both sections at the union of their distances.
            const TPrzekrojXml d = PrzekrojXml(proj, u, dlugoscProfilu, linia, p);
            for (const TPunktTerenu& q : PunktyPowierzchni(s.Stacje, &d.Stacje, 0.0)) z.Dodaj(q);
            z.ZProjektowanym = true;
            if (z.Wejscie) z.Wejscie->Projektowany = d.Wejscie;
            if (z.Wyjscie) z.Wyjscie->Projektowany = d.Wyjscie;
        }
        p.Odczytane = static_cast<int>(z.Punkty.size());
        if (z.Punkty.empty()) throw BladPliku(z.ZPlanu ? KomunikatTerenuNicNaLinii : KomunikatTerenuBrakDanych);
    }
    if (istn.Punkty && (proj.Profil || proj.Tin)) {
        const TPrzekrojXml d = PrzekrojXml(proj, u, dlugoscProfilu, linia, p);
        for (TPunktTerenu& q : z.Punkty) q.TerenProjektowany = PoziomPrzekroju(d.Stacje, q.Odleglosc);
        z.ZProjektowanym = true;
    }
    return z;
}

// ---- DXF -----------------------------------------------------------------------------

TZrodlo ZDxf(const TDxfTerenu& d, const TUstawieniaTerenu& u, double dlugoscProfilu, TPodgladTerenu& p) {
    // The layers taken.
    std::vector<bool> wybrana(d.Warstwy.size(), !u.Warstwy.has_value());
    if (u.Warstwy) {
        for (const std::string& n : *u.Warstwy) {
            const auto w = std::find_if(d.Warstwy.begin(), d.Warstwy.end(), [&](const TWarstwaDxf& x) { return x.Nazwa == n; });
            if (w == d.Warstwy.end()) {
                std::vector<std::string> nazwy;
                for (const TWarstwaDxf& x : d.Warstwy) nazwy.push_back(x.Nazwa);
                throw BladPliku(TekstKomunikatu(KomunikatTerenuWarstwa, {n, Nazwy(nazwy)}));
            }
            wybrana[static_cast<size_t>(w - d.Warstwy.begin())] = true;
        }
    }
    auto Wzieta = [&](const std::vector<int>& warstwy, size_t i) {
        return i < warstwy.size() && warstwy[i] >= 0 && static_cast<size_t>(warstwy[i]) < wybrana.size() &&
               wybrana[static_cast<size_t>(warstwy[i])];
    };

    // The unit: what the user chose, else what the drawing declares.
    const TJednostkaDxf& j = d.Jednostka;
    if (!u.Jednostka) {
        if (j.Nieustalona) throw BladPliku(KomunikatTerenuDxfImperialny);
        if (!j.Kod) p.Uwagi.push_back(KomunikatTerenuDxfBezJednostki);
        else if (*j.Kod == 2 || *j.Kod == 21)
            p.Uwagi.push_back(TekstKomunikatu(KomunikatTerenuDxfStopy, {OpisJednostkiDxf(*j.Kod)}));
        else if (*j.Kod != 6) p.Uwagi.push_back(TekstKomunikatu(KomunikatTerenuDxfJednostka, {OpisJednostkiDxf(*j.Kod)}));
    }
    const double metry = u.Jednostka.value_or(j.Metry);
    auto Metryczny = [&](TPunktPlanu q) {
        q = {q.X * metry, q.Y * metry, q.Z * metry};
        if (!RzednaTerenuWZakresie(q.Z)) throw BladPliku(TekstKomunikatu(KomunikatTerenuRzedna, {Metry(q.Z)}));
        return q;
    };

    std::vector<TPunktPlanu> punkty;
    for (size_t i = 0; i < d.Punkty.size(); ++i)
        if (Wzieta(d.WarstwyPunktow, i)) punkty.push_back(Metryczny(d.Punkty[i]));
    // 3D lines: cut where they cross the line; their vertices are survey points too.
    std::vector<TLinia3D> linie;
    for (size_t i = 0; i < d.Linie3D.size(); ++i) {
        if (!Wzieta(d.WarstwyLinii, i)) continue;
        TLinia3D l{{}, d.Linie3D[i].Zamknieta};
        for (const TPunktPlanu& q : d.Linie3D[i].Wierzcholki) l.Wierzcholki.push_back(Metryczny(q));
        linie.push_back(std::move(l));
    }
    std::vector<TPunktPlanu> wierzcholki;
    for (const TLinia3D& l : linie) wierzcholki.insert(wierzcholki.end(), l.Wierzcholki.begin(), l.Wierzcholki.end());
    // 2D lines at elevation 0 are frames and construction lines, unless their layer was chosen.
    std::vector<TWarstwica> warstwice;
    int zerowe = 0;
    for (size_t i = 0; i < d.Warstwice.size(); ++i) {
        if (!Wzieta(d.WarstwyWarstwic, i)) continue;
        const TWarstwica& w = d.Warstwice[i];
        if (w.Rzedna == 0.0 && !u.Warstwy) {
            ++zerowe;
            continue;
        }
        TWarstwica m{w.Rzedna * metry, {}, w.Zamknieta};
        if (!RzednaTerenuWZakresie(m.Rzedna)) throw BladPliku(TekstKomunikatu(KomunikatTerenuRzedna, {Metry(m.Rzedna)}));
        for (const TPunktPlanu& q : w.Wierzcholki) m.Wierzcholki.push_back({q.X * metry, q.Y * metry, 0.0});
        warstwice.push_back(std::move(m));
    }
    std::vector<uint32_t> trojkaty;
    for (size_t i = 0; i < d.Siatka.Trojkaty.size(); ++i)
        if (Wzieta(d.WarstwyTrojkatow, i)) trojkaty.push_back(static_cast<uint32_t>(i));
    const bool tylkoZerowe = zerowe > 0 && warstwice.empty();
    if (punkty.empty() && linie.empty() && warstwice.empty() && trojkaty.empty())
        throw BladPliku(tylkoZerowe ? KomunikatTerenuWarstwiceZero : KomunikatTerenuBrakDanych);
    if (tylkoZerowe) p.Uwagi.push_back(KomunikatTerenuWarstwiceZero);

    TZrodlo z;
    z.ZPlanu = true;
    z.OsieDxf = true;
    const TLinia l = LiniaPlanu(u, metry, punkty);
    ZapamietajLinie(z, l);
    z.Koniec = DlugoscLinii(l);
    DodajRzut(z, punkty, l, u.Odsuniecie, p.ZaDaleko);
    DodajRzut(z, wierzcholki, l, u.Odsuniecie, p.ZaDaleko);
    const std::vector<TPunktPlanu> przeciecia = PrzecieciaWarstwic(warstwice, l.Wejscie, l.Wyjscie);
    const std::vector<TPunktPlanu> ciecia = PrzecieciaLinii3D(linie, l.Wejscie, l.Wyjscie);
    DodajNaLinii(z, przeciecia, l);
    DodajNaLinii(z, ciecia, l);
    size_t wPrzekroju = 0;
    if (!trojkaty.empty()) {
        TSiatkaTerenu przeliczona;
        const TSiatkaTerenu* siatka = &d.Siatka;
        if (metry != 1.0) {
            for (const TPunktPlanu& q : d.Siatka.Wierzcholki) przeliczona.Wierzcholki.push_back(Metryczny(q));
            przeliczona.Trojkaty = d.Siatka.Trojkaty;
            siatka = &przeliczona;
        }
        const TPrzekrojSiatki s = PrzekrojSiatki(*siatka, trojkaty, l.Wejscie, l.Wyjscie);
        wPrzekroju = s.Punkty.size();
        DodajPrzekroj(z, s, "3DFACE", p);
        if (s.PoziomWyjscia && (dlugoscProfilu <= 0.0 || std::abs(dlugoscProfilu - z.Koniec) <= 1e-6))
            z.Wyjscie = TKoniecTerenu{*s.PoziomWyjscia, std::nullopt};
    }
    p.Odczytane = static_cast<int>(punkty.size() + wierzcholki.size() + przeciecia.size() + ciecia.size() + wPrzekroju);
    if (z.Punkty.empty()) throw BladPliku(KomunikatTerenuNicNaLinii);
    UwagaDlugosci(l, dlugoscProfilu, p);
    return z;
}

// The level at an end: what the source holds there exactly, else the nearest point within
// the tolerance (in plan for survey points, along the profile for a profile's points).
std::optional<TKoniecTerenu> PoziomKonca(const TZrodlo& z, const std::optional<TKoniecTerenu>& dokladny, double e,
                                         double tolerancja) {
    if (dokladny) return dokladny;
    std::optional<TKoniecTerenu> w;
    double najblizej = std::numeric_limits<double>::infinity();
    for (size_t i = 0; i < z.Punkty.size(); ++i) {
        const TPunktTerenu& q = z.Punkty[i];
        const double o = std::hypot(q.Odleglosc - e, z.Odsuniecia[i]);
        if (o <= tolerancja + 1e-9 && o < najblizej && std::isfinite(q.TerenIstniejacy)) {
            najblizej = o;
            w = TKoniecTerenu{q.TerenIstniejacy, q.TerenProjektowany};
        }
    }
    return w;
}

} // namespace

TPodgladTerenu PrzygotujTeren(const TDaneTerenu& dane, const TUstawieniaTerenu& u, double dlugoscProfilu) {
    TPodgladTerenu p;
    TZrodlo z;
    if (const auto* t = std::get_if<TTekstTerenu>(&dane)) z = ZTekstu(*t, u, dlugoscProfilu, p);
    else if (const auto* x = std::get_if<TLandXml>(&dane)) z = ZLandXml(*x, u, dlugoscProfilu, p);
    else z = ZDxf(std::get<TDxfTerenu>(dane), u, dlugoscProfilu, p);
    p.ZProjektowanym = z.ZProjektowanym;
    p.Przerzedzanie = u.Przerzedzenie > 0.0 || u.OdstepMin > 0.0;
    if (z.WejsciePlanu && z.WyjsciePlanu) {
        // The geodetic order: a DXF's x is the easting (Y), its y the northing (X).
        const auto g = [&](const TPunktPlanu& q) {
            return z.OsieDxf ? TPunktGeodezyjny{q.Y, q.X} : TPunktGeodezyjny{q.X, q.Y};
        };
        TPlanTerenu plan{g(*z.WejsciePlanu), g(*z.WyjsciePlanu), {}, u.Uklad};
        for (const TPunktPlanu& q : z.PunktyPlanu) {
            const TPunktGeodezyjny x = g(q);
            plan.Punkty.push_back({x.X, x.Y, q.Z});
        }
        if (std::isfinite(plan.Wejscie.X) && std::isfinite(plan.Wejscie.Y) && std::isfinite(plan.Wyjscie.X) &&
            std::isfinite(plan.Wyjscie.Y))
            p.Plan = std::move(plan);
    }

    // The profile runs from the entry to the exit; plan sources also end at the exit in plan.
    const double koniec = std::min(dlugoscProfilu > 0.0 ? dlugoscProfilu : std::numeric_limits<double>::infinity(),
                                   z.Koniec);
    if (u.Konce && dlugoscProfilu > 0.0) {
        // Survey points within the tolerance of an end in plan; a profile's points only at it.
        const double tolerancja = z.ZPlanu ? u.Odsuniecie : OdstepScalania;
        p.Wejscie = PoziomKonca(z, z.Wejscie, 0.0, tolerancja);
        if (dlugoscProfilu <= z.Koniec + TolerancjaOdleglosci)
            p.Wyjscie = PoziomKonca(z, z.Wyjscie, dlugoscProfilu, tolerancja);
        // Where the source has no design level, the end's design level follows its rule.
        if (!z.ZProjektowanym) {
            if (p.Wejscie) p.Wejscie->Projektowany.reset();
            if (p.Wyjscie) p.Wyjscie->Projektowany.reset();
        }
        for (auto* k : {&p.Wejscie, &p.Wyjscie})
            if (*k && (!RzednaTerenuWZakresie((*k)->Istniejacy) ||
                       !RzednaTerenuWZakresie((*k)->Projektowany.value_or((*k)->Istniejacy))))
                k->reset();
    }

    // Clipped to the profile; coordinates near the limits of a double can overflow in the
    // projection: such a point has no place on it either.
    std::vector<TPunktTerenu> punkty;
    for (TPunktTerenu q : z.Punkty) {
        const bool skonczony = std::isfinite(q.Odleglosc) && std::isfinite(q.TerenIstniejacy) &&
                               std::isfinite(q.TerenProjektowany.value_or(0.0));
        if (!skonczony || q.Odleglosc < -TolerancjaOdleglosci || q.Odleglosc > koniec + TolerancjaOdleglosci) {
            ++p.PozaPrzewiertem;
            continue;
        }
        q.Odleglosc = std::clamp(q.Odleglosc, 0.0, koniec);
        punkty.push_back(q);
    }
    const std::vector<TPunktTerenu> scalone = ScalPunkty(punkty);
    p.Polaczone = static_cast<int>(punkty.size() - scalone.size());
    std::vector<TPunktTerenu> rzadsze = PrzerzedzPunkty(scalone, u.Przerzedzenie);
    if (u.OdstepMin > 0.0)
        rzadsze = PrzerzedzOdstepem(rzadsze, u.OdstepMin,
                                    std::isfinite(koniec) ? koniec : std::numeric_limits<double>::max());
    p.Przerzedzone = static_cast<int>(scalone.size() - rzadsze.size());
    // A point at an end whose level it gives is not an ordinate as well: no double labels.
    for (const TPunktTerenu& q : rzadsze) {
        if ((p.Wejscie && q.Odleglosc < OdstepScalania) ||
            (p.Wyjscie && std::abs(q.Odleglosc - dlugoscProfilu) < OdstepScalania)) {
            ++p.NaKoncach;
            continue;
        }
        p.Rzedne.push_back({q.Odleglosc, q.TerenIstniejacy, q.TerenProjektowany.value_or(q.TerenIstniejacy)});
    }
    if (p.Rzedne.empty() && !p.Wejscie && !p.Wyjscie)
        throw BladPliku(z.ZPlanu ? KomunikatTerenuNicNaLinii : KomunikatTerenuBrakDanych);
    p.Pominiete = p.PozaPrzewiertem + p.ZaDaleko + p.Polaczone + p.Przerzedzone;
    return p;
}

double OdstepEtykiet(const std::vector<TRzedna>& rzedne, int skalaPozioma) {
    // Labels 38 units high stand at x − 5 and, for a differing existing level, at x + 36.
    const bool dwie = std::any_of(rzedne.begin(), rzedne.end(),
                                  [](const TRzedna& r) { return r.TerenIstniejacy != r.TerenProjektowany; });
    return (dwie ? 80.0 : 40.0) * skalaPozioma / 10000.0;
}

bool RzedneZaGesto(const std::vector<TRzedna>& rzedne, double dlugosc, double odstep) {
    double poprzednia = 0.0;
    for (const TRzedna& r : rzedne) {
        if (r.Odleglosc - poprzednia < odstep - 1e-9) return true;
        poprzednia = r.Odleglosc;
    }
    return !rzedne.empty() && dlugosc > 0.0 && dlugosc - poprzednia < odstep - 1e-9;
}

std::string TekstWczytania(const TPodgladTerenu& p, char separator) {
    const std::string liczba = LiczbaZRzeczownikiem(static_cast<long long>(p.Rzedne.size()), "rzędną", "rzędne",
                                                    "rzędnych");
    std::string s =
        p.Przerzedzanie
            ? TekstKomunikatu(KomunikatTerenuWczytanoPrzerzedzone,
                              {liczba, std::to_string(p.PozaPrzewiertem), std::to_string(p.ZaDaleko),
                               std::to_string(p.Polaczone), std::to_string(p.Przerzedzone)})
            : TekstKomunikatu(KomunikatTerenuWczytano, {liczba, std::to_string(p.PozaPrzewiertem),
                                                        std::to_string(p.ZaDaleko), std::to_string(p.Polaczone)});
    if (p.Wejscie) s += TekstKomunikatu(TekstTerenuWejscia, {FormatujLiczbe(p.Wejscie->Istniejacy, 2, separator)});
    if (p.Wyjscie) s += TekstKomunikatu(TekstTerenuWyjscia, {FormatujLiczbe(p.Wyjscie->Istniejacy, 2, separator)});
    return s;
}

namespace {
bool Wprowadz(TKontekst& k, const TPodgladTerenu& podglad, bool zastap);
} // namespace

bool WprowadzRzedneTerenu(TKontekst& k, const TPodgladTerenu& podglad, bool zastap) {
    return WykonajKrok(k, NazwaKrokuTerenu, [&] { return Wprowadz(k, podglad, zastap); });
}

namespace {

bool Wprowadz(TKontekst& k, const TPodgladTerenu& podglad, bool zastap) {
    if (k.Dokument.Odcinki.empty()) {
        k.Uzytkownik.Komunikat(BrakNaglowkaRzednych);
        return false;
    }
    std::vector<TRzedna>& lista = k.Dokument.Odcinki.front().Rzedne;
    if (zastap) lista.clear();
    // A new point at an existing ordinate gives it its levels; the rest are added. Only
    // the ordinates there were before are looked at, sorted as the list keeps them.
    const size_t byly = lista.size();
    for (const TRzedna& r : podglad.Rzedne) {
        const auto koniecStarych = lista.begin() + static_cast<std::ptrdiff_t>(byly);
        const auto za = std::lower_bound(lista.begin(), koniecStarych, r.Odleglosc,
                                         [](const TRzedna& a, double d) { return a.Odleglosc < d; });
        auto najblizsza = koniecStarych;
        for (auto it : {za, za == lista.begin() ? koniecStarych : za - 1}) {
            if (it == koniecStarych || !(std::abs(it->Odleglosc - r.Odleglosc) < OdstepScalania)) continue;
            if (najblizsza == koniecStarych ||
                std::abs(it->Odleglosc - r.Odleglosc) < std::abs(najblizsza->Odleglosc - r.Odleglosc))
                najblizsza = it;
        }
        if (najblizsza == koniecStarych) {
            lista.push_back(r);
            continue;
        }
        TRzedna& e = *najblizsza;
        if (podglad.ZProjektowanym) e.TerenProjektowany = r.TerenProjektowany;
        else if (e.TerenProjektowany == e.TerenIstniejacy) e.TerenProjektowany = r.TerenIstniejacy;
        e.TerenIstniejacy = r.TerenIstniejacy;
    }
    // Sorted once; a stable sort keeps an existing ordinate before a new one at its distance.
    std::stable_sort(lista.begin(), lista.end(),
                     [](const TRzedna& a, const TRzedna& b) { return a.Odleglosc < b.Odleglosc; });
    if (podglad.Wejscie) UstawTerenWezla(k, false, podglad.Wejscie->Istniejacy, podglad.Wejscie->Projektowany);
    if (podglad.Wyjscie) UstawTerenWezla(k, true, podglad.Wyjscie->Istniejacy, podglad.Wyjscie->Projektowany);
    if (podglad.Plan) {
        TRozszerzenia& r = k.Dokument.Rozszerzenia;
        if (!CzytajWspolrzedne(r))
            ZapiszWspolrzedne({podglad.Plan->Uklad, podglad.Plan->Wejscie, podglad.Plan->Wyjscie}, r);
        if (!podglad.Plan->Punkty.empty()) ZapiszPunktyPomiaru(podglad.Plan->Punkty, r);
    }
    const int c = static_cast<int>(lista.size());
    k.Panel.RzedNumer.Ustaw(c + 1, c + 1);
    DANE_updRzedNumerClick(k);
    RegenerujPoZmianie(k, true);
    k.Uzytkownik.Status(0, TekstWczytania(podglad, k.Separator));
    return true;
}

} // namespace

TOknoPliku OknoPlikuTerenu() {
    TOknoPliku o;
    o.Tytul = "Importuj rzędne terenu";
    o.Filtr = "Dane terenu (*.csv;*.txt;*.xml;*.dxf)|*.csv;*.txt;*.xml;*.dxf|Pliki tekstowe (*.csv;*.txt)|*.csv;*.txt|"
              "Pliki LandXML (*.xml)|*.xml|Rysunki DXF (*.dxf)|*.dxf";
    o.IndeksFiltru = 1;
    return o;
}

bool MENU_Plik_ImportujTerenClick(TKontekst& k, const FunkcjaDialoguTerenu& dialog) {
    if (k.Dokument.Odcinki.empty()) {
        k.Uzytkownik.Komunikat(BrakNaglowkaRzednych);
        return false;
    }
    // The panel shows the imported list afterwards: what was typed there goes in first.
    if (!WprowadzNiewprowadzone(k)) return false;
    const std::optional<std::string> plik = k.Uzytkownik.WybierzPlik(OknoPlikuTerenu());
    if (!plik) return false;
    TDaneTerenu dane;
    try {
        dane = WczytajDaneTerenu(*plik);
    } catch (const BladPliku& b) {
        k.Uzytkownik.Komunikat(KomunikatZPrzyczyna(b.what(), b.Szczegoly()));
        return false;
    }
    const std::optional<TWyborTerenu> wybor =
        dialog(dane, *plik, k.Dokument.Odcinki.front().Dlugosc, k.Dokument.SkalaPozioma);
    if (!wybor) return false;
    return WprowadzRzedneTerenu(k, wybor->Podglad, wybor->Zastap);
}

} // namespace wg
