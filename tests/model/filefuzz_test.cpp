// Arbitrary bytes as a project set or a parameter file: every case either loads or is
// refused with the model untouched, and what loads is written back bit for bit.
// Seeded, so a failing case can be run again; runs under the sanitizers too.
#include <gtest/gtest.h>

#include <random>

#include "common/codepage.h"
#include "tests/support/files.h"
#include "tests/support/scratch_dir.h"
#include "model/paramfile.h"
#include "model/projectfiles.h"

using namespace dorvek;
using test::ReadBytes;
using test::SameModel;
using test::SameNames;
using test::ScratchDir;
using test::WriteBytes;
namespace fs = std::filesystem;

namespace {

constexpr uint32_t kSeed = 0x5EED2024;
constexpr int kProjectCases = 1200;
constexpr int kParameterCases = 1000;

struct Member {
    const char* ext;
    int recordLength;
    int countOffset;  // of its count in the heading
};
const Member kMembers[] = {{".nod", 8, 160},  {".sbd", 21, 162}, {".bmd", 25, 164}, {".tyd", 16, 166},
                           {".tcd", 21, 168}, {".lld", 8, 172},  {".pld", 15, 170}};
constexpr int kNodeCountOffset = 160;
constexpr int kNodeRecordCountOffset = 170;

class Generator {
public:
    explicit Generator(uint32_t seed) : rng_(seed) {}
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    std::string bytes(std::size_t n) {
        std::string s(n, '\0');
        for (char& c : s) c = static_cast<char>(below(256));
        return s;
    }
    // Mostly small counts, with huge and extreme ones mixed in, and negative ones when
    // `negative` (a heading with one negative count is refused whatever the rest holds).
    int16_t count(bool negative) {
        const int r = below(100);
        if (r < 90) return static_cast<int16_t>(below(12));
        if (r < 91) return static_cast<int16_t>(200 + below(32568));
        if (r < 92) return int16_t{32767};
        if (!negative) return static_cast<int16_t>(below(12));
        if (r < 94) return int16_t{-32768};
        return static_cast<int16_t>(-1 - below(32768));
    }

private:
    std::mt19937 rng_;
};

int16_t CountAt(const std::string& head, int offset) {
    const auto lo = static_cast<unsigned char>(head[static_cast<std::size_t>(offset)]);
    const auto hi = static_cast<unsigned char>(head[static_cast<std::size_t>(offset) + 1]);
    return static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
}

// Writes a file of `length` random bytes, leaves it missing, or puts a folder there.
// Returns the bytes a reader sees (empty when there is no regular file).
std::string PlantFile(Generator& g, const std::string& path, std::size_t typical) {
    const int r = g.below(100);
    if (r < 13) fs::remove(path);
    if (r < 12) return {};                                  // missing
    if (r < 13) { fs::create_directory(path); return {}; }  // a folder in the way
    std::size_t length;
    if (r < 20) length = 0;
    else if (r < 50) length = std::min<std::size_t>(typical, 4096);
    else if (r < 65) length = std::min<std::size_t>(typical, 4096) + static_cast<std::size_t>(g.below(200));
    else length = static_cast<std::size_t>(g.below(static_cast<int>(std::min<std::size_t>(typical + 40, 4096)) + 1));
    const std::string bytes = g.bytes(length);
    WriteBytes(path, bytes);
    return bytes;
}

Project ModelBefore() {
    Project p;
    NewProject(p);
    p.change([&](Model& m) {
        m.Heading.FloorName = fixedText("ชั้นเดิม", kFloorNameLength);
        m.Nodes[3] = {1.0f, 2.0f};
        m.Parameters.fcu = 173;
    });
    p.results().ResultsValid = true;
    return p;
}

}  // namespace

