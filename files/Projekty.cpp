/*
 * Parses the project text of the two bore-design programs into a TProjekt by walking each format's
 * fixed run of lines. A Czytnik wraps the line reader, skips the lines and bytes the import does
 * not use, and turns text numbers into values with the given decimal separator. CzytajKorwit and
 * CzytajMolderan each run their walk inside Czytaj, which turns a low-level read error into
 * BladPliku with the open-error message. WczytajProjekt picks the walk from the file name, reads
 * the whole file first, and puts the name in front of any error detail.
 */
#include "Projekty.h"

#include "BladPliku.h"
#include "OperacjePlikowe.h"
#include "podstawa/Komunikaty.h"
#include "files/StrumienWKR.h"
#include "podstawa/Zaokraglanie.h"
#include "model/Liczby.h"

#include <cmath>

namespace wg {

namespace {

// A line that should be a number, quoted short and without control characters.
std::string NieLiczba(long long wiersz, const BladKonwersji& e) {
    return "wiersz " + std::to_string(wiersz) + ": „" + CytatWKR(e.Tekst()) + "” nie jest prawidłową liczbą";
}

// Both accepted first lines; anything else, trailing spaces included, throws the wrong-format
// error in CzytajKorwit.
constexpr const char* WersjeKorwit[] = {"KORWIT wersja 2.0", "KORWIT wersja 3.0"};
// Chosen with 0 when the material byte is zero and 1 for any other byte; the trailing space
// separates the material from the class that follows it.
constexpr const char* MaterialyKorwit[] = {"PE100 ", "PE100 RC "};
constexpr const char* SciankiKorwit[] = {" jednowarstwowa", " dwuwarstwowa", " trójwarstwowa",
                                         " z płaszczem ochronnym"};
constexpr const char* KlasyKorwit[] = {"SDR7.4", "SDR9", "SDR11", "SDR13.6", "SDR17",
                                       "SDR17.6", "SDR21", "SDR26", "SDR33"};
constexpr const char* BrakWodyKorwit = "0,00";
constexpr const char* BrakWodyMolderan = "0,0";
constexpr const char* RuraMolderan = "Rura stalowa";

// A code past the end of the table gives an empty part instead of an error, so an unknown wall or
// class only shortens TypRury; e.g. wall code 7 on the four-entry wall table adds nothing.
template <size_t N> std::string ZTablicy(const char* const (&tablica)[N], unsigned kod) {
    return kod < N ? tablica[kod] : "";
}

class Czytnik {
  public:
    Czytnik(std::string_view tresc, char separator) : r_(tresc), separator_(separator) {}

    std::string Tekst() { return r_.Tekst(); }
    void PominTeksty(int ile) {
        for (int i = 0; i < ile; ++i) r_.Tekst();
    }
    uint8_t Bajt() { return r_.Bajt(); }
    void PominBajty(int ile) {
        for (int i = 0; i < ile; ++i) r_.Bajt();
    }
    // A count and that many ignored lines.
    void PominBloki(int ile) {
        // Each block opens with a byte that says how many lines follow, so PominBloki(6) skips six
        // such groups whatever their lengths.
        for (int i = 0; i < ile; ++i) PominTeksty(r_.Bajt());
    }
    double LiczbaTekstowa(std::string* tekst = nullptr) {
        // The line number is taken before the text is read, so an error names the line holding the
        // bad text; the text goes into `tekst` only when it converts.
        long long wiersz = r_.Wiersz();
        std::string t = r_.Tekst();
        try {
            double v = TekstNaLiczbe(t, separator_);
            if (tekst) *tekst = std::move(t);
            return v;
        } catch (const BladKonwersji& e) {
            throw BladPliku(KomunikatBleduOtwarcia, NieLiczba(wiersz, e));
        }
    }
    // Appends k points, each read as four reals in the order depth, distance, extra, kind;
    // CzytajRekordy drives the count.
    void Punkty(TProjekt& p, long long k) {
        CzytajRekordy(r_, k, [&] {
            TPunktProjektu& q = p.Punkty.emplace_back();
            q.Glebokosc = r_.Rzeczywista();
            q.Odleglosc = r_.Rzeczywista();
            q.Dodatkowa = r_.Rzeczywista();
            q.Rodzaj = r_.Rzeczywista();
        });
    }
    void Woda(TProjekt& p, const char* brak) {
        long long wiersz = r_.Wiersz();
        p.TekstWody = r_.Tekst();
        // TekstWody keeps the text either way; on the no-water spelling, matched as exact text,
        // Woda keeps its 0.
        if (p.TekstWody == brak) return;
        try {
            p.Woda = TekstNaLiczbe(p.TekstWody, separator_);
        } catch (const BladKonwersji& e) {
            throw BladPliku(KomunikatBleduOtwarcia, NieLiczba(wiersz, e));
        }
    }
    long long Wiersz() const { return r_.Wiersz(); }

