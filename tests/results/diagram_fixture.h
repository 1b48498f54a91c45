#pragma once
// Analysed beam lines: the lines built by the shared project builder, their supports and
// end values worked by hand written straight into the run's tables, for the diagram
// tests: the diagrams read nothing else, so a fixture shows what they draw from exactly
// the values given.
#include <cstdint>
#include <vector>

#include "model/project.h"
#include "tests/support/project_builder.h"

namespace dorvek::test {

struct FixtureNode {
    float at = 0;           // m along the line from its first node
    int16_t status = kStatusFree;
    float pointLoad = 0;    // t, the node's own
    float carried = 0;      // t, of the line resting on a carrying node (status 3)
};

// One line: its nodes in order, the load of every segment, and the results per entry
// (0 the left overhang, 1..SpanCount the spans, SpanCount + 1 the right overhang;
// xMax has no entry for the right overhang).
struct FixtureLine {
    std::vector<FixtureNode> nodes;
    std::vector<float> segLoads;  // t/m
    std::vector<float> spanLength, mLeft, mRight, mMax, xMax, vLeft, vRight;
    bool alongY = false;  // the line runs along Y (at X = 0), else along X (at Y = 0)
};

// Nodes are numbered along the lines, the first line first; every line lies on its own
// axis position (its index in metres across it).
inline Project DiagramProject(const std::vector<FixtureLine>& lines) {
    ProjectBuilder f;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const FixtureLine& l = lines[i];
        const float across = static_cast<float>(i + 1);
        std::vector<int> nodes;
        std::vector<int16_t> statuses;
        for (const FixtureNode& n : l.nodes) {
            nodes.push_back(l.alongY ? f.node(across, n.at) : f.node(n.at, across));
            f.pointLoad(nodes.back(), n.pointLoad);
            statuses.push_back(n.status);
        }
        f.line(std::move(nodes), std::move(statuses), l.segLoads);
    }
    Project p = f.build();

    auto& r = p.results();
    const int count = static_cast<int>(lines.size());
    r.BeamAnalysisResults.reset(count);
    r.BeamReactions.reset(count);
    for (int i = 1; i <= count; ++i) {
        const FixtureLine& l = lines[static_cast<std::size_t>(i - 1)];
        BeamLine& bl = r.BeamLines[i];
        bl.Vertical = l.alongY;
        std::vector<int16_t> supports;
        for (int k = 1; k <= bl.NodeCount; ++k) {
            const FixtureNode& node = l.nodes[static_cast<std::size_t>(k - 1)];
            // What a carrying node carries of the line resting on it, as the run leaves it.
            if (node.status == kStatusCarries) bl.NodeLoad[k] = node.carried;
            if (node.status == kStatusColumn || node.status == kStatusRests) supports.push_back(bl.NodeNo[k]);
        }

        BeamSupports& sup = r.BeamReactions[i];
        sup.SupportCount = static_cast<int16_t>(supports.size());
        sup.SupportNode.reset(sup.SupportCount);
        sup.SupportStatus.reset(sup.SupportCount);
        sup.Reaction.reset(sup.SupportCount);
        for (std::size_t k = 0; k < supports.size(); ++k) sup.SupportNode[static_cast<int>(k) + 1] = supports[k];

        BeamAnalysisResult& a = r.BeamAnalysisResults[i];
        a.SpanCount = static_cast<int16_t>(sup.SupportCount - 1);
        a.LeftOverhang = !(l.nodes.front().status == kStatusColumn || l.nodes.front().status == kStatusRests);
        a.RightOverhang = !(l.nodes.back().status == kStatusColumn || l.nodes.back().status == kStatusRests);
        auto fill = [](Table<float>& t, const std::vector<float>& v, int last) {
            t.reset(last);
            for (int e = 0; e <= last && e < static_cast<int>(v.size()); ++e) t[e] = v[static_cast<std::size_t>(e)];
        };
        const int last = a.SpanCount + 1;
        fill(a.SpanLength, l.spanLength, last);
        fill(a.MLeft, l.mLeft, last);
        fill(a.MRight, l.mRight, last);
        fill(a.MMax, l.mMax, last);
        fill(a.XMax, l.xMax, a.SpanCount);
        fill(a.VLeft, l.vLeft, last);
        fill(a.VRight, l.vRight, last);
        a.Analysed = true;
    }
    p.results().ResultsValid = true;
    return p;
}

// The hand-worked line: one span of 6 m between two columns with a free node at 3 m and
// 2 t/m on both segments: VLeft 6, VRight -6, MMax 9 at 3 m.
inline FixtureLine HandWorkedSpan() {
    FixtureLine l;
    l.nodes = {{0, kStatusColumn}, {3, kStatusFree}, {6, kStatusColumn}};
    l.segLoads = {2, 2};
    l.spanLength = {0, 6, 0};
    l.mLeft = {0, 0, 0};
    l.mRight = {0, 0, 0};
    l.mMax = {0, 9, 0};
    l.xMax = {0, 3};
    l.vLeft = {0, 6, 0};
    l.vRight = {0, -6, 0};
    return l;
}

}  // namespace dorvek::test
