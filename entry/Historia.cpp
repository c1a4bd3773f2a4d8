#include "Historia.h"

#include "graphics/PamiecGrafiki.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <unordered_set>
#include <utility>

namespace wg {

namespace {

// NaN read from a damaged file must not make every operation look like a change.
bool TeSameBity(double a, double b) {
    return std::memcmp(&a, &b, sizeof a) == 0 || a == b;
}

// The same bits: what a state may share with another must give back exactly what it had.
bool B(double a, double b) {
    return std::bit_cast<uint64_t>(a) == std::bit_cast<uint64_t>(b);
}

static_assert(sizeof(TRzedna) == 3 * sizeof(double), "the ordinates are compared as bytes");
static_assert(sizeof(TPolozenieKoncow) == 4 * sizeof(double), "the levels of the ends are compared as bytes");
bool RownePolozenia(const TPolozenieKoncow* a, const TPolozenieKoncow* b, size_t n) {
    return std::memcmp(a, b, n * sizeof *a) == 0;
}
bool RowneRzedne(const TRzedna* a, const TRzedna* b, size_t n) {
    return std::memcmp(a, b, n * sizeof *a) == 0;
}

static_assert(sizeof(TKolizja) == 3 * sizeof(double) + sizeof(std::string),
              "compare a new field of TKolizja below");
bool RowneKolizje(const TKolizja* a, const TKolizja* b, size_t n) {
    for (size_t i = 0; i < n; ++i)
        if (a[i].Srednica != b[i].Srednica || !B(a[i].Odleglosc, b[i].Odleglosc) ||
            !B(a[i].RzednaOsi, b[i].RzednaOsi) || a[i].Opis != b[i].Opis)
            return false;
    return true;
}

static_assert(sizeof(TWezel) == 8 * sizeof(double) + 5 * sizeof(std::string),
              "compare a new field of TWezel below");
bool RowneWezly(const TWezel& a, const TWezel& b) {
    return a.Komora == b.Komora && B(a.TerenIstniejacy, b.TerenIstniejacy) &&
           B(a.TerenProjektowany, b.TerenProjektowany) && B(a.RzednaRezerwowa, b.RzednaRezerwowa) &&
           B(a.DnoKomory, b.DnoKomory) && B(a.ZaglebienieOsi, b.ZaglebienieOsi) &&
           B(a.ZaglebienieKomory, b.ZaglebienieKomory) && B(a.OsRury, b.OsRury) &&
           a.Oznaczenie == b.Oznaczenie && a.Opis == b.Opis && a.TekstRezerwowy1 == b.TekstRezerwowy1 &&
           a.TekstRezerwowy2 == b.TekstRezerwowy2 && a.OpisKomory == b.OpisKomory;
}

static_assert(sizeof(TOdcinek) == 2 * sizeof(TWezel) + 4 * sizeof(std::string) +
                                      2 * sizeof(std::vector<int>) + 13 * sizeof(double),
              "compare a new field of TOdcinek below");
// Without the ordinates and the collisions, which are kept apart.
bool RowneOdcinki(const TOdcinek* a, const TOdcinek* b, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        const TOdcinek& x = a[i];
        const TOdcinek& y = b[i];
        if (!(x.Numer == y.Numer && B(x.Dlugosc, y.Dlugosc) && B(x.KatPoczatku, y.KatPoczatku) &&
              B(x.KatKonca, y.KatKonca) && B(x.Promien, y.Promien) && x.KatRosnie == y.KatRosnie &&
              x.Rodzaj == y.Rodzaj && RowneWezly(x.WezelPoczatkowy, y.WezelPoczatkowy) &&
              RowneWezly(x.WezelKoncowy, y.WezelKoncowy) && x.TypRury == y.TypRury &&
              x.SrednicaNominalna == y.SrednicaNominalna && B(x.SrednicaZewnetrzna, y.SrednicaZewnetrzna) &&
              x.RuraOslonowa == y.RuraOslonowa && B(x.SrednicaOslony, y.SrednicaOslony) &&
              x.OpisOslony == y.OpisOslony && x.WodaGruntowa == y.WodaGruntowa &&
              B(x.RzednaWodyGruntowej, y.RzednaWodyGruntowej) && x.CiekWodny == y.CiekWodny &&
              B(x.RzednaLustraWody, y.RzednaLustraWody)))
            return false;
    }
    return true;
}

size_t BajtyNapisow(const TWezel& w) {
    return Pojemnosc(w.Oznaczenie) + Pojemnosc(w.Opis) + Pojemnosc(w.TekstRezerwowy1) +
           Pojemnosc(w.TekstRezerwowy2) + Pojemnosc(w.OpisKomory);
}
size_t Bajty(const std::vector<TRzedna>& v) {
    return sizeof v + Pojemnosc(v);
}
size_t Bajty(const std::vector<TPolozenieKoncow>& v) {
    return sizeof v + Pojemnosc(v);
}
size_t Bajty(const std::vector<TKolizja>& v) {
    size_t n = sizeof v + Pojemnosc(v);
    for (const TKolizja& c : v)
        n += Pojemnosc(c.Opis);
    return n;
}
size_t Bajty(const std::vector<TOdcinek>& v) {
    size_t n = sizeof v + Pojemnosc(v);
    for (const TOdcinek& o : v)
        n += Pojemnosc(o.Rodzaj) + Pojemnosc(o.TypRury) + Pojemnosc(o.SrednicaNominalna) +
             Pojemnosc(o.OpisOslony) + BajtyNapisow(o.WezelPoczatkowy) + BajtyNapisow(o.WezelKoncowy);
    return n;
}

// Elements in a piece: the ordinates of a long crossing in pieces of 12 kB, the segments
// in pieces of about as much, the levels of their ends in pieces of 8 kB.
template <class T> constexpr size_t DlugoscCzesci = 512;
template <> constexpr size_t DlugoscCzesci<TPolozenieKoncow> = 256;
template <> constexpr size_t DlugoscCzesci<TKolizja> = 128;
template <> constexpr size_t DlugoscCzesci<TOdcinek> = 16;

// `v` in pieces, sharing with `stare` the whole pieces it has unchanged at the front and at
// the back (so that an element put in or taken out moves no piece after it). What lies in
// between is copied into new pieces, with a small neighbour when it is very short, so that
// pieces stay about their length over many steps. `zmiana`: v differs from `stare`.
template <class T, class Rowne>
TKawalki<T> Podziel(const std::vector<T>& v, const TKawalki<T>* stare, bool& zmiana, Rowne rowne) {
    constexpr size_t L = DlugoscCzesci<T>;
    const size_t n = v.size();
    const size_t m = stare ? stare->Czesci.size() : 0;
    size_t od = 0, doo = n, przod = 0, tyl = 0;
    while (przod < m) {
        const std::vector<T>& c = *stare->Czesci[przod].Dane;
        if (c.size() > doo - od || !rowne(c.data(), v.data() + od, c.size())) break;
        od += c.size();
        ++przod;
    }
    while (tyl < m - przod) {
        const std::vector<T>& c = *stare->Czesci[m - 1 - tyl].Dane;
        if (c.size() > doo - od || !rowne(c.data(), v.data() + doo - c.size(), c.size())) break;
        doo -= c.size();
        ++tyl;
    }
    zmiana = od != doo || przod + tyl != m;
    if (od < doo && doo - od < L / 4) {
        if (przod > 0) {
            --przod;
            od -= stare->Czesci[przod].Dane->size();
        } else if (tyl > 0) {
            doo += stare->Czesci[m - tyl].Dane->size();
            --tyl;
        }
    }
    TKawalki<T> w;
    w.Liczba = n;
    w.Czesci.reserve(przod + tyl + (doo - od + L - 1) / L);
    if (stare)
        w.Czesci.insert(w.Czesci.end(), stare->Czesci.begin(),
                        stare->Czesci.begin() + static_cast<ptrdiff_t>(przod));
    const size_t nowe = (doo - od + L - 1) / L;
    for (size_t i = 0; i < nowe; ++i) {
        // Even lengths: no sliver at the end.
        const size_t a = od + (doo - od) * i / nowe, b = od + (doo - od) * (i + 1) / nowe;
        auto c = std::make_shared<std::vector<T>>(v.begin() + static_cast<ptrdiff_t>(a),
                                                  v.begin() + static_cast<ptrdiff_t>(b));
        const size_t bajty = Bajty(*c);
        w.Czesci.push_back({std::move(c), bajty});
    }
    if (stare)
        w.Czesci.insert(w.Czesci.end(), stare->Czesci.end() - static_cast<ptrdiff_t>(tyl),
                        stare->Czesci.end());
    return w;
}

template <class T> std::vector<T> Scal(const TKawalki<T>& k) {
    std::vector<T> v;
    v.reserve(k.Liczba);
    for (const auto& c : k.Czesci)
        v.insert(v.end(), c.Dane->begin(), c.Dane->end());
    return v;
}

void WyjmijPolozenie(TOdcinek& o, TPolozenieKoncow& p) {
    p = {o.WezelPoczatkowy.OsRury, o.WezelKoncowy.OsRury, o.WezelPoczatkowy.ZaglebienieOsi,
         o.WezelKoncowy.ZaglebienieOsi};
    o.WezelPoczatkowy.OsRury = o.WezelKoncowy.OsRury = 0.0;
    o.WezelPoczatkowy.ZaglebienieOsi = o.WezelKoncowy.ZaglebienieOsi = 0.0;
}

void WstawPolozenie(TOdcinek& o, const TPolozenieKoncow& p) {
    o.WezelPoczatkowy.OsRury = p.OsPoczatku;
    o.WezelKoncowy.OsRury = p.OsKonca;
    o.WezelPoczatkowy.ZaglebienieOsi = p.ZaglebieniePoczatku;
    o.WezelKoncowy.ZaglebienieOsi = p.ZaglebienieKonca;
}

// The segments of a state, whole.
TOdcinki OdcinkiStanu(const TStanHistorii& s) {
    TOdcinki o = Scal(s.Odcinki);
    const std::vector<TPolozenieKoncow> p = Scal(s.Polozenia);
    for (size_t i = 0; i < o.size() && i < p.size(); ++i)
        WstawPolozenie(o[i], p[i]);
    for (const TStanHistorii::TTeren& t : s.Tereny) {
        o[t.Odcinek].Rzedne = Scal(t.Rzedne);
        o[t.Odcinek].Kolizje = Scal(t.Kolizje);
    }
    return o;
}

// For as long as it lives, the segments hold no ordinates nor collisions (they are in
// `Rzedne` and `Kolizje`) and zero levels and depths of their ends (in `Polozenia`): the
// rest of the segments can be compared and copied alone.
class TBezTerenu {
  public:
    explicit TBezTerenu(TOdcinki& o) : o_(o) {
        Rzedne.resize(o.size());
        Kolizje.resize(o.size());
        Polozenia.resize(o.size());
        for (size_t i = 0; i < o.size(); ++i) {
            Rzedne[i] = std::move(o[i].Rzedne);
            Kolizje[i] = std::move(o[i].Kolizje);
            WyjmijPolozenie(o[i], Polozenia[i]);
        }
    }
    ~TBezTerenu() {
        for (size_t i = 0; i < o_.size(); ++i) {
            o_[i].Rzedne = std::move(Rzedne[i]);
            o_[i].Kolizje = std::move(Kolizje[i]);
            WstawPolozenie(o_[i], Polozenia[i]);
        }
    }
    TBezTerenu(const TBezTerenu&) = delete;
    TBezTerenu& operator=(const TBezTerenu&) = delete;
    std::vector<std::vector<TRzedna>> Rzedne;
    std::vector<std::vector<TKolizja>> Kolizje;
    std::vector<TPolozenieKoncow> Polozenia;

