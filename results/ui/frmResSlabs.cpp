/*
 * Builds a fixed-size dialog with three slab result grids, a framed key picture and a button that
 * shows the program's step design sheet. The grids come from SlabResultTables once, in the
 * constructor, and the key is drawn once, so nothing is redrawn later. The sheet is only
 * referenced, not owned, so it stays open or closed independently of this dialog. The dialog
 * closes itself when a model change leaves the results invalid.
 */
#include "results/ui/frmResSlabs.h"

#include <QFrame>
#include <QPushButton>

#include "common/ui/gridview.h"
#include "common/ui/qtsurface.h"
#include "common/ui/windowutil.h"
#include "model/ui/modelchanges.h"
#include "results/slabkey.h"
#include "results/ui/resultwidgets.h"
#include "results/ui/frmStepDesign.h"

namespace dorvek {

frmResSlabs::frmResSlabs(const Project& project, StepDesignSheet& sheet, QWidget* parent)
    : QDialog(parent), sheet_(sheet) {
    setWindowTitle(u8("ผลลัพธ์แผ่นพื้น"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(twipsToPixels(10335), twipsToPixels(9300));

    grdResSlabs1 = PlacedGrid(this, "grdResSlabs1", 240, 240, 9855, 2055);
    grdResSlabs2 = PlacedGrid(this, "grdResSlabs2", 240, 2400, 9855, 2055);
    grdResSlabs3 = PlacedGrid(this, "grdResSlabs3", 240, 4560, 9855, 2175);

    // The key picture in a single-line border.
    auto* border = new QFrame(this);
    border->setFrameShape(QFrame::Box);
    border->setLineWidth(1);
    border->setGeometry(twipsRect(240, 6960, 6060, 2025));
    // The canvas sits one pixel inside the frame so the border line stays visible around it; its
    // size is in pixels, not twips.
    Image1 = new SurfaceCanvas(border);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(1, 1, kSlabKeyWidth, kSlabKeyHeight);
    Image1->fitImageToWidget();
    // The world is set to the same 0..kSlabKeyWidth by 0..kSlabKeyHeight range the canvas has in
    // pixels before DrawSlabKey draws on it.
    Image1->surface().setWorld(0, 0, kSlabKeyWidth, kSlabKeyHeight);
    DrawSlabKey(Image1->surface());

    SeparatingLine(this, 6360, 8160, 2055);
    cmdStep = PlacedButton(this, "cmdStep", "ขั้นตอน...", 8640, 7560, 1335, 375);
    // Despite its name this button closes the dialog.
    cmdNext = PlacedButton(this, "cmdNext", "ออก", 8640, 8400, 1335, 375);
    connect(cmdStep, &QPushButton::clicked, this, &frmResSlabs::cmdStep_Click);
    connect(cmdNext, &QPushButton::clicked, this, &frmResSlabs::cmdNext_Click);
    setTabOrder(grdResSlabs1, cmdNext);
    setTabOrder(cmdNext, grdResSlabs2);
    setTabOrder(grdResSlabs2, grdResSlabs3);
    setTabOrder(grdResSlabs3, cmdStep);

    // The results shown belong to the model of the last run: once it changes, they go.
    connect(new ModelChanges(project, this), &ModelChanges::changed, this, [this, &project] {
        // project is captured by reference, so it is read as it stands when the change arrives.
        if (!project.results().ResultsValid) close();
    });

    // The grids are members because the views display them until the destructor clears them.
    grids_ = SlabResultTables(project);
    grdResSlabs1->showGrid(grids_.Slabs);
    grdResSlabs2->showGrid(grids_.Steel);
    grdResSlabs3->showGrid(grids_.Bars);
}

// The views must not outlive the grids they show, and members go before child widgets.
frmResSlabs::~frmResSlabs() {
    for (GridView* g : {grdResSlabs1, grdResSlabs2, grdResSlabs3}) g->clearGrid();
}

// This only asks the shared sheet to appear; it creates its window when none is open.
void frmResSlabs::cmdStep_Click() { sheet_.show(); }

void frmResSlabs::cmdNext_Click() { close(); }

void frmResSlabs::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    // Called after every resize, though the fixed size leaves little to resize.
    centreIfNormal(this);
}

}  // namespace dorvek
