#pragma once
// Recovery copies of a changed profile, kept in the user's data folder while the program
// runs. Each running program has its own copy, held by a lock file, so two programs never
// take each other's copies; a copy whose lock no live program holds was left by a run
// that did not end normally and is offered at the next start. A copy the user declines
// there is kept under another name for DniPrzechowaniaKopii days ("Odzyskane profile ...").
// Only names that entry/KopieOdzyskiwania recognises are ever renamed or removed.

#include "entry/Historia.h"
#include "files/OperacjePlikowe.h"

#include <QDateTime>
#include <QLockFile>
#include <QString>

#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace wg {

class TOdzyskiwanie {
  public:
    // katalog: the folder of the copies, created when needed.
    explicit TOdzyskiwanie(QString katalog);
    ~TOdzyskiwanie();
    TOdzyskiwanie(const TOdzyskiwanie&) = delete;
    TOdzyskiwanie& operator=(const TOdzyskiwanie&) = delete;

    // How a write of the copy ended; Przyczyna is the system's reason in Polish.
    struct TWynik {
        bool Udany = true;
        std::string Przyczyna;
    };

    // Writes the state to this program's copy off the window's thread; `migawka` makes its
    // immutable copy, asked for only when the write goes ahead. nazwaPliku is the profile's
    // own file, empty when it has none. A write still in progress makes this one wait for
    // the next occasion (false).
    bool Zapisz(const std::function<TMigawka()>& migawka, const std::string& nazwaPliku);
    // Waits for a write in progress; false when the last write failed. Its result stays
    // for Odbierz.
    bool Czekaj();
    // The result of a write that has ended and that nobody has taken yet, once; nothing
    // while a write is still going on. Never waits.
    std::optional<TWynik> Odbierz();
    // A write is going on, or its result waits for Odbierz.
    bool Oczekuje() const { return zapis_.valid() || wynik_.has_value(); }
    // Removes this program's copy (after a save, "Nowy profil", a normal exit); the result
    // of a write of it is no longer of interest.
    void Usun();
    bool MaKopie() const { return maKopie_; }
    // The number of the state being written, else of the state last written successfully
    // (0: none): a state that could not be written is written again at the next occasion.
    uint64_t Zapisany() const { return wToku_ ? wToku_ : zapisany_; }

    struct TKopia {
        QString Profil;  // the copy
        QString Opis;    // the side file
        QDateTime Czas;  // of the write
        QString NazwaPliku; // the profile's own file, empty for a new profile
        QDateTime Zachowano; // when it was declined (kept copies only)
        // The lock of the dead program that left the copy, taken over while the copy is
        // offered; released (and so removed) when the last holder of the copy goes.
        std::shared_ptr<QLockFile> Blokada;
    };
    // Copies left by runs that did not end normally, newest first.
    std::vector<TKopia> Pozostawione() const;
    // Copies declined at a start and kept, newest first.
    std::vector<TKopia> Zachowane() const;
    // Removes the copy, its side file and the lock it was left under.
    static void UsunKopie(const TKopia& kopia);
    // A left copy the user did not restore: renamed in its folder and kept from `teraz`;
    // the lock it was left under goes. False when it could not be renamed (it stays where
    // it was and is offered again).
    static bool Zachowaj(const TKopia& kopia, const QDateTime& teraz);
    // Removes the kept copies whose days have passed.
    void UsunWygasle(const QDateTime& teraz) const;
    // Removes the locks (and side files) that programs no longer running left without a
    // copy: a run killed while its profile had nothing to recover.
    void UsunPorzuconeBlokady() const;

    // As if the program were killed: no more writes, the copy stays, and the lock is let
    // go (a killed program's lock file stays behind; the caller may put one there). For
    // tests.
    void Porzuc();
    // Writes through this function in place of the system's (a full disk). For tests.
    void UstawZapis(FunkcjaZapisu zapis) { funkcjaZapisu_ = std::move(zapis); }

    const QString& Katalog() const { return katalog_; }
    QString PlikProfilu() const { return plikProfilu_; }
    QString PlikBlokady() const { return blokada_->fileName(); }

  private:
    // Takes the result of the write that has ended, in the window's thread.
    void ZbierzWynik();

    QString katalog_;
    QString plikProfilu_;
    QString plikOpisu_;
    std::unique_ptr<QLockFile> blokada_;
    std::future<TWynik> zapis_;
    std::optional<TWynik> wynik_;
    bool ostatniUdany_ = true;
    uint64_t zapisany_ = 0;
    uint64_t wToku_ = 0;
    FunkcjaZapisu funkcjaZapisu_;
    bool maKopie_ = false;
    bool porzucony_ = false;
};

} // namespace wg
