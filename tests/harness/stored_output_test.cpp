// The harness output of the example floor and of generated floors, stored before the
// solver's rules were moved into routines of their own, compared byte for byte: a
// change of the code that is not meant to change a result must leave every digit as it
// was. Stored outputs change only with a reason in the commit message.
//
// The floors in tests/data/harness come from the generators of tests/support/floors.h
// (StoredFloor below says how): gridfloor9 is a 9 x 9 node grid (4 m by 3 m bays) of
// girders on columns and joists resting on them, walls every fourth row and 2 x 2 bay
// slabs; gridfloor11cantilevers is the same plan on 11 x 11 nodes whose girders along x
// run on past the edge columns to loaded free ends; randomgrid is a 12 x 10 node grid of
// random bays, beam lines, walls, crossing statuses and cast-in-place and precast slabs.
#include <gtest/gtest.h>

#include <string>

#include "model/paramfile.h"
#include "model/projectfiles.h"
#include "tests/harness/harness_runner.h"
#include "tests/support/files.h"
#include "tests/support/floors.h"
#include "tests/support/param_names.h"

using namespace dorvek;

namespace {

struct StoredRun {
    const char* name;
    const char* project;     // below the source tree
    const char* parameters;  // "" runs with the starting parameters
    const char* output;      // the stored output
};

std::string source(const char* relative) { return std::string(DORVEK_SOURCE_DIR) + "/" + relative; }

class StoredHarnessOutput : public testing::TestWithParam<StoredRun> {};

}  // namespace

TEST_P(StoredHarnessOutput, IsPrintedAgainByteForByte) {
    const StoredRun& run = GetParam();
    std::string args = "'" + source(run.project) + "'";
    if (*run.parameters) args += " '" + source(run.parameters) + "'";
    const test::HarnessOutput out = test::RunDesignHarness(args);
    ASSERT_EQ(out.status, 0);
    const std::string stored = test::ReadBytes(source(run.output));
    ASSERT_FALSE(stored.empty()) << run.output;
    if (out.text == stored) return;
    std::size_t at = 0;
    while (at < out.text.size() && at < stored.size() && out.text[at] == stored[at]) ++at;
    const std::size_t from = at < 80 ? 0 : at - 80;
    FAIL() << "first difference at byte " << at << " of " << stored.size() << "\nstored:  ..."
           << stored.substr(from, 160) << "\nprinted: ..." << out.text.substr(from, 160);
}

INSTANTIATE_TEST_SUITE_P(
    Floors, StoredHarnessOutput,
    testing::Values(StoredRun{"smallfloor", "examples/smallfloor.hcd", "examples/smallfloor.dft",
                              "tests/data/harness/smallfloor.json"},
                    StoredRun{"gridfloor9", "tests/data/harness/gridfloor9.hcd", "tests/data/harness/gridfloor9.dft",
                              "tests/data/harness/gridfloor9.json"},
                    StoredRun{"gridfloor11cantilevers", "tests/data/harness/gridfloor11cantilevers.hcd",
                              "tests/data/harness/gridfloor11cantilevers.dft",
                              "tests/data/harness/gridfloor11cantilevers.json"},
                    StoredRun{"randomgrid", "tests/data/harness/randomgrid.hcd", "",
                              "tests/data/harness/randomgrid.json"}),
    dorvek::test::caseName);

namespace {

// The generated floors as they were stored.
Project StoredFloor(const std::string& name) {
    if (name == "gridfloor9") {
        Project p = test::GridFloor(9);
        p.change([&](Model& m) { m.Heading.ProjectName = fixedText("grid 9", kProjectNameLength); });
        return p;
    }
    if (name == "gridfloor11cantilevers") {
        // The girders along x (lines 1, 3, 5, ...) run on 1.5 m past the first column
        // to a free end with 0.8 t and 1.2 m past the last one to a free end with 0.5 t.
        const int n = 11;
        Project p = test::GridFloor(n);
        p.change([&](Model& m) {
            m.Heading.ProjectName = fixedText("grid 11 cantilevers", kProjectNameLength);
            const int first = m.Heading.NodeCount;
            const int girders = (n + 1) / 2;
            m.Heading.NodeCount = static_cast<int16_t>(first + 2 * girders);
            m.Heading.NodeRecordCount = m.Heading.NodeCount;
            ResizeModelTables(m);
            int k = first;
            for (int g = 0; g < girders; ++g) {
                const float y = 3.0f * static_cast<float>(2 * g);
                BeamRecord& girder = m.Beams[2 * g + 1];
                ++k;
                m.Nodes[k] = {-1.5f, y};
                m.NodeRecords[k] = {-1.5f, y, 0.8f, kNodeCrossing, 1};
                girder.Node[0] = static_cast<int16_t>(k);
                ++k;
                m.Nodes[k] = {4.0f * (n - 1) + 1.2f, y};
                m.NodeRecords[k] = {4.0f * (n - 1) + 1.2f, y, 0.5f, kNodeCrossing, 1};
                girder.Node[1] = static_cast<int16_t>(k);
            }
        });
        return p;
    }
    // randomgrid: seed 1, every node on column section 1.
    Project p = test::RandomGridFloor(12, 10, 1).build();
    p.change([&](Model& m) {
        m.Heading.ProjectName = fixedText("random", kProjectNameLength);
        for (int n = 1; n <= m.Heading.NodeRecordCount; ++n) m.NodeRecords[n].ColSecType = 1;
    });
    return p;
}

class StoredFloors : public testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(StoredFloors, AreWhatTheGeneratorsMake) {
    const std::string base = source("tests/data/harness/") + GetParam();
    const Project want = StoredFloor(GetParam());
    Project got;
    ASSERT_TRUE(ReadProjectSet(MakeProjectFileNames(base), got));
    EXPECT_TRUE(test::SameModel(got, want));
    ParameterBlock stored;
    if (ReadParameterFile(base + ".dft", stored)) {
        EXPECT_EQ(stored, want.model().Parameters);
    }
}

INSTANTIATE_TEST_SUITE_P(Floors, StoredFloors, testing::Values("gridfloor9", "gridfloor11cantilevers", "randomgrid"),
                         [](const testing::TestParamInfo<const char*>& row) { return std::string(row.param); });
