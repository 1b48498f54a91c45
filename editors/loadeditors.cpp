/*
 * Configures two load table editors and the step that prepares point loads. The wall-load table
 * covers the line loads and maps each fault to a message. The point-load table covers every node,
 * showing coordinates, status text and column section beside the editable point load.
 * PreparePointLoads sizes the node records to NodeCount and copies the node coordinates into them,
 * matching the row count the point-load table uses.
 */
#include "editors/loadeditors.h"

#include "model/rules.h"

namespace dorvek {

TableEditorSetup WallLoadEditorSetup() {
    TableEditorSetup s;
    s.Count = [](const Project& p) { return p.model().Heading.LineLoadCount; };
    s.Columns = {
        NumberColumn("จุดต่อที่", 1000),
        Int16Column("จุดต่อแรก", 1050, [](auto& m, int i) -> auto& { return m.LineLoads[i].FirstNode; }),
        Int16Column("จุดต่อปลาย", 1050, [](auto& m, int i) -> auto& { return m.LineLoads[i].EndNode; }),
        SingleColumn("น้ำหนัก (T/m)", 1500, 3, [](auto& m, int i) -> auto& { return m.LineLoads[i].Load; }),
    };
    s.Check = [](const Project& p, int i) -> std::optional<std::string> {
        // Each wall-load fault maps to one message; a value outside the switch falls through to no
        // message.
        switch (CheckWallLoad(p, p.model().LineLoads[i])) {
            case WallLoadFault::None: return std::nullopt;
            case WallLoadFault::NodeNumber: return kMsgWallNodeNumber;
            case WallLoadFault::FirstZero: return kMsgWallFirstZero;
            case WallLoadFault::EndZero: return kMsgWallEndZero;
            case WallLoadFault::LoadWithoutNodes: return kMsgWallBothZero;
            case WallLoadFault::SameNode: return kMsgWallSameNode;
            case WallLoadFault::NotStraight: return kMsgWallStraight;
            case WallLoadFault::NoLoad: return kMsgWallNoLoad;
        }
        return std::nullopt;
    };
    return s;
}

std::string NodeStatusText(uint8_t status) {
    switch (status) {
        case kNodeCrossing:
        case kNodeCrossingRests: return "จุดตัดคาน";
        case kNodeColumn: return "เสา";
        // Any status other than the two crossing statuses and the column status shows as empty
        // text.
        default: return {};
    }
}

TableEditorSetup PointLoadEditorSetup() {
    TableEditorSetup s;
    s.FixedCols = 5;
    s.FirstCopiedCol = 5;
    s.Count = [](const Project& p) { return p.model().Heading.NodeCount; };
    EditorColumn status;
    status.Header = "สถานะ";
    status.Width = 1000;
    // The status column has only a Show function, so it displays text derived from the status byte
    // and has no model field to edit.
    status.Show = [](const Model& m, int i) { return NodeStatusText(m.NodeRecords[i].Status); };
    s.Columns = {
        NumberColumn("จุดต่อที่", 800),
        SingleColumn("พิกัด x (m)", 1000, 2, [](auto& m, int i) -> auto& { return m.NodeRecords[i].X; }, false),
        SingleColumn("พิกัด y (m)", 1000, 2, [](auto& m, int i) -> auto& { return m.NodeRecords[i].Y; }, false),
        status,
        Int16Column("หน้าตัดเสาที่", 1000, [](auto& m, int i) -> auto& { return m.NodeRecords[i].ColSecType; },
                    false),
        SingleColumn("น้ำหนัก (T)", 1100, 3, [](auto& m, int i) -> auto& { return m.NodeRecords[i].PointLoad; }),
    };
    return s;
}

void PreparePointLoads(Project& p) {
    p.change([](Model& m) {
        const int16_t count = m.Heading.NodeCount;
        // A record count that differs from NodeCount counts as a change by itself: 10 records for
        // 12 nodes reports a change even when no coordinate differs.
        bool changed = m.Heading.NodeRecordCount != count;
        m.NodeRecords.resize(count);
        m.Heading.NodeRecordCount = count;
        for (int j = 1; j <= count; ++j) {
            NodeRecord& r = m.NodeRecords[j];
            // The coordinates are copied every time; the comparison made first only decides
            // whether a change is reported.
            changed = changed || !(r.X == m.Nodes[j].X && r.Y == m.Nodes[j].Y);
            r.X = m.Nodes[j].X;
            r.Y = m.Nodes[j].Y;
        }
        return changed;
    });
}

}  // namespace dorvek
