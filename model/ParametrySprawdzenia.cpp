/*
 * Keeps one table of the check settings, each with its report key, Polish label and member
 * pointer, and validates a settings set against it. BladParametrow first walks that table for
 * per-field limits, then applies rules that tie fields together. It returns the first Polish
 * reason found, or an empty string. The rest maps the rule and level enums to report keys and
 * reader-facing names.
 */
#include "ParametrySprawdzenia.h"

#include "podstawa/Komunikaty.h"

#include <cmath>

namespace wg {

const std::vector<TOpisParametru>& OpisyParametrow() {
    using P = TParametrySprawdzenia;
    // A function-local static, built on the first call. Its order is the order in which
    // BladParametrow tests the fields, so the earliest bad field in this list is the one reported.
    static const std::vector<TOpisParametru> opisy = {
        {"sdr", "SDR rury PE bez oznaczenia SDR w typie", &P::SdrDomyslne},
        {"wspolczynnik_stali", "Promień minimalny rury stalowej [× średnica]", &P::WspolczynnikStali},
        {"wspolczynnik_innych", "Promień minimalny rury z innego materiału [× średnica]", &P::WspolczynnikInnych},
        {"promien_zerdzi", "Promień minimalny żerdzi [m]", &P::PromienZerdzi},
        {"zerdz", "Długość żerdzi [m]", &P::DlugoscZerdzi},
        {"kat_wejscia_min", "Kąt wejścia najmniejszy [°]", &P::KatWejsciaMin},
        {"kat_wejscia_max", "Kąt wejścia największy [°]", &P::KatWejsciaMax},
        {"kat_wyjscia_min", "Kąt wyjścia najmniejszy [°]", &P::KatWyjsciaMin},
        {"kat_wyjscia_max", "Kąt wyjścia największy [°]", &P::KatWyjsciaMax},
        {"przykrycie", "Przykrycie minimalne [m]", &P::PrzykrycieMin},
        {"przykrycie_cieku", "Przykrycie minimalne pod ciekiem [m]", &P::PrzykrycieCieku},
        {"poszerzenie", "Średnica otworu [× średnica rury]", &P::Poszerzenie},
        {"odstep", "Odstęp od kolizji [m]", &P::Odstep},
    };
    return opisy;
}

std::string BladParametrow(const TParametrySprawdzenia& p) {
    for (const TOpisParametru& o : OpisyParametrow()) {
        // Reads the field through the member pointer. A field added to the struct but not to the
        // table gets no check here.
        const double v = p.*o.Pole;
        // Rejects NaN, infinity and negatives. Zero passes, so zero rods and radii must be caught
        // below.
        if (!std::isfinite(v) || v < 0.0) return TekstKomunikatu(TekstBlednaWartoscParametru, {o.Etykieta});
    }
    // A rod length or rod radius of exactly 0 passed the loop and is stopped here.
    if (!(p.DlugoscZerdzi > 0.0) || !(p.PromienZerdzi > 0.0)) return TekstZerowaZerdz;
    // The reamed hole may equal the pipe: 1.0 passes, 0.99 fails.
    if (!(p.Poszerzenie >= 1.0)) return TekstMalePoszerzenie;
    // Equal limits are allowed: min 8 and max 8 pass.
    if (p.KatWejsciaMin > p.KatWejsciaMax || p.KatWyjsciaMin > p.KatWyjsciaMax) return TekstZakresKatow;
    return {};
}


const char* KluczReguly(TRegula r) {
    switch (r) {
    case TRegula::KoniecPrzewiertu: return "koniec_przewiertu";
    case TRegula::PozaProfilem: return "poza_profilem";
    case TRegula::PromienRury: return "promien_rury";
    case TRegula::PromienOslony: return "promien_oslony";
    case TRegula::PromienZerdzi: return "promien_zerdzi";
    case TRegula::PromienNiezgodny: return "promien_niezgodny";
    case TRegula::KatWejscia: return "kat_wejscia";
    case TRegula::KatWyjscia: return "kat_wyjscia";
    case TRegula::Przykrycie: return "przykrycie";
    case TRegula::OdstepOdKolizji: return "odstep_od_kolizji";
    case TRegula::WodaGruntowa: return "woda_gruntowa";
    case TRegula::Przepustowosc: return "przepustowosc";
    case TRegula::Napelnienie: return "napelnienie";
    case TRegula::PredkoscSamooczyszczania: return "predkosc_samooczyszczania";
    case TRegula::SpadekMinimalny: return "spadek_minimalny";
    case TRegula::Przeciwspadek: return "przeciwspadek";
    case TRegula::Odpowietrzenie: return "odpowietrzenie";
    case TRegula::WytrzymaloscRury: return "wytrzymalosc_rury";
    case TRegula::Zapadanie: return "zapadanie";
    case TRegula::Wiertnica: return "wiertnica";
    case TRegula::OdksztalcenieGiecia: return "odksztalcenie";
    case TRegula::Balast: return "balast";
    case TRegula::MetodaPE: return "metoda_pe";
    }
    // Reached only for a value outside the listed enumerators, for example one cast from an
    // integer.
    return "";
}

const char* KluczPoziomu(TPoziom p) {
    switch (p) {
    case TPoziom::Blad: return "blad";
    case TPoziom::Ostrzezenie: return "ostrzezenie";
    case TPoziom::Informacja: return "informacja";
    }
    return "";
}

const char* NazwaPoziomu(TPoziom p) {
    switch (p) {
    case TPoziom::Blad: return "błąd";
    case TPoziom::Ostrzezenie: return "ostrzeżenie";
    case TPoziom::Informacja: return "informacja";
    }
    return "";
}

} // namespace wg
