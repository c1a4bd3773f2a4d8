#pragma once
// The painting canvas on a QPainter: logical units (y upward, JednostkiNaPiksel per
// pixel, origin at the bottom-left corner) onto the painter's pixels.

#include "graphics/Malowanie.h"
#include "graphics/Strona.h"

#include <QFont>
#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QImage;
class QPaintDevice;
class QPainter;

namespace wg {

QColor KolorQt(int32_t kolor); // 0x00BBGGRR

class TPlotnoQt : public GPlotno {
  public:
    // wysokosc: height of the painted area in pixels (the logical origin is its bottom).
    TPlotnoQt(QPainter& malarz, int wysokosc);

    void RysujLinie(const GPioro& pioro, DPunkt a, DPunkt b) override;
    void RysujElipse(const GPioro& pioro, int32_t lewa, int32_t dol, int32_t szerokosc, int32_t wysokosc) override;
    void RysujLamana(const GPioro& pioro, const std::vector<TPoint>& punkty) override;
    void RysujNapis(const GNapis& napis) override;

    // The font of a text whose character cell is wysokoscKomorki pixels high, on a
    // device of the given resolution.
    static QFont Czcionka(const GNapis& napis, double wysokoscKomorki, double szerokoscZnaku, int dpi);

    // The font a text is painted with on the device, built once per font record (family,
    // cell height and width, angle, weight, italic, underline, strike-out) and device
    // resolution, and kept for the following paints.
    static const QFont& CzcionkaNapisu(const GNapis& napis, const QPaintDevice& urzadzenie);

  private:
    void UstawPioro(const GPioro& pioro);
    QPointF Piksel(double x, double y) const;

    QPainter& malarz_;
    int wysokosc_;
};

// Pages painted with the view's canvas on a QPainter whose canvas is `wysokosc` pixels
// high: drawing units x s + (ox, oy) give logical units. With a visible window (pw, ph
// in logical units) only the elements that reach into it are painted; the check marks
// are shown when asked for. A layer's clip box becomes the painter's clip.
class TWyjscieQt : public GWyjscie {
  public:
    TWyjscieQt(QPainter& malarz, int wysokosc, int32_t ox, int32_t oy, double s, bool nakladka);
    // Only the elements that reach into 0..pw across and 0..ph up.
    void Widoczne(int32_t pw, int32_t ph);
    bool Pokazuje(const GWarstwa& w) const override { return nakladka_ || GWyjscie::Pokazuje(w); }
    void Warstwa(const GWarstwa& w) override;

  protected:
    GRysownik& Rysownik() override { return *rysownik_; }
    void Odwzorowanie(int wysokosc, int32_t ox, int32_t oy, double s);
    QPainter& malarz_;

  private:
    int wysokosc_ = 0;
    int32_t ox_ = 0, oy_ = 0;
    double s_ = 1.0;
    bool nakladka_;
    int32_t pw_ = 0, ph_ = 0;
    std::optional<TPlotnoQt> plotno_;
    std::optional<GRysownikEkranu> rysownik_;
};

// Framed pages on paper (a printer, the print preview): each page's frame is laid on the
// device's page from its bottom-left corner, pikseleNaJednostke device pixels to a
// drawing unit; nowaStrona is called before every page but the first.
class TWyjsciePapieru : public TWyjscieQt {
  public:
    TWyjsciePapieru(QPainter& malarz, double pikseleNaJednostke, std::function<void()> nowaStrona);
    void PoczatekStrony(const GStrona& s, size_t numer) override;
    void KoniecStrony(const GStrona& s, size_t numer) override;

  private:
    double pikseleNaJednostke_;
    std::function<void()> nowaStrona_;
};

// What one repaint of the view needs and gives back.
struct TObrazWidoku {
    int32_t SzerokoscLogiczna = 0; // pixels x JednostkiNaPiksel, rounded
    int32_t WysokoscLogiczna = 0;
};

// Paints the page into the image (whose size is the view's), on white, culled to the
// visible window, the check marks included.
TObrazWidoku NamalujWidok(QImage& obraz, const GStrona& strona, int32_t ox, int32_t oy, double s);

} // namespace wg
