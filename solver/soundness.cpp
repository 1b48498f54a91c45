/*
 * Checks a project before and after a design run. CheckRunInput reads the parameter block, every
 * beam line's section and the section of each column node. CheckDesignResults walks the slab, beam
 * and column result tables. Each check stops at the first failure by raising a BadData run error
 * that names the entry, and neither function changes the project.
 */
#include "solver/soundness.h"

#include <cmath>
#include <string>

#include "common/runerror.h"
#include "model/references.h"
#include "solver/beamdesign.h"

namespace dorvek {

namespace {

// Never returns, so the first failing check ends the whole check and no later entry is looked at.
[[noreturn]] void Refuse(const std::string& what) { raiseRunError(RunErrorKind::BadData, what); }

// isfinite comes first so that NaN and infinity both fail; infinity > 0 alone would pass.
bool Positive(double x) { return std::isfinite(x) && x > 0; }
bool NotNegative(double x) { return std::isfinite(x) && x >= 0; }

// Builds the message prefix for an indexed entry; e.g. Entry("slab", 3, "As", 2) gives "slab 3
// As(2)".
std::string Entry(const char* table, int record, const char* field, int index) {
    return std::string(table) + " " + std::to_string(record) + " " + field + "(" + std::to_string(index) + ")";
}

}  // namespace

void CheckRunInput(const Project& p) {
    const ParameterBlock& q = p.model().Parameters;
    if (!Positive(q.w)) Refuse("the unit weight of concrete is not above 0");
    if (!(q.fcu > 0)) Refuse("fc' is not above 0");
    if (!(q.fyRB > 0)) Refuse("fy of round bars is not above 0");
    // fy of deformed bars is required only when some member's main bars are deformed; with round
    // bars everywhere it may be 0.
    const bool deformed = q.SlabMainType == kBarDB || q.BeamMainType == kBarDB || q.ColMainType == kBarDB;
    if (deformed && !(q.fyDB > 0)) Refuse("fy of deformed bars is not above 0");
    if (!Positive(q.CF) || !Positive(q.SF) || !Positive(q.SFc)) Refuse("an allowable-stress factor is not above 0");
    if (!(q.SlabMainDia > 0)) Refuse("the slab bar diameter is 0");
    if (!NotNegative(q.Cover)) Refuse("the slab cover is below 0");
    // Both bounds are inclusive: 0 and 100 pass.
    if (q.PercentCont < 0 || q.PercentCont > 100) Refuse("the continuity percentage is outside 0..100");

    for (int i = 1; i <= p.model().Heading.BeamCount; ++i) CheckBeamSection(BeamLineSection(p, i), i);
    for (int n = 1; n <= p.model().Heading.NodeCount; ++n) {
        // Only column nodes carry a column section; other nodes are skipped.
        if (p.model().NodeRecords[n].Status != kNodeColumn) continue;
        const ColumnSectionType& c = NodeColumnSection(p, n);
        if (!Positive(c.SideA) || !Positive(c.SideB))
            Refuse("the column at node " + std::to_string(n) + " has a section without area");
    }
}

void CheckDesignResults(const Project& p) {
    const DesignTables& t = p.results();
    for (int i = 1; i <= p.model().Heading.SlabCount; ++i) {
        if (p.model().Slabs[i].SlabKind != kSlabCastInPlace) continue;
        const SlabResult& r = t.SlabResults[i];
        for (int k = 1; k <= 6; ++k) {
            if (!NotNegative(r.As[k])) Refuse(Entry("slab", i, "As", k) + " is not a steel area");
            if (!Positive(r.Spacing[k])) Refuse(Entry("slab", i, "Spacing", k) + " is not a spacing");
        }
    }
    for (int i = 1; i <= p.model().Heading.BeamCount; ++i) {
        const BeamDesignResult& d = t.BeamDesignResults[i];
        // Only the spans in the range DesignedSpans gives for this line are read; entries outside
        // it are not looked at.
        const SpanRange spans = DesignedSpans(t.BeamAnalysisResults[i]);
        for (int s = spans.first; s <= spans.last; ++s) {
            for (const Table<float>* a : {&d.AsBotLeft, &d.AsTopLeft, &d.AsBotRight, &d.AsTopRight, &d.AsBotMid,
                                          &d.AsTopMid})
                if (!NotNegative((*a)[s])) Refuse(Entry("beam line", i, "steel area", s) + " is not a steel area");
            for (const Table<float>* v : {&d.StirLeft6, &d.StirLeft9, &d.StirLeft12, &d.StirRight6, &d.StirRight9,
                                          &d.StirRight12})
                if (!Positive((*v)[s])) Refuse(Entry("beam line", i, "stirrup spacing", s) + " is not a spacing");
        }
    }
    for (int c = 1; c <= t.ColumnCount; ++c) {
        const ColumnDesignResult& r = t.ColumnResults[c];
        if (!NotNegative(r.AsReq)) Refuse("column " + std::to_string(c) + " AsReq is not a steel area");
        for (int e = 1; e <= 6; ++e) {
            // A zero bar count means this size is not used, so its Pg and tie spacings are not
            // checked.
            if (r.BarCount[e] == 0) continue;  // a size of the other bar kind
            if (!Positive(r.Pg[e])) Refuse(Entry("column", c, "Pg", e) + " is not a steel ratio");
            // Each size has two tie spacings, at e and e + 6; e.g. e = 2 checks entries 2 and 8.
            if (!Positive(r.TieSpacing[e]) || !Positive(r.TieSpacing[e + 6]))
                Refuse(Entry("column", c, "TieSpacing", e) + " is not a spacing");
        }
    }
}

}  // namespace dorvek
