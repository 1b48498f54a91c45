#include "results/slabsteps.h"

namespace dorvek {

std::optional<SlabSteps> ComputeSlabSteps(const Project& p, int slab) {
    const SlabResult& r = p.Results.SlabResults[slab];
    const std::optional<unsigned> sides = EdgeCaseSides(r.EdgeCase);
    if (!sides) return std::nullopt;
    SlabStepInput in;
    in.LengthX = r.LengthX;
    in.LengthY = r.LengthY;
    in.Discontinuous = *sides;
    in.Thickness = r.Thickness;
    in.Load = r.Load;
    in.Cover = p.Parameters.Cover;
    in.BarKind = p.Parameters.SlabMainType;
    return SlabThicknessSteps(in, p.Results.Design);
}

}  // namespace dorvek
