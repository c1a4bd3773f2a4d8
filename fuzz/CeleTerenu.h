/*
 * Runs the terrain readers (delimited text, LandXML, terrain DXF) on one input and checks what
 * they accept. The text and DXF readers are also fed the same bytes three at a time. Each result
 * is turned into one comparable text (WierszeTekstu, OpisDxfTerenu) so the piecewise read can be
 * held against the whole read. After that, the checks walk the points, surfaces and layer indices.
 * SiatkaCala checks surfaces from both LandXML and DXF.
 */
#pragma once
// What the terrain-file harnesses do with one input; shared with the test that replays
// the fixtures. A reader may refuse with BladPliku; anything else, a crash, or a point
// that is not finite is a finding. Each returns an empty text or the broken property.

#include "files/BladPliku.h"
#include "files/DaneTerenu.h"
#include "files/StrumienWKR.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <string_view>

namespace wg::fuzz {

// True only when all three coordinates are finite; a NaN or infinity in any one of them fails.
inline bool Skonczony(const TPunktPlanu& p) { return std::isfinite(p.X) && std::isfinite(p.Y) && std::isfinite(p.Z); }

inline std::string WierszeTekstu(const TTekstTerenu& t) {
    // The separator, as its integer code, and the count of skipped lines head the text, so
    // listings that differ only in these still compare unequal.
    std::string w = std::to_string(int(t.Separator)) + " " + std::to_string(t.PominieteLinie);
    t.ZaKazdymWierszem([&](const TWierszTekstu& x) {
        w += "\n" + std::to_string(x.Linia);
        // Only the first Liczba fields of a row are written, each after a tab; fields past Liczba
        // take no part in the comparison.
        for (uint32_t k = 0; k < x.Liczba; ++k) (w += '\t') += x.Pola[k];
    });
    return w;
}

inline std::string TekstTerenu(std::string_view dane) {
    TTekstTerenu t;
    try {
        t = CzytajTekstTerenu(dane);
    } catch (const BladPliku&) {
        return {};
    }
    // An accepted text with no data rows is a finding, not a refusal.
    if (t.LiczbaWierszy() == 0) return "tekst bez wierszy danych";
    {
        // Read in small pieces, as a file is, it is the same listing.
        TCzytnikTekstuTerenu c;
        // Three-byte pieces: a 7-byte input goes in as bytes 0–2, 3–5 and 6 (substr shortens the
        // last), so rows and fields split across piece boundaries are exercised.
        for (size_t p = 0; p < dane.size(); p += 3) c.Dopisz(dane.substr(p, 3));
        if (WierszeTekstu(c.Zakoncz()) != WierszeTekstu(t)) return "odczyt kawałkami inny niż całości";
    }
    // Both column layouts are tried on the same rows; a refusal is caught inside the loop, so one
    // form refusing does not skip the other.
    for (TFormaTekstu forma : {TFormaTekstu::Profil, TFormaTekstu::Pomiar}) {
        try {
            for (const TPunktPlanu& p : PunktyPomiaru(t, DomyslneKolumny(t, forma)))
                if (!Skonczony(p)) return "punkt nieskończony";
            for (const TPunktTerenu& p : PunktyProfilu(t, DomyslneKolumny(t, forma)))
                if (!std::isfinite(p.Odleglosc) || !std::isfinite(p.TerenIstniejacy)) return "punkt nieskończony";
        } catch (const BladPliku&) {
        }
    }
    return {};
}

// A surface's triangles name vertices it has.
inline std::string SiatkaCala(const TSiatkaTerenu& s) {
    for (const TPunktPlanu& p : s.Wierzcholki)
        if (!Skonczony(p)) return "wierzchołek nieskończony";
    for (const auto& t : s.Trojkaty)
        for (uint32_t i : t)
            if (i >= s.Wierzcholki.size()) return "trójkąt poza wierzchołkami";
    // Besides valid indices, the triangle count must stay within NajwiecejTrojkatowTerenu.
    if (s.Trojkaty.size() > NajwiecejTrojkatowTerenu) return "za dużo trójkątów";
    return {};
}

inline std::string LandXml(std::string_view dane) {
    try {
        const TLandXml x = CzytajLandXml(dane);
        // Sums the points of every part (station lists, TIN vertices, line vertices, point groups)
        // and checks the total against NajwiecejPunktowTerenu at the end.
        size_t punkty = 0;
        for (const TTrasaXml& t : x.Trasy)
            for (const TPowierzchniaXml& p : t.Powierzchnie) {
                punkty += p.Punkty.size();
                for (const TStacja& s : p.Punkty)
                    if (!std::isfinite(s.Kilometraz) || !RzednaTerenuWZakresie(s.Rzedna)) return "stacja poza zakresem";
            }
        for (const TPowierzchniaTin& p : x.Powierzchnie) {
            if (std::string b = SiatkaCala(p.Siatka); !b.empty()) return b;
            punkty += p.Siatka.Wierzcholki.size();
            for (const TLinia3D& l : p.Linie) {
                punkty += l.Wierzcholki.size();
                for (const TPunktPlanu& q : l.Wierzcholki)
                    if (!Skonczony(q)) return "linia nieskończona";
            }
        }
        for (const TPunktyXml& g : x.GrupyPunktow) {
            punkty += g.Punkty.size();
            for (const TPunktPlanu& q : g.Punkty)
                if (!Skonczony(q) || !RzednaTerenuWZakresie(q.Z)) return "punkt poza zakresem";
        }
        if (punkty > NajwiecejPunktowTerenu) return "za dużo punktów";
    } catch (const BladPliku&) {
    }
    return {};
}

// Hands a text out in pieces of at most `kawalek` bytes, as a file is read.
class TKawalkiTekstu : public ZrodloWKR {
  public:
    // Only the view is kept, so the text must outlive this source.
    TKawalkiTekstu(std::string_view tresc, size_t kawalek) : t_(tresc), kawalek_(kawalek) {}
    size_t Czytaj(char* dokad, size_t ile) override {
        // The smallest of the request, the piece size and what is left; at the end it is 0, and
        // memcpy is skipped.
        const size_t n = std::min({ile, kawalek_, t_.size() - p_});
        if (n > 0) std::memcpy(dokad, t_.data() + p_, n);
        p_ += n;
        return n;
    }
    unsigned long long Pozostalo() const override { return t_.size() - p_; }