TEST(BadInput, ProjectSetLoadsOrIsRefusedWithTheModelUnchanged) {
    ScratchDir dir, out;
    const std::string base = dir / "case";
    const std::string outBase = out / "case";
    Generator g(kSeed);
    const Project before = ModelBefore();
    const ProjectFileNames earlier = MakeProjectFileNames("/earlier/set");
    int loaded = 0, refused = 0;

    for (int n = 0; n < kProjectCases && !HasFailure(); ++n) {
        SCOPED_TRACE("case " + std::to_string(n) + " of seed " + std::to_string(kSeed));
        // Files are rewritten in place; only what is missing or a folder this time goes.
        for (const auto& e : fs::directory_iterator(dir.path()))
            if (e.is_directory()) fs::remove_all(e.path());

        // The heading: missing, a folder, random bytes, or a heading with random texts
        // and counts, cut at 174, whole, or with a tail.
        std::string head;
        bool headOk = true;
        const int r = g.below(100);
        if (r < 5) fs::remove(base + ".hcd");
        if (r < 4) {
            headOk = false;
        } else if (r < 5) {
            fs::create_directory(base + ".hcd");
            headOk = false;
        } else if (r < 15) {
            head = g.bytes(static_cast<std::size_t>(g.below(250)));
            WriteBytes(base + ".hcd", head);
        } else {
            head = g.bytes(160);
            const bool negative = g.below(3) == 0;
            for (int k = 0; k < 7; ++k) {
                const auto c = static_cast<uint16_t>(g.count(negative));
                head.push_back(static_cast<char>(c & 0xFF));
                head.push_back(static_cast<char>(c >> 8));
            }
            const int cut = g.below(10);
            if (cut < 2) head.resize(174);
            else if (cut < 8) head += std::string(2, '\0');
            else head += g.bytes(static_cast<std::size_t>(2 + g.below(50)));
            WriteBytes(base + ".hcd", head);
        }
        if (head.size() < 174) headOk = false;

        bool expectOk = headOk;
        std::string memberBytes[7];
        for (int m = 0; m < 7; ++m) {
            const int16_t count = headOk ? CountAt(head, kMembers[m].countOffset) : int16_t{0};
            if (count < 0) expectOk = false;
            const std::size_t typical = static_cast<std::size_t>(std::max<int>(count, 0)) *
                                        static_cast<std::size_t>(kMembers[m].recordLength);
            const std::string path = base + kMembers[m].ext;
            memberBytes[m] = PlantFile(g, path, typical);
            if (fs::is_directory(path)) expectOk = false;
        }

        Project p = ModelBefore();
        ProjectFileNames names = earlier;
        const bool ok = OpenProject(p, base + ".hcd", names);
        ASSERT_EQ(ok, expectOk);
        if (!ok) {
            ++refused;
            EXPECT_TRUE(SameModel(p, before));
            EXPECT_TRUE(p.results().ResultsValid);
            EXPECT_TRUE(SameNames(names, earlier));
            continue;
        }
        ++loaded;
        const HeadingBlock& h = p.model().Heading;
        EXPECT_FALSE(p.results().ResultsValid);
        EXPECT_EQ(p.model().Parameters, before.model().Parameters);
        EXPECT_EQ(names.HcdFileName, base + ".hcd");
        EXPECT_EQ(p.model().Nodes.count(), h.NodeCount);
        EXPECT_EQ(p.model().Slabs.count(), h.SlabCount);
        EXPECT_EQ(p.model().Beams.count(), h.BeamCount);
        EXPECT_EQ(p.model().BeamSectionTypes.count(), h.BeamSecTypeCount);
        EXPECT_EQ(p.model().ColumnSectionTypes.count(), h.ColSecTypeCount);
        EXPECT_EQ(p.model().LineLoads.count(), h.LineLoadCount);
        EXPECT_EQ(p.model().NodeRecords.count(), h.NodeRecordCount);
        EXPECT_GE(h.NodeRecordCount, h.NodeCount);
        EXPECT_EQ(cp874Length(h.ProjectName), kProjectNameLength);

        // Every few loads, write the set back: each file must be the bytes read (the
        // counted records, zero where the file fell short), texts and NaNs included.
        if (loaded % 40 != 1) continue;
        ProjectFileNames saved;
        ASSERT_TRUE(SaveProject(p, outBase, saved));
        std::string expectedHead = head.substr(0, 174) + std::string(2, '\0');
        const int16_t nodeRecords = std::max(CountAt(head, kNodeRecordCountOffset), CountAt(head, kNodeCountOffset));
        expectedHead[kNodeRecordCountOffset] = static_cast<char>(nodeRecords & 0xFF);
        expectedHead[kNodeRecordCountOffset + 1] = static_cast<char>(nodeRecords >> 8);
        EXPECT_EQ(ReadBytes(outBase + ".hcd"), expectedHead);
        for (int m = 0; m < 7; ++m) {
            const auto length = [&](int offset) {
                return static_cast<std::size_t>(CountAt(offset == kNodeRecordCountOffset ? expectedHead : head, offset)) *
                       static_cast<std::size_t>(kMembers[m].recordLength);
            };
            const std::size_t readLength = static_cast<std::size_t>(CountAt(head, kMembers[m].countOffset)) *
                                           static_cast<std::size_t>(kMembers[m].recordLength);
            std::string expected = memberBytes[m].substr(0, readLength);
            expected.resize(length(kMembers[m].countOffset), '\0');
            EXPECT_EQ(ReadBytes(outBase + kMembers[m].ext), expected) << kMembers[m].ext;
        }
    }
    // The generator must reach both outcomes often.
    EXPECT_GT(loaded, kProjectCases / 5);
    EXPECT_GT(refused, kProjectCases / 5);
}

TEST(BadInput, ParameterFileLoadsOrIsRefusedWithParametersUnchanged) {
    ScratchDir dir, out;
    const std::string path = dir / "case.dft";
    Generator g(kSeed + 1);
    ParameterBlock marker;
    marker.fcu = 173;
    marker.Reserved2 = 5;
    int loaded = 0, refused = 0;

    for (int n = 0; n < kParameterCases && !HasFailure(); ++n) {
        SCOPED_TRACE("case " + std::to_string(n) + " of seed " + std::to_string(kSeed + 1));
        if (fs::is_directory(path)) fs::remove(path);
        const std::string bytes = PlantFile(g, path, static_cast<std::size_t>(g.below(60)));
        const bool expectOk = fs::is_regular_file(path) && bytes.size() >= 37;

        ParameterBlock p = marker;
        const bool ok = ReadParameterFile(path, p);
        ASSERT_EQ(ok, expectOk);
        if (!ok) {
            ++refused;
            EXPECT_EQ(p, marker);
            continue;
        }
        ++loaded;
        if (loaded % 10 != 1) continue;
        ASSERT_TRUE(WriteParameterFile(out / "back.dft", p));
        EXPECT_EQ(ReadBytes(out / "back.dft"), bytes.substr(0, 37));
    }
    EXPECT_GT(loaded, kParameterCases / 5);
    EXPECT_GT(refused, kParameterCases / 5);
}
