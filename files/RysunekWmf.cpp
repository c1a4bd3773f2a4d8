#include "RysunekWmf.h"

#include "BladPliku.h"
#include "OperacjePlikowe.h"
#include "podstawa/Cp1250.h"
#include "podstawa/Komunikaty.h"

#include <libwmf/api.h>
#include <libwmf/defs.h>
#include <libwmf/ipa.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace wg {

namespace {

constexpr double Pi = std::numbers::pi;
constexpr uint32_t KluczUmieszczalnego = 0x9AC6CDD7;

uint16_t Bajty16(std::string_view b, size_t i) {
    return static_cast<uint16_t>(static_cast<unsigned char>(b[i]) | static_cast<unsigned char>(b[i + 1]) << 8);
}
uint32_t Bajty32(std::string_view b, size_t i) { return Bajty16(b, i) | static_cast<uint32_t>(Bajty16(b, i + 2)) << 16; }

[[noreturn]] void Blad(size_t rekord, const char* przyczyna) {
    throw BladPliku(TekstKomunikatu(KomunikatRysunekWmf, {std::to_string(rekord), przyczyna}));
}

// The record layout, walked before the player sees the file: a damaged header or record
// is named here, and the starts of the records tell which record the player failed in.
struct TUklad {
    bool Umieszczalny = false;
    double CaleNaJednostke = 0; // of the placeable header
    std::vector<size_t> Rekordy;
    // The text alignment in effect at each record, kept across SAVEDC and RESTOREDC as
    // the metafile's writer meant it (the player forgets it when it restores a context).
    std::vector<uint16_t> Wyrownanie;
};

// The alignment after a record, from the one before it and the contexts saved so far.
void SledzWyrownanie(std::string_view b, size_t p, uint32_t slowa, uint16_t funkcja, uint16_t& biezace,
                     std::vector<uint16_t>& zachowane) {
    constexpr uint16_t UstawWyrownanie = 0x012E, ZachowajKontekst = 0x001E, PrzywrocKontekst = 0x0127;
    if (funkcja == UstawWyrownanie && slowa >= 4) {
        biezace = Bajty16(b, p + 6);
    } else if (funkcja == ZachowajKontekst) {
        zachowane.push_back(biezace);
    } else if (funkcja == PrzywrocKontekst && slowa >= 4) {
        // Negative: that many contexts back; positive: the context saved as that one.
        const auto n = static_cast<int16_t>(Bajty16(b, p + 6));
        const size_t zostaje = n < 0 ? (size_t(-n) <= zachowane.size() ? zachowane.size() - size_t(-n) : SIZE_MAX)
                                     : (n > 0 && size_t(n) <= zachowane.size() ? size_t(n) - 1 : SIZE_MAX);
        if (zostaje == SIZE_MAX) return; // no such context: nothing restored
        biezace = zachowane[zostaje];
        zachowane.resize(zostaje);
    }
}

TUklad Uklad(std::string_view b) {
    TUklad u;
    size_t p = 0;
    if (b.size() >= 22 && Bajty32(b, 0) == KluczUmieszczalnego) {
        u.Umieszczalny = true;
        const uint16_t cal = Bajty16(b, 14);
        if (cal == 0) Blad(0, PrzyczynaWmfNaglowek);
        u.CaleNaJednostke = 1.0 / cal;
        p = 22;
    }
    if (b.size() < p + 18) Blad(0, PrzyczynaWmfNaglowek);
    const uint16_t typ = Bajty16(b, p), rozmiar = Bajty16(b, p + 2);
    if ((typ != 1 && typ != 2) || rozmiar != 9) Blad(0, PrzyczynaWmfNaglowek);
    p += 18;
    uint16_t wyrownanie = 0;
    std::vector<uint16_t> zachowane;
    while (true) {
        if (p + 6 > b.size()) Blad(u.Rekordy.size() + 1, PrzyczynaWmfUrwany);
        const uint32_t slowa = Bajty32(b, p);
        const uint16_t funkcja = Bajty16(b, p + 4);
        u.Rekordy.push_back(p);
        if (slowa == 3 && funkcja == 0) break;
        if (slowa < 3) Blad(u.Rekordy.size(), PrzyczynaWmfUszkodzony);
        if (slowa > (b.size() - p) / 2) Blad(u.Rekordy.size(), PrzyczynaWmfUrwany);
        SledzWyrownanie(b, p, slowa, funkcja, wyrownanie, zachowane);
        u.Wyrownanie.push_back(wyrownanie);
        p += static_cast<size_t>(slowa) * 2;
    }
    u.Wyrownanie.push_back(wyrownanie);
    return u;
}

// Memory for the player, within a budget that the file's size sets.
struct TPamiec {
    size_t Budzet = 0;
    size_t Uzyte = 0;
};

void* Przydziel(void* kontekst, size_t ile) {
    auto* m = static_cast<TPamiec*>(kontekst);
    if (ile > m->Budzet - m->Uzyte) return nullptr;
    auto* p = static_cast<size_t*>(std::malloc(ile + sizeof(std::max_align_t)));
    if (!p) return nullptr;
    *p = ile;
    m->Uzyte += ile;
    return reinterpret_cast<char*>(p) + sizeof(std::max_align_t);
}

void Zwolnij(void* kontekst, void* w) {
    if (!w) return;
    auto* m = static_cast<TPamiec*>(kontekst);
    auto* p = reinterpret_cast<size_t*>(static_cast<char*>(w) - sizeof(std::max_align_t));
    m->Uzyte -= *p;
    std::free(p);
}

void* Przydziel2(void* kontekst, void* w, size_t ile) {
    if (!w) return Przydziel(kontekst, ile);
    auto* m = static_cast<TPamiec*>(kontekst);
    auto* p = reinterpret_cast<size_t*>(static_cast<char*>(w) - sizeof(std::max_align_t));
    const size_t bylo = *p;
    if (ile > bylo && ile - bylo > m->Budzet - m->Uzyte) return nullptr;
    auto* q = static_cast<size_t*>(std::realloc(p, ile + sizeof(std::max_align_t)));
    if (!q) return nullptr;
    *q = ile;
    m->Uzyte = m->Uzyte - bylo + ile;
    return reinterpret_cast<char*>(q) + sizeof(std::max_align_t);
}

// The input, read from memory, with the position the player reached.
struct TWejscie {
    std::string_view b;
    long p = 0;
};

int Czytaj(void* k) {
    auto* w = static_cast<TWejscie*>(k);
    if (w->p < 0 || static_cast<size_t>(w->p) >= w->b.size()) return EOF;
    return static_cast<unsigned char>(w->b[static_cast<size_t>(w->p++)]);
}
int Szukaj(void* k, long p) {
    auto* w = static_cast<TWejscie*>(k);
    if (p < 0) return -1;
    w->p = p;
    return 0;
}
long Gdzie(void* k) { return static_cast<TWejscie*>(k)->p; }

// The device: every call of the player becomes a primitive.
struct TUrzadzenie {
    TRysunek Rysunek;
    bool Umieszczalny = false;
    double CaleNaJednostke = 0;
    unsigned long Rekord = 0;         // records played
    unsigned long RekordNapisu = ~0UL; // the record of the last text (EXTTEXTOUT comes letter by letter)
    const TUklad* Uklad = nullptr;
    const TWejscie* Wejscie = nullptr;

