/*
 * Builds the crossing's plan view and the steps that change its geodetic data. TPamiecPlanu keeps
 * the map underlay read from the document's extension block, together with its transformed
 * drawing, so that repeated draws reuse them. RysujPlan places the generated plan, the selection
 * areas, the underlay and the north arrow with one similarity that puts the entry on a given
 * point. WybierzNaPlanie, OpisWybranego and PokazWPanelu turn a click into an object, its
 * description and the panel tab that shows it. Each step function first checks its input, then
 * writes through WykonajKrok as one history step, then sets the status and refreshes.
 */
#include "PlanPrzejscia.h"

#include "entry/Edycja.h"
#include "entry/RzedneKolizje.h"
#include "entry/WprowadzanieOdcinkow.h"
#include "files/BladPliku.h"
#include "files/PodkladWProfilu.h"
#include "graphics/RysunekDoGrafiki.h"
#include "graphics/WyborElementu.h"
#include "model/Liczby.h"
#include "podstawa/Komunikaty.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace wg {

namespace {

constexpr double Pi = std::numbers::pi;

// Always two decimal places with a comma, whatever separator the context uses.
std::string Metry(double v) { return FormatujLiczbe(v, 2, ','); }

// The crossing's data for the plan's generator; nothing without coordinates.
std::optional<TDanePlanu> DanePlanu(const TDokument& d, const TPodkladMapy* m, char separator) {
    // Without stored coordinates there is no plan, and RysujPlan returns nothing.
    const std::optional<TWspolrzednePrzejscia> w = CzytajWspolrzedne(d.Rozszerzenia);
    if (!w) return std::nullopt;
    TDanePlanu dane;
    dane.Wspolrzedne = *w;
    // The origin is the underlay's own origin when one is loaded. Otherwise it is the entry
    // rounded to whole units, e.g. X 5600123.6 becomes 5600124.
    dane.Poczatek = m ? m->Poczatek : TPunktGeodezyjny{std::round(w->Wejscie.X), std::round(w->Wejscie.Y)};
    dane.Ustawienia = CzytajUstawieniaPlanu(d.Rozszerzenia);
    dane.PunktyPomiaru = CzytajPunktyPomiaru(d.Rozszerzenia);
    // A horizontal scale of 0 falls back to 500. JednostkiNaMetr uses the same fallback.
    dane.Skala = d.SkalaPozioma > 0 ? d.SkalaPozioma : 500;
    dane.Separator = separator;
    return dane;
}

bool BezProfilu(TKontekst& k) {
    if (!k.Dokument.Odcinki.empty()) return false;
    k.Uzytkownik.Komunikat(KomunikatBrakProfilu);
    return true;
}

} // namespace

// ---- The memory ---------------------------------------------------------------------

const TPodkladMapy* TPamiecPlanu::Podklad(const TRozszerzenia& r, bool* uszkodzony) {
    // The remembered block, map and error flag let repeated draws skip reading the underlay again.
    TWpisWspolny blok = r.Wspolny(KluczRysunkuPodkladu);
    if (uszkodzony) *uszkodzony = false;
    // With no block stored, the cache and the error flag are cleared, and the result is null with
    // uszkodzony false.
    if (!blok) {
        blok_.reset();
        mapa_.reset();
        blad_ = false;
        return nullptr;
    }
    // Only a block different from the remembered one is read again. A failed read is remembered
    // too, so a broken block is not parsed on every draw.
    if (blok != blok_) {
        blok_ = blok;
        blad_ = false;
        // The old map is dropped before reading, so a throw cannot leave a stale map behind.
        mapa_.reset();
        try {
            mapa_ = CzytajPodklad(r);
        } catch (const BladPliku&) {
            blad_ = true;
        }
    }
    // A read error and an empty result both give null, but only the read error sets uszkodzony.
    if (blad_ || !mapa_) {
        if (uszkodzony) *uszkodzony = blad_;
        return nullptr;
    }
    // The layers' visibility is a value of its own beside the block.
    mapa_->Warstwy = CzytajWarstwyPodkladu(r);
    // Visibility is read on every call, so switching layers never re-parses the block.
    return &*mapa_;
}

