#include "Uklad.h"

#include "podstawa/Komunikaty.h"
#include "model/Liczby.h"

#include <proj.h>

#include <cmath>

namespace wg {

namespace {

std::string Kod(int epsg) { return "EPSG:" + std::to_string(epsg); }

// A context of its own for each object (PROJ's contexts are not shared between threads),
// with the network off whatever PROJ_NETWORK says, and its messages kept off stderr.
PJ_CONTEXT* NowyKontekst() {
    PJ_CONTEXT* k = proj_context_create();
    if (!k) throw BladUkladu(KomunikatUkladBrakBazy);
    proj_context_set_enable_network(k, 0);
    proj_log_level(k, PJ_LOG_NONE);
    return k;
}

struct TKontekst {
    PJ_CONTEXT* k = NowyKontekst();
    ~TKontekst() { proj_context_destroy(k); }
};

// The system alone, to tell an unknown code from a missing database.
PJ* System(PJ_CONTEXT* k, int epsg) {
    PJ* s = proj_create(k, Kod(epsg).c_str());
    if (s) return s;
    if (!proj_context_get_database_path(k)) throw BladUkladu(KomunikatUkladBrakBazy);
    throw BladUkladu(TekstKomunikatu(KomunikatUkladNieznany, {Kod(epsg)}));
}

} // namespace

struct TPrzeliczenieUkladow::TStan {
    TKontekst Kontekst;
    PJ* P = nullptr;
    int Z = 0, Do = 0;
    ~TStan() { proj_destroy(P); }
};

TPrzeliczenieUkladow::TPrzeliczenieUkladow(int epsgZ, int epsgDo) : s_(std::make_unique<TStan>()) {
    s_->Z = epsgZ;
    s_->Do = epsgDo;
    PJ_CONTEXT* k = s_->Kontekst.k;
    proj_destroy(System(k, epsgZ));
    proj_destroy(System(k, epsgDo));
    PJ* p = proj_create_crs_to_crs(k, Kod(epsgZ).c_str(), Kod(epsgDo).c_str(), nullptr);
    if (!p) throw BladUkladu(TekstKomunikatu(KomunikatUkladNieznany, {Kod(epsgZ) + " → " + Kod(epsgDo)}));
    // Easting (longitude) first in and out, whatever the definitions say; the swap to the
    // geodetic order is ours, below.
    PJ* n = proj_normalize_for_visualization(k, p);
    proj_destroy(p);
    if (!n) throw BladUkladu(TekstKomunikatu(KomunikatUkladNieznany, {Kod(epsgZ) + " → " + Kod(epsgDo)}));
    s_->P = n;
}

TPrzeliczenieUkladow::~TPrzeliczenieUkladow() = default;
TPrzeliczenieUkladow::TPrzeliczenieUkladow(TPrzeliczenieUkladow&&) noexcept = default;
TPrzeliczenieUkladow& TPrzeliczenieUkladow::operator=(TPrzeliczenieUkladow&&) noexcept = default;

TPunktGeodezyjny TPrzeliczenieUkladow::Przelicz(const TPunktGeodezyjny& p) const {
    const auto blad = [&] {
        return BladUkladu(TekstKomunikatu(KomunikatUkladPrzeliczenie,
                                          {FormatujLiczbe(p.X, 3, ','), FormatujLiczbe(p.Y, 3, ','), Kod(s_->Z), Kod(s_->Do)}));
    };
    if (!std::isfinite(p.X) || !std::isfinite(p.Y)) throw blad();
    PJ_COORD c = proj_coord(p.Y, p.X, 0, 0);
    proj_errno_reset(s_->P);
    const PJ_COORD w = proj_trans(s_->P, PJ_FWD, c);
    if (proj_errno(s_->P) != 0 || !std::isfinite(w.xy.x) || !std::isfinite(w.xy.y) || w.xy.x == HUGE_VAL) throw blad();
    return {w.xy.y, w.xy.x};
}

std::vector<TPunktGeodezyjny> TPrzeliczenieUkladow::Przelicz(const std::vector<TPunktGeodezyjny>& punkty) const {
    std::vector<TPunktGeodezyjny> w;
    w.reserve(punkty.size());
    for (const TPunktGeodezyjny& p : punkty) w.push_back(Przelicz(p));
    return w;
}

std::string NazwaUkladu(int epsg) {
    TKontekst k;
    PJ* s = System(k.k, epsg);
    const char* nazwa = proj_get_name(s);
    std::string w = Kod(epsg) + (nazwa ? std::string(" (") + nazwa + ")" : std::string());
    proj_destroy(s);
    return w;
}

} // namespace wg
