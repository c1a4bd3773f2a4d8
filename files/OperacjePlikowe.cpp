#include "OperacjePlikowe.h"

#include "BladPliku.h"
#include "graphics/Komunikaty.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wg {

namespace fs = std::filesystem;

namespace {

std::string Przyczyna(int blad) {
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
    default: return std::strerror(blad);
    }
}

[[noreturn]] void Zglos(const std::string& komunikat, const fs::path& sciezka, int blad) {
    throw BladPliku(komunikat, sciezka.string() + ": " + Przyczyna(blad));
}

} // namespace

std::string WczytajPlik(const fs::path& sciezka, const std::string& komunikat) {
    int fd = ::open(sciezka.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Zglos(komunikat, sciezka, errno);
    // A folder, a device or a pipe is no profile (and /dev/zero would never end).
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        int blad = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        Zglos(komunikat, sciezka, blad);
    }
    std::string tresc;
    char bufor[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, bufor, sizeof bufor);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int blad = errno;
            ::close(fd);
            Zglos(komunikat, sciezka, blad);
        }
        if (n == 0) break;
        tresc.append(bufor, static_cast<size_t>(n));
    }
    ::close(fd);
    return tresc;
}

void ZapiszPlik(const fs::path& sciezka, std::string_view tresc, const std::string& komunikat,
                const FunkcjaZapisu& zapis) {
    // Through a link the file it points to is replaced, not the link.
    fs::path cel = sciezka;
    std::error_code ec;
    if (fs::is_symlink(cel, ec)) {
        fs::path c = fs::canonical(cel, ec);
        if (!ec) cel = c;
    }
    struct stat st {};
    bool istnieje = ::stat(cel.c_str(), &st) == 0;
    // Only a regular file is replaced: renaming over a device such as /dev/null would
    // put a plain file in its place.
    if (istnieje && S_ISDIR(st.st_mode)) Zglos(komunikat, cel, EISDIR);
    if (istnieje && !S_ISREG(st.st_mode)) Zglos(komunikat, cel, EINVAL);

    fs::path katalog = cel.parent_path();
    static std::atomic<unsigned> licznik{0};
    fs::path tymczasowy;
    int fd = -1;
    for (int proba = 0; proba < 100 && fd < 0; ++proba) {
        tymczasowy = katalog / ("." + cel.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                                std::to_string(licznik++));
        fd = ::open(tymczasowy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) Zglos(komunikat, cel, errno);

    auto porzuc = [&](int blad) {
        if (fd >= 0) ::close(fd);
        ::unlink(tymczasowy.c_str());
        Zglos(komunikat, cel, blad);
    };
    if (istnieje) (void)::fchmod(fd, st.st_mode & 07777);

    size_t zapisane = 0;
    while (zapisane < tresc.size()) {
        long n = zapis ? zapis(fd, tresc.data() + zapisane, tresc.size() - zapisane)
                       : ::write(fd, tresc.data() + zapisane, tresc.size() - zapisane);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) porzuc(errno);
        if (n == 0) porzuc(ENOSPC);
        zapisane += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0) porzuc(errno);
    int wynik = ::close(fd);
    fd = -1;
    if (wynik != 0) porzuc(errno);
    if (::rename(tymczasowy.c_str(), cel.c_str()) != 0) porzuc(errno);

    // Make the rename itself durable; a folder that cannot be synced is no reason to fail.
    int fdKatalogu = ::open(katalog.empty() ? "." : katalog.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdKatalogu >= 0) {
        (void)::fsync(fdKatalogu);
        ::close(fdKatalogu);
    }
}

} // namespace wg