std::shared_ptr<const TPamiecPlanu::TMapaRysunku> TPamiecPlanu::MapaWidoku(const TPodkladMapy& m,
                                                                           const TPodobienstwo& p,
                                                                           const std::optional<TObszarRysunku>& obciecie) {
    // The cached view is reused only when map, block, layers, scale, rotation and offset all match
    // and neither view is clipped.
    if (widok_ && widokMapy_ == &m && widokBloku_ == blok_.get() && widokWarstw_ == m.Warstwy && widokSkala_ == p.Skala && widokObrot_ == p.Obrot &&
        widokPrzesuniecie_ == p.Przesuniecie && !obciecie && !widokObciety_)
        return widok_;
    auto w = std::make_shared<TMapaRysunku>();
    std::vector<std::string> ukryte;
    // Hidden layer names are collected once. With none hidden, every element passes without a
    // search.
    for (const TWarstwaPodkladu& x : m.Warstwy)
        if (!x.Widoczna) ukryte.push_back(x.Nazwa);
    const auto widoczny = [&](const GElement& e) {
        return ukryte.empty() || std::find(ukryte.begin(), ukryte.end(), e.Warstwa) == ukryte.end();
    };
    TKoloryPrzeksztalcenia kolory;
    kolory.Kolor = KolorPodkladu;
    kolory.KolorWypelnienia = KolorWypelnieniaPodkladu;
    kolory.ObrysyWypelnien = true;
    const GGrafika* zrodlo = &m.Grafika;
    GGrafika obciete;
    std::vector<uint32_t> pochodzenie;
    if (obciecie) {
        // Cut element by element, so that each piece keeps the element it came from.
        for (size_t i = 0; i < m.Grafika.Elementy.size(); ++i) {
            const GElement& e = m.Grafika.Elementy[i];
            if (!widoczny(e)) continue;
            GGrafika jeden;
            jeden.Elementy.push_back(e);
            TPrzeksztalcenieRysunku t;
            t.Obciecie = obciecie;
            t.Tolerancja = 0.001;
            t.TylkoWidoczneWarstwy = false;
            const size_t przed = obciete.Elementy.size();
            WstawRysunek(RysunekZGrafiki(jeden, 1.0), t, obciete);
            for (size_t j = przed; j < obciete.Elementy.size(); ++j) pochodzenie.push_back(static_cast<uint32_t>(i));
        }
        zrodlo = &obciete;
    }
    for (size_t i = 0; i < zrodlo->Elementy.size(); ++i) {
        const GElement& e = zrodlo->Elementy[i];
        // When clipping, hidden layers were already skipped in the loop above.
        if (!obciecie && !widoczny(e)) continue;
        // DopiszPrzeksztalcony returns how many elements it appended. Zrodla gets that many copies
        // of the source index, so it stays parallel to the view's elements, and WybierzNaPlanie
        // relies on this.
        const size_t n = DopiszPrzeksztalcony(e, p, w->Grafika, kolory);
        const uint32_t z = obciecie ? pochodzenie[i] : static_cast<uint32_t>(i);
        w->Zrodla.insert(w->Zrodla.end(), n, z);
    }
    w->Grafika.WyliczWielkosc();
    // A clipped view is returned without touching the cache, so the last unclipped view stays
    // cached.
    if (obciecie) return w;
    widok_ = w;
    widokMapy_ = &m;
    widokBloku_ = blok_.get();
    widokWarstw_ = m.Warstwy;
    widokSkala_ = p.Skala;
    widokObrot_ = p.Obrot;
    widokPrzesuniecie_ = p.Przesuniecie;
    widokObciety_ = false;
    return w;
}

// ---- The plan for an output ---------------------------------------------------------

double JednostkiNaMetr(const TDokument& d) { return 10000.0 / (d.SkalaPozioma > 0 ? d.SkalaPozioma : 500); }

