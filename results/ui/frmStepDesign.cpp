/*
 * Shows the step design of one slab on a canvas covering the whole fixed-size window.
 * Form_Activate rebuilds the StepSheet from the project and the current slab, then draws it;
 * activation, Next, Select and model changes all go through it. The slab number is a reference
 * into StepDesignSheet, so it survives the window. StepDesignSheet creates the window on demand
 * and marks it to delete itself on close; its QPointer then becomes null, so the next show builds
 * a new one.
 */
#include "results/ui/frmStepDesign.h"

#include <QEvent>
#include <QPalette>
#include <QPushButton>

#include "common/ui/qtsurface.h"
#include "common/ui/windowutil.h"
#include "model/ui/modelchanges.h"
#include "results/ui/resultwidgets.h"

namespace dorvek {

frmStepDesign::frmStepDesign(const Project& project, Prompt& prompt, int16_t& currentSlab, QWidget* parent)
    : QDialog(parent), project_(project), prompt_(prompt), CurrentSlab(currentSlab) {
    setWindowTitle(u8("ขั้นตอนการออกแบบแผ่นพื้น"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFixedSize(twipsToPixels(6855), twipsToPixels(9360));
    picSheet = new SurfaceCanvas(this);
    picSheet->setObjectName(QStringLiteral("picSheet"));
    // The canvas takes the whole client rectangle, which never changes because the size is fixed;
    // the buttons are created afterwards, so they are stacked above it.
    picSheet->setGeometry(rect());
    cmdNext = PlacedButton(this, "cmdNext", "ถัดไป>>", 5640, 8040, 975, 375);
    cmdSelect = PlacedButton(this, "cmdSelect", "เลือก", 5640, 8400, 975, 375);
    cmdExit = PlacedButton(this, "cmdExit", "ออก", 5640, 8760, 975, 375);
    connect(cmdNext, &QPushButton::clicked, this, &frmStepDesign::cmdNext_Click);
    connect(cmdSelect, &QPushButton::clicked, this, &frmStepDesign::cmdSelect_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmStepDesign::cmdExit_Click);
    // Tab goes Exit, Next, Select.
    setTabOrder(cmdExit, cmdNext);
    setTabOrder(cmdNext, cmdSelect);

    // The sheet is drawn in centimetres on the colour of highlighted text.
    picSheet->setScaleCentimetres();
    ImageSurface& s = picSheet->surface();
    const QColor back = palette().color(QPalette::HighlightedText);
    // The Qt colour is split into its components because the surface takes its own Colour type.
    s.setBackground(Colour::fromRgb(back.red(), back.green(), back.blue()));

    // Form_Load
    if (CurrentSlab == 0) CurrentSlab = 1;
    // An edit while the sheet is open shows at once that the results are gone.
    connect(new ModelChanges(project_, this), &ModelChanges::changed, this, &frmStepDesign::Form_Activate);
}

bool frmStepDesign::event(QEvent* e) {
    // The redraw happens before the base class handles the event, and the base result is returned
    // unchanged.
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QDialog::event(e);
}

void frmStepDesign::Form_Activate() {
    // The sheet is stored before drawing, so shown() matches what is on the canvas.
    shown_ = ActivatedStepSheet(project_, CurrentSlab);
    DrawStepSheet(picSheet->surface(), shown_);
}

void frmStepDesign::cmdNext_Click() {
    // NextSlab decides the next number; the redraw uses it at once.
    CurrentSlab = NextSlab(project_, CurrentSlab);
    Form_Activate();
}

void frmStepDesign::cmdSelect_Click() {
    SelectSlab(project_, prompt_, CurrentSlab);
    // The sheet is redrawn whether or not the prompt changed the slab.
    Form_Activate();
}

void frmStepDesign::cmdExit_Click() { close(); }

// delete does nothing when the QPointer is null, so the window goes with its owner only if it is
// still open.
StepDesignSheet::~StepDesignSheet() { delete window_.data(); }

void StepDesignSheet::show() {
    // Null both before the first show and after a closed window has deleted itself.
    if (!window_) {
        // No parent is given, so the window is top-level and independent of any result dialog.
        window_ = new frmStepDesign(project_, prompt_, CurrentSlab);
        window_->setAttribute(Qt::WA_DeleteOnClose);
        // The first drawing, before the window shows.
        window_->Form_Activate();
    }
    window_->show();
    window_->raise();
    // Activating the window sends WindowActivate, which draws the sheet again.
    window_->activateWindow();
}

}  // namespace dorvek
