#include "app/Odzyskiwanie.h"

#include "entry/KopieOdzyskiwania.h"
#include "files/BladPliku.h"
#include "files/OperacjePlikowe.h"
#include "files/Profil.h"
#include "podstawa/Komunikaty.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <new>
#include <stdexcept>
#include <utility>

namespace wg {

namespace {

QString Plik(const QDir& d, const QString& id, const char* rozszerzenie) {
    return d.filePath(id + '.' + QString::fromLatin1(rozszerzenie));
}

// The program's own names in the folder, of one kind and extension, by their ids.
QStringList Idy(const QDir& d, TRodzajKopii rodzaj, const char* rozszerzenie) {
    QStringList idy;
    for (const QString& nazwa : d.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)) {
        const TNazwaKopii n = RozpoznajNazweKopii(nazwa.toStdString());
        if (n.Rodzaj == rodzaj && n.Rozszerzenie == rozszerzenie) idy << QString::fromStdString(n.Id);
    }
    return idy;
}

// A copy as its side file describes it. Two short lines: nothing more is read from a
// side file, whatever it holds.
TOdzyskiwanie::TKopia Kopia(const QDir& d, const QString& id) {
    TOdzyskiwanie::TKopia k;
    k.Profil = Plik(d, id, RozszerzenieKopii);
    k.Opis = Plik(d, id, RozszerzenieOpisu);
    QFile f(k.Opis);
    QList<QByteArray> linie;
    if (f.open(QIODevice::ReadOnly)) linie = f.read(8192).split('\n');
    k.Czas = QDateTime::fromString(QString::fromUtf8(linie.value(0)).trimmed(), Qt::ISODate);
    if (!k.Czas.isValid()) k.Czas = QFileInfo(k.Profil).lastModified();
    k.NazwaPliku = QString::fromUtf8(linie.value(1));
    return k;
}

void NajnowszePierwsze(std::vector<TOdzyskiwanie::TKopia>& kopie) {
    using TKopia = TOdzyskiwanie::TKopia;
    std::stable_sort(kopie.begin(), kopie.end(),
                     [](const TKopia& a, const TKopia& b) { return a.Czas > b.Czas; });
}

// The side file: the time of the write and the profile's own file name, one per line.
std::string TrescOpisu(const std::string& czas, const std::string& nazwaPliku) {
    // A name never breaks the line it stands on.
    std::string nazwa = nazwaPliku;
    for (char& c : nazwa)
        if (c == '\n' || c == '\r') c = ' ';
    return czas + '\n' + nazwa + '\n';
}

} // namespace

TOdzyskiwanie::TOdzyskiwanie(QString katalog) : katalog_(std::move(katalog)) {
    QDir().mkpath(katalog_);
    // Two windows of one process made in the same millisecond would share their files.
    static std::atomic<qint64> ostatni{0};
    const qint64 teraz = QDateTime::currentMSecsSinceEpoch();
    qint64 byl = ostatni.load();
    qint64 czas = 0;
    do {
        czas = std::max(teraz, byl + 1);
    } while (!ostatni.compare_exchange_weak(byl, czas));
    const QString id = QStringLiteral("%1%2-%3")
                           .arg(QString::fromLatin1(PrzedrostekKopii))
                           .arg(QCoreApplication::applicationPid())
                           .arg(czas);
    const QDir d(katalog_);
    plikProfilu_ = d.filePath(id + ".wgf");
    plikOpisu_ = d.filePath(id + ".txt");
    blokada_ = std::make_unique<QLockFile>(d.filePath(id + ".lock"));
    blokada_->setStaleLockTime(0);
    blokada_->tryLock(0);
}

TOdzyskiwanie::~TOdzyskiwanie() { Czekaj(); }

