/*
 * Checks the built beam_harness program, whose path comes from BEAM_HARNESS, end to end: each
 * input is written to a scratch file and the program runs through popen, with its standard output
 * and exit status captured. Solved beams are compared against hand-worked moments, reactions and
 * shears. Refused beams must exit with 0 and report exactly one numbered message. Input errors
 * must exit with 2 and print nothing on standard output.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <sys/wait.h>

#include "tests/harness/json_reader.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/param_names.h"

using namespace dorvek;

namespace {

struct Output {
    // Stays -1 when popen fails or the program does not exit normally.
    int status = -1;
    std::string text;
};

class BeamHarness : public ::testing::Test {
protected:
    Output run(const std::string& input) {
        // The path is single-quoted on the command line so the shell keeps it whole.
        const std::string file = dir_ / "beam.json";
        std::ofstream(file, std::ios::binary) << input;
        return command("'" + file + "'");
    }
    static Output command(const std::string& args) {
        Output out;
        // Standard error goes to /dev/null, so `text` holds only standard output. The tests that
        // expect empty text rely on this.
        FILE* pipe = popen((std::string("'") + BEAM_HARNESS + "' " + args + " 2>/dev/null").c_str(), "r");
        if (!pipe) return out;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, pipe)) > 0) out.text.append(buf, n);
        const int raw = pclose(pipe);
        out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        return out;
    }
    static JsonValue parse(const Output& out) {
        JsonValue v;
        std::string error;
        // A parse failure is recorded together with the raw output, and the test goes on with
        // whatever was parsed.
        EXPECT_TRUE(ParseJson(out.text, v, error)) << error << "\n" << out.text;
        return v;
    }
    static std::vector<double> numbers(const JsonValue& doc, const char* name) {
        std::vector<double> out;
        // A missing member gives an empty vector, which then fails the size check in expectNear.
        const JsonValue* a = doc.find(name);
        if (a)
            for (const JsonValue& x : a->array()) out.push_back(x.number());
        return out;
    }

    dorvek::test::ScratchDir dir_;
};

void expectNear(const std::vector<double>& got, const std::vector<double>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    // The 2e-5 tolerance allows for results stored as 32-bit floats.
    for (size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 2e-5) << what << " " << i;
}

}  // namespace

TEST_F(BeamHarness, HelpDocumentsBothFormats) {
    const Output out = command("--help");
    EXPECT_EQ(out.status, 0);
    for (const char* word : {"\"spans\"", "\"leftOverhang\"", "\"rightOverhang\"", "\"uniform\"", "\"point\"",
                             "\"solved\"", "\"messages\"", "\"Msup\"", "\"Vend\"", "\"Reaction\"", "\"Mmax\"",
                             "\"XMmax\"", "\"Rmax\"", "\"Vmax\"", "\"MnegMin\"", "\"MposMax\"", "Exit status"})
        EXPECT_NE(out.text.find(word), std::string::npos) << word;
}

TEST_F(BeamHarness, ThreeSpansWithOverhangs) {
    // 2 T/m on three spans of 5 m, 2 t at the free end of a 1 m overhang each side:
    // M0 = M3 = -2; 20 M1 + 5 M2 = -115 - 5 M0 ... by symmetry M1 = M2 = -4.6.
    // Span 1: M(x) = -2 + 4.48 x - x^2, largest 3.0176 at 2.24 m.
    const Output out = run(R"({
        "leftOverhang": {"L": 1, "point": [{"P": 2, "d": 0}]},
        "spans": [{"L": 5, "uniform": [{"w": 2, "a": 0, "b": 5}]},
                  {"L": 5, "uniform": [{"w": 2, "a": 0, "b": 5}]},
                  {"L": 5, "uniform": [{"w": 2, "a": 0, "b": 5}]}],
        "rightOverhang": {"L": 1, "point": [{"P": 2, "d": 1}]}})");
    ASSERT_EQ(out.status, 0);
    const JsonValue doc = parse(out);
    EXPECT_TRUE(doc.find("solved")->boolean());
    EXPECT_TRUE(doc.find("messages")->array().empty());
    EXPECT_EQ(doc.find("NumSpan")->number(), 3);
    EXPECT_EQ(doc.find("BeamType")->number(), 4);
    expectNear(numbers(doc, "Msup"), {-2, -4.6, -4.6, -2, 0}, "Msup");
    // Support 1 takes the 2 t overhang load plus span 1's left shear of 4.48, giving 6.48. Support
    // 2 takes 5.52 + 5 = 10.52.
    expectNear(numbers(doc, "Reaction"), {0, 6.48, 10.52, 10.52, 6.48}, "Reaction");
    // Span 2 gives M(x) = -4.6 + 5x - x^2, whose largest value is 1.65 at 2.5 m. Span 3 mirrors
    // span 1, so its position is 5 - 2.24 = 2.76.
    expectNear(numbers(doc, "Mmax"), {0, 3.0176, 1.65, 3.0176, 0}, "Mmax");
    expectNear(numbers(doc, "XMmax"), {0, 2.24, 2.5, 2.76, 0}, "XMmax");
    // Span 1's left shear is 5 + (-4.6 + 2) / 5 = 4.48, and its right shear is 4.48 - 10 = -5.52.
    const std::vector<std::vector<double>> vend = {{0, -2}, {4.48, -5.52}, {5, -5}, {5.52, -4.48}, {2, 0}};
    const auto& v = doc.find("Vend")->array();
    ASSERT_EQ(v.size(), vend.size());
    for (size_t i = 0; i < vend.size(); ++i) {
        EXPECT_NEAR(v[i].array()[0].number(), vend[i][0], 2e-5) << i;
        EXPECT_NEAR(v[i].array()[1].number(), vend[i][1], 2e-5) << i;
    }
    EXPECT_NEAR(doc.find("Rmax")->number(), 10.52, 2e-5);
    EXPECT_NEAR(doc.find("Vmax")->number(), 5.52, 2e-5);
    EXPECT_NEAR(doc.find("MnegMin")->number(), -4.6, 2e-5);
    EXPECT_NEAR(doc.find("MposMax")->number(), 3.0176, 2e-5);
}

TEST_F(BeamHarness, PointLoadHalfwayBetweenSamples) {
    const Output out = run(R"({"spans": [{"L": 4, "point": [{"P": 8, "d": 2.125}]}]})");
    ASSERT_EQ(out.status, 0);
    const JsonValue doc = parse(out);
    EXPECT_NEAR(numbers(doc, "Mmax")[1], 7.99, 2e-5);
    // The position is held to 1e-6 because it must come out as 2.12, not as the load position
    // 2.125.
    EXPECT_NEAR(numbers(doc, "XMmax")[1], 2.12, 1e-6);
}

namespace {

// name becomes the test-name suffix. number must appear both in the message and at the end of its
// title.
struct Refusal {
    const char* name;
    const char* input;
    int number;
    const char* text;
};

class BeamHarnessRefuses : public BeamHarness, public ::testing::WithParamInterface<Refusal> {};

}  // namespace

TEST_P(BeamHarnessRefuses, WithTheMessageOfTheProgram) {
    const Output out = run(GetParam().input);
    ASSERT_EQ(out.status, 0);
    const JsonValue doc = parse(out);
    // A refused beam prints no result arrays at all, with Msup as the check.
    EXPECT_FALSE(doc.find("solved")->boolean());
    EXPECT_EQ(doc.find("Msup"), nullptr);
    const auto& messages = doc.find("messages")->array();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].find("number")->number(), GetParam().number);
    EXPECT_EQ(messages[0].find("title")->string(), "ข้อผิดพลาดหมายเลข " + std::to_string(GetParam().number));
    EXPECT_EQ(messages[0].find("text")->string(), GetParam().text);
}

// The cases are: the left overhang, span 0, with no length; 10000.5 m above the 10000 m limit;
// 1e-7 m below 0.01 m; and a zero point load, which counts as no load.
INSTANTIATE_TEST_SUITE_P(
    BeamHarness, BeamHarnessRefuses,
    ::testing::Values(
        Refusal{"LeftOverhangOfNoLength",
                R"({"leftOverhang": {"L": 0}, "spans": [{"L": 4, "uniform": [{"w": 1, "a": 0, "b": 4}]}]})", 4,
                "ขอโทษครับ ความยาวคานช่วงที่ 0 ต้องมีค่าเป็นบวกนะครับ"},
        Refusal{"SpanBeyondTenKilometres", R"({"spans": [{"L": 4}, {"L": 10000.5}]})", 9,
                "ขอโทษครับ ความยาวคานช่วงที่ 2 ต้องไม่เกิน 10000 m นะครับ"},
        Refusal{"SpanShorterThanASample", R"({"spans": [{"L": 1e-7}, {"L": 4}]})", 10,
                "ขอโทษครับ ความยาวคานช่วงที่ 1 ต้องไม่น้อยกว่า 0.01 m นะครับ"},
        Refusal{"NoLoad", R"({"spans": [{"L": 4}, {"L": 3, "point": [{"P": 0, "d": 1}]}]})", 3,
                "ช่วยสละเวลาป้อนข้อมูลน้ำหนักก่อนนะครับ"}),
    [](const auto& row) { return std::string(row.param.name); });

namespace {

struct BadInput {
    const char* name;
    const char* input;
};

class BeamHarnessInputError : public BeamHarness, public ::testing::WithParamInterface<BadInput> {};

}  // namespace

// Standard error is discarded, so only the empty standard output and the status 2 are checked.
TEST_P(BeamHarnessInputError, ExitsWith2AndPrintsNothing) {
    const Output out = run(GetParam().input);
    EXPECT_EQ(out.status, 2);
    EXPECT_EQ(out.text, "");
}

// These break the rules in the help: the text is not JSON, the document is not an object, spans
// are missing or empty, a member is unknown, L is not a number, there are six point loads against
// a limit of 5, b is missing, a value is beyond a float, and there are twenty-one spans against a
// limit of 20.
INSTANTIATE_TEST_SUITE_P(
    BeamHarness, BeamHarnessInputError,
    ::testing::Values(BadInput{"NotJson", "not json"}, BadInput{"NotAnObject", "[]"}, BadInput{"NoSpans", "{}"},
                      BadInput{"EmptySpans", R"({"spans": []})"},
                      BadInput{"UnknownMember", R"({"spans": [{"L": 4}], "span": 1})"},
                      BadInput{"UnknownSpanMember", R"({"spans": [{"length": 4}]})"},
                      BadInput{"LengthNotANumber", R"({"spans": [{"L": "4"}]})"},
                      BadInput{"SixPointLoads",
                               R"({"spans": [{"L": 4, "point": [{"P": 1, "d": 1}, {"P": 1, "d": 1}, {"P": 1, "d": 1},
                                                       {"P": 1, "d": 1}, {"P": 1, "d": 1}, {"P": 1, "d": 1}]}]})"},
                      BadInput{"UniformLoadWithoutB", R"({"spans": [{"L": 4, "uniform": [{"w": 1, "a": 0}]}]})"},
                      BadInput{"LoadBeyondASingle", R"({"spans": [{"L": 4, "point": [{"P": 1e39, "d": 1}]}]})"},
                      BadInput{"TwentyOneSpans",
                               R"({"spans": [{"L": 1}, {"L": 1}, {"L": 1}, {"L": 1}, {"L": 1}, {"L": 1}, {"L": 1},
                                    {"L": 1}, {"L": 1}, {"L": 1}, {"L": 1}, {"L": 1}, {"L": 1}, {"L": 1},
                                    {"L": 1}, {"L": 1}, {"L": 1}, {"L": 1}, {"L": 1}, {"L": 1}, {"L": 1}]})"}),
    test::caseName);

TEST_F(BeamHarness, MissingFileOrArguments) {
    // A missing file gives status 2 from the read failure. No argument at all gives status 2 along
    // with the help on standard error.
    EXPECT_EQ(command("'" + (dir_ / "missing.json") + "'").status, 2);
    EXPECT_EQ(command("").status, 2);
}
