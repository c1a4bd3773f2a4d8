#pragma once
// The output buffer of the DXF and PDF writers: numbers are formatted straight into it
// (no string per number), and it goes to its stream a block at a time.
// Without a stream it only grows: the PDF content stream is collected so, its length
// then known before it is written.

#include "podstawa/ZapisLiczb.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <memory>
#include <ostream>
#include <string_view>

namespace wg {

class BuforZapisu {
  public:
    // With a stream, the buffer is written to it whenever it fills and by Zrzuc.
    explicit BuforZapisu(std::ostream* wy, size_t pojemnosc = size_t(1) << 16)
        : wy_(wy), pojemnosc_(std::max<size_t>(pojemnosc, 256)), dane_(new char[pojemnosc_]) {}
    BuforZapisu(const BuforZapisu&) = delete;
    BuforZapisu& operator=(const BuforZapisu&) = delete;

    // Room for n more bytes at the returned end; Przesun then marks what was written.
    char* Miejsce(size_t n) {
        if (pojemnosc_ - rozmiar_ < n) Zrob(n);
        return dane_.get() + rozmiar_;
    }
    void Przesun(char* koniec) { rozmiar_ = static_cast<size_t>(koniec - dane_.get()); }

    void Dopisz(std::string_view s) {
        if (s.empty()) return; // an empty view may have no data at all
        if (pojemnosc_ - rozmiar_ < s.size()) {
            // A long piece goes past the buffer of a stream, not through it.
            if (wy_ && s.size() >= pojemnosc_) {
                Zrzuc();
                Wyslij(s);
                return;
            }
            Zrob(s.size());
        }
        std::memcpy(dane_.get() + rozmiar_, s.data(), s.size());
        rozmiar_ += s.size();
    }
    void Znak(char c) { *Miejsce(1) = c, ++rozmiar_; }
    void Calkowita(long long v) {
        char* p = Miejsce(24);
        Przesun(std::to_chars(p, p + 24, v).ptr);
    }
    void Naukowa(double x, int cyfry, int cyfryWykladnika) {
        Przesun(ZapiszLiczbeNaukowa(Miejsce(72 + size_t(std::max(cyfryWykladnika, 0))), x, cyfry, cyfryWykladnika));
    }
    void Stala(double x, int miejsca) { Przesun(ZapiszLiczbeStala(Miejsce(64), x, miejsca)); }

    // Bytes sent to the stream so far plus those waiting.
    size_t Polozenie() const { return wyslane_ + rozmiar_; }
    // What is collected (a buffer without a stream).
    std::string_view Tresc() const { return {dane_.get(), rozmiar_}; }
    void Wyczysc() { rozmiar_ = 0; }

    void Zrzuc() {
        if (!wy_ || rozmiar_ == 0) return;
        Wyslij(Tresc());
        rozmiar_ = 0;
    }

  private:
    void Wyslij(std::string_view s) {
        wy_->write(s.data(), static_cast<std::streamsize>(s.size()));
        wyslane_ += s.size();
    }
    void Zrob(size_t n) {
        if (wy_) {
            Zrzuc();
            if (pojemnosc_ >= n) return;
        }
        size_t nowa = pojemnosc_;
        while (nowa - rozmiar_ < n) nowa *= 2;
        std::unique_ptr<char[]> d(new char[nowa]);
        std::memcpy(d.get(), dane_.get(), rozmiar_);
        dane_ = std::move(d);
        pojemnosc_ = nowa;
    }

    std::ostream* wy_;
    size_t pojemnosc_;
    std::unique_ptr<char[]> dane_;
    size_t rozmiar_ = 0;
    size_t wyslane_ = 0;
};

} // namespace wg
