/*
 * Raises RunError for references that fall outside their ranges, with a message naming the node,
 * line or type. The two section lookups check a stored type number against the heading's count
 * before they index the type table.
 */
#include "model/references.h"

#include <string>

#include "common/runerror.h"

namespace dorvek {

void RaiseNotInPlan(const Project& p, long long n) {
    // The message gives the accepted range from NodeCount; for example, node 12 with NodeCount 9
    // reads "node 12 is not a node of the plan (1..9)".
    raiseRunError(RunErrorKind::BadData, "node " + std::to_string(n) + " is not a node of the plan (1.." +
                                             std::to_string(p.model().Heading.NodeCount) + ")");
}

const BeamSectionType& BeamLineSection(const Project& p, int line) {
    // Only section 1's type is read, because the whole line is taken as built of it. SecType[1] =
    // 3 with BeamSecTypeCount 2 raises here.
    const int type = p.model().Beams[line].SecType[1];
    if (type < 0 || type > p.model().Heading.BeamSecTypeCount)
        raiseRunError(RunErrorKind::SubscriptOutOfRange,
                      "beam line " + std::to_string(line) + ": section type " + std::to_string(type));
    return p.model().BeamSectionTypes[type];
}

const ColumnSectionType& NodeColumnSection(const Project& p, int node) {
    const int type = p.model().NodeRecords[node].ColSecType;
    if (type < 0 || type > p.model().Heading.ColSecTypeCount)
        raiseRunError(RunErrorKind::SubscriptOutOfRange,
                      "node " + std::to_string(node) + ": column section type " + std::to_string(type));
    return p.model().ColumnSectionTypes[type];
}

}  // namespace dorvek
