/*
 * Computes the concrete's allowable shear stresses from fc' and picks the working-stress constants
 * of round or deformed bars from the design parameters.
 */
#include "solver/materials.h"

#include <string>

#include "common/checked.h"
#include "common/runerror.h"

namespace dorvek {

double AllowableBeamShearStress(double fcu) { return 0.29 * csqrt(fcu); }
double AllowablePunchingShearStress(double fcu) { return 0.53 * csqrt(fcu); }

BarConstants BarConstantsOfKind(const DesignParameters& d, int barKind, const char* member) {
    if (barKind == kBarRB) return {d.kRB, d.jRB, d.RRB, d.fsRB, d.fsColRB};
    if (barKind == kBarDB) return {d.kDB, d.jDB, d.RDB, d.fsDB, d.fsColDB};
    // Any other kind ends here, with a message such as "slab bar kind 3 is neither round nor
    // deformed".
    raiseRunError(RunErrorKind::BadData,
                  std::string(member) + " bar kind " + std::to_string(barKind) + " is neither round nor deformed");
}

}  // namespace dorvek
