/*
 * Gathers column loads from the beam-line support reactions and designs each column as a tied
 * working-stress section. FindLoadColumn numbers the column nodes in ascending node order and adds
 * into each the reactions of column-status supports standing on it, then its point load.
 * ColumnSolve calls it, copies each load into a result in kg, and works out the required steel. It
 * then gives bar counts, steel ratios and tie spacings for each bar size that suits the main-bar
 * kind.
 */
#include "solver/columns.h"

#include <cmath>
#include <string>
#include <vector>

#include "common/checked.h"
#include "common/runerror.h"
#include "model/references.h"
#include "solver/materials.h"
#include "solver/stages.h"

namespace dorvek {

namespace {

// Main-bar sizes in the order of the result fields, with their areas and the
// 16-diameter limit of the tie spacing.
struct BarSize {
    int mm;
    float area;     // sq.cm
    float sixteen;  // m
    bool round;     // designed for round bars
    bool deformed;  // designed for deformed bars
};

const BarSize* BarSizes() {
    // sixteen is 16 bar diameters in m: 16 x 12 mm = 0.192 m.
    static const BarSize sizes[6] = {
        {12, toSingle(BarArea(12)), toSingle(0.192), true, true},
        {15, toSingle(BarArea(15)), toSingle(0.24), true, false},
        {16, toSingle(BarArea(16)), toSingle(0.256), false, true},
        {19, toSingle(BarArea(19)), toSingle(0.304), true, false},
        {20, toSingle(BarArea(20)), toSingle(0.32), false, true},
        {25, toSingle(BarArea(25)), toSingle(0.4), true, true},
    };
    return sizes;
}

}  // namespace

void FindLoadColumn(Project& p) {
    const int nodes = p.model().Heading.NodeCount;
    const int beams = p.model().Heading.BeamCount;
    int count = 0;
    for (int n = 1; n <= nodes; ++n)
        if (p.model().NodeRecords[n].Status == kNodeColumn) ++count;
    p.results().ColumnCount = toInt16(count);
    auto& loads = p.results().ColumnLoads;
    loads.reset(count);

    // Column number of each column node (0 for other nodes).
    std::vector<int> columnOf(static_cast<std::size_t>(nodes) + 1, 0);
    int c = 0;
    for (int n = 1; n <= nodes; ++n)
        if (p.model().NodeRecords[n].Status == kNodeColumn) {
            ++c;
            loads[c].Node = static_cast<int16_t>(n);
            columnOf[n] = c;
        }

    for (int i = 1; i <= beams; ++i) {
        const BeamSupports& sup = p.results().BeamReactions[i];
        for (int k = 1; k <= sup.SupportCount; ++k) {
            if (sup.SupportStatus[k] != kStatusColumn) continue;
            const int node = sup.SupportNode[k];
            // A support naming a node out of range or a node that is not a column is skipped
            // rather than raising.
            if (node < 1 || node > nodes || columnOf[node] == 0) continue;
            ColumnLoad& col = loads[columnOf[node]];
            col.Load = toSingle(double(sup.Reaction[k]) + col.Load);
        }
    }
    // Point loads are added after every reaction, so each sum runs through the reactions in line
    // order and ends with the point load.
    for (int n = 1; n <= nodes; ++n)
        if (columnOf[n] != 0) {
            ColumnLoad& col = loads[columnOf[n]];
            col.Load = toSingle(double(p.model().NodeRecords[n].PointLoad) + col.Load);
        }
}

void ColumnSolve(Project& p) {
    FindLoadColumn(p);
    const int count = p.results().ColumnCount;
    auto& results = p.results().ColumnResults;
    results.reset(count);
    for (int c = 1; c <= count; ++c) {
        results[c].Node = p.results().ColumnLoads[c].Node;
        // t times 1000 gives kg, to match fc' in ksc and areas in sq.cm.
        results[c].P = toSingle(double(p.results().ColumnLoads[c].Load) * 1000.0);
    }

    const double fcu = p.model().Parameters.fcu;
    for (int c = 1; c <= count; ++c) {
        ColumnDesignResult& col = results[c];
        const int kind = p.model().Parameters.ColMainType;
        const float fsc = BarConstantsOfKind(p.results().Design, kind, "column").fsColumn;

        const ColumnSectionType& sec = NodeColumnSection(p, col.Node);
        const float a = sec.SideA;
        const float b = sec.SideB;
        const float ag = toSingle(double(a) * b * 10000.0);
        const float asMin = toSingle(0.01 * ag);
        // From P = 0.85 (0.25 fc' Ag + fs As), with 0.2125 = 0.85 x 0.25. Example: P 100000, fc'
        // 240, Ag 900, fsc 1200 gives (100000 - 45900) / 1020, about 53.0 sq.cm.
        float as = toSingle(cdiv(double(col.P) - fcu * (0.2125 * ag), 0.85 * fsc));
        // Written as a negated test, so a NaN result also falls back to the 1% minimum.
        if (!(as >= asMin)) as = asMin;
        col.AsReq = as;

        // Least side, and the tie limits of 48 tie diameters.
        const float t = b >= a ? a : b;
        // 48 tie diameters: 48 x 6 mm = 0.288 m and 48 x 9 mm = 0.432 m, each also capped by the
        // least side.
        const float s6 = t > toSingle(0.288) ? toSingle(0.288) : t;
        const float s9 = t > toSingle(0.432) ? toSingle(0.432) : t;
        for (int z = 0; z < 6; ++z) {
            const BarSize& bar = BarSizes()[z];
            // Sizes not designed for this bar kind are skipped, and their entries are not written.
            if (!(kind == kBarRB ? bar.round : bar.deformed)) continue;
            const int entry = z + 1;
            // One bar more than the floor of As over the bar area: a ratio of 10.8 gives 11 bars,
            // while 2.0 gives 3, raised to 4.
            int16_t bars = toInt16(std::floor(finite(double(as) / bar.area)) + 1);
            if (bars < 4) bars = 4;
            col.BarCount[entry] = bars;
            col.Pg[entry] = toSingle(cdiv(double(bars) * bar.area, ag));
            // Entries 1..6 hold the 6 mm tie spacing and 7..12 the 9 mm one, each the smaller of
            // its tie limit and 16 bar diameters.
            col.TieSpacing[entry] = s6 > bar.sixteen ? bar.sixteen : s6;
            col.TieSpacing[entry + 6] = s9 > bar.sixteen ? bar.sixteen : s9;
        }
    }
}

}  // namespace dorvek
