#pragma once
// The pile-cap branch of the frame's footing step: the parameters window and the
// pile-count window, one at a time, until a design or an exit.
#include "common/prompt.h"
#include "footing/pile/pilecount.h"
#include "model/project.h"

namespace dorvek {

// The two windows as the chain sees them; each shows itself modally and returns when it
// has closed.
class PileCapWindows {
public:
    enum class CountOutcome { Designed, Back, Exit };
    virtual ~PileCapWindows() = default;
    // The parameters window: true after Next (the pile choice and bar settings stored).
    virtual bool showParameters() = 0;
    // The pile-count window over the counts of the stored choice.
    virtual CountOutcome showCount(const PileCountTables& counts) = 0;
};

inline constexpr const char* kMsgTooManyPiles =
    "จำนวนเสาเข็มบางต้นมากกว่า 5 ซึ่งเกินขอบเขตของโปรแกรม\r\n"
    "กรุณาเปลี่ยนแปลงชนิดเสาเข็มให้รับน้ำหนักปลอดภัยต่อต้นมากขึ้น";

// Counts the piles of the stored choice (the estimated cap weight and safe load of
// p.Piles) over the run's column loads.
PileCountTables CountPiles(const Project& p);

// Clears the published run, then: parameters; on Next the counts; a column without piles
// (ColumnWithoutPiles), then more than five piles anywhere, shows its message and goes back
// to the parameters; otherwise the count window, whose Back also goes back to the
// parameters. Ends at an exit or a design.
void RunPileCapStep(Project& p, Prompt& prompt, PileCapWindows& windows);

}  // namespace dorvek