std::optional<TRysunekPlanu> RysujPlan(const TDokument& d, TPamiecPlanu& pamiec, TUlozeniePlanu u, DPunkt wejscie,
                                       char separator, double pasArkusza) {
    bool uszkodzony = false;
    // The underlay may be null, and a damaged one is only flagged. The plan is still drawn without
    // it.
    const TPodkladMapy* m = pamiec.Podklad(d.Rozszerzenia, &uszkodzony);
    std::optional<TDanePlanu> dane = DanePlanu(d, m, separator);
    if (!dane) return std::nullopt;
    TRysunekPlanu r;
    r.Podklad = m;
    r.PodkladUszkodzony = uszkodzony;
    r.Poczatek = dane->Poczatek;
    r.Wspolrzedne = dane->Wspolrzedne;
    const TLiniaPrzejscia linia(r.Wspolrzedne.Wejscie, r.Wspolrzedne.Wyjscie, 0.0);
    // For example, direction (X 0, Y 1) gives 0 and (X 1, Y 0) gives 90.
    const double azymut = std::atan2(linia.Kierunek().X, linia.Kierunek().Y) * 180.0 / Pi; // from the east, CCW
    TPodobienstwo& p = r.Przeksztalcenie;
    p.Skala = JednostkiNaMetr(d);
    // Any layout other than WzdluzPrzewiertu keeps rotation 0. The generator gets the same
    // rotation through dane.
    p.Obrot = u == TUlozeniePlanu::WzdluzPrzewiertu ? -azymut : 0.0;
    dane->Obrot = p.Obrot;
    // The entry (metres from the origin) lands on `wejscie`.
    const DPunkt we{r.Wspolrzedne.Wejscie.Y - r.Poczatek.Y, r.Wspolrzedne.Wejscie.X - r.Poczatek.X};
    // The entry is transformed with no offset, and the offset is the difference to wejscie, so the
    // full transform maps the entry exactly onto wejscie.
    const DPunkt bez = TPodobienstwo{p.Skala, p.Obrot, {}}(we);
    p.Przesuniecie = {wejscie.x - bez.x, wejscie.y - bez.y};

    const TPlanPrzejscia plan = GenerujPlan(d, *dane);
    for (size_t i = 0; i < plan.Grafika.Elementy.size(); ++i) {
        const size_t n = DopiszPrzeksztalcony(plan.Grafika.Elementy[i], p, r.Plan);
        // Each output element carries the object of its source element. Sources beyond
        // plan.Obiekty get a default TObiekt.
        r.Obiekty.insert(r.Obiekty.end(), n, i < plan.Obiekty.size() ? plan.Obiekty[i] : TObiekt{});
    }
    r.Plan.WyliczWielkosc();
    const TObszaryWyboru wybor = ObszaryWyboruPlanu(d, *dane, plan);
    for (size_t i = 0; i < wybor.Grafika.Elementy.size(); ++i) {
        GGrafika jeden;
        // An area is kept only if it transforms into exactly one element, so each area pairs with
        // exactly one object.
        if (DopiszPrzeksztalcony(wybor.Grafika.Elementy[i], p, jeden) == 1)
            r.Wybor.Dodaj(std::move(jeden.Elementy.front()), wybor.Obiekty[i]);
    }
    r.Wybor.Grafika.WyliczWielkosc();
    if (m) {
        std::optional<TObszarRysunku> obciecie;
        // The corridor is built only for a positive strip width. Otherwise the whole underlay is
        // used and its view can be cached.
        if (pasArkusza > 0) {
            const DPunkt wy{r.Wspolrzedne.Wyjscie.Y - r.Poczatek.Y, r.Wspolrzedne.Wyjscie.X - r.Poczatek.X};
            const double dx = wy.x - we.x, dy = wy.y - we.y, l = std::hypot(dx, dy);
            // zapas scales the direction to a step of pasArkusza, pushing each end that far
            // outward. For example, a length of 200 with a strip of 50 gives 0.25, so each end
            // moves 50. A zero-length line is not extended.
            const double zapas = l > 0 ? pasArkusza / l : 0.0;
            obciecie = TObszarRysunku::Korytarz({we.x - dx * zapas, we.y - dy * zapas},
                                                {wy.x + dx * zapas, wy.y + dy * zapas}, pasArkusza);
        }
        r.Mapa = pamiec.MapaWidoku(*m, p, obciecie);
    }
    // The north arrow and the scale bar to the left of the plan, at its top.
    double minX = wejscie.x, maxY = wejscie.y;
    // Both start at the entry, so an empty plan still places the arrow relative to the entry.
    for (const GElement& e : r.Plan.Elementy) {
        minX = std::min<double>(minX, e.MinX);
        maxY = std::max<double>(maxY, e.MaxY);
    }
    DodajStrzalkePolnocy(r.Opis, {minX - 200.0, maxY}, p.Obrot, dane->Skala, true);
    r.Opis.WyliczWielkosc();
    return r;
}

