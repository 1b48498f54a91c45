/*
 * Adds the estimated 20 % cap weight to a load: 10 t gives a weight of 2 t and a result of 12 t.
 */
#include "footing/shared/footingrules.h"

#include "common/checked.h"

namespace dorvek {

float CapEstimatedLoad(float P) {
    const float weight = toSingle(0.2 * P);
    return toSingle(static_cast<double>(weight) + P);
}

}  // namespace dorvek
