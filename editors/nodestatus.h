#pragma once
// The beam-crossing status editor without its window: the status of every node record,
// guarded as it is typed, and the accept that rebuilds the beam lines from the model and
// refuses while a line has fewer than two supports. The beam check view rebuilds the
// beam lines the same way.
#include <optional>
#include <string>

#include "common/prompt.h"
#include "editors/tableeditor.h"

namespace dorvek {

inline constexpr const char* kMsgStatusRange = "ตัวเลขที่ป้อน อยู่นอกเงื่อนไข ตรวจสอบจุดต่อที่ ";
inline constexpr const char* kMsgStatusOfColumn =
    "ไม่สามารถเปลี่ยนสถานะของเสาเป็นคานได้ในเมนูย่อยนี้ ตรวจสอบจุดต่อที่ ";
inline constexpr const char* kMsgStatusOfBeam = "ป้อนสถานะของคานเป็น 0 หรือ 2 เท่านั้น ตรวจสอบจุดต่อที่ ";
inline constexpr const char* kMsgFewSupports = "จำนวนที่รองรับของคาน < 2 ไม่เสถียรภาพ ตรวจสอบคาน B";

// Node number and status of node records 1..NodeRecordCount. A typed status, its number
// rounded halves to even, must lie in 0..2; a node with a column section (any number
// but 0) keeps 1, a node without one takes 0 or 2. A refused entry leaves the status.
TableEditorSetup NodeStatusEditorSetup();

// The first beam line that cannot be rebuilt: its first or end node outside the node
// table, one node at both ends, or not running along X left to right or along Y bottom
// to top. The beam-line editor's message followed by the line's number; nothing when
// every line can be. Raises RunError when BeamCount overruns the table of beam lines.
std::optional<std::string> BeamLinesFault(const Project& p);

// BeamLines and BeamAnalysisResults made anew for every beam line (node chains, line
// statuses, overhangs, spans) with the run's own procedures, BeamDesignResults left
// alone. Results are replaced, so ResultsValid is cleared and the listeners told, also
// when a procedure raises on the way (the RunError is passed on).
void RebuildBeamLines(Project& p);

// A line that cannot be rebuilt is reported (BeamLinesFault), else the beam lines are
// rebuilt; a procedure raising on the way is reported with kMsgRunFailed. Every message:
// critical icon, title kTitleError. True when the lines were rebuilt.
bool RebuildCheckedBeamLines(Project& p, Prompt& prompt);

// The accept button: the beam lines rebuilt as RebuildCheckedBeamLines does, then the
// first line with fewer than two supports reported with kMsgFewSupports and its number
// (critical icon, title kTitleError). True when the editor may close.
bool AcceptNodeStatus(Project& p, Prompt& prompt);

}  // namespace dorvek
