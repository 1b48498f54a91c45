// The one-footing designer without its window, through the scripted prompt: what it
// shows when it opens, Compute's checks, the design's boxes and the worked examples.
#include <gtest/gtest.h>

#include <ostream>

#include "common/numtext.h"
#include "common/scripted_prompt.h"
#include "footing/drawings/spreadfigures.h"
#include "footing/spread/singlefooting.h"
#include "footing/spread/spreaddesign.h"
#include "model/paramfile.h"
#include "tests/footing/spread_frame.h"

using namespace dorvek;

namespace {

using Asked = ScriptedPrompt::Asked;

// A project whose column main bars are round, before any footing window was used.
Project FreshProject(uint8_t columnBars = kBarRB) {
    // Only the model's parameters are set: the defaults plus the chosen column main-bar kind.
    // Every session value is untouched, as if no footing window had opened.
    Project p;
    p.change([&](Model& m) {
        m.Parameters = DefaultParameters();
        m.Parameters.ColMainType = columnBars;
    });
    return p;
}

// What Compute reads from a window just opened (round bars of 12 mm both ways).
SingleFootingEntry EntryAsOpened(Project& p) {
    // Every text of the form is copied as-is. The bar kind follows the form's BarKind, which comes
    // from the column main bars, and 12 mm is fixed both ways.
    const SingleFootingForm f = LoadSingleFooting(p);
    SingleFootingEntry e;
    e.Load = f.Load;
    e.Bearing = f.Bearing;
    e.ColumnX = f.ColumnX;
    e.ColumnY = f.ColumnY;
    e.Cover = f.Cover;
    e.w = f.w;
    e.fcu = f.fcu;
    e.fyRB = f.fyRB;
    e.fyDB = f.fyDB;
    e.CF = f.CF;
    e.SF = f.SF;
    e.LongBarType = e.ShortBarType = f.BarKind;
    e.LongBarDia = e.ShortBarDia = 12;
    return e;
}

ScriptedPrompt Answers(std::initializer_list<const char*> answers) {
    ScriptedPrompt prompt;
    // A null pointer becomes nullopt, which the scripted prompt answers as Cancel. The cancel test
    // depends on this.
    for (const char* a : answers) prompt.inputAnswers.push_back(a ? std::optional<std::string>(a) : std::nullopt);
    return prompt;
}

// The input boxes asked, as "prompt | default".
std::vector<std::string> Boxes(const ScriptedPrompt& prompt) {
    std::vector<std::string> out;
    for (const Asked& a : prompt.asked)
        out.push_back(a.kind == Asked::Input ? a.text + " | " + a.defaultText : "message: " + a.text);
    return out;
}

}  // namespace

TEST(SingleFootingForm, FirstOpeningShowsTheDefaults) {
    Project p = FreshProject();
    // Even with 25 and 16 mm left in the session, opening with round column bars sets both
    // diameters to 12 and also sets the three number formats.
    p.session().Footing.FootLongBarDia = 25;  // left by a frame footing design
    p.session().Footing.FootShortBarDia = 16;
    const SingleFootingForm f = LoadSingleFooting(p);
    EXPECT_EQ(f.Load, "10.00");
    EXPECT_EQ(f.Bearing, "4.00");
    EXPECT_EQ(f.ColumnX, "0.20");
    EXPECT_EQ(f.ColumnY, "0.20");
    EXPECT_EQ(f.Cover, "0.050");
    EXPECT_EQ(f.BarKind, kBarRB);
    EXPECT_EQ(f.w, "2.323");
    EXPECT_EQ(f.fcu, "173");
    EXPECT_EQ(f.fyRB, "2400");
    EXPECT_EQ(f.fyDB, "3000");
    EXPECT_EQ(f.CF, "0.375");
    EXPECT_EQ(f.SF, "0.50");
    EXPECT_EQ(f.ProjectName, "Project01");
    EXPECT_EQ(f.Engineer, "Noname");
    EXPECT_EQ(f.FootingName, "F1");
    EXPECT_EQ(p.session().Footing.FootLongBarDia, 12);
    EXPECT_EQ(p.session().Footing.FootShortBarDia, 12);
    EXPECT_EQ(p.session().Formats.FmtDim, "0.00");
    EXPECT_EQ(p.session().Formats.FmtSF, "0.00");
    EXPECT_EQ(p.session().Formats.FmtW, "0.000");
}

TEST(SingleFootingForm, ColumnBarsOfNoKnownKindLeaveTheBarsAlone) {
    Project p = FreshProject(0);
    p.session().Footing.FootLongBarDia = 25;
    // With a column bar kind of 0, the form's BarKind is 0 and the session's 25 mm diameter is
    // left untouched.
    EXPECT_EQ(LoadSingleFooting(p).BarKind, 0);
    EXPECT_EQ(p.session().Footing.FootLongBarDia, 25);
}

