#pragma once
// The heap a display list holds: what the undo history weighs its snapshots by and what
// memory figures are compared with.

#include "graphics/Grafika.h"

#include <cstddef>
#include <string>
#include <vector>

namespace wg {

// The heap a vector holds, and a string (a short one lives inside the object; a longer one
// holds its capacity and the terminator).
template <class T> size_t Pojemnosc(const std::vector<T>& v) { return v.capacity() * sizeof(T); }
inline size_t Pojemnosc(const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 : 0; }

// The element arrays' capacity and every element's own vectors and (not inline) strings.
size_t BajtyGrafiki(const GGrafika& g);

// Gives the pages the allocator holds free back to the system. Loading a large file frees
// its reading buffers and scratch lists in between the list's own blocks; glibc keeps such
// memory resident (it trims only the top of the heap, and only past a threshold), so the
// process would stay at its peak of loading. Call it after such a step.
void OddajWolnaPamiec();

} // namespace wg
