/*
 * Reads and writes the profile file: a version line, the title block, scales and reserved values,
 * colours and thicknesses, the segments with their terrain ordinates and collisions, the profile's
 * drawing, and an optional trailing section of keyed entries and line blocks. Writing always
 * produces the 2.1 layout through PisarzWKR, into a string or streamed to a file. Reading accepts
 * 1.0, 2.0 and 2.1 and skips the fields an older version lacks. CzytajZCzytnika fills a working
 * copy and moves it into the document only after the whole file was read. Public readers turn
 * BladOdczytuWKR into BladPliku, and ZaladujProfil adds the path.
 */
#include "Profil.h"

#include "BladPliku.h"
#include "files/GrafikaWKR.h"
#include "files/RysunkiProfilu.h"
#include "podstawa/Komunikaty.h"
#include "files/StrumienWKR.h"
#include "model/Liczby.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace wg {

namespace {

// Only the 2.1 line is written. All three are accepted on reading, where the version decides which
// fields follow.
constexpr const char* Wersja10 = "WIERTOGRAF 1.0";
constexpr const char* Wersja20 = "WIERTOGRAF 2.0";
constexpr const char* Wersja21 = "WIERTOGRAF 2.1";
constexpr const char* ZnacznikOdcinki = "Odcinki";
constexpr const char* ZnacznikBrakOdcinkow = "Brak odcinków";
constexpr const char* ZnacznikRzedne = "Rzędne";
constexpr const char* ZnacznikBrakRzednych = "Brak rzędnych";
constexpr const char* ZnacznikKolizje = "Kolizje";
constexpr const char* ZnacznikBrakKolizji = "Brak kolizji";
constexpr const char* ZnacznikRysunek = "Rysunek";
constexpr const char* ZnacznikRozszerzenia = "Rozszerzenia";
constexpr const char* ZnacznikKoniecRozszerzen = "Koniec rozszerzeń";

// The fewest bytes a record takes when more follows it (a number: a character and a line
// end; a text: its line end). A segment of a 1.0 file, the shortest kind, is 26 numbers
// and 15 texts; a terrain ordinate 3 numbers; a collision 3 numbers and a text.
constexpr size_t BajtyOdcinka = 26 * 2 + 15;
constexpr size_t BajtyRzednej = 3 * 2;
constexpr size_t BajtyKolizji = 3 * 2 + 1;

// The field order here is the file's layout and must match CzytajWezel exactly. Komora goes out as
// a flag and comes back through Bajt.
void PiszWezel(const TWezel& w, PisarzWKR& p) {
    p.Flaga(w.Komora);
    p.Rzeczywista(w.TerenIstniejacy);
    p.Rzeczywista(w.TerenProjektowany);
    p.Rzeczywista(w.RzednaRezerwowa);
    p.Rzeczywista(w.DnoKomory);
    p.Rzeczywista(w.OsRury);
    p.Rzeczywista(w.ZaglebienieOsi);
    p.Rzeczywista(w.ZaglebienieKomory);
    p.Tekst(w.Oznaczenie);
    p.Tekst(w.Opis);
    p.Tekst(w.TekstRezerwowy1);
    p.Tekst(w.OpisKomory);
    p.Tekst(w.TekstRezerwowy2);
}

// The sheath fields and the KatRosnie flag are always written, though CzytajOdcinek reads them
// only from 2.0 and 2.1 files respectively.
void PiszOdcinek(const TOdcinek& o, PisarzWKR& p) {
    PiszWezel(o.WezelPoczatkowy, p);
    PiszWezel(o.WezelKoncowy, p);
    p.Calkowita(o.Numer);
    p.Tekst(o.TypRury);
    p.Tekst(o.SrednicaNominalna);
    p.Rzeczywista(o.SrednicaZewnetrzna);
    p.Flaga(o.RuraOslonowa);
    p.Rzeczywista(o.SrednicaOslony);
    p.Tekst(o.OpisOslony);
    p.Rzeczywista(o.KatPoczatku);
    p.Rzeczywista(o.KatKonca);
    p.Rzeczywista(o.Promien);
    p.Rzeczywista(o.Dlugosc);
    p.Tekst(o.Rodzaj);
    p.Calkowita(o.WodaGruntowa);
    p.Calkowita(o.CiekWodny);
    p.Rzeczywista(o.RzednaWodyGruntowej);
    p.Rzeczywista(o.RzednaLustraWody);
    p.Flaga(o.KatRosnie);
    // An empty list is written as its own marker. Otherwise the stored count is the last index,
    // size minus one, so three ordinates give the marker, then 2, then nine reals.
    if (o.Rzedne.empty()) {
        p.Tekst(ZnacznikBrakRzednych);
    } else {
        p.Tekst(ZnacznikRzedne);
        p.Calkowita(static_cast<long long>(o.Rzedne.size()) - 1);
        for (const TRzedna& r : o.Rzedne) {
            p.Rzeczywista(r.Odleglosc);
            p.Rzeczywista(r.TerenIstniejacy);
            p.Rzeczywista(r.TerenProjektowany);
        }
    }
    if (o.Kolizje.empty()) {
        p.Tekst(ZnacznikBrakKolizji);
    } else {
        p.Tekst(ZnacznikKolizje);
        p.Calkowita(static_cast<long long>(o.Kolizje.size()) - 1);
        for (const TKolizja& k : o.Kolizje) {
            // The diameter goes out through Calkowita and is read back with Slowo.
            p.Calkowita(k.Srednica);
            p.Rzeczywista(k.Odleglosc);
            p.Rzeczywista(k.RzednaOsi);
            p.Tekst(k.Opis);
        }
    }
}

// Mirrors PiszWezel. A change to one must be made in the other, or every later field of the file
// shifts.
void CzytajWezel(TWezel& w, CzytnikWKR& r) {
    // Any nonzero byte reads as a chamber.
    w.Komora = r.Bajt() != 0;
    w.TerenIstniejacy = r.Rzeczywista();
    w.TerenProjektowany = r.Rzeczywista();
    w.RzednaRezerwowa = r.Rzeczywista();
    w.DnoKomory = r.Rzeczywista();
    w.OsRury = r.Rzeczywista();
    w.ZaglebienieOsi = r.Rzeczywista();
    w.ZaglebienieKomory = r.Rzeczywista();
    w.Oznaczenie = r.Tekst();
    w.Opis = r.Tekst();
    w.TekstRezerwowy1 = r.Tekst();
    w.OpisKomory = r.Tekst();
    w.TekstRezerwowy2 = r.Tekst();
}

void CzytajOdcinek(TOdcinek& o, CzytnikWKR& r, int wersja) {
    CzytajWezel(o.WezelPoczatkowy, r);
    CzytajWezel(o.WezelKoncowy, r);
    o.Numer = r.Calkowita();
    o.TypRury = r.Tekst();
    o.SrednicaNominalna = r.Tekst();
    o.SrednicaZewnetrzna = r.Rzeczywista();
    // A 1.0 segment has no sheath fields, so they keep the values of the freshly emplaced
    // TOdcinek.
    if (wersja >= WersjaPliku::W20) {
        // Any nonzero integer sets the sheath, while the KatRosnie flag below is true only for
        // exactly 1.
        o.RuraOslonowa = r.Calkowita() != 0;
        o.SrednicaOslony = r.Rzeczywista();
        o.OpisOslony = r.Tekst();
    }
    o.KatPoczatku = r.Rzeczywista();
    o.KatKonca = r.Rzeczywista();
    o.Promien = r.Rzeczywista();
    o.Dlugosc = r.Rzeczywista();
    o.Rodzaj = r.Tekst();
    o.WodaGruntowa = r.Calkowita();
    o.CiekWodny = r.Calkowita();
    o.RzednaWodyGruntowej = r.Rzeczywista();
    o.RzednaLustraWody = r.Rzeczywista();
    // Older files do not store the flag; it is by definition what the angles say, and
    // reading it as false would turn every crest into a sag at the next regeneration.
    if (wersja >= WersjaPliku::W21)
        o.KatRosnie = r.Calkowita() == 1;
    else
        o.KatRosnie = o.KatKonca > o.KatPoczatku;
    // Any line other than the marker, such as the one PiszOdcinek writes for no ordinates, leaves
    // the list empty.
    if (r.WierszRowny(ZnacznikRzedne)) {
        // k is the last index as PiszOdcinek stores it, so k = 2 reads three records.
        const long long k = r.OstatniIndeks();
        o.Rzedne.reserve(IleRekordowMiesci(r, k, BajtyRzednej));
        CzytajRekordy(r, k, [&] {
            TRzedna& z = o.Rzedne.emplace_back();
            z.Odleglosc = r.Rzeczywista();
            z.TerenIstniejacy = r.Rzeczywista();
            z.TerenProjektowany = r.Rzeczywista();
        });
    }
    if (r.WierszRowny(ZnacznikKolizje)) {
        const long long k = r.OstatniIndeks();
        o.Kolizje.reserve(IleRekordowMiesci(r, k, BajtyKolizji));
        CzytajRekordy(r, k, [&] {
            // Inside the lambda this k is the new collision, and it hides the count k of the
            // enclosing block.
            TKolizja& k = o.Kolizje.emplace_back();
            k.Srednica = r.Slowo();
            k.Odleglosc = r.Rzeczywista();
            k.RzednaOsi = r.Rzeczywista();
            k.Opis = r.Tekst();
        });
    }
}

// The open command shows the groundwater level in a cell with two decimals and takes
// the level back from there.
double PoziomWodyZNaglowka(double rzedna) {
    // A non-finite value skips the round trip and comes back unchanged, as does one whose text
    // fails to convert.
    if (!std::isfinite(rzedna)) return rzedna;
    try {
        // Rounds through text with two decimals: 123.456 becomes "123.46" and then 123.46.
        return TekstNaLiczbe(FormatujLiczbe(rzedna, 2, '.'), '.');
    } catch (const BladKonwersji&) {
        return rzedna;
    }
}

// Only spaces and tabs count as blank. An empty string is blank too.
bool Pusty(std::string_view s) { return s.find_first_not_of(" \t") == std::string_view::npos; }

[[noreturn]] void ZlyWpis(long long wiersz, std::string_view linia) {
    // The message carries the entry's line number and the line itself, quoted by CytatWKR.
    throw BladPliku(KomunikatBleduOdczytu,
                    TekstKomunikatu(SzczegolWpisRozszerzen, {std::to_string(wiersz), CytatWKR(linia)}));
}

// The trailing section after the drawing: blank lines, then "Rozszerzenia" opens it (any
// other line ends the file as a reader of the drawing alone would). Entries up to
// "Koniec rozszerzeń" or the end of the file; nothing after them is read. A block's lines
// are taken as they come, so a count cannot make the reader allocate beyond the file.
void CzytajRozszerzenia(CzytnikWKR& r, TRozszerzenia& rozszerzenia) {
    rozszerzenia.Wyczysc();
    std::string linia;
    do {
        // Reaching the end of the file among blank lines leaves the entries empty without an
        // error, so a file without the section reads as before.
        if (r.Koniec()) return;
        linia = r.Tekst();
    } while (Pusty(linia));
    // A first non-blank line other than the marker stops reading quietly, and nothing after it is
    // parsed.
    if (linia != ZnacznikRozszerzenia) return;
    while (!r.Koniec()) {
        // The number is taken before Tekst consumes the line, so a message names the entry's own
        // line.
        const long long wiersz = r.Wiersz();
        linia = r.Tekst();
        if (linia == ZnacznikKoniecRozszerzen) return;
        if (Pusty(linia)) continue;
        // Requiring more than two characters keeps "[]" out of the block form. It goes to the
        // key=value branch instead and fails there for lack of '='.
        if (linia.size() > 2 && linia.front() == '[' && linia.back() == ']') {
            std::string klucz = linia.substr(1, linia.size() - 2);
            if (!PoprawnyKluczRozszerzen(klucz)) ZlyWpis(wiersz, linia);
            const long long wierszLiczby = r.Wiersz();
            const std::string tekst = r.Tekst();
            std::string_view s = tekst;
            while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
            while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
            unsigned long long n = 0;
            // The unsigned target rejects a minus sign, and a count beyond unsigned long long
            // gives an error code. Both end in the message that names the count's line.
            const auto [koniec, blad] = std::from_chars(s.data(), s.data() + s.size(), n);
            if (s.empty() || blad != std::errc() || koniec != s.data() + s.size())
                throw BladPliku(KomunikatBleduOdczytu,
                                TekstKomunikatu(SzczegolNieLiczbaWWierszu, {std::to_string(wierszLiczby), CytatWKR(tekst)}));
            std::vector<std::string> linie;
            // Lines are appended one at a time without reserve, so a huge count only fails at the
            // end of the file. That failure names the block's header line, key and count.
            for (unsigned long long i = 0; i < n; ++i) {
                if (r.Koniec())
                    throw BladPliku(KomunikatBleduOdczytu,
                                    TekstKomunikatu(SzczegolBlokRozszerzen,
                                                    {std::to_string(wiersz), CytatWKR(klucz), std::to_string(n)}));
                linie.push_back(r.Tekst());
            }
            rozszerzenia.UstawBlok(std::move(klucz), std::move(linie));
            continue;
        }
        // The split is at the first '=': "a=b=c" gives key "a" and value "b=c". Only the key is
        // checked.
        const size_t rowna = linia.find('=');
        if (rowna == std::string::npos || !PoprawnyKluczRozszerzen(std::string_view(linia).substr(0, rowna)))
            ZlyWpis(wiersz, linia);
        rozszerzenia.Ustaw(linia.substr(0, rowna), linia.substr(rowna + 1));
    }
}

void PiszRozszerzenia(const TRozszerzenia& rozszerzenia, PisarzWKR& p) {
    // An empty set writes nothing, so the file ends right after the drawing, which
    // CzytajRozszerzenia reads as a file without the section.
    if (rozszerzenia.Puste()) return;
    p.Tekst(ZnacznikRozszerzenia);
    for (const TWpisRozszerzenia* w : rozszerzenia.Uporzadkowane()) {
        if (w->Blok) {
            p.Tekst("[" + w->Klucz + "]");
            // Blocks store their real line count, unlike the segment lists' last index, to match
            // the n lines CzytajRozszerzenia reads.
            p.Calkowita(static_cast<long long>(w->Linie.size()));
            for (const std::string& l : w->Linie) p.Tekst(l);
        } else {
            p.Tekst(w->Klucz + "=" + w->Wartosc);
        }
    }
    p.Tekst(ZnacznikKoniecRozszerzen);
}

void Czytaj(CzytnikWKR& r, TDokument& d, int wersja) {
    TTabelka& t = d.Tabelka;
    t.TabelkaGora = r.Calkowita();
    t.TabelkaLewa = r.Calkowita();
    // Both offsets zero means the title block was never placed; any nonzero value marks it as set.
    t.TabelkaUstawiona = t.TabelkaGora != 0 || t.TabelkaLewa != 0;
    t.Gora = r.Calkowita();
    t.Lewa = r.Calkowita();
    t.Wysokosc = r.Calkowita();
    t.Szerokosc = r.Calkowita();
    // One line is read whatever n says, and for n = 3 two more follow. The loop stops at the end
    // of the file, and a negative count adds nothing.
    int32_t n = r.Calkowita();
    t.Linie.clear();
    t.Linie.push_back(r.Tekst()); // at least one line, whatever the count says
    for (int32_t i = 1; i < n && !r.Koniec(); ++i) t.Linie.push_back(r.Tekst());

    // Scales and reserved values come in the order PiszProfil writes them, with two reserved
    // values narrowed to int16_t.
    d.SkalaPozioma = r.Slowo();
    d.SkalaPionowa = r.Slowo();
    d.RezerwowaA = static_cast<int16_t>(r.Slowo());
    d.RezerwowaB = static_cast<int16_t>(r.Slowo());
    d.RezerwowaC = r.Calkowita();
    d.PoziomPorownawczy = r.Rzeczywista();

    TOpcjeRysowania& o = d.Opcje;
    // 1.0 files have no sheath colour or thickness, so those options keep the values copied from
    // the document.
    bool oslona = wersja >= WersjaPliku::W20;
    o.KolorRurociagu = r.Calkowita();
    o.PozycjaKoloruRurociagu = r.Calkowita();
    if (oslona) {
        o.KolorOslony = r.Calkowita();
        o.PozycjaKoloruOslony = r.Calkowita();
    }
    o.KolorTerenu = r.Calkowita();
    o.PozycjaKoloruTerenu = r.Calkowita();
    o.KolorKolizji = r.Calkowita();
    o.PozycjaKoloruKolizji = r.Calkowita();
    o.KolorWody = r.Calkowita();
    o.PozycjaKoloruWody = r.Calkowita();
    o.GruboscRurociagu = r.Bajt();
    o.PozycjaGrubosciRurociagu = r.Calkowita();
    if (oslona) {
        o.GruboscOslony = r.Bajt();
        o.PozycjaGrubosciOslony = r.Calkowita();
    }
    o.GruboscTerenu = r.Bajt();
    o.PozycjaGrubosciTerenu = r.Calkowita();
    o.GruboscKolizji = r.Bajt();
    o.PozycjaGrubosciKolizji = r.Calkowita();
    o.GruboscWody = r.Bajt();
    o.PozycjaGrubosciWody = r.Calkowita();

    d.Odcinki.clear();
    if (r.WierszRowny(ZnacznikOdcinki)) {
        const long long k = r.OstatniIndeks();
        d.Odcinki.reserve(IleRekordowMiesci(r, k, BajtyOdcinka));
        // Each segment is read with the version, so it knows which fields the file holds.
        CzytajRekordy(r, k, [&] { CzytajOdcinek(d.Odcinki.emplace_back(), r, wersja); });
    }
    // The document's groundwater level comes from the first segment, rounded as the open command
    // shows it. With no segments the copied value stays.
    if (!d.Odcinki.empty()) d.PoziomWodyGruntowej = PoziomWodyZNaglowka(d.Odcinki.front().RzednaWodyGruntowej);

    r.PominTekst(); // the drawing marker; its text is not compared
    OdpiszOdWKR(d.GrafikaProfilu, r);
    CzytajRozszerzenia(r, d.Rozszerzenia);
    // d.Rysunki comes from the entries just read. PiszProfil puts the drawings back through
    // DopiszRysunkiProfilu into a copy of the entries.
    d.Rysunki = WyjmijRysunkiProfilu(d.Rozszerzenia);
}

void PiszProfil(const TDokument& d, const GGrafika& grafikaProfilu, PisarzWKR& p) {
    // Always the newest layout, so an older file that is read and saved becomes 2.1.
    p.Tekst(Wersja21);
    const TTabelka& t = d.Tabelka;
    p.Calkowita(t.TabelkaGora);
    p.Calkowita(t.TabelkaLewa);
    p.Calkowita(t.Gora);
    p.Calkowita(t.Lewa);
    p.Calkowita(t.Wysokosc);
    p.Calkowita(t.Szerokosc);
    // An empty list is written as one empty line, since the reader takes at least one line
    // whatever the count.
    if (t.Linie.empty()) {
        p.Calkowita(1);
        p.Tekst("");
    } else {
        p.Calkowita(static_cast<long long>(t.Linie.size()));
        for (const std::string& l : t.Linie) p.Tekst(l);
    }
    p.Calkowita(d.SkalaPozioma);
    p.Calkowita(d.SkalaPionowa);
    p.Calkowita(d.RezerwowaA);
    p.Calkowita(d.RezerwowaB);
    p.Calkowita(d.RezerwowaC);
    p.Rzeczywista(d.PoziomPorownawczy);

    const TOpcjeRysowania& o = d.Opcje;
    // The row order is the file's order and must match Czytaj: pipe, sheath, terrain, collision,
    // water, each value followed by its position. The thicknesses repeat that order after all the
    // colours.
    const int32_t kolory[][2] = {{o.KolorRurociagu, o.PozycjaKoloruRurociagu},
                                 {o.KolorOslony, o.PozycjaKoloruOslony},
                                 {o.KolorTerenu, o.PozycjaKoloruTerenu},
                                 {o.KolorKolizji, o.PozycjaKoloruKolizji},
                                 {o.KolorWody, o.PozycjaKoloruWody}};
    const int32_t grubosci[][2] = {{o.GruboscRurociagu, o.PozycjaGrubosciRurociagu},
                                   {o.GruboscOslony, o.PozycjaGrubosciOslony},
                                   {o.GruboscTerenu, o.PozycjaGrubosciTerenu},
                                   {o.GruboscKolizji, o.PozycjaGrubosciKolizji},
                                   {o.GruboscWody, o.PozycjaGrubosciWody}};
    // The comma operator writes the value, then the position.
    for (const auto& para : kolory) p.Calkowita(para[0]), p.Calkowita(para[1]);
    for (const auto& para : grubosci) p.Calkowita(para[0]), p.Calkowita(para[1]);

    if (d.Odcinki.empty()) {
        p.Tekst(ZnacznikBrakOdcinkow);
    } else {
        p.Tekst(ZnacznikOdcinki);
        // Stored as the last index, matching k in Czytaj, so a single segment writes 0.
        p.Calkowita(static_cast<long long>(d.Odcinki.size()) - 1);
        for (const TOdcinek& odc : d.Odcinki) PiszOdcinek(odc, p);
    }
    // The reader skips this line without comparing its text.
    p.Tekst(ZnacznikRysunek);
    DopiszDoWKR(grafikaProfilu, p);
    // Without drawings the entries go out unchanged. Otherwise the drawings are added to a copy,
    // since d is const.
    if (d.Rysunki.Puste()) {
        PiszRozszerzenia(d.Rozszerzenia, p);
        return;
    }
    TRozszerzenia wpisy = d.Rozszerzenia;
    DopiszRysunkiProfilu(d.Rysunki, wpisy);
    PiszRozszerzenia(wpisy, p);
}

int Wersja(std::string_view pierwszy) {
    // Only these three exact lines are accepted. Anything else raises a BladPliku that quotes the
    // line.
    int wersja = pierwszy == Wersja10   ? WersjaPliku::W10
                 : pierwszy == Wersja20 ? WersjaPliku::W20
                 : pierwszy == Wersja21 ? WersjaPliku::W21
                                        : WersjaPliku::Brak;
    if (wersja == WersjaPliku::Brak)
        throw BladPliku(KomunikatBleduOdczytu, TekstKomunikatu(SzczegolWersjaPliku, {CytatWKR(pierwszy)}));
    return wersja;
}

// Reads the whole file from its version line on. Throws BladPliku for a version line it
// does not know, BladOdczytuWKR for a number that does not convert; d changes only when
// everything was read.
int CzytajZCzytnika(CzytnikWKR& r, TDokument& d) {
    int wersja = Wersja(r.Tekst());
    // Only 1.0 files are read with UstawCp1250 set.
    r.UstawCp1250(wersja == WersjaPliku::W10);
    // The segments and the drawing are always read anew: copying them would only double
    // the memory of a large profile for a moment.
    TDokument roboczy;
    {
        // The two largest members are moved out so the copy below does not duplicate them. They
        // are put back whether the copy succeeds or throws, so d is whole again before reading
        // starts.
        TOdcinki odcinki = std::move(d.Odcinki);
        GGrafika grafika = std::move(d.GrafikaProfilu);
        try {
            roboczy = d;
        } catch (...) {
            d.Odcinki = std::move(odcinki);
            d.GrafikaProfilu = std::move(grafika);
            throw;
        }
        d.Odcinki = std::move(odcinki);
        d.GrafikaProfilu = std::move(grafika);
    }
    // If reading throws, roboczy is dropped and d stays as it was. The move below is the only step
    // that changes d.
    Czytaj(r, roboczy, wersja);
    d = std::move(roboczy);
    return wersja;
}

} // namespace

