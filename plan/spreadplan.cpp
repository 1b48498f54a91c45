/*
 * Plots the committed spread-footing design over the plan. Each row takes its node, side and label
 * from the grouped column table or from the per-footing results, as Grouped chooses. It then draws
 * the node's filled square, the square outline centred on the node and the label.
 */
#include "plan/spreadplan.h"

#include <algorithm>
#include <string>

#include "plan/planshapes.h"

namespace dorvek {

void PlotGroundFooting(const Project& p, Surface& s) {
    const SpreadFootingDesign& d = p.results().SpreadFootings;
    if (!d.exists()) return;
    // The smallest of the column count and both tables bounds the rows, so neither table is read
    // past its end in either mode.
    const int rows = std::min({static_cast<int>(d.ColumnCount), d.GroundFootingColumns.count(),
                               d.GroundFootingResults.count()});
    for (int i = 1; i <= rows; ++i) {
        int16_t node;
        float side;
        const std::string* label;
        if (d.Grouped) {
            const GroundFootingColumn& c = d.GroundFootingColumns[i];
            node = c.Node, side = c.Side, label = &c.TypeName;
        } else {
            const GroundFootingResult& r = d.GroundFootingResults[i];
            node = r.Node, side = r.B, label = &r.Name;
        }
        // The node table may have shrunk since the design.
        if (node < 1 || !plan::nodeExists(p, node)) continue;
        const NodeCoord c = p.model().Nodes[node];
        // For example, side 1.2 gives an outline from X-0.6 to X+0.6, with the label from its
        // lower-right corner (X+0.6, Y-0.6), y being up.
        const double h = side / 2.0;
        plan::filledNodeSquare(s, c, Palette::Blue);
        s.box(c.X - h, c.Y + h, c.X + h, c.Y - h, Palette::Black);
        s.setTextColour(Palette::LightBlue);
        s.setFontSize(plan::kTextPoints);
        s.setCurrent(c.X + h, c.Y - h);
        s.text(*label);
    }
}

}  // namespace dorvek