    // The text alignment the file means for the record the player is drawing (it has read
    // the record whole).
    uint16_t Wyrownanie() const {
        const auto r = std::upper_bound(Uklad->Rekordy.begin(), Uklad->Rekordy.end(),
                                        static_cast<size_t>(std::max(Wejscie->p - 1, 0L)));
        const size_t i = static_cast<size_t>(std::max<std::ptrdiff_t>(r - Uklad->Rekordy.begin() - 1, 0));
        return Uklad->Wyrownanie[std::min(i, Uklad->Wyrownanie.size() - 1)];
    }

    // Millimetres per unit of the device coordinates that the player hands over, across
    // and down: the player scales each axis by the window's extent.
    double Skala(double piksel) const {
        piksel = std::abs(piksel);
        return Umieszczalny && piksel > 0 ? 25.4 * CaleNaJednostke / piksel : 25.4 / 72.0;
    }
    TPunktRysunku Punkt(const wmfDC* dc, wmfD_Coord p) const {
        return {p.x * Skala(dc->pixel_width), -p.y * Skala(dc->pixel_height)};
    }
};

TUrzadzenie& Urzadzenie(wmfAPI* api) { return *static_cast<TUrzadzenie*>(api->user_data); }

int32_t Kolor(const wmfRGB& c) { return c.r | c.g << 8 | c.b << 16; }

// Pen and brush of the device context.
void Styl(const wmfDC* dc, TPrymityw& p, bool wypelnienie) {
    const wmfPen* pen = dc->pen;
    const int styl = pen ? (pen->lopnStyle & PS_STYLE_MASK) : PS_NULL;
    static constexpr int32_t Piora[] = {StylPiora::Ciagly, StylPiora::Kreskowy, StylPiora::Kropkowy,
                                        StylPiora::KreskaKropka, StylPiora::KreskaKropkaKropka};
    if (styl == PS_NULL || !pen) {
        p.Kolor = BrakKoloru;
        p.StylLinii = StylPiora::Brak;
    } else {
        p.Kolor = Kolor(pen->lopnColor);
        p.StylLinii = styl >= 0 && styl < 5 ? Piora[styl] : StylPiora::Ciagly;
    }
    const wmfBrush* b = dc->brush;
    if (!wypelnienie || !b || b->lbStyle == BS_NULL) return;
    p.KolorWypelnienia = Kolor(b->lbColor);
    static constexpr int32_t Kreski[] = {StylPedzla::Poziomy, StylPedzla::Pionowy, StylPedzla::UkosnyW,
                                         StylPedzla::UkosnyWstecz, StylPedzla::Krzyz, StylPedzla::KrzyzUkosny};
    p.StylWypelnienia = b->lbStyle == BS_HATCHED && b->lbHatch < 6 ? Kreski[b->lbHatch] : StylPedzla::Pelny;
}

void Dodaj(wmfAPI* api, TPrymityw&& p) { Urzadzenie(api).Rysunek.Prymitywy.push_back(std::move(p)); }

void Pomin(wmfAPI* api, const char* co) { ++Urzadzenie(api).Rysunek.Pominiete[co]; }

void Linia(wmfAPI* api, wmfDrawLine_t* l) {
    TPrymityw p;
    Styl(l->dc, p, false);
    if (p.Kolor == BrakKoloru) return;
    p.Punkty = {Urzadzenie(api).Punkt(l->dc, l->from), Urzadzenie(api).Punkt(l->dc, l->to)};
    Dodaj(api, std::move(p));
}

void Lamana(wmfAPI* api, wmfPolyLine_t* l) {
    TPrymityw p;
    Styl(l->dc, p, false);
    if (p.Kolor == BrakKoloru || l->count < 2 || !l->pt) return;
    for (U16 i = 0; i < l->count; ++i) p.Punkty.push_back(Urzadzenie(api).Punkt(l->dc, l->pt[i]));
    Dodaj(api, std::move(p));
}

void Wielobok(wmfAPI* api, wmfPolyLine_t* l) {
    TPrymityw p;
    p.Rodzaj = TRodzajPrymitywu::Wielobok;
    Styl(l->dc, p, true);
    if (l->count < 3 || !l->pt) return;
    for (U16 i = 0; i < l->count; ++i) p.Punkty.push_back(Urzadzenie(api).Punkt(l->dc, l->pt[i]));
    if (p.Punkty.back() == p.Punkty.front()) p.Punkty.pop_back();
    Dodaj(api, std::move(p));
}

void Wieloboki(wmfAPI* api, wmfPolyPoly_t* w) {
    if (!w->pt || !w->count) return;
    std::vector<std::vector<TPunktRysunku>> pierscienie;
    for (U16 k = 0; k < w->npoly; ++k) {
        if (!w->pt[k]) continue;
        std::vector<TPunktRysunku> r;
        for (U16 i = 0; i < w->count[k]; ++i) r.push_back(Urzadzenie(api).Punkt(w->dc, w->pt[k][i]));
        if (r.size() > 1 && r.back() == r.front()) r.pop_back();
        if (r.size() >= 3) pierscienie.push_back(std::move(r));
    }
    for (TWielobokZOtworami& z : ZagniezdzPierscienie(pierscienie)) {
        TPrymityw p;
        p.Rodzaj = TRodzajPrymitywu::Wielobok;
        Styl(w->dc, p, true);
        p.Punkty = std::move(z.Zewnetrzny);
        p.Otwory = std::move(z.Otwory);
        Dodaj(api, std::move(p));
    }
}

void Prostokat(wmfAPI* api, wmfDrawRectangle_t* r) {
    TPrymityw p;
    p.Rodzaj = TRodzajPrymitywu::Wielobok;
    Styl(r->dc, p, true);
    const TUrzadzenie& u = Urzadzenie(api);
    const TPunktRysunku a = u.Punkt(r->dc, r->TL), b = u.Punkt(r->dc, r->BR);
    p.Punkty = {{a.X, b.Y}, b, {b.X, a.Y}, a};
    Dodaj(api, std::move(p));
}

void Elipsa(wmfAPI* api, wmfDrawArc_t* e) {
    TPrymityw p;
    p.Rodzaj = TRodzajPrymitywu::Elipsa;
    Styl(e->dc, p, true);
    const TUrzadzenie& u = Urzadzenie(api);
    const TPunktRysunku a = u.Punkt(e->dc, e->TL), b = u.Punkt(e->dc, e->BR);
    p.Punkty = {{(a.X + b.X) / 2, (a.Y + b.Y) / 2}};
    p.OsA = {std::abs(b.X - a.X) / 2, 0};
    p.OsB = {0, std::abs(b.Y - a.Y) / 2};
    Dodaj(api, std::move(p));
}

// An arc counter-clockwise (as the picture shows it) from the start ray to the end ray;
// a pie adds the centre, a chord closes it.
enum class TLuk { Luk, Wycinek, Odcinek };
void Luk(wmfAPI* api, wmfDrawArc_t* e, TLuk rodzaj) {
    const TUrzadzenie& u = Urzadzenie(api);
    const TPunktRysunku a = u.Punkt(e->dc, e->TL), b = u.Punkt(e->dc, e->BR);
    const TPunktRysunku s{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    const double rx = std::abs(b.X - a.X) / 2, ry = std::abs(b.Y - a.Y) / 2;
    if (!(rx > 0 && ry > 0)) return;
    // The player gives the ends from the centre, the end first as the picture turns.
    const TPunktRysunku p0 = u.Punkt(e->dc, e->end), p1 = u.Punkt(e->dc, e->start);
    const double t0 = std::atan2(p0.Y / ry, p0.X / rx);
    double t1 = std::atan2(p1.Y / ry, p1.X / rx);
    if (t1 <= t0) t1 += 2 * Pi;
    TPrymityw p;
    std::vector<TPunktRysunku> pp = LukElipsy(s, {rx, 0}, {0, ry}, t0, t1, 0.01);
    if (rodzaj == TLuk::Luk) {
        Styl(e->dc, p, false);
        if (p.Kolor == BrakKoloru) return;
    } else {
        p.Rodzaj = TRodzajPrymitywu::Wielobok;
        Styl(e->dc, p, true);
        if (rodzaj == TLuk::Wycinek) pp.push_back(s);
    }
    p.Punkty = std::move(pp);
    Dodaj(api, std::move(p));
}

void Napis(wmfAPI* api, wmfDrawText_t* t) {
    if (!t->str || !t->dc) return;
    TUrzadzenie& u = Urzadzenie(api);
    const std::string tekst = Cp1250NaUtf8(t->str);
    std::vector<TPrymityw>& pp = u.Rysunek.Prymitywy;
    // The letters of one record drawn one by one join the text they continue.
    if (u.RekordNapisu == u.Rekord && !pp.empty() && pp.back().Rodzaj == TRodzajPrymitywu::Napis) {
        pp.back().Tekst += tekst;
        return;
    }
    u.RekordNapisu = u.Rekord;
    // The player moves the reference point by the alignment it keeps: a text hung from its
    // top down by the font's height, one aligned right or centred back by half its box.
    // Where it lost the file's alignment, the point is moved as it would have been.
    wmfD_Coord pt = t->pt;
    const uint16_t plik = u.Wyrownanie(), gracz = t->dc->textalign;
    const auto zGory = [](uint16_t w) { return (w & TA_BASELINE) == 0 ? 1.0 : 0.0; };
    const auto zPrawej = [](uint16_t w) { return (w & TA_CENTER) != 0 ? 0.5 : 0.0; };
    const auto przesun = [&](double ile, wmfD_Coord od, wmfD_Coord kierunek) {
        const double dx = kierunek.x - od.x, dy = kierunek.y - od.y, d = std::hypot(dx, dy);
        if (ile == 0 || !(d > 0) || !std::isfinite(ile)) return;
        pt.x += static_cast<float>(ile * dx / d);
        pt.y += static_cast<float>(ile * dy / d);
    };
    przesun((zPrawej(gracz) - zPrawej(plik)) * std::hypot(t->bbox.TR.x - t->bbox.TL.x, t->bbox.TR.y - t->bbox.TL.y),
            t->bbox.TL, t->bbox.TR);
    przesun((zGory(plik) - zGory(gracz)) * t->font_height, t->bbox.TL, t->bbox.BL);
    TPrymityw p;
    p.Rodzaj = TRodzajPrymitywu::Napis;
    p.Punkty = {u.Punkt(t->dc, pt)};
    p.Tekst = tekst;
    p.Wysokosc = std::abs(t->font_height) * u.Skala(t->dc->pixel_height);
    p.Kat = t->dc->font ? t->dc->font->lfEscapement / 10.0 : 0.0;
    p.Kolor = Kolor(t->dc->textcolor);
    Dodaj(api, std::move(p));
}

void UstawUrzadzenie(wmfAPI* api) {
    auto* f = static_cast<wmfFunctionReference*>(api->function_reference);
    f->device_open = [](wmfAPI*) {};
    f->device_close = [](wmfAPI*) {};
    f->device_begin = [](wmfAPI*) {};
    f->device_end = [](wmfAPI*) {};
    f->flood_interior = [](wmfAPI* a, wmfFlood_t*) { Pomin(a, "wypełnienie obszaru"); };
    f->flood_exterior = [](wmfAPI* a, wmfFlood_t*) { Pomin(a, "wypełnienie obszaru"); };
    f->draw_pixel = [](wmfAPI* a, wmfDrawPixel_t*) { Pomin(a, "piksel"); };
    f->draw_pie = [](wmfAPI* a, wmfDrawArc_t* e) { Luk(a, e, TLuk::Wycinek); };
    f->draw_chord = [](wmfAPI* a, wmfDrawArc_t* e) { Luk(a, e, TLuk::Odcinek); };
    f->draw_arc = [](wmfAPI* a, wmfDrawArc_t* e) { Luk(a, e, TLuk::Luk); };
    f->draw_ellipse = Elipsa;
    f->draw_line = Linia;
    f->poly_line = Lamana;
    f->draw_polygon = Wielobok;
    f->draw_polypolygon = Wieloboki;
    f->draw_rectangle = Prostokat;
    f->rop_draw = [](wmfAPI* a, wmfROP_Draw_t*) { Pomin(a, "operacja rastrowa"); };
    f->bmp_draw = [](wmfAPI* a, wmfBMP_Draw_t*) { Pomin(a, "obraz"); };
    f->bmp_read = [](wmfAPI*, wmfBMP_Read_t* b) { b->bmp.data = nullptr; };
    f->bmp_free = [](wmfAPI*, wmfBMP*) {};
    f->draw_text = Napis;
    f->udata_init = [](wmfAPI*, wmfUserData_t*) {};
    f->udata_copy = [](wmfAPI*, wmfUserData_t*) {};
    f->udata_set = [](wmfAPI*, wmfUserData_t*) {};
    f->udata_free = [](wmfAPI*, wmfUserData_t*) {};
    f->region_frame = [](wmfAPI* a, wmfPolyRectangle_t*) { Pomin(a, "region"); };
    f->region_paint = [](wmfAPI* a, wmfPolyRectangle_t*) { Pomin(a, "region"); };
    f->region_clip = [](wmfAPI*, wmfPolyRectangle_t*) {};
}

// The player needs a font mapper and a string width only to estimate text boxes; no font
// file is opened.
void MapujCzcionke(wmfAPI*, wmfFont* f) { f->user_data = nullptr; }
float SzerokoscNapisu(wmfAPI*, wmfFont*, char* s) { return 0.5f * static_cast<float>(std::strlen(s)); }

} // namespace

TRysunek CzytajRysunekWmf(std::string_view bajty) {
    const TUklad uklad = Uklad(bajty);
    // The player's buffers (the largest record, the object table, saved contexts) stay
    // within a few times the file's size.
    TPamiec pamiec{size_t{16} << 20 | (bajty.size() * 16), 0};
    wmfAPI_Options o{};
    o.context = &pamiec;
    o.malloc = Przydziel;
    o.realloc = Przydziel2;
    o.free = Zwolnij;
    o.function = UstawUrzadzenie;
    wmfAPI* api = nullptr;
    const unsigned long flagi = WMF_OPT_FUNCTION | WMF_OPT_ALLOC | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_lite_create(&api, flagi, &o) != wmf_E_None || !api) Blad(0, PrzyczynaWmfPamiec);

