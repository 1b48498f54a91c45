/*
 * Designs the frame's square spread footings, either one per group or one per column, and
 * assembles what the caller needs to show and keep. DesignSpreadFootings copies the sizing into a
 * fresh design, loads the material constants and calls SolveFGgroup or SolveFGall. Both build a
 * FootingCase for each footing and pass it to DesignOneFooting, stopping at the first footing
 * whose soil pressure exceeds the allowable bearing. Any exception becomes a DesignError outcome.
 * DesignAndCommitSpreadFootings commits only a Designed outcome, and ShowSpreadDesignMessages
 * turns an outcome into message boxes afterwards.
 */
#include "footing/spread/spreaddesign.h"

#include <algorithm>
#include <limits>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"

namespace dorvek {

namespace {

// Goes from the node's record to its ColSecType, then to the model's section table.
const ColumnSectionType& ColumnSection(const Project& p, int16_t node) {
    return p.model().ColumnSectionTypes[p.model().NodeRecords[node].ColSecType];
}

// What one footing is designed for.
struct FootingCase {
    int16_t number;  // footing number, for its record and its messages
    float B;         // m, side
    float Pe;        // t, estimated design load
    float P;         // t, column load
    float c1, c2;    // m, column sides along X and Y
    float widestColumn;  // m, the largest side of any column the footing carries
};

// Designs one footing into `r`. Returns false when the soil pressure exceeds the
// allowable bearing (the design stops: `r` keeps its loads, depth and pressure).
bool DesignOneFooting(const Project& p, const FootingMaterial& m, const FootingCase& c, GroundFootingResult& r,
                      std::vector<FootingWarning>& warnings) {
    // The bar kinds, diameters, allowable bearing and cover come from the shared session settings,
    // so every footing of a run is designed with the same ones.
    const FootingSettings& s = p.session().Footing;
    // A footing no larger than its column has no cantilever to design.
    if (!(c.B > c.widestColumn)) raiseRunError(RunErrorKind::BadData, "footing not larger than its column");
    // Long bars belong to the X direction and short bars to Y, matching the DesignBars calls
    // below.
    const float R1 = BarConstantsOf(m, s.FootLongBarType).R;
    const float R2 = BarConstantsOf(m, s.FootShortBarType).R;
    // The footing is square: both plan sides are B.
    const FootingGeometry g{c.B, c.B, c.c1, c.c2};
    r.EstLoad = c.Pe;
    r.C1 = c.c1;
    r.C2 = c.c2;
    r.B = c.B;
    r.AllowableBearing = s.AllowableBearing;
    r.Cover = s.FootingCover;
    r.vcb = m.vcb;
    r.vcp = m.vcp;
    // The depth comes from the estimates under the estimated load Pe, rounded up. The pressure
    // checked against bearing is then recomputed from the column load P at that rounded depth.
    const DepthEstimates est = EstimateDepths(g, FootingPressure(g, c.Pe), R1, R2, m.vcb, m.vcp);
    const float d = RoundUpDepth(est.d0);
    const FootingLoad load = FootingLoadAtDepth(g, c.P, r.Cover, d);
    r.D = d;
    r.T = load.T;
    r.DesignLoad = load.Pd;
    r.Q = load.q;
    // The record already holds depth, thickness, design load and pressure, so a stop here still
    // leaves those values for the caller.
    if (load.q > r.AllowableBearing) return false;

    const FootingStresses st = FootingStressesAt(g, load.q, d, R1, R2);
    // A failed stress check only adds a warning numbered with the footing; bars are still
    // designed.
    for (FootingCheck failed : FailedChecks(st, m.vcb, m.vcp)) warnings.push_back({c.number, FootingCheckText(failed)});
    const BarDesign bx = DesignBars(m, s.FootLongBarType, s.FootLongBarDia, st.Mx, st.Vx, d);
    const BarDesign by = DesignBars(m, s.FootShortBarType, s.FootShortBarDia, st.My, st.Vy, d);
    RecordFootingDesign(r, st, bx, by, s.FootLongBarType, s.FootLongBarDia, s.FootShortBarType, s.FootShortBarDia);
    return true;
}

// For example, footing 3 is named "F3".
std::string FootingName(int number) { return "F" + numberText(number); }

}  // namespace

// Copies the run's design parameters; only fcu is taken from the model's parameters instead.
FootingMaterial LoadMaterialConstants(const Project& p) {
    const DesignParameters& d = p.results().Design;
    FootingMaterial m;
    m.fc = d.fc;
    m.n = d.n;
    m.fsRB = d.fsRB;
    m.kRB = d.kRB;
    m.jRB = d.jRB;
    m.RRB = d.RRB;
    m.fsDB = d.fsDB;
    m.kDB = d.kDB;
    m.jDB = d.jDB;
    m.RDB = d.RDB;
    m.vcb = d.vcb;
    m.vcp = d.vcp;
    m.fcu = p.model().Parameters.fcu;
    return m;
}

int16_t SolveFGgroup(const Project& p, const FootingMaterial& m, SpreadFootingDesign& out,
                     std::vector<FootingWarning>& warnings) {
    const Table<GroundFootingColumn>& cols = out.GroundFootingColumns;
    const int groups = out.FootingGroupCount;
    // One pass: each group's governing record, its members' smallest sides and their
    // largest side.
    struct Group {
        // 0 means no column of the group has been seen with LastOfGroup set.
        int governing = 0;
        // Starting at the largest float lets the first member set both minimums.
        float minA = std::numeric_limits<float>::max(), minB = std::numeric_limits<float>::max();
        float widest = 0;
    };
    Table<Group> facts(groups);
    for (int k = 1; k <= out.ColumnCount; ++k) {
        const GroundFootingColumn& c = cols[k];
        // A group number outside 1..groups raises before it is used as an index.
        if (c.Group < 1 || c.Group > groups) raiseSubscript(c.Group, 1, groups);
        Group& g = facts[c.Group];
        const ColumnSectionType& sec = ColumnSection(p, c.Node);
        g.minA = std::min(g.minA, sec.SideA);
        g.minB = std::min(g.minB, sec.SideB);
        // For example, members of 0.30×0.40 and 0.25×0.50 m give minA 0.25, minB 0.40 and widest
        // 0.50.
        g.widest = std::max({g.widest, sec.SideA, sec.SideB});
        // If several members are flagged, the last one in column order governs.
        if (c.LastOfGroup == 1) g.governing = k;
    }
    for (int k = 1; k <= groups; ++k) {
        GroundFootingResult& r = out.GroundFootingResults[k];
        r.Name = FootingName(k);
        const Group& g = facts[k];
        if (g.governing == 0) raiseRunError(RunErrorKind::BadData, "group without a governing column");
        const GroundFootingColumn& gov = cols[g.governing];
        // Side and loads come from the governing column. The column sides are the group's
        // smallest, while widest makes the footing exceed every member's larger side.
        const FootingCase c{static_cast<int16_t>(k), gov.Side, gov.DesignLoad, gov.ColumnLoad, g.minA, g.minB, g.widest};
        // Groups after the failing one keep their reset records, and TransferVariables is not run.
        if (!DesignOneFooting(p, m, c, r, warnings)) return c.number;
    }
    TransferVariables(out);
    return 0;
}

int16_t SolveFGall(const Project& p, const FootingMaterial& m, const SpreadFootingSizing& sizing,
                   SpreadFootingDesign& out, std::vector<FootingWarning>& warnings) {
    // Footing i belongs to column i, so ColumnLoads and the sizing tables are read at the same
    // position.
    for (int i = 1; i <= out.ColumnCount; ++i) {
        GroundFootingResult& r = out.GroundFootingResults[i];
        const ColumnLoad& col = p.results().ColumnLoads[i];
        r.Name = FootingName(i);
        r.Node = col.Node;
        const ColumnSectionType& sec = ColumnSection(p, col.Node);
        const FootingCase c{static_cast<int16_t>(i), sizing.FootSide[i], sizing.FootLoad[i], col.Load,
                            sec.SideA, sec.SideB, std::max(sec.SideA, sec.SideB)};
        if (!DesignOneFooting(p, m, c, r, warnings)) return c.number;
    }
    return 0;
}

// Each column reads the result at its Group index; SolveFGgroup has already checked that index
// against 1..FootingGroupCount.
void TransferVariables(SpreadFootingDesign& design) {
    for (int j = 1; j <= design.ColumnCount; ++j) {
        GroundFootingColumn& c = design.GroundFootingColumns[j];
        const GroundFootingResult& r = design.GroundFootingResults[c.Group];
        c.TypeName = r.Name;
        c.GroupEstLoad = r.EstLoad;
        c.GroupDesignLoad = r.DesignLoad;
        c.T = r.T;
        c.nX = r.nX;
        c.nY = r.nY;
        c.LongBarType = r.LongBarType;
        c.LongBarDia = r.LongBarDia;
        c.ShortBarType = r.ShortBarType;
        c.ShortBarDia = r.ShortBarDia;
    }
}

SpreadDesignOutcome DesignSpreadFootings(const Project& p, const SpreadFootingSizing& sizing, bool grouped) {
    SpreadDesignOutcome o;
    SpreadFootingDesign& d = o.Design;
    d.Grouped = grouped;
    d.ColumnCount = sizing.ColumnCount;
    d.FootingGroupCount = sizing.FootingGroupCount;
    d.GroundFootingColumns = sizing.GroundFootingColumns;
    try {
        // The table is sized for ColumnCount: one record per column in every-footing mode, while
        // grouped mode fills the first FootingGroupCount.
        d.GroundFootingResults.reset(sizing.ColumnCount);
        const FootingMaterial m = LoadMaterialConstants(p);
        const int16_t failed = grouped ? SolveFGgroup(p, m, d, o.Warnings) : SolveFGall(p, m, sizing, d, o.Warnings);
        // 0 means every footing passed the bearing check.
        if (failed != 0) {
            o.End = SpreadDesignEnd::BearingFailure;
            o.FailedFooting = failed;
        }
    } catch (const std::exception& e) {  // RunError, or memory for the tables
        o.End = SpreadDesignEnd::DesignError;
        o.Error = e.what();
    }
    return o;
}

void CommitSpreadFootings(Project& p, SpreadFootingDesign design) {
    p.results().SpreadFootings = std::move(design);
    p.results().FootingDoneFlag = true;
}

std::optional<SpreadDesignOutcome> DesignAndCommitSpreadFootings(Project& p, const SpreadFootingSizing& sizing) {
    // With no columns, the project is left untouched.
    if (sizing.ColumnCount <= 0) return std::nullopt;
    SpreadDesignOutcome o = DesignSpreadFootings(p, sizing, p.session().GroupedFootingDesign);
    // Warnings do not block the commit; a bearing failure or an error does.
    if (o.End == SpreadDesignEnd::Designed) CommitSpreadFootings(p, std::move(o.Design));
    return o;
}

void ShowSpreadDesignMessages(const SpreadDesignOutcome& o, Prompt& prompt) {
    for (const FootingWarning& w : o.Warnings)
        prompt.message(w.Text, FootingMessageTitle(w.Footing), MsgIcon::Exclamation);
    if (o.End == SpreadDesignEnd::BearingFailure)
        prompt.message(kMsgBearingFailure, FootingMessageTitle(o.FailedFooting), MsgIcon::Exclamation);
    else if (o.End == SpreadDesignEnd::DesignError)
        prompt.message(kMsgBadInput, kTitleError, MsgIcon::Critical);
}

// For example, footing 3 gets the title "ฐานรากหมายเลข 3".
std::string FootingMessageTitle(int footing) { return "ฐานรากหมายเลข " + numberText(footing); }

}  // namespace dorvek
