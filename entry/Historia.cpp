#include "Historia.h"

#include "graphics/PamiecGrafiki.h"

#include <cstring>
#include <set>
#include <unordered_set>

namespace wg {

namespace {

// NaN read from a damaged file must not make every operation look like a change.
bool TeSameBity(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0 || a == b; }

// A generated list carries the stamp of its generation, and a regeneration that changes
// nothing keeps it: the same stamp is the same list, told without looking at its elements.
bool TaSamaGrafika(const GGrafika& a, const GGrafika& b) {
    if (&a == &b) return true;
    if (a.Generacja.Wartosc != 0 && a.Generacja.Wartosc == b.Generacja.Wartosc &&
        a.Elementy.size() == b.Elementy.size() && a.Bufor.size() == b.Bufor.size())
        return true;
    return a == b;
}

} // namespace

bool TakiSamDokument(const TDokument& a, const TDokument& b) {
    if (&a == &b) return true;
    const TTabelka& ta = a.Tabelka;
    const TTabelka& tb = b.Tabelka;
    return TeSameBity(a.PoziomPorownawczy, b.PoziomPorownawczy) &&
           TeSameBity(a.PoziomWodyGruntowej, b.PoziomWodyGruntowej) && a.SkalaPozioma == b.SkalaPozioma &&
           a.SkalaPionowa == b.SkalaPionowa && a.RezerwowaA == b.RezerwowaA && a.RezerwowaB == b.RezerwowaB &&
           a.RezerwowaC == b.RezerwowaC && a.Opcje == b.Opcje && ta.TabelkaGora == tb.TabelkaGora &&
           ta.TabelkaLewa == tb.TabelkaLewa && ta.TabelkaUstawiona == tb.TabelkaUstawiona &&
           ta.Wysokosc == tb.Wysokosc && ta.Szerokosc == tb.Szerokosc && ta.Linie == tb.Linie &&
           a.Odcinki == b.Odcinki && a.Rozszerzenia == b.Rozszerzenia && a.Rysunki == b.Rysunki &&
           a.GrafikaTabelki == b.GrafikaTabelki && TaSamaGrafika(a.GrafikaProfilu, b.GrafikaProfilu);
}

namespace {

// Without the profile's drawing, the placed drawings and the entries of the trailing
// section, which snapshots share: the history weighs each once (Pamiec).
size_t RozmiarBezRysunku(const TDokument& d) {
    size_t n = sizeof(TDokument) + Pojemnosc(d.Odcinki);
    for (const TOdcinek& o : d.Odcinki) n += Pojemnosc(o.Rzedne) + Pojemnosc(o.Kolizje) + 256;
    for (const std::string& l : d.Tabelka.Linie) n += sizeof l + Pojemnosc(l);
    return n + d.Rozszerzenia.Wpisy().size() * sizeof(TWpisWspolny) + d.Rysunki.BajtyWlasne() +
           BajtyGrafiki(d.GrafikaTabelki);
}

} // namespace

size_t RozmiarDokumentu(const TDokument& d) {
    size_t n = RozmiarBezRysunku(d) + d.Rozszerzenia.Bajty() + BajtyGrafiki(d.GrafikaProfilu);
    d.Rysunki.DlaRysunkow([&](const TRysunekWlasny& r) { n += r.Bajty; });
    return n;
}

size_t THistoria::Rozmiar(const TDokument& d) {
    // The drawing is most of a document: weighed once per generation, not once per step.
    const GGrafika& g = d.GrafikaProfilu;
    if (g.Generacja.Wartosc == 0 || g.Generacja.Wartosc != znacznikRozmiaru_) {
        bajtyRysunku_ = BajtyGrafiki(g);
        znacznikRozmiaru_ = g.Generacja.Wartosc;
    }
    return RozmiarBezRysunku(d) + bajtyRysunku_;
}

void THistoria::Wyczysc(const TDokument& d) {
    cofnij_.clear();
    ponow_.clear();
    przed_.reset();
    aktualny_ = std::make_shared<const TDokument>(d);
    rozmiarAktualnego_ = Rozmiar(d);
    zapisany_ = aktualny_;
    licznik_ = 0;
}

void THistoria::WyczyscJakoZmieniony(const TDokument& d) {
    Wyczysc(d);
    zapisany_.reset();
}

void THistoria::Zapisano(const TDokument& d) {
    if (!aktualny_ || !TakiSamDokument(*aktualny_, d)) {
        aktualny_ = std::make_shared<const TDokument>(d);
        rozmiarAktualnego_ = Rozmiar(d);
    }
    zapisany_ = aktualny_;
}

void THistoria::Rozpocznij(const TDokument& d, const std::string& nazwaPliku, bool nazwany) {
    if (!aktualny_) {
        Wyczysc(d);
    } else if (!TakiSamDokument(*aktualny_, d)) {
        const bool bylZapisany = aktualny_ == zapisany_;
        aktualny_ = std::make_shared<const TDokument>(d);
        rozmiarAktualnego_ = Rozmiar(d);
        if (bylZapisany) zapisany_ = aktualny_;
    }
    przed_ = aktualny_;
    rozmiarPrzed_ = rozmiarAktualnego_;
    plikPrzed_ = {nazwaPliku, nazwany};
}

bool THistoria::Zakoncz(const TDokument& d, const std::string& nazwaPliku, bool nazwany, const std::string& nazwa) {
    if (!przed_) return false;
    TMigawka przed = std::move(przed_);
    przed_.reset();
    if (TakiSamDokument(*przed, d)) return false;
    aktualny_ = std::make_shared<const TDokument>(d);
    rozmiarAktualnego_ = Rozmiar(d);
    cofnij_.push_back(TKrok{nazwa, std::move(przed), aktualny_, plikPrzed_, TPlik{nazwaPliku, nazwany}, rozmiarPrzed_,
                            rozmiarAktualnego_});
    ponow_.clear();
    ++licznik_;
    Ogranicz();
    return true;
}

const std::string& THistoria::NazwaCofniecia() const {
    static const std::string brak;
    return cofnij_.empty() ? brak : cofnij_.back().Nazwa;
}

const std::string& THistoria::NazwaPonowienia() const {
    static const std::string brak;
    return ponow_.empty() ? brak : ponow_.back().Nazwa;
}

bool THistoria::Cofnij(TDokument& d, TPlik& plik) {
    if (cofnij_.empty()) return false;
    TKrok krok = std::move(cofnij_.back());
    cofnij_.pop_back();
    d = *krok.Przed;
    aktualny_ = krok.Przed;
    rozmiarAktualnego_ = krok.RozmiarPrzed;
    if (plik.Nazwa == krok.PlikPo.Nazwa && plik.Nazwany == krok.PlikPo.Nazwany) plik = krok.PlikPrzed;
    ponow_.push_back(std::move(krok));
    ++licznik_;
    return true;
}

bool THistoria::Ponow(TDokument& d, TPlik& plik) {
    if (ponow_.empty()) return false;
    TKrok krok = std::move(ponow_.back());
    ponow_.pop_back();
    d = *krok.Po;
    aktualny_ = krok.Po;
    rozmiarAktualnego_ = krok.RozmiarPo;
    if (plik.Nazwa == krok.PlikPrzed.Nazwa && plik.Nazwany == krok.PlikPrzed.Nazwany) plik = krok.PlikPo;
    cofnij_.push_back(std::move(krok));
    ++licznik_;
    return true;
}

size_t THistoria::Pamiec() const {
    // Neighbouring steps share their snapshots: each is counted once; so is every entry of
    // the trailing section, however many snapshots hold it.
    size_t n = 0;
    const TDokument* poprzedni = nullptr;
    std::unordered_set<const TWpisRozszerzenia*> wpisy;
    auto dodaj = [&](const TMigawka& m, size_t rozmiar) {
        if (m.get() != poprzedni) {
            n += rozmiar;
            for (const TWpisWspolny& w : m->Rozszerzenia.Wpisy())
                if (wpisy.insert(w.get()).second) n += BajtyWpisu(*w);
        }
        poprzedni = m.get();
    };
    for (const TKrok& k : cofnij_) {
        dodaj(k.Przed, k.RozmiarPrzed);
        dodaj(k.Po, k.RozmiarPo);
    }
    for (auto k = ponow_.rbegin(); k != ponow_.rend(); ++k) {
        dodaj(k->Przed, k->RozmiarPrzed);
        dodaj(k->Po, k->RozmiarPo);
    }
    // The placed drawings are shared by the snapshots that hold them: each counted once.
    std::set<const TRysunekWlasny*> rysunki;
    const auto dodajRysunki = [&](const TMigawka& m) {
        if (!m) return;
        m->Rysunki.DlaRysunkow([&](const TRysunekWlasny& r) {
            if (rysunki.insert(&r).second) n += r.Bajty;
        });
    };
    for (const TKrok& k : cofnij_) dodajRysunki(k.Przed), dodajRysunki(k.Po);
    for (const TKrok& k : ponow_) dodajRysunki(k.Przed), dodajRysunki(k.Po);
    return n;
}

void THistoria::Ogranicz() {
    while (cofnij_.size() > MaksymalnieKrokow) cofnij_.pop_front();
    // The redo list was just cleared: only the undo steps hold memory.
    while (cofnij_.size() > 1 && Pamiec() > limitPamieci_) cofnij_.pop_front();
}

} // namespace wg
