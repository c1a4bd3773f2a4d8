// The keys of the menu commands, and what the window does with them while a text field
// has the focus.
#include "app/Forma.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include <utility>

namespace wg {

void TFORMA::UstawSkroty() {
    using K = QKeySequence;
    const std::pair<QAction*, QList<QKeySequence>> skroty[] = {
        {MENU_Plik_Nowy, {K(Qt::CTRL | Qt::Key_N)}},
        {MENU_Plik_Otworz, {K(Qt::CTRL | Qt::Key_O)}},
        {MENU_Plik_Zapisz, {K(Qt::CTRL | Qt::Key_S)}},
        {MENU_Plik_ZapiszJako, {K(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
        {MENU_Plik_Importuj, {K(Qt::CTRL | Qt::Key_I)}},
        {GenerujPDF1, {K(Qt::CTRL | Qt::Key_E)}},
        {MENU_Plik_Eksportuj, {K(Qt::CTRL | Qt::SHIFT | Qt::Key_E)}},
        {MENU_Plik_Drukuj, {K(Qt::CTRL | Qt::Key_P)}},
        {MENU_Plik_Zakoncz, {K(Qt::CTRL | Qt::Key_Q)}},
        {MENU_Narzedzia_Dane, {K(Qt::CTRL | Qt::Key_D)}},
        // Plus on the main keyboard needs Shift on most layouts: Ctrl+= is the same key.
        {MENU_Zoom_Powieksz, {K(Qt::CTRL | Qt::Key_Plus), K(Qt::CTRL | Qt::Key_Equal)}},
        {MENU_Zoom_Pomniejsz, {K(Qt::CTRL | Qt::Key_Minus)}},
        {MENU_Zoom_Oryginal, {K(Qt::CTRL | Qt::Key_0)}},
        {MENU_Zoom_Dopasuj, {K(Qt::CTRL | Qt::Key_F)}},
        {MENU_Pomoc_Pomoc, {K(Qt::Key_F1)}},
    };
    for (const auto& [akcja, klawisze] : skroty) {
        akcja->setShortcuts(klawisze);
        akcja->setShortcutContext(Qt::WindowShortcut);
        skroty_.push_back(akcja);
    }
}

bool TFORMA::SkrotOkna(QObject* obiekt, QKeyEvent* e) {
    // A line edit claims keys such as Ctrl+E (end of line) and Ctrl+D (delete) for its
    // own editing; in this window they are the menu's. The title-block memo keeps its
    // keys: while it is edited, the commands are off anyway.
    auto* w = qobject_cast<QWidget*>(obiekt);
    if (!w || w->window() != this || !MemoTytul || w == MemoTytul || MemoTytul->isAncestorOf(w)) return false;
    const QKeySequence klawisz(e->keyCombination());
    for (QAction* a : skroty_)
        if (a->isEnabled() && a->shortcuts().contains(klawisz)) return true;
    // Undo and redo belong to a field only once something was typed into it since it
    // showed its value; before that they undo the document's last step.
    if (auto* pole = qobject_cast<QLineEdit*>(w); pole && !pole->isModified())
        for (QAction* a : {MENU_Edycja_Cofnij, MENU_Edycja_Ponow})
            if (a->shortcuts().contains(klawisz)) return true;
    return false;
}

} // namespace wg