  private:
    TOdcinki& o_;
};

// The document without its segments and its drawing.
TDokument DaneBezOdcinkow(TDokument& d) {
    TOdcinki odcinki = std::move(d.Odcinki);
    GGrafika grafika = std::move(d.GrafikaProfilu);
    TDokument dane;
    try {
        dane = d;
    } catch (...) {
        d.Odcinki = std::move(odcinki);
        d.GrafikaProfilu = std::move(grafika);
        throw;
    }
    d.Odcinki = std::move(odcinki);
    d.GrafikaProfilu = std::move(grafika);
    return dane;
}

// What TakiSamDokument compares but the segments and the drawing.
bool TaSamaReszta(const TDokument& a, const TDokument& b) {
    const TTabelka& ta = a.Tabelka;
    const TTabelka& tb = b.Tabelka;
    return TeSameBity(a.PoziomPorownawczy, b.PoziomPorownawczy) &&
           TeSameBity(a.PoziomWodyGruntowej, b.PoziomWodyGruntowej) && a.SkalaPozioma == b.SkalaPozioma &&
           a.SkalaPionowa == b.SkalaPionowa && a.RezerwowaA == b.RezerwowaA && a.RezerwowaB == b.RezerwowaB &&
           a.RezerwowaC == b.RezerwowaC && a.Opcje == b.Opcje && ta.TabelkaGora == tb.TabelkaGora &&
           ta.TabelkaLewa == tb.TabelkaLewa && ta.TabelkaUstawiona == tb.TabelkaUstawiona &&
           ta.Wysokosc == tb.Wysokosc && ta.Szerokosc == tb.Szerokosc && ta.Linie == tb.Linie &&
           a.Rozszerzenia == b.Rozszerzenia && a.Rysunki == b.Rysunki && a.GrafikaTabelki == b.GrafikaTabelki;
}

// What the profile's drawing is made of besides the segments (the option boxes' selected
// positions are not: they change outside operations, and the drawing takes the colours).
bool TeSameDaneRysunku(const TDokument& a, const TDokument& b) {
    const TOpcjeRysowania& x = a.Opcje;
    const TOpcjeRysowania& y = b.Opcje;
    return B(a.PoziomPorownawczy, b.PoziomPorownawczy) && B(a.PoziomWodyGruntowej, b.PoziomWodyGruntowej) &&
           a.SkalaPozioma == b.SkalaPozioma && a.SkalaPionowa == b.SkalaPionowa &&
           a.RezerwowaA == b.RezerwowaA && a.RezerwowaB == b.RezerwowaB && a.RezerwowaC == b.RezerwowaC &&
           x.KolorRurociagu == y.KolorRurociagu && x.KolorOslony == y.KolorOslony &&
           x.KolorTerenu == y.KolorTerenu && x.KolorKolizji == y.KolorKolizji && x.KolorWody == y.KolorWody &&
           x.GruboscRurociagu == y.GruboscRurociagu && x.GruboscOslony == y.GruboscOslony &&
           x.GruboscTerenu == y.GruboscTerenu && x.GruboscKolizji == y.GruboscKolizji &&
           x.GruboscWody == y.GruboscWody;
}

// A generated list carries the stamp of its generation, and a regeneration that changes
// nothing keeps it: the same stamp is the same list, told without looking at its elements.
bool TaSamaGrafika(const GGrafika& a, const GGrafika& b) {
    if (&a == &b) return true;
    if (a.Generacja.Wartosc != 0 && a.Generacja.Wartosc == b.Generacja.Wartosc &&
        a.Elementy.size() == b.Elementy.size() && a.Bufor.size() == b.Bufor.size())
        return true;
    return a == b;
}

// Moves a list the document shows into the keeping of its record.
void Zachowaj(TRysunekStanu& r, GGrafika&& lista) {
    auto l = std::make_shared<GGrafika>(std::move(lista));
    r.Bajty = BajtyGrafiki(*l);
    r.Lista = std::move(l);
}

// The record's list for the document to show: moved out of the keeping while nobody else
// holds it (a recovery writer may), then the document's own again; else copied.
GGrafika Wyjmij(TRysunekStanu& r) {
    if (r.Lista.use_count() > 1) return *r.Lista;
    // Made non-const by Zachowaj, held by nobody else: it may be moved from.
    GGrafika lista = std::move(const_cast<GGrafika&>(*r.Lista));
    r.Lista.reset();
    r.Bajty = 0;
    return lista;
}

} // namespace

