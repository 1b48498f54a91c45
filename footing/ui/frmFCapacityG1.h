#pragma once
// frmFCapacityG1: the spread-footing sizing and grouping window, second window of the
// footing step. It sizes a square footing for every column, orders and groups the columns
// (a working copy: nothing is committed until a design completes), shows both design
// choices and designs in the chosen one. It closes with Result::Designed after a completed
// design, Result::BearingFailure after a soil pressure above the bearing, Result::Back or
// Result::Exit. A failed calculation shows the input-error box and keeps the window.
#include <QDialog>

#include "common/grid.h"
#include "common/prompt.h"
#include "footing/spread/spreadsizing.h"
#include "model/project.h"

class QPushButton;
class QRadioButton;

namespace dorvek {

class GridView;

class frmFCapacityG1 : public QDialog {
    Q_OBJECT
public:
    enum Result { Exit = 0, Designed = 1, Back = 2, BearingFailure = 3 };

    // Sizes and groups at once; a failure of that arithmetic raises RunError.
    frmFCapacityG1(Project& project, Prompt& prompt, QWidget* parent = nullptr);
    ~frmFCapacityG1() override;

    void optDesign_Click(int index);  // 1 grouped, 2 every footing
    void cmdDesign_Click();
    void cmdBack_Click();
    void cmdExit_Click();

    const SpreadFootingSizing& sizing() const { return sizing_; }

    QRadioButton* optDesign1 = nullptr;  // "จัดกลุ่มฐานราก"
    QRadioButton* optDesign2 = nullptr;  // "ฐานรากทุกต้น"
    GridView* grdGroundGroup = nullptr;
    GridView* grdGroundAll = nullptr;
    QPushButton* cmdDesign = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdExit = nullptr;

private:
    void Form_Load();

    Project& project_;
    Prompt& prompt_;
    SpreadFootingSizing sizing_;
    Grid groupGrid_, allGrid_;
};

}  // namespace dorvek
