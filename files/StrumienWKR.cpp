#include "files/StrumienWKR.h"

#include "graphics/BuforZapisu.h"
#include "podstawa/Utf8.h"
#include "podstawa/Komunikaty.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace wg {

BladOdczytuWKR::BladOdczytuWKR(long long wiersz, std::string tekst)
    : std::runtime_error(TekstKomunikatu(SzczegolNieLiczbaWWierszu, {std::to_string(wiersz), CytatWKR(tekst)})),
      wiersz_(wiersz), tekst_(std::move(tekst)) {}

namespace {

bool Separator(char c) { return static_cast<unsigned char>(c) < 33; }

bool Cyfra(char c) { return c >= '0' && c <= '9'; }

bool RowneBezWielkosci(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'a' && x <= 'z' ? x - 32 : x) == y;
           });
}

// Strict decimal integer: optional sign and digits, within 32 bits.
bool ParsujCalkowita(std::string_view s, int32_t& v) {
    // The usual form first: at most nine digits after an optional minus cannot overflow.
    if (const size_t i0 = !s.empty() && s[0] == '-' ? 1 : 0; i0 < s.size() && s.size() - i0 <= 9) {
        int32_t w = 0;
        size_t i = i0;
        for (; i < s.size(); ++i) {
            const unsigned c = static_cast<unsigned char>(s[i]) - unsigned{'0'};
            if (c > 9) break;
            w = w * 10 + static_cast<int32_t>(c);
        }
        if (i == s.size()) {
            v = i0 ? -w : w;
            return true;
        }
    }
    bool minus = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        minus = s[0] == '-';
        s.remove_prefix(1);
    }
    if (s.empty() || !std::all_of(s.begin(), s.end(), Cyfra)) return false;
    while (s.size() > 1 && s[0] == '0') s.remove_prefix(1);
    if (s.size() > 10) return false;
    long long w = 0;
    std::from_chars(s.data(), s.data() + s.size(), w);
    if (minus) w = -w;
    if (w < std::numeric_limits<int32_t>::min() || w > std::numeric_limits<int32_t>::max()) return false;
    v = static_cast<int32_t>(w);
    return true;
}

// Decimal number with a point and an optional exponent; also the non-finite forms that
// the writer uses. Overflow is refused, underflow gives zero.
bool ParsujRzeczywista(std::string_view s, double& v) {
    // After a sign, a digit or a point leaves from_chars exactly the decimal forms below
    // (no infinity, no NaN, no second sign), so a whole match in range needs no other
    // check; anything else takes the general path.
    if (const size_t z = !s.empty() && (s[0] == '-' || s[0] == '+') ? 1 : 0;
        z < s.size() && (Cyfra(s[z]) || s[z] == '.')) {
        double w = 0.0;
        auto [p, ec] = std::from_chars(s.data() + z, s.data() + s.size(), w);
        if (ec == std::errc() && p == s.data() + s.size() && std::isfinite(w)) {
            v = s[0] == '-' ? -w : w;
            return true;
        }
    }
    if (RowneBezWielkosci(s, "NAN")) {
        v = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    bool minus = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        minus = s[0] == '-';
        s.remove_prefix(1);
    }
    if (RowneBezWielkosci(s, "INF")) {
        v = minus ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
        return true;
    }
    size_t i = 0, cyfry = 0;
    long long rzad = 0; // decimal position of the first significant digit, roughly
    bool znaczaca = false;
    while (i < s.size() && Cyfra(s[i])) {
        if (s[i] != '0') znaczaca = true;
        if (znaczaca) ++rzad;
        ++i, ++cyfry;
    }
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && Cyfra(s[i])) {
            if (!znaczaca && s[i] != '0') znaczaca = true;
            if (!znaczaca) --rzad;
            ++i, ++cyfry;
        }
    }
    if (cyfry == 0) return false;
    long long wykladnik = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        bool minusW = false;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) minusW = s[i++] == '-';
        size_t cyfryW = 0;
        while (i < s.size() && Cyfra(s[i])) {
            wykladnik = std::min(wykladnik * 10 + (s[i] - '0'), 1000000LL);
            ++i, ++cyfryW;
        }
        if (cyfryW == 0) return false;
        if (minusW) wykladnik = -wykladnik;
    }
    if (i != s.size()) return false;
    double w = 0.0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), w);
    if (ec == std::errc::result_out_of_range) {
        if (znaczaca && rzad + wykladnik > 0) return false;
        w = 0.0;
    } else if (ec != std::errc() || p != s.data() + s.size()) {
        return false;
    }
    if (!std::isfinite(w)) return false;
    v = minus ? -w : w;
    return true;
}

} // namespace

