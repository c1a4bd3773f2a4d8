// wiertograf-cli built without Qt: pictures are refused with a reason.
#include "malowanie/EksportObrazu.h"

#include "podstawa/Komunikaty.h"

#include <stdexcept>

namespace wg {

TPolozenieObrazu PolozenieObrazu(const TGraniceEksportu&) { return {}; }

std::string ObrazRysunku(const GStrona&, TFormatObrazu, double) {
    throw std::runtime_error(KomunikatObrazBezQt);
}

} // namespace wg
