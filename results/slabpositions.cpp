/*
 * Maps the table's six position numbers to the run's elements, and builds the bar text and the
 * precast text that the printout, the grids and the step sheet share.
 */
#include "results/slabpositions.h"

#include "common/numtext.h"
#include "common/table.h"
#include "model/records.h"

namespace dorvek {

int SlabPositionElement(int position) {
    // Position 1 reads element 1, position 2 element 5, position 3 element 2, and so on.
    static constexpr int kElement[] = {1, 5, 2, 3, 6, 4};
    if (position < 1 || position > 6) raiseSubscript(position, 1, 6);
    return kElement[position - 1];
}

std::string SlabBarText(int barKind, int diameterMm, float spacingM) {
    // Any other bar kind gives a single blank, e.g. " 9 @ 0.200".
    std::string text = barKind == kBarRB ? "RB " : barKind == kBarDB ? "DB " : " ";
    text += numberText(diameterMm);
    text += " @ ";
    text += formatFixed(spacingM, 3);
    return text;
}

const char* PrecastDirectionText(int slabKind) {
    if (slabKind == kSlabPrecastX) return "วางขนานแกน x";
    if (slabKind == kSlabPrecastY) return "วางขนานแกน y";
    return nullptr;
}

}  // namespace dorvek