namespace {

constexpr size_t BlokOdczytu = size_t{1} << 20;

} // namespace

CzytnikWKR::CzytnikWKR(ZrodloWKR& zrodlo) : t_(nullptr), n_(0), zrodlo_(&zrodlo) {}

CzytnikWKR::~CzytnikWKR() = default;

bool CzytnikWKR::Dociagnij(size_t najwyzej) {
    if (!zrodlo_ || wyczerpane_) return false;
    if (!bufor_) {
        bufor_ = std::make_unique<char[]>(BlokOdczytu);
        pojemnosc_ = BlokOdczytu;
        t_ = bufor_.get();
    }
    // What is still needed moves to the front; a piece longer than the buffer (one long
    // line) makes it grow.
    if (kotwica_ > 0) {
        std::memmove(bufor_.get(), bufor_.get() + kotwica_, n_ - kotwica_);
        n_ -= kotwica_;
        p_ -= kotwica_;
        kotwica_ = 0;
    }
    if (n_ == pojemnosc_) {
        auto wiekszy = std::make_unique<char[]>(2 * pojemnosc_);
        std::memcpy(wiekszy.get(), bufor_.get(), n_);
        bufor_ = std::move(wiekszy);
        pojemnosc_ *= 2;
        t_ = bufor_.get();
    }
    const size_t n = zrodlo_->Czytaj(bufor_.get() + n_, std::min(pojemnosc_ - n_, najwyzej));
    n_ += n;
    wyczerpane_ = n == 0; // past the end every field reads empty: no need to ask again
    return n > 0;
}

std::string_view CzytnikWKR::PierwszyWiersz(size_t najwyzej) {
    kotwica_ = p_;
    size_t i = p_;
    for (;;) {
        while (i < n_ && i - p_ < najwyzej && t_[i] != '\r' && t_[i] != '\n') ++i;
        if (i < n_ || i - p_ >= najwyzej) break;
        const size_t przed = p_;
        if (!Dociagnij(najwyzej - (i - p_))) break;
        i -= przed - p_;
    }
    return {t_ + p_, i - p_};
}

void CzytnikWKR::PominKoniecWiersza() {
    kotwica_ = p_;
    for (;;) {
        while (p_ < n_ && t_[p_] != '\r' && t_[p_] != '\n') ++p_;
        if (p_ < n_) break;
        kotwica_ = p_;
        if (!Dociagnij()) return;
    }
    ++wiersz_;
    if (t_[p_++] == '\r') {
        kotwica_ = p_;
        if (Jest() && t_[p_] == '\n') ++p_;
    }
}

std::string_view CzytnikWKR::Wiersz1() {
    kotwica_ = p_;
    size_t dlugosc = 0;
    for (;;) {
        size_t i = p_ + dlugosc;
        while (i < n_ && t_[i] != '\r' && t_[i] != '\n') ++i;
        dlugosc = i - p_;
        if (i < n_) break;
        if (!Dociagnij()) break;
    }
    // The line stays in the buffer (from kotwica_) while its end is skipped.
    p_ += dlugosc;
    if (p_ < n_) {
        ++wiersz_;
        if (t_[p_++] == '\r' && (p_ < n_ || Dociagnij()) && t_[p_] == '\n') ++p_;
    }
    return {t_ + kotwica_, dlugosc};
}

std::string CzytnikWKR::Tekst() {
    if (Koniec()) return {};
    std::string_view surowy = Wiersz1();
    return cp1250_ ? Cp1250NaUtf8(surowy) : NaprawUtf8(surowy);
}

bool CzytnikWKR::WierszRowny(std::string_view s) {
    if (Koniec()) return s.empty();
    const std::string_view surowy = Wiersz1();
    // A marker with letters beyond ASCII is stored in Windows-1250 by old files.
    return cp1250_ ? Cp1250NaUtf8(surowy) == s : surowy == s;
}

void CzytnikWKR::PominTekst() {
    if (!Koniec()) Wiersz1();
}

bool CzytnikWKR::KoniecPrzedLiczba() {
    for (;;) {
        while (p_ < n_ && Separator(t_[p_])) {
            char c = t_[p_++];
            if (c == '\n') {
                ++wiersz_;
            } else if (c == '\r') {
                kotwica_ = p_;
                if (!Jest() || t_[p_] != '\n') ++wiersz_;
            }
        }
        if (p_ < n_) return false;
        kotwica_ = p_;
        if (!Dociagnij()) return true;
    }
}

