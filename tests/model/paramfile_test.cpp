/*
 * Checks reading and writing of a parameter file holding one fixed-length record, compared byte
 * for byte with golden files. Writes must give the golden bytes. Reads must fill every field of
 * the golden record. A read followed by a write must keep every byte, reserved ones included.
 * Short, missing or folder paths must fail and leave the caller's block and the folder as they
 * were. The path helper adds ".dft" unless the name already ends in lowercase ".dft".
 */
#include <gtest/gtest.h>

#include "tests/support/files.h"
#include "tests/support/param_names.h"
#include "tests/support/scratch_dir.h"
#include "model/paramfile.h"

using namespace dorvek;
using test::Entries;
using test::GoldenPath;
using test::ReadBytes;
using test::ScratchDir;
using test::WriteBytes;
namespace fs = std::filesystem;

namespace {

// The record of tests/data/golden/params.dft (see make_goldens.py there).
ParameterBlock GoldenParameters() {
    // Turns each double literal into a float so the expected values equal what a float field holds
    // after a read.
    const auto f = [](double v) { return static_cast<float>(v); };
    ParameterBlock p;
    p.w = f(2.4);
    p.fcu = 240;
    p.fyRB = 2400;
    p.fyDB = 4000;
    p.CF = f(0.45);
    p.SF = f(0.5);
    p.SFc = f(0.4);
    p.SlabMainType = kBarDB;
    p.SlabMainDia = 12;
    p.PercentCont = 80;
    p.Cover = f(0.02);
    p.BeamMainType = kBarDB;
    p.BeamTempType = kBarRB;
    // The reserved fields get distinct non-zero values, so a reader or writer that skips or swaps
    // them fails the comparison.
    p.Reserved1 = 0xAB;
    p.ColMainType = kBarDB;
    p.ColTempType = kBarRB;
    p.Reserved2 = 0xCD;
    p.Reserved3 = 0xEF;
    return p;
}

// Differs from both the default and the golden record, so a read that changed nothing can be told
// from one that changed something.
ParameterBlock Marker() {
    ParameterBlock p;
    p.fcu = 111;
    p.Reserved3 = 9;
    return p;
}

}  // namespace

TEST(ParameterFile, WriteGivesTheGoldenBytes) {
    ScratchDir dir;
    ASSERT_TRUE(WriteParameterFile(dir / "p.dft", GoldenParameters()));
    EXPECT_EQ(ReadBytes(dir / "p.dft"), ReadBytes(GoldenPath("params.dft")));
}

TEST(ParameterFile, ReadGivesEveryFieldOfTheGolden) {
    ParameterBlock p = Marker();
    ASSERT_TRUE(ReadParameterFile(GoldenPath("params.dft"), p));
    EXPECT_EQ(p, GoldenParameters());
}

TEST(ParameterFile, DefaultsAreTheDialogDefaults) {
    // default.dft is built from the defaults' own figures, not by this writer.
    ScratchDir dir;
    ASSERT_TRUE(WriteParameterFile(dir / "Default.dft", DefaultParameters()));
    EXPECT_EQ(ReadBytes(dir / "Default.dft"), ReadBytes(GoldenPath("default.dft")));
}

TEST(ParameterFile, RoundTripKeepsAll37Bytes) {
    ScratchDir dir;
    std::string bytes;
    // Gives 0x81, 0x84, up to 0xED: every byte is distinct and has its high bit set, so a byte
    // moved or lost shows in the comparison.
    for (int i = 0; i < kParameterRecordLength; ++i) bytes.push_back(static_cast<char>(0x81 + 3 * i));
    WriteBytes(dir / "in.dft", bytes);
    ParameterBlock p;
    ASSERT_TRUE(ReadParameterFile(dir / "in.dft", p));
    ASSERT_TRUE(WriteParameterFile(dir / "out.dft", p));
    EXPECT_EQ(ReadBytes(dir / "out.dft"), bytes);
    ParameterBlock back;
    ASSERT_TRUE(ReadParameterFile(dir / "out.dft", back));
    // The reserved fields are checked directly as well as through the bytes.
    EXPECT_EQ(back.Reserved1, p.Reserved1);
    EXPECT_EQ(back.Reserved2, p.Reserved2);
    EXPECT_EQ(back.Reserved3, p.Reserved3);
}

namespace {

struct DftPathCase {
    const char* name;
    const char* chosen;
    const char* path;
};
// Shows only the chosen path when gtest prints a failing parameter.
void PrintTo(const DftPathCase& c, std::ostream* os) { *os << c.chosen; }

class ParameterPath : public ::testing::TestWithParam<DftPathCase> {};

}  // namespace

