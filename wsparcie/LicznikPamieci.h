#pragma once
// Counts the live heap bytes of a whole binary by replacing the global allocation
// functions: include it in exactly one source file of a test or benchmark binary.
// `zajete` holds the bytes live now, `szczyt` the highest value since it was last reset.

#include <atomic>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace {

std::atomic<long long> zajete{0};
std::atomic<long long> szczyt{0};

void* Przydziel(size_t ile) {
    void* p = std::malloc(ile ? ile : 1);
    if (!p) throw std::bad_alloc();
    const long long teraz = zajete += static_cast<long long>(malloc_usable_size(p));
    long long s = szczyt.load();
    while (teraz > s && !szczyt.compare_exchange_weak(s, teraz)) {
    }
    return p;
}

void Zwolnij(void* p) {
    if (!p) return;
    zajete -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}

} // namespace

void* operator new(size_t ile) { return Przydziel(ile); }
void* operator new[](size_t ile) { return Przydziel(ile); }
void operator delete(void* p) noexcept { Zwolnij(p); }
void operator delete[](void* p) noexcept { Zwolnij(p); }
void operator delete(void* p, size_t) noexcept { Zwolnij(p); }
void operator delete[](void* p, size_t) noexcept { Zwolnij(p); }
