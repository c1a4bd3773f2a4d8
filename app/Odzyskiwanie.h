#pragma once
// Recovery copies of a changed profile, kept in the user's data folder while the program
// runs. Each running program has its own copy, held by a lock file, so two programs never
// take each other's copies; a copy whose lock no live program holds was left by a run
// that did not end normally and is offered at the next start. A copy the user declines
// there is kept under another name for DniPrzechowaniaKopii days ("Odzyskane profile ...").
// Only names that entry/KopieOdzyskiwania recognises are ever renamed or removed.

#include "entry/Historia.h"

#include <QDateTime>
#include <QLockFile>
#include <QString>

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

    // Writes the state to this program's copy off the window's thread (the snapshot is
    // immutable); nazwaPliku is the profile's own file, empty when it has none. A write
    // still in progress makes this one wait for the next occasion (false).
    bool Zapisz(TMigawka migawka, const std::string& nazwaPliku);
    // Waits for a write in progress; false when the last write failed.
    bool Czekaj();
    // Why the last write waited for failed: the file and the system's reason, in Polish.
    const std::string& Przyczyna() const { return przyczyna_; }
    // Removes this program's copy (after a save, "Nowy profil", a normal exit).
    void Usun();
    bool MaKopie() const { return maKopie_; }
    // The state last written (or being written).
    const TMigawka& Zapisany() const { return zapisany_; }

    struct TKopia {
        QString Profil;  // the copy
        QString Opis;    // the side file
        QDateTime Czas;  // of the write
        QString NazwaPliku; // the profile's own file, empty for a new profile
        QDateTime Zachowano; // when it was declined (kept copies only)
    };
    // Copies left by runs that did not end normally, newest first.
    std::vector<TKopia> Pozostawione() const;
    // Copies declined at a start and kept, newest first.
    std::vector<TKopia> Zachowane() const;
    static void UsunKopie(const TKopia& kopia);
    // A left copy the user did not restore: renamed in its folder and kept from `teraz`.
    // False when it could not be renamed (it stays where it was and is offered again).
    static bool Zachowaj(const TKopia& kopia, const QDateTime& teraz);
    // Removes the kept copies whose days have passed.
    void UsunWygasle(const QDateTime& teraz) const;

    // As if the program were killed: the lock goes, the copy stays. For tests.
    void Porzuc();

    const QString& Katalog() const { return katalog_; }
    QString PlikProfilu() const { return plikProfilu_; }

  private:
    QString katalog_;
    QString plikProfilu_;
    QString plikOpisu_;
    std::unique_ptr<QLockFile> blokada_;
    std::future<std::optional<std::string>> zapis_; // the failure's details, if any
    std::string przyczyna_;
    TMigawka zapisany_;
    bool maKopie_ = false;
    bool porzucony_ = false;
};

} // namespace wg
