// The takedown inside a design run: bad beam or wall data end the run through its one
// failure path.
#include <gtest/gtest.h>

#include <string>

#include "model/paramfile.h"
#include "solver/run.h"
#include "tests/support/floors.h"

using namespace dorvek;
using test::ProjectBuilder;

namespace {

// Two columns and a beam between them, no slab; sound design parameters.
ProjectBuilder sound() {
    ProjectBuilder f;
    const int a = f.node(0, 0), b = f.node(5, 0);
    f.node(5, 4);
    f.column(a, 2);
    f.column(b, 2);
    f.beam(a, b);
    return f;
}

Project withParameters(const ProjectBuilder& f) {
    Project p = f.build();
    p.change([](Model& m) {
        m.Parameters = DefaultParameters();
        // Every column stands on a section of its own size: a column without area cannot be
        // designed.
        m.ColumnSectionTypes[1] = {0.25f, 0.25f, 0, 0, 0, 0.03f};
        for (int n = 1; n <= m.Heading.NodeRecordCount; ++n)
            if (m.NodeRecords[n].Status == kNodeColumn) m.NodeRecords[n].ColSecType = 1;
    });
    return p;
}

TEST(TakedownRun, BuildsTheBeamTables) {
    Project p = withParameters(sound());
    std::string error;
    ASSERT_TRUE(RunDesign(p, {}, &error)) << error;
    EXPECT_EQ(p.results().BeamLines[1].NodeCount, 2);
    EXPECT_EQ(p.results().BeamReactions[1].SupportCount, 2);
}

TEST(TakedownRun, SlantingBeamLineFailsTheRun) {
    ProjectBuilder f = sound();
    f.beam(1, 3);
    Project p = withParameters(f);
    p.results().ResultsValid = true;
    std::string error;
    EXPECT_FALSE(RunDesign(p, {}, &error));
    EXPECT_NE(error.find("beam line 2"), std::string::npos) << error;
    EXPECT_FALSE(p.results().ResultsValid);
}

TEST(TakedownRun, SlantingWallFailsTheRun) {
    ProjectBuilder f = sound();
    f.wall(1, 3, 1.0f);
    Project p = withParameters(f);
    std::string error;
    EXPECT_FALSE(RunDesign(p, {}, &error));
    EXPECT_NE(error.find("wall load 1"), std::string::npos) << error;
}

}  // namespace
