#pragma once
// The rules both families of footings share: the one-footing designer and the one-cap
// designer start from the same estimated load.

namespace dorvek {

// The load with the weight of its cap (or spread footing) estimated at 20 % of it: 0.2 P + P,
// each stored as a 32-bit real (t).
float CapEstimatedLoad(float P);

}  // namespace dorvek
