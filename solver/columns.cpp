#include "solver/columns.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/checked.h"
#include "common/runerror.h"
#include "solver/beamline_geometry.h"
#include "solver/stages.h"

namespace dorvek {

namespace {

// Main-bar sizes in the order of the result fields, with their areas (22/7 for pi) and
// the 16-diameter limit of the tie spacing.
struct BarSize {
    int mm;
    float area;     // sq.cm
    float sixteen;  // m
    bool round;     // designed for round bars
    bool deformed;  // designed for deformed bars
};

float barArea(int mm) { return f32((22.0 / 7.0) * ((mm / 10.0) * (mm / 10.0)) / 4.0); }

const BarSize* barSizes() {
    static const BarSize sizes[6] = {
        {12, barArea(12), f32(0.192), true, true},  {15, barArea(15), f32(0.24), true, false},
        {16, barArea(16), f32(0.256), false, true}, {19, barArea(19), f32(0.304), true, false},
        {20, barArea(20), f32(0.32), false, true},  {25, barArea(25), f32(0.4), true, true},
    };
    return sizes;
}

}  // namespace

void FindLoadColumn(Project& p) {
    const int nodes = p.Heading.NodeCount;
    const int beams = p.Heading.BeamCount;
    int count = 0;
    for (int n = 1; n <= nodes; ++n)
        if (p.NodeRecords[n].Status == kNodeColumn) ++count;
    p.Results.ColumnCount = toInt16(count);
    auto& loads = p.Results.ColumnLoads;
    loads.reset(count);

    // Column number of each column node (0 for other nodes).
    std::vector<int> columnOf(static_cast<std::size_t>(nodes) + 1, 0);
    int c = 0;
    for (int n = 1; n <= nodes; ++n)
        if (p.NodeRecords[n].Status == kNodeColumn) {
            ++c;
            loads[c].Node = static_cast<int16_t>(n);
            columnOf[n] = c;
        }

    for (int i = 1; i <= beams; ++i) {
        const BeamSupports& sup = p.Results.BeamReactions[i];
        for (int k = 1; k <= sup.SupportCount; ++k) {
            if (sup.SupportStatus[k] != kStatusColumn) continue;
            const int node = sup.SupportNode[k];
            if (node < 1 || node > nodes || columnOf[node] == 0) continue;
            ColumnLoad& col = loads[columnOf[node]];
            col.Load = f32(double(sup.Reaction[k]) + col.Load);
        }
    }
    for (int n = 1; n <= nodes; ++n)
        if (columnOf[n] != 0) {
            ColumnLoad& col = loads[columnOf[n]];
            col.Load = f32(double(p.NodeRecords[n].PointLoad) + col.Load);
        }
}

void ColumnSolve(Project& p) {
    FindLoadColumn(p);
    const int count = p.Results.ColumnCount;
    auto& results = p.Results.ColumnResults;
    results.reset(count);
    for (int c = 1; c <= count; ++c) {
        results[c].Node = p.Results.ColumnLoads[c].Node;
        results[c].P = f32(double(p.Results.ColumnLoads[c].Load) * 1000.0);
    }

    const double fcu = p.Parameters.fcu;
    for (int c = 1; c <= count; ++c) {
        ColumnDesignResult& col = results[c];
        const int kind = p.Parameters.ColMainType;
        float fsc;
        if (kind == kBarRB)
            fsc = p.Results.Design.fsColRB;
        else if (kind == kBarDB)
            fsc = p.Results.Design.fsColDB;
        else
            raise(RunErrorKind::BadData, "column bar kind " + std::to_string(kind) + " is neither 1 nor 2");

        const ColumnSectionType& sec = p.ColumnSectionTypes[p.NodeRecords[col.Node].ColSecType];
        const float a = sec.SideA;
        const float b = sec.SideB;
        const float ag = f32(double(a) * b * 10000.0);
        const float asMin = f32(0.01 * ag);
        float as = f32(cdiv(double(col.P) - fcu * (0.2125 * ag), 0.85 * fsc));
        if (!(as >= asMin)) as = asMin;
        col.AsReq = as;

        // Least side, and the tie limits of 48 tie diameters.
        const float t = b >= a ? a : b;
        const float s6 = t > f32(0.288) ? f32(0.288) : t;
        const float s9 = t > f32(0.432) ? f32(0.432) : t;
        for (int z = 0; z < 6; ++z) {
            const BarSize& bar = barSizes()[z];
            if (!(kind == kBarRB ? bar.round : bar.deformed)) continue;
            const int entry = z + 1;
            int16_t bars = toInt16(std::floor(finite(double(as) / bar.area)) + 1);
            if (bars < 4) bars = 4;
            col.BarCount[entry] = bars;
            col.Pg[entry] = f32(cdiv(double(bars) * bar.area, ag));
            col.TieSpacing[entry] = s6 > bar.sixteen ? bar.sixteen : s6;
            col.TieSpacing[entry + 6] = s9 > bar.sixteen ? bar.sixteen : s9;
        }
    }
}

}  // namespace dorvek