TEST(SingleFootingForm, KeptValuesComeBackAndTheFrameCoverIsShared) {
    Project p = FreshProject();
    // The cover comes from the session's FootingCover, which the frame's parameters window also
    // writes, so both windows show the same cover.
    p.session().Footing.FootingCover = 0.075f;  // entered in the frame's parameters window
    p.session().Footing.FootingName = "F7";
    p.session().SingleFooting.AxialLoad = 25;
    const SingleFootingForm f = LoadSingleFooting(p);
    EXPECT_EQ(f.Cover, "0.075");
    EXPECT_EQ(f.Load, "25.00");
    EXPECT_EQ(f.FootingName, "F7");
}

TEST(SingleFootingConstants, TheWindowsDefaultMaterial) {
    // These expected values agree with the working-stress relations. fc = 0.375 × 173 = 64.875. fs
    // = 0.5 × fy gives 1200 for round bars and 1500 for deformed bars. k = 1/(1 + fs/(n·fc)) gives
    // 0.3568 and 0.3073, and j = 1 − k/3 gives 0.8811 and 0.8976.
    const FootingMaterial m = ComputeMaterialConstants({173, 2.323, 2400, 3000, 0.375, 0.5});
    EXPECT_FLOAT_EQ(m.fc, 64.875f);
    EXPECT_NEAR(m.n, 10.259, 0.0005);
    EXPECT_FLOAT_EQ(m.fsRB, 1200);
    EXPECT_NEAR(m.kRB, 0.3568, 0.00005);
    EXPECT_NEAR(m.jRB, 0.8811, 0.00005);
    EXPECT_NEAR(m.RRB, 10.196, 0.0005);
    EXPECT_FLOAT_EQ(m.fsDB, 1500);
    EXPECT_NEAR(m.kDB, 0.3073, 0.00005);
    EXPECT_NEAR(m.jDB, 0.8976, 0.00005);
    EXPECT_NEAR(m.RDB, 8.948, 0.0005);
    // vcb 3.814 and vcp 6.971 equal 0.29 and 0.53 times √173 (about 13.153). These are the same
    // values the viewer test stores on its record.
    EXPECT_NEAR(m.vcb, 3.814, 0.0005);
    EXPECT_NEAR(m.vcp, 6.971, 0.0005);
    // fcu is handed back unrounded as a double, so constants from a fractional fc' can be checked
    // exactly.
    EXPECT_EQ(m.fcu, 173.0);
}

TEST(SingleFootingConstants, TheRunsFormulasAlsoForARealFc) {
    // The same material as a parameter block gives the same constants, bit for bit.
    ParameterBlock b = DefaultParameters();
    DesignParameters d;
    // Both the run's path and the designer's path start from the same default block. Exact
    // equality shows they share their formulas and their float precision.
    ComputeDesignConstants(b, d);
    const FootingMaterial m = ComputeMaterialConstants({static_cast<double>(b.fcu), b.w, static_cast<double>(b.fyRB),
                                                         static_cast<double>(b.fyDB), b.CF, b.SF});
    EXPECT_EQ(m.fc, d.fc);
    EXPECT_EQ(m.n, d.n);
    EXPECT_EQ(m.RRB, d.RRB);
    EXPECT_EQ(m.RDB, d.RDB);
    EXPECT_EQ(m.vcp, d.vcp);
    // A real fc' is not rounded: 172.6 ksc gives fc = 0.375 x 172.6.
    EXPECT_FLOAT_EQ(ComputeMaterialConstants({172.6, 2.323, 2400, 3000, 0.375, 0.5}).fc, 64.725f);
}

