#pragma once
// Qt's raster fills and blends (filling the view's image, painting into it, the window's
// backing store) run in wide vector code and can return with the upper halves of the
// vector registers in use. The program itself is built for the x86-64 baseline, so that
// it runs on any such processor; its SSE instructions then each pay for merging those
// halves: right after a repaint the design checks ran about 6 times slower, the rod plan
// 3 times, the regeneration 1.3 times. One `vzeroupper` clears the state; it is issued
// only where the processor has AVX, elsewhere this costs a test of a flag.

#include <QObject>

namespace wg {

// Clears the upper halves of the vector registers (nothing without AVX).
void WyczyscRejestryWektorowe();

// Installed on the application: clears them before any event is handled, so that no
// handler starts in the state Qt's painting of other widgets left.
class TCzyszczenieRejestrow : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* obiekt, QEvent* zdarzenie) override;
};

} // namespace wg