bool TakiSamDokument(const TDokument& a, const TDokument& b) {
    if (&a == &b) return true;
    return TaSamaReszta(a, b) && a.Odcinki == b.Odcinki && TaSamaGrafika(a.GrafikaProfilu, b.GrafikaProfilu);
}

size_t RozmiarDokumentu(const TDokument& d) {
    size_t n = sizeof(TDokument) + Pojemnosc(d.Odcinki);
    for (const TOdcinek& o : d.Odcinki)
        n += Pojemnosc(o.Rzedne) + Pojemnosc(o.Kolizje) + 256;
    for (const std::string& l : d.Tabelka.Linie)
        n += sizeof l + Pojemnosc(l);
    n += d.Rozszerzenia.Bajty() + d.Rysunki.BajtyWlasne() + BajtyGrafiki(d.GrafikaTabelki) +
         BajtyGrafiki(d.GrafikaProfilu);
    d.Rysunki.DlaRysunkow([&](const TRysunekWlasny& r) { n += r.Bajty; });
    return n;
}

TStan THistoria::Stan(TDokument& d, const TStanHistorii* poprzedni, bool& zmiana) {
    auto s = std::make_shared<TStanHistorii>();
    s->Numer = ++numer_;
    s->Dane = DaneBezOdcinkow(d);
    bool zmianaOdcinkow = false;
    {
        TBezTerenu bez(d.Odcinki);
        s->Odcinki =
            Podziel(d.Odcinki, poprzedni ? &poprzedni->Odcinki : nullptr, zmianaOdcinkow, RowneOdcinki);
        bool z = false;
        s->Polozenia = Podziel(bez.Polozenia, poprzedni ? &poprzedni->Polozenia : nullptr, z, RownePolozenia);
        zmianaOdcinkow = zmianaOdcinkow || z;
        size_t j = 0; // the previous state's terrains, in the order of their segments
        for (size_t i = 0; i < d.Odcinki.size(); ++i) {
            if (bez.Rzedne[i].empty() && bez.Kolizje[i].empty()) continue;
            while (poprzedni && j < poprzedni->Tereny.size() && poprzedni->Tereny[j].Odcinek < i)
                ++j;
            const TStanHistorii::TTeren* byl =
                poprzedni && j < poprzedni->Tereny.size() && poprzedni->Tereny[j].Odcinek == i
                    ? &poprzedni->Tereny[j]
                    : nullptr;
            TStanHistorii::TTeren t;
            t.Odcinek = i;
            t.Rzedne = Podziel(bez.Rzedne[i], byl ? &byl->Rzedne : nullptr, z, RowneRzedne);
            zmianaOdcinkow = zmianaOdcinkow || z;
            t.Kolizje = Podziel(bez.Kolizje[i], byl ? &byl->Kolizje : nullptr, z, RowneKolizje);
            zmianaOdcinkow = zmianaOdcinkow || z;
            s->Tereny.push_back(std::move(t));
        }
        if (poprzedni && s->Tereny.size() != poprzedni->Tereny.size()) zmianaOdcinkow = true;
    }
    s->Bajty = sizeof(TStanHistorii) + s->Odcinki.Czesci.capacity() * sizeof(TKawalki<TOdcinek>::TCzesc) +
               s->Polozenia.Czesci.capacity() * sizeof(TKawalki<TPolozenieKoncow>::TCzesc) +
               s->Tereny.capacity() * sizeof(TStanHistorii::TTeren) + BajtyGrafiki(s->Dane.GrafikaTabelki);
    for (const TStanHistorii::TTeren& t : s->Tereny)
        s->Bajty += t.Rzedne.Czesci.capacity() * sizeof(TKawalki<TRzedna>::TCzesc) +
                    t.Kolizje.Czesci.capacity() * sizeof(TKawalki<TKolizja>::TCzesc);
    for (const std::string& l : s->Dane.Tabelka.Linie)
        s->Bajty += sizeof l + Pojemnosc(l);
    zmiana = !poprzedni || zmianaOdcinkow || !TaSamaReszta(s->Dane, poprzedni->Dane);

    // The drawing. A list without a stamp is one no generation made: stamped, to be told later.
    GZnacznikGeneracji& g = d.GrafikaProfilu.Generacja;
    if (g.Wartosc == 0) g = {GZnacznikGeneracji::Nowy(), false};
    if (poprzedni) {
        TRysunekStanu& r = *poprzedni->Rysunek;
        // A list only the document held, replaced without PrzedRegeneracja: it cannot come
        // back as it was; the nearest is to draw it again from the data.
        if (!r.ZDanych && !r.Lista && r.Generacja != g.Wartosc) r.ZDanych = true;
        if (r.Generacja == g.Wartosc) {
            // The same list: drawn from these data too when a generation confirmed it since,
            // or when what it is drawn from is the same. Otherwise it is a drawing of data this
            // state no longer has, kept as it is.
            const bool odnowiona = g.ZDanych && g.Przebieg != r.Przebieg;
            if (!r.ZDanych || odnowiona || (!zmianaOdcinkow && TeSameDaneRysunku(s->Dane, poprzedni->Dane))) {
                if (odnowiona) r.Przebieg = g.Przebieg;
                s->Rysunek = poprzedni->Rysunek;
                return s;
            }
            s->Rysunek =
                std::make_shared<TRysunekStanu>(TRysunekStanu{g.Wartosc, false, g.Przebieg, nullptr, 0});
            zmiana = true;
            return s;
        }
    }
    s->Rysunek = std::make_shared<TRysunekStanu>(TRysunekStanu{g.Wartosc, g.ZDanych, g.Przebieg, nullptr, 0});
    zmiana = true;
    return s;
}

