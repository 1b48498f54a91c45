/*
 * Configures the beam-line table editor and prepares its data. BeamEndsMessage turns an end-node
 * fault into its message. BeamEditorSetup builds the columns, the fill rule for section types and
 * the row check. PrepareBeamLines reduces each beam to one section inside a single model change.
 */
#include "editors/beameditor.h"

#include "model/rules.h"

namespace dorvek {

std::optional<std::string> BeamEndsMessage(BeamEndFault fault) {
    switch (fault) {
        case BeamEndFault::NodeNumber: return kMsgBeamNodeNumber;
        case BeamEndFault::HorizontalOrder: return kMsgBeamHorizontal;
        case BeamEndFault::VerticalOrder: return kMsgBeamVertical;
        case BeamEndFault::NotStraight: return kMsgBeamStraight;
        case BeamEndFault::None: break;
    }
    // BeamEndFault::None, or any value outside the listed faults, gives no message.
    return std::nullopt;
}

TableEditorSetup BeamEditorSetup() {
    TableEditorSetup s;
    s.FixedCols = 2;
    s.Count = [](const Project& p) { return p.model().Heading.BeamCount; };
    // Node[0] and Node[1] are the first and end node, while the section type is read from
    // SecType[1].
    s.Columns = {
        NumberColumn("หมายเลขคาน", 1100),
        Int16Column("จำนวนหน้าตัด/แนว", 1600, [](auto& m, int i) -> auto& { return m.Beams[i].SectionCount; },
                    false),
        Int16Column("จุดต่อแรก", 1000, [](auto& m, int i) -> auto& { return m.Beams[i].Node[0]; }),
        Int16Column("หน้าตัดที่", 900, [](auto& m, int i) -> auto& { return m.Beams[i].SecType[1]; }),
        Int16Column("จุดต่อปลาย", 1000, [](auto& m, int i) -> auto& { return m.Beams[i].Node[1]; }),
    };
    // A section type below 1 is raised to 1 in the model as its cell is filled.
    s.Columns[3].Fill = [](Model& m, int i) {
        int16_t& t = m.Beams[i].SecType[1];
        // The return value says whether the model was changed: 0 becomes 1 and returns true, while
        // 3 is kept and returns false.
        if (t >= 1) return false;
        t = 1;
        return true;
    };
    s.Check = [](const Project& p, int i) -> std::optional<std::string> {
        const BeamRecord& b = p.model().Beams[i];
        // End-node faults are reported before the section type's range 1..BeamSecTypeCount is
        // checked.
        if (auto fault = BeamEndsMessage(CheckBeamEnds(p, b.Node[0], b.Node[1]))) return fault;
        if (b.SecType[1] < 1 || b.SecType[1] > p.model().Heading.BeamSecTypeCount) return kMsgBeamSectionType;
        return std::nullopt;
    };
    return s;
}

void PrepareBeamLines(Project& p) {
    p.change([](Model& m) {
        bool changed = false;
        for (int i = 1; i <= m.Heading.BeamCount; ++i) {
            const BeamRecord before = m.Beams[i];
            MakeSingleSection(m.Beams[i]);
            // MakeSingleSection runs for every beam even after a change has been found; comparing
            // with the copy only decides whether a change is reported.
            changed = changed || !(m.Beams[i] == before);
        }
        return changed;
    });
}

}  // namespace dorvek
