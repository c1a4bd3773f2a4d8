#include "PamiecGrafiki.h"

namespace wg {

namespace {

template <class T> size_t Pojemnosc(const std::vector<T>& v) { return v.capacity() * sizeof(T); }
// Short strings live inside the object; a longer one holds its capacity and the terminator.
size_t Pojemnosc(const std::string& s) { return s.capacity() > 15 ? s.capacity() + 1 : 0; }

} // namespace

size_t BajtyGrafiki(const GGrafika& g) {
    size_t n = Pojemnosc(g.Bufor) + Pojemnosc(g.Elementy);
    for (const std::vector<GElement>* lista : {&g.Bufor, &g.Elementy})
        for (const GElement& e : *lista)
            n += Pojemnosc(e.WzorLinii) + Pojemnosc(e.Punkty) + Pojemnosc(e.PointyOdrebne) + Pojemnosc(e.Czcionka) +
                 Pojemnosc(e.Tekst) + Pojemnosc(e.Warstwa);
    return n;
}

} // namespace wg
