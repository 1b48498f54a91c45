/*
 * Turns the model-size dialog's typed text into counts, checks the six counts and writes them into
 * the model through the project's change door. ReadCount never throws, so CheckModelCounts always
 * receives a number, which may be an infinity. ApplyModelCounts expects counts that have passed
 * that check.
 */
#include "model/modelsize.h"

#include <limits>

#include "common/checked.h"
#include "common/numtext.h"
#include "common/runerror.h"

namespace dorvek {

double ReadCount(std::string_view text) {
    try {
        return roundHalfEven(readLeadingNumber(text));
    } catch (const RunError&) {
        // Beyond the double range: keep its sign so that the checks still apply.
        for (char c : text) {
            if (c == ' ' || c == '\t' || c == '\n') continue;
            // The first non-blank character decides the sign. For example "-1e999" gives minus
            // infinity, which then fails the node or negative-count checks; any other character
            // gives plus infinity.
            if (c == '-') return -std::numeric_limits<double>::infinity();
            break;
        }
        return std::numeric_limits<double>::infinity();
    }
}

ModelSizeVerdict CheckModelCounts(const ModelCounts& c) {
    // The negated form also rejects a NaN count, since every comparison with NaN is false.
    if (!(c.Nodes >= 2)) return ModelSizeVerdict::TooFewNodes;
    for (double n : {c.Nodes, c.Slabs, c.Beams, c.BeamSecTypes, c.ColSecTypes, c.LineLoads})
        if (!(n <= 32767)) return ModelSizeVerdict::BadCount;
    if (c.Slabs < 0 || c.LineLoads < 0) return ModelSizeVerdict::BadCount;
    if (c.Beams < 1 || c.BeamSecTypes < 1 || c.ColSecTypes < 1) return ModelSizeVerdict::BadCount;
    return ModelSizeVerdict::Accept;
}

void ApplyModelCounts(Project& p, const ModelCounts& c) {
    p.change([&](Model& m) {
        HeadingBlock& h = m.Heading;
        h.NodeCount = toInt16(c.Nodes);
        // The node-record count follows the node count, one record per node.
        h.NodeRecordCount = h.NodeCount;
        h.SlabCount = toInt16(c.Slabs);
        h.BeamCount = toInt16(c.Beams);
        h.BeamSecTypeCount = toInt16(c.BeamSecTypes);
        h.ColSecTypeCount = toInt16(c.ColSecTypes);
        h.LineLoadCount = toInt16(c.LineLoads);
        ResizeModelTables(m);
    });
}

}  // namespace dorvek
