/*
 * Sets up the column-node table editor: status and column-section columns over the node records,
 * each refusing typed text its column cannot convert, plus a row check of status and section
 * together.
 */
#include "editors/columnnodeeditor.h"

#include "common/runerror.h"

namespace dorvek {

namespace {

// A typed number its column cannot hold is refused with `message`.
EditorColumn Refusing(EditorColumn c, const char* message) {
    // The guard only test-parses the typed text through the column's own Entry. The parsed value
    // is discarded, and a RunError becomes the refusal message.
    c.Guard = [entry = c.Entry, message](const Project&, int, std::string_view t) -> std::optional<std::string> {
        try {
            entry(t);
        } catch (const RunError&) {
            return message;
        }
        return std::nullopt;
    };
    return c;
}

}  // namespace

TableEditorSetup ColumnNodeEditorSetup() {
    TableEditorSetup s;
    s.Count = [](const Project& p) { return p.model().Heading.NodeRecordCount; };
    s.Columns = {
        NumberColumn("จุดต่อที่", 800),
        Refusing(ByteColumn("สถานะ", 1100, [](auto& m, int i) -> auto& { return m.NodeRecords[i].Status; }),
                 kMsgColumnStatus),
        Refusing(Int16Column("หน้าตัดเสาที่", 1100,
                             [](auto& m, int i) -> auto& { return m.NodeRecords[i].ColSecType; }),
                 kMsgColumnSectionRange),
    };
    s.Check = [](const Project& p, int i) -> std::optional<std::string> {
        const NodeRecord& r = p.model().NodeRecords[i];
        if (r.Status > kNodeCrossingRests) return kMsgColumnStatus;
        if (r.Status == kNodeColumn) {
            if (r.ColSecType < 1) return kMsgColumnNoSection;
            if (r.ColSecType > p.model().Heading.ColSecTypeCount) return kMsgColumnSectionBeyond;
        } else if (r.ColSecType != 0) {
            // A non-column status with any section is refused with the message of its status:
            // status 2 with section 3 gives the rests message.
            return r.Status == kNodeCrossing ? kMsgColumnSectionOnCrossing : kMsgColumnSectionOnCrossingRests;
        }
        return std::nullopt;
    };
    return s;
}

}  // namespace dorvek
