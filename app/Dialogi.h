#pragma once
// The modal part of talking to the user: message boxes, the yes/no question, the file
// dialogs and handing a document to the desktop. The window asks through this, so that
// tests can answer without a dialog ever blocking.

#include "entry/Uzytkownik.h"
#include "graphics/UkladArkuszy.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QPrinter;
class QWidget;

namespace wg {

// A kept recovery copy as "Odzyskane profile ..." lists it.
struct TOdzyskanyProfil {
    std::string Czas;       // of the copy, "dd.MM.yyyy, HH:mm"
    std::string Profil;     // the profile's file name, or TekstNowyProfil
    std::string Sciezka;    // the profile's whole path, empty for a new profile
};

class TDialogi {
  public:
    virtual ~TDialogi() = default;
    virtual void Komunikat(const std::string& tekst) = 0;
    // Yes/no box captioned "WIERTOGRAF 2.1" with a warning icon, "Nie" preselected; true for "Tak".
    virtual bool Pytanie(const std::string& tekst) = 0;
    // The same box with "Tak" preselected, for a question whose "Nie" loses nothing at once
    // (restoring unsaved work). Escape still answers "Nie".
    virtual bool PytanieDomyslnieTak(const std::string& tekst) { return Pytanie(tekst); }
    // "Zapisz", "Nie zapisuj", "Anuluj" ("Anuluj" on Escape).
    virtual TOdpowiedzZapisu PytanieOZapis(const std::string&) { return TOdpowiedzZapisu::Anuluj; }
    // "Tak" (the default), "Nie", "Anuluj" (also on Escape).
    virtual TOdpowiedz PytanieTakNieAnuluj(const std::string&) { return TOdpowiedz::Anuluj; }
    virtual std::optional<std::string> WybierzPlik(const TOknoPliku& okno) = 0;
    // "Odzyskane profile": the kept copies, newest first, and the folder they lie in; the
    // index of the one to open, nothing when the list is closed without a choice.
    virtual std::optional<size_t> WybierzOdzyskany(const std::vector<TOdzyskanyProfil>& kopie,
                                                   const std::string& katalog) {
        (void)kopie;
        (void)katalog;
        return std::nullopt;
    }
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
    bool PytanieDomyslnieTak(const std::string& tekst) override;
    std::optional<size_t> WybierzOdzyskany(const std::vector<TOdzyskanyProfil>& kopie,
                                           const std::string& katalog) override;
    TOdpowiedzZapisu PytanieOZapis(const std::string& tekst) override;
    TOdpowiedz PytanieTakNieAnuluj(const std::string& tekst) override;
    std::optional<std::string> WybierzPlik(const TOknoPliku& okno) override;
    bool OtworzDokument(const std::string& sciezka) override;
    bool UstawArkusze(const std::string& tytul, TUstawieniaArkuszy& u) override;
    bool WybierzDrukarke(QPrinter& drukarka) override;
    void PodgladWydruku(QPrinter& drukarka, const std::function<void(QPrinter*)>& maluj) override;

  private:
    bool Zapytaj(const std::string& tekst, bool takDomyslnie);

    QWidget* okno_ = nullptr;
    // What the last use of each dialog set, for fields a caller leaves empty.
    TOknoPliku otwieranie_, zapis_;
};

} // namespace wg
