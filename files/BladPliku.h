#pragma once
// A file that could not be read or written. what() is the message the user sees; the
// details (which line, which text, what the system said) are for the command line.

#include "podstawa/Komunikaty.h"

#include <stdexcept>
#include <string>

namespace wg {

class BladPliku : public std::runtime_error {
  public:
    explicit BladPliku(const std::string& komunikat, std::string szczegoly = {}, std::string przyczyna = {})
        : std::runtime_error(komunikat), szczegoly_(std::move(szczegoly)), przyczyna_(std::move(przyczyna)) {}
    const std::string& Szczegoly() const { return szczegoly_; }
    // What the system said, in Polish, without the path (empty when the file itself was
    // refused): for a message that names no file.
    const std::string& Przyczyna() const { return przyczyna_; }
    // The message followed by the details in brackets, when there are any.
    std::string PelnyOpis() const { return szczegoly_.empty() ? what() : std::string(what()) + " (" + szczegoly_ + ")"; }

  private:
    std::string szczegoly_;
    std::string przyczyna_;
};

// A message with its reason on the line under it (the reason may be empty): how the
// window shows what the command line puts in brackets.
inline std::string KomunikatZPrzyczyna(const std::string& komunikat, const std::string& przyczyna) {
    return przyczyna.empty() ? komunikat : komunikat + "\n" + przyczyna;
}

// What the window shows for a failure: a file error with its details under the message,
// any other error as it is.
inline std::string KomunikatBledu(const std::exception& b) {
    if (const auto* p = dynamic_cast<const BladPliku*>(&b)) return KomunikatZPrzyczyna(p->what(), p->Szczegoly());
    return b.what();
}

} // namespace wg