    TUrzadzenie u;
    u.Umieszczalny = uklad.Umieszczalny;
    u.CaleNaJednostke = uklad.CaleNaJednostke;
    u.Rysunek.MetrowNaJednostke = 0.001;
    u.Rysunek.TolerancjaCieciwy = 0.01;
    wmfFontData czcionki{MapujCzcionke, SzerokoscNapisu, nullptr};
    api->font_data = &czcionki;
    api->user_data = &u;
    TWejscie wejscie{bajty, 0};
    u.Uklad = &uklad;
    u.Wejscie = &wejscie;
    wmf_bbuf_input(api, Czytaj, Szukaj, Gdzie, &wejscie);
    wmf_status_function(api, &u, [](void* k, float) {
        ++static_cast<TUrzadzenie*>(k)->Rekord;
        return 0;
    });
    wmfD_Rect ramka{};
    wmf_error_t blad = wmf_scan(api, 0, &ramka);
    if (blad == wmf_E_None) blad = wmf_play(api, 0, &ramka);
    const long gdzie = wejscie.p;
    api->font_data = nullptr;
    wmf_lite_destroy(api);
    if (blad != wmf_E_None) {
        // The record the player was reading.
        const auto r = std::upper_bound(uklad.Rekordy.begin(), uklad.Rekordy.end(), static_cast<size_t>(std::max(gdzie - 1, 0L)));
        const size_t numer = static_cast<size_t>(r - uklad.Rekordy.begin());
        Blad(numer, blad == wmf_E_InsMem ? PrzyczynaWmfPamiec : blad == wmf_E_EOF ? PrzyczynaWmfUrwany : PrzyczynaWmfUszkodzony);
    }
    return std::move(u.Rysunek);
}

TRysunek WczytajRysunekWmf(const std::filesystem::path& sciezka) {
    const std::string bajty = WczytajPlik(sciezka, KomunikatBleduOdczytu);
    try {
        return CzytajRysunekWmf(bajty);
    } catch (const BladPliku& e) {
        throw BladPliku(e.what(), sciezka.string());
    }
}

} // namespace wg
