// The model-size rules: typed counts, the check of the six counts, and the resize that
// keeps the records that still fit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>

#include "model/modelsize.h"
#include "tests/support/param_names.h"

using namespace dorvek;

namespace {

// Stands for counts typed too large for a double, such as "1e400", and for infinite counts given
// to CheckModelCounts.
constexpr double kInf = std::numeric_limits<double>::infinity();

struct TypedCount {
    const char* text;
    double value;
};
// Found by googletest through argument lookup, so a failing case shows its text in quotes rather
// than as raw bytes.
void PrintTo(const TypedCount& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class ReadCountOf : public ::testing::TestWithParam<TypedCount> {};

}  // namespace

TEST_P(ReadCountOf, LeadingNumberRoundedHalvesToEven) {
    const double got = ReadCount(GetParam().text);
    // Infinities are compared exactly; EXPECT_DOUBLE_EQ is kept for finite values.
    if (std::isinf(GetParam().value))
        EXPECT_EQ(got, GetParam().value);
    else
        EXPECT_DOUBLE_EQ(got, GetParam().value);
}

// These cases fix the reading rule. The leading number counts and any text after it is ignored,
// and leading spaces are skipped. Text without a number gives 0. Halves round to even (12.5 to 12,
// 13.5 to 14, -2.5 to -2), and a number past the double range gives an infinity of its sign.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadCountOf,
    ::testing::Values(TypedCount{"12", 12}, TypedCount{"12.5", 12}, TypedCount{"13.5", 14}, TypedCount{"0.5", 0},
                      TypedCount{"-2.5", -2}, TypedCount{"7 แผ่น", 7}, TypedCount{"", 0}, TypedCount{"abc", 0},
                      TypedCount{"-3", -3}, TypedCount{"32767.4", 32767}, TypedCount{"1e400", kInf},
                      TypedCount{"-1e400", -kInf}, TypedCount{"  -1e999 nodes", -kInf}),
    test::nameFrom(&TypedCount::text, "Text_"));

namespace {

struct CountsCase {
    const char* name;
    ModelCounts counts;  // nodes, slabs, beams, beam types, column types, wall loads
    ModelSizeVerdict verdict;
};
void PrintTo(const CountsCase& c, std::ostream* os) { *os << c.name; }

class CheckModelCountsOf : public ::testing::TestWithParam<CountsCase> {};

}  // namespace

TEST_P(CheckModelCountsOf, Verdict) { EXPECT_EQ(CheckModelCounts(GetParam().counts), GetParam().verdict); }

// Fewer than two nodes, minus infinity included, gives TooFewNodes and is checked first, as
// nodesFirst shows with a negative slab count and no beams. Any count above 32767 or infinite is
// BadCount. Slabs and wall loads may be 0 but not negative, and beams, beam types and column types
// need at least one.
INSTANTIATE_TEST_SUITE_P(
    Counts, CheckModelCountsOf,
    ::testing::Values(
        CountsCase{"smallest", {2, 0, 1, 1, 1, 0}, ModelSizeVerdict::Accept},
        CountsCase{"largest", {32767, 32767, 32767, 32767, 32767, 32767}, ModelSizeVerdict::Accept},
        CountsCase{"oneNode", {1, 0, 1, 1, 1, 0}, ModelSizeVerdict::TooFewNodes},
        CountsCase{"nodesFirst", {1, -1, 0, 0, 0, -1}, ModelSizeVerdict::TooFewNodes},
        CountsCase{"minusInfiniteNodes", {-kInf, 0, 1, 1, 1, 0}, ModelSizeVerdict::TooFewNodes},
        CountsCase{"infiniteNodes", {kInf, 0, 1, 1, 1, 0}, ModelSizeVerdict::BadCount},
        CountsCase{"nodesBeyond16Bits", {32768, 0, 1, 1, 1, 0}, ModelSizeVerdict::BadCount},
        CountsCase{"wallLoadsBeyond16Bits", {2, 0, 1, 1, 1, 32768}, ModelSizeVerdict::BadCount},
        CountsCase{"negativeSlabs", {2, -1, 1, 1, 1, 0}, ModelSizeVerdict::BadCount},
        CountsCase{"minusInfiniteSlabs", {2, -kInf, 1, 1, 1, 0}, ModelSizeVerdict::BadCount},
        CountsCase{"negativeWallLoads", {2, 0, 1, 1, 1, -1}, ModelSizeVerdict::BadCount},
        CountsCase{"noBeams", {2, 0, 0, 1, 1, 0}, ModelSizeVerdict::BadCount},
        CountsCase{"noBeamTypes", {2, 0, 1, 0, 1, 0}, ModelSizeVerdict::BadCount},
        CountsCase{"noColumnTypes", {2, 0, 1, 1, 0, 0}, ModelSizeVerdict::BadCount}),
    [](const ::testing::TestParamInfo<CountsCase>& i) { return std::string(i.param.name); });

