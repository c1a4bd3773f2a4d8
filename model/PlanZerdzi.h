#pragma once
// The rod-by-rod plan for the driller: where each drill rod ends along the path, with
// the level, depth and pitch the locator should show there.

#include "model/Dokument.h"
#include "model/ParametrySprawdzenia.h"

#include <string>
#include <vector>

namespace wg {

struct TWierszPlanu {
    int Zerdz = 0;               // 1-based
    double Droga = 0.0;          // path length along the axis from the entry, m
    double Odleglosc = 0.0;      // horizontal distance from the entry, m
    double Rzedna = 0.0;         // axis level, m a.s.l.
    double Zaglebienie = 0.0;    // existing terrain minus axis level, m
    double NachylenieProc = 0.0; // 100 tan a, positive when the axis descends
    double NachylenieStopnie = 0.0;
    double ZmianaProc = 0.0;     // since the previous rod end (the entry for the first)
    bool ZaDuzaZmiana = false;   // the angle changed more than the rods' radius allows
};

// One row for every whole rod, and a last one at the end of the path when it does not
// end on a whole rod. Empty for a profile without segments. The number of rows is
// bounded: a rod length too short for the path is lengthened to keep it so.
std::vector<TWierszPlanu> PlanZerdzi(const TDokument& d, const TParametrySprawdzenia& p);

inline constexpr double MaksWierszyPlanu = 100'000.0;

// The shortest rod the plan of this profile takes as it is: a shorter one would need more
// rows than the plan holds and is lengthened to this. 0 for a profile without a path.
double NajkrotszaZerdz(const TDokument& d);

// The header row of the CSV file and the plan as CSV: semicolons, decimal comma, CR LF,
// UTF-8 with a byte order mark. The rows with a too large change are not marked in the
// file (the columns are fixed); the report and the window mark them.
inline constexpr const char* NaglowekPlanuCsv = "Żerdź;Długość po osi [m];Odległość [m];Rzędna osi [m.n.p.m.];"
                                                "Zagłębienie [m];Nachylenie [%];Nachylenie [°];"
                                                "Zmiana nachylenia [%/żerdź]";
std::string PlanZerdziCsv(const std::vector<TWierszPlanu>& plan);

} // namespace wg
