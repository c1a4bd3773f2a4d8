#pragma once
// The culling index of a display list: the elements' bounds packed into a small tree of
// boxes, so that finding what overlaps the view costs in proportion to what is there,
// not to the length of the list.
//
// It is a cache of GGrafika::Elementy. It is built on the first query after the list
// changed and kept across repaints. What marks it out of date:
// - GGrafika::Inicjuj and GGrafika::DodajElement (every generator fills lists so);
// - copying or moving a whole list (regeneration swaps a new list in, undo assigns a
//   snapshot, loading swaps a scratch document in): the copy's index starts out of date;
// - a different number of elements or a different buffer, checked on every query;
// - Uniewaznij(), for code that changes elements' bounds in place by other means.
// A regeneration that rewrites only part of the list tells the index which elements stayed
// (Aktualizuj): those keep their places in the tree, the others are looked through one by
// one beside it until there are too many of them and the tree is built again.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace wg {

struct GElement;

class GIndeksGranic {
  public:
    GIndeksGranic() = default;
    // A copied list is another list: its index is built again when it is first used.
    GIndeksGranic(const GIndeksGranic&) noexcept {}
    GIndeksGranic& operator=(const GIndeksGranic&) noexcept {
        Uniewaznij();
        return *this;
    }
    // A cache is no part of the value of a list.
    bool operator==(const GIndeksGranic&) const { return true; }

    void Uniewaznij() noexcept { aktualny_ = false; }

    static constexpr uint32_t Brak = UINT32_MAX;
    // The list was rewritten: for every position of `elementy`, the position the same
    // element (same bounds) had before, or Brak for one that is new or changed. An index
    // that was out of date stays so.
    void Aktualizuj(const std::vector<GElement>& elementy, const std::vector<uint32_t>& zDawnej);

    // Positions in `elementy`, ascending, of every element whose bounds overlap the window:
    // MinX < prawa, MinY < gora, MaxX > lewa and MaxY > dol (touching is not overlapping).
    // The result lives until the next call.
    const std::vector<uint32_t>& Nachodzace(const std::vector<GElement>& elementy, double lewa, double prawa,
                                            double dol, double gora);

  private:
    struct Pudlo {
        int32_t MinX, MinY, MaxX, MaxY;
    };
    struct Wpis {
        Pudlo Granice;
        uint32_t Nr; // position in the list
    };

    bool Aktualny(const std::vector<GElement>& elementy) const;
    void Zbuduj(const std::vector<GElement>& elementy);
    void Szukaj(size_t poziom, size_t wezel, double lewa, double prawa, double dol, double gora);

    bool aktualny_ = false;
    const GElement* dane_ = nullptr;
    size_t liczba_ = 0;
    // Leaves: the entries in groups of Galaz; poziomy_[0] holds the box of each group,
    // poziomy_[k] the box of each Galaz consecutive boxes of poziomy_[k - 1].
    std::vector<Wpis> wpisy_;
    std::vector<std::vector<Pudlo>> poziomy_;
    // Entries outside the tree: the elements added or changed since it was built.
    std::vector<Wpis> dodatkowe_;
    std::vector<uint32_t> wynik_;
    std::vector<uint64_t> znaczniki_;
};

} // namespace wg
