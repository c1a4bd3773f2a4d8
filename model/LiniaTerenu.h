#pragma once
// The design-terrain polyline of the pipe-axis depths: the entry, the terrain ordinates in
// their list order and the exit. Its level at a distance is that of the last interval, in
// list order, that holds the distance, so ordinates out of order (as a file may hold them)
// give the same depths as a scan of every interval would.

#include <cstddef>
#include <vector>

namespace wg {

class TLiniaTerenu {
  public:
    // Points (distance, level) in list order; the two lists have the same length, at least 2.
    TLiniaTerenu(std::vector<double> odleglosci, std::vector<double> poziomy);

    // The level at distance D: interval j (points j, j+1) holds D when point j+1 lies
    // exactly at D (its level) or D lies strictly between the two distances, the first
    // one smaller (interpolated). The last such interval wins; none: the nearer end.
    double Poziom(double D) const;

  private:
    double PoziomPrzedzialu(size_t j, double D) const;

    std::vector<double> odl_, poz_;
    bool rosnace_ = true;
    // Out of order: the distinct distances, and for each place on the axis (below the first
    // distance, at it, between it and the next, … , above the last) the last interval that
    // holds it, plus one (0: none).
    std::vector<double> wartosci_;
    std::vector<size_t> ostatni_;
};

} // namespace wg
