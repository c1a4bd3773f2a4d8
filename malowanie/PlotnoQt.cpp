#include "malowanie/PlotnoQt.h"

#include "podstawa/Zaokraglanie.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace wg {

QColor KolorQt(int32_t kolor) { return QColor(kolor & 0xFF, (kolor >> 8) & 0xFF, (kolor >> 16) & 0xFF); }

namespace {
void NoweMalowanieNapisow();
} // namespace

TPlotnoQt::TPlotnoQt(QPainter& malarz, int wysokosc) : malarz_(malarz), wysokosc_(wysokosc) {
    NoweMalowanieNapisow();
    malarz_.setRenderHint(QPainter::Antialiasing, true);
    malarz_.setRenderHint(QPainter::TextAntialiasing, true);
}

QPointF TPlotnoQt::Piksel(double x, double y) const {
    return {x / JednostkiNaPiksel, wysokosc_ - y / JednostkiNaPiksel};
}

void TPlotnoQt::UstawPioro(const GPioro& pioro) {
    // Widths are real pixels (anti-aliased); 0 is the thinnest line the device shows.
    QPen p(KolorQt(pioro.Kolor));
    p.setWidthF(pioro.Szerokosc / JednostkiNaPiksel);
    p.setCapStyle(Qt::FlatCap);
    p.setJoinStyle(Qt::MiterJoin);
    if (!pioro.Wzor.empty()) {
        QList<qreal> wzor;
        for (float v : pioro.Wzor) wzor.append(v);
        p.setDashPattern(wzor);
    }
    malarz_.setPen(p);
    malarz_.setBrush(Qt::NoBrush);
}

void TPlotnoQt::RysujLinie(const GPioro& pioro, DPunkt a, DPunkt b) {
    UstawPioro(pioro);
    malarz_.drawLine(Piksel(a.x, a.y), Piksel(b.x, b.y));
}

void TPlotnoQt::RysujElipse(const GPioro& pioro, int32_t lewa, int32_t dol, int32_t szerokosc, int32_t wysokosc) {
    UstawPioro(pioro);
    const QPointF lg = Piksel(lewa, double(dol) + wysokosc);
    malarz_.drawEllipse(QRectF(lg.x(), lg.y(), szerokosc / JednostkiNaPiksel, wysokosc / JednostkiNaPiksel));
}

void TPlotnoQt::RysujLamana(const GPioro& pioro, const std::vector<TPoint>& punkty) {
    UstawPioro(pioro);
    QPolygonF wielobok;
    wielobok.reserve(qsizetype(punkty.size()));
    for (const TPoint& p : punkty) wielobok.append(Piksel(p.x, p.y));
    malarz_.drawPolyline(wielobok);
}

namespace {

// Share of the em in the character cell (ascent + descent) of a family, measured once:
// a text's height is its cell height, as the drawing's font record gives it.
double CzescEmWKomorce(const QFont& wzor) {
    static QHash<QString, double> pamiec;
    auto it = pamiec.find(wzor.family());
    if (it != pamiec.end()) return *it;
    QFont f(wzor);
    f.setPixelSize(1000);
    f.setStretch(QFont::Unstretched);
    QFontMetricsF m(f);
    const double komorka = m.ascent() + m.descent();
    const double czesc = komorka > 0 ? 1000.0 / komorka : 1.0;
    pamiec.insert(wzor.family(), czesc);
    return czesc;
}

double SredniaSzerokoscNaEm(const QFont& wzor) {
    static QHash<QString, double> pamiec;
    auto it = pamiec.find(wzor.family());
    if (it != pamiec.end()) return *it;
    QFont f(wzor);
    f.setPixelSize(1000);
    f.setStretch(QFont::Unstretched);
    const double w = QFontMetricsF(f).averageCharWidth() / 1000.0;
    pamiec.insert(wzor.family(), w);
    return w;
}

} // namespace

