#include "editors/columnnodeeditor.h"

namespace dorvek {

TableEditorSetup ColumnNodeEditorSetup() {
    TableEditorSetup s;
    s.EntryFault = kMsgColumnStatusEntry;
    s.Count = [](const Project& p) { return p.Heading.NodeRecordCount; };
    s.Columns = {
        NumberColumn("จุดต่อที่", 800),
        ByteColumn("สถานะ", 1100, [](Project& p, int i) -> uint8_t& { return p.NodeRecords[i].Status; }),
        Int16Column("หน้าตัดเสาที่", 1100, [](Project& p, int i) -> int16_t& { return p.NodeRecords[i].ColSecType; }),
    };
    s.Check = [](const Project& p, int i) -> std::optional<std::string> {
        const NodeRecord& r = p.NodeRecords[i];
        if (r.Status > kNodeCrossingRests) return kMsgColumnStatus;
        if (r.Status == kNodeColumn) {
            if (r.ColSecType < 1) return kMsgColumnNoSection;
            if (r.ColSecType > p.Heading.ColSecTypeCount) return kMsgColumnSectionBeyond;
        } else if (r.ColSecType != 0) {
            return kMsgColumnSectionOnCrossing;
        }
        return std::nullopt;
    };
    return s;
}

}  // namespace dorvek
