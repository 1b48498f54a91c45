/*
 * Runs the pile-cap step as a loop over two modal windows. Each Next from the parameters window
 * counts the piles again from the stored choice. A load too large for a 32-bit real, a column
 * without piles, or more than five piles anywhere shows a critical message and reopens the
 * parameters.
 */
#include "footing/pile/pilechain.h"

#include <optional>

#include "common/runerror.h"

namespace dorvek {

PileCountTables CountPiles(const Project& p) {
    return InitialDesign(p.results().ColumnLoads, p.results().ColumnCount, p.session().Footing.PileCapWeightFraction,
                         p.session().Footing.PileSafeLoad);
}

void RunPileCapStep(Project& p, Prompt& prompt, PileCapWindows& windows) {
    p.results().PileCaps = PileCapRun{};
    for (;;) {
        if (!windows.showParameters()) return;
        PileCountTables counts;
        try {
            counts = CountPiles(p);
        } catch (const RunError&) {  // a load beyond the range of a 32-bit real
            prompt.message(kMsgBadInput, kTitleError, MsgIcon::Critical);
            continue;
        }
        if (const std::optional<ColumnWithoutPiles> none = FirstColumnWithoutPiles(p.results().ColumnLoads, counts)) {
            prompt.message(ColumnWithoutPilesText(*none), kTitleError, MsgIcon::Critical);
            continue;
        }
        if (counts.TooMany()) {
            prompt.message(kMsgTooManyPiles, kTitleError, MsgIcon::Critical);
            continue;
        }
        // Designed and Exit both end the step; only Back goes round again, so the counts are
        // worked afresh from whatever the parameters window then stores.
        if (windows.showCount(counts) != PileCapWindows::CountOutcome::Back) return;
    }
}

}  // namespace dorvek
