/*
 * Checks typed node statuses against each node's column section, and rebuilds the result beam
 * lines from the model. The accept path stops at the first failure and reports it. It checks every
 * line's end nodes, rebuilds the lines, then requires two supports on each line.
 */
#include "editors/nodestatus.h"

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"
#include "common/trap.h"
#include "editors/beameditor.h"
#include "model/rules.h"
#include "solver/takedown.h"

namespace dorvek {

namespace {

std::optional<std::string> StatusRefused(const Project& p, int i, std::string_view typed) {
    double v = 0;
    try {
        // The typed number is rounded halves to even before the range test, so 1.5 becomes 2 and
        // 2.5 stays 2.
        v = roundHalfEven(EntryNumber(typed));
    } catch (const RunError&) {
        return kMsgStatusRange;  // beyond the range of numbers
    }
    if (v < 0 || v > 2) return kMsgStatusRange;
    // A node counts as a column when its section number is anything but 0. Such a node must keep
    // kNodeColumn, so typing 2 there gives kMsgStatusOfColumn.
    const bool column = p.model().NodeRecords[i].ColSecType != 0;
    const bool columnStatus = v == static_cast<double>(kNodeColumn);
    if (!columnStatus && column) return kMsgStatusOfColumn;
    if (columnStatus && !column) return kMsgStatusOfBeam;
    return std::nullopt;
}

}  // namespace

TableEditorSetup NodeStatusEditorSetup() {
    TableEditorSetup s;
    s.Count = [](const Project& p) { return p.model().Heading.NodeRecordCount; };
    s.Columns = {
        NumberColumn("จุดต่อที่", 800),
        ByteColumn("สถานะ", 1000, [](auto& m, int i) -> auto& { return m.NodeRecords[i].Status; }),
    };
    s.Columns[1].Guard = StatusRefused;
    return s;
}

std::optional<std::string> BeamLinesFault(const Project& p) {
    for (int i = 1; i <= p.model().Heading.BeamCount; ++i) {
        const BeamRecord& b = p.model().Beams[i];
        // A section count outside 0..5 names its end node outside the record.
        if (b.SectionCount < 0 || b.SectionCount > 5) return kMsgBeamNodeNumber + numberText(i);
        const BeamEndNodes ends = BeamLineEnds(b);
        if (auto fault = BeamEndsMessage(CheckBeamEnds(p, ends.FirstNode, ends.LastNode)))
            return *fault + numberText(i);
    }
    return std::nullopt;
}

void RebuildBeamLines(Project& p) {
    // The beam lines of the results are replaced: the results are no longer a run's, and
    // the windows showing them are told, however the rebuild ends.
    auto replaced = [&p] {
        p.results().ResultsValid = false;
        p.Listeners.notify();
    };
    try {
        // Both result tables are reset to BeamCount before the three procedures write into them,
        // in this order.
        p.results().BeamLines.reset(p.model().Heading.BeamCount);
        p.results().BeamAnalysisResults.reset(p.model().Heading.BeamCount);
        FindNodeEachSpan(p);
        FindNodeStatusEachSpan(p);
        FindSpansEachBeam(p);
    } catch (...) {
        replaced();
        throw;
    }
    replaced();
}

bool RebuildCheckedBeamLines(Project& p, Prompt& prompt) {
    std::optional<std::string> fault;
    // trapped reports a raise with kMsgRunFailed and returns false, so nothing is rebuilt and the
    // old lines stay.
    if (!trapped(prompt, kMsgRunFailed, [&] { fault = BeamLinesFault(p); })) return false;
    if (fault) {
        prompt.message(*fault, kTitleError, MsgIcon::Critical);
        return false;
    }
    return trapped(prompt, kMsgRunFailed, [&] { RebuildBeamLines(p); });
}

bool AcceptNodeStatus(Project& p, Prompt& prompt) {
    if (!RebuildCheckedBeamLines(p, prompt)) return false;
    for (int i = 1; i <= p.model().Heading.BeamCount; ++i) {
        // Runs only after a successful rebuild, so SupportCount reads the fresh lines; the first
        // beam below two supports ends the scan.
        if (SupportCount(p.results().BeamLines[i]) < 2) {
            prompt.message(kMsgFewSupports + numberText(i), kTitleError, MsgIcon::Critical);
            return false;
        }
    }
    return true;
}

}  // namespace dorvek