TEST(SingleFootingDesign, SquareExampleTwelveBarsEachWay) {
    Project p = FreshProject();
    const SingleFootingEntry e = EntryAsOpened(p);
    // The first answer, 1.72, is below the offered minimum and brings the same box back with no
    // message. 1.8 is then accepted and the depth box follows.
    ScriptedPrompt prompt = Answers({"1.72", "1.8", "0.15"});
    const SingleFootingOutcome o = ComputeSingleFooting(p, e, prompt);
    ASSERT_EQ(o.End, SingleFootingEnd::Designed);
    // Areq = 12 / 4 = 3.00: "1.73" offered, 1.72 asked again without a message; with
    // X = Y = 1.8 punching governs at 0.127 m.
    EXPECT_EQ(Boxes(prompt), (std::vector<std::string>{"ป้อนขนาดหน้าตัด (m) | 1.73", "ป้อนขนาดหน้าตัด (m) | 1.73",
                                                       "ป้อนความลึกประสิทธิผล (m) | 0.13"}));
    EXPECT_EQ(prompt.asked[0].title, "ขนาดหน้าตัดฐานราก");
    EXPECT_EQ(prompt.asked[2].title, "ความลึกประสิทธิผล");
    const SingleFootingResult& r = o.Result;
    // Thickness is the answered depth plus the form's cover: 0.15 + 0.05 = 0.20.
    EXPECT_FLOAT_EQ(r.SideX, 1.8f);
    EXPECT_FLOAT_EQ(r.SideY, 1.8f);
    EXPECT_NEAR(r.Thickness, 0.20, 1e-6);
    EXPECT_NEAR(r.SoilPressure, 3.566, 0.0005);
    EXPECT_NEAR(r.MRx, 4.129, 0.0005);
    EXPECT_NEAR(r.MRy, 4.129, 0.0005);
    EXPECT_NEAR(r.Mx, 2.054, 0.0005);
    EXPECT_NEAR(r.My, 2.054, 0.0005);
    EXPECT_NEAR(r.ShearStressX, 1.545, 0.001);
    EXPECT_NEAR(r.PunchStress, 5.29, 0.005);
    // With 12 mm round bars of about 1.131 sq.cm each, 12.95 / 1.131 ≈ 11.45, which rounds up to
    // 12 bars. That beats the 10 bars the perimeter requires.
    EXPECT_NEAR(r.Asx, 12.95, 0.005);
    EXPECT_FLOAT_EQ(r.ux, 11.0f);  // 17.70 capped
    EXPECT_NEAR(r.Sox, 35.33, 0.005);
    EXPECT_EQ(r.nX, 12.0f);  // 12 by area against 10 by perimeter
    EXPECT_EQ(r.nY, 12.0f);
    const SingleFootingTexts t = SingleFootingResultTexts(r);
    // The designer shows T with two decimals ("0.20"), while the frame viewer uses three
    // ("0.450").
    EXPECT_EQ(t.T, "0.20");
    EXPECT_EQ(t.Rows.Qp, "3.57");
    EXPECT_EQ(t.Rows.Vcb, "3.81");
    EXPECT_EQ(t.Rows.Vcp, "6.97");
    EXPECT_EQ(t.Rows.X.ShearStress, "1.55");
    EXPECT_EQ(t.Rows.X.ResistingMoment, "4.129");
    EXPECT_EQ(t.Rows.X.Moment, "2.054");
    EXPECT_EQ(t.Rows.X.BarText, "RB-12 mm");
    EXPECT_EQ(t.Rows.X.BarCount, "12");
    EXPECT_EQ(t.Rows.Y.BarCount, "12");
    // Kept for the result page, the drawing and the sheets.
    EXPECT_TRUE(p.session().SingleFooting.Designed);
    // The stored result must equal the returned one, because the result page, the drawing and the
    // sheets all read the stored copy.
    EXPECT_EQ(p.session().SingleFooting.Result, r);
}

TEST(SingleFootingDesign, TheRoundedMinimumIsAccepted) {
    Project p = FreshProject();
    // Only two answers are given. If the side box came back, the prompt would run out of answers
    // and the box count would differ.
    ScriptedPrompt prompt = Answers({"1.73", "0.15"});
    ComputeSingleFooting(p, EntryAsOpened(p), prompt);
    EXPECT_EQ(Boxes(prompt).size(), 2u);
    // 1.73² = 2.9929 is under the 3.00 area required, so the accepted minimum is the rounded value
    // offered in the box, not the exact root.
    EXPECT_FLOAT_EQ(p.session().SingleFooting.Result.SideX, 1.73f);  // below the root of 3
}

TEST(SingleFootingDesign, SquareTooShallowFailsBendingAlongX) {
    Project p = FreshProject();
    ScriptedPrompt prompt = Answers({"1.8", "0.10"});
    const SingleFootingOutcome o = ComputeSingleFooting(p, EntryAsOpened(p), prompt);
    EXPECT_EQ(o.End, SingleFootingEnd::CheckFailed);
    // Three entries: the side box, the depth box and the warning message. No further box follows
    // the failed check.
    ASSERT_EQ(prompt.asked.size(), 3u);
    const Asked& warning = prompt.asked.back();
    EXPECT_EQ(warning.kind, Asked::Message);
    EXPECT_EQ(warning.text, "โมเมนต์ดัดด้านขนานแกน X ที่หน้าตัดวิกฤตมากกว่าค่าที่ยอมให้");
    EXPECT_EQ(warning.title, "เปลี่ยนขนาดฐานราก");
    EXPECT_EQ(warning.icon, MsgIcon::Exclamation);
    EXPECT_FALSE(p.session().SingleFooting.Designed);
    // The inputs of a design that ran to its checks are kept.
    EXPECT_FLOAT_EQ(p.session().SingleFooting.AxialLoad, 10.0f);
}

