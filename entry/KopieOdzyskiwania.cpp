/*
 * Decides whether a recovery folder file name belongs to the program by splitting it into prefix,
 * two digit runs and extension. It also derives a kept copy's name from a current copy's id and
 * checks whether a kept copy has passed its keeping period.
 */
#include "KopieOdzyskiwania.h"

namespace wg {

namespace {

// One or more ASCII digits and nothing else (a pid or a time in milliseconds).
bool Cyfry(std::string_view s) {
    // At most 20 digits, the length of the largest unsigned 64-bit number.
    if (s.empty() || s.size() > 20) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

bool ZPrzedrostkiem(std::string_view s, std::string_view przedrostek, std::string_view& reszta) {
    if (s.substr(0, przedrostek.size()) != przedrostek) return false;
    reszta = s.substr(przedrostek.size());
    return true;
}

} // namespace

TNazwaKopii RozpoznajNazweKopii(std::string_view nazwa) {
    // The split is at the last dot, so in "profil-1-2.x.wgf" the id "profil-1-2.x" fails the digit
    // check.
    const size_t kropka = nazwa.rfind('.');
    if (kropka == std::string_view::npos) return {};
    const std::string_view id = nazwa.substr(0, kropka);
    const std::string_view rozszerzenie = nazwa.substr(kropka + 1);
    std::string_view liczby;
    TRodzajKopii rodzaj = TRodzajKopii::Obca;
    if (ZPrzedrostkiem(id, PrzedrostekKopii, liczby))
        rodzaj = TRodzajKopii::Biezaca;
    else if (ZPrzedrostkiem(id, PrzedrostekZachowanej, liczby))
        rodzaj = TRodzajKopii::Zachowana;
    else
        return {};
    // The first dash splits the digits, so in "profil-1-2-3" the second run "2-3" fails and the
    // name is foreign.
    const size_t myslnik = liczby.find('-');
    if (myslnik == std::string_view::npos || !Cyfry(liczby.substr(0, myslnik)) ||
        !Cyfry(liczby.substr(myslnik + 1)))
        return {};
    const bool znane = rozszerzenie == RozszerzenieKopii || rozszerzenie == RozszerzenieOpisu ||
                       (rozszerzenie == RozszerzenieBlokady && rodzaj == TRodzajKopii::Biezaca);
    if (!znane) return {};
    return {rodzaj, std::string(id), std::string(rozszerzenie)};
}

std::string IdZachowanej(std::string_view idBiezacej) {
    // The id is checked by parsing it with the copy extension; "zachowany-1-2" or "profil-x-2"
    // gives empty.
    const TNazwaKopii n = RozpoznajNazweKopii(std::string(idBiezacej) + "." + RozszerzenieKopii);
    if (n.Rodzaj != TRodzajKopii::Biezaca) return {};
    return PrzedrostekZachowanej + std::string(idBiezacej.substr(std::string_view(PrzedrostekKopii).size()));
}

bool KopiaWygasla(int64_t zachowanoMs, int64_t terazMs) {
    constexpr int64_t dzienMs = int64_t{24} * 60 * 60 * 1000;
    // Subtracted from the present, which is far from the ends of the range; a damaged
    // time may not be.
    return zachowanoMs < terazMs - DniPrzechowaniaKopii * dzienMs;
}

} // namespace wg
