#include "app/Odzyskiwanie.h"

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

constexpr const char* Przedrostek = "profil-";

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
                           .arg(QString::fromLatin1(Przedrostek))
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
    const QStringList opisy =
        d.entryList({QString::fromLatin1(Przedrostek) + "*.txt"}, QDir::Files, QDir::Name);
    for (const QString& opis : opisy) {
        const QString id = opis.chopped(4);
        if (d.filePath(id + ".wgf") == plikProfilu_) continue;
        if (!QFile::exists(d.filePath(id + ".wgf"))) continue;
        // A lock that a live program holds: that program's own copy.
        QLockFile blokada(d.filePath(id + ".lock"));
        blokada.setStaleLockTime(0);
        if (!blokada.tryLock(0)) continue;
        blokada.unlock();
        QFile f(d.filePath(opis));
        if (!f.open(QIODevice::ReadOnly)) continue;
        // Two short lines: nothing more is read from a side file, whatever it holds.
        const QList<QByteArray> linie = f.read(8192).split('\n');
        TKopia k;
        k.Profil = d.filePath(id + ".wgf");
        k.Opis = d.filePath(opis);
        k.Czas = QDateTime::fromString(QString::fromUtf8(linie.value(0)).trimmed(), Qt::ISODate);
        if (!k.Czas.isValid()) k.Czas = QFileInfo(k.Profil).lastModified();
        k.NazwaPliku = QString::fromUtf8(linie.value(1));
        kopie.push_back(k);
    }
    std::sort(kopie.begin(), kopie.end(), [](const TKopia& a, const TKopia& b) { return a.Czas > b.Czas; });
    return kopie;
}

void TOdzyskiwanie::UsunKopie(const TKopia& kopia) {
    QFile::remove(kopia.Opis);
    QFile::remove(kopia.Profil);
}

void TOdzyskiwanie::Porzuc() {
    Czekaj();
    porzucony_ = true;
    blokada_->unlock();
}

} // namespace wg
