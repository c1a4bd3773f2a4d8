#include "Import.h"

#include "entry/DaneOgolne.h"
#include "entry/Edycja.h"
#include "entry/RzedneKolizje.h"
#include "entry/WprowadzanieOdcinkow.h"
#include "files/BladPliku.h"
#include "model/GeometriaOdcinka.h"
#include "model/Liczby.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

namespace wg {

namespace {

// Holds back what the import shows until it has succeeded; a failed import shows
// nothing of its work.
class TBuforUzytkownika : public IUzytkownik {
  public:
    explicit TBuforUzytkownika(IUzytkownik& cel) : cel_(cel) {}

    bool Pytanie(const std::string& t) override { return cel_.Pytanie(t); }
    void Status(int panel, const std::string& t) override {
        zdarzenia_.push_back([panel, t](IUzytkownik& u) { u.Status(panel, t); });
    }
    std::optional<std::string> WybierzPlik(const TOknoPliku& okno) override { return cel_.WybierzPlik(okno); }
    void Tytul(const std::string& t) override {
        zdarzenia_.push_back([t](IUzytkownik& u) { u.Tytul(t); });
    }
    void PoziomPorownawczy(const std::string& t) override {
        zdarzenia_.push_back([t](IUzytkownik& u) { u.PoziomPorownawczy(t); });
    }
    void Skale(int a, int b) override {
        zdarzenia_.push_back([a, b](IUzytkownik& u) { u.Skale(a, b); });
    }
    void ResetujWidok(bool z) override {
        zdarzenia_.push_back([z](IUzytkownik& u) { u.ResetujWidok(z); });
    }
    TWidokTabelki Widok() override { return cel_.Widok(); }
    void Odswiez() override { odswiez_ = true; }
    // The last message held back: why an entry operation refused a value.
    void Komunikat(const std::string& t) override {
        ostatni_ = t;
        zdarzenia_.push_back([t](IUzytkownik& u) { u.Komunikat(t); });
    }
    const std::string& OstatniKomunikat() const { return ostatni_; }

    void Pokaz() {
        for (auto& z : zdarzenia_) z(cel_);
        if (odswiez_) cel_.Odswiez();
    }

