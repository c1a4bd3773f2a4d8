#include "app/Odzyskiwanie.h"

#include "entry/KopieOdzyskiwania.h"
#include "files/BladPliku.h"
#include "files/Profil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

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
bool ZapiszOpis(const QString& plik, const QDateTime& czas, const std::string& nazwaPliku) {
    QSaveFile f(plik);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QByteArray tresc = czas.toString(Qt::ISODate).toUtf8() + '\n';
    // A name never breaks the line it stands on.
    QByteArray nazwa = QByteArray::fromStdString(nazwaPliku);
    nazwa.replace('\n', ' ').replace('\r', ' ');
    tresc += nazwa + '\n';
    f.write(tresc);
    return f.commit();
}

} // namespace

TOdzyskiwanie::TOdzyskiwanie(QString katalog) : katalog_(std::move(katalog)) {
    QDir().mkpath(katalog_);
    const QString id = QStringLiteral("%1%2-%3")
                           .arg(QString::fromLatin1(PrzedrostekKopii))
                           .arg(QCoreApplication::applicationPid())
                           .arg(QDateTime::currentMSecsSinceEpoch());
    const QDir d(katalog_);
    plikProfilu_ = d.filePath(id + ".wgf");
    plikOpisu_ = d.filePath(id + ".txt");
    blokada_ = std::make_unique<QLockFile>(d.filePath(id + ".lock"));
    blokada_->setStaleLockTime(0);
    blokada_->tryLock(0);
}

TOdzyskiwanie::~TOdzyskiwanie() { Czekaj(); }

bool TOdzyskiwanie::Zapisz(TMigawka migawka, const std::string& nazwaPliku) {
    if (!migawka || porzucony_) return false;
    if (zapis_.valid() && zapis_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    if (zapis_.valid()) Czekaj();
    zapisany_ = migawka;
    maKopie_ = true;
    const QDateTime czas = QDateTime::currentDateTime();
    zapis_ = std::async(std::launch::async, [migawka = std::move(migawka), profil = plikProfilu_.toStdString(),
                                             opis = plikOpisu_, czas, nazwaPliku]() -> std::optional<std::string> {
        try {
            ZapiszProfil(*migawka, profil);
        } catch (const BladPliku& b) {
            return b.Szczegoly();
        }
        if (!ZapiszOpis(opis, czas, nazwaPliku)) return opis.toStdString();
        return std::nullopt;
    });
    return true;
}

bool TOdzyskiwanie::Czekaj() {
    if (!zapis_.valid()) return true;
    const std::optional<std::string> blad = zapis_.get();
    przyczyna_ = blad.value_or(std::string());
    return !blad;
}

void TOdzyskiwanie::Usun() {
    Czekaj();
    if (!maKopie_) return;
    QFile::remove(plikOpisu_);
    QFile::remove(plikProfilu_);
    maKopie_ = false;
    zapisany_.reset();
}

std::vector<TOdzyskiwanie::TKopia> TOdzyskiwanie::Pozostawione() const {
    std::vector<TKopia> kopie;
    const QDir d(katalog_);
    for (const QString& id : Idy(d, TRodzajKopii::Biezaca, RozszerzenieOpisu)) {
        if (Plik(d, id, RozszerzenieKopii) == plikProfilu_) continue;
        if (!QFile::exists(Plik(d, id, RozszerzenieKopii))) continue;
        // A lock that a live program holds: that program's own copy.
        QLockFile blokada(Plik(d, id, RozszerzenieBlokady));
        blokada.setStaleLockTime(0);
        if (!blokada.tryLock(0)) continue;
        blokada.unlock();
        kopie.push_back(Kopia(d, id));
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
    QFile::remove(kopia.Opis);
    QFile::remove(kopia.Profil);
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

void TOdzyskiwanie::Porzuc() {
    Czekaj();
    porzucony_ = true;
    blokada_->unlock();
}

} // namespace wg
