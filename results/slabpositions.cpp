#include "results/slabpositions.h"

#include "common/numtext.h"
#include "common/table.h"
#include "model/records.h"

namespace dorvek {

int SlabPositionElement(int position) {
    static constexpr int kElement[] = {1, 5, 2, 3, 6, 4};
    if (position < 1 || position > 6) raiseSubscript(position, 1, 6);
    return kElement[position - 1];
}

std::string SlabBarText(int barKind, int diameterMm, float spacingM) {
    const char* kind = barKind == kBarRB ? "RB" : barKind == kBarDB ? "DB" : "";
    return std::string(kind) + " " + numberText(diameterMm) + " @ " + formatFixed(spacingM, 3);
}

}  // namespace dorvek
