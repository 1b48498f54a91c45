/*
 * Adapts the pile-cap step's window interface to the real Qt windows, so that RunPileCapStep
 * drives the parameters window and the pile-count window through one `show` function, and
 * RunPileCapFootingStep wires the two together for one call.
 */
#include "footing/pile/pilechain.h"
#include "footing/ui/frmFCapacityP.h"
#include "footing/ui/frmFCapacityP1.h"
#include "footing/ui/footingstep.h"

namespace dorvek {

namespace {

class QtPileCapWindows : public PileCapWindows {
public:
    QtPileCapWindows(Project& p, Prompt& prompt, QWidget* parent, const ShowModal& show)
        : p_(p), prompt_(prompt), parent_(parent), show_(show) {}
    bool showParameters() override {
        frmFCapacityP w(p_, prompt_, parent_);
        return show_(w) == QDialog::Accepted;
    }
    // The value returned by `show_` is ignored here; the outcome is read from the window after it
    // closes.
    CountOutcome showCount(const PileCountTables& counts) override {
        frmFCapacityP1 w(p_, prompt_, counts, parent_);
        show_(w);
        return w.outcome();
    }

private:
    Project& p_;
    Prompt& prompt_;
    QWidget* parent_;
    const ShowModal& show_;
};

}  // namespace

void RunPileCapFootingStep(Project& p, Prompt& prompt, QWidget* parent, const ShowModal& show) {
    QtPileCapWindows windows(p, prompt, parent, show);
    RunPileCapStep(p, prompt, windows);
}

}  // namespace dorvek