void THistoria::Dogonic(TDokument& d) {
    bool zmiana = false;
    TStan s = Stan(d, aktualny_.get(), zmiana);
    if (!zmiana) return;
    const bool bylZapisany = aktualny_ == zapisany_;
    aktualny_ = std::move(s);
    if (bylZapisany) zapisany_ = aktualny_;
}

void THistoria::Wyczysc(TDokument& d) {
    cofnij_.clear();
    ponow_.clear();
    przed_.reset();
    aktualny_.reset();
    bool zmiana = false;
    aktualny_ = Stan(d, nullptr, zmiana);
    zapisany_ = aktualny_;
    licznik_ = 0;
}

void THistoria::WyczyscJakoZmieniony(TDokument& d) {
    Wyczysc(d);
    zapisany_.reset();
}

void THistoria::Zapisano(TDokument& d) {
    if (!aktualny_) {
        Wyczysc(d);
        return;
    }
    Dogonic(d);
    zapisany_ = aktualny_;
}

void THistoria::Rozpocznij(TDokument& d, const std::string& nazwaPliku, bool nazwany) {
    if (!aktualny_)
        Wyczysc(d);
    else
        Dogonic(d);
    przed_ = aktualny_;
    plikPrzed_ = {nazwaPliku, nazwany};
}

