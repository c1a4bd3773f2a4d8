#pragma once
// The painting canvas on a QPainter: logical units (y upward, JednostkiNaPiksel per
// pixel, origin at the bottom-left corner) onto the painter's pixels.

#include "graphics/Malowanie.h"

#include <QFont>
#include <QHash>
#include <QString>

class QImage;
class QPaintDevice;
class QPainter;

namespace wg {

struct TDokument;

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

// What one repaint of the view needs and gives back.
struct TObrazWidoku {
    int32_t SzerokoscLogiczna = 0; // pixels x JednostkiNaPiksel, rounded
    int32_t WysokoscLogiczna = 0;
};

// Paints the profile and then the title block, when given, into the image (whose size is
// the view's), on white, culled to the visible window; then the overlay, when given.
TObrazWidoku NamalujWidok(QImage& obraz, GGrafika& profil, GGrafika* tabelka, int32_t ox, int32_t oy,
                          double s, GGrafika* nakladka = nullptr);
// The same with the document's two lists.
TObrazWidoku NamalujWidok(QImage& obraz, TDokument& d, int32_t ox, int32_t oy, double s, GGrafika* nakladka = nullptr);

} // namespace wg