TEST(SingleFootingDesign, RectangleExample) {
    Project p = FreshProject();
    SingleFootingEntry e = EntryAsOpened(p);
    e.Load = "30";
    e.ColumnX = "0.3";
    e.ColumnY = "0.4";
    // A rectangular entry first shows the required area in a message, then asks for the short side
    // and the long side separately.
    e.Rectangular = true;
    e.LongBarType = e.ShortBarType = kBarDB;
    e.LongBarDia = 16;
    e.ShortBarDia = 12;
    // 3.5 x 2.5 with d 0.25: q = 4.15 above 4.00.
    ScriptedPrompt first = Answers({"2.5", "3.5", "0.25"});
    const SingleFootingOutcome failed = ComputeSingleFooting(p, e, first);
    EXPECT_EQ(failed.End, SingleFootingEnd::CheckFailed);
    ASSERT_GE(first.asked.size(), 2u);
    EXPECT_EQ(first.asked[0].text, "พื้นที่หน้าตัด = 9.00 sq.m");
    EXPECT_EQ(first.asked[0].title, "พื้นที่หน้าตัดน้อยสุดของฐานรากที่ต้องการ");
    EXPECT_EQ(first.asked[0].icon, MsgIcon::None);
    EXPECT_EQ(first.asked[1].text, "ป้อนขนาดหน้าตัดฐานรากด้านสั้น (m)");
    // The short-side default is the root of the 9.00 sq.m area, 3.00. The long-side box then
    // offers, and quotes in its text, the short side just answered.
    EXPECT_EQ(first.asked[1].defaultText, "3.00");
    EXPECT_EQ(first.asked[2].text, "ป้อนขนาดหน้าตัดฐานรากด้านยาว (m)\r\nต้องมากกว่าด้านสั้น (2.50 m)");
    EXPECT_EQ(first.asked[2].defaultText, "2.50");
    EXPECT_EQ(failed.Warning, "หน่วยแรงแบกทานที่เกิดขึ้นมากกว่าค่าที่ยอมให้");

    // 2.6 × 3.6 = 9.36 sq.m clears the 9.00 required. The thickness is 0.25 + 0.05 = 0.30.
    ScriptedPrompt second = Answers({"2.6", "3.6", "0.25"});
    const SingleFootingOutcome o = ComputeSingleFooting(p, e, second);
    ASSERT_EQ(o.End, SingleFootingEnd::Designed);
    const SingleFootingResult& r = o.Result;
    EXPECT_NEAR(r.Thickness, 0.30, 1e-6);
    EXPECT_NEAR(r.SoilPressure, 3.93, 0.005);
    EXPECT_NEAR(r.MRx, 14.540, 0.0005);
    EXPECT_NEAR(r.Mx, 13.892, 0.0005);
    EXPECT_NEAR(r.MRy, 20.133, 0.0005);
    EXPECT_NEAR(r.My, 8.549, 0.0005);
    EXPECT_NEAR(r.ux, 26.55, 0.005);
    EXPECT_FLOAT_EQ(r.uy, 35.0f);  // 35.40 capped
    EXPECT_EQ(r.nX, 21.0f);
    EXPECT_EQ(r.nY, 23.0f);
    // Each direction keeps its own bar: 16 mm deformed along X, 12 mm deformed along Y.
    EXPECT_EQ(SingleFootingResultTexts(r).Rows.X.BarText, "DB-16 mm");
    EXPECT_EQ(SingleFootingResultTexts(r).Rows.Y.BarText, "DB-12 mm");
}

TEST(SingleFootingDesign, RectangleAsksBothSidesAgainUntilTheShortSideIsShorter) {
    Project p = FreshProject();
    SingleFootingEntry e = EntryAsOpened(p);
    e.Rectangular = true;
    // The equal sides 1.8 and 1.8 are refused with an error message. The short box comes back
    // offering the minimum, and 1.5 and 2.1 are then accepted.
    ScriptedPrompt prompt = Answers({"1.8", "1.8", "1.5", "2.1", "0.15"});
    EXPECT_EQ(ComputeSingleFooting(p, e, prompt).End, SingleFootingEnd::Designed);
    const std::vector<std::string> boxes = Boxes(prompt);
    // Seven entries: area message, short, long, error, short, long and depth.
    ASSERT_EQ(boxes.size(), 7u);
    EXPECT_EQ(boxes[3], "message: ขนาดหน้าตัดฐานรากทางด้าน Y ต้องน้อยกว่าทางด้าน X");
    EXPECT_EQ(prompt.asked[3].title, "เกิดข้อผิดพลาด");
    EXPECT_EQ(prompt.asked[3].icon, MsgIcon::Exclamation);
    EXPECT_EQ(boxes[4], "ป้อนขนาดหน้าตัดฐานรากด้านสั้น (m) | 1.73");  // the minimum again
    EXPECT_FLOAT_EQ(p.session().SingleFooting.Result.SideY, 1.5f);
    EXPECT_FLOAT_EQ(p.session().SingleFooting.Result.SideX, 2.1f);
}

// An answer the design cannot work with, and what follows it.
struct AnswerCase {
    const char* name;
    bool rectangular;
    std::vector<const char*> answers;
    // The expected boxes in order. For rectangles the leading area message is not included.
    std::vector<std::string> boxes;  // "prompt | default" or "message: text"
};

class SingleFootingAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(SingleFootingAnswers, RefusedAnswersBringTheBoxAgain) {
    const AnswerCase& c = GetParam();
    Project p = FreshProject();
    SingleFootingEntry e = EntryAsOpened(p);
    e.Rectangular = c.rectangular;
    ScriptedPrompt prompt;
    // Every answer here is text, so no case cancels. Each case must still end with Designed once a
    // usable answer arrives.
    for (const char* a : c.answers) prompt.inputAnswers.push_back(std::string(a));
    EXPECT_EQ(ComputeSingleFooting(p, e, prompt).End, SingleFootingEnd::Designed);
    std::vector<std::string> boxes = Boxes(prompt);
    // The area message always comes first for a rectangle and is not part of what these cases
    // check.
    if (c.rectangular) boxes.erase(boxes.begin());  // the minimum area
    EXPECT_EQ(boxes, c.boxes);
}

// Shared texts for the square side box (default 1.73), the depth box (default 0.13), the error
// message and the rectangle's short-side box.
const std::string kSide = "ป้อนขนาดหน้าตัด (m) | 1.73", kDepth = "ป้อนความลึกประสิทธิผล (m) | 0.13";
const std::string kBad = "message: การป้อนข้อมูลผิดพลาด กรุณาตรวจสอบอีกครั้ง";
const std::string kShort = "ป้อนขนาดหน้าตัดฐานรากด้านสั้น (m) | 1.73";

// Empty answers and words bring the box back silently, and so does "1.8x" in the depth box. Values
// not above zero, a side not above the 0.2 column, 1e39 (beyond float range) and 1e400 (beyond
// double range) get the error message first. A refused long side makes the designer ask for both
// sides again.
INSTANTIATE_TEST_SUITE_P(
    Cases, SingleFootingAnswers,
    ::testing::Values(
        AnswerCase{"EmptyAndWordsAskAgainSilently", false, {"", "abc", "1.8", "1.8x", "0.15"},
                   {kSide, kSide, kSide, kDepth, kDepth}},
        AnswerCase{"SideNotAboveZero", false, {"-2", "0", "1.8", "0.15"}, {kSide, kBad, kSide, kBad, kSide, kDepth}},
        AnswerCase{"SideNotAboveTheColumn", false, {"0.2", "1.8", "0.15"}, {kSide, kBad, kSide, kDepth}},
        AnswerCase{"DepthNotAboveZero", false, {"1.8", "-0.15", "0", "0.15"},
                   {kSide, kDepth, kBad, kDepth, kBad, kDepth}},
        AnswerCase{"BeyondTheRealRange", false, {"1e39", "1.8", "0.15"}, {kSide, kBad, kSide, kDepth}},
        AnswerCase{"BeyondTheDoubleRange", false, {"1.8", "1e400", "0.15"}, {kSide, kDepth, kBad, kDepth}},
        AnswerCase{"RectangleShortSideNotAboveTheColumn", true, {"0.2", "1.5", "2.1", "0.15"},
                   {kShort, kBad, kShort, "ป้อนขนาดหน้าตัดฐานรากด้านยาว (m)\r\nต้องมากกว่าด้านสั้น (1.50 m) | 1.50",
                    "ป้อนความลึกประสิทธิผล (m) | 0.13"}},
        AnswerCase{"RectangleLongSideNotAboveZeroAsksBoth", true, {"1.5", "-3", "1.5", "2.1", "0.15"},
                   {kShort, "ป้อนขนาดหน้าตัดฐานรากด้านยาว (m)\r\nต้องมากกว่าด้านสั้น (1.50 m) | 1.50", kBad, kShort,
                    "ป้อนขนาดหน้าตัดฐานรากด้านยาว (m)\r\nต้องมากกว่าด้านสั้น (1.50 m) | 1.50",
                    "ป้อนความลึกประสิทธิผล (m) | 0.13"}}),
    [](const ::testing::TestParamInfo<AnswerCase>& i) { return i.param.name; });

TEST(SingleFootingDesign, CancelInAnyBoxEndsTheDesignAndChangesNothing) {
    // Cancelling the side box (index 0) and cancelling the depth box (index 1) must each leave the
    // earlier design in place.
    for (std::size_t cancelAt : {0u, 1u}) {
        Project p = FreshProject();
        // A design kept from before.
        ScriptedPrompt before = Answers({"1.8", "0.15"});
        ComputeSingleFooting(p, EntryAsOpened(p), before);
        ASSERT_TRUE(p.session().SingleFooting.Designed);
        // A full copy of the project after the first design serves as the reference for "changes
        // nothing".
        const Project kept = p;
        SingleFootingEntry e = EntryAsOpened(p);
        // The new load and cover are typed but the design is cancelled, so neither may reach the
        // stored inputs or the shared cover.
        e.Load = "25";
        e.Cover = "0.075";
        ScriptedPrompt prompt = Answers({"2.2", "0.2"});
        // Replacing one answer with nullopt makes the scripted prompt report Cancel for that box.
        prompt.inputAnswers[cancelAt] = std::nullopt;
        EXPECT_EQ(ComputeSingleFooting(p, e, prompt).End, SingleFootingEnd::Cancelled);
        EXPECT_EQ(prompt.messages().size(), 0u);
        EXPECT_EQ(p.session().SingleFooting, kept.session().SingleFooting);
        EXPECT_EQ(p.session().Footing, kept.session().Footing);
    }
}

