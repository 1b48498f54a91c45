#include <gtest/gtest.h>

#include "common/codepage.h"
#include "model/project.h"

using namespace dorvek;

TEST(SetDefaultData, DefaultProject) {
    // A model only: the results, flags and settings are out of its reach.
    Model m;
    m.Parameters.fcu = 173;
    SetDefaultData(m);
    const HeadingBlock& h = m.Heading;
    EXPECT_EQ(h.ProjectName, fixedText("Project01", 80));
    EXPECT_EQ(h.EngineerName, fixedText("Noname", 40));
    EXPECT_EQ(h.FloorName, fixedText("1st Floor Plan", 40));
    EXPECT_EQ(h.NodeCount, 50);
    EXPECT_EQ(h.SlabCount, 10);
    EXPECT_EQ(h.BeamCount, 10);
    EXPECT_EQ(h.BeamSecTypeCount, 1);
    EXPECT_EQ(h.ColSecTypeCount, 1);
    EXPECT_EQ(h.LineLoadCount, 10);
    EXPECT_EQ(h.NodeRecordCount, 50);
    EXPECT_EQ(m.Nodes.count(), 50);
    EXPECT_EQ(m.NodeRecords.count(), 50);
    EXPECT_EQ(m.Slabs.count(), 10);
    EXPECT_EQ(m.Beams.count(), 10);
    EXPECT_EQ(m.BeamSectionTypes.count(), 1);
    EXPECT_EQ(m.ColumnSectionTypes.count(), 1);
    EXPECT_EQ(m.LineLoads.count(), 10);
    EXPECT_EQ(m.Nodes[50], NodeCoord{});
    // The parameters are not the model's defaults to set.
    EXPECT_EQ(m.Parameters.fcu, 173);
}

TEST(SetDefaultData, ReplacesASmallerProjectWithFreshTables) {
    Project p;
    p.change([](Model& m) { SetDefaultData(m); });
    p.change([&](Model& m) {
        m.Heading.NodeRecordCount = 30;
        m.NodeRecords.reset(30);
        m.NodeRecords[3].PointLoad = 5;
        m.Nodes[7].X = 4;
    });
    p.change([](Model& m) { SetDefaultData(m); });
    EXPECT_EQ(p.model().Heading.NodeRecordCount, 50);
    EXPECT_EQ(p.model().NodeRecords.count(), 50);
    EXPECT_EQ(p.model().NodeRecords[3].PointLoad, 0);
    EXPECT_EQ(p.model().Nodes[7].X, 0);
}

TEST(ModelChangeDoor, KeepsTheFootingDesign) {
    // An edit leaves the last footing design to be looked at until the next run or New.
    Project p;
    p.results().FootingDoneFlag = true;
    p.results().SpreadFootings.ColumnCount = 1;
    p.results().SpreadFootings.GroundFootingColumns.reset(1);
    p.results().SpreadFootings.GroundFootingResults.reset(1);
    const SpreadFootingDesign before = p.results().SpreadFootings;
    p.change([](Model&) {});
    EXPECT_TRUE(p.results().FootingDoneFlag);
    EXPECT_EQ(p.results().SpreadFootings, before);
    EXPECT_TRUE(p.results().SpreadFootings.exists());
}

TEST(ModelChangeDoor, ClearsTheResultsAndTellsEveryListenerInOrder) {
    Project p;
    p.results().ResultsValid = true;
    std::vector<int> calls;
    p.Listeners.add([&] { calls.push_back(1); });
    p.Listeners.add([&] { calls.push_back(2); });
    p.change([](Model&) {});
    EXPECT_FALSE(p.results().ResultsValid);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

// An edit that says it changed nothing is not a change: the results stay and nobody is
// told. The heading's names are no input of the design: renaming keeps the results too.
TEST(ModelChangeDoor, OnlyAnEditThatChangedSomethingIsMarked) {
    Project p;
    p.results().ResultsValid = true;
    int told = 0;
    p.Listeners.add([&] { ++told; });
    p.change([](Model& m) {
        m.Nodes.reset(2);
        return false;
    });
    EXPECT_TRUE(p.results().ResultsValid);
    EXPECT_EQ(told, 0);
    p.rename("a", "b", "c");
    EXPECT_EQ(p.model().Heading.ProjectName, "a");
    EXPECT_EQ(p.model().Heading.FloorName, "c");
    EXPECT_TRUE(p.results().ResultsValid);
    EXPECT_EQ(told, 0);
    p.change([](Model& m) { return m.Nodes.count() == 2; });
    EXPECT_FALSE(p.results().ResultsValid);
    EXPECT_EQ(told, 1);
}

TEST(ModelChangeDoor, AListenerMayRemoveItselfAndOthersWhileBeingTold) {
    Project p;
    std::vector<int> calls;
    ChangeListeners::Id second = 0;
    ChangeListeners::Id first = 0;
    first = p.Listeners.add([&] {
        calls.push_back(1);
        p.Listeners.remove(first);   // a window closing itself
        p.Listeners.remove(second);  // and closing another
    });
    second = p.Listeners.add([&] { calls.push_back(2); });
    p.Listeners.add([&] { calls.push_back(3); });
    p.change([](Model&) {});
    p.change([](Model&) {});
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 3}));
}

TEST(ModelChangeDoor, ACopiedProjectTellsNoneOfTheOriginalsListeners) {
    Project p;
    int calls = 0;
    p.Listeners.add([&] { ++calls; });
    Project copy = p;
    copy.change([](Model&) {});
    EXPECT_EQ(calls, 0);
    copy = p;
    copy.change([](Model&) {});
    EXPECT_EQ(calls, 0);
}
