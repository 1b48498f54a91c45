#pragma once
// The pile-count window of the frame's footing step: the pile count of every column in
// its own order and by design load with the groups, the choice between one cap per group
// and one per column, and the design command.
#include <QDialog>

#include "common/grid.h"
#include "common/prompt.h"
#include "footing/pile/pilechain.h"
#include "model/project.h"

class QPushButton;
class QRadioButton;

namespace dorvek {

class GridView;

class frmFCapacityP1 : public QDialog {
    Q_OBJECT
public:
    // Over the counts of the stored pile choice (CountPiles), none above five.
    frmFCapacityP1(Project& project, Prompt& prompt, const PileCountTables& counts, QWidget* parent = nullptr);
    ~frmFCapacityP1() override;

    void optDesign_Click(int index);
    void cmdDesign_Click();
    void cmdBack_Click();
    void cmdExit_Click();
    // How the window closed.
    PileCapWindows::CountOutcome outcome() const { return outcome_; }

    GridView* grdPileAll;
    GridView* grdPileGroup;
    QRadioButton* optDesign1;
    QRadioButton* optDesign2;
    QPushButton* cmdExit;
    QPushButton* cmdBack;
    QPushButton* cmdDesign;
    Grid allGrid, groupGrid;

private:
    void build();
    Project& project_;
    Prompt& prompt_;
    const PileCountTables& counts_;
    PileCapWindows::CountOutcome outcome_ = PileCapWindows::CountOutcome::Exit;
};

}  // namespace dorvek