// Builds the whole file in memory, where ZapiszProfil streams it instead.
std::string TekstProfilu(const TDokument& d) {
    PisarzWKR p;
    PiszProfil(d, d.GrafikaProfilu, p);
    return p.Zabierz();
}

void ZapiszProfil(const TDokument& d, const std::filesystem::path& sciezka, const TOpcjeZapisu& opcje) {
    ZapiszProfil(d, d.GrafikaProfilu, sciezka, opcje);
}

// Writes the given graphic in place of d.GrafikaProfilu, which the other overload passes in.
void ZapiszProfil(const TDokument& d, const GGrafika& grafikaProfilu, const std::filesystem::path& sciezka,
                  const TOpcjeZapisu& opcje) {
    ZapiszPlikStrumieniowo(
        sciezka,
        [&](const std::function<void(std::string_view)>& dopisz) {
            // The writer is built on dopisz and finished with Oproznij inside the callback, so the
            // whole profile is written while ZapiszPlikStrumieniowo holds the file.
            PisarzWKR p(dopisz);
            PiszProfil(d, grafikaProfilu, p);
            p.Oproznij();
        },
        KomunikatBleduZapisu, opcje);
}

int CzytajProfil(std::string_view tresc, TDokument& d) {
    CzytnikWKR r(tresc);
    try {
        // Both overloads differ only in their source. A reader error becomes BladPliku with the
        // reader's message as the details.
        return CzytajZCzytnika(r, d);
    } catch (const BladOdczytuWKR& e) {
        throw BladPliku(KomunikatBleduOdczytu, e.what());
    }
}

