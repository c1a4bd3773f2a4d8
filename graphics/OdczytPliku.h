#pragma once
// Opening a file to read it. Only a regular file (or a link to one) is opened: a pipe, a
// device or a folder is refused at once, before an open that would wait for a writer
// for ever (a pipe) or act on a device.

#include <string>

namespace wg {

// The descriptor, open for reading and blocking as usual, or -1 with errno set: EISDIR
// for a folder, EINVAL for anything else that is not a regular file.
int OtworzZwyklyPlik(const char* sciezka);

// The whole of such a file; false with errno set.
bool WczytajZwyklyPlik(const char* sciezka, std::string& tresc);

} // namespace wg
