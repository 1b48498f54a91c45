/*
 * Builds the lines of one slab's step sheet, moves the shown slab number, and draws the lines.
 * SlabStepSheet checks the results and the slab number. It then gives precast lines, or it calls
 * ComputeSlabSteps and designLines for a cast-in-place slab. A RunError in that work leaves the
 * title and an error line, with the state Failed. SelectSlab builds the chosen slab's sheet only
 * to reject one that fails. DrawStepSheet places each label at x 0 and its text at fromCm, one
 * text height apart.
 */
#include "results/stepsheet.h"

#include <algorithm>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"
#include "common/recordchoice.h"
#include "results/slabpositions.h"
#include "results/slabsteps.h"
#include "solver/materials.h"

namespace dorvek {

namespace {

// Fixed-decimal shorthands for the sheet's 0, 2 and 3 digit numbers.
std::string f0(double v) { return formatFixed(v, 0); }
std::string f2(double v) { return formatFixed(v, 2); }
std::string f3(double v) { return formatFixed(v, 3); }

// Lines 3 to 38 of a cast-in-place slab.
void designLines(const Project& p, const SlabResult& r, const SlabRecord& slab, const SlabSteps& v,
                 std::vector<SheetLine>& out) {
    // An unlabelled line at x 0, which SheetLineText returns as its text alone.
    auto line = [&out](std::string text) { out.push_back({{}, 0, std::move(text), false}); };
    auto placed = [&out](std::string label, double fromCm, std::string text) {
        out.push_back({std::move(label), fromCm, std::move(text), false});
    };
    // The sheet numbers the positions #1..#6; the run keeps them in its own order.
    auto C = [&v](int n) { return v.C[SlabPositionElement(n)]; };

    const float t = r.Thickness;
    const double cover = p.model().Parameters.Cover;
    // The stored load times 1000 gives kg/sq.m with no decimals, e.g. 0.450 gives "450".
    const std::string w = f0(1000.0 * static_cast<double>(r.Load));  // kg/sq.m
    const std::string S = f2(v.S);

    line("แผ่นพื้นหล่อในที่ ใช้ความหนา = " + f2(t) + " m");
    // The shown subtraction uses the current cover, while the result is the d the steps computed.
    line("d = " + f3(t) + " - " + f3(cover) + " = " + f3(v.d) + " m");
    line({});
    line("S = " + S + " m, " + "L = " + f2(v.L) + " m");
    line("m = " + f2(v.m) + ", แผ่นพื้น" + r.SpanType);
    line({});
    line("ความต่อเนื่อง : " + r.EdgeCase);
    line("C1 = " + f3(C(1)) + ", C2 = " + f3(C(2)) + ", C3 = " + f3(C(3)));
    line("C4 = " + f3(C(4)) + ", C5 = " + f3(C(5)) + ", C6 = " + f3(C(6)));
    line("ดังนั้น Cmax = " + f3(v.Cmax));
    line({});
    line("นน.กระทำบนแผ่นพื้น (w) = นน.พื้น + นน.จร + นน.คงที่เพิ่มเติม");
    // The terms as the model holds them now; the total is the load the run stored.
    placed("w", 0.5,
           "= (" + f3(ConcreteSelfWeight(1, t)) + " + " + f3(slab.LiveLoad) + " + " + f3(slab.AddDeadLoad) +
               ")(1000)" + "  =  " + w + " kg/m^2");
    line({});
    line("ตรวจสอบความหนาแผ่นพื้น");
    placed("Mmax", 1.0, "= Cmax*w*S^2 = " + f3(v.Cmax) + " * " + w + " * " + S + "^2" + "  =  " + f3(v.Mmax) + " kg-m");
    // R is shown times 100, the strip width b in cm.
    placed("dreq", 1.0, "= sqrt(Mmax/(Rb)) = sqrt(" + f3(v.Mmax) + "/(" + f3(v.R) + " * 100))");
    // The run's own comparison, unrounded.
    placed({}, 1.0,
           v.DepthSuffices() ? "= " + f2(100 * v.dreq) + " cm  <  " + "d (" + f2(100 * v.d) + " cm)  OK"
                             : "= " + f2(100 * v.dreq) + " cm  >  d (" + f2(100 * v.d) + " cm)  ไม่ผ่าน");
    line({});
    line("ค่าโมเมนต์ที่ตำแหน่งต่างๆ (M = CwS^2)");
    // Top positions 1, 3, 4 and 6 carry "-", and bottom positions 2 and 5 carry "+".
    static constexpr const char* kMoment[] = {"-M1", "+M2", "-M3", "-M4", "+M5", "-M6"};
    for (int n = 1; n <= 6; ++n)
        placed(kMoment[n - 1], 1.0,
               "= " + f3(C(n)) + " * " + w + " * " + S + "^2" + "  =  " + f3(v.M[SlabPositionElement(n)]) + " kg-m");
    line({});
    line("ขนาดหน้าตัดเหล็ก ");
    const std::string asMin = f2(v.AsMin);
    // The minimum ratio text is 0.0025 for RB and 0.0020 for any other kind, and thickness is
    // given in cm: t 0.12 gives 12. The area shown, asMin, comes from the steps.
    line(std::string("[As  =  M/(fs*j*d)), แต่ต้องไม่น้อยกว่า ") +
         (p.model().Parameters.SlabMainType == kBarRB ? "0.0025bt = 0.0025*100*" : "0.0020bt = 0.0020*100*") +
         singleText(toSingle(100.0 * t)) + " = " + asMin + " cm^2]");
    line({});
    for (int n = 1; n <= 6; ++n) {
        const int e = SlabPositionElement(n);
        const std::string head = "As" + numberText(n) + " = " + f2(v.As[e]);
        // An area below the minimum is shown with the minimum used instead, e.g. "As1 = 1.80 <
        // 3.00" then the 3.00 used.
        line(v.As[e] >= v.AsMin ? head + " cm^2" : head + " < " + asMin + " ใช้ = " + asMin + " cm^2");
    }
}

// The single notice line with state RunFirst, shared by every case that has nothing to show.
StepSheet runFirst() { return {SheetState::RunFirst, {{{}, 0, kMsgRunFirst, false}}}; }

}  // namespace

StepSheet SlabStepSheet(const Project& p, int slab) {
    const DesignTables& t = p.results();
    // The slab must lie within SlabCount, Slabs and SlabResults at once.
    if (!p.results().ResultsValid || slab < 1 || slab > p.model().Heading.SlabCount || slab > p.model().Slabs.count() ||
        slab > t.SlabResults.count())
        return runFirst();
    const SlabRecord& s = p.model().Slabs[slab];
    StepSheet sheet;
    sheet.lines.push_back({{}, 0, "แผ่นพื้น S" + numberText(slab), true});
    sheet.lines.push_back({});
    // Precast sheet: the title, a blank line, the kind, and the direction when the kind has one.
    if (s.SlabKind != kSlabCastInPlace) {
        sheet.lines.push_back({{}, 0, kPrecastSlabText, false});
        if (const char* direction = PrecastDirectionText(s.SlabKind)) sheet.lines.push_back({{}, 0, direction, false});
        return sheet;
    }
    try {
        const std::optional<SlabSteps> steps = ComputeSlabSteps(p, slab);
        // A stored case that is none of the known ones gives the same notice as missing results.
        if (!steps) return runFirst();
        designLines(p, t.SlabResults[slab], s, *steps, sheet.lines);
    } catch (const RunError&) {
        sheet.state = SheetState::Failed;
        // Keeps only the title, dropping the blank line and any design lines already added.
        sheet.lines.resize(1);
        sheet.lines.push_back({{}, 0, kMsgBadInput, false});
    }
    return sheet;
}

StepSheet ActivatedStepSheet(const Project& p, int16_t& currentSlab) {
    const int count = p.model().Heading.SlabCount;
    // Clamps only with at least one slab, since std::clamp needs its low bound not above its high
    // one; with none, the number stays as it was.
    if (count >= 1) currentSlab = static_cast<int16_t>(std::clamp<int>(currentSlab, 1, count));
    return SlabStepSheet(p, currentSlab);
}

int16_t NextSlab(const Project& p, int16_t currentSlab) { return FollowingRecord(currentSlab, p.model().Heading.SlabCount); }

void SelectSlab(const Project& p, Prompt& prompt, int16_t& currentSlab) {
    const int count = p.model().Heading.SlabCount;
    const std::optional<int16_t> answer = ClampedRecord(prompt.input(
        kSelectSlabPrompt + numberText(count), kSelectSlabTitle, numberText(FollowingRecord(currentSlab, count))), count);
    // Slab 1 is the fallback for a missing answer.
    int16_t chosen = answer.value_or(1);
    // Building the sheet is the only way to learn whether this slab's steps fail.
    if (!answer || SlabStepSheet(p, chosen).state == SheetState::Failed) {
        prompt.message(kMsgBadInput, kTitleError, MsgIcon::Critical);
        chosen = 1;
    }
    currentSlab = chosen;
}

std::string SheetLineText(const SheetLine& line) {
    // Lines made by line() come back as their text; any label or offset gives label, tab, text.
    if (line.label.empty() && line.fromCm == 0) return line.text;
    return line.label + "\t" + line.text;
}

void DrawStepSheet(Surface& s, const StepSheet& sheet) {
    s.clear();
    s.setFontName("MS Sans Serif");
    s.setFontSize(9.75);
    // y is in the surface's world units and moves down by the height of "W" per line, empty lines
    // included.
    double y = s.worldTop();
    for (const SheetLine& line : sheet.lines) {
        // Set per line, so only the title line is bold; it is reset after the loop.
        s.setFontBold(line.bold);
        if (!line.label.empty()) s.textAt(0, y, line.label);
        if (!line.text.empty()) s.textAt(line.fromCm, y, line.text);
        y += s.textHeight("W");
    }
    s.setFontBold(false);
}

}  // namespace dorvek
