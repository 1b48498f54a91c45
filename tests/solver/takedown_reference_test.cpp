// The indexed takedown against the plain reference: bit-identical tables and piece lists
// on regular floors and on crowded random plans full of ties.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "solver/stages.h"
#include "solver/takedown.h"
#include "tests/solver/takedown_compare.h"
#include "tests/support/floors.h"
#include "tests/solver/takedown_reference.h"

using namespace dorvek;
using test::ProjectBuilder;

namespace {

void expectSamePieces(const std::vector<SegmentLoad>& ref, int count, const Table<SegmentLoad>& t,
                      const char* name) {
    ASSERT_EQ(static_cast<int>(ref.size()), count) << name;
    ASSERT_EQ(t.count(), count) << name;
    EXPECT_TRUE(test::samePiece(t[0], SegmentLoad{})) << name;
    for (int k = 1; k <= count; ++k)
        ASSERT_TRUE(test::samePiece(t[k], ref[static_cast<std::size_t>(k) - 1])) << name << " piece " << k;
}

void expectSameAsReference(const Project& floor) {
    Project fast = floor, slow = floor;
    test::ReferencePieces ref;
    test::ReferenceTakedown(slow, ref);

    TakedownPieces pieces;
    FindNodeEachSpan(fast);
    CheckLineLoad(fast, pieces);
    FindSlabLoad(fast, pieces);
    expectSamePieces(ref.walls, pieces.WallSegmentCount, pieces.WallSegments, "walls");
    expectSamePieces(ref.horizontal, pieces.HorizontalEdgeCount, pieces.HorizontalEdgeSegments, "horizontal");
    expectSamePieces(ref.vertical, pieces.VerticalEdgeCount, pieces.VerticalEdgeSegments, "vertical");
    FindTotalLoad(fast, pieces);
    FindNodeStatusEachSpan(fast);
    FindDataforBeam(fast);
    FindNameandStatusReaction(fast);
    EXPECT_EQ(test::DiffTakedown(fast, slow), "");

    // The stage as the run calls it gives the same tables.
    Project stage = floor;
    BeamTakedown(stage);
    EXPECT_EQ(test::DiffTakedown(stage, slow), "");
}

// A crowded plan on a coarse lattice: many nodes per line, nodes sharing a position,
// -0 beside +0, a node that is not a number; lines, walls both ways and at one point,
// empty wall rows, slabs of every kind some with corners out of order, node statuses
// 0, 1, 2 and a value that means nothing.
ProjectBuilder MakeCrowdedPlan(uint32_t seed) {
    ProjectBuilder f;
    test::Lcg r{seed};
    const int nodes = 60 + r.below(100);
    for (int n = 0; n < nodes; ++n) {
        float x = static_cast<float>(r.below(9)) * 1.5f, y = static_cast<float>(r.below(9)) * 1.25f;
        if (x == 0 && r.below(2)) x = -0.0f;
        if (y == 0 && r.below(2)) y = -0.0f;
        f.node(x, y);
    }
    f.node(std::numeric_limits<float>::quiet_NaN(), 1.25f);
    const int count = f.nodeCount();
    const uint8_t statuses[] = {kNodeCrossing, kNodeCrossing, kNodeCrossingRests, kNodeColumn, 3};
    for (int n = 1; n <= count; ++n) f.status(n, statuses[r.below(5)]);
    f.beamSection({0.2f, 0.4f, 0.05f, 0.05f});
    f.beamSection({0.25f, 0.5f, 0.05f, 0.05f});
    auto X = [&](int n) { return f.position(n).X; };
    auto Y = [&](int n) { return f.position(n).Y; };
    // Nodes m with the same Y (or X) as n, beyond it.
    auto beyond = [&](int n, bool vertical) {
        std::vector<int> v;
        for (int m = 1; m <= count; ++m)
            if (vertical ? X(m) == X(n) && Y(m) > Y(n) : Y(m) == Y(n) && X(m) > X(n)) v.push_back(m);
        return v;
    };
    for (int tries = 0; f.beamCount() < 40 && tries < 400; ++tries) {
        const int a = 1 + r.below(count - 1);
        const bool vertical = r.below(2);
        const std::vector<int> v = beyond(a, vertical);
        if (v.empty()) continue;
        const int b = v[static_cast<std::size_t>(r.below(static_cast<int>(v.size())))];
        f.beam(a, b, r.below(3));  // type 0: the empty slot, no self weight
        f.column(r.below(2) ? a : b, 0.25f * static_cast<float>(r.below(8)));
    }
    for (int k = 0; k < 30; ++k) {
        const int a = 1 + r.below(count - 1);
        const int kind = r.below(6);
        if (kind == 0) {
            f.wall(0, 0, 0);
            continue;
        }
        if (kind == 1) {
            f.wall(a, a, 1.0f);
            continue;
        }
        const std::vector<int> v = beyond(a, kind % 2);
        if (v.empty()) continue;
        int b = v[static_cast<std::size_t>(r.below(static_cast<int>(v.size())))];
        int from = a;
        if (r.below(2)) std::swap(from, b);
        f.wall(from, b, 0.5f * static_cast<float>(1 + r.below(5)));
    }
    for (int k = 0; k < 25; ++k) {
        const int i = 1 + r.below(count - 1);
        const std::vector<int> right = beyond(i, false), up = beyond(i, true);
        if (right.empty() || up.empty()) continue;
        const int j = right[static_cast<std::size_t>(r.below(static_cast<int>(right.size())))];
        const int l = up[static_cast<std::size_t>(r.below(static_cast<int>(up.size())))];
        int kk = 0;
        for (int m = 1; m <= count && !kk; ++m)
            if (X(m) == X(j) && Y(m) == Y(l)) kk = m;
        if (!kk) continue;
        const uint8_t kind = static_cast<uint8_t>(r.below(4));
        const float w = 0.4f + 0.1f * static_cast<float>(r.below(9));
        if (r.below(6) == 0)
            f.designLoad(f.slab(i, j, l, kk, {kind}), w);  // upper corners swapped
        else
            f.designLoad(f.slab(i, j, kk, l, {kind}), w);
    }
    return f;
}

TEST(TakedownReference, RegularFloors) {
    for (uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        expectSameAsReference(test::RandomGridFloor(23, 17, seed).build());
    }
}

TEST(TakedownReference, CrowdedPlansWithTies) {
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        expectSameAsReference(MakeCrowdedPlan(seed).build());
    }
}

}  // namespace