// An entry Compute refuses: one value spoiled.
struct EntryCase {
    const char* name;
    // spoil corrupts a single field of an otherwise valid entry.
    void (*spoil)(SingleFootingEntry&);
};

class SingleFootingCompute : public ::testing::TestWithParam<EntryCase> {};

TEST_P(SingleFootingCompute, RefusesBeforeItStoresAnything) {
    Project p = FreshProject();
    SingleFootingEntry e = EntryAsOpened(p);
    const Project before = p;
    GetParam().spoil(e);
    ScriptedPrompt prompt;
    EXPECT_EQ(ComputeSingleFooting(p, e, prompt).End, SingleFootingEnd::InputRefused);
    // The only entry is the critical error message. No size or depth box is asked before the
    // refusal.
    ASSERT_EQ(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].kind, Asked::Message);
    EXPECT_EQ(prompt.asked[0].text, "การป้อนข้อมูลผิดพลาด กรุณาตรวจสอบอีกครั้ง");
    EXPECT_EQ(prompt.asked[0].title, "เกิดข้อผิดพลาด");
    EXPECT_EQ(prompt.asked[0].icon, MsgIcon::Critical);
    EXPECT_EQ(p.session().SingleFooting, before.session().SingleFooting);
    EXPECT_EQ(p.session().Footing, before.session().Footing);
}

// Bad values cover each numeric text (empty, word, zero or negative), plus a bar kind of 0 and a
// diameter of 0 along one direction.
INSTANTIATE_TEST_SUITE_P(
    Entries, SingleFootingCompute,
    ::testing::Values(EntryCase{"EmptyLoad", [](SingleFootingEntry& e) { e.Load = ""; }},
                      EntryCase{"NegativeLoad", [](SingleFootingEntry& e) { e.Load = "-5"; }},
                      EntryCase{"ZeroBearing", [](SingleFootingEntry& e) { e.Bearing = "0"; }},
                      EntryCase{"ColumnSideXWord", [](SingleFootingEntry& e) { e.ColumnX = "a"; }},
                      EntryCase{"NegativeColumnSideY", [](SingleFootingEntry& e) { e.ColumnY = "-0.2"; }},
                      EntryCase{"ZeroCover", [](SingleFootingEntry& e) { e.Cover = "0"; }},
                      EntryCase{"UnitWeightWord", [](SingleFootingEntry& e) { e.w = "x2.4"; }},
                      EntryCase{"ZeroFc", [](SingleFootingEntry& e) { e.fcu = "0"; }},
                      EntryCase{"EmptyFyRB", [](SingleFootingEntry& e) { e.fyRB = ""; }},
                      EntryCase{"NegativeFyDB", [](SingleFootingEntry& e) { e.fyDB = "-3000"; }},
                      EntryCase{"ZeroConcreteFactor", [](SingleFootingEntry& e) { e.CF = "0"; }},
                      EntryCase{"ZeroSteelFactor", [](SingleFootingEntry& e) { e.SF = "0.00"; }},
                      EntryCase{"NoBarKindAlongX", [](SingleFootingEntry& e) { e.LongBarType = 0; }},
                      EntryCase{"NoBarKindAlongY", [](SingleFootingEntry& e) { e.ShortBarType = 0; }},
                      EntryCase{"NoDiameterAlongY", [](SingleFootingEntry& e) { e.ShortBarDia = 0; }}),
    [](const ::testing::TestParamInfo<EntryCase>& i) { return i.param.name; });

TEST(SingleFootingCompute, MaterialsAreReadByTheirLeadingNumber) {
    Project p = FreshProject();
    SingleFootingEntry e = EntryAsOpened(p);
    // Trailing units are accepted for the materials because only the leading number is read. An
    // entry starting with a letter, such as "x2.4", is still refused.
    e.fyRB = "2400ksc";
    e.fcu = "173 ksc";
    ScriptedPrompt prompt = Answers({"1.8", "0.15"});
    const SingleFootingOutcome o = ComputeSingleFooting(p, e, prompt);
    EXPECT_EQ(o.End, SingleFootingEnd::Designed);
    // fsRB = 0.5 × 2400 = 1200 shows that "2400ksc" was read as 2400.
    EXPECT_FLOAT_EQ(o.Constants.fsRB, 1200);
    EXPECT_EQ(o.Constants.fcu, 173.0);
}