bool THistoria::Zakoncz(TDokument& d, const std::string& nazwaPliku, bool nazwany, const std::string& nazwa) {
    if (!przed_) return false;
    TStan przed = std::move(przed_);
    przed_.reset();
    bool zmiana = false;
    TStan po = Stan(d, przed.get(), zmiana);
    if (!zmiana) return false;
    aktualny_ = po;
    cofnij_.push_back(TKrok{nazwa, std::move(przed), std::move(po), plikPrzed_, TPlik{nazwaPliku, nazwany}});
    ponow_.clear();
    ++licznik_;
    Ogranicz();
    return true;
}

void THistoria::PrzedRegeneracja(TDokument& d) {
    if (!aktualny_) return;
    TRysunekStanu& r = *aktualny_->Rysunek;
    if (r.ZDanych || r.Lista || d.GrafikaProfilu.Generacja.Wartosc != r.Generacja) return;
    Zachowaj(r, std::move(d.GrafikaProfilu));
    d.GrafikaProfilu = GGrafika{};
}

void THistoria::Przejdz(TDokument& d, const TStan& cel, const TSrodowiskoGeneracji& s) {
    // The data first, the list on screen set aside meanwhile.
    {
        TDokument nowy = cel->Dane;
        nowy.Odcinki = OdcinkiStanu(*cel);
        nowy.GrafikaProfilu = std::move(d.GrafikaProfilu);
        d = std::move(nowy);
    }
    TRysunekStanu& r = *cel->Rysunek;
    const uint64_t g = d.GrafikaProfilu.Generacja.Wartosc;
    if (g == r.Generacja) return; // the list shown is the state's
    PrzedRegeneracja(d);
    if (r.Lista) {
        d.GrafikaProfilu = Wyjmij(r);
        return;
    }
    // Drawn again from the state's data (a list only the document held and lost is too).
    // The reference level is the state's own, not worked out anew.
    TSrodowiskoGeneracji cicho = s;
    cicho.Komunikat = {};
    cicho.ZaglebieniaZDanych = true;
    Regeneruj(d, cicho);
    r.Generacja = d.GrafikaProfilu.Generacja.Wartosc;
    r.Przebieg = d.GrafikaProfilu.Generacja.Przebieg;
    r.ZDanych = true;
}