// The map comes first when present, then the plan, then the description.
std::vector<const GGrafika*> ListyPlanu(const TRysunekPlanu& p) {
    std::vector<const GGrafika*> l;
    if (p.Mapa) l.push_back(&p.Mapa->Grafika);
    l.push_back(&p.Plan);
    l.push_back(&p.Opis);
    return l;
}

std::optional<TObiekt> WybierzNaPlanie(const TRysunekPlanu& p, DPunkt punkt, double tolerancja) {
    // The plan's selection areas are checked before the underlay.
    if (std::optional<TObiekt> o = WybierzObiekt(p.Wybor, punkt, tolerancja)) return o;
    if (!p.Mapa) return std::nullopt;
    const std::optional<TTrafienie> t = NajblizszyElement(p.Mapa->Grafika, punkt, tolerancja);
    // A hit is turned back into the underlay's own element index through Zrodla. A number outside
    // Zrodla yields nothing.
    if (!t || t->Numer >= p.Mapa->Zrodla.size()) return std::nullopt;
    return TObiekt{TRodzajObiektu::Mapa, static_cast<int>(p.Mapa->Zrodla[t->Numer])};
}

std::string OpisWybranego(const TDokument& d, const TObiekt& o, const TPodkladMapy* m, char separator) {
    if (o.Rodzaj != TRodzajObiektu::Mapa) return OpisObiektu(d, o, separator);
    // Without an underlay, or with an index outside its elements, the description is empty.
    if (!m || o.Indeks < 0 || static_cast<size_t>(o.Indeks) >= m->Grafika.Elementy.size()) return {};
    const GElement& e = m->Grafika.Elementy[static_cast<size_t>(o.Indeks)];
    return TekstKomunikatu(OpisWybranegoElementuMapy, {RodzajElementuMapy(e), e.Warstwa});
}

bool PokazWPanelu(TKontekst& k, const TObiekt& o) {
    if (!ObiektIstnieje(k.Dokument, o)) return false;
    const TOdcinek& h = k.Dokument.Odcinki.front();
    // Each selector walks its list and one more position, for a new item.
    switch (o.Rodzaj) {
    case TRodzajObiektu::Odcinek:
        // ZmienZakladke can refuse. The selector is then left unchanged and the result is false.
        if (!ZmienZakladke(k, TZakladka::Odcinki)) return false;
        // The segment selector takes the list size and the index as given. For a point, three
        // points and index 0 give Ustaw(4, 1). The click handler then runs as if the user had
        // moved the selector.
        k.Panel.OdcNumer.Ustaw(static_cast<int>(k.Dokument.Odcinki.size()), o.Indeks);
        DANE_updOdcNumerClick(k);
        return true;
    case TRodzajObiektu::Rzedna:
        if (!ZmienZakladke(k, TZakladka::Teren)) return false;
        k.Panel.RzedNumer.Ustaw(static_cast<int>(h.Rzedne.size()) + 1, o.Indeks + 1);
        DANE_updRzedNumerClick(k);
        return true;
    case TRodzajObiektu::Kolizja:
        if (!ZmienZakladke(k, TZakladka::Kolizje)) return false;
        k.Panel.KolNumer.Ustaw(static_cast<int>(h.Kolizje.size()) + 1, o.Indeks + 1);
        DANE_updKolNumerClick(k);
        return true;
    case TRodzajObiektu::Wejscie: return ZmienZakladke(k, TZakladka::Wejscie);
    case TRodzajObiektu::Wyjscie: return ZmienZakladke(k, TZakladka::Wyjscie);
    default: return false;
    }
}

// ---- Steps --------------------------------------------------------------------------