QFont TPlotnoQt::Czcionka(const GNapis& n, double wysokoscKomorki, double szerokoscZnaku, int dpi) {
    QFont f(QString::fromStdString(n.Czcionka.empty() ? std::string(CzcionkaDomyslna) : n.Czcionka));
    // Metrics as the text measurer takes them: fully hinted advances, no kerning.
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setKerning(false);
    f.setStyleStrategy(QFont::PreferAntialias);
    const double em = wysokoscKomorki * CzescEmWKomorce(f);
    // Points at the paint device's resolution keep the size fractional.
    f.setPointSizeF(std::max(em, 0.5) * 72.0 / std::max(dpi, 1));
    if (szerokoscZnaku > 0) {
        const double naturalna = em * SredniaSzerokoscNaEm(f);
        if (naturalna > 0) f.setStretch(std::clamp(int(std::lround(100.0 * szerokoscZnaku / naturalna)), 1, 4000));
    }
    f.setWeight(n.Waga <= 0 ? QFont::Normal : QFont::Weight(std::clamp(n.Waga, 1, 1000)));
    f.setItalic(n.Kursywa);
    f.setUnderline(n.Podkreslenie);
    f.setStrikeOut(n.Przekreslenie);
    return f;
}

namespace {

// What identifies a painted font: the font record, angle included, and the device's
// resolution, which sets its size in points.
struct KluczCzcionki {
    std::string Rodzina;
    int32_t Wysokosc, Szerokosc, Kat, Waga;
    bool Kursywa, Podkreslenie, Przekreslenie;
    int DpiX, DpiY;
    bool operator==(const KluczCzcionki&) const = default;
};

struct SkrotKlucza {
    size_t operator()(const KluczCzcionki& k) const noexcept {
        size_t h = std::hash<std::string>{}(k.Rodzina);
        for (int64_t v : {int64_t(k.Wysokosc), int64_t(k.Szerokosc), int64_t(k.Kat), int64_t(k.Waga),
                          int64_t(k.Kursywa) | int64_t(k.Podkreslenie) << 1 | int64_t(k.Przekreslenie) << 2,
                          int64_t(k.DpiX) << 32 | uint32_t(k.DpiY)})
            h = (h ^ std::hash<int64_t>{}(v)) * 0x100000001b3ull;
        return h;
    }
};

// A text laid out with its font once (converted, measured, shaped) and drawn from that
// on every repaint: QTextLayout draws through the same path as QPainter::drawText, so the
// pixels are the same.
struct UlozonyNapis {
    qreal Szerokosc = 0;
    QTextLayout Uklad;
    qreal Wznios = 0; // of its line
    uint64_t Uzyty = 0; // the last paint that drew it
};

// A font ready to paint with: its metrics on the device, the advance of every text
// measured with it so far and the texts laid out with it.
struct CzcionkaNaUrzadzeniu {
    QFont Czcionka;
    QFontMetricsF Miary;
    double Wznios;
    double Komorka; // ascent + descent
    QHash<QString, qreal> Szerokosci;
    std::unordered_map<std::string, std::unique_ptr<UlozonyNapis>> Ulozone;

    CzcionkaNaUrzadzeniu(const QFont& f, const QPaintDevice& u)
        : Czcionka(f), Miary(f, &u), Wznios(Miary.ascent()), Komorka(Miary.ascent() + Miary.descent()) {}
};

// Bounds on what is kept: a drawing uses a handful of fonts, but its texts are many. A
// laid-out text takes about a kilobyte: about as many as the densest readable view shows.
constexpr size_t NajwiecejCzcionek = 512;
constexpr size_t NajwiecejSzerokosci = 1 << 16;
constexpr size_t NajwiecejUlozonych = 1 << 13;

class PamiecCzcionek {
  public:
    // Lives as long as the process; emptied when the application ends, while Qt's own
    // font machinery still stands.
    static PamiecCzcionek& Jedyna() {
        static PamiecCzcionek* p = new PamiecCzcionek;
        if (!p->zarejestrowana_) {
            qAddPostRoutine([] { Jedyna().Wyczysc(); });
            p->zarejestrowana_ = true;
        }
        return *p;
    }

    CzcionkaNaUrzadzeniu& Czcionka(const GNapis& n, const QPaintDevice& u) {
        KluczCzcionki k{n.Czcionka, n.Wysokosc,     n.Szerokosc,     n.Kat,           n.Waga,
                        n.Kursywa,  n.Podkreslenie, n.Przekreslenie, u.logicalDpiX(), u.logicalDpiY()};
        auto it = czcionki_.find(k);
        if (it != czcionki_.end()) return *it->second;
        if (czcionki_.size() >= NajwiecejCzcionek) Wyczysc();
        const QFont f = TPlotnoQt::Czcionka(n, n.Wysokosc / JednostkiNaPiksel,
                                            n.Szerokosc / JednostkiNaPiksel, u.logicalDpiY());
        auto wpis = std::make_unique<CzcionkaNaUrzadzeniu>(f, u);
        return *czcionki_.emplace(std::move(k), std::move(wpis)).first->second;
    }