const std::string& THistoria::NazwaCofniecia() const {
    static const std::string brak;
    return cofnij_.empty() ? brak : cofnij_.back().Nazwa;
}

const std::string& THistoria::NazwaPonowienia() const {
    static const std::string brak;
    return ponow_.empty() ? brak : ponow_.back().Nazwa;
}

bool THistoria::Cofnij(TDokument& d, TPlik& plik, const TSrodowiskoGeneracji& s) {
    if (cofnij_.empty()) return false;
    TKrok krok = std::move(cofnij_.back());
    cofnij_.pop_back();
    Przejdz(d, krok.Przed, s);
    aktualny_ = krok.Przed;
    if (plik.Nazwa == krok.PlikPo.Nazwa && plik.Nazwany == krok.PlikPo.Nazwany) plik = krok.PlikPrzed;
    ponow_.push_back(std::move(krok));
    ++licznik_;
    return true;
}

bool THistoria::Ponow(TDokument& d, TPlik& plik, const TSrodowiskoGeneracji& s) {
    if (ponow_.empty()) return false;
    TKrok krok = std::move(ponow_.back());
    ponow_.pop_back();
    Przejdz(d, krok.Po, s);
    aktualny_ = krok.Po;
    if (plik.Nazwa == krok.PlikPrzed.Nazwa && plik.Nazwany == krok.PlikPrzed.Nazwany) plik = krok.PlikPo;
    cofnij_.push_back(std::move(krok));
    ++licznik_;
    return true;
}

