#pragma once
// One point through cs2cs of proj-bin, the peer the coordinate tests hold the program's
// transformations against.

#include "model/Uklad.h"

#include <cmath>
#include <cstdio>
#include <sstream>

namespace wg::test {

// cs2cs takes and gives both systems in their own axis order, which for the codes the tests
// use is the geodetic one (northing or latitude first). NaN when it gave no point.
inline TPunktGeodezyjny Cs2cs(int z, int na, TPunktGeodezyjny p) {
    std::ostringstream polecenie;
    polecenie.precision(17);
    polecenie << "echo '" << p.X << " " << p.Y << "' | cs2cs -f %.9f EPSG:" << z << " EPSG:" << na;
    FILE* f = ::popen(polecenie.str().c_str(), "r");
    if (!f) return {NAN, NAN};
    double x = NAN, y = NAN;
    if (std::fscanf(f, "%lf %lf", &x, &y) != 2) x = y = NAN;
    ::pclose(f);
    return {x, y};
}

} // namespace wg::test