TEST(SingleFootingCompute, AFailureOfTheArithmeticShowsTheInputErrorOnceAndKeepsNothing) {
    Project p = FreshProject();
    SingleFootingEntry e = EntryAsOpened(p);
    // 3e38 / 0.001 is 3e41, far past the float limit of about 3.4e38, so the arithmetic fails
    // after the entry passed its checks.
    e.Load = "3e38";  // the required area leaves the 32-bit range
    e.Bearing = "0.001";
    ScriptedPrompt prompt;
    EXPECT_EQ(ComputeSingleFooting(p, e, prompt).End, SingleFootingEnd::Failed);
    EXPECT_EQ(prompt.messages(), std::vector<std::string>{"การป้อนข้อมูลผิดพลาด กรุณาตรวจสอบอีกครั้ง"});
    // The stored load stays at the default of 10. A failed calculation keeps nothing, unlike a
    // failed check.
    EXPECT_FLOAT_EQ(p.session().SingleFooting.AxialLoad, 10.0f);
    EXPECT_FALSE(p.session().SingleFooting.Designed);
}

TEST(SingleFootingCompute, LoadAndSidesOutliveTheWindowMaterialsDoNot) {
    Project p = FreshProject();
    SingleFootingEntry e = EntryAsOpened(p);
    e.Load = "25";
    e.fcu = "240";
    ScriptedPrompt prompt = Answers({"3.0", "0.3"});
    ASSERT_EQ(ComputeSingleFooting(p, e, prompt).End, SingleFootingEnd::Designed);
    const SingleFootingForm again = LoadSingleFooting(p);
    // The load comes back as the stored 25, but fc' comes back as the default 173. The materials
    // typed are used for the one design and not stored.
    EXPECT_EQ(again.Load, "25.00");
    EXPECT_EQ(again.fcu, "173");
}

// A Compute with a bearing of 4.5 and a cover of 0.1 typed, beside a committed frame
// design: what it leaves of the frame's design and of the shared settings.
struct ComputeEnd {
    const char* name;
    const char* load;
    const char* bearing;
    const char* side;   // the answers of the side and depth boxes; null cancels,
    const char* depth;  // and no box is answered when the side is null
    SingleFootingEnd end;
};
void PrintTo(const ComputeEnd& c, std::ostream* os) { *os << c.name; }

class SingleFootingBesideTheFrame : public ::testing::TestWithParam<ComputeEnd> {};

TEST_P(SingleFootingBesideTheFrame, StoresOnlyItsBearingAndTheSharedCover) {
    const ComputeEnd& c = GetParam();
    Project p = dorvek::test::HandWorkedFrame();
    p.change([&](Model& m) { m.Parameters.ColMainType = kBarRB; });
    SpreadDesignOutcome o = DesignSpreadFootings(p, InitialDesign(p), true);
    ASSERT_EQ(o.End, SpreadDesignEnd::Designed);
    CommitSpreadFootings(p, std::move(o.Design));
    SingleFootingEntry e = EntryAsOpened(p);
    const Project before = p;
    e.Load = c.load;
    e.Bearing = c.bearing;
    e.Cover = "0.1";
    ScriptedPrompt prompt = c.side ? Answers({c.side, c.depth}) : ScriptedPrompt();
    EXPECT_EQ(ComputeSingleFooting(p, e, prompt).End, c.end);
    // A design that ran to its checks keeps its bearing, and its cover is what the next
    // footing window shows; nothing else of the frame's settings or design changes.
    FootingSettings expected = before.session().Footing;
    // Only an end that reached the checks (Designed or CheckFailed) stores the typed bearing 4.5
    // as AllowableBearingSingle and the cover 0.1 as the shared FootingCover.
    if (c.end == SingleFootingEnd::Designed || c.end == SingleFootingEnd::CheckFailed) {
        expected.AllowableBearingSingle = 4.5f;
        expected.FootingCover = 0.1f;
    }
    EXPECT_EQ(p.session().Footing, expected);
    // The committed frame design and its done flag must survive every ending.
    EXPECT_EQ(p.results().SpreadFootings, before.results().SpreadFootings);
    EXPECT_EQ(p.results().FootingDoneFlag, before.results().FootingDoneFlag);
}

// Side 1.8 with depth 0.10 ends in CheckFailed, and so does depth 0.9. Cancel happens in the depth
// box. The failing load never reaches a box, so no answers are scripted for it.
INSTANTIATE_TEST_SUITE_P(
    Ends, SingleFootingBesideTheFrame,
    ::testing::Values(ComputeEnd{"Designed", "10", "4.5", "1.8", "0.15", SingleFootingEnd::Designed},
                      ComputeEnd{"BendingFails", "10", "4.5", "1.8", "0.10", SingleFootingEnd::CheckFailed},
                      ComputeEnd{"BearingFails", "10", "4.5", "1.8", "0.9", SingleFootingEnd::CheckFailed},
                      ComputeEnd{"Cancelled", "10", "4.5", "1.8", nullptr, SingleFootingEnd::Cancelled},
                      ComputeEnd{"ArithmeticFails", "3e38", "0.001", nullptr, nullptr, SingleFootingEnd::Failed}),
    [](const ::testing::TestParamInfo<ComputeEnd>& i) { return i.param.name; });

