#pragma once
// Beam-line tables built by hand, in the state the load takedown hands them to the
// beam analysis: node chains, statuses, segment loads, column point loads in NodeLoad,
// spans and overhangs, supports with empty reactions, design tables sized.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "model/project.h"

namespace dorvek::testing {

class BeamFloor {
public:
    // A plan node at (x, y), m; the same position gives the same node.
    int node(float x, float y) {
        auto [it, added] = ids_.try_emplace({x, y}, static_cast<int>(coords_.size()) + 1);
        if (added) {
            coords_.push_back({x, y});
            pointLoads_.push_back(0);
            columns_.push_back(false);
        }
        return it->second;
    }
    // A further node at a position that may already hold one.
    int newNode(float x, float y) {
        coords_.push_back({x, y});
        pointLoads_.push_back(0);
        columns_.push_back(false);
        return static_cast<int>(coords_.size());
    }
    void pointLoad(int node, float t) { pointLoads_[node - 1] = t; }

    // A beam line through `nodes` in order, with the status of every position
    // (0 free, 1 column, 2 rests on the crossing line, 3 carries it) and the uniform
    // load of every segment, t/m. Returns the line number.
    int line(std::vector<int> nodes, std::vector<int16_t> statuses, std::vector<float> segLoads) {
        for (std::size_t k = 0; k < nodes.size(); ++k)
            if (statuses[k] == 1) columns_[nodes[k] - 1] = true;
        lines_.push_back({std::move(nodes), std::move(statuses), std::move(segLoads)});
        return static_cast<int>(lines_.size());
    }

    // A line along X at height y through positions xs.
    int lineAlongX(const std::vector<float>& xs, std::vector<int16_t> statuses,
                   std::vector<float> segLoads, float y = 0) {
        std::vector<int> nodes;
        for (float x : xs) nodes.push_back(node(x, y));
        return line(std::move(nodes), std::move(statuses), std::move(segLoads));
    }