TEST(ApplyModelCounts, KeepsTheRecordsThatFitZeroFillsTheRestAndTellsTheListeners) {
    Project p;
    p.change([&](Model& m) {
        SetDefaultData(m);
        // Fifty nodes and node records are numbered so the kept ones can be told apart from zero
        // fill; slab 10 and line load 2 lie past the new counts of 5 and 0.
        for (int i = 1; i <= 50; ++i) {
            m.Nodes[i] = {static_cast<float>(i), 1};
            m.NodeRecords[i].PointLoad = static_cast<float>(i);
        }
        m.Slabs[10].NodeI = 4;
        m.LineLoads[2].Load = 0.75f;
    });
    // Set so the test can see ApplyModelCounts clear it.
    p.results().ResultsValid = true;
    int told = 0;
    p.Listeners.add([&] { ++told; });

    ApplyModelCounts(p, {60, 5, 12, 3, 2, 0});

    const HeadingBlock& h = p.model().Heading;
    EXPECT_EQ(h.NodeCount, 60);
    EXPECT_EQ(h.NodeRecordCount, 60);
    EXPECT_EQ(h.SlabCount, 5);
    EXPECT_EQ(h.BeamCount, 12);
    EXPECT_EQ(h.BeamSecTypeCount, 3);
    EXPECT_EQ(h.ColSecTypeCount, 2);
    EXPECT_EQ(h.LineLoadCount, 0);
    EXPECT_EQ(p.model().Nodes.count(), 60);
    // The parentheses keep the comma inside the braces from splitting the macro's arguments.
    EXPECT_EQ(p.model().Nodes[50], (NodeCoord{50, 1}));
    EXPECT_EQ(p.model().Nodes[51], NodeCoord{});
    EXPECT_EQ(p.model().NodeRecords[50].PointLoad, 50);
    EXPECT_EQ(p.model().NodeRecords[60].PointLoad, 0);
    EXPECT_EQ(p.model().Slabs.count(), 5);
    EXPECT_EQ(p.model().Beams.count(), 12);
    EXPECT_EQ(p.model().BeamSectionTypes.count(), 3);
    EXPECT_EQ(p.model().ColumnSectionTypes.count(), 2);
    EXPECT_EQ(p.model().LineLoads.count(), 0);
    EXPECT_FALSE(p.results().ResultsValid);
    EXPECT_EQ(told, 1);

    // Shrinking and growing back brings zero records, not the old ones.
    ApplyModelCounts(p, {2, 5, 12, 3, 2, 0});
    ApplyModelCounts(p, {3, 5, 12, 3, 2, 0});
    EXPECT_EQ(p.model().Nodes[2], (NodeCoord{2, 1}));
    EXPECT_EQ(p.model().Nodes[3], NodeCoord{});
    // One notification per ApplyModelCounts call: one from the first, two from these.
    EXPECT_EQ(told, 3);
}