TEST_P(ParameterPath, EndsInDftOnce) { EXPECT_EQ(ParameterFilePath(GetParam().chosen), GetParam().path); }

// Only the exact lowercase suffix counts. "STEEL.DFT" gets ".dft" appended, and "steel.dft.dft"
// already ends in it, so it stays as it is.
INSTANTIATE_TEST_SUITE_P(Cases, ParameterPath,
                         ::testing::Values(DftPathCase{"NoExtensionGetsDft", "/p/steel", "/p/steel.dft"},
                                           DftPathCase{"DftKept", "/p/steel.dft", "/p/steel.dft"},
                                           DftPathCase{"CapitalDftGetsDft", "/p/STEEL.DFT", "/p/STEEL.DFT.dft"},
                                           DftPathCase{"TwiceDftKept", "/p/steel.dft.dft", "/p/steel.dft.dft"},
                                           DftPathCase{"HcdGetsDft", "/p/steel.hcd", "/p/steel.hcd.dft"}),
                         test::caseName);

TEST(ParameterFile, SteelAndSteelDftWriteTheSameFile) {
    ScratchDir dir;
    ASSERT_TRUE(WriteParameterFile(ParameterFilePath(dir / "steel"), GoldenParameters()));
    // Both paths name the same file, so this write overwrites the golden record with the defaults
    // and leaves one file.
    ASSERT_TRUE(WriteParameterFile(ParameterFilePath(dir / "steel.dft"), DefaultParameters()));
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"steel.dft"});
    EXPECT_EQ(ReadBytes(dir / "steel.dft"), ReadBytes(GoldenPath("default.dft")));
}

namespace {

class ShortParameterFile : public ::testing::TestWithParam<int> {};

}  // namespace

TEST_P(ShortParameterFile, IsRefusedAndChangesNothing) {
    ScratchDir dir;
    // Cuts the golden file to GetParam() bytes: 0 gives an empty file, and 36 is one byte short of
    // a full record.
    WriteBytes(dir / "short.dft", ReadBytes(GoldenPath("params.dft")).substr(0, static_cast<std::size_t>(GetParam())));
    ParameterBlock p = Marker();
    EXPECT_FALSE(ReadParameterFile(dir / "short.dft", p));
    EXPECT_EQ(p, Marker());
}

INSTANTIATE_TEST_SUITE_P(Lengths, ShortParameterFile, ::testing::Values(0, 1, 22, 36), test::numbered("Bytes"));

TEST(ParameterFile, LongerFileReadsItsFirstRecord) {
    ScratchDir dir;
    // Bytes after a full record are ignored, and only the first record is read.
    WriteBytes(dir / "long.dft", ReadBytes(GoldenPath("params.dft")) + "more bytes");
    ParameterBlock p;
    ASSERT_TRUE(ReadParameterFile(dir / "long.dft", p));
    EXPECT_EQ(p, GoldenParameters());
}

TEST(ParameterFile, StartUpReadOfAMissingDefaultCreatesNothing) {
    ScratchDir dir;
    ParameterBlock p;  // zero, as at start
    // A failed read must not create the file it looked for.
    EXPECT_FALSE(ReadParameterFile(dir / "Default.dft", p));
    EXPECT_EQ(p, ParameterBlock{});
    EXPECT_TRUE(Entries(dir.path()).empty());
}

TEST(ParameterFile, FolderInTheWay) {
    ScratchDir dir;
    // A folder holding the file's name makes both calls fail, and the write must neither remove
    // nor replace it.
    fs::create_directory(dir / "x.dft");
    ParameterBlock p = Marker();
    EXPECT_FALSE(ReadParameterFile(dir / "x.dft", p));
    EXPECT_EQ(p, Marker());
    EXPECT_FALSE(WriteParameterFile(dir / "x.dft", GoldenParameters()));
    EXPECT_TRUE(fs::is_directory(dir / "x.dft"));
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"x.dft"});
}

TEST(ParameterFile, WriteReplacesALongerFileWhole) {
    ScratchDir dir;
    // The old file is longer than a record, so the write must truncate it and leave no stale tail.
    WriteBytes(dir / "p.dft", std::string(100, 'x'));
    ASSERT_TRUE(WriteParameterFile(dir / "p.dft", GoldenParameters()));
    EXPECT_EQ(ReadBytes(dir / "p.dft"), ReadBytes(GoldenPath("params.dft")));
    EXPECT_EQ(Entries(dir.path()), std::vector<std::string>{"p.dft"});
}
