/*
 * Stores a crossing's plan data in TRozszerzenia entries under "wspolrzedne.*" keys and reads it
 * back. The coordinates and the system are stored as numbers, the survey points as a block of text
 * lines, and the strip width as a number. Each reader checks what it gets and falls back to
 * nothing, an empty list or the defaults. The writers remove an entry wherever the default would
 * read back anyway. TLiniaPrzejscia turns distances along the profile into plan points and
 * projects plan points back onto the entry→exit line.
 */
#include "Wspolrzedne.h"

#include "model/RzedneZPomiaru.h"
#include "podstawa/ZapisLiczb.h"

#include <charconv>
#include <cmath>

namespace wg {

namespace {

// Each key is shared by one reader and one writer below; renaming a key means values in profile
// files already saved are no longer found.
constexpr const char* KluczUkladu = "wspolrzedne.uklad";
constexpr const char* KluczWejsciaX = "wspolrzedne.wejscie_x";
constexpr const char* KluczWejsciaY = "wspolrzedne.wejscie_y";
constexpr const char* KluczWyjsciaX = "wspolrzedne.wyjscie_x";
constexpr const char* KluczWyjsciaY = "wspolrzedne.wyjscie_y";
constexpr const char* KluczPunktow = "wspolrzedne.punkty";
constexpr const char* KluczPasa = "wspolrzedne.pas";

// Survey coordinates to a tenth of a millimetre.
void DopiszLiczbeKrotka(std::string& s, double v) {
    char b[64];
    // ZapiszLiczbeStala fills b and returns how many characters it wrote, so only those are
    // appended to s.
    s.append(b, ZapiszLiczbeStala(b, v, 4));
}

// A missing value, NaN and infinity all count as absent.
bool Skonczona(const std::optional<double>& v) { return v && std::isfinite(*v); }

// Three numbers separated by blanks.
bool TrzyLiczby(std::string_view s, TPunktPlanu& p) {
    // Fills X, Y and Z in that order; on failure p is left partly written, and the caller discards
    // it.
    double* cel[] = {&p.X, &p.Y, &p.Z};
    for (double* c : cel) {
        while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
        // from_chars accepts no leading '+', tab or comma. "1.5 2 -3" reads, "1.5,2,3" fails at
        // the comma, and "1 2-3" reads as 1, 2, −3 because no blank is needed before a sign.
        const auto [koniec, blad] = std::from_chars(s.data(), s.data() + s.size(), *c);
        // from_chars also parses "inf" and "nan", which the finiteness test rejects; text out of a
        // double's range fails with an error code.
        if (blad != std::errc() || !std::isfinite(*c)) return false;
        s.remove_prefix(static_cast<size_t>(koniec - s.data()));
    }
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    // Anything left after the third number, as in "1 2 3 4", rejects the line.
    return s.empty();
}

} // namespace

std::optional<TWspolrzednePrzejscia> CzytajWspolrzedne(const TRozszerzenia& r) {
    const std::optional<double> uklad = r.Liczba(KluczUkladu);
    const std::optional<double> wx = r.Liczba(KluczWejsciaX), wy = r.Liczba(KluczWejsciaY);
    const std::optional<double> zx = r.Liczba(KluczWyjsciaX), zy = r.Liczba(KluczWyjsciaY);
    // One missing or non-finite coordinate drops the whole record.
    if (!Skonczona(wx) || !Skonczona(wy) || !Skonczona(zx) || !Skonczona(zy)) return std::nullopt;
    TWspolrzednePrzejscia w;
    // A bad system does not reject the coordinates: 2177 is kept, while 2177.5, −1 or a missing
    // value leave Uklad at 0.
    if (Skonczona(uklad) && *uklad >= 0 && *uklad < 1e9 && *uklad == std::floor(*uklad)) w.Uklad = static_cast<int>(*uklad);
    w.Wejscie = {*wx, *wy};
    w.Wyjscie = {*zx, *zy};
    return w;
}

void ZapiszWspolrzedne(const TWspolrzednePrzejscia& w, TRozszerzenia& r) {
    // The system is written even when it is 0; it reads back as 0 either way.
    r.Ustaw(KluczUkladu, std::to_string(w.Uklad));
    r.UstawLiczbe(KluczWejsciaX, w.Wejscie.X);
    r.UstawLiczbe(KluczWejsciaY, w.Wejscie.Y);
    r.UstawLiczbe(KluczWyjsciaX, w.Wyjscie.X);
    r.UstawLiczbe(KluczWyjsciaY, w.Wyjscie.Y);
}

std::vector<TPunktPlanu> CzytajPunktyPomiaru(const TRozszerzenia& r) {
    std::vector<TPunktPlanu> punkty;
    const std::vector<std::string>* blok = r.Blok(KluczPunktow);
    // No block means no points, not an error.
    if (!blok) return punkty;
    for (const std::string& l : *blok) {
        TPunktPlanu p;
        if (TrzyLiczby(l, p)) punkty.push_back(p);
        // The cap counts accepted points only, so skipped lines do not use it up.
        if (punkty.size() >= NajwiecejPunktowPomiaru) break;
    }
    return punkty;
}

void ZapiszPunktyPomiaru(const std::vector<TPunktPlanu>& punkty, TRozszerzenia& r) {
    if (punkty.empty()) {
        r.Usun(KluczPunktow);
        return;
    }
    std::vector<std::string> linie;
    for (const TPunktPlanu& p : punkty) {
        // Points past the cap are dropped without notice, matching the limit on reading.
        if (linie.size() >= NajwiecejPunktowPomiaru) break;
        std::string l;
        DopiszLiczbeKrotka(l, p.X);
        l += ' ';
        DopiszLiczbeKrotka(l, p.Y);
        l += ' ';
        DopiszLiczbeKrotka(l, p.Z);
        linie.push_back(std::move(l));
    }
    r.UstawBlok(KluczPunktow, std::move(linie));
}

TUstawieniaPlanu CzytajUstawieniaPlanu(const TRozszerzenia& r) {
    TUstawieniaPlanu u;
    const std::optional<double> pas = r.Liczba(KluczPasa);
    // Outside 0–10000 m, or when missing, the width stays at its default 0.
    if (Skonczona(pas) && *pas >= 0 && *pas <= 10000) u.SzerokoscPasa = *pas;
    return u;
}

void ZapiszUstawieniaPlanu(const TUstawieniaPlanu& u, TRozszerzenia& r) {
    // Zero, negative and NaN widths remove the entry, so only drawable widths are stored.
    if (u.SzerokoscPasa > 0) r.UstawLiczbe(KluczPasa, u.SzerokoscPasa);
    else r.Usun(KluczPasa);
}

std::string OpisUkladu(int epsg) {
    if (epsg == 0) return "nie podano";
    // A code outside UkladyNazwane gets its number after "EPSG:".
    for (const TUkladNazwany& u : UkladyNazwane)
        if (u.Epsg == epsg) return u.Nazwa;
    return "EPSG:" + std::to_string(epsg);
}

TLiniaPrzejscia::TLiniaPrzejscia(TPunktGeodezyjny wejscie, TPunktGeodezyjny wyjscie, double dlugoscProfilu)
    : we_(wejscie), wy_(wyjscie) {
    const double dx = wy_.X - we_.X, dy = wy_.Y - we_.Y;
    plan_ = std::hypot(dx, dy);
    // A profile length that is not a positive finite number becomes 0, meaning unknown.
    profil_ = std::isfinite(dlugoscProfilu) && dlugoscProfilu > 0 ? dlugoscProfilu : 0.0;
    // With coincident or non-finite ends, k_ keeps its default (1, 0).
    if (plan_ > 0 && std::isfinite(plan_)) k_ = {dx / plan_, dy / plan_};
    // Example: entry (0, 0), exit (30, 40), profile 49 m gives plan_ = 50, k_ = (0.6, 0.8) and
    // skala_ = 50/49 ≈ 1.0204, so Punkt(49) lands on the exit.
    skala_ = plan_ > 0 && profil_ > 0 && std::isfinite(plan_) ? plan_ / profil_ : 1.0;
}

// Without a known profile length there is nothing to compare, so the line is never flagged.
bool TLiniaPrzejscia::Niezgodna() const { return profil_ > 0 && DlugoscNiezgodna(plan_, profil_); }

TPunktGeodezyjny TLiniaPrzejscia::Punkt(double odleglosc) const {
    const double s = odleglosc * skala_;
    // Distances are not clamped: negative ones, or ones past the profile, extend the line beyond
    // its ends.
    return {we_.X + k_.X * s, we_.Y + k_.Y * s};
}

TLiniaPrzejscia::TRzut TLiniaPrzejscia::Rzut(TPunktGeodezyjny p) const {
    const double ax = p.X - we_.X, ay = p.Y - we_.Y;
    // With the line above, p = (30, 0) gives ax = 30, ay = 0 and wzdluz = 18 plan metres, so
    // Odleglosc = 18 / 1.0204 ≈ 17.64 profile metres.
    const double wzdluz = ax * k_.X + ay * k_.Y;
    // Looking from the entry towards the exit, east of a line running north is its right.
    const double w_bok = ay * k_.X - ax * k_.Y;
    return {wzdluz / skala_, w_bok};
}

} // namespace wg
