// Coordinates between coordinate systems against the cs2cs tool of PROJ (proj-bin), run
// here on the same points: within a millimetre, in the geodetic order X (north), Y (east).

#include "podstawa/Komunikaty.h"
#include "wsparcie/Cs2cs.h"
#include "model/Uklad.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>

using namespace wg;

using test::Cs2cs;

// Each case converts one point both through cs2cs and through TPrzeliczenieUkladow; SCOPED_TRACE
// tags any failure with the two EPSG codes.
TEST(Uklad, PointsBetweenPl2000Pl1992AndWgs84AsCs2csGivesThem) {
    const struct {
        int z, na;
        TPunktGeodezyjny p;
        double tolerancja; // 1 mm, or its share of a degree
    } przypadki[] = {
        {KodEpsg::Pl2000Strefa6, KodEpsg::Pl1992, {5800123.456, 6512345.678}, 0.001},
        {KodEpsg::Pl1992, KodEpsg::Pl2000Strefa6, {480000.0, 430000.0}, 0.001},
        {KodEpsg::Pl2000Strefa7, KodEpsg::Pl1992, {5789000.0, 7501000.0}, 0.001},
        {KodEpsg::Wgs84, KodEpsg::Pl1992, {52.2297, 21.0122}, 0.001},
        {KodEpsg::Pl1992, KodEpsg::Wgs84, {486757.209, 637382.204}, 1e-8},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(std::to_string(c.z) + " -> " + std::to_string(c.na));
        const TPunktGeodezyjny wzor = Cs2cs(c.z, c.na, c.p);
        // A non-finite result means cs2cs gave no answer; the assertion stops the whole test here
        // rather than comparing against NaN.
        ASSERT_TRUE(std::isfinite(wzor.X) && std::isfinite(wzor.Y)) << "cs2cs (proj-bin) did not answer";
        const TPunktGeodezyjny w = TPrzeliczenieUkladow(c.z, c.na).Przelicz(c.p);
        EXPECT_NEAR(w.X, wzor.X, c.tolerancja);
        EXPECT_NEAR(w.Y, wzor.Y, c.tolerancja);
    }
    // There and back again.
    const TPrzeliczenieUkladow tam(KodEpsg::Pl2000Strefa6, KodEpsg::Pl1992), z(KodEpsg::Pl1992, KodEpsg::Pl2000Strefa6);
    const TPunktGeodezyjny p{5800123.456, 6512345.678};
    const TPunktGeodezyjny q = z.Przelicz(tam.Przelicz(p));
    EXPECT_NEAR(q.X, p.X, 1e-6);
    EXPECT_NEAR(q.Y, p.Y, 1e-6);
}

TEST(Uklad, UnknownSystemsAndPointsThatCannotBeTransformedAreRefusedInPolish) {
    // Returns the message of a BladUkladu, or an empty string when nothing is thrown; other
    // exception types pass through and fail the test.
    const auto blad = [](auto f) {
        try {
            f();
        } catch (const BladUkladu& b) {
            return std::string(b.what());
        }
        return std::string();
    };
    EXPECT_EQ(blad([] { TPrzeliczenieUkladow(999999, KodEpsg::Pl1992); }),
              TekstKomunikatu(KomunikatUkladNieznany, {"EPSG:999999"}));
    EXPECT_EQ(blad([] { TPrzeliczenieUkladow(KodEpsg::Pl1992, 123); }), TekstKomunikatu(KomunikatUkladNieznany, {"EPSG:123"}));
    const TPrzeliczenieUkladow p(KodEpsg::Wgs84, KodEpsg::Pl1992);
    // Latitude 95 is out of range; the message gives both coordinates with three decimals and a
    // decimal comma, then the codes of both systems.
    EXPECT_EQ(blad([&] { p.Przelicz({95.0, 20.0}); }),
              TekstKomunikatu(KomunikatUkladPrzeliczenie, {"95,000", "20,000", "EPSG:4326", "EPSG:2180"}));
    EXPECT_EQ(blad([&] { p.Przelicz({NAN, 20.0}); }).empty(), false);
    // rfind from position 0 only checks a prefix: the name must start with the code followed by an
    // opening parenthesis.
    EXPECT_EQ(NazwaUkladu(KodEpsg::Pl1992).rfind("EPSG:2180 (", 0), 0u);
}