  private:
    std::string_view t_;
    size_t kawalek_;
    size_t p_ = 0;
};

// Everything a drawing reader gives, or its refusal, as one text.
template <class F> std::string OpisDxfTerenu(F&& czytaj) {
    std::string o;
    // std::to_string prints six decimals, so coordinate differences smaller than that do not show
    // in the comparison.
    auto Punkt = [&](const TPunktPlanu& p) {
        o += ' ';
        o += std::to_string(p.X) + ',' + std::to_string(p.Y) + ',' + std::to_string(p.Z);
    };
    try {
        const TDxfTerenu d = czytaj();
        for (const TWarstwaDxf& w : d.Warstwy)
            o += "W " + w.Nazwa + ' ' + std::to_string(w.Punkty) + ' ' + std::to_string(w.Polilinie) + ' ' +
                 std::to_string(w.Trojkaty) + '\n';
        for (size_t i = 0; i < d.Punkty.size(); ++i) {
            // -1 marks an object with no layer entry, so a short layer list still gives a
            // comparable text.
            o += "P " + std::to_string(i < d.WarstwyPunktow.size() ? d.WarstwyPunktow[i] : -1);
            Punkt(d.Punkty[i]);
            o += '\n';
        }
        for (size_t i = 0; i < d.Linie3D.size(); ++i) {
            o += "L " + std::to_string(i < d.WarstwyLinii.size() ? d.WarstwyLinii[i] : -1) +
                 (d.Linie3D[i].Zamknieta ? " z" : "");
            for (const TPunktPlanu& p : d.Linie3D[i].Wierzcholki) Punkt(p);
            o += '\n';
        }
        for (size_t i = 0; i < d.Warstwice.size(); ++i) {
            o += "C " + std::to_string(i < d.WarstwyWarstwic.size() ? d.WarstwyWarstwic[i] : -1) + ' ' +
                 std::to_string(d.Warstwice[i].Rzedna) + (d.Warstwice[i].Zamknieta ? " z" : "");
            for (const TPunktPlanu& p : d.Warstwice[i].Wierzcholki) Punkt(p);
            o += '\n';
        }
        o += "S";
        for (const TPunktPlanu& p : d.Siatka.Wierzcholki) Punkt(p);
        for (size_t i = 0; i < d.Siatka.Trojkaty.size(); ++i) {
            const auto& t = d.Siatka.Trojkaty[i];
            o += " [" + std::to_string(t[0]) + ' ' + std::to_string(t[1]) + ' ' + std::to_string(t[2]) + ' ' +
                 std::to_string(i < d.WarstwyTrojkatow.size() ? d.WarstwyTrojkatow[i] : -1) + ']';
        }
        const TJednostkaDxf& j = d.Jednostka;
        // A missing code or measure prints as "-", and "?" marks a unit the reader left unsettled.
        o += "\nJ " + (j.Kod ? std::to_string(*j.Kod) : "-") + ' ' + (j.Miary ? std::to_string(*j.Miary) : "-") +
             ' ' + std::to_string(j.Metry) + (j.Nieustalona ? " ?" : "");
    } catch (const BladPliku& b) {
        // A refusal replaces the whole description, so both reads must refuse with the same
        // message to compare equal.
        o = std::string("! ") + b.what();
    }
    return o;
}

inline std::string DxfTerenu(std::string_view dane) {
    {
        // Read in small pieces, as a file is, it is the same drawing or the same refusal.
        const std::string calosc = OpisDxfTerenu([&] { return CzytajDxfTerenu(dane); });
        TKawalkiTekstu kawalki(dane, 3);
        // A piecewise read that refuses where the whole read succeeds, or refuses differently, is
        // a finding.
        if (OpisDxfTerenu([&] { return CzytajDxfTerenu(kawalki); }) != calosc) return "odczyt kawałkami inny niż całości";
    }
    try {
        const TDxfTerenu d = CzytajDxfTerenu(dane);
        for (const TPunktPlanu& p : d.Punkty)
            if (!Skonczony(p)) return "punkt nieskończony";
        for (const TWarstwica& w : d.Warstwice)
            if (w.Wierzcholki.size() < 2) return "warstwica bez odcinka";
        for (const TLinia3D& l : d.Linie3D)
            if (l.Wierzcholki.empty()) return "linia 3D bez wierzchołków";
        if (std::string b = SiatkaCala(d.Siatka); !b.empty()) return b;
        // Each object has its layer, and each layer is one of the drawing's.
        if (d.WarstwyPunktow.size() != d.Punkty.size() || d.WarstwyLinii.size() != d.Linie3D.size() ||
            d.WarstwyWarstwic.size() != d.Warstwice.size() || d.WarstwyTrojkatow.size() != d.Siatka.Trojkaty.size())
            return "obiekt bez warstwy";
        // Each index must lie in [0, Warstwy.size()); negatives are caught before the cast to
        // size_t.
        for (const std::vector<int>* w : {&d.WarstwyPunktow, &d.WarstwyLinii, &d.WarstwyWarstwic, &d.WarstwyTrojkatow})
            for (int i : *w)
                if (i < 0 || static_cast<size_t>(i) >= d.Warstwy.size()) return "warstwa spoza rysunku";
        // Written as a negation so that a NaN unit also fails.
        if (!(d.Jednostka.Metry > 0.0)) return "jednostka niedodatnia";
    } catch (const BladPliku&) {
    }
    return {};
}

} // namespace wg::fuzz
