/*
 * Builds the node editor's table over nodes 1..NodeCount: a node number column, then X and Y
 * coordinates held as 32-bit reals and shown with two decimals.
 */
#include "editors/nodeeditor.h"

namespace dorvek {

TableEditorSetup NodeEditorSetup() {
    TableEditorSetup s;
    s.HeaderAlignment = kAlignCenterCenter;  // this grid centres its headers like its data
    s.Count = [](const Project& p) { return p.model().Heading.NodeCount; };
    s.Columns = {
        NumberColumn("จุดต่อที่", 800),
        SingleColumn("พิกัด X (m)", 1000, 2, [](auto& m, int i) -> auto& { return m.Nodes[i].X; }),
        SingleColumn("พิกัด Y ( m )", 1000, 2, [](auto& m, int i) -> auto& { return m.Nodes[i].Y; }),
    };
    return s;
}

}  // namespace dorvek
