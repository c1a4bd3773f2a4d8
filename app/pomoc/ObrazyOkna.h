#pragma once
// Pictures of the window for the manual, made through the window's own code: the first
// profile of the manual typed into the data panel tab by tab, the window grabbed after
// each step, then the title-block editing mode and the drawing options.

#include <QImage>
#include <QString>

#include <vector>

namespace wg {

struct TObrazOkna {
    QString Nazwa; // as the manual's Markdown names it, e.g. "krok_rura.png"
    QImage Obraz;
};

// katalogProgramu: where "tabelka.txt" lies. Messages the window shows on the way are
// returned in bledy (none is expected).
std::vector<TObrazOkna> ZrobObrazyOkna(const QString& katalogProgramu, QStringList& bledy);

} // namespace wg
