/*
 * Writes a display list into the profile file's text format, and reads it back, through PisarzWKR
 * and CzytnikWKR. Each element is a fixed run of numbers and texts, followed by an optional list
 * of real points and an optional list of integer points. Each list is introduced by a marker line
 * and its highest index. DopiszElement and OdpiszElement must keep exactly the same field order.
 * Pen and fill styles pass through the code tables below. On reading, memory for elements and
 * points is reserved only to the size the rest of the file could hold.
 */
#include "files/GrafikaWKR.h"

#include <cstdint>
#include <sys/mman.h>

namespace wg {

namespace {

// The reader matches whole lines against these markers, so writer and reader must use the same
// text.
constexpr const char* ZnacznikElementy = "Elementy";
constexpr const char* ZnacznikBrakElementow = "Brak elementów";
constexpr const char* ZnacznikPunkty = "Punkty";
constexpr const char* ZnacznikBrakPunktow = "Brak punktów";
constexpr const char* ZnacznikPointy = "Pointy";
constexpr const char* ZnacznikBrakPointow = "Brak pointów";

// Pen styles in file-code order: solid, dot, dash, dash-dot, dash-dot-dot, inside frame, clear.
constexpr int32_t PioraWgKodu[] = {StylPiora::Ciagly,       StylPiora::Kropkowy,           StylPiora::Kreskowy,
                                   StylPiora::KreskaKropka, StylPiora::KreskaKropkaKropka, StylPiora::WRamce,
                                   StylPiora::Brak};
// This code is written for a pen style missing from the table. On reading, ZKodu maps any code
// outside 0..6, this one included, back to the first entry, so an unknown style returns as solid.
constexpr int32_t KodInnegoPiora = 7;

// Fill styles in file-code order.
constexpr int32_t PedzleWgKodu[] = {StylPedzla::Pelny,        StylPedzla::Poziomy, StylPedzla::Pionowy,
                                    StylPedzla::UkosnyWstecz, StylPedzla::UkosnyW, StylPedzla::Krzyz,
                                    StylPedzla::KrzyzUkosny,  StylPedzla::Brak};
// Written for an unknown fill style. Read back, it is outside 0..7 and becomes the first entry,
// Pelny.
constexpr int32_t KodInnegoPedzla = 8;

// The fewest bytes a record takes when more follows it: a number needs a character and a
// line end, a text at least its line end. An element is 26 numbers and 4 texts; a point
// of either kind is two numbers.
constexpr size_t BajtyElementu = 26 * 2 + 4;
constexpr size_t BajtyPunktu = 2 * 2;

// The element array of a large file is touched page by page as it fills; asking for huge
// pages spares most of those faults (a hint: where it is refused nothing changes).
void DuzeStrony(const void* p, size_t bajty) {
#ifdef MADV_HUGEPAGE
    // Huge page of 2 MiB; arrays under 8 MiB get no advice.
    constexpr uintptr_t Strona = uintptr_t{2} << 20;
    if (bajty < 4 * Strona) return;
    // The start is rounded up and the end rounded down, so only whole huge pages inside the array
    // are advised. For example, an array from 3 MiB to 13 MiB gets advice for 4 MiB to 12 MiB.
    const uintptr_t a = (reinterpret_cast<uintptr_t>(p) + Strona - 1) & ~(Strona - 1);
    const uintptr_t k = (reinterpret_cast<uintptr_t>(p) + bajty) & ~(Strona - 1);
    if (k > a) (void)::madvise(reinterpret_cast<void*>(a), k - a, MADV_HUGEPAGE);
#else
    (void)p, (void)bajty;
#endif
}

// Linear search that returns the first index holding the style, or `inny` when no entry matches.
template <size_t N> int32_t Kod(const int32_t (&tablica)[N], int32_t styl, int32_t inny) {
    for (size_t i = 0; i < N; ++i)
        if (tablica[i] == styl) return static_cast<int32_t>(i);
    return inny;
}

template <size_t N> int32_t ZKodu(const int32_t (&tablica)[N], int32_t kod) {
    return kod >= 0 && static_cast<size_t>(kod) < N ? tablica[kod] : tablica[0];
}

// The field order here must match OdpiszElement exactly, or every later field and element is read
// shifted.
void DopiszElement(const GElement& e, PisarzWKR& w) {
    w.Calkowita(e.Typ);
    w.Calkowita(e.Grubosc);
    w.Calkowita(e.Kolor);
    w.Calkowita(KodStyluPiora(e.StylLinii));
    w.Calkowita(e.KolorWypelnienia);
    int32_t pedzel = KodStyluPedzla(e.StylWypelnienia);
    w.Calkowita(pedzel);
    // The fill code is written a second time; OdpiszElement reads this copy and drops it.
    w.Calkowita(pedzel);
    w.Calkowita(e.KatNachylenia);
    w.Calkowita(e.KatObrotu);
    w.Calkowita(e.Wysokosc);
    w.Calkowita(e.Szerokosc);
    w.Calkowita(e.WagaCzcionki);
    w.Calkowita(e.Podkreslenie);
    w.Calkowita(e.Przekreslenie);
    w.Calkowita(e.Kursywa);
    w.Calkowita(e.ZestawZnakow);
    w.Calkowita(e.Widoczny);
    w.Tekst(e.Czcionka);
    w.Tekst(e.Tekst);
    w.Calkowita(e.MinX);
    w.Calkowita(e.MinY);
    w.Calkowita(e.MaxX);
    w.Calkowita(e.MaxY);
    w.Rzeczywista(e.SrodekX);
    w.Rzeczywista(e.SrodekY);
    w.Rzeczywista(e.PromienX);
    w.Rzeczywista(e.PromienY);
    w.Rzeczywista(e.LiczbaDodatkowa);
    if (e.Punkty.empty()) {
        w.Tekst(ZnacznikBrakPunktow);
    } else {
        w.Tekst(ZnacznikPunkty);
        // Written as the highest index, like the element count: three points give 2. The empty
        // case is handled above, so -1 never appears.
        w.Calkowita(static_cast<long long>(e.Punkty.size()) - 1);
        for (const DPunkt& p : e.Punkty) {
            w.Rzeczywista(p.x);
            w.Rzeczywista(p.y);
        }
    }
    // The integer points are written through Point(i), whichever source the element uses for them.
    const size_t pointy = e.LiczbaPointow();
    if (pointy == 0) {
        w.Tekst(ZnacznikBrakPointow);
    } else {
        w.Tekst(ZnacznikPointy);
        w.Calkowita(static_cast<long long>(pointy) - 1);
        for (size_t i = 0; i < pointy; ++i) {
            const TPoint p = e.Point(i);
            w.Calkowita(p.x);
            w.Calkowita(p.y);
        }
    }
}

void OdpiszElement(GElement& e, CzytnikWKR& r) {
    e.Typ = r.Bajt();
    e.Grubosc = r.Bajt();
    e.Kolor = r.Calkowita();
    e.StylLinii = StylPioraZKodu(r.Calkowita());
    e.KolorWypelnienia = r.Calkowita();
    e.StylWypelnienia = StylPedzlaZKodu(r.Calkowita());
    r.Calkowita(); // the fill-style code again
    e.KatNachylenia = r.Slowo();
    e.KatObrotu = r.Slowo();
    e.Wysokosc = r.Slowo();
    // The file holds only the integer height, so the exact height starts equal to it.
    e.WysokoscDokladna = e.Wysokosc;
    e.Szerokosc = r.Slowo();
    e.WagaCzcionki = r.Slowo();
    e.Podkreslenie = r.Bajt();
    e.Przekreslenie = r.Bajt();
    e.Kursywa = r.Bajt();
    e.ZestawZnakow = r.Bajt();
    e.Widoczny = r.Bajt();
    e.Czcionka = r.Tekst();
    // An empty font name comes back as the default font, not as empty.
    if (e.Czcionka.empty()) e.Czcionka = CzcionkaDomyslna;
    e.Tekst = r.Tekst();
    e.MinX = r.Calkowita();
    e.MinY = r.Calkowita();
    e.MaxX = r.Calkowita();
    e.MaxY = r.Calkowita();
    e.SrodekX = r.Rzeczywista();
    e.SrodekY = r.Rzeczywista();
    e.PromienX = r.Rzeczywista();
    e.PromienY = r.Rzeczywista();
    e.LiczbaDodatkowa = r.Rzeczywista();
    if (r.WierszRowny(ZnacznikPunkty)) {
        const long long k = r.Calkowita();
        // The reservation is capped by IleRekordowMiesci at the minimum point size, so a large
        // count in a short file reserves no room for points that cannot be there.
        e.Punkty.reserve(IleRekordowMiesci(r, k, BajtyPunktu));
        CzytajRekordy(r, k, [&] {
            DPunkt p;
            p.x = r.Rzeczywista();
            p.y = r.Rzeczywista();
            e.Punkty.push_back(p);
        });
    }
    // Nearly always the integer points are the real ones rounded, and then nothing is
    // kept; they are copied out only from the first one that differs.
    size_t n = 0;
    bool zaokraglone = true;
    std::vector<TPoint> odrebne;
    if (r.WierszRowny(ZnacznikPointy)) {
        const long long k = r.Calkowita();
        CzytajRekordy(r, k, [&] {
            TPoint p;
            p.x = r.Calkowita();
            p.y = r.Calkowita();
            // A point matches only while every earlier one matched and a real point remains at its
            // index. An extra integer point beyond Punkty therefore switches to a separate list.
            if (zaokraglone && n < e.Punkty.size() && p == Zaokraglony(e.Punkty[n])) {
                ++n;
                return;
            }
            if (zaokraglone) {
                zaokraglone = false;
                // The extra n makes room for the matched points copied back in below.
                odrebne.reserve(IleRekordowMiesci(r, k, BajtyPunktu) + n);
                for (size_t i = 0; i < n; ++i) odrebne.push_back(Zaokraglony(e.Punkty[i]));
            }
            odrebne.push_back(p);
            ++n;
        });
    }
    // Every integer point was the rounded real point at its index, and the counts agree, so
    // nothing separate is stored.
    if (zaokraglone && n == e.Punkty.size()) {
        e.MaOdrebnePointy = false;
        e.PointyOdrebne = {};
        return;
    }
    // Fewer integer points than real ones (none, too): those read are kept.
    if (zaokraglone)
        for (size_t i = 0; i < n; ++i) odrebne.push_back(Zaokraglony(e.Punkty[i]));
    e.MaOdrebnePointy = true;
    e.PointyOdrebne = std::move(odrebne);
}

} // namespace

// Round trip: a pen style missing from the table is saved as 7 and read back as Ciagly.
int32_t KodStyluPiora(int32_t styl) { return Kod(PioraWgKodu, styl, KodInnegoPiora); }
int32_t StylPioraZKodu(int32_t kod) { return ZKodu(PioraWgKodu, kod); }
int32_t KodStyluPedzla(int32_t styl) { return Kod(PedzleWgKodu, styl, KodInnegoPedzla); }
int32_t StylPedzlaZKodu(int32_t kod) { return ZKodu(PedzleWgKodu, kod); }

void DopiszDoWKR(const GGrafika& g, PisarzWKR& w) {
    if (g.Elementy.empty()) {
        w.Tekst(ZnacznikBrakElementow);
        return;
    }
    w.Tekst(ZnacznikElementy);
    w.Calkowita(static_cast<long long>(g.Elementy.size()) - 1);
    for (const GElement& e : g.Elementy) DopiszElement(e, w);
}

void OdpiszOdWKR(GGrafika& g, CzytnikWKR& r) {
    // The list is emptied first, so a file with "Brak elementów" or any other line here yields an
    // empty list.
    g.Inicjuj();
    if (!r.WierszRowny(ZnacznikElementy)) return;
    const long long k = r.Calkowita();
    g.Elementy.reserve(IleRekordowMiesci(r, k, BajtyElementu));
    // The advice covers the whole reserved capacity before any element is built into it.
    DuzeStrony(g.Elementy.data(), g.Elementy.capacity() * sizeof(GElement));
    // DodajElement's result binds to GElement&, so each element is filled in place inside the
    // list.
    CzytajRekordy(r, k, [&] { OdpiszElement(g.DodajElement(), r); });
}

} // namespace wg
