// The harness output of the example floor and of generated floors, stored before the
// solver's rules were moved into routines of their own, compared byte for byte: a
// change of the code that is not meant to change a result must leave every digit as it
// was. Stored outputs change only with a reason in the commit message.
//
// The floors in tests/data/harness: gridfloor9 is a 9 x 9 node grid (4 m by 3 m bays) of
// girders on columns and joists resting on them, walls every fourth row and 2 x 2 bay
// slabs; gridfloor11cantilevers is the same plan on 11 x 11 nodes whose girders along x
// run on past the edge columns to loaded free ends; randomgrid is a 12 x 10 node grid of
// random bays, beam lines, walls, crossing statuses and cast-in-place and precast slabs.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "tests/harness/run_harness.h"

using namespace dorvek;

namespace {

struct StoredRun {
    const char* name;
    const char* project;     // below the source tree
    const char* parameters;  // "" runs with the starting parameters
    const char* output;      // the stored output
};

std::string source(const char* relative) { return std::string(DORVEK_SOURCE_DIR) + "/" + relative; }

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

class StoredHarnessOutput : public testing::TestWithParam<StoredRun> {};

}  // namespace

TEST_P(StoredHarnessOutput, IsPrintedAgainByteForByte) {
    const StoredRun& run = GetParam();
    std::string args = "'" + source(run.project) + "'";
    if (*run.parameters) args += " '" + source(run.parameters) + "'";
    const test::HarnessOutput out = test::RunHarness(args);
    ASSERT_EQ(out.status, 0);
    const std::string stored = readFile(source(run.output));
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
    [](const testing::TestParamInfo<StoredRun>& info) { return std::string(info.param.name); });