TEST(SingleFootingDesign, KeepsTheBarsItWasDesignedWith) {
    Project p = FreshProject();
    SingleFootingEntry e = EntryAsOpened(p);
    e.LongBarType = kBarDB;
    e.LongBarDia = 16;
    ScriptedPrompt prompt = Answers({"1.8", "0.15"});
    ASSERT_EQ(ComputeSingleFooting(p, e, prompt).End, SingleFootingEnd::Designed);
    // Changing the session's kind and diameter afterwards must not reach the detail, which reads
    // the bars from the stored result.
    p.session().Footing.FootLongBarDia = 25;  // a later window
    p.session().Footing.FootLongBarType = kBarRB;
    const FootingDetail f = SingleFootingDetail(p.session().SingleFooting.Result);
    // At side 1.8, six 16 mm deformed bars are drawn along X, written in the figure's "count -
    // kind dia mm" form.
    EXPECT_EQ(FootingBarNote(f.BarsX, f.LongBarType, f.LongBarDia), "6 - DB 16 mm");
}

// The frame's rules of one footing and the designer give the same footing for the same
// constants, side and depth.
TEST(SingleFootingDesign, SameFootingAsTheFrameDesign) {
    // One 0.3 m square column with load 30, a bearing of 6 and a 0.075 m cover. Round 12 mm
    // footing bars are set before the sizing is made.
    Project frame = dorvek::test::SpreadFootingFrame({{30, 0.3f, 0.3f}}, 6, 0.075f);
    frame.session().Footing.FootLongBarType = frame.session().Footing.FootShortBarType = kBarRB;
    frame.session().Footing.FootLongBarDia = frame.session().Footing.FootShortBarDia = 12;
    SpreadFootingSizing sizing = InitialDesign(frame);
    const SpreadDesignOutcome designed = DesignSpreadFootings(frame, sizing, false);
    ASSERT_EQ(designed.End, SpreadDesignEnd::Designed);
    const GroundFootingResult& f = designed.Design.GroundFootingResults[1];

    Project p = FreshProject();
    SingleFootingEntry e = EntryAsOpened(p);
    e.Load = "30";
    e.Bearing = "6";
    e.ColumnX = e.ColumnY = "0.3";
    e.Cover = "0.075";
    // The frame's material as the designer's.
    const ParameterBlock& b = frame.model().Parameters;
    // The frame's material is written as text in the form's own formats, so the designer parses
    // back the values the frame used.
    e.w = formatFixed(b.w, 3);
    e.fcu = numberText(b.fcu);
    e.fyRB = numberText(b.fyRB);
    e.fyDB = numberText(b.fyDB);
    e.CF = formatFixed(b.CF, 3);
    e.SF = formatFixed(b.SF, 2);
    ScriptedPrompt prompt = Answers({"", ""});
    // The frame's side and depth are answered at two and one decimals. The exact comparisons below
    // hold only when those texts read back to the frame's B and D.
    prompt.inputAnswers = {formatFixed(f.B, 2), formatFixed(f.D, 1)};
    const SingleFootingOutcome o = ComputeSingleFooting(p, e, prompt);
    ASSERT_EQ(o.End, SingleFootingEnd::Designed);
    const SingleFootingResult& r = o.Result;
    EXPECT_EQ(r.SideX, f.B);
    EXPECT_EQ(r.Thickness, f.T);
    EXPECT_EQ(r.DesignLoad, f.DesignLoad);
    EXPECT_EQ(r.SoilPressure, f.Q);
    EXPECT_EQ(r.Mx, f.Mx);
    EXPECT_EQ(r.My, f.My);
    EXPECT_EQ(r.MRx, f.MRx);
    EXPECT_EQ(r.BondShearX, f.BondShearX);
    EXPECT_EQ(r.ShearStressX, f.ShearStressX);
    EXPECT_EQ(r.PunchStress, f.PunchStress);
    EXPECT_EQ(r.Asx, f.Asx);
    EXPECT_EQ(r.Asy, f.Asy);
    EXPECT_EQ(r.ux, f.ux);
    EXPECT_EQ(r.Sox, f.Sox);
    EXPECT_EQ(r.nX, f.nX);
    EXPECT_EQ(r.nY, f.nY);
    // vcb is compared with the frame's run constants because the frame's record takes them from
    // the run.
    EXPECT_EQ(r.vcb, frame.results().Design.vcb);
}
