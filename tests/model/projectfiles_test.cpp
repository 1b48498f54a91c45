/*
 * Tests saving, opening and starting a project stored as eight files that share one base name.
 * Each member holds the fixed-size records of one model table, and the .hcd heading holds the
 * names and the counts that size those tables. Saves are checked against golden bytes and against
 * record sizes. Opens are checked against the golden project and against broken sets, which must
 * leave the model, results, names and folder untouched. Save is all or nothing: a failure partway
 * must leave the previous set and no temporaries. Open and New replace the model but keep the
 * parameters and footing settings, and they leave the results stale.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <map>

#include "common/codepage.h"
#include "tests/support/files.h"
#include "tests/support/param_names.h"
#include "tests/support/scratch_dir.h"
#include "model/projectfiles.h"

using namespace dorvek;
using test::CopyGoldenSet;
using test::Entries;
using test::GoldenPath;
using test::ReadBytes;
using test::SameModel;
using test::SameNames;
using test::ScratchDir;
using test::WriteBytes;
using test::kSetExtensions;
namespace fs = std::filesystem;

namespace {

// The project of the golden set tests/data/golden/small.* (see make_goldens.py there).
Project SmallProject() {
    Project p;
    p.change([&](Model& m) {
        HeadingBlock& h = m.Heading;
        h.ProjectName = fixedText("อาคาร A", kProjectNameLength);
        h.EngineerName = fixedText("Somchai", kEngineerNameLength);
        h.FloorName = fixedText("ชั้น 2", kFloorNameLength);
        h.NodeCount = 4;
        h.SlabCount = 1;
        h.BeamCount = 2;
        h.BeamSecTypeCount = 1;
        h.ColSecTypeCount = 2;
        h.NodeRecordCount = 4;
        h.LineLoadCount = 1;
        // The counts are set first because the tables are sized from them. Rows are then filled by
        // index from 1 up to each count.
        AllocateModelTables(m);
        const auto f = [](double v) { return static_cast<float>(v); };
        m.Nodes[1] = {f(0.0), f(0.0)};
        m.Nodes[2] = {f(4.5), f(0.0)};
        m.Nodes[3] = {f(4.5), f(3.25)};
        m.Nodes[4] = {f(0.0), f(3.25)};
        m.Slabs[1] = {1, 2, 3, 4, f(0.15), f(0.3), f(0.12), kSlabPrecastY};
        BeamRecord& b1 = m.Beams[1];
        b1.Reserved = 7;
        b1.SectionCount = 1;
        b1.Node[0] = 1;
        b1.Node[1] = 2;
        b1.SecType[1] = 1;
        BeamRecord& b2 = m.Beams[2];
        // Beam 2 holds values no check would accept: a reserved byte of 255, negative node and
        // section numbers, and a node number past the node count. The golden set stores them
        // unchanged.
        b2.Reserved = 255;
        b2.SectionCount = 2;
        b2.Node[0] = 1;
        b2.Node[1] = 4;
        b2.Node[2] = -3;
        b2.Node[5] = 300;
        b2.SecType[1] = 1;
        b2.SecType[2] = 1;
        b2.SecType[5] = -2;
        m.BeamSectionTypes[1] = {f(0.2), f(0.4), f(0.03), f(0.035)};
        m.ColumnSectionTypes[1] = {f(0.2), f(0.25), f(1.5), f(-2.25), 0, f(0.025)};
        m.ColumnSectionTypes[2] = {f(0.3), f(0.4), f(0.0), f(0.0), 1, f(0.03)};
        m.LineLoads[1] = {1, 2, f(0.54)};
        m.NodeRecords[1] = {f(0.0), f(0.0), f(0.0), kNodeColumn, 1};
        m.NodeRecords[2] = {f(4.5), f(0.0), f(2.5), kNodeColumn, 2};
        m.NodeRecords[3] = {f(4.5), f(3.25), f(0.0), kNodeCrossingRests, 0};
        m.NodeRecords[4] = {f(0.0), f(3.25), f(1.25), kNodeCrossing, 0};
    });
    return p;
}

// A project in a state of its own, to see what a failed Open leaves.
Project OtherProject() {
    // NewProject first gives the default tables of 50 rows, so node 7 and node record 50 exist to
    // be changed.
    Project p;
    NewProject(p);
    p.change([&](Model& m) {
        m.Heading.ProjectName = fixedText("ก่อนเปิด", kProjectNameLength);
        m.Nodes[7] = {1.5f, -2.0f};
        m.NodeRecords[50].PointLoad = 3.0f;
        m.Parameters.fcu = 240;
    });
    // Results, session settings and both footing designs are set as well, so a test can see which
    // of them an Open or New keeps or clears.
    p.results().ResultsValid = true;
    p.session().FootingKind = FootingType::PileCap;
    p.results().FootingDoneFlag = true;
    p.session().Footing.FootingCover = 0.1f;
    p.results().SpreadFootings.Grouped = true;
    p.results().SpreadFootings.ColumnCount = p.results().SpreadFootings.FootingGroupCount = 1;
    p.results().SpreadFootings.GroundFootingColumns.reset(1);
    p.results().SpreadFootings.GroundFootingResults.reset(1);
    p.results().SpreadFootings.GroundFootingResults[1].Name = "F1";
    p.results().PileCaps.ColumnCount = p.results().PileCaps.PileGroupCount = 1;
    p.results().PileCaps.PileFootingColumns.reset(1);
    p.results().PileCaps.PileFootingResults.reset(1);
    p.results().PileCaps.PileFootingResults[1].Name = "F1";
    return p;
}

// Names each instance after its extension without the point, e.g. ".hcd" becomes "hcd".
std::string ExtOf(const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param).substr(1); }

}  // namespace

// ---- golden set -------------------------------------------------------------------------

namespace {

class GoldenSetFile : public ::testing::TestWithParam<const char*> {};

}  // namespace

TEST_P(GoldenSetFile, SaveWritesTheGoldenBytes) {
    ScratchDir dir;
    ProjectFileNames names;
    // Saving to "small.hcd" takes "small" as the base, so every member lands beside it under that
    // name.
    ASSERT_TRUE(SaveProject(SmallProject(), dir / "small.hcd", names));
    const std::string ext = GetParam();
    EXPECT_EQ(ReadBytes(dir / ("small" + ext)), ReadBytes(GoldenPath("small" + ext)));
}

INSTANTIATE_TEST_SUITE_P(EveryMember, GoldenSetFile, ::testing::ValuesIn(kSetExtensions), ExtOf);

TEST(ProjectFiles, OpenReadsTheGoldenSet) {
    ScratchDir dir;
    CopyGoldenSet(dir / "small");
    Project p = OtherProject();
    ProjectFileNames names;
    ASSERT_TRUE(OpenProject(p, dir / "small.hcd", names));
    EXPECT_TRUE(SameModel(p, SmallProject()));
    EXPECT_EQ(names.HcdFileName, dir / "small.hcd");
    EXPECT_EQ(names.PldFileName, dir / "small.pld");
    // Open replaces the model: parameters, footing kind and footing settings stay; results
    // are stale and no footing design belongs to the new project.
    EXPECT_FALSE(p.results().ResultsValid);
    // The value 240 came from OtherProject, so it shows that the parameters survive the Open.
    EXPECT_EQ(p.model().Parameters.fcu, 240);
    EXPECT_EQ(p.session().FootingKind, FootingType::PileCap);
    EXPECT_EQ(p.session().Footing.FootingCover, 0.1f);
    EXPECT_FALSE(p.results().FootingDoneFlag);
    EXPECT_FALSE(p.results().SpreadFootings.exists());
    EXPECT_EQ(p.results().SpreadFootings.footingCount(), 0);
    EXPECT_FALSE(p.results().PileCaps.exists());
    EXPECT_EQ(p.results().PileCaps.capCount(), 0);
}

TEST(ProjectFiles, NewDropsTheFootingDesignAndKeepsTheSettings) {
    Project p = OtherProject();
    NewProject(p);
    EXPECT_FALSE(p.results().FootingDoneFlag);
    EXPECT_EQ(p.results().SpreadFootings, SpreadFootingDesign{});
    EXPECT_EQ(p.results().PileCaps, PileCapRun{});
    EXPECT_EQ(p.session().Footing.FootingCover, 0.1f);
    EXPECT_EQ(p.session().FootingKind, FootingType::PileCap);
}

TEST(ProjectFiles, HeadingOf174BytesOpens) {
    ScratchDir dir;
    CopyGoldenSet(dir / "small");
    // Keeps the first 174 bytes, which end with the last count at offset 172. The heading's last
    // two bytes are not needed to open.
    WriteBytes(dir / "small.hcd", ReadBytes(dir / "small.hcd").substr(0, 174));
    Project p = OtherProject();
    ProjectFileNames names;
    ASSERT_TRUE(OpenProject(p, dir / "small.hcd", names));
    EXPECT_TRUE(SameModel(p, SmallProject()));
}

// ---- round trips ------------------------------------------------------------------------

TEST(ProjectFiles, RoundTripKeepsEveryFieldReservedOnesIncluded) {
    Project p;
    p.change([&](Model& m) {
        HeadingBlock& h = m.Heading;
        h.ProjectName = fixedText("โครงการทดสอบ \x7f~", kProjectNameLength);
        h.EngineerName = fixedText(std::string(45, 'E'), kEngineerNameLength);
        h.FloorName = fixedText("ผังพื้นชั้น ๓", kFloorNameLength);
        h.NodeCount = 3;
        h.SlabCount = 2;
        h.BeamCount = 3;
        h.BeamSecTypeCount = 2;
        h.ColSecTypeCount = 3;
        h.NodeRecordCount = 3;
        h.LineLoadCount = 2;
        AllocateModelTables(m);
        // Every field a distinct value, so a field written to the wrong place shows.
        int seq = 1;
        // Alternates the sign on each call. Multiplying by 257 puts v into both bytes of the
        // 16-bit value, e.g. 3 gives 771 and 4 gives -1028.
        const auto i16 = [&] {
            const int v = seq++;
            return static_cast<int16_t>(v % 2 ? v * 257 : -v * 257);
        };
        // Wraps modulo 256, e.g. 7 * 37 = 259 gives 3.
        const auto u8 = [&] { return static_cast<uint8_t>(seq++ * 37); };
        // Steps of 1.0625 are exact sixteenths, so adding 0.001 fills the low bits of the float
        // too.
        const auto f32 = [&] { return static_cast<float>(seq++) * -1.0625f + 0.001f; };
        for (int n = 1; n <= 3; ++n) m.Nodes[n] = {f32(), f32()};
        for (int n = 1; n <= 2; ++n) m.Slabs[n] = {i16(), i16(), i16(), i16(), f32(), f32(), f32(), u8()};
        for (int n = 1; n <= 3; ++n) {
            BeamRecord& b = m.Beams[n];
            b.Reserved = u8();
            b.SectionCount = i16();
            for (int k = 0; k <= 5; ++k) b.Node[k] = i16();
            for (int k = 1; k <= 5; ++k) b.SecType[k] = i16();
        }
        for (int n = 1; n <= 2; ++n) m.BeamSectionTypes[n] = {f32(), f32(), f32(), f32()};
        for (int n = 1; n <= 3; ++n) m.ColumnSectionTypes[n] = {f32(), f32(), f32(), f32(), u8(), f32()};
        for (int n = 1; n <= 2; ++n) m.LineLoads[n] = {i16(), i16(), f32()};
        for (int n = 1; n <= 3; ++n) m.NodeRecords[n] = {f32(), f32(), f32(), u8(), i16()};
    });
    // Makes sure the wrap of seq * 37 did not give zero in these fields, which would leave their
    // round trip untested.
    ASSERT_NE(p.model().Beams[2].Reserved, 0);
    ASSERT_NE(p.model().ColumnSectionTypes[3].Shape, 0);

    ScratchDir dir;
    ProjectFileNames names;
    ASSERT_TRUE(SaveProject(p, dir / "rt", names));
    Project back = OtherProject();
    ASSERT_TRUE(OpenProject(back, dir / "rt.hcd", names));
    EXPECT_TRUE(SameModel(back, p));
    // fixedText cut the 45-character name to 40, and that cut value is what the set keeps.
    EXPECT_EQ(back.model().Heading.EngineerName, std::string(40, 'E'));
}

// ---- sizes ------------------------------------------------------------------------------

TEST(ProjectFiles, FreshProjectWritesCountedRecords) {
    Project p;
    NewProject(p);
    ScratchDir dir;
    ProjectFileNames names;
    ASSERT_TRUE(SaveProject(p, dir / "fresh.hcd", names));
    // Each size is the count times the record size. For example, 50 nodes of two floats give 400
    // bytes, and 50 node records of three floats, a byte and an int16 (15 bytes) give 750.
    const std::map<std::string, std::uintmax_t> expected = {
        {".hcd", 176}, {".nod", 400}, {".sbd", 210}, {".bmd", 250},
        {".tyd", 16},  {".tcd", 21},  {".lld", 80},  {".pld", 750}};
    for (const auto& [ext, size] : expected) EXPECT_EQ(fs::file_size(dir / ("fresh" + ext)), size) << ext;
    // Nothing but the set: no temporary file is left behind.
    EXPECT_EQ(Entries(dir.path()).size(), 8u);
}

TEST(ProjectFiles, TenNodesSavedOverFifty) {
    Project p;
    NewProject(p);
    ScratchDir dir;
    ProjectFileNames names;
    ASSERT_TRUE(SaveProject(p, dir / "set", names));
    p.change([&](Model& m) {
        m.Heading.NodeCount = 10;
        m.Heading.NodeRecordCount = 10;
        // The tables shrink with their counts, because a save whose count exceeds its table fails.
        m.Nodes.resize(10);
        m.NodeRecords.resize(10);
        m.Nodes[10] = {9.0f, 8.0f};
    });
    ASSERT_TRUE(SaveProject(p, dir / "set", names));
    // 10 × 8 and 10 × 15 bytes: the second save replaced the larger files rather than writing into
    // them.
    EXPECT_EQ(fs::file_size(dir / "set.nod"), 80u);
    EXPECT_EQ(fs::file_size(dir / "set.pld"), 150u);
    EXPECT_EQ(Entries(dir.path()).size(), 8u);

    Project back;
    // Opens by the bare base, without an extension.
    ASSERT_TRUE(OpenProject(back, dir / "set", names));
    EXPECT_EQ(back.model().Nodes.count(), 10);
    EXPECT_EQ(back.model().Nodes[10], (NodeCoord{9.0f, 8.0f}));
    EXPECT_TRUE(SameModel(back, p));
}

TEST(ProjectFiles, BytesAfterTheCountedRecordsAreIgnored) {
    ScratchDir dir;
    CopyGoldenSet(dir / "small");
    // Bytes after the counted records and after the heading must not change what is read.
    for (const char* ext : {".nod", ".bmd", ".pld"})
        WriteBytes(dir / (std::string("small") + ext), ReadBytes(dir / (std::string("small") + ext)) + std::string(1000, '\x7f'));
    WriteBytes(dir / "small.hcd", ReadBytes(dir / "small.hcd") + "tail");
    Project p;
    ProjectFileNames names;
    ASSERT_TRUE(OpenProject(p, dir / "small.hcd", names));
    EXPECT_TRUE(SameModel(p, SmallProject()));
}

// ---- names ------------------------------------------------------------------------------

namespace {

struct PathCase {
    const char* name;
    const char* chosen;
    const char* base;
};
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.chosen; }

class ProjectPath : public ::testing::TestWithParam<PathCase> {};

}  // namespace

TEST_P(ProjectPath, Normalises) { EXPECT_EQ(NormaliseProjectPath(GetParam().chosen), GetParam().base); }

INSTANTIATE_TEST_SUITE_P(
    Cases, ProjectPath,
    ::testing::Values(PathCase{"HcdCut", "/data/floor1.hcd", "/data/floor1"},
                      PathCase{"NoExtension", "/data/floor1", "/data/floor1"},
                      // Only ".hcd" exactly is cut: capitals stay part of the base.
                      PathCase{"CapitalHcdKept", "/data/FLOOR1.HCD", "/data/FLOOR1.HCD"},
                      PathCase{"MixedCaseHcdKept", "/data/floor1.Hcd", "/data/floor1.Hcd"},
                      PathCase{"LastHcdCut", "/data/a.hcd.hcd", "/data/a.hcd"},
                      PathCase{"OtherExtensionKept", "/data/plan.v2", "/data/plan.v2"},
                      PathCase{"ThaiNames", "/ข้อมูล/ชั้น1.hcd", "/ข้อมูล/ชั้น1"},
                      PathCase{"NameHcdWithoutPoint", "hcd", "hcd"}),
    dorvek::test::caseName);

TEST(ProjectFiles, EightNamesShareTheBase) {
    const ProjectFileNames n = MakeProjectFileNames("/data/floor1");
    EXPECT_EQ(n.DataFileBase, "/data/floor1");
    EXPECT_EQ(n.HcdFileName, "/data/floor1.hcd");
    EXPECT_EQ(n.NodFileName, "/data/floor1.nod");
    EXPECT_EQ(n.SbdFileName, "/data/floor1.sbd");
    EXPECT_EQ(n.BmdFileName, "/data/floor1.bmd");
    EXPECT_EQ(n.TydFileName, "/data/floor1.tyd");
    EXPECT_EQ(n.TcdFileName, "/data/floor1.tcd");
    EXPECT_EQ(n.LldFileName, "/data/floor1.lld");
    EXPECT_EQ(n.PldFileName, "/data/floor1.pld");
}

// "floor1.hcd" and "floor1" normalise to the same base, so either path opens the set that was
// saved.
TEST(ProjectFiles, PickedAndTypedPathsNameTheSameSet) {
    ScratchDir dir;
    ProjectFileNames saved, opened;
    ASSERT_TRUE(SaveProject(SmallProject(), dir / "floor1.hcd", saved));
    Project p;
    ASSERT_TRUE(OpenProject(p, dir / "floor1", opened));
    EXPECT_TRUE(SameNames(saved, opened));
    EXPECT_TRUE(SameModel(p, SmallProject()));

    ScratchDir caps;
    // Capitals are not cut, so "FLOOR1.HCD" is itself the base and each member's extension follows
    // it.
    ASSERT_TRUE(SaveProject(SmallProject(), caps / "FLOOR1.HCD", saved));
    EXPECT_TRUE(fs::exists(caps / "FLOOR1.HCD.hcd"));
    EXPECT_TRUE(fs::exists(caps / "FLOOR1.HCD.nod"));
    EXPECT_EQ(Entries(caps.path()).size(), 8u);
}

// ---- Open: failures change nothing -------------------------------------------------------

namespace {

struct BrokenSet {
    const char* name;
    void (*breakIt)(const std::string& base);
};
void PrintTo(const BrokenSet& c, std::ostream* os) { *os << c.name; }

// Writes an int16 into the heading low byte first. The tests use offset 160 for the node count,
// 170 for the node record count and 172 for the line load count.
void PutCount(const std::string& base, int offset, int16_t value) {
    std::string head = ReadBytes(base + ".hcd");
    head[static_cast<std::size_t>(offset)] = static_cast<char>(static_cast<uint16_t>(value) & 0xFF);
    head[static_cast<std::size_t>(offset) + 1] = static_cast<char>(static_cast<uint16_t>(value) >> 8);
    WriteBytes(base + ".hcd", head);
}

class FailedOpen : public ::testing::TestWithParam<BrokenSet> {};

}  // namespace

TEST_P(FailedOpen, LeavesModelNamesAndFlagsUnchanged) {
    ScratchDir dir;
    const std::string base = dir / "small";
    CopyGoldenSet(base);
    GetParam().breakIt(base);
    // Taken after the break, so the comparison sees only what Open did to the folder.
    const auto before = Entries(dir.path());

    Project p = OtherProject();
    const Project copy = OtherProject();
    // Names of an earlier set, which a failed Open must leave as they are.
    ProjectFileNames names = MakeProjectFileNames("/earlier/set");
    EXPECT_FALSE(OpenProject(p, base + ".hcd", names));
    EXPECT_TRUE(SameModel(p, copy));
    EXPECT_TRUE(p.results().ResultsValid);
    EXPECT_TRUE(p.results().FootingDoneFlag);
    EXPECT_EQ(p.results().SpreadFootings, copy.results().SpreadFootings);
    EXPECT_EQ(p.results().PileCaps, copy.results().PileCaps);
    EXPECT_EQ(p.model().Parameters, copy.model().Parameters);
    EXPECT_TRUE(SameNames(names, MakeProjectFileNames("/earlier/set")));
    EXPECT_EQ(Entries(dir.path()), before);  // Open created nothing
}

// Each case breaks one thing. A 173-byte heading is one byte short of the 174 that still open.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedOpen,
    ::testing::Values(
        BrokenSet{"MissingHeading", [](const std::string& b) { fs::remove(b + ".hcd"); }},
        BrokenSet{"EmptyHeading", [](const std::string& b) { WriteBytes(b + ".hcd", ""); }},
        BrokenSet{"Heading173Bytes",
                  [](const std::string& b) { WriteBytes(b + ".hcd", ReadBytes(b + ".hcd").substr(0, 173)); }},
        BrokenSet{"HeadingIsAFolder",
                  [](const std::string& b) { fs::remove(b + ".hcd"); fs::create_directory(b + ".hcd"); }},
        BrokenSet{"NegativeNodeCount", [](const std::string& b) { PutCount(b, 160, -1); }},
        BrokenSet{"NegativeLineLoadCount", [](const std::string& b) { PutCount(b, 172, -32768); }},
        BrokenSet{"NegativeNodeRecordCount", [](const std::string& b) { PutCount(b, 170, -4); }},
        BrokenSet{"MemberIsAFolder",
                  [](const std::string& b) { fs::remove(b + ".tcd"); fs::create_directory(b + ".tcd"); }},
        BrokenSet{"LastMemberIsAFolder",
                  [](const std::string& b) { fs::remove(b + ".pld"); fs::create_directory(b + ".pld"); }}),
    dorvek::test::caseName);

// ---- Open: what a set may lack -----------------------------------------------------------

TEST(ProjectFiles, MissingMemberFilesReadAsZeroAndAreNotCreated) {
    // Missing members are neither created nor fatal. Their tables keep the heading's counts,
    // filled with zero rows.
    ScratchDir dir;
    const std::string base = dir / "small";
    CopyGoldenSet(base);
    fs::remove(base + ".tcd");
    fs::remove(base + ".pld");
    Project p;
    ProjectFileNames names;
    ASSERT_TRUE(OpenProject(p, base + ".hcd", names));
    EXPECT_FALSE(fs::exists(base + ".tcd"));
    EXPECT_FALSE(fs::exists(base + ".pld"));
    // The heading counts two column section types and four node records, so the tables have those
    // sizes but zero contents.
    EXPECT_EQ(p.model().ColumnSectionTypes, Table<ColumnSectionType>(2));
    EXPECT_EQ(p.model().NodeRecords, Table<NodeRecord>(4));
    EXPECT_EQ(p.model().Nodes, SmallProject().model().Nodes);
}

TEST(ProjectFiles, RecordsAShortMemberLacksReadAsZero) {
    ScratchDir dir;
    const std::string base = dir / "small";
    CopyGoldenSet(base);
    // 20 bytes hold two 8-byte node records and the X float of the third.
    WriteBytes(base + ".nod", ReadBytes(base + ".nod").substr(0, 20));  // two and a half records
    Project p;
    ProjectFileNames names;
    ASSERT_TRUE(OpenProject(p, base + ".hcd", names));
    const Project small = SmallProject();
    EXPECT_EQ(p.model().Nodes[1], small.model().Nodes[1]);
    EXPECT_EQ(p.model().Nodes[2], small.model().Nodes[2]);
    EXPECT_EQ(p.model().Nodes[3], (NodeCoord{4.5f, 0.0f}));  // X present, Y cut off
    EXPECT_EQ(p.model().Nodes[4], NodeCoord{});
}

TEST(ProjectFiles, FewerNodeRecordsThanNodesOpensExtended) {
    ScratchDir dir;
    const std::string base = dir / "small";
    CopyGoldenSet(base);
    // Node records counted as 2 under four nodes. Open extends the node records to the node count
    // and zero-fills the added rows.
    PutCount(base, 170, 2);
    Project p;
    ProjectFileNames names;
    ASSERT_TRUE(OpenProject(p, base + ".hcd", names));
    const Project small = SmallProject();
    EXPECT_EQ(p.model().Heading.NodeRecordCount, 4);
    ASSERT_EQ(p.model().NodeRecords.count(), 4);
    EXPECT_EQ(p.model().NodeRecords[1], small.model().NodeRecords[1]);
    EXPECT_EQ(p.model().NodeRecords[2], small.model().NodeRecords[2]);
    EXPECT_EQ(p.model().NodeRecords[3], NodeRecord{});
    EXPECT_EQ(p.model().NodeRecords[4], NodeRecord{});

    // Saved again, the set is consistent: four node records, counted in the heading.
    ASSERT_TRUE(SaveProject(p, base, names));
    // Four records of 15 bytes each, and the heading's count at offset 170 now reads 4.
    EXPECT_EQ(fs::file_size(base + ".pld"), 60u);
    EXPECT_EQ(ReadBytes(base + ".hcd").substr(170, 2), std::string("\x04\x00", 2));
}

TEST(ProjectFiles, MoreNodeRecordsThanNodesAreKept) {
    ScratchDir dir;
    const std::string base = dir / "small";
    CopyGoldenSet(base);
    // A node count of 3 under four node records: only the node table shrinks, and all four node
    // records are kept.
    PutCount(base, 160, 3);
    Project p;
    ProjectFileNames names;
    ASSERT_TRUE(OpenProject(p, base + ".hcd", names));
    EXPECT_EQ(p.model().Nodes.count(), 3);
    EXPECT_EQ(p.model().Heading.NodeRecordCount, 4);
    EXPECT_EQ(p.model().NodeRecords, SmallProject().model().NodeRecords);
}

TEST(ProjectFiles, LargestCountsOpen) {
    ScratchDir dir;
    const std::string base = dir / "big";
    std::string head = ReadBytes(GoldenPath("small.hcd"));
    // Sets all seven counts, from offset 160 to 172, to 0x7FFF = 32767, the largest int16.
    for (int offset = 160; offset < 174; offset += 2) {
        head[static_cast<std::size_t>(offset)] = '\xff';
        head[static_cast<std::size_t>(offset) + 1] = '\x7f';
    }
    WriteBytes(base + ".hcd", head);
    // Only the heading and the node file exist. Every other member is missing and reads as zero
    // rows.
    WriteBytes(base + ".nod", ReadBytes(GoldenPath("small.nod")));
    Project p;
    ProjectFileNames names;
    ASSERT_TRUE(OpenProject(p, base, names));
    EXPECT_EQ(p.model().Heading.NodeCount, 32767);
    EXPECT_EQ(p.model().NodeRecords.count(), 32767);
    EXPECT_EQ(p.model().Nodes[4], SmallProject().model().Nodes[4]);
    EXPECT_EQ(p.model().Nodes[32767], NodeCoord{});
}

// ---- Save: all or nothing ----------------------------------------------------------------

namespace {

// Saves the golden project at `base`, then tries to save the default project over it.
class FailedSave : public ::testing::Test {
protected:
    // Saves the golden project and keeps each member's bytes, so a test can check that its failed
    // save left them.
    void SetUp() override {
        base_ = dir_ / "set";
        ProjectFileNames names;
        ASSERT_TRUE(SaveProject(SmallProject(), base_, names));
        for (const char* ext : kSetExtensions) old_[ext] = ReadBytes(base_ + ext);
    }
    void ExpectOldSetIntact(const std::vector<const char*>& exts) {
        for (const char* ext : exts) EXPECT_EQ(ReadBytes(base_ + ext), old_[ext]) << ext;
    }
    ScratchDir dir_;
    std::string base_;
    std::map<std::string, std::string> old_;
};

}  // namespace

TEST_F(FailedSave, FolderInTheWayOfTheLastFileLeavesTheOldSet) {
    fs::remove(base_ + ".pld");
    fs::create_directory(base_ + ".pld");
    const auto before = Entries(dir_.path());
    Project fresh;
    NewProject(fresh);
    ProjectFileNames names = MakeProjectFileNames("/earlier/set");
    EXPECT_FALSE(SaveProject(fresh, base_, names));
    // The seven files renamed into place before the failure are put back.
    ExpectOldSetIntact({".hcd", ".nod", ".sbd", ".bmd", ".tyd", ".tcd", ".lld"});
    EXPECT_TRUE(fs::is_directory(base_ + ".pld"));
    // The folder in the way is still there, and no temporary or new file remains.
    EXPECT_EQ(Entries(dir_.path()), before);
    EXPECT_TRUE(SameNames(names, MakeProjectFileNames("/earlier/set")));
}

TEST_F(FailedSave, CountBeyondItsTableWritesNothing) {
    Project broken = SmallProject();
    // The heading claims five node records for a four-row table, so the save must fail before any
    // file is touched.
    broken.change([&](Model& m) { m.Heading.NodeRecordCount = 5; });  // the table holds four
    ProjectFileNames names;
    EXPECT_FALSE(SaveProject(broken, base_, names));
    ExpectOldSetIntact({".hcd", ".nod", ".sbd", ".bmd", ".tyd", ".tcd", ".lld", ".pld"});
    EXPECT_EQ(Entries(dir_.path()).size(), 8u);
}

TEST_F(FailedSave, NegativeCountIsNotWritten) {
    Project broken = SmallProject();
    // A negative count fails the save in the same way, before any member is written.
    broken.change([&](Model& m) { m.Heading.SlabCount = -1; });
    ProjectFileNames names;
    EXPECT_FALSE(SaveProject(broken, base_, names));
    ExpectOldSetIntact({".hcd", ".nod", ".sbd", ".bmd", ".tyd", ".tcd", ".lld", ".pld"});
}

// A folder that takes no more bytes, as a full disk does; unlike a read-only folder it
// stops the superuser too: the process may write no file larger than 100 bytes while it
// saves.
TEST_F(FailedSave, FullFolderLeavesTheOldSet) {
    // Lowers the soft file-size limit to 100 bytes. The destructor restores the old limit and the
    // SIGXFSZ handler.
    struct FileSizeLimit {
        rlimit before{};
        void (*handler)(int) = nullptr;
        FileSizeLimit() {
            ::getrlimit(RLIMIT_FSIZE, &before);
            handler = std::signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead
            rlimit small = before;
            small.rlim_cur = 100;
            ::setrlimit(RLIMIT_FSIZE, &small);
        }
        ~FileSizeLimit() {
            ::setrlimit(RLIMIT_FSIZE, &before);
            std::signal(SIGXFSZ, handler);
        }
    };
    Project fresh;
    NewProject(fresh);
    ProjectFileNames names;
    {
        FileSizeLimit full;
        // The fresh heading alone is 176 bytes, over the limit, so the save cannot complete.
        EXPECT_FALSE(SaveProject(fresh, base_, names));
    }
    ExpectOldSetIntact({".hcd", ".nod", ".sbd", ".bmd", ".tyd", ".tcd", ".lld", ".pld"});
    EXPECT_EQ(Entries(dir_.path()).size(), 8u);  // no temporary left behind
    // The names given to a failed save stay as they were, here empty.
    EXPECT_TRUE(names.HcdFileName.empty());
}

TEST(ProjectFiles, SaveIntoAFileInsteadOfAFolderFails) {
    ScratchDir dir;
    WriteBytes(dir / "plain", "not a folder");
    ProjectFileNames names;
    // A plain file sits where the path needs a folder. The save must fail and leave that file
    // unchanged.
    EXPECT_FALSE(SaveProject(SmallProject(), dir / "plain/set", names));
    EXPECT_EQ(ReadBytes(dir / "plain"), "not a folder");
    EXPECT_EQ(Entries(dir.path()).size(), 1u);
}

TEST(ProjectFiles, SaveIntoAMissingFolderFails) {
    ScratchDir dir;
    ProjectFileNames names;
    EXPECT_FALSE(SaveProject(SmallProject(), dir / "no-such-folder/set", names));
    EXPECT_TRUE(Entries(dir.path()).empty());
}

TEST(ProjectFiles, SaveReplacesAnExistingSetAndLeavesNoTemporaries) {
    ScratchDir dir;
    ProjectFileNames names;
    Project fresh;
    NewProject(fresh);
    ASSERT_TRUE(SaveProject(fresh, dir / "set", names));
    // Saving over an existing set must leave exactly the golden bytes in every member.
    ASSERT_TRUE(SaveProject(SmallProject(), dir / "set", names));
    for (const char* ext : kSetExtensions)
        EXPECT_EQ(ReadBytes(dir / (std::string("set") + ext)), ReadBytes(GoldenPath(std::string("small") + ext))) << ext;
    EXPECT_EQ(Entries(dir.path()).size(), 8u);
}

// ---- New ----------------------------------------------------------------------------------

TEST(ProjectFiles, NewResetsTheModelAndClearsResults) {
    // The expected model comes from SetDefaultData on a fresh project. The footing kind is a
    // session setting and survives New.
    Project p = SmallProject();
    p.results().ResultsValid = true;
    p.session().FootingKind = FootingType::Spread;
    NewProject(p);
    Project expected;
    expected.change([](Model& m) { SetDefaultData(m); });
    EXPECT_TRUE(SameModel(p, expected));
    EXPECT_FALSE(p.results().ResultsValid);
    EXPECT_EQ(p.session().FootingKind, FootingType::Spread);
}