    qreal Szerokosc(CzcionkaNaUrzadzeniu& c, const QString& tekst) {
        auto it = c.Szerokosci.constFind(tekst);
        if (it != c.Szerokosci.constEnd()) return *it;
        if (szerokosci_ >= NajwiecejSzerokosci) {
            for (auto& [klucz, wpis] : czcionki_) wpis->Szerokosci.clear();
            szerokosci_ = 0;
        }
        const qreal w = c.Miary.horizontalAdvance(tekst);
        c.Szerokosci.insert(tekst, w);
        ++szerokosci_;
        return w;
    }

    // Every canvas starts a paint of its own.
    void NoweMalowanie() { ++malowanie_; }

    // The text laid out, or nothing when the room is taken by the texts of this paint
    // (a view of more texts than are kept draws the rest as before, without laying them
    // out again on every repaint). Texts not drawn since the last paint make room.
    const UlozonyNapis* Uloz(CzcionkaNaUrzadzeniu& c, const std::string& tekst, const QPaintDevice& urzadzenie) {
        auto it = c.Ulozone.find(tekst);
        if (it != c.Ulozone.end()) {
            it->second->Uzyty = malowanie_;
            return it->second.get();
        }
        if (ulozone_ >= NajwiecejUlozonych) {
            if (przejrzane_ == malowanie_) return nullptr;
            przejrzane_ = malowanie_;
            for (auto& [klucz, wpis] : czcionki_)
                ulozone_ -= std::erase_if(wpis->Ulozone, [&](const auto& u) { return u.second->Uzyty != malowanie_; });
            if (ulozone_ >= NajwiecejUlozonych) return nullptr;
        }
        auto u = std::make_unique<UlozonyNapis>();
        const QString t = QString::fromStdString(tekst);
        u->Szerokosc = c.Miary.horizontalAdvance(t);
        u->Uklad.setText(t);
        u->Uklad.setFont(QFont(c.Czcionka, &urzadzenie));
        u->Uklad.setCacheEnabled(true); // keeps the shaped glyphs for drawing
        u->Uklad.beginLayout();
        QTextLine linia = u->Uklad.createLine();
        linia.setPosition(QPointF(0, 0));
        u->Uklad.endLayout();
        u->Wznios = linia.isValid() ? linia.ascent() : 0.0;
        u->Uzyty = malowanie_;
        ++ulozone_;
        return c.Ulozone.emplace(tekst, std::move(u)).first->second.get();
    }

  private:
    void Wyczysc() {
        czcionki_.clear();
        szerokosci_ = 0;
        ulozone_ = 0;
        zarejestrowana_ = false;
    }

    std::unordered_map<KluczCzcionki, std::unique_ptr<CzcionkaNaUrzadzeniu>, SkrotKlucza> czcionki_;
    size_t szerokosci_ = 0;
    size_t ulozone_ = 0;
    uint64_t malowanie_ = 0, przejrzane_ = 0;
    bool zarejestrowana_ = false;
};

void NoweMalowanieNapisow() { PamiecCzcionek::Jedyna().NoweMalowanie(); }

} // namespace

const QFont& TPlotnoQt::CzcionkaNapisu(const GNapis& n, const QPaintDevice& urzadzenie) {
    return PamiecCzcionek::Jedyna().Czcionka(n, urzadzenie).Czcionka;
}

void TPlotnoQt::RysujNapis(const GNapis& n) {
    PamiecCzcionek& pamiec = PamiecCzcionek::Jedyna();
    CzcionkaNaUrzadzeniu& c = pamiec.Czcionka(n, *malarz_.device());
    const UlozonyNapis* u = pamiec.Uloz(c, n.Tekst, *malarz_.device());
    QString tekst;
    if (!u) tekst = QString::fromStdString(n.Tekst);
    const qreal szerokosc = u ? u->Szerokosc : pamiec.Szerokosc(c, tekst);
    malarz_.save();
    malarz_.setFont(c.Czcionka);
    malarz_.translate(Piksel(n.X, n.Y));
    // Counter-clockwise with y upward is counter-clockwise on the screen too.
    malarz_.rotate(-n.Kat / 10.0);
    // The character cells go on white, whatever the element's brush says.
    malarz_.fillRect(QRectF(0, 0, szerokosc, c.Komorka), Qt::white);
    malarz_.setPen(KolorQt(n.Kolor));
    if (u) u->Uklad.draw(&malarz_, QPointF(0, c.Wznios - u->Wznios));
    else malarz_.drawText(QPointF(0, c.Wznios), tekst);
    malarz_.restore();
}

