#include "results/slabsteps.h"

namespace dorvek {

std::optional<SlabSteps> ComputeSlabSteps(const Project& p, int slab) {
    const SlabResult& r = p.Results.SlabResults[slab];
    const std::optional<unsigned> sides = EdgeCaseSides(r.EdgeCase);
    if (!sides) return std::nullopt;
    const SlabSpanSteps span = SlabSpan(r.LengthX, r.LengthY, *sides, p.Parameters.SlabMainType, p.Results.Design);
    return SlabThicknessSteps(span, r.Thickness, r.Load, p.Parameters.Cover);
}

}  // namespace dorvek