bool UstawWspolrzedne(TKontekst& k, const TWspolrzednePrzejscia& w, const std::optional<TUstawieniaPlanu>& ustawienia) {
    // The checks run in this order: profile, finite coordinates, distinct points, known system.
    // System 0 skips the last check.
    if (BezProfilu(k)) return false;
    for (double v : {w.Wejscie.X, w.Wejscie.Y, w.Wyjscie.X, w.Wyjscie.Y})
        if (!std::isfinite(v)) {
            k.Uzytkownik.Komunikat(TekstKomunikatu(KomunikatWspolrzedneLiczba, {FormatujLiczbe(v, 3, k.Separator)}));
            return false;
        }
    if (w.Wejscie == w.Wyjscie) {
        k.Uzytkownik.Komunikat(KomunikatTerenuPlan);
        return false;
    }
    if (w.Uklad != 0) {
        try {
            (void)NazwaUkladu(w.Uklad);
        } catch (const BladUkladu& b) {
            k.Uzytkownik.Komunikat(b.what());
            return false;
        }
    }
    const bool zmieniono = WykonajKrok(k, NazwaKrokuWspolrzednych, [&] {
        ZapiszWspolrzedne(w, k.Dokument.Rozszerzenia);
        if (ustawienia) ZapiszUstawieniaPlanu(*ustawienia, k.Dokument.Rozszerzenia);
        return true;
    });
    // The status and the length check follow even when the step reports no change.
    k.Uzytkownik.Status(0, StatusWspolrzedne);
    const TLiniaPrzejscia linia(w.Wejscie, w.Wyjscie, k.Dokument.Odcinki.front().Dlugosc);
    // A mismatch between the plan length of the two points and the first segment's length is only
    // reported. The coordinates stay written.
    if (linia.Niezgodna())
        k.Uzytkownik.Komunikat(
            TekstKomunikatu(KomunikatTerenuDlugosc, {Metry(linia.DlugoscPlanu()), Metry(linia.DlugoscProfilu())}));
    k.Uzytkownik.Odswiez();
    return zmieniono;
}

bool UstawUstawieniaPlanu(TKontekst& k, const TUstawieniaPlanu& u) {
    if (BezProfilu(k)) return false;
    const bool w = WykonajKrok(k, NazwaKrokuPlanu, [&] {
        ZapiszUstawieniaPlanu(u, k.Dokument.Rozszerzenia);
        return true;
    });
    k.Uzytkownik.Odswiez();
    return w;
}

bool WczytajPodkladMapy(TKontekst& k, const TRysunek& r, int ukladMapy, const std::string& plik, double korytarz) {
    if (BezProfilu(k)) return false;
    const std::optional<TWspolrzednePrzejscia> w = CzytajWspolrzedne(k.Dokument.Rozszerzenia);
    if (!w) {
        k.Uzytkownik.Komunikat(KomunikatPlanBezWspolrzednych);
        return false;
    }
    TPodkladMapy m;
    try {
        // When the map's system equals the crossing's, 0 is passed instead of it.
        m = PodkladZRysunku(r, ukladMapy == w->Uklad ? 0 : ukladMapy, *w, korytarz);
    } catch (const BladUkladu& b) {
        k.Uzytkownik.Komunikat(b.what());
        return false;
    } catch (const std::invalid_argument& b) {
        k.Uzytkownik.Komunikat(b.what());
        return false;
    }
    // The chosen system is stored even when 0 was passed above.
    m.UkladMapy = ukladMapy;
    m.Plik = plik;
    // An empty result is refused before any step, so the history is unchanged.
    if (m.Grafika.Elementy.empty()) {
        k.Uzytkownik.Komunikat(KomunikatPodkladPusty);
        return false;
    }
    WykonajKrok(k, NazwaKrokuPodkladu, [&] {
        ZapiszPodklad(m, k.Dokument.Rozszerzenia);
        return true;
    });
    std::string pominiete;
    // For example, two skipped types give "2 × A, 5 × B". With none skipped, the status says
    // "brak".
    for (const auto& [typ, ile] : r.Pominiete)
        pominiete += (pominiete.empty() ? "" : ", ") + std::to_string(ile) + " × " + typ;
    k.Uzytkownik.Status(0, TekstKomunikatu(StatusPodkladWczytany, {std::to_string(m.Grafika.Elementy.size()),
                                                                   pominiete.empty() ? "brak" : pominiete}));
    k.Uzytkownik.Odswiez();
    return true;
}

