#pragma once
// The modal part of talking to the user: message boxes, the yes/no question, the file
// dialogs and handing a document to the desktop. The window asks through this, so that
// tests can answer without a dialog ever blocking.

#include "entry/Uzytkownik.h"
#include "graphics/UkladArkuszy.h"

#include <functional>
#include <optional>
#include <string>

class QPrinter;
class QWidget;

namespace wg {

class TDialogi {
  public:
    virtual ~TDialogi() = default;
    virtual void Komunikat(const std::string& tekst) = 0;
    // Yes/no box captioned "WIERTOGRAF 2.1" with a warning icon, "Nie" preselected; true for "Tak".
    virtual bool Pytanie(const std::string& tekst) = 0;
    // "Zapisz", "Nie zapisuj", "Anuluj" ("Anuluj" on Escape).
    virtual TOdpowiedzZapisu PytanieOZapis(const std::string&) { return TOdpowiedzZapisu::Anuluj; }
    // "Tak" (the default), "Nie", "Anuluj" (also on Escape).
    virtual TOdpowiedz PytanieTakNieAnuluj(const std::string&) { return TOdpowiedz::Anuluj; }
    virtual std::optional<std::string> WybierzPlik(const TOknoPliku& okno) = 0;
    // Asks the desktop to open a document with its handler; false when nothing took it.
    virtual bool OtworzDokument(const std::string& sciezka) = 0;
    // The sheet dialog: paper, orientation, overlap and fitting; false when cancelled.
    virtual bool UstawArkusze(const std::string& tytul, TUstawieniaArkuszy& u) {
        (void)tytul;
        (void)u;
        return false;
    }
    // Qt's print dialog for the printer; false when cancelled.
    virtual bool WybierzDrukarke(QPrinter& drukarka) {
        (void)drukarka;
        return false;
    }
    // The print preview ("Podgląd wydruku"), painting its pages with `maluj`, until closed.
    virtual void PodgladWydruku(QPrinter& drukarka, const std::function<void(QPrinter*)>& maluj) {
        (void)drukarka;
        (void)maluj;
    }
};

// The real dialogs, owned by the given window.
class TDialogiQt : public TDialogi {
  public:
    void UstawOkno(QWidget* okno) { okno_ = okno; }
    void Komunikat(const std::string& tekst) override;
    bool Pytanie(const std::string& tekst) override;
    TOdpowiedzZapisu PytanieOZapis(const std::string& tekst) override;
    TOdpowiedz PytanieTakNieAnuluj(const std::string& tekst) override;
    std::optional<std::string> WybierzPlik(const TOknoPliku& okno) override;
    bool OtworzDokument(const std::string& sciezka) override;
    bool UstawArkusze(const std::string& tytul, TUstawieniaArkuszy& u) override;
    bool WybierzDrukarke(QPrinter& drukarka) override;
    void PodgladWydruku(QPrinter& drukarka, const std::function<void(QPrinter*)>& maluj) override;

  private:
    QWidget* okno_ = nullptr;
    // What the last use of each dialog set, for fields a caller leaves empty.
    TOknoPliku otwieranie_, zapis_;
};

} // namespace wg
