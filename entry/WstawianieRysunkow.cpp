/*
 * Places outside drawings (DXF, WMF, WGR) on the profile and one drawing as the title block's
 * logo, and saves them as WGR files. Each change to the placed drawings or the logo is checked
 * first: the index, a drawing present, a finite place and a scale in range. A failed check is
 * refused with a message; otherwise the change runs through Krok as a named undoable step,
 * followed by a repaint. TWskazywanieRysunku holds a drawing between Rozpocznij and two clicks on
 * the view. The first click fixes the insertion point and the second the direction and size; the
 * drawing is then inserted or, given an index, the placed one is moved.
 */
#include "WstawianieRysunkow.h"

#include "entry/Edycja.h"
#include "entry/KomendyPlikow.h"
#include "files/BladPliku.h"
#include "podstawa/Komunikaty.h"

#include <cmath>
#include <filesystem>
#include <numbers>

namespace wg {

namespace {

bool Skonczona(double v) { return std::isfinite(v); }

bool SkalaWZakresie(double s) { return Skonczona(s) && s >= NajmniejszaSkala && s <= NajwiekszaSkala; }

// A step on the placed drawings: refused without a profile.
template <class F> bool Krok(TKontekst& k, const char* nazwa, F&& zmiana) {
    // Checked before the step starts, so a refused change leaves no step behind.
    if (k.Dokument.Odcinki.empty()) {
        k.Uzytkownik.Komunikat(KomunikatBrakProfilu);
        return false;
    }
    const bool zmieniono = WykonajKrok(k, nazwa, [&] {
        zmiana(k.Dokument.Rysunki);
        return true;
    });
    // Repaints whether or not WykonajKrok reports a change, and returns its result.
    k.Uzytkownik.Odswiez();
    return zmieniono;
}

bool Odmowa(TKontekst& k, const char* komunikat) {
    k.Uzytkownik.Komunikat(komunikat);
    return false;
}

// The angle in (-180, 180], in tenths of a degree.
double KatZaokraglony(double stopnie) {
    // Examples: 190.04 rounds to 190.0 and becomes -170.0; -180.0 becomes 180.0; 359.96 rounds to
    // 360.0, whose remainder is 0.
    double k = std::round(stopnie * 10.0) / 10.0;
    k = std::fmod(k, 360.0);
    if (k > 180.0) k -= 360.0;
    if (k <= -180.0) k += 360.0;
    return k == 0.0 ? 0.0 : k; // no "-0"
}

} // namespace

// Distance, elevation and angle must be finite, and the scale must lie within
// NajmniejszaSkala..NajwiekszaSkala.
bool PoprawneMiejsce(const TMiejsceRysunku& m) {
    return Skonczona(m.Odleglosc) && Skonczona(m.Rzedna) && Skonczona(m.Kat) && SkalaWZakresie(m.Skala);
}

bool PoprawneMiejsce(const TMiejsceLogo& m) {
    return Skonczona(m.OdLewej) && Skonczona(m.OdGory) && Skonczona(m.Kat) && SkalaWZakresie(m.Skala);
}

TMiejsceRysunku MiejscePoczatkowe(const TDokument& d, const TRysunekWlasny& r) {
    TMiejsceRysunku m;
    if (!d.Odcinki.empty()) {
        const TOdcinek& h = d.Odcinki.front();
        // Halfway along the header's length, to 0.1: 85.37 gives 42.685, times 10 is 426.85,
        // rounded 427, so 42.7. Without segments the distance and elevation keep their defaults.
        m.Odleglosc = std::round(h.Dlugosc / 2.0 * 10.0) / 10.0;
        m.Rzedna = h.WezelPoczatkowy.TerenProjektowany;
    }
    m.Skala = SkalaDoRozmiaru(r, 100.0);
    return m;
}

TMiejsceLogo MiejscePoczatkoweLogo(const TRysunekWlasny& r) {
    TMiejsceLogo m;
    m.Skala = SkalaDoRozmiaru(r, 20.0);
    if (const std::optional<TZakresWlasny> z = ZakresWlasny(r.Grafika)) {
        const double mm = SkalaNaPapierze(r, m.Skala) / 10.0; // paper millimetres per unit
        // Shifts the drawing so its leftmost and topmost points lie 2 mm from the left and top
        // edges; e.g. 0.5 mm per unit with MinX -10 gives OdLewej 7, and MaxY 40 gives OdGory 22.
        // Without an extent both offsets keep their defaults.
        m.OdLewej = 2.0 - z->MinX * mm;
        m.OdGory = 2.0 + z->MaxY * mm;
    }
    return m;
}

TMiejsceRysunku MiejsceZDwochPunktow(const TDokument& d, const TRysunekWlasny& r, DPunkt pierwszy, DPunkt drugi,
                                     const TMiejsceRysunku& wzor) {
    TMiejsceRysunku m = wzor;
    // The first click fixes the insertion point as a distance and elevation on the profile.
    const TOdlegloscRzedna o = OdlegloscRzedna(d, pierwszy);
    m.Odleglosc = o.Odleglosc;
    m.Rzedna = o.Rzedna;
    const double dx = drugi.x - pierwszy.x, dy = drugi.y - pierwszy.y;
    const double dlugosc = std::hypot(dx, dy); // drawing units: tenths of a millimetre of paper
    const std::optional<TZakresWlasny> z = ZakresWlasny(r.Grafika);
    // With two equal points, a drawing without extent or one with no width, the pattern's angle
    // and scale are kept and only the point changes.
    if (!(dlugosc > 0) || !z || !(z->MaxX > z->MinX)) return m;
    // The angle follows the vector from the first click to the second.
    m.Kat = KatZaokraglony(std::atan2(dy, dx) * 180.0 / std::numbers::pi);
    const double szerokosc = (z->MaxX - z->MinX) * MetryJednostki(r); // metres of the world
    // Dividing by 10000 turns tenths of a millimetre into metres of paper, so the scale is world
    // metres per paper metre: a 50 m wide drawing between points 1000 units (0.1 m) apart gives
    // 500 before ZaokraglonaSkala rounds it.
    m.Skala = ZaokraglonaSkala(szerokosc / (dlugosc / 10000.0));
    return m;
}

std::optional<TWybranyRysunek> WybierzRysunek(TKontekst& k, const std::string& tytul) {
    TOknoPliku o;
    o.Tytul = tytul;
    o.Filtr = "Rysunki (*.dxf;*.wmf;*.wgr)|*.dxf;*.wmf;*.wgr|Rysunki DXF (*.dxf)|*.dxf|Metapliki WMF (*.wmf)|*.wmf|"
              "Rysunki WIERTOGRAF (*.wgr)|*.wgr";
    // Index 1 is the combined pattern covering all three kinds.
    o.IndeksFiltru = 1;
    o.Katalog = k.Pliki.OstatniKatalog;
    const std::optional<std::string> plik = k.Uzytkownik.WybierzPlik(o);
    // Cancelling returns nothing, without a message.
    if (!plik) return std::nullopt;
    try {
        // The name kept is the file name without its folder; the folder is remembered only after
        // the file loads.
        TWybranyRysunek r{std::filesystem::path(*plik).filename().string(), WczytajRysunekDoWstawienia(*plik)};
        k.Pliki.OstatniKatalog = KatalogPliku(*plik);
        return r;
    } catch (const BladPliku& b) {
        k.Uzytkownik.Komunikat(KomunikatZPrzyczyna(b.what(), b.Szczegoly()));
        return std::nullopt;
    }
}

std::string TekstWstawienia(const TWybranyRysunek& r) {
    std::string pominiete;
    for (const auto& [typ, ile] : r.Wczytany.Pominiete)
        pominiete += (pominiete.empty() ? "" : ", ") + std::to_string(ile) + " × " + typ;
    return TekstKomunikatu(StatusRysunekWstawiony,
                           {r.Nazwa, std::to_string(r.Wczytany.Rysunek->Grafika.Elementy.size()),
                            pominiete.empty() ? "brak" : pominiete});
}

bool WstawRysunekDoProfilu(TKontekst& k, TRysunekWstawiony r) {
    // Refused before the step, so a drawing without graphics or place never enters the document.
    if (!r.Rysunek || !PoprawneMiejsce(r.Miejsce)) return Odmowa(k, KomunikatRysunekMiejsce);
    return Krok(k, NazwaKrokuWstawieniaRysunku, [&](TRysunkiProfilu& w) { w.Wstawione.push_back(std::move(r)); });
}

bool UstawMiejsceRysunku(TKontekst& k, size_t i, const TMiejsceRysunku& m) {
    if (i >= k.Dokument.Rysunki.Wstawione.size()) return Odmowa(k, KomunikatBrakRysunkow);
    if (!PoprawneMiejsce(m)) return Odmowa(k, KomunikatRysunekMiejsce);
    TMiejsceRysunku bez = k.Dokument.Rysunki.Wstawione[i].Miejsce;
    // Copying the new Ukryty into the old place lets the comparison show whether anything besides
    // visibility differs.
    bez.Ukryty = m.Ukryty;
    // Only hidden or shown: a step named so; anything else moves it.
    const char* nazwa = !(bez == m)  ? NazwaKrokuMiejscaRysunku
                        : m.Ukryty   ? NazwaKrokuUkryciaRysunku
                                     : NazwaKrokuPokazaniaRysunku;
    return Krok(k, nazwa, [&](TRysunkiProfilu& w) { w.Wstawione[i].Miejsce = m; });
}

bool UsunRysunek(TKontekst& k, size_t i) {
    if (i >= k.Dokument.Rysunki.Wstawione.size()) return Odmowa(k, KomunikatBrakRysunkow);
    return Krok(k, NazwaKrokuUsunieciaRysunku, [&](TRysunkiProfilu& w) {
        // The drawings after i move down by one index.
        w.Wstawione.erase(w.Wstawione.begin() + static_cast<std::ptrdiff_t>(i));
    });
}

bool UstawLogo(TKontekst& k, TLogoTabelki l) {
    if (!l.Rysunek || !PoprawneMiejsce(l.Miejsce)) return Odmowa(k, KomunikatRysunekMiejsce);
    // Replaces any logo already set, in one step.
    return Krok(k, NazwaKrokuLogo, [&](TRysunkiProfilu& w) { w.Logo = std::move(l); });
}

bool UstawMiejsceLogo(TKontekst& k, const TMiejsceLogo& m) {
    if (!k.Dokument.Rysunki.Logo) return Odmowa(k, KomunikatBrakRysunkow);
    if (!PoprawneMiejsce(m)) return Odmowa(k, KomunikatRysunekMiejsce);
    return Krok(k, NazwaKrokuMiejscaLogo, [&](TRysunkiProfilu& w) { w.Logo->Miejsce = m; });
}

bool UsunLogo(TKontekst& k) {
    if (!k.Dokument.Rysunki.Logo) return Odmowa(k, KomunikatBrakRysunkow);
    return Krok(k, NazwaKrokuUsunieciaLogo, [&](TRysunkiProfilu& w) { w.Logo.reset(); });
}

bool ZapiszRysunekDoPliku(TKontekst& k, size_t i) {
    const TRysunkiProfilu& w = k.Dokument.Rysunki;
    // An index equal to the number of placed drawings stands for the logo: with 3 placed, i = 3
    // saves the logo if there is one, and i = 4 is refused.
    const bool logo = i == w.Wstawione.size() && w.Logo;
    if (i > w.Wstawione.size() || (i == w.Wstawione.size() && !logo)) return Odmowa(k, KomunikatBrakRysunkow);
    const std::string& nazwa = logo ? w.Logo->Nazwa : w.Wstawione[i].Nazwa;
    const TRysunekWspolny rysunek = logo ? w.Logo->Rysunek : w.Wstawione[i].Rysunek;
    if (!rysunek) return Odmowa(k, KomunikatBrakRysunkow);
    TOknoPliku o;
    o.Zapis = true;
    o.Tytul = "Zapisz rysunek";
    o.Filtr = "Rysunki WIERTOGRAF (*.wgr)|*.wgr";
    o.DomyslneRozszerzenie = "wgr";
    o.Katalog = k.Pliki.OstatniKatalog;
    // Proposes the drawing's name with its extension replaced by .wgr, e.g. "plan.dxf" becomes
    // "plan.wgr".
    o.Nazwa = std::filesystem::path(nazwa).stem().string() + ".wgr";
    o.IndeksFiltru = 1;
    const std::optional<std::string> plik = k.Uzytkownik.WybierzPlik(o);
    // Cancelling the dialog or the overwrite question returns false without a message.
    if (!plik) return false;
    const std::optional<TOpcjeZapisu> opcje = ZgodaNaZapis(k.Uzytkownik, *plik);
    if (!opcje) return false;
    try {
        ZapiszRysunekWgr(RysunekDoPliku(*rysunek), *plik, *opcje);
    } catch (const BladPliku& b) {
        k.Uzytkownik.Komunikat(KomunikatZPrzyczyna(b.what(), b.Szczegoly()));
        return false;
    }
    // The folder and the status change only after the file is written.
    k.Pliki.OstatniKatalog = KatalogPliku(*plik);
    k.Uzytkownik.Status(0, TekstKomunikatu(StatusRysunekZapisanyDoPliku, {*plik}));
    return true;
}

void TWskazywanieRysunku::Rozpocznij(TKontekst& k, TRysunekWstawiony r, std::optional<size_t> indeks) {
    // Replaces any drawing already pending and forgets a first click already made; an index means
    // the placed drawing at that index is moved rather than a new one inserted.
    rysunek_ = std::move(r);
    indeks_ = indeks;
    pierwszy_.reset();
    k.Uzytkownik.Status(0, StatusWskazPunktWstawienia);
}

bool TWskazywanieRysunku::Klik(TKontekst& k, DPunkt p) {
    // Clicks with nothing pending are ignored.
    if (!rysunek_) return false;
    if (!pierwszy_) {
        pierwszy_ = p;
        k.Uzytkownik.Status(0, StatusWskazDrugiPunkt);
        return false;
    }
    // The pending state is cleared before the place is applied, so a refused placement still ends
    // the pointing and needs a new Rozpocznij.
    TRysunekWstawiony r = std::move(*rysunek_);
    const DPunkt pierwszy = *pierwszy_;
    const std::optional<size_t> indeks = indeks_;
    rysunek_.reset();
    pierwszy_.reset();
    indeks_.reset();
    k.Uzytkownik.Status(0, "");
    // The drawing's own place serves as the pattern, so Ukryty carries over, and so do the angle
    // and scale when the points give no direction.
    r.Miejsce = MiejsceZDwochPunktow(k.Dokument, *r.Rysunek, pierwszy, p, r.Miejsce);
    return indeks ? UstawMiejsceRysunku(k, *indeks, r.Miejsce) : WstawRysunekDoProfilu(k, std::move(r));
}

void TWskazywanieRysunku::Przerwij(TKontekst& k) {
    // With nothing pending, the status text is left as it is.
    if (!rysunek_) return;
    rysunek_.reset();
    pierwszy_.reset();
    indeks_.reset();
    k.Uzytkownik.Status(0, "");
}

} // namespace wg