bool UsunPodkladMapy(TKontekst& k) {
    // Without an underlay the result is false, with no message and no step.
    if (!MaPodklad(k.Dokument.Rozszerzenia)) return false;
    WykonajKrok(k, NazwaKrokuUsunieciaPodkladu, [&] {
        UsunPodklad(k.Dokument.Rozszerzenia);
        return true;
    });
    k.Uzytkownik.Status(0, StatusPodkladUsuniety);
    k.Uzytkownik.Odswiez();
    return true;
}

bool UstawWarstwyPodkladu(TKontekst& k, const std::vector<TWarstwaPodkladu>& warstwy) {
    if (!MaPodklad(k.Dokument.Rozszerzenia)) return false;
    const bool w = WykonajKrok(k, NazwaKrokuWarstwPodkladu, [&] {
        ZapiszWarstwyPodkladu(warstwy, k.Dokument.Rozszerzenia);
        return true;
    });
    k.Uzytkownik.Status(0, StatusWarstwyPodkladu);
    k.Uzytkownik.Odswiez();
    return w;
}

TKolizja KolizjaZPrzeciecia(const TPrzeciecieMapy& p, uint16_t srednica, double rzednaOsi) {
    TKolizja c;
    c.Srednica = srednica;
    // For example, 12.345 becomes 123.45, which rounds to 123, giving 12.3.
    c.Odleglosc = std::round(p.Odleglosc * 10.0) / 10.0; // as typed, to a tenth of a metre
    c.RzednaOsi = rzednaOsi;
    c.Opis = p.Opis;
    return c;
}

bool DodajKolizjeZMapy(TKontekst& k, const std::vector<TKolizja>& kolizje) {
    if (BezProfilu(k)) return false;
    const double dlugosc = k.Dokument.Odcinki.front().Dlugosc;
    std::vector<TKolizja> w;
    std::string poza;
    for (const TKolizja& c : kolizje) {
        // A collision is kept only if its distance lies from 0 to the first segment's length plus
        // TolerancjaOdleglosci and its axis level is finite. The distances of the others are
        // listed in one message.
        if (c.Odleglosc >= 0.0 && c.Odleglosc <= dlugosc + TolerancjaOdleglosci && std::isfinite(c.RzednaOsi))
            w.push_back(c);
        else
            poza += (poza.empty() ? "" : ", ") + FormatujLiczbe(c.Odleglosc, 1, k.Separator) + " m";
    }
    if (!poza.empty()) k.Uzytkownik.Komunikat(TekstKomunikatu(KomunikatKolizjeZMapyPoza, {poza}));
    // When every collision is refused, the result is false after the message, and no step is
    // taken.
    if (w.empty()) return false;
    WykonajKrok(k, NazwaKrokuKolizjiZMapy, [&] {
        auto& lista = k.Dokument.Odcinki.front().Kolizje;
        for (const TKolizja& c : w) {
            // Each collision is inserted before the first one with a greater distance. This keeps
            // the list sorted, and a collision at an equal distance goes after those already
            // there.
            const auto miejsce =
                std::find_if(lista.begin(), lista.end(), [&](const TKolizja& x) { return x.Odleglosc > c.Odleglosc; });
            lista.insert(miejsce, c);
        }
        const int n = static_cast<int>(lista.size());
        // The selector is set to the new position after the last collision.
        k.Panel.KolNumer.Ustaw(n + 1, n + 1);
        DANE_updKolNumerClick(k);
        RegenerujPoZmianie(k, true);
        return true;
    });
    k.Uzytkownik.Status(0, TekstKomunikatu(StatusKolizjeZMapy, {LiczbaZRzeczownikiem(static_cast<long long>(w.size()),
                                                                                    "kolizję", "kolizje", "kolizji")}));
    return true;
}

// The underlay file dialog offers DXF drawings only.
TOknoPliku OknoPlikuPodkladu() {
    TOknoPliku o;
    o.Tytul = "Wczytaj podkład mapy";
    o.Filtr = "Rysunki DXF (*.dxf)|*.dxf";
    o.IndeksFiltru = 1;
    return o;
}

} // namespace wg
