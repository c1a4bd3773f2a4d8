/*
 * libFuzzer entry point: passes the bytes to Podklad and aborts, printing the broken property to
 * stderr, on any finding.
 */
#include "fuzz/CelePlanu.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    std::string wynik = wg::fuzz::Podklad(std::string_view(reinterpret_cast<const char*>(dane), rozmiar));
    if (!wynik.empty()) {
        std::fprintf(stderr, "%s\n", wynik.c_str());
        std::abort();
    }
    return 0;
}