TWyjscieQt::TWyjscieQt(QPainter& malarz, int wysokosc, int32_t ox, int32_t oy, double s, bool nakladka)
    : malarz_(malarz), nakladka_(nakladka) {
    Odwzorowanie(wysokosc, ox, oy, s);
}

void TWyjscieQt::Odwzorowanie(int wysokosc, int32_t ox, int32_t oy, double s) {
    wysokosc_ = wysokosc;
    ox_ = ox;
    oy_ = oy;
    s_ = s;
    rysownik_.reset();
    plotno_.emplace(malarz_, wysokosc);
    rysownik_.emplace(*plotno_, ox, oy, s);
}

void TWyjscieQt::Widoczne(int32_t pw, int32_t ph) {
    pw_ = pw;
    ph_ = ph;
}

void TWyjscieQt::Warstwa(const GWarstwa& w) {
    if (!w.Lista) return;
    if (w.Obciecie) {
        const GObszar& o = *w.Obciecie;
        malarz_.save();
        malarz_.setClipRect(QRectF((o.MinX * s_ + ox_) / JednostkiNaPiksel,
                                   wysokosc_ - ((o.MinY + o.Wysokosc) * s_ + oy_) / JednostkiNaPiksel,
                                   o.Szerokosc * s_ / JednostkiNaPiksel, o.Wysokosc * s_ / JednostkiNaPiksel));
    }
    if (pw_ > 0 || ph_ > 0)
        NarysujWidoczne(*w.Lista, *plotno_, ox_, oy_, s_, pw_, ph_);
    else
        GWyjscie::Warstwa(w);
    if (w.Obciecie) malarz_.restore();
}

TWyjsciePapieru::TWyjsciePapieru(QPainter& malarz, double pikseleNaJednostke, std::function<void()> nowaStrona)
    : TWyjscieQt(malarz, 1, 0, 0, 1.0, false), pikseleNaJednostke_(pikseleNaJednostke),
      nowaStrona_(std::move(nowaStrona)) {}

void TWyjsciePapieru::PoczatekStrony(const GStrona& s, size_t numer) {
    if (numer > 0 && nowaStrona_) nowaStrona_();
    const GObszar ramka = s.Ramka.value_or(GObszar{});
    malarz_.save();
    // The canvas counts pixels of JednostkiNaPiksel units: scale them to the device and
    // move its whole-pixel bottom onto the paper's bottom edge.
    const double wysokosc = ramka.Wysokosc / JednostkiNaPiksel;
    const int wysokoscCala = int(std::ceil(wysokosc));
    malarz_.scale(pikseleNaJednostke_ * JednostkiNaPiksel, pikseleNaJednostke_ * JednostkiNaPiksel);
    malarz_.translate(0, wysokosc - wysokoscCala);
    Odwzorowanie(wysokoscCala, rnd(-ramka.MinX), rnd(-ramka.MinY), 1.0);
}

void TWyjsciePapieru::KoniecStrony(const GStrona&, size_t) { malarz_.restore(); }

TObrazWidoku NamalujWidok(QImage& obraz, const GStrona& strona, int32_t ox, int32_t oy, double s) {
    TObrazWidoku w;
    w.SzerokoscLogiczna = rnd(obraz.width() * JednostkiNaPiksel);
    w.WysokoscLogiczna = rnd(obraz.height() * JednostkiNaPiksel);
    obraz.fill(Qt::white);
    QPainter malarz(&obraz);
    TWyjscieQt wyjscie(malarz, obraz.height(), ox, oy, s, true);
    wyjscie.Widoczne(w.SzerokoscLogiczna, w.WysokoscLogiczna);
    Wyprowadz({strona}, wyjscie);
    return w;
}

} // namespace wg
