/*
 * Fills the results grid of one beam line and supplies the texts and the beam choice around it.
 * FillBeamResults checks that the results are valid and that every per-segment analysis and design
 * table reaches the last segment before writing any cell, so a failure leaves the grid and text
 * untouched; it then writes three rows per segment. NextBeam and SelectBeam pick the line to show,
 * the second one through a Prompt.
 */
#include "results/beamtable.h"

#include <initializer_list>

#include "common/numtext.h"
#include "common/recordchoice.h"

namespace dorvek {

namespace {

// Every row is padded to this many cells, so cells left by an earlier beam are cleared.
constexpr int kColumns = 10;

std::string fixed3(float v) { return formatFixed(v, 3); }

// Every per-segment table reaches segment `last`.
template <class... Tables>
bool reach(int last, const Tables&... tables) {
    // A fold over &&: true only when every table's count is at least last.
    return ((tables.count() >= last) && ...);
}

// "0.20 x 0.40": the line's first section type; empty when the line or the type lies
// outside its table.
std::string sectionText(const Project& p, int beam) {
    if (beam > p.model().Beams.count()) return {};
    // Only the line's first section type, SecType[1], is shown, in the middle row of every
    // segment.
    const int16_t type = p.model().Beams[beam].SecType[1];
    if (type < 0 || type > p.model().BeamSectionTypes.count()) return {};
    const BeamSectionType& s = p.model().BeamSectionTypes[type];
    return formatFixed(s.Width, 2) + " x " + formatFixed(s.Depth, 2);
}

std::string overhangText(bool left, bool right) {
    if (left && right) return "ปลายยื่นทั้งสองด้าน";
    if (right) return "ปลายยื่นขวา";
    if (left) return "ปลายยื่นซ้าย";
    return {};
}

// Listed cells fill from column 0 and the rest of the ten are cleared; the middle row lists five
// cells, so its shear and stirrup cells come out empty.
void setRow(Grid& g, int row, std::initializer_list<std::string> cells) {
    int c = 0;
    for (const std::string& text : cells) g.setText(row, c++, text);
    for (; c < kColumns; ++c) g.setText(row, c, std::string());
    for (c = 0; c < kColumns; ++c) g.setAlignment(row, c, kAlignCenterCenter);
}

}  // namespace

Grid BeamResultsGrid() {
    // The rows come with each beam shown (setRow).
    return MakeGrid({{1200, "ช่วงที่"}, {1125, "ตำแหน่ง"}, {1200, "โมเมนต์ (T-m)"}, {1425, "As บน (sq.cm)"},
                     {1425, "As ล่าง (sq.cm)"}, {1150, "แรงเฉือน (T) "}, {900, "RB 6 (m)"}, {900, "RB 9 (m)"},
                     {900, "RB 12 (m) "}, {850, "หมายเหตุ"}},
                    0, kAlignCenterCenter, kAlignCenterCenter);
}

std::string BeamResultsCaption(int beam) { return "ผลลัพธ์ของคานหมายเลข " + numberText(beam); }

std::string BeamMainBarText(const Project& p) {
    const uint8_t kind = p.model().Parameters.BeamMainType;
    if (kind == kBarRB) return "เหล็กเสริมหลักใช้ชนิด RB";
    if (kind == kBarDB) return "เหล็กเสริมหลักใช้ชนิด DB";
    return "Main Beam";
}

bool FillBeamResults(const Project& p, int beam, Grid& grid, std::string& typeText) {
    const DesignTables& t = p.results();
    // These checks come before any write, which is what keeps grid and typeText untouched on
    // failure.
    if (!p.results().ResultsValid || beam < 1 || beam > p.model().Heading.BeamCount) return false;
    if (beam > t.BeamAnalysisResults.count() || beam > t.BeamDesignResults.count()) return false;
    const BeamAnalysisResult& a = t.BeamAnalysisResults[beam];
    const BeamDesignResult& d = t.BeamDesignResults[beam];
    if (a.SpanCount < 0) return false;
    // Segments: 0 the left overhang, 1..SpanCount the spans, SpanCount + 1 the right overhang.
    const int first = a.LeftOverhang ? 0 : 1;
    // Example: SpanCount 2 with a left overhang only gives first 0 and last 2, three segments, and
    // so 3 x 3 + 1 = 10 rows.
    const int last = a.RightOverhang ? a.SpanCount + 1 : a.SpanCount;
    if (!reach(last, a.SpanLength, a.MLeft, a.MRight, a.MMax, a.VLeft, a.VRight) ||
        !reach(last, d.AsTopLeft, d.AsBotLeft, d.AsTopMid, d.AsBotMid, d.AsTopRight, d.AsBotRight, d.StirLeft6,
               d.StirLeft9, d.StirLeft12, d.StirRight6, d.StirRight9, d.StirRight12))
        return false;

    const std::string section = sectionText(p, beam);
    grid.setRows(3 * (last - first + 1) + 1);
    int k = 0;
    for (int j = first; j <= last; ++j) {
        // k numbers the segments from 1 whatever first is; segment k takes rows 3k-2 to 3k, below
        // the header row.
        ++k;
        // Segment 0 is the left overhang, whose left end is named as an end rather than a support.
        setRow(grid, 3 * k - 2,
               {numberText(k), j == 0 ? "ปลายซ้าย" : "ที่รองรับซ้าย", fixed3(a.MLeft[j]), fixed3(d.AsTopLeft[j]),
                fixed3(d.AsBotLeft[j]), fixed3(a.VLeft[j]), fixed3(d.StirLeft6[j]), fixed3(d.StirLeft9[j]),
                fixed3(d.StirLeft12[j])});
        setRow(grid, 3 * k - 1,
               {section, "ที่ V = 0 ", fixed3(a.MMax[j]), fixed3(d.AsTopMid[j]), fixed3(d.AsBotMid[j])});
        // j reaches SpanCount + 1 only with a right overhang, since last stops at SpanCount
        // otherwise.
        setRow(grid, 3 * k,
               {formatFixed(a.SpanLength[j], 2) + "  m", j == a.SpanCount + 1 ? "ปลายขวา" : "ที่รองรับขวา",
                fixed3(a.MRight[j]), fixed3(d.AsTopRight[j]), fixed3(d.AsBotRight[j]), fixed3(a.VRight[j]),
                fixed3(d.StirRight6[j]), fixed3(d.StirRight9[j]), fixed3(d.StirRight12[j])});
    }
    const std::string overhangs = overhangText(a.LeftOverhang, a.RightOverhang);
    // Exactly one span gives the single-span text; any other count, 0 included, gives the
    // continuous text with the count.
    typeText = a.SpanCount == 1 ? "คานช่วงเดียว " + overhangs
                                : "คานต่อเนื่อง " + numberText(a.SpanCount) + " ช่วง " + overhangs;
    return true;
}

int16_t NextBeam(const Project& p, int16_t current) { return FollowingRecord(current, p.model().Heading.BeamCount); }

std::optional<int16_t> SelectBeam(const Project& p, Prompt& prompt, int16_t current) {
    const int count = p.model().Heading.BeamCount;
    const std::optional<std::string> answer = prompt.input(
        kSelectBeamPrompt + numberText(count), kSelectBeamTitle, numberText(FollowingRecord(current, count)));
    // Cancel and an empty answer keep the line shown without a word.
    if (!answer || answer->find_first_not_of(" \t") == std::string::npos) return std::nullopt;
    const std::optional<int16_t> beam = AnsweredNumber(answer);
    // An answer AnsweredNumber rejects, or a number outside 1..BeamCount, shows the error and
    // keeps the line shown.
    if (!beam || *beam < 1 || *beam > count) {
        prompt.message(kMsgBadInput, kTitleError, MsgIcon::Critical);
        return std::nullopt;
    }
    return beam;
}

}  // namespace dorvek
