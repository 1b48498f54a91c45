/*
 * Rebuilds one slab's steps from its stored results: the stored case yields the continuity sides,
 * SlabSpan the span step, and SlabThicknessSteps the rest.
 */
#include "results/slabsteps.h"

namespace dorvek {

std::optional<SlabSteps> ComputeSlabSteps(const Project& p, int slab) {
    const SlabResult& r = p.results().SlabResults[slab];
    const std::optional<unsigned> sides = EdgeCaseSides(r.EdgeCase);
    if (!sides) return std::nullopt;
    const SlabSpanSteps span = SlabSpan(r.LengthX, r.LengthY, *sides, p.model().Parameters.SlabMainType, p.results().Design);
    return SlabThicknessSteps(span, r.Thickness, r.Load, p.model().Parameters.Cover);
}

}  // namespace dorvek
