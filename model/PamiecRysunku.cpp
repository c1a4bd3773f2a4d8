#include "PamiecRysunku.h"

#include "podstawa/Zaokraglanie.h"
#include "model/ZakresProfilu.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <optional>

namespace wg {

namespace {

uint64_t Bity(double v) { return std::bit_cast<uint64_t>(v); }

int32_t Przytnij(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// A run of the new list: elements kept from the old list (moved along x by Dx), or drawn
// anew into the scratch list.
struct TPrzebieg {
    bool Nowy;
    size_t Od;
    size_t Liczba;
    int64_t Dx;
};

class TPlan {
  public:
    void Stare(size_t od, size_t liczba, int64_t dx = 0) {
        if (liczba == 0) return;
        if (!p_.empty() && !p_.back().Nowy && p_.back().Dx == dx && p_.back().Od + p_.back().Liczba == od) {
            p_.back().Liczba += liczba;
            return;
        }
        p_.push_back({false, od, liczba, dx});
    }
    void Nowe(size_t od, size_t liczba) {
        if (liczba == 0) return;
        if (!p_.empty() && p_.back().Nowy && p_.back().Od + p_.back().Liczba == od) {
            p_.back().Liczba += liczba;
            return;
        }
        p_.push_back({true, od, liczba, 0});
    }
    const std::vector<TPrzebieg>& Przebiegi() const { return p_; }

  private:
    std::vector<TPrzebieg> p_;
};

// Draws into the scratch list and adds what was drawn to the plan; returns how much.
template <class F> uint32_t Narysuj(TPlan& plan, const GGrafika& nowa, F&& rysuj) {
    const size_t przed = nowa.Elementy.size();
    rysuj();
    const size_t liczba = nowa.Elementy.size() - przed;
    plan.Nowe(przed, liczba);
    return static_cast<uint32_t>(liczba);
}

// The pieces both lists share at the front and at the back: equal(n, s) compares new piece
// n with old piece s.
template <class Eq> void Wyrownaj(size_t stare, size_t nowe, Eq rowne, size_t& przod, size_t& tyl) {
    przod = 0;
    while (przod < stare && przod < nowe && rowne(przod, przod)) ++przod;
    tyl = 0;
    while (tyl < stare - przod && tyl < nowe - przod && rowne(nowe - 1 - tyl, stare - 1 - tyl)) ++tyl;
}

// One band of pieces: the old band starts at `poczatek` with `stare` pieces of
// liczbaStara(i) elements. Kept at the front and back, drawn in between. Returns the old
// band's length and fills the new pieces' counts.
template <class Eq, class Licz, class Rysuj>
size_t Pasmo(TPlan& plan, const GGrafika& nowa, size_t poczatek, size_t stare, size_t nowe, Eq rowne, Licz liczbaStara,
             Rysuj rysuj, std::vector<uint8_t>* liczby) {
    size_t przod = 0, tyl = 0;
    Wyrownaj(stare, nowe, rowne, przod, tyl);
    std::vector<uint8_t> noweLiczby;
    if (liczby) noweLiczby.reserve(nowe);
    size_t pozycja = poczatek;
    for (size_t i = 0; i < przod; ++i) {
        const size_t n = liczbaStara(i);
        plan.Stare(pozycja, n);
        pozycja += n;
        if (liczby) noweLiczby.push_back(static_cast<uint8_t>(n));
    }
    for (size_t i = przod; i < stare - tyl; ++i) pozycja += liczbaStara(i);
    for (size_t i = przod; i < nowe - tyl; ++i) {
        const uint32_t n = Narysuj(plan, nowa, [&] { rysuj(i); });
        if (liczby) noweLiczby.push_back(static_cast<uint8_t>(n));
    }
    for (size_t i = stare - tyl; i < stare; ++i) {
        const size_t n = liczbaStara(i);
        plan.Stare(pozycja, n);
        pozycja += n;
        if (liczby) noweLiczby.push_back(static_cast<uint8_t>(n));
    }
    if (liczby) *liczby = std::move(noweLiczby);
    return pozycja - poczatek;
}

// Moving a piece along x gives what drawing it there gives when no coordinate meets the
// 32-bit bounds, before or after (there the builders clamp).
bool MoznaPrzesunac(const std::vector<GElement>& lista, size_t od, size_t liczba, int64_t dx) {
    constexpr double Min = std::numeric_limits<int32_t>::min();
    constexpr double Max = std::numeric_limits<int32_t>::max();
    for (size_t i = od; i < od + liczba; ++i) {
        const GElement& e = lista[i];
        if (e.MaOdrebnePointy) return false;
        for (const DPunkt& p : e.Punkty) {
            const double x = p.x + static_cast<double>(dx);
            if (!(p.x > Min && p.x < Max && x > Min && x < Max)) return false;
        }
    }
    return true;
}

void Przesun(GElement& e, int64_t dx) {
    const double d = static_cast<double>(dx);
    for (DPunkt& p : e.Punkty) p.x += d;
    e.MinX = static_cast<int32_t>(e.MinX + dx);
    e.MaxX = static_cast<int32_t>(e.MaxX + dx);
}

// Rewrites `lista` in place by the plan: kept runs move to their new places (left moves
// from the front, right moves from the back, so that none overwrites a run still to move),
// then the drawn runs are moved in and the moved runs shifted. `zDawnej` gets, for every
// new position, the old position of an element that is there unchanged (else Brak).
// Returns false when the list came out element for element as it was.
bool Zastosuj(std::vector<GElement>& lista, std::vector<GElement>& nowe, const std::vector<TPrzebieg>& plan,
              std::vector<uint32_t>& zDawnej) {
    std::vector<size_t> cel(plan.size());
    size_t n = 0;
    bool zmiana = false;
    for (size_t i = 0; i < plan.size(); ++i) {
        cel[i] = n;
        n += plan[i].Liczba;
        zmiana = zmiana || (!plan[i].Nowy && (cel[i] != plan[i].Od || plan[i].Dx != 0));
    }
    zmiana = zmiana || n != lista.size();
    // Pieces drawn again often come out the same (the table's edges, the legend).
    for (size_t i = 0; i < plan.size() && !zmiana; ++i)
        if (plan[i].Nowy)
            zmiana = !std::equal(nowe.begin() + static_cast<ptrdiff_t>(plan[i].Od),
                                 nowe.begin() + static_cast<ptrdiff_t>(plan[i].Od + plan[i].Liczba),
                                 lista.begin() + static_cast<ptrdiff_t>(cel[i]));
    if (n > lista.size()) lista.resize(n);
    for (size_t i = 0; i < plan.size(); ++i) {
        const TPrzebieg& r = plan[i];
        if (!r.Nowy && cel[i] < r.Od)
            for (size_t t = 0; t < r.Liczba; ++t) lista[cel[i] + t] = std::move(lista[r.Od + t]);
    }
    for (size_t i = plan.size(); i-- > 0;) {
        const TPrzebieg& r = plan[i];
        if (!r.Nowy && cel[i] > r.Od)
            for (size_t t = r.Liczba; t-- > 0;) lista[cel[i] + t] = std::move(lista[r.Od + t]);
    }
    zDawnej.assign(n, GIndeksGranic::Brak);
    for (size_t i = 0; i < plan.size(); ++i) {
        const TPrzebieg& r = plan[i];
        if (r.Nowy) {
            std::move(nowe.begin() + static_cast<ptrdiff_t>(r.Od), nowe.begin() + static_cast<ptrdiff_t>(r.Od + r.Liczba),
                      lista.begin() + static_cast<ptrdiff_t>(cel[i]));
        } else if (r.Dx != 0) {
            for (size_t t = 0; t < r.Liczba; ++t) Przesun(lista[cel[i] + t], r.Dx);
        } else {
            for (size_t t = 0; t < r.Liczba; ++t) zDawnej[cel[i] + t] = static_cast<uint32_t>(r.Od + t);
        }
    }
    lista.resize(n);
    return zmiana;
}

} // namespace

void TPamiecRysunku::Zapomnij() { *this = TPamiecRysunku(); }

TPamiecRysunku::TKluczOdcinka TPamiecRysunku::KluczOdcinka(const TOdcinek& s, bool oslona, bool pierwszy, bool caly) {
    TKluczOdcinka k;
    k.Liczby = {Bity(s.Dlugosc),
                Bity(s.KatPoczatku),
                Bity(s.KatKonca),
                Bity(s.Promien),
                Bity(s.WezelPoczatkowy.OsRury),
                Bity(s.WezelKoncowy.OsRury),
                Bity(s.WezelPoczatkowy.ZaglebienieOsi),
                Bity(s.WezelKoncowy.ZaglebienieOsi),
                Bity(s.SrednicaZewnetrzna),
                Bity(s.SrednicaOslony)};
    k.Rodzaj = s.Rodzaj == RodzajProsty ? 1 : s.Rodzaj == RodzajKrzywy ? 2 : 0;
    k.KatRosnie = s.KatRosnie;
    k.Oslona = oslona;
    k.Pierwszy = pierwszy;
    k.Caly = caly;
    return k;
}

void TPamiecRysunku::Regeneruj(TDokument& d, const TSrodowiskoGeneracji& s) {
    GGrafika& lista = d.GrafikaProfilu;
    GGrafika nowa;
    TKontekstGeneracji k(d, nowa, s);
    const TOgolne ogolne{Bity(k.PoziomPorownawczy), k.SkalaPozioma, k.SkalaPionowa, k.PoczatekY,
                         k.Opcje,                   k.Separator,    &k.Miernik};
    // What the memory knows is of this list, drawn with these scales, level and options.
    const bool wazna = znacznik_ != 0 && lista.Generacja.Wartosc == znacznik_ && lista.Elementy.size() == liczba_ &&
                       ogolne == ogolne_;
    if (!wazna) Zapomnij();
    ogolne_ = ogolne;

    TPlan plan;
    size_t pozycja = 0; // in the old list
    pozycja += legenda_;
    legenda_ = Narysuj(plan, nowa, [&] { NarysujLegende(k); });

    k.OdlegloscNarastajaca = 0.0;
    k.PoczatekX = Przytnij(int64_t{k.PoczatekX} + SzerokoscLegendy);
    TOdcinki& odc = d.Odcinki;
    if (odc.empty()) {
        teren_.clear();
        liczbyTerenu_.clear();
        kolizje_.clear();
        rzedne_.clear();
        liczbyPoziomow_.clear();
        odcinki_.clear();
        wodyIOpisy_ = krawedzie_ = pionowe_ = zakonczenie_ = 0;
    } else {
        if (!k.ZaglebieniaZDanych) WyznaczZaglebienia(odc);
        std::optional<TOdcinek> kopia;
        const TOdcinek& H = NaglowekRysunku(odc.front(), kopia);
        const TGeometriaNaglowka g(k, H);

        // Terrain, a piece per pair of neighbouring points.
        {
            const auto& T = g.Teren;
            auto rowne = [&](const TPunktProfilu& a, const TPunktProfilu& b) {
                return a.x == b.x && a.yp == b.yp && a.yi == b.yi;
            };
            const size_t stare = teren_.empty() ? 0 : teren_.size() - 1;
            pozycja += Pasmo(
                plan, nowa, pozycja, stare, T.size() - 1,
                [&](size_t n, size_t st) { return rowne(T[n], teren_[st]) && rowne(T[n + 1], teren_[st + 1]); },
                [&](size_t i) -> size_t { return liczbyTerenu_[i]; }, [&](size_t j) { RysujTeren(k, g, j); },
                &liczbyTerenu_);
            teren_ = T;
        }
        pozycja += wodyIOpisy_;
        wodyIOpisy_ = Narysuj(plan, nowa, [&] { RysujWodyIOpisy(k, g); });

        // Collisions, five elements each.
        {
            std::vector<TKolizjaRysunku> nowe;
            nowe.reserve(H.Kolizje.size());
            for (const TKolizja& c : H.Kolizje) nowe.push_back({c.Srednica, Bity(c.Odleglosc), Bity(c.RzednaOsi), c.Opis});
            pozycja += Pasmo(
                plan, nowa, pozycja, kolizje_.size(), nowe.size(),
                [&](size_t n, size_t st) { return nowe[n] == kolizje_[st]; }, [](size_t) -> size_t { return 5; },
                [&](size_t i) { RysujKolizje(k, g, H.Kolizje[i]); }, nullptr);
            kolizje_ = std::move(nowe);
        }
        pozycja += krawedzie_;
        krawedzie_ = Narysuj(plan, nowa, [&] { RysujKrawedzie(k, g); });

        // Levels and ticks of the ordinates.
        std::vector<TPoziom> rzedne;
        rzedne.reserve(H.Rzedne.size());
        for (size_t r = 0; r < H.Rzedne.size(); ++r)
            rzedne.push_back({g.Teren[r + 1].x, Bity(H.Rzedne[r].TerenProjektowany), Bity(H.Rzedne[r].TerenIstniejacy)});
        pozycja += Pasmo(
            plan, nowa, pozycja, rzedne_.size(), rzedne.size(),
            [&](size_t n, size_t st) { return rzedne[n] == rzedne_[st]; },
            [&](size_t i) -> size_t { return liczbyPoziomow_[i]; }, [&](size_t r) { RysujPoziomy(k, g, r); },
            &liczbyPoziomow_);
        pozycja += pionowe_;
        pionowe_ = Narysuj(plan, nowa, [&] { RysujPionowe(k, g); });
        pozycja += Pasmo(
            plan, nowa, pozycja, rzedne_.size(), rzedne.size(),
            [&](size_t n, size_t st) { return rzedne[n].x == rzedne_[st].x; }, [](size_t) -> size_t { return 1; },
            [&](size_t r) { RysujKreske(k, g, r); }, nullptr);
        rzedne_ = std::move(rzedne);
        pozycja += zakonczenie_;
        zakonczenie_ = Narysuj(plan, nowa, [&] { RysujZakonczenie(k, g); });

        // The segments as GenerujRysunek draws them: up to the exit, the one that crosses it
        // cut there. Their keys and places first (they follow from the lengths alone).
        const double wyjscie = odc.front().Dlugosc;
        const bool oslona = odc.front().RuraOslonowa;
        struct TNowy {
            size_t Nr;
            std::optional<TOdcinek> Przyciety;
            TKluczOdcinka Klucz;
        };
        std::vector<TNowy> nowe;
        {
            double odleglosc = 0.0;
            int64_t x = k.PoczatekX;
            for (size_t i = 1; i < odc.size(); ++i) {
                const TZasiegOdcinka zasieg = ZasiegOdcinka(odleglosc, odc[i].Dlugosc, wyjscie);
                if (zasieg == TZasiegOdcinka::Brak) break;
                TNowy n{i, std::nullopt, {}};
                if (zasieg == TZasiegOdcinka::DoWyjscia) {
                    n.Przyciety = PoczatekOdcinka(odc[i], wyjscie - odleglosc);
                    n.Przyciety->WezelKoncowy.ZaglebienieOsi =
                        std::abs(odc.front().WezelKoncowy.TerenProjektowany - n.Przyciety->WezelKoncowy.OsRury);
                }
                const TOdcinek& o = n.Przyciety ? *n.Przyciety : odc[i];
                n.Klucz = KluczOdcinka(o, oslona, x == SzerokoscLegendy, !n.Przyciety);
                nowe.push_back(std::move(n));
                if (zasieg == TZasiegOdcinka::DoWyjscia) break;
                x = Przytnij(x + rnd(o.Dlugosc * 10000.0 / k.SkalaPozioma));
                odleglosc += o.Dlugosc;
            }
        }
        size_t przod = 0, tyl = 0;
        Wyrownaj(
            odcinki_.size(), nowe.size(), [&](size_t n, size_t st) { return nowe[n].Klucz == odcinki_[st].Klucz; },
            przod, tyl);
        std::vector<size_t> poczatki(odcinki_.size());
        for (size_t i = 0; i < odcinki_.size(); ++i) {
            poczatki[i] = pozycja;
            pozycja += odcinki_[i].Liczba;
        }
        std::vector<TKawalekOdcinka> kawalki;
        kawalki.reserve(nowe.size());
        for (size_t i = 0; i < nowe.size(); ++i) {
            TOdcinek& o = nowe[i].Przyciety ? *nowe[i].Przyciety : odc[nowe[i].Nr];
            const int64_t xS = k.PoczatekX;
            const double odleglosc = k.OdlegloscNarastajaca;
            const size_t stary = i < przod ? i : i >= nowe.size() - tyl ? i + odcinki_.size() - nowe.size() : SIZE_MAX;
            if (stary != SIZE_MAX) {
                const TKawalekOdcinka& st = odcinki_[stary];
                const int64_t dx = xS - st.xS;
                // The arc gets its vertices now as it got them then, and moving keeps the coordinates.
                const bool luk =
                    st.Luk.Potrzebne == 0 || st.Luk.Narysowany == (st.Luk.Potrzebne <= k.PozostaleWierzcholkiLukow);
                if (luk && st.Liczba > 0 && (dx == 0 || MoznaPrzesunac(lista.Elementy, poczatki[stary], st.Liczba, dx))) {
                    TKawalekOdcinka kawalek = st;
                    kawalek.xS = xS;
                    kawalek.xE = st.xE + dx;
                    kawalek.Odleglosc = Bity(odleglosc);
                    if (kawalek.Odleglosc == st.Odleglosc) {
                        plan.Stare(poczatki[stary], st.Liczba, dx);
                    } else {
                        // Only the cumulative distance at its end differs: the last element.
                        plan.Stare(poczatki[stary], st.Liczba - 1, dx);
                        Narysuj(plan, nowa, [&] { RysujOdlegloscKonca(k, kawalek.xE, odleglosc + o.Dlugosc); });
                    }
                    if (!nowe[i].Przyciety) o.WezelKoncowy.OsRury = st.OsKoncaPo;
                    if (st.Luk.Narysowany) k.PozostaleWierzcholkiLukow -= st.Luk.Potrzebne;
                    k.PoczatekX = Przytnij(kawalek.xE);
                    k.OdlegloscNarastajaca += o.Dlugosc;
                    kawalki.push_back(std::move(kawalek));
                    continue;
                }
            }
            TKawalekOdcinka kawalek;
            kawalek.Klucz = nowe[i].Klucz;
            kawalek.xS = xS;
            kawalek.xE = xS + rnd(o.Dlugosc * 10000.0 / k.SkalaPozioma);
            kawalek.Odleglosc = Bity(odleglosc);
            kawalek.Liczba = Narysuj(plan, nowa, [&] { kawalek.Luk = RysujOdcinek(k, o); });
            kawalek.OsKoncaPo = o.WezelKoncowy.OsRury;
            kawalki.push_back(std::move(kawalek));
        }
        odcinki_ = std::move(kawalki);
    }

    const std::vector<TPrzebieg>& przebiegi = plan.Przebiegi();
    bool zmiana = true;
    if (!wazna || przebiegi.empty() || (przebiegi.size() == 1 && przebiegi.front().Nowy)) {
        // Everything drawn anew: the new list as it is.
        lista.Elementy = std::move(nowa.Elementy);
        lista.IndeksGranic.Uniewaznij();
    } else {
        std::vector<uint32_t> zDawnej;
        zmiana = Zastosuj(lista.Elementy, nowa.Elementy, przebiegi, zDawnej);
        lista.IndeksGranic.Aktualizuj(lista.Elementy, zDawnej);
    }
    // As a list built from nothing: no buffer, no size computed.
    lista.Bufor.clear();
    lista.SzerokoscX = 0;
    lista.SzerokoscY = 0;
    // The same elements keep their stamp: the history tells an unchanged drawing by it.
    // A stamp no other list has: a list that carries it was made by the memory that holds it.
    if (zmiana || !wazna) znacznik_ = GZnacznikGeneracji::Nowy();
    lista.Generacja = {znacznik_, true, GZnacznikGeneracji::Nowy()};
    liczba_ = lista.Elementy.size();
}

} // namespace wg
