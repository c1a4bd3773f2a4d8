#include "KomendyPlikow.h"

#include "entry/RzedneKolizje.h"
#include "entry/WprowadzanieOdcinkow.h"
#include "files/BladPliku.h"
#include "files/Profil.h"
#include "graphics/Komunikaty.h"
#include "model/Generowanie.h"
#include "model/Liczby.h"

#include <algorithm>
#include <filesystem>
#include <iterator>

namespace wg {

namespace {

constexpr int SkalePoziome[] = {10, 15, 20, 25, 50, 75, 100, 150, 200, 250, 500, 750, 1000, 1500, 2000, 2500, 5000};
constexpr int SkalePionowe[] = {10, 15, 20, 25, 50, 75, 100, 150, 200, 250, 500};

template <size_t N> int Pozycja(const int (&skale)[N], int skala) {
    return static_cast<int>(std::find(std::begin(skale), std::end(skale), skala) - std::begin(skale));
}

const char* TakNie(bool tak) { return tak ? TekstTak : TekstNie; }

// The data panel shows the opened profile, each list ready for its next new item.
void OdswiezPanel(TKontekst& k) {
    const TOdcinek& h = k.Dokument.Odcinki.front();
    TPanelDanych& p = k.Panel;
    UstawDaneDomyslne(p);
    PokazZakladke(k, TZakladka::Rura);
    p.Rura[0] = h.TypRury;
    p.Rura[1] = h.SrednicaNominalna;
    p.Rura[2] = Formatuj(k, h.SrednicaZewnetrzna * 1000.0, 1);
    if (k.Pliki.WersjaPliku == WersjaPliku::W20 || k.Pliki.WersjaPliku == WersjaPliku::W21) {
        p.Rura[3] = TakNie(h.RuraOslonowa);
        p.Rura[4] = Formatuj(k, h.SrednicaOslony, 0);
        p.Rura[5] = h.OpisOslony;
    }
    p.Rura.Wiersz = 0;

    const int odcinki = static_cast<int>(k.Dokument.Odcinki.size()) - 1;
    p.OdcNumer.Ustaw(odcinki + 1, odcinki + 1);
    DANE_updOdcNumerClick(k);
    const int rzedne = static_cast<int>(h.Rzedne.size());
    p.RzedNumer.Ustaw(rzedne + 1, rzedne + 1);
    DANE_updRzedNumerClick(k);
    const int kolizje = static_cast<int>(h.Kolizje.size());
    p.KolNumer.Ustaw(kolizje + 1, kolizje + 1);
    DANE_updKolNumerClick(k);

    p.Woda[0] = TakNie(h.WodaGruntowa == 1);
    p.Woda[1] = Formatuj(k, h.RzednaWodyGruntowej, 2);
    try {
        k.Dokument.PoziomWodyGruntowej = TekstNaLiczbe(p.Woda[1], k.Separator);
    } catch (const BladKonwersji&) {
        // Only a damaged file holds a level whose text does not convert back ("NAN", or
        // one rounded past the largest real): it stays as read.
        k.Dokument.PoziomWodyGruntowej = h.RzednaWodyGruntowej;
    }
    p.Woda[2] = TakNie(h.CiekWodny == 1);
    p.Woda[3] = Formatuj(k, h.RzednaLustraWody, 2);

    const TWezel& we = h.WezelPoczatkowy;
    p.Poczatek[0] = we.Oznaczenie;
    p.Poczatek[1] = we.Opis;
    p.Poczatek[2] = Formatuj(k, we.TerenIstniejacy, 2);
    p.Poczatek[3] = Formatuj(k, we.TerenProjektowany, 2);
    p.Poczatek[4] = Formatuj(k, we.OsRury, 2);
    p.Poczatek[5] = TakNie(we.Komora);
    p.Poczatek[6] = Formatuj(k, we.ZaglebienieKomory, 2);
    p.Poczatek[7] = we.OpisKomory;

    const TWezel& wy = h.WezelKoncowy;
    p.Koniec[0] = wy.Oznaczenie;
    p.Koniec[1] = wy.Opis;
    p.Koniec[2] = Formatuj(k, h.Dlugosc, 1);
    p.Koniec[3] = Formatuj(k, wy.TerenIstniejacy, 2);
    p.Koniec[4] = Formatuj(k, wy.TerenProjektowany, 2);
    p.Koniec[5] = TakNie(wy.Komora);
    p.Koniec[6] = Formatuj(k, wy.ZaglebienieKomory, 2);
    p.Koniec[7] = wy.OpisKomory;
}

bool Zapisz(TKontekst& k) {
    try {
        ZapiszProfil(k.Dokument, k.Pliki.NazwaPliku);
    } catch (const BladPliku& b) {
        k.Uzytkownik.Komunikat(b.what());
        return false;
    }
    k.Uzytkownik.Status(0, StatusProfilZapisany);
    return true;
}

} // namespace

void InicjujModel(TStanPlikow& pliki, const std::string& katalogProgramu) {
    pliki.KatalogProgramu = katalogProgramu;
    pliki.NazwaPliku = (std::filesystem::path(katalogProgramu) / "Profil1.wgf").string();
}

int PozycjaSkaliPoziomej(int skala) { return Pozycja(SkalePoziome, skala); }
int PozycjaSkaliPionowej(int skala) { return Pozycja(SkalePionowe, skala); }

std::string KatalogPliku(const std::string& plik) {
    std::filesystem::path p = std::filesystem::path(plik).parent_path();
    std::string s = p.string();
    if (s.empty() || s.back() != std::filesystem::path::preferred_separator) s += std::filesystem::path::preferred_separator;
    return s;
}

void MENU_Plik_NowyClick(TKontekst& k) {
    k.Dokument.Tabelka.TabelkaUstawiona = false;
    k.Dokument.Odcinki.clear();
    UstawDaneDomyslne(k.Panel);
    k.Panel.OdcNumer.Ustaw(1, 1);
    k.Panel.Widoczny = true;
    PokazZakladke(k, TZakladka::Rura);
    // The reference level stays: only the legend is drawn.
    RegenerujRysunek(k);
    k.Dokument.GrafikaTabelki.Inicjuj();
    k.Uzytkownik.ResetujWidok(false);
    k.Uzytkownik.Odswiez();
    k.Uzytkownik.Status(1, "");
    k.Panel.Woda[0] = TekstNie;
}

void MENU_Plik_OtworzClick(TKontekst& k) {
    TOknoPliku okno;
    okno.Tytul = "Otwórz profil";
    okno.Filtr = "Pliki \"WIERTOGRAF\" (*.wgf)|*.WGF|";
    okno.DomyslneRozszerzenie = "wgf";
    okno.IndeksFiltru = 1;
    okno.Katalog = k.Pliki.OstatniKatalog;
    const std::optional<std::string> plik = k.Uzytkownik.WybierzPlik(okno);
    if (!plik) {
        k.Uzytkownik.Odswiez();
        return;
    }
    k.Pliki.NazwaPliku = *plik;
    k.Pliki.OstatniKatalog = KatalogPliku(*plik);
    try {
        // The loader swaps the document in only when the whole file was read.
        k.Pliki.WersjaPliku = ZaladujProfil(*plik, k.Dokument);
    } catch (const BladPliku&) {
        k.Pliki.WersjaPliku = WersjaPliku::Brak;
        k.Uzytkownik.Komunikat(KomunikatBleduOdczytu);
        return;
    }
    if (!k.Dokument.Odcinki.empty()) OdswiezPanel(k);
    // The list selectors set above leave no focus; the pipe editor takes it, at row 0.
    if (k.Panel.Widoczny) PokazZakladke(k, TZakladka::Rura);
    k.Uzytkownik.Skale(PozycjaSkaliPoziomej(k.Dokument.SkalaPozioma), PozycjaSkaliPionowej(k.Dokument.SkalaPionowa));
    k.Uzytkownik.PoziomPorownawczy(Formatuj(k, k.Dokument.PoziomPorownawczy, 2));
    k.Uzytkownik.Status(0, StatusProfilWczytany);
    k.Uzytkownik.Tytul(std::string(NazwaProgramu) + " otwarty plik: " +
                       std::filesystem::path(*plik).filename().string());
    k.Uzytkownik.ResetujWidok(false);
    k.Uzytkownik.Odswiez();
}

void MENU_Plik_ZapiszClick(TKontekst& k) {
    if (k.Dokument.Odcinki.empty()) return;
    if (k.Pliki.OstatniKatalog.empty()) {
        MENU_Plik_ZapiszJakoClick(k);
        return;
    }
    Zapisz(k);
}

void MENU_Plik_ZapiszJakoClick(TKontekst& k) {
    if (k.Dokument.Odcinki.empty()) {
        k.Uzytkownik.Komunikat(KomunikatBrakProfilu);
        return;
    }
    TOknoPliku okno;
    okno.Zapis = true;
    okno.Tytul = "Zapisz profil jako ...";
    okno.Filtr = "Pliki \"WIERTOGRAF\" (*.wgf)|*.WGF";
    okno.DomyslneRozszerzenie = "wgf";
    okno.Katalog = k.Pliki.OstatniKatalog;
    okno.Nazwa = "Profil";
    if (const std::optional<std::string> plik = k.Uzytkownik.WybierzPlik(okno)) {
        k.Pliki.NazwaPliku = *plik;
        if (Zapisz(k)) k.Pliki.OstatniKatalog = KatalogPliku(k.Pliki.NazwaPliku);
    }
    k.Uzytkownik.Odswiez();
}

} // namespace wg