    // The project with every table filled.
    Project finish() const {
        Project p;
        const int nodeCount = static_cast<int>(coords_.size());
        const int beams = static_cast<int>(lines_.size());
        p.Heading.NodeCount = static_cast<int16_t>(nodeCount);
        p.Heading.NodeRecordCount = static_cast<int16_t>(nodeCount);
        p.Heading.BeamCount = static_cast<int16_t>(beams);
        p.Heading.BeamSecTypeCount = 1;
        p.Heading.ColSecTypeCount = 1;
        AllocateModelTables(p);
        for (int n = 1; n <= nodeCount; ++n) {
            p.Nodes[n] = coords_[n - 1];
            p.NodeRecords[n] = {coords_[n - 1].X, coords_[n - 1].Y, pointLoads_[n - 1],
                                static_cast<uint8_t>(columns_[n - 1] ? 1 : 0), 1};
        }
        p.BeamSectionTypes[1] = {0.20f, 0.40f, 0.03f, 0.03f};
        p.ColumnSectionTypes[1] = {0.30f, 0.30f, 0, 0, 0, 0.03f};

        auto& res = p.Results;
        res.BeamLines.reset(beams);
        res.BeamAnalysisResults.reset(beams);
        res.BeamDesignResults.reset(beams);
        res.BeamReactions.reset(beams);
        for (int i = 1; i <= beams; ++i) {
            const LineInput& s = lines_[i - 1];
            const int n = static_cast<int>(s.nodes.size());
            p.Beams[i].SectionCount = 1;
            p.Beams[i].Node[0] = static_cast<int16_t>(s.nodes.front());
            p.Beams[i].Node[1] = static_cast<int16_t>(s.nodes.back());
            p.Beams[i].SecType[1] = 1;

            BeamLine& bl = res.BeamLines[i];
            bl.NodeCount = static_cast<int16_t>(n);
            bl.SegmentCount = static_cast<int16_t>(n - 1);
            bl.NodeNo.reset(n);
            bl.Coords.reset(n);
            bl.NodeStatus.reset(n);
            bl.NodeLoad.reset(n);
            bl.SegLoad.reset(n - 1);
            for (int k = 1; k <= n; ++k) {
                const int node = s.nodes[k - 1];
                bl.NodeNo[k] = static_cast<int16_t>(node);
                bl.Coords[k] = coords_[node - 1];
                bl.NodeStatus[k] = s.statuses[k - 1];
                if (s.statuses[k - 1] == 1) bl.NodeLoad[k] = pointLoads_[node - 1];
            }
            for (int k = 1; k < n; ++k) bl.SegLoad[k] = s.segLoads[k - 1];
            bl.Vertical = bl.Coords[1].X == bl.Coords[n].X;
            auto along = [&](int k) { return bl.Vertical ? bl.Coords[k].Y : bl.Coords[k].X; };
            auto isSupport = [&](int k) { return bl.NodeStatus[k] == 1 || bl.NodeStatus[k] == 2; };

            BeamAnalysisResult& r = res.BeamAnalysisResults[i];
            r.LeftOverhang = !isSupport(1);
            r.RightOverhang = !isSupport(n);
            int supports = 0;
            for (int k = 1; k <= n; ++k) supports += isSupport(k) ? 1 : 0;
            const int spans = supports - 1;
            r.SpanCount = static_cast<int16_t>(spans);
            for (Table<float>* t : {&r.SpanLength, &r.MLeft, &r.MRight, &r.MMax, &r.VLeft, &r.VRight})
                t->reset(spans + 1);
            r.XMax.reset(spans);
            float b = along(1);
            int m = r.LeftOverhang ? 0 : 1;
            for (int k = 2; k <= n - 1; ++k)
                if (isSupport(k)) {
                    r.SpanLength[m] = along(k) - b;
                    b = along(k);
                    ++m;
                }
            r.SpanLength[m] = along(n) - b;

            BeamDesignResult& d = res.BeamDesignResults[i];
            d.SpanCount = static_cast<int16_t>(spans);
            for (Table<float>* t : {&d.AsBotLeft, &d.AsTopLeft, &d.AsBotRight, &d.AsTopRight,
                                    &d.AsBotMid, &d.AsTopMid, &d.StirLeft6, &d.StirLeft9,
                                    &d.StirLeft12, &d.StirRight6, &d.StirRight9, &d.StirRight12})
                t->reset(spans + 1);

            BeamSupports& sup = res.BeamReactions[i];
            sup.SupportCount = static_cast<int16_t>(supports);
            sup.SupportNode.reset(supports);
            sup.SupportStatus.reset(supports);
            sup.Reaction.reset(supports);
            int slot = 0;
            for (int k = 1; k <= n; ++k)
                if (isSupport(k)) {
                    ++slot;
                    sup.SupportNode[slot] = bl.NodeNo[k];
                    sup.SupportStatus[slot] = bl.NodeStatus[k];
                }
        }
        return p;
    }

private:
    struct LineInput {
        std::vector<int> nodes;
        std::vector<int16_t> statuses;
        std::vector<float> segLoads;
    };
    std::map<std::pair<float, float>, int> ids_;
    std::vector<NodeCoord> coords_;
    std::vector<float> pointLoads_;
    std::vector<bool> columns_;
    std::vector<LineInput> lines_;
};

// Three single-span lines in a chain, all under 1 t/m: line 3 (y = 4, x 6..12) rests
// on line 2 at (6, 4); line 2 (x = 6, y 0..8) rests on line 1 at (6, 0); line 1
// (y = 0, x 0..12) stands on columns at both ends. Columns also at (6, 8) and (12, 4).
// Reactions: line 3 gives 3 t at (6, 4); line 2 carries it at midspan and gives
// 4 + 1.5 = 5.5 t at each end; line 1 carries 5.5 t at midspan: 6 + 2.75 = 8.75 t at
// each column.
inline BeamFloor chainOfThree() {
    BeamFloor f;
    f.line({f.node(0, 0), f.node(6, 0), f.node(12, 0)}, {1, 3, 1}, {1, 1});
    f.line({f.node(6, 0), f.node(6, 4), f.node(6, 8)}, {2, 3, 1}, {1, 1});
    f.line({f.node(6, 4), f.node(12, 4)}, {2, 1}, {1});
    return f;
}

}  // namespace dorvek::testing
