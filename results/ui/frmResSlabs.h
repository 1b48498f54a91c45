#pragma once
// frmResSlabs: the slab results of the last run in three grids (type and size, steel
// areas, bars), the key picture of the steel positions, and the button that opens the
// step-by-step design sheet. Filled once, when it opens.
#include <QDialog>

#include "model/project.h"
#include "results/slabtable.h"

class QPushButton;

namespace dorvek {

class GridView;
class StepDesignSheet;
class SurfaceCanvas;

class frmResSlabs : public QDialog {
    Q_OBJECT
public:
    // `sheet`: the program's step-by-step sheet, which "ขั้นตอน..." shows.
    frmResSlabs(const Project& project, StepDesignSheet& sheet, QWidget* parent = nullptr);
    ~frmResSlabs() override;

    void cmdStep_Click();
    void cmdNext_Click();

    GridView* grdResSlabs1 = nullptr;
    GridView* grdResSlabs2 = nullptr;
    GridView* grdResSlabs3 = nullptr;
    SurfaceCanvas* Image1 = nullptr;
    QPushButton* cmdStep = nullptr;
    QPushButton* cmdNext = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    StepDesignSheet& sheet_;
    SlabResultGrids grids_;
};

}  // namespace dorvek