  private:
    IUzytkownik& cel_;
    std::vector<std::function<void(IUzytkownik&)>> zdarzenia_;
    std::string ostatni_;
    bool odswiez_ = false;
};

// Empty when an entry operation refused a value: its own message says why.
struct BladImportu {
    std::string Przyczyna;
};

void Wymagaj(bool wynik) {
    if (!wynik) throw BladImportu{};
}

// Empties the profile and the list editors for the imported data.
void WyczyscDoImportu(TKontekst& k) {
    TPanelDanych& p = k.Panel;
    k.Dokument.Odcinki.clear();
    p.OdcNumer.Ustaw(1, 1);
    p.Rzedna[0] = "1";
    p.Rzedna.Wiersze[0].TylkoDoOdczytu = true;
    p.Rzedna[1] = "0,00";
    p.Rzedna[2] = "0,00";
    p.Rzedna[3] = "0,0";
    p.RzedNumer.Ustaw(1, 1);
    p.Kolizja[0] = "1";
    p.Kolizja.Wiersze[0].TylkoDoOdczytu = true;
    p.Kolizja[1] = "";
    p.Kolizja[2] = "0";
    p.Kolizja[3] = "0,00";
    p.Kolizja[4] = "0,0";
    p.KolNumer.Ustaw(1, 1);
}

void DodajOdcinek(TKontekst& k, double dlugosc, double kat1, double kat2) {
    TEdytor& e = k.Panel.Odcinek;
    e[1] = Formatuj(k, dlugosc, 1);
    e[2] = Formatuj(k, kat1, 1);
    e[3] = Formatuj(k, kat2, 1);
    Wymagaj(DANE_btnOdcWprowadzClick(k));
}

void DodajKolizje(TKontekst& k, double osRury, const TPunktProjektu& p) {
    TEdytor& e = k.Panel.Kolizja;
    e[2] = "200";
    e[3] = Formatuj(k, osRury - p.Glebokosc, 2);
    e[4] = Formatuj(k, p.Odleglosc, 2);
    Wymagaj(DANE_btnKolWprowadzClick(k));
}

// Returns the groundwater level entered, or 0.
double Odtworz(TKontekst& k, const TProjekt& pr) {
    TPanelDanych& p = k.Panel;
    const double osRury = Liczba(k, TEdytorId::Poczatek, 4);
    WyczyscDoImportu(k);

    PokazZakladke(k, TZakladka::Rura);
    p.Rura[0] = pr.TypRury;
    p.Rura[1] = Formatuj(k, pr.SrednicaNominalna, 0);
    p.Rura[2] = Formatuj(k, pr.SrednicaZewnetrzna, 1);

    k.Dokument.Odcinki.emplace_back();
    PokazZakladke(k, TZakladka::Wyjscie);
    p.Koniec[2] = pr.TekstT;
    k.Dokument.Odcinki.front().Dlugosc = pr.T;

    // The bore path: straight entry, arc down to level, the level middle, arc up, straight exit.
    PokazZakladke(k, TZakladka::Odcinki);
    const double tE = pr.E * KatNaRadiany, tF = pr.F * KatNaRadiany;
    const double x1 = pr.C - pr.A * std::tan(tE), r1 = 2.0 * x1 / (tE * tE), l1 = r1 * std::sin(tE);
    const double x2 = pr.D - pr.B * std::tan(tF), r2 = 2.0 * x2 / (tF * tF), l2 = r2 * std::sin(tF);
    const double srodek = pr.T - l1 - l2 - pr.A - pr.B;
    // A project whose lengths come out negative describes no bore path.
    for (double l : {l1, l2, srodek})
        if (!std::isfinite(l) || l < 0.0) throw BladImportu{PrzyczynaUjemnejDlugosci};
    if (pr.A > 0) DodajOdcinek(k, pr.A, pr.E, pr.E);
    DodajOdcinek(k, l1, pr.E, 0);
    DodajOdcinek(k, srodek, 0, 0);
    DodajOdcinek(k, l2, 0, -pr.F);
    if (pr.B > 0) DodajOdcinek(k, pr.B, -pr.F, -pr.F);
    const int odcinki = static_cast<int>(k.Dokument.Odcinki.size()) - 1;
    p.OdcNumer.Ustaw(odcinki + 1, odcinki + 1);
    DANE_updOdcNumerClick(k);

    if (pr.Rodzaj == RodzajProjektu::Korwit) {
        if (!pr.Punkty.empty()) {
            // Points of kind 1, the entry point itself and repeated points are left out.
            std::vector<std::pair<double, double>> przyjete{{0.0, 0.0}};
            std::vector<const TPunktProjektu*> kolizje;
            for (const TPunktProjektu& q : pr.Punkty) {
                if (q.Rodzaj == 1.0) continue;
                bool powtorzony = false;
                for (const auto& [g, o] : przyjete) powtorzony = powtorzony || (g == q.Glebokosc && o == q.Odleglosc);
                if (powtorzony) continue;
                przyjete.emplace_back(q.Glebokosc, q.Odleglosc);
                kolizje.push_back(&q);
            }
            if (!kolizje.empty()) {
                k.Dokument.Odcinki.front().Kolizje.clear();
                PokazZakladke(k, TZakladka::Kolizje);
                for (const TPunktProjektu* q : kolizje) DodajKolizje(k, osRury, *q);
                const int c = static_cast<int>(kolizje.size());
                p.KolNumer.Ustaw(c + 1, c + 1);
                DANE_updKolNumerClick(k);
            }
        }
    } else {
        k.Dokument.Odcinki.front().Kolizje.clear();
        PokazZakladke(k, TZakladka::Kolizje);
        for (const TPunktProjektu& q : pr.Punkty) DodajKolizje(k, osRury, q);
        const int c = static_cast<int>(pr.Punkty.size());
        p.KolNumer.Ustaw(c + 1, c + 1);
        DANE_updKolNumerClick(k);
    }

    double woda = pr.Woda;
    if (woda > 0) {
        PokazZakladke(k, TZakladka::Woda);
        woda = osRury - pr.C + woda;
        p.Woda[0] = TekstTak;
        p.Woda[1] = Formatuj(k, woda, 2);
        Wymagaj(DANE_btnWodaZmienClick(k));
    }
    return woda;
}

// The last step of every import: the pipe tab in front.
void Zakoncz(TKontekst& k) {
    PokazZakladke(k, TZakladka::Rura);
    if (!k.Panel.Widoczny) k.Panel.Fokus = TKontrolka::Brak;
}

bool Importuj(TKontekst& k);

} // namespace

bool ImportujProjekt(TKontekst& k, const TProjekt& pr, std::string* przyczyna) {
    const auto zglos = [&](std::string p) {
        if (przyczyna) *przyczyna = std::move(p);
        return false;
    };
    // The arcs are built from the two angles: neither may be zero.
    if (pr.E == 0.0 || pr.F == 0.0) return zglos(PrzyczynaKataZero);
    TDokument dokument = k.Dokument;
    // An imported crossing is a new one: nothing of the former one's other data.
    dokument.Rozszerzenia.Wyczysc();
    TStanWprowadzania stan{k.Panel, k.Pliki, k.Tabelka, k.Opcje, {}, {}};
    TBuforUzytkownika bufor(k.Uzytkownik);
    TKontekst kopia(dokument, stan, bufor, k.Miernik, k.Separator);
    double woda = 0.0;
    try {
        woda = Odtworz(kopia, pr);
        TOdcinek& h = dokument.Odcinki.front();
        h.SrednicaZewnetrzna = Liczba(kopia, TEdytorId::Rura, 2) / 1000.0;
    } catch (const BladImportu& b) {
        return zglos(b.Przyczyna.empty() ? bufor.OstatniKomunikat() : b.Przyczyna);
    } catch (const BladPola& b) {
        return zglos(b.Komunikat);
    }
    Zakoncz(kopia);
    if (woda != 0.0) stan.Panel.Woda[0] = TekstTak;
    k.Dokument = std::move(dokument);
    k.Panel = std::move(stan.Panel);
    bufor.Pokaz();
    return true;
}

bool MENU_Plik_ImportujClick(TKontekst& k) {
    if (!ZapytajOZapis(k)) return false;
    return WykonajKrok(k, NazwaKrokuImportu, [&] { return Importuj(k); });
}

namespace {

bool Importuj(TKontekst& k) {
    if (k.Panel.Poczatek[3] == "0,00" && !k.Uzytkownik.Pytanie(PytanieImportu)) return false;
    TOknoPliku okno;
    okno.Filtr = "Projekty KORWIT (*.krw)|*.krw|Projekty MOLDERAN (*.mlx)|*.mlx";
    okno.WzorceDokladne = true;
    okno.DomyslneRozszerzenie = "krw";
    const std::optional<std::string> plik = k.Uzytkownik.WybierzPlik(okno);
    if (!plik) return false;
    TProjekt projekt;
    try {
        projekt = WczytajProjekt(*plik, k.Separator);
    } catch (const BladPliku& b) {
        Zakoncz(k);
        k.Uzytkownik.Komunikat(KomunikatZPrzyczyna(b.what(), b.Szczegoly()));
        return false;
    }
    // The levels hang from the entry's pipe axis: a cell that is not a number is named.
    if (!Chron(k, [&] { Liczba(k, TEdytorId::Poczatek, 4); })) return false;
    std::string przyczyna;
    const bool wynik = ImportujProjekt(k, projekt, &przyczyna);
    Zakoncz(k);
    if (!wynik) {
        // Named as the project reader names the file in its reasons.
        const std::string nazwa = std::filesystem::path(*plik).filename().string();
        k.Uzytkownik.Komunikat(
            KomunikatZPrzyczyna(KomunikatBleduOtwarcia, przyczyna.empty() ? nazwa : nazwa + ": " + przyczyna));
        return false;
    }
    // The imported profile is a new one: saving it must not overwrite the file opened before.
    k.Pliki.Nazwany = false;
    return true;
}

} // namespace

} // namespace wg
