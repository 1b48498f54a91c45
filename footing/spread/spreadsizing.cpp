#include "footing/spread/spreadsizing.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cmath>
#include <vector>

#include "common/checked.h"
#include "common/numtext.h"

namespace dorvek {

SpreadFootingLoads InitialLoad(const Project& p, float weightFraction) {
    const int n = p.results().ColumnCount;
    SpreadFootingLoads l;
    l.FootWeight.reset(n);
    l.FootLoad.reset(n);
    for (int i = 1; i <= n; ++i) {
        const float P = p.results().ColumnLoads[i].Load;
        l.FootWeight[i] = toSingle(static_cast<double>(weightFraction) * P);
        l.FootLoad[i] = toSingle(static_cast<double>(l.FootWeight[i]) + P);
    }
    return l;
}

float FootSideOf(float B0) { return toSingle(readBackFixed(static_cast<double>(B0) + 0.05, 1)); }

float FootSideGroupOf(float B0) {
    const double whole = std::floor(B0);
    const float f = toSingle(B0 - whole);
    if (f == 0.0f || f == 0.5f) return B0;
    return toSingle(f < 0.5f ? whole + 0.5 : whole + 1.0);
}

namespace {

// The bits of a finite float as an unsigned number in the order of the values (both zeros
// alike).
uint32_t OrderedBits(float v) {
    if (v == 0.0f) v = 0.0f;
    const uint32_t bits = std::bit_cast<uint32_t>(v);
    return (bits & 0x80000000u) ? ~bits : bits | 0x80000000u;
}

// Columns 1..n in ascending order of their loads, equal loads in column order: a stable
// radix sort of the ordered bits, a byte at a time from the lowest.
std::vector<int> StableOrderByLoad(const Table<float>& loads, int n) {
    std::vector<std::pair<uint32_t, int>> a(static_cast<std::size_t>(n)), b(a.size());
    for (int i = 1; i <= n; ++i) a[static_cast<std::size_t>(i - 1)] = {OrderedBits(loads[i]), i};
    for (int shift = 0; shift < 32; shift += 8) {
        std::size_t start[257] = {};
        for (const auto& e : a) ++start[((e.first >> shift) & 0xFFu) + 1];
        for (int d = 0; d < 256; ++d) start[d + 1] += start[d];
        for (const auto& e : a) b[start[(e.first >> shift) & 0xFFu]++] = e;
        a.swap(b);
    }
    std::vector<int> order(a.size());
    for (std::size_t k = 0; k < a.size(); ++k) order[k] = a[k].second;
    return order;
}

}  // namespace

SpreadFootingSizing InitialDesign(const Project& p) {
    const int n = p.results().ColumnCount;
    const float qa = p.session().Footing.AllowableBearing;
    SpreadFootingSizing s;
    s.ColumnCount = static_cast<int16_t>(n);
    SpreadFootingLoads loads = InitialLoad(p, p.session().Footing.FootingWeightFraction);
    s.FootWeight = std::move(loads.FootWeight);
    s.FootLoad = std::move(loads.FootLoad);
    s.FootArea.reset(n);
    s.FootSide.reset(n);
    s.FootSideGroup.reset(n);
    Table<GroundFootingColumn>& cols = s.GroundFootingColumns;
    cols.reset(n);
    for (int i = 1; i <= n; ++i) {
        s.FootArea[i] = toSingle(cdiv(s.FootLoad[i], qa));
        const float B0 = toSingle(csqrt(s.FootArea[i]));
        s.FootSide[i] = FootSideOf(B0);
        s.FootSideGroup[i] = FootSideGroupOf(B0);
    }

    // Ascending estimated design load; equal loads keep their column order.
    const std::vector<int> order = StableOrderByLoad(s.FootLoad, n);
    for (int k = 1; k <= n; ++k) {
        const int i = order[static_cast<std::size_t>(k - 1)];
        GroundFootingColumn& c = cols[k];
        c.DesignLoad = s.FootLoad[i];
        c.ColumnLoad = p.results().ColumnLoads[i].Load;
        c.AreaReq = s.FootArea[i];
        c.Side = s.FootSideGroup[i];
        c.Node = p.results().ColumnLoads[i].Node;
    }

    // Groups: runs of equal sides, numbered from the lightest; the last record of each
    // carries its heaviest column.
    if (n == 0) return s;
    int16_t g = 1;
    cols[1].Group = 1;
    for (int k = 2; k <= n; ++k) {
        if (cols[k].Side != cols[k - 1].Side) {
            cols[k - 1].LastOfGroup = 1;
            ++g;
        }
        cols[k].Group = g;
    }
    cols[n].LastOfGroup = 1;
    s.FootingGroupCount = g;
    return s;
}

}  // namespace dorvek
