#include "OperacjePlikowe.h"

#include "BladPliku.h"
#include "podstawa/Komunikaty.h"
#include "graphics/OdczytPliku.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ostream>
#include <streambuf>

namespace wg {

namespace fs = std::filesystem;

std::string PrzyczynaBledu(int blad) {
    switch (blad) {
    case ENOENT: return PrzyczynaBrakPliku;
    case EACCES:
    case EPERM: return PrzyczynaBrakUprawnien;
    case EISDIR: return PrzyczynaKatalog;
    case ENOTDIR: return PrzyczynaNieKatalog;
    case ENOSPC: return PrzyczynaBrakMiejsca;
    case EROFS: return PrzyczynaTylkoDoOdczytu;
    case EINVAL: return PrzyczynaNieZwyklyPlik;
    case EDQUOT: return PrzyczynaPrzydzial;
    case ENAMETOOLONG: return PrzyczynaDlugaNazwa;
    case ELOOP: return PrzyczynaPetlaDowiazan;
    case EMFILE:
    case ENFILE: return PrzyczynaZaDuzoPlikow;
    case EIO: return PrzyczynaWejscieWyjscie;
    case EFBIG:
    case EOVERFLOW: return PrzyczynaPlikZaDuzy;
    case ETXTBSY:
    case EBUSY: return PrzyczynaZajety;
    case EEXIST: return PrzyczynaIstnieje;
    case EXDEV: return PrzyczynaInnySystemPlikow;
    case ENOMEM: return BladCliPamiec; // the same words as the command line's
    case ENXIO:
    case ENODEV: return PrzyczynaBrakUrzadzenia;
    case EMLINK: return PrzyczynaDowiazania;
    case ESTALE: return PrzyczynaNieaktualnyUchwyt;
    case ETIMEDOUT: return PrzyczynaCzasOczekiwania;
    case EAGAIN: return PrzyczynaNiedostepny;
    default: return TekstKomunikatu(PrzyczynaBladSystemu, {std::to_string(blad)});
    }
}

namespace {

[[noreturn]] void Zglos(const std::string& komunikat, const fs::path& sciezka, int blad) {
    const std::string przyczyna = PrzyczynaBledu(blad);
    throw BladPliku(komunikat, sciezka.string() + ": " + przyczyna, przyczyna);
}

// The file a path names once every symbolic link on the way is followed, also when the
// last link dangles (the file it names is then created). A loop gives ELOOP.
int CelDowiazan(const fs::path& sciezka, fs::path& cel) {
    cel = sciezka;
    for (int krok = 0; krok < 40; ++krok) {
        struct stat st {};
        if (::lstat(cel.c_str(), &st) != 0) return errno == ENOENT ? 0 : errno;
        if (!S_ISLNK(st.st_mode)) return 0;
        std::string nazwa(static_cast<size_t>(st.st_size > 0 ? st.st_size : 0) + 256, '\0');
        const ssize_t n = ::readlink(cel.c_str(), nazwa.data(), nazwa.size());
        if (n < 0) return errno;
        nazwa.resize(static_cast<size_t>(n));
        const fs::path dalej(nazwa);
        cel = dalej.is_absolute() ? dalej : cel.parent_path() / dalej;
    }
    return ELOOP;
}

// The start time of a process in clock ticks after boot (field 22 of /proc/PID/stat), or
// 0 when it cannot be read. With the process id it tells one run of a process from a
// later one that got the same id.
unsigned long long StartProcesu(long pid) {
    char sciezka[32];
    std::snprintf(sciezka, sizeof sciezka, "/proc/%ld/stat", pid);
    const int fd = ::open(sciezka, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    char bufor[1024];
    ssize_t n;
    do n = ::read(fd, bufor, sizeof bufor);
    while (n < 0 && errno == EINTR);
    ::close(fd);
    if (n <= 0) return 0;
    const std::string_view s(bufor, static_cast<size_t>(n));
    // The fields from the third on follow the program's name in brackets, which may
    // hold blanks and brackets itself.
    size_t p = s.rfind(')');
    if (p == std::string_view::npos) return 0;
    p += 2;
    for (int pole = 3; pole < 22 && p < s.size(); ++pole) {
        p = s.find(' ', p);
        if (p == std::string_view::npos) return 0;
        ++p;
    }
    unsigned long long start = 0;
    if (p >= s.size() || std::from_chars(s.data() + p, s.data() + s.size(), start).ec != std::errc()) return 0;
    return start;
}

// Temporaries that have a name are ".wg-PID-START-N.tmp": the process id in ten digits,
// its start time in twenty and a counter in four. A short name of fixed length, so any
// valid target name leaves room for it, and one no user would give a file.
constexpr std::string_view PrzedrostekTymczasowego = ".wg-";
constexpr std::string_view PrzyrostekTymczasowego = ".tmp";
constexpr size_t DlugoscTymczasowego = 44;

std::string NazwaTymczasowa(long pid, unsigned long long start, unsigned numer) {
    char bufor[64];
    std::snprintf(bufor, sizeof bufor, ".wg-%010ld-%020llu-%04u.tmp", pid, start, numer % 10000);
    return bufor;
}

bool Cyfry(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The process and its start time in the name of a temporary of a save; false when the
// name is not one.
bool ProcesTymczasowego(std::string_view n, long& pid, unsigned long long& start) {
    if (n.size() != DlugoscTymczasowego || n.substr(0, 4) != PrzedrostekTymczasowego ||
        n.substr(40) != PrzyrostekTymczasowego || n[14] != '-' || n[35] != '-' || !Cyfry(n.substr(4, 10)) ||
        !Cyfry(n.substr(15, 20)) || !Cyfry(n.substr(36, 4)))
        return false;
    return std::from_chars(n.data() + 4, n.data() + 14, pid).ec == std::errc() &&
           std::from_chars(n.data() + 15, n.data() + 35, start).ec == std::errc();
}

// Removes the temporaries that saves of processes no longer running left in a folder
// (a save killed half-way). Only names this program gives are looked at, and a file is
// removed only when the process named in it has ended: its id is free, or taken by a
// process that started at another time. A file of a live save is never touched, nor one
// whose process cannot be told apart. The names of earlier versions (".wg-PID-N.tmp",
// ".NAME.tmp-PID-N") carried no start time, so they could be a user's own files: they stay.
void UsunPorzuconeTymczasowe(const fs::path& katalog, unsigned long long mojStart) {
    DIR* d = ::opendir(katalog.empty() ? "." : katalog.c_str());
    if (!d) return;
    const long ja = static_cast<long>(::getpid());
    while (const dirent* w = ::readdir(d)) {
        long pid = 0;
        unsigned long long start = 0;
        if (!ProcesTymczasowego(w->d_name, pid, start) || pid <= 0 || pid > 0x7FFFFFFF) continue;
        if (pid == ja && start == mojStart) continue;
        if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) {
            // The id is in use: the file is left only when that process is its maker.
            const unsigned long long teraz = StartProcesu(pid);
            if (start == 0 || teraz == 0 || teraz == start) continue;
        }
        (void)::unlinkat(::dirfd(d), w->d_name, 0);
    }
    ::closedir(d);
}

} // namespace

TPlikDoOdczytu::TPlikDoOdczytu(const fs::path& sciezka, std::string komunikat)
    : sciezka_(sciezka), komunikat_(std::move(komunikat)) {
    // A folder, a device or a pipe is no profile (a pipe could keep the open waiting for
    // ever, and /dev/zero would never end).
    fd_ = OtworzZwyklyPlik(sciezka.c_str());
    if (fd_ < 0) Zglos(komunikat_, sciezka_, errno);
    struct stat st {};
    if (::fstat(fd_, &st) != 0) {
        const int blad = errno;
        ::close(fd_);
        Zglos(komunikat_, sciezka_, blad);
    }
    rozmiar_ = st.st_size > 0 ? static_cast<unsigned long long>(st.st_size) : 0;
}

TPlikDoOdczytu::~TPlikDoOdczytu() { ::close(fd_); }

size_t TPlikDoOdczytu::Czytaj(char* dokad, size_t ile) {
    for (;;) {
        const ssize_t n = ::read(fd_, dokad, ile);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Zglos(komunikat_, sciezka_, errno);
        przeczytane_ += static_cast<unsigned long long>(n);
        return static_cast<size_t>(n);
    }
}

std::string WczytajPlik(const fs::path& sciezka, const std::string& komunikat, const SprawdzeniePoczatku& sprawdz) {
    TPlikDoOdczytu plik(sciezka, komunikat);
    // The first line is read in a small piece and checked before the rest, so that a
    // huge file of another kind is refused at once.
    constexpr size_t Poczatek = 4096;
    std::string tresc;
    bool sprawdzony = !sprawdz;
    char bufor[1 << 16];
    for (;;) {
        if (sprawdzony && tresc.capacity() < plik.Rozmiar()) tresc.reserve(plik.Rozmiar());
        const size_t n = plik.Czytaj(bufor, sprawdzony ? sizeof bufor : Poczatek - tresc.size());
        tresc.append(bufor, n);
        if (!sprawdzony) {
            const size_t koniec = tresc.find_first_of("\r\n");
            if (koniec != std::string::npos || tresc.size() >= Poczatek || n == 0) {
                sprawdzony = true;
                sprawdz(std::string_view(tresc).substr(0, koniec));
            }
        }
        if (n == 0) break;
    }
    return tresc;
}

namespace {

std::atomic<unsigned> licznikTymczasowych{0};

// A file the user made read-only (see PlikTylkoDoOdczytu); st is the file's.
bool TylkoDoOdczytu(const fs::path& plik, const struct stat& st) {
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
    return ::access(plik.c_str(), W_OK) != 0 && (errno == EACCES || errno == EPERM);
}

// A save in progress: the temporary file is open from construction; Zakoncz puts it in
// place of the target. Any failure, and a destruction before Zakoncz, removes it.
class TZapisAtomowy {
  public:
    TZapisAtomowy(const fs::path& sciezka, const std::string& komunikat, const TOpcjeZapisu& opcje);
    ~TZapisAtomowy();
    TZapisAtomowy(const TZapisAtomowy&) = delete;
    TZapisAtomowy& operator=(const TZapisAtomowy&) = delete;

