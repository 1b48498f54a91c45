/*
 * Runs the footing step for the harness and writes its results as JSON keys through the Writer.
 * The --footings options are parsed into a parameter entry that starts from the parameters
 * window's defaults. When the run succeeded, the entry is accepted, the footings are sized, and
 * the design is done and committed. The fields templates pair each record member with its output
 * key, and the size checks tie them to the record layouts. SpreadFootingsSection returns false
 * only for bad arguments, with error set; every design outcome is written and returns true.
 */
#include "tests/harness/spread_footings_section.h"

#include <cstdlib>

#include "common/numtext.h"
#include "common/prompt.h"
#include "footing/spread/spreaddesign.h"
#include "footing/spread/spreadparams.h"

namespace dorvek {

// The defaults named here are the ones SpreadFootingsSection sets before reading the options.
const char* const kSpreadFootingsUsage =
    "--footings [qa=<t/sq.m>] [cover=<m>] [weight=<percent>] [x=<RB|DB><mm>] [y=<RB|DB><mm>] "
    "[mode=<grouped|every>]: the footing step on soil (defaults 6, 0.075, 20, the column bar kind "
    "with 12 mm, grouped); adds FootingDoneFlag, FootingGroupCount, FootingSizing, "
    "GroundFootingColumns, GroundFootingResults, FootingWarnings and, without a design, FootingFailure";

// A record that gains a field must be written below too.
static_assert(sizeof(GroundFootingResult) == 160, "write the new GroundFootingResult field");
static_assert(sizeof(GroundFootingColumn) == 80, "write the new GroundFootingColumn field");

// Calls f once per member, in output order, with its key. Adding a member changes the record's
// size, which fails the check above until a line is added here.
template <class F> void fields(const GroundFootingResult& r, F&& f) {
    f("C1", r.C1); f("C2", r.C2); f("Node", r.Node); f("EstLoad", r.EstLoad); f("Name", r.Name);
    f("DesignLoad", r.DesignLoad); f("B", r.B); f("T", r.T); f("D", r.D); f("Q", r.Q);
    f("Mx", r.Mx); f("My", r.My); f("BondShearX", r.BondShearX); f("BondShearY", r.BondShearY);
    f("MRx", r.MRx); f("MRy", r.MRy); f("ShearStressX", r.ShearStressX); f("ShearStressY", r.ShearStressY);
    f("PunchStress", r.PunchStress); f("Asx", r.Asx); f("Asy", r.Asy); f("ux", r.ux); f("uy", r.uy);
    f("Sox", r.Sox); f("Soy", r.Soy); f("nX", r.nX); f("nY", r.nY);
    f("LongBarType", r.LongBarType); f("LongBarDia", r.LongBarDia);
    f("ShortBarType", r.ShortBarType); f("ShortBarDia", r.ShortBarDia);
    f("AllowableBearing", r.AllowableBearing); f("Cover", r.Cover); f("vcb", r.vcb); f("vcp", r.vcp);
}
template <class F> void fields(const GroundFootingColumn& c, F&& f) {
    f("TypeName", c.TypeName); f("Node", c.Node); f("GroupEstLoad", c.GroupEstLoad);
    f("GroupDesignLoad", c.GroupDesignLoad); f("DesignLoad", c.DesignLoad); f("ColumnLoad", c.ColumnLoad);
    f("Side", c.Side); f("T", c.T); f("nX", c.nX); f("nY", c.nY); f("AreaReq", c.AreaReq);
    f("Group", c.Group); f("LastOfGroup", c.LastOfGroup);
    f("LongBarType", c.LongBarType); f("LongBarDia", c.LongBarDia);
    f("ShortBarType", c.ShortBarType); f("ShortBarDia", c.ShortBarDia);
}

namespace {

// Records 1..count of a column-order table of the sizing.
void ColumnOrder(Writer& w, const Table<float>& t, int count) {
    // The sizing tables are indexed from 1, so index 0 is skipped. A ColumnCount of 2 writes
    // [t[1],t[2]], and a count of 0 writes [].
    w.out += '[';
    for (int i = 1; i <= count; ++i) {
        if (i > 1) w.out += ',';
        w.value(t[i]);
    }
    w.out += ']';
}

// Writes the FootingFailure key as one object with the fixed keys Reason, Footing, Title and
// Message. Footing is 0 when no single footing is to blame.
void Failure(Writer& w, const char* reason, int footing, const std::string& title, const std::string& message) {
    w.key("FootingFailure");
    w.out += "{\"Reason\":";
    w.value(reason);
    w.out += ",\"Footing\":";
    w.value(footing);
    w.out += ",\"Title\":";
    w.value(title);
    w.out += ",\"Message\":";
    w.value(message);
    w.out += '}';
}

}  // namespace

bool SpreadFootingsSection(Project& p, bool runOk, const HarnessArgs& args, Writer& w, std::string& error) {
    std::vector<std::pair<std::string, std::string>> kv;
    // Only these six keys are allowed; any other key makes the parse fail and ends the section
    // with error set.
    if (!ParseKeyValues(args, {"qa", "cover", "weight", "x", "y", "mode"}, kv, error)) return false;
    // What the parameters window shows when it loads.
    SpreadParameterEntry e;
    e.bearing = "6";
    e.cover = "0.075";
    e.percent = "20";
    // Both bar directions take the run's column main bar kind unless x or y overrides it.
    e.longType = e.shortType = p.model().Parameters.ColMainType;
    e.longDia = e.shortDia = kFootingBarDiaDefault;
    bool grouped = true;
    for (const auto& [key, value] : kv) {
        if (key == "qa") e.bearing = value;
        else if (key == "cover") e.cover = value;
        else if (key == "weight") e.percent = value;
        else if (key == "x" && !ParseBarArgument(value, e.longType, e.longDia)) error = "x takes RB or DB and a diameter: " + value;
        else if (key == "y" && !ParseBarArgument(value, e.shortType, e.shortDia)) error = "y takes RB or DB and a diameter: " + value;
        else if (key == "mode") {
            // grouped is still assigned from a bad value, but the error makes the loop return
            // before it is used.
            if (value != "grouped" && value != "every") error = "mode is grouped or every: " + value;
            grouped = value == "grouped";
        }
        // Stops at the first bad value, so the pairs after it are never applied.
        if (!error.empty()) return false;
    }

    // The solver window clears the flag before its footing step.
    p.results().FootingDoneFlag = false;
    std::optional<SpreadDesignOutcome> outcome;
    SpreadFootingSizing sizing;
    // runOk is checked first, so after a failed run the entry is never accepted. The sizing then
    // stays default-constructed, and its tables are written from that state.
    const bool accepted = runOk && AcceptSpreadParameters(p, e);
    if (accepted) {
        sizing = InitialDesign(p);
        // Set before DesignAndCommitSpreadFootings so the design reads the chosen mode.
        p.session().GroupedFootingDesign = grouped;  // the design-choice option
        outcome = DesignAndCommitSpreadFootings(p, sizing);
    }

    // Written after the design, so it shows whether the commit set the flag cleared above.
    w.key("FootingDoneFlag");
    w.value(p.results().FootingDoneFlag);
    w.key("FootingGroupCount");
    w.value(sizing.FootingGroupCount);
    w.key("FootingSizing");
    w.out += "{\"FootWeight\":";
    ColumnOrder(w, sizing.FootWeight, sizing.ColumnCount);
    w.out += ",\"FootLoad\":";
    ColumnOrder(w, sizing.FootLoad, sizing.ColumnCount);
    w.out += ",\"FootArea\":";
    ColumnOrder(w, sizing.FootArea, sizing.ColumnCount);
    w.out += ",\"FootSide\":";
    ColumnOrder(w, sizing.FootSide, sizing.ColumnCount);
    w.out += ",\"FootSideGroup\":";
    ColumnOrder(w, sizing.FootSideGroup, sizing.ColumnCount);
    w.out += '}';
    // The committed design: null when the step designed nothing.
    const SpreadFootingDesign& d = p.results().SpreadFootings;
    w.key("GroundFootingColumns");
    if (p.results().FootingDoneFlag) w.records(d.GroundFootingColumns); else w.out += "null";
    w.key("GroundFootingResults");
    if (p.results().FootingDoneFlag) w.records(d.GroundFootingResults); else w.out += "null";
    w.key("FootingWarnings");
    w.out += '[';
    if (outcome) {
        bool first = true;
        for (const FootingWarning& warning : outcome->Warnings) {
            // Puts each warning on its own indented line. With no warnings, the array stays []
            // with no newline.
            w.out += first ? "\n  " : ",\n  ";
            first = false;
            w.out += "{\"Footing\":";
            w.value(warning.Footing);
            w.out += ",\"Title\":";
            w.value(FootingMessageTitle(warning.Footing));
            w.out += ",\"Text\":";
            w.value(warning.Text);
            w.out += '}';
        }
        if (!first) w.out += '\n';
    }
    w.out += ']';
    // The checks are ordered so that only the first cause is reported: a failed run gives
    // RunFailed even though nothing was accepted either. An outcome with any other End writes no
    // FootingFailure key.
    if (!runOk) {
        Failure(w, "RunFailed", 0, kTitleError, kMsgRunFailed);
    } else if (!accepted) {
        Failure(w, "InputRefused", 0, kTitleError, kMsgBadInput);
    } else if (!outcome) {
        Failure(w, "NoColumns", 0, "", "");
    } else if (outcome->End == SpreadDesignEnd::BearingFailure) {
        Failure(w, "BearingFailure", outcome->FailedFooting, FootingMessageTitle(outcome->FailedFooting),
                kMsgBearingFailure);
    } else if (outcome->End == SpreadDesignEnd::DesignError) {
        Failure(w, "DesignError", 0, kTitleError, kMsgBadInput);
    }
    // Design failures are data, not errors: the caller gets true whenever the arguments parsed.
    return true;
}

}  // namespace dorvek
