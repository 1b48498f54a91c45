#pragma once
// Small result tables for the tests of the result windows: filled by hand, not by a run,
// so that each figure a table shows can be told from every other.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/grid.h"
#include "common/scripted_prompt.h"
#include "model/project.h"

namespace dorvek::test {

// The texts of one grid row, column 0 first.
inline std::vector<std::string> RowTexts(const Grid& g, int row) {
    std::vector<std::string> out;
    for (int c = 0; c < g.cols(); ++c) out.push_back(g.text(row, c));
    return out;
}

// A Select of a result window asked `text` under `title`, proposing `proposed`; then
// either the bad-input message or nothing more.
inline void ExpectSelectAsked(const ScriptedPrompt& prompt, const char* text, const char* title,
                              const char* proposed, bool message) {
    ASSERT_GE(prompt.asked.size(), 1u);
    EXPECT_EQ(prompt.asked[0].text, text);
    EXPECT_EQ(prompt.asked[0].title, title);
    EXPECT_EQ(prompt.asked[0].defaultText, proposed);
    if (message) {
        ASSERT_EQ(prompt.asked.size(), 2u);
        EXPECT_EQ(prompt.asked[1].text, "การป้อนข้อมูลผิดพลาด กรุณาตรวจสอบอีกครั้ง");
        EXPECT_EQ(prompt.asked[1].title, "เกิดข้อผิดพลาด");
        EXPECT_EQ(prompt.asked[1].icon, MsgIcon::Critical);
    } else {
        EXPECT_EQ(prompt.asked.size(), 1u);
    }
}

// Slabs of the given kinds with valid results: RB 9 mm bars, cover 0.025 m; every
// cast-in-place slab 4 x 5 m, t 0.12 m, with six distinct steel areas 1.1, 2.2, ... 6.6
// sq.cm and spacings 0.101 ... 0.106 m, stored elements 1..6.
inline Project SlabResultsProject(const std::vector<uint8_t>& kinds) {
    Project p;
    p.change([&](Model& m) {
        m.Heading.SlabCount = static_cast<int16_t>(kinds.size());
        m.Slabs.reset(m.Heading.SlabCount);
        for (int i = 1; i <= m.Heading.SlabCount; ++i) m.Slabs[i].SlabKind = kinds[static_cast<std::size_t>(i) - 1];
        m.Parameters.SlabMainType = kBarRB;
        m.Parameters.SlabMainDia = 9;
        m.Parameters.Cover = 0.025f;
    });
    p.results().SlabResults.reset(p.model().Heading.SlabCount);
    for (int i = 1; i <= p.model().Heading.SlabCount; ++i) {
        SlabResult& r = p.results().SlabResults[i];
        r.Load = 0.838f;
        if (p.model().Slabs[i].SlabKind != kSlabCastInPlace) continue;
        r.LengthX = 4;
        r.LengthY = 5;
        r.Thickness = 0.12f;
        r.EdgeCase = "ช่วงพื้นภายใน";
        r.SpanType = "สองทาง  ";
        for (int e = 1; e <= 6; ++e) {
            r.As[e] = 1.1f * static_cast<float>(e);
            r.Spacing[e] = 0.1f + 0.001f * static_cast<float>(e);
        }
    }
    p.results().ResultsValid = true;
    return p;
}

}  // namespace dorvek::test

namespace dorvek::test {

// Beam results of one line with `spans` spans and the overhangs asked for. Each figure
// tells its table and segment j apart: SpanLength 1.5 + j, MLeft -(j + 0.25), MMax
// j + 0.75, MRight -(j + 0.5), VLeft 2j + 0.125, VRight -(2j + 0.375); the steel areas
// 1..6 + j / 100 (top left, bottom left, top mid, bottom mid, top right, bottom right);
// the stirrups 0.1, 0.2, 0.3 (left) and 0.4, 0.5, 0.6 (right) + j / 100.
inline void SetBeamResults(Project& p, int beam, int spans, bool left, bool right) {
    BeamAnalysisResult& a = p.results().BeamAnalysisResults[beam];
    BeamDesignResult& d = p.results().BeamDesignResults[beam];
    a.SpanCount = d.SpanCount = static_cast<int16_t>(spans);
    a.LeftOverhang = left;
    a.RightOverhang = right;
    for (Table<float>* t : {&a.SpanLength, &a.MLeft, &a.MRight, &a.MMax, &a.XMax, &a.VLeft, &a.VRight, &d.AsBotLeft,
                            &d.AsTopLeft, &d.AsBotRight, &d.AsTopRight, &d.AsBotMid, &d.AsTopMid, &d.StirLeft6,
                            &d.StirLeft9, &d.StirLeft12, &d.StirRight6, &d.StirRight9, &d.StirRight12})
        t->reset(spans + 1);
    for (int j = 0; j <= spans + 1; ++j) {
        const float f = static_cast<float>(j);
        a.SpanLength[j] = 1.5f + f;
        a.MLeft[j] = -(f + 0.25f);
        a.MMax[j] = f + 0.75f;
        a.MRight[j] = -(f + 0.5f);
        a.VLeft[j] = 2 * f + 0.125f;
        a.VRight[j] = -(2 * f + 0.375f);
        const float c = f / 100;
        d.AsTopLeft[j] = 1 + c;
        d.AsBotLeft[j] = 2 + c;
        d.AsTopMid[j] = 3 + c;
        d.AsBotMid[j] = 4 + c;
        d.AsTopRight[j] = 5 + c;
        d.AsBotRight[j] = 6 + c;
        d.StirLeft6[j] = 0.1f + c;
        d.StirLeft9[j] = 0.2f + c;
        d.StirLeft12[j] = 0.3f + c;
        d.StirRight6[j] = 0.4f + c;
        d.StirRight9[j] = 0.5f + c;
        d.StirRight12[j] = 0.6f + c;
    }
}

// Three beam lines on section type 1 (0.20 x 0.40 m), main bars RB: line 1 one span
// without overhangs, line 2 three spans with both overhangs, line 3 two spans with a
// right overhang. Results valid.
inline Project ThreeBeamLines() {
    Project p;
    p.change([&](Model& m) {
        m.Parameters.BeamMainType = kBarRB;
        m.Heading.BeamCount = 3;
        m.Beams.reset(3);
        m.Heading.BeamSecTypeCount = 1;
        m.BeamSectionTypes.reset(1);
        m.BeamSectionTypes[1] = {0.20f, 0.40f, 0.03f, 0.03f};
        for (int b = 1; b <= 3; ++b) m.Beams[b].SecType[1] = 1;
    });
    p.results().BeamAnalysisResults.reset(3);
    p.results().BeamDesignResults.reset(3);
    SetBeamResults(p, 1, 1, false, false);
    SetBeamResults(p, 2, 3, true, true);
    SetBeamResults(p, 3, 2, false, true);
    p.results().ResultsValid = true;
    return p;
}

}  // namespace dorvek::test