int CzytajProfil(ZrodloWKR& zrodlo, TDokument& d) {
    CzytnikWKR r(zrodlo);
    try {
        return CzytajZCzytnika(r, d);
    } catch (const BladOdczytuWKR& e) {
        throw BladPliku(KomunikatBleduOdczytu, e.what());
    }
}

int ZaladujProfil(const std::filesystem::path& sciezka, TDokument& d) {
    // Keeps the main message and puts the path before the details, as "path, details".
    const auto zeSciezka = [&](const BladPliku& e) { return BladPliku(e.what(), sciezka.string() + ", " + e.Szczegoly()); };
    // Streamed: the file is never held whole. Its failures to read name the path already.
    TPlikDoOdczytu plik(sciezka, KomunikatBleduOdczytu);
    CzytnikWKR r(plik);
    // The version line is checked before the rest of the file is read.
    constexpr size_t Poczatek = 4096;
    try {
        // The version is checked from PierwszyWiersz, given Poczatek, before the rest is read.
        // CzytajZCzytnika then reads and checks the version line again itself.
        Wersja(r.PierwszyWiersz(Poczatek));
    } catch (const BladPliku& e) {
        throw zeSciezka(e);
    }
    try {
        return CzytajZCzytnika(r, d);
    } catch (const BladOdczytuWKR& e) {
        throw zeSciezka(BladPliku(KomunikatBleduOdczytu, e.what()));
    } catch (const BladPliku& e) {
        // A BladPliku from Wersja or from the trailing section also gets the path.
        throw zeSciezka(e);
    }
}

} // namespace wg