    void Dopisz(std::string_view tresc);
    void Zakoncz();

  private:
    [[noreturn]] void Porzuc(int blad);
    std::string NastepnaNazwa() const { return NazwaTymczasowa(::getpid(), start_, licznikTymczasowych++); }

    const std::string& komunikat_;
    const FunkcjaZapisu& zapis_;
    unsigned long long start_ = 0; // of this process, for the names of its temporaries
    fs::path cel_;
    fs::path katalog_;
    fs::path tymczasowy_;
    int fd_ = -1;
    bool bezNazwy_ = false;
};

TZapisAtomowy::TZapisAtomowy(const fs::path& sciezka, const std::string& komunikat, const TOpcjeZapisu& opcje)
    : komunikat_(komunikat), zapis_(opcje.Zapis), start_(StartProcesu(::getpid())) {
    // Through a link the file it points to is replaced (or created), not the link.
    if (int blad = CelDowiazan(sciezka, cel_); blad != 0) Zglos(komunikat, sciezka, blad);
    struct stat st {};
    bool istnieje = ::stat(cel_.c_str(), &st) == 0;
    // Only a regular file is replaced: renaming over a device such as /dev/null would
    // put a plain file in its place.
    if (istnieje && S_ISDIR(st.st_mode)) Zglos(komunikat, cel_, EISDIR);
    if (istnieje && !S_ISREG(st.st_mode)) Zglos(komunikat, cel_, EINVAL);
    // A new file in place of one with several names would part it from its other names,
    // which would keep the old content: such a file is refused, not half-updated.
    if (istnieje && st.st_nlink > 1)
        throw BladPliku(komunikat, cel_.string() + ": " + KomunikatWieleDowiazan, KomunikatWieleDowiazan);
    if (istnieje && !opcje.ZastapTylkoDoOdczytu && TylkoDoOdczytu(cel_, st))
        throw BladPliku(komunikat, cel_.string() + ": " + PrzyczynaPlikTylkoDoOdczytu, PrzyczynaPlikTylkoDoOdczytu);

    katalog_ = cel_.parent_path();
    const char* nazwaKatalogu = katalog_.empty() ? "." : katalog_.c_str();
    UsunPorzuconeTymczasowe(katalog_, start_);

    // Unnamed where the file system allows it: a killed save then leaves nothing behind.
    // It gets a (short) name only just before the rename.
    // The name is given through /proc, so without it the file is named from the start.
    fd_ = ::access("/proc/self/fd", X_OK) == 0 ? ::open(nazwaKatalogu, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666) : -1;
    bezNazwy_ = fd_ >= 0;
    if (!bezNazwy_) {
        for (int proba = 0; proba < 100 && fd_ < 0; ++proba) {
            tymczasowy_ = katalog_ / NastepnaNazwa();
            fd_ = ::open(tymczasowy_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (fd_ < 0 && errno != EEXIST) break;
        }
        if (fd_ < 0) {
            const int blad = errno;
            tymczasowy_.clear();
            Zglos(komunikat, cel_, blad);
        }
    }
    if (istnieje) {
        // The owner and group stay (when the user may set them); then the mode, since a
        // change of owner clears the set-id bits.
        (void)::fchown(fd_, st.st_uid, st.st_gid);
        (void)::fchmod(fd_, st.st_mode & 07777);
    }
}

TZapisAtomowy::~TZapisAtomowy() {
    if (fd_ >= 0) ::close(fd_);
    if (!tymczasowy_.empty()) ::unlink(tymczasowy_.c_str());
}

void TZapisAtomowy::Porzuc(int blad) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!tymczasowy_.empty()) ::unlink(tymczasowy_.c_str());
    tymczasowy_.clear();
    Zglos(komunikat_, cel_, blad);
}

void TZapisAtomowy::Dopisz(std::string_view tresc) {
    size_t zapisane = 0;
    while (zapisane < tresc.size()) {
        long n = zapis_ ? zapis_(fd_, tresc.data() + zapisane, tresc.size() - zapisane)
                        : ::write(fd_, tresc.data() + zapisane, tresc.size() - zapisane);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Porzuc(errno);
        if (n == 0) Porzuc(ENOSPC);
        zapisane += static_cast<size_t>(n);
    }
}

void TZapisAtomowy::Zakoncz() {
    if (::fsync(fd_) != 0) Porzuc(errno);
    if (bezNazwy_) {
        const std::string uchwyt = "/proc/self/fd/" + std::to_string(fd_);
        int wynik = -1;
        for (int proba = 0; proba < 100 && wynik != 0; ++proba) {
            tymczasowy_ = katalog_ / NastepnaNazwa();
            wynik = ::linkat(AT_FDCWD, uchwyt.c_str(), AT_FDCWD, tymczasowy_.c_str(), AT_SYMLINK_FOLLOW);
            if (wynik != 0 && errno != EEXIST) break;
        }
        if (wynik != 0) {
            const int blad = errno;
            tymczasowy_.clear();
            Porzuc(blad);
        }
    }
    int wynik = ::close(fd_);
    fd_ = -1;
    if (wynik != 0) Porzuc(errno);
    if (::rename(tymczasowy_.c_str(), cel_.c_str()) != 0) Porzuc(errno);
    tymczasowy_.clear();

    // Make the rename itself durable; a folder that cannot be synced is no reason to fail.
    int fdKatalogu = ::open(katalog_.empty() ? "." : katalog_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdKatalogu >= 0) {
        (void)::fsync(fdKatalogu);
        ::close(fdKatalogu);
    }
}

} // namespace

bool PlikTylkoDoOdczytu(const fs::path& sciezka) {
    fs::path cel;
    if (CelDowiazan(sciezka, cel) != 0) return false;
    struct stat st {};
    return ::stat(cel.c_str(), &st) == 0 && S_ISREG(st.st_mode) && TylkoDoOdczytu(cel, st);
}

std::string NazwaPlikuTymczasowego(unsigned numer) {
    return NazwaTymczasowa(::getpid(), StartProcesu(::getpid()), numer);
}

void ZapiszPlik(const fs::path& sciezka, std::string_view tresc, const std::string& komunikat,
                const TOpcjeZapisu& opcje) {
    TZapisAtomowy z(sciezka, komunikat, opcje);
    z.Dopisz(tresc);
    z.Zakoncz();
}

void ZapiszPlikStrumieniowo(const fs::path& sciezka, const FunkcjaTresci& tresc, const std::string& komunikat,
                            const TOpcjeZapisu& opcje) {
    TZapisAtomowy z(sciezka, komunikat, opcje);
    tresc([&](std::string_view kawalek) { z.Dopisz(kawalek); });
    z.Zakoncz();
}

namespace {

// Hands what is written to it on in pieces of its buffer's size; a long write goes on
// whole. A failure to hand on is thrown out of the writing stream (its badbit is armed).
class TBuforDopisywania : public std::streambuf {
  public:
    explicit TBuforDopisywania(const std::function<void(std::string_view)>& dopisz) : dopisz_(dopisz) {
        setp(bufor_.data(), bufor_.data() + bufor_.size());
    }
    void Oproznij() {
        if (pptr() > pbase()) dopisz_({pbase(), static_cast<size_t>(pptr() - pbase())});
        setp(bufor_.data(), bufor_.data() + bufor_.size());
    }

  protected:
    int_type overflow(int_type c) override {
        Oproznij();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        if (n <= epptr() - pptr()) {
            std::char_traits<char>::copy(pptr(), s, static_cast<size_t>(n));
            pbump(static_cast<int>(n));
        } else {
            Oproznij();
            dopisz_({s, static_cast<size_t>(n)});
        }
        return n;
    }
    int sync() override {
        Oproznij();
        return 0;
    }

  private:
    const std::function<void(std::string_view)>& dopisz_;
    std::array<char, 1 << 16> bufor_;
};

} // namespace

void ZapiszPlikZeStrumienia(const fs::path& sciezka, const std::function<void(std::ostream&)>& pisz,
                            const std::string& komunikat, const TOpcjeZapisu& opcje) {
    ZapiszPlikStrumieniowo(
        sciezka,
        [&](const std::function<void(std::string_view)>& dopisz) {
            TBuforDopisywania bufor(dopisz);
            std::ostream wy(&bufor);
            wy.exceptions(std::ios::badbit);
            pisz(wy);
            wy.flush();
            bufor.Oproznij();
        },
        komunikat, opcje);
}

} // namespace wg
