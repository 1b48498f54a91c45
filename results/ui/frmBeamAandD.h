#pragma once
// frmBeamAandD, the beam diagram window: one beam line of the last run at a time, as its
// free-body, shear-force and bending-moment diagrams drawn in pixels on the whole client
// area, with the four buttons laid over the drawing at the right edge. Modeless: it
// redraws from the tables as they are whenever it becomes active, is resized, moves to
// another line, or the model changes.
#include <QPushButton>
#include <QWidget>

#include "common/prompt.h"
#include "model/project.h"

namespace dorvek {

class SurfaceCanvas;

class frmBeamAandD : public QWidget {
    Q_OBJECT
public:
    frmBeamAandD(const Project& project, Prompt& prompt, QWidget* parent = nullptr);

    // The redraw: the line CurrentBeam (held in 1..BeamCount) and the buttons placed anew.
    void Form_Activate();
    void cmdNext_Click();
    void cmdSelect_Click();
    void cmdPrintBeam_Click() {}  // printing the diagrams does nothing
    void cmdExit_Click();

    int CurrentBeam() const { return currentBeam_; }
    // Redraws done so far.
    int redrawCount() const { return redrawCount_; }

    SurfaceCanvas* canvas = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdSelect = nullptr;
    QPushButton* cmdPrintBeam = nullptr;
    QPushButton* cmdExit = nullptr;

protected:
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

private:
    void Form_Resize();
    void placeButtons();

    const Project& project_;
    Prompt& prompt_;
    int currentBeam_ = 1;
    int redrawCount_ = 0;
};

}  // namespace dorvek
