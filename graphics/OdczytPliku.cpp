#include "OdczytPliku.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace wg {

namespace {

int BladRodzaju(mode_t tryb) { return S_ISDIR(tryb) ? EISDIR : EINVAL; }

} // namespace

int OtworzZwyklyPlik(const char* sciezka) {
    // Most refusals need no open at all; the check on the open file below covers a file
    // swapped in between.
    struct stat st {};
    if (::stat(sciezka, &st) == 0 && !S_ISREG(st.st_mode)) {
        errno = BladRodzaju(st.st_mode);
        return -1;
    }
    // Without O_NONBLOCK the open of a pipe waits until something writes to it.
    const int fd = ::open(sciezka, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    const auto odmow = [fd](int blad) {
        ::close(fd);
        errno = blad;
        return -1;
    };
    if (::fstat(fd, &st) != 0) return odmow(errno);
    if (!S_ISREG(st.st_mode)) return odmow(BladRodzaju(st.st_mode));
    // Reads of the file then wait for the disk as usual.
    const int flagi = ::fcntl(fd, F_GETFL);
    if (flagi < 0 || ::fcntl(fd, F_SETFL, flagi & ~O_NONBLOCK) != 0) return odmow(errno);
    return fd;
}

bool WczytajZwyklyPlik(const char* sciezka, std::string& tresc) {
    const int fd = OtworzZwyklyPlik(sciezka);
    if (fd < 0) return false;
    tresc.clear();
    char bufor[1 << 16];
    for (;;) {
        const ssize_t n = ::read(fd, bufor, sizeof bufor);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int blad = errno;
            ::close(fd);
            errno = blad;
            return false;
        }
        if (n == 0) break;
        tresc.append(bufor, static_cast<size_t>(n));
    }
    ::close(fd);
    return true;
}

} // namespace wg
