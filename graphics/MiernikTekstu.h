#pragma once
// Text widths for the layout of the drawing: the advance of a text in pixels of a
// 96 dpi screen, in the drawing font, without kerning. The generators use the pixel
// width directly as a length in drawing units.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace wg {

class BladCzcionki : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class MiernikTekstu {
  public:
    // Finds the font family through fontconfig. Throws BladCzcionki when no font of
    // the family (or its metric-compatible substitute) is installed.
    explicit MiernikTekstu(const std::string& rodzina = "Arial Narrow");
    ~MiernikTekstu();
    MiernikTekstu(const MiernikTekstu&) = delete;
    MiernikTekstu& operator=(const MiernikTekstu&) = delete;

    // 42 pt at 96 dpi = a 56-pixel em, horizontal text.
    int SzerokoscTekstu(std::string_view utf8);
    // 36 pt at 96 dpi = a 48-pixel em, the size used for vertical labels.
    int SzerokoscTekstuPionowego(std::string_view utf8);
    // Sum of the hinted integer advances at the given em size in pixels, at most INT_MAX.
    int Szerokosc(std::string_view utf8, int pikseleEm);

    const std::string& SciezkaCzcionki() const;
    const std::string& NazwaRodziny() const; // family name of the font file found

  private:
    struct Dane;
    std::unique_ptr<Dane> d_;
};

} // namespace wg