TMigawka THistoria::Migawka(const TDokument& d) const {
    TMigawka m;
    if (!aktualny_) return m;
    auto dokument = std::make_shared<TDokument>(aktualny_->Dane);
    dokument->Odcinki = OdcinkiStanu(*aktualny_);
    m.Dokument = std::move(dokument);
    const TRysunekStanu& r = *aktualny_->Rysunek;
    // The document's list is painted (and redrawn) by the window: the writer gets a copy.
    m.Rysunek = r.Lista ? r.Lista : std::make_shared<const GGrafika>(d.GrafikaProfilu);
    m.Stan = aktualny_->Numer;
    return m;
}

size_t THistoria::Pamiec() const {
    std::unordered_set<const void*> policzone;
    size_t n = 0;
    const auto kawalki = [&](const auto& k) {
        for (const auto& c : k.Czesci)
            if (policzone.insert(c.Dane.get()).second) n += c.Bajty;
    };
    const auto stan = [&](const TStan& s) {
        if (!policzone.insert(s.get()).second) return;
        n += s->Bajty;
        kawalki(s->Odcinki);
        kawalki(s->Polozenia);
        for (const TStanHistorii::TTeren& t : s->Tereny) {
            kawalki(t.Rzedne);
            kawalki(t.Kolizje);
        }
        // The trailing section's entries and the placed drawings are shared one by one
        // between the states that hold them: each counted once.
        for (const TWpisWspolny& w : s->Dane.Rozszerzenia.Wpisy())
            if (policzone.insert(w.get()).second) n += BajtyWpisu(*w);
        n += s->Dane.Rozszerzenia.Wpisy().size() * sizeof(TWpisWspolny) + s->Dane.Rysunki.BajtyWlasne();
        s->Dane.Rysunki.DlaRysunkow([&](const TRysunekWlasny& r) {
            if (policzone.insert(&r).second) n += r.Bajty;
        });
        const TRysunekStanu& r = *s->Rysunek;
        if (policzone.insert(&r).second) n += sizeof r + (r.Lista ? r.Bajty : 0);
    };
    for (const TKrok& k : cofnij_) {
        stan(k.Przed);
        stan(k.Po);
    }
    for (const TKrok& k : ponow_) {
        stan(k.Przed);
        stan(k.Po);
    }
    return n;
}

void THistoria::Ogranicz() {
    while (cofnij_.size() > MaksymalnieKrokow)
        cofnij_.pop_front();
    // The redo list was just cleared: only the undo steps hold memory.
    while (cofnij_.size() > 1 && Pamiec() > limitPamieci_)
        cofnij_.pop_front();
}

} // namespace wg
