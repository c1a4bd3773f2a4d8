// "Importuj rzędne terenu ...": entry/ runs the command, the window lends it the dialog.

#include "DialogTerenu.h"
#include "Forma.h"

namespace wg {

void TFORMA::MENU_Plik_ImportujTerenClick() {
    TKontekst k = Kontekst();
    wg::MENU_Plik_ImportujTerenClick(
        k,
        [this](const TDaneTerenu& dane, const std::string& plik, double dlugosc,
               int skala) -> std::optional<TWyborTerenu> {
            TDialogTerenu d(dane, QString::fromStdString(plik), dlugosc, skala, this);
            const TPodgladTerenu& p = d.Podglad();
            if (d.exec() != QDialog::Accepted || (p.Rzedne.empty() && !p.Wejscie && !p.Wyjscie)) return std::nullopt;
            return TWyborTerenu{d.Podglad(), d.Zastap()};
        });
    PokazStan();
}

} // namespace wg
