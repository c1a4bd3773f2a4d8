#pragma once
// Runs a reader on a named pipe (FIFO) so that a test fails instead of hanging when the
// reader waits on it: after a generous time the pipe's writing end is opened and closed,
// which lets a waiting open go on to an empty read.

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <future>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace wg::test {

// A new FIFO at the path.
inline void UtworzPotok(const std::filesystem::path& sciezka) {
    ASSERT_EQ(::mkfifo(sciezka.c_str(), 0644), 0) << sciezka;
}

// The result of `czytaj`, which must not wait on the FIFO `potok` that it is given.
inline std::string CzytajBezZawieszenia(const std::filesystem::path& potok, const std::function<std::string()>& czytaj) {
    using namespace std::chrono_literals;
    std::future<std::string> wynik = std::async(std::launch::async, czytaj);
    if (wynik.wait_for(20s) == std::future_status::timeout) {
        ADD_FAILURE() << potok << ": the reader waits on the pipe";
        while (wynik.wait_for(50ms) == std::future_status::timeout) {
            const int fd = ::open(potok.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (fd >= 0) ::close(fd);
        }
    }
    return wynik.get();
}

} // namespace wg::test
