#include <gtest/gtest.h>

#include "common/codepage.h"
#include "model/project.h"

using namespace dorvek;

TEST(SetDefaultData, DefaultProject) {
    Project p;
    p.Parameters.fcu = 173;
    p.ResultsValid = true;
    p.FootingKind = FootingType::PileCap;
    p.FootingDoneFlag = true;
    SetDefaultData(p);
    const HeadingBlock& h = p.Heading;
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
    EXPECT_EQ(p.Nodes.count(), 50);
    EXPECT_EQ(p.NodeRecords.count(), 50);
    EXPECT_EQ(p.Slabs.count(), 10);
    EXPECT_EQ(p.Beams.count(), 10);
    EXPECT_EQ(p.BeamSectionTypes.count(), 1);
    EXPECT_EQ(p.ColumnSectionTypes.count(), 1);
    EXPECT_EQ(p.LineLoads.count(), 10);
    EXPECT_EQ(p.Nodes[50], NodeCoord{});
    // Parameters and the flags are not the model's defaults to set.
    EXPECT_EQ(p.Parameters.fcu, 173);
    EXPECT_TRUE(p.ResultsValid);
    EXPECT_EQ(p.FootingKind, FootingType::PileCap);
    EXPECT_TRUE(p.FootingDoneFlag);
}

TEST(SetDefaultData, ReplacesASmallerProjectWithFreshTables) {
    Project p;
    SetDefaultData(p);
    p.Heading.NodeRecordCount = 30;
    p.NodeRecords.reset(30);
    p.NodeRecords[3].PointLoad = 5;
    p.Nodes[7].X = 4;
    SetDefaultData(p);
    EXPECT_EQ(p.Heading.NodeRecordCount, 50);
    EXPECT_EQ(p.NodeRecords.count(), 50);
    EXPECT_EQ(p.NodeRecords[3].PointLoad, 0);
    EXPECT_EQ(p.Nodes[7].X, 0);
}

TEST(MarkModelChanged, KeepsTheFootingDesign) {
    // An edit leaves the last footing design to be looked at until the next run or New.
    Project p;
    p.FootingDoneFlag = true;
    p.SpreadFootings.ColumnCount = 1;
    p.SpreadFootings.GroundFootingColumns.reset(1);
    p.SpreadFootings.GroundFootingResults.reset(1);
    const SpreadFootingDesign before = p.SpreadFootings;
    MarkModelChanged(p);
    EXPECT_TRUE(p.FootingDoneFlag);
    EXPECT_EQ(p.SpreadFootings, before);
    EXPECT_TRUE(p.SpreadFootings.exists());
}

TEST(MarkModelChanged, ClearsTheResultsAndTellsEveryListenerInOrder) {
    Project p;
    p.ResultsValid = true;
    std::vector<int> calls;
    p.Listeners.add([&] { calls.push_back(1); });
    p.Listeners.add([&] { calls.push_back(2); });
    MarkModelChanged(p);
    EXPECT_FALSE(p.ResultsValid);
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

TEST(MarkModelChanged, AListenerMayRemoveItselfAndOthersWhileBeingTold) {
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
    MarkModelChanged(p);
    MarkModelChanged(p);
    EXPECT_EQ(calls, (std::vector<int>{1, 3, 3}));
}

TEST(MarkModelChanged, ACopiedProjectTellsNoneOfTheOriginalsListeners) {
    Project p;
    int calls = 0;
    p.Listeners.add([&] { ++calls; });
    Project copy = p;
    MarkModelChanged(copy);
    EXPECT_EQ(calls, 0);
    copy = p;
    MarkModelChanged(copy);
    EXPECT_EQ(calls, 0);
}
