#pragma once
// A user that records what the program shows and answers from a script; and a test
// fixture that types into the data panel and presses its buttons as a user would.

#include "entry/Klawisze.h"
#include "entry/Zdarzenia.h"
#include "podstawa/Utf8.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace wg {

class TRejestrator : public IUzytkownik {
  public:
    std::vector<std::string> Komunikaty;
    std::vector<std::string> Pytania;
    std::deque<bool> Odpowiedzi; // no answer left: "Nie"
    std::vector<std::string> PytaniaOZapis;
    std::deque<TOdpowiedzZapisu> OdpowiedziZapisu; // none left: "Nie zapisuj"
    std::map<int, std::string> Status_;
    std::deque<std::optional<std::string>> WybranePliki; // none left: cancel
    std::vector<TOknoPliku> Okna;
    std::string Tytul_;
    std::string Poziom;
    std::optional<std::pair<int, int>> PozycjeSkal;
    int Resety = 0;
    int ResetyPowiekszenia = 0;
    int Odswiezenia = 0;
    TWidokTabelki Widok_{10, 0, 1500};

    void Komunikat(const std::string& t) override { Komunikaty.push_back(t); }
    bool Pytanie(const std::string& t) override {
        Pytania.push_back(t);
        if (Odpowiedzi.empty()) return false;
        bool o = Odpowiedzi.front();
        Odpowiedzi.pop_front();
        return o;
    }
    TOdpowiedzZapisu PytanieOZapis(const std::string& t) override {
        PytaniaOZapis.push_back(t);
        if (OdpowiedziZapisu.empty()) return TOdpowiedzZapisu::NieZapisuj;
        const TOdpowiedzZapisu o = OdpowiedziZapisu.front();
        OdpowiedziZapisu.pop_front();
        return o;
    }
    std::vector<std::string> PytaniaTrzy;
    std::deque<TOdpowiedz> OdpowiedziTrzy; // none left: "Anuluj"
    TOdpowiedz PytanieTakNieAnuluj(const std::string& t) override {
        PytaniaTrzy.push_back(t);
        if (OdpowiedziTrzy.empty()) return TOdpowiedz::Anuluj;
        const TOdpowiedz o = OdpowiedziTrzy.front();
        OdpowiedziTrzy.pop_front();
        return o;
    }
    void Status(int panel, const std::string& t) override { Status_[panel] = t; }
    std::optional<std::string> WybierzPlik(const TOknoPliku& okno) override {
        Okna.push_back(okno);
        if (WybranePliki.empty()) return std::nullopt;
        auto p = WybranePliki.front();
        WybranePliki.pop_front();
        return p;
    }
    void Tytul(const std::string& t) override { Tytul_ = t; }
    void PoziomPorownawczy(const std::string& t) override { Poziom = t; }
    void Skale(int poz, int pio) override { PozycjeSkal = std::make_pair(poz, pio); }
    void ResetujWidok(bool zPowiekszeniem) override {
        ++Resety;
        if (zPowiekszeniem) ++ResetyPowiekszenia;
        Widok_.PrzesuniecieX = 10;
        Widok_.PrzesuniecieY = 0;
    }
    TWidokTabelki Widok() override { return Widok_; }
    void Odswiez() override { ++Odswiezenia; }
};

inline MiernikTekstu& MiernikTestow() {
    static MiernikTekstu m;
    return m;
}

class PanelTest : public ::testing::Test {
  protected:
    TDokument d;
    TStanWprowadzania s;
    TRejestrator u;
    TKontekst k{d, s, u, MiernikTestow(), ','};

    TEdytor& E(TEdytorId id) { return s.Panel.Edytor(id); }

    // Selects the row and types the text into the emptied cell key by key through the
    // filter; then Enter, or (enter = false) the cell is confirmed by leaving it.
    // Returns the text the cell held when typing ended.
    std::string Wpisz(TEdytorId id, int wiersz, std::string_view tekst, bool enter = true) {
        E(id).Wiersz = wiersz;
        std::string komorka;
        const std::u32string znaki = DekodujUtf8(tekst);
        for (char32_t z : znaki) {
            TReakcjaKlawisza r = DANE_vleKeyPress(k, id, z, komorka);
            if (r.Akcja == TAkcjaKlawisza::Przyjmij) {
                if (z == KlawiszBackspace) {
                    if (!komorka.empty()) komorka.pop_back();
                } else {
                    DopiszUtf8(komorka, z);
                }
            } else if (r.Akcja == TAkcjaKlawisza::Zastap) {
                komorka += r.Znak;
            }
            if (r.DoWiersza >= 0 || r.Fokus != TKontrolka::Brak) return komorka;
        }
        if (enter)
            DANE_vleKeyPress(k, id, KlawiszEnter, komorka);
        else
            ZatwierdzKomorke(k, id, komorka);
        return komorka;
    }

    // Presses Enter on the row as it stands.
    void Enter(TEdytorId id, int wiersz) {
        E(id).Wiersz = wiersz;
        DANE_vleKeyPress(k, id, KlawiszEnter, E(id)[wiersz]);
    }

    bool Kliknij(TKontrolka b) { return KliknijPrzycisk(k, b); }

    // The exit tab confirmed with the given distance: the header exists.
    void UtworzNaglowek(const char* odleglosc = "100", const char* osRury = "100") {
        Wpisz(TEdytorId::Poczatek, 4, osRury);
        Wpisz(TEdytorId::Koniec, 2, odleglosc);
        ASSERT_TRUE(Kliknij(TKontrolka::btnWyjscieZmien));
        ASSERT_EQ(d.Odcinki.size(), 1u);
    }

    // Types a segment into the editor and presses "Wprowadź".
    bool DodajOdcinek(const char* dlugosc, const char* kat1, const char* kat2) {
        if (!E(TEdytorId::Odcinek).Wiersze[2].TylkoDoOdczytu) Wpisz(TEdytorId::Odcinek, 2, kat1);
        Wpisz(TEdytorId::Odcinek, 3, kat2, false);
        Wpisz(TEdytorId::Odcinek, 1, dlugosc, false);
        return Kliknij(TKontrolka::btnOdcWprowadz);
    }
};

} // namespace wg