  private:
    CzytnikWKR r_;
    char separator_;
};

// Only BladOdczytuWKR is translated here; a BladPliku thrown inside (bad number, version or
// diameter code) passes through with its own message.
template <typename F> TProjekt Czytaj(F czytaj) {
    try {
        TProjekt p;
        czytaj(p);
        return p;
    } catch (const BladOdczytuWKR& e) {
        throw BladPliku(KomunikatBleduOtwarcia, e.what());
    }
}

// (outside - 2 wall) to the nearest multiple of 10, halves to the even multiple. The
// quotient is first cut to nine decimals so that 205 typed as 219.1 - 2 x 7.05 counts as
// the exact half it stands for.
double NominalnaStalowa(double zewnetrzna, double scianka) {
    double q = (zewnetrzna - 2.0 * scianka) / 10.0;
    // The cut is skipped for non-finite or very large quotients. E.g. 219.1 and 7.05: q comes out
    // as 20.5, rounds to the even 20, giving 200.
    if (std::isfinite(q) && std::fabs(q) < 1e6) q = std::round(q * 1e9) / 1e9;
    return rndD(q) * 10.0;
}

} // namespace

TProjekt CzytajKorwit(std::string_view tresc, char separator) {
    return Czytaj([&](TProjekt& p) {
        Czytnik c(tresc, separator);
        p.Rodzaj = RodzajProjektu::Korwit;
        std::string wersja = c.Tekst();
        if (wersja != WersjeKorwit[0] && wersja != WersjeKorwit[1])
            throw BladPliku(KomunikatZlegoFormatu, TekstKomunikatu(SzczegolWersjaPliku, {CytatWKR(wersja)}));
        c.PominBloki(6);
        std::string material = ZTablicy(MaterialyKorwit, c.Bajt() == 0 ? 0 : 1);
        std::string scianka = ZTablicy(SciankiKorwit, c.Bajt());
        std::string klasa = ZTablicy(KlasyKorwit, c.Bajt());
        // Assembled as material, class, wall; e.g. material byte 1, wall byte 0, class byte 2 give
        // "PE100 RC SDR11 jednowarstwowa".
        p.TypRury = material + klasa + scianka;
        // Taken before the code byte, so the diameter error names the code's own line.
        long long wiersz = c.Wiersz();
        unsigned kod = c.Bajt();
        if (kod >= std::size(SredniceKorwit))
            throw BladPliku(KomunikatZlegoFormatu,
                            TekstKomunikatu(SzczegolKodSrednicy, {std::to_string(wiersz), std::to_string(kod)}));
        // KORWIT gives a single diameter, used as both nominal and outside.
        p.SrednicaNominalna = p.SrednicaZewnetrzna = SredniceKorwit[kod];
        c.PominBajty(1);
        c.PominTeksty(6);
        c.Woda(p, BrakWodyKorwit);
        c.PominTeksty(1);
        c.PominBajty(4);
        c.PominTeksty(13);
        // The total length keeps its written text next to its value.
        p.T = c.LiczbaTekstowa(&p.TekstT);
        p.A = c.LiczbaTekstowa();
        p.B = c.LiczbaTekstowa();
        c.PominTeksty(1);
        p.C = c.LiczbaTekstowa();
        c.PominBajty(1);
        p.D = c.LiczbaTekstowa();
        c.PominBajty(1);
        p.E = c.LiczbaTekstowa();
        c.PominBajty(1);
        p.F = c.LiczbaTekstowa();
        c.PominBajty(1);
        c.PominTeksty(1);
        unsigned n = c.Bajt();
        // A zero count reads no point records.
        if (n > 0) c.Punkty(p, n);
    });
}

TProjekt CzytajMolderan(std::string_view tresc, char separator) {
    return Czytaj([&](TProjekt& p) {
        Czytnik c(tresc, separator);
        p.Rodzaj = RodzajProjektu::Molderan;
        c.PominBloki(6);
        p.TypRury = RuraMolderan;
        p.SrednicaZewnetrzna = c.LiczbaTekstowa();
        double scianka = c.LiczbaTekstowa();
        // MOLDERAN gives the outside diameter and the wall; the nominal is derived from them.
        p.SrednicaNominalna = NominalnaStalowa(p.SrednicaZewnetrzna, scianka);
        c.PominTeksty(12);
        c.PominBajty(3);
        c.PominTeksty(3);
        p.T = c.LiczbaTekstowa(&p.TekstT);
        p.A = c.LiczbaTekstowa();
        p.B = c.LiczbaTekstowa();
        c.PominTeksty(1);
        // D comes before C here, the reverse of the KORWIT order.
        p.D = c.LiczbaTekstowa();
        p.C = c.LiczbaTekstowa();
        c.PominBajty(2);
        p.F = c.LiczbaTekstowa();
        c.PominBajty(1);
        p.E = c.LiczbaTekstowa();
        c.PominBajty(1);
        // The point count is the byte just before the records; here the water line comes after the
        // points.
        c.Punkty(p, c.Bajt());
        c.PominTeksty(4);
        c.Woda(p, BrakWodyMolderan);
    });
}

TProjekt WczytajProjekt(const std::filesystem::path& sciezka, char separator) {
    std::string nazwa = sciezka.filename().string();
    // Matched anywhere in the name and checked for ".krw" first, so "a.krw.bak" is read as KORWIT.
    bool korwit = nazwa.find(".krw") != std::string::npos;
    if (!korwit && nazwa.find(".mlx") == std::string::npos)
        throw BladPliku(KomunikatZlegoFormatu, TekstKomunikatu(SzczegolRozszerzenie, {nazwa}));
    std::string tresc = WczytajPlik(sciezka, KomunikatBleduOtwarcia);
    try {
        return korwit ? CzytajKorwit(tresc, separator) : CzytajMolderan(tresc, separator);
    } catch (const BladPliku& e) {
        // The message is kept and the file name is put before the detail, e.g. "x.krw, wiersz 12:
        // …".
        throw BladPliku(e.what(), nazwa + ", " + e.Szczegoly());
    }
}

} // namespace wg
