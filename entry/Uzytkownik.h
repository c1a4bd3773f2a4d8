#pragma once
// What entry/ asks of the window: the dialogs (messages, questions, file choices) and the
// view's notifications (status texts, the caption, the scale bar, the view). The window
// implements it with its widgets, the command-line tool without a window, the tests
// with a recorder.

#include "model/WrysujTab.h"

#include <optional>
#include <string>
#include <vector>

namespace wg {

// How a file dialog is to be prepared. Empty texts leave what the last use of the
// dialog set.
struct TOknoPliku {
    bool Zapis = false; // the save dialog, which asks before replacing a file
    std::string Tytul;
    std::string Filtr; // "description|pattern|description|pattern"
    std::string DomyslneRozszerzenie;
    std::string Katalog; // initial folder
    std::string Nazwa;   // proposed file name
    int IndeksFiltru = 0; // 1-based; 0 leaves it
    bool WzorceDokladne = false; // patterns offered only as written (the reader refuses other cases)
};

// Answers to "the profile was changed, save it?".
enum class TOdpowiedzZapisu { Zapisz, NieZapisuj, Anuluj };
// Answers to a question with "Tak", "Nie" and "Anuluj".
enum class TOdpowiedz { Tak, Nie, Anuluj };

// The dialogs: what needs an answer or an acknowledgement from the user.
class IDialogi {
  public:
    virtual ~IDialogi() = default;

    // Modal message with an OK button.
    virtual void Komunikat(const std::string& tekst) = 0;
    // Yes/no box captioned "WIERTOGRAF 2.1" with a warning icon; true for "Tak".
    virtual bool Pytanie(const std::string& tekst) = 0;
    // "Zapisz", "Nie zapisuj", "Anuluj" (the default, also on Escape). Without anyone to
    // ask nothing is thrown away.
    virtual TOdpowiedzZapisu PytanieOZapis(const std::string&) { return TOdpowiedzZapisu::Anuluj; }
    // "Tak" (the default), "Nie", "Anuluj" (also on Escape). Without anyone to ask the
    // command stops.
    virtual TOdpowiedz PytanieTakNieAnuluj(const std::string&) { return TOdpowiedz::Anuluj; }
    // The chosen file, or nothing when the user cancels.
    virtual std::optional<std::string> WybierzPlik(const TOknoPliku& okno) = 0;
};

// The view's notifications: what the window shows of entry/'s state.
class IWidok {
  public:
    virtual ~IWidok() = default;

    virtual void Status(int panel, const std::string& tekst) = 0;
    virtual void Tytul(const std::string& tekst) = 0;
    // Text of the reference-level field of the scale bar.
    virtual void PoziomPorownawczy(const std::string& tekst) = 0;
    // Selected items of the two scale boxes.
    virtual void Skale(int pozycjaPozioma, int pozycjaPionowa) = 0;
    // Offsets 10 and 0, scroll bars at their start, arrow cursor, no mouse mode; with
    // the zoom also back to 100 %.
    virtual void ResetujWidok(bool zPowiekszeniem) = 0;
    // The view's offsets and height, which the title block is placed on.
    virtual TWidokTabelki Widok() = 0;
    // Repaint the profile view.
    virtual void Odswiez() = 0;
};

// The user of entry/: the dialogs and the view.
class IUzytkownik : public IDialogi, public IWidok {};

// No window (the command line, tests): messages are kept, the last status text too,
// questions get the answer set here, the file dialog gives the file set here, and the
// view is the nominal one.
class TUzytkownikBezOkna : public IUzytkownik {
  public:
    std::vector<std::string> Komunikaty;
    std::string OstatniStatus;
    bool OdpowiedzNaPytanie = false;
    std::optional<std::string> Plik;

    void Komunikat(const std::string& t) override { Komunikaty.push_back(t); }
    bool Pytanie(const std::string&) override { return OdpowiedzNaPytanie; }
    std::optional<std::string> WybierzPlik(const TOknoPliku&) override { return Plik; }
    void Status(int, const std::string& t) override { OstatniStatus = t; }
    void Tytul(const std::string&) override {}
    void PoziomPorownawczy(const std::string&) override {}
    void Skale(int, int) override {}
    void ResetujWidok(bool) override {}
    TWidokTabelki Widok() override { return WidokNominalny(); }
    void Odswiez() override {}
};

} // namespace wg
