#include "footing/ui/pilecapstep.h"

#include "footing/pilechain.h"
#include "footing/ui/frmFCapacityP.h"
#include "footing/ui/frmFCapacityP1.h"

namespace dorvek {

namespace {

class QtPileCapWindows : public PileCapWindows {
public:
    QtPileCapWindows(Project& p, Prompt& prompt, QWidget* parent) : p_(p), prompt_(prompt), parent_(parent) {}
    bool showParameters() override {
        frmFCapacityP w(p_, prompt_, parent_);
        return w.exec() == QDialog::Accepted;
    }
    CountOutcome showCount(const PileCountTables& counts) override {
        frmFCapacityP1 w(p_, prompt_, counts, parent_);
        w.exec();
        return w.outcome();
    }

private:
    Project& p_;
    Prompt& prompt_;
    QWidget* parent_;
};

}  // namespace

void ShowPileCapWindows(Project& project, Prompt& prompt, QWidget* parent) {
    QtPileCapWindows windows(project, prompt, parent);
    RunPileCapStep(project, prompt, windows);
}

}  // namespace dorvek