std::string_view CzytnikWKR::Wyraz() {
    kotwica_ = p_;
    size_t dlugosc = 0;
    for (;;) {
        size_t i = p_ + dlugosc;
        while (i < n_ && !Separator(t_[i])) ++i;
        dlugosc = i - p_;
        if (i < n_ || !Dociagnij()) break;
    }
    std::string_view wyraz(t_ + p_, dlugosc);
    p_ += dlugosc;
    return wyraz;
}

int32_t CzytnikWKR::Calkowita() {
    // The usual line, whole in the buffer: an optional minus, one to nine digits, CR LF.
    // It reads as the general path below reads it, without its three passes.
    if (n_ - p_ >= 12) {
        const bool minus = t_[p_] == '-';
        const size_t pierwsza = p_ + minus;
        size_t i = pierwsza;
        int32_t w = 0;
        for (; i < pierwsza + 9; ++i) {
            const unsigned c = static_cast<unsigned char>(t_[i]) - unsigned{'0'};
            if (c > 9) break;
            w = w * 10 + static_cast<int32_t>(c);
        }
        if (i > pierwsza && t_[i] == '\r' && t_[i + 1] == '\n') {
            ++wiersz_;
            kotwica_ = i + 1;
            p_ = i + 2;
            return minus ? -w : w;
        }
    }
    if (KoniecPrzedLiczba()) return 0;
    const long long wiersz = wiersz_;
    std::string_view w = Wyraz();
    int32_t v;
    if (!ParsujCalkowita(w, v)) throw BladOdczytuWKR(wiersz, std::string(w));
    PominKoniecWiersza();
    return v;
}

double CzytnikWKR::Rzeczywista() {
    // The usual line, whole in the buffer: a blank or a minus, a digit, a number that
    // from_chars takes up to CR LF. From a digit on from_chars accepts exactly the
    // decimal forms of the general path (no sign, infinity or NaN), and a number that
    // ends right before CR LF is the whole word there, so both read it alike.
    if (n_ - p_ >= 48) {
        const bool minus = t_[p_] == '-';
        const size_t poczatek = p_ + (minus || t_[p_] == ' ');
        if (Cyfra(t_[poczatek])) {
            double w;
            const auto [k, ec] = std::from_chars(t_ + poczatek, t_ + n_ - 2, w);
            if (ec == std::errc() && k[0] == '\r' && k[1] == '\n' && std::isfinite(w)) {
                const size_t i = static_cast<size_t>(k - t_);
                ++wiersz_;
                kotwica_ = i + 1;
                p_ = i + 2;
                return minus ? -w : w;
            }
        }
    }
    if (KoniecPrzedLiczba()) return 0.0;
    const long long wiersz = wiersz_;
    std::string_view w = Wyraz();
    double v;
    if (!ParsujRzeczywista(w, v)) throw BladOdczytuWKR(wiersz, std::string(w));
    PominKoniecWiersza();
    return v;
}

PisarzWKR::PisarzWKR(Ujscie ujscie) : ujscie_(std::move(ujscie)) { s_.resize(Blok + 4096); }

void PisarzWKR::Oproznij() {
    if (!ujscie_ || n_ == 0) return;
    ujscie_({s_.data(), n_});
    n_ = 0;
}

void PisarzWKR::Zrob(size_t ile) {
    if (ujscie_) {
        Oproznij();
        if (s_.size() >= ile) return;
    }
    // Without a sink the text grows by doubling (a sink's buffer only for a line longer
    // than it).
    s_.resize(std::max(2 * s_.size(), n_ + ile) + 64);
}

void PisarzWKR::Tekst(std::string_view s) {
    std::string naprawiony;
    if (!PoprawnyUtf8(s)) s = naprawiony = NaprawUtf8(s);
    char* p = Miejsce(s.size() + 2);
    for (char c : s) *p++ = c == '\r' || c == '\n' ? ' ' : c;
    *p++ = '\r';
    *p++ = '\n';
    Przesun(p);
    PoWierszu();
}

void PisarzWKR::Calkowita(long long v) {
    char* p = Miejsce(24);
    p = std::to_chars(p, p + 22, v).ptr;
    *p++ = '\r';
    *p++ = '\n';
    Przesun(p);
    PoWierszu();
}

void PisarzWKR::Rzeczywista(double v) {
    char* p = ZapiszRzeczywista(Miejsce(NajdluzszaRzeczywista + 2), v);
    *p++ = '\r';
    *p++ = '\n';
    Przesun(p);
    PoWierszu();
}

} // namespace wg
