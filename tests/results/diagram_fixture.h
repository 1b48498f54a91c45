#pragma once
// Analysed beam lines written straight into the run's tables, with end values worked by
// hand, for the diagram tests: the diagrams read nothing else, so a fixture shows what
// they draw from exactly the values given.
#include <cstdint>
#include <vector>

#include "model/project.h"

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
    Project p;
    int nodes = 0;
    for (const FixtureLine& l : lines) nodes += static_cast<int>(l.nodes.size());
    p.Heading.NodeCount = static_cast<int16_t>(nodes);
    p.Heading.NodeRecordCount = static_cast<int16_t>(nodes);
    p.Heading.BeamCount = static_cast<int16_t>(lines.size());
    p.Nodes.reset(nodes);
    p.NodeRecords.reset(nodes);
    auto& r = p.Results;
    const int count = static_cast<int>(lines.size());
    r.BeamLines.reset(count);
    r.BeamAnalysisResults.reset(count);
    r.BeamReactions.reset(count);

    int16_t next = 0;
    for (int i = 1; i <= count; ++i) {
        const FixtureLine& f = lines[static_cast<std::size_t>(i - 1)];
        const int n = static_cast<int>(f.nodes.size());
        BeamLine& bl = r.BeamLines[i];
        bl.NodeCount = static_cast<int16_t>(n);
        bl.SegmentCount = static_cast<int16_t>(n - 1);
        bl.Vertical = f.alongY;
        bl.NodeNo.reset(n);
        bl.Coords.reset(n);
        bl.NodeStatus.reset(n);
        bl.NodeLoad.reset(n);
        bl.SegLoad.reset(n - 1);
        std::vector<int16_t> supports;
        for (int k = 1; k <= n; ++k) {
            const FixtureNode& node = f.nodes[static_cast<std::size_t>(k - 1)];
            const int16_t no = ++next;
            const float across = static_cast<float>(i);
            const NodeCoord c = f.alongY ? NodeCoord{across, node.at} : NodeCoord{node.at, across};
            p.Nodes[no] = c;
            p.NodeRecords[no].X = c.X;
            p.NodeRecords[no].Y = c.Y;
            p.NodeRecords[no].PointLoad = node.pointLoad;
            bl.NodeNo[k] = no;
            bl.Coords[k] = c;
            bl.NodeStatus[k] = node.status;
            // As the run leaves it: a column's own load, or what a carrying node carries.
            bl.NodeLoad[k] = node.status == kStatusColumn ? node.pointLoad : node.carried;
            if (node.status == kStatusColumn || node.status == kStatusRests) supports.push_back(no);
        }
        for (int k = 1; k < n; ++k) bl.SegLoad[k] = f.segLoads[static_cast<std::size_t>(k - 1)];

        BeamSupports& sup = r.BeamReactions[i];
        sup.SupportCount = static_cast<int16_t>(supports.size());
        sup.SupportNode.reset(sup.SupportCount);
        sup.SupportStatus.reset(sup.SupportCount);
        sup.Reaction.reset(sup.SupportCount);
        for (std::size_t k = 0; k < supports.size(); ++k) sup.SupportNode[static_cast<int>(k) + 1] = supports[k];

        BeamAnalysisResult& a = r.BeamAnalysisResults[i];
        a.SpanCount = static_cast<int16_t>(sup.SupportCount - 1);
        a.LeftOverhang = !(f.nodes.front().status == kStatusColumn || f.nodes.front().status == kStatusRests);
        a.RightOverhang = !(f.nodes.back().status == kStatusColumn || f.nodes.back().status == kStatusRests);
        auto fill = [](Table<float>& t, const std::vector<float>& v, int last) {
            t.reset(last);
            for (int e = 0; e <= last && e < static_cast<int>(v.size()); ++e) t[e] = v[static_cast<std::size_t>(e)];
        };
        const int last = a.SpanCount + 1;
        fill(a.SpanLength, f.spanLength, last);
        fill(a.MLeft, f.mLeft, last);
        fill(a.MRight, f.mRight, last);
        fill(a.MMax, f.mMax, last);
        fill(a.XMax, f.xMax, a.SpanCount);
        fill(a.VLeft, f.vLeft, last);
        fill(a.VRight, f.vRight, last);
        a.Analysed = true;
    }
    p.ResultsValid = true;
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