bool TOdzyskiwanie::Zapisz(const std::function<TMigawka()>& zrob, const std::string& nazwaPliku) {
    if (porzucony_) return false;
    if (zapis_.valid() && zapis_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    ZbierzWynik();
    // A folder that could not be made or locked before, or that was removed since, may be
    // usable now: the lock comes first, so that no start takes the copy for a dead program's.
    if (!blokada_->isLocked() || !QFileInfo::exists(blokada_->fileName())) {
        if (blokada_->isLocked()) blokada_->unlock();
        QDir().mkpath(katalog_);
        blokada_->tryLock(0);
    }
    TMigawka migawka = zrob();
    if (!migawka.Dokument || !migawka.Rysunek) return false;
    wToku_ = migawka.Stan;
    maKopie_ = true;
    const std::string czas = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
    zapis_ = std::async(std::launch::async, [migawka = std::move(migawka), profil = plikProfilu_.toStdString(),
                                             opis = plikOpisu_.toStdString(), czas, nazwaPliku,
                                             zapis = funkcjaZapisu_]() mutable -> TWynik {
        // The copy goes as soon as it is written: the task, and what it holds, stays until
        // the window collects its result.
        struct TZwolnij {
            TMigawka& m;
            ~TZwolnij() { m = {}; }
        } zwolnij{migawka};
        try {
            ZapiszProfil(*migawka.Dokument, *migawka.Rysunek, profil, TOpcjeZapisu{false, zapis});
            ZapiszPlik(opis, TrescOpisu(czas, nazwaPliku), KomunikatBleduZapisu, TOpcjeZapisu{false, zapis});
        } catch (const BladPliku& e) {
            return {false, e.Przyczyna().empty() ? e.PelnyOpis() : e.Przyczyna()};
        } catch (const std::bad_alloc&) {
            // No memory to format a large profile: the copy is just as missing.
            return {false, PrzyczynaBledu(ENOMEM)};
        } catch (const std::length_error&) {
            return {false, PrzyczynaBledu(ENOMEM)};
        }
        return {};
    });
    return true;
}

void TOdzyskiwanie::ZbierzWynik() {
    if (!zapis_.valid()) return;
    TWynik w = zapis_.get();
    ostatniUdany_ = w.Udany;
    if (w.Udany) zapisany_ = wToku_;
    wToku_ = 0;
    wynik_ = std::move(w);
}

bool TOdzyskiwanie::Czekaj() {
    ZbierzWynik();
    return ostatniUdany_;
}

std::optional<TOdzyskiwanie::TWynik> TOdzyskiwanie::Odbierz() {
    if (zapis_.valid() && zapis_.wait_for(std::chrono::seconds(0)) == std::future_status::ready) ZbierzWynik();
    return std::exchange(wynik_, std::nullopt);
}

void TOdzyskiwanie::Usun() {
    Czekaj();
    wynik_.reset();
    if (!maKopie_) return;
    // The copy first: a side file left alone is cleaned up later, a copy would be offered.
    QFile::remove(plikProfilu_);
    QFile::remove(plikOpisu_);
    maKopie_ = false;
    zapisany_ = 0;
}

std::vector<TOdzyskiwanie::TKopia> TOdzyskiwanie::Pozostawione() const {
    std::vector<TKopia> kopie;
    const QDir d(katalog_);
    // By the copies themselves: one whose side file was never written is still offered.
    for (const QString& id : Idy(d, TRodzajKopii::Biezaca, RozszerzenieKopii)) {
        if (Plik(d, id, RozszerzenieKopii) == plikProfilu_) continue;
        // A lock that a live program holds: that program's own copy. A dead program's lock
        // is taken over while its copy is offered, so that no other start offers it too.
        auto blokada = std::make_shared<QLockFile>(Plik(d, id, RozszerzenieBlokady));
        blokada->setStaleLockTime(0);
        if (!blokada->tryLock(0)) continue;
        TKopia k = Kopia(d, id);
        k.Blokada = std::move(blokada);
        kopie.push_back(std::move(k));
    }
    NajnowszePierwsze(kopie);
    return kopie;
}

std::vector<TOdzyskiwanie::TKopia> TOdzyskiwanie::Zachowane() const {
    std::vector<TKopia> kopie;
    const QDir d(katalog_);
    for (const QString& id : Idy(d, TRodzajKopii::Zachowana, RozszerzenieKopii)) {
        TKopia k = Kopia(d, id);
        k.Zachowano = QFileInfo(QFile::exists(k.Opis) ? k.Opis : k.Profil).lastModified();
        kopie.push_back(k);
    }
    NajnowszePierwsze(kopie);
    return kopie;
}

void TOdzyskiwanie::UsunKopie(const TKopia& kopia) {
    QFile::remove(kopia.Profil);
    QFile::remove(kopia.Opis);
    if (kopia.Blokada) kopia.Blokada->unlock();
}

bool TOdzyskiwanie::Zachowaj(const TKopia& kopia, const QDateTime& teraz) {
    const QFileInfo plik(kopia.Profil);
    const QString id = QString::fromStdString(IdZachowanej(plik.completeBaseName().toStdString()));
    if (id.isEmpty()) return false;
    const QDir d = plik.dir();
    const QString profil = Plik(d, id, RozszerzenieKopii), opis = Plik(d, id, RozszerzenieOpisu);
    // Renaming never replaces a file.
    if (!QFile::rename(kopia.Profil, profil)) return false;
    if (QFile::exists(kopia.Opis) && !QFile::rename(kopia.Opis, opis)) {
        QFile::rename(profil, kopia.Profil);
        return false;
    }
    // The side file's time is when the copy was declined: its days count from there.
    QFile f(QFile::exists(opis) ? opis : profil);
    if (f.open(QIODevice::ReadWrite)) f.setFileTime(teraz, QFileDevice::FileModificationTime);
    // The kept copy has no lock: the one it was left under would stay for nothing.
    if (kopia.Blokada) kopia.Blokada->unlock();
    return true;
}

void TOdzyskiwanie::UsunWygasle(const QDateTime& teraz) const {
    const QDir d(katalog_);
    QStringList doUsuniecia;
    for (const char* rozszerzenie : {RozszerzenieKopii, RozszerzenieOpisu}) {
        for (const QString& id : Idy(d, TRodzajKopii::Zachowana, rozszerzenie)) {
            // The copy goes by the time of its side file, as it was listed.
            const QString opis = Plik(d, id, RozszerzenieOpisu);
            const QString plik = Plik(d, id, rozszerzenie);
            const QDateTime zachowano = QFileInfo(QFile::exists(opis) ? opis : plik).lastModified();
            if (KopiaWygasla(zachowano.toMSecsSinceEpoch(), teraz.toMSecsSinceEpoch())) doUsuniecia << plik;
        }
    }
    for (const QString& plik : doUsuniecia) QFile::remove(plik);
}

void TOdzyskiwanie::UsunPorzuconeBlokady() const {
    const QDir d(katalog_);
    const QString wlasna = QFileInfo(plikProfilu_).completeBaseName();
    QStringList idy =
        Idy(d, TRodzajKopii::Biezaca, RozszerzenieBlokady) + Idy(d, TRodzajKopii::Biezaca, RozszerzenieOpisu);
    idy.removeDuplicates();
    for (const QString& id : idy) {
        // A copy is offered with its lock (Pozostawione); ours is ours.
        if (id == wlasna || QFile::exists(Plik(d, id, RozszerzenieKopii))) continue;
        QLockFile blokada(Plik(d, id, RozszerzenieBlokady));
        blokada.setStaleLockTime(0);
        // Taken only when no live program holds it; letting it go removes the file.
        if (!blokada.tryLock(0)) continue;
        QFile::remove(Plik(d, id, RozszerzenieOpisu));
        blokada.unlock();
    }
}

void TOdzyskiwanie::Porzuc() {
    Czekaj();
    porzucony_ = true;
    blokada_->unlock();
}

} // namespace wg
